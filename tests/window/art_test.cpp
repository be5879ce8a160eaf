// Art files drawn in the window: rasterised at the size asked, kept within their budget, and a
// file that cannot be drawn says so once and leaves the look's shape to be drawn.
#include <unistd.h>

#include <climits>
#include <fstream>
#include <regex>

#include "platform/art.h"
#include "platform/art_sdl.h"
#include "tests/window/window_helpers.h"

namespace esc::testing {
namespace {

namespace fs = std::filesystem;

// Left half red, right half blue, in a view box twice as wide as tall.
const char* kHalves =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 2 1\" width=\"20\" height=\"10\">"
    "<rect x=\"0\" y=\"0\" width=\"1\" height=\"1\" fill=\"#ff0000\"/>"
    "<rect x=\"1\" y=\"0\" width=\"1\" height=\"1\" fill=\"#0000ff\"/></svg>";

std::string slurp(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ArtTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        dir = fs::temp_directory_path() / ("escape_art_test_" + std::to_string(getpid()));
        fs::create_directories(dir / "t");
        write("t/halves", kHalves);
    }
    void TearDown() override {
        fs::remove_all(dir);
        WindowFixture::TearDown();
    }
    void write(const std::string& name, const std::string& text) { std::ofstream(dir / (name + ".svg")) << text; }
    size_t linesAbout(const std::string& what) const {
        size_t n = 0;
        for (auto& l : trace.lines()) n += l.find(what) != std::string::npos;
        return n;
    }
    // The picture drawn alone at the top left of a cleared window, read back.
    std::vector<uint8_t> drawn(sdl::ArtCache& cache, const sdl::ArtCache::Picture& p) {
        SDL_Renderer* r = SDL_GetRenderer(win->sdlWindow());
        SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
        SDL_RenderClear(r);
        SDL_Rect dst{0, 0, p.w, p.h};
        SDL_RenderCopy(r, cache.texture(p), nullptr, &dst);
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        EXPECT_TRUE(win->renderer().readPixels(rgba, w, h));
        return rgba;
    }
    fs::path dir;
};

TEST_F(ArtTest, RasterisedAtTheSizeAskedStretchedOverIt) {
    sdl::ArtCache cache(SDL_GetRenderer(win->sdlWindow()));
    cache.setFolder(dir.string(), &trace);
    // Wider than the file's proportions: the halves stretch, each still half of the width.
    const sdl::ArtCache::Picture* p = cache.get("t/halves", 300, 40);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->w, 300);
    EXPECT_EQ(p->h, 40);
    int tw = 0, th = 0;
    SDL_QueryTexture(cache.texture(*p), nullptr, nullptr, &tw, &th);
    EXPECT_EQ(tw, 300);
    EXPECT_EQ(th, 40);
    auto rgba = drawn(cache, *p);
    int stride = int(Stage::kWidth) * 4;
    auto px = [&](int x, int y) { return Color{rgba[y * stride + x * 4], rgba[y * stride + x * 4 + 1], rgba[y * stride + x * 4 + 2], 255}; };
    EXPECT_TRUE(near(px(10, 20), Color::rgb(0xff0000), 2)) << str(px(10, 20));
    EXPECT_TRUE(near(px(140, 20), Color::rgb(0xff0000), 2)) << str(px(140, 20));
    EXPECT_TRUE(near(px(160, 20), Color::rgb(0x0000ff), 2)) << str(px(160, 20));
    EXPECT_TRUE(near(px(290, 35), Color::rgb(0x0000ff), 2)) << str(px(290, 35));
    EXPECT_TRUE(near(px(310, 20), kWhite, 0)) << "nothing beyond its width";
    EXPECT_TRUE(near(px(100, 45), kWhite, 0)) << "nothing below its height";
    // The same size again is the same picture; another size is a picture of its own.
    EXPECT_EQ(cache.get("t/halves", 300, 40), p);
    EXPECT_EQ(cache.rasterised(), 1u);
    const sdl::ArtCache::Picture* q = cache.get("t/halves", 30, 60);
    ASSERT_TRUE(q);
    EXPECT_NE(q->id, p->id);
    EXPECT_EQ(cache.rasterised(), 2u);
    // the pixels of both, the texture made of the first, and a few bytes a row for their runs
    size_t weighed = size_t(300 * 40 * 2 + 30 * 60) * 4;
    EXPECT_GE(cache.bytes(), weighed);
    EXPECT_LE(cache.bytes(), weighed + size_t(40 + 60) * 16);
    EXPECT_TRUE(trace.lines().empty());
}

