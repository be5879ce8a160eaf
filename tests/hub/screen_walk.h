#pragma once
// Walking the hub's screens for tests: every screen and panel in turn, and what each shows.
#include <functional>
#include <string>
#include <vector>

#include "tests/hub/hub_room.h"

namespace esc::hub {

struct Seen {
    std::string path;
    Rect box;
};

// Every visible control (a clip that takes the pointer and is bound, or shows the hand) and
// every caption on the screen now, but those inside `skip`.
inline void collect(Clip& c, const std::string& path, const std::vector<const Clip*>& skip, std::vector<Seen>& out) {
    if (!c.visible() || c.isMask()) return;
    for (const Clip* s : skip)
        if (s == &c) return;
    Rect b = c.stageBounds();
    bool onScreen = b.overlaps(Rect{0, 0, Stage::kWidth, Stage::kHeight});
    bool control = c.takesPointer() && (c.listens() || c.buttonMode()) && b.w < Stage::kWidth;
    bool caption = !c.text().empty() && c.look().textColor.visible();
    if (onScreen && (control || caption)) out.push_back({path, b});
    for (size_t i = 0; i < c.numChildren(); ++i) {
        Clip* k = c.childAt(i);
        collect(*k, path + "." + k->name(), skip, out);
    }
}

// Every screen and panel of the hub, with the fixture room on the level host; `check` is
// called on each, named.
inline void everyScreen(HubRoom& r, const std::function<void(const std::string&)>& check) {
    auto withPanels = [&](const std::string& where) {
        check(where);
        for (const char* panel : {"moregamespanel", "sharepanel"})
            if (Clip* c = r.find(panel)) {
                c->setVisible(true);
                check(where + " + " + panel);
                c->setVisible(false);
            }
        r.run("key back");
        check(where + " + exit dialog");
        r.run("tap no_btn");
    };
    withPanels("mainpage");
    r.progress->coinPoint = 100;
    r.run("tap play_btnm");
    withPanels("level");
    r.run("tap earn_bt");
    check("earn panel");
    r.run("tap mc1");
    check("spin panel");
    r.run("tap spinbt\nwait 1000\ntap spinPanel.close_bt\ntap mc1");
    check("gift notice");
    r.run("tap giftnotget.close_bt\ntap purchasepanel.close_bt\ntap S7");
    check("coming soon");
    r.run("tap load_close\ntap S1\nframes 3\nexpect label start");
    withPanels("game start");
    r.run("tap playbtn");
    check("game inst");
    r.run("tap nextbtn");
    for (const char* v : {"p1", "p2", "p3", "p4", "p6", "p5"}) {
        r.goView(v);
        check(std::string("game ") + v);
    }
    r.run("tap hint_mc\ntap puzzle_mc\ntap video_mc");
    check("p5 + three boxes");
    r.run("tap hintbox.opt.btnok");
    check("p5 + hint panel");
    r.run("tap hintboxpanel.close_bt\ntap puzzlebox.opt.btnok");
    check("p5 + puzzle panel");
    r.run("tap puzzlepanel.close_bt\ntap videobox.opt.btnok");
    check("p5 + video panel");
    r.run("tap videopanel.close_bt\ntap optionbt");
    withPanels("p5 + option panel");
    r.run("tap closebt");
    r.goView("p4");
    r.progress->coinPoint = 0;
    r.run("tap hint_mc");
    check("p4 + hint box, earn");
    r.run("tap hintbox.opt.btnearn");
    check("p4 + earn panel");
}

// Every label clip under `c`, shown or not. With `bothFrames` the two-frame holders (box
// options, the gift entry) are visited on both frames and left on frame 1 made anew, which
// loses their bindings: a last step.
inline void eachLabel(Clip& c, const std::function<void(Clip&)>& fn, bool bothFrames = false) {
    const std::string kind = c.def() ? c.def()->kind : "";
    if (kind == "label") {
        fn(c);
        return;
    }
    if (bothFrames && (kind == "box option" || kind == "gift entry")) {
        for (int f : {2, 1}) {
            c.gotoAndStop(f);
            for (size_t i = 0; i < c.numChildren(); ++i) eachLabel(*c.childAt(i), fn);
        }
        return;
    }
    for (size_t i = 0; i < c.numChildren(); ++i) eachLabel(*c.childAt(i), fn, bothFrames);
}

}  // namespace esc::hub
