// Box board `board6`: its child `boxmc` holds the slots of a container zoom.
#include "runtime/kinds/kind.h"

namespace esc::rt {

using namespace kind;

// Builds a board of five fixed frames whose slots sit one level down, in an inner clip. On frame 1
// the script counts the placed slots there and jumps to the end when all are in; otherwise the
// board rests on frame 1.
Placement LevelBuilder::boxBoard(const BoxBoardPiece& p) {
    ClipDef& d = def("box board", p.box.w, p.box.h);
    d.frames = 5;
    d.label("end", 5);
    d.look = captionsFor(hasLook(p.look) ? p.look : looks::board(""), 5, "", "opening...", "full");
    // A box without a width falls back to the board inset by 10 on each side: 200 by 120 gives 180
    // by 100.
    Box bb = p.boxmc.w > 0 ? p.boxmc : Box{10, 10, p.box.w - 20, p.box.h - 20};
    ClipDef& box = def("box", bb.w, bb.h);
    box.look = looks::pictured(looks::make(Shape::Rect, 0x8a6a40, 0x2e2012), "box", true);
    std::vector<Box> slots = p.slots.empty() ? rowOf(p.count, {0, 0, bb.w, bb.h}, std::min(44.0, bb.h - 8)) : p.slots;
    placeSlots(box, family(p.stem, 1, p.count), slots, 1, 1);
    d.place({"boxmc", &box, 1, 5, props(bb)});
    placeReward(d, p.reward, p.rewardBox, Box{p.box.w - 60, 10, 50, 50}, 5);
    std::string stem = p.stem, reward = p.reward, setFlag = p.setFlag;
    int count = p.count;
    step(d, 1, [stem, count](Clip& c, Game& game) {
        c.stop();
        Game* gm = &game;
        Clip* box = c.child("boxmc");
        if (!gm || !box) return;
        if (showPlaced(*box, *gm, stem, count) == count) c.gotoAndStop("end");
    });
    restOpen(d, 5, reward, setFlag);
    return {p.name, &d, 1, 1, props(p.box)};
}

namespace kind {

// The frame count is fixed by the builder, so only the slots, flags and reward need checking.
void check(Checker& c, const std::string& row, const BoxBoardPiece& p) {
    checkBoard(c, row, p.name, p.stem, p.count, p.setFlag, p.reward);
}

}  // namespace kind

}  // namespace esc::rt
