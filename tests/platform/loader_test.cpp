/*
 * Loads test packages, which are shared libraries, into a platform and checks when a load
 * completes, what a bad file reports and what unloading leaves behind. A load is only asked for by
 * start; its callback fills a Result during a later tick of the stage, so the Result has to live
 * until then. A package is given back with unload, and its library is closed by the end of the
 * running tick or of the next one.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/loader.h"
#include "tests/platform/helpers.h"

using namespace esc;
using namespace esc::test;

namespace {

struct Loader : ::testing::Test {
    Platform p;
    // The loader is built on p and declared after it, so it is destroyed first.
    std::unique_ptr<PackageLoader> loader;
    Loader() {
        p.packagesDir = TEST_PACKAGES_DIR;
        loader = std::make_unique<PackageLoader>(p);
    }

    struct Result {
        bool done = false;
        uint64_t tick = 0;
        std::shared_ptr<LoadedPackage> pkg;
        std::string error;
    };
    uint64_t start(int level, Result& r) {
        // The callback writes through a reference to r. done tells a callback that reported
        // failure from one that has not run.
        return loader->load(level, [this, &r](std::shared_ptr<LoadedPackage> pkg, const std::string& err) {
            r.done = true;
            r.tick = p.stage.tickCount();
            r.pkg = std::move(pkg);
            r.error = err;
        });
    }
    std::shared_ptr<LoadedPackage> loadNow(int level) {
        Result r;
        start(level, r);
        // Five ticks at most, so a load that never completes fails the test and does not hang it.
        for (int i = 0; i < 5 && !r.done; ++i) p.stage.tick();
        EXPECT_TRUE(r.done);
        EXPECT_EQ(r.error, "");
        return r.pkg;
    }
    void tapAt(double x, double y) {
        p.stage.pointerMove(x, y);
        p.stage.pointerDown(x, y);
        p.stage.pointerUp(x, y);
        p.stage.tick();
    }
    static bool libraryLoaded(int level) {
        std::string path = std::string(TEST_PACKAGES_DIR) + "/level-" + std::to_string(level) + ".so";
        // RTLD_NOLOAD gives a handle only when the library is loaded already and never loads it.
        // That handle counts as a use, so it is closed again; otherwise the question itself would
        // keep the library in the process.
        void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (h) dlclose(h);
        return h != nullptr;
    }
};

TEST_F(Loader, ALoadCompletesOnALaterTick) {
    Result r;
    EXPECT_NE(start(1, r), 0u);
    EXPECT_FALSE(r.done) << "never inside load()";
    p.stage.tick();
    ASSERT_TRUE(r.done);
    ASSERT_NE(r.pkg, nullptr);
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.pkg->level, 1);
    EXPECT_NE(r.pkg->scope, 0);
    ASSERT_NE(r.pkg->root, nullptr);
    ASSERT_NE(r.pkg->root->child("gameMc"), nullptr);
    EXPECT_EQ(r.pkg->root->child("gameMc")->currentLabel(), "start");
    EXPECT_EQ(loader->openPackages(), 1);
    EXPECT_EQ(r.pkg->instance->flag("seen"), 0);
    EXPECT_EQ(r.pkg->instance->flag("undeclared"), -1);
    loader->unload(r.pkg);
}

// Loads started in each phase of a tick: input, timers, every-frame listeners.
TEST_F(Loader, ALoadStartedDuringATickCompletesOnALaterOne) {
    Result fromInput, fromTimer, fromFrame;
    uint64_t inputTick = 0, timerTick = 0, frameTick = 0;
    p.stage.on(EventType::StagePress, "load", [&](const Event&) {
        inputTick = p.stage.tickCount();
        start(1, fromInput);
    }, 0);
    p.stage.setTimeout(1, [&] {
        timerTick = p.stage.tickCount();
        start(1, fromTimer);
    }, 0);
    p.stage.on(EventType::EnterFrame, "load", [&](const Event&) {
        if (frameTick) return;
        frameTick = p.stage.tickCount();
        start(1, fromFrame);
    }, 0);
    p.stage.pointerDown(1, 1);
    ticks(p.stage, 3);
    for (auto* r : {&fromInput, &fromTimer, &fromFrame}) {
        ASSERT_TRUE(r->done);
        EXPECT_EQ(r->error, "");
        loader->unload(r->pkg);
    }
    // Strictly later: not even a load asked for early in a tick may complete in a later phase of
    // the same one.
    EXPECT_GT(fromInput.tick, inputTick);
    EXPECT_GT(fromTimer.tick, timerTick);
    EXPECT_GT(fromFrame.tick, frameTick);
}

TEST_F(Loader, BadPackagesGiveAClearErrorAndNoPackage) {
    // Level 25 is the highest number accepted and is merely missing, while 26, 0 and -3 are
    // refused as numbers.
    struct Case {
        int level;
        std::vector<std::string> mentions;
    } cases[] = {
        {0, {"level 0", "no such level"}},
        {26, {"level 26", "no such level"}},
        {-3, {"level -3", "no such level"}},
        {2, {"level 2", "level-2.so", "interface 99"}},
        {3, {"level 3", "level-3.so", "no entry point"}},
        {4, {"level 4", "level-4.so", "cannot be opened"}},
        {5, {"level 5", "level-5.so", "missing"}},
        {6, {"level 6", "level-6.so", "failed to start", "the room is on fire"}},
        {7, {"level 7", "level-7.so", "built as level 8"}},
        {25, {"level 25", "missing"}},
    };
    for (auto& c : cases) {
        Result r;
        start(c.level, r);
        p.stage.tick();
        ASSERT_TRUE(r.done) << c.level;
        EXPECT_EQ(r.pkg, nullptr) << c.level;
        for (auto& m : c.mentions) EXPECT_NE(r.error.find(m), std::string::npos) << r.error;
    }
    // Being refused includes being closed: no package is counted and no library is left loaded.
    EXPECT_EQ(loader->openPackages(), 0);
    EXPECT_FALSE(libraryLoaded(2));
    EXPECT_FALSE(libraryLoaded(3));
    EXPECT_FALSE(libraryLoaded(7));
}

// A package cut short (an interrupted copy, a full disk) is reported like any bad package,
// never opened into a crash: lengths dense over the first 64 KiB (headers, code and data of
// a small library), then spread to the whole file (the debug sections after them).
TEST_F(Loader, ATruncatedPackageIsReportedNotOpened) {
    namespace fs = std::filesystem;
    std::string good = std::string(TEST_PACKAGES_DIR) + "/level-1.so";
    std::uintmax_t size = fs::file_size(good);
    std::string tmpl = (fs::temp_directory_path() / "escape-trunc-XXXXXX").string();
    // mkdtemp fills in the X's in place, so the name is only read after it.
    ASSERT_TRUE(mkdtemp(tmpl.data()));
    fs::path base = tmpl;
    const int kSizes = 200;
    int refused = 0, loaded = 0;
    for (int i = 0; i < kSizes; ++i) {
        // A file under 64 KiB is its own head; a larger cut would make resize_file lengthen it.
        std::uintmax_t head = std::min<std::uintmax_t>(size, 64 << 10);
        // Multiplying comes before dividing, as i / 150 alone would be 0. The first 150 cuts run
        // over the head, 75 giving half of it; the last 50 run over the whole file, 175 giving
        // half of that. Both start at an empty file and neither reaches the full length.
        std::uintmax_t cut = i < 150 ? head * std::uintmax_t(i) / 150 : size * std::uintmax_t(i - 150) / 50;
        fs::path dir = base / std::to_string(i);  // a file of its own each time, never one dlopen knows
        fs::create_directories(dir);
        fs::copy_file(good, dir / "level-1.so");
        fs::resize_file(dir / "level-1.so", cut);
        // The folder is looked up at each load, so the loader made earlier reads from here.
        p.packagesDir = dir.string();
        Result r;
        start(1, r);
        p.stage.tick();
        ASSERT_TRUE(r.done) << cut;
        if (r.pkg) {  // only the part no segment needs was cut
            ++loaded;
            loader->unload(r.pkg);
            p.stage.tick();
            continue;
        }
        ++refused;
        EXPECT_NE(r.error.find("level 1"), std::string::npos) << cut << ": " << r.error;
        EXPECT_NE(r.error.find("level-1.so"), std::string::npos) << cut << ": " << r.error;
    }
    EXPECT_GT(refused, 20);
    EXPECT_GT(loaded, 0) << "a cut in the debug sections leaves a package that works";
    EXPECT_EQ(loader->openPackages(), 0);
    fs::remove_all(base);
}

TEST_F(Loader, AnAbandonedLoadIsDropped) {
    Result abandoned, kept;
    uint64_t t = start(1, abandoned);
    start(1, kept);
    loader->abandon(t);
    ticks(p.stage, 3);
    EXPECT_FALSE(abandoned.done);
    ASSERT_TRUE(kept.done);
    EXPECT_EQ(loader->openPackages(), 1);
    loader->unload(kept.pkg);
}

TEST_F(Loader, EachLoadGetsItsOwnObjects) {
    auto a = loadNow(1);
    auto b = loadNow(1);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a->root, b->root);
    EXPECT_NE(a->instance, b->instance);
    EXPECT_NE(a->scope, b->scope);
    EXPECT_EQ(loader->openPackages(), 2);

    p.stage.root().addChild(b->root);
    p.stage.root().addChild(a->root);  // a on top
    // Unloading empties the caller's pointer and takes a's clips off the stage. They lay over b's,
    // so the tap below would otherwise reach a's play button.
    loader->unload(a);
    EXPECT_EQ(a, nullptr);
    p.stage.tick();
    EXPECT_EQ(loader->openPackages(), 1);
    EXPECT_TRUE(libraryLoaded(1)) << "b still uses it";

    tapAt(400, 240);  // b's play button
    ASSERT_FALSE(p.sound->calls().empty());
    EXPECT_EQ(p.sound->calls().back().name, "button");
    EXPECT_EQ(p.sound->calls().back().scope, b->scope);
    EXPECT_EQ(b->root->child("gameMc")->currentLabel(), "p1");
    EXPECT_EQ(b->instance->flag("seen"), 1);
    loader->unload(b);
    p.stage.tick();
    EXPECT_FALSE(libraryLoaded(1));
}

// The package's handler unloads it in the middle of a tick.
TEST_F(Loader, UnloadEndsTheScopeDestroysTheClipsAndClosesAfterTheTick) {
    auto pkg = loadNow(1);
    ASSERT_TRUE(pkg);
    p.stage.root().addChild(pkg->root);
    ScopeId scope = pkg->scope;
    ClipRef game = pkg->root->child("gameMc")->ref();
    Clip& mine = addBox(p.stage, p.stage.root(), boxDef(10, 10), "mine", 0, 0);
    int ran = 0;
    p.stage.setTimeout(500, [&] { ++ran; }, scope);
    p.stage.setInterval(50, [&] { ++ran; }, scope);
    // mine belongs to the test, but its tween runs in the package's scope and has to end with it.
    p.stage.tween(mine, TweenProp::X, 500, 1000, Ease::Linear, scope);
    p.sound->play("music", 0, 999, scope);
    int openDuringTick = -1;
    p.stage.on(EventType::EnterFrame, "a-unload", [&](const Event&) {
        loader->unload(pkg);
        openDuringTick = loader->openPackages();
    }, scope);
    // Its scope ends earlier in the same tick, so this one must not run even once.
    p.stage.on(EventType::EnterFrame, "b-after", [&](const Event&) { ++ran; }, scope);
    p.stage.tick();
    EXPECT_EQ(openDuringTick, 1) << "the library stays open while the tick runs";
    EXPECT_EQ(loader->openPackages(), 0);
    EXPECT_FALSE(libraryLoaded(1));
    EXPECT_FALSE(game);
    EXPECT_EQ(p.stage.root().child("root"), nullptr);
    // Read after the unloading tick, since the tween may have moved the clip before it ended.
    double x = mine.x();
    ticks(p.stage, 30);
    EXPECT_EQ(ran, 0);
    EXPECT_DOUBLE_EQ(mine.x(), x);
    EXPECT_EQ(p.sound->playing(), 0u);
}

TEST_F(Loader, ALoaderGoneBeforeItsLoadCompletesLeavesNothingBehind) {
    Result r;
    start(1, r);
    // The stage outlives the loader and keeps ticking, so the waiting load has to vanish together
    // with the loader.
    loader.reset();
    ticks(p.stage, 3);
    EXPECT_FALSE(r.done);
    EXPECT_FALSE(libraryLoaded(1));
}

}  // namespace
