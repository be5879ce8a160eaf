/*
 * Runs a tree of clips on a fixed clock of ticks. Each tick handles queued input, due timers,
 * tweens, playing clips and frame handlers in that order, then redraws if something changed, and
 * runs deferred work last. Handlers may remove clips, timers or bindings while a loop is calling
 * them, so the loops work from snapshots, references or ids and look again before each use. The
 * same lists of pending work tell when the next useful tick is, so that idle ticks can be skipped.
 */
#include "platform/stage.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace esc {

// Maps progress 0 to 0 and 1 to 1 on every curve; values outside that range are clamped. Halfway,
// QuadOut gives 0.75.
double applyEase(Ease e, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (e) {
        case Ease::Linear: return t;
        case Ease::QuadOut: return 1 - (1 - t) * (1 - t);
        case Ease::CubicOut: return 1 - std::pow(1 - t, 3);
        case Ease::QuintOut: return 1 - std::pow(1 - t, 5);
        case Ease::CircIn: return 1 - std::sqrt(1 - t * t);
        case Ease::BounceIn: {
            // Four parabolas, each moving u to its own centre before squaring it. The curve in is
            // this one run backwards: t = 0.5 falls in the second piece, which gives 0.765625, so
            // the result is 0.234375.
            auto out = [](double u) {
                const double n = 7.5625, d = 2.75;
                if (u < 1 / d) return n * u * u;
                if (u < 2 / d) return u -= 1.5 / d, n * u * u + 0.75;
                if (u < 2.5 / d) return u -= 2.25 / d, n * u * u + 0.9375;
                return u -= 2.625 / d, n * u * u + 0.984375;
            };
            return 1 - out(1 - t);
        }
    }
    return t;
}

// A rate that is not positive would break the division in the clock, so 30 takes its place.
Stage::Stage(Trace& trace, double fps) : trace_(trace), fps_(fps > 0 ? fps : 30) {
    rootDef_.kind = "stage";
    rootDef_.width = kWidth;
    rootDef_.height = kHeight;
    rootDef_.autoPlay = false;
    // The root keeps a pointer to rootDef_, which therefore has to be filled in first and outlive
    // it.
    root_ = std::make_shared<Clip>(*this, &rootDef_, "root", 0);
    spareTimers_.reserve(kSpareTimers);
}

Stage::~Stage() {
    setWaker(nullptr);
    // Clips first: their destructors report to the stage.
    root_->markDead();
    root_.reset();
    timers_.clear();
    tweens_.clear();
    stageBindings_.clear();
    // Work deferred earlier, or while the clips were torn down, still runs, but with no root left.
    runDeferred();
}

// autoPlay is applied before the first frame is built and new scripts run, so a script that stops
// the clip has the last word. The clip comes back without a parent.
ClipPtr Stage::create(const ClipDef& def, const std::string& name, ScopeId scope, const Props* props) {
    auto c = std::make_shared<Clip>(*this, &def, name, scope);
    if (props) c->applyProps(*props);
    c->setPlaying(def.autoPlay);
    c->buildFrameOne();
    Clip::runNewScripts({ClipRef(c)});
    return c;
}

double Stage::nextTickTime() const { return tickTime(ticks_ + 1); }

// ---- scheduling ----

uint64_t Stage::firstTickAt(double ms) const {
    // Gives the first tick whose time is at or after ms: at 30 frames a second 100 ms gives 3 and
    // 101 ms gives 4. The negated tests also catch NaN, and UINT64_MAX stands for a time too far
    // off to count.
    if (!(ms > 0)) return 0;
    double k = std::ceil(ms * fps_ / 1000.0);
    if (!(k < 1e18)) return UINT64_MAX;
    auto t = uint64_t(k);
    // the same arithmetic as the tick's clock, whatever ceil made of the rounding
    while (t > 0 && tickTime(t - 1) >= ms) --t;
    while (tickTime(t) < ms) ++t;
    return t;
}

// playing_ also holds clips outside the tree. They do not advance, so they are no reason to wake;
// only a walk up to the root tells them apart.
bool Stage::playsOnStage() const {
    for (const Clip* c : playing_) {
        const Clip* at = c;
        while (at->parent_) at = at->parent_;
        if (at == root_.get()) return true;
    }
    return false;
}

