#pragma once
// The clip tree: timeline clips with frames, labels, frame scripts and placements.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/geometry.h"
#include "platform/look.h"

namespace esc {

class Clip;
class Stage;
struct ClipDef;
using ClipPtr = std::shared_ptr<Clip>;
using ScopeId = int;  // 0 is the host's own scope

// A weak handle: every operation through a handle whose clip is gone does nothing.
class ClipRef {
public:
    ClipRef() = default;
    ClipRef(const ClipPtr& p) : w_(p) {}  // NOLINT: implicit on purpose
    Clip* get() const;
    ClipPtr lock() const;
    explicit operator bool() const { return get() != nullptr; }
    bool empty() const {  // made without a clip, as opposed to one whose clip is gone
        return !w_.owner_before(std::weak_ptr<Clip>()) && !std::weak_ptr<Clip>().owner_before(w_);
    }
    Clip* operator->() const;  // a gone clip answers as Clip::inert()
    bool operator==(const ClipRef& o) const { return get() == o.get(); }
    bool is(const Clip* c) const { return c && get() == c; }

private:
    std::weak_ptr<Clip> w_;
};

enum class EventType {
    // clip events (target first, then each ancestor)
    Press,
    Release,
    Click,
    RollOver,
    RollOut,
    AddedToStage,
    // stage events
    StagePress,
    StageRelease,
    StageMove,
    StageLeave,
    KeyDown,
    EnterFrame,
};

enum class Key { Back, Other };

struct Event {
    EventType type = EventType::Press;
    ClipRef target;         // the clip the event was aimed at
    ClipRef currentTarget;  // the clip whose handler runs now
    double stageX = 0, stageY = 0;
    Key key = Key::Other;
};

using Handler = std::function<void(const Event&)>;
using FrameScript = std::function<void(Clip&)>;

// Per-instance state of a clip kind (fields of a lock, a board, ...).
struct ClipState {
    virtual ~ClipState() = default;
};

struct Props {
    double x = 0, y = 0;
    double w = -1, h = -1;  // -1: the definition's size
    double alpha = 1;
    bool visible = true;
    bool hasLook = false;
    Look look;  // used when hasLook
};

inline Props at(double x, double y, double w = -1, double h = -1) {
    Props p;
    p.x = x, p.y = y, p.w = w, p.h = h;
    return p;
}

struct Placement {
    std::string name;
    const ClipDef* def = nullptr;
    int first = 1, last = 1;  // span of frames, inclusive
    Props props;
};

// A clip's definition: shared by all its instances, never changed while they live.
struct ClipDef {
    std::string kind = "clip";
    int frames = 1;
    double width = 0, height = 0;
    Look look;
    bool autoPlay = true;  // a new instance plays from frame 1 (until a script stops it)
    std::vector<std::pair<std::string, int>> labels;
    std::vector<FrameScript> scripts;  // index frame - 1
    std::vector<Placement> placements;
    std::function<std::unique_ptr<ClipState>()> makeState;
    // Added to the definition when it is first needed, just before its first clip is made (once):
    // large definitions needed late then cost nothing before the first frame. It adds content
    // (frames, labels, scripts, placements); the size and look stay as the definition was made.
    mutable std::function<void(ClipDef&)> later;

    ClipDef& label(const std::string& name, int frame);
    ClipDef& script(int frame, FrameScript fn);
    ClipDef& place(Placement p);
    int frameOf(const std::string& label) const;  // 0 when there is no such label
    std::string labelAt(int frame) const;         // the last label at or before the frame
    void complete() const;                        // `later` run now, if it has not run
};

class Clip : public std::enable_shared_from_this<Clip> {
public:
    Clip(Stage& stage, const ClipDef* def, std::string name, ScopeId scope);
    ~Clip();
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    // identity and tree
    const std::string& name() const { return name_; }
    void setName(std::string n) {
        if (!dead_) name_ = std::move(n);
    }
    const ClipDef* def() const { return def_; }
    Stage& stage() const { return *stage_; }
    Clip* parent() const { return parent_; }
    ScopeId scope() const { return scope_; }
    bool dead() const { return dead_; }
    bool onStage() const;
    ClipRef ref() { return ClipRef(shared_from_this()); }
    // What a handle whose clip is gone points at: dead, detached, and deaf to every change.
    static Clip* inert();

