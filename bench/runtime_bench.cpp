// The level runtime's hot paths: a view change, a pick-up flight, a drop test.
#include <benchmark/benchmark.h>

#include <stdexcept>

#include "platform/platform.h"
#include "runtime/level_package.h"

using namespace esc;
using namespace esc::rt;

namespace {

// p1 and p2, each with 30 clips; ten drop rules on p2.
const LevelData& benchLevel() {
    // Built on the first call and shared by every later one, so the rooms that follow reuse the
    // same level data.
    static const LevelData L = [] {
        LevelData L;
        L.number = 1;
        L.name = "Bench";
        std::vector<std::string> items;
        for (int i = 1; i <= 30; ++i) items.push_back("it" + std::to_string(i));
        auto all = items;
        for (auto& g : family("gem", 1, 9)) all.push_back(g);
        L.flags = takenAndHitted(all);
        for (auto& f : family("check", 1, 10)) L.flags.push_back(f);
        ViewRow p1{.view = 1, .kind = ViewKind::Main, .right = true};
        ViewRow p2{.view = 2, .kind = ViewKind::Main, .left = true};
        for (int i = 0; i < 30; ++i) {
            // Ten boxes to a row, 70 apart, in three rows 90 apart: i = 13 gives column 3 of row
            // 1, at (230, 150).
            Box b{20.0 + (i % 10) * 70, 60.0 + (i / 10) * 90, 50, 50};
            p1.clips.push_back(ItemPiece{items[size_t(i)], b});
            // The gem board takes slot 0, so p2 still has 30 entries: one board and 29 art pieces.
            if (i == 0)
                p2.clips.push_back(BoardPiece{.stem = "gem", .count = 9, .box = {300, 150, 200, 100}});
            else
                p2.clips.push_back(ArtPiece{"art" + std::to_string(i), b, {}});
        }
        L.views = {p1, p2};
        L.chain = {1, 2};
        // The list counts from 0, so indexes 10 to 19 are it11 to it20. The gem rule added next
        // names no item.
        for (int i = 10; i <= 19; ++i) L.rules.push_back({.view = 2, .item = items[size_t(i)], .effect = {.set = "check1"}});
        L.rules.push_back({.view = 2, .stem = "gem", .count = 9, .effect = {.play = true}});
        return L;
    }();
    return L;
}

// The platform is declared before the package, so it is built first and destroyed last, after the
// package whose clips live on its stage.
struct Room {
    Platform p;
    std::unique_ptr<PackageInstance> pkg;
    Game* game = nullptr;
    Room() {
        std::string err;
        pkg.reset(createLevel({&p, p.stage.newScope(), 1}, benchLevel(), &err));
        if (!pkg) throw std::runtime_error(err);
        p.stage.root().addChild(pkg->root());
        game = static_cast<LevelPackage*>(pkg.get())->game();
        p.stage.tick();
        p.stage.tick();
        game->goto_play();
        game->goto_nexts();
        for (int i = 0; i < 3; ++i) p.stage.tick();
    }
};

void BM_ViewChange30Clips(benchmark::State& st) {
    Room r;
    for (auto _ : st) {
        // Each pass ends on view 1, where the next one starts, so both calls are real changes and
        // count as two items.
        r.game->gotoView(2);
        r.game->gotoView(1);
    }
    st.SetItemsProcessed(st.iterations() * 2);
}
BENCHMARK(BM_ViewChange30Clips);

void BM_PickUpFlight(benchmark::State& st) {
    // One item picked up and flown into the bar: the tap and the 301 ms until it lands.
    for (auto _ : st) {
        st.PauseTiming();
        // A pick-up changes the level, so each pass needs a new room, built while the clock is
        // stopped.
        Room r;
        Clip* item = r.p.stage.findVisible("it1");
        st.ResumeTiming();
        r.game->taken_fun(*item);
        for (int i = 0; i < 10; ++i) r.p.stage.tick();
    }
}
BENCHMARK(BM_PickUpFlight);

void BM_DropTest10Rules(benchmark::State& st) {
    Room r;
    // The rules all belong to view 2, so the test has to run there.
    r.game->gotoView(2);
    ClipDef d;
    d.width = d.height = 50;
    ClipPtr held = r.p.stage.create(d, "it30", 0);  // matches no rule: every rule is looked at
    r.p.stage.root().addChild(held);
    for (auto _ : st) benchmark::DoNotOptimize(r.game->ruleTest(*held));
}
BENCHMARK(BM_DropTest10Rules);

}  // namespace