// Without a renderer a pending redraw does not count: a tick would not clear it, so it would ask
// for every tick.
bool Stage::askedFromOutside() const { return !inputs_.empty() || (dirty_ && renderer_) || feedbackDue_; }

// Gives the number of the next tick that has work, or UINT64_MAX when nothing is pending. Work
// that goes on from frame to frame wants the very next tick; only timers and handlers with a due
// time can wait longer.
uint64_t Stage::nextWakeTick(bool fromOutside) const {
    const uint64_t next = ticks_ + 1;
    if (fromOutside && askedFromOutside()) return next;
    if (followUp_ || !deferred_.empty() || !tweens_.empty() || playsOnStage()) return next;
    double due = kNever;
    // The map is scanned rather than the queue because the queue may still hold keys of cancelled
    // timers.
    for (auto& [id, t] : timers_) due = std::min(due, t.due);
    for (auto& b : stageBindings_)
        if (b.type == EventType::EnterFrame) {
            // A frame handler without a due time wants every tick.
            if (!b.due) return next;
            due = std::min(due, b.due());
        }
    if (due == kNever) return UINT64_MAX;
    // Something overdue gives a tick already past, and the earliest that can still run is the next
    // one.
    return std::max(next, firstTickAt(due));
}

double Stage::nextWake() const {
    uint64_t k = nextWakeTick(true);
    return k == UINT64_MAX ? kNever : tickTime(k);
}

// Moves the clock over ticks without work and returns how many. At 30 frames a second from tick 0
// with nothing pending, ms = 110 skips three ticks, as the fourth comes at about 133 ms. With a
// timer due at 90 ms it skips only two, and tick 3 fires the timer.
uint64_t Stage::skipIdle(double ms) {
    bool outside = askedFromOutside();
    // Input and redraws asked for from outside since the last tick came after the last call, at
    // ms at the latest: the ticks before ms have no work and the first at or after it takes them.
    // Seen at the last call already, they came before it: no tick may be passed over now.
    bool seen = outside && outsideSeen_;
    outsideSeen_ = outside;
    if (seen || !(ms >= 0)) return 0;
    uint64_t last = firstTickAt(ms);
    if (last == UINT64_MAX) return 0;
    // the last tick at or before ms (tick 0 is at 0), or before it for what came from outside
    if (tickTime(last) > ms || (outside && last > 0)) --last;
    uint64_t wake = nextWakeTick(false);
    // The tick that has the work must go through tick() itself, so the skip ends one before it.
    if (wake != UINT64_MAX) last = std::min(last, wake - 1);
    if (last <= ticks_) return 0;
    uint64_t n = last - ticks_;
    ticks_ = last;
    now_ = tickTime(ticks_);
    advanceEpoch_ += n;  // as the ticks passed over would have
    return n;
}

void Stage::tick() {
    ++ticks_;
    now_ = tickTime(ticks_);
    // Cleared at the start because runDeferred at the end of this same tick may set followUp_
    // again for the next one.
    followUp_ = outsideSeen_ = false;
    std::vector<Input> ins;
    // The queue is swapped out, so input that a handler queues waits for the next tick.
    ins.swap(inputs_);
    for (auto& in : ins) dispatchInput(in);
    fireTimers();
    stepTweens();
    advanceClips();
    dispatchStage(EventType::EnterFrame, pointer_.x, pointer_.y);
    // Comes after everything that moves clips and before the draw, so highlights match the final
    // positions and appear in the same picture.
    if (feedbackDue_) {
        updateFeedback();
        feedbackDue_ = false;
    }
    // Without a renderer dirty_ stays set, so the first tick that has one draws.
    if (renderer_ && dirty_) {
        renderer_->draw(*this);
        ++draws_;
        dirty_ = false;
    }
    // Last, when no loop above is still walking clips or handlers. What this work changes is drawn
    // on the next tick, which followUp_ asks for.
    runDeferred();
}

// Draws at once even if nothing is marked as changed, without moving the clock or running any
// handler.
void Stage::redrawNow() {
    if (!renderer_) return;
    renderer_->draw(*this);
    ++draws_;
    dirty_ = false;
}

// ---- input ----

