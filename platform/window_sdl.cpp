#include "platform/window_sdl.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "platform/loop.h"
#include "platform/window.h"
#include "platform/window_sdl_sound.h"

namespace esc {

namespace sdl {

namespace {
bool rendererAsked() {
    const char* r = SDL_getenv("SDL_RENDER_DRIVER");
    return r && *r;
}
}  // namespace

double realMs() { return double(SDL_GetPerformanceCounter()) * 1000.0 / double(SDL_GetPerformanceFrequency()); }

std::unique_ptr<Window> Window::open(Stage& stage, std::string& error, int w, int h, const std::string& fontPath) {
    // Mouse input must not come back as touches too, or a click would count twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display for the window: ") + SDL_GetError() + " (or run with --headless)";
        return nullptr;
    }
    std::unique_ptr<Window> win(new Window(stage));
    win->videoInit_ = true;
    // X11 puts the window's pixels up straight from shared memory, rect by rect; SDL would
    // otherwise upload the whole surface to a GL texture at every present.
    if (const char* d = SDL_GetCurrentVideoDriver(); d && std::string(d) == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Without a display SDL falls back to a driver that draws nowhere: a player would see
    // nothing while the game runs. Only an explicit SDL_VIDEODRIVER (tests) may choose one.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        error = "no display for the window (set DISPLAY, or run with --headless)";
        return nullptr;
    }
    win->win_ = SDL_CreateWindow("Escape", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!win->win_) {
        error = std::string("the window does not open: ") + SDL_GetError();
        return nullptr;
    }
    // The software renderer keeps its pixels, so a frame draws and presents only what changed;
    // a GL renderer redraws and presents whole frames (with no GPU, through a software GL at
    // many times the cost). SDL_RENDER_DRIVER still chooses.
    win->sdl_ = SDL_CreateRenderer(win->win_, -1, rendererAsked() ? 0 : SDL_RENDERER_SOFTWARE);
    if (!win->sdl_) win->sdl_ = SDL_CreateRenderer(win->win_, -1, 0);
    if (!win->sdl_) {
        error = std::string("no renderer for the window: ") + SDL_GetError();
        return nullptr;
    }
    win->renderer_ = std::make_unique<SdlRenderer>(win->sdl_, fontPath);
    if (!win->renderer_->ok()) {
        error = win->renderer_->error();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(win->win_, int(Stage::kWidth / 5), int(Stage::kHeight / 5));
    win->arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    win->handCursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    return win;
}

Window::~Window() {
    renderer_.reset();  // its textures belong to the SDL renderer
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (arrow_) SDL_FreeCursor(arrow_);
    if (handCursor_) SDL_FreeCursor(handCursor_);
    if (win_) SDL_DestroyWindow(win_);
    if (videoInit_) quitSubSystem(SDL_INIT_VIDEO);
}

Fit Window::windowFit() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(win_, &w, &h);
    if (w <= 0 || h <= 0) return Fit{};
    return Fit{double(w), double(h)};
}

int Window::finger(SDL_FingerID id, bool down) {
    auto it = fingers_.find(id);
    if (it != fingers_.end()) return it->second;
    if (lastFinger_ >= 1 << 30) lastFinger_ = 0;
    int f = ++lastFinger_;  // the mouse is finger 0
    if (down) fingers_[id] = f;
    return f;
}

void Window::deactivate() {
    if (!active_) return;
    active_ = false;
    if (onDeactivate) onDeactivate();
}

bool Window::handle(const SDL_Event& e, Input mode) {
    bool game = mode == Input::Game;
    switch (e.type) {
        case SDL_QUIT: return false;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE: return false;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_EXPOSED:
                    // the window's pixels must all come again, not only what changed
                    renderer_->forget();
                    stage_.invalidate();
                    break;
                case SDL_WINDOWEVENT_ENTER: inside_ = true; break;
                case SDL_WINDOWEVENT_LEAVE:
                    inside_ = false;
                    if (game) stage_.pointerLeave();
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    if (game) deactivate();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    active_ = true;
                    renderer_->forget();
                    stage_.invalidate();
                    break;
                default: break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            if (game) deactivate();
            break;
        case SDL_APP_DIDENTERFOREGROUND: active_ = true; break;
        default: break;
    }
    if (!game) return true;

    switch (e.type) {
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // a touch, already seen as a finger
            inside_ = true;
            Point p = windowFit().toStage(e.motion.x, e.motion.y);
            stage_.pointerMove(p.x, p.y, 0);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            Point p = windowFit().toStage(e.button.x, e.button.y);
            if (e.type == SDL_MOUSEBUTTONDOWN)
                stage_.pointerDown(p.x, p.y, 0);
            else
                stage_.pointerUp(p.x, p.y, 0);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions come as fractions of the window: the same fit as the mouse.
            Fit f = windowFit();
            Point p = f.toStage(e.tfinger.x * f.w, e.tfinger.y * f.h);
            int id = finger(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (e.type == SDL_FINGERDOWN) {
                stage_.pointerDown(p.x, p.y, id);
            } else if (e.type == SDL_FINGERMOTION) {
                stage_.pointerMove(p.x, p.y, id);
            } else {
                stage_.pointerUp(p.x, p.y, id);
                fingers_.erase(e.tfinger.fingerId);
            }
            break;
        }
        case SDL_KEYDOWN:
            if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                stage_.keyDown(Key::Back);
            break;
        default: break;
    }
    return true;
}

bool Window::wait(double ms, Input mode) {
    double end = realMs() + ms;
    SDL_Event e;
    for (;;) {
        double left = end - realMs();
        if (!SDL_WaitEventTimeout(&e, left > 0 ? int(std::ceil(left)) : 0)) return true;
        if (!handle(e, mode)) return false;
        while (SDL_PollEvent(&e))
            if (!handle(e, mode)) return false;
        if (realMs() >= end) return true;
    }
}

bool Window::waitInput(double ms, Input mode) {
    int timeout = ms == Stage::kNever ? -1 : ms > 0 ? int(std::ceil(std::min(ms, 1e9))) : 0;
    SDL_Event e;
    if (!SDL_WaitEventTimeout(&e, timeout)) return true;
    if (!handle(e, mode)) return false;
    while (SDL_PollEvent(&e))
        if (!handle(e, mode)) return false;
    return true;
}

void Window::refreshCursor() {
    Point p = stage_.pointer();
    // Nothing under the pointer changes without a redraw, so most frames skip the hit test.
    if (p.x == cursorAt_.x && p.y == cursorAt_.y && stage_.draws() == cursorDraws_) return;
    cursorAt_ = p;
    cursorDraws_ = stage_.draws();
    bool hand = false;
    if (inside_)
        for (Clip* c = stage_.hitTest(p); c && !hand; c = c->parent()) hand = c->buttonMode();
    if (hand == hand_) return;
    hand_ = hand;
    if (SDL_Cursor* cur = hand ? handCursor_ : arrow_) SDL_SetCursor(cur);
}

}  // namespace sdl

