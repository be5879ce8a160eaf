// Key door: an exit door in two phases on two views. Phase one plays where the key is dropped
// and ends by sending the game clip to the view of phase two, whose escape starts the same door
// again at its label; from there it ends as an exit door does.
#include "runtime/kinds/kind.h"

namespace esc::rt {

using namespace kind;

Placement LevelBuilder::keyDoor(const KeyDoorPiece& p) {
    int last = std::max(p.frames, 3);
    ClipDef& d = def("key door", p.box.w, p.box.h);
    d.frames = last;
    d.label(p.label, p.labelFrame);
    d.look = captionsFor(hasLook(p.look) ? p.look : looks::door("key door"), last, "", "opening...", "open");
    d.script(1, [](Clip& c) { c.stop(); });
    bool takes = p.phaseOneTakesPointer;
    if (takes) step(d, 2, [](Game& gm) { gm.mouse_disable_fun(); });
    int to = p.jumpTo;
    step(d, p.jumpFrame, [](Clip& c, Game&) { c.stop(); });
    // The view change destroys this placement; what follows on this frame reaches only the game.
    step(d, p.jumpFrame, [takes, to](Game& gm) {
        if (takes) gm.mouse_enable_fun();
        gm.gotoView(to);
    });
    escape(d, {.pointerOff = p.pointerOff, .hides = p.hides, .winFrame = p.winFrame, .pointerOn = p.pointerOn, .last = last});
    return {p.name, &d, 1, 1, props(p.box)};
}

namespace kind {

void check(Checker& c, const std::string&, const KeyDoorPiece& p) {
    const std::string t = "key doors";
    auto inPhaseTwo = [&](int f) { return f >= p.labelFrame && f < p.frames; };
    if (!(p.jumpFrame > 1 && p.jumpFrame < p.labelFrame && p.labelFrame < p.frames))
        c.fail(t, p.name, "its frames must run 1 < jumpFrame < labelFrame < frames");
    if (p.label.empty()) c.fail(t, p.name, "phase two needs a label");
    if (!(p.winFrame == p.jumpFrame || inPhaseTwo(p.winFrame))) c.fail(t, p.name, "\"win\" must sound at the jump or in phase two");
    if (p.pointerOff != 0 && !inPhaseTwo(p.pointerOff)) c.fail(t, p.name, "its pointer-off frame is not in phase two");
    if (p.pointerOn != 0 && !(inPhaseTwo(p.pointerOn) && p.pointerOn > p.pointerOff))
        c.fail(t, p.name, "its pointer-on frame must follow its pointer-off frame in phase two");
    for (auto& h : p.hides)
        if (h != "back_btn" && h != "left_btn" && h != "right_btn") c.fail(t, p.name, "it cannot hide " + h);
    const ViewRow* v = c.view(p.jumpTo);
    if (!v) {
        c.fail(t, p.name, "phase one leads to p" + std::to_string(p.jumpTo) + ", which does not exist");
        return;
    }
    // phase two is that view's `fdoor`, started at this door's label
    bool hasFdoor = false;
    for (auto& piece : v->clips)
        if (auto* k = std::get_if<KeyDoorPiece>(&piece); k && k->name == "fdoor") hasFdoor = true;
    if (!hasFdoor) c.fail(t, p.name, viewLabel(p.jumpTo) + " has no key door fdoor for phase two");
    if (v->escape.flags.empty() || v->escape.label != p.label)
        c.fail(t, p.name, viewLabel(p.jumpTo) + " must start fdoor at \"" + p.label + "\" when its escape flags are set");
}

}  // namespace kind

}  // namespace esc::rt
