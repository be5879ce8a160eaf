// Art: a picture without behaviour (a wall, a shelf, a clue on a note).
#include "runtime/kinds/kind.h"

namespace esc::rt {

using namespace kind;

Placement LevelBuilder::art(const ArtPiece& a) {
    ClipDef& d = def("art", a.box.w, a.box.h);
    d.look = a.look;
    d.autoPlay = false;
    if (!a.pointer) d.script(1, [](Clip& c) { c.setMouseEnabled(false); });
    return {a.name, &d, 1, 1, props(a.box)};
}

namespace kind {

void check(Checker&, const std::string&, const ArtPiece&) {}

}  // namespace kind

}  // namespace esc::rt
