// Receiving board: slots stem1..stemN that show as their items are placed; opens when full.
#include "runtime/kinds/kind.h"

namespace esc::rt {

using namespace kind;

namespace {

// Builds a board's clip definition and the script for its frame 1. That script stops the clip,
// hides the slots whose flag is unset, writes the placed count and jumps to the end frame when the
// board is already full. After that a flag watcher keeps the count text current. The check
// functions below test a board's data row and report problems through the Checker.
struct BoardState : ClipState {
    int leng = 0, cc = 0;
};

}  // namespace

// Counts the set flags and hides the slots whose flag is unset; it never makes a hidden slot
// visible again. With stem "key", count 3, and key1_hitted and key3_hitted set, key2 is hidden and
// the result is 2. The box board passes its inner clip as holder.
int LevelBuilder::showPlaced(Clip& holder, Game& gm, const std::string& stem, int count) {
    int placed = 0;
    for (int a = 1; a <= count; ++a) {
        if (gm.var().isSet(stem + std::to_string(a) + "_hitted"))
            ++placed;
        else if (Clip* s = holder.child(stem + std::to_string(a)))
            s->setVisible(false);
    }
    return placed;
}

Placement LevelBuilder::board(const BoardPiece& p) {
    ClipDef& d = def("receiving board", p.box.w, p.box.h);
    int last = std::max(p.frames, 2);
    d.frames = last;
    d.label("end", last);
    d.makeState = [] { return std::make_unique<BoardState>(); };
    Look l = hasLook(p.look) ? p.look : looks::board("");
    d.look = captionsFor(l, last, "", "opening...", "open");
    // Without slot boxes in the data, the row's size is 50 or the board's height less 10,
    // whichever is smaller: a board 40 high gives 30.
    std::vector<Box> slots = p.slots.empty() ? rowOf(p.count, {0, 0, p.box.w, p.box.h}, std::min(50.0, p.box.h - 10)) : p.slots;
    placeSlots(d, family(p.stem, 1, p.count), slots, 1, last);
    // how many places are filled, in the board's bottom right corner
    ClipDef& filled = def("count", 70, 24);
    filled.look = looks::make(Shape::None, 0, 0, "", 16, 0xf4e8d0);
    filled.script(1, [](Clip& c) { c.setMouseEnabled(false); });
    d.place({"count", &filled, 1, last, at(p.box.w - 76, p.box.h - 28, 70, 24)});
    placeReward(d, p.reward, p.rewardBox, Box{p.box.w / 2 - 25, p.box.h / 2 - 25, 50, 50}, last);
    std::string stem = p.stem, reward = p.reward, setFlag = p.setFlag;
    int count = p.count;
    step(d, 1, [stem, count](Clip& c, Game& gm) {
        c.stop();
        auto* st = c.stateAs<BoardState>();
        if (!st) return;
        st->leng = count;
        // the count follows every piece laid while the board is in view
        auto tell = [stem, count](Clip& board, Game& gm) {
            int placed = showPlaced(board, gm, stem, count);
            if (Clip* n = board.child("count")) n->setText(std::to_string(placed) + " / " + std::to_string(count));
            return placed;
        };
        st->cc = tell(c, gm);
        // Watching again replaces this clip's earlier watcher, so a second run of frame 1 adds no
        // duplicate. The watcher renews the count text only; the jump to the end is decided by the
        // frame script.
        gm.watchFlags(c, tell);
        if (st->cc >= count) c.gotoAndStop("end");
    });
    // A board that completes by a flag keeps the pointer off until that flag is set.
    int on = !setFlag.empty() && p.pointerOn > 0 ? last : p.pointerOn;
    // With 10 frames, pointer off at 2 and pointer on at 8, a board with a setFlag passes 10 as
    // pointer on, one without passes 8.
    opening(d, {.pointerOff = p.pointerOff, .sounds = {p.soundFrame}, .pointerOn = p.pointerOff > 1 ? on : 0,
                .last = last, .reward = reward, .setFlag = setFlag});
    return {p.name, &d, 1, 1, props(p.box)};
}

namespace kind {

void checkBoard(Checker& c, const std::string& row, const std::string& name, const std::string& stem, int count,
                const std::string& setFlag, const std::string& reward) {
    if (count < 1) c.fail("boards", row, name + " has no slots");
    for (int k = 1; k <= count; ++k) c.flag("boards", row, stem + std::to_string(k) + "_hitted");
    c.flag("boards", row, setFlag);
    if (!reward.empty()) c.flag("boards", row, reward + "_taken");
}

void check(Checker& c, const std::string& row, const BoardPiece& p) {
    checkBoard(c, row, p.name, p.stem, p.count, p.setFlag, p.reward);
    auto frame = [&](const char* what, int f) {
        // With 10 frames, 0 and 2 to 9 pass.
        if (f != 0 && (f < 2 || f >= p.frames))
            c.fail("boards", row, p.name + " " + what + " at frame " + std::to_string(f) + ": it must be from 2 and before the last (0: none)");
    };
    if (p.frames < 2) c.fail("boards", row, p.name + ": the last frame must be 2 or later");
    frame("pointer off", p.pointerOff);
    frame("\"dooropen\"", p.soundFrame);
    // pointer on may also be the last frame, with the reward
    if (p.pointerOn != 0 && (p.pointerOn <= p.pointerOff || p.pointerOn > p.frames))
        c.fail("boards", row, p.name + " pointer on at frame " + std::to_string(p.pointerOn) + ": it must come after pointer off, by the last frame");
    if ((p.pointerOff != 0) != (p.pointerOn != 0))
        c.fail("boards", row, p.name + ": pointer off and pointer on go together (both 0: the pointer stays on)");
}

}  // namespace kind

}  // namespace esc::rt
