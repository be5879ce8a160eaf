#pragma once
// A front end for the real-time loop on a clock of its own: a wait moves the clock on to its end,
// or to the next input given it, which it hands to the stage. A tick takes tickMs of that clock.
#include <algorithm>
#include <deque>
#include <vector>

#include "platform/loop.h"

namespace esc::test {

struct FakeFrontEnd : FrontEnd {
    struct Input {
        double at;
        enum Kind { Down, Up } kind;
        double x, y;
    };
    Stage& stage;
    double clock = 0, tickMs = 0.5;
    std::deque<Input> inputs;  // by time
    struct Wait {
        double at, ms;
    };
    std::vector<Wait> waits;       // every wait asked for: when, and for how long
    std::vector<double> tickedAt;  // the clock at the end of every tick
    double stallAt = -1, stallMs = 0;  // once the clock passes stallAt, it jumps stallMs

    explicit FakeFrontEnd(Stage& s) : stage(s) {}
    double realMs() override { return clock; }
    bool waitInput(double ms) override {
        waits.push_back({clock, ms});
        double until = clock + ms;
        if (!inputs.empty() && inputs.front().at <= until) {
            Input in = inputs.front();
            inputs.pop_front();
            clock = std::max(clock, in.at);
            if (in.kind == Input::Down)
                stage.pointerDown(in.x, in.y);
            else
                stage.pointerUp(in.x, in.y);
            return true;
        }
        clock = until;
        return true;
    }
    void afterTick() override {
        clock += tickMs;
        tickedAt.push_back(clock);
        if (stallAt >= 0 && clock >= stallAt) clock += stallMs, stallAt = -1;
    }
    // How many of times lie in (from, to].
    static size_t within(const std::vector<double>& times, double from, double to) {
        size_t n = 0;
        for (double t : times) n += t > from && t <= to;
        return n;
    }
    // Plays until the clock reaches ms.
    void runUntil(double ms) {
        runRealTime(stage, *this, [this, ms] { return clock >= ms; });
    }
};

}  // namespace esc::test
