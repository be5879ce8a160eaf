#pragma once
// The SDL2 window front end: the stage drawn to a window, its input, and the run loops.
// Split out of window.h so tests and benchmarks can drive the parts one by one.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/stage.h"

namespace esc::sdl {

inline constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The design screen stretched over a w x h area: x and y scale independently, no bars.
// Drawing and pointer input both go through this, so they always agree.
struct Fit {
    double w = Stage::kWidth, h = Stage::kHeight;
    double sx() const { return w / Stage::kWidth; }
    double sy() const { return h / Stage::kHeight; }
    Point toStage(double x, double y) const { return {x / sx(), y / sy()}; }
    Point fromStage(Point p) const { return {p.x * sx(), p.y * sy()}; }
};

// Draws a stage with an SDL renderer it does not own.
class SdlRenderer : public Renderer {
public:
    SdlRenderer(SDL_Renderer* r, const std::string& fontPath);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    void draw(Stage& stage) override;  // render and present
    bool shot(Stage& stage, const std::string& file) override;
    void render(Stage& stage);  // into the back buffer only
    bool readPixels(std::vector<uint8_t>& rgba, int& w, int& h);  // the back buffer, RGBA rows
    Fit fit() const;  // the output in pixels
    size_t cachedTexts() const { return texts_.size(); }
    size_t cachedTextBytes() const;
    uint64_t framesDrawn() const { return presented_; }  // frames presented by draw()
    void forget() {}  // the next frame is drawn from nothing (every frame is, for now)

private:
    struct Text {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        uint64_t used = 0;
    };
    void drawClip(Clip& c, double alpha, SDL_Rect clip, const Glow* halo);
    void drawBody(Clip& c, double alpha, const SDL_Rect& clip, const Glow* halo);
    void drawShape(Shape s, double x, double y, double w, double h, Color fill, Color outline, double alpha,
                   double outlineX, double outlineY);
    void fillPolygons(bool withHole, SDL_Color c);
    void drawHalo(Shape s, double x, double y, double w, double h, const Glow& g, double alpha);
    void drawCaption(const std::string& text, const Look& look, double x, double y, double w, double h,
                     double alpha);
    Text* text(const std::string& s, int px, int wrap);
    TTF_Font* font(int px);
    void setClip(const SDL_Rect& r);
    void evict();

    SDL_Renderer* r_;
    std::string fontPath_, error_;
    Fit fit_;
    SDL_Rect full_{}, clip_{};
    std::unordered_map<std::string, Text> texts_;
    std::map<int, std::pair<TTF_Font*, uint64_t>> fonts_;
    std::vector<SDL_FPoint> outer_, inner_;
    std::vector<double> xs_;
    std::vector<SDL_Rect> rects_;
    struct Edge {
        double top, bottom, x, dxdy;  // x at the top
    };
    std::vector<Edge> edges_;
    std::vector<size_t> active_, next_, crossing_;
    uint64_t frame_ = 0, presented_ = 0;
};

// A window on a stage: owns the SDL video subsystem, the window and its renderer.
class Window {
public:
    // Null, with the reason in error, when there is no display or no font.
    static std::unique_ptr<Window> open(Stage& stage, std::string& error, int w = int(Stage::kWidth),
                                        int h = int(Stage::kHeight), const std::string& fontPath = kFontPath);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* sdlWindow() const { return win_; }
    SdlRenderer& renderer() { return *renderer_; }
    Fit windowFit() const;  // window coordinates: points, which are fewer than pixels on high DPI

    // Game input goes to the stage; a script owns the pointer, so it takes window events only.
    enum class Input { Game, WindowOnly };
    bool handle(const SDL_Event& e, Input mode = Input::Game);  // false: the window was closed
    bool wait(double ms, Input mode);  // handles events for up to ms; false: closed
    void refreshCursor();  // a hand over anything in button mode
    bool handCursor() const { return hand_; }

    std::function<void()> onDeactivate;

private:
    Window(Stage& stage) : stage_(stage) {}
    int finger(SDL_FingerID id, bool down);
    void deactivate();

    Stage& stage_;
    SDL_Window* win_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    SDL_Cursor* arrow_ = nullptr;
    SDL_Cursor* handCursor_ = nullptr;
    bool videoInit_ = false, hand_ = false, active_ = true, inside_ = true;
    std::map<SDL_FingerID, int> fingers_;
    int lastFinger_ = 0;
    Point cursorAt_{-1, -1};
    uint64_t cursorDraws_ = ~uint64_t(0);
};

// Real milliseconds, for pacing ticks.
double realMs();

}  // namespace esc::sdl
