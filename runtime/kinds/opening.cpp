// The opening tail and the reward that several kinds share.
#include "runtime/kinds/kind.h"

namespace esc::rt {

using namespace kind;

void LevelBuilder::placeReward(ClipDef& d, const std::string& reward, const Box& given, const Box& fallback,
                               int frame) {
    if (reward.empty()) return;
    Box rb = given.w > 0 ? given : fallback;
    d.place({reward, &itemDef(reward, {}, rb.w, rb.h), frame, frame, props(rb)});
}

void LevelBuilder::restOpen(ClipDef& d, int frame, const std::string& reward, const std::string& setFlag) {
    step(d, frame, [reward, setFlag](Clip& c) {
        c.stop();
        Game* gm = gameOf(c);
        if (!setFlag.empty()) gm->var().set(setFlag);
        if (!reward.empty())
            if (Clip* r = c.child(reward)) gm->add_list_fun(*r);
    });
}

void LevelBuilder::opening(ClipDef& d, const Opening& o) {
    if (o.pointerOff > 1) step(d, o.pointerOff, [](Clip& c) { gameOf(c)->mouse_disable_fun(); });
    for (int f : o.sounds)
        if (f > 1 && f < o.last) step(d, f, [](Clip& c) { gameOf(c)->playSound("dooropen"); });
    auto pointerOn = [&] {
        if (o.pointerOn > 1) step(d, o.pointerOn, [](Clip& c) { gameOf(c)->mouse_enable_fun(); });
    };
    // the pointer comes back before the rest, or with it when both are on the last frame
    if (o.pointerOn < o.last) pointerOn();
    restOpen(d, o.last, o.reward, o.setFlag);
    if (o.pointerOn >= o.last) pointerOn();
}

}  // namespace esc::rt
