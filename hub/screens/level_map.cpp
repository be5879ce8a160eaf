// The level map ("level"): the coin box, the earn button, the tile strip with its drag and
// fling, unlocks, and the level-complete animation.
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "hub/screens/hub.h"
#include "hub/screens/kit.h"
#include "hub/screens/labels.h"
#include "hub/screens/shipped.h"
#include "platform/art.h"

namespace esc::hub {

namespace {

const char* kMapMove = "Main.onTouchMove";
const char* kMapEnd = "Main.onTouchEnd";

}  // namespace

void Hub::buildMapDefs(Kit& k, ClipDef& m) {
    m.place({"levelbg", &k.background(0xffffff, "hub/wall"), kLevelFrame, kLevelFrame, at(0, 0)});
    ClipDef& map = k.def("level map", Stage::kWidth, Stage::kHeight);
    // tall enough that at the drag bound the last row stands whole above the screen's foot
    constexpr double kTileW = 170, kTileH = 150, kTop = 110, kRow = 160, kFoot = 20;
    ClipDef& strip = k.def("tile strip", Stage::kWidth, kTop + 6 * kRow + kTileH + kFoot);
    // see-through: the wall stays behind the shelves, but the whole strip takes the drag
    strip.look.shape = Shape::Rect;
    ClipDef& shelf = k.picture("hub/shelf", Stage::kWidth, 18);
    for (int row = 0; row < 7; ++row)
        strip.place({"shelf" + std::to_string(row + 1) + "_pic", &shelf, 1, 1, at(0, kTop + row * kRow + kTileH - 10, Stage::kWidth, 18)});
    // a tile is a framed picture of its room: veiled with a padlock and its price until it is
    // opened, a ribbon once it is escaped
    constexpr double kPicX = 13, kPicY = 11, kPicW = 144, kPicH = 108;
    ClipDef& veil = k.picture("hub/veil", kPicW, kPicH);
    for (int n = 1; n <= 25; ++n) {
        ClipDef& t = k.def("tile", kTileW, kTileH);
        t.frames = 2;
        t.look = drawn(box(0x4a4a4a, 0x202020), "hub/frame");
        t.look.caption = "";
        std::string folder;
        for (const ShippedLevel& s : shippedLevels())
            if (s.number == n) folder = s.folder;
        // a room that has no picture of its own (or is not registered) shows a room of the hub's
        std::string pic = !folder.empty() && art::known(folder + "/tile") ? folder + "/tile" : "hub/room";
        t.place({"room_pic", &k.picture(pic, kPicW, kPicH), 1, 2, at(kPicX, kPicY, kPicW, kPicH)});
        t.place({"veil_pic", &veil, 1, 1, at(kPicX, kPicY, kPicW, kPicH)});
        ClipDef& chap = k.def("label", kTileW - 12, 26);
        chap.frames = kLanguages;
        chap.look.fontSize = 14;
        chap.look.textColor = Color::rgb(0x2a1d12);
        std::string name = levelName(n);  // a level not yet registered shows its number alone
        std::string caption = std::to_string(n) + (name.empty() ? "" : ". " + name);
        chap.look.frameCaptions.assign(kLanguages, caption);
        chap.script(1, [](Clip& c) {
            c.stop();
            c.setMouseEnabled(false);
        });
        t.place({"chap" + std::to_string(n), &chap, 1, 2, at(6, 121, kTileW - 12, 26)});
        ClipDef& badge = k.label("completed", 15, 0xfff4d8);
        badge.look.art = artOf("hub/ribbon");
        t.place({"completed", &badge, 1, 2, at(18, 84, 134, 30)});
        // the price on the veil's band, a coin beside it
        t.place({"coin25_coin_pic", &k.picture("hub/coin", 22, 22), 1, 1, at(kPicX + 8, kPicY + 80, 22, 22)});
        t.place({"coin25", &k.label("coin25", 15, 0xf8e6a0), 1, 1, at(kPicX + 30, kPicY + 78, kPicW - 34, 26)});
        int num = n;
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
        double x = 30 + ((n - 1) % 4) * 190, y = kTop + ((n - 1) / 4) * kRow;
        strip.place({"S" + std::to_string(n), &t, 1, 1, at(x, y, kTileW, kTileH)});
    }
    map.place({"commonlevel1", &strip, 1, 1, at(0, 0)});
    map.script(1, [](Clip& c) {
        c.stop();
        Hub* h = hubOf(c);
        Clip* s = c.child("commonlevel1");
        if (!h || !s) return;
        // the strip only moves while it scrolls: the window keeps it as one picture
        s->setCacheAsBitmap(true);
        s->on(EventType::Press, "onTouchBegin", [h](const Event& e) {
            if (Clip* strip = e.currentTarget.get()) h->mapTouchBegin(*strip);
        });
    });
    m.place({"comm1", &map, kLevelFrame, kLevelFrame, at(0, 0)});
    // two rows, the first clear of the banner's corner; the tiles pass beneath it
    m.place({"header", &k.picture("hub/header", Stage::kWidth, 98), kLevelFrame, kLevelFrame, at(0, 0)});
    m.place({"totmc", &k.coinBox(), kLevelFrame, kLevelFrame, at(20, 9, 130, 34)});
    m.place({"earn_bt", &k.button("earn_coin_trans", 200, 36, 0x8f5a2f), kLevelFrame, kLevelFrame, at(166, 8, 200, 36)});
    ClipDef& done = k.def("level complete", 360, 120);
    done.frames = 142;
    done.look = drawn(box(0x2f8f4e, 0x12381e, "", 30, 0xf8e6a0), "hub/reward");
    done.place({"coin_pic", &k.picture("hub/coin", 40, 40), 1, 142, at(110, 40, 40, 40)});
    done.look.frameCaptions.assign(142, "+" + std::to_string(kFirstEscapeReward));
    done.look.frameCaptions[0] = "";
    done.script(1, [](Clip& c) {
        c.stop();
        c.setMouseEnabled(false);  // a celebration, never in the way of a tile
    });
    done.script(6, [](Clip& c) { c.setVisible(true); });
    done.script(11, [](Clip& c) { c.setVisible(true); });
    done.script(95, [](Clip& c) {
        c.stop();
        if (Hub* h = hubOf(c)) h->checkMyAllOffer();
        c.gotoAndStop(142);
    });
    done.script(142, [](Clip& c) {
        c.stop();
        c.setVisible(false);  // over: the tiles beneath are seen whole again
    });
    m.place({"levelCompletedPlay", &done, kLevelFrame, kLevelFrame, at(220, 180, 360, 120)});

    // Shown for a tile whose level is not installed: nothing is charged and nothing opens.
    ClipDef& soon = k.panel("coming-soon notice", 420, 170);
    ClipDef& glass = k.picture("hub/hourglass", 34, 56);
    soon.place({"hourglass1_pic", &glass, 1, 1, at(20, 28, 34, 56)});
    soon.place({"hourglass2_pic", &glass, 1, 1, at(366, 28, 34, 56)});
    k.placeLabel(soon, "coming_trans", at(10, 16, 400, 80), 22, 0xf2c94c);
    soon.place({"load_close", &k.button("close_trans", 140, 44, 0x8f2f2f), 1, 1, at(140, 110, 140, 44)});
    k.holder(soon, false);
    soon.script(1, [inner = soon.scripts[0]](Clip& c) {
        inner(c);
        c.setVisible(false);
        Hub* h = hubOf(c);
        if (Clip* x = c.child("load_close"); x && h)
            x->on(EventType::Press, "fun_load_close", [h](const Event&) { h->fun_load_close(); });
    });
    m.place({"comingSoon", &soon, kLevelFrame, kLevelFrame, at(190, 150, 420, 170)});
}

void Hub::levelEntry() {
    main_->stop();
    if (Clip* n = find("netcheck")) relabel(*n);  // it may have shown since start-up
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
    if (!installed(lev)) {
        // a level that cannot be played is never sold nor opened
        if (Clip* n = find("comingSoon")) n->setVisible(true);
        return;
    }
    progress.lev = lev;
    bool open = tile.currentFrame() == 2;
    if (open) {
        main_->gotoAndStop("game");
    } else if (progress.coinPoint >= checkCoinsOpen[size_t(lev)]) {
        // the price and the opened level reach the record in one save
        if (progress.unlockLevel(lev)) {
            refreshCoins();
            main_->gotoAndStop("game");
        }
    } else {
        purchaseEarn();
    }
}

bool Hub::installed(int level) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(loader.pathFor(level), ec);
}