void Stage::pointerDown(double x, double y, int finger) { inputs_.push_back({Input::Down, x, y, finger, Key::Other}); }
void Stage::pointerMove(double x, double y, int finger) { inputs_.push_back({Input::Move, x, y, finger, Key::Other}); }
void Stage::pointerUp(double x, double y, int finger) { inputs_.push_back({Input::Up, x, y, finger, Key::Other}); }
void Stage::pointerLeave() { inputs_.push_back({Input::Leave, 0, 0, 0, Key::Other}); }
void Stage::keyDown(Key k) { inputs_.push_back({Input::KeyPress, 0, 0, 0, k}); }

void Stage::dispatchInput(const Input& in) {
    switch (in.kind) {
        case Input::Down: {
            // While one finger is down, presses, moves and releases of the others are ignored.
            if (downFinger_ >= 0) return;  // only the first finger counts
            downFinger_ = in.finger;
            // Finger 0 counts as the mouse, the only pointer that gets hover feedback.
            mouse_ = in.finger == 0;
            pointer_ = {in.x, in.y};
            moveDrag();
            updateHover(pointer_);
            // Tested after the drag and the hover handlers, since both can change what lies under
            // the pointer.
            Clip* t = hitTest(pointer_);
            // Kept as a reference, because a handler may destroy the clip before the release that
            // would make it a click.
            pressed_ = t ? t->ref() : ClipRef();
            Clip* control = controlOf(t);
            pressedControl_ = control ? control->ref() : ClipRef();
            bubble(t, EventType::Press, in.x, in.y);
            dispatchStage(EventType::StagePress, in.x, in.y);
            break;
        }
        case Input::Move: {
            if (downFinger_ >= 0 && in.finger != downFinger_) return;
            mouse_ = in.finger == 0;
            pointer_ = {in.x, in.y};
            moveDrag();
            updateHover(pointer_);
            dispatchStage(EventType::StageMove, in.x, in.y);
            break;
        }
        case Input::Up: {
            if (downFinger_ < 0 || in.finger != downFinger_) return;
            downFinger_ = -1;
            pointer_ = {in.x, in.y};
            moveDrag();
            Clip* t = hitTest(pointer_);
            ClipRef target = t ? t->ref() : ClipRef();
            // The press is copied and cleared before any handler runs, so the handlers already
            // find the stage in its released state.
            ClipRef pressed = pressed_;
            pressed_ = {};
            pressedControl_ = {};
            bubble(t, EventType::Release, in.x, in.y);
            dispatchStage(EventType::StageRelease, in.x, in.y);
            // A click needs the press and the release on the same clip, still there after the
            // release handlers. It comes after both release events.
            if (Clip* c = target.get(); c && pressed.is(c)) bubble(c, EventType::Click, in.x, in.y);
            updateHover(pointer_);
            break;
        }
        case Input::Leave: {
            // The press is given up without a Release or a Click.
            downFinger_ = -1;
            pressed_ = {};
            pressedControl_ = {};
            mouse_ = false;
            // A point far off the screen hits nothing, so the clips hovered so far get their
            // RollOut. pointer_ itself keeps the last real position.
            updateHover({-1e9, -1e9});
            dispatchStage(EventType::StageLeave, pointer_.x, pointer_.y);
            break;
        }
        case Input::KeyPress: dispatchStage(EventType::KeyDown, pointer_.x, pointer_.y, in.key); break;
    }
    invalidate();
}

void Stage::bubble(Clip* target, EventType type, double x, double y) {
    if (!target) return;
    std::vector<ClipPtr> chain;
    // The whole line of ancestors is held by owning pointers before the first handler runs. One
    // that removes a clip therefore cannot cut the chain short, and only clips that have died are
    // passed over.
    for (Clip* c = target; c; c = c->parent()) chain.push_back(c->shared_from_this());
    Event e;
    e.type = type;
    e.target = ClipRef(chain.front());
    e.stageX = x;
    e.stageY = y;
    for (auto& c : chain)
        if (!c->dead()) c->dispatch(e);
}

