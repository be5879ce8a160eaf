// Built when SDL2 is missing: the game still runs headless.
#include <cstdio>

#include "platform/window.h"

namespace esc {

bool windowAvailable() { return false; }

void installWindowSound(Platform&) {}

int runWindow(WindowRun&) {
    std::fprintf(stderr, "escape: this build has no window front end; run with --headless\n");
    return 1;
}

}  // namespace esc
