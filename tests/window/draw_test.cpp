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

// Edges are anti-aliased at every size: the coverage read back from the pixels adds up to the
// shape's true area, and the pixels between fill and paper lie in a band about one pixel wide
// along the edge, however large the window (smooth, and no blurrier at twice the size).
TEST_F(WindowFixture, ShapeEdgesAreSmoothAndCrispAtEverySize) {
    struct Case {
        Shape shape;
        double area, perimeter;  // of a 1 x 1 box's shape, in its box's units
    };
    const double kStar = 5 * 0.4 * std::sin(36 * 3.14159265358979 / 180) / 4;  // points at 1 and 0.4 of the half size
    const Case cases[] = {
        {Shape::Ellipse, 3.14159265358979 / 4, 0},
        {Shape::Triangle, 0.5, 1 + 2 * std::sqrt(1.25)},
        {Shape::Diamond, 0.5, 4 * std::sqrt(0.5)},
        {Shape::Star, kStar, 0},
    };
    const Rect box{103.3, 101.7, 160.4, 120.6};  // not at whole pixels at any size
    for (const Case& c : cases) {
        Clip& clip = add("shape", shape(c.shape, hex(kBlue)), box);
        for (auto [w, h] : {std::pair{800, 480}, std::pair{1600, 960}}) {
            resize(w, h);
            Image img = shoot();
            sdl::Fit f{double(w), double(h)};
            Point a = f.fromStage({box.x, box.y}), b = f.fromStage({box.x + box.w, box.y + box.h});
            double covered = 0;
            int between = 0;
            for (int y = int(a.y) - 2; y < int(b.y) + 2; ++y)
                for (int x = int(a.x) - 2; x < int(b.x) + 2; ++x) {
                    Color p = img.at(x, y);
                    double k = (255.0 - p.b) / (255.0 - kBlue.b) + (255.0 - p.r) / (255.0 - kBlue.r);
                    covered += k / 2;
                    if (p.r < 250 && p.r > kBlue.r + 5) ++between;
                }
            double bw = b.x - a.x, bh = b.y - a.y;
            EXPECT_NEAR(covered / (c.area * bw * bh), 1.0, 0.01) << int(c.shape) << " at " << w << "x" << h;
            double edge = c.perimeter > 0 ? c.perimeter * (bw + bh) / 2
                          : c.shape == Shape::Ellipse
                              ? 3.14159265358979 * (3 * (bw + bh) / 2 - std::sqrt((3 * bw + bh) * (bw + 3 * bh) / 4))
                              : 2.2 * (bw + bh);  // a star's ten sides, near enough
            EXPECT_GT(between, 0.5 * edge) << int(c.shape) << " at " << w << "x" << h << ": jagged";
            EXPECT_LT(between, 1.6 * edge) << int(c.shape) << " at " << w << "x" << h << ": blurred";
        }
        clip.destroy();
    }
}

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

// Frames drawn in part (only where something changed) hold the pixels of frames drawn whole.
class PartialTest : public WindowFixture, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void steps(bool cached);
    std::vector<uint8_t> pixels() {
        std::vector<uint8_t> px;
        int w = 0, h = 0;
        EXPECT_TRUE(win->renderer().readPixels(px, w, h));
        return px;
    }
};

TEST_P(PartialTest, PartialFramesMatchWholeOnes) { steps(false); }

// The same with the holder cached as a picture: it moves, its child hides, and what lies below it
// (the ball, the caption, the star) changes meanwhile.
TEST_P(PartialTest, PartialFramesMatchWholeOnesWithACachedClip) { steps(true); }

