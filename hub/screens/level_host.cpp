// The level host ("game"): loading the level into the game area, the per-frame watch, the
// escape and its reward, the option button and panel, and leaving a level.
#include "hub/screens/hub.h"
#include "hub/screens/kit.h"

namespace esc::hub {

namespace {

const char* kWatch = "Main.checkLastFrame";

}  // namespace

std::string Hub::levelLabel() const {
    Clip* g = host_.pkg && host_.pkg->root ? host_.pkg->root->child("gameMc") : nullptr;
    return g ? g->currentLabel() : std::string();
}

void Hub::endWatch() {
    host_.watching = false;
    p.stage.off(EventType::EnterFrame, kWatch);
}

void Hub::buildHostDefs(Kit& k, ClipDef& m) {
    m.place({"gamebg", &k.background(0x505050, "hub/hall"), kGameFrame, kGameFrame, at(0, 0)});
    ClipDef& area = k.def("game area", Stage::kWidth, Stage::kHeight);
    m.place({"mc", &area, kGameFrame, kGameFrame, at(0, 0)});
    ClipDef& loading = k.def("loading", Stage::kWidth, Stage::kHeight);
    loading.look = drawn(plain(0x707070), "hub/hall", true);  // the hall, dimmed while the room comes
    loading.place({"loading_pic", &k.picture("hub/sign", 400, 70), 1, 1, at(200, 205, 400, 70)});
    k.placeLabel(loading, "loading_trans", at(200, 205, 400, 70), 28, 0xf8e6a0);
    k.placeLabel(loading, "load_failed_trans", at(236, 205, 328, 70), 18, 0xf8e6a0);  // between the sign's keys
    k.holder(loading, false);
    m.place({"LoaderAnim", &loading, kGameFrame, kGameFrame, at(0, 0)});
    ClipDef& opt = k.def("option button", 90, 30);
    opt.look = drawn(box(0x3d6fb6, 0x1c2a3a), "hub/button", true);
    k.withLabel(opt, "options_trans", 14);
    k.holder(opt, true);
    ClipDef& optmc = k.def("coin holder", 60, 26);
    ClipDef& optCoins = k.coinBox();
    optmc.place({"totmc", &optCoins, 1, 1, at(0, 0, 60, 26)});
    opt.place({"mc", &optmc, 1, 1, at(94, 2, 60, 26)});
    // in the gap the level's top bar leaves for it, left of the banner's corner
    m.place({"optionbt", &opt, kGameFrame, kGameFrame, at(126, 6, 90, 30)});
    // below the banner's corner, right of the level's walkthrough panel and above its arrow
    double hy = 56;
    for (auto [name, lab] : {std::pair{"hint_mc", "revel_hint"}, std::pair{"puzzle_mc", "puzzle_trans"},
                             std::pair{"video_mc", "video_trans"}}) {
        m.place({name, &k.button(lab, 80, 30, 0x8f5a2f, 12), kGameFrame, kGameFrame, at(712, hy, 80, 30)});
        hy += 34;
    }
    // a help panel shown covers the boxes still open; the option panel covers both
    buildBoxDefs(k, m);
    buildHelpDefs(k, m);
    ClipDef& panel = k.panel("option panel", 320, 330, 0x23324a, 0x9ab0d0);
    panel.place({"mute_mc", &k.button("sound_trans", 240, 44, 0x3a4a62), 1, 1, at(40, 24, 240, 44)});
    panel.place({"levelSelect", &k.button("select_lev", 240, 44, 0x2f8f4e), 1, 1, at(40, 80, 240, 44)});
    panel.place({"menubt", &k.button("menu_trans", 240, 44, 0x3d6fb6), 1, 1, at(40, 136, 240, 44)});
    ClipDef& walk = k.button("walk_trans", 240, 44, 0x8f5a2f);
    walk.script(1, [inner = walk.scripts[0]](Clip& c) {
        inner(c);
        c.setButtonMode(true);
        if (Hub* h = hubOf(c)) c.on(EventType::Press, "walkthrough_Func", [h](const Event&) { h->walkthrough_Func(); });
    });
    panel.place({"walkbt", &walk, 1, 1, at(40, 192, 240, 44)});
    panel.place({"closebt", &k.button("close_trans", 240, 44, 0x8f2f2f), 1, 1, at(40, 262, 240, 44)});
    m.place({"optionPanel", &panel, kGameFrame, kGameFrame, at(240, 80, 320, 330)});
}


void Hub::gameEntry() {
    main_->stop();
    if (Clip* n = find("netcheck")) relabel(*n);  // it may have shown since start-up
    for (const char* n : {"purchasepanel", "sharepanel"})
        if (Clip* c = find(n)) c->setVisible(false);
    for (HelpKind kind : kHelpKinds) {
        static const char* names[] = {"hint_mc", "puzzle_mc", "video_mc"};
        static const char* keys[] = {"hint_btfun", "puzzle_btfun", "video_btfun"};
        if (Clip* c = find(names[int(kind)])) {
            c->setButtonMode(true);
            c->setVisible(false);
            c->on(EventType::Press, keys[int(kind)], [this, kind](const Event&) { helpPress(kind); });
        }
    }
    p.sound->stopAll();
    resetHelp();
    refreshCoins();
    if (Clip* t = find("videobox.totalcoins")) t->setText(std::to_string(progress.coinPoint));
    if (Clip* c = find("LoaderAnim")) c->setVisible(true);
    loaderSaysFailed(false);
    for (const char* n : {"levelCompletedPlay", "optionPanel", "walkpanel", "hintbox", "videobox", "puzzlebox", "puzzlepanel"})
        if (Clip* c = find(n)) c->setVisible(false);
    if (Clip* o = find("optionbt")) {
        o->setButtonMode(true);
        o->on(EventType::Press, "Menu_btfun", [this](const Event&) { Menu_btfun(); });
    }
    int lev = progress.lev;
    host_.ticket = loader.load(lev, [this](std::shared_ptr<LoadedPackage> pkg, const std::string& error) {
        host_.ticket = 0;
        if (!pkg)
            errorHandler_load(error);
        else
            completeHandler(pkg);
    });
    host_.watching = true;
    // It follows what input, timers and the level's clips do on the ticks that run.
    p.stage.onFrame(kWatch, [this](const Event&) { checkLastFrame(); }, 0, [] { return Stage::kNever; });
}

void Hub::completeHandler(std::shared_ptr<LoadedPackage> pkg) {
    Clip* area = find("mc");
    if (!area || screen() != "game") {
        // the level was left meanwhile: a package whose level was left is never shown
        loader.unload(pkg);
        return;
    }
    host_.pkg = pkg;
    area->addChild(host_.pkg->root);
}

void Hub::errorHandler_load(const std::string& error) {
    p.trace("In IO ErrorEvent Handler");
    p.trace(error);
    // The room will not come: say so instead of loading for ever; the option button still leads out.
    loaderSaysFailed(true);
}

void Hub::loaderSaysFailed(bool failed) {
    if (Clip* c = find("LoaderAnim.loading_trans")) c->setVisible(!failed);
    if (Clip* c = find("LoaderAnim.load_failed_trans")) c->setVisible(failed);
}

void Hub::checkLastFrame() {
    if (!host_.watching || !host_.pkg || !host_.pkg->root) return;
    Clip* child = host_.pkg->root->child("gameMc");
    if (!child) return;
    // the help buttons show only while their lookup finds an entry for the view shown
    // (each set once a frame: a button that stays as it is costs no redraw)
    mycheckpanel = puzzlecheckpanel = videocheckpanel = 0;
    hintcheckfun();
    puzzlecheckfun();
    videocheckfun();
    if (Clip* c = find("hint_mc")) c->setVisible(mycheckpanel == 1);
    if (Clip* c = find("puzzle_mc")) c->setVisible(puzzlecheckpanel == 1);
    if (Clip* c = find("video_mc")) c->setVisible(videocheckpanel == 1);
    if (child->currentLabel() != "gover") return;
    int lev = progress.lev;
    progress.levelopens_[size_t(lev + 1)] = true;
    endWatch();
    dropLevel();
    // the completion mark and a first escape's coins go into one save
    bool paid = !progress.levelCompletedPoints_[size_t(lev)] && progress.firstEscape(lev);
    if (!paid) progress.storeobject1();
    main_->gotoAndStop("level");
    leveCompleteAction(paid);
}

void Hub::leveCompleteAction(bool paid) {
    p.trace("level is Completed");
    if (!paid) return;
    if (Clip* a = find("levelCompletedPlay")) {
        a->setVisible(true);
        a->gotoAndPlay(2);
    }
    refreshCoins();
}

void Hub::dropLevel() {
    if (host_.ticket) loader.abandon(host_.ticket);
    host_.ticket = 0;
    if (host_.pkg) loader.unload(host_.pkg);
    host_.pkg.reset();
    if (Clip* area = find("mc"))
        while (area->numChildren() > 0) area->childAt(0)->destroy();
}

void Hub::Menu_btfun() {
    Clip* panel = find("optionPanel");
    if (!panel) return;
    panel->setVisible(true);
    for (const char* n : {"mute_mc", "levelSelect", "menubt", "closebt"})
        if (Clip* c = panel->child(n)) c->setButtonMode(true);
    if (Clip* c = panel->child("levelSelect")) c->on(EventType::Press, "levelSelectfun", [this](const Event&) { levelSelectfun(); });
    if (Clip* c = panel->child("menubt")) c->on(EventType::Press, "menubtfun", [this](const Event&) { menubtfun(); });
    if (Clip* c = panel->child("closebt")) c->on(EventType::Press, "closebtfun", [this](const Event&) { closebtfun(); });
    // a level without a walkthrough offers none
    if (Clip* w = panel->child("walkbt")) w->setVisible(!walkthroughLink(progress.lev).empty());
}

void Hub::closebtfun() {
    if (Clip* panel = find("optionPanel")) panel->setVisible(false);
}

void Hub::leaveLevel(const char* to) {
    cycle.ad_play();
    endWatch();
    dropLevel();
    main_->gotoAndStop(to);
}

void Hub::levelSelectfun() { leaveLevel("level"); }
void Hub::menubtfun() { leaveLevel("mainpage"); }

}  // namespace esc::hub
