#pragma once
// Building blocks of the hub's clip definitions, shared by the screens' builders.
#include <deque>
#include <functional>
#include <string>

#include "platform/clip.h"

namespace esc::hub {

Look box(uint32_t fill, uint32_t outline, const std::string& caption = "", int size = 16, uint32_t text = 0xf4f0e6);
Look plain(uint32_t fill);
// The name itself, when art/NAME.svg was installed; throws for a name without its file, so that
// a picture that could never be drawn stops the screens being built (as a label without texts does).
const std::string& artOf(const std::string& name);
// `l` drawn as the picture `art` (its shape still takes the pointer); with `tint` the picture,
// drawn light grey, takes the look's fill colour.
Look drawn(Look l, const std::string& art, bool tint = false);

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
    ClipDef& background(uint32_t fill, const std::string& art = "");
    // A picture that never takes the pointer.
    ClipDef& picture(const std::string& art, double w, double h);
    // A framed board for a panel, a dialog or a notice; its picture is the one drawn nearest its proportions.
    ClipDef& panel(const std::string& kind, double w, double h, uint32_t fill = 0x23324a, uint32_t outline = 0xf2c94c);
    ClipDef& coinBox(double w = 130, double h = 34);  // its text `totalcoins` shows the balance, a coin beside it
    // The balance in `d` at `box`: a coin-plate, a coin picture at its left, the text `totalcoins`.
    void coins(ClipDef& d, Props box, int size = 18);
    // An amount of coins in `d` at `box`: a coin picture at its left, the text `name`.
    void amount(ClipDef& d, const std::string& name, const std::string& text, Props box, int size = 18,
                uint32_t colour = 0xf2c94c);
};

}  // namespace esc::hub