// A gradient across its element's box, written as plain fractions the way editors write it, runs
// from its first colour to its last over the whole box, in one kind of gradient as in the other.
TEST_F(ArtTest, GradientsInTheirElementsBoxSpanIt) {
    write("t/linear",
          "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 10\"><defs><linearGradient id=\"g\" x1=\"0\" y1=\"0\" "
          "x2=\"1\" y2=\"0\"><stop offset=\"0\" stop-color=\"#ff0000\"/><stop offset=\"1\" stop-color=\"#0000ff\"/>"
          "</linearGradient></defs><rect x=\"0\" y=\"0\" width=\"100\" height=\"10\" fill=\"url(#g)\"/></svg>");
    write("t/radial",
          "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\"><defs><radialGradient id=\"g\" cx=\"0.5\" "
          "cy=\"0.5\" r=\"0.5\"><stop offset=\"0\" stop-color=\"#ff0000\"/><stop offset=\"1\" stop-color=\"#0000ff\"/>"
          "</radialGradient></defs><rect x=\"0\" y=\"0\" width=\"100\" height=\"100\" fill=\"url(#g)\"/></svg>");
    sdl::ArtCache cache(SDL_GetRenderer(win->sdlWindow()));
    cache.setFolder(dir.string(), &trace);
    int stride = int(Stage::kWidth) * 4;
    auto px = [&](const std::vector<uint8_t>& rgba, int x, int y) {
        return Color{rgba[y * stride + x * 4], rgba[y * stride + x * 4 + 1], rgba[y * stride + x * 4 + 2], 255};
    };
    const sdl::ArtCache::Picture* lin = cache.get("t/linear", 200, 20);
    ASSERT_TRUE(lin);
    auto a = drawn(cache, *lin);
    EXPECT_GT(px(a, 4, 10).r, 220) << str(px(a, 4, 10));
    EXPECT_GT(px(a, 195, 10).b, 220) << str(px(a, 195, 10));
    Color mid = px(a, 100, 10);
    EXPECT_TRUE(mid.r > 80 && mid.b > 80) << "half way, half of each: " << str(mid);
    const sdl::ArtCache::Picture* rad = cache.get("t/radial", 100, 100);
    ASSERT_TRUE(rad);
    auto b = drawn(cache, *rad);
    EXPECT_GT(px(b, 50, 50).r, 220) << str(px(b, 50, 50));
    EXPECT_GT(px(b, 50, 2).b, 180) << str(px(b, 50, 2));
    // in user space the numbers are already what they say
    EXPECT_EQ(sdl::boundingBoxGradients("<linearGradient gradientUnits=\"userSpaceOnUse\" x1=\"0\" x2=\"1\">"),
              "<linearGradient gradientUnits=\"userSpaceOnUse\" x1=\"0\" x2=\"1\">");
    EXPECT_EQ(sdl::boundingBoxGradients("<linearGradient id=\"a\" x1=\"0.25\" x2='50%' y2=\"1\">"),
              "<linearGradient id=\"a\" x1=\"25%\" x2='50%' y2=\"100%\">");
    EXPECT_EQ(sdl::boundingBoxGradients("<radialGradient id=\"b\"\n    cx = \"0.5\"\tr=\"0.4\">"),
              "<radialGradient id=\"b\"\n    cx = \"50%\"\tr=\"40%\">");
}

