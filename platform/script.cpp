/*
 * Turns script text into one flat list of commands and then plays that list against a stage.
 * Parsing recurses through includes with one shared state, and stops at the first problem with its
 * file and line. When a command runs, it queues pointer or key input and then ticks the stage so
 * that the input is dispatched; expectations compare state without ticking. The runner keeps marks
 * into the sound, trace and link logs, so begin() has to come before the first command for old
 * entries to be left out. The display tree can also be written out as indented text.
 */
#include "platform/script.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace esc {

namespace {

// The carriage return is in the set so that lines ending in CR LF parse like the others; the
// newline itself has already been taken by getline.
std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// Splits off the first word; the rest keeps its inner spaces.
std::string word(std::string& rest) {
    rest = trim(rest);
    // With no blank left, sp is npos and substr takes the whole of rest. An empty rest gives an
    // empty word, which is how a missing argument shows up.
    size_t sp = rest.find_first_of(" \t");
    std::string w = rest.substr(0, sp);
    rest = sp == std::string::npos ? "" : trim(rest.substr(sp));
    return w;
}

// Takes a finite number of zero or more that fills the whole string: "1e3" gives 1000, while "12x"
// fails because strtod stops at the x. With `whole` set, 2.5 fails too. `out` may be written even
// when the result is false.
bool number(const std::string& s, double& out, bool whole) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    if (*end != 0 || !std::isfinite(out) || out < 0) return false;
    return !whole || out == std::floor(out);
}

// Bounds that keep a script a test that ends: a day of game time, a few megabytes of
// script, and includes that cannot multiply without end.
constexpr double kMaxWaitMs = 24 * 3600 * 1000.0;
// This bound and the next stay well below the largest int, so the int casts in runCommand cannot
// overflow.
constexpr double kMaxFrames = 10'000'000;
constexpr double kMaxFrame = 1'000'000;
constexpr double kMaxCoins = 9007199254740992.0;  // 2^53, the balance's own bound
// The limit of 1,048,576 bytes is for a single file; together with the include count it bounds the
// whole parse.
constexpr std::uintmax_t kMaxScriptBytes = 1 << 20;
constexpr int kMaxIncludes = 4096;  // in one script, all levels together

// Reads a script file whole; false with the problem in `why`.
bool readScript(const std::filesystem::path& path, std::string& text, std::string& why) {
    namespace fs = std::filesystem;
    // The error_code overloads keep the filesystem calls from throwing, so failures of theirs
    // reach the caller through `why`.
    std::error_code ec;
    fs::file_status st = fs::status(path, ec);
    if (ec || !fs::exists(st)) {
        why = "cannot be read";
        return false;
    }
    // A directory, pipe or device is refused before it is opened: its size says nothing about what
    // a read would give, and a read could block.
    if (!fs::is_regular_file(st)) {
        why = "is not a file";
        return false;
    }
    // The size is tested before the buffer is made, so a huge file costs no memory.
    std::uintmax_t size = fs::file_size(path, ec);
    if (ec || size > kMaxScriptBytes) {
        why = ec ? "cannot be read" : "is larger than " + std::to_string(kMaxScriptBytes) + " bytes";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = "cannot be read";
        return false;
    }
    text.assign(size_t(size), '\0');
    in.read(text.data(), std::streamsize(size));
    // If the file shrank since its size was taken, the read comes up short and the text is cut to
    // what arrived. That sets eof and fail but not bad, so it still counts as success.
    text.resize(size_t(in.gcount()));
    if (in.bad()) {
        why = "cannot be read";
        return false;
    }
    return true;
}

// "@X,Y": a point of the stage instead of a clip's centre.
bool point(const std::string& s, double& x, double& y) {
    // Four characters is the shortest point, such as "@1,2".
    if (s.size() < 4 || s[0] != '@') return false;
    size_t comma = s.find(',');
    if (comma == std::string::npos) return false;
    // The values go to locals first, so x and y are untouched when the result is false. "@10,20.5"
    // gives 10 and 20.5; negative coordinates are refused by number().
    double px = 0, py = 0;
    if (!number(s.substr(1, comma - 1), px, false) || !number(s.substr(comma + 1), py, false)) return false;
    if (px > 1e6 || py > 1e6) return false;
    x = px;
    y = py;
    return true;
}

// One instance is shared by all include levels. The include count never goes down, whereas the
// depth is passed as an argument because it must fall again when a file ends.
struct ParseState {
    Script& out;
    int includes = 0;
};

