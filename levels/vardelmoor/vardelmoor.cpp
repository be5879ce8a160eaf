// Vardelmoor: a moorland lodge. Eight pins open the pin board; five wheel locks and four click clips
// (two of them give the same icon) give the other icons; nine icons give the diamond, the diamond the way out.
#include "runtime/authoring.h"
#include "runtime/level_package.h"

namespace {
using namespace esc;
using namespace esc::rt;
using namespace esc::rt::authoring;

Look pin(int k) { return looks::make(Shape::Triangle, 0xd05050, 0x501010, "pin " + std::to_string(k), 11, 0xffffff); }

// Hotspot grids clear of the arrows, the back button and the top bar.
Box grid(int i) { return cell(i, 4, {75, 75, 150, 75}, 170, 92); }

ViewRow pinSpot(int view, int backTo, const std::string& caption, int k, uint32_t fill) {
    return itemOnFurniture(view, backTo, caption, "pin" + std::to_string(k), pin(k), wood(fill));
}

MirrorPiece pinMirror(int k, const Box& hotspot) {
    return MirrorPiece{.item = "pin" + std::to_string(k), .box = corner(hotspot, 32), .look = faint(pin(k), 210)};
}

// A hiding place that gives an icon: a piece of furniture with a stuck part to tap.
ClickPiece clicker(const std::string& name, int hit, const std::string& reward, TapSound sound, const std::string& caption,
                   uint32_t fill) {
    return stuckPart({.name = name, .hit = hit, .frames = 18, .reward = reward, .sound = sound}, wood(fill, caption));
}

DoorPiece diamondDoor(const std::string& name) {
    return exitDoor(name, {"diamond"}, {290, 70, 220, 280}, {{75, 40, 70, 70}},
                    {.pointerOff = 3, .hidesBack = true, .win = 11, .last = 83},
                    looks::door(name == "fdoor" ? "open the door" : "diamond door"));
}

}  // namespace