TEST_F(ArtTest, TheCacheKeepsNoMoreThanItsBudget) {
    const size_t budget = 3 * 100 * 100 * 4;
    sdl::ArtCache cache(SDL_GetRenderer(win->sdlWindow()), budget);
    cache.setFolder(dir.string(), &trace);
    for (int k = 0; k < 12; ++k) {
        ASSERT_TRUE(cache.get("t/halves", 100 + k, 100));
        cache.endFrame();
        EXPECT_LE(cache.bytes(), budget) << "after size " << k;
    }
    EXPECT_EQ(cache.count(), 2u);  // 110 and 111 fit; 109 went with the third
    uint64_t made = cache.rasterised();
    // The latest sizes are kept, the first ones went first and are made again when asked.
    EXPECT_TRUE(cache.get("t/halves", 111, 100));
    EXPECT_EQ(cache.rasterised(), made);
    EXPECT_TRUE(cache.get("t/halves", 100, 100));
    EXPECT_EQ(cache.rasterised(), made + 1);
    // A frame that needs more than the budget draws it all and keeps it, so that the same view
    // drawn again is not rasterised again; once a frame does without them, the budget holds.
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(cache.get("t/halves", 50, 200 + k));
    cache.endFrame();
    EXPECT_GT(cache.bytes(), budget);
    made = cache.rasterised();
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(cache.get("t/halves", 50, 200 + k));
    EXPECT_EQ(cache.rasterised(), made) << "the next frame of the same view rasterises nothing";
    cache.endFrame();
    EXPECT_TRUE(cache.get("t/halves", 111, 100));
    cache.endFrame();
    EXPECT_LE(cache.bytes(), budget);
}

// A picture's opaque core is copied without blending: it must hold no pixel less than opaque,
// and a picture opaque to its edges is opaque whole.
TEST_F(ArtTest, APicturesOpaqueCoreHoldsOnlyOpaquePixels) {
    write("t/framed", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\">"
                      "<rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" fill=\"#ff0000\" fill-opacity=\"0.5\"/>"
                      "<rect x=\"2\" y=\"3\" width=\"6\" height=\"4\" fill=\"#0000ff\"/></svg>");
    write("t/holed", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\">"
                     "<path d=\"M0 0H10V10H0Z M4 4V6H6V4Z\" fill=\"#00ff00\" fill-rule=\"evenodd\"/></svg>");
    sdl::ArtCache cache(SDL_GetRenderer(win->sdlWindow()));
    cache.setFolder(dir.string(), &trace);
    const sdl::ArtCache::Picture* framed = cache.get("t/framed", 100, 100);
    ASSERT_TRUE(framed);
    EXPECT_FALSE(framed->opaque);
    // inside the blue rectangle (20, 30, 60 x 40), and a good part of it
    const SDL_Rect& c = framed->core;
    EXPECT_GE(c.x, 20);
    EXPECT_GE(c.y, 30);
    EXPECT_LE(c.x + c.w, 80);
    EXPECT_LE(c.y + c.h, 70);
    EXPECT_GE(c.w * c.h, 60 * 40 / 3);
    const sdl::ArtCache::Picture* halves = cache.get("t/halves", 40, 20);
    ASSERT_TRUE(halves);
    EXPECT_TRUE(halves->opaque);
    EXPECT_EQ(halves->core.w, 40);
    EXPECT_EQ(halves->core.h, 20);
    // a hole inside: no core at all rather than one over the hole
    const sdl::ArtCache::Picture* holed = cache.get("t/holed", 100, 100);
    ASSERT_TRUE(holed);
    EXPECT_FALSE(holed->opaque);
    EXPECT_TRUE(holed->core.w == 0 || holed->core.h == 0 || holed->core.x >= 60 || holed->core.y >= 60 ||
                holed->core.x + holed->core.w <= 40 || holed->core.y + holed->core.h <= 40);
}