void PartialTest::steps(bool cached) {
    resize(GetParam().first, GetParam().second);
    ASSERT_TRUE(win->renderer().partial()) << "the software renderer keeps its pixels";
    Look captioned = shape(Shape::RoundRect, 0x335577);
    captioned.outline = Color::rgb(0x101010);
    captioned.caption = "a caption in two lines\nthe second";
    captioned.textColor = Color::rgb(0xf0f0f0);
    Clip& back = add("back", shape(Shape::Rect, 0x20302a), {0, 0, 800, 480});
    Clip& label = add("label", captioned, {40, 40, 220, 80}, 3);
    Clip& ball = add("ball", shape(Shape::Ellipse, 0xdd2222), {300, 60, 70, 50});
    Clip& star = add("star", shape(Shape::Star, 0xeecc22), {420, 200, 90, 90});
    star.setAlpha(0.6);
    star.setFilters({Glow{}});
    Clip& holder = add("holder", Look{}, {100, 300, 300, 120});
    Clip& inner = add(holder, "inner", shape(Shape::Diamond, 0x22aa44), {10, 10, 80, 60});
    Clip& win2 = add("window", shape(Shape::Rect, 0xffffff), {560, 300, 100, 60});
    Clip& content = add("content", shape(Shape::Rect, 0x2244dd), {540, 280, 200, 100});
    content.setMask(&win2);
    Look counter;
    counter.caption = "0";
    counter.fontSize = 20;
    Clip& count = add("count", counter, {650, 40, 80, 30});
    (void)back;
    label.setButtonMode(true);
    holder.setCacheAsBitmap(cached);
    // the pointer's feedback, as the stage keeps it, without the tick drawing the frame
    auto input = [&](void (Stage::*fn)(double, double, int), double x, double y) {
        stage.setRenderer(nullptr);
        (stage.*fn)(x, y, 0);
        stage.tick();
        stage.setRenderer(&win->renderer());
    };

    struct Step {
        const char* what;
        std::function<void()> change;
        bool small;  // drawn in part, well under the whole output
    };
    const std::vector<Step> steps = {
        {"a control hovered", [&] { input(&Stage::pointerMove, 150, 80); }, true},
        {"a control pressed", [&] { input(&Stage::pointerDown, 150, 80); }, true},
        {"a control released", [&] { input(&Stage::pointerUp, 150, 80); }, true},
        {"the pointer gone", [&] { input(&Stage::pointerMove, 790, 470); }, true},
        {"a ball moved by a fraction", [&] { ball.setPos(302.4, 61.7); }, true},
        {"a counter counts", [&] { count.setText("17"); }, true},
        {"a caption's frame", [&] { label.gotoAndStop(2); }, true},
        {"a caption moved under the ball", [&] { label.setPos(250, 50); }, true},
        {"a glowing star faded", [&] { star.setAlpha(0.3); }, true},
        {"a child moved with its parent", [&] { holder.setPos(120, 310); }, true},
        {"a caption moved under the child", [&] { label.setPos(110, 320); }, true},
        {"a child hidden", [&] { inner.setVisible(false); }, true},
        {"masked content slid", [&] { content.setX(520); }, true},
        {"the ball brought to the top", [&] { stage.root().addChild(ball.ref().lock()); }, true},
        {"a new clip", [&] { add("late", shape(Shape::Triangle, 0xcc22cc), {700, 400, 60, 50}); }, true},
        {"the ball gone", [&] { ball.destroy(); }, true},
        {"two far apart", [&] { count.setText("18"), inner.setVisible(true); }, true},
        {"nothing", [] {}, true},
    };
    win->renderer().render(stage);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        win->renderer().render(stage);
        double share = win->renderer().lastDamage();
        std::vector<uint8_t> part = pixels();
        win->renderer().forget();
        win->renderer().render(stage);
        std::vector<uint8_t> whole = pixels();
        ASSERT_EQ(part.size(), whole.size());
        size_t differ = 0;
        for (size_t i = 0; i < part.size(); ++i) differ += part[i] != whole[i];
        EXPECT_EQ(differ, 0u);
        // fills written straight into the window's pixels look as SDL's own (within 6 of 255)
        win->renderer().setDirect(false);
        win->renderer().forget();
        win->renderer().render(stage);
        std::vector<uint8_t> bySdl = pixels();
        win->renderer().setDirect(true);
        win->renderer().forget();
        win->renderer().render(stage);
        int worst = 0;
        for (size_t i = 0; i < part.size(); ++i) worst = std::max(worst, std::abs(int(bySdl[i]) - int(whole[i])));
        // (a cached clip's content is set at whole pixels from its own top-left: where the
        // output's scale is not whole, a child may stand a pixel off from where it stands uncached)
        if (!cached || GetParam().first == 800) {
            EXPECT_LE(worst, 6) << "each blend may round one way or the other, and glow rings stack eight";
        }
        if (cached && inner.visible()) {
            EXPECT_GT(win->renderer().layerBytes(), 0u) << "the holder was not cached";
        }
        if (s.small) {
            EXPECT_LT(share, 0.5);
        }
    }
    // nothing changed: nothing drawn at all
    uint64_t frames = win->renderer().framesDrawn();
    win->renderer().draw(stage);
    EXPECT_EQ(win->renderer().framesDrawn(), frames);
    EXPECT_EQ(win->renderer().lastDamage(), 0);
}

