#pragma once
// The game clip `gameMc`: screens, run, clock, sound, pause, views, inventory, drag and drop.
// Operation names follow the level clips that call them.
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "runtime/level.h"
#include "runtime/var.h"

namespace esc::rt {

// Frames of the game clip.
constexpr int kStartFrame = 1, kInstFrame = 7, kInitFrame = 13, kGoverFrame = 70;
inline int viewFrame(int view) { return 16 + view; }
inline std::string viewLabel(int view) { return "p" + std::to_string(view); }
int viewOfLabel(const std::string& label);  // 0 when not a view label

// Everything one load of a level owns.
struct LevelRuntime {
    LevelRuntime(Platform& p, ScopeId scope, const LevelData& data) : p(p), scope(scope), data(data), var(data.flags) {}
    Platform& p;
    ScopeId scope;
    const LevelData& data;
    Var var;
};

class Game : public ClipState {
public:
    explicit Game(LevelRuntime& rt) : rt(rt) {
        rt.var.onSet = [this] { flagSet(); };
        rt.var.onSetOwner = this;
    }
    ~Game() override {
        if (rt.var.onSetOwner == this) rt.var.onSet = nullptr, rt.var.onSetOwner = nullptr;
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    LevelRuntime& rt;
    // A clip that shows a flag's state (a lock's lamp) is told whenever a flag is set, while it lives.
    using FlagWatch = std::function<void(Clip&, Game&)>;
    void watchFlags(Clip& c, FlagWatch fn) {
        std::erase_if(watchers_, [&c](auto& w) { return w.first.get() == &c; });
        watchers_.push_back({c.ref(), std::move(fn)});
    }
    ClipRef self;

    // run state
    int timeCount = 0;
    std::string min = "00", sec = "00";
    TimerId timerInt = 0;
    int soundStatus = 1;
    uint64_t bgSnd = 0;
    Glow glow;
    std::vector<Glow> glowArr;
    double speed = 0;
    bool moved = false, draged = false, gameEnd = false;
    std::vector<ClipRef> invArr{ClipRef()};  // element 0 is the placeholder
    ClipRef invMc1, tempMc, curMc, zomMc;

    Clip& g() const { return *self.get(); }
    void flagSet();
    Clip* ctl(const std::string& name) const;  // a child of the game clip, or null
    Var& var() const { return rt.var; }

    // screens and run
    void startBgFun();
    void goto_play();
    void goto_links();
    void instBgFun();
    void goto_nexts();
    void initFrame();
    void Main();
    void Init();
    void timer_fun();
    void mute_fun();
    void pause_fun();
    void playSound(const std::string& name);
    void gover_fun();
    void removeAllFun();
    void goverFrame();
    void goverBgFun();
    void goto_again();
    void mouse_disable_fun();
    void mouse_enable_fun();
    void startMusic();

    // views and navigation
    const ViewRow* row(int view) const;
    void viewScript(const ViewRow& r);
    void goto_right_fun();
    void goto_left_fun();
    void goto_back_fun();
    void gotoView(int view);

    // inventory bar
    void add_list_fun(Clip& item);
    void taken_fun(Clip& item);
    void inv_fun(Clip& item);
    void inv_fun1(ClipRef item);
    void remove_inv_item(const std::string& name);
    void re_arrange_fun(Clip& item);
    void re_arrange_fun2();
    void eve_fun();
    void over_fun(Clip& arrow);
    void out_fun(Clip& arrow);
    void out_fun2(Clip& item);
    void add_glow_fun(Clip& c) { c.setFilters(glowArr); }
    void remov_glow_fun(Clip& c) { c.setFilters({}); }
    int invIndex(const Clip& item) const;
    // Each arrow lit while an item lies beyond the window on the side it brings into view, else dim.
    static constexpr double kArrowDim = 0.35;
    void showArrows();

    // dragging and drop rules
    void press_fun(Clip& item);
    void reles_fun();
    void leave_fun();
    void stag_press_fun();
    bool ruleTest(Clip& item);
    // A refused item flashes red twice in its slot, then shows its own look again.
    static constexpr double kRefusalMs = 400;
    void refuse(Clip& item);
    bool refusing(const Clip& item) const;
    static int memberOf(const std::string& name, const std::string& stem);  // k, or 0

    // zoom views and container zooms
    bool onZoomView() const;
    bool zoomBranch(Clip& item);  // true when the press was a zoom press
    void close_fun(const ZoomItem& z);
    void close_fun3(const ContainerZoom& z);

    // one-shot timers of the level; play again cancels those still pending
    TimerId later(double ms, std::function<void()> fn);
    void cancelPending();

private:
    void backToSlot(Clip& item);
    struct Refusal {
        ClipRef item;
        Look look;  // its own
        uint64_t flash;
    };
    std::vector<Refusal> refusals_;
    uint64_t flashes_ = 0;
    std::vector<TimerId> pending_;
    std::vector<std::pair<ClipRef, FlagWatch>> watchers_;
};

// The game clip that a level clip belongs to (its nearest ancestor with the game state).
Game* gameOf(Clip& c);

}  // namespace esc::rt
