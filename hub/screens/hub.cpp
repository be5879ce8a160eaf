#include "hub/screens/hub.h"

#include <algorithm>
#include <cmath>

#include "hub/screens/kit.h"
#include "hub/screens/labels.h"
#include "hub/screens/outbound.h"

namespace esc::hub {

namespace {

const char* kKeys = "Main.handleKeys";
const char* kWatch = "Main.checkLastFrame";
const char* kPoll = "Main.pollConnectivity";
const char* kAds = "Main.showAds";
const char* kMapMove = "Main.onTouchMove";
const char* kMapEnd = "Main.onTouchEnd";

const char* kLevelNames[26] = {"",          "Vellmora",   "Quintarro",   "Ossenby",    "Trallick",  "Munderil",
                               "Brassovel", "Carrowen",   "Faldrune",    "Gorvanel",   "Hestrowe",  "Ilvermoss",
                               "Jorrendal", "Kestilbow",  "Lomberay",    "Mirrowend",  "Nolvaric",  "Orsendale",
                               "Pryvenholt", "Quelbarrow", "Rindevale",  "Sallowmere", "Tervannick", "Ulvenstow",
                               "Vardelmoor", "Wistercombe"};

struct MainState : ClipState {
    Hub* hub;
    explicit MainState(Hub* h) : hub(h) {}
};

}  // namespace

Hub* hubOf(Clip& c) {
    for (Clip* p = &c; p; p = p->parent())
        if (auto* s = p->stateAs<MainState>()) return s->hub;
    return nullptr;
}

Hub::Hub(Platform& p, PackageLoader& loader, HubProgress& progress, AdService& ads, AdCycle& cycle,
         Connectivity* connectivity)
    : p(p), loader(loader), progress(progress), ads(ads), cycle(cycle), connectivity(connectivity) {}

Hub::~Hub() {
    p.stage.off(EventType::KeyDown, kKeys);
    p.stage.off(EventType::EnterFrame, kWatch);
    p.stage.off(EventType::EnterFrame, kPoll);
    p.stage.off(EventType::EnterFrame, kAds);
    p.stage.off(EventType::StageMove, kMapMove);
    p.stage.off(EventType::StageRelease, kMapEnd);
    if (ticket_) loader.abandon(ticket_);
    if (pkg_) loader.unload(pkg_);
    if (main_) main_->destroy();
    main_.reset();
    p.stage.runDeferred();
}

int Hub::language() const {
    int k = std::atoi(langstr.c_str());
    return std::clamp(k, 1, kLanguages);
}

Clip* Hub::find(const std::string& path) const { return main_ ? main_->find(path) : nullptr; }

std::string Hub::screen() const { return main_ ? main_->currentLabel() : std::string(); }

std::string Hub::levelLabel() const {
    Clip* g = pkg_ && pkg_->root ? pkg_->root->child("gameMc") : nullptr;
    return g ? g->currentLabel() : std::string();
}

void Hub::applyLanguage(Clip& holder) {
    for (size_t i = 0; i < holder.numChildren(); ++i) {
        Clip* c = holder.childAt(i);
        if (c->def() && c->def()->kind == "label") c->gotoAndStop(language());
    }
}

// ---- definitions ----

void Hub::buildDefs() {
    Kit k{defs_};
    auto def = [&](const std::string& kind, double w, double h) -> ClipDef& { return k.def(kind, w, h); };
    auto label = [&](const std::string& name, int size = 16, uint32_t colour = 0xf4f0e6) -> ClipDef& {
        return k.label(name, size, colour);
    };
    auto holder = [&](ClipDef& d, bool stops) { k.holder(d, stops); };
    auto withLabel = [&](ClipDef& d, const std::string& name, int size = 16, uint32_t colour = 0xf4f0e6) {
        k.withLabel(d, name, size, colour);
    };
    auto button = [&](const std::string& labelName, double w, double h, uint32_t fill) -> ClipDef& {
        return k.button(labelName, w, h, fill);
    };
    auto text = [&](const std::string& caption, double w, double h, int size) -> ClipDef& {
        return k.text(caption, w, h, size);
    };
    auto background = [&](uint32_t fill) -> ClipDef& { return k.background(fill); };
    auto coinBox = [&]() -> ClipDef& { return k.coinBox(); };

    ClipDef& m = def("hub", Stage::kWidth, Stage::kHeight);
    mainDef_ = &m;
    m.frames = kGameFrame;
    m.label("intro", kIntroFrame).label("mainpage", kMainPageFrame).label("level", kLevelFrame).label("game", kGameFrame);
    Hub* self = this;
    m.makeState = [self] { return std::make_unique<MainState>(self); };

    // 1: start-up, the intro clip plays and at its frame 95 brings the main page
    m.place({"introbg", &background(0x1b2230), kIntroFrame, kIntroFrame, at(0, 0)});
    ClipDef& intro = def("intro", 600, 140);
    intro.frames = 95;
    intro.autoPlay = true;
    intro.look.caption = "Escape";
    intro.look.fontSize = 56;
    intro.look.textColor = Color::rgb(0xf2c94c);
    intro.script(95, [](Clip& c) {
        c.setVisible(false);
        if (Hub* h = hubOf(c)) h->main()->gotoAndStop(kMainPageFrame);
    });
    m.place({"intro", &intro, kIntroFrame, kIntroFrame, at(100, 170, 600, 140)});

    // 2: main page
    m.place({"mainbg", &background(0x23324a), kMainPageFrame, kMainPageFrame, at(0, 0)});
    m.place({"maintitle", &text("Escape: 25 rooms", 600, 70, 40), kMainPageFrame, kMainPageFrame, at(100, 40, 600, 70)});
    m.place({"play_btnm", &button("play_now_trans", 200, 64, 0x2f8f4e), kMainPageFrame, kMainPageFrame,
             at(300, 140, 200, 64)});
    // the developer's page; "more" names the more-games button
    m.place({"more_btn", &button("othergame_trans", 170, 44, 0x3d6fb6), kMainPageFrame, kMainPageFrame,
             at(315, 222, 170, 44)});
    for (int k = 1; k <= kLanguages; ++k) {
        ClipDef& b = def("language button", 140, 40);
        b.frames = 2;
        b.look = box(0x3a4a62, 0x9ab0d0, "", 16);
        std::string name = languageNames()[size_t(k - 1)];
        b.look.frameCaptions = {name, "> " + name + " <"};
        double x = 40 + ((k - 1) % 5) * 148, y = 300 + ((k - 1) / 5) * 56;
        m.place({"b" + std::to_string(k), &b, kMainPageFrame, kMainPageFrame, at(x, y, 140, 40)});
    }

    // 3: level map
    m.place({"levelbg", &background(0x2a3326), kLevelFrame, kLevelFrame, at(0, 0)});
    ClipDef& map = def("level map", Stage::kWidth, Stage::kHeight);
    ClipDef& strip = def("tile strip", Stage::kWidth, 1120);
    strip.look = plain(0x2f3a2a);
    for (int k = 1; k <= 25; ++k) {
        ClipDef& t = def("tile", 170, 150);
        t.frames = 2;
        t.look = box(0x4a4a4a, 0x202020);
        t.look.caption = "";
        ClipDef& chap = def("label", 170, 40);
        chap.frames = kLanguages;
        chap.look.fontSize = 16;
        chap.look.textColor = Color::rgb(0xf4f0e6);
        std::string caption = std::to_string(k) + ". " + kLevelNames[k];
        chap.look.frameCaptions.assign(kLanguages, caption);
        chap.script(1, [](Clip& c) {
            c.stop();
            c.setMouseEnabled(false);
        });
        t.place({"chap" + std::to_string(k), &chap, 1, 2, at(0, 8, 170, 40)});
        ClipDef& badge = label("completed", 16, 0x2f8f4e);
        t.place({"completed", &badge, 1, 2, at(10, 100, 150, 34)});
        t.place({"coin25", &label("coin25", 15, 0xf2c94c), 1, 1, at(10, 60, 150, 34)});
        int num = k;
        t.script(1, [num](Clip& c) {
            c.stop();
            Hub* h = hubOf(c);
            if (!h) return;
            h->applyLanguage(c);
            if (Clip* b = c.child("completed")) b->setVisible(h->progress.levelopens_[size_t(num + 1)]);
        });
        t.script(2, [num](Clip& c) {
            c.stop();
            if (Clip* b = c.child("completed")) {
                Hub* h = hubOf(c);
                b->setVisible(h && h->progress.levelopens_[size_t(num + 1)]);
                if (h) b->gotoAndStop(h->language());
            }
        });
        double x = 30 + ((k - 1) % 4) * 190, y = 70 + ((k - 1) / 4) * 160;
        strip.place({"S" + std::to_string(k), &t, 1, 1, at(x, y, 170, 150)});
    }
    map.place({"commonlevel1", &strip, 1, 1, at(0, 0)});
    map.script(1, [](Clip& c) {
        c.stop();
        Hub* h = hubOf(c);
        Clip* s = c.child("commonlevel1");
        if (!h || !s) return;
        s->on(EventType::Press, "onTouchBegin", [h](const Event& e) {
            if (Clip* strip = e.currentTarget.get()) h->mapTouchBegin(*strip);
        });
    });
    m.place({"comm1", &map, kLevelFrame, kLevelFrame, at(0, 0)});
    ClipDef& header = def("header", Stage::kWidth, 52);
    header.look = plain(0x1b2418);
    header.script(1, [](Clip& c) { c.setMouseEnabled(false); });
    m.place({"header", &header, kLevelFrame, kLevelFrame, at(0, 0)});
    m.place({"totmc", &coinBox(), kLevelFrame, kLevelFrame, at(20, 9, 130, 34)});
    m.place({"earn_bt", &button("earn_coin_trans", 180, 36, 0x8f5a2f), kLevelFrame, kLevelFrame, at(600, 8, 180, 36)});
    ClipDef& done = def("level complete", 360, 120);
    done.frames = 142;
    done.look = box(0x2f8f4e, 0x12381e, "", 26);
    done.look.frameCaptions.assign(142, "+5");
    done.look.frameCaptions[0] = "";
    done.script(1, [](Clip& c) { c.stop(); });
    done.script(6, [](Clip& c) { c.setVisible(true); });
    done.script(11, [](Clip& c) { c.setVisible(true); });
    done.script(95, [](Clip& c) {
        c.stop();
        if (Hub* h = hubOf(c)) h->checkMyAllOffer();
        c.gotoAndStop(142);
    });
    done.script(142, [](Clip& c) { c.stop(); });
    m.place({"levelCompletedPlay", &done, kLevelFrame, kLevelFrame, at(220, 180, 360, 120)});

    // 4: level host
    m.place({"gamebg", &background(0x101418), kGameFrame, kGameFrame, at(0, 0)});
    ClipDef& area = def("game area", Stage::kWidth, Stage::kHeight);
    m.place({"mc", &area, kGameFrame, kGameFrame, at(0, 0)});
    ClipDef& loading = def("loading", Stage::kWidth, Stage::kHeight);
    loading.look = plain(0x101418);
    withLabel(loading, "loading_trans", 28);
    holder(loading, false);
    m.place({"LoaderAnim", &loading, kGameFrame, kGameFrame, at(0, 0)});
    ClipDef& opt = def("option button", 100, 30);
    opt.look = box(0x3d6fb6, 0x1c2a3a);
    withLabel(opt, "options_trans", 14);
    holder(opt, true);
    ClipDef& optmc = def("coin holder", 80, 26);
    ClipDef& optCoins = coinBox();
    optmc.place({"totmc", &optCoins, 1, 1, at(0, 0, 80, 26)});
    opt.place({"mc", &optmc, 1, 1, at(104, 2, 80, 26)});
    m.place({"optionbt", &opt, kGameFrame, kGameFrame, at(146, 6, 100, 30)});
    int hx = 454;
    for (auto [name, lab] : {std::pair{"hint_mc", "revel_hint"}, std::pair{"puzzle_mc", "puzzle_trans"},
                             std::pair{"video_mc", "video_trans"}}) {
        m.place({name, &k.button(lab, 58, 30, 0x8f5a2f, 12), kGameFrame, kGameFrame, at(hx, 6, 58, 30)});
        hx += 62;
    }
    buildHelpDefs(k, m);
    ClipDef& panel = def("option panel", 320, 330);
    panel.look = box(0x23324a, 0x9ab0d0);
    panel.place({"mute_mc", &button("sound_trans", 240, 44, 0x3a4a62), 1, 1, at(40, 24, 240, 44)});
    panel.place({"levelSelect", &button("select_lev", 240, 44, 0x2f8f4e), 1, 1, at(40, 80, 240, 44)});
    panel.place({"menubt", &button("menu_trans", 240, 44, 0x3d6fb6), 1, 1, at(40, 136, 240, 44)});
    ClipDef& walk = button("walk_trans", 240, 44, 0x8f5a2f);
    walk.script(1, [inner = walk.scripts[0]](Clip& c) {
        inner(c);
        c.setButtonMode(true);
        if (Hub* h = hubOf(c)) c.on(EventType::Press, "walkthrough_Func", [h](const Event&) { h->walkthrough_Func(); });
    });
    panel.place({"walkbt", &walk, 1, 1, at(40, 192, 240, 44)});
    panel.place({"closebt", &button("close_trans", 240, 44, 0x8f2f2f), 1, 1, at(40, 262, 240, 44)});
    m.place({"optionPanel", &panel, kGameFrame, kGameFrame, at(240, 80, 320, 330)});
    buildBoxDefs(k, m);
    buildEarnDefs(k, m);
    buildLinkDefs(k, m);

    // every screen: the notices and the exit dialog, above everything
    ClipDef& net = def("notice", 226, 30);
    net.look = box(0x8f2f2f, 0x3a1010);
    withLabel(net, "netcheck_trans", 13);
    holder(net, true);
    // notices never stand between the player and the game
    net.script(1, [inner = net.scripts[0]](Clip& c) {
        inner(c);
        c.setMouseEnabled(false);
        c.setMouseChildren(false);
    });
    // in the corner above the bar, clear of the top bars, the captions and the panels
    m.place({"netcheck", &net, kIntroFrame, kGameFrame, at(566, 368, 226, 30)});
    ClipDef& adload = def("ad notice", 520, 60);
    adload.look = box(0x3a4a62, 0x9ab0d0);
    withLabel(adload, "adload_text_trans", 20);
    adload.script(1, [](Clip& c) {
        if (Hub* h = hubOf(c)) h->applyLanguage(c);
        c.setMouseEnabled(false);
        c.setMouseChildren(false);
    });
    m.place({"ad_load", &adload, kIntroFrame, kGameFrame, at(140, 110, 520, 60)});
    ClipDef& dialog = def("exit dialog", 360, 180);
    dialog.look = box(0x23324a, 0xf2c94c);
    dialog.place({"are_you_trans", &label("are_you_trans", 18), 1, 1, at(10, 20, 340, 50)});
    dialog.place({"yes_btn", &button("yes_trans_sure", 120, 48, 0x2f8f4e), 1, 1, at(40, 110, 120, 48)});
    dialog.place({"no_btn", &button("no_trans_sure", 120, 48, 0x8f2f2f), 1, 1, at(200, 110, 120, 48)});
    holder(dialog, false);
    // parked below the screen until the back key calls it (positions are its centre)
    m.place({"gamesClose_mc", &dialog, kIntroFrame, kGameFrame, at(400 - 180, 1200 - 90, 360, 180)});

    // Our own placeholder ads, drawn from the ad service's state every frame.
    ClipDef& banner = def("banner", kBannerWidth, kBannerHeight);
    banner.look = box(0xf4f0e6, 0x7a5a10, "Advert", 14, 0x201408);
    banner.script(1, [](Clip& c) {
        // it lies over the game's top bar: see-through and never in the way of a tap
        c.setAlpha(0.7);
        c.setMouseEnabled(false);
        c.setVisible(false);
    });
    m.place({"adBanner", &banner, kIntroFrame, kGameFrame, at(Stage::kWidth - kBannerWidth, 0, kBannerWidth, kBannerHeight)});
    // A full-screen ad with its close button; hidden until the ad service shows one.
    auto fullScreenAd = [&](const std::string& name, const std::string& kind, Look look, const std::string& closeName,
                            std::function<void(AdService&)> close) {
        ClipDef& ad = def(kind, Stage::kWidth, Stage::kHeight);
        ad.look = look;
        ad.place({closeName, &button("close_trans", 140, 44, 0x8f2f2f), 1, 1, at(640, 20, 140, 44)});
        ad.script(1, [closeName, close](Clip& c) {
            c.setVisible(false);
            if (Clip* x = c.child(closeName))
                x->on(EventType::Click, closeName, [close](const Event& e) {
                    if (Clip* b = e.currentTarget.get())
                        if (Hub* h = hubOf(*b)) close(h->ads);
                });
        });
        m.place({name, &ad, kIntroFrame, kGameFrame, at(0, 0)});
    };
    fullScreenAd("adInterstitial", "interstitial", makeLook(Shape::Rect, 0x1b2230, 0x1b2230, "Advert", 40, 0xf4f0e6),
                 "adClose", [](AdService& a) { a.closeInterstitial(); });
    fullScreenAd("adVideo", "reward video", makeLook(Shape::Rect, 0x101418, 0x101418, "", 40, 0xf2c94c), "videoClose",
                 [](AdService& a) { a.closeVideo(); });

    m.script(kIntroFrame, [](Clip& c) {
        Hub* h = hubOf(c);
        h->main_ = c.shared_from_this();  // the start-up screen runs while `Main` is being made
        h->startupEntry();
    });
    m.script(kMainPageFrame, [](Clip& c) { hubOf(c)->mainpageEntry(); });
    m.script(kLevelFrame, [](Clip& c) { hubOf(c)->levelEntry(); });
    m.script(kGameFrame, [](Clip& c) { hubOf(c)->gameEntry(); });
}

// ---- start-up and app services ----

void Hub::start() {
    buildDefs();
    progress.refreshDisplays = [this] { refreshCoins(); };
    auto links = p.settings.list("walkthroughLinks");
    walkLinks_.assign(kLevelCount + 1, "");
    for (size_t i = 0; i < links.size() && i < size_t(kLevelCount); ++i) walkLinks_[i + 1] = resolveLink(links[i], p.installDir);
    p.stage.on(EventType::KeyDown, kKeys, [this](const Event& e) { handleKeys(e); }, 0);
    if (connectivity) {
        connectivity->showNetcheck = [this](bool visible) {
            if (Clip* n = find("netcheck")) n->setVisible(visible);
        };
        p.stage.on(EventType::EnterFrame, kPoll, [this](const Event&) { connectivity->poll(); }, 0);
    }
    p.stage.on(EventType::EnterFrame, kAds, [this](const Event&) { showAds(); }, 0);
    cycle.ad_fun = [this] {
        if (Clip* a = find("ad_load")) {
            a->setPos(140, 110);
            a->setVisible(true);
        }
    };
    cycle.ad_off = [this] {
        if (Clip* a = find("ad_load")) a->setVisible(false);
    };
    main_ = p.stage.create(*mainDef_, "Main", 0);
    p.stage.root().addChild(main_);
}

void Hub::startupEntry() {
    if (connectivity) connectivity->monitorConnection();
    if (Clip* n = find("netcheck")) n->setVisible(false);
    if (Clip* a = find("ad_load")) a->setVisible(false);
    main_->stop();
    cycle.start();
}

void Hub::showAds() {
    if (Clip* b = find("adBanner")) b->setVisible(ads.bannerShown());
    if (Clip* i = find("adInterstitial")) i->setVisible(ads.interstitialShowing());
    if (Clip* v = find("adVideo")) {
        v->setVisible(ads.videoShowing());
        if (ads.videoShowing()) v->setText(std::to_string(int(std::ceil(ads.videoRemainingMs() / 1000))));
    }
}

void Hub::deActivate() { p.sound->stopAll(); }

void Hub::handleKeys(const Event& e) {
    if (e.key != Key::Back) return;
    Clip* d = find("gamesClose_mc");
    if (!d) return;
    d->setPos(400 - d->width() / 2, 216 - d->height() / 2);
    if (Clip* y = d->child("yes_btn")) y->on(EventType::Press, "yesFunclose1", [this](const Event&) { yesFunclose1(); });
    if (Clip* n = d->child("no_btn")) n->on(EventType::Press, "noFunclose1", [this](const Event&) { noFunclose1(); });
}

void Hub::yesFunclose1() {
    p.trace("exit");
    exitRequested = true;
}

void Hub::noFunclose1() {
    if (Clip* d = find("gamesClose_mc")) d->setPos(400 - d->width() / 2, 1200 - d->height() / 2);
}

void Hub::refreshCoins() {
    std::string coins = std::to_string(progress.coinPoint);
    auto put = [&](const char* path) {
        if (Clip* c = find(path)) c->setText(coins);
    };
    std::string s = screen();
    if (s == "level") put("totmc.totalcoins");
    put("purchasepanel.totalcoins");
    if (s == "game")
        for (const char* path : {"optionbt.mc.totmc.totalcoins", "hintbox.totalcoins", "puzzlebox.totalcoins", "walkpanel.totalcoins"})
            put(path);
}

// ---- main page ----

void Hub::mainpageEntry() {
    main_->stop();
    p.sound->stopAll();
    if (Clip* b = find("play_btnm")) b->on(EventType::Press, "play_btnfunm", [this](const Event&) { play_btnfunm(); });
    if (Clip* b = find("more_btn"))
        b->on(EventType::Click, "more_btnfun", [this](const Event&) { p.links->open(p.settings.str("developerPageMain")); });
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
    langstr = button.name().substr(1);
    for (int h = 1; h <= kLanguages; ++h)
        if (Clip* b = find("b" + std::to_string(h))) b->gotoAndStop(std::to_string(h) == langstr ? 2 : 1);
}

// ---- level map ----

void Hub::levelEntry() {
    main_->stop();
    p.sound->stopAll();
    progress.storeobject1();
    if (Clip* a = find("levelCompletedPlay")) a->setVisible(false);
    p.stage.setTimeout(0, [this] { delay1(); }, 0, main_->ref());
    refreshCoins();
    if (Clip* e = find("earn_bt")) {
        e->setButtonMode(true);
        e->on(EventType::Press, "earn_btfun", [this](const Event&) { purchaseEarn(); });
    }
}

void Hub::delay1() {
    if (Clip* s = find("purchasepanel")) s->setVisible(false);
    if (Clip* s = find("sharepanel")) s->setVisible(false);
    readdfun();
}

void Hub::readdfun() {
    if (Clip* t = find("totmc.totalcoins")) t->setText(std::to_string(progress.coinPoint));
    for (int k = 1; k <= 25; ++k) {
        Clip* tile = find("comm1.commonlevel1.S" + std::to_string(k));
        if (!tile) continue;
        if (progress.levelopen_[size_t(k)]) tile->gotoAndStop(2);
        tile->setButtonMode(true);
        tile->on(EventType::Click, "continuefun", [this](const Event& e) {
            if (Clip* c = e.currentTarget.get()) continuefun(*c);
        });
    }
    progress.storeobject();
}

void Hub::continuefun(Clip& tile) {
    if (p.stage.now() - touchBeginTime >= 300) return;  // it ended a drag or a long press
    p.trace("Object tapped!");
    int lev = std::atoi(tile.name().c_str() + 1);
    if (lev < 1 || lev > 25) return;
    progress.lev = lev;
    bool open = tile.currentFrame() == 2;
    if (open) {
        main_->gotoAndStop("game");
    } else if (progress.coinPoint >= checkCoinsOpen[size_t(lev)]) {
        // the price and the opened level reach the record in one save
        if (progress.unlockLevel(lev)) {
            p.trace("level Opened");
            refreshCoins();
            main_->gotoAndStop("game");
        }
    } else {
        purchaseEarn();
    }
}

void Hub::mapTouchBegin(Clip& strip) {
    touchBeginTime = p.stage.now();
    startPoint_ = p.stage.pointer().y;
    startPos_ = strip.y();
    dragging_ = false;
    strip_ = strip.ref();
    p.stage.setTimeout(200, [this] { dragging_ = true; }, 0, strip.ref());
    p.stage.on(EventType::StageMove, kMapMove, [this](const Event&) { mapTouchMove(); }, 0);
    p.stage.on(EventType::StageRelease, kMapEnd, [this](const Event&) { mapTouchEnd(); }, 0);
}

void Hub::mapTouchMove() {
    Clip* s = strip_.get();
    if (!s || !dragging_) return;
    double y = startPos_ + (p.stage.pointer().y - startPoint_);
    double lowest = -(s->height() - Stage::kHeight);
    s->setY(std::clamp(y, lowest, 0.0));
}

void Hub::mapTouchEnd() {
    p.stage.off(EventType::StageMove, kMapMove);
    p.stage.off(EventType::StageRelease, kMapEnd);
    Clip* s = strip_.get();
    if (!s || !dragging_) return;
    dragging_ = false;
    double ty = p.stage.pointer().y;
    double d = std::abs(ty - startPoint_);
    double target = s->y(), seconds = 0.5;
    if (d > 50) {
        if (ty > startPoint_)
            target = std::min(0.0, s->y() + (d - 50));
        else
            target = std::max(-(s->height() - Stage::kHeight + 80), s->y() - (d - 50));
        seconds = std::min(1.0, 2 * d / Stage::kHeight);
    }
    p.stage.tween(*s, TweenProp::Y, target, seconds * 1000, Ease::QuintOut, 0);
}

// ---- level host ----

void Hub::gameEntry() {
    main_->stop();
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
    for (const char* n : {"levelCompletedPlay", "optionPanel", "walkpanel", "hintbox", "videobox", "puzzlebox", "puzzlepanel"})
        if (Clip* c = find(n)) c->setVisible(false);
    if (Clip* o = find("optionbt")) {
        o->setButtonMode(true);
        o->on(EventType::Press, "Menu_btfun", [this](const Event&) { Menu_btfun(); });
    }
    int lev = progress.lev;
    ticket_ = loader.load(lev, [this](std::shared_ptr<LoadedPackage> pkg, const std::string& error) {
        ticket_ = 0;
        if (!pkg)
            errorHandler_load(error);
        else
            completeHandler(pkg);
    });
    watching_ = true;
    p.stage.on(EventType::EnterFrame, kWatch, [this](const Event&) { checkLastFrame(); }, 0);
}

void Hub::completeHandler(std::shared_ptr<LoadedPackage> pkg) {
    Clip* area = find("mc");
    if (!area || screen() != "game") {
        // the level was left meanwhile: a package whose level was left is never shown
        loader.unload(pkg);
        return;
    }
    pkg_ = pkg;
    area->addChild(pkg_->root);
}

void Hub::errorHandler_load(const std::string& error) {
    p.trace("In IO ErrorEvent Handler");
    p.trace(error);
}

void Hub::checkLastFrame() {
    if (!watching_ || !pkg_ || !pkg_->root) return;
    Clip* child = pkg_->root->child("gameMc");
    if (!child) return;
    // the help buttons show only while their lookup finds an entry for the view shown
    for (const char* n : {"hint_mc", "puzzle_mc", "video_mc"})
        if (Clip* c = find(n)) c->setVisible(false);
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
    watching_ = false;
    p.stage.off(EventType::EnterFrame, kWatch);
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
    if (ticket_) loader.abandon(ticket_);
    ticket_ = 0;
    if (pkg_) loader.unload(pkg_);
    pkg_.reset();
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
    watching_ = false;
    p.stage.off(EventType::EnterFrame, kWatch);
    dropLevel();
    main_->gotoAndStop(to);
}

void Hub::levelSelectfun() { leaveLevel("level"); }
void Hub::menubtfun() { leaveLevel("mainpage"); }

}  // namespace esc::hub