// Compares the old chain of hovered clips with the new one and tells only those that changed.
// Moving between two siblings gives one a RollOut and the other a RollOver, while their parent
// hears nothing. RollOut goes from the innermost clip outwards, RollOver from the outermost
// inwards.
void Stage::updateHover(Point p) {
    std::vector<ClipRef> chain;
    for (Clip* c = hitTest(p); c; c = c->parent()) chain.push_back(c->ref());
    auto contains = [](const std::vector<ClipRef>& v, Clip* c) {
        for (auto& r : v)
            if (r.is(c)) return true;
        return false;
    };
    std::vector<ClipRef> old;
    old.swap(hoverChain_);
    // Stored before any handler is called, so a hover update made from within one starts from the
    // new chain.
    hoverChain_ = chain;
    for (auto& r : old)
        if (Clip* c = r.get(); c && !contains(chain, c)) {
            Event e;
            e.type = EventType::RollOut;
            e.target = r;
            e.stageX = p.x, e.stageY = p.y;
            c->dispatch(e);
        }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (Clip* c = it->get(); c && !contains(old, c)) {
            Event e;
            e.type = EventType::RollOver;
            e.target = *it;
            e.stageX = p.x, e.stageY = p.y;
            c->dispatch(e);
        }
}

// The width test leaves out listeners as wide as the stage, which would otherwise light up as a
// whole.
bool Stage::isControl(const Clip& c) { return (c.listens() || c.buttonMode()) && c.stageBounds().w < kWidth; }

Clip* Stage::controlOf(Clip* hit) {
    for (Clip* c = hit; c; c = c->parent())
        if (isControl(*c)) return c;
    return nullptr;
}

// Hover shows only for the mouse with nothing held down. The pressed look shows only while the
// pointer is over the control where the press began: sliding off removes it and sliding back
// restores it.
void Stage::updateFeedback() {
    bool down = downFinger_ >= 0;
    Clip* over = mouse_ || down ? controlOf(hitTest(pointer_)) : nullptr;
    if (over && over == drag_.get()) over = nullptr;  // in flight, the item is its own feedback
    Clip* hover = mouse_ && !down ? over : nullptr;
    Clip* press = down && pressedControl_.is(over) ? over : nullptr;
    // Only the clips whose state changed are due a redraw.
    auto show = [this](ClipRef& shown, Clip* c) {
        Clip* old = shown.get();
        if (old == c) return;
        shown = c ? c->ref() : ClipRef();
        if (old) changed(*old);
        if (c) changed(*c);
    };
    show(hovered_, hover);
    show(pressedShown_, press);
}

// The clip jumps to the pointer at once rather than at the next move.
void Stage::startDrag(Clip& c) {
    drag_ = c.ref();
    moveDrag();
}

void Stage::stopDrag() { drag_ = {}; }

// Centres the clip on the pointer in its parent's coordinates: with the pointer at 100,50 a clip
// of 40 by 20 goes to 80,40. A clip without a parent has no such coordinates and stays put.
void Stage::moveDrag() {
    Clip* c = drag_.get();
    if (!c || !c->parent()) return;
    Point local = c->parent()->stageToLocal(pointer_);
    c->setPos(local.x - c->width() / 2, local.y - c->height() / 2);
}

// Finds the topmost clip at a point. Children are tried from the last back, because later ones are
// drawn over earlier ones, and before the clip itself, which lies beneath them. A mask limits by
// its bounds, not its shape. With mouseChildren off the clip can still be hit itself.
Clip* Stage::hitIn(Clip& c, Point p) {
    if (!c.visible() || c.isMask()) return nullptr;
    if (Clip* m = c.mask(); m && !m->stageBounds().contains(p.x, p.y)) return nullptr;
    if (c.mouseChildren()) {
        for (size_t i = c.numChildren(); i-- > 0;) {
            Clip* k = c.childAt(i);
            if (Clip* hit = hitIn(*k, p)) return hit;
        }
    }
    if (c.mouseEnabled() && c.look().shape != Shape::None && c.stageBounds().contains(p.x, p.y)) return &c;
    return nullptr;
}

Clip* Stage::hitTest(Point p) {
    // Nothing off the design screen can be touched, such as a dialog parked below it.
    if (p.x < 0 || p.y < 0 || p.x >= kWidth || p.y >= kHeight) return nullptr;
    // The root has no look, so it is never a target itself; its switches still hold for its children.
    return hitIn(*root_, p);
}

