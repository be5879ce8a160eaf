/*
 * Builds a tree of timeline-driven clips from shared definitions and keeps the stage told of what
 * changes. A ClipDef gathers labels, frame scripts and placements; a Clip reads them to create and
 * destroy its children as its frame moves. Each goto that changes frame, and nextFrame(), ends in
 * arrive(), which switches the frame, lets reconcile() swap the children, then runs the scripts,
 * new children's first. Scripts and event handlers may move or destroy the very clip that runs
 * them, so such methods hold a shared pointer to it and test dead_ again afterwards.
 */
#include "platform/clip.h"

#include <algorithm>

#include "platform/stage.h"

namespace esc {

// ---- ClipDef ----

ClipDef& ClipDef::label(const std::string& name, int frame) {
    // kept in frame order, a label after those of its frame: no sort of the whole list each time
    auto at = std::upper_bound(labels.begin(), labels.end(), frame, [](int f, auto& l) { return f < l.second; });
    labels.emplace(at, name, frame);
    return *this;
}

// Frames count from 1 and the list from 0, so a frame below 1 is ignored. A script for frame 5 of
// an empty definition leaves four empty slots, which runScript() skips, and raises frames to 5 so
// that the timeline reaches it.
ClipDef& ClipDef::script(int frame, FrameScript fn) {
    if (frame < 1) return *this;
    if (scripts.size() < size_t(frame)) scripts.resize(frame);
    scripts[frame - 1] = std::move(fn);
    if (frames < frame) frames = frame;
    return *this;
}

// The order of these calls matters: a placement's index here becomes its child's placementIndex,
// which settles the drawing order.
ClipDef& ClipDef::place(Placement p) {
    if (frames < p.last) frames = p.last;
    placements.push_back(std::move(p));
    return *this;
}

int ClipDef::frameOf(const std::string& l) const {
    for (auto& [name, frame] : labels)
        if (name == l) return frame;
    return 0;
}

// The last label at or before the frame: with a at 1 and b at 10, frame 9 gives a and frame 10
// gives b. Before the first label it is empty. Stopping early relies on label() keeping the list
// in frame order.
std::string ClipDef::labelAt(int frame) const {
    std::string out;
    for (auto& [name, f] : labels) {
        if (f > frame) break;
        out = name;
    }
    return out;
}

void ClipDef::complete() const {
    if (!later) return;
    auto fill = std::move(later);
    // Cleared before the call, so that the filling runs once even if it leads back here.
    later = nullptr;
    fill(const_cast<ClipDef&>(*this));  // no clip of it lives yet, so none sees it change
}

// ---- Clip ----

Clip::Clip(Stage& stage, const ClipDef* def, std::string name, ScopeId scope)
    : stage_(&stage), def_(def), name_(std::move(name)), scope_(scope) {
    shownEpoch_ = stage.advanceEpoch();
    if (def_) {
        // Must come before the reads below, since the size, look and state maker may be set only
        // by the deferred filling.
        def_->complete();
        w_ = w0_ = def_->width;
        h_ = h0_ = def_->height;
        look_ = def_->look;
        if (def_->makeState) state_ = def_->makeState();
    }
}

Clip::~Clip() {
    // Only for a clip dropped while still alive: markDead() has already reported the others.
    if (playing_ && !dead_ && totalFrames() > 1) stage_->playingChanged(*this, false);
}

Clip* Clip::inert() {
    // Its own stage, so nothing done to it reaches a real one.
    static Trace trace;
    // Declared before the clip, so it is destroyed after it; the clip keeps a pointer to this
    // stage.
    static Stage limbo(trace);
    static ClipPtr none = [] {
        auto c = std::make_shared<Clip>(limbo, nullptr, "", 0);
        c->markDead();
        return c;
    }();
    return none.get();
}

bool Clip::onStage() const {
    const Clip* c = this;
    while (c->parent_) c = c->parent_;
    return c == &stage_->root();
}

Clip* Clip::child(const std::string& n) const {
    for (auto& c : children_)
        if (c->name_ == n) return c.get();
    return nullptr;
}

// Follows a dotted path such as a.b one child name at a time, giving null at the first name not
// found. An empty part is looked up as a child with an empty name.
Clip* Clip::find(const std::string& path) {
    Clip* c = this;
    size_t start = 0;
    while (c && start <= path.size()) {
        size_t dot = path.find('.', start);
        std::string part = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        c = c->child(part);
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return c;
}

int Clip::childIndex(const Clip* c) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == c) return int(i);
    return -1;
}