    size_t numChildren() const { return children_.size(); }
    Clip* childAt(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    Clip* child(const std::string& name) const;  // first child of that name, else null
    Clip* find(const std::string& dottedPath);   // child path "a.b.c" from here, else null
    int childIndex(const Clip* c) const;
    void addChild(ClipPtr c);  // on top; takes it out of its old parent first
    void addChildAt(ClipPtr c, size_t index);
    ClipPtr removeFromParent();  // detached but alive while the caller keeps the pointer
    void destroy();              // detached and dead: no script, handler, timer or tween of it runs again

    // geometry (x, y: top-left in the parent's space; children scale with width and height)
    double x() const { return x_; }
    double y() const { return y_; }
    double width() const { return w_; }
    double height() const { return h_; }
    double naturalWidth() const { return w0_; }
    double naturalHeight() const { return h0_; }
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    void setX(double v);
    void setY(double v);
    void setPos(double x, double y);
    void setWidth(double v);
    void setHeight(double v);
    void setAlpha(double v);
    void setVisible(bool v);
    double scaleX() const { return w0_ > 0 ? w_ / w0_ : 1; }
    double scaleY() const { return h0_ > 0 ? h_ / h0_ : 1; }
    Point localToStage(Point p) const;  // from this clip's own space
    Point stageToLocal(Point p) const;
    Rect stageBounds() const;
    bool chainVisible() const;  // this clip and every ancestor visible

    // input
    bool mouseEnabled() const { return mouseEnabled_; }
    bool mouseChildren() const { return mouseChildren_; }
    bool buttonMode() const { return buttonMode_; }
    void setMouseEnabled(bool v) {
        if (!dead_) mouseEnabled_ = v;
    }
    void setMouseChildren(bool v) {
        if (!dead_) mouseChildren_ = v;
    }
    void setButtonMode(bool v) {
        if (!dead_) buttonMode_ = v;
    }
    bool takesPointer() const;  // visible and switched on, through every ancestor

    // look, filters, mask, text
    const Look& look() const { return look_; }
    void setLook(const Look& l);
    std::string text() const { return look_.captionAt(frame_); }
    void setText(const std::string& t);
    const std::vector<Glow>& filters() const { return filters_; }
    void setFilters(std::vector<Glow> f);
    Clip* mask() const { return mask_.get(); }
    void setMask(Clip* m);
    bool isMask() const { return isMask_; }  // a mask is neither drawn nor hit
    // A hint to the window: this clip and everything in it are kept as one picture, drawn again
    // only where its own content changes, so that moving the clip costs a copy (a scrolled strip).
    bool cacheAsBitmap() const { return cacheAsBitmap_; }
    void setCacheAsBitmap(bool v);

    // timeline
    int currentFrame() const { return frame_; }
    int totalFrames() const { return def_ ? def_->frames : 1; }
    std::string currentLabel() const { return def_ ? def_->labelAt(frame_) : std::string(); }
    bool isPlaying() const { return playing_; }
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(const std::string& label);
    void stop();
    void play();
    void nextFrame();  // the advance of a playing clip: one frame on, looping to 1

    // events (one binding per key and event; unbinding by key)
    void on(EventType type, const std::string& key, Handler h);
    void off(EventType type, const std::string& key);
    bool hasHandler(EventType type, const std::string& key) const;
    bool listens() const;  // a press, release or click binding of its own: it is a control
    void dispatch(Event& e);  // runs this clip's handlers for e on a snapshot

    // fields of level code: numbers by name, and a kind's own state
    double num(const std::string& k, double dflt = 0) const;
    void setNum(const std::string& k, double v) {
        if (!dead_) nums_[k] = v;
    }
    ClipState* state() const { return state_.get(); }
    template <class T> T* stateAs() const { return dynamic_cast<T*>(state_.get()); }

    int placementIndex = -1;  // which placement of the parent made it; -1 for code-made clips

private:
    friend class Stage;
    void arrive(int frame, bool play);
    void reconcile(int from, int to, std::vector<ClipRef>& created);
    static void runNewScripts(const std::vector<ClipRef>& created);
    void runScript(int frame);
    void markDead();
    void applyProps(const Props& pr);
    void buildFrameOne();
    void setPlaying(bool p);
    void fireAdded();
    void attach(ClipPtr c, size_t index);

    Stage* stage_;
    const ClipDef* def_;
    std::string name_;
    ScopeId scope_;
    Clip* parent_ = nullptr;
    std::vector<ClipPtr> children_;
    double x_ = 0, y_ = 0, w_ = 0, h_ = 0, w0_ = 0, h0_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool mouseEnabled_ = true, mouseChildren_ = true, buttonMode_ = false;
    bool dead_ = false, playing_ = false, isMask_ = false, cacheAsBitmap_ = false;
    int frame_ = 1;
    Look look_;
    std::vector<Glow> filters_;
    ClipRef mask_;
    struct Slot {
        Handler fn;
        bool removed;
    };
    struct Binding {
        EventType type;
        std::string key;
        std::shared_ptr<Slot> slot;
    };
    std::vector<Binding> bindings_;
    size_t playSlot_ = 0;      // its place in the stage's list of playing clips, while it plays
    uint64_t shownEpoch_ = 0;  // the stage's advance epoch when this clip last arrived on a frame
    std::vector<ClipRef> pendingKids_;  // made with this clip, their frame-1 scripts still to run
    std::unordered_map<std::string, double> nums_;
    std::unique_ptr<ClipState> state_;
};

inline Clip* ClipRef::get() const {
    Clip* c = w_.lock().get();  // the clip's owner keeps it alive; this only checks
    return (c && !c->dead()) ? c : nullptr;
}
inline Clip* ClipRef::operator->() const {
    Clip* c = get();
    return c ? c : Clip::inert();
}
inline ClipPtr ClipRef::lock() const {
    ClipPtr p = w_.lock();
    return (p && !p->dead()) ? p : nullptr;
}

}  // namespace esc