// The path "panel.close" matches a clip named close whose direct parent is panel, at any depth.
// The search runs on to the end, so the last match in drawing order wins. A hidden clip rules out
// everything inside it.
Clip* Stage::findIn(Clip& c, const std::vector<std::string>& path) {
    Clip* found = nullptr;
    for (size_t i = 0; i < c.numChildren(); ++i) {
        Clip* k = c.childAt(i);
        if (!k->visible()) continue;
        if (k->name() == path.back()) {
            // the rest of the path names the ancestors, nearest last
            bool ok = true;
            Clip* a = k->parent();
            for (size_t j = path.size() - 1; j-- > 0;) {
                if (!a || a->name() != path[j]) {
                    ok = false;
                    break;
                }
                a = a->parent();
            }
            if (ok) found = k;
        }
        if (Clip* deeper = findIn(*k, path)) found = deeper;
    }
    return found;
}

Clip* Stage::findVisible(const std::string& path) {
    std::vector<std::string> parts;
    std::stringstream ss(path);
    for (std::string s; std::getline(ss, s, '.');) parts.push_back(s);
    // An empty path has no parts, and findIn needs a last one to compare.
    if (parts.empty()) return nullptr;
    return findIn(*root_, parts);
}

// ---- what a change can show ----

Point captionOverhang(const Look& look, const std::string& text, double w, double h) {
    // Estimates, without measuring glyphs, how far a caption can stick out of its box on each
    // side, counting each character as a full em. No text or an invisible colour gives no
    // overhang.
    if (text.empty() || !look.textColor.visible()) return {0, 0};
    double em = std::max(1, look.fontSize) * 1.05 + 1;
    bool wraps = w >= look.fontSize;
    double widest = 0, lines = 0;
    size_t start = 0;
    // The test includes the end of the text, so an empty last line after a newline is counted as
    // well.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        double chars = 0;
        // Counts characters rather than bytes by passing over the UTF-8 continuation bytes; a
        // two-byte letter counts once.
        for (size_t i = start; i < end; ++i) chars += (uint8_t(text[i]) & 0xC0) != 0x80;
        double width = chars * em;
        // Wrapped text is given generous room. With font size 20 the em is 22, so five characters
        // take 110; in a box 50 wide that counts as 2 * 3 + 1 = 7 lines with a widest line of 72,
        // an overhang of 11 on each side.
        if (wraps && width > w) {
            lines += 2 * std::ceil(width / w) + 1;
            widest = std::max(widest, w + em);
        } else {
            lines += 1;
            widest = std::max(widest, width);
        }
        start = end + 1;
    }
    double tall = lines * em * 1.3;
    return {std::max(0.0, (widest - w) / 2), std::max(0.0, (tall - h) / 2)};
}

// Tells whether a change to the clip can alter the picture. A mask only has to be on the stage, as
// it shapes what another clip shows whatever its own visibility. Otherwise one hidden or fully
// transparent ancestor is enough to rule it out.
bool Stage::shows(const Clip& c) const {
    const Clip* top = &c;
    if (c.isMask_) {
        while (top->parent_) top = top->parent_;
        return top == root_.get();
    }
    for (const Clip* a = &c; a; a = a->parent_) {
        if (!a->visible_ || a->alpha_ <= 0) return false;
        top = a;
    }
    return top == root_.get() && reachesScreen(c);
}

bool Stage::reachesScreen(const Clip& c) const {
    Rect b = c.stageBounds();
    // in stage units: the parents' scale applies to the clip's caption and its glow
    double sx = 1, sy = 1;
    for (const Clip* a = c.parent_; a; a = a->parent_) sx *= std::abs(a->scaleX()), sy *= std::abs(a->scaleY());
    double mx = 1, my = 1;  // pixel rounding at the edges
    for (const Glow& g : c.filters_) mx = std::max(mx, g.blurX / 2 * sx + 1), my = std::max(my, g.blurY / 2 * sy + 1);
    Point over = captionOverhang(c.look_, c.look_.captionAt(c.frame_), c.w_, c.h_);
    mx += over.x * sx, my += over.y * sy;
    // The box is grown on every side by the largest glow and the caption's overhang, so a clip
    // just off the screen whose glow reaches in still counts.
    Rect reach{b.x - mx, b.y - my, b.w + 2 * mx, b.h + 2 * my};
    if (reach.overlaps({0, 0, kWidth, kHeight})) return true;
    // Children may lie outside their parent's bounds, so a parent off the screen does not settle
    // it for them.
    for (auto& k : c.children_)
        if ((k->visible_ && k->alpha_ > 0) || k->isMask_)
            if (reachesScreen(*k)) return true;
    return false;
}

