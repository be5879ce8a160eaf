/*
 * Checks the text scripts that drive a stage, from parsing to running. parseScriptText and
 * parseScript turn lines into commands, or fail with a message that starts with the file and,
 * where there is one, the line. ScriptRunner then plays the commands on a Platform, asks a
 * ScriptHost about the game, and gives 0, or 1 with the message of the first miss. The running
 * tests share a fixture whose run() builds a new ScriptRunner for each text: clips, clock and
 * listeners carry over from one run to the next within a test, but sounds and links from before a
 * run do not count in it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/script.h"
#include "tests/platform/helpers.h"

using namespace esc;
using namespace esc::test;
namespace fs = std::filesystem;

namespace {

// One line for each command form. The kinds are compared as a list first, then the arguments by
// index, where a and b hold words and n holds a number.
TEST(ScriptParse, EveryCommandReads) {
    const char* text =
        "# a comment, then a blank line\n"
        "\n"
        "tap door\n"
        "press key.handle\n"
        "move lamp\n"
        "release\n"
        "drag key lock\n"
        "key back\n"
        "wait 250\n"
        "frames 3\n"
        "expect label room one\n"
        "expect screen map\n"
        "expect flag open set\n"
        "expect flag open clear\n"
        "expect visible door\n"
        "expect hidden door\n"
        "expect frame door 2\n"
        "expect text sign  two  words \n"
        "expect sound creak\n"
        "expect trace a line\n"
        "expect link https://x\n"
        "expect coins 12\n"
        "shot out.png\n"
        "dump\n";
    ScriptError err;
    auto s = parseScriptText(text, "t.txt", err);
    ASSERT_TRUE(s) << err.message;
    using K = ScriptCommand;
    std::vector<K::Kind> kinds;
    for (auto& c : s->commands) kinds.push_back(c.kind);
    EXPECT_EQ(kinds, (std::vector<K::Kind>{K::Tap, K::Press, K::Move, K::Release, K::Drag, K::KeyBack, K::Wait,
                                           K::Frames, K::ExpectLabel, K::ExpectScreen, K::ExpectFlag, K::ExpectFlag,
                                           K::ExpectVisible, K::ExpectHidden, K::ExpectFrame, K::ExpectText,
                                           K::ExpectSound, K::ExpectTrace, K::ExpectLink, K::ExpectCoins, K::Shot,
                                           K::Dump}));
    auto& c = s->commands;
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[0].file, "t.txt");
    EXPECT_EQ(c[1].a, "key.handle");
    EXPECT_EQ(c[4].a, "key");
    EXPECT_EQ(c[4].b, "lock");
    EXPECT_DOUBLE_EQ(c[6].n, 250);
    EXPECT_DOUBLE_EQ(c[7].n, 3);
    // A label takes the whole rest of the line, so it may contain spaces.
    EXPECT_EQ(c[8].a, "room one");
    // A flag's wanted state is kept in n: 1 for set, 0 for clear.
    EXPECT_DOUBLE_EQ(c[10].n, 1);
    EXPECT_DOUBLE_EQ(c[11].n, 0);
    EXPECT_DOUBLE_EQ(c[14].n, 2);
    EXPECT_EQ(c[15].a, "sign");
    // The first word names the clip and the rest is the text. Spaces around the text are dropped,
    // but the two inside it are kept.
    EXPECT_EQ(c[15].b, "two  words");
    EXPECT_DOUBLE_EQ(c[19].n, 12);
}

TEST(ScriptParse, AMalformedLineNamesTheFileAndLine) {
    // Covers missing and surplus arguments, unknown words, and numbers out of range or of the
    // wrong form. Frames count from 1, so frame 0 is refused, and 3000000000 is above 2147483647,
    // the largest 32-bit signed integer.
    const char* bad[] = {
        "jump door",
        "tap",
        "tap door window",
        "press",
        "move",
        "release now",
        "drag key",
        "drag key lock door",
        "key",
        "key enter",
        "key back now",
        "wait",
        "wait soon",
        "wait -5",
        "wait 5 6",
        "wait inf",
        "frames 1.5",
        "frames -1",
        "expect",
        "expect colour red",
        "expect label",
        "expect flag open",
        "expect flag open maybe",
        "expect flag open set now",
        "expect visible",
        "expect hidden a b",
        "expect frame door",
        "expect frame door 0",
        "expect frame door x",
        "expect text",
        "expect sound",
        "expect coins",
        "expect coins -1",
        "expect coins 2.5",
        "shot",
        "dump now",
        "include",
        "include a b",
        // numbers a run could never finish, or that no frame or balance can hold
        "wait 1e20",
        "frames 3000000000",
        "expect frame door 3000000000",
        "expect coins 1e30",
        "tap @10",
        "tap @a,b",
        "tap @-1,5",
        "drag @1,2 @3",
        "move @1,2,3",
    };
    for (const char* line : bad) {
        ScriptError err;
        auto s = parseScriptText(std::string("frames 1\n# fine\n") + line + "\nframes 1\n", "dir/my.txt", err);
        EXPECT_FALSE(s) << line;
        // rfind with position 0 can match at the start alone, which makes this a test for the
        // prefix.
        EXPECT_EQ(err.message.rfind("dir/my.txt:3: ", 0), 0u) << line << " -> " << err.message;
        EXPECT_GT(err.message.size(), std::string("dir/my.txt:3: ").size()) << "a problem is named";
    }
}

// A directory of its own for one test, removed with everything in it when the test ends, also when
// an ASSERT returns early.
struct TempDir {
    fs::path path;
    TempDir() {
        std::string tmpl = (fs::temp_directory_path() / "escape-script-XXXXXX").string();
        // mkdtemp writes the unique name over the X's, so it needs a writable string.
        path = mkdtemp(tmpl.data());
    }
    ~TempDir() {
        // With an error code remove_all reports failure without throwing, as a destructor must not
        // throw.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    // Makes missing parent folders and replaces a file already there. The path it returns is the
    // one that error messages are compared with.
    std::string write(const std::string& name, const std::string& text) const {
        fs::path p = path / name;
        fs::create_directories(p.parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a parse can read it.
        std::ofstream(p) << text;
        return p.string();
    }
};

TEST(ScriptParse, IncludesAreRelativeToTheIncludingFile) {
    TempDir d;
    std::string top = d.write("top.txt", "frames 1\ninclude parts/mid.txt\nframes 4\n");
    std::string mid = d.write("parts/mid.txt", "frames 2\ninclude deeper/low.txt\n");
    d.write("parts/deeper/low.txt", "frames 3\n");
    d.write("low.txt", "frames 99\n");  // same name beside the top: must not be used
    ScriptError err;
    auto s = parseScript(top, err);
    ASSERT_TRUE(s) << err.message;
    std::vector<double> n;
    for (auto& c : s->commands) n.push_back(c.n);
    // An include is replaced by its commands on the spot: 1 from top, 2 from mid, 3 from low, then
    // 4 from top again. A 99 would mean that the path was resolved from the top script's folder.
    EXPECT_EQ(n, (std::vector<double>{1, 2, 3, 4}));
    // Included commands keep their own file and line, so a failure at run time points to where
    // they were written.
    EXPECT_EQ(s->commands[1].file, mid);
    EXPECT_EQ(s->commands[1].line, 1);

    d.write("parts/broken.txt", "frames 1\nframes x\n");
    std::string withBroken = d.write("b.txt", "include parts/broken.txt\n");
    EXPECT_FALSE(parseScript(withBroken, err));
    // A bad line inside an included file is reported with that file's name, not the includer's.
    EXPECT_NE(err.message.find("broken.txt:2: "), std::string::npos) << err.message;

    std::string missing = d.write("m.txt", "frames 1\ninclude nowhere.txt\n");
    EXPECT_FALSE(parseScript(missing, err));
    // When the included file cannot be read, the error belongs to the include line that asked for
    // it.
    EXPECT_EQ(err.message.rfind(missing + ":2: ", 0), 0u) << err.message;

    // Without a guard this would include itself without end.
    std::string loop = d.write("loop.txt", "include loop.txt\n");
    EXPECT_FALSE(parseScript(loop, err)) << "a script that includes itself";
    EXPECT_NE(err.message.find("loop.txt:1: "), std::string::npos) << err.message;

    EXPECT_FALSE(parseScript((d.path / "absent.txt").string(), err));
    EXPECT_NE(err.message.find("absent.txt"), std::string::npos);
}

// A script is a test: what it cannot read must stop it, never run as nothing or forever.
TEST(ScriptParse, FilesThatAreNoScriptsAreRefusedWithTheirLine) {
    TempDir d;
    fs::create_directories(d.path / "folder");
    ScriptError err;
    EXPECT_FALSE(parseScript((d.path / "folder").string(), err)) << "a folder as the script";
    // The script itself is at fault here, so there is no line to name and the message has the path
    // alone.
    EXPECT_EQ(err.message.rfind((d.path / "folder").string() + ": ", 0), 0u) << err.message;

    struct Case {
        const char* include;
    } cases[] = {{"folder"}, {"/dev/zero"}, {"/dev/null"}};
    for (auto& c : cases) {
        std::string top = d.write("top.txt", std::string("frames 1\ninclude ") + c.include + "\n");
        EXPECT_FALSE(parseScript(top, err)) << c.include;
        EXPECT_EQ(err.message.rfind(top + ":2: ", 0), 0u) << c.include << " -> " << err.message;
    }

    // 3 << 20 is 3145728 characters, all in a single comment line. Its content is valid, so it can
    // be refused for its size alone.
    std::string huge = d.write("huge.txt", std::string(3 << 20, '#'));
    std::string top = d.write("top2.txt", "include huge.txt\n");
    EXPECT_FALSE(parseScript(top, err)) << "a script of megabytes";
    EXPECT_EQ(err.message.rfind(top + ":1: ", 0), 0u) << err.message;

    // Each level includes the next four times: 4^10 includes if nothing bounds the total.
    for (int i = 0; i < 10; ++i) {
        // f0 includes f1, and so on down to f10. No file includes itself, directly or through
        // another, so a check for loops would not stop this.
        std::string next = "f" + std::to_string(i + 1) + ".txt";
        d.write("f" + std::to_string(i) + ".txt", "frames 1\ninclude " + next + "\ninclude " + next + "\ninclude " +
                                                      next + "\ninclude " + next + "\n");
    }
    d.write("f10.txt", "frames 1\n");
    EXPECT_FALSE(parseScript((d.path / "f0.txt").string(), err)) << "an include fan-out";
    EXPECT_NE(err.message.find("includes"), std::string::npos) << err.message;
    EXPECT_NE(err.message.find(".txt:"), std::string::npos) << err.message;
}

// ---- running, in process ----

struct Host : ScriptHost {
    // Answers what the runner asks about the game. A missing flag or balance is nullopt, which is
    // not the same as false or zero: an unknown flag is reported as "no such flag", not as clear.
    Clip* game = nullptr;
    std::map<std::string, bool> flags;
    std::optional<long> balance;
    // The label comes from the clip's current frame, so it follows the game clip without being set
    // by the test.
    std::string label() override { return game ? game->currentLabel() : "none"; }
    std::string screen() override { return "map"; }
    std::optional<bool> flag(const std::string& name) override {
        auto it = flags.find(name);
        if (it == flags.end()) return std::nullopt;
        return it->second;
    }
    std::optional<long> coins() override { return balance; }
};

// One platform, host and output for a whole test, with a three-frame game clip on the stage. The
// clip starts on frame 1, so the host's label is "hall".
struct Runner : ::testing::Test {
    Platform p;
    Host host;
    std::ostringstream out;
    Log log;
    ClipDef box = boxDef(40, 40);
    ClipDef gameDef = boxDef(800, 480, Shape::None);
    Runner() {
        gameDef.frames = 3;
        gameDef.label("hall", 1).label("cellar", 3);
        host.game = &addBox(p.stage, p.stage.root(), gameDef, "game", 0, 0);
    }
    // Gives the runner's result, or -1 for text that does not parse, so that a typo in a test
    // cannot pass for a failed expectation.
    int run(const std::string& text, std::string& message) {
        ScriptError err;
        auto s = parseScriptText(text, "s.txt", err);
        EXPECT_TRUE(s) << err.message;
        if (!s) return -1;
        ScriptRunner r(p, host, out);
        return r.run(*s, message);
    }
};

TEST_F(Runner, TapPressMoveAndReleaseDriveThePointer) {
    Clip& door = addBox(p.stage, *host.game, box, "door", 100, 100);
    Clip& lamp = addBox(p.stage, *host.game, box, "lamp", 300, 100);
    for (auto [type, tag] : {std::pair{EventType::Press, "press"}, std::pair{EventType::Release, "release"},
                             std::pair{EventType::Click, "click"}, std::pair{EventType::RollOver, "over"}}) {
        // tag is a structured binding, which a C++17 lambda cannot capture, so it is copied into a
        // plain string first.
        std::string t = tag;
        door.on(type, "log", [this, t](const Event& e) { log(t + " door@" + std::to_string(int(e.stageX))); });
        lamp.on(type, "log", [this, t](const Event&) { log(t + " lamp"); });
    }
    std::string msg;
    EXPECT_EQ(run("tap door\n", msg), 0) << msg;
    // A tap goes to the clip's centre: 100 plus half of 40 is 120. The pointer moves there before
    // it presses, hence the roll-over first.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"over door@120", "press door@120", "release door@120",
                                                   "click door@120"}));
    log.clear();
    EXPECT_EQ(run("press door\nmove lamp\nrelease\n", msg), 0) << msg;
    // No "over door", because the tap above left the pointer on the door. No click either, because
    // press and release fell on different clips.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"press door@120", "over lamp", "release lamp"}));
    // a point of the stage instead of a name, as recorded random runs use
    log.clear();
    // The second tap hits neither clip and logs nothing. The door, at 100 to 140, is entered twice
    // because the pointer left it in between.
    EXPECT_EQ(run("tap @105,110\ntap @600,400\npress @310.5,101\nmove @110,130\nrelease\n", msg), 0) << msg;
    EXPECT_EQ(log.lines, (std::vector<std::string>{"over door@105", "press door@105", "release door@105",
                                                   "click door@105", "over lamp", "press lamp", "over door@110",
                                                   "release door@110"}));
}

TEST_F(Runner, DragCarriesAClipToItsTarget) {
    Clip& key = addBox(p.stage, *host.game, box, "key", 100, 100);
    addBox(p.stage, *host.game, box, "lock", 500, 300);
    // The script moves nothing but the pointer; these two listeners do the dragging, as a game's
    // own would.
    key.on(EventType::Press, "drag", [&](const Event&) { p.stage.startDrag(key); });
    p.stage.on(EventType::StageRelease, "drop", [&](const Event&) { p.stage.stopDrag(); }, 0);
    std::string msg;
    ASSERT_EQ(run("drag @120,120 @200,60\n", msg), 0) << msg;
    // The clip is held by its centre at 120,120, so its centre ends where the pointer let go.
    EXPECT_DOUBLE_EQ(key.stageBounds().centre().x, 200);
    EXPECT_DOUBLE_EQ(key.stageBounds().centre().y, 60);
    ASSERT_EQ(run("drag key lock\n", msg), 0) << msg;
    EXPECT_EQ(p.stage.dragged(), nullptr);
    // By name, the drag runs from the key's present centre to the lock's: 500 + 20 and 300 + 20.
    EXPECT_DOUBLE_EQ(key.stageBounds().centre().x, 520);
    EXPECT_DOUBLE_EQ(key.stageBounds().centre().y, 320);
}

TEST_F(Runner, WaitAndFramesAdvanceTheVirtualClock) {
    std::string msg;
    ASSERT_EQ(run("wait 1000\n", msg), 0);
    EXPECT_EQ(p.stage.millis(), 1000);
    // At 30 ticks a second, 1000 ms is 30 ticks.
    EXPECT_EQ(p.stage.tickCount(), 30u);
    ASSERT_EQ(run("frames 7\n", msg), 0);
    EXPECT_EQ(p.stage.tickCount(), 37u);
    ASSERT_EQ(run("key back\n", msg), 0);
    // A key press takes one tick of its own, so 37 becomes 38.
    EXPECT_EQ(p.stage.tickCount(), 38u);
}

TEST_F(Runner, KeyBackReachesTheStage) {
    bool back = false;
    p.stage.on(EventType::KeyDown, "k", [&](const Event& e) { back = e.key == Key::Back; }, 0);
    std::string msg;
    ASSERT_EQ(run("key back\n", msg), 0);
    EXPECT_TRUE(back);
}

// Each expectation once met and once not, with the message of the miss.
TEST_F(Runner, ExpectationsPassOrNameWhatWasFound) {
    Clip& door = addBox(p.stage, *host.game, box, "door", 0, 0);
    Look l = door.look();
    l.caption = "Exit";
    door.setLook(l);
    ClipDef multi = boxDef(10, 10);
    multi.frames = 4;
    Clip& dial = addBox(p.stage, *host.game, multi, "dial", 200, 0);
    dial.gotoAndStop(2);
    Clip& ghost = addBox(p.stage, *host.game, box, "ghost", 300, 0);
    ghost.setVisible(false);
    host.flags = {{"open", true}, {"lit", false}};
    host.balance = 12;
    // only what happens while a script runs counts
    p.stage.on(EventType::EnterFrame, "news", [&](const Event&) {
        p.sound->play("creak", 0, 1, 0);
        p.trace("the door creaks");
        p.links->open("https://example.com/more");
    }, 0);

    // The messages are compared whole, so changing the runner's wording means changing it here. A
    // trace line may match anywhere within it, while a link has to match from its start.
    struct Case {
        std::string line;
        std::string failure;  // empty: it passes
    } cases[] = {
        {"expect label hall", ""},
        {"expect label cellar", "s.txt:2: expected label cellar, found label hall"},
        {"expect screen map", ""},
        {"expect screen hub", "s.txt:2: expected screen hub, found screen map"},
        {"expect flag open set", ""},
        {"expect flag lit clear", ""},
        {"expect flag lit set", "s.txt:2: expected flag lit set, found clear"},
        {"expect flag nobody set", "s.txt:2: expected flag nobody set, found no such flag"},
        {"expect visible door", ""},
        {"expect visible ghost", "s.txt:2: expected ghost visible, found no visible clip of that name"},
        {"expect hidden ghost", ""},
        {"expect hidden door", "s.txt:2: expected door hidden, found it visible"},
        {"expect frame dial 2", ""},
        {"expect frame dial 3", "s.txt:2: expected dial on frame 3, found frame 2"},
        {"expect text door Exit", ""},
        {"expect text door Enter", "s.txt:2: expected door showing \"Enter\", found \"Exit\""},
        {"expect sound creak", ""},
        {"expect sound bang", "s.txt:2: expected sound bang, found sounds creak"},
        {"expect trace creaks", ""},
        {"expect trace roars", "s.txt:2: expected a trace line with \"roars\", found none"},
        {"expect link https://example.com", ""},
        {"expect link mailto:", "s.txt:2: expected a link opened starting mailto:, found only https://example.com/more"},
        {"expect coins 12", ""},
        {"expect coins 3", "s.txt:2: expected coins 3, found coins 12"},
    };
    for (auto& c : cases) {
        std::string msg;
        int rc = run("frames 1\n" + c.line + "\n", msg);
        EXPECT_EQ(rc, c.failure.empty() ? 0 : 1) << c.line;
        EXPECT_EQ(msg, c.failure) << c.line;
    }
}

TEST_F(Runner, AMissingClipStopsTheScriptLikeAFailedExpectation) {
    // A clip that is on the stage but hidden counts as missing for pointer commands.
    Clip& hidden = addBox(p.stage, *host.game, box, "shy", 0, 0);
    hidden.setVisible(false);
    for (const char* line : {"tap nobody", "press shy", "move nobody", "drag nobody shy"}) {
        std::string msg;
        EXPECT_EQ(run(std::string("frames 1\n") + line + "\nexpect label nowhere\n", msg), 1) << line;
        EXPECT_EQ(msg.rfind("s.txt:2: expected ", 0), 0u) << msg;
        EXPECT_NE(msg.find(", found "), std::string::npos) << msg;
    }
}

TEST_F(Runner, TheFirstFailureEndsTheRun) {
    std::string msg;
    EXPECT_EQ(run("expect label hall\nexpect label cellar\nframes 5\nexpect label attic\n", msg), 1);
    EXPECT_EQ(msg.rfind("s.txt:2: ", 0), 0u);
    // Zero ticks shows two things: "frames 5" after the miss did not run, and the expectations
    // before it took no tick.
    EXPECT_EQ(p.stage.tickCount(), 0u);
}

TEST_F(Runner, SoundAndLinkExpectationsLookOnlyAtWhatIsNew) {
    p.sound->play("creak", 0, 1, 0);
    std::string msg;
    EXPECT_EQ(run("expect sound creak\n", msg), 1) << "played before the script started";
    // Due at 1 ms, so it fires on the first tick, inside the next run and not before it.
    p.stage.setTimeout(1, [&] {
        p.sound->play("creak", 0, 1, 0);
        p.links->open("mailto:a@example.com");
    }, 0);
    EXPECT_EQ(run("frames 1\nexpect sound creak\nexpect link mailto:\nexpect sound creak\n", msg), 1);
    EXPECT_EQ(msg, "s.txt:4: expected sound creak, found no sound");
    // The link was opened during the previous run, so a new run does not see it.
    EXPECT_EQ(run("expect link mailto:\n", msg), 1);
    EXPECT_EQ(msg, "s.txt:1: expected a link opened starting mailto:, found no link");
}

// Scripts name clips by name or dotted path; the topmost one whose whole chain is visible counts.
TEST_F(Runner, NamesFindTheTopmostVisibleClip) {
    ClipDef multi = boxDef(40, 40);
    multi.frames = 5;
    Clip& left = addBox(p.stage, *host.game, boxDef(100, 100), "left", 0, 0);
    Clip& right = addBox(p.stage, *host.game, boxDef(100, 100), "right", 200, 0);
    addBox(p.stage, left, multi, "knob", 0, 0).gotoAndStop(2);
    // Added after left, right lies above it, so a bare "knob" means this one, on frame 3. A dotted
    // path picks the other, and may also start further up, at the game clip.
    addBox(p.stage, right, multi, "knob", 0, 0).gotoAndStop(3);
    Clip& covered = addBox(p.stage, *host.game, multi, "lid", 400, 0);
    covered.gotoAndStop(4);
    // The upper lid is hidden, so the name falls through to the lower one, on frame 4.
    addBox(p.stage, *host.game, multi, "lid", 400, 0).setVisible(false);
    std::string msg;
    EXPECT_EQ(run("expect frame knob 3\nexpect frame left.knob 2\nexpect frame game.right.knob 3\n"
                  "expect frame lid 4\n",
                  msg),
              0)
        << msg;
    // The knob's own visibility is untouched, but a hidden parent hides it as well: "knob" now
    // means the left one, on frame 2.
    right.setVisible(false);
    EXPECT_EQ(run("expect frame knob 2\nexpect hidden right.knob\n", msg), 0) << msg;
}

TEST_F(Runner, AShotWithoutARendererLeavesATraceLine) {
    std::string msg;
    // A picture that cannot be written does not fail the run; it leaves a trace line that the
    // script itself can check.
    EXPECT_EQ(run("shot room.png\nexpect trace room.png not written\n", msg), 0) << msg;
}

TEST_F(Runner, DumpWritesTheTree) {
    addBox(p.stage, *host.game, box, "door", 10, 20);
    std::string msg;
    ASSERT_EQ(run("dump\n", msg), 0);
    std::string dump = out.str();
    EXPECT_NE(dump.find("root"), std::string::npos);
    // The indent is two spaces for each level below the root, so the game has two and the door
    // inside it four. A frame is shown as current/total, followed by the label if there is one.
    EXPECT_NE(dump.find("  game [box] frame 1/3 \"hall\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("    door [box] frame 1/1 @10,20 40x40"), std::string::npos) << dump;
}

}  // namespace