namespace {

struct WindowClosed {};

// Between ticks: the sound device rests while nothing sounds. Returns the real ms until it may
// rest, if it sounds.
double settle(Platform& p) {
    auto* s = dynamic_cast<sdl::SdlSound*>(p.sound.get());
    if (!s) return Stage::kNever;
    s->rest();
    return s->restDueMs();
}

// The level's host for the script, with the window's frame work after every tick.
class PacedHost : public ForwardingHost {
public:
    PacedHost(ScriptHost& inner, sdl::Window& win, Platform& p)
        : ForwardingHost(inner), win_(win), p_(p), stage_(p.stage) {}
    void afterTick() override {
        inner_.afterTick();
        settle(p_);
        // Paced to the real clock so it can be watched; the game's own clock stays virtual.
        double now = sdl::realMs(), due = base_ + stage_.nextTickTime();
        if (now - due > 250) base_ = now - stage_.nextTickTime();
        if (!win_.wait(std::max(0.0, due - now), sdl::Window::Input::WindowOnly)) throw WindowClosed{};
        if (stage_.dirty()) stage_.redrawNow();  // exposed or resized while waiting
        win_.refreshCursor();
    }

private:
    sdl::Window& win_;
    Platform& p_;
    Stage& stage_;
    double base_ = sdl::realMs() - stage_.now();
};

// The game played live: the window waits for input while no tick has work.
class WindowFrontEnd : public FrontEnd {
public:
    WindowFrontEnd(sdl::Window& win, Platform& p) : win_(win), p_(p) {}
    double realMs() override { return sdl::realMs(); }
    bool waitInput(double ms) override { return win_.waitInput(ms, sdl::Window::Input::Game); }
    double settle() override { return esc::settle(p_); }
    void afterTick() override { win_.refreshCursor(); }

private:
    sdl::Window& win_;
    Platform& p_;
};

int playUntilClosed(sdl::Window& win, Platform& p, ScriptHost& host) {
    WindowFrontEnd fe(win, p);
    runRealTime(p.stage, fe, [&host] { return host.exited(); });
    return 0;
}

}  // namespace

