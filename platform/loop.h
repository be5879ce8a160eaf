#pragma once
// The real-time loop: the stage ticks when a tick has work (Stage::nextWake) and otherwise the
// loop sleeps until then or until input, its clock moved over the idle ticks by the real time
// that passed, in whole frames. What any tick does, and when on the stage's clock, is what it
// would be were every frame ticked.
#include <functional>

#include "platform/stage.h"

namespace esc {

// What the loop waits on: the window, or a fake one in tests.
class FrontEnd {
public:
    virtual ~FrontEnd() = default;
    virtual double realMs() = 0;
    // Waits up to ms (Stage::kNever: without end) for input or a waker's call, hands whatever came
    // to the stage, and returns at once after it. False: the window was closed.
    virtual bool waitInput(double ms) = 0;
    // Between ticks, before a wait: the front end's own work. Returns the real ms until it needs
    // the loop again (sound to rest once it ends), or Stage::kNever.
    virtual double settle() { return Stage::kNever; }
    virtual void afterTick() {}
};

// Runs until done() or the window closes; done() is asked after every tick and every wake, at
// least once a second. After a stall of the real clock (a suspended machine,
// a debugger) the stage's clock carries on from there rather than racing to catch up.
void runRealTime(Stage& stage, FrontEnd& fe, const std::function<bool()>& done);

}  // namespace esc
