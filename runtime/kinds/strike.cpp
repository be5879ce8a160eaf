// Strike target: a single-item rule plays it; it offers a reward at its end.
#include "runtime/kinds/kind.h"

namespace esc::rt {

using namespace kind;

Placement LevelBuilder::strike(const StrikePiece& p) {
    int last = std::max(p.frames, 3);
    ClipDef& d = def("strike target", p.box.w, p.box.h);
    d.frames = last;
    d.label("end", last);
    // a target that is not broken open (a leaf laid in its hollow) names its own frames
    d.look = !p.look.frameCaptions.empty() ? p.look
                                           : captionsFor(hasLook(p.look) ? p.look : looks::board(""), last, "", "...", "broken");
    placeReward(d, p.reward, p.rewardBox, Box{p.box.w / 2 - 25, p.box.h / 2 - 25, 50, 50}, last);
    std::string flag = p.item + "_hitted";
    step(d, 1, [flag](Clip& c, Game& gm) {
        c.stop();
        if (gm.var().isSet(flag)) c.gotoAndStop("end");
    });
    opening(d, {.sounds = p.blowFrames, .pointerOn = last - 1, .last = last, .reward = p.reward});
    return {p.name, &d, 1, 1, props(p.box)};
}

namespace kind {

void check(Checker& c, const std::string&, const StrikePiece& p) {
    c.flag("strike targets", p.name, p.item + "_hitted");
    if (p.frames < 3) c.fail("strike targets", p.name, "the last frame must be 3 or later");
    for (int b : p.blowFrames)
        if (b < 2 || b >= p.frames)
            c.fail("strike targets", p.name, "a blow at frame " + std::to_string(b) + ": blows fall from 2 and before the last");
    if (!p.reward.empty()) c.flag("strike targets", p.name, p.reward + "_taken");
}

}  // namespace kind

}  // namespace esc::rt