bool windowAvailable() { return true; }

void installWindowSound(Platform& p) {
    p.sound = std::make_unique<sdl::SdlSound>(p.trace, false);  // opened after the first frame (runWindow)
    p.sound->setClock([&p] { return p.stage.now(); });
}

int runWindow(WindowRun& run) {
    Platform& p = *run.platform;
    std::string error;
    auto win = sdl::Window::open(p.stage, error);
    if (!win) {
        std::fprintf(stderr, "escape: %s\n", error.c_str());
        return 1;
    }
    win->onDeactivate = run.onDeactivate ? run.onDeactivate : [&p] { p.sound->stopAll(); };
    struct Attach {
        Stage& s;
        ~Attach() {
            s.setRenderer(nullptr);
            s.setWaker(nullptr);
        }
    } attach{p.stage};
    win->renderer().useArt(p.artDir, &p.trace);
    // The first screen's pictures, as rasterised by an earlier start, wait in the data folder; a
    // fresh one starts from those the build drew, installed beside the executable (ESCAPE_NO_SEED
    // set: not, for starting as cold as can be in tests and figures).
    if (!p.dataDir.empty()) {
        const char* noSeed = std::getenv("ESCAPE_NO_SEED");
        std::string seed = p.installDir.empty() || (noSeed && *noSeed) ? "" : p.installDir + "/" + sdl::kFirstScreenStore;
        win->renderer().art().useStore(p.dataDir + "/" + sdl::kFirstScreenStore, seed);
        win->renderer().art().preload();
    }
    // A worker thread's report ends the wait for input, so the loop asks the stage again.
    static const Uint32 wakeEvent = SDL_RegisterEvents(1);
    if (wakeEvent != Uint32(-1))
        p.stage.setWaker([] {
            SDL_Event e{};
            e.type = wakeEvent;
            SDL_PushEvent(&e);
        });
    p.stage.setRenderer(&win->renderer());
    // The first frame goes up at once rather than with the first tick, a frame period later.
    p.stage.invalidate();
    p.stage.redrawNow();
    win->renderer().art().storeFirstScreen();
    if (auto* s = dynamic_cast<sdl::SdlSound*>(p.sound.get())) s->open();
    if (!run.script) return playUntilClosed(*win, p, *run.host);

    PacedHost host(*run.host, *win, p);
    ScriptRunner runner(p, host, std::cout);
    std::string message;
    int rc = 0;
    try {
        rc = runner.run(*run.script, message);
    } catch (const WindowClosed&) {
        rc = 1;
        message = "escape: the window was closed before " + run.scriptFile + " ended";
    }
    if (rc != 0) std::cerr << message << "\n";
    return rc;
}

}  // namespace esc
