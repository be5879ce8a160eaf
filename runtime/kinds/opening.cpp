// The opening, the reward and the escape that several kinds share.
#include "runtime/kinds/kind.h"

namespace esc::rt {

using namespace kind;

// The reward exists on this one frame, which must be the frame given to restOpen, since that finds
// it by name. A given box of width 0 means the fallback.
void LevelBuilder::placeReward(ClipDef& d, const std::string& reward, const Box& given, const Box& fallback,
                               int frame) {
    if (reward.empty()) return;
    Box rb = given.w > 0 ? given : fallback;
    d.place({reward, &itemDef(reward, {}, rb.w, rb.h), frame, frame, props(rb)});
}

void LevelBuilder::restOpen(ClipDef& d, int frame, const std::string& reward, const std::string& setFlag) {
    step(d, frame, [reward, setFlag](Clip& c, Game& gm) {
        c.stop();
        if (!setFlag.empty()) gm.var().set(setFlag);
        if (!reward.empty())
            if (Clip* r = c.child(reward)) gm.add_list_fun(*r);
    });
}

// Adds the frame steps of an opening. Frames 0 and 1 mean "none" for the pointer, and sounds
// outside 2 to last - 1 are dropped: with last 18, a sound at 18 is not played.
void LevelBuilder::opening(ClipDef& d, const Opening& o) {
    if (o.pointerOff > 1) step(d, o.pointerOff, [](Game& gm) { gm.mouse_disable_fun(); });
    for (int f : o.sounds)
        if (f > 1 && f < o.last) step(d, f, [](Game& gm) { gm.playSound("dooropen"); });
    auto pointerOn = [&] {
        if (o.pointerOn > 1) step(d, o.pointerOn, [](Game& gm) { gm.mouse_enable_fun(); });
    };
    // the pointer comes back before the rest, or with it when both are on the last frame
    if (o.pointerOn < o.last) pointerOn();
    restOpen(d, o.last, o.reward, o.setFlag);
    if (o.pointerOn >= o.last) pointerOn();
}

void LevelBuilder::escape(ClipDef& d, const Escape& e) {
    std::vector<std::string> hides = e.hides;
    if (e.pointerOff > 1)
        step(d, e.pointerOff, [hides](Game& gm) {
            gm.mouse_disable_fun();
            for (auto& b : hides)
                if (Clip* c = gm.ctl(b)) c->setVisible(false);
        });
    if (e.winFrame > 1) step(d, e.winFrame, [](Game& gm) { gm.playSound("win"); });
    // A pointer-on frame of 0 or 1, or one at or past the last, joins the last frame's step. With
    // last 90, 89 gets its own step and 0 means frame 90.
    bool onAtLast = e.pointerOn <= 1 || e.pointerOn >= e.last;
    if (!onAtLast) step(d, e.pointerOn, [](Game& gm) { gm.mouse_enable_fun(); });
    step(d, e.last, [](Clip& c, Game&) { c.stop(); });
    step(d, e.last, [onAtLast](Game& gm) {
        Game* g = &gm;
        // The delay is asked of the game and captures no clip, so the callback does not touch the
        // door.
        gm.later(1500, [g] { g->gover_fun(); });
        if (onAtLast) gm.mouse_enable_fun();
    });
}

}  // namespace esc::rt
