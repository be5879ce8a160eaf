#pragma once
// The SDL2 window front end: the stage drawn to a window, its input, and the run loops.
// Split out of window.h so tests and benchmarks can drive the parts one by one.
#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/art_sdl.h"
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

// Draws a stage with an SDL renderer it does not own. Each frame is first laid out as a list of
// drawing steps; the steps that differ from the last frame's give the damage, and only that is
// drawn again where the back buffer keeps its pixels (the software renderer). A step wholly
// under a later opaque rectangle is not drawn at all. Nothing changed: nothing drawn.
class SdlRenderer : public Renderer {
public:
    SdlRenderer(SDL_Renderer* r, const std::string& fontPath);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    void draw(Stage& stage) override;  // render and, if anything changed, present
    bool shot(Stage& stage, const std::string& file) override;
    bool render(Stage& stage);  // into the back buffer only; false: nothing changed
    bool readPixels(std::vector<uint8_t>& rgba, int& w, int& h);  // the back buffer, RGBA rows
    Fit fit() const;  // the output in pixels
    size_t cachedTexts() const { return texts_.size(); }
    size_t cachedTextBytes() const { return textBytes_; }
    uint64_t framesDrawn() const { return presented_; }  // frames presented by draw()
    void forget() { haveLast_ = false; }  // the next frame is drawn from nothing (exposed, resized)
    // Partial frames where the renderer keeps its back buffer; tests turn them off to compare.
    void setPartial(bool on) { partialOk_ = on && keepsPixels_; }
    bool partial() const { return partialOk_; }
    // Fills straight into the window's pixels where that is possible; tests compare both ways.
    void setDirect(bool on) { direct_ = on; }
    double lastDamage() const { return lastDamage_; }  // the share of the output last drawn
    uint64_t directCopies() const { return directCopies_; }  // pictures and captions drawn straight into the window's pixels
    // A clip cached as a picture (cacheAsBitmap): the bytes of its tiles and of the pixels kept
    // under it, and how many of its tiles were drawn since the start.
    size_t layerBytes() const;
    uint64_t layerTilesDrawn() const { return tilesDrawn_; }
    // Looks that name art are drawn from the files in `dir` ("": their shapes, as before).
    void useArt(const std::string& dir, Trace* trace) {
        art_.setFolder(dir, trace);
        forget();
    }
    ArtCache& art() { return art_; }

