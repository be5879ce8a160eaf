// Every shipped room drawn from art: its views, hotspots, items, mirrors, faces and states are
// pictures, no instance name is ever written, a mirror looks unlike its item and an opened thing
// unlike the closed one. Each room is entered view by view in a dummy window.
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <iostream>
#include <set>
#include <sstream>

#include "app/hosts.h"
#include "hub/screens/shipped.h"
#include "platform/art_sdl.h"
#include "runtime/game.h"
#include "tests/window/window_helpers.h"

namespace esc::testing {
namespace {

namespace fs = std::filesystem;
using namespace esc::rt;

// "sangu12" -> "sangu"; a name without a trailing number stays whole.
std::string stemOf(const std::string& n) {
    // Scans back from the end: "sangu12" has 7 characters, e stops at 5 and "sangu" is kept. The
    // cast is needed because isdigit is undefined for a negative char.
    size_t e = n.size();
    while (e > 0 && std::isdigit(static_cast<unsigned char>(n[e - 1]))) --e;
    // A name made wholly of digits brings e to 0 and stays whole too, so the stem is empty only
    // for an empty name.
    return e == 0 || e == n.size() ? n : n.substr(0, e);
}

// Every item the room's tables name: in views, as rewards, in families, in doors and zooms.
std::set<std::string> itemsOf(const LevelData& L) {
    std::set<std::string> out;
    // An empty string in a table means no item; a name listed in several tables is kept once by
    // the set.
    auto add = [&](const std::string& s) {
        if (!s.empty()) out.insert(s);
    };
    // Families are numbered from 1: stem "sangu" with n 3 adds sangu1, sangu2 and sangu3, and a
    // count of 0 adds nothing.
    auto fam = [&](const std::string& stem, int n) {
        for (int k = 1; k <= n; ++k) add(stem + std::to_string(k));
    };
    for (auto& r : L.views)
        for (auto& piece : r.clips)
            std::visit([&](auto& p) {
                using T = std::decay_t<decltype(p)>;
                // Tests for the member, not the type, so a new kind of piece with a reward is
                // picked up without a change here.
                if constexpr (requires { p.reward; }) add(p.reward);
                if constexpr (std::is_same_v<T, ItemPiece> || std::is_same_v<T, MirrorPiece> ||
                              std::is_same_v<T, ReturnPiece> || std::is_same_v<T, StrikePiece>)
                    add(p.item);
                if constexpr (std::is_same_v<T, BoardPiece> || std::is_same_v<T, BoxBoardPiece>) fam(p.stem, p.count);
                if constexpr (std::is_same_v<T, DoorPiece>)
                    for (auto& s : p.slots) add(s);
            }, piece);
    for (auto& z : L.zooms) add(z.item);
    // Must come after the tables above are gathered, or a later add would bring the carried box's
    // item back.
    for (auto& c : L.containers) out.erase(c.item);  // the carried box is drawn as a box
    return out;
}

bool hasItemArt(const LevelData& L, const std::string& item) {
    // One row can serve a whole family: art listed for "sangu" also covers "sangu12". A row with
    // empty art counts for nothing.
    for (auto& a : L.itemArt)
        if (!a.art.empty() && (a.item == item || a.item == stemOf(item))) return true;
    return false;
}

// The share of pixels (0..1) that two RGBA pictures of one size show visibly apart.
double difference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    // Nothing to compare, or two sizes, counts as wholly apart; this also keeps the division below
    // from dividing by zero.
    if (a.size() != b.size() || a.empty()) return 1;
    size_t apart = 0;
    for (size_t i = 0; i + 3 < a.size(); i += 4) {
        int d = 0;
        // The channel that differs most decides, and alpha is left out. With 24 as the limit, a
        // red of 40 against 60 is the same, 40 against 65 is apart.
        for (size_t k = 0; k < 3; ++k) d = std::max(d, std::abs(int(a[i + k]) - int(b[i + k])));
        apart += d > 24;
    }
    return double(apart) / double(a.size() / 4);
}

// The parameter is a level number. Each test gets its own platform, data folder and window, and
// the window's renderer is only lent to the stage.
class RoomArt : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        // SDL reads the driver names from the environment when it starts, so this has to precede
        // opening the window.
        useDummyDrivers();
        p.packagesDir = PACKAGES_DIR;
        p.artDir = ART_DIR;
        p.dataDir = data.string();
        std::string err;
        win = sdl::Window::open(p.stage, err);
        ASSERT_TRUE(win) << err;
        win->renderer().useArt(p.artDir, &p.trace);
        p.stage.setRenderer(&win->renderer());
    }
    void TearDown() override {
        // The stage lets go of the renderer before the window that owns it is destroyed.
        p.stage.setRenderer(nullptr);
        win.reset();
        fs::remove_all(data);
    }
    // The stage's pixels in the stage box b, as drawn now.
    std::vector<uint8_t> pixels(const Rect& b) {
        // Callers change looks between two calls, so the stage is drawn anew each time before
        // reading.
        p.stage.invalidate();
        win->renderer().render(p.stage);
        std::vector<uint8_t> all, out;
        int w = 0, h = 0;
        EXPECT_TRUE(win->renderer().readPixels(all, w, h));
        // Turns stage units into output pixels: at twice the stage's size, a box at x 10 and 20
        // wide covers columns 20 to 59.
        double sx = double(w) / Stage::kWidth, sy = double(h) / Stage::kHeight;
        int x0 = int(b.x * sx), y0 = int(b.y * sy), x1 = int((b.x + b.w) * sx), y1 = int((b.y + b.h) * sy);
        // Parts of the box outside the window are cut off. The same box gives the same size twice,
        // so two reads can be compared pixel by pixel.
        for (int y = std::max(0, y0); y < std::min(h, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(w, x1); ++x)
                for (int k = 0; k < 4; ++k) out.push_back(all[(size_t(y) * w + x) * 4 + k]);
        return out;
    }
    // A picture rasterised alone at w x h, read back.
    std::vector<uint8_t> picture(sdl::ArtCache& cache, const std::string& name, int w, int h) {
        const sdl::ArtCache::Picture* pic = cache.get(name, w, h);
        if (!pic) return {};
        SDL_Renderer* r = SDL_GetRenderer(win->sdlWindow());
        // One opaque grey lies behind every picture, so transparent parts come out equal and just
        // the drawn shapes tell two pictures apart.
        SDL_SetRenderDrawColor(r, 40, 40, 40, 255);
        SDL_RenderClear(r);
        SDL_Rect dst{0, 0, w, h};
        SDL_RenderCopy(r, cache.texture(*pic), nullptr, &dst);
        std::vector<uint8_t> all, out;
        int ww = 0, hh = 0;
        EXPECT_TRUE(win->renderer().readPixels(all, ww, hh));
        for (int y = 0; y < h && y < hh; ++y)
            for (int x = 0; x < w && x < ww; ++x)
                for (int k = 0; k < 4; ++k) out.push_back(all[(size_t(y) * ww + x) * 4 + k]);
        return out;
    }

    // The process id keeps test processes running side by side out of each other's data.
    fs::path data = fs::temp_directory_path() / ("escape-room-art-" + std::to_string(getpid()));
    Platform p;
    std::unique_ptr<sdl::Window> win;
};

