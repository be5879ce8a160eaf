#pragma once
// The stage: the root of the clip tree, the clock, timers, tweens, input and the tick.
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <queue>
#include <string>
#include <vector>

#include "platform/clip.h"
#include "platform/trace.h"

namespace esc {

using TimerId = uint64_t;

enum class Ease { Linear, QuadOut, CubicOut, QuintOut, CircIn, BounceIn };
double applyEase(Ease e, double t);  // t in [0, 1]

enum class TweenProp { X, Y, Width, Height, Alpha };

// Draws the stage; the window front end provides one. Headless runs have none.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void draw(Stage& stage) = 0;
    virtual bool shot(Stage& stage, const std::string& file) = 0;
};

// How far a caption may stand out of a w x h box, in the units of its font size: an upper bound
// of the renderer's layout (no glyph wider than an em, lines no taller than 1.3 em, greedy
// wrapping that fills every two lines past the box's width).
Point captionOverhang(const Look& look, const std::string& text, double w, double h);

class Stage {
public:
    static constexpr double kWidth = 800, kHeight = 480;

    explicit Stage(Trace& trace, double fps = 30);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    Clip& root() { return *root_; }
    Trace& trace() { return trace_; }

    // A new clip at its frame 1 with its frame-1 children, scripts run (theirs, then the children's).
    ClipPtr create(const ClipDef& def, const std::string& name, ScopeId scope, const Props* props = nullptr);

    // clock
    double fps() const { return fps_; }
    double framePeriod() const { return 1000.0 / fps_; }
    double now() const { return now_; }              // ms since start
    int64_t millis() const { return int64_t(now_); }  // the game's millisecond clock
    double nextTickTime() const;
    uint64_t tickCount() const { return ticks_; }
    void tick();  // one frame: input, timers, tweens, playing clips, every-frame listeners, draw

    // Scheduling, for a loop that waits for input between ticks (the window's).
    static constexpr double kNever = std::numeric_limits<double>::infinity();
    // The time of the next tick that has work: nextTickTime() while input waits, a redraw or
    // deferred work is due, the last tick ran deferred work (listeners see its effects), a tween
    // runs, a clip on the stage plays, or an every-frame listener with no due time is bound;
    // else the first tick at or after the earliest timer and listener due time; else kNever
    // (only input can give a tick work). The ticks before it would change nothing.
    double nextWake() const;
    // Moves the clock over the ticks at or before ms (the real time now, on the stage's clock)
    // that have no work, as though they had run. Input and redraws asked for from outside since
    // the last call count as come at ms: the first tick at or after it takes them. The loop calls
    // it whenever it wakes. Returns how many ticks it passed over.
    uint64_t skipIdle(double ms);
    // Any thread, even once the stage is gone: wakes the loop waiting for input, so that it asks
    // nextWake again (a report from a worker thread).
    std::function<void()> waker() const {
        return [w = waker_] {
            std::lock_guard lk(w->m);
            if (w->fn) w->fn();
        };
    }
    void setWaker(std::function<void()> fn) {
        std::lock_guard lk(waker_->m);
        waker_->fn = std::move(fn);
    }

    // input, queued until the next tick
    void pointerDown(double x, double y, int finger = 0);
    void pointerMove(double x, double y, int finger = 0);
    void pointerUp(double x, double y, int finger = 0);
    void pointerLeave();
    void keyDown(Key k);
    Point pointer() const { return pointer_; }
    bool pointerIsDown() const { return downFinger_ >= 0; }

    // What the pointer does to the control under it, for the renderer to show (null: none).
    // A control is a clip bound to a press, release or click, or in button mode, narrower than
    // the screen (a clip as wide as the screen is a surface, such as a strip that flings). Hover:
    // the control under a mouse (finger 0) that is not pressed; a touch (finger 1 on) has no hover.
    // Pressed: the control a press began on, while the pointer stays down over it. Never the
    // dragged clip. Kept after every input and after every change that can move what is under it.
    Clip* hovered() const { return hovered_.get(); }
    Clip* pressed() const { return pressedShown_.get(); }
    static bool isControl(const Clip& c);
    static Clip* controlOf(Clip* hit);  // the nearest control in the chain from hit up, else null