// Declared ahead because the two parse functions call each other: a line may include a file, and a
// file is parsed line by line.
bool parseInto(const std::string& text, const std::string& file, ScriptError& err, ParseState& st, int depth);

// Adds one command for a line, or all commands of the file it includes. A # starts a comment only
// as the first character after blanks: "tap door # now" fails, since words are left over after the
// name. A false result has err set and ends the parse at every level.
bool parseLine(const std::string& raw, const std::string& file, int line, ScriptError& err, ParseState& st, int depth) {
    std::string rest = trim(raw);
    if (rest.empty() || rest[0] == '#') return true;
    auto fail = [&](const std::string& why) {
        err.message = file + ":" + std::to_string(line) + ": " + why;
        return false;
    };
    ScriptCommand c;
    c.file = file;
    c.line = line;
    std::string cmd = word(rest);
    auto needName = [&](std::string& into) {
        into = word(rest);
        return !into.empty();
    };
    // A clip name, or a point "@X,Y" (what random input and recorded runs use).
    auto needTarget = [&](std::string& into) {
        if (!needName(into)) return false;
        // The coordinates are thrown away here. The command keeps the text and centreOf reads it
        // again when it runs; this check only makes a malformed point an error of the parse.
        double x, y;
        return into[0] != '@' || point(into, x, y);
    };
    if (cmd == "tap" || cmd == "press" || cmd == "move") {
        c.kind = cmd == "tap" ? ScriptCommand::Tap : cmd == "press" ? ScriptCommand::Press : ScriptCommand::Move;
        if (!needTarget(c.a) || !rest.empty()) return fail(cmd + " takes one clip name or @X,Y");
    } else if (cmd == "release" || cmd == "dump") {
        c.kind = cmd == "release" ? ScriptCommand::Release : ScriptCommand::Dump;
        if (!rest.empty()) return fail(cmd + " takes nothing");
    } else if (cmd == "drag") {
        c.kind = ScriptCommand::Drag;
        // Each call takes one word off rest, so the order of the tests is the order of the
        // arguments, and the test for leftovers must come last.
        if (!needTarget(c.a) || !needTarget(c.b) || !rest.empty())
            return fail("drag takes a clip name and a target name (or @X,Y for either)");
    } else if (cmd == "key") {
        c.kind = ScriptCommand::KeyBack;
        if (word(rest) != "back" || !rest.empty()) return fail("the only key is: key back");
    } else if (cmd == "wait" || cmd == "frames") {
        c.kind = cmd == "wait" ? ScriptCommand::Wait : ScriptCommand::Frames;
        double most = cmd == "wait" ? kMaxWaitMs : kMaxFrames;
        // A wait may have a fraction, as in 16.7, but a number of frames must be whole. Zero is
        // accepted for both.
        if (!number(word(rest), c.n, cmd == "frames") || !rest.empty() || c.n > most)
            return fail(cmd + " takes one number" + (cmd == "wait" ? " of milliseconds" : " of frames") + ", at most " +
                        std::to_string(int64_t(most)));
    } else if (cmd == "shot") {
        c.kind = ScriptCommand::Shot;
        if (!needName(c.a) || !rest.empty()) return fail("shot takes one file name");
    } else if (cmd == "include") {
        std::string inc = word(rest);
        if (inc.empty() || !rest.empty()) return fail("include takes one file name");
        // The top script has depth 0, so an include is refused from depth 17 on. A script that
        // includes itself ends here.
        if (depth > 16) return fail("includes nest too deep");
        // Depth alone would let files with two includes each double at every level. The 4096th
        // include passes and the 4097th fails.
        if (++st.includes > kMaxIncludes) return fail("more than " + std::to_string(kMaxIncludes) + " includes in all");
        // The name is taken from the folder of the including file; an absolute name replaces that
        // folder.
        auto path = std::filesystem::path(file).parent_path() / inc;
        std::string text, why;
        if (!readScript(path, text, why)) return fail("included script " + path.string() + " " + why);
        // The include itself adds no command. The other file's commands land in the same list at
        // this place, so list order is run order, and each keeps its own file and line.
        return parseInto(text, path.string(), err, st, depth + 1);
    } else if (cmd == "expect") {
        std::string what = word(rest);
        if (what == "label" || what == "screen" || what == "trace" || what == "link") {
            c.kind = what == "label"    ? ScriptCommand::ExpectLabel
                     : what == "screen" ? ScriptCommand::ExpectScreen
                     : what == "trace"  ? ScriptCommand::ExpectTrace
                                        : ScriptCommand::ExpectLink;
            // The rest of the line is one text with its inner spaces. When run, a label or screen
            // must equal it, a trace line must contain it and a link must start with it.
            c.a = rest;
            if (c.a.empty()) return fail("expect " + what + " needs a text");
        } else if (what == "flag") {
            c.kind = ScriptCommand::ExpectFlag;
            std::string state;
            // The comma expression fills state after the name has been taken, so the words are
            // read in order before the leftovers are tested.
            if (!needName(c.a) || (state = word(rest), state != "set" && state != "clear") || !rest.empty())
                return fail("expect flag takes a name and set or clear");
            c.n = state == "set" ? 1 : 0;
        } else if (what == "visible" || what == "hidden" || what == "sound") {
            c.kind = what == "visible" ? ScriptCommand::ExpectVisible
                     : what == "hidden" ? ScriptCommand::ExpectHidden
                                        : ScriptCommand::ExpectSound;
            if (!needName(c.a) || !rest.empty()) return fail("expect " + what + " takes one name");
        } else if (what == "frame") {
            c.kind = ScriptCommand::ExpectFrame;
            if (!needName(c.a) || !number(word(rest), c.n, true) || c.n < 1 || c.n > kMaxFrame || !rest.empty())
                return fail("expect frame takes a clip name and a frame number");
        } else if (what == "text") {
            c.kind = ScriptCommand::ExpectText;
            if (!needName(c.a)) return fail("expect text takes a clip name and a text");
            // An empty text is allowed here: it expects the clip to show none.
            c.b = rest;
        } else if (what == "coins") {
            c.kind = ScriptCommand::ExpectCoins;
            if (!number(word(rest), c.n, true) || c.n > kMaxCoins || !rest.empty())
                return fail("expect coins takes a whole number");
        } else {
            return fail("unknown expectation \"" + what + "\"");
        }
    } else {
        return fail("unknown command \"" + cmd + "\"");
    }
    // kind has no default value, so a branch that gets this far must have set it.
    st.out.commands.push_back(std::move(c));
    return true;
}