const LevelData& vardelmoor() {
    static const LevelData L = [] {
        LevelData L;
        L.number = ESCAPE_LEVEL_NUMBER;  // from its registration line in levels/CMakeLists.txt
        L.name = "Vardelmoor";
        L.title = "Vardelmoor";
        L.instructions = instructions("Escape from the lodge at Vardelmoor.",
                                      {"Eight pins, five locks and four hiding places give nine icons;",
                                       "the icons give the diamond that opens the door."});
        L.options.moregamesOnScore = false;
        L.options.plainPlayAgain = true;

        // ---- flags ----
        L.flags = join({takenAndHitted(join({family("pin", 1, 8), family("icon", 1, 9), {"diamond"}})), numbered("check", 1, 11),
                        numbered("hit", 1, 3)});

        // ---- views ----
        ViewRow p1{.view = 1, .kind = ViewKind::Main, .right = true, .caption = "The hall"};
        p1.hotspots = {{"mv1", 4, grid(0), "coat hooks"},   {"mv2", 5, grid(1), "boot box"},
                       {"mv3", 6, grid(2), "umbrella"},     {"mv4", 12, grid(3), "pin board"},
                       {"mv5", 13, grid(4), "a letter"},    {"mv6", 21, grid(5), "brass lock"},
                       {"mv7", 23, grid(6), "a map"},       {"mv8", 24, grid(7), "old chest"},
                       {"mv9", 25, grid(8), "a seed packet"}, {"mv10", 28, grid(9), "diamond door"}};
        p1.clips = {pinMirror(1, grid(0)), pinMirror(2, grid(1)), pinMirror(3, grid(2))};

        ViewRow p2{.view = 2, .kind = ViewKind::Main, .left = true, .right = true, .caption = "The sitting room"};
        p2.hotspots = {{"mv11", 7, grid(0), "sofa"},          {"mv12", 8, grid(1), "footstool"},
                       {"mv13", 9, grid(2), "copper lock"},   {"mv14", 15, grid(3), "a postcard"},
                       {"mv15", 17, grid(4), "letter lock"},  {"mv16", 18, grid(5), "a clock face"},
                       {"mv17", 22, grid(6), "sideboard"},    {"mv18", 26, grid(7), "music box"},
                       {"mv19", 27, grid(8), "icon board"}};
        p2.clips = {pinMirror(4, grid(0)), pinMirror(5, grid(1))};

        ViewRow p3{.view = 3, .kind = ViewKind::Main, .left = true, .caption = "The study"};
        p3.hotspots = {{"mv20", 10, grid(0), "desk"},        {"mv21", 11, grid(1), "reading lamp"},
                       {"mv22", 14, grid(2), "nine lock"},   {"mv23", 16, grid(3), "a print"},
                       {"mv24", 19, grid(4), "six lock"},    {"mv25", 20, grid(5), "cabinet"}};
        p3.clips = {pinMirror(6, grid(0)), pinMirror(7, grid(1)), pinMirror(8, grid(3))};
        L.chain = {1, 2, 3};

        // ---- drop rules ----
        L.rules = {{.view = 12, .stem = "pin", .count = 8, .effect = {.play = true}},
                   {.view = 27, .stem = "icon", .count = 9, .effect = {.play = true}},
                   {.view = 28, .item = "diamond", .effect = {.show = true, .go = 29}}};

        // ---- locks and their clues ----
        // the copper lock (icon 2) and the letter in the hall
        ViewRow p13 = closeUp(13, 1, "A letter", headedNote("for the copper lock", "6   2   7"), "check1");
        ViewRow p9 = closeUp(9, 2, "The copper lock: tap a wheel to turn it",
                             lockInRow({.name = "copperlock", .answers = {6, 2, 7}, .gates = {"check1"}, .solved = "check2",
                                      .reward = "icon2"}, numbersTo(9), {.fill = 0x9a5a30}));
        // the brass lock (icon 3): a postcard and a print, one wheel and two
        ViewRow p15 = closeUp(15, 2, "A postcard", headedNote("brass lock: first wheel", "6"), "check3");
        ViewRow p16 = closeUp(16, 3, "A print on the wall", headedNote("brass lock: second and third", "5   4"), "check4");
        // a pin is stuck in the print's corner
        p16.clips.push_back(ItemPiece{"pin8", {560, 250, 60, 60}, pin(8)});
        ViewRow p21 = closeUp(21, 1, "The brass lock: tap a wheel to turn it",
                              lockInRow({.name = "brasslock", .answers = {6, 5, 4}, .gates = {"check3", "check4"}, .solved = "check5",
                                       .reward = "icon3"}, numbersTo(9), {.fill = 0xa08a30}));
        // the nine lock (icon 4) and the clock face
        ViewRow p18 = closeUp(18, 2, "A clock face with nine hands", headedNote("the nine lock, left to right", "2 7 8 3 6 9 4 5 1", 44),
                              "check6");
        ViewRow p14 = closeUp(14, 3, "The nine lock: tap a wheel to turn it",
                              lockInRow({.name = "ninelock", .answers = {2, 7, 8, 3, 6, 9, 4, 5, 1}, .gates = {"check6"},
                                       .solved = "check7", .reward = "icon4"}, numbersTo(9), {.fill = 0x4a5a6a}));
        // the six lock (icon 8) and the map
        ViewRow p23 = closeUp(23, 1, "A map of the moor", headedNote("six paths: the six lock", "8  7  4  5  6  3", 48), "check8");
        ViewRow p19 = closeUp(19, 3, "The six lock: tap a wheel to turn it",
                              lockInRow({.name = "sixlock", .answers = {8, 7, 4, 5, 6, 3}, .gates = {"check8"}, .solved = "check9",
                                       .reward = "icon8"}, numbersTo(9), {.fill = 0x5a6a4a}));
        // the letter lock (icon 9) and the seed packet; its wheels run from A to S
        ViewRow p25 = closeUp(25, 1, "A seed packet", headedNote("for the letter lock", "S  E  E  D  S"), "check10");
        ViewRow p17 = closeUp(17, 2, "The letter lock: tap a wheel to turn it",
                              lockInRow({.name = "letterlock", .answers = {19, 5, 5, 4, 19}, .gates = {"check10"}, .solved = "check11",
                                       .reward = "icon9"}, lettersFrom('A', 19), {.fill = 0x4a6a4a}));

        // ---- the click clips: two hiding places give icon 5, whichever is opened first ----
        ViewRow p24 = closeUp(24, 1, "An old chest: its lid is stuck",
                              {clicker("chest", 1, "icon5", TapSound::OnTap, "chest: lift the lid", 0x6a4a2a)});
        ViewRow p20 = closeUp(20, 3, "A cabinet: its door is stuck",
                              {clicker("cabinet", 1, "icon5", TapSound::None, "cabinet: pull the knob", 0x5a4a5a)});
        ViewRow p26 = closeUp(26, 2, "A music box: its lid is stuck",
                              {clicker("musicbox", 2, "icon6", TapSound::OnTap, "music box: lift the lid", 0x8a5a6a)});
        ViewRow p22 = closeUp(22, 2, "A sideboard: its drawer is stuck",
                              {clicker("sideboard", 3, "icon7", TapSound::OnTap, "sideboard: pull the drawer", 0x7a5a3a)});

        // ---- pins, boards and the door ----
        ViewRow p4 = pinSpot(4, 1, "Coat hooks", 1, 0x5a4a3a);
        ViewRow p5 = pinSpot(5, 1, "A boot box", 2, 0x7a5a3a);
        ViewRow p6 = pinSpot(6, 1, "An umbrella stand", 3, 0x3f5f6f);
        ViewRow p7 = pinSpot(7, 2, "The sofa", 4, 0x6a3a3a);
        ViewRow p8 = pinSpot(8, 2, "A footstool", 5, 0x8a6a40);
        ViewRow p10 = pinSpot(10, 3, "The desk", 6, 0x6b4f2e);
        ViewRow p11 = pinSpot(11, 3, "A reading lamp", 7, 0x9a8a50);
        ViewRow p12 = closeUp(12, 1, "The pin board: eight pins", boardInRow("pin", 8, "icon1", wood(0x6b4f2e, "pin board")));
        ViewRow p27 = closeUp(27, 2, "The icon board: nine icons", boardInRow("icon", 9, "diamond", wood(0x6b4f2e, "icon board")));
        ViewRow p28 = closeUp(28, 1, "The diamond door: it wants a diamond",
                              {diamondDoor("door1"), ArtPiece{"diamondsocket", {290 + 72, 70 + 37, 76, 76}, outline(Shape::Diamond)}});
        ViewRow p29{.view = 29, .kind = ViewKind::Final, .escape = {{"diamond_hitted"}, ""}, .caption = "The way out"};
        p29.clips = {diamondDoor("fdoor")};

        L.views = {p1,  p2,  p3,  p4,  p5,  p6,  p7,  p8,  p9,  p10, p11, p12, p13, p14, p15,
                   p16, p17, p18, p19, p20, p21, p22, p23, p24, p25, p26, p27, p28, p29};

        // ---- walkthrough ----
        L.walkthrough = {
            "1. Hall: pins on the coat hooks, in the boot box and the umbrella stand.",
            "   Sitting room: on the sofa and the footstool. Study: on the desk, by the",
            "   reading lamp, and stuck in the corner of the print.",
            "2. Hall: lay the eight pins on the pin board; take icon 1.",
            "3. Hall: the letter gives 6 2 7. Sitting room: set the copper lock;",
            "   take icon 2.",
            "4. Sitting room: the postcard gives 6; study: the print gives 5 4.",
            "   Hall: set the brass lock to 6 5 4; take icon 3.",
            "5. Sitting room: the clock face gives 2 7 8 3 6 9 4 5 1.",
            "   Study: set the nine lock (its last wheel stays on 1); take icon 4.",
            "6. Hall: the map gives 8 7 4 5 6 3. Study: set the six lock; take icon 8.",
            "7. Hall: the seed packet spells SEEDS. Sitting room: set the letter lock;",
            "   take icon 9.",
            "8. Hall: lift the old chest's lid, or in the study pull the cabinet's knob:",
            "   either gives icon 5. Sitting room: the music box gives icon 6, the",
            "   sideboard's drawer icon 7.",
            "9. Sitting room: lay the nine icons on the icon board; take the diamond.",
            "10. Hall: lay the diamond in the diamond door."};
        return L;
    }();
    return L;
}

ESCAPE_LEVEL_PACKAGE(vardelmoor)
