// The window's run loops: closing ends play and a script alike.
#include <gmock/gmock.h>

#include "platform/window.h"
#include "tests/window/window_helpers.h"

namespace esc::testing {
namespace {

struct BareHost : ScriptHost {
    std::string label() override { return ""; }
    std::string screen() override { return ""; }
    std::optional<bool> flag(const std::string&) override { return std::nullopt; }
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

}  // namespace
}  // namespace esc::testing
