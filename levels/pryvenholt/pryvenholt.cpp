// Pryvenholt: a hall with the front door, a study and a workshop. Five wheel locks and a switch grid
// open on their clues, two hidden places open at a tap and three stars fill a board: nine pieces
// give the key, and the key opens the front door in two phases.
#include <map>
#include <string>
#include <vector>

#include "runtime/authoring.h"
#include "runtime/level_package.h"

namespace {
using namespace esc;
using namespace esc::rt;
using namespace esc::rt::authoring;

const RoomArt A{"pryvenholt", {}, looks::viewBackground(0x2a2a2a, "")};

// The switch grid's answer: a Z across seven columns and five rows, read row by row.
bool gridOn(int cell) { return cell <= 5 || cell == 11 || cell == 17 || cell == 23 || cell >= 29; }

// A click clip: a hiding place that opens at one tap (pointer on at 16, reward at 17).
// `art` and `art`-open are the place shut and open; what it hides shows at `at`, inside it once open.
ClickPiece hidingPlace(const std::string& name, int hit, const std::string& reward, const std::string& art, Box at) {
    return ClickPiece{.name = name, .hit = hit, .frames = 17, .reward = reward, .sound = TapSound::OnTap,
                      .box = {260, 90, 280, 230}, .tap = {60, 40, 160, 80}, .rewardBox = at,
                      .look = A.opening(art, 17)};
}

// The key door, placed twice: phase one on p25 where the key goes in, keeping the pointer, then the
// jump to the hall at 17; phase two on the hall from "start": "win", pointer off and the right arrow
// hidden at 19, pointer back at 89, the escape after 90. `art` is its picture, `art`-open from frame 2.
KeyDoorPiece keyDoor(const std::string& name, Box box, const std::string& art) {
    return KeyDoorPiece{.name = name, .jumpFrame = 17, .jumpTo = 1, .phaseOneTakesPointer = false, .label = "start",
                        .labelFrame = 18, .winFrame = 18, .pointerOff = 19, .hides = {"right_btn"}, .pointerOn = 89,
                        .frames = 90, .box = box, .look = A.drawn(looks::door(""), art)};
}

}  // namespace