void Clip::attach(ClipPtr c, size_t index) {
    if (!c || dead_ || c->dead_) return;
    for (const Clip* a = this; a; a = a->parent_)
        if (a == c.get()) return;  // a clip cannot hold its own ancestor
    // Read before the clip leaves its old parent, which cuts the link this walks. A clip moved
    // from one place on the stage to another thus gets no second AddedToStage.
    bool wasOnStage = c->onStage();
    if (c->parent_) c->removeFromParent();
    c->parent_ = this;
    // Clamped only after the removal, which shortens the list when the parent stays the same: with
    // three children, moving one to index 3 puts it at 2.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + long(index), c);
    stage_->changed(*c);
    if (!wasOnStage && onStage()) c->fireAdded();
}

void Clip::addChild(ClipPtr c) {
    if (dead_) return;
    if (c) c->placementIndex = -1;  // moved by code: the timeline no longer manages it
    attach(std::move(c), children_.size());
}

void Clip::addChildAt(ClipPtr c, size_t index) {
    if (dead_) return;
    if (c) c->placementIndex = -1;
    attach(std::move(c), index);
}

ClipPtr Clip::removeFromParent() {
    // The parent's list may hold the last reference, so without this one the erase could destroy
    // the clip in mid-method.
    ClipPtr self = shared_from_this();
    if (parent_) {
        // Told while the clip still has its parent, from which its place on the stage is worked
        // out.
        stage_->changed(*this);
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), self), sib.end());
        parent_ = nullptr;
    }
    return self;
}

void Clip::destroy() {
    ClipPtr keep = shared_from_this();
    removeFromParent();
    markDead();
}

void Clip::markDead() {
    if (dead_) return;
    if (playing_ && totalFrames() > 1) stage_->playingChanged(*this, false);
    playing_ = false;
    dead_ = true;
    bindings_.clear();
    for (auto& c : children_) c->markDead();
}

void Clip::fireAdded() {
    Event e;
    e.type = EventType::AddedToStage;
    e.target = ref();
    ClipPtr keep = shared_from_this();
    dispatch(e);
    // A copy, because handlers may change the list; a child that one of them has killed or moved
    // elsewhere is passed over below.
    auto kids = children_;
    for (auto& k : kids)
        if (!k->dead_ && k->parent_ == this) k->fireAdded();
}

// geometry

// Every change asks the stage for a redraw where the clip could be seen, before or after it.
#define ESC_CHANGE(cond, assign)       \
    if (!dead_ && (cond)) {            \
        stage_->changed(*this);        \
        assign;                        \
        stage_->changed(*this);        \
    }

void Clip::setX(double v) { ESC_CHANGE(v != x_, x_ = v) }
void Clip::setY(double v) { ESC_CHANGE(v != y_, y_ = v) }
void Clip::setPos(double x, double y) {
    setX(x);
    setY(y);
}
void Clip::setWidth(double v) { ESC_CHANGE(v != w_, w_ = v) }
void Clip::setHeight(double v) { ESC_CHANGE(v != h_, h_ = v) }
void Clip::setAlpha(double v) { ESC_CHANGE(v != alpha_, alpha_ = v) }
void Clip::setVisible(bool v) { ESC_CHANGE(v != visible_, visible_ = v) }
void Clip::setCacheAsBitmap(bool v) { ESC_CHANGE(v != cacheAsBitmap_, cacheAsBitmap_ = v) }

Point Clip::localToStage(Point p) const {
    Point q{x_ + p.x * scaleX(), y_ + p.y * scaleY()};
    return parent_ ? parent_->localToStage(q) : q;
}

// Undoes localToStage() from the outermost parent inwards. For a clip at x 100 with scale 2, local
// 10 becomes 120 in its parent, and 120 comes back as (120 - 100) / 2 = 10.
Point Clip::stageToLocal(Point p) const {
    Point q = parent_ ? parent_->stageToLocal(p) : p;
    return {(q.x - x_) / scaleX(), (q.y - y_) / scaleY()};
}

