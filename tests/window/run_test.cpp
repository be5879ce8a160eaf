// The window's run loops: closing ends play and a script alike.
#include <gmock/gmock.h>

#include "platform/window.h"
#include "tests/window/window_helpers.h"

namespace esc::testing {
namespace {

// A host whose game asks to end once the stage clock passes endAtMs.
struct BareHost : ScriptHost {
    Stage* stage = nullptr;
    double endAtMs = 1e12;
    std::string label() override { return ""; }
    std::string screen() override { return ""; }
    std::optional<bool> flag(const std::string&) override { return std::nullopt; }
    bool exited() override { return stage && stage->now() >= endAtMs; }
};

void closeSoon() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1) << SDL_GetError();
}

TEST(RunWindowTest, ClosingEndsPlayAndAScript) {
    useDummyDrivers();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    Platform p;
    BareHost host;
    WindowRun run;
    run.platform = &p;
    run.host = &host;
    closeSoon();
    EXPECT_EQ(runWindow(run), 0) << "closing the window ends the game";

    // Two minutes of script: it ends only if closing the window stops it.
    ScriptError err;
    auto script = parseScriptText("wait 120000\n", "long.script", err);
    ASSERT_TRUE(script) << err.message;
    run.script = &*script;
    run.scriptFile = "long.script";
    closeSoon();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(runWindow(run), 1);
    EXPECT_THAT(::testing::internal::GetCapturedStderr(), ::testing::HasSubstr("closed before long.script ended"));
    EXPECT_EQ(p.stage.renderer(), nullptr) << "the stage does not keep a renderer that is gone";
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

TEST(RunWindowTest, TheGameAskingToEndEndsPlayAndAScript) {
    useDummyDrivers();
    Platform p;
    BareHost host;
    host.stage = &p.stage;
    WindowRun run;
    run.platform = &p;
    run.host = &host;
    host.endAtMs = p.stage.now() + 100;
    EXPECT_EQ(runWindow(run), 0);
    EXPECT_GE(p.stage.now(), host.endAtMs);

    ScriptError err;
    // The runner looks between commands: the wait ends, the expectation that would fail never runs.
    auto script = parseScriptText("wait 200\nexpect label never\n", "ends.script", err);
    ASSERT_TRUE(script) << err.message;
    run.script = &*script;
    host.endAtMs = p.stage.now() + 100;
    EXPECT_EQ(runWindow(run), 0) << "the script stops where the game ended, as headless";
}

}  // namespace
}  // namespace esc::testing
