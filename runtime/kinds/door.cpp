// Exit door: shows its placed slots; once played, the escape follows 1500 ms after its last frame.
#include <memory>

#include "runtime/kinds/kind.h"

namespace esc::rt {

using namespace kind;

Placement LevelBuilder::door(const DoorPiece& p) {
    int last = std::max(p.frames, 3);
    ClipDef& d = def("exit door", p.box.w, p.box.h);
    // "end" is a still picture after the last frame: showing it starts no escape
    d.frames = last + 1;
    d.label("end", last + 1);
    for (auto& [name, frame] : p.labels) d.label(name, frame);
    Look l = hasLook(p.look) ? p.look : looks::door("exit door");
    d.look = captionsFor(l, last + 1, "", "opening...", "open");
    if (!d.look.frameCaptions.empty()) d.look.frameCaptions[size_t(last) - 1] = "open";
    std::vector<Box> slots = p.slotBoxes.empty()
                                 ? rowOf(int(p.slots.size()), {0, 0, p.box.w, p.box.h}, std::min(50.0, p.box.w / 3))
                                 : p.slotBoxes;
    placeSlots(d, p.slots, slots, 1, last + 1);
    auto cfg = std::make_shared<DoorPiece>(p);
    step(d, 1, [cfg](Clip& c, Game& game) {
        c.stop();
        Game* gm = &game;
        size_t cc = 0;
        for (auto& s : cfg->slots) {
            if (!gm->var().isSet(s + "_hitted")) {
                if (Clip* k = c.child(s)) k->setVisible(false);
            } else {
                ++cc;
            }
        }
        c.setNum("leng", double(cfg->slots.size()));
        c.setNum("cc", double(cc));
        if (cfg->jumpWhenFull && cc == cfg->slots.size()) c.gotoAndStop("end");
    });
    // The pointer comes back with the escape timer, never before it: leaving the view
    // between the two would lose the escape for good.
    escape(d, {.pointerOff = std::max(2, p.pointerOff),
               .hides = p.hidesBack ? std::vector<std::string>{"back_btn"} : std::vector<std::string>{},
               .winFrame = p.winFrame, .pointerOn = last, .last = last});
    d.script(last + 1, [](Clip& c) { c.stop(); });
    return {p.name, &d, 1, 1, props(p.box)};
}

namespace kind {

void check(Checker& c, const std::string&, const DoorPiece& p) {
    for (auto& s : p.slots) c.flag("doors", p.name, s + "_hitted");
    if (p.frames < 3) c.fail("doors", p.name, "the last frame must be 3 or later");
    if (p.pointerOff < 2 || p.pointerOff >= p.frames)
        c.fail("doors", p.name, "pointer off at frame " + std::to_string(p.pointerOff) + ": it must be from 2 and before the last");
    if (p.winFrame == 1 || p.winFrame < 0 || p.winFrame >= p.frames)
        c.fail("doors", p.name, "\"win\" at frame " + std::to_string(p.winFrame) + ": it must be from 2 and before the last (0: none)");
    if (p.jumpWhenFull && p.slots.empty()) c.fail("doors", p.name, "a door without slots cannot jump when full");
    for (auto& [label, frame] : p.labels)
        if (frame < 1 || frame > p.frames) c.fail("doors", p.name, "label " + label + " stands outside frames 1 to the last");
}

}  // namespace kind

}  // namespace esc::rt
