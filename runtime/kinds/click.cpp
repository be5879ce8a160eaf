// Click clip: one tap child `hit<N>` sets the flag of that name and opens the clip.
#include "runtime/kinds/kind.h"

namespace esc::rt {

using namespace kind;

Placement LevelBuilder::click(const ClickPiece& p) {
    int last = std::max(p.frames, 2);
    ClipDef& d = def("click clip", p.box.w, p.box.h);
    d.frames = last;
    d.label("end", last);
    d.look = captionsFor(hasLook(p.look) ? p.look : looks::board(""), last, "", "...", "open");
    std::string hit = "hit" + std::to_string(p.hit);
    ClipDef& tap = def("tap area", p.tap.w, p.tap.h);
    tap.look = looks::hotspot("");
    // a thing drawn as itself is tapped where it is drawn: its tap area is not drawn
    if (!d.look.art.empty()) tap.look.fill.a = tap.look.outline.a = 0;
    tap.script(1, [](Clip& c) { c.setButtonMode(true); });
    Box tb = p.tap.w > 0 ? p.tap : Box{0, 0, p.box.w, p.box.h};
    d.place({hit, &tap, 1, 1, props(tb)});
    placeReward(d, p.reward, p.rewardBox, Box{p.box.w / 2 - 25, p.box.h / 2 - 25, 50, 50}, last);
    TapSound sound = p.sound;
    step(d, 1, [hit, sound](Clip& c, Game& game) {
        c.stop();
        Game* gm = &game;
        if (gm->var().isSet(hit)) {
            c.gotoAndStop("end");
            return;
        }
        Clip* t = c.child(hit);
        if (!t) return;
        ClipRef self = c.ref();
        t->on(EventType::Click, hit + "fun", [gm, hit, sound, self](const Event& e) {
            if (Clip* t = e.currentTarget.get()) t->off(EventType::Click, hit + "fun");
            gm->var().set(hit);
            if (Clip* s = self.get()) s->gotoAndPlay(2);
            if (sound == TapSound::OnTap) gm->playSound("dooropen");
        });
    });
    // a clip of two frames opens at once, with the pointer left on
    bool tail = last > 2;
    opening(d, {.pointerOff = tail ? 2 : 0,
                .sounds = tail && sound == TapSound::OnFrame3 ? std::vector<int>{3} : std::vector<int>{},
                .pointerOn = tail ? last - 1 : 0, .last = last, .reward = p.reward});
    return {p.name, &d, 1, 1, props(p.box)};
}

namespace kind {

void check(Checker& c, const std::string&, const ClickPiece& p) {
    c.flag("click clips", p.name, "hit" + std::to_string(p.hit));
    if (p.frames < 2) c.fail("click clips", p.name, "the last frame must be 2 or later");
    if (!p.reward.empty()) c.flag("click clips", p.name, p.reward + "_taken");
}

}  // namespace kind

}  // namespace esc::rt