// Pictures are drawn straight into the window's pixels run by run (transparent runs skipped,
// opaque ones copied, the rest blended), and captions alike. Wherever a picture is cut (the
// window's edges, a mask, an opaque shape above, the damage), faded, tinted or shaded, it must
// give the exact blend of its pixels over what lies below within a rounding, look as SDL's own
// blended copy of it, and a frame drawn in part must hold the pixels of one drawn whole.
TEST_F(ArtTest, PicturesAndCaptionsDrawnStraightIntoTheWindowBlendAsTheyShould) {
    // transparent round it, an opaque square, a half-opaque disc, a gradient fading out, a
    // slanting opaque edge
    write("t/runs", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 40 20\">"
                    "<defs><linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"0\">"
                    "<stop offset=\"0\" stop-color=\"#f0c020\" stop-opacity=\"1\"/>"
                    "<stop offset=\"1\" stop-color=\"#f0c020\" stop-opacity=\"0\"/></linearGradient></defs>"
                    "<rect x=\"2\" y=\"2\" width=\"16\" height=\"16\" fill=\"#2050c0\"/>"
                    "<circle cx=\"26\" cy=\"10\" r=\"7\" fill=\"#e03020\" fill-opacity=\"0.6\"/>"
                    "<rect x=\"31\" y=\"0\" width=\"9\" height=\"20\" fill=\"url(#g)\"/>"
                    "<path d=\"M0 20 L12 13 L21 20Z\" fill=\"#20a040\"/></svg>");
    win->renderer().useArt(dir.string(), &trace);
    const Color back = Color::rgb(0x336699), lower = Color::rgb(0xf0e0a0);
    add("back", shape(Shape::Rect, 0x336699), {0, 0, 800, 480});
    add("lower", shape(Shape::Rect, 0xf0e0a0), {0, 240, 800, 240});
    auto picture = [&](const std::string& name, Rect r, uint32_t tint = 0) -> Clip& {
        Look l = shape(Shape::Rect, tint ? tint : 0x808080);
        l.art = "t/runs";
        l.tint = tint != 0;
        return add(name, l, r);
    };
    struct Alone {  // a picture over one colour, nothing above it
        Rect at;
        Color under;
        uint32_t tint;
        double alpha;
    };
    const Alone alone[] = {
        {{560, -50, 200, 100}, back, 0, 1},      // cut by the window's top
        {{100, 330, 200, 100}, lower, 0, 0.45},  // faded
        {{560, 130, 200, 100}, back, 0xd09040, 1},
        {{580, 300, 200, 100}, lower, 0xb8b8b8, 1},  // shaded, as a pressed control's
    };
    for (const Alone& a : alone) picture("alone", a.at, a.tint).setAlpha(a.alpha);
    Clip& inside = picture("inside", {100, 60, 200, 100});
    picture("over it", {180, 130, 200, 100});
    picture("off the left", {-60, 200, 200, 100});
    picture("off the bottom right", {700, 420, 200, 100});
    picture("covered", {330, 300, 200, 100});
    add("cover", shape(Shape::Rect, 0x101010), {400, 280, 60, 150});
    Clip& holder = add("holder", Look{}, {0, 0, 800, 480});
    Clip& mask = add("mask", shape(Shape::Rect, 0xffffff), {20, 20, 70, 50});
    add(holder, "masked", [] {
        Look l;
        l.art = "t/runs";
        return l;
    }(), {10, 10, 160, 80});
    holder.setMask(&mask);
    Look caption;
    caption.caption = "WM";
    caption.fontSize = 30;
    caption.textColor = Color::rgb(0xffee00);
    Clip& said = add("caption", caption, {110, 80, 80, 50});  // over the opaque square of "inside"
    add("caption off the right", caption, {760, 240, 80, 50});
    add("faded caption", caption, {330, 240, 200, 50}).setAlpha(0.5);

    auto frame = [&](bool direct, bool whole) {
        win->renderer().setDirect(direct);
        if (whole) win->renderer().forget();
        win->renderer().render(stage);
        std::vector<uint8_t> px;
        int w = 0, h = 0;
        EXPECT_TRUE(win->renderer().readPixels(px, w, h));
        win->renderer().setDirect(true);
        return px;
    };
    for (auto [w, h] : {std::pair{800, 480}, std::pair{1000, 700}, std::pair{2400, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        resize(w, h);
        sdl::Fit f{double(w), double(h)};
        uint64_t before = win->renderer().directCopies();
        std::vector<uint8_t> direct = frame(true, true);
        EXPECT_EQ(win->renderer().directCopies() - before, 13u) << "every picture and caption by the direct path";
        auto at = [&](const std::vector<uint8_t>& px, int x, int y) {
            const uint8_t* c = &px[(size_t(y) * size_t(w) + size_t(x)) * 4];
            return Color{c[0], c[1], c[2], 255};
        };
        auto atStage = [&](const std::vector<uint8_t>& px, Point p) {
            Point q = f.fromStage(p);
            return at(px, int(q.x), int(q.y));
        };

        // Each pixel of a picture alone: its premultiplied colour, tinted and faded, plus what
        // its alpha leaves of the colour under it.
        for (const Alone& a : alone) {
            int x0 = int(std::lround(a.at.x * f.sx())), y0 = int(std::lround(a.at.y * f.sy()));
            int pw = int(std::lround((a.at.x + a.at.w) * f.sx())) - x0, ph = int(std::lround((a.at.y + a.at.h) * f.sy())) - y0;
            const sdl::ArtCache::Picture* p = win->renderer().art().get("t/runs", pw, ph);
            ASSERT_TRUE(p);
            Color tint = a.tint ? Color::rgb(a.tint) : kWhite;
            double fa = std::lround(a.alpha * 255) / 255.0;
            int worst = 0, blended = 0;
            for (int y = std::max(0, y0); y < std::min(h, y0 + ph); ++y)
                for (int x = std::max(0, x0); x < std::min(w, x0 + pw); ++x) {
                    uint32_t v = p->pixels[size_t(y - y0) * size_t(pw) + size_t(x - x0)];
                    double alpha = (v >> 24) / 255.0 * fa;
                    blended += alpha > 0 && alpha < 1;
                    Color got = at(direct, x, y);
                    const uint8_t gc[3] = {got.r, got.g, got.b}, tc[3] = {tint.r, tint.g, tint.b},
                                  uc[3] = {a.under.r, a.under.g, a.under.b};
                    for (int c = 0; c < 3; ++c) {
                        double pc = (v >> (16 - 8 * c) & 255) * tc[c] / 255.0 * fa;
                        double want = pc + uc[c] * (1 - alpha);
                        worst = std::max(worst, int(std::ceil(std::abs(gc[c] - want) - 1e-9)));
                    }
                }
            // a tint or a fade is one more rounding
            EXPECT_LE(worst, a.tint || a.alpha < 1 ? 2 : 1) << "a picture at " << a.at.x << ", " << a.at.y;
            EXPECT_GT(blended, pw * ph / 10) << "soft parts enough to test";
        }
        EXPECT_TRUE(near(atStage(direct, {120, 140}), Color::rgb(0x2050c0), 0)) << "opaque";
        int ink = 0;
        for (double y = 80; y < 130; y += 0.5)
            for (double x = 110; x < 190; x += 0.5) ink += near(atStage(direct, {x, y}), Color::rgb(0xffee00), 8);
        EXPECT_GT(ink, 200) << "the caption over the picture";
        EXPECT_TRUE(near(atStage(direct, {192, 65}), back, 0)) << "clear";
        EXPECT_TRUE(near(atStage(direct, {430, 350}), Color::rgb(0x101010), 0)) << "under the cover";
        EXPECT_TRUE(near(atStage(direct, {15, 40}), back, 0)) << "outside the mask";
        EXPECT_FALSE(near(atStage(direct, {30, 40}), back, 20)) << "inside the mask";

        // SDL's own copy of the same pictures: SDL blends with straight alpha and divides by 256
        // where 255 is meant, so each blend of it may be off by up to three; twice where one
        // picture's soft parts lie over another's.
        std::vector<uint8_t> bySdl = frame(false, true);
        ASSERT_EQ(direct.size(), bySdl.size());
        Point o0 = f.fromStage({180, 130}), o1 = f.fromStage({300, 160});
        int worst = 0, worstStacked = 0;
        for (size_t i = 0; i < direct.size(); ++i) {
            int d = std::abs(int(direct[i]) - int(bySdl[i]));
            size_t x = i / 4 % size_t(w), y = i / 4 / size_t(w);
            bool stacked = x + 1 >= size_t(o0.x) && x <= size_t(o1.x) && y + 1 >= size_t(o0.y) && y <= size_t(o1.y);
            int& bound = stacked ? worstStacked : worst;
            bound = std::max(bound, d);
        }
        EXPECT_LE(worst, 3);
        EXPECT_LE(worstStacked, 6);

        // Changed in part: the damage drawn again holds what a whole frame holds, byte for byte.
        frame(true, true);
        inside.setPos(103.3, 61.7);
        holder.setX(7.4);
        said.setText("MW");
        std::vector<uint8_t> part = frame(true, false);
        EXPECT_LT(win->renderer().lastDamage(), 0.5);
        std::vector<uint8_t> again = frame(true, true);
        size_t changed = 0;
        for (size_t i = 0; i < part.size(); ++i) changed += part[i] != again[i];
        EXPECT_EQ(changed, 0u);
        inside.setPos(100, 60);
        holder.setX(0);
        said.setText("WM");
    }
    EXPECT_TRUE(trace.lines().empty()) << trace.lines().front();
}

TEST_F(ArtTest, ArtThatCannotBeDrawnSaysSoOnceAndGivesNothing) {
    write("t/empty", "");
    write("t/garbage", "this is not a picture");
    write("t/clear", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\"><rect");
    struct Case {
        const char* name;
        const char* says;
    } cases[] = {
        {"t/missing", "no file"},
        {"t/empty", "holds no SVG picture"},
        {"t/garbage", "holds no SVG picture"},
        {"t/clear", "draws nothing"},
        {"../t/halves", "no art name"},
    };
    sdl::ArtCache cache(SDL_GetRenderer(win->sdlWindow()));
    cache.setFolder(dir.string(), &trace);
    for (auto& c : cases) {
        for (int frame = 0; frame < 3; ++frame) {
            EXPECT_EQ(cache.get(c.name, 40, 40), nullptr) << c.name;
            cache.endFrame();
        }
        std::string about = std::string("art ") + c.name + ":";
        ASSERT_EQ(linesAbout(about), 1u) << c.name;
        for (auto& l : trace.lines()) {
            if (l.find(about) != std::string::npos) {
                EXPECT_NE(l.find(c.says), std::string::npos) << l << " should say " << c.says;
            }
        }
    }
    EXPECT_EQ(cache.bytes(), 0u);
    EXPECT_TRUE(cache.get("t/halves", 40, 40)) << "a good file next to bad ones still draws";
}

// The first screen's pictures, kept from one start to the next: a later start decodes them and
// draws what rasterising draws; an art file changed since, another size, or a store file that is
// damaged, foreign or lying rasterises again, draws right and puts the file right.
TEST_F(ArtTest, TheFirstScreenComesBackFromItsStoreAsRasterised) {
    write("t/framed", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\">"
                      "<rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" fill=\"#ff0000\" fill-opacity=\"0.5\"/>"
                      "<rect x=\"2\" y=\"3\" width=\"6\" height=\"4\" fill=\"#0000ff\"/></svg>");
    const std::string store = (dir / "first.pictures").string();
    SDL_Renderer* r = SDL_GetRenderer(win->sdlWindow());
    struct Want {
        const char* name;
        int w, h;
    };
    std::vector<Want> screen = {{"t/halves", 120, 50}, {"t/framed", 64, 48}};
    struct Start {
        uint64_t rasterised, decoded;
    };
    // One start: the first frame's pictures got with the store, each checked against a picture
    // rasterised without it; then the frame ends and the first screen is stored.
    auto start = [&](const std::vector<Want>& want, bool preload = false) {
        sdl::ArtCache plain(r), cache(r);
        plain.setFolder(dir.string(), nullptr);
        cache.setFolder(dir.string(), &trace);
        cache.useStore(store);
        if (preload) cache.preload();
        for (const Want& x : want) {
            const sdl::ArtCache::Picture* p = cache.get(x.name, x.w, x.h);
            const sdl::ArtCache::Picture* q = plain.get(x.name, x.w, x.h);
            if (!p || !q) {
                ADD_FAILURE() << x.name << " not drawn";
                continue;
            }
            EXPECT_TRUE(drawn(cache, *p) == drawn(plain, *q)) << x.name << " is not drawn as rasterised";
            EXPECT_TRUE(p->pixels == q->pixels && p->rows == q->rows && p->runs.size() == q->runs.size())
                << x.name << ": not the pixels the window draws itself";
            EXPECT_EQ(p->opaque, q->opaque) << x.name;
            EXPECT_TRUE(p->core.x == q->core.x && p->core.y == q->core.y && p->core.w == q->core.w &&
                        p->core.h == q->core.h)
                << x.name;
        }
        cache.endFrame();
        cache.storeFirstScreen();
        // pictures after the first screen are rasterised and never stored
        EXPECT_TRUE(cache.get("t/halves", 7, 9));
        return Start{cache.rasterised() - 1, cache.decoded()};
    };
    auto is = [](Start s, uint64_t rasterised, uint64_t decoded) {
        return s.rasterised == rasterised && s.decoded == decoded;
    };
    auto said = [&](const std::string& what) {
        size_t n = linesAbout(what);
        trace.clear();
        return n;
    };

    EXPECT_TRUE(is(start(screen), 2, 0)) << "the first start rasterises";
    ASSERT_TRUE(fs::exists(store));
    EXPECT_TRUE(is(start(screen), 0, 2)) << "a later one decodes";
    std::string kept = slurp(store);
    EXPECT_TRUE(is(start(screen), 0, 2));
    EXPECT_EQ(slurp(store), kept) << "a store that holds just the first screen is not written again";
    EXPECT_EQ(said("art cache"), 0u);

    // unpacked before the first frame asks for them, as the game does: the same pictures; one the
    // frame then does without is dropped from the file
    EXPECT_TRUE(is(start(screen, true), 0, 2));
    EXPECT_TRUE(is(start({screen[0]}, true), 0, 2));
    EXPECT_TRUE(is(start(screen, true), 1, 1));
    EXPECT_TRUE(is(start(screen, true), 0, 2));
    {
        // preloading stops at the cache's budget (a file that lies about its sizes costs no more);
        // what is left is unpacked when a frame asks for it
        sdl::ArtCache small(r, 120 * 50 * 4 + 100);
        small.setFolder(dir.string(), &trace);
        small.useStore(store);
        small.preload();
        EXPECT_EQ(small.decoded(), 1u);
        EXPECT_TRUE(small.get("t/framed", 64, 48));
        EXPECT_EQ(small.decoded(), 2u);
        EXPECT_EQ(small.rasterised(), 0u);
    }

    // the art file changed: that picture is rasterised, the other still decoded
    write("t/halves", std::string(kHalves).replace(std::string(kHalves).find("#ff0000"), 7, "#00ff00"));
    EXPECT_TRUE(is(start(screen, true), 1, 1));
    EXPECT_TRUE(is(start(screen), 0, 2));
    // the first screen drawn at another size, with a picture more
    std::vector<Want> larger = {{"t/halves", 240, 100}, {"t/framed", 64, 48}, {"t/halves", 30, 30}};
    EXPECT_TRUE(is(start(larger), 2, 1));
    EXPECT_TRUE(is(start(larger), 0, 3));
    EXPECT_TRUE(is(start(screen), 1, 1)) << "the sizes no longer drawn went from the file";

    // one picture's bytes damaged: it is rasterised, the file says so, and is put right
    EXPECT_TRUE(is(start(screen), 0, 2));
    std::string bytes = slurp(store);
    bytes[bytes.size() - 20] = char(bytes[bytes.size() - 20] ^ 0x5a);
    std::ofstream(store, std::ios::binary | std::ios::trunc) << bytes;
    EXPECT_TRUE(is(start(screen), 1, 1));
    EXPECT_EQ(said("art cache " + store + ": its picture t/framed is damaged"), 1u);
    EXPECT_TRUE(is(start(screen), 0, 2));
    // a foreign file where the store should be
    std::ofstream(store, std::ios::binary | std::ios::trunc) << "<svg>not ours</svg>";
    EXPECT_TRUE(is(start(screen), 2, 0));
    EXPECT_EQ(said("is no picture cache; the first screen is rasterised again"), 1u);
    EXPECT_TRUE(is(start(screen), 0, 2));

    // A store that is whole and ours but lies: a clear picture for the right file and size. It is
    // not taken (nor is the art then held to draw nothing), and the file is put right.
    sdl::Raster clear;
    std::vector<uint8_t> none(size_t(120) * 50 * 4, 0);
    clear.fromRgba(none.data(), 120 * 4, 120, 50);
    std::string why;
    ASSERT_TRUE(sdl::ArtStore::write(store, sdl::ArtCache::rasteriser(),
                                     {{"t/halves", sdl::ArtStore::hashOf(slurp(dir / "t/halves.svg")), &clear, {}}}, why))
        << why;
    EXPECT_TRUE(is(start(screen), 2, 0));
    EXPECT_EQ(said("its picture t/halves is empty"), 1u);
    EXPECT_EQ(said("draws nothing"), 0u);
    EXPECT_TRUE(is(start(screen), 0, 2));

    // a store that cannot be written is said, and the pictures still draw
    fs::remove(store);
    fs::create_directories(store + "/in-the-way");
    EXPECT_TRUE(is(start(screen), 2, 0));
    EXPECT_GE(said("art cache"), 1u);
}

TEST(SizedSvg, TheRootTakesThePixelSize) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"<svg viewBox=\"0 0 2 1\">x</svg>", "<svg width=\"30\" height=\"20\" preserveAspectRatio=\"none\" viewBox=\"0 0 2 1\">x</svg>"},
        {"<?xml version=\"1.0\"?>\n<svg width=\"5\" viewBox=\"0 0 2 1\" height='7'/>",
         "<?xml version=\"1.0\"?>\n<svg width=\"30\" height=\"20\" preserveAspectRatio=\"none\" viewBox=\"0 0 2 1\"/>"},
        {"<svg stroke-width=\"3\" preserveAspectRatio=\"xMidYMid\">", "<svg width=\"30\" height=\"20\" stroke-width=\"3\" preserveAspectRatio=\"xMidYMid\">"},
        {"<svgx/><svg>", "<svgx/><svg width=\"30\" height=\"20\" preserveAspectRatio=\"none\">"},
        {"no picture", ""},
        {"<svg", ""},
    };
    for (auto& c : cases) EXPECT_EQ(sdl::sizedSvg(c.in, 30, 20), c.out) << c.in;
}