// Blank and comment lines are counted too, so the numbers match what an editor shows. Each
// included file starts again at 1.
bool parseInto(const std::string& text, const std::string& file, ScriptError& err, ParseState& st, int depth) {
    std::istringstream in(text);
    int line = 0;
    for (std::string l; std::getline(in, l);)
        if (!parseLine(l, file, ++line, err, st, depth)) return false;
    return true;
}

}  // namespace

// `file` is used for messages and as the base for includes; the text need not come from it. When
// the parse fails, the commands gathered so far are dropped with s.
std::optional<Script> parseScriptText(const std::string& text, const std::string& file, ScriptError& err) {
    Script s;
    ParseState st{s};
    if (!parseInto(text, file, err, st, 0)) return std::nullopt;
    return s;
}

std::optional<Script> parseScript(const std::string& file, ScriptError& err) {
    std::string text, why;
    if (!readScript(file, text, why)) {
        err.message = file + ": " + why;
        return std::nullopt;
    }
    return parseScriptText(text, file, err);
}

// ---- running ----

void ScriptRunner::step() {
    // Commands advance the stage through here alone, so the host gets its turn after each tick,
    // even inside a long wait.
    p_.stage.tick();
    host_.afterTick();
}

// Points are tried first, then visible clips. The centre is that of the moment of the call and
// does not follow a clip that moves later.
bool ScriptRunner::centreOf(const ScriptCommand& c, const std::string& name, double& x, double& y, std::string& msg) {
    if (point(name, x, y)) return true;
    Clip* clip = p_.stage.findVisible(name);
    if (!clip) {
        msg = c.file + ":" + std::to_string(c.line) + ": expected a visible clip " + name + ", found none (label " +
              host_.label() + ")";
        return false;
    }
    Point ctr = clip->stageBounds().centre();
    x = ctr.x;
    y = ctr.y;
    return true;
}

// Glides in four moves with a tick after each: from x 0 to 100 the pointer visits 25, 50, 75 and
// 100. A starting x below zero is no place to glide from, so all four moves then go to the target.
void ScriptRunner::moveTo(double x, double y) {
    Point from = p_.stage.pointer();
    if (from.x < 0) from = {x, y};
    const int steps = 4;
    for (int i = 1; i <= steps; ++i) {
        p_.stage.pointerMove(from.x + (x - from.x) * i / steps, from.y + (y - from.y) * i / steps);
        step();
    }
}

