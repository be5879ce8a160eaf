// Item clips, which offer their item to the bar, and their mirrors, gone once it is taken.
#include <cctype>

#include "runtime/kinds/kind.h"

namespace esc::rt {

using namespace kind;

namespace {

// "sangu12" -> {"sangu", 12}; a name without a trailing number -> {name, 0}.
std::pair<std::string, int> memberOf(const std::string& name) {
    size_t e = name.size();
    while (e > 0 && std::isdigit(static_cast<unsigned char>(name[e - 1]))) --e;
    if (e == name.size() || e == 0 || name.size() - e > 4) return {name, 0};
    return {name.substr(0, e), std::stoi(name.substr(e))};
}

// A mark must read on its picture: dark on light colours, light on dark ones.
uint32_t markColour(uint32_t fill) {
    int r = (fill >> 16) & 0xff, g = (fill >> 8) & 0xff, b = fill & 0xff;
    return r * 299 + g * 587 + b * 114 > 140000 ? 0x1a1208 : 0xfaf6ec;
}

}  // namespace

Look LevelBuilder::itemLook(const std::string& item) const {
    auto [stem, n] = memberOf(item);
    const ItemArt* row = nullptr;
    int member = 0;
    for (auto& r : rt.data.itemArt) {
        if (r.item == item) {
            row = &r;
            member = 1;  // a single item takes the first mark and colour, if given
            break;
        }
        if (n > 0 && r.item == stem && !row) {
            row = &r;
            member = n;
        }
    }
    Look l = looks::item("");
    if (!row) {
        if (n > 0) l.caption = std::to_string(n);  // a family without a picture of its own is told apart by number
        return l;
    }
    l.art = row->art;
    l.tint = false;
    l.fill = Color::rgb(0xffffff);
    bool single = row->item == item;
    size_t k = size_t(member - 1);
    if (k < row->colours.size()) {
        l.tint = true;
        l.fill = Color::rgb(row->colours[k]);
    }
    if (row->marks.empty()) l.caption = single ? "" : std::to_string(member);
    else l.caption = k < row->marks.size() ? row->marks[k] : "";
    l.fontSize = 16;
    l.textColor = Color::rgb(l.tint ? markColour(row->colours[k]) : 0x1a1208);
    return l;
}

const ClipDef& LevelBuilder::itemDef(const std::string& name, const Look& look, double w, double h) {
    ClipDef& d = def("item", w, h);
    d.look = hasLook(look) ? look : itemLook(name);
    d.autoPlay = false;
    return d;
}

void LevelBuilder::placeSlots(ClipDef& d, const std::vector<std::string>& items, const std::vector<Box>& boxes, int first,
                              int last) {
    ClipDef& outline = def("place");
    outline.look = looks::pictured(looks::make(Shape::Rect, 0xffffff, 0xc8b48a), "place");
    outline.script(1, [](Clip& c) { c.setMouseEnabled(false); });
    for (size_t k = 0; k < items.size(); ++k) {
        Box b = k < boxes.size() ? boxes[k] : Box{0, 0, 40, 40};
        d.place({"place" + std::to_string(k + 1), &outline, first, last, props(b)});
    }
    for (size_t k = 0; k < items.size(); ++k) {
        ClipDef& s = def("slot");
        s.look = itemLook(items[k]);
        s.script(1, [](Clip& c) { c.setMouseEnabled(false); });
        Box b = k < boxes.size() ? boxes[k] : Box{0, 0, 40, 40};
        d.place({items[k], &s, first, last, props(b)});
    }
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

// A mirror is the item's picture behind glass in a frame, dimmed, so that no one takes it for the item.
Placement LevelBuilder::mirror(const MirrorPiece& p) {
    double w = p.box.w, h = p.box.h, in = std::min(w, h) * 0.16;
    ClipDef& d = def("mirror", w, h);
    d.look = looks::pictured(looks::make(Shape::Rect, 0xffffff, 0x3a2a18), "mirror");
    ClipDef& pic = def("mirror picture", w - 2 * in, h - 2 * in);
    pic.look = hasLook(p.look) ? p.look : itemLook(p.item);
    pic.look.fill.a = 210;  // dimmed a little, its colour kept
    pic.look.caption.clear();
    pic.look.frameCaptions.clear();
    ClipDef& glass = def("glass", w - 2 * in, h - 2 * in);
    glass.look = looks::pictured(looks::make(Shape::Rect, 0xffffff, 0xffffff), "glass");
    for (ClipDef* c : {&pic, &glass}) c->script(1, [](Clip& c) { c.setMouseEnabled(false); });
    d.place({"picture", &pic, 1, 1, at(in, in, w - 2 * in, h - 2 * in)});
    d.place({"glass", &glass, 1, 1, at(in, in, w - 2 * in, h - 2 * in)});
    std::string flag = p.item + "_taken";
    bool stops = p.stops;
    step(d, 1, [flag, stops](Clip& c, Game& gm) {
        if (stops) c.stop();
        c.setMouseEnabled(false);
        c.setMouseChildren(false);
        if (gm.var().isSet(flag)) c.setVisible(false);
    });
    return {p.item + "_mirror", &d, 1, 1, props(p.box)};
}

namespace kind {

void check(Checker& c, const std::string& row, const ItemPiece& p) { c.flag("items", row, p.item + "_taken"); }

void check(Checker& c, const std::string& row, const MirrorPiece& p) { c.flag("items", row, p.item + "_taken"); }

}  // namespace kind

}  // namespace esc::rt
