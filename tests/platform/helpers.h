#pragma once
// Small builders shared by the platform tests.
#include <string>
#include <vector>

#include "platform/platform.h"

namespace esc::test {

inline Look boxLook(Shape s = Shape::Rect) {
    Look l;
    l.shape = s;
    l.fill = Color::rgb(0x808080);
    return l;
}

inline ClipDef boxDef(double w, double h, Shape s = Shape::Rect) {
    ClipDef d;
    d.kind = "box";
    d.width = w;
    d.height = h;
    d.look = boxLook(s);
    d.autoPlay = false;
    return d;
}

// A code-made clip put on the stage at (x, y).
inline Clip& addBox(Stage& st, Clip& parent, const ClipDef& def, const std::string& name, double x, double y) {
    auto c = st.create(def, name, 0);
    c->setPos(x, y);
    Clip& ref = *c;
    parent.addChild(c);
    return ref;
}

// Collects what happened, in order.
struct Log {
    std::vector<std::string> lines;
    void operator()(const std::string& s) { lines.push_back(s); }
    void clear() { lines.clear(); }
};

inline void ticks(Stage& st, int n) {
    for (int i = 0; i < n; ++i) st.tick();
}

}  // namespace esc::test