    static constexpr size_t kTextBudget = 6u << 20;  // bytes of captions kept for later frames
    static constexpr size_t kTextCount = 256;

private:
    // A caption's pixels as SDL_ttf set them, premultiplied in place (the window draws them
    // itself); a texture of them is made only for renderers that copy them themselves.
    struct Text {
        SDL_Surface* surf = nullptr;  // 0xAARRGGBB
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        uint64_t used = 0, id = 0;
    };
    // A caption as it is copied, one to one: its text, type size, wrap, colour and the stretch
    // across (the output's x scale over its y scale, in 4096ths).
    struct TextKey {
        int px, wrap, stretch;
        uint32_t rgb;
        std::string s;
    };
    struct TextKeyView {
        int px, wrap, stretch;
        uint32_t rgb;
        std::string_view s;
    };
    struct TextHash {
        using is_transparent = void;
        size_t operator()(const TextKeyView& k) const {
            return std::hash<std::string_view>()(k.s) ^ (size_t(k.px) * 0x9E3779B97F4A7C15ull) ^ size_t(k.wrap) << 20 ^
                   size_t(k.stretch) << 40 ^ size_t(k.rgb) * 0xBF58476D1CE4E5B9ull;
        }
        size_t operator()(const TextKey& k) const { return (*this)(TextEq::v(k)); }
    };
    struct TextEq {
        using is_transparent = void;
        static TextKeyView v(const TextKey& k) { return {k.px, k.wrap, k.stretch, k.rgb, k.s}; }
        static TextKeyView v(const TextKeyView& k) { return k; }
        template <class A, class B> bool operator()(const A& a, const B& b) const {
            TextKeyView x = v(a), y = v(b);
            return x.px == y.px && x.wrap == y.wrap && x.stretch == y.stretch && x.rgb == y.rgb && x.s == y.s;
        }
    };
    // A shape's pixels at whole pixels from its box's top-left: rectangles by coverage level
    // (levels[kLevels - 1] fully covered), anti-aliased edges.
    static constexpr int kLevels = 16, kSubRows = 16;
    struct Spans {
        Shape shape = Shape::None;
        int w = 0, h = 0;
        double radius = 0, tx = 0, ty = 0;
        bool ring = false, solid = false;  // solid: one fully covered rectangle
        uint64_t used = 0, id = 0;  // id 0: empty
        std::array<std::vector<SDL_Rect>, kLevels> levels;
        SDL_Rect box{};   // the spans' bounds
        SDL_Rect core{};  // the largest fully covered rectangle
    };
    // One drawing step of a frame.
    struct Step {
        enum Kind : uint8_t { Fill, Copy, Layer } kind = Fill;
        SDL_Color color{};
        int ox = 0, oy = 0;            // Fill: where the spans sit; Layer: where its pixel 0, 0 goes
        const Spans* spans = nullptr;  // Fill
        uint64_t spansKey = 0;         // Fill: what the spans are (for comparing frames)
        Text* text = nullptr;                    // Copy: a caption's
        const ArtCache::Picture* pic = nullptr;  // Copy: a picture's
        uint64_t textId = 0;           // Copy: which caption or picture (kArtId set for a picture)
        SDL_FRect dst{};
        SDL_Rect clip{}, box{};  // box: the pixels it may touch, inside clip
        bool culled = false;
        SDL_Rect artCore{};      // Copy: where on the output the picture is opaque
        bool sameAs(const Step& o) const;
        SDL_Rect core() const;  // a rectangle of its box that it paints opaque (maybe empty)
    };
    // An opaque rectangle and its step: the steps below it need not paint under it.
    struct Occluder {
        SDL_Rect rect;
        size_t step;
    };
    void layoutClip(Clip& c, double alpha, SDL_Rect clip, const Glow* halo);
    void layoutLayer(Clip& c, double alpha, const SDL_Rect& clip);
    void layoutBody(Clip& c, double alpha, const SDL_Rect& clip, const Glow* halo);
    void layoutHover(Clip& c, double alpha, const SDL_Rect& clip);
    Color shaded(Color c) const;  // darkened inside a pressed control
    void layoutShape(Shape s, double x, double y, double w, double h, Color fill, Color outline, double alpha,
                     double outlineX, double outlineY, const SDL_Rect& clip);
    void addFill(Shape s, double x, double y, double w, double h, double radius, double tx, double ty, bool ring,
                 SDL_Color c, const SDL_Rect& clip);
    void layoutHalo(Shape s, double x, double y, double w, double h, const Glow& g, double alpha, const SDL_Rect& clip);
    bool layoutArt(const Look& look, int frame, double x, double y, double w, double h, double alpha,
                   const SDL_Rect& clip);
    void layoutCaption(const std::string& text, const Look& look, double x, double y, double w, double h, double alpha,
                       const SDL_Rect& clip);
    const Spans& spansFor(Shape s, int w, int h, double radius, double tx, double ty, bool ring, uint64_t& key);
    void cutSpans(Spans& sp);
    void cull(std::vector<Step>& steps, std::vector<Occluder>& occluders);
    void findDamage();
    template <class F> static void diffSteps(const std::vector<Step>& now, const std::vector<Step>& before, F&& differs);
    void addDamage(SDL_Rect r);
    void present();
    SDL_Surface* directTarget() const;
    void fill(SDL_Color c, const SDL_Rect& clip);  // moved_, clipped
    void paint(const SDL_Rect& area);
    void paintDamage(const SDL_Rect& d);
    void paintOverBelow(const SDL_Rect& area);
    void drawLayer(const Step& s, size_t index, const SDL_Rect& area);
    void composite(const Step& s, const SDL_Rect& r, const uint32_t* below, size_t belowPitch);
    void prepareTiles();
    void drawTiles(int row, int from, int to);
    void resetLayer(bool release);
    void markBelow(const SDL_Rect& r, bool valid);
    static constexpr size_t kBelowAll = ~size_t(0), kOccluders = 8;
    void uncovered(size_t above);
    void drawStep(const Step& s, size_t index, const SDL_Rect& area);
    // Pixels drawn straight into target_: a picture's or a caption's.
    struct Pixmap {
        const uint32_t* pixels;
        size_t stride;  // in pixels
        int w, h;
        const Raster::Run* runs;  // null: each row one run to blend
        const uint32_t* rows;
    };
    void drawPixmap(const Step& s, const Pixmap& p, size_t index, const SDL_Rect& area);
    SDL_Texture* texture(Text& t);  // made when first asked for
    Text* text(const TextKeyView& key);
    TTF_Font* font(int px);
    void setClip(const SDL_Rect& r);
    void evict();

