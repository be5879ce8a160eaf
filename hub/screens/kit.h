#pragma once
// Building blocks of the hub's clip definitions, shared by the screens' builders.
#include <deque>
#include <functional>
#include <string>

#include "platform/clip.h"

namespace esc::hub {

Look box(uint32_t fill, uint32_t outline, const std::string& caption = "", int size = 16, uint32_t text = 0xf4f0e6);
Look plain(uint32_t fill);

// A label holder's step: each label clip in it goes to frame `language` (0: no language yet).
void applyLanguage(Clip& holder, int language);

struct Kit {
    std::deque<ClipDef>& defs;
    std::function<int(Clip&)> languageOf;  // the language index a clip's document holds

    ClipDef& def(const std::string& kind, double w, double h);  // stopped on frame 1 unless told
    // A label clip: frame K shows the text in language K. A name that has no texts throws.
    ClipDef& label(const std::string& name, int size = 16, uint32_t colour = 0xf4f0e6);
    // A holder shows its labels in the chosen language when its frame 1 runs.
    void holder(ClipDef& d, bool stops);
    void withLabel(ClipDef& d, const std::string& name, int size = 16, uint32_t colour = 0xf4f0e6);
    void placeLabel(ClipDef& d, const std::string& name, Props at, int size = 16, uint32_t colour = 0xf4f0e6,
                    int first = 1, int last = 0);  // last 0: the holder's last frame
    ClipDef& button(const std::string& labelName, double w, double h, uint32_t fill, int size = 18);
    ClipDef& text(const std::string& caption, double w, double h, int size);
    ClipDef& background(uint32_t fill);
    ClipDef& coinBox();  // its text `totalcoins` shows the balance
    ClipDef& coinText(double w, double h);  // a text of the balance itself, on a coin-coloured box
};

}  // namespace esc::hub
