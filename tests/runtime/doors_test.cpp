// Key doors, the ending clip, and frame steps that send the game clip to another view.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "runtime/validate.h"
#include "tests/runtime/room.h"

namespace esc::rt::test {
namespace {

// The three key doors of the rooms that have one, as their levels write them.
struct KeyDoorSet {
    const char* room;
    KeyDoorPiece door;
};
const KeyDoorSet kSets[] = {
    {"two views, win at the jump",
     {.jumpFrame = 23, .jumpTo = 1, .label = "st", .labelFrame = 24, .winFrame = 23, .pointerOff = 25, .hides = {},
      .pointerOn = 89, .frames = 90}},
    {"two views, right arrow hidden",
     {.jumpFrame = 17, .jumpTo = 1, .label = "start", .labelFrame = 18, .winFrame = 18, .pointerOff = 19,
      .hides = {"right_btn"}, .pointerOn = 89, .frames = 90}},
    {"to the final scene, phase one takes the pointer", {.jumpTo = 14, .phaseOneTakesPointer = true}},
};

// The fixture with the note opening a key door on p11; phase two in the view it jumps to.
LevelData keyDoorRoom(const KeyDoorPiece& k) {
    return variant([&](LevelData& d) {
        KeyDoorPiece one = k, two = k;
        one.box = two.box = {300, 80, 200, 260};
        two.name = "fdoor";
        viewOf(d, 11).clips = {one};
        std::erase_if(d.rules, [](const DropRule& r) { return r.view == 11; });
        d.rules.push_back({.view = 11, .item = "note", .effect = {.play = true}});
        ViewRow& to = viewOf(d, k.jumpTo);
        to.escape = {{"note_hitted"}, k.label};
        if (k.jumpTo == 14) {
            to.back = false;
            to.clips = {two};
        } else {
            to.clips.push_back(two);
        }
    });
}

// From the title to p11 with the note in the bar, the note held over the door.
void toTheDoor(Room& r) {
    r.toP1();
    r.var().set("check3");
    r.go(10);
    std::string m = r.run("tap note\nwait 400\ntap back_btn\ntap mv8\npress invMc.mc.note\nmove door1");
    if (!m.empty()) throw std::runtime_error(m);
}

void release(Room& r) {
    r.p.stage.pointerUp(r.p.stage.pointer().x, r.p.stage.pointer().y);
    r.gm->reles_fun();  // at once, so that frame 2 is seen before the next advance
}

// What the player sees on each frame of each placement of the door.
struct Seen {
    bool input = false, back = false, right = false;
    std::string label;
    int wins = 0;
};
struct Played {
    std::map<int, Seen> one, two;  // door1's frames, fdoor's frames
    double lastFrameAt = -1, goverAt = -1;
    int wins = 0;
};

Played playOut(Room& r, const KeyDoorPiece& k) {
    Played out;
    size_t m = r.mark();
    for (int i = 0; i < 400 && r.label() != "gover"; ++i) {
        size_t s = r.mark();
        Clip* one = r.ctl("door1");
        Clip* two = r.ctl("fdoor");
        Clip* d = two ? two : one;
        if (d && d->name() == "door1" && r.label() != "p11") d = nullptr;
        ClipRef ref = d ? d->ref() : ClipRef();
        if (d) {
            Seen& seen = (d == two ? out.two : out.one)[d->currentFrame()];
            seen.input = r.inputOn();
            seen.back = r.vis("back_btn") != nullptr;
            seen.right = r.vis("right_btn") != nullptr;
            seen.label = r.label();
            if (d == two && d->currentFrame() == k.frames && out.lastFrameAt < 0) out.lastFrameAt = r.p.stage.now();
        }
        r.tick();
        // phase one's placement is gone after the jump
        // counted on the frame shown when it sounded: the jump's own "win" on the first frame of phase two
        Clip* now = r.ctl("fdoor") ? r.ctl("fdoor") : ref.get();
        if (now) (now->name() == "fdoor" ? out.two : out.one)[now->currentFrame()].wins += r.count("win", s);
    }
    if (r.label() == "gover") out.goverAt = r.p.stage.now();
    out.wins = r.count("win", m);
    return out;
}

TEST(KeyDoor, BothPhasesFrameByFrame) {
    for (auto& set : kSets) {
        const KeyDoorPiece& k = set.door;
        Room r(keyDoorRoom(k));
        toTheDoor(r);
        size_t m = r.mark();
        release(r);
        EXPECT_EQ(r.count("drop", m), 1) << set.room;
        EXPECT_EQ(r.ctl("door1")->currentFrame(), 2) << set.room;
        Played run = playOut(r, k);
        ASSERT_EQ(r.label(), "gover") << set.room;
        // phase one: frames 2 to the jump on p11, the pointer as the door says, no slot, no sound
        for (int f = 2; f < k.jumpFrame; ++f) {
            ASSERT_TRUE(run.one.count(f)) << set.room << " frame " << f;
            EXPECT_EQ(run.one[f].label, "p11") << set.room << " frame " << f;
            EXPECT_EQ(run.one[f].input, !k.phaseOneTakesPointer) << set.room << " frame " << f;
            EXPECT_TRUE(run.one[f].back) << set.room << " frame " << f;
        }
        // the jump: phase two starts at its label in the other view, "win" once where the door says
        EXPECT_FALSE(run.two.count(1)) << set.room;
        EXPECT_EQ(run.two.begin()->first, k.labelFrame) << set.room;
        EXPECT_EQ(run.two[k.labelFrame].label, viewLabel(k.jumpTo)) << set.room;
        EXPECT_EQ(run.wins, 1) << set.room;
        EXPECT_EQ(run.two[k.winFrame == k.jumpFrame ? k.labelFrame : k.winFrame].wins, 1) << set.room;
        for (int f = k.labelFrame; f <= k.frames; ++f) {
            ASSERT_TRUE(run.two.count(f)) << set.room << " frame " << f;
            const Seen& s = run.two[f];
            EXPECT_EQ(s.input, f < k.pointerOff || f >= k.pointerOn) << set.room << " frame " << f;
            bool hidden = f >= k.pointerOff;
            bool hidesRight = std::find(k.hides.begin(), k.hides.end(), "right_btn") != k.hides.end();
            bool rightShown = viewOf(r.data, k.jumpTo).right && !(hidden && hidesRight);
            EXPECT_EQ(s.right, rightShown) << set.room << " frame " << f;
            EXPECT_FALSE(s.back) << set.room << " frame " << f;
        }
        EXPECT_NEAR(run.goverAt - run.lastFrameAt, 1500, 1000.0 / 30 + 1) << set.room;
        EXPECT_TRUE(r.inputOn()) << set.room;
    }
}

// Taps a visible control within one frame; true when the view changed.
bool tapNow(Room& r, const std::string& name) {
    Clip* c = r.vis(name);
    if (!c || !c->visible()) return false;
    Point p = c->stageBounds().centre();
    std::string from = r.label();
    r.p.stage.pointerMove(p.x, p.y);
    r.p.stage.pointerDown(p.x, p.y);
    r.p.stage.pointerUp(p.x, p.y);
    r.tick();
    return r.label() != from;
}

void tickTo(Room& r, const std::string& clip, int frame) {
    for (int i = 0; i < 300; ++i) {
        Clip* c = r.ctl(clip);
        if (!c || c->currentFrame() >= frame) return;
        r.tick();
    }
}

TEST(KeyDoor, PhaseOneLeftAtAnyFrameStillEscapes) {
    for (auto& set : kSets) {
        const KeyDoorPiece& k = set.door;
        for (int f = 2; f < k.jumpFrame; ++f) {
            Room r(keyDoorRoom(k));
            toTheDoor(r);
            release(r);
            tickTo(r, "door1", f);
            size_t m = r.mark();
            tapNow(r, "back_btn");
            bool left = r.label() == "p3";
            EXPECT_EQ(left, !k.phaseOneTakesPointer) << set.room << " frame " << f;
            if (left) {
                // the escape starts at the next entry of its view
                ASSERT_EQ(r.run("expect label p3\ntap left_btn\ntap left_btn\nexpect label p1"), "") << set.room << f;
            }
            r.wait(5000);
            EXPECT_EQ(r.label(), "gover") << set.room << " left at frame " << f;
            // a "win" of the jump frame is lost with the jump
            int wins = left && k.winFrame == k.jumpFrame ? 0 : 1;
            EXPECT_EQ(r.count("win", m), wins) << set.room << " left at frame " << f;
        }
    }
}

TEST(KeyDoor, PhaseTwoLeftAtAnyFrameStillEscapes) {
    // only the doors whose phase two stands in a view that can be left
    for (auto& set : kSets) {
        const KeyDoorPiece& k = set.door;
        if (k.jumpTo != 1) continue;
        for (int f = k.labelFrame; f <= k.frames; ++f) {
            Room r(keyDoorRoom(k));
            toTheDoor(r);
            release(r);
            tickTo(r, "door1", k.jumpFrame);
            ASSERT_EQ(r.label(), "p1");
            tickTo(r, "fdoor", f);
            // the right arrow where it shows, else the hotspot of the note
            bool left = tapNow(r, r.vis("right_btn") ? "right_btn" : "mv1");
            EXPECT_EQ(left, f < k.pointerOff || f >= k.pointerOn) << set.room << " frame " << f;
            if (left && r.label() != "gover") {
                std::string back = r.label() == "p2" ? "left_btn" : "back_btn";
                r.wait(100);
                if (r.label() != "gover") {
                    ASSERT_EQ(r.run("tap " + back + "\nexpect label p1"), "") << set.room << f;
                }
            }
            r.wait(5000);
            EXPECT_EQ(r.label(), "gover") << set.room << " left at frame " << f;
        }
    }
}

TEST(KeyDoor, ReturningToTheKeyViewShowsTheDoorClosed) {
    const KeyDoorPiece& k = kSets[0].door;
    Room r(keyDoorRoom(k));
    toTheDoor(r);
    release(r);
    tickTo(r, "door1", 5);
    ASSERT_EQ(r.run("tap back_btn\ntap mv8\nexpect frame door1 1"), "");
    r.wait(1000);
    EXPECT_EQ(r.run("expect frame door1 1\nexpect label p11"), "");
}

TEST(KeyDoor, ValidatorRefusesADoorWithoutItsSecondPhase) {
    struct Case {
        const char* what;
        std::function<void(LevelData&)> change;
        const char* message;
    } cases[] = {
        {"no such view", [](LevelData& d) { std::get<KeyDoorPiece>(viewOf(d, 11).clips[0]).jumpTo = 40; }, "does not exist"},
        {"no fdoor there", [](LevelData& d) { viewOf(d, 1).clips.pop_back(); }, "has no key door fdoor"},
        {"escape from another label", [](LevelData& d) { viewOf(d, 1).escape.label = ""; }, "must start fdoor"},
        {"win before the jump", [](LevelData& d) { std::get<KeyDoorPiece>(viewOf(d, 11).clips[0]).winFrame = 5; }, "win"},
        {"jump after the label",
         [](LevelData& d) { std::get<KeyDoorPiece>(viewOf(d, 11).clips[0]).jumpFrame = 30; }, "jumpFrame < labelFrame"},
        {"an unknown button", [](LevelData& d) { std::get<KeyDoorPiece>(viewOf(d, 11).clips[0]).hides = {"mute"}; },
         "cannot hide mute"},
    };
    EXPECT_EQ(validate(keyDoorRoom(kSets[0].door)), std::vector<std::string>{});
    for (auto& c : cases) {
        LevelData d = keyDoorRoom(kSets[0].door);
        c.change(d);
        auto out = validate(d);
        ASSERT_FALSE(out.empty()) << c.what;
        bool named = std::any_of(out.begin(), out.end(), [&](auto& m) { return m.find(c.message) != std::string::npos; });
        EXPECT_TRUE(named) << c.what << ": " << out[0];
    }
}

// The fixture with an ending on a zoom view without a close, opened by pressing gem2 in the bar.
LevelData endingRoom() {
    return variant([](LevelData& d) {
        ViewRow p15{.view = 15, .kind = ViewKind::Zoom, .caption = "The end"};
        p15.clips = {EndingPiece{.box = {250, 60, 300, 300}}};
        d.views.push_back(p15);
        d.zooms.push_back({.item = "gem2", .view = 15});
    });
}

TEST(Ending, PlaysAsSoonAsItsViewShows) {
    Room r(endingRoom());
    r.toP1();
    ASSERT_EQ(r.run("tap gem2\nwait 400\npress invMc.mc.gem2\nexpect label p15"), "");
    size_t m = r.mark();
    r.p.stage.pointerUp(r.p.stage.pointer().x, r.p.stage.pointer().y);
    std::map<int, bool> input;
    std::map<int, int> wins;
    double lastAt = -1;
    for (int i = 0; i < 200 && r.label() == "p15"; ++i) {
        Clip* e = r.ctl("ending");
        ASSERT_TRUE(e);
        int f = e->currentFrame();
        input[f] = r.inputOn();
        if (f == 88 && lastAt < 0) lastAt = r.p.stage.now();
        size_t s = r.mark();
        r.tick();
        wins[f] += r.count("win", s);
        EXPECT_FALSE(r.vis("back_btn") || r.vis("left_btn") || r.vis("right_btn") || r.vis("closebtn")) << f;
    }
    EXPECT_EQ(r.label(), "gover");
    for (int f = 1; f <= 88; ++f) {
        ASSERT_TRUE(input.count(f)) << "frame " << f << " never shown";
        EXPECT_EQ(input[f], f < 2 || f >= 87) << "frame " << f;
    }
    EXPECT_EQ(wins[2], 1);  // "win" sounds as frame 3 is reached
    EXPECT_EQ(r.count("win", m), 1);
    EXPECT_EQ(r.count("dropfail", m), 1);  // the press that opened the view ends in no rule
    EXPECT_NEAR(r.p.stage.now() - lastAt, 1500, 1000.0 / 30 + 1);
}

// A step that sends the game clip to another view destroys its own clip; the steps after it
// still reach the game, and the clip's own steps are skipped.
TEST(FrameSteps, AViewChangeFromAFrameStepLeavesTheGameReachable) {
    LevelData d = variant([](LevelData& d) {
        viewOf(d, 4).clips.push_back(CustomPiece{"jumper", {10, 10, 40, 40}, [](LevelBuilder& b) -> const ClipDef* {
                                                     ClipDef& c = b.def("jumper", 40, 40);
                                                     c.frames = 5;
                                                     LevelBuilder::step(c, 3, [](Clip&, Game& gm) { gm.gotoView(2); });
                                                     LevelBuilder::step(c, 3, [](Game& gm) {
                                                         gm.playSound("win");
                                                         gm.var().set("check4");
                                                     });
                                                     LevelBuilder::step(c, 3, [](Clip& self, Game& gm) {
                                                         self.setX(500);
                                                         gm.var().set("check5");
                                                     });
                                                     LevelBuilder::step(c, 3, [](Game& gm) { gm.mouse_disable_fun(); });
                                                     return &c;
                                                 }});
    });
    Room r(d);
    r.toP1();
    size_t m = r.mark();
    ASSERT_EQ(r.run("tap mv1\nexpect label p4"), "");
    r.wait(500);
    EXPECT_EQ(r.label(), "p2");
    EXPECT_EQ(r.count("win", m), 1);
    EXPECT_TRUE(r.var().isSet("check4"));
    EXPECT_TRUE(r.var().isClear("check5"));
    EXPECT_FALSE(r.inputOn());
    EXPECT_EQ(r.vis("jumper"), nullptr);
}

}  // namespace
}  // namespace esc::rt::test