    // dragging, one clip at a time, its centre locked to the pointer
    void startDrag(Clip& c);
    void stopDrag();
    Clip* dragged() const { return drag_.get(); }

    // timers: one-shot and repeating; owner, if given, must be alive for the timer to run
    TimerId setTimeout(double ms, std::function<void()> fn, ScopeId scope, ClipRef owner = {});
    TimerId setInterval(double ms, std::function<void()> fn, ScopeId scope, ClipRef owner = {});
    void clearTimer(TimerId id);
    bool timerPending(TimerId id) const { return timers_.count(id) != 0; }
    size_t pendingTimers() const { return timers_.size(); }

    // tweens: a new tween of a property of a clip replaces the running one
    void tween(Clip& c, TweenProp p, double to, double ms, Ease ease, ScopeId scope, double blur = 0);
    size_t runningTweens() const { return tweens_.size(); }
    bool tweening(const Clip& c, TweenProp p) const;

    // stage handlers, by key, in a scope
    void on(EventType type, const std::string& key, Handler h, ScopeId scope);
    // An every-frame listener that follows state rather than animating: due() tells when it
    // next has work of its own, on the stage's clock (now or earlier: the next tick; kNever:
    // none until input, a timer or a clip changes something). It still runs on every tick that
    // runs. A listener bound with on() needs every tick.
    void onFrame(const std::string& key, Handler h, ScopeId scope, std::function<double()> due);
    void off(EventType type, const std::string& key);
    bool hasHandler(EventType type, const std::string& key) const;

    // scopes: cancelling one ends its timers, tweens and stage handlers
    ScopeId newScope() { return ++lastScope_; }
    void cancelScope(ScopeId s);
    void onScopeCancelled(std::function<void(ScopeId)> fn) { scopeHooks_.push_back(std::move(fn)); }

    // work to run once the current tick (or the current call, outside a tick) has finished
    void defer(std::function<void()> fn);
    void runDeferred();

    // hit tests
    Clip* hitTest(Point p);  // topmost visible, pointer-enabled, drawn clip under p
    static bool hitTestObject(const Clip& a, const Clip& b) { return a.stageBounds().overlaps(b.stageBounds()); }
    // scripts: the topmost visible clip of that name (or dotted path) whose whole chain is visible
    Clip* findVisible(const std::string& path);

    // drawing
    void setRenderer(Renderer* r) { renderer_ = r; }
    Renderer* renderer() const { return renderer_; }
    void invalidate() { dirty_ = feedbackDue_ = true; }
    // A change to c: a redraw is due only if c can be seen (see shows).
    void changed(const Clip& c) {
        if ((!dirty_ || !feedbackDue_) && shows(c)) dirty_ = feedbackDue_ = true;
    }
    // c is on the stage, visible through every ancestor, and what it and its children draw
    // (captions and glows included) reaches the design screen. A mask counts wherever it is.
    bool shows(const Clip& c) const;
    bool dirty() const { return dirty_; }
    void redrawNow();  // an immediate redraw, for a drag that must not wait for the frame
    uint64_t draws() const { return draws_; }

    // bookkeeping used by clips
    void playingChanged(Clip& c, bool playing);  // a clip of more than one frame starts or stops
    size_t playingClips() const { return playing_.size(); }
    // Advances so far. A clip that arrives on a frame between two advances shows that frame
    // once before it moves on: a goto from an input handler is seen, not skipped.
    uint64_t advanceEpoch() const { return advanceEpoch_; }

private:
    struct Timer {
        TimerId id;
        double due, interval;  // interval 0: one-shot
        uint64_t seq;
        ScopeId scope;
        ClipRef owner;
        bool hasOwner;
        std::function<void()> fn;
    };
    struct TimerKey {
        double due;
        uint64_t seq;
        TimerId id;
        bool operator>(const TimerKey& o) const { return due != o.due ? due > o.due : seq > o.seq; }
    };
    struct Tween {
        ClipRef clip;
        TweenProp prop;
        double from, to, start, ms;
        Ease ease;
        ScopeId scope;
        double blur;
    };
    struct StageBinding {
        EventType type;
        std::string key;
        std::shared_ptr<Handler> fn;
        ScopeId scope;
        std::function<double()> due;  // every-frame listeners: empty needs every tick
    };
    struct Waker {
        std::mutex m;
        std::function<void()> fn;
    };
    struct Input {
        enum Kind { Down, Move, Up, Leave, KeyPress } kind;
        double x, y;
        int finger;
        Key key;
    };

