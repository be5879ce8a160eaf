#include <benchmark/benchmark.h>

#include "platform/platform.h"

using namespace esc;

// One tick of a stage holding 1,000 clips, none of them changing.
static void BM_IdleTick(benchmark::State& st) {
    Platform p;
    ClipDef box;
    box.width = box.height = 10;
    box.look.shape = Shape::Rect;
    box.autoPlay = false;
    for (int i = 0; i < 1000; ++i) p.stage.root().addChild(p.stage.create(box, "c" + std::to_string(i), 0));
    for (auto _ : st) p.stage.tick();
}
BENCHMARK(BM_IdleTick);