const LevelData& pryvenholt() {
    static const LevelData L = [] {
        LevelData L;
        L.number = ESCAPE_LEVEL_NUMBER;  // from its registration line in levels/CMakeLists.txt
        L.name = "Pryvenholt";
        L.title = "Pryvenholt";
        L.instructions = instructions("The front door of Pryvenholt is locked, and its key is in pieces.",
                                      {"Read the clues: a lock or grid wakes only once you have seen them.",
                                       "Nine pieces give the key; the key opens the front door."});
        L.options.moregamesOnScore = true;
        L.options.plainPlayAgain = false;

        // ---- flags ----
        const auto items = join({family("star", 1, 3), family("piece", 1, 9), {"key1"}});
        L.flags = join({suffixed(items, "_taken"), suffixed(items, "_hitted"), {"hit1", "hit2"}, numbered("check", 1, 14)});

        // ---- views: the front door stands in the hall, between its two rows of places ----
        ViewRow p1{.view = 1, .kind = ViewKind::Main, .right = true, .escape = {{"key1_hitted"}, "start"}, .caption = "The hall"};
        p1.look = A.place("hall");
        p1.hotspots = {{"mv1", 4, {180, 100, 60, 48}, "brass note", "set-d/note-yellow"},
                       {"mv2", 6, {250, 110, 40, 52}, "first card", "set-d/card"},
                       {"mv3", 9, {540, 120, 90, 62}, "iron lock", "set-d/lock-iron"},
                       {"mv4", 11, {80, 92, 76, 200}, "coat rack", "pryvenholt/coat-rack"},
                       {"mv5", 14, {180, 170, 60, 48}, "word note", "set-d/note-white"},
                       {"mv6", 16, {250, 180, 60, 48}, "silver note", "set-d/note-grey"},
                       {"mv7", 18, {560, 200, 110, 81}, "switch grid", "set-d/grid-lock-wide"},
                       {"mv8", 25, {470, 170, 40, 56}, "door lock", "pryvenholt/door-lock"}};
        p1.clips = {keyDoor("fdoor", {336, 86, 124, 206}, "front-door")};
        ViewRow p2{.view = 2, .kind = ViewKind::Main, .left = true, .right = true, .caption = "The study"};
        p2.look = A.place("study");
        p2.hotspots = {{"mv9", 7, {500, 150, 36, 46}, "second card", "set-d/card"},
                       {"mv10", 13, {280, 110, 90, 62}, "brass lock", "set-d/lock-brass"},
                       {"mv11", 15, {280, 200, 90, 62}, "copper lock", "set-d/lock-copper"},
                       {"mv12", 19, {90, 90, 150, 200}, "bookcase", "pryvenholt/bookcase"},
                       {"mv13", 22, {440, 196, 200, 130}, "desk drawer", "pryvenholt/desk"}};
        ViewRow p3{.view = 3, .kind = ViewKind::Main, .left = true, .caption = "The workshop"};
        p3.look = A.place("workshop");
        p3.hotspots = {{"mv14", 5, {90, 210, 110, 102}, "tool chest", "pryvenholt/tool-chest"},
                       {"mv15", 8, {650, 160, 40, 52}, "third card", "set-d/card"},
                       {"mv16", 10, {580, 160, 56, 45}, "copper note", "set-d/note-brown"},
                       {"mv17", 12, {460, 90, 84, 66}, "grid picture", "pryvenholt/grid-picture"},
                       {"mv18", 17, {240, 100, 90, 62}, "word lock", "set-d/lock-word"},
                       {"mv19", 20, {350, 100, 90, 62}, "silver lock", "set-d/lock-silver"},
                       {"mv20", 21, {560, 60, 110, 70}, "star board", "pryvenholt/star-board"},
                       {"mv21", 23, {300, 220, 230, 105}, "workbench", "pryvenholt/workbench"},
                       {"mv22", 24, {90, 90, 130, 90}, "piece board", "pryvenholt/piece-board"}};
        p1.clips.push_back(mirrorOn(p1, 11, "star1", {}));
        p3.clips = {mirrorOn(p3, 5, "star2", {}), mirrorOn(p3, 23, "star3", {})};
        L.chain = {1, 2, 3};

        // ---- drop rules ----
        L.rules = {{.view = 21, .stem = "star", .count = 3, .effect = {.play = true}},
                   {.view = 24, .stem = "piece", .count = 9, .effect = {.play = true}},
                   {.view = 25, .item = "key1", .effect = {.play = true}}};

        // ---- the brass lock (piece 1) ----
        ViewRow p4 = closeUp(4, 1, "A brass note", headedNote("for the brass lock", "3   5   2   4"), "check1");
        ViewRow p13 = closeUp(13, 2, "The brass lock: tap a wheel to turn it",
                              lockInRow({.name = "brasslock", .answers = {3, 5, 2, 4}, .gates = {"check1"}, .solved = "check2",
                                     .reward = "piece1"}, numbersTo(9), {.fill = 0xa08030}));

        // ---- the iron lock (piece 2): one wheel's number under each room ----
        ViewRow p6 = closeUp(6, 1, "A card", headedNote("the iron lock's first wheel", "4", 90), "check3");
        ViewRow p7 = closeUp(7, 2, "A card", headedNote("the iron lock's second wheel", "6", 90), "check4");
        ViewRow p8 = closeUp(8, 3, "A card", headedNote("the iron lock's third wheel", "7", 90), "check5");
        ViewRow p9 = closeUp(9, 1, "The iron lock: tap a wheel to turn it",
                             lockInRow({.name = "ironlock", .answers = {4, 6, 7}, .gates = {"check3", "check4", "check5"},
                                    .solved = "check6", .reward = "piece2"}, numbersTo(9), {.fill = 0x50565e}));

        // ---- the copper lock (piece 3) ----
        ViewRow p10 = closeUp(10, 3, "A copper note", headedNote("for the copper lock", "8   3   6"), "check7");
        ViewRow p15 = closeUp(15, 2, "The copper lock: tap a wheel to turn it",
                              lockInRow({.name = "copperlock", .answers = {8, 3, 6}, .gates = {"check7"}, .solved = "check8",
                                     .reward = "piece3"}, numbersTo(9), {.fill = 0xb06a3a}));

        // ---- the switch grid (piece 4) and its picture ----
        ViewRow p12 = closeUp(12, 3, "A picture",
                              {ArtPiece{"picture", {220, 70, 360, 280}, paper("")},
                               ArtPiece{"picturehead", {220, 76, 360, 30}, paper("the switch grid: these cells on", 16)}},
                              "check9");
        LockPiece grid{.name = "grid", .kind = LockKind::Grid, .gates = {"check9"}, .solved = "check10", .reward = "piece4",
                       .inputs = cells(35, 7, {20, 20, 40, 40}, 46, 46), .symbols = {{"", "X"}},
                       .wheelFrames = std::vector<int>(35, 2)};
        for (int i = 0; i < 35; ++i) grid.answers.push_back(gridOn(i + 1) ? 2 : 1);
        add(p12.clips, gridPicture("picturecell", grid.answers, cells(35, 7, {248, 120, 38, 38}, 44, 44),
                                   looks::make(Shape::Rect, 0x201408, 0x5a3d10, "X", 16, 0xf4ecd8),
                                   looks::make(Shape::Rect, 0xf4ecd8, 0x5a3d10)));
        ViewRow p18 = closeUp(18, 1, "The switch grid: tap a cell to switch it",
                              {wheelLock(grid, {.box = {220, 80, 360, 266}, .rewardBox = {150, 100, 60, 50}})});

        // ---- the word lock (piece 5) and the silver lock (piece 6) ----
        ViewRow p14 = closeUp(14, 1, "A word note", headedNote("for the word lock", "M  E  A  N"), "check11");
        ViewRow p17 = closeUp(17, 3, "The word lock: tap a letter to turn it",
                              lockInRow({.name = "wordlock", .answers = {13, 5, 1, 14}, .gates = {"check11"}, .solved = "check12",
                                     .reward = "piece5"}, lettersFrom('A', 26), {.fill = 0x5a3f6f}));
        ViewRow p16 = closeUp(16, 1, "A silver note", headedNote("for the silver lock", "3   7   4"), "check13");
        ViewRow p20 = closeUp(20, 3, "The silver lock: tap a wheel to turn it",
                              lockInRow({.name = "silverlock", .answers = {3, 7, 4}, .gates = {"check13"}, .solved = "check14",
                                     .reward = "piece6"}, numbersTo(9), {.fill = 0x9aa0a8}));

        // ---- the stars, the hiding places, the boards and the key door ----
        ViewRow p11 = A.itemOnTop(11, 1, "The coat rack", "star1", "hall-close", "coat-rack", 100, 263);
        ViewRow p5 = A.itemOnTop(5, 3, "The tool chest", "star2", "workshop-close", "tool-chest", 270, 250);
        ViewRow p23 = A.itemOnTop(23, 3, "The workbench", "star3", "workshop-close", "workbench", 440, 200);
        ViewRow p19 = closeUp(19, 2, "The bookcase: one book sticks out", {hidingPlace("bookcase", 1, "piece8", "bookcase-big", {96, 26, 48, 48})});
        ViewRow p22 = closeUp(22, 2, "The desk drawer: tap its handle", {hidingPlace("drawer", 2, "piece9", "desk-drawer", {110, 96, 60, 50})});
        // the boards draw their own places
        ViewRow p21 = closeUp(21, 3, "The star board: three stars", {namedBoard("star", 3, "piece7").front()});
        ViewRow p24 = closeUp(24, 3, "The piece board: nine pieces", {nineBoard("piece", "key1").front()});
        ViewRow p25 = closeUp(25, 1, "The door lock: it wants a key", {keyDoor("door1", {290, 72, 220, 272}, "door-lock-big")});

        L.views = {p1,  p2,  p3,  p4,  p5,  p6,  p7,  p8,  p9,  p10, p11, p12, p13,
                   p14, p15, p16, p17, p18, p19, p20, p21, p22, p23, p24, p25};
        // the other close-ups stand against the wall of the room they are seen from
        A.closeUpWalls(L.views, {"", "hall-close", "study-close", "workshop-close"});
        // a note or card up close is the paper it is on the wall
        const std::map<int, std::string> papers = {{4, "note-big-yellow"}, {6, "card-big"}, {7, "card-big"}, {8, "card-big"}, {10, "note-big-brown"},
                                                    {14, "note-big-white"}, {16, "note-big-grey"}};
        for (auto& v : L.views)
            if (auto n = papers.find(v.view); n != papers.end())
                for (auto& c : v.clips)
                    if (auto* a = std::get_if<ArtPiece>(&c); a && a->name == "note") a->look.art = "set-d/" + n->second;
        L.itemArt = {{.item = "star", .art = "set-d/star"}, {.item = "piece", .art = "set-d/piece"},
                     {.item = "key1", .art = "set-d/key"}};

        L.walkthrough = {
            "1. Stars: hall coat rack, workshop tool chest and workbench.",
            "   Workshop star board: the three stars give piece 7.",
            "2. Hall brass note: 3 5 2 4. Study brass lock: piece 1.",
            "3. Iron lock's wheels: 4 (hall card), 6 (study card),",
            "   7 (workshop card). Hall iron lock: piece 2.",
            "4. Workshop copper note: 8 3 6. Study copper lock: piece 3.",
            "5. Workshop grid picture: a Z. Hall switch grid: switch on",
            "   the top row's first five, the Z's three middle cells and",
            "   the whole bottom row: piece 4.",
            "6. Hall word note: M E A N. Workshop word lock: piece 5.",
            "7. Hall silver note: 3 7 4. Workshop silver lock: piece 6.",
            "8. Study: tap the bookcase (piece 8) and the desk drawer",
            "   (piece 9).",
            "9. Workshop piece board: the nine pieces give the key.",
            "10. Hall door lock: put the key in; the front door opens.",
        };
        return L;
    }();
    return L;
}

ESCAPE_LEVEL_PACKAGE(pryvenholt)