    TimerId addTimer(double ms, double interval, std::function<void()> fn, ScopeId scope, ClipRef owner);
    void dispatchInput(const Input& in);
    void fireTimers();
    void stepTweens();
    void advanceClips();
    void dispatchStage(EventType type, double x, double y, Key key = Key::Other);
    void bubble(Clip* target, EventType type, double x, double y);
    void updateHover(Point p);
    void updateFeedback();
    void moveDrag();
    Clip* hitIn(Clip& c, Point p);
    bool reachesScreen(const Clip& c) const;
    Clip* findIn(Clip& c, const std::vector<std::string>& path);
    double tickTime(uint64_t k) const { return double(k) * 1000.0 / fps_; }
    uint64_t firstTickAt(double ms) const;  // the first tick whose time is at or after ms
    bool askedFromOutside() const;  // input waits, or a redraw (between ticks: the window asked)
    uint64_t nextWakeTick(bool fromOutside) const;  // UINT64_MAX: never; fromOutside: count those
    bool playsOnStage() const;

    Trace& trace_;
    double fps_;
    double now_ = 0;
    uint64_t ticks_ = 0;
    ClipPtr root_;
    ClipDef rootDef_;
    std::vector<Input> inputs_;
    Point pointer_{-1, -1};
    int downFinger_ = -1;
    ClipRef pressed_;
    ClipRef pressedControl_;  // the control the press began on
    ClipRef hovered_, pressedShown_;
    bool mouse_ = false;        // the pointer is a mouse inside the screen: it hovers
    bool feedbackDue_ = true;  // something changed that can move what is under the pointer
    std::vector<ClipRef> hoverChain_;
    ClipRef drag_;
    std::map<TimerId, Timer> timers_;
    std::priority_queue<TimerKey, std::vector<TimerKey>, std::greater<TimerKey>> timerQueue_;
    // Ended timers' nodes, for the next ones: a timer that starts the next one allocates nothing.
    static constexpr size_t kSpareTimers = 16;
    std::vector<std::map<TimerId, Timer>::node_type> spareTimers_;
    std::vector<TimerKey> laterTimers_;  // fireTimers' list, kept for its capacity
    void dropTimer(std::map<TimerId, Timer>::iterator it);
    TimerId lastTimer_ = 0;
    uint64_t timerSeq_ = 0;
    std::vector<Tween> tweens_;
    std::vector<StageBinding> stageBindings_;
    std::vector<std::function<void()>> deferred_;
    std::vector<std::function<void(ScopeId)>> scopeHooks_;
    ScopeId lastScope_ = 0;
    Renderer* renderer_ = nullptr;
    bool dirty_ = true;
    // The clips that play (on the stage or not): a tick costs what plays, not the whole tree.
    std::vector<Clip*> playing_;
    struct Advance {
        Clip* clip;
        uint32_t begin, end;  // its path of child indices from the root, in paths_
    };
    std::vector<Advance> advances_;
    std::vector<uint32_t> paths_;
    std::vector<ClipRef> order_;
    uint64_t advanceEpoch_ = 0;
    uint64_t draws_ = 0;
    bool followUp_ = true;  // the next tick has work: the first, or one after deferred work
    bool outsideSeen_ = false;  // input or a redraw from outside was pending at the last skipIdle
    std::shared_ptr<Waker> waker_ = std::make_shared<Waker>();
};

}  // namespace esc
