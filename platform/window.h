#pragma once
// The window front end: runs the game in a window until it is closed, or plays a script
// in it on the virtual clock. Returns the exit status.
#include <functional>

#include "platform/platform.h"
#include "platform/script.h"

namespace esc {

struct WindowRun {
    Platform* platform = nullptr;
    ScriptHost* host = nullptr;
    const Script* script = nullptr;  // null: play until the window closes
    std::string scriptFile;
    std::function<void()> onDeactivate;  // focus lost or minimised; empty: stop all sounds
};

bool windowAvailable();
int runWindow(WindowRun& run);
// Sounds played through the audio device from here on (before the level loads, so none is missed).
void installWindowSound(Platform& p);

}  // namespace esc
