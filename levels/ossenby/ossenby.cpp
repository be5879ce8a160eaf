// Ossenby: an old farmhouse of three rooms. Six pieces, a hammer and a leaf lie about;
// four locks and two boards give six balls, the balls a diamond, the diamond the way out.
#include <algorithm>

#include "runtime/authoring.h"
#include "runtime/level_package.h"

namespace {
using namespace esc;
using namespace esc::rt;
using namespace esc::rt::authoring;

// This room's pictures (art/ossenby/NAME.svg).
const RoomArt A{"ossenby", looks::make(Shape::Rect, 0xffffff, 0x2e2012), looks::make(Shape::Rect, 0x46505e, 0x46505e)};
// Chalk on the blackboard drawn behind it.
Look chalk(const std::string& text) { return looks::make(Shape::None, 0, 0, text, 20, 0xf0f0e0); }
// A mark in its colour: a light grey picture of the shape (art/set-a/mark-NAME), tinted.
Look shape(Shape s, uint32_t fill) {
    // The fill does double duty: it is the colour of the look and, once tint is set below, the
    // colour given to the shared grey picture.
    Look l = looks::make(s, fill, 0x202020);
    // Builds the file name from the shape, so Shape::Ellipse gives set-a/mark-circle. Any shape
    // not listed falls through to the square, so a new kind of mark needs its own branch here or
    // it will be drawn as a square.
    l.art = std::string("set-a/mark-") + (s == Shape::Star       ? "star"
                                          : s == Shape::Triangle ? "triangle"
                                          : s == Shape::Diamond  ? "diamond"
                                          : s == Shape::Ellipse  ? "circle"
                                                                 : "square");
    l.tint = true;
    return l;
}
// A mirror in the lower right corner of the hotspot that leads to its item.
MirrorPiece mirrorAt(const std::string& item, const Box& h) { return MirrorPiece{item, {h.x + h.w - 38, h.y + h.h - 38, 32, 32}}; }

// A clue picture: n copies of one shape in rows of `perRow`, under a heading, on `surface` (a canvas, a pane).
std::vector<Piece> counted(const std::string& heading, Shape s, uint32_t fill, int n, int perRow, const std::string& surface) {
    // The Roman numeral is written on a plate, so that it reads clearly over whatever surface lies
    // behind it.
    Look plate = paper(heading, 30);
    plate.art = A.name("plate");
    // The surface and the numeral go in ahead of the marks. The numeral takes the top 50 of the
    // frame, from 80 to 130, which is why the marks are kept to the band from 140 to 320.
    std::vector<Piece> out{ArtPiece{"frame", {220, 80, 360, 250}, A.pic(surface)}, ArtPiece{"numeral", {220, 80, 360, 50}, plate}};
    const double size = 50, gap = 16;
    // Division rounded up, so a part-filled last row still counts: 8 marks in rows of 4 give (8 +
    // 3) / 4 = 2 rows. perRow must be at least 1.
    int rows = (n + perRow - 1) / perRow;
    for (int i = 0; i < n; ++i) {
        // Takes the number of marks in this row, not perRow, so that a short last row would be
        // centred too. With 5 marks in rows of 3, the second row would hold min(3, 2) = 2.
        int row = i / perRow, inRow = std::min(perRow, n - row * perRow);
        // Centres the row on 400, the middle of the frame. Four marks are 4 * 50 + 3 * 16 = 248
        // wide and start at 276. Five are 314 wide and still fit the frame of 360; six would need
        // 380 and stick out.
        double x0 = 400 - (inRow * size + (inRow - 1) * gap) / 2;
        // Centres the whole block of rows in the band of 180 below the numeral. Two rows are 116
        // high and start at 172; a single row starts at 205.
        double y0 = 140 + (180 - (rows * size + (rows - 1) * gap)) / 2;
        // Names count from mark1, so each piece in the view has its own. For the last of eight
        // marks, i = 7 gives row 1 and column 3, which is x = 276 + 3 * 66 = 474 and y = 172 + 66
        // = 238.
        out.push_back(ArtPiece{"mark" + std::to_string(i + 1),
                               {x0 + (i % perRow) * (size + gap), y0 + row * (size + gap), size, size},
                               shape(s, fill)});
    }
    return out;
}

// The three wheel locks: wheels of 70 x 90, their names written above them.
std::vector<Piece> namedLock(LockPiece row, Box box, const std::vector<std::string>& names, uint32_t fill) {
    std::vector<Look> labels;
    for (auto& n : names) labels.push_back(label(n));
    // The row is moved into wheelLock and must not be read after this line; everything below works
    // from the finished lock.
    LockPiece lock = wheelLock(std::move(row), {.box = box, .fill = 0});
    // Set after wheelLock has run, so the fill passed to namedLock decides the look, whatever look
    // the row came with.
    lock.look = lockLook(fill);
    // The lock is copied into the list, not moved, because its inputs are read again just below to
    // place the names.
    std::vector<Piece> out{lock};
    // Wheel positions are measured from the lock's box, so the box's y is added to get a place on
    // the screen. For the brass chest that is 90 + 80 - 40 = 130, and a name 32 high ends 8 above
    // the wheels. The first wheel stands for the whole row: a lock needs at least one wheel, and
    // all of them at one height.
    add(out, overWheels(lock, "name", labels, box.y + lock.inputs[0].y - 40, 32));
    return out;
}
// Measured from the lock's box, 100 apart. The last wheel ends at 405, which leaves the same 35 on
// the right of a box 440 wide as on the left. The brass chest and the crown chest share this row.
const std::vector<Box> kFourWheels{{35, 80, 70, 90}, {135, 80, 70, 90}, {235, 80, 70, 90}, {335, 80, 70, 90}};

DoorPiece oakDoor(const std::string& name) {
    // Used for the door that takes the diamond and for the one in the final view, so the two line
    // up when the view changes. The socket is in the middle of the door's width: 95 + 25 = 120 of
    // 240.
    return exitDoor(name, {"diamond1"}, {280, 76, 240, 270}, {{95, 50, 50, 50}}, {.win = 5, .last = 60}, A.pic("door"));
}

// Makes both boards of the level, the first of which feeds the second: the pieces give ball1, and
// ball1 is one of the six balls that give the diamond. The stem has to match the one in the drop
// rule for the board's view.
BoardPiece receivingBoard(const std::string& stem, const std::string& reward) {
    // The count and the number of slots must agree: two rows of three make six. Slots are measured
    // from the board's corner, and the reward appears below the middle column, at the same x of
    // 175.
    return BoardPiece{.stem = stem, .count = 6, .reward = reward, .box = {200, 76, 400, 260},
                      .slots = {{85, 40, 50, 50}, {175, 40, 50, 50}, {265, 40, 50, 50},
                                {85, 110, 50, 50}, {175, 110, 50, 50}, {265, 110, 50, 50}},
                      .rewardBox = {175, 185, 50, 50}, .look = A.pic("plaque")};
}

}  // namespace

