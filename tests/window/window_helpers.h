/*
 * Lets window tests draw a stage without a display and check the colours that come out. A fixture
 * opens a dummy window, lends its renderer to the stage and builds clips from definitions it owns.
 * A test adds clips, may resize the window, then takes a shot, which travels through a PNG file
 * into an Image. Stage points are mapped to that image's pixels, and the small colour helpers work
 * out and compare the expected values. The drivers have to be chosen before SDL starts, and the
 * stage must drop the renderer before the window closes.
 */
#pragma once
// A stage in a window under SDL's dummy video driver and software renderer: no display needed.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/window_sdl.h"

namespace esc::testing {

inline void useDummyDrivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);  // exact pixels, the same on every machine
    // The 0 keeps a driver that is already set, unlike the two above, which are forced.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

// Three bytes a pixel, row after row without padding: in an image 10 wide, (2, 1) starts at byte
// 36. at does not check its range.
struct Image {
    int w = 0, h = 0;
    std::vector<uint8_t> rgb;
    Color at(int x, int y) const {
        const uint8_t* p = &rgb[(size_t(y) * size_t(w) + size_t(x)) * 3];
        return Color{p[0], p[1], p[2], 255};
    }
};

inline bool readPng(const std::string& file, Image& out) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, file.c_str())) return false;
    // The format must be set before PNG_IMAGE_SIZE, which derives the buffer's size from it;
    // libpng converts other formats to RGB.
    img.format = PNG_FORMAT_RGB;
    out.w = int(img.width);
    out.h = int(img.height);
    out.rgb.resize(PNG_IMAGE_SIZE(img));
    bool ok = png_image_finish_read(&img, nullptr, out.rgb.data(), 0, nullptr) != 0;
    png_image_free(&img);
    return ok;
}

// The expected colour of over drawn at opacity a, from 0 to 1: 0 under 255 at 0.5 is 127.5,
// rounded to 128.
inline Color mix(Color under, Color over, double a) {
    auto m = [&](uint8_t u, uint8_t o) { return uint8_t(std::lround(u * (1 - a) + o * a)); };
    return Color{m(under.r, over.r), m(under.g, over.g), m(under.b, over.b), 255};
}

// Each channel may be off by tol on its own; alpha is not compared.
inline bool near(Color a, Color b, int tol) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

inline std::string str(Color c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
    return buf;
}

inline Look shape(Shape s, uint32_t fill) {
    Look l;
    l.shape = s;
    l.fill = Color::rgb(fill);
    return l;
}

inline const Color kWhite = Color::rgb(0xffffff);

// A stage shown in a dummy window; clips are made from definitions it keeps alive.
class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        useDummyDrivers();
        std::string err;
        win = sdl::Window::open(stage, err);
        ASSERT_TRUE(win) << err;
        stage.setRenderer(&win->renderer());
    }
    void TearDown() override {
        // The stage outlives the window here, so it must not keep the window's renderer.
        stage.setRenderer(nullptr);
        win.reset();
    }

    Clip& add(Clip& parent, const std::string& name, const Look& look, Rect r, int frames = 1) {
        auto def = std::make_unique<ClipDef>();
        def->frames = frames;
        def->width = r.w;
        def->height = r.h;
        def->look = look;
        def->autoPlay = false;
        ClipPtr c = stage.create(*def, name, 0);
        c->setPos(r.x, r.y);
        parent.addChild(c);
        // Moving the pointer leaves the definition where it is on the heap, so the clip's link to
        // it holds even when defs grows.
        defs.push_back(std::move(def));
        return *c;
    }
    Clip& add(const std::string& name, const Look& look, Rect r, int frames = 1) {
        return add(stage.root(), name, look, r, frames);
    }

    void resize(int w, int h) {
        // The queued events are handed to the window straight away, so that the next shot meets
        // the new size.
        SDL_SetWindowSize(win->sdlWindow(), w, h);
        SDL_Event e;
        while (SDL_PollEvent(&e)) win->handle(e);
    }

    Image shoot() {
        // The process id keeps test processes running in parallel from overwriting each other's
        // shot.
        auto file = std::filesystem::temp_directory_path() /
                    ("escape_window_test_" + std::to_string(getpid()) + ".png");
        Image img;
        EXPECT_TRUE(win->renderer().shot(stage, file.string()));
        EXPECT_TRUE(readPng(file.string(), img));
        std::filesystem::remove(file);
        return img;
    }

    // The colour drawn at a stage point, through the renderer's fit.
    static Color pixelAt(const Image& img, Point stagePoint) {
        // The fit is built from the image's own size, so the same stage point works after a
        // resize.
        Point p = sdl::Fit{double(img.w), double(img.h)}.fromStage(stagePoint);
        return img.at(int(p.x), int(p.y));
    }

    // Members are destroyed from the last up: window, stage, definitions, trace. Reordering them
    // would break that.
    Trace trace;
    std::vector<std::unique_ptr<ClipDef>> defs;  // outlives the stage: its clips point into them
    Stage stage{trace};
    std::unique_ptr<sdl::Window> win;
};

}  // namespace esc::testing
