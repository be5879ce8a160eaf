#pragma once
// What the renderer draws for a clip. Nothing here draws; the window front end does.
#include <cstdint>
#include <string>
#include <vector>

namespace esc {

enum class Shape { None, Rect, RoundRect, Ellipse, Triangle, Diamond, Star };

struct Color {
    uint8_t r = 0, g = 0, b = 0, a = 0;  // a == 0: not drawn
    static constexpr Color rgb(uint32_t v, uint8_t alpha = 255) {
        return Color{uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v), alpha};
    }
    bool visible() const { return a != 0; }
    bool operator==(const Color&) const = default;
};

struct Look {
    Shape shape = Shape::None;
    Color fill{};
    Color outline{};
    std::string caption;                     // text shown inside the clip
    std::vector<std::string> frameCaptions;  // per frame (index frame - 1); overrides caption
    Color textColor = Color::rgb(0x000000);
    int fontSize = 14;
    // A picture from the art folder (art/<art>.svg, "kit/lock") drawn in the clip's box instead of
    // the shape; the shape still decides where the clip takes the pointer, and is drawn when the art
    // cannot be (headless never draws art). The caption is drawn over it.
    std::string art;
    std::vector<std::string> frameArt;  // per frame (index frame - 1); overrides art
    bool tint = false;  // the art is multiplied by `fill`: a light grey picture shows in the look's colour
    bool operator==(const Look&) const = default;

    // The caption for a given frame: the frame's own, else the plain caption.
    const std::string& captionAt(int frame) const { return byFrame(frameCaptions, frame, caption); }
    // The art for a given frame: the frame's own, else the plain art.
    const std::string& artAt(int frame) const { return byFrame(frameArt, frame, art); }

private:
    static const std::string& byFrame(const std::vector<std::string>& v, int frame, const std::string& plain) {
        if (frame >= 1 && size_t(frame) <= v.size() && !v[frame - 1].empty()) return v[frame - 1];
        return plain;
    }
};

inline Look makeLook(Shape s, uint32_t fill, uint32_t outline, const std::string& caption = "", int size = 14,
                     uint32_t text = 0x101010) {
    Look l;
    l.shape = s;
    l.fill = Color::rgb(fill);
    l.outline = Color::rgb(outline);
    l.caption = caption;
    l.fontSize = size;
    l.textColor = Color::rgb(text);
    return l;
}

struct Glow {
    uint32_t color = 0xFFFFFF;
    double alpha = 1, blurX = 7, blurY = 7, strength = 3;
    int quality = 1;
    bool operator==(const Glow&) const = default;
};

}  // namespace esc