void Hub::fun_load_close() {
    if (Clip* n = find("comingSoon")) n->setVisible(false);
    main_->gotoAndStop("level");
}

void Hub::mapTouchBegin(Clip& strip) {
    touchBeginTime = p.stage.now();
    map_.startPoint = p.stage.pointer().y;
    map_.startPos = strip.y();
    map_.dragging = false;
    map_.strip = strip.ref();
    p.stage.setTimeout(200, [this] { map_.dragging = true; }, 0, strip.ref());
    p.stage.on(EventType::StageMove, kMapMove, [this](const Event&) { mapTouchMove(); }, 0);
    p.stage.on(EventType::StageRelease, kMapEnd, [this](const Event&) { mapTouchEnd(); }, 0);
}

void Hub::mapTouchMove() {
    Clip* s = map_.strip.get();
    if (!s || !map_.dragging) return;
    double y = map_.startPos + (p.stage.pointer().y - map_.startPoint);
    double lowest = -(s->height() - Stage::kHeight);
    s->setY(std::clamp(y, lowest, 0.0));
}

void Hub::mapStopDrag() {
    p.stage.off(EventType::StageMove, kMapMove);
    p.stage.off(EventType::StageRelease, kMapEnd);
}

void Hub::mapTouchEnd() {
    mapStopDrag();
    Clip* s = map_.strip.get();
    if (!s || !map_.dragging) return;
    map_.dragging = false;
    double ty = p.stage.pointer().y;
    double d = std::abs(ty - map_.startPoint);
    double target = s->y(), seconds = 0.5;
    if (d > 50) {
        if (ty > map_.startPoint)
            target = std::min(0.0, s->y() + (d - 50));
        else
            target = std::max(-(s->height() - Stage::kHeight + 80), s->y() - (d - 50));
        seconds = std::min(1.0, 2 * d / Stage::kHeight);
    }
    p.stage.tween(*s, TweenProp::Y, target, seconds * 1000, Ease::QuintOut, 0);
}

}  // namespace esc::hub
