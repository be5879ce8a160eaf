// Window input reaching the stage: the pointer through the same fit as drawing, touches,
// keys, leaving, deactivation and the hand cursor.
#include <sstream>

#include "tests/window/window_helpers.h"

namespace esc::testing {
namespace {

// SDL_Event is a union, so each builder here zeroes it first: fields a test doesn't set then read
// as zero instead of garbage. Coordinates are window points. A which of 0 stands for a real mouse;
// pass SDL_TOUCH_MOUSEID to imitate the mouse events SDL makes from a touch.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}
SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}
// Unlike the mouse builders, x and y are fractions of the window from 0 to 1, so the same finger
// position lands on a different window point after a resize.
SDL_Event fingerEvent(Uint32 type, float x, float y, SDL_FingerID id) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.fingerId = id;
    return e;
}
// Builds key-down only; a non-zero repeat marks the event as auto-repeat from a held key.
SDL_Event key(SDL_Keycode k, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    e.key.repeat = repeat;
    return e;
}
SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

class InputTest : public WindowFixture {
protected:
    // Three clips that log their clicks, and a log of the stage's own events.
    void build() {
        // The rectangles are in stage units and don't overlap, so a name in the log identifies one
        // clip. Their centres are 100,240, then 400,80 and 730,440.
        const std::pair<const char*, Rect> clips[] = {
            {"left", {40, 200, 120, 80}}, {"middle", {340, 40, 120, 80}}, {"corner", {700, 420, 60, 40}}};
        const uint32_t fills[] = {0xdd2222, 0x2244dd, 0x22aa44};
        for (size_t i = 0; i < 3; ++i) {
            Clip& c = add(clips[i].first, shape(Shape::Rect, fills[i]), clips[i].second);
            // c is itself a reference, so this capture binds to the clip and stays valid after the
            // loop iteration ends.
            c.on(EventType::Press, "log", [this, &c](const Event&) { log << "press " << c.name() << ";"; });
            c.on(EventType::Click, "log", [this, &c](const Event&) { log << "click " << c.name() << ";"; });
            targets.push_back(&c);
        }
        stage.on(EventType::StageLeave, "log", [this](const Event&) { log << "leave;"; }, 0);
        // Both kinds of key are logged, so a case expecting an empty log proves that nothing was
        // forwarded, not merely that it wasn't Back.
        stage.on(EventType::KeyDown, "log", [this](const Event& e) {
            log << (e.key == Key::Back ? "back;" : "other key;");
        }, 0);
        win->onDeactivate = [this] { log << "deactivate;"; };
    }
    // Clears the log, delivers the events in order, then ticks once before reading, so work the
    // stage leaves to its tick is counted too. Pointer and window state carries over to the next
    // call.
    std::string run(const std::vector<SDL_Event>& events, bool* open = nullptr) {
        log.str("");
        bool stillOpen = true;
        // handle stands left of the && so that later events are still delivered after one has
        // returned false; swapped, short-circuiting would skip them.
        for (const SDL_Event& e : events) stillOpen = win->handle(e) && stillOpen;
        if (open) *open = stillOpen;
        stage.tick();
        return log.str();
    }
    std::ostringstream log;
    std::vector<Clip*> targets;
};

TEST_F(InputTest, ATapHitsTheClipDrawnUnderItAtEveryWindowSize) {
    build();
    // The stage's own size, exactly double, and a window of another shape, where width would scale
    // by 1.25 but height by only 0.625.
    for (auto [w, h] : {std::pair{800, 480}, std::pair{1600, 960}, std::pair{1000, 300}}) {
        resize(w, h);
        Image img = shoot();
        sdl::Fit window = win->windowFit();
        ASSERT_EQ(window.w, w);
        ASSERT_EQ(window.h, h);
        for (Clip* c : targets) {
            Point wp = window.fromStage(c->stageBounds().centre());
            // The pixel is checked before the tap: once the clip is known to be drawn here, a
            // wrong log points to the input mapping rather than the drawing.
            int x = int(wp.x), y = int(wp.y);
            // The dummy window has as many pixels as points, so the shot is in window coordinates.
            ASSERT_TRUE(near(img.at(x, y), c->look().fill, 0))
                << c->name() << " is not drawn at window " << x << "," << y << " in " << w << "x" << h;
            std::string got = run({mouseMotion(x, y), mouseButton(SDL_MOUSEBUTTONDOWN, x, y),
                                   mouseButton(SDL_MOUSEBUTTONUP, x, y)});
            EXPECT_EQ(got, "press " + c->name() + ";click " + c->name() + ";") << "at " << w << "x" << h;
        }
    }
}