// A cached clip far larger than the output, slid both ways and back: its tiles come and go at
// every edge and are kept in a store that wraps around, and every frame holds the pixels of a
// second window drawing it whole.
TEST_P(PartialTest, ABigCachedClipSlidBothWaysMatchesWholeFrames) {
    const auto [w, h] = GetParam();
    resize(w, h);
    std::string err;
    auto whole = sdl::Window::open(stage, err, w, h);
    ASSERT_TRUE(whole) << err;
    add("back", shape(Shape::Rect, 0x20302a), {0, 0, 800, 480});
    Clip& big = add("big", Look{}, {0, 0, 2600, 1500});
    const Shape shapes[] = {Shape::Rect, Shape::Ellipse, Shape::RoundRect, Shape::Star};
    for (int i = 0; i < 13; ++i)
        for (int j = 0; j < 8; ++j) {
            // gaps between them, some see-through, one wider than a tile row
            Clip& c = add(big, "c" + std::to_string(i) + "_" + std::to_string(j),
                          shape(shapes[(i + j) % 4], 0x102030u * uint32_t(i + 1) + 0x0a0b0cu * uint32_t(j)),
                          {i * 200.0 + 7, j * 190.0 + 5, (i == 3 ? 390.0 : 160.0), 150});
            if ((i * j) % 3 == 1) c.setAlpha(0.5);
        }
    add("over", shape(Shape::RoundRect, 0x335577), {20, 20, 200, 60});
    big.setCacheAsBitmap(true);
    stage.setRenderer(nullptr);
    std::vector<uint8_t> part, full;
    int pw = 0, ph = 0, fw = 0, fh = 0;
    uint64_t tiles0 = 0;
    for (int k = 0; k < 48; ++k) {
        SCOPED_TRACE("frame " + std::to_string(k));
        if (k == 1) tiles0 = win->renderer().layerTilesDrawn();
        // right and down, then back up and left past where it began
        double t = k < 20 ? k : 38 - k;
        big.setPos(-t * 41, -t * 23);
        stage.tick();
        win->renderer().render(stage);
        ASSERT_TRUE(win->renderer().readPixels(part, pw, ph));
        EXPECT_GT(win->renderer().layerBytes(), 0u) << "the big clip was not cached";
        // the same frame drawn whole, from fresh tiles, and (at whole pixels, where they agree)
        // not cached at all
        for (bool cached : {true, false}) {
            if (!cached && w != 800) continue;
            big.setCacheAsBitmap(cached);
            whole->renderer().forget();
            whole->renderer().render(stage);
            big.setCacheAsBitmap(true);
            ASSERT_TRUE(whole->renderer().readPixels(full, fw, fh));
            ASSERT_EQ(part.size(), full.size());
            // (see-through content is blended into the layer first: a level or two off)
            int worst = 0;
            for (size_t i = 0; i < part.size(); ++i) worst = std::max(worst, std::abs(int(part[i]) - int(full[i])));
            ASSERT_LE(worst, cached ? 0 : 2) << (cached ? "cached" : "not cached");
        }
    }
    EXPECT_LT(double(win->renderer().layerBytes()), 2.6 * w * h * 4) << "the cache grew past the output";
    // each move brings in a column or two and a row of tiles at most: the rest are kept
    const int columns = int(std::ceil(41.0 * w / 800 / 64)), rows = int(std::ceil(23.0 * h / 480 / 64));
    EXPECT_LE(win->renderer().layerTilesDrawn() - tiles0,
              uint64_t(47 * (columns * (h / 64 + 2) + rows * (w / 64 + 2))));
}