// ---- timers ----

TimerId Stage::addTimer(double ms, double interval, std::function<void()> fn, ScopeId scope, ClipRef owner) {
    TimerId id = ++lastTimer_;
    // hasOwner records that an owner was given. Later the reference alone could not tell a timer
    // that never had one from a timer whose owner is gone.
    Timer t{id, now_ + std::max(0.0, ms), interval, ++timerSeq_, scope, owner, !owner.empty(), std::move(fn)};
    timerQueue_.push({t.due, t.seq, id});
    if (spareTimers_.empty()) {
        timers_.emplace(id, std::move(t));
        return id;
    }
    // Reuses a map node kept by dropTimer, so timers that come and go need no new one each time. A
    // key can be changed only while its node is outside the map.
    auto node = std::move(spareTimers_.back());
    spareTimers_.pop_back();
    node.key() = id;
    node.mapped() = std::move(t);
    timers_.insert(std::move(node));
    return id;
}

// The timer's key stays in the queue, where fireTimers passes over it when it finds no such id.
// The iterator is not usable afterwards.
void Stage::dropTimer(std::map<TimerId, Timer>::iterator it) {
    if (spareTimers_.size() == kSpareTimers) {
        timers_.erase(it);
        return;
    }
    auto node = timers_.extract(it);
    node.mapped().fn = nullptr;  // what its handler holds goes now
    node.mapped().owner = ClipRef{};
    spareTimers_.push_back(std::move(node));
}

TimerId Stage::setTimeout(double ms, std::function<void()> fn, ScopeId scope, ClipRef owner) {
    // An interval of 0 marks a timer that fires once.
    return addTimer(ms, 0, std::move(fn), scope, owner);
}

TimerId Stage::setInterval(double ms, std::function<void()> fn, ScopeId scope, ClipRef owner) {
    // At least 1 ms, so that an interval of 0 is not taken for a timer that fires once.
    return addTimer(ms, std::max(1.0, ms), std::move(fn), scope, owner);
}

void Stage::clearTimer(TimerId id) {
    auto it = timers_.find(id);
    if (it != timers_.end()) dropTimer(it);
}

void Stage::fireTimers() {
    // Timers started while these fire wait for the next tick: one that restarts itself cannot hold the tick.
    const uint64_t startedBefore = timerSeq_;
    // The buffer is moved out and handed back at the end, which keeps its memory from tick to
    // tick.
    std::vector<TimerKey> later = std::move(laterTimers_);
    later.clear();
    while (!timerQueue_.empty() && timerQueue_.top().due <= now_) {
        TimerKey k = timerQueue_.top();
        timerQueue_.pop();
        if (k.seq > startedBefore) {
            later.push_back(k);
            continue;
        }
        auto it = timers_.find(k.id);
        if (it == timers_.end() || it->second.due != k.due) continue;  // cancelled or moved
        Timer& t = it->second;
        // The owner is gone, so the timer goes too, without a call.
        if (t.hasOwner && !t.owner) {
            dropTimer(it);
            continue;
        }
        auto fn = std::move(t.fn);  // the handler may clear its own timer
        // A timer that fires once is dropped before its handler runs. A repeating one is queued
        // again first: with an interval of 10 ms and ticks 33 ms apart, its next due time is put
        // just after now, so it fires once in each tick.
        if (t.interval <= 0) {
            dropTimer(it);
            fn();
        } else {
            // at most once a tick, however far behind
            t.due = std::max(t.due + t.interval, now_ + 1e-6);
            timerQueue_.push({t.due, t.seq, t.id});
            fn();
            // The handler may have cleared its own timer, so t cannot be trusted to exist and is
            // looked up again before the function goes back.
            auto again = timers_.find(k.id);
            if (again != timers_.end()) again->second.fn = std::move(fn);
        }
    }
    for (auto& k : later) timerQueue_.push(k);
    laterTimers_ = std::move(later);
}

// ---- tweens ----

static double getProp(const Clip& c, TweenProp p) {
    switch (p) {
        case TweenProp::X: return c.x();
        case TweenProp::Y: return c.y();
        case TweenProp::Width: return c.width();
        case TweenProp::Height: return c.height();
        case TweenProp::Alpha: return c.alpha();
    }
    return 0;
}

