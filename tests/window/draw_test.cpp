// What the renderer puts on screen, read back from its shots.
#include "tests/window/window_helpers.h"

namespace esc::testing {
namespace {

const Color kRed = Color::rgb(0xdd2222), kBlue = Color::rgb(0x2244dd), kGreen = Color::rgb(0x22aa44),
            kYellow = Color::rgb(0xeecc22), kBlack = Color::rgb(0x000000), kCyan = Color::rgb(0x22cccc),
            kMagenta = Color::rgb(0xcc22cc);

uint32_t hex(Color c) { return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b; }

struct Probe {
    const char* what;
    Point at;  // stage coordinates
    Color expect;
    int tol;
};

class DrawTest : public WindowFixture, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    // One stage with a clip for each probe below.
    void build() {
        add("rect", shape(Shape::Rect, hex(kRed)), {20, 20, 100, 60});
        add("ellipse", shape(Shape::Ellipse, hex(kBlue)), {150, 20, 100, 60});
        add("hidden", shape(Shape::Rect, hex(kGreen)), {280, 20, 100, 60}).setVisible(false);
        add("under", shape(Shape::Rect, hex(kYellow)), {410, 20, 100, 60});
        add("over", shape(Shape::Rect, hex(kBlack)), {410, 20, 100, 60}).setAlpha(0.5);
        Clip& faint = add("faint", Look{}, {540, 20, 100, 60});
        faint.setAlpha(0.5);
        add(faint, "inFaint", shape(Shape::Rect, hex(kBlue)), {0, 0, 100, 60}).setAlpha(0.5);

        // A mask taller than its clip's child and narrower: only the overlap shows.
        Clip& masked = add("masked", Look{}, {20, 120, 200, 40});
        add(masked, "wide", shape(Shape::Rect, hex(kCyan)), {0, 0, 200, 40});
        Clip& mask = add("mask", shape(Shape::Rect, hex(kMagenta)), {20, 110, 100, 60});
        masked.setMask(&mask);

        Look boxed = shape(Shape::Rect, 0xffffff);
        boxed.outline = kBlack;
        add("outlined", boxed, {260, 120, 80, 40});

        int x = 380;
        for (Shape s : {Shape::RoundRect, Shape::Triangle, Shape::Diamond, Shape::Star}) {
            add("shape", shape(s, hex(kRed)), {double(x), 120, 60, 60});
            x += 80;
        }
        add("noShape", shape(Shape::None, hex(kRed)), {700, 120, 60, 60});
    }
};

TEST_P(DrawTest, ProbesShowWhatTheLooksSay) {
    build();
    auto [w, h] = GetParam();
    resize(w, h);
    Image img = shoot();
    ASSERT_EQ(img.w, w);
    ASSERT_EQ(img.h, h);
    const Probe probes[] = {
        {"rect fill at its centre", {70, 50}, kRed, 0},
        {"ellipse fill at its centre", {200, 50}, kBlue, 0},
        {"ellipse leaves its bounds' corner", {153, 23}, kWhite, 0},
        {"hidden clip not drawn", {330, 50}, kWhite, 0},
        {"half alpha over another", {460, 50}, mix(kYellow, kBlack, 0.5), 2},
        {"alpha multiplied down the tree", {590, 50}, mix(kWhite, kBlue, 0.25), 2},
        {"masked child inside the mask", {70, 140}, kCyan, 0},
        {"masked child outside the mask", {170, 140}, kWhite, 0},
        {"a mask is not drawn", {70, 114}, kWhite, 0},
        {"outline at the edge", {261, 140}, kBlack, 0},
        {"fill inside the outline", {300, 140}, kWhite, 0},
        {"round rect fill", {410, 150}, kRed, 0},
        {"round rect corner cut", {381, 121}, kWhite, 0},
        {"triangle fill", {490, 165}, kRed, 0},
        {"triangle top corner empty", {463, 123}, kWhite, 0},
        {"diamond fill", {570, 150}, kRed, 0},
        {"diamond corner empty", {543, 123}, kWhite, 0},
        {"star fill", {650, 150}, kRed, 0},
        {"star between its points", {622, 123}, kWhite, 0},
        {"no shape, no fill", {730, 150}, kWhite, 0},
    };
    for (const Probe& p : probes) {
        Color got = pixelAt(img, p.at);
        EXPECT_TRUE(near(got, p.expect, p.tol))
            << p.what << " at " << w << "x" << h << ": " << str(got) << ", expected " << str(p.expect);
    }
}

// The design size, twice it, and a stretch wider than tall: x and y scale independently.
INSTANTIATE_TEST_SUITE_P(Sizes, DrawTest,
                         ::testing::Values(std::pair{800, 480}, std::pair{1600, 960}, std::pair{1000, 300}));

int darkPixels(const Image& img, Rect r) {
    sdl::Fit f{double(img.w), double(img.h)};
    Point a = f.fromStage({r.x, r.y}), b = f.fromStage({r.x + r.w, r.y + r.h});
    int n = 0;
    for (int y = int(a.y); y < int(b.y); ++y)
        for (int x = int(a.x); x < int(b.x); ++x)
            if (img.at(x, y).r < 128) ++n;
    return n;
}

using CaptionTest = WindowFixture;

TEST_F(CaptionTest, CaptionsAreDrawnPerFrame) {
    Look plain = shape(Shape::Rect, 0xffffff);
    Look wm = plain;
    wm.caption = "WM";
    Look framed = plain;
    framed.caption = "II";
    framed.frameCaptions = {"", "WM"};
    add("empty", plain, {20, 20, 120, 40});
    add("wm", wm, {20, 80, 120, 40});
    add("framed1", framed, {20, 140, 120, 40}, 2);
    Clip& f2 = add("framed2", framed, {20, 200, 120, 40}, 2);
    f2.gotoAndStop(2);
    ASSERT_EQ(f2.currentFrame(), 2);

    Image img = shoot();
    EXPECT_EQ(darkPixels(img, {20, 20, 120, 40}), 0);
    int wmInk = darkPixels(img, {20, 80, 120, 40});
    EXPECT_GT(wmInk, 40);
    EXPECT_EQ(darkPixels(img, {20, 200, 120, 40}), wmInk) << "frame 2 shows its own caption";
    int iiInk = darkPixels(img, {20, 140, 120, 40});
    EXPECT_GT(iiInk, 0) << "frame 1 has no caption of its own: the plain one shows";
    EXPECT_LT(iiInk, wmInk);
}

TEST_F(CaptionTest, CaptionTakesTextColourAndAlpha) {
    Look l;
    l.caption = "WWWW";
    l.fontSize = 24;
    l.textColor = Color::rgb(0x0000ff);
    add("blue", l, {20, 20, 200, 40});
    add("gone", l, {20, 80, 200, 40}).setAlpha(0);
    Image img = shoot();
    int blue = 0;
    for (int y = 20; y < 60; ++y)
        for (int x = 20; x < 220; ++x)
            if (img.at(x, y).b > 200 && img.at(x, y).r < 60) ++blue;
    EXPECT_GT(blue, 40);
    EXPECT_EQ(darkPixels(img, {20, 80, 200, 40}), 0);
}

TEST_F(CaptionTest, TextTexturesAreCachedAndBounded) {
    Look l;
    l.caption = "score 0";
    Clip& c = add("score", l, {20, 20, 200, 40});
    add("title", [] {
        Look t;
        t.caption = "title";
        return t;
    }(), {20, 80, 200, 40});
    win->renderer().render(stage);
    size_t steady = win->renderer().cachedTexts();
    EXPECT_EQ(steady, 2u);
    win->renderer().render(stage);
    EXPECT_EQ(win->renderer().cachedTexts(), steady) << "an unchanged caption is not set again";
    for (int i = 1; i <= 600; ++i) {
        c.setText("score " + std::to_string(i));
        win->renderer().render(stage);
    }
    EXPECT_LE(win->renderer().cachedTexts(), 257u);
}

using GlowTest = WindowFixture;

TEST_F(GlowTest, GlowShowsAroundTheClipAndItsChildren) {
    Clip& plain = add("plain", shape(Shape::Rect, 0x2244dd), {100, 100, 60, 40});
    Clip& glowing = add("glowing", Look{}, {300, 100, 60, 40});
    add(glowing, "body", shape(Shape::Rect, 0x2244dd), {0, 0, 60, 40});
    Glow g;
    g.color = 0x00ff00;
    glowing.setFilters({g});
    Image img = shoot();
    (void)plain;
    Color beside = img.at(300 - 2, 120), plainBeside = img.at(100 - 2, 120), far = img.at(300 - 30, 120);
    EXPECT_TRUE(near(plainBeside, kWhite, 0)) << str(plainBeside);
    EXPECT_GT(beside.g, beside.r + 60) << "glow colour beside the glowing clip: " << str(beside);
    EXPECT_TRUE(near(far, kWhite, 0)) << "the glow fades within its blur: " << str(far);
    EXPECT_TRUE(near(img.at(330, 120), Color::rgb(0x2244dd), 0)) << "the clip itself is on top of its glow";
}

}  // namespace
}  // namespace esc::testing

namespace esc::testing {
namespace {

TEST(WindowOpenTest, AMissingFontIsNamedWithItsPackage) {
    useDummyDrivers();
    Trace trace;
    Stage stage(trace);
    std::string err;
    auto win = sdl::Window::open(stage, err, 800, 480, "/nonexistent/DejaVuSans.ttf");
    EXPECT_FALSE(win);
    EXPECT_NE(err.find("/nonexistent/DejaVuSans.ttf"), std::string::npos) << err;
    EXPECT_NE(err.find("fonts-dejavu-core"), std::string::npos) << err;
}

}  // namespace
}  // namespace esc::testing
