// Item clips, which offer their item to the bar, and their mirrors, gone once it is taken.
#include "runtime/kinds/kind.h"

namespace esc::rt {

using namespace kind;

const ClipDef& LevelBuilder::itemDef(const std::string& name, const Look& look, double w, double h) {
    ClipDef& d = def("item", w, h);
    d.look = hasLook(look) ? look : looks::item(name);
    d.autoPlay = false;
    return d;
}

Placement LevelBuilder::item(const ItemPiece& p) {
    ClipDef& d = def("item clip", p.box.w, p.box.h);
    d.place({p.item, &itemDef(p.item, p.look, p.box.w, p.box.h), 1, 1, at(0, 0, p.box.w, p.box.h)});
    std::string name = p.item;
    step(d, 1, [name](Clip& c, Game& gm) {
        c.stop();
        if (Clip* it = c.child(name))
            gm.add_list_fun(*it);
    });
    return {p.item + "_clip", &d, 1, 1, props(p.box)};
}

Placement LevelBuilder::mirror(const MirrorPiece& p) {
    ClipDef& d = def("mirror", p.box.w, p.box.h);
    d.look = hasLook(p.look) ? p.look : looks::item(p.item);
    std::string flag = p.item + "_taken";
    bool stops = p.stops;
    step(d, 1, [flag, stops](Clip& c, Game& gm) {
        if (stops) c.stop();
        c.setMouseEnabled(false);
        if (gm.var().isSet(flag)) c.setVisible(false);
    });
    return {p.item + "_mirror", &d, 1, 1, props(p.box)};
}

namespace kind {

void check(Checker& c, const std::string& row, const ItemPiece& p) { c.flag("items", row, p.item + "_taken"); }

void check(Checker& c, const std::string& row, const MirrorPiece& p) { c.flag("items", row, p.item + "_taken"); }

}  // namespace kind

}  // namespace esc::rt
