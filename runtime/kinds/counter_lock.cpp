// Counter lock: keys mc1.. that count their taps; the lock opens when every count is exact and
// its gates hold, checked at once or 251 ms after each tap.
#include <memory>

#include "runtime/kinds/kind.h"

namespace esc::rt {

using namespace kind;

namespace {

struct CounterState : ClipState {
    std::shared_ptr<std::vector<int>> counts = std::make_shared<std::vector<int>>();
};

}  // namespace

void LevelBuilder::counterLock(ClipDef& d, std::shared_ptr<const LockPiece> cfg, const std::vector<Box>& inputs,
                               int last) {
    const LockPiece& p = *cfg;
    d.makeState = [] { return std::make_unique<CounterState>(); };
    for (int k = 1; k <= int(p.answers.size()); ++k) {
        Box b = size_t(k - 1) < inputs.size() ? inputs[size_t(k - 1)] : Box{0, 0, 40, 40};
        ClipDef& key = def("counter key", b.w, b.h);
        key.frames = 2;
        std::string label = p.symbols.empty() || p.symbols[0].empty() ? std::to_string(k) : p.symbols[0][size_t(k - 1) % p.symbols[0].size()];
        key.look = looks::button(label, 0x6b4f2e);
        key.look.frameCaptions = {label, "(" + label + ")"};
        if (std::string face = faceArt(label); !face.empty()) {
            key.look.art = face;  // pressed shows as the pointer's own feedback
            key.look.caption.clear();
            key.look.frameCaptions.clear();
        }
        key.script(1, [](Clip& c) { c.stop(); });
        key.script(2, [](Clip& c) {
            c.stop();
            ClipRef ref = c.ref();
            // bb: the key comes back up by itself
            c.stage().setTimeout(250, [ref] {
                if (Clip* k = ref.get()) k->gotoAndStop(1);
            }, c.scope(), ref);
        });
        // the keys stay, and stay bound, through the opening and at the end, until the view is left
        d.place({"mc" + std::to_string(k), &key, 1, last, props(b)});
    }
    Box rewardAt{p.box.w / 2 - 25, p.box.h / 2 - 10, 50, 50};
    if (!inputs.empty()) {
        // the keys stay at the end: the reward goes below them, or above when there is no room
        double top = inputs[0].y, bottom = 0;
        for (auto& b : inputs) top = std::min(top, b.y), bottom = std::max(bottom, b.y + b.h);
        rewardAt.y = bottom + 50 <= p.box.h ? std::min(bottom + 5, p.box.h - 50) : std::max(0.0, top - 55);
    }
    placeReward(d, p.reward, p.rewardBox, rewardAt, last);
    step(d, 1, [cfg](Clip& c, Game& game) {
        c.stop();
        auto* st = c.stateAs<CounterState>();
        Game* gm = &game;
        st->counts->assign(cfg->answers.size(), 0);
        if (gm->var().isSet(cfg->solved)) {
            c.gotoAndStop("end");
            return;
        }
        ClipRef lockRef = c.ref();
        for (size_t k = 1; k <= cfg->answers.size(); ++k) {
            Clip* key = c.child("mc" + std::to_string(k));
            if (!key) continue;
            std::string fn = "mc" + std::to_string(k) + "fun";
            auto counts = st->counts;
            key->on(EventType::Click, fn, [cfg, gm, lockRef, counts, k](const Event& e) {
                if (Clip* key = e.currentTarget.get()) key->gotoAndStop(2);
                ++(*counts)[k - 1];
                // checkfun: a deferred check still sets the solved flag after the lock is gone, and
                // shows nothing then. Counts only grow, so within a visit they match at one tap
                // only; the deferred checks of that tap and of those just before it all see the
                // match, and each plays the opening from its start.
                auto checkfun = [cfg, gm, lockRef, counts] {
                    if (*counts != cfg->answers || !gatesHold(*gm, *cfg)) return;
                    gm->var().set(cfg->solved);
                    if (Clip* l = lockRef.get()) l->gotoAndPlay(2);
                };
                if (cfg->deferredCheck)
                    gm->later(251, checkfun);
                else
                    checkfun();
                gm->playSound("button");
            });
        }
    });
}

}  // namespace esc::rt
