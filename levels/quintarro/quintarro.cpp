// Quintarro: a billiard club. Eight balls fill the ball rack, four wheel locks give three
// icons and a piece, and three pieces open the club's door.
#include "runtime/authoring.h"
#include "runtime/level_package.h"

namespace {
using namespace esc;
using namespace esc::rt;
using namespace esc::rt::authoring;

// This room's pictures (art/quintarro/NAME.svg).
const RoomArt A{"quintarro", looks::make(Shape::Rect, 0xffffff, 0x2e2012), looks::make(Shape::Rect, 0x46505e, 0x46505e)};

// Billiard colours, so a ball in the bar reads as the ball seen in the room.
const std::vector<uint32_t> kBallFill = {0xf2d13b, 0x3b6fd6, 0xe04a3a, 0xa070d0, 0xf08a2a, 0x3fae5a, 0xb0463a, 0xe8e8e8};

ItemPiece ballItem(int k, Box box) { return ItemPiece{"ball" + std::to_string(k), box}; }
// The far view of a ball: it sits in the hotspot that leads to it and lets taps through.
MirrorPiece ballMirror(int k, Box box) { return MirrorPiece{.item = "ball" + std::to_string(k), .box = box, .stops = true}; }

// The chest's colour wheels and the panes that show them: frame k shows colour k.
const std::vector<std::string> kColours = {"red",  "orange", "yellow", "green", "blue",
                                           "purple", "pink", "white",  "black", "brown"};
// Runs parallel to kColours, so the two lists must change together. Lock answers count colours
// from 1 and these arrays from 0: answer 7 reads index 6, which is pink, 0xf08cc0.
const uint32_t kColourFill[10] = {0xd03a30, 0xf08a2a, 0xf2d13b, 0x3fae5a, 0x3b6fd6,
                                  0x8a4ac0, 0xf08cc0, 0xf4f4f4, 0x181818, 0x7a4a22};

// One clue pane per position: only the pane this view knows is coloured.
std::vector<Piece> panes(int known, int colour) {
    // known is a position counted from 0, while colour is a wheel answer counted from 1. panes(1,
    // 9) gives a frosted pane, a black one and another frosted one. A colour outside 1 to 10 would
    // read outside both colour tables.
    std::vector<Piece> out;
    for (int i = 0; i < 3; ++i) {
        // The panes start at x 220, 350 and 480, so the row ends at 580, the same span as the hint
        // below it. Black, colour 9, gets light lettering because dark lettering would vanish on
        // it.
        Box b{220.0 + i * 130, 130, 100, 130};
        Look l = i == known ? swatch(kColourFill[colour - 1], kColours[size_t(colour) - 1], colour == 9 ? 0xf4f0e6 : 0x101010, 18)
                            : looks::make(Shape::Rect, 0x8a929c, 0x202428, "?", 28, 0x202428);
        l.art = i == known ? "set-a/daub" : A.name("pane");  // the colour as paint; a frosted pane where it is not seen
        l.tint = i == known;
        out.push_back(ArtPiece{"pane" + std::to_string(i + 1), b, l});
    }
    out.push_back(ArtPiece{"hint", {220, 280, 360, 30}, label("the colours of the chest, in order", 16)});
    return out;
}

// Cues standing in four racks; the number in each rack is a wheel of the safe.
std::vector<Piece> cueRacks(const std::vector<int>& counts) {
    std::vector<Piece> out;
    for (size_t r = 0; r < counts.size(); ++r) {
        // Racks start at x 130, 270, 410 and 550. The number printed on each, r + 1, tells the
        // player which wheel its count belongs to.
        double x0 = 130 + r * 140.0;
        Look rack = looks::make(Shape::Rect, 0x6b4f2e, 0x2e2012, std::to_string(r + 1), 14, 0xf4e8d0);
        rack.art = A.name("cuerack");
        out.push_back(ArtPiece{"rack" + std::to_string(r + 1), {x0, 300, 120, 24}, rack});
        // Seven cues are the most that fit: the seventh ends at x0 + 112, while an eighth would
        // reach x0 + 128, past the rack's width of 120. Each is 190 tall from y 110, so its foot
        // meets the top of the rack at y 300.
        for (int c = 0; c < counts[r]; ++c)
            out.push_back(ArtPiece{"cue" + std::to_string(r + 1) + "_" + std::to_string(c + 1),
                                   {x0 + 6 + c * 16.0, 110, 10, 190}, A.pic("cue")});
    }
    return out;
}

// The four locks stand alike in their close-ups; only the width of their wheels differs.
LockArt lockArt(double wheelW, uint32_t fill) {
    // The reward box is measured from the lock's own corner: 255 plus half of 70 is 290, the
    // middle of the 580 wide box. The wheels must fit that width too: six at 70 take 420, three at
    // 120 take 360.
    return {.box = {110, 80, 580, 260}, .wheelW = wheelW, .wheelH = 80, .wheelY = 110, .rewardBox = {255, 95, 70, 70}, .fill = fill};
}

// Built twice, as door1 in view 25 and fdoor in view 26, so the final view shows the same door the
// player has just filled. The piece names must match the stem and count of the drop rule for view
// 25.
DoorPiece clubDoor(const std::string& name) {
    return exitDoor(name, {"piece1", "piece2", "piece3"}, {270, 60, 260, 300}, {{20, 30, 60, 60}, {100, 30, 60, 60}, {180, 30, 60, 60}},
                    {.win = 15, .last = 90}, A.pic("door"));
}

const LevelData& quintarro() {
    // The lambda runs once, on the first call; later calls return the same object, so the
    // reference stays valid until the program ends. The inner L is the one being filled and hides
    // the outer one.
    static const LevelData L = [] {
        LevelData L;
        L.number = ESCAPE_LEVEL_NUMBER;  // from its registration line in levels/CMakeLists.txt
        L.name = "Quintarro";
        L.title = "Quintarro";
        L.instructions = {"The billiard club has locked up for the night with you inside.",
                          "Tap things to look closer; tap an item to put it in the bar.",
                          "Drag items from the bar onto where they belong.",
                          "Find the three pieces of the door's emblem to get out."};
        L.options.moregamesOnScore = true;

        // ---- flags ----
        L.flags = join({takenAndHitted(join({family("ball", 1, 8), family("icon", 1, 3), family("piece", 1, 3)})),
                        numbered("check", 1, 11)});

        // ---- views ----
        // a mirror in the lower right corner of its hotspot, clear of the caption
        auto low = [](const Box& h) -> Box { return {h.x + h.w - 34, h.y + h.h - 34, 26, 26}; };

        // each thing where it stands: on the wall above the skirting (y 300) or on the floor
        const Box armchair{76, 216, 150, 140}, bookshelf{600, 100, 126, 198}, fireplace{240, 182, 180, 144},
            sideTable{600, 300, 124, 94};
        // A hotspot's second value is the view it leads to, and that view's closeUp must give this
        // room as its second argument. The mv names run on through the three rooms, mv1 to mv22,
        // one for each of views 4 to 25.
        ViewRow p1{.view = 1, .kind = ViewKind::Main, .right = true, .caption = "The lounge", .look = A.place("lounge")};
        p1.hotspots = {{"mv1", 4, armchair, "Armchair", A.name("armchair")},
                       {"mv2", 5, bookshelf, "Bookshelf", A.name("bookcase")},
                       {"mv3", 6, fireplace, "Fireplace", A.name("fireplace")},
                       {"mv4", 12, {266, 330, 160, 68}, "Ball rack", A.name("ballrack")},
                       {"mv5", 16, {246, 86, 140, 88}, "Scoreboard", A.name("scoreboard")},
                       {"mv6", 19, {96, 88, 130, 98}, "Painting", A.name("painting")},
                       {"mv7", 22, {404, 96, 170, 85}, "Icon board", A.name("iconboard")},
                       {"mv8", 23, {450, 188, 110, 156}, "Cue stand", A.name("cuestand")},
                       {"mv9", 24, sideTable, "Side table", A.name("sidetable")}};
        // Each mirror is placed from the same Box as its hotspot, so moving the hotspot takes the
        // ball along. For the armchair, low gives x 76 + 150 - 34 = 192 and y 216 + 140 - 34 =
        // 322, which leaves 8 free at the right and bottom edges.
        p1.clips = {ballMirror(1, low(armchair)), ballMirror(2, low(bookshelf)), ballMirror(3, low(fireplace)),
                    ballMirror(4, low(sideTable))};

        const Box poolTable{340, 226, 390, 170}, lamp{450, 84, 140, 110};
        ViewRow p2{.view = 2, .kind = ViewKind::Main, .left = true, .right = true, .caption = "The billiard hall", .look = A.place("hall")};
        p2.hotspots = {{"mv10", 7, poolTable, "Pool table", A.name("pooltable")},
                       {"mv11", 8, lamp, "Lamp", A.name("lamp")},
                       {"mv12", 9, {214, 300, 100, 96}, "Safe", A.name("safe")},
                       {"mv13", 14, {80, 116, 112, 182}, "Cabinet", A.name("cabinet")},
                       {"mv14", 18, {618, 84, 110, 124}, "Window", A.name("window")},
                       {"mv15", 25, {214, 92, 112, 200}, "Club door", A.name("door")}};
        p2.clips = {ballMirror(5, low(poolTable)), ballMirror(6, low(lamp))};

        const Box crate{86, 240, 160, 124}, rug{270, 318, 270, 78};
        ViewRow p3{.view = 3, .kind = ViewKind::Main, .left = true, .caption = "The back room", .look = A.place("backroom")};
        p3.hotspots = {{"mv16", 10, crate, "Crate", A.name("crate")},
                       {"mv17", 11, rug, "Rug", A.name("rug")},
                       {"mv18", 13, {86, 90, 150, 112}, "Chalkboard", A.name("chalkboard")},
                       {"mv19", 15, {490, 122, 110, 82}, "Notebook", A.name("notebook")},
                       {"mv20", 17, {256, 100, 80, 112}, "Letter box", A.name("letterbox")},
                       {"mv21", 20, {360, 84, 90, 117}, "Mirror", A.name("mirror")},
                       {"mv22", 21, {560, 250, 170, 120}, "Chest", A.name("chest")}};
        // The ball number must be the one found in the close-up: the crate leads to view 10, which
        // holds ball 7, and the rug to view 11, which holds ball 8.
        p3.clips = {ballMirror(7, low(crate)), ballMirror(8, low(rug))};
        // The rooms in walking order. The left and right settings follow it: the lounge has only
        // right, the hall both, the back room only left.
        L.chain = {1, 2, 3};

        // ---- drop rules ----
        L.rules = {{.view = 12, .stem = "ball", .count = 8, .effect = {.play = true}},
                   {.view = 22, .stem = "icon", .count = 3, .effect = {.play = true}},
                   {.view = 25, .stem = "piece", .count = 3, .effect = {.go = 26}}};

        // ---- locks and their clues ----
        ViewRow p17 = closeUp(17, 3, "Letter box",
                              {wheelLock({.name = "lock1", .answers = {18, 15, 3, 11}, .gates = {"check1"}, .solved = "check2",
                                          .reward = "icon1", .symbols = {lettersFrom('A', 26)}}, lockArt(80, 0xa03a2a))});
        // Two gates, because the answer is split: the notebook names check3 and shows 3 4 5, the
        // scoreboard names check4 and shows 6 7 8. Six wheels at 70 take 420 of the lock's 580.
        ViewRow p14 = closeUp(14, 2, "Cabinet",
                              {wheelLock({.name = "lock2", .answers = {3, 4, 5, 6, 7, 8}, .gates = {"check3", "check4"},
                                          .solved = "check5", .reward = "icon2", .symbols = {numbersTo(9)}}, lockArt(70, 0x8a5a32))});
        // The answers are places in kColours counted from 1: 7 is pink, 9 black, 6 purple. They
        // must agree with the numbers passed to panes for views 18, 19 and 20.
        ViewRow p21 = closeUp(21, 3, "Chest",
                              {wheelLock({.name = "lock3", .answers = {7, 9, 6}, .gates = {"check6", "check7", "check8"},
                                          .solved = "check9", .reward = "icon3", .symbols = {kColours}}, lockArt(120, 0x6a4222))});
        // The answers repeat the counts passed to cueRacks for view 23, wheel by wheel. This lock
        // gives piece3 directly, while the other three give icons that must go onto the icon board
        // to earn piece2.
        ViewRow p9 = closeUp(9, 2, "Safe",
                             {wheelLock({.name = "lock4", .answers = {7, 6, 4, 2}, .gates = {"check10"}, .solved = "check11",
                                         .reward = "piece3", .symbols = {numbersTo(9)}}, lockArt(80, 0x5a6068))});
        // This word is plain text, separate from the answers of lock1 in view 17, so both must
        // change together. There each letter is its place in the alphabet: R 18, O 15, C 3, K 11.
        // The last argument names check1, the gate of that lock.
        ViewRow p13 = closeUp(13, 3, "Chalkboard",
                              {ArtPiece{"board", {200, 100, 400, 200},
                                        label("R  O  C  K", 48)},  // chalked on the slate behind
                               ArtPiece{"hint", {200, 310, 400, 30}, label("chalked for the letter box", 16)}},
                              "check1");
        // The question marks hold the places of the scoreboard's half, which shows the player that
        // 3 4 5 belong on the first three wheels.
        ViewRow p15 = closeUp(15, 3, "Notebook",
                              {ArtPiece{"page", {230, 100, 340, 200}, paper("Cabinet\n3  4  5  ?  ?  ?", 26)}}, "check3");
        ViewRow p16 = closeUp(16, 1, "Scoreboard",
                              {ArtPiece{"score", {200, 110, 400, 180},
                                        looks::make(Shape::None, 0, 0, "?  ?  ?  6  7  8", 40, 0xf2d13b)}},  // lit on the board behind
                              "check4");
        // The first argument is the place of both pane and wheel, from 0, so pink goes on wheel 1,
        // black on wheel 2 and purple on wheel 3. Each of the three views names its own gate of
        // lock3.
        ViewRow p18 = closeUp(18, 2, "Window", panes(0, 7), "check6");
        ViewRow p19 = closeUp(19, 1, "Painting", panes(1, 9), "check7");
        ViewRow p20 = closeUp(20, 3, "Mirror", panes(2, 6), "check8");
        auto racks = cueRacks({7, 6, 4, 2});
        racks.push_back(ArtPiece{"hint", {200, 74, 400, 30}, label("count the cues for the safe", 16)});
        ViewRow p23 = closeUp(23, 1, "Cue stand", racks, "check10");

        // ---- the other clips ----
        ViewRow p4 = closeUp(4, 1, "Armchair", {ArtPiece{"chair", {250, 110, 300, 220}, A.pic("armchair")},
                                                ballItem(1, {520, 300, 60, 60})});
        ViewRow p5 = closeUp(5, 1, "Bookshelf", {ArtPiece{"shelf", {200, 80, 400, 250}, A.pic("bookcase-wide")},
                                                 ballItem(2, {230, 150, 60, 60})});
        ViewRow p6 = closeUp(6, 1, "Fireplace", {ArtPiece{"hearth", {220, 100, 360, 240}, A.pic("fireplace")},
                                                 ballItem(3, {370, 270, 60, 60})});
        // Ball 4 lies in view 24, although balls 1 to 3 lie in views 4 to 6. Balls are numbered
        // room by room, so match a ball to its mirror by ball number and never work it out from
        // the view.
        ViewRow p24 = closeUp(24, 1, "Side table", {ArtPiece{"table", {270, 196, 260, 150}, A.pic("sidetable")},
                                                    ballItem(4, {430, 164, 60, 60})});
        ViewRow p7 = closeUp(7, 2, "Pool table", {ArtPiece{"cloth", {120, 100, 560, 240}, A.pic("felt")},
                                                  ballItem(5, {580, 130, 60, 60})});
        ViewRow p8 = closeUp(8, 2, "Lamp", {ArtPiece{"shade", {260, 40, 280, 220}, A.pic("lamp")},
                                            ballItem(6, {370, 260, 60, 60})});
        ViewRow p10 = closeUp(10, 3, "Crate", {ArtPiece{"crate", {250, 140, 300, 200}, A.pic("crate")},
                                               ballItem(7, {300, 104, 60, 60})});
        ViewRow p11 = closeUp(11, 3, "Rug", {ArtPiece{"rug", {150, 190, 500, 170}, A.pic("rug")},
                                             ballItem(8, {200, 240, 60, 60})});
        // stem and count repeat the drop rule for view 12 and must stay equal to it. The reward
        // box is centred on the board: 265 + 35 = 300, half of 600.
        ViewRow p12 = closeUp(12, 1, "Ball rack",
                              {BoardPiece{.stem = "ball", .count = 8, .reward = "piece1", .box = {100, 100, 600, 200},
                                          .rewardBox = {265, 65, 70, 70}, .look = A.pic("rackboard")},
                               ArtPiece{"hint", {200, 310, 400, 30}, label("eight balls rest on the rack", 16)}});
        // The slots are measured from the board's corner and start at 40, 165 and 290, which
        // leaves 40 free at either side of the 400 width. The reward shares x 165 with the middle
        // slot.
        ViewRow p22 = closeUp(22, 1, "Icon board",
                              {BoardPiece{.stem = "icon", .count = 3, .reward = "piece2", .box = {200, 90, 400, 220},
                                          .slots = {{40, 80, 70, 70}, {165, 80, 70, 70}, {290, 80, 70, 70}},
                                          .rewardBox = {165, 75, 70, 70}, .look = A.pic("iconplaque")},
                               ArtPiece{"hint", {200, 320, 400, 30}, label("three icons belong on the board", 16)}});
        ViewRow p25 = closeUp(25, 2, "Club door",
                              {clubDoor("door1"), ArtPiece{"hint", {200, 364, 400, 30}, label("its emblem lacks three pieces", 16)}});
        // The drop rule for view 25 leads here. The escape condition names the hitted flag of each
        // piece, so a fourth piece would have to be added here as well as in the flags, the rule
        // and clubDoor.
        ViewRow p26{.view = 26, .kind = ViewKind::Final,
                    .escape = {{"piece1_hitted", "piece2_hitted", "piece3_hitted"}, ""}, .caption = "The way out",
                    .look = A.place("cu-hall-wall")};
        p26.clips = {clubDoor("fdoor")};

        // The rows are copied into L.views, so a change to p4 or its like after this line has no
        // effect; the loop below edits the copies.
        L.views = {p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13,
                   p14, p15, p16, p17, p18, p19, p20, p21, p22, p23, p24, p25, p26};
        // each close-up in front of the wall, floor or table of its room
        const std::pair<int, const char*> backdrops[] = {
            {4, "cu-lounge-wall"},  {5, "cu-lounge-wall"},    {6, "cu-lounge-wall"},    {7, "cu-cloth"},
            {8, "cu-hall-table"},   {9, "cu-hall-wall"},      {10, "cu-backroom-wall"}, {11, "cu-backroom-floor"},
            {12, "cu-lounge-wall"}, {13, "cu-chalkboard"},    {14, "cu-hall-wall"},     {15, "cu-backroom-table"},
            {16, "cu-scoreboard"},  {17, "cu-backroom-wall"}, {18, "cu-window"},        {19, "cu-painting"},
            {20, "cu-mirror"},      {21, "cu-backroom-wall"}, {22, "cu-lounge-wall"},   {23, "cu-cuestand"},
            {24, "cu-lounge-wall"}, {25, "cu-hall-wall"}};
        // Rows are matched by view number, not by position. The table covers views 4 to 25, while
        // the three rooms and the final view keep the look given above. A number that matches no
        // view is passed over without an error.
        for (auto& [view, name] : backdrops)
            for (auto& v : L.views)
                if (v.view == view) v.look = A.place(name);
        L.itemArt = {{.item = "ball", .art = A.name("ball"), .colours = kBallFill},
                     {.item = "icon", .art = A.name("icon")},
                     {.item = "piece", .art = A.name("piece")}};

        // ---- walkthrough ----
        L.walkthrough = {
            "1. Take the eight balls: armchair, bookshelf, fireplace and",
            "side table (lounge); pool table and lamp (billiard hall);",
            "crate and rug (back room).",
            "2. Lay them on the ball rack (lounge); take piece 1.",
            "3. Read the chalkboard (back room): R O C K. Set the letter",
            "box (back room) to R O C K; take the first icon.",
            "4. Read the notebook (back room): 3 4 5, and the scoreboard",
            "(lounge): 6 7 8. Set the cabinet (hall) to 3 4 5 6 7 8;",
            "take the second icon.",
            "5. See the window (hall): pink; the painting (lounge): black;",
            "the mirror (back room): purple. Set the chest (back room)",
            "to pink, black, purple; take the third icon.",
            "6. Lay the three icons on the icon board (lounge); take piece 2.",
            "7. Count the cues on the cue stand (lounge): 7 6 4 2. Set the",
            "safe (hall) to 7 6 4 2; take piece 3.",
            "8. Put the three pieces into the club door (hall) to escape."};
        // The walkthrough, the clue views and the help texts spell out the lock answers as plain
        // text. Nothing ties them to the locks, so a new answer must be entered in each of them.
        return L;
    }();
    return L;
}

}  // namespace

// quintarro sits in the unnamed namespace and can be named only within this source file, so this
// line has to stay here.
ESCAPE_LEVEL_PACKAGE(quintarro)
