// The main page ("mainpage"): play, the developer's page, the ten language buttons.
#include "hub/screens/hub.h"
#include "hub/screens/kit.h"
#include "hub/screens/labels.h"

namespace esc::hub {

// Places the page's clips without any handlers. mainpageEntry finds them by the names given here
// (play_btnm, more_btn, b1 and on), so the two functions have to agree on them.
void Hub::buildMainPageDefs(Kit& k, ClipDef& m) {
    m.place({"mainbg", &k.background(0xffffff, "hub/hall"), kMainPageFrame, kMainPageFrame, at(0, 0)});
    ClipDef& title = k.text("Escape: 25 rooms", 600, 70, 40);
    title.look.art = artOf("hub/sign");
    title.look.textColor = Color::rgb(0xf8e6a0);
    m.place({"maintitle", &title, kMainPageFrame, kMainPageFrame, at(100, 54, 600, 70)});
    m.place({"play_btnm", &k.button("play_now_trans", 200, 64, 0x2f8f4e), kMainPageFrame, kMainPageFrame,
             at(300, 140, 200, 64)});
    // the developer's page; "more" names the more-games button
    m.place({"more_btn", &k.button("othergame_trans", 170, 44, 0x3d6fb6), kMainPageFrame, kMainPageFrame,
             at(315, 222, 170, 44)});
    for (int n = 1; n <= kLanguages; ++n) {
        ClipDef& b = k.def("language button", 140, 40);
        // Frame 1 shows the plain button and frame 2 the chosen one. frameArt and frameCaptions
        // list their entries in that order.
        b.frames = 2;
        b.look = drawn(box(0x3a4a62, 0x9ab0d0, "", 16), "hub/button-slate");
        b.look.frameArt = {"", artOf("hub/button-on")};  // the language chosen
        // Buttons are numbered from 1 and the names from 0, so languageNames() needs at least
        // kLanguages entries.
        std::string name = languageNames()[size_t(n - 1)];
        b.look.frameCaptions = {name, "> " + name + " <"};
        // Five to a row: n = 7 gives column 1 and row 1, so x = 40 + 148 = 188 and y = 300 + 56 =
        // 356.
        double x = 40 + ((n - 1) % 5) * 148, y = 300 + ((n - 1) / 5) * 56;
        m.place({"b" + std::to_string(n), &b, kMainPageFrame, kMainPageFrame, at(x, y, 140, 40)});
    }
}


void Hub::mainpageEntry() {
    main_->stop();
    p.sound->stopAll();
    if (Clip* b = find("play_btnm")) b->on(EventType::Press, "play_btnfunm", [this](const Event&) { play_btnfunm(); });
    if (Clip* b = find("more_btn"))
        b->on(EventType::Click, "more_btnfun", [this](const Event&) { p.links->open(p.settings.str("developerPageMain")); });
    // Each entry to the page goes back to language 1, and the loop below puts b1 on its chosen
    // frame to match.
    langstr = "1";
    for (int h = 1; h <= kLanguages; ++h) {
        Clip* b = find("b" + std::to_string(h));
        if (!b) continue;
        b->gotoAndStop(h == 1 ? 2 : 1);
        b->setButtonMode(true);
        b->on(EventType::Click, "selectlangfun", [this](const Event& e) {
            if (Clip* c = e.currentTarget.get()) selectlangfun(*c);
        });
    }
}

void Hub::play_btnfunm() { main_->gotoAndStop("level"); }

void Hub::selectlangfun(Clip& button) {
    // The number is whatever follows the "b" of the button's name, so "b10" gives "10". It stays
    // text, which is why the loop compares strings; going over all the buttons also clears the one
    // chosen before.
    langstr = button.name().substr(1);
    for (int h = 1; h <= kLanguages; ++h)
        if (Clip* b = find("b" + std::to_string(h))) b->gotoAndStop(std::to_string(h) == langstr ? 2 : 1);
}

}  // namespace esc::hub
