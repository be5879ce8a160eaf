#include "platform/loop.h"

#include <algorithm>

namespace esc {

namespace {
constexpr double kStallMs = 250;
// done() may follow more than the stage (a host whose game ends at a time): it is looked at once
// a second at least. A sleep begins at a wake, so a timer of a second comes first.
constexpr double kLongestSleepMs = 1000;
}  // namespace

void runRealTime(Stage& stage, FrontEnd& fe, const std::function<bool()>& done) {
    double base = fe.realMs() - stage.now();  // the real time of the stage's 0
    for (;;) {
        double now = fe.realMs();
        stage.skipIdle(now - base);
        if (done()) return;
        double own = fe.settle();
        double due = base + stage.nextWake();
        if (due <= now) {
            if (now - due > kStallMs) base = now - stage.nextTickTime();
            stage.tick();
            fe.afterTick();
            continue;
        }
        if (!fe.waitInput(std::min({due - now, own, kLongestSleepMs}))) return;
    }
}

}  // namespace esc