static void setProp(Clip& c, TweenProp p, double v) {
    switch (p) {
        case TweenProp::X: c.setX(v); break;
        case TweenProp::Y: c.setY(v); break;
        case TweenProp::Width: c.setWidth(v); break;
        case TweenProp::Height: c.setHeight(v); break;
        case TweenProp::Alpha: c.setAlpha(v); break;
    }
}

// A property of a clip has one tween at a time: a new one replaces the old and starts from the
// present value. With no duration the value is set at once.
void Stage::tween(Clip& c, TweenProp p, double to, double ms, Ease ease, ScopeId scope, double blur) {
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                                 [&](const Tween& t) { return t.prop == p && t.clip.is(&c); }),
                  tweens_.end());
    if (ms <= 0) return setProp(c, p, to);
    tweens_.push_back({c.ref(), p, getProp(c, p), to, now_, ms, ease, scope, blur});
}

bool Stage::tweening(const Clip& c, TweenProp p) const {
    for (auto& t : tweens_)
        if (t.prop == p && t.clip.is(&c)) return true;
    return false;
}

void Stage::stepTweens() {
    if (tweens_.empty()) return;
    for (auto& t : tweens_) {
        Clip* c = t.clip.get();
        if (!c) {
            // A negative duration marks the tween as finished; erasing it here would upset the
            // loop.
            t.ms = -1;
            continue;
        }
        double u = (now_ - t.start) / t.ms;
        if (u >= 1) {
            // The end value is set exactly instead of being computed, so rounding leaves no trace.
            setProp(*c, t.prop, t.to);
            t.ms = -1;
        } else {
            // A linear tween from 0 to 100 over 200 ms stands at 25 after 50 ms.
            setProp(*c, t.prop, t.from + (t.to - t.from) * applyEase(t.ease, u));
        }
    }
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return t.ms < 0; }),
                  tweens_.end());
}

// ---- playing clips ----

void Stage::playingChanged(Clip& c, bool playing) {
    // Each clip remembers its slot in playing_, so it can be taken out without a search: the last
    // entry moves into the gap and learns its new slot. The order of the list therefore means
    // nothing.
    if (playing) {
        c.playSlot_ = playing_.size();
        playing_.push_back(&c);
        return;
    }
    size_t i = c.playSlot_;
    // The slot may be stale for a clip that is not in the list, so it is checked against the
    // entry.
    if (i >= playing_.size() || playing_[i] != &c) return;
    playing_[i] = playing_.back();
    playing_[i]->playSlot_ = i;
    playing_.pop_back();
}

void Stage::advanceClips() {
    if (playing_.empty()) {
        ++advanceEpoch_;
        return;
    }
    // Parents before children, in drawing order: the playing clips on the stage, sorted by
    // their paths from the root. A clip made or sent to a frame since the last advance (by
    // input, a timer or an earlier clip of this pass) shows that frame first.
    advances_.clear();
    paths_.clear();
    for (Clip* c : playing_) {
        auto begin = uint32_t(paths_.size());
        const Clip* at = c;
        // The child indexes are gathered from the clip up to the root, then reversed below.
        // Sorted, the paths 0, then 0 2, then 1 put a parent before its child and an earlier
        // sibling's whole subtree before the next sibling.
        for (; at->parent_; at = at->parent_) paths_.push_back(uint32_t(at->parent_->childIndex(at)));
        if (at != root_.get()) {
            paths_.resize(begin);  // not on the stage: it waits
            continue;
        }
        std::reverse(paths_.begin() + begin, paths_.end());
        advances_.push_back({c, begin, uint32_t(paths_.size())});
    }
    std::sort(advances_.begin(), advances_.end(), [this](const Advance& a, const Advance& b) {
        return std::lexicographical_compare(paths_.begin() + a.begin, paths_.begin() + a.end, paths_.begin() + b.begin,
                                            paths_.begin() + b.end);
    });
    order_.clear();
    // Advancing one clip can destroy others or change playing_, so the pass runs over references
    // taken beforehand.
    for (auto& a : advances_) order_.push_back(a.clip->ref());
    for (auto& r : order_)
        if (Clip* c = r.get(); c && c->isPlaying() && c->shownEpoch_ != advanceEpoch_) c->nextFrame();
    order_.clear();
    ++advanceEpoch_;
}

