#include "hub/screens/kit.h"

#include "hub/screens/labels.h"

#include <stdexcept>
#include "platform/stage.h"

namespace esc::hub {

Look box(uint32_t fill, uint32_t outline, const std::string& caption, int size, uint32_t text) {
    return makeLook(Shape::RoundRect, fill, outline, caption, size, text);
}

Look plain(uint32_t fill) {
    return makeLook(Shape::Rect, fill, fill, "", 14, 0x000000);
}

void applyLanguage(Clip& holder, int language) {
    if (language < 1) return;
    for (size_t i = 0; i < holder.numChildren(); ++i) {
        Clip* c = holder.childAt(i);
        if (c->def() && c->def()->kind == "label") c->gotoAndStop(language);
    }
}

ClipDef& Kit::def(const std::string& kind, double w, double h) {
    ClipDef& d = defs.emplace_back();
    d.kind = kind;
    d.width = w;
    d.height = h;
    d.autoPlay = false;
    return d;
}

ClipDef& Kit::label(const std::string& name, int size, uint32_t colour) {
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
    d.script(1, [stops, languageOf = languageOf](Clip& c) {
        if (stops) c.stop();
        if (languageOf) applyLanguage(c, languageOf(c));
    });
}

void Kit::withLabel(ClipDef& d, const std::string& name, int size, uint32_t colour) {
    d.place({name, &label(name, size, colour), 1, d.frames, at(0, 0, d.width, d.height)});
}

void Kit::placeLabel(ClipDef& d, const std::string& name, Props p, int size, uint32_t colour, int first, int last) {
    d.place({name, &label(name, size, colour), first, last ? last : d.frames, p});
}

ClipDef& Kit::button(const std::string& labelName, double w, double h, uint32_t fill, int size) {
    ClipDef& d = def("button", w, h);
    d.look = box(fill, 0x1c2a3a);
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

ClipDef& Kit::background(uint32_t fill) {
    ClipDef& d = def("screen", Stage::kWidth, Stage::kHeight);
    d.look = plain(fill);
    d.script(1, [](Clip& c) { c.setMouseEnabled(false); });
    return d;
}

ClipDef& Kit::coinBox() {
    ClipDef& d = def("coin box", 130, 34);
    d.look = box(0xf2c94c, 0x7a5a10, "", 16, 0x201408);
    ClipDef& t = text("0", 130, 34, 18);
    t.look.textColor = Color::rgb(0x201408);
    d.place({"totalcoins", &t, 1, 1, at(0, 0, 130, 34)});
    return d;
}

ClipDef& Kit::coinText(double w, double h) {
    ClipDef& t = text("0", w, h, 18);
    t.look = box(0xf2c94c, 0x7a5a10, "0", 18, 0x201408);
    return t;
}

}  // namespace esc::hub
