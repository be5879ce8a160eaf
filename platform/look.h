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
    bool operator==(const Look&) const = default;

    // The caption for a given frame: the frame's own, else the plain caption.
    const std::string& captionAt(int frame) const {
        if (frame >= 1 && size_t(frame) <= frameCaptions.size() && !frameCaptions[frame - 1].empty())
            return frameCaptions[frame - 1];
        return caption;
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
