#include <benchmark/benchmark.h>

#include "platform/platform.h"

using namespace esc;

namespace {

ClipDef box(double w, double h) {
    ClipDef d;
    d.width = w;
    d.height = h;
    d.look.shape = Shape::Rect;
    d.look.fill = Color::rgb(0x808080);
    return d;
}

}  // namespace

// 20 rooms of 49 items, each item of several frames stopped by its script.
struct Rooms {
    ClipDef item = box(20, 20), room = box(800, 480);
    explicit Rooms(Platform& p) {
        item.frames = 4;
        item.script(1, [](Clip& c) { c.stop(); });
        room.look.shape = Shape::None;
        room.autoPlay = false;
        for (int i = 0; i < 49; ++i) room.place({"item" + std::to_string(i), &item, 1, 1, at(i % 7 * 100, i / 7 * 60)});
        for (int r = 0; r < 20; ++r) p.stage.root().addChild(p.stage.create(room, "room" + std::to_string(r), 0));
    }
};

// One tick of a stage holding those 1,000 clips, none of them changing, with an every-frame
// listener, a timer far off and the pointer resting on an item.
static void BM_IdleTick(benchmark::State& st) {
    Platform p;
    Rooms rooms(p);
    int frames = 0;
    p.stage.on(EventType::EnterFrame, "count", [&](const Event&) { ++frames; }, 0);
    p.stage.setTimeout(1e12, [] {}, 0);
    p.stage.pointerMove(110, 70);
    p.stage.tick();
    for (auto _ : st) p.stage.tick();
    benchmark::DoNotOptimize(frames);
}
BENCHMARK(BM_IdleTick);

// One arrival on a frame that places 50 new clips, each running its frame-1 script; then
// the way back, which destroys them again.
static void BM_ArrivalMaking50Clips(benchmark::State& st) {
    Platform p;
    ClipDef leaf = box(10, 10);
    leaf.frames = 2;
    leaf.script(1, [](Clip& c) { c.stop(); });
    ClipDef view = box(800, 480);
    view.autoPlay = false;
    view.frames = 2;
    for (int i = 0; i < 50; ++i) view.place({"c" + std::to_string(i), &leaf, 2, 2, at(i * 10, 0)});
    auto v = p.stage.create(view, "view", 0);
    p.stage.root().addChild(v);
    for (auto _ : st) {
        v->gotoAndStop(2);
        v->gotoAndStop(1);
    }
    st.SetItemsProcessed(st.iterations() * 50);
}
BENCHMARK(BM_ArrivalMaking50Clips);

// 10,000 one-shot timers over one second, then the ticks that fire them all.
static void BM_TenThousandTimers(benchmark::State& st) {
    Platform p;
    int fired = 0;
    for (auto _ : st) {
        for (int i = 0; i < 10000; ++i) p.stage.setTimeout(i % 1000, [&fired] { ++fired; }, 0);
        while (p.stage.pendingTimers() > 0) p.stage.tick();
    }
    benchmark::DoNotOptimize(fired);
    st.SetItemsProcessed(st.iterations() * 10000);
}
BENCHMARK(BM_TenThousandTimers);

// One tick of the same 1,000 clips with one small clip playing (a video solution's steps, say):
// the tick costs the clips that play, not the whole tree.
static void BM_TickOnePlaying(benchmark::State& st) {
    Platform p;
    Rooms rooms(p);
    ClipDef anim = box(20, 20);
    anim.frames = 60;
    p.stage.root().childAt(7)->addChild(p.stage.create(anim, "anim", 0));
    p.stage.tick();
    for (auto _ : st) p.stage.tick();
    st.counters["clips"] = 1 + 20 * 50 + 1;
}
BENCHMARK(BM_TickOnePlaying);
