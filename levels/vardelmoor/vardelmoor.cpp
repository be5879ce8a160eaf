// Vardelmoor: a moorland lodge. Eight pins open the pin board; five wheel locks and four click clips
// (two of them give the same icon) give the other icons; nine icons give the diamond, the diamond the way out.
#include "runtime/authoring.h"
#include "runtime/level_package.h"

namespace {
using namespace esc;
using namespace esc::rt;
using namespace esc::rt::authoring;

// Describes one level as plain data, built when first asked for and shared by later callers. Two
// small helpers make the pieces that occur more than once, the hiding places and the exit door.
// The rest fills a local level step by step: flags, item pictures, three rooms with their
// hotspots, drop rules, then close-ups for clues, locks, hiding places and boards. Items flow from
// pins to the pin board, from there and from locks and hiding places to the icon board, and end
// with the diamond at the door. The close-ups get their walls before the rows are copied into the
// level, and that order matters.
const RoomArt A{"vardelmoor"};

// A hiding place that gives an icon: a piece of furniture with a stuck part to tap, shut and open; the
// icon shows at `at` of it, inside what opened.
ClickPiece clicker(const std::string& name, int hit, const std::string& reward, TapSound sound, const std::string& art, Box at) {
    // The 18 frames are given twice, to the stuck part and to its opening picture. The two must
    // stay equal, or the picture and the clip would no longer run in step.
    ClickPiece c = stuckPart({.name = name, .hit = hit, .frames = 18, .reward = reward, .sound = sound},
                             A.opening(art, 18));
    // The place is filled in afterwards because it differs from one piece of furniture to the
    // next. The four callers use 70 by 70 boxes at x 115 and vary only the height, from 38 in the
    // cabinet to 150 in the sideboard's drawer.
    c.rewardBox = at;
    return c;
}

DoorPiece diamondDoor(const std::string& name) {
    // The second box is where the diamond goes, measured from the door's own corner: x 75 and
    // width 70 centre it on a door 220 wide, as 75 + 35 = 110. The same door is used in views 28
    // and 29, so a change of size or timing reaches both.
    return exitDoor(name, {"diamond"}, {290, 70, 220, 280}, {{75, 40, 70, 70}},
                    {.pointerOff = 3, .hidesBack = true, .win = 11, .last = 83}, A.pic("door"));
}

}  // namespace