// ---- stage handlers ----

void Stage::on(EventType type, const std::string& key, Handler h, ScopeId scope) {
    // A second handler under the same type and key is ignored and the first one stays.
    for (auto& b : stageBindings_)
        if (b.type == type && b.key == key) return;
    stageBindings_.push_back({type, key, std::make_shared<Handler>(std::move(h)), scope, {}});
}

// `due` only tells nextWakeTick how long the stage may idle. The handler still runs on every tick
// that does take place.
void Stage::onFrame(const std::string& key, Handler h, ScopeId scope, std::function<double()> due) {
    for (auto& b : stageBindings_)
        if (b.type == EventType::EnterFrame && b.key == key) return;
    stageBindings_.push_back({EventType::EnterFrame, key, std::make_shared<Handler>(std::move(h)), scope, std::move(due)});
}

void Stage::off(EventType type, const std::string& key) {
    stageBindings_.erase(std::remove_if(stageBindings_.begin(), stageBindings_.end(),
                                        [&](const StageBinding& b) { return b.type == type && b.key == key; }),
                         stageBindings_.end());
}

bool Stage::hasHandler(EventType type, const std::string& key) const {
    for (auto& b : stageBindings_)
        if (b.type == type && b.key == key) return true;
    return false;
}

void Stage::dispatchStage(EventType type, double x, double y, Key key) {
    // A snapshot buffer for each depth of dispatch (one thread runs the stages), kept: every
    // frame's dispatch reuses it rather than allocating one.
    using Snapshot = std::vector<std::shared_ptr<Handler>>;
    // The snapshots are held by pointer so that a nested dispatch, which may add one, does not
    // move the buffer an outer loop is reading.
    thread_local std::vector<std::unique_ptr<Snapshot>> snapshots;
    thread_local size_t depth_ = 0;
    if (depth_ == snapshots.size()) snapshots.push_back(std::make_unique<Snapshot>());
    auto& snap = *snapshots[depth_];
    snap.clear();
    for (auto& b : stageBindings_)
        if (b.type == type) snap.push_back(b.fn);
    if (snap.empty()) return;
    // Steps the depth back and lets go of the handlers even if one of them throws.
    struct Depth {
        size_t& d;
        Snapshot& snap;
        ~Depth() {
            --d;
            snap.clear();
        }
    } depth{++depth_, snap};
    Event e;
    e.type = type;
    e.stageX = x;
    e.stageY = y;
    e.key = key;
    // The snapshot shares ownership, so a handler that removes itself stays alive until it
    // returns. Handlers added meanwhile wait for the next dispatch.
    for (auto& fn : snap) {
        // A handler removed by an earlier one (or with its scope) does not run.
        bool bound = false;
        for (auto& b : stageBindings_)
            if (b.fn == fn) {
                bound = true;
                break;
            }
        if (bound) (*fn)(e);
    }
}

// ---- scopes and deferred work ----

void Stage::cancelScope(ScopeId s) {
    for (auto it = timers_.begin(); it != timers_.end();) {
        // The next position is taken first because dropTimer invalidates this one.
        auto next = std::next(it);
        if (it->second.scope == s) dropTimer(it);
        it = next;
    }
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.scope == s; }),
                  tweens_.end());
    stageBindings_.erase(std::remove_if(stageBindings_.begin(), stageBindings_.end(),
                                        [&](const StageBinding& b) { return b.scope == s; }),
                         stageBindings_.end());
    // The hooks run once the scope's own timers, tweens and handlers are gone.
    for (auto& hook : scopeHooks_) hook(s);
}

void Stage::defer(std::function<void()> fn) { deferred_.push_back(std::move(fn)); }

void Stage::runDeferred() {
    // Deferred work may have changed anything, so the next tick must not be skipped.
    if (!deferred_.empty()) followUp_ = true;
    // Work may defer more work, which runs in another round before this returns. The swap lets
    // deferred_ grow while the batch runs; work that keeps deferring itself would never let the
    // loop end.
    while (!deferred_.empty()) {
        std::vector<std::function<void()>> work;
        work.swap(deferred_);
        for (auto& fn : work) fn();
    }
}

}  // namespace esc