// Puts the level together on the first call and returns the same object from then on. Dependencies
// run through strings: the pieces, the hammer and the clues lead to six balls, ball by ball, and
// the balls to diamond1. The order of steps matters in one place: the rows are completed before
// they are copied into L.views, and the backdrops are set on those copies.
const LevelData& ossenby() {
    static const LevelData L = [] {
        LevelData L;
        L.number = ESCAPE_LEVEL_NUMBER;  // from its registration line in levels/CMakeLists.txt
        L.name = "Ossenby";
        L.title = "Ossenby";
        L.instructions = {"The farmhouse at Ossenby is locked, and you are inside.",
                          "Tap a place to look closer; tap an item to take it.",
                          "Drag items from the bar at the bottom to where they belong.",
                          "Six balls on the ball board give the diamond that opens the door."};
        L.options.moregamesOnScore = true;

        // ---- flags ----
        L.flags = join({takenAndHitted(join({family("piece", 1, 6), family("ball", 1, 6), {"hammer", "leaf", "diamond1"}})),
                        {"check1", "check2", "check3", "check4", "check6", "check8", "check5", "check7", "check9", "check10"}});

        // ---- views ----
        // each thing where it stands: on the wall above the skirting (y 300) or on the floor
        const Box cupboard{80, 196, 110, 180}, toolChest{214, 272, 160, 112};
        // The parlour is the left end of the chain and so has only a right arrow. The hall has
        // both arrows, and the attic only the left one.
        ViewRow p1{.view = 1, .kind = ViewKind::Main, .right = true, .caption = "The parlour", .look = A.place("parlour")};
        // Each entry opens the view in its second field. The mv names are unique across the three
        // rooms, which is why the piece board, standing last here, is mv23 and not the next number
        // after mv7.
        p1.hotspots = {{"mv1", 4, cupboard, "cupboard", A.name("cupboard")},
                       {"mv2", 5, toolChest, "tool chest", A.name("toolchest")},
                       {"mv3", 11, {90, 92, 130, 98}, "painting", A.name("painting")},
                       {"mv4", 15, {548, 300, 180, 96}, "brass chest", A.name("brasschest")},
                       {"mv5", 21, {400, 252, 130, 120}, "stone block", A.name("stone")},
                       {"mv6", 25, {240, 100, 150, 80}, "ball board", A.name("ballboard")},
                       {"mv7", 26, {604, 92, 116, 200}, "exit door", A.name("door")},
                       {"mv23", 10, {410, 100, 150, 80}, "piece board", A.name("pieceboard")}};
        // The same boxes serve the hotspots and the mirrors, so a mirror follows when its
        // furniture is moved. For the cupboard the mirror lands at 80 + 110 - 38 = 152 and 196 +
        // 180 - 38 = 338, which leaves a margin of 6 to the right and below.
        p1.clips = {mirrorAt("piece1", cupboard), mirrorAt("hammer", toolChest)};

        // Only the things that hide an item get a named box, since theirs is needed twice: for the
        // hotspot and for the mirror. The others have theirs written straight into the hotspot.
        const Box shelf{500, 96, 200, 104}, basket{86, 282, 150, 100}, pot{258, 250, 100, 126}, rug{570, 318, 170, 78};
        ViewRow p2{.view = 2, .kind = ViewKind::Main, .left = true, .right = true, .caption = "The hall", .look = A.place("hall")};
        p2.hotspots = {{"mv8", 6, shelf, "shelf", A.name("shelf")},
                       {"mv9", 7, basket, "basket", A.name("basket")},
                       {"mv10", 13, {80, 88, 120, 150}, "tapestry", A.name("tapestry")},
                       {"mv11", 14, {222, 88, 116, 130}, "window", A.name("window")},
                       {"mv12", 16, {360, 94, 120, 100}, "star chart", A.name("starchart")},
                       {"mv13", 19, pot, "flower pot", A.name("flowerpot")},
                       {"mv14", 20, {378, 270, 180, 124}, "crown chest", A.name("crownchest")},
                       {"mv15", 22, rug, "rug", A.name("rug")},
                       {"mv16", 24, {610, 210, 100, 84}, "knocker box", A.name("knockerbox")}};
        // Four items lie in the hall. Each item name has to be the one given to the close-up that
        // its hotspot opens: shelf 6, basket 7, flower pot 19, rug 22.
        p2.clips = {mirrorAt("piece2", shelf), mirrorAt("piece3", basket), mirrorAt("leaf", pot), mirrorAt("piece6", rug)};

        const Box trunk{300, 262, 190, 124}, barrel{566, 218, 130, 160};
        ViewRow p3{.view = 3, .kind = ViewKind::Main, .left = true, .caption = "The attic", .look = A.place("attic")};
        p3.hotspots = {{"mv17", 8, {76, 256, 190, 130}, "sea chest", A.name("seachest")},
                       {"mv18", 9, trunk, "trunk", A.name("trunk")},
                       {"mv19", 12, {110, 110, 100, 130}, "mirror frame", A.name("mirrorframe")},
                       {"mv20", 17, barrel, "barrel", A.name("barrel")},
                       {"mv21", 18, {250, 100, 160, 120}, "blackboard", A.name("blackboard")},
                       {"mv22", 23, {450, 104, 140, 98}, "leaf hollow", A.name("hollow")}};
        p3.clips = {mirrorAt("piece4", trunk), mirrorAt("piece5", barrel)};
        // Left to right: parlour, hall, attic. The close-ups are not part of the chain; they are
        // reached through hotspots.
        L.chain = {1, 2, 3};

        // ---- drop rules ----
        L.rules = {{.view = 10, .stem = "piece", .count = 6, .effect = {.play = true}},
                   {.view = 21, .item = "hammer", .effect = {.play = true}},
                   {.view = 23, .item = "leaf", .effect = {.play = true}},
                   {.view = 25, .stem = "ball", .count = 6, .effect = {.play = true}},
                   {.view = 26, .item = "diamond1", .effect = {.show = true, .go = 27}}};

        // ---- locks and their clues ----
        ViewRow p15 = closeUp(15, 1, "The brass chest",
                              namedLock({.name = "ball2lock", .answers = {3, 8, 5, 4}, .gates = {"check1", "check2", "check3", "check4"},
                                         .solved = "check5", .reward = "ball2", .silentOpening = true, .inputs = kFourWheels,
                                         .symbols = {numbersTo(9)}, .look = looks::lock("")},
                                        {180, 90, 440, 220}, {"I", "II", "III", "IV"}, 0x9a7a30));
        ViewRow p20 = closeUp(20, 2, "The crown chest",
                              namedLock({.name = "ball6lock", .answers = {11, 9, 14, 7}, .gates = {"leaf_hitted"}, .solved = "check10",
                                         .reward = "ball6", .inputs = kFourWheels, .symbols = {lettersFrom('A', 16)},
                                         .look = looks::lock("")},
                                        {180, 90, 440, 220}, {"1", "2", "3", "4"}, 0x8a3a3a));
        // Sits in the free strip at the top of the chest, from 92 to 126, just above the wheel
        // names that begin at 130.
        p20.clips.push_back(ArtPiece{"crown", {375, 92, 50, 34}, A.pic("crown")});
        // The wheels are named 1st, 2nd and 3rd because the blackboard numbers its sums in that
        // way. Three wheels, 105 apart, fill the narrower box of 360 with 40 left at each side.
        ViewRow p8 = closeUp(8, 3, "The sea chest",
                             namedLock({.name = "ball4lock", .answers = {9, 7, 4}, .gates = {"check8"}, .solved = "check9",
                                        .reward = "ball4", .inputs = {{40, 80, 70, 90}, {145, 80, 70, 90}, {250, 80, 70, 90}},
                                        .symbols = {numbersTo(12)}, .look = looks::lock("")},
                                       {220, 90, 360, 220}, {"1st", "2nd", "3rd"}, 0x3a5a7a));
        // A counter lock: an answer is how often its key is to be pressed, not a symbol to be
        // shown. Keys, answers and symbols share one order, circle 3, star 4, triangle 2. It calls
        // wheelLock directly, as its keys are marked with pictures instead of written names.
        ViewRow p24 = closeUp(24, 2, "The knocker box",
                              {wheelLock({.name = "ball3lock", .kind = LockKind::Counter, .answers = {3, 4, 2}, .gates = {"check6"},
                                          .solved = "check7", .reward = "ball3",
                                          .inputs = {{40, 110, 90, 60}, {155, 110, 90, 60}, {270, 110, 90, 60}},
                                          .symbols = {{"circle", "star", "triangle"}}, .look = lockLook(0x6a4a2a)},
                                         {.box = {200, 90, 400, 220}})});
        {
            // In the order of the lock's keys, and in the same colours as on the star chart, so
            // that the player can match them. A change to either list has to be made in view 16 as
            // well.
            const Shape marks[] = {Shape::Ellipse, Shape::Star, Shape::Triangle};
            const uint32_t fills[] = {0xe0e0e0, 0xe8c040, 0x4a7ac0};
            // Places one mark over each key: box 200, first key 40, then 115 for each further key,
            // and 25 to centre a mark of 40 on a key of 90. The third mark lands at 495. The marks
            // end at 180, and the keys begin at 90 + 110 = 200.
            for (int k = 0; k < 3; ++k)
                p24.clips.push_back(ArtPiece{"mark" + std::to_string(k + 1), {200 + 40 + k * 115.0 + 25, 140, 40, 40}, shape(marks[k], fills[k])});
        }
        ViewRow p11 = closeUp(11, 1, "A painting", counted("I", Shape::Star, 0xe8c040, 3, 3, "canvas"), "check1");
        ViewRow p13 = closeUp(13, 2, "A tapestry", counted("III", Shape::Triangle, 0x4a7ac0, 5, 5, "cloth"), "check3");
        ViewRow p14 = closeUp(14, 2, "The window", counted("IV", Shape::Diamond, 0xc04a4a, 4, 4, "pane"), "check4");
        // The chart goes in with its heading only; the marks are added in the block below. Its
        // check6 is the single gate of the knocker box.
        ViewRow p16 = closeUp(16, 2, "A star chart",
                              {ArtPiece{"chart", {200, 76, 400, 270}, A.pic("chartpaper")},
                               ArtPiece{"heading", {200, 76, 400, 44}, paper("Knock as the sky shows", 20)}},
                              "check6");
        {
            // one row per key: the key's shape, as many times as it is knocked
            struct Row { Shape s; uint32_t fill; int n; };
            // The counts 3, 4 and 2 must equal the answers of ball3lock, in the same order.
            // Nothing compares them, and a mismatch would leave the player with a false clue.
            const Row rows[] = {{Shape::Ellipse, 0xe0e0e0, 3}, {Shape::Star, 0xe8c040, 4}, {Shape::Triangle, 0x4a7ac0, 2}};
            // The chart spans 200 to 600 across and 76 to 346 down. The longest row, four stars,
            // ends at 260 + 3 * 72 + 56 = 532, and the third row ends at 324. Names join row and
            // column, so the fourth star is mark24.
            for (int r = 0; r < 3; ++r)
                for (int i = 0; i < rows[r].n; ++i)
                    p16.clips.push_back(ArtPiece{"mark" + std::to_string(r + 1) + std::to_string(i + 1),
                                                 {260.0 + 72 * i, 128.0 + 70 * r, 56, 56}, shape(rows[r].s, rows[r].fill)});
        }
        // The only clue with more than one row: eight circles in two rows of four. A single row of
        // eight would be wider than the frame.
        ViewRow p12 = closeUp(12, 3, "A mirror frame", counted("II", Shape::Ellipse, 0x6ab0a0, 8, 4, "mirrorglass"), "check2");
        // The sums come to 9, 7 and 4, the answers of the sea chest. They are plain text that
        // nothing works out, so a changed sum needs the lock changed by hand. Seeing the board
        // sets check8, the lock's only gate.
        ViewRow p18 = closeUp(18, 3, "The blackboard",
                              {ArtPiece{"board", {200, 80, 400, 250}, A.pic("slate")},
                               ArtPiece{"line1", {220, 110, 360, 50}, chalk("1st = 4 + 5")},
                               ArtPiece{"line2", {220, 180, 360, 50}, chalk("2nd = 3 + 4")},
                               ArtPiece{"line3", {220, 250, 360, 50}, chalk("3rd = 2 + 2")}},
                              "check8");

        // ---- the other clips ----
        ViewRow p4 = itemCloseUp(4, 1, "The cupboard", ArtPiece{"shelf", {200, 230, 400, 24}, A.pic("plank")},
                                 {"piece1", {365, 160, 70, 70}});
        // The item's box lies over the picture of its container. These item views carry no check
        // flag, since what counts later is the item itself and not the visit.
        ViewRow p5 = itemCloseUp(5, 1, "The tool chest", ArtPiece{"chest", {220, 150, 360, 200}, A.pic("toolchest-inside")},
                                 {"hammer", {360, 120, 80, 80}});
        ViewRow p10 = closeUp(10, 1, "The piece board", {receivingBoard("piece", "ball1")});
        // The hammer is dropped here under the rule for view 21, which starts the strike. The
        // three blow frames all fall within the 26 frames of the piece, before ball5 is given.
        ViewRow p21 = closeUp(21, 1, "The stone block",
                              {StrikePiece{.item = "hammer", .blowFrames = {7, 13, 19}, .frames = 26, .reward = "ball5",
                                           .box = {250, 90, 300, 220}, .look = A.pic("stone")}});
        ViewRow p25 = closeUp(25, 1, "The ball board", {receivingBoard("ball", "diamond1")});
        ViewRow p26 = closeUp(26, 1, "The exit door", {oakDoor("door1")});
        ViewRow p6 = itemCloseUp(6, 2, "The shelf", ArtPiece{"board", {200, 230, 400, 24}, A.pic("plank")},
                                 {"piece2", {365, 160, 70, 70}});
        ViewRow p7 = itemCloseUp(7, 2, "The basket", ArtPiece{"basket", {240, 150, 320, 210}, A.pic("basket")},
                                 {"piece3", {365, 180, 70, 70}});
        ViewRow p19 = itemCloseUp(19, 2, "The flower pot", ArtPiece{"pot", {310, 150, 180, 220}, A.pic("pot")},
                                  {"leaf", {355, 168, 90, 70}});
        ViewRow p22 = itemCloseUp(22, 2, "Under the rug", ArtPiece{"rug", {160, 140, 480, 180}, A.pic("rug")},
                                  {"piece6", {365, 185, 70, 70}});
        ViewRow p9 = itemCloseUp(9, 3, "The trunk", ArtPiece{"trunk", {220, 150, 360, 220}, A.pic("trunk-inside")},
                                 {"piece4", {365, 150, 70, 70}});
        ViewRow p17 = itemCloseUp(17, 3, "The barrel", ArtPiece{"barrel", {300, 170, 200, 200}, A.pic("barrel")},
                                  {"piece5", {365, 120, 70, 70}});
        Look hollow = A.pic("hollow");  // and hollow-open: the leaf lies in it
        // Another strike piece, but with no blows and no reward: what it yields is the leaf_hitted
        // flag, which the crown chest waits for. The word on the carving is therefore not enough
        // by itself. The carving starts at 270, below the hollow's lower edge at 80 + 170 = 250.
        ViewRow p23 = closeUp(23, 3, "The leaf hollow",
                              {StrikePiece{.item = "leaf", .frames = 30, .box = {280, 80, 240, 170}, .look = hollow},
                               ArtPiece{"carving", {230, 270, 340, 60}, paper("The crown's word: K I N G", 22)}});
        // The drop rule for view 26 leads here after the diamond is set in the door. The escape
        // condition asks for diamond1_hitted, so holding the diamond is not enough.
        ViewRow p27{.view = 27, .kind = ViewKind::Final, .escape = {{"diamond1_hitted"}, ""}, .caption = "The way out",
                    .look = A.place("cu-parlour-wall")};
        p27.clips = {oakDoor("fdoor")};

        // The rows are copied into the list, and changes to p1 to p27 after this line would be
        // lost.
        L.views = {p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14,
                   p15, p16, p17, p18, p19, p20, p21, p22, p23, p24, p25, p26, p27};
        // each close-up in front of the wall, floor or table of its room
        const std::pair<int, const char*> backdrops[] = {
            {4, "cu-cupboard"},     {5, "cu-parlour-floor"}, {6, "cu-hall-wall"},      {7, "cu-hall-floor"},
            {8, "cu-attic-wall"},   {9, "cu-attic-floor"},   {10, "cu-parlour-wall"},  {11, "cu-parlour-wall"},
            {12, "cu-attic-wall"},  {13, "cu-hall-wall"},    {14, "cu-hall-wall"},     {15, "cu-parlour-wall"},
            {16, "cu-hall-wall"},   {17, "cu-attic-floor"},  {18, "cu-attic-wall"},    {19, "cu-hall-floor"},
            {20, "cu-hall-wall"},   {21, "cu-parlour-wall"}, {22, "cu-hall-floor"},    {23, "cu-attic-wall"},
            {24, "cu-hall-wall"},   {25, "cu-parlour-wall"}, {26, "cu-parlour-wall"}};
        // Looks each view up by its number and not by its place in the list, so the list may be
        // reordered. The table covers 4 to 26; the rooms and the final view were given their look
        // when they were made. A new close-up needs a line in the table to get a backdrop.
        for (auto& [view, name] : backdrops)
            for (auto& v : L.views)
                if (v.view == view) v.look = A.place(name);
        // One entry under a stem serves the whole family. The balls share one picture and differ
        // by colour, with six colours for six balls, so a seventh ball would need another one. The
        // hammer, the leaf and the diamond go by their full names.
        L.itemArt = {{.item = "piece", .art = A.name("piece")},
                     {.item = "ball", .art = A.name("ball"), .colours = {0xe04a3a, 0x3b6fd6, 0xf2d13b, 0x3fae5a, 0xa070d0, 0xf08a2a}},
                     {.item = "hammer", .art = A.name("hammer")},
                     {.item = "leaf", .art = A.name("leaf")},
                     {.item = "diamond1", .art = A.name("diamond")}};

        // ---- walkthrough ----
        L.walkthrough = {
            "1. Parlour: piece 1 is in the cupboard.",
            "   The painting shows I and three stars.",
            "2. Hall: pieces 2, 3 and 6 are on the shelf, in the basket",
            "   and under the rug; the leaf is in the flower pot.",
            "   Tapestry: III, five triangles. Window: IV, four diamonds.",
            "   Star chart: three circles, four stars, two triangles.",
            "3. Attic: lay the leaf in its hollow; the crown's word: KING.",
            "   Pieces 4 and 5 are in the trunk and the barrel.",
            "   Mirror frame: II, eight circles.",
            "   Blackboard: 4 + 5, 3 + 4, 2 + 2.",
            "4. Parlour: the six pieces on the piece board give ball 1.",
            "5. Take the hammer from the tool chest; strike the stone",
            "   block with it for ball 5.",
            "6. Brass chest: wheels I to IV on 3, 8, 5, 4 for ball 2.",
            "7. Hall, knocker box: circle 3 times, star 4 times,",
            "   triangle 2 times for ball 3.",
            "8. Hall, crown chest: spell K, I, N, G for ball 6.",
            "9. Attic, sea chest: wheels on 9, 7, 4 for ball 4.",
            "10. Parlour: the six balls on the ball board give",
            "    the diamond; set it into the exit door.",
        };
        // The lock answers also stand as text in the walkthrough just above and in help.cpp, so a
        // change to one of them is complete only when all three places agree.
        return L;
    }();
    return L;
}

// Uses the name of the function above, so the two are renamed together.
ESCAPE_LEVEL_PACKAGE(ossenby)
