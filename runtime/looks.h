#pragma once
// Default looks per clip kind, so a room reads on screen before a level picks its own colours.
#include <string>

#include "platform/look.h"

namespace esc::rt::looks {

inline Look make(Shape s, uint32_t fill, uint32_t outline, const std::string& caption = "", int size = 14,
                 uint32_t text = 0x101010) {
    return makeLook(s, fill, outline, caption, size, text);
}

// A look drawn from the kit's art (art/kit/NAME.svg); tinted: the picture in the look's fill colour.
inline Look pictured(Look l, const std::string& name, bool tinted = false) {
    l.art = "kit/" + name;
    l.tint = tinted;
    return l;
}

inline Look screen(uint32_t fill, const std::string& caption = "") {
    return make(Shape::Rect, fill, fill, caption, 28, 0xf4f0e6);
}
inline Look button(const std::string& caption, uint32_t fill = 0x3d6fb6) {
    return make(Shape::RoundRect, fill, 0x1c3558, caption, 18, 0xffffff);
}
inline Look hotspot(const std::string& caption) {
    Look l = make(Shape::Rect, 0xffffff, 0xf2d16b, caption, 14, 0xfff7d6);
    l.fill.a = 40;  // a labelled area over the picture
    return l;
}
inline Look item(const std::string& caption, uint32_t fill = 0xe0a030) {
    // smaller past seven letters, so that "diamond1" stays on one line in the bar
    return pictured(make(Shape::Ellipse, fill, 0x5a3d10, caption, caption.size() > 7 ? 10 : 12, 0x101010), "item", true);
}
inline Look slot(const std::string& caption) {
    return pictured(make(Shape::Rect, 0xc8b48a, 0x5a3d10, caption, 11), "piece");
}
inline Look board(const std::string& caption) {
    return pictured(make(Shape::Rect, 0x6b4f2e, 0x2e2012, caption, 14, 0xf4e8d0), "board");
}
inline Look lock(const std::string& caption) {
    return pictured(make(Shape::RoundRect, 0x50565e, 0x202428, caption, 14, 0xf0f0f0), "lock", true);
}
inline Look wheel() { return pictured(make(Shape::Rect, 0xf4f0e6, 0x202428, "", 22), "wheel"); }
inline Look door(const std::string& caption) {
    return pictured(make(Shape::Rect, 0x7a4a22, 0x2e1a08, caption, 16, 0xf4e8d0), "door");
}
inline Look art(uint32_t fill, const std::string& caption = "") {
    return make(Shape::Rect, fill, fill, caption, 14, 0x101010);
}
inline Look viewBackground(uint32_t fill, const std::string& caption) {
    Look l = make(Shape::Rect, fill, fill, caption, 16, 0xf4f0e6);
    return l;
}

}  // namespace esc::rt::looks
