#include "hub/screens/hub.h"

#include <algorithm>
#include <cmath>

#include "hub/screens/kit.h"
#include "hub/screens/labels.h"

namespace esc::hub {

namespace {

const char* kKeys = "Main.handleKeys";
const char* kPoll = "Main.pollConnectivity";
const char* kAds = "Main.showAds";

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
    endWatch();
    p.stage.off(EventType::EnterFrame, kPoll);
    p.stage.off(EventType::EnterFrame, kAds);
    mapStopDrag();
    dropLevel();
    if (main_) main_->destroy();
    main_.reset();
    p.stage.runDeferred();
}

int Hub::language() const {
    int k = std::atoi(langstr.c_str());
    return std::clamp(k, 1, kLanguages);
}

const std::deque<ClipDef>& Hub::definitions() const {
    for (size_t i = 0; i < defs_.size(); ++i) defs_[i].complete();  // (completing one may add more)
    return defs_;
}

Clip* Hub::find(const std::string& path) const { return main_ ? main_->find(path) : nullptr; }

std::string Hub::screen() const { return main_ ? main_->currentLabel() : std::string(); }

void Hub::applyLanguage(Clip& holder) { esc::hub::applyLanguage(holder, language()); }

// The notices, the exit dialog and the ads serve every screen and are built once, before any
// language is chosen: they take the language chosen since each time they come into sight.
void Hub::relabel(Clip& holder) {
    applyLanguage(holder);
    for (size_t i = 0; i < holder.numChildren(); ++i)
        if (Clip* c = holder.childAt(i); c->def() && c->def()->kind != "label") relabel(*c);
}

void Hub::buildDefs() {
    Kit k{defs_, [](Clip& c) {
              Hub* h = hubOf(c);
              return h ? h->language() : 0;
          }};
    ClipDef& m = k.def("hub", Stage::kWidth, Stage::kHeight);
    mainDef_ = &m;
    m.frames = kGameFrame;
    m.label("intro", kIntroFrame).label("mainpage", kMainPageFrame).label("level", kLevelFrame).label("game", kGameFrame);
    Hub* self = this;
    m.makeState = [self] { return std::make_unique<MainState>(self); };

    // 1: start-up, the intro clip plays and at its frame 95 brings the main page
    m.place({"introbg", &k.background(0x8c8ca0, "hub/hall"), kIntroFrame, kIntroFrame, at(0, 0)});
    ClipDef& intro = k.def("intro", 600, 140);
    intro.frames = 95;
    intro.autoPlay = true;
    intro.look.art = artOf("hub/title");
    intro.look.caption = "Escape";
    intro.look.fontSize = 56;
    intro.look.textColor = Color::rgb(0xf8e6a0);
    intro.script(95, [](Clip& c) {
        c.setVisible(false);
        if (Hub* h = hubOf(c)) h->main()->gotoAndStop(kMainPageFrame);
    });
    m.place({"intro", &intro, kIntroFrame, kIntroFrame, at(100, 170, 600, 140)});

    // placement order is drawing order: the app-wide clips come last, above every screen
    buildMainPageDefs(k, m);
    buildMapDefs(k, m);
    buildHostDefs(k, m);
    buildEarnDefs(k, m);
    buildLinkDefs(k, m);
    buildAppDefs(k, m);

    m.script(kIntroFrame, [](Clip& c) {
        Hub* h = hubOf(c);
        h->main_ = c.shared_from_this();  // the start-up screen runs while `Main` is being made
        h->startupEntry();
    });
    m.script(kMainPageFrame, [](Clip& c) { hubOf(c)->mainpageEntry(); });
    m.script(kLevelFrame, [](Clip& c) { hubOf(c)->levelEntry(); });
    m.script(kGameFrame, [](Clip& c) { hubOf(c)->gameEntry(); });
}

void Hub::buildAppDefs(Kit& k, ClipDef& m) {
    // the notices and the exit dialog, on every screen
    ClipDef& net = k.def("notice", 300, 30);
    net.look = drawn(box(0x8f2f2f, 0x3a1010), "hub/button", true);
    k.withLabel(net, "netcheck_trans", 13);
    k.holder(net, true);
    // notices never stand between the player and the game
    net.script(1, [inner = net.scripts[0]](Clip& c) {
        inner(c);
        c.setMouseEnabled(false);
        c.setMouseChildren(false);
    });
    ClipDef& adload = k.def("ad notice", 520, 60);
    adload.look = drawn(box(0x3a4a62, 0x9ab0d0), "hub/button", true);
    k.withLabel(adload, "adload_text_trans", 20);
    adload.script(1, [](Clip& c) {
        if (Hub* h = hubOf(c)) h->applyLanguage(c);
        c.setMouseEnabled(false);
        c.setMouseChildren(false);
    });
    m.place({"ad_load", &adload, kIntroFrame, kGameFrame, at(140, 110, 520, 60)});
    ClipDef& dialog = k.panel("exit dialog", 360, 180);
    dialog.place({"are_you_trans", &k.label("are_you_trans", 18), 1, 1, at(10, 20, 340, 50)});
    dialog.place({"yes_btn", &k.button("yes_trans_sure", 120, 48, 0x2f8f4e), 1, 1, at(40, 110, 120, 48)});
    dialog.place({"no_btn", &k.button("no_trans_sure", 120, 48, 0x8f2f2f), 1, 1, at(200, 110, 120, 48)});
    k.holder(dialog, false);
    // parked below the screen until the back key calls it (positions are its centre)
    m.place({"gamesClose_mc", &dialog, kIntroFrame, kGameFrame, at(400 - 180, 1200 - 90, 360, 180)});

    // Our own placeholder ads, drawn from the ad service's state every frame.
    ClipDef& banner = k.def("banner", kBannerWidth, kBannerHeight);
    banner.look = box(0xf4f0e6, 0x7a5a10, "", 14, 0x201408);
    k.withLabel(banner, "ad_trans", 14, 0x201408);
    banner.script(1, [](Clip& c) {
        if (Hub* h = hubOf(c)) h->applyLanguage(c);
        // it lies over the game's top bar: see-through and never in the way of a tap
        c.setAlpha(0.7);
        c.setMouseEnabled(false);
        c.setVisible(false);
    });
    m.place({"adBanner", &banner, kIntroFrame, kGameFrame, at(Stage::kWidth - kBannerWidth, 0, kBannerWidth, kBannerHeight)});
    // The banner's corner is the one place no screen puts a control or a caption, so the
    // connectivity notice shows there, above the banner (offline no banner would come anyway).
    m.place({"netcheck", &net, kIntroFrame, kGameFrame,
             at(Stage::kWidth - kBannerWidth + 10, 10, kBannerWidth - 20, 30)});
    // A full-screen ad with its close button; hidden until the ad service shows one.
    auto fullScreenAd = [&](const std::string& name, const std::string& kind, Look look, const std::string& caption,
                            const std::string& closeName, std::function<void(AdService&)> close) {
        ClipDef& ad = k.def(kind, Stage::kWidth, Stage::kHeight);
        ad.look = look;
        if (!caption.empty()) k.withLabel(ad, caption, 40);
        ad.place({closeName, &k.button("close_trans", 140, 44, 0x8f2f2f), 1, 1, at(640, 20, 140, 44)});
        ad.script(1, [closeName, close](Clip& c) {
            c.setVisible(false);
            if (Hub* h = hubOf(c)) h->applyLanguage(c);
            if (Clip* x = c.child(closeName))
                x->on(EventType::Click, closeName, [close](const Event& e) {
                    if (Clip* b = e.currentTarget.get())
                        if (Hub* h = hubOf(*b)) close(h->ads);
                });
        });
        m.place({name, &ad, kIntroFrame, kGameFrame, at(0, 0)});
    };
    fullScreenAd("adInterstitial", "interstitial", makeLook(Shape::Rect, 0x1b2230, 0x1b2230, "", 40, 0xf4f0e6), "ad_trans",
                 "adClose", [](AdService& a) { a.closeInterstitial(); });
    fullScreenAd("adVideo", "reward video", makeLook(Shape::Rect, 0x101418, 0x101418, "", 40, 0xf2c94c), "", "videoClose",
                 [](AdService& a) { a.closeVideo(); });
}

// ---- start-up and app services ----

void Hub::start() {
    buildDefs();
    progress.refreshDisplays = [this] { refreshCoins(); };
    resolveWalkLinks();
    p.stage.on(EventType::KeyDown, kKeys, [this](const Event& e) { handleKeys(e); }, 0);
    if (connectivity) {
        connectivity->showNetcheck = [this](bool visible) {
            if (Clip* n = find("netcheck")) {
                if (visible && !n->visible()) relabel(*n);
                n->setVisible(visible);
            }
        };
        connectivity->onReport = p.stage.waker();
        p.stage.onFrame(
            kPoll,
            [this](const Event&) {
                connectivity->poll();
                netPolled_ = p.stage.now();
            },
            0, [this] { return connectivity->nextPoll(netPolled_); });
    }
    // The ads change with the ad service's timers and the player's input; a video's countdown
    // changes with the clock.
    p.stage.onFrame(kAds, [this](const Event&) { showAds(); }, 0,
                    [this] { return ads.videoShowing() ? 0 : Stage::kNever; });
    cycle.ad_fun = [this] {
        if (Clip* a = find("ad_load")) {
            a->setPos(140, 110);
            relabel(*a);
            a->setVisible(true);
        }
    };
    cycle.ad_off = [this] {
        if (Clip* a = find("ad_load")) a->setVisible(false);
    };
    main_ = p.stage.create(*mainDef_, "Main", 0);
    p.stage.root().addChild(main_);
    // what the first screen does not show is filled in once it is up, before the player can
    // reach it (a clip made earlier fills its definition itself)
    p.stage.defer([this, m = main_->ref()] {
        if (m) definitions();
    });
}

void Hub::startupEntry() {
    // The first probe (and the library behind it) waits until the first frame is on screen.
    if (connectivity)
        p.stage.defer([this, m = main_ ? main_->ref() : ClipRef()] {
            if (m) connectivity->monitorConnection();
        });
    if (Clip* n = find("netcheck")) n->setVisible(false);
    if (Clip* a = find("ad_load")) a->setVisible(false);
    main_->stop();
    cycle.start();
}

void Hub::showAds() {
    auto show = [this](const char* name, bool shown) {
        Clip* c = find(name);
        if (!c) return;
        if (shown && !c->visible()) relabel(*c);
        c->setVisible(shown);
    };
    show("adBanner", ads.bannerShown());
    show("adInterstitial", ads.interstitialShowing());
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
    relabel(*d);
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

}  // namespace esc::hub