TEST_F(InputTest, EventsReachTheStageOnce) {
    build();
    resize(1600, 960);
    // "left" is centred at stage 100,240: window 200,480 and a fraction .125,.5 of the window.
    const SDL_FingerID f = 77;
    // For the second finger, .5,.167 of 1600x960 is about window 800,160, or stage 400,80: the
    // centre of "middle". Its absence from the expected log shows that the extra finger is
    // ignored, not that it missed.
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        std::string expect;
    } cases[] = {
        {"a touch tap", {fingerEvent(SDL_FINGERDOWN, .125f, .5f, f), fingerEvent(SDL_FINGERUP, .125f, .5f, f)},
         "press left;click left;"},
        {"a touch with the mouse events made from it",
         {fingerEvent(SDL_FINGERDOWN, .125f, .5f, f), mouseMotion(200, 480, SDL_TOUCH_MOUSEID),
          mouseButton(SDL_MOUSEBUTTONDOWN, 200, 480, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
          fingerEvent(SDL_FINGERUP, .125f, .5f, f),
          mouseButton(SDL_MOUSEBUTTONUP, 200, 480, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)},
         "press left;click left;"},
        {"a second finger while the first is down",
         {fingerEvent(SDL_FINGERDOWN, .125f, .5f, 1), fingerEvent(SDL_FINGERDOWN, .5f, .167f, 2),
          fingerEvent(SDL_FINGERUP, .5f, .167f, 2), fingerEvent(SDL_FINGERUP, .125f, .5f, 1)},
         "press left;click left;"},
        {"the right mouse button",
         {mouseButton(SDL_MOUSEBUTTONDOWN, 200, 480, SDL_BUTTON_RIGHT),
          mouseButton(SDL_MOUSEBUTTONUP, 200, 480, SDL_BUTTON_RIGHT)},
         ""},
        {"escape", {key(SDLK_ESCAPE)}, "back;"},
        {"the android back key", {key(SDLK_AC_BACK)}, "back;"},
        {"a held key repeating", {key(SDLK_ESCAPE, 1)}, ""},
        {"another key", {key(SDLK_a)}, ""},
        {"the pointer leaving the window", {windowEvent(SDL_WINDOWEVENT_LEAVE)}, "leave;"},
        {"losing focus, then minimised",
         {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), windowEvent(SDL_WINDOWEVENT_MINIMIZED)}, "deactivate;"},
        {"back, then minimised again",
         {windowEvent(SDL_WINDOWEVENT_RESTORED), windowEvent(SDL_WINDOWEVENT_MINIMIZED)}, "deactivate;"},
    };
    // The cases share one window and must stay in order: the last one relies on the window having
    // been deactivated by the one before, and shows that restoring it lets onDeactivate fire
    // again.
    for (const Case& c : cases) EXPECT_EQ(run(c.events), c.expect) << c.what;
}

TEST_F(InputTest, ClosingTheWindowEndsIt) {
    build();
    // Brace-initialising the union sets its first member, type, which is all a quit event needs
    // here.
    for (SDL_Event e : {windowEvent(SDL_WINDOWEVENT_CLOSE), SDL_Event{SDL_QUIT}}) {
        bool open = true;
        run({e}, &open);
        EXPECT_FALSE(open) << "event type " << e.type;
    }
    // Starts at the opposite of the expected value, as above, so the check can't pass unless run
    // writes the result.
    bool open = false;
    run({windowEvent(SDL_WINDOWEVENT_RESIZED)}, &open);
    EXPECT_TRUE(open);
}

TEST_F(InputTest, AScriptOwnsThePointer) {
    build();
    win->handle(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 240), sdl::Window::Input::WindowOnly);
    win->handle(key(SDLK_ESCAPE), sdl::Window::Input::WindowOnly);
    win->handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), sdl::Window::Input::WindowOnly);
    EXPECT_EQ(run({}), "");
    // Closing still gets through in WindowOnly mode, with the same false result as for ordinary
    // input.
    EXPECT_FALSE(win->handle(windowEvent(SDL_WINDOWEVENT_CLOSE), sdl::Window::Input::WindowOnly));
}

TEST_F(InputTest, TheCursorIsAHandOverButtons) {
    // The button has an empty look and its child covers it, so the pointer meets the child and the
    // hand has to come from the parent's button mode.
    Clip& button = add("button", Look{}, {100, 100, 200, 100});
    button.setButtonMode(true);
    add(button, "face", shape(Shape::Rect, 0x2244dd), {0, 0, 200, 100});
    add("plain", shape(Shape::Rect, 0xdd2222), {400, 100, 200, 100});
    resize(1600, 960);
    // Window points at twice the stage scale: 400,300 is stage 200,150, inside the button, and
    // 1000,300 is stage 500,150, inside the plain clip. The last case returns to the button to
    // show that the hand comes back after being dropped.
    const struct {
        const char* what;
        int x, y;
        bool hand;
    } cases[] = {{"over a child of a button", 400, 300, true},
                 {"over a plain clip", 1000, 300, false},
                 {"over nothing", 1400, 800, false},
                 {"back over the button", 300, 250, true}};
    for (auto& c : cases) {
        run({mouseMotion(c.x, c.y)});
        win->refreshCursor();
        EXPECT_EQ(win->handCursor(), c.hand) << c.what;
    }
}

}  // namespace
}  // namespace esc::testing
