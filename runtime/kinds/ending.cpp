// Ending clip: the escape that plays through once as soon as its view shows; it has no script
// on frame 1, so nothing stops it there.
#include "runtime/kinds/kind.h"

namespace esc::rt {

using namespace kind;

Placement LevelBuilder::ending(const EndingPiece& p) {
    int last = std::max(p.frames, 3);
    ClipDef& d = def("ending", p.box.w, p.box.h);
    d.frames = last;
    d.look = captionsFor(hasLook(p.look) ? p.look : looks::door("the way out"), last, "", "opening...", "open");
    escape(d, {.pointerOff = p.pointerOff, .winFrame = p.winFrame, .pointerOn = p.pointerOn, .last = last});
    return {p.name, &d, 1, 1, props(p.box)};
}

namespace kind {

void check(Checker& c, const std::string&, const EndingPiece& p) {
    const std::string t = "endings";
    if (p.frames < 3) c.fail(t, p.name, "it needs at least 3 frames");
    if (p.pointerOff < 2 || p.pointerOff >= p.frames) c.fail(t, p.name, "its pointer-off frame is not between 2 and its last");
    if (p.winFrame < 2 || p.winFrame >= p.frames) c.fail(t, p.name, "its \"win\" frame is not between 2 and its last");
    if (p.pointerOn != 0 && (p.pointerOn <= p.pointerOff || p.pointerOn >= p.frames))
        c.fail(t, p.name, "its pointer-on frame must come after its pointer-off frame and before its last");
}

}  // namespace kind

}  // namespace esc::rt
