// Every text of the hub fits the box it is drawn in: each label in each of the ten languages,
// and every other caption on every frame, measured with the font and size the window draws it
// with (DejaVu Sans through SDL_ttf, wrapped at the box's width as the renderer wraps it).
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "platform/window_sdl.h"
#include "tests/hub/screen_walk.h"

using namespace esc;
using namespace esc::hub;
using esc::sdl::kFontPath;

namespace {

constexpr double kMargin = 4;  // a line may not touch its box's sides

class Measure {
public:
    Measure() { ok_ = TTF_Init() == 0; }
    ~Measure() {
        for (auto& [px, f] : fonts_) TTF_CloseFont(f);
        if (ok_) TTF_Quit();
    }
    TTF_Font* font(int px) {
        auto it = fonts_.find(px);
        if (it != fonts_.end()) return it->second;
        TTF_Font* f = TTF_OpenFont(kFontPath, px);
        if (f) TTF_SetFontWrappedAlign(f, TTF_WRAPPED_ALIGN_CENTER);
        return fonts_[px] = f;
    }
    // Empty when the text fits, else what overflows.
    std::string overflow(const std::string& text, int px, double w, double h) {
        TTF_Font* f = font(px);
        if (!f) return "no font";
        std::ostringstream why;
        std::string word;
        std::istringstream words(text);
        while (words >> word) {
            int ww = 0, wh = 0;
            TTF_SizeUTF8(f, word.c_str(), &ww, &wh);
            if (ww > w - 2 * kMargin) why << "the word \"" << word << "\" is " << ww << " px wide; ";
        }
        // the renderer wraps at the box's width, between words; the widest line is what shows
        int wrap = int(std::lround(w));
        if (wrap < px) wrap = 0;
        SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, uint32_t(wrap));
        if (!s) return "not rendered";
        int height = s->h;
        SDL_FreeSurface(s);
        int widest = 0;
        std::istringstream paragraphs(text);
        for (std::string para; std::getline(paragraphs, para);) {
            std::string line;
            std::istringstream ws(para);
            for (std::string word; ws >> word;) {
                std::string longer = line.empty() ? word : line + " " + word;
                int lw = 0, lh = 0;
                TTF_SizeUTF8(f, longer.c_str(), &lw, &lh);
                if (wrap && lw > wrap && !line.empty()) {
                    TTF_SizeUTF8(f, line.c_str(), &lw, &lh);
                    widest = std::max(widest, lw);
                    line = word;
                } else {
                    line = longer;
                }
            }
            int lw = 0, lh = 0;
            TTF_SizeUTF8(f, line.c_str(), &lw, &lh);
            widest = std::max(widest, lw);
        }
        // one line keeps off the sides; wrapped lines may use the whole width they were set in
        bool wrapped = height > TTF_FontLineSkip(f) + 1;
        if (widest > w - (wrapped ? 0 : 2 * kMargin) || height > h) why << "set in " << widest << " x " << height;
        return why.str();
    }
    bool ok() const { return ok_ && std::filesystem::exists(kFontPath); }

private:
    bool ok_ = false;
    std::map<int, TTF_Font*> fonts_;
};

std::string pathOf(Clip& c) {
    std::string p = c.name();
    for (Clip* a = c.parent(); a && a->parent(); a = a->parent()) p = a->name() + "." + p;
    return p;
}

}  // namespace

TEST(HubLabelFit, EveryLabelInEveryLanguageFitsItsHolder) {
    Measure m;
    if (!m.ok()) GTEST_SKIP() << "no font " << kFontPath;
    std::set<std::string> reported;
    auto check = [&](Clip& c) {
        const Look& look = c.look();
        Rect b = c.stageBounds();
        std::vector<std::pair<int, std::string>> texts;
        if (!look.caption.empty()) texts.push_back({0, look.caption});
        for (size_t f = 0; f < look.frameCaptions.size(); ++f)
            if (!look.frameCaptions[f].empty()) texts.push_back({int(f) + 1, look.frameCaptions[f]});
        for (auto& [frame, text] : texts) {
            std::string why = m.overflow(text, look.fontSize, b.w, b.h);
            std::ostringstream key;
            key << pathOf(c) << " frame " << frame << " \"" << text << "\" in " << b.w << " x " << b.h << " at "
                << look.fontSize << " px: " << why;
            if (!why.empty() && reported.insert(key.str()).second) ADD_FAILURE() << key.str();
        }
    };
    HubRoom r;
    std::function<void(Clip&)> everyText = [&](Clip& c) {
        if (c.def() && c.def()->kind == "label") return;  // labels: below, all frames
        if (c.name() == "mc" && c.parent() == r.hub->main()) {
            // of a level only its top bar: the pieces of a view are the level's art
            Clip* g = r.hub->package() ? r.hub->package()->root->child("gameMc") : nullptr;
            for (const char* name : {"walkthrough", "time_txt", "mute", "pauseBtn", "viewname", "closebtn"})
                if (Clip* t = g ? g->child(name) : nullptr) check(*t);
            return;
        }
        if (!c.look().caption.empty() || !c.look().frameCaptions.empty()) check(c);
        for (size_t i = 0; i < c.numChildren(); ++i) everyText(*c.childAt(i));
    };
    everyScreen(r, [&](const std::string&) {
        eachLabel(*r.hub->main(), check);
        everyText(*r.hub->main());
    });
    eachLabel(*r.hub->main(), check, true);
}