// Prints 5 as "5", where std::to_string would give "5.000000".
static std::string fmt(double v) {
    std::ostringstream o;
    o << v;
    return o.str();
}

// A game that has asked to end counts as success: the commands left, expectations among them, are
// not run.
int ScriptRunner::run(const Script& s, std::string& message) {
    begin();
    for (const auto& c : s.commands) {
        if (host_.exited()) return 0;
        if (int rc = runCommand(c, message); rc != 0) return rc;
    }
    return 0;
}

// The marks are the current ends of the three logs, so what happened before the script cannot
// satisfy its expectations.
void ScriptRunner::begin() {
    soundMark_ = p_.sound->calls().size();
    traceMark_ = p_.trace.lines().size();
    linkMark_ = p_.links->opened().size();
}

int ScriptRunner::runCommand(const ScriptCommand& c, std::string& message) {
    auto failed = [&](const std::string& expected, const std::string& found) {
        message = c.file + ":" + std::to_string(c.line) + ": expected " + expected + ", found " + found;
        return 1;
    };
    double x = 0, y = 0, tx = 0, ty = 0;
    switch (c.kind) {
        case ScriptCommand::Tap:
            if (!centreOf(c, c.a, x, y, message)) return 1;
            // The position is queued before the press, and press and release fall on separate
            // ticks, so the game sees the pointer held for a tick. The release uses the same point
            // even if the clip has moved.
            p_.stage.pointerMove(x, y);
            p_.stage.pointerDown(x, y);
            step();
            p_.stage.pointerUp(x, y);
            step();
            break;
        case ScriptCommand::Press:
            if (!centreOf(c, c.a, x, y, message)) return 1;
            p_.stage.pointerMove(x, y);
            p_.stage.pointerDown(x, y);
            step();
            break;
        case ScriptCommand::Move:
            if (!centreOf(c, c.a, x, y, message)) return 1;
            moveTo(x, y);
            break;
        case ScriptCommand::Release: {
            // Lets go wherever the last press or move left the pointer.
            Point pt = p_.stage.pointer();
            p_.stage.pointerUp(pt.x, pt.y);
            step();
            break;
        }
        case ScriptCommand::Drag:
            // Both ends are looked up before the press, so a missing clip fails the command
            // without leaving the pointer down.
            if (!centreOf(c, c.a, x, y, message) || !centreOf(c, c.b, tx, ty, message)) return 1;
            p_.stage.pointerMove(x, y);
            p_.stage.pointerDown(x, y);
            step();
            moveTo(tx, ty);
            p_.stage.pointerUp(tx, ty);
            step();
            break;
        case ScriptCommand::KeyBack:
            p_.stage.keyDown(Key::Back);
            step();
            break;
        case ScriptCommand::Wait: {
            // Runs the ticks whose time falls within the wait; the small margin absorbs rounding.
            // At 30 frames a second a wait of 100 ms from tick 0 runs ticks 1 to 3, and a wait of
            // 10 ms runs none.
            double target = p_.stage.now() + c.n;
            while (p_.stage.nextTickTime() <= target + 1e-9) step();
            break;
        }
        case ScriptCommand::Frames:
            for (int i = 0; i < int(c.n); ++i) step();
            break;
        case ScriptCommand::ExpectLabel:
            if (host_.label() != c.a) return failed("label " + c.a, "label " + host_.label());
            break;
        case ScriptCommand::ExpectScreen:
            if (host_.screen() != c.a) return failed("screen " + c.a, "screen " + host_.screen());
            break;
        case ScriptCommand::ExpectFlag: {
            auto f = host_.flag(c.a);
            // An unknown flag fails even when "clear" is expected.
            if (!f) return failed("flag " + c.a + (c.n ? " set" : " clear"), "no such flag");
            if (*f != (c.n != 0))
                return failed("flag " + c.a + (c.n ? " set" : " clear"), *f ? "set" : "clear");
            break;
        }
        case ScriptCommand::ExpectVisible:
            if (!p_.stage.findVisible(c.a)) return failed(c.a + " visible", "no visible clip of that name");
            break;
        case ScriptCommand::ExpectHidden:
            if (p_.stage.findVisible(c.a)) return failed(c.a + " hidden", "it visible");
            break;
        case ScriptCommand::ExpectFrame: {
            Clip* clip = p_.stage.findVisible(c.a);
            if (!clip) return failed(c.a + " on frame " + fmt(c.n), "no visible clip of that name");
            if (clip->currentFrame() != int(c.n))
                return failed(c.a + " on frame " + fmt(c.n), "frame " + std::to_string(clip->currentFrame()));
            break;
        }
        case ScriptCommand::ExpectText: {
            Clip* clip = p_.stage.findVisible(c.a);
            if (!clip) return failed(c.a + " showing \"" + c.b + "\"", "no visible clip of that name");
            if (clip->text() != c.b) return failed(c.a + " showing \"" + c.b + "\"", "\"" + clip->text() + "\"");
            break;
        }
        case ScriptCommand::ExpectSound: {
            const auto& calls = p_.sound->calls();
            bool found = false;
            std::string played;
            // The search goes on after a match so that `played` lists all names for the message.
            // Entries without a name stand for a stop of all sounds and are left out of it.
            for (size_t i = soundMark_; i < calls.size(); ++i) {
                if (calls[i].name == c.a) found = true;
                if (!calls[i].name.empty()) played += (played.empty() ? "" : ", ") + calls[i].name;
            }
            if (!found) return failed("sound " + c.a, played.empty() ? "no sound" : "sounds " + played);
            // A match uses up all the calls so far, not just the matching one, so the next sound
            // expectation needs a sound started after this point.
            soundMark_ = calls.size();
            break;
        }
        case ScriptCommand::ExpectTrace: {
            const auto& lines = p_.trace.lines();
            bool found = false;
            // The min covers a log that has become shorter than the mark. This mark stays where
            // begin() put it, so one trace line can satisfy several expectations.
            for (size_t i = std::min(traceMark_, lines.size()); i < lines.size() && !found; ++i)
                found = lines[i].find(c.a) != std::string::npos;
            if (!found) return failed("a trace line with \"" + c.a + "\"", "none");
            break;
        }
        case ScriptCommand::ExpectLink: {
            const auto& links = p_.links->opened();
            bool found = false;
            // rfind from position 0 tests for a prefix without searching the rest of the link.
            for (size_t i = linkMark_; i < links.size(); ++i)
                if (links[i].rfind(c.a, 0) == 0) found = true;
            if (!found)
                return failed("a link opened starting " + c.a,
                              links.size() > linkMark_ ? "only " + links.back() : "no link");
            linkMark_ = links.size();
            break;
        }
        case ScriptCommand::ExpectCoins: {
            auto coins = host_.coins();
            if (!coins) return failed("coins " + fmt(c.n), "no coin balance here");
            if (*coins != long(c.n)) return failed("coins " + fmt(c.n), "coins " + std::to_string(*coins));
            break;
        }
        case ScriptCommand::Shot:
            // A shot that cannot be written leaves a trace line and does not fail the script, so
            // the same script runs without a renderer.
            if (Renderer* r = p_.stage.renderer()) {
                if (!r->shot(p_.stage, c.a)) p_.trace("shot: could not write " + c.a);
            } else {
                p_.trace("shot: no renderer, " + c.a + " not written");
            }
            break;
        case ScriptCommand::Dump: dumpTree(p_.stage.root(), out_); break;
    }
    return 0;
}

// Writes a line for the clip and then its children in order, each level two spaces further in.
// Hidden clips are written with their children too. A line may read: door [clip] frame 1/2 "shut"
// hidden @10,20 30x40.
static void dumpClip(Clip& c, int depth, std::ostream& out) {
    Rect b = c.stageBounds();
    out << std::string(size_t(depth) * 2, ' ') << (c.name().empty() ? "(unnamed)" : c.name()) << " ["
        << (c.def() ? c.def()->kind : "clip") << "] frame " << c.currentFrame() << "/" << c.totalFrames();
    std::string label = c.currentLabel();
    if (!label.empty()) out << " \"" << label << "\"";
    if (!c.visible()) out << " hidden";
    if (!c.mouseEnabled() || !c.mouseChildren()) out << " no-pointer";
    out << " @" << std::lround(b.x) << "," << std::lround(b.y) << " " << std::lround(b.w) << "x" << std::lround(b.h);
    if (!c.text().empty()) out << " text \"" << c.text() << "\"";
    out << "\n";
    for (size_t i = 0; i < c.numChildren(); ++i) dumpClip(*c.childAt(i), depth + 1, out);
}

void dumpTree(Clip& root, std::ostream& out) { dumpClip(root, 0, out); }

}  // namespace esc
