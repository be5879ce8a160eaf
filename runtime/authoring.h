#pragma once
// Small helpers for writing a level's tables: pictures, layouts and the common view rows.
#include <string>
#include <vector>

#include "runtime/level.h"
#include "runtime/looks.h"

namespace esc::rt::authoring {

// A note or sign with readable dark text on paper.
inline Look paper(const std::string& text, int size = 30) {
    return looks::make(Shape::Rect, 0xf4ecd8, 0x5a3d10, text, size, 0x201408);
}

// A see-through copy without its caption: a glimpse of a thing from farther away.
inline Look faint(Look l, uint8_t alpha = 150) {
    l.fill.a = alpha;
    l.outline.a = alpha;
    l.caption.clear();
    return l;
}

// n boxes of w x h spread evenly across `width`, at height y.
inline std::vector<Box> row(int n, double w, double h, double width, double y) {
    std::vector<Box> out;
    double gap = (width - n * w) / (n + 1);
    for (int i = 0; i < n; ++i) out.push_back({gap + i * (w + gap), y, w, h});
    return out;
}

// "1" to "n": the symbols of a numbered wheel.
inline std::vector<std::string> numbersTo(int n) {
    std::vector<std::string> out;
    for (int k = 1; k <= n; ++k) out.push_back(std::to_string(k));
    return out;
}

// A close-up: the back button leads to the view holding its hotspot; an optional clue flag.
inline ViewRow closeUp(int view, int backTo, const std::string& caption, std::vector<Piece> clips,
                       const std::string& clue = "") {
    ViewRow r{.view = view, .kind = ViewKind::CloseUp, .back = true, .clue = clue, .backTo = backTo, .caption = caption};
    r.clips = std::move(clips);
    return r;
}

}  // namespace esc::rt::authoring
