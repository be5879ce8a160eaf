// The earn panel: the daily spin and reward videos.
#include "hub/screens/hub.h"
#include "hub/screens/kit.h"

namespace esc::hub {

// Defines the earn panel and the spin panel, then places both in m on the level and game frames.
// They start hidden through their frame-1 scripts, and purchaseEarn(), purchase_fun() and
// doGiftBoxAction() reveal them and the notice by the instance names given here, so a name changed
// here has to change in those methods too.
void Hub::buildEarnDefs(Kit& k, ClipDef& m) {
    ClipDef& panel = k.panel("earn panel", 520, 340);
    k.placeLabel(panel, "earn_coin_trans", at(20, 12, 260, 36), 22, 0xf2c94c);
    k.coins(panel, at(20, 56, 130, 34));
    panel.place({"close_bt", &k.button("close_trans", 120, 36, 0x8f2f2f), 1, 1, at(384, 12, 120, 36)});

    // The caption is made from the reward constant: a value of 10 gives "+10", both on the gift
    // and on the wheel's last frame.
    const std::string spinPays = "+" + std::to_string(kDailySpinReward);
    ClipDef& gift = k.def("gift entry", 220, 150);  // frame 1: available, frame 2: taken today
    gift.frames = 2;
    gift.look = drawn(box(0x2f8f4e, 0x12381e), "hub/card", true);
    k.placeLabel(gift, "daily_gift", at(0, 8, 220, 30), 18);
    gift.place({"gift_pic", &k.picture("hub/gift", 64, 56), 1, 1, at(78, 40, 64, 56)});
    gift.place({"giftopen_pic", &k.picture("hub/gift-open", 64, 56), 2, 2, at(78, 36, 64, 56)});
    k.amount(gift, "reward_txt", spinPays, at(60, 100, 100, 40), 26);
    k.placeLabel(gift, "gift_taken_trans", at(0, 96, 220, 40), 16, 0xf4f0e6, 2, 2);
    k.holder(gift, true);
    // Frame 2 brings in gift_taken_trans, a label that frame 1 does not have, so the language is
    // applied again once the clip stands here.
    gift.script(2, [](Clip& c) {
        c.stop();
        if (Hub* h = hubOf(c)) h->applyLanguage(c);
    });
    panel.place({"mc1", &gift, 1, 1, at(30, 110, 220, 150)});

    ClipDef& entry = k.def("reward-video entry", 220, 150);
    ClipDef& face = k.def("reward button", 220, 150);
    face.look = drawn(box(0x3d6fb6, 0x1c2a3a), "hub/card", true);
    k.placeLabel(face, "freecoin", at(0, 8, 220, 30), 18);
    face.place({"film_pic", &k.picture("hub/film", 52, 40), 1, 1, at(30, 54, 52, 40)});
    k.amount(face, "reward_txt", "+" + std::to_string(kRewardVideoReward), at(96, 52, 100, 44), 26);
    k.placeLabel(face, "ad_watch", at(0, 110, 220, 30), 16);
    k.holder(face, false);
    entry.place({"reward_btn", &face, 1, 1, at(0, 0, 220, 150)});
    // The button is looked up when the entry's frame 1 runs. Without the button or a hub no
    // handler is attached, and the entry stays inert.
    entry.script(1, [](Clip& c) {
        Clip* b = c.child("reward_btn");
        Hub* h = hubOf(c);
        if (!b || !h) return;
        b->setButtonMode(true);
        b->on(EventType::Click, "rewardedVideo_load", [h](const Event&) { h->rewardedVideo_load(); });
    });
    panel.place({"rewardmc", &entry, 1, 1, at(270, 110, 220, 150)});

    ClipDef& notice = k.panel("gift notice", 400, 150, 0x3a4a62);
    k.placeLabel(notice, "gift_notget_trans", at(5, 10, 390, 80), 16);
    notice.place({"close_bt", &k.button("close_trans", 120, 36, 0x8f2f2f), 1, 1, at(140, 100, 120, 36)});
    k.holder(notice, true);
    // The script already in slot 0 is copied into the closure before the new one is set, and it
    // runs first, so hiding the notice is added to its work.
    notice.script(1, [inner = notice.scripts[0]](Clip& c) {
        inner(c);
        c.setVisible(false);
    });
    panel.place({"giftnotget", &notice, 1, 1, at(60, 100, 400, 150)});
    k.holder(panel, true);
    panel.script(1, [inner = panel.scripts[0]](Clip& c) {
        inner(c);
        c.setVisible(false);
    });
    // one of each on the level map and on the level host, made anew with its screen, below
    // the map's header
    for (int f : {kLevelFrame, kGameFrame}) m.place({"purchasepanel", &panel, f, f, at(140, 100, 520, 340)});

    // as large as the earn panel, which it covers whole
    ClipDef& spin = k.panel("spin panel", 520, 340, 0x1b2230);
    spin.place({"close_bt", &k.button("close_trans", 120, 36, 0x8f2f2f), 1, 1, at(200, 290, 120, 36)});
    ClipDef& wheel = k.def("spin wheel", 240, 240);
    wheel.frames = 11;  // 2 to 11: the spin; 11 pays
    wheel.look = box(0xf2c94c, 0x7a5a10, "", 28, 0x201408);
    wheel.look.shape = Shape::Ellipse;
    // the wheel turns an eighth of a turn in four steps, whose pictures repeat
    wheel.look.art = artOf("hub/wheel-0");
    // Frame f shows picture (f - 1) % 4: frame 1 has 0, frame 4 has 3, frame 5 is back at 0 and
    // frame 11 ends on 2.
    for (int f = 1; f <= 11; ++f) wheel.look.frameArt.push_back(artOf("hub/wheel-" + std::to_string((f - 1) % 4)));
    // Ten empty captions for frames 1 to 10 and then the reward make eleven, one per frame, so the
    // sum appears when the wheel stops.
    wheel.look.frameCaptions.assign(10, "");
    wheel.look.frameCaptions.push_back(spinPays);
    k.placeLabel(wheel, "spin_trans", at(60, 100, 120, 40), 20, 0x201408, 1, 1);
    k.holder(wheel, true);
    // spinOpen() plays from frame 2, and arriving here is what pays: the close button is given its
    // handler back and endspin() books the gift.
    wheel.script(11, [](Clip& c) {
        c.stop();
        if (Hub* h = hubOf(c)) {
            h->spincloseadd();
            h->endspin();
        }
    });
    spin.place({"spinbt", &wheel, 1, 1, at(140, 28, 240, 240)});
    spin.place({"pointer_pic", &k.picture("hub/pointer", 32, 40), 1, 1, at(244, 14, 32, 40)});
    // what it gives, on either side
    spin.place({"gift_pic", &k.picture("hub/gift", 80, 70), 1, 1, at(36, 120, 80, 70)});
    ClipDef& coin = k.picture("hub/coin", 44, 44);
    // Two coins stand side by side, as 390 + 44 = 434. The third is centred over them at 412 and
    // overlaps them by 8, since 134 + 44 = 178 and their top is at 170.
    const Point pile[] = {{390, 170}, {434, 170}, {412, 134}};
    for (int i = 0; i < 3; ++i)
        spin.place({"coin" + std::to_string(i + 1) + "_pic", &coin, 1, 1, at(pile[i].x, pile[i].y, 44, 44)});
    spin.script(1, [](Clip& c) { c.setVisible(false); });
    for (int f : {kLevelFrame, kGameFrame}) m.place({"spinPanel", &spin, f, f, at(140, 100, 520, 340)});
}

// ---- the earn panel ----

void Hub::purchaseEarn() {
    Clip* panel = find("purchasepanel");
    if (!panel) return;
    // The gift's frame is set before the panel becomes visible, so a gift taken or renewed since
    // the last opening is shown as it is now.
    checkMyAllOffer();
    if (Clip* t = panel->child("totalcoins")) t->setText(std::to_string(progress.coinPoint));
    panel->setVisible(true);
    if (Clip* c = panel->child("close_bt")) c->on(EventType::Press, "close_btfun", [this](const Event&) { close_btfun(); });
    if (Clip* g = panel->child("mc1")) {
        g->setButtonMode(true);
        g->on(EventType::Press, "purchase_fun", [this](const Event&) { purchase_fun(); });
    }
}

// Puts the gift on frame 1 when it can be taken and on frame 2 when it cannot. It does nothing
// outside the two screens that hold the panel.
void Hub::checkMyAllOffer() {
    std::string s = screen();
    if (s != "game" && s != "level") return;
    if (Clip* g = find("purchasepanel.mc1")) g->gotoAndStop(progress.giftAvailable() ? 1 : 2);
}

void Hub::purchase_fun() {
    if (progress.giftAvailable()) {
        doGiftBoxAction();
        return;
    }
    Clip* n = find("purchasepanel.giftnotget");
    if (!n) return;
    n->setVisible(true);
    if (Clip* c = n->child("close_bt")) c->on(EventType::Press, "close_btfun1", [this](const Event&) { close_btfun1(); });
}

void Hub::close_btfun() {
    if (Clip* panel = find("purchasepanel")) panel->setVisible(false);
    // Closing over the level map also calls readdfun(); over the game screen, hiding the panel is
    // enough.
    if (screen() == "level") readdfun();
}

void Hub::close_btfun1() {
    Clip* n = find("purchasepanel.giftnotget");
    if (!n) return;
    n->setVisible(false);
    if (Clip* c = n->child("close_bt")) c->off(EventType::Press, "close_btfun1");
}

// ---- the daily spin ----

void Hub::doGiftBoxAction() {
    Clip* spin = find("spinPanel");
    if (!spin) return;
    spin->setVisible(true);
    // The close button works before the wheel is pressed: the player can leave without spinning
    // and still has today's gift, as the gift is booked in endspin().
    spincloseadd();
    if (Clip* w = spin->child("spinbt")) w->on(EventType::Press, "spinOpen", [this](const Event&) { spinOpen(); });
}

void Hub::spinclose_btfun1() {
    if (Clip* spin = find("spinPanel")) spin->setVisible(false);
}

void Hub::spinOpen() {
    Clip* spin = find("spinPanel");
    if (!spin) return;
    // while it turns the panel cannot be closed and the spin cannot start again
    if (Clip* c = spin->child("close_bt")) c->off(EventType::Press, "spinclose_btfun1");
    if (Clip* w = spin->child("spinbt")) {
        w->off(EventType::Press, "spinOpen");
        w->gotoAndPlay(2);
    }
}

void Hub::spincloseadd() {
    if (Clip* c = find("spinPanel.close_bt"))
        c->on(EventType::Press, "spinclose_btfun1", [this](const Event&) { spinclose_btfun1(); });
}

void Hub::endspin() {
    progress.dailySpin();  // giftDay = today, +10, saved; nothing when today's gift is taken
    // This has to follow dailySpin(): once the gift is booked, giftAvailable() is false and the
    // gift goes to frame 2. Asked earlier, it would stay on frame 1.
    checkMyAllOffer();
    spincloseadd();
}

// ---- reward videos ----

void Hub::rewardedVideo_load() {
    p.trace("rewardedVideo_load");
    if (!ads.supported()) {
        p.trace("Rewarded Video Ads NOT SUPPORTED");
        return;
    }
    p.trace("success");
    auto ad = ads.createRewardedVideo();
    earn_.rewardedVideoAd = ad;
    earn_.rewardPaid = false;
    // The ad keeps these handlers, so they hold it weakly: a shared pointer inside them would make
    // the ad own itself. The alive flag is tested before any use of this, because an answer may
    // come after the hub is gone.
    std::weak_ptr<bool> alive = alive_;
    std::weak_ptr<RewardedVideo> w = ad;
    ad->onLoaded = [this, alive, w] {
        if (alive.lock()) loadedHandler(w.lock());
    };
    ad->onFailedToLoad = [this, alive](int code) {
        if (alive.lock()) errorHandler(code);
    };
    ad->onReward = [this, alive, w](const AdReward& r) {
        if (alive.lock()) rewardHandler(w.lock(), r);
    };
    ad->setUnitId(p.settings.str("adRewardedUnit"));
    // The handlers and the unit id are in place before loading starts, so even an immediate answer
    // finds them.
    ad->load();
}

void Hub::loadedHandler(const std::shared_ptr<RewardedVideo>& ad) {
    // an ad replaced by a later click is not shown
    if (ad && ad == earn_.rewardedVideoAd && ad->loaded()) ad->show();
}

void Hub::errorHandler(int code) { p.trace("Error" + std::to_string(code)); }

void Hub::rewardHandler(const std::shared_ptr<RewardedVideo>& ad, const AdReward& reward) {
    p.trace("reward::" + std::to_string(reward.amount) + "[" + reward.type + "]");
    // paid once, for the ad the player asked for last, whatever amount it reports
    if (!ad || ad != earn_.rewardedVideoAd || earn_.rewardPaid) return;
    // The flag goes up before the payment, so a second report from the same ad stops at the test
    // above. rewardedVideo_load() lowers it for the next ad.
    earn_.rewardPaid = true;
    progress.rewardVideo();
}

}  // namespace esc::hub