    SDL_Renderer* r_;
    ArtCache art_{r_};
    static constexpr uint64_t kArtId = uint64_t(1) << 63;
    // Feedback: a hovered control has a warm light line around it; a pressed one is darker and
    // lower by a pixel or two (design units), with all it holds.
    static constexpr uint32_t kHoverLight = 0xffe6a0;
    static constexpr double kPressShade = 0.72, kPressNudge = 2;
    Clip *hover_ = nullptr, *press_ = nullptr;  // this frame's, from the stage
    double nudge_ = 0, shade_ = 1;
    std::string fontPath_, error_;
    Fit fit_;
    SDL_Rect full_{}, clip_{};
    bool keepsPixels_ = false, partialOk_ = false, direct_ = true, queued_ = false;
    SDL_Surface* target_ = nullptr;  // this frame's fills go straight into it (software renderer)
    bool copiesDirect_ = false;      // and its pictures and captions, its pixels being 0x??RRGGBB
    using TextMap = std::unordered_map<TextKey, Text, TextHash, TextEq>;
    TextMap texts_;
    std::vector<TextMap::node_type> spare_;  // nodes for new captions, made ahead
    TextMap::node_type makeNode();
    size_t textBytes_ = 0;
    uint64_t lastTextId_ = 0;
    std::vector<std::pair<uint64_t, const TextKey*>> evictOrder_;
    std::map<int, std::pair<TTF_Font*, uint64_t>> fonts_;
    // shape spans: a small set-associative cache, its entries reused in place
    static constexpr size_t kSpanSets = 128, kSpanWays = 4;
    std::vector<Spans> spans_{kSpanSets * kSpanWays};
    std::vector<std::unique_ptr<Spans>> overflow_;
    size_t overflowUsed_ = 0;
    uint64_t lastSpansId_ = 0;
    std::vector<SDL_FPoint> outer_, inner_;
    std::vector<double> xs_;
    struct Edge {
        double top, bottom, x, dxdy;  // x at the top
    };
    std::vector<Edge> edges_;
    struct RunRef {
        int level;
        uint32_t index;
    };
    std::vector<RunRef> active_, next_;
    std::vector<size_t> crossing_;
    std::vector<float> cover_, runs_;
    std::vector<SDL_Rect> moved_;  // spans moved into place for one fill
    std::vector<Step> steps_, last_;
    std::vector<SDL_Rect> damage_, pieces_;
    std::vector<Occluder> occluders_;
    SDL_Rect lastFull_{};
    bool haveLast_ = false;
    double lastDamage_ = 0;
    // The clip cached as a picture (one a frame, the first in drawing order), with the software
    // renderer only: its content laid out in its own pixels, from its top-left, and kept
    // premultiplied in tiles, only those of it on the output; its step in the frame copies them.
    // What lies below it is kept too where it was drawn, by blocks, so that a frame in which only
    // it moved draws it over that and what lies above, and nothing below.
    static constexpr int kTile = 64, kBlock = 32;
    static constexpr uint8_t kMixedLine = 0, kClearLine = 1, kOpaqueLine = 2;
    static constexpr size_t kNoLayer = ~size_t(0);
    struct Tile {
        int tx = 0, ty = 0;  // the tile's top-left in the layer's pixels
        bool valid = false;
        uint8_t line[kTile]{};  // each row's kind: kClearLine, kOpaqueLine or mixed
    };
    bool layering_ = false, layerFailed_ = false;
    Clip* layerClip_ = nullptr;
    Clip* layerRoot_ = nullptr;  // while its content is laid out
    static constexpr SDL_Rect kEverywhere{-(1 << 28), -(1 << 28), 1 << 29, 1 << 29};
    SDL_Rect cull_ = kEverywhere;  // what is laid out at all
    Rect boundsOf(const Clip& c) const;  // on the stage, or inside a layer from its top-left
    size_t layerIndex_ = kNoLayer, lastLayerIndex_ = kNoLayer;
    std::vector<Step> layerSteps_, layerLast_;
    std::vector<Occluder> layerOccluders_, saved_;
    std::vector<SDL_Rect> layerDamage_, cut_;
    SDL_Rect window_{}, lastWindow_{};  // the layer's tiles on the output, its own pixels
    void diffLayer();
    // The window's tiles in a ring as wide and tall as the window: tile (tx, ty) has the slot
    // (ty / kTile mod rows, tx / kTile mod cols), so moving the window redraws only the tiles
    // that come in, and a row of the window's tiles is one run of pixels (at most two).
    int ringCols_ = 0, ringRows_ = 0;
    std::vector<Tile> tiles_;     // by slot, row by row
    std::vector<uint32_t> ring_;  // premultiplied ARGB, ringCols_ * kTile pixels a row
    int slotCol(int tx) const { return ((tx / kTile) % ringCols_ + ringCols_) % ringCols_; }
    int slotRow(int ty) const { return ((ty / kTile) % ringRows_ + ringRows_) % ringRows_; }
    SDL_Surface* band_ = nullptr;  // a row of tiles is drawn here, then cut into them
    bool keepAlpha_ = false;       // drawing into it
    uint64_t tilesDrawn_ = 0;
    std::vector<uint32_t> below_;     // the output's pixels below the layer, where kept
    std::vector<uint8_t> belowValid_;  // by kBlock x kBlock blocks
    int blocksX_ = 0, blocksY_ = 0;
    uint64_t frame_ = 0, presented_ = 0, directCopies_ = 0;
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
    // Waits up to ms (Stage::kNever: without end) for an event, then handles every event queued
    // and returns; false: closed.
    bool waitInput(double ms, Input mode);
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

// RGB rows, w x h, written as a PNG file; false when it could not be written.
bool writePng(const std::string& file, const std::vector<uint8_t>& rgb, int w, int h);

}  // namespace esc::sdl
