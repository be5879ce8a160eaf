/*
 * Value types for positions and boxes, where a box holds its left and top edges but not its right
 * and bottom ones.
 */
#pragma once
#include <algorithm>

namespace esc {

struct Point {
    double x = 0, y = 0;
};

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    bool contains(double px, double py) const { return px >= x && px < x + w && py >= y && py < y + h; }
    bool overlaps(const Rect& o) const {
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
    Point centre() const { return {x + w / 2, y + h / 2}; }
    Rect intersect(const Rect& o) const {
        // Boxes apart on an axis get size 0 there: 0..10 against 20..30 gives max(0, 10 - 20) = 0.
        double nx = std::max(x, o.x), ny = std::max(y, o.y);
        double nx2 = std::min(x + w, o.x + o.w), ny2 = std::min(y + h, o.y + o.h);
        return {nx, ny, std::max(0.0, nx2 - nx), std::max(0.0, ny2 - ny)};
    }
};

}  // namespace esc
