// Locks: the wheel lock, the switch grid (wheels of one frame step each) and the counter lock.
#include <memory>

#include "runtime/kinds/kind.h"

namespace esc::rt {

using namespace kind;

namespace {

struct LockState : ClipState {
    std::vector<int> arr;  // entry 0 unused
    int leng = 0;
    std::shared_ptr<std::vector<int>> counts = std::make_shared<std::vector<int>>();
};

}  // namespace

Placement LevelBuilder::lock(const LockPiece& p) {
    bool counter = p.kind == LockKind::Counter;
    int on = p.pointerOnFrame(), last = on + 1;
    ClipDef& d = def(counter ? "counter lock" : p.kind == LockKind::Grid ? "switch grid" : "wheel lock", p.box.w, p.box.h);
    d.frames = last;
    d.label("end", last);
    d.makeState = [] { return std::make_unique<LockState>(); };
    d.look = captionsFor(hasLook(p.look) ? p.look : looks::lock(""), last, "", "opening...", "open");
    int n = int(p.answers.size());
    std::vector<Box> inputs = p.inputs;
    if (inputs.empty()) {
        int cols = p.gridColumns > 0 ? p.gridColumns : n;
        int rows = cols > 0 ? (n + cols - 1) / cols : 0;
        double size = std::min({60.0, (p.box.w - 10) / std::max(cols, 1) - 8, (p.box.h - 40) / std::max(rows, 1) - 8});
        double gx = (p.box.w - cols * size) / (cols + 1), gy = (p.box.h - 30 - rows * size) / (rows + 1);
        for (int i = 0; i < n; ++i)
            inputs.push_back({gx + (i % cols) * (size + gx), 30 + gy + (i / cols) * (size + gy), size, size});
    }
    std::string prefix = counter ? "mc" : "b";
    for (int k = 1; k <= n; ++k) {
        Box b = size_t(k - 1) < inputs.size() ? inputs[size_t(k - 1)] : Box{0, 0, 40, 40};
        if (counter) {
            ClipDef& key = def("counter key", b.w, b.h);
            key.frames = 2;
            std::string label = p.symbols.empty() || p.symbols[0].empty() ? std::to_string(k) : p.symbols[0][size_t(k - 1) % p.symbols[0].size()];
            key.look = looks::button(label, 0x6b4f2e);
            key.look.frameCaptions = {label, "(" + label + ")"};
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
            d.place({prefix + std::to_string(k), &key, 1, last, props(b)});
        } else {
            const auto& syms = p.symbols.empty() ? std::vector<std::string>{} : p.symbols[size_t(k - 1) % p.symbols.size()];
            int frames = size_t(k - 1) < p.wheelFrames.size() ? p.wheelFrames[size_t(k - 1)]
                                                               : std::max<int>(int(syms.size()), p.answers[size_t(k - 1)]);
            frames = std::max(frames, 1);
            ClipDef& wheel = def("wheel", b.w, b.h);
            wheel.frames = frames;
            wheel.look = looks::wheel();
            for (int f = 1; f <= frames; ++f)
                wheel.look.frameCaptions.push_back(size_t(f - 1) < syms.size() ? syms[size_t(f - 1)] : std::to_string(f));
            // the stepping button: rests where code sends it, shows the pointing hand
            wheel.script(1, [](Clip& c) {
                c.stop();
                c.setButtonMode(true);
            });
            d.place({prefix + std::to_string(k), &wheel, 1, 1, props(b)});
        }
    }
    Box rewardAt{p.box.w / 2 - 25, p.box.h / 2 - 10, 50, 50};
    if (counter && !inputs.empty()) {
        // the keys stay at the end: the reward goes below them, or above when there is no room
        double top = inputs[0].y, bottom = 0;
        for (auto& b : inputs) top = std::min(top, b.y), bottom = std::max(bottom, b.y + b.h);
        rewardAt.y = bottom + 50 <= p.box.h ? std::min(bottom + 5, p.box.h - 50) : std::max(0.0, top - 55);
    }
    placeReward(d, p.reward, p.rewardBox, rewardAt, last);
    auto cfg = std::make_shared<LockPiece>(p);
    auto gatesHold = [](Game& gm, const LockPiece& cf) {
        for (auto& gt : cf.gates)
            if (!gm.var().isSet(gt)) return false;
        return true;
    };
    if (counter) {
        step(d, 1, [cfg, gatesHold](Clip& c, Game& game) {
            c.stop();
            auto* st = c.stateAs<LockState>();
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
                key->on(EventType::Click, fn, [cfg, gm, lockRef, counts, k, gatesHold](const Event& e) {
                    if (Clip* key = e.currentTarget.get()) key->gotoAndStop(2);
                    ++(*counts)[k - 1];
                    // checkfun: a deferred check still sets the solved flag after the lock is gone, and
                    // shows nothing then. Counts only grow, so within a visit they match at one tap
                    // only; the deferred checks of that tap and of those just before it all see the
                    // match, and each plays the opening from its start.
                    auto checkfun = [cfg, gm, lockRef, counts, gatesHold] {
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
    } else {
        step(d, 1, [cfg, gatesHold](Clip& c, Game& game) {
            c.stop();
            auto* st = c.stateAs<LockState>();
            Game* gm = &game;
            st->arr.assign(1, 0);
            for (int a : cfg->answers) st->arr.push_back(a);
            st->leng = int(cfg->answers.size());
            if (gm->var().isSet(cfg->solved)) {
                c.gotoAndStop("end");
                return;
            }
            ClipRef lockRef = c.ref();
            for (int k = 1; k <= st->leng; ++k) {
                Clip* w = c.child("b" + std::to_string(k));
                if (!w) continue;
                w->setButtonMode(true);
                w->on(EventType::Press, "fun1", [cfg, gm, lockRef, gatesHold](const Event& e) {
                    Clip* lock = lockRef.get();
                    Clip* wheel = e.currentTarget.get();
                    if (!lock || !wheel || gm->var().isSet(cfg->solved)) return;
                    if (!cfg->silentPresses) gm->playSound("button");
                    if (wheel->currentFrame() < wheel->totalFrames()) wheel->gotoAndStop(wheel->currentFrame() + 1);
                    if (!gatesHold(*gm, *cfg)) return;
                    // check_fun
                    auto* st = lock->stateAs<LockState>();
                    for (int k = 1; k <= st->leng; ++k) {
                        Clip* w = lock->child("b" + std::to_string(k));
                        if (!w || w->currentFrame() != st->arr[size_t(k)]) return;
                    }
                    if (!cfg->spends.empty()) gm->remove_inv_item(cfg->spends);
                    gm->var().set(cfg->solved);
                    lock->gotoAndPlay(2);
                });
            }
        });
    }
    opening(d, {.sounds = p.silentOpening ? std::vector<int>{} : std::vector<int>{3}, .pointerOn = on, .last = last,
                .reward = p.reward});
    return {p.name, &d, 1, 1, props(p.box)};
}

namespace kind {

void check(Checker& c, const std::string&, const LockPiece& p) {
    if (p.answers.empty()) c.fail("lock table", p.name, "no wheels or keys");
    for (size_t k = 0; k < p.answers.size(); ++k) {
        int a = p.answers[k];
        if (a < 1) c.fail("lock table", p.name, "answer " + std::to_string(k + 1) + " is below 1");
        if (p.kind != LockKind::Counter) {
            const std::vector<std::string>* syms = p.symbols.empty() ? nullptr : &p.symbols[k % p.symbols.size()];
            int frames = k < p.wheelFrames.size() ? p.wheelFrames[k] : std::max<int>(syms ? int(syms->size()) : 0, a);
            if (frames < a)
                c.fail("lock table", p.name,
                       "wheel b" + std::to_string(k + 1) + " has " + std::to_string(frames) + " frames, its answer needs " +
                           std::to_string(a));
        }
    }
    // The kinds' openings: a counter lock's pointer comes back at 15, a wheel lock's at 15 or 17.
    int on = p.pointerOnFrame();
    if (p.kind == LockKind::Counter ? on != 15 : on != 15 && on != 17)
        c.fail("lock table", p.name,
               "pointer on at frame " + std::to_string(on) + ": a " +
                   (p.kind == LockKind::Counter ? std::string("counter lock turns it on at 15") : std::string("wheel lock at 15 or 17")));
    for (auto& gt : p.gates) c.flag("lock table", p.name, gt);
    c.flag("lock table", p.name, p.solved);
    if (p.solved.empty()) c.fail("lock table", p.name, "no solved flag");
    if (!p.reward.empty()) c.flag("lock table", p.name, p.reward + "_taken");
}

}  // namespace kind

}  // namespace esc::rt
