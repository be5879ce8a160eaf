// Locks: the table row and opening that every lock shares, and the wheel lock and switch grid
// (wheels of one frame step each). The counter lock's keys are in counter_lock.cpp.
#include <algorithm>
#include <memory>

#include "runtime/kinds/kind.h"

namespace esc::rt {

using namespace kind;

namespace {

// The answers in the form the press handler compares: arr[k] belongs to wheel b<k>, so the same k
// names the child and finds its answer.
struct WheelState : ClipState {
    std::vector<int> arr;  // entry 0 unused
    int leng = 0;
};

}  // namespace

Placement LevelBuilder::lock(const LockPiece& p) {
    bool counter = p.kind == LockKind::Counter;
    int on = p.pointerOnFrame(), last = on + 1;
    ClipDef& d = def(counter ? "counter lock" : p.kind == LockKind::Grid ? "switch grid" : "wheel lock", p.box.w, p.box.h);
    d.frames = last;
    d.label("end", last);
    d.look = captionsFor(hasLook(p.look) ? p.look : looks::lock(""), last, "", "opening...", "open");
    int n = int(p.answers.size());
    std::vector<Box> inputs = p.inputs;
    if (inputs.empty()) {
        // Without a column count all inputs share one row. The row count rounds up: 5 inputs in 2
        // columns take 3 rows.
        int cols = p.gridColumns > 0 ? p.gridColumns : n;
        int rows = cols > 0 ? (n + cols - 1) / cols : 0;
        // The largest square, at most 60, that fits both ways. Four wheels in one row of a 200 x
        // 100 lock: the width allows 190 / 4 - 8 = 39.5 and the height 60 - 8 = 52, so size is
        // 39.5, gx is 42 / 5 = 8.4 and gy is 30.5 / 2 = 15.25. The top 30 px stay free of inputs.
        double size = std::min({60.0, (p.box.w - 10) / std::max(cols, 1) - 8, (p.box.h - 40) / std::max(rows, 1) - 8});
        double gx = (p.box.w - cols * size) / (cols + 1), gy = (p.box.h - 30 - rows * size) / (rows + 1);
        for (int i = 0; i < n; ++i)
            inputs.push_back({gx + (i % cols) * (size + gx), 30 + gy + (i / cols) * (size + gy), size, size});
    }
    // One shared copy of the row, held by the frame steps and press handlers, so none of them
    // depends on p after this call.
    auto cfg = std::make_shared<LockPiece>(p);
    if (counter)
        counterLock(d, cfg, inputs, last);
    else
        wheels(d, cfg, inputs, last);
    if (!p.gates.empty()) {
        // dark until the lock's gates hold: a lock that cannot open yet says so
        ClipDef& lamp = def("lamp", 18, 18);
        lamp.frames = 2;
        lamp.autoPlay = false;
        lamp.look = looks::make(Shape::Ellipse, 0x3a3a3a, 0x101010);
        lamp.look.frameArt = {"kit/lamp-off", "kit/lamp-on"};
        lamp.script(1, [](Clip& c) {
            c.stop();
            c.setMouseEnabled(false);
        });
        // 12% of the shorter side, held between 12 and 22: a 300 x 200 lock would give 24 and gets
        // 22.
        double s = std::clamp(std::min(p.box.w, p.box.h) * 0.12, 12.0, 22.0);
        d.place({"lamp", &lamp, 1, last, at(p.box.w - s - 6, 6, s, s)});
        // The lamp is set once on entry, then again through watchFlags when flags change. The
        // solved flag lights it by itself, so a lock that rests open shows it lit whatever its
        // gates read.
        step(d, 1, [cfg](Clip& c, Game& gm) {
            auto light = [cfg](Clip& lock, Game& gm) {
                if (Clip* l = lock.child("lamp")) l->gotoAndStop(gatesHold(gm, *cfg) || gm.var().isSet(cfg->solved) ? 2 : 1);
            };
            light(c, gm);
            gm.watchFlags(c, light);
        });
    }
    // The reward must already have been placed on the last frame: the opening only looks it up
    // there by name and offers it.
    opening(d, {.sounds = p.silentOpening ? std::vector<int>{} : std::vector<int>{3}, .pointerOn = on, .last = last,
                .reward = p.reward});
    return {p.name, &d, 1, 1, props(p.box)};
}

// Builds one definition per wheel, since frame counts and faces differ, and binds the presses on
// the lock's frame 1, where the wheels exist. The lock's answer is held as the frames its wheels
// stand on; no other record of the player's setting is kept.
void LevelBuilder::wheels(ClipDef& d, std::shared_ptr<const LockPiece> cfg, const std::vector<Box>& inputs, int last) {
    const LockPiece& p = *cfg;
    d.makeState = [] { return std::make_unique<WheelState>(); };
    for (int k = 1; k <= int(p.answers.size()); ++k) {
        Box b = size_t(k - 1) < inputs.size() ? inputs[size_t(k - 1)] : Box{0, 0, 40, 40};
        // Symbol lists are reused in turn: one list serves every wheel, and with two lists b1 and
        // b3 share the first.
        const auto& syms = p.symbols.empty() ? std::vector<std::string>{} : p.symbols[size_t(k - 1) % p.symbols.size()];
        // By default a wheel has a frame for each symbol and reaches at least its answer: 3
        // symbols with answer 5 give 5 frames, the last two captioned "4" and "5". The check below
        // repeats this sum, so change both together.
        int frames = size_t(k - 1) < p.wheelFrames.size() ? p.wheelFrames[size_t(k - 1)]
                                                           : std::max<int>(int(syms.size()), p.answers[size_t(k - 1)]);
        frames = std::max(frames, 1);
        ClipDef& wheel = def("wheel", b.w, b.h);
        wheel.frames = frames;
        wheel.look = looks::wheel();
        for (int f = 1; f <= frames; ++f) {
            std::string sym = size_t(f - 1) < syms.size() ? syms[size_t(f - 1)] : std::to_string(f);
            std::string face = faceArt(sym);
            // Captions and pictures grow together, one entry per frame. A face with a picture gets
            // an empty caption, so its name is not written over it.
            wheel.look.frameCaptions.push_back(face.empty() ? sym : "");
            wheel.look.frameArt.push_back(face);
        }
        // the stepping button: rests where code sends it, shows the pointing hand
        wheel.script(1, [](Clip& c) {
            c.stop();
            c.setButtonMode(true);
        });
        d.place({"b" + std::to_string(k), &wheel, 1, 1, props(b)});
    }
    placeReward(d, p.reward, p.rewardBox, Box{p.box.w / 2 - 25, p.box.h / 2 - 10, 50, 50}, last);
    step(d, 1, [cfg](Clip& c, Game& game) {
        c.stop();
        auto* st = c.stateAs<WheelState>();
        Game* gm = &game;
        st->arr.assign(1, 0);
        for (int a : cfg->answers) st->arr.push_back(a);
        st->leng = int(cfg->answers.size());
        // A solved lock goes straight to its open frame and returns before any press is bound.
        if (gm->var().isSet(cfg->solved)) {
            c.gotoAndStop("end");
            return;
        }
        // The handler keeps a reference that it resolves at each press, and gives up when the lock
        // or the wheel is gone.
        ClipRef lockRef = c.ref();
        for (int k = 1; k <= st->leng; ++k) {
            Clip* w = c.child("b" + std::to_string(k));
            if (!w) continue;
            w->setButtonMode(true);
            w->on(EventType::Press, "fun1", [cfg, gm, lockRef](const Event& e) {
                Clip* lock = lockRef.get();
                Clip* wheel = e.currentTarget.get();
                // The solved test also covers presses during the opening, which would otherwise
                // spend the item and start the opening again.
                if (!lock || !wheel || gm->var().isSet(cfg->solved)) return;
                if (!cfg->silentPresses) gm->playSound("button");
                if (wheel->currentFrame() < wheel->totalFrames()) wheel->gotoAndStop(wheel->currentFrame() + 1);
                // Closed gates do not hold the wheels still; they only keep the answer from being
                // checked.
                if (!gatesHold(*gm, *cfg)) return;
                // check_fun
                auto* st = lock->stateAs<WheelState>();
                for (int k = 1; k <= st->leng; ++k) {
                    Clip* w = lock->child("b" + std::to_string(k));
                    // One wrong or missing wheel ends the check, so the code below runs only when
                    // every wheel stands on its answer.
                    if (!w || w->currentFrame() != st->arr[size_t(k)]) return;
                }
                if (!cfg->spends.empty()) gm->remove_inv_item(cfg->spends);
                // Set before the clip plays, so a lock entered again in mid-opening finds the flag
                // on frame 1 and rests open.
                gm->var().set(cfg->solved);
                lock->gotoAndPlay(2);
            });
        }
    });
}

namespace kind {

void check(Checker& c, const std::string&, const LockPiece& p) {
    if (p.answers.empty()) c.fail("lock table", p.name, "no wheels or keys");
    for (size_t k = 0; k < p.answers.size(); ++k) {
        int a = p.answers[k];
        // Frames count from 1, so no wheel could ever stand on an answer of 0.
        if (a < 1) c.fail("lock table", p.name, "answer " + std::to_string(k + 1) + " is below 1");
        if (p.kind != LockKind::Counter) {
            const std::vector<std::string>* syms = p.symbols.empty() ? nullptr : &p.symbols[k % p.symbols.size()];
            // The default count already includes the answer, so only a given wheelFrames entry can
            // fall short: 4 frames with answer 6 is reported.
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