const LevelData& vardelmoor() {
    // A function-local static, so nothing is built until the level is first asked for, and the
    // reference returned at the end stays valid for later callers.
    static const LevelData L = [] {
        LevelData L;
        L.number = ESCAPE_LEVEL_NUMBER;  // from its registration line in levels/CMakeLists.txt
        L.name = "Vardelmoor";
        L.title = "Vardelmoor";
        // Nine icons come from one pin board, five locks and four hiding places because the chest
        // and the cabinet both give icon5: 1 + 5 + 3 = 9.
        L.instructions = instructions("Escape from the lodge at Vardelmoor.",
                                      {"Eight pins, five locks and four hiding places give nine icons;",
                                       "the icons give the diamond that opens the door."});
        L.options.moregamesOnScore = false;
        L.options.plainPlayAgain = true;

        // ---- flags ----
        L.flags = join({takenAndHitted(join({family("pin", 1, 8), family("icon", 1, 9), {"diamond"}})), numbered("check", 1, 11),
                        numbered("hit", 1, 3)});

        // ---- item pictures: red map pins and teal icons, numbered; the diamond ----
        L.itemArt = {{.item = "pin", .art = "vardelmoor/pin", .colours = std::vector<uint32_t>(8, 0xd05050)},
                     {.item = "icon", .art = "set-e/token", .colours = std::vector<uint32_t>(9, 0x3a9a9a)},
                     {.item = "diamond", .art = "set-e/diamond"}};

        // ---- views: the things stand where they would, clear of the arrows, the back button and the top bar ----
        ViewRow p1{.view = 1, .kind = ViewKind::Main, .right = true, .caption = "The hall", .look = A.place("hall")};
        // Each box is used twice, by a hotspot and by the mirror of the pin found there, so the
        // pair cannot drift apart when something is moved.
        const Box hooks{80, 100, 150, 100}, bootBox{90, 296, 130, 80}, umbrella{240, 236, 80, 140};
        p1.hotspots = {{"mv1", 4, hooks, "coat hooks", "vardelmoor/coat-hooks"},
                       {"mv2", 5, bootBox, "boot box", "vardelmoor/boot-box"},
                       {"mv3", 6, umbrella, "umbrella", "vardelmoor/umbrella-stand"},
                       {"mv4", 12, {260, 100, 150, 90}, "pin board", "vardelmoor/pin-board"},
                       {"mv5", 13, {430, 110, 60, 56}, "a letter", "vardelmoor/letter"},
                       {"mv6", 21, {340, 230, 72, 81}, "brass lock", "vardelmoor/lock-brass"},
                       {"mv7", 23, {430, 196, 100, 70}, "a map", "vardelmoor/map"},
                       {"mv8", 24, {450, 272, 140, 112}, "old chest", "vardelmoor/chest"},
                       {"mv9", 25, {540, 200, 56, 72}, "a seed packet", "vardelmoor/seed-packet"},
                       {"mv10", 28, {612, 200, 110, 170}, "diamond door", "vardelmoor/door-small"}};
        // The names must match the pins placed in views 4, 5 and 6, the close-ups that these three
        // boxes open.
        p1.clips = {mirrorIn("pin1", hooks), mirrorIn("pin2", bootBox), mirrorIn("pin3", umbrella)};

        // Hotspot names carry on through the rooms, mv1 to mv25, and lead to views 4 to 28, one
        // apiece. View 29 is reached through the diamond's drop rule instead.
        ViewRow p2{.view = 2, .kind = ViewKind::Main, .left = true, .right = true, .caption = "The sitting room",
                   .look = A.place("sitting-room")};
        const Box sofa{80, 240, 200, 120}, stool{300, 300, 100, 70};
        // two locks side by side: their names say which is which
        p2.hotspots = {{"mv11", 7, sofa, "sofa", "vardelmoor/sofa"},
                       {"mv12", 8, stool, "footstool", "vardelmoor/footstool"},
                       {"mv13", 9, {420, 250, 72, 81}, "copper lock", "vardelmoor/lock-copper", true},
                       {"mv14", 15, {100, 110, 80, 56}, "a postcard", "vardelmoor/postcard"},
                       {"mv15", 17, {510, 250, 72, 81}, "letter lock", "vardelmoor/lock-letter", true},
                       {"mv16", 18, {200, 96, 90, 90}, "a clock face", "vardelmoor/clock-face"},
                       {"mv17", 22, {590, 250, 150, 120}, "sideboard", "vardelmoor/sideboard"},
                       {"mv18", 26, {486, 110, 100, 80}, "music box", "vardelmoor/music-box"},
                       {"mv19", 27, {600, 100, 130, 90}, "icon board", "vardelmoor/icon-board"}};
        p2.clips = {mirrorIn("pin4", sofa), mirrorIn("pin5", stool)};

        ViewRow p3{.view = 3, .kind = ViewKind::Main, .left = true, .caption = "The study", .look = A.place("study")};
        // The print is named along with the desk and the lamp because it hides a pin too, although
        // its close-up is a clue card.
        const Box desk{80, 250, 200, 120}, lamp{290, 220, 90, 150}, print{100, 100, 90, 110};
        p3.hotspots = {{"mv20", 10, desk, "desk", "vardelmoor/desk"},
                       {"mv21", 11, lamp, "reading lamp", "vardelmoor/reading-lamp"},
                       {"mv22", 14, {400, 240, 72, 81}, "nine lock", "vardelmoor/lock-nine", true},
                       {"mv23", 16, print, "a print", "vardelmoor/print"},
                       {"mv24", 19, {490, 240, 72, 81}, "six lock", "vardelmoor/lock-six", true},
                       {"mv25", 20, {580, 230, 150, 120}, "cabinet", "vardelmoor/cabinet"}};
        // With pin8 in the print, this room holds three pins; the hall has three and the sitting
        // room two, which makes the eight that the pin board takes.
        p3.clips = {mirrorIn("pin6", desk), mirrorIn("pin7", lamp), mirrorIn("pin8", print)};
        // Left to right order of the rooms, in agreement with the arrow fields: the first row
        // lacks a left arrow and the last lacks a right one.
        L.chain = {1, 2, 3};

        // ---- drop rules ----
        L.rules = {{.view = 12, .stem = "pin", .count = 8, .effect = {.play = true}},
                   {.view = 27, .stem = "icon", .count = 9, .effect = {.play = true}},
                   {.view = 28, .item = "diamond", .effect = {.show = true, .go = 29}}};

        // ---- locks and their clues ----
        // the copper lock (icon 2) and the letter in the hall
        ViewRow p13 = closeUp(13, 1, "A letter", A.clueOn(headedNote("for the copper lock", "6   2   7"), "card-letter"), "check1");
        // The clue and the lock are in different rooms, the hall and the sitting room, and are
        // joined by check1 alone. Change the flag in one and it must change in the other.
        ViewRow p9 = closeUp(9, 2, "The copper lock: tap a wheel to turn it",
                             lockInRow({.name = "copperlock", .answers = {6, 2, 7}, .gates = {"check1"}, .solved = "check2",
                                      .reward = "icon2"}, numbersTo(9), {.fill = 0x9a5a30}));
        // the brass lock (icon 3): a postcard and a print, one wheel and two
        ViewRow p15 = closeUp(15, 2, "A postcard", A.clueOn(headedNote("brass lock: first wheel", "6"), "card-postcard"), "check3");
        // One note covers two wheels, so its digits must stay in wheel order: 5 for the second, 4
        // for the third. This row does double duty, since pin8 is appended to its clips next;
        // without that pin the pin board could not be filled.
        ViewRow p16 = closeUp(16, 3, "A print on the wall", A.clueOn(headedNote("brass lock: second and third", "5   4"), "card-print"), "check4");
        // a pin is stuck in the print's corner
        p16.clips.push_back(ItemPiece{"pin8", {560, 250, 60, 60}, {}});
        // The postcard's 6 comes first and the print's 5 4 after it, giving 6 5 4. The two clues
        // have separate flags and the lock lists both.
        ViewRow p21 = closeUp(21, 1, "The brass lock: tap a wheel to turn it",
                              lockInRow({.name = "brasslock", .answers = {6, 5, 4}, .gates = {"check3", "check4"}, .solved = "check5",
                                       .reward = "icon3"}, numbersTo(9), {.fill = 0xa08a30}));
        // the nine lock (icon 4) and the clock face
        ViewRow p18 = closeUp(18, 2, "A clock face with nine hands", A.clueOn(headedNote("the nine lock, left to right", "2 7 8 3 6 9 4 5 1", 44), "card-clock"),
                              "check6");
        // The answers use each number from 1 to 9 once. The wheels start on 1, so the last one is
        // right before it is touched and eight turns of attention are enough.
        ViewRow p14 = closeUp(14, 3, "The nine lock: tap a wheel to turn it",
                              lockInRow({.name = "ninelock", .answers = {2, 7, 8, 3, 6, 9, 4, 5, 1}, .gates = {"check6"},
                                       .solved = "check7", .reward = "icon4"}, numbersTo(9), {.fill = 0x4a5a6a}));
        // the six lock (icon 8) and the map
        ViewRow p23 = closeUp(23, 1, "A map of the moor", A.clueOn(headedNote("six paths: the six lock", "8  7  4  5  6  3", 48), "card-map"), "check8");
        // Its reward is icon8, not the next in line after icon4, because icons 5 to 7 come from
        // the hiding places. The reward names need not follow the order of the locks, but none of
        // the nine may be missing.
        ViewRow p19 = closeUp(19, 3, "The six lock: tap a wheel to turn it",
                              lockInRow({.name = "sixlock", .answers = {8, 7, 4, 5, 6, 3}, .gates = {"check8"}, .solved = "check9",
                                       .reward = "icon8"}, numbersTo(9), {.fill = 0x5a6a4a}));
        // the letter lock (icon 9) and the seed packet; its wheels run from A to S
        ViewRow p25 = closeUp(25, 1, "A seed packet", A.clueOn(headedNote("for the letter lock", "S  E  E  D  S"), "card-seed"), "check10");
        // Letters count from A as 1, so S E E D S is 19 5 5 4 19. Nineteen letters end exactly at
        // S; a word with a later letter would need longer wheels.
        ViewRow p17 = closeUp(17, 2, "The letter lock: tap a wheel to turn it",
                              lockInRow({.name = "letterlock", .answers = {19, 5, 5, 4, 19}, .gates = {"check10"}, .solved = "check11",
                                       .reward = "icon9"}, lettersFrom('A', 19), {.fill = 0x4a6a4a}));

        // ---- the click clips: two hiding places give icon 5, whichever is opened first ----
        ViewRow p24 = closeUp(24, 1, "An old chest: its lid is stuck",
                              {clicker("chest", 1, "icon5", TapSound::OnTap, "chest", {115, 50, 70, 70})});
        // Shares hit number 1 and the reward icon5 with the chest, which is why the flags stop at
        // hit3 although there are four hiding places. Giving the cabinet a number of its own would
        // need a further flag and would part it from the chest.
        ViewRow p20 = closeUp(20, 3, "A cabinet: its door is stuck",
                              {clicker("cabinet", 1, "icon5", TapSound::None, "cabinet", {115, 38, 70, 70})});
        // Has hit number 2 to itself, as the sideboard has 3, so opening one of these leaves the
        // other still to do.
        ViewRow p26 = closeUp(26, 2, "A music box: its lid is stuck",
                              {clicker("musicbox", 2, "icon6", TapSound::OnTap, "music-box", {115, 44, 70, 70})});
        ViewRow p22 = closeUp(22, 2, "A sideboard: its drawer is stuck",
                              {clicker("sideboard", 3, "icon7", TapSound::OnTap, "sideboard", {115, 150, 70, 70})});

        // ---- pins, boards and the door ----
        ViewRow p4 = A.itemOnLarge(4, 1, "Coat hooks", "pin1", "hall-close", "coat-hooks", 150, 100, 0.5, 0.5);
        // Width and height repeat the boot box's hotspot, 130 by 80, and the neighbouring rows
        // follow the same habit. If a thing is resized in its room, resize it here too.
        ViewRow p5 = A.itemOnLarge(5, 1, "A boot box", "pin2", "hall-close", "boot-box", 130, 80, 0.72, 0.12);
        ViewRow p6 = A.itemOnLarge(6, 1, "An umbrella stand", "pin3", "hall-close", "umbrella-stand", 80, 140, 0.5, 0.36);
        ViewRow p7 = A.itemOnLarge(7, 2, "The sofa", "pin4", "sitting-close", "sofa", 200, 120, 0.66, 0.5);
        ViewRow p8 = A.itemOnLarge(8, 2, "A footstool", "pin5", "sitting-close", "footstool", 100, 70, 0.5, 0.14);
        ViewRow p10 = A.itemOnLarge(10, 3, "The desk", "pin6", "study-close", "desk", 200, 120, 0.3, 0.1);
        ViewRow p11 = A.itemOnLarge(11, 3, "A reading lamp", "pin7", "study-close", "reading-lamp", 90, 150, 0.8, 0.86);
        // Eight appears here, in the drop rule for view 12, in the pin family and in the pins'
        // colour list. Change the number of pins in all four places together.
        ViewRow p12 = closeUp(12, 1, "The pin board: eight pins", {rowBoard("pin", 8, "icon1", A.pic("set-e/board"))});
        // Takes icon1 from the pin board along with the rest, so the pins have to be finished
        // before the diamond can be had.
        ViewRow p27 = closeUp(27, 2, "The icon board: nine icons", {rowBoard("icon", 9, "diamond", A.pic("set-e/board"))});
        // The socket frames the place where the diamond goes with a margin of 3 on every side. The
        // door stands at 290, 70 and the place at 75, 40 inside it, so the socket starts at 72, 37
        // and is 70 + 6 = 76 across. Moving the door means changing the 290 and 70 here as well.
        ViewRow p28 = closeUp(28, 1, "The diamond door: it wants a diamond",
                              {diamondDoor("door1"), ArtPiece{"diamondsocket", {290 + 72, 70 + 37, 76, 76}, A.pic("diamond-socket")}});
        // The number must equal the go value in the diamond's drop rule. The second door has its
        // own name, fdoor, while its box and timing are those of door1.
        ViewRow p29{.view = 29, .kind = ViewKind::Final, .escape = {{"diamond_hitted"}, ""}, .caption = "The way out"};
        p29.clips = {diamondDoor("fdoor")};
        // the other close-ups stand before the wall of their room
        for (ViewRow* r : {&p12, &p13, &p21, &p23, &p24, &p25, &p28, &p29}) r->look = A.place("hall-close");
        // These loops must run before the rows are copied into L.views. Views 4 to 8, 10 and 11
        // are absent because itemOnLarge was given their wall by name.
        for (ViewRow* r : {&p9, &p15, &p17, &p18, &p22, &p26, &p27}) r->look = A.place("sitting-close");
        for (ViewRow* r : {&p14, &p16, &p19, &p20}) r->look = A.place("study-close");

        // From here the level holds its own copies of the rows, and p1 to p29 no longer affect it.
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

// Must name the function defined above exactly, as it is passed as an identifier and not as text.
ESCAPE_LEVEL_PACKAGE(vardelmoor)
