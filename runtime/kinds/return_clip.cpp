// Return-to-bar clip: plays with a dropped item and hands a fresh one back to the bar.
#include "runtime/kinds/kind.h"

namespace esc::rt {

using namespace kind;

Placement LevelBuilder::returnClip(const ReturnPiece& p) {
    ClipDef& d = def("return-to-bar clip", p.box.w, p.box.h);
    int last = std::max(p.frames, 4);
    d.frames = last;
    d.look = captionsFor(hasLook(p.look) ? p.look : looks::board(p.item), last, "", "...", "");
    Box ib = p.itemBox.w > 0 ? p.itemBox : Box{p.box.w / 2 - 25, p.box.h / 2 - 25, 50, 50};
    // a fresh item on every play, handed to the bar one frame before the last
    d.place({p.item, &itemDef(p.item, {}, ib.w, ib.h), 2, last - 1, props(ib)});
    std::string name = p.item;
    d.script(1, [](Clip& c) { c.stop(); });
    step(d, 2, [](Game& gm) { gm.mouse_disable_fun(); });
    step(d, last - 1, [name](Clip& c, Game& gm) {
        gm.mouse_enable_fun();
        if (Clip* it = c.child(name)) gm.inv_fun(*it);
    });
    step(d, last, [](Clip& c, Game&) {
        c.stop();
        c.gotoAndStop(1);
    });
    return {p.name, &d, 1, 1, props(p.box)};
}

namespace kind {

void check(Checker& c, const std::string& row, const ReturnPiece& p) {
    c.flag("boards", row, p.item + "_taken");
    if (p.frames < 4) c.fail("boards", row, p.name + ": the last frame must be 4 or later");
}

}  // namespace kind

}  // namespace esc::rt
