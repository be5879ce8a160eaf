/*
 * Builds the clip definitions the hub's screens are put together from: looks, translated labels,
 * buttons, panels and coin displays. Builders append to one shared deque and return a reference,
 * which the caller fills further or places in a parent. A label has one frame per language, and
 * its holder's first-frame script sends it to the current one. Unknown art or label names throw
 * while definitions are being built.
 */
#include "hub/screens/kit.h"

#include "hub/screens/labels.h"

#include <algorithm>
#include <stdexcept>
#include "platform/art.h"
#include "platform/stage.h"

namespace esc::hub {

Look box(uint32_t fill, uint32_t outline, const std::string& caption, int size, uint32_t text) {
    return makeLook(Shape::RoundRect, fill, outline, caption, size, text);
}

Look plain(uint32_t fill) {
    return makeLook(Shape::Rect, fill, fill, "", 14, 0x000000);
}

// Returns the caller's own string, so a result made from a literal has to be copied within the
// same statement.
const std::string& artOf(const std::string& name) {
    if (!art::known(name)) throw std::out_of_range("no art file art/" + name + ".svg");
    return name;
}

Look drawn(Look l, const std::string& art, bool tint) {
    l.art = artOf(art);
    l.tint = tint;
    return l;
}

// Reaches direct children only; Hub::relabel goes deeper. A language below 1, as the hub's
// callback gives for a clip without a hub, leaves the labels where they are.
void applyLanguage(Clip& holder, int language) {
    if (language < 1) return;
    for (size_t i = 0; i < holder.numChildren(); ++i) {
        Clip* c = holder.childAt(i);
        if (c->def() && c->def()->kind == "label") c->gotoAndStop(language);
    }
}

ClipDef& Kit::def(const std::string& kind, double w, double h) {
    // Growing a deque at its end keeps references to its elements valid, which the pointers held
    // in placements rely on.
    ClipDef& d = defs.emplace_back();
    d.kind = kind;
    d.width = w;
    d.height = h;
    d.autoPlay = false;
    return d;
}

ClipDef& Kit::label(const std::string& name, int size, uint32_t colour) {
    // applyLanguage and Hub::relabel recognise labels by this kind; the size comes from each
    // placement.
    ClipDef& d = def("label", 0, 0);
    d.frames = kLanguages;
    d.look.fontSize = size;
    d.look.textColor = Color::rgb(colour);
    const LabelTexts* t = labelTexts(name);
    // a label without texts would be an empty caption on screen
    if (!t) throw std::out_of_range("no texts for the label " + name);
    d.look.frameCaptions.assign(t->begin(), t->end());
    d.script(1, [](Clip& c) {
        c.stop();
        c.setMouseEnabled(false);
    });
    return d;
}

void Kit::holder(ClipDef& d, bool stops) {
    // The callback is copied because the script outlives the Kit, a local of Hub::buildDefs.
    d.script(1, [stops, languageOf = languageOf](Clip& c) {
        if (stops) c.stop();
        if (languageOf) applyLanguage(c, languageOf(c));
    });
}

void Kit::withLabel(ClipDef& d, const std::string& name, int size, uint32_t colour) {
    // Spans the frames d has now, so a longer timeline has to be set before this call.
    d.place({name, &label(name, size, colour), 1, d.frames, at(0, 0, d.width, d.height)});
}

void Kit::placeLabel(ClipDef& d, const std::string& name, Props p, int size, uint32_t colour, int first, int last) {
    // A last of 0 means up to the final frame d has at this moment.
    d.place({name, &label(name, size, colour), first, last ? last : d.frames, p});
}

ClipDef& Kit::button(const std::string& labelName, double w, double h, uint32_t fill, int size) {
    ClipDef& d = def("button", w, h);
    d.look = drawn(box(fill, 0x1c2a3a), "hub/button", true);
    withLabel(d, labelName, size);
    holder(d, true);
    return d;
}

ClipDef& Kit::text(const std::string& caption, double w, double h, int size) {
    ClipDef& d = def("text", w, h);
    d.look.caption = caption;
    d.look.fontSize = size;
    d.look.textColor = Color::rgb(0xf4f0e6);
    d.script(1, [](Clip& c) { c.setMouseEnabled(false); });
    return d;
}

ClipDef& Kit::background(uint32_t fill, const std::string& art) {
    ClipDef& d = def("screen", Stage::kWidth, Stage::kHeight);
    d.look = plain(fill);
    if (!art.empty()) d.look = drawn(d.look, art, true);  // a fill below white dims the picture
    d.script(1, [](Clip& c) { c.setMouseEnabled(false); });
    return d;
}

ClipDef& Kit::picture(const std::string& art, double w, double h) {
    ClipDef& d = def("picture", w, h);
    d.look.art = artOf(art);
    d.script(1, [](Clip& c) { c.setMouseEnabled(false); });
    return d;
}

ClipDef& Kit::panel(const std::string& kind, double w, double h, uint32_t fill, uint32_t outline) {
    ClipDef& d = def(kind, w, h);
    // a frame stretched far from its proportions would show thick and thin sides
    double aspect = w / h;
    // The exit dialog, 360 by 180, has aspect 2.0 and so gets hub/panel.
    const char* art = aspect >= 2.3 ? "hub/panel-wide" : aspect >= 1.75 ? "hub/panel" : aspect >= 1.3 ? "hub/panel-mid"
                                                                                                      : "hub/panel-square";
    d.look = drawn(box(fill, outline), art);
    return d;
}

ClipDef& Kit::coinBox(double w, double h) {
    ClipDef& d = def("coin box", w, h);
    d.look = drawn(box(0x2a1d12, 0xf2c94c), "hub/coin-plate");
    d.place({"coin_pic", &picture("hub/coin", h - 6, h - 6), 1, 1, at(3, 3, h - 6, h - 6)});
    ClipDef& t = text("0", w - h, h, h < 30 ? 15 : 18);
    t.look.textColor = Color::rgb(0xf8e6a0);
    // Hub::refreshCoins finds the display by this name. With w 100 and h 30, the text starts at 28
    // and is 70 wide.
    d.place({"totalcoins", &t, 1, 1, at(h - 2, 0, w - h, h)});
    return d;
}

// Places the parts of coinBox straight into d, so the total is a child of d itself.
void Kit::coins(ClipDef& d, Props b, int size) {
    d.place({"coinplate_pic", &picture("hub/coin-plate", b.w, b.h), 1, 1, b});
    d.place({"coin_pic", &picture("hub/coin", b.h - 6, b.h - 6), 1, 1, at(b.x + 3, b.y + 3, b.h - 6, b.h - 6)});
    ClipDef& t = text("0", b.w - b.h, b.h, size);
    t.look.textColor = Color::rgb(0xf8e6a0);
    d.place({"totalcoins", &t, 1, 1, at(b.x + b.h - 2, b.y, b.w - b.h, b.h)});
}

void Kit::amount(ClipDef& d, const std::string& name, const std::string& caption, Props b, int size, uint32_t colour) {
    // The coin follows the text size but stays within the row: size 20 in a row 30 high gives 24,
    // centred 3 down.
    double c = std::min(b.h, double(size) * 1.2);
    d.place({name + "_coin_pic", &picture("hub/coin", c, c), 1, 1, at(b.x, b.y + (b.h - c) / 2, c, c)});
    ClipDef& t = text(caption, b.w - c, b.h, size);
    t.look.textColor = Color::rgb(colour);
    d.place({name, &t, 1, 1, at(b.x + c, b.y, b.w - c, b.h)});
}

}  // namespace esc::hub