// Every installed art file draws something, at a small and a larger size, and keeps to what
// SDL2_image draws right: hex colours (it draws some colour names grey) and no SVG text.
TEST_F(ArtTest, EveryInstalledArtFileDraws) {
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    ASSERT_GT(n, 0);
    buf[n] = 0;
    fs::path folder = fs::path(buf).parent_path() / "art";
    ASSERT_FALSE(art::names().empty());
    sdl::ArtCache cache(SDL_GetRenderer(win->sdlWindow()));
    cache.setFolder(folder.string(), &trace);
    std::regex paint(R"((fill|stroke|stop-color|color)\s*[=:]\s*["']?\s*([^"';\s>]+))");
    for (auto& name : art::names()) {
        EXPECT_TRUE(cache.get(name, 24, 24)) << name;
        EXPECT_TRUE(cache.get(name, 200, 150)) << name;
        std::ifstream in(art::fileOf(folder.string(), name));
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text.find("<text"), std::string::npos) << name << ": text is the game's own";
        for (std::sregex_iterator it(text.begin(), text.end(), paint), end; it != end; ++it) {
            std::string v = (*it)[2];
            bool ok = v == "none" || v.rfind("url(", 0) == 0 || std::regex_match(v, std::regex("#[0-9a-fA-F]{3}([0-9a-fA-F]{3})?"));
            EXPECT_TRUE(ok) << name << ": " << (*it)[1] << " " << v << " (write colours as hex)";
        }
    }
    EXPECT_TRUE(trace.lines().empty()) << trace.lines().front();
}

}  // namespace
}  // namespace esc::testing