// Visits a clip before its children, hidden ones included. A child of a hidden clip is reported as
// not shown even if its own flag says visible.
void walk(Clip& c, bool shown, const std::function<void(Clip&, bool)>& fn) {
    bool s = shown && c.visible();
    fn(c, s);
    for (size_t i = 0; i < c.numChildren(); ++i)
        if (Clip* k = c.childAt(i)) walk(*k, s, fn);
}

TEST_P(RoomArt, EveryViewIsDrawnAndNoNameIsWritten) {
    int level = GetParam();
    PackageLoader loader(p);
    LevelHost host;
    // An ASSERT returns from the test early, and this still unloads the package then. Declared
    // after loader and host, it is destroyed before both.
    struct Unload {
        PackageLoader& loader;
        LevelHost& host;
        ~Unload() {
            if (host.pkg) loader.unload(host.pkg);
        }
    } unload{loader, host};
    ASSERT_TRUE(startLevel(p, loader, host, level)) << host.error;
    ScriptError err;
    auto script = parseScriptText("tap playbtn\ntap nextbtn\n", "room_art", err);
    ASSERT_TRUE(script);
    std::ostringstream out;
    std::string message;
    ScriptRunner runner(p, host, out);
    ASSERT_EQ(runner.run(*script, message), 0) << message;
    Game* game = host.game() ? host.game()->stateAs<Game>() : nullptr;
    ASSERT_TRUE(game);
    const LevelData& L = game->rt.data;
    std::vector<std::string> faults;
    // Faults are collected instead of asserted one by one, so a single run lists everything wrong
    // with the room.
    auto fault = [&](const std::string& where, const std::string& what) { faults.push_back(where + ": " + what); };

    // the tables
    for (auto& r : L.views) {
        std::string v = viewLabel(r.view);
        if (r.look.art.empty()) fault(v, "the view has no picture");
        for (auto& h : r.hotspots)
            if (h.art.empty()) fault(v, "hotspot " + h.name + " (" + h.caption + ") has no picture");
    }
    for (auto& item : itemsOf(L))
        if (!hasItemArt(L, item)) fault("items", item + " has no picture of its own");

    // what each view draws
    std::set<std::string> names{"gameMc"};
    // Texts wait here until all views have been walked, because a text in the first view may equal
    // a clip name first met in the last.
    std::vector<std::pair<std::string, std::string>> where;  // text, view
    // Its textures belong to the window's SDL renderer, so the cache must go first; as a local it
    // ends before TearDown closes the window.
    sdl::ArtCache cache(SDL_GetRenderer(win->sdlWindow()));
    cache.setFolder(p.artDir, &p.trace);
    for (auto& r : L.views) {
        game->gotoView(r.view);
        for (int k = 0; k < 3; ++k) p.stage.tick();
        std::string v = viewLabel(r.view);
        walk(game->g(), true, [&](Clip& c, bool shown) {
            // Names of hidden clips count as well, while texts are taken from shown clips.
            if (!c.name().empty()) names.insert(c.name());
            if (!shown) return;
            std::string t = c.text();
            if (!t.empty()) where.push_back({t, v + " " + c.name()});
            for (auto& f : c.look().frameCaptions)
                if (!f.empty()) where.push_back({f, v + " " + c.name()});
            if (c.def() && c.def()->kind == "wheel") {
                for (int f = 1; f <= c.totalFrames(); ++f) {
                    std::string cap = c.look().captionAt(f);
                    // On the plain wheel picture a caption of up to three characters or a number
                    // of any length is fine: "ABC" and "1234" pass, "moon" is a fault.
                    if (c.look().artAt(f) == "kit/wheel" && cap.size() > 3 &&
                        !std::all_of(cap.begin(), cap.end(), [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); }))
                        fault(v, c.name() + " face \"" + cap + "\" is a word, not a picture");
                }
            }
        });
        // a mirror beside its item's own picture at the mirror's size
        for (auto& piece : r.clips) {
            auto* m = std::get_if<MirrorPiece>(&piece);
            if (!m) continue;
            Clip* mc = game->g().child(m->item + "_mirror");
            if (!mc || !mc->visible()) continue;
            Rect b = mc->stageBounds();
            // First the mirror as the player sees it; then the same clip wears its item's look and
            // the same box is read again.
            auto seen = pixels(b);
            Look item = mc->child("picture") ? mc->child("picture")->look() : Look{};
            item.fill.a = 255;
            Look saved = mc->look();
            mc->setLook(item);
            // Children would draw over the borrowed look, so they are hidden for the second
            // reading and each one's own visibility is put back afterwards.
            std::vector<bool> shownKids;
            for (size_t i = 0; i < mc->numChildren(); ++i) {
                shownKids.push_back(mc->childAt(i)->visible());
                mc->childAt(i)->setVisible(false);
            }
            auto asItem = pixels(b);
            mc->setLook(saved);
            for (size_t i = 0; i < mc->numChildren(); ++i) mc->childAt(i)->setVisible(shownKids[i]);
            // In a box of 100 x 100 pixels, fewer than 500 visibly different ones make the mirror
            // a copy of its item.
            if (difference(seen, asItem) < 0.05) fault(v, m->item + "_mirror looks like the item itself");
        }
        // a thing that opens or breaks shows it in pictures, unlike the closed one
        for (auto& piece : r.clips) {
            // Pieces other than these two kinds leave the name empty and are skipped below.
            std::string name;
            Box box;
            if (auto* c = std::get_if<ClickPiece>(&piece)) name = c->name, box = c->box;
            if (auto* s = std::get_if<StrikePiece>(&piece)) name = s->name, box = s->box;
            Clip* c = name.empty() ? nullptr : game->g().child(name);
            if (!c) continue;
            const Look& l = c->look();
            int last = c->totalFrames();
            // Frame 1 is the closed state and the last frame the opened one. A clip with a single
            // frame compares equal to itself and is a fault.
            if (l.artAt(1).empty() || l.artAt(last).empty() || l.artAt(1) == l.artAt(last)) {
                fault(v, name + " shows no opened picture");
                continue;
            }
            // Both pictures are made at the same whole size, at least 8 pixels a side: a box of
            // 5.5 x 30.2 gives 8 x 30.
            int w = std::max(8, int(box.w)), h = std::max(8, int(box.h));
            double d = difference(picture(cache, l.artAt(1), w, h), picture(cache, l.artAt(last), w, h));
            if (d < 0.02)
                fault(v, name + ": its opened picture looks like the closed one");
        }
    }
    // Only a text that equals a name as a whole counts; a name inside a longer sentence does not.
    for (auto& [t, at] : where)
        if (names.count(t)) fault(at, "writes the instance name \"" + t + "\"");
    // unique drops neighbours alone, so the list is sorted first.
    std::sort(faults.begin(), faults.end());
    faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
    std::string all;
    for (auto& f : faults) all += "  " + f + "\n";
    EXPECT_TRUE(faults.empty()) << "level " << level << " (" << L.name << "), " << faults.size() << " faults:\n" << all;
}

std::vector<int> shipped() {
    std::vector<int> out;
    for (auto& s : hub::shippedLevels()) out.push_back(s.number);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Shipped, RoomArt, ::testing::ValuesIn(shipped()),
                         [](const ::testing::TestParamInfo<int>& i) { return "level" + std::to_string(i.param); });

}  // namespace
}  // namespace esc::testing