// The corners are in the parent's coordinates, with w_ and h_ as already scaled sizes, so the
// conversion starts at the parent. A negative size is turned round: x 50 with width -20 gives left
// 30, width 20.
Rect Clip::stageBounds() const {
    Point a{x_, y_}, b{x_ + w_, y_ + h_};
    if (parent_) a = parent_->localToStage(a), b = parent_->localToStage(b);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool Clip::chainVisible() const {
    for (const Clip* c = this; c; c = c->parent_)
        if (!c->visible_) return false;
    return true;
}

// An ancestor blocks the pointer through mouseChildren_, not through its own mouseEnabled_; the
// clip's own mouseChildren_ plays no part.
bool Clip::takesPointer() const {
    if (!visible_ || !mouseEnabled_) return false;
    for (const Clip* c = parent_; c; c = c->parent_)
        if (!c->visible_ || !c->mouseChildren_) return false;
    return true;
}

void Clip::setLook(const Look& l) { ESC_CHANGE(!(l == look_), look_ = l) }

void Clip::setText(const std::string& t) {
    ESC_CHANGE(look_.caption != t || !look_.frameCaptions.empty(), look_.caption = t; look_.frameCaptions.clear())
}

void Clip::setFilters(std::vector<Glow> f) { ESC_CHANGE(f != filters_, filters_ = std::move(f)) }

#undef ESC_CHANGE

void Clip::setMask(Clip* m) {
    if (dead_) return;
    stage_->changed(*this);
    // The old mask is unmarked before the new one is marked, so setting the same mask again leaves
    // it marked.
    if (Clip* old = mask_.get()) old->isMask_ = false;
    if (m) m->isMask_ = true;
    mask_ = m ? m->ref() : ClipRef();
    stage_->changed(*this);
}

// timeline

void Clip::setPlaying(bool p) {
    if (dead_) return;
    if (p != playing_ && totalFrames() > 1) stage_->playingChanged(*this, p);
    playing_ = p;
}

// Out-of-range frames are clamped: 12 in a ten-frame clip means 10. Going to the current frame
// changes only the playing state; its script does not run again and its children stay.
void Clip::gotoAndStop(int frame) {
    if (dead_) return;
    frame = std::clamp(frame, 1, totalFrames());
    if (frame == frame_) return setPlaying(false);
    arrive(frame, false);
}

void Clip::gotoAndPlay(int frame) {
    if (dead_) return;
    frame = std::clamp(frame, 1, totalFrames());
    if (frame == frame_) return setPlaying(true);
    arrive(frame, true);
}

void Clip::gotoAndStop(const std::string& label) {
    int f = def_ ? def_->frameOf(label) : 0;
    if (f == 0) return stage_->trace()("goto: no label " + label + " in " + name_);
    gotoAndStop(f);
}

void Clip::gotoAndPlay(const std::string& label) {
    int f = def_ ? def_->frameOf(label) : 0;
    if (f == 0) return stage_->trace()("goto: no label " + label + " in " + name_);
    gotoAndPlay(f);
}

void Clip::stop() { setPlaying(false); }
void Clip::play() { setPlaying(true); }

void Clip::nextFrame() {
    if (dead_ || totalFrames() <= 1) return;
    arrive(frame_ == totalFrames() ? 1 : frame_ + 1, true);
}

void Clip::arrive(int frame, bool play) {
    ClipPtr keep = shared_from_this();
    int from = frame_;
    frame_ = frame;
    shownEpoch_ = stage_->advanceEpoch();
    // Set before any script runs, so that a stop() or play() in a script has the last word.
    setPlaying(play);
    stage_->changed(*this);
    std::vector<ClipRef> created;
    reconcile(from, frame, created);
    runNewScripts(created);
    // A new child's script may have sent this clip to another frame, and that arrive() saw to its
    // script.
    if (!dead_ && frame_ == frame) runScript(frame);
}

// Compares which placements hold each frame, both ends included. One spanning 3 to 6 keeps its
// child from 5 to 6, loses it from 6 to 7 and gets a fresh one from 7 to 3. A child moved by
// addChild() has index -1, so it is not found here and outlives its span.
void Clip::reconcile(int from, int to, std::vector<ClipRef>& created) {
    if (!def_) return;
    const auto& ps = def_->placements;
    // Children whose span ended go first, so a name leaving and one arriving never meet.
    for (size_t i = 0; i < ps.size(); ++i) {
        bool wasIn = from >= ps[i].first && from <= ps[i].last;
        bool isIn = to >= ps[i].first && to <= ps[i].last;
        if (wasIn && !isIn) {
            for (auto& c : children_)
                if (c->placementIndex == int(i)) {
                    c->destroy();
                    // Needed for more than speed: destroy() has just erased from the list being
                    // walked.
                    break;
                }
        }
    }
    for (size_t i = 0; i < ps.size(); ++i) {
        bool wasIn = from >= ps[i].first && from <= ps[i].last;
        bool isIn = to >= ps[i].first && to <= ps[i].last;
        if (wasIn || !isIn || !ps[i].def) continue;
        const Placement& p = ps[i];
        auto c = std::make_shared<Clip>(*stage_, p.def, p.name, scope_);
        c->applyProps(p.props);
        // Drawing order follows the placements; code-made children stay above.
        size_t at = 0;
        // Goes just after the last child with a lower placement: among indexes 0, 2, -1, placement
        // 1 is inserted at position 1.
        for (size_t k = 0; k < children_.size(); ++k)
            if (children_[k]->placementIndex >= 0 && children_[k]->placementIndex < int(i)) at = k + 1;
        attach(c, at);
        c->placementIndex = int(i);
        c->setPlaying(p.def->autoPlay);
        created.push_back(ClipRef(c));
        // Builds the nested children now but leaves their scripts in pendingKids_, so that in
        // arrive() the whole new subtree stands before any of its scripts runs.
        c->buildFrameOne();
    }
}

// Writes the fields directly, with no redraw request: reconcile() calls it before attaching the
// clip, and attach() makes the request.
void Clip::applyProps(const Props& pr) {
    x_ = pr.x;
    y_ = pr.y;
    // A generic definition has no size of its own: the placement gives it.
    if (pr.w >= 0) {
        w_ = pr.w;
        if (w0_ <= 0) w0_ = pr.w;
    }
    if (pr.h >= 0) {
        h_ = pr.h;
        if (h0_ <= 0) h0_ = pr.h;
    }
    alpha_ = pr.alpha;
    visible_ = pr.visible;
    if (pr.hasLook) look_ = pr.look;
}

void Clip::buildFrameOne() {
    pendingKids_.clear();
    // Frame 0 lies outside a placement that starts at 1, so those holding frame 1 count as newly
    // entered.
    reconcile(0, 1, pendingKids_);
}

void Clip::runNewScripts(const std::vector<ClipRef>& created) {
    for (auto& r : created) {
        ClipPtr c = r.lock();
        if (!c) continue;
        std::vector<ClipRef> kids = std::move(c->pendingKids_);
        c->pendingKids_.clear();
        // A clip already moved off frame 1 had its script run by arrive(). The parent's script
        // comes before its children's.
        if (c->frame_ == 1) c->runScript(1);
        if (!c->dead_) runNewScripts(kids);
    }
}

void Clip::runScript(int frame) {
    if (dead_ || !def_ || frame < 1 || size_t(frame) > def_->scripts.size()) return;
    const FrameScript& fn = def_->scripts[frame - 1];
    if (fn) fn(*this);
}

// events

void Clip::on(EventType type, const std::string& key, Handler h) {
    if (dead_) return;
    for (auto& b : bindings_)
        if (b.type == type && b.key == key) return;
    // The slot is shared so that a dispatch under way keeps the handler alive even when its
    // binding is erased.
    bindings_.push_back({type, key, std::make_shared<Slot>(Slot{std::move(h), false})});
}

void Clip::off(EventType type, const std::string& key) {
    for (auto it = bindings_.begin(); it != bindings_.end(); ++it)
        if (it->type == type && it->key == key) {
            it->slot->removed = true;
            bindings_.erase(it);
            return;
        }
}

bool Clip::hasHandler(EventType type, const std::string& key) const {
    for (auto& b : bindings_)
        if (b.type == type && b.key == key) return true;
    return false;
}

bool Clip::listens() const {
    for (auto& b : bindings_)
        if (b.type == EventType::Press || b.type == EventType::Release || b.type == EventType::Click) return true;
    return false;
}

// Works from a snapshot, so a handler bound during the dispatch waits for the next event, while
// one unbound is skipped through its removed flag. The rest are dropped once the clip dies.
void Clip::dispatch(Event& e) {
    if (dead_) return;
    std::vector<std::shared_ptr<Slot>> snap;
    for (auto& b : bindings_)
        if (b.type == e.type) snap.push_back(b.slot);
    if (snap.empty()) return;
    ClipPtr keep = shared_from_this();
    e.currentTarget = ref();
    for (auto& s : snap) {
        if (dead_) return;
        if (s->removed) continue;  // unbound by an earlier handler of this dispatch
        s->fn(e);
    }
}

double Clip::num(const std::string& k, double dflt) const {
    auto it = nums_.find(k);
    return it == nums_.end() ? dflt : it->second;
}

}  // namespace esc