INSTANTIATE_TEST_SUITE_P(Sizes, PartialTest,
                         ::testing::Values(std::pair{800, 480}, std::pair{1000, 700}, std::pair{2400, 1080}));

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

// A hovered control has a light line just outside it; a pressed one is darker and lower, with
// what it holds; a touch leaves no hover behind.
TEST_P(DrawTest, HoverAndPressShowOnTheControl) {
    resize(GetParam().first, GetParam().second);
    Clip& button = add("button", shape(Shape::Rect, 0x4060a0), {200, 200, 100, 60});
    add(button, "face", shape(Shape::Rect, 0xa04040), {40, 20, 20, 20});
    button.setButtonMode(true);
    Clip& other = add("other", shape(Shape::Rect, 0x4060a0), {500, 200, 100, 60});
    other.setButtonMode(true);
    auto pointer = [&](void (Stage::*fn)(double, double, int), double x, double y, int finger = 0) {
        (stage.*fn)(x, y, finger);
        stage.tick();
        return shoot();
    };
    const Point beside{200 - 1.5, 230}, otherBeside{500 - 1.5, 230};
    Image rest = pointer(&Stage::pointerMove, 100, 100);
    EXPECT_TRUE(near(pixelAt(rest, beside), kWhite, 0)) << str(pixelAt(rest, beside));

    Image hover = pointer(&Stage::pointerMove, 250, 230);
    Color line = pixelAt(hover, beside);
    EXPECT_FALSE(near(line, kWhite, 8)) << "a light line beside the hovered control: " << str(line);
    EXPECT_GT(int(line.r) + line.g, 2 * int(line.b) + 40) << "a warm one: " << str(line);
    EXPECT_TRUE(near(pixelAt(hover, otherBeside), kWhite, 0)) << "nothing beside the other";
    EXPECT_TRUE(near(pixelAt(hover, {220, 230}), Color::rgb(0x4060a0), 0)) << "the control itself as it was";

    Image pressed = pointer(&Stage::pointerDown, 250, 230);
    Color body = pixelAt(pressed, {220, 240}), face = pixelAt(pressed, {250, 231});
    EXPECT_TRUE(near(body, Color{0x2e, 0x45, 0x73, 255}, 2)) << "darker: " << str(body);
    EXPECT_TRUE(near(face, Color{0x73, 0x2e, 0x2e, 255}, 2)) << "and what it holds: " << str(face);
    EXPECT_TRUE(near(pixelAt(pressed, beside), kWhite, 0)) << "no hover while pressed";
    // lower: its top row shows what is beneath, a row under its foot shows it
    EXPECT_TRUE(near(pixelAt(pressed, {250, 200.2}), kWhite, 0)) << str(pixelAt(pressed, {250, 200.2}));
    EXPECT_TRUE(near(pixelAt(pressed, {220, 260.5}), body, 0)) << str(pixelAt(pressed, {220, 260.5}));

    Image released = pointer(&Stage::pointerUp, 250, 230);
    EXPECT_TRUE(near(pixelAt(released, {220, 240}), Color::rgb(0x4060a0), 0));
    EXPECT_FALSE(near(pixelAt(released, beside), kWhite, 8)) << "hovered again";

    pointer(&Stage::pointerMove, 100, 100);
    Image touched = pointer(&Stage::pointerDown, 250, 230, 1);
    EXPECT_TRUE(near(pixelAt(touched, {220, 240}), body, 0)) << "a touch presses";
    Image lifted = pointer(&Stage::pointerUp, 250, 230, 1);
    EXPECT_TRUE(near(pixelAt(lifted, beside), kWhite, 0)) << "and leaves no hover";
    EXPECT_TRUE(near(pixelAt(lifted, {220, 240}), Color::rgb(0x4060a0), 0));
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
