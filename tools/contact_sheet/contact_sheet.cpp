// contact_sheet: every view of a level (or every hub screen) drawn into one PNG, a captioned
// cell each, so that art can be reviewed at a glance. Runs under SDL's dummy video driver and
// software renderer unless SDL_VIDEODRIVER says otherwise.
//   contact_sheet --level N OUT.png [--size WxH]
//   contact_sheet --hub OUT.png [--size WxH]
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "app/hosts.h"
#include "platform/window_sdl.h"
#include "runtime/game.h"

namespace fs = std::filesystem;
using namespace esc;

namespace {

// Drives the game without a player and gathers rendered frames into one PNG. main opens a window
// and points the stage at its renderer, then walks either one level's views or the hub's screens.
// Script lines run through play move the game on, and take renders the stage, reads the pixels
// back and appends them to the Sheet as a Shot. Nothing reaches the output file until the walk is
// over, when Sheet::write scales and places the shots in the order they were added. The steps
// share one running game, so a step depends on the state the previous one left behind.
struct Shot {
    std::string caption;
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
};

// The sheet: cells of half the drawn size, four across, each with its caption above.
class Sheet {
public:
    // The font is borrowed, so it has to stay open until write has drawn the captions; main closes
    // it after that.
    explicit Sheet(TTF_Font* font) : font_(font) {}
    void add(Shot s) { shots_.push_back(std::move(s)); }
    bool write(const std::string& file) const {
        if (shots_.empty()) return false;
        // Rounds the row count up: 9 shots give 4 columns and (9 + 3) / 4 = 3 rows, while 2 shots
        // give a sheet only 2 columns wide.
        const int cols = std::min<int>(4, int(shots_.size())), rows = (int(shots_.size()) + cols - 1) / cols;
        // The first shot sets the cell size for all; a larger shot would be cropped to it, and a
        // smaller one would leave background showing.
        const int cw = shots_[0].w / 2, ch = shots_[0].h / 2, head = 24, pad = 8;
        // Padding goes around and between the cells. With 800x480 shots in 4 columns and 3 rows, W
        // = 4 * 408 + 8 = 1640 and H = 3 * 272 + 8 = 824.
        const int W = cols * (cw + pad) + pad, H = rows * (ch + head + pad) + pad;
        std::vector<uint8_t> rgb(size_t(W) * size_t(H) * 3, 40);
        for (size_t i = 0; i < shots_.size(); ++i) {
            const Shot& s = shots_[i];
            // Fills row by row: with those sizes, shot 5 falls in column 1, row 1, so its corner
            // is x0 = 8 + 408 = 416, y0 = 8 + 272 = 280.
            int x0 = pad + int(i % cols) * (cw + pad), y0 = pad + int(i / cols) * (ch + head + pad);
            // half size, each pixel the mean of four
            for (int y = 0; y < ch && 2 * y + 1 < s.h; ++y)
                for (int x = 0; x < cw && 2 * x + 1 < s.w; ++x)
                    for (int k = 0; k < 3; ++k) {
                        auto at = [&](int xx, int yy) { return int(s.rgba[(size_t(yy) * s.w + xx) * 4 + k]); };
                        // Adding 2 before dividing by 4 rounds to nearest: 10, 10, 11, 11 sum to
                        // 42, and 44 / 4 = 11, where plain division would give 10.
                        int v = (at(2 * x, 2 * y) + at(2 * x + 1, 2 * y) + at(2 * x, 2 * y + 1) + at(2 * x + 1, 2 * y + 1) + 2) / 4;
                        rgb[(size_t(y0 + head + y) * W + x0 + x) * 3 + k] = uint8_t(v);
                    }
            // SDL_ttf returns null when it cannot render the text; the cell then keeps its picture
            // and just lacks a caption.
            if (SDL_Surface* t = TTF_RenderUTF8_Blended(font_, s.caption.c_str(), SDL_Color{240, 236, 224, 255})) {
                // RGBA32 fixes the byte order as R, G, B, A on any machine, which the blend below
                // relies on when it reads p[3] as alpha.
                SDL_Surface* c = SDL_ConvertSurfaceFormat(t, SDL_PIXELFORMAT_RGBA32, 0);
                for (int y = 0; c && y < c->h && y < head; ++y)
                    for (int x = 0; x < c->w && x < cw; ++x) {
                        // Rows are stepped by pitch, since SDL may pad them beyond width * 4
                        // bytes.
                        const uint8_t* p = static_cast<const uint8_t*>(c->pixels) + y * c->pitch + x * 4;
                        uint8_t* q = &rgb[(size_t(y0 + y + 2) * W + x0 + x) * 3];
                        // Blends the text over what is already there by its alpha: 240 over 40 at
                        // alpha 128 gives (40 * 127 + 240 * 128) / 255 = 140.
                        for (int k = 0; k < 3; ++k) q[k] = uint8_t((q[k] * (255 - p[3]) + p[k] * p[3]) / 255);
                    }
                if (c) SDL_FreeSurface(c);
                SDL_FreeSurface(t);
            }
        }
        return sdl::writePng(file, rgb, W, H);
    }

private:
    TTF_Font* font_;
    std::vector<Shot> shots_;
};

// Adds a shot only if the readback worked, so a failure costs one cell and the sheet stays usable;
// main goes on regardless of the result.
bool take(sdl::Window& win, Stage& stage, const std::string& caption, Sheet& sheet) {
    Shot s;
    s.caption = caption;
    stage.invalidate();
    win.renderer().render(stage);
    if (!win.renderer().readPixels(s.rgba, s.w, s.h)) return false;
    sheet.add(std::move(s));
    return true;
}

// Runs script lines; false (with the message on standard error) when one fails.
bool play(Platform& p, ScriptHost& host, const std::string& lines) {
    ScriptError err;
    auto script = parseScriptText(lines, "contact_sheet", err);
    if (!script) return false;
    // The runner needs a stream for its output; what lands here is dropped.
    std::ostringstream out;
    ScriptRunner runner(p, host, out);
    std::string message;
    if (runner.run(*script, message) != 0) {
        std::cerr << "contact_sheet: " << message << "\n";
        return false;
    }
    return true;
}

const char* kindName(rt::ViewKind k) {
    switch (k) {
        case rt::ViewKind::Main: return "main view";
        case rt::ViewKind::SubView: return "sub-view";
        case rt::ViewKind::CloseUp: return "close-up";
        case rt::ViewKind::Zoom: return "zoom view";
        case rt::ViewKind::Final: return "final scene";
    }
    return "";
}

int usage() {
    std::cerr << "usage: contact_sheet --level N OUT.png [--size WxH]\n"
                 "       contact_sheet --hub OUT.png [--size WxH]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int level = 0, w = 800, h = 480;
    bool hubScreens = false;
    std::string out;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--level" && i + 1 < argc) level = std::atoi(argv[++i]);
        else if (a == "--hub") hubScreens = true;
        else if (a == "--size" && i + 1 < argc && std::sscanf(argv[++i], "%dx%d", &w, &h) == 2) {}
        else if (!a.empty() && a[0] != '-' && out.empty()) out = a;
        else return usage();
    }
    // Comparing the two conditions demands a choice of mode: no level and no --hub is true ==
    // true, and level 3 with --hub is false == false, so both end in the usage text.
    if (out.empty() || (level < 1 || level > 25) == !hubScreens || w < 80 || h < 48) return usage();
    // The final 0 keeps a value already in the environment. These must be set before the window
    // opens, because SDL reads them when it starts up.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    Platform p;
    p.installDir = exeDir();
    p.packagesDir = (fs::path(p.installDir) / "packages").string();
    p.artDir = (fs::path(p.installDir) / "art").string();
    // The process id gives a run its own data directory, apart from a player's saved progress and
    // from sheets being made at the same time; it is deleted at the end.
    fs::path data = fs::temp_directory_path() / ("escape_contact_sheet_" + std::to_string(getpid()));
    p.dataDir = data.string();
    std::string error;
    auto win = sdl::Window::open(p.stage, error, w, h);
    if (!win) {
        std::cerr << "contact_sheet: " << error << "\n";
        return 1;
    }
    win->renderer().useArt(p.artDir, &p.trace);
    p.stage.setRenderer(&win->renderer());
    TTF_Font* font = TTF_OpenFont(sdl::kFontPath, 15);
    if (!font) {
        std::cerr << "contact_sheet: no font " << sdl::kFontPath << "\n";
        return 1;
    }
    Sheet sheet(font);
    PackageLoader loader(p);
    int rc = 0;
    if (level) {
        LevelHost host;
        if (!startLevel(p, loader, host, level)) {
            std::cerr << "contact_sheet: " << host.error << "\n";
            rc = 1;
        } else {
            take(*win, p.stage, "title", sheet);
            play(p, host, "tap playbtn\n");
            take(*win, p.stage, "instructions", sheet);
            play(p, host, "tap nextbtn\n");
            auto* game = host.game() ? host.game()->stateAs<rt::Game>() : nullptr;
            if (!game) {
                std::cerr << "contact_sheet: level " << level << " has no game clip\n";
                rc = 1;
            } else {
                for (auto& r : game->rt.data.views) {
                    game->gotoView(r.view);
                    // Lets the stage run three ticks after the jump before the view is captured.
                    for (int k = 0; k < 3; ++k) p.stage.tick();
                    take(*win, p.stage, rt::viewLabel(r.view) + " " + kindName(r.kind) + (r.caption.empty() ? "" : ": " + r.caption), sheet);
                }
            }
        }
    } else {
        HubSession session(p, loader, nullptr);
        hub::Hub& hub = session.hub;
        // Each screen and panel in turn; a step whose lines fail is left out, the rest go on.
        auto step = [&](const std::string& caption, const std::string& lines) {
            if (!play(p, session.host, lines)) return false;
            return take(*win, p.stage, caption, sheet);
        };
        // Sets a clip's visibility directly instead of through script input. Hiding takes no shot,
        // which is why those calls pass an empty caption; a path that is not found is skipped.
        auto shown = [&](const std::string& caption, const char* path, bool show) {
            Clip* c = hub.find(path);
            if (!c) return;
            c->setVisible(show);
            if (show) take(*win, p.stage, caption, sheet);
        };
        step("start-up", "frames 2\n");
        step("main page", "wait 3500\n");
        step("main page: more games", "tap moregames_btn\n");
        // Closes the panel the previous step opened before opening its own; the later steps chain
        // in the same way, so reordering them breaks the taps.
        step("main page: share", "tap moregamespanel.close_bt\ntap share_btn\n");
        step("exit dialog", "tap sharepanel.close_bt\nkey back\n");
        play(p, session.host, "tap no_btn\n");
        // a player some way in: level 1 escaped, level 2 opened, the rest locked
        session.progress.coinPoint = 120;
        session.progress.levelopen_[1] = session.progress.levelopen_[2] = true;
        session.progress.levelopens_[2] = true;
        step("level map", "tap play_btnm\nframes 3\n");
        step("level map, scrolled", "press S5\nwait 300\nmove S1\nrelease\nwait 1100\n");
        play(p, session.host, "tap share_btn\ntap sharepanel.close_bt\n");  // (the strip back)
        hub.main()->gotoAndStop("mainpage");
        play(p, session.host, "tap play_btnm\nframes 3\n");
        if (Clip* done = hub.find("levelCompletedPlay")) {
            done->setVisible(true);
            // Starts the clip by hand, as no level has been played to its end here; the wait after
            // the shot lets it run on before the next panel is opened.
            done->gotoAndPlay(2);
            step("level complete", "frames 20\n");
            play(p, session.host, "wait 5000\n");
        }
        step("earn panel", "tap earn_bt\n");
        step("daily spin", "tap mc1\n");
        step("daily spin: turning", "tap spinbt\nframes 4\n");
        step("daily spin: paid", "wait 1000\n");
        step("earn panel: gift taken, its notice", "tap spinPanel.close_bt\ntap mc1\n");
        play(p, session.host, "tap giftnotget.close_bt\ntap purchasepanel.close_bt\n");
        shown("coming soon", "comingSoon", true);
        shown("", "comingSoon", false);
        step("level host: level 1", "tap S1\nframes 10\n");
        shown("level host: loading", "LoaderAnim", true);
        shown("", "LoaderAnim", false);
        step("level host: option panel", "tap optionbt\n");
        step("level host: a view with help", "tap closebt\ntap playbtn\ntap nextbtn\nframes 3\n");
        // the first view that has help of every kind
        if (auto* game = session.host.hub->package() ? session.host.hub->package()->root->child("gameMc") : nullptr)
            if (auto* g = game->stateAs<rt::Game>())
                for (auto& r : g->rt.data.views) {
                    g->gotoView(r.view);
                    play(p, session.host, "frames 2\n");
                    bool all = true;
                    // A clip must both exist and be visible to count; one missing button rules the
                    // view out.
                    for (const char* b : {"hint_mc", "puzzle_mc", "video_mc"}) all = all && hub.find(b) && hub.find(b)->visible();
                    // Leaves the game standing on the matching view, which the help steps below
                    // use. If no view matches, the last one stays.
                    if (all) break;
                }
        hub.hint_btfun();
        hub.puzzle_btfun();
        hub.video_btfun();
        step("level host: the help boxes", "frames 2\n");
        step("level host: a hint", "tap hintbox.opt.btnok\nframes 2\n");
        step("level host: a video solution", "tap hintboxpanel.close_bt\ntap videobox.opt.btnok\nframes 2\n");
    }
    for (auto& l : p.trace.lines())
        if (l.rfind("art ", 0) == 0) std::cerr << l << "\n";
    // A run that failed to start its level writes no file, so an earlier sheet at that path is
    // left alone.
    if (rc == 0 && !sheet.write(out)) {
        std::cerr << "contact_sheet: " << out << " not written\n";
        rc = 1;
    }
    TTF_CloseFont(font);
    // The window owns the renderer, so the stage must let go of it before the window is destroyed.
    p.stage.setRenderer(nullptr);
    win.reset();
    fs::remove_all(data);
    return rc;
}
