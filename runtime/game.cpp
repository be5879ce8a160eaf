/*
 * Runs one playthrough on the game clip, moving it by frame label from start and inst through init
 * and the numbered views to gover, then back to start for a new run. Picked items fly into the
 * strip under invMc. Pressing one there drags it or opens its zoom view, and its release is tested
 * against the level's rules, which set flags, play clips or change view. These steps share invArr,
 * tempMc and draged, while each item's vx and vy hold its slot. Work that must wait for a tween
 * goes through later, and gameEnd silences the strip and drag handlers once the run is over.
 */
#include "runtime/game.h"

#include <algorithm>
#include <cmath>

namespace esc::rt {

namespace {
// Keys of the four stage handlers: Main registers under them and removeAllFun detaches by the same
// strings, so both ends must use these constants.
const char* kStagePress = "gameMc.stag_press_fun";
const char* kStageRelease = "gameMc.reles_fun";
const char* kStageLeave = "gameMc.leave_fun";
const char* kStageFrame = "gameMc.eve_fun";

// The look of a refused item: its picture tinted red, or its shape's colours turned red.
Look refusedLook(Look l) {
    // Mixes 35% of the colour with 65% of the red (224, 42, 28) and keeps alpha: white becomes
    // (235, 117, 107).
    auto red = [](Color c) {
        auto m = [](uint8_t v, uint8_t to) { return uint8_t(std::lround(v * 0.35 + to * 0.65)); };
        return Color{m(c.r, 0xe0), m(c.g, 0x2a), m(c.b, 0x1c), c.a};
    };
    // A picture without a tint gets a white one first, so that the mix below starts from white and
    // not from a fill colour that was not in use. A picture already tinted has its own tint
    // reddened.
    if ((!l.art.empty() || !l.frameArt.empty()) && !l.tint) {
        l.tint = true;
        l.fill = Color::rgb(0xffffff, l.fill.visible() ? l.fill.a : 255);
    }
    l.fill = red(l.fill);
    if (l.outline.visible()) l.outline = red(l.outline);
    return l;
}
}  // namespace

// Reads the number out of a view label: "p12" gives 12. Labels such as "start", "p" or "p1a" give
// 0, which callers take as not being on a view.
int viewOfLabel(const std::string& label) {
    if (label.size() < 2 || label[0] != 'p') return 0;
    int n = 0;
    for (size_t i = 1; i < label.size(); ++i) {
        if (label[i] < '0' || label[i] > '9') return 0;
        n = n * 10 + (label[i] - '0');
    }
    return n;
}

// Climbs from the clip through its parents to the nearest one whose state is a Game; null when the
// clip hangs under none.
Game* gameOf(Clip& c) {
    for (Clip* p = &c; p; p = p->parent())
        if (Game* g = p->stateAs<Game>()) return g;
    return nullptr;
}

// Null when the game clip is gone or has no child of that name on the current frame, so test the
// result before use.
Clip* Game::ctl(const std::string& name) const {
    Clip* s = self.get();
    return s ? s->child(name) : nullptr;
}

// One-shot timer tied to the run's scope and the game clip. Its id is remembered so that
// cancelPending can stop it when a new run begins.
TimerId Game::later(double ms, std::function<void()> fn) {
    // Forget timers that have fired, so the list stays short.
    auto& st = rt.p.stage;
    // Pruning waits until more than 32 ids have gathered, so most calls skip the scan.
    if (pending_.size() > 32)
        pending_.erase(std::remove_if(pending_.begin(), pending_.end(), [&](TimerId id) { return !st.timerPending(id); }),
                       pending_.end());
    TimerId id = st.setTimeout(ms, std::move(fn), rt.scope, self);
    pending_.push_back(id);
    return id;
}

void Game::cancelPending() {
    for (TimerId id : pending_) rt.p.stage.clearTimer(id);
    pending_.clear();
}

// ---- screens and run ----

void Game::startBgFun() {
    if (Clip* b = ctl("playbtn")) b->on(EventType::Press, "goto_play", [this](const Event&) { goto_play(); });
    if (Clip* m = ctl("moregames")) m->on(EventType::Press, "goto_links", [this](const Event&) { goto_links(); });
}

void Game::goto_play() {
    playSound("button");
    // The handler comes off before the jump, so a second press cannot start the jump again.
    if (Clip* b = ctl("playbtn")) b->off(EventType::Press, "goto_play");
    g().gotoAndStop("inst");
}

void Game::goto_links() { rt.p.links->open(rt.p.settings.developerStorePage()); }

void Game::instBgFun() {
    if (Clip* b = ctl("nextbtn")) b->on(EventType::Press, "goto_nexts", [this](const Event&) { goto_nexts(); });
}

void Game::goto_nexts() {
    playSound("button");
    if (Clip* b = ctl("nextbtn")) b->off(EventType::Press, "goto_nexts");
    g().gotoAndStop("init");
}

// Resets the state of a run. The 1 ms timers let this frame's script finish first; Main is queued
// ahead of the jump to p1, to bind the controls before the first view shows.
void Game::initFrame() {
    g().stop();
    timeCount = 0;
    soundStatus = 1;
    bgSnd = 0;
    if (Clip* w = ctl("walkthrough"))
        w->on(EventType::Click, "walkFunc", [this](const Event&) {
            rt.p.trace("in the function");
            if (Clip* panel = ctl("walk")) rt.p.stage.tween(*panel, TweenProp::X, 0, 500, Ease::BounceIn, rt.scope);
        });
    glow = Glow{0xFFFFFF, 1, 7, 7, 3, 1};
    glowArr = {glow};
    speed = 0;
    moved = false;
    draged = false;
    tempMc = {};
    gameEnd = false;
    // Entry 0 is an empty placeholder: items start at index 1, the loops over invArr do too, and
    // the number of items is size() - 1.
    invArr = {ClipRef()};
    refusals_.clear();
    Clip* inv = ctl("invMc");
    invMc1 = inv && inv->child("mc") ? inv->child("mc")->ref() : ClipRef();
    later(1, [this] { Main(); });
    later(1, [this] { g().gotoAndStop("p1"); });
}

void Game::Main() {
    Init();
    if (Clip* strip = invMc1.get()) {
        strip->setX(0);
        strip->setNum("vx", 0);
    }
    if (Clip* inv = ctl("invMc")) {
        // dir is the sign of the scroll: over_fun multiplies it by 10, so Lbtn moves the strip's
        // target by -10 a frame and Rbtn by +10.
        for (auto [name, dir] : {std::pair{"Lbtn", -1}, std::pair{"Rbtn", 1}}) {
            Clip* a = inv->child(name);
            if (!a) continue;
            a->setNum("dir", dir);
            a->setButtonMode(true);
            a->on(EventType::RollOver, "over_fun", [this](const Event& e) {
                if (Clip* c = e.currentTarget.get()) over_fun(*c);
            });
            a->on(EventType::RollOut, "out_fun", [this](const Event& e) {
                if (Clip* c = e.currentTarget.get()) out_fun(*c);
            });
        }
    }
    if (Clip* h = ctl("hand")) h->setVisible(false);
    auto& st = rt.p.stage;
    st.on(EventType::StagePress, kStagePress, [this](const Event&) { stag_press_fun(); }, rt.scope);
    st.on(EventType::StageRelease, kStageRelease, [this](const Event&) { reles_fun(); }, rt.scope);
    st.on(EventType::StageLeave, kStageLeave, [this](const Event&) { leave_fun(); }, rt.scope);
    // The strip eases while an arrow is held or until it rests where it is sent.
    st.onFrame(kStageFrame, [this](const Event&) { eve_fun(); }, rt.scope, [this] {
        Clip* strip = invMc1.get();
        // Exact equality is enough here because eve_fun assigns the target itself once the strip
        // is within 0.01 of it.
        bool rests = gameEnd || !strip || (!moved && strip->x() == strip->num("vx"));
        return rests ? Stage::kNever : 0;
    });
    showArrows();
}

void Game::Init() {
    if (Clip* pm = ctl("pauseMc")) pm->setVisible(false);
    if (Clip* m = ctl("mute")) {
        if (soundStatus == 1) {
            startMusic();
            m->gotoAndStop(1);
        } else {
            m->gotoAndStop(2);
        }
    }
    // An earlier interval is cleared first; two running together would count each second twice.
    if (timerInt) rt.p.stage.clearTimer(timerInt);
    timerInt = rt.p.stage.setInterval(1000, [this] { timer_fun(); }, rt.scope, self);
    // Binds a method to a named child, passing over controls that this level does not have.
    auto click = [this](const char* name, const char* key, void (Game::*fn)()) {
        if (Clip* c = ctl(name)) c->on(EventType::Click, key, [this, fn](const Event&) { (this->*fn)(); });
    };
    click("right_btn", "goto_right_fun", &Game::goto_right_fun);
    click("left_btn", "goto_left_fun", &Game::goto_left_fun);
    click("back_btn", "goto_back_fun", &Game::goto_back_fun);
    if (Clip* m = ctl("mute")) m->on(EventType::Press, "mute_fun", [this](const Event&) { mute_fun(); });
    click("pauseBtn", "pause_fun", &Game::pause_fun);
    if (Clip* pm = ctl("pauseMc"))
        if (Clip* b = pm->child("btn")) b->on(EventType::Click, "pause_fun", [this](const Event&) { pause_fun(); });
}

void Game::startMusic() {
    // One copy of the music at a time, however mute and pause were pressed.
    if (bgSnd) rt.p.sound->stop(bgSnd);
    bgSnd = rt.p.sound->play("bgsnd", 1, 10000, rt.scope);
}

static std::string twoDigits(int v) {
    std::string s = std::to_string(v);
    return s.size() < 2 ? "0" + s : s;
}

void Game::timer_fun() {
    // The interval keeps ticking through a pause; only the count stands still. At 125 seconds the
    // text reads "02:05".
    if (var().Pause) return;
    ++timeCount;
    min = twoDigits(timeCount / 60);
    sec = twoDigits(timeCount % 60);
    if (Clip* t = ctl("time_txt")) t->setText(min + ":" + sec);
}

void Game::mute_fun() {
    Clip* m = ctl("mute");
    if (soundStatus == 1) {
        soundStatus = 0;
        rt.p.sound->stopAll();
        // stopAll has ended the music as well, so the handle is dropped and startMusic will not
        // try to stop a sound that is gone.
        bgSnd = 0;
        if (m) m->gotoAndStop(2);
    } else {
        soundStatus = 1;
        if (m) m->gotoAndStop(1);
        startMusic();
    }
}

// Pausing silences everything and shows the mute button's frame 2 but leaves soundStatus alone.
// That is how resuming knows whether to bring the music back or to keep a muted game silent.
void Game::pause_fun() {
    Clip* m = ctl("mute");
    Clip* pm = ctl("pauseMc");
    if (!var().Pause) {
        var().Pause = true;
        if (pm) pm->setVisible(true);
        if (m) m->gotoAndStop(2);
        rt.p.sound->stopAll();
        bgSnd = 0;
    } else {
        var().Pause = false;
        if (pm) pm->setVisible(false);
        if (soundStatus == 1) {
            if (m) m->gotoAndStop(1);
            startMusic();
        }
    }
}

void Game::playSound(const std::string& name) { rt.p.sound->play(name, 1, 1, rt.scope); }

void Game::gover_fun() {
    if (gameEnd) return;  // a run ends once
    rt.p.sound->stopAll();
    bgSnd = 0;
    rt.p.stage.clearTimer(timerInt);
    timerInt = 0;
    // Faster runs score higher: 125 seconds give 600000 / 125 = 4800. Zero seconds score 0, which
    // avoids the division by zero.
    var().gameScore = timeCount == 0 ? 0 : std::floor(600000.0 / timeCount);
    // An item still flying to the bar has the mouse switched off, and the score screen needs it
    // for its buttons.
    mouse_enable_fun();
    gameEnd = true;
    removeAllFun();
    g().gotoAndStop("gover");
}

// Detaches the stage handlers and destroys the items held in the bar, leaving invArr with just its
// placeholder, as at the start of a run.
void Game::removeAllFun() {
    auto& st = rt.p.stage;
    st.off(EventType::StagePress, kStagePress);
    st.off(EventType::StageRelease, kStageRelease);
    st.off(EventType::StageLeave, kStageLeave);
    st.off(EventType::EnterFrame, kStageFrame);
    for (size_t i = 1; i < invArr.size(); ++i)
        if (Clip* c = invArr[i].get()) c->destroy();
    invArr = {ClipRef()};
}

void Game::goverFrame() {
    g().stop();
    rt.p.sound->stopAll();
    bgSnd = 0;
    later(1, [this] { goverBgFun(); });
}

void Game::goverBgFun() {
    if (Clip* s = ctl("score_txt")) s->setText(std::to_string(long(var().gameScore)));
    if (Clip* b = ctl("playAgain")) b->on(EventType::Press, "goto_again", [this](const Event&) { goto_again(); });
    if (rt.data.options.moregamesOnScore)
        if (Clip* m = ctl("moregames")) m->on(EventType::Press, "goto_links", [this](const Event&) { goto_links(); });
}

void Game::goto_again() {
    playSound("button");
    if (Clip* b = ctl("playAgain")) b->off(EventType::Press, "goto_again");
    cancelPending();  // a late escape timer must not end the new run
    var().resetVar();
    g().gotoAndStop("start");
}

// A plain switch, not a counter: a single mouse_enable_fun undoes any number of these calls.
void Game::mouse_disable_fun() {
    g().setMouseEnabled(false);
    g().setMouseChildren(false);
}

void Game::mouse_enable_fun() {
    g().setMouseEnabled(true);
    g().setMouseChildren(true);
}

// ---- views and navigation ----

const ViewRow* Game::row(int view) const {
    // Null when the level has no such view, so goto_back_fun stays where it is.
    for (auto& r : rt.data.views)
        if (r.view == view) return &r;
    return nullptr;
}

void Game::gotoView(int view) { g().gotoAndStop(viewLabel(view)); }

// Sets up a view on entry: navigation buttons, hotspots, the clue flag earned just by looking, the
// close button of a zoom, and the escape door once its flags are all set.
void Game::viewScript(const ViewRow& r) {
    Clip& gc = g();
    gc.stop();
    auto show = [&](const char* name, bool on) {
        if (Clip* c = ctl(name)) c->setVisible(on);
    };
    // Each button is set both ways, so one shown for the previous view does not linger on this
    // one.
    show("back_btn", r.back);
    show("left_btn", r.left);
    show("right_btn", r.right);
    if (r.kind == ViewKind::Main || r.kind == ViewKind::SubView) {
        for (auto& h : r.hotspots) {
            Clip* c = ctl(h.name);
            if (!c) continue;
            std::string key = h.name + "fun";
            int to = h.to;
            c->on(EventType::Click, key, [this, key, to](const Event& e) {
                // The handler removes itself before leaving, so one visit follows a hotspot once;
                // entering the view again binds it anew.
                if (Clip* hs = e.currentTarget.get()) hs->off(EventType::Click, key);
                gotoView(to);
            });
        }
    }
    if (!r.clue.empty()) var().set(r.clue);
    if (r.kind == ViewKind::Zoom && r.close != CloseOp::None) {
        if (Clip* cb = ctl("closebtn")) {
            cb->setVisible(true);
            // Only the close that belongs to this view: a shared close button must not run another's.
            int view = r.view;
            if (r.close == CloseOp::Zoom) {
                // The handler keeps a reference to the table row, so rt.data.zooms must not be
                // resized or replaced while the button can be clicked. The same holds for the
                // containers below.
                for (auto& z : rt.data.zooms)
                    if (z.view == view)
                        cb->on(EventType::Click, "close_fun", [this, &z](const Event&) { close_fun(z); });
            } else {
                for (auto& z : rt.data.containers)
                    if (z.view == view)
                        cb->on(EventType::Click, "close_fun3", [this, &z](const Event&) { close_fun3(z); });
            }
        }
    }
    // all_of is true for an empty list, so without this test a view with no escape flags would
    // open its door at once.
    if (!r.escape.flags.empty()) {
        bool all = std::all_of(r.escape.flags.begin(), r.escape.flags.end(),
                               [&](const std::string& f) { return var().isSet(f); });
        if (all)
            if (Clip* d = ctl("fdoor")) {
                if (r.escape.label.empty())
                    d->gotoAndPlay(2);
                else
                    d->gotoAndPlay(r.escape.label);
            }
    }
}

void Game::goto_right_fun() {
    playSound("button");
    if (!rt.data.options.rightTrace.empty()) rt.p.trace(rt.data.options.rightTrace);
    auto& ch = rt.data.chain;
    // Steps along the level's chain of views without wrapping: with 1, 2, 3 the right button leads
    // from 2 to 3 and does nothing on 3. A view outside the chain has no neighbour.
    auto it = std::find(ch.begin(), ch.end(), viewOfLabel(g().currentLabel()));
    if (it != ch.end() && it + 1 != ch.end()) gotoView(*(it + 1));
}

void Game::goto_left_fun() {
    playSound("button");
    auto& ch = rt.data.chain;
    auto it = std::find(ch.begin(), ch.end(), viewOfLabel(g().currentLabel()));
    if (it != ch.end() && it != ch.begin()) gotoView(*(it - 1));
}

void Game::goto_back_fun() {
    playSound("button");
    const ViewRow* r = row(viewOfLabel(g().currentLabel()));
    // Each row names its own way back; 0 means there is none.
    if (r && r->backTo > 0) gotoView(r->backTo);
}

void Game::flagSet() {
    // a watcher may set a flag itself: walk a copy, and keep only the living
    auto now = watchers_;
    // Only the live list is pruned while the loop walks the copy, so a watcher added by another
    // one first hears of the next flag. The loop tests each clip again, since an earlier watcher
    // may have destroyed it.
    std::erase_if(watchers_, [](auto& w) { return !w.first.get(); });
    for (auto& [ref, fn] : now)
        if (Clip* c = ref.get()) fn(*c, *this);
}

// ---- inventory bar ----

void Game::add_list_fun(Clip& item) {
    // The flag outlives the item's clip in the view, so an item already collected stays hidden
    // when the view is shown again.
    if (var().isSet(item.name() + "_taken")) {
        item.setVisible(false);
        return;
    }
    item.setButtonMode(true);
    item.on(EventType::Press, "taken_fun", [this](const Event& e) {
        if (Clip* c = e.currentTarget.get()) taken_fun(*c);
    });
}

void Game::taken_fun(Clip& item) {
    playSound("click");
    later(50, [this] { playSound("collect"); });
    std::string flag = item.name() + "_taken";
    // Only the first press collects: the flag and the removed handler both keep an item from
    // entering the bar twice.
    if (var().isClear(flag)) {
        item.off(EventType::Press, "taken_fun");
        var().set(flag);
        inv_fun(item);
    }
}

// Starts the flight into the bar. The newest item takes slot 75 and the others move 100 to the
// right, so three items rest at 275, 175 and 75 in the order they were taken. The mouse is off
// until inv_fun1 lands the item.
void Game::inv_fun(Clip& item) {
    Clip* inv = ctl("invMc");
    Clip* strip = invMc1.get();
    if (!inv || !strip) return;
    mouse_disable_fun();
    strip->setNum("vx", 0);
    // The strip must be back at 0 before the slot is worked out below, because localToStage
    // includes the strip's current offset.
    strip->setX(0);
    // Measured while the item still hangs in its old parent; these bounds let it start under invMc
    // at the same place and size on screen.
    Rect from = item.stageBounds();
    Point slot = inv->stageToLocal(strip->localToStage({75, 0}));
    auto& st = rt.p.stage;
    for (size_t i = 1; i < invArr.size(); ++i) {
        Clip* c = invArr[i].get();
        if (!c) continue;
        c->setNum("vx", c->num("vx") + 100);
        st.tween(*c, TweenProp::X, c->num("vx"), 300, Ease::Linear, rt.scope);
        st.tween(*c, TweenProp::Y, c->num("vy"), 300, Ease::Linear, rt.scope);
    }
    // Once removed from its parent the item may have no other owner, so this pointer keeps it
    // alive until invMc takes it.
    ClipPtr keep = item.removeFromParent();
    inv->addChild(keep);
    Point at = inv->stageToLocal({from.x, from.y});
    item.setPos(at.x, at.y);
    // Dividing by the bar's scale keeps the size on screen: 80 wide on stage under a scale of 2 is
    // a width of 40.
    item.setWidth(from.w / inv->scaleX());
    item.setHeight(from.h / inv->scaleY());
    item.setVisible(true);
    // During the flight vx and vy are in invMc coordinates; inv_fun1 replaces them with strip
    // coordinates on landing.
    item.setNum("vx", slot.x);
    item.setNum("vy", slot.y);
    st.tween(item, TweenProp::X, slot.x, 300, Ease::CircIn, rt.scope, 5);
    st.tween(item, TweenProp::Y, slot.y, 300, Ease::CircIn, rt.scope, 5);
    st.tween(item, TweenProp::Width, 50, 300, Ease::CircIn, rt.scope);
    st.tween(item, TweenProp::Height, 50, 300, Ease::CircIn, rt.scope);
    st.tween(item, TweenProp::Alpha, 0.5, 300, Ease::CircIn, rt.scope);
    ClipRef ref = item.ref();
    // One millisecond after the 300 ms tweens, so the item has arrived when it changes parent.
    later(301, [this, ref] { inv_fun1(ref); });
}

void Game::inv_fun1(ClipRef ref) {
    Clip* item = ref.get();
    auto& st = rt.p.stage;
    // The flight's tweens can still have their last step due on this frame, after this timer:
    // zero-length tweens replace them, so nothing undoes the landing.
    if (item) st.tween(*item, TweenProp::Alpha, 1, 0, Ease::Linear, rt.scope);
    // Comes before the early return: if the item vanished in flight, the game would otherwise stay
    // deaf to the mouse.
    mouse_enable_fun();
    Clip* strip = invMc1.get();
    if (!item || !strip) return;
    strip->addChild(item->removeFromParent());
    st.tween(*item, TweenProp::X, 75, 0, Ease::Linear, rt.scope);
    st.tween(*item, TweenProp::Y, 0, 0, Ease::Linear, rt.scope);
    item->setNum("vx", 75);
    item->setNum("vy", 0);
    st.tween(*item, TweenProp::Width, 50, 0, Ease::Linear, rt.scope);
    st.tween(*item, TweenProp::Height, 50, 0, Ease::Linear, rt.scope);
    // Added only now, so an item in flight is not shifted by the loops over invArr. The newest is
    // last and has the smallest vx.
    invArr.push_back(ref);
    item->setButtonMode(true);
    item->on(EventType::RollOut, "out_fun2", [this](const Event& e) {
        if (Clip* c = e.currentTarget.get()) out_fun2(*c);
    });
    item->on(EventType::Press, "press_fun", [this](const Event& e) {
        if (Clip* c = e.currentTarget.get()) press_fun(*c);
    });
}

// Gives an index of 1 or more, or -1 for a clip that is not in the bar.
int Game::invIndex(const Clip& item) const {
    for (size_t i = 1; i < invArr.size(); ++i)
        if (invArr[i].is(&item)) return int(i);
    return -1;
}

void Game::remove_inv_item(const std::string& name) {
    Clip* strip = invMc1.get();
    if (!strip) return;
    // Child 0 of the strip is passed over. An item being held hangs under invMc, not the strip, so
    // it is not found here until backToSlot returns it.
    for (size_t i = 1; i < strip->numChildren(); ++i) {
        Clip* c = strip->childAt(i);
        if (c->name() == name) {
            re_arrange_fun(*c);
            // Stops at once, since the removal has destroyed the clip and changed the list being
            // walked.
            return;
        }
    }
}

// Destroys an item and closes the gap it leaves. The index is looked up first, because a destroyed
// clip can no longer be matched to its entry.
void Game::re_arrange_fun(Clip& item) {
    int i = invIndex(item);
    item.off(EventType::RollOut, "out_fun2");
    item.off(EventType::Press, "press_fun");
    item.destroy();
    if (i < 0) return;
    invArr.erase(invArr.begin() + i);
    if (invArr.size() > 1) {
        Clip* strip = invMc1.get();
        // Lower indexes are older items lying further right, so they alone move in by 100: of
        // items at 275, 175 and 75, removing the middle one brings the first to 175.
        for (int j = i - 1; j >= 1; --j) {
            Clip* c = invArr[size_t(j)].get();
            if (!c) continue;
            c->setNum("vx", c->num("vx") - 100);
            // An item outside the strip only gets its new slot recorded; backToSlot puts it there
            // later.
            if (c->parent() == strip) {
                rt.p.stage.tween(*c, TweenProp::X, c->num("vx"), 500, Ease::Linear, rt.scope);
                rt.p.stage.tween(*c, TweenProp::Y, c->num("vy"), 500, Ease::Linear, rt.scope);
            }
        }
    }
    later(501, [this] { re_arrange_fun2(); });
}

void Game::re_arrange_fun2() {
    Clip* strip = invMc1.get();
    // A scrolled strip follows the removal by one slot, from -200 to -100 for example; one resting
    // at 0 stays.
    if (strip && strip->num("vx") < 0) strip->setNum("vx", strip->num("vx") + 100);
}

void Game::eve_fun() {
    if (gameEnd) return;
    Clip* strip = invMc1.get();
    if (!strip) return;
    double vx = strip->num("vx");
    if (moved) {
        vx += speed;
        if (vx >= 0) vx = 0;
        // Six items fit without scrolling, and each further one allows 100 more: with 8 items k is
        // 2 and the target stops at -200.
        int k = std::max(0, int(invArr.size()) - 1 - 6);
        if (vx <= -(k * 100.0)) vx = -(k * 100.0);
        strip->setNum("vx", vx);
    }
    double x = strip->x();
    // Covers a fifth of the remaining distance each frame: from 100 away it moves 20, then 16.
    double nx = x + (vx - x) * 0.2;
    if (std::abs(vx - nx) < 0.01) nx = vx;  // settle instead of creeping forever
    strip->setX(nx);
    showArrows();
}

void Game::showArrows() {
    Clip* inv = ctl("invMc");
    Clip* strip = invMc1.get();
    Clip* win = inv ? inv->child("win") : nullptr;
    // The strip must hang directly under invMc, as the positions below are compared with win in
    // that clip's coordinates.
    if (!strip || !win || strip->parent() != inv) return;
    // Where each item comes to rest (its slot, the strip at its target), against the window: the
    // arrows do not flicker while the strip eases.
    bool beforeLeft = false, pastRight = false;
    for (size_t i = 1; i < strip->numChildren(); ++i) {
        Clip* it = strip->childAt(i);
        // With the strip sent to -100 at scale 1, the item of slot 75 rests at -25. The half unit
        // of slack below keeps rounding from lighting an arrow.
        double x = strip->num("vx") + it->num("vx") * strip->scaleX(), w = it->width() * strip->scaleX();
        beforeLeft = beforeLeft || x < win->x() - 0.5;
        pastRight = pastRight || x + w > win->x() + win->width() + 0.5;
    }
    // Lbtn moves the strip left, bringing in what lies past the right edge; Rbtn the other way.
    if (Clip* a = inv->child("Lbtn")) a->setAlpha(pastRight ? 1 : kArrowDim);
    if (Clip* a = inv->child("Rbtn")) a->setAlpha(beforeLeft ? 1 : kArrowDim);
}

void Game::over_fun(Clip& arrow) {
    if (gameEnd) return;
    // The arrow entered first keeps control until out_fun clears moved. speed may keep its old
    // value then, as eve_fun reads it only while moved is set.
    if (!moved) {
        add_glow_fun(arrow);
        speed = 10 * arrow.num("dir");
        moved = true;
    }
}

void Game::out_fun(Clip& arrow) {
    if (gameEnd) return;
    if (moved) {
        remov_glow_fun(arrow);
        moved = false;
    }
}

void Game::out_fun2(Clip& item) {
    if (gameEnd) return;
    remov_glow_fun(item);
}

// ---- dragging and drop rules ----

void Game::press_fun(Clip& item) {
    // One item is held at a time: a press is ignored until the release or the pointer leaving has
    // cleared tempMc and draged.
    if (gameEnd || tempMc || draged) return;
    playSound("catch");
    curMc = item.ref();
    Clip* inv = ctl("invMc");
    if (!inv) return;
    ClipRef ref = item.ref();
    inv->addChild(item.removeFromParent());
    // Worked out in invMc coordinates, the item's new parent, so that its centre sits under the
    // pointer.
    Point pt = inv->stageToLocal(rt.p.stage.pointer());
    item.setPos(pt.x - item.width() / 2, pt.y - item.height() / 2);
    // A zoom item opens its view instead of being dragged; zoomBranch has then set tempMc and
    // draged itself.
    if (zoomBranch(item)) return;
    rt.p.stage.startDrag(item);
    tempMc = ref;
    draged = true;
}

// vx and vy are strip coordinates, so the item goes back under the strip before they are applied.
void Game::backToSlot(Clip& item) {
    Clip* strip = invMc1.get();
    if (!strip) return;
    strip->addChild(item.removeFromParent());
    item.setPos(item.num("vx"), item.num("vy"));
}

void Game::reles_fun() {
    if (gameEnd) return;
    Clip* item = tempMc.get();
    if (!item || !draged) return;
    // An accepted item is destroyed before this function ends; the shared pointer keeps the object
    // valid until then.
    ClipPtr keep = item->shared_from_this();
    rt.p.stage.stopDrag();
    // Tested while the item still lies where it was dropped, since the hit test depends on its
    // position.
    bool accepted = ruleTest(*item);
    // Visibility is kept: a zoom item lies hidden in its slot.
    backToSlot(*item);
    if (accepted) {
        playSound("drop");
        re_arrange_fun(*item);
    } else {
        playSound("dropfail");
        refuse(*item);
    }
    draged = false;
    tempMc = {};
}

void Game::refuse(Clip& item) {
    auto found = [this](const ClipRef& ref) {
        return std::find_if(refusals_.begin(), refusals_.end(), [&](const Refusal& r) { return r.item == ref; });
    };
    ClipRef ref = item.ref();
    auto it = found(ref);
    // Only the first refusal stores the look. A second one during the flashes finds the record and
    // so does not take the red look for the item's own.
    if (it == refusals_.end()) {
        refusals_.push_back({ref, item.look(), 0});  // its own look, never a flash's
        it = refusals_.end() - 1;
    }
    uint64_t flash = it->flash = ++flashes_;
    // a later refusal of the same item takes over its flashes
    auto step = [this, found, ref, flash](bool red, bool last) {
        auto r = found(ref);
        if (r == refusals_.end() || r->flash != flash) return;
        if (Clip* c = ref.get()) c->setLook(red ? refusedLook(r->look) : r->look);
        if (last) refusals_.erase(r);
    };
    step(true, false);
    later(130, [step] { step(false, false); });
    later(200, [step] { step(true, false); });
    later(kRefusalMs, [step] { step(false, true); });
}

bool Game::refusing(const Clip& item) const {
    return std::any_of(refusals_.begin(), refusals_.end(), [&](const Refusal& r) { return r.item.is(&item); });
}

// The pointer leaving the stage ends a drag without testing any rule: the item returns to its slot
// with no sound and no refusal flash.
void Game::leave_fun() {
    if (gameEnd) return;
    Clip* item = tempMc.get();
    if (!item || !draged) return;
    rt.p.stage.stopDrag();
    backToSlot(*item);
    draged = false;
    tempMc = {};
    curMc = {};
}

void Game::stag_press_fun() {
    // Only the hand cursor follows the press; it stays hidden all run.
    if (Clip* h = ctl("hand")) {
        Point pt = rt.p.stage.pointer();
        if (h->parent()) pt = h->parent()->stageToLocal(pt);
        h->setPos(pt.x, pt.y);
    }
}

// Gives the number after the stem: "key12" with stem "key" gives 12. A missing number, a leading
// zero or any other character gives 0, so each member has one spelling.
int Game::memberOf(const std::string& name, const std::string& stem) {
    if (stem.empty() || name.size() <= stem.size() || name.compare(0, stem.size(), stem) != 0) return 0;
    std::string rest = name.substr(stem.size());
    // At most six digits, which keeps the number well within an int.
    if (rest.size() > 6 || rest[0] == '0') return 0;
    int k = 0;
    for (char ch : rest) {
        if (ch < '0' || ch > '9') return 0;
        k = k * 10 + (ch - '0');
    }
    return k;
}

// The first rule for this view and item decides alone: if its target is absent, already opened or
// not hit, the drop is refused without trying later rules.
bool Game::ruleTest(Clip& item) {
    int view = viewOfLabel(g().currentLabel());
    const std::string& name = item.name();
    for (auto& r : rt.data.rules) {
        if (r.view != view) continue;
        int k = 0;
        if (!r.item.empty()) {
            if (r.item != name) continue;
        } else {
            k = memberOf(name, r.stem);
            if (k < 1 || k > r.count) continue;  // only members 1..N belong
        }
        Clip* holder = ctl(r.box ? "board6" : "door1");
        Clip* target = holder && r.box ? holder->child("boxmc") : holder;
        if (!holder || !target) return false;
        // A holder takes items only on frame 1; once it has played on from there, drops on it are
        // refused.
        if (holder->currentFrame() != 1 || !Stage::hitTestObject(item, *target)) return false;
        Clip* player = holder;
        if (!r.item.empty()) {
            var().set(name + "_hitted");
            if (r.effect.show)
                if (Clip* slot = target->child(name)) slot->setVisible(true);
        } else {
            std::string member = r.stem + std::to_string(k);
            var().set(member + "_hitted");
            if (Clip* slot = target->child(member)) slot->setVisible(true);
            // A member is accepted even while others are missing, but the effects wait for the
            // full set: with a count of 3, placing 1 and 3 returns here and placing 2 goes on.
            for (int m = 1; m <= r.count; ++m)
                if (!var().isSet(r.stem + std::to_string(m) + "_hitted")) return true;
        }
        if (!r.effect.set.empty()) var().set(r.effect.set);
        if (r.effect.play) player->gotoAndPlay(2);
        // Changing view comes last because it can destroy the holder used just above.
        if (r.effect.go) gotoView(r.effect.go);
        return true;
    }
    return false;
}

// ---- zoom views and container zooms ----

bool Game::onZoomView() const {
    int view = viewOfLabel(g().currentLabel());
    for (auto& z : rt.data.zooms)
        if (z.view == view) return true;
    for (auto& z : rt.data.containers)
        if (z.view == view) return true;
    return false;
}

bool Game::zoomBranch(Clip& item) {
    // On a zoom view items are dragged normally, so they can be dropped on what it shows.
    if (onZoomView()) return false;
    const std::string& name = item.name();
    for (auto& z : rt.data.zooms) {
        if (z.item != name) continue;
        // Remembered so that close_fun can show the item again, just as cframe remembers the frame
        // to return to.
        zomMc = item.ref();
        item.setVisible(false);
        var().cframe = g().currentFrame();
        // Marked as held without a drag, so the coming release passes through reles_fun and
        // returns the item to its slot, still hidden if no rule accepts it.
        tempMc = item.ref();
        draged = true;
        gotoView(z.view);
        return true;
    }
    for (auto& z : rt.data.containers) {
        if (name == z.item) {
            item.setVisible(false);
            if (!var().isSet(z.fullFlag)) {
                tempMc = item.ref();
                draged = true;
                // The pressed item now hangs under invMc, where remove_inv_item does not look;
                // ending the hold here puts it back in the strip first.
                reles_fun();
                remove_inv_item(z.item);
                var().cframe = g().currentFrame();
                gotoView(z.view);
            } else {
                // A full container stays in the bar, merely hidden, until close_fun3 shows it
                // again.
                var().cframe = g().currentFrame();
                tempMc = item.ref();
                draged = true;
                gotoView(z.view);
            }
            return true;
        }
        // the family is the box rule's members 1..N, as for the drop itself
        int n = 0;
        // Without a matching box rule n stays 0 and no item counts as a member.
        for (auto& r : rt.data.rules)
            if (r.box && r.view == z.view && r.stem == z.stem) n = r.count;
        if (int k = memberOf(name, z.stem); k >= 1 && k <= n) {
            // Pressing a part that belongs in the container opens the container's view with the
            // part in hand. The container leaves the bar meanwhile, and close_fun3 sends the box
            // back.
            remove_inv_item(z.item);
            var().cframe = g().currentFrame();
            tempMc = item.ref();
            draged = true;
            gotoView(z.view);
            return true;
        }
    }
    return false;
}

// Each zoom view has its own close button, bound to its own close: a close only ever runs on its view.
void Game::close_fun(const ZoomItem& z) {
    playSound("button");
    // Once the content flag is set the item is used up and leaves the bar; until then closing only
    // makes it visible again.
    if (!z.contentFlag.empty() && var().isSet(z.contentFlag))
        remove_inv_item(z.item);
    else if (Clip* zm = zomMc.get())
        zm->setVisible(true);
    if (Clip* cb = ctl("closebtn")) cb->setVisible(false);
    g().gotoAndStop(int(var().cframe));
}

void Game::close_fun3(const ContainerZoom& z) {
    playSound("button");
    Clip* board = ctl("board6");
    Clip* box = board ? board->child("boxmc") : nullptr;
    // A box that is not full flies back to the bar at each close. A full one flies once, guarded
    // by boxmcTaken; after that its item is already in the bar and only needs showing.
    if (var().isSet(z.fullFlag)) {
        if (!var().isSet("boxmcTaken")) {
            var().set("boxmcTaken");
            if (box) inv_fun(*box);
        } else {
            for (size_t i = 1; i < invArr.size(); ++i)
                if (Clip* c = invArr[i].get(); c && c->name() == z.item) c->setVisible(true);
        }
    } else if (box) {
        inv_fun(*box);
    }
    if (Clip* cb = ctl("closebtn")) cb->setVisible(false);
    // The jump comes after inv_fun, which has by then moved the box from the board to invMc, so it
    // does not go away with the view.
    g().gotoAndStop(int(var().cframe));
}

}  // namespace esc::rt
