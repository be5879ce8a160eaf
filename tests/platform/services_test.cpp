#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/platform/helpers.h"

using namespace esc;
using namespace esc::test;
namespace fs = std::filesystem;

namespace {

// A fresh folder under the system's temporary folder, removed afterwards.
struct TempDir {
    fs::path path;
    TempDir() {
        // mkdtemp replaces the six X characters in place with a unique ending, so it needs a
        // writable string that still ends in them. The unique ending is what lets one test hold
        // two folders at once.
        std::string tmpl = (fs::temp_directory_path() / "escape-test-XXXXXX").string();
        path = mkdtemp(tmpl.data());
    }
    ~TempDir() {
        // With an error code remove_all reports a failure there instead of throwing, which matters
        // in a destructor, where an exception would end the whole test run.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    // Creates the parent folders first, so a name such as "docs/help.html" works. The stream is a
    // temporary that closes at the end of its statement, so the text is on disk before the path is
    // returned. Writing a name again replaces the old contents, which the settings cases rely on.
    fs::path write(const std::string& name, const std::string& text) const {
        fs::path p = path / name;
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text;
        return p;
    }
};

// ---- sound ----

struct VoiceLog : SoundService {
    // Calls to the two voice hooks in the order they came. The id is part of each line, so a test
    // can match a stop with the play that returned that id.
    std::vector<std::string> events;
    void startVoice(uint64_t id, const std::string& name, double, int) override {
        events.push_back("start " + name + " " + std::to_string(id));
    }
    void stopVoice(uint64_t id) override { events.push_back("stop " + std::to_string(id)); }
};

TEST(Sound, EveryCallIsRecorded) {
    SoundService s;
    double clock = 0;
    // The lambda holds the variable by reference, so assigning to clock moves the service's time:
    // the first play happens at 0 and the later calls at 250.
    s.setClock([&] { return clock; });
    s.play("door", 0, 1, 3);
    clock = 250;
    s.play("music", 1500, 999, 4);
    s.stopAll();
    // Two plays and the stop make three records. The stop is told apart from a play by its empty
    // name.
    ASSERT_EQ(s.calls().size(), 3u);
    EXPECT_EQ(s.calls()[0].name, "door");
    EXPECT_EQ(s.calls()[0].loops, 1);
    EXPECT_EQ(s.calls()[0].scope, 3);
    EXPECT_EQ(s.calls()[1].name, "music");
    EXPECT_DOUBLE_EQ(s.calls()[1].startMs, 1500);
    EXPECT_EQ(s.calls()[1].loops, 999);
    EXPECT_DOUBLE_EQ(s.calls()[1].timeMs, 250);
    EXPECT_EQ(s.calls()[2].name, "") << "a stop of all sounds";
    EXPECT_EQ(s.playing(), 0u);
}

TEST(Sound, StopEndsOneVoiceAndStopScopeEndsAScope) {
    VoiceLog s;
    uint64_t a = s.play("a", 0, 1, 1);
    uint64_t b = s.play("b", 0, 1, 2);
    uint64_t c = s.play("c", 0, 1, 2);
    // Stops one voice by id before the scope is stopped. Scope 2 then holds b and c, which end in
    // the order they were started, and a gets no second stop although its own scope was never
    // stopped.
    s.stop(a);
    s.stopScope(2);
    EXPECT_EQ(s.events, (std::vector<std::string>{"start a " + std::to_string(a), "start b " + std::to_string(b),
                                                  "start c " + std::to_string(c), "stop " + std::to_string(a),
                                                  "stop " + std::to_string(b), "stop " + std::to_string(c)}));
    EXPECT_EQ(s.playing(), 0u);
}

// A level's music loops for as long as the level runs, however many effects play meanwhile.
TEST(Sound, ALoopingVoiceStaysStoppableAfterManyEffects) {
    VoiceLog s;
    uint64_t music = s.play("music", 0, 999, 7);
    // The effects share scope 7 with the music and come after it, so a voice list that made room
    // by dropping its oldest entries would lose the music first, and nothing could stop it any
    // more.
    for (int i = 0; i < 1000; ++i) s.play("click", 0, 1, 7);
    // Drops the 1001 start lines so the search below looks at stops alone.
    s.events.clear();
    s.stopScope(7);
    EXPECT_NE(std::find(s.events.begin(), s.events.end(), "stop " + std::to_string(music)), s.events.end());
    EXPECT_EQ(s.playing(), 0u);

    // The same again with the music in a scope of its own, ended by stopAll, which has to reach
    // voices across scopes.
    music = s.play("music", 0, 999, 8);
    for (int i = 0; i < 1000; ++i) s.play("click", 0, 1, 9);
    s.events.clear();
    s.stopAll();
    EXPECT_NE(std::find(s.events.begin(), s.events.end(), "stop " + std::to_string(music)), s.events.end());
}

// ---- links ----

TEST(Links, OnlyWebAndMailLinksAndFilesInsideTheRootOpen) {
    // Both folders lie side by side under the system's temporary folder. That makes the climbing
    // case below work: root/docs/.. is root, one more .. is the temporary folder, and from there
    // the other folder's name leads to secret.txt. The text starts with the root's path, yet the
    // file is outside it.
    TempDir root, elsewhere;
    fs::path inside = root.write("docs/help.html", "x");
    fs::path outside = elsewhere.write("secret.txt", "x");
    // The sibling's path begins with the root's whole path as text, so comparing the two as plain
    // strings would take it for a file inside the root. The comparison has to respect folder
    // boundaries.
    fs::create_directories(root.path.string() + "-sibling");
    fs::path sibling = fs::path(root.path.string() + "-sibling") / "f.txt";
    std::ofstream(sibling) << "x";

    struct Case {
        std::string url;
        bool opens;
    } cases[] = {
        {"https://example.com/page", true},
        {"http://example.com", true},
        {"http://a", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"mailto:someone@example.com", true},
        {"https://", false},
        {"mailto:", false},
        {"ftp://example.com", false},
        {"javascript:alert(1)", false},
        {"example.com", false},
        {"", false},
        {"https://example.com/a b", false},
        {"https://example.com/\nx", false},
        {"file://" + inside.string(), true},
        {"file://" + outside.string(), false},
        {"file://" + (root.path / "docs/../../" / outside.parent_path().filename() / "secret.txt").string(), false},
        {"file://" + sibling.string(), false},
        {"file://" + (root.path / "docs").string(), false},
        {"file://" + (root.path / "missing.html").string(), false},
    };
    Trace trace;
    LinkOpener links(trace);
    // Asked before setFileRoot, with a file that opens further down once the root is set. This
    // refusal must also stay out of opened(), since the full comparison after the loop does not
    // list it.
    EXPECT_FALSE(links.open("file://" + inside.string())) << "no file root yet: no file links";
    links.setFileRoot(root.path.string());
    std::vector<std::string> expectedOpened;
    for (auto& c : cases) {
        // Cleared for each case, so a "link refused" line found below belongs to this link and not
        // to an earlier one.
        trace.clear();
        EXPECT_EQ(links.open(c.url), c.opens) << c.url;
        EXPECT_EQ(trace.contains("link refused"), !c.opens) << c.url;
        // Collected in table order, so the comparison after the loop checks the order of the
        // record as well as its contents.
        if (c.opens) expectedOpened.push_back(c.url);
    }
    EXPECT_EQ(links.opened(), expectedOpened) << "headless: every opened link is recorded";

    // a relative path names no file for the opener, wherever the game was started
    fs::path cwd = fs::current_path();
    // From inside the root docs/help.html does exist relative to the working directory, so a
    // refusal cannot be put down to a missing file. The result is kept in a variable and checked
    // once the old directory is back.
    fs::current_path(root.path);
    bool relative = links.open("file://docs/help.html");
    fs::current_path(cwd);
    EXPECT_FALSE(relative);
    // This folder lies beside root, not in it, so root's destructor does not remove it.
    fs::remove_all(root.path.string() + "-sibling");
}

// A link the opener could not be given (past the system's limit for one argument) is
// refused, not counted as opened while nothing opens.
TEST(Links, ALinkTooLongForTheOpenerIsRefused) {
    Trace trace;
    LinkOpener links(trace);
    // The prefix has 23 characters, so the two links are 4023 and 200023 bytes long. Linux with 4
    // KiB pages allows 131072 bytes for one argument, which puts one well below the limit and the
    // other well above.
    std::string fits = "https://example.com/?q=" + std::string(4000, 'a');
    std::string tooLong = "https://example.com/?q=" + std::string(200000, 'a');
    EXPECT_TRUE(links.open(fits));
    EXPECT_FALSE(links.open(tooLong));
    EXPECT_TRUE(trace.contains("link refused"));
    EXPECT_LT(trace.lines().back().size(), 400u) << "the trace names the link without repeating it whole";
    EXPECT_EQ(links.opened(), std::vector<std::string>{fits});
}

// The desktop opener hands the link to xdg-open as its one argument, never to a shell.
TEST(Links, TheDesktopOpenerPassesTheLinkAsOneArgument) {
    TempDir bin;
    fs::path out = bin.path / "args";
    fs::path fake = bin.write("xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" + out.string() + ".tmp'\nmv '" +
                                              out.string() + ".tmp' '" + out.string() + "'\n");
    // The search through PATH runs only files with the execute permission, which a newly written
    // file lacks.
    fs::permissions(fake, fs::perms::owner_all);
    const char* oldPath = std::getenv("PATH");
    // Copied into a string because setenv may invalidate the pointer that getenv returned.
    std::string saved = oldPath ? oldPath : "";
    setenv("PATH", (bin.path.string() + ":/usr/bin:/bin").c_str(), 1);
    Trace trace;
    DesktopLinkOpener links(trace);
    // A shell reading this text would end a command at the semicolon, expand ${IFS} to white space
    // and let touch create the file pwned; it would also run the id parts. The link has no literal
    // space, since a link with a space is refused before it gets to the opener.
    std::string url = "https://example.com/?q=1;touch${IFS}" + (bin.path / "pwned").string() + "&x=$(id)|`id`";
    bool opened = links.open(url);
    setenv("PATH", saved.c_str(), 1);
    ASSERT_TRUE(opened);
    // The opener may still be running when open returns, so this waits for its output, up to 500
    // times 10 ms, about 5 seconds. If the file never appears, the comparisons below fail on empty
    // strings.
    for (int i = 0; i < 500 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(out);
    std::string count, arg;
    std::getline(in, count);
    std::getline(in, arg);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(arg, url);
    EXPECT_FALSE(fs::exists(bin.path / "pwned"));
}

// ---- trace ----

TEST(TraceLog, KeepsLinesAndEchoesOnlyWhenAsked) {
    Trace t;
    // Capturing starts before the first line, so the missing "quiet line" shows that nothing is
    // printed while echo is off. Turning echo on does not print the lines already kept.
    testing::internal::CaptureStderr();
    t("quiet line");
    t.setEcho(true);
    t("loud line");
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "loud line\n");
    EXPECT_EQ(t.lines(), (std::vector<std::string>{"quiet line", "loud line"}));
    EXPECT_TRUE(t.contains("loud"));
    EXPECT_FALSE(t.contains("missing"));
}

TEST(TraceLog, ALongSessionKeepsTheLatestLinesWithinBounds) {
    Trace t;
    // Two and a half times the bound of 100000, so old lines must have been dropped. The checks
    // below require the newest line to be there and the first to be gone.
    for (int i = 0; i < 250000; ++i) t("line " + std::to_string(i));
    EXPECT_LE(t.lines().size(), 100000u);
    EXPECT_EQ(t.lines().back(), "line 249999");
    EXPECT_EQ(std::find(t.lines().begin(), t.lines().end(), "line 0"), t.lines().end());
}

// ---- settings ----

TEST(SettingsFile, AFileReplacesTheDefaultsKeyByKey) {
    TempDir dir;
    // Left unloaded for comparison, so the test need not repeat the default values and keeps
    // working when they change.
    Settings defaults;
    Settings s;
    std::vector<std::string> warnings;
    // Two known keys and one unknown one. The unknown key does not fail the load: it leaves one
    // warning that names it, and the other keys still take effect.
    s.loadFile(dir.write("s.json", R"({"frameRate": 24, "developerId": "Other", "colour": "blue"})").string(), warnings);
    EXPECT_DOUBLE_EQ(s.num("frameRate"), 24);
    EXPECT_EQ(s.str("developerId"), "Other");
    EXPECT_EQ(s.str("storeAddress"), defaults.str("storeAddress"));
    EXPECT_EQ(s.list("videoLinks"), defaults.list("videoLinks"));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("colour"), std::string::npos);
    // The page is put together from current values: the address is still the default, the id is
    // the one from the file.
    EXPECT_EQ(s.developerStorePage(), defaults.str("storeAddress") + "/store/apps/developer?id=Other&hl=en");
}

TEST(SettingsFile, BadFilesAndValuesNameTheFileTheKeyAndWhatWasExpected) {
    TempDir dir;
    struct Case {
        const char* text;
        // Pieces of text that must all occur in the error message, so its wording can change
        // around them.
        std::vector<std::string> mentions;
    } cases[] = {
        {"{\"frameRate\": 30,", {"s.json", "JSON"}},
        {"[1, 2]", {"s.json", "object"}},
        {R"({"frameRate": "fast"})", {"s.json", "frameRate", "expected a number", "found a string"}},
        {R"({"developerId": 12})", {"s.json", "developerId", "expected a string"}},
        {R"({"videoLinks": ["a", 2]})", {"s.json", "videoLinks", "a list of strings"}},
        {R"({"videoLinks": "a"})", {"s.json", "videoLinks", "a list of strings"}},
        {R"({"frameRate": 0})", {"s.json", "frameRate", "1 to 240"}},
        {R"({"profilePage": null})", {"s.json", "profilePage", "expected a string"}},
        // a number past a double, even under a key nobody reads
        {R"({"colour": 1e400})", {"s.json", "JSON", "1e400"}},
        {R"({"frameRate": -1e400})", {"s.json", "JSON"}},
        // numbers the ad service passes on as whole error codes
        {R"({"adErrorCode": 1e30})", {"s.json", "adErrorCode", "whole number"}},
        {R"({"adErrorCode": -3e9})", {"s.json", "adErrorCode", "whole number"}},
        {R"({"adErrorCode": 2.5})", {"s.json", "adErrorCode", "whole number"}},
    };
    for (auto& c : cases) {
        std::string file = dir.write("s.json", c.text).string();
        // A new object for each case, so the frame rate check at the end of the loop starts from
        // the default of 30 and sees no trace of an earlier case.
        Settings s;
        std::vector<std::string> warnings;
        try {
            s.loadFile(file, warnings);
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const SettingsError& e) {
            // The message is printed when a piece is missing from it.
            for (auto& m : c.mentions) EXPECT_NE(std::string(e.what()).find(m), std::string::npos) << e.what();
        }
        EXPECT_DOUBLE_EQ(s.num("frameRate"), 30) << c.text << ": a bad file changes nothing";
    }
    Settings s;
    std::vector<std::string> warnings;
    EXPECT_THROW(s.loadFile((dir.path / "absent.json").string(), warnings), SettingsError);
    try {
        s.loadFile(dir.path.string(), warnings);
        ADD_FAILURE() << "a folder was read as settings";
    } catch (const SettingsError& e) {
        EXPECT_NE(std::string(e.what()).find(dir.path.string()), std::string::npos) << e.what();
    }
    // set applies the same checks of type and range as loading a file. It is stricter about names:
    // an unknown key, which is a mere warning in a file, throws here.
    EXPECT_THROW(s.set("adErrorCode", 1e30), SettingsError);
    EXPECT_THROW(s.set("frameRate", "x"), SettingsError);
    EXPECT_THROW(s.set("unknown", 1), SettingsError);
}

// The executable refuses bad settings with exit status 2 and the message, never by aborting.
TEST(SettingsFile, TheGameExitsTwoOnBadSettings) {
    TempDir dir;
    fs::path script = dir.write("s.txt", "frames 1\n");
    fs::path err = dir.path / "err";
    struct Case {
        fs::path file;
        std::vector<std::string> mentions;
    } cases[] = {
        {dir.write("bad.json", R"({"storeAddress": false})"), {"storeAddress", "expected a string"}},
        {dir.write("huge.json", R"({"unknownKey": 1e400})"), {"JSON"}},
        {dir.path / "settings-folder", {"not a file"}},
    };
    // The table above only holds the path; the folder has to exist before the loop runs, or the
    // message would be about a missing file instead of "not a file".
    fs::create_directories(dir.path / "settings-folder");
    for (auto& c : cases) {
        // Paths are in single quotes because std::system hands the text to a shell. The
        // redirection empties the error file on each run, so a message read below cannot come from
        // an earlier case.
        std::string cmd = std::string("'") + ESCAPE_BIN + "' --headless --packages '" + TEST_PACKAGES_DIR +
                          "' --script '" + script.string() + "' --settings '" + c.file.string() + "' 2>'" +
                          err.string() + "'";
        int status = std::system(cmd.c_str());
        // A crash cannot pass for the expected status: it shows either as death by a signal, which
        // fails here, or as the shell's 128 plus the signal number, 134 for an abort, which fails
        // on the next line.
        ASSERT_TRUE(WIFEXITED(status)) << c.file;
        EXPECT_EQ(WEXITSTATUS(status), 2) << c.file;
        std::ifstream in(err);
        std::string msg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(msg.find(c.file.string()), std::string::npos) << msg;
        for (auto& m : c.mentions) EXPECT_NE(msg.find(m), std::string::npos) << msg;
    }
}

}  // namespace
