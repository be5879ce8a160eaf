// Munderil: a hall, a study and a cellar. Five flowers, six pieces and a hammer lie about;
// two boards, a stone jar, two click clips and three wheel locks give eight balls,
// the ball board an icon, the icon the way out.
#include "runtime/authoring.h"
#include "runtime/level_package.h"

namespace {
using namespace esc;
using namespace esc::rt;
using namespace esc::rt::authoring;

// This room's pictures (art/munderil/NAME.svg).
const RoomArt A{"munderil", looks::make(Shape::Rect, 0xffffff, 0x2e2012), looks::make(Shape::Rect, 0x46505e, 0x46505e)};
// A colour on the painting: a daub of paint in that colour, its name on it.
Look daub(uint32_t fill, const std::string& name) {
    // Purple and blue are dark enough to need pale lettering; other fills get near-black. The test
    // compares exact colour values, so changing the shade of either in p25 without changing it
    // here would turn its name dark.
    Look l = swatch(fill, name, fill == 0x8a3fb0 || fill == 0x3f6fd0 ? 0xf4f0e6 : 0x101010, 16);
    // One picture serves every colour: the fill from swatch stays in the look, and tint lets it
    // colour the daub.
    l.art = "set-a/daub";
    l.tint = true;
    return l;
}

// One colour for each of flower1 to flower5, in that order, used by the item art near the end. A
// sixth flower would need a sixth entry.
const std::vector<uint32_t> kFlowerFill = {0xd8384a, 0xe8c830, 0x9a58c8, 0xf08a30, 0xf0f0f0};

// Exit doors of p29 and p30: one slot, icon1; the escape runs from frame 3 to 90.
DoorPiece iconDoor(const std::string& name, Box box) {
    // The slot is worked out from the box, so the same builder fits the smaller door of p29 and
    // the larger one of p30. Both share the same frame numbers and differ only in name and box.
    return exitDoor(name, {"icon1"}, box, {middleOf(box, 60, 60)}, {.win = 10, .last = 90}, A.pic("door"));
}

}  // namespace

// The level is built once, on the first call, and the same object is returned from then on. Rooms
// come first, then rules, locks, boards and close-ups, and only after the views are gathered does
// each close-up get its backdrop.
const LevelData& munderil() {
    // Calling the lambda at once lets the level be filled in steps and still be const afterwards.
    // The language makes this initialisation happen a single time, also with several threads.
    static const LevelData L = [] {
        // A writable local that hides the static of the same name until the return.
        LevelData L;
        L.number = ESCAPE_LEVEL_NUMBER;  // from its registration line in levels/CMakeLists.txt
        L.name = "Munderil";
        L.title = "Munderil";
        L.instructions = instructions("Escape from the house of Munderil.",
                                      {"Flowers, pieces and a hammer give balls; so do three",
                                       "locks and two hidden places. Eight balls give the icon", "that opens the door."});
        L.options.moregamesOnScore = true;
        L.options.plainPlayAgain = false;

        // ---- flags ----
        L.flags = join({suffixed(join({family("flower", 1, 5), family("ball", 1, 8), family("piece", 1, 6), {"hammer", "icon1"}}), "_taken"),
                        suffixed(join({family("flower", 1, 5), family("piece", 1, 6), {"hammer"}, family("ball", 1, 8), {"icon1"}}), "_hitted"),
                        {"check1", "check3", "check5", "check2", "check4", "check6", "hit1", "hit2"}});

        // ---- views ----
        // each thing where it stands: on the wall above the skirting (y 300) or on the floor
        const Box potAt{226, 256, 80, 106}, sillAt{80, 186, 110, 120};
        ViewRow p1{.view = 1, .kind = ViewKind::Main, .right = true, .caption = "The hall", .look = A.place("hall")};
        // The names mv1 to mv25 are written by hand and run on through the rooms: twelve in the
        // hall, seven in the study from mv13, six in the cellar from mv20. After the name comes
        // the view that the hotspot opens. Pictures of this room go through A.name, while the lock
        // plates come from the set-a folder and are named directly.
        p1.hotspots = {{"mv1", 4, potAt, "flower pot", A.name("flowerpot")},
                       {"mv2", 5, {330, 292, 170, 96}, "low shelf", A.name("lowshelf")},
                       {"mv3", 9, {420, 96, 170, 68}, "flower board", A.name("flowerboard")},
                       {"mv4", 10, sillAt, "window sill", A.name("sill")},
                       {"mv5", 11, {70, 326, 140, 70}, "rug", A.name("rug")},
                       {"mv6", 16, {300, 200, 150, 66}, "piece board", A.name("pieceboard")},
                       {"mv7", 17, {540, 300, 140, 90}, "tool box", A.name("toolbox")},
                       {"mv8", 20, {170, 100, 90, 82}, "grey lock", "set-a/lockplate-grey"},
                       {"mv9", 21, {86, 100, 70, 56}, "a note", A.name("note")},
                       {"mv10", 23, {276, 92, 130, 90}, "tally board", A.name("tallyboard")},
                       {"mv11", 28, {460, 200, 140, 66}, "ball board", A.name("ballboard")},
                       {"mv12", 29, {610, 92, 116, 206}, "exit door", A.name("door")}};
        // The flowers also show in the room itself, on top of the things they stand in. Their
        // places are worked out from the same boxes as the hotspots, so moving the pot or the sill
        // moves its flower too. The pieces and the hammer have no such copy and appear only in
        // their close-ups.
        p1.clips = {MirrorPiece{.item = "flower1", .box = corner(potAt)}, MirrorPiece{.item = "flower2", .box = corner(sillAt)}};

        // Named because each box is used twice, by a hotspot and by the flower that goes with it.
        const Box vaseAt{440, 270, 80, 126}, windowAt{90, 88, 120, 138};
        ViewRow p2{.view = 2, .kind = ViewKind::Main, .left = true, .right = true, .caption = "The study", .look = A.place("study")};
        p2.hotspots = {{"mv13", 6, vaseAt, "vase", A.name("vase")},
                       {"mv14", 12, {340, 96, 180, 100}, "book shelf", A.name("bookshelf")},
                       {"mv15", 13, {560, 110, 130, 186}, "cupboard", A.name("cupboard")},
                       {"mv16", 18, {310, 250, 110, 134}, "stone jar", A.name("jar")},
                       {"mv17", 22, {90, 260, 200, 136}, "desk", A.name("desk")},
                       {"mv18", 24, {230, 110, 90, 82}, "brass lock", "set-a/lockplate-brass"},
                       {"mv19", 27, windowAt, "window", A.name("window")}};
        // The items here must be those of the close-ups behind the same hotspots: flower3 in the
        // vase of p6, flower4 in the window of p27.
        p2.clips = {MirrorPiece{.item = "flower3", .box = corner(vaseAt)}, MirrorPiece{.item = "flower4", .box = corner(windowAt)}};

        const Box basketAt{90, 280, 160, 106};
        ViewRow p3{.view = 3, .kind = ViewKind::Main, .left = true, .caption = "The cellar", .look = A.place("cellar")};
        p3.hotspots = {{"mv20", 7, {390, 180, 130, 160}, "barrel", A.name("barrel")},
                       {"mv21", 8, {540, 250, 160, 124}, "crate", A.name("crate")},
                       {"mv22", 14, basketAt, "basket", A.name("basket")},
                       {"mv23", 15, {270, 240, 110, 130}, "sack", A.name("sack")},
                       {"mv24", 25, {90, 90, 150, 110}, "painting", A.name("painting")},
                       {"mv25", 26, {270, 110, 90, 82}, "colour lock", "set-a/lockplate-teal"}};
        // The last of the five flowers; its close-up is p14.
        p3.clips = {MirrorPiece{.item = "flower5", .box = corner(basketAt)}};
        // Only the three rooms are linked by arrows, in this order, and their left and right
        // settings above agree with it. The close-ups are reached through hotspots and p30 through
        // the icon's drop rule.
        L.chain = {1, 2, 3};

        // ---- drop rules ----
        L.rules = {{.view = 9, .stem = "flower", .count = 5, .effect = {.play = true}},
                   {.view = 16, .stem = "piece", .count = 6, .effect = {.play = true}},
                   {.view = 18, .item = "hammer", .effect = {.play = true}},
                   {.view = 28, .stem = "ball", .count = 8, .effect = {.play = true}},
                   {.view = 29, .item = "icon1", .effect = {.show = true, .go = 30}}};

        // ---- locks and their clues ----
        ViewRow p20 = closeUp(20, 1, "The grey lock: tap a wheel to turn it",
                              {wheelLock({.name = "greylock", .answers = {4, 2, 5, 3}, .gates = {"check1"}, .solved = "check2",
                                          .reward = "ball5", .symbols = {numbersTo(6)}},
                                         {.box = {150, 110, 500, 210}, .fill = 0x6a6e74})});
        // The wheels run from 1 to 10, so an answer is both a position and the number shown, and
        // the 10 is the last symbol on its wheel. Shortening the list would put the third answer
        // out of reach. The gate check3 is the flag of the tally board.
        ViewRow p24 = closeUp(24, 2, "The brass lock: tap a wheel to turn it",
                              {wheelLock({.name = "brasslock", .answers = {7, 4, 10}, .gates = {"check3"}, .solved = "check4",
                                          .reward = "ball6", .symbols = {numbersTo(10)}},
                                         {.box = {180, 110, 440, 210}, .fill = 0x9a7a30})});
        // Answers are positions in the colour list, counted from 1: 3 yellow, 6 purple, 4 green, 7
        // white, 5 blue, 2 orange. Red is on the wheels but in no answer. Reordering the list
        // changes the solution, so the answers would have to be worked out again. Six wheels of 84
        // take 504 of the 600 wide lock.
        ViewRow p26 = closeUp(26, 3, "The colour lock: tap a wheel to turn it",
                              {wheelLock({.name = "colourlock", .answers = {3, 6, 4, 7, 5, 2}, .gates = {"check5"}, .solved = "check6",
                                          .reward = "ball7", .symbols = {{"red", "orange", "yellow", "green", "blue", "purple", "white"}}},
                                         {.box = {100, 110, 600, 210}, .wheelW = 84, .fill = 0x3f5f8f})});
        // The digits are plain text, tied to the grey lock only by being the same as its answers
        // 4, 2, 5, 3. Its flag check1 is the gate of that lock.
        ViewRow p21 = closeUp(21, 1, "A note", {ArtPiece{"note", {200, 100, 400, 200}, paper("")},
                                                ArtPiece{"notehead", {200, 110, 400, 40}, paper("for the grey lock", 20)},
                                                ArtPiece{"notedigits", {220, 160, 360, 110}, paper("4   2   5   3", 44)}},
                              "check1");
        // Board and heading come first; the strokes are added below, once their looks are made.
        ViewRow p23 = closeUp(23, 1, "A tally board",
                              {ArtPiece{"board", {170, 90, 460, 240}, A.pic("slate")},
                               ArtPiece{"boardhead", {170, 96, 460, 36}, label("for the brass lock: count each column")}},
                              "check3");
        // The numbers pick the pictures, tally-7, tally-4 and tally-10, in the order of the brass
        // lock's wheels. Changing an answer means changing it here too and having a picture of
        // that name.
        std::vector<Look> tallies;
        for (int n : {7, 4, 10}) tallies.push_back(A.pic("tally-" + std::to_string(n)));  // chalk strokes in fives
        // The columns are spread over the slate's own x and width, 170 and 460. They cover y 150
        // to 300, below the heading, which ends at 132, and above the slate's lower edge at 330.
        add(p23.clips, spread("tally", tallies, 170, 460, 150, 130, 150));
        // The flag check5 of this view is the gate of the colour lock, so the painting comes
        // before the lock.
        ViewRow p25 = closeUp(25, 3, "A painting",
                              {ArtPiece{"canvas", {90, 90, 620, 240}, A.pic("canvas")},
                               ArtPiece{"canvashead", {90, 96, 620, 36}, label("six stripes, left to right")}},
                              "check5");
        // The order from left to right is the solution and must match the answers of p26. Each
        // daub also carries the colour's name, in the same words as the symbols on the wheels, so
        // the player need not tell the shades apart.
        add(p25.clips, spread("stripe", {daub(0xe8c830, "yellow"), daub(0x8a3fb0, "purple"), daub(0x3f9f4f, "green"),
                                         daub(0xf4f4f4, "white"), daub(0x3f6fd0, "blue"), daub(0xf08a30, "orange")},
                              90, 620, 150, 84, 160));

        // ---- the other clips ----
        ViewRow p9 = closeUp(9, 1, "The flower board: five flowers",
                             withSockets({.stem = "flower", .count = 5, .reward = "ball1", .box = {150, 100, 500, 230},
                                          .slots = row(5, 60, 60, 500, 30), .rewardBox = {215, 130, 70, 70},
                                          .look = A.pic("plaque")}));
        // The slots form one row across the board, so the width 540 is given twice, in the box and
        // in the row. The reward box depends on it as well: 235 plus half of 70 is 270, the
        // middle. The flower and ball boards follow the same pattern with 500 and 600.
        ViewRow p16 = closeUp(16, 1, "The piece board: six pieces",
                              withSockets({.stem = "piece", .count = 6, .reward = "ball2", .box = {130, 100, 540, 230},
                                           .slots = row(6, 60, 60, 540, 30), .rewardBox = {235, 130, 70, 70},
                                           .look = A.pic("plaque")}));
        // Everything in the level meets here, since the eight balls come from two boards, the jar,
        // the cupboard, the crate and three locks. The slots are 56 wide instead of 60, so eight
        // of them take 448 of the 600.
        ViewRow p28 = closeUp(28, 1, "The ball board: eight balls",
                              withSockets({.stem = "ball", .count = 8, .reward = "icon1", .box = {100, 100, 600, 230},
                                           .slots = row(8, 56, 56, 600, 30), .rewardBox = {265, 130, 70, 70},
                                           .look = A.pic("plaque")}));
        // The drop rule for the hammer names this view, and the item here must be the same one.
        // The three blows fall at frames 6, 16 and 26, inside the 35 of the clip, so a shorter
        // clip would need earlier blows.
        ViewRow p18 = closeUp(18, 2, "A stone jar: too hard for bare hands",
                              {StrikePiece{.name = "door1", .item = "hammer", .blowFrames = {6, 16, 26}, .frames = 35,
                                           .reward = "ball3", .box = {250, 90, 300, 240}, .rewardBox = {115, 90, 70, 70},
                                           .look = A.pic("jar")}});
        // The icon is laid here. Its drop rule then goes to view 30, where a second door of the
        // same make stands.
        ViewRow p29 = closeUp(29, 1, "The exit door: it wants an icon", {iconDoor("door1", {290, 70, 220, 270})});
        // No hotspot opens this view; the drop rule of the icon does. Its escape asks for
        // icon1_hitted, the flag of the icon. It gets its look here because the backdrop table
        // below does not list it.
        ViewRow p30{.view = 30, .kind = ViewKind::Final, .back = true, .escape = {{"icon1_hitted"}, ""}, .caption = "The way out",
                    .look = A.place("cu-hall-wall")};
        // Slightly larger than the door of p29, but centred on the same x: 280 plus 120 and 290
        // plus 110 are both 400.
        p30.clips = {iconDoor("fdoor", {280, 60, 240, 290})};
        // This ball needs neither an item nor a clue, only a tap in the right place. The tap box
        // is measured from the cupboard's corner: 80, 150 inside a box at 270, 90 is 350, 240 on
        // the screen.
        ViewRow p13 = closeUp(13, 2, "A cupboard",
                              {ClickPiece{.name = "cupboard", .hit = 1, .frames = 17, .reward = "ball4", .sound = TapSound::OnTap,
                                          .box = {270, 90, 260, 240}, .tap = {80, 150, 100, 60}, .rewardBox = {95, 80, 70, 70},
                                          .look = A.pic("cupboard-close")}});
        // The hit number differs from the cupboard's, and the flags list holds hit1 and hit2, one
        // for each. The tap box is a strip along the top, 240 of the lid's 280 wide.
        ViewRow p8 = closeUp(8, 3, "A crate",
                             {ClickPiece{.name = "crate", .hit = 2, .frames = 7, .reward = "ball8", .sound = TapSound::OnTap,
                                         .box = {260, 110, 280, 200}, .tap = {20, 20, 240, 60}, .rewardBox = {105, 100, 70, 70},
                                         .look = A.pic("crate-lid")}});

        // The things that items lie on, each used by one close-up below. Their boxes are on the
        // screen, so an item's box has to be chosen to match.
        Piece pot = ArtPiece{"pot", {300, 180, 200, 200}, A.pic("pot")};
        Piece shelf = ArtPiece{"shelf", {200, 230, 400, 30}, A.pic("plank")};
        Piece sill = ArtPiece{"sill", {220, 60, 360, 240}, A.pic("sill")};
        Piece rug = ArtPiece{"rug", {200, 170, 400, 150}, A.pic("rug")};
        Piece toolbox = ArtPiece{"toolbox", {240, 170, 320, 200}, A.pic("toolbox-inside")};
        Piece vase = ArtPiece{"vase", {320, 150, 160, 230}, A.pic("vase")};
        Piece books = ArtPiece{"books", {200, 100, 400, 60}, A.pic("books")};
        Piece desk = ArtPiece{"desk", {200, 200, 400, 170}, A.pic("desk")};
        Piece window = ArtPiece{"window", {250, 100, 300, 240}, A.pic("window")};
        Piece barrel = ArtPiece{"barrel", {320, 160, 160, 200}, A.pic("barrel")};
        Piece basket = ArtPiece{"basket", {270, 190, 260, 170}, A.pic("basket")};
        Piece sack = ArtPiece{"sack", {310, 160, 180, 200}, A.pic("sack")};
        // Shared by the pot and the basket, whose tops are at y 180 and 190. The flower covers y
        // 150 to 210 and so overlaps either rim; moving this box moves both flowers.
        const Box onTop{370, 150, 60, 60};
        ViewRow p4 = itemCloseUp(4, 1, "A flower pot", pot, {"flower1", onTop});
        // The piece ends at y 230, exactly where the plank begins, so it rests on the shelf.
        ViewRow p5 = itemCloseUp(5, 1, "A low shelf", shelf, {"piece1", {370, 170, 60, 60}});
        ViewRow p10 = itemCloseUp(10, 1, "The window sill", sill, {"flower2", {370, 230, 60, 60}});
        ViewRow p11 = itemCloseUp(11, 1, "The rug", rug, {"piece2", {370, 215, 60, 60}});
        // The hammer gets 80 by 80 where the other items have 60 by 60, and x 360 keeps its middle
        // at 400 like theirs.
        ViewRow p17 = itemCloseUp(17, 1, "A tool box", toolbox, {"hammer", {360, 130, 80, 80}});
        ViewRow p6 = itemCloseUp(6, 2, "A vase", vase, {"flower3", {370, 105, 60, 60}});
        ViewRow p12 = itemCloseUp(12, 2, "The book shelf", books, {"piece3", {370, 180, 60, 60}});
        ViewRow p22 = itemCloseUp(22, 2, "The desk", desk, {"piece4", {370, 160, 60, 60}});
        // The flower ends at y 340, the lower edge of the window picture, so the two have to be
        // moved together.
        ViewRow p27 = itemCloseUp(27, 2, "The window", window, {"flower4", {370, 280, 60, 60}});
        ViewRow p7 = itemCloseUp(7, 3, "A barrel", barrel, {"piece5", {370, 105, 60, 60}});
        ViewRow p14 = itemCloseUp(14, 3, "A basket", basket, {"flower5", onTop});
        ViewRow p15 = itemCloseUp(15, 3, "A sack", sack, {"piece6", {370, 220, 60, 60}});

        // The rows are copied, so later changes must go to L.views and not to p1 to p30. There is
        // no view 19: from p20 on, a row's position in the list no longer follows its number, and
        // a view has to be looked up by its number.
        L.views = {p1,  p2,  p3,  p4,  p5,  p6,  p7,  p8,  p9,  p10, p11, p12, p13, p14, p15,
                   p16, p17, p18, p20, p21, p22, p23, p24, p25, p26, p27, p28, p29, p30};
        // each close-up in front of the wall, floor or table of its room
        const std::pair<int, const char*> backdrops[] = {
            {4, "cu-hall-floor"},     {5, "cu-hall-wall"},     {6, "cu-study-floor"},    {7, "cu-cellar-floor"},
            {8, "cu-cellar-wall"},    {9, "cu-hall-wall"},     {10, "cu-hall-wall"},     {11, "cu-hall-floor"},
            {12, "cu-bookshelf"},     {13, "cu-study-wall"},   {14, "cu-cellar-floor"},  {15, "cu-cellar-floor"},
            {16, "cu-hall-wall"},     {17, "cu-hall-floor"},   {18, "cu-study-wall"},    {20, "cu-hall-wall"},
            {21, "cu-hall-table"},    {22, "cu-study-wall"},   {23, "cu-hall-wall"},     {24, "cu-study-wall"},
            {25, "cu-cellar-wall"},   {26, "cu-cellar-wall"},  {27, "cu-study-wall"},    {28, "cu-hall-wall"},
            {29, "cu-hall-wall"}};
        // Each backdrop is matched by view number and written into the level's own copy, replacing
        // the look the close-up had. The three rooms and p30 are not in the table and keep theirs.
        // A number that fits no view is passed over without a message, so a new close-up must be
        // given its entry by hand.
        for (auto& [view, name] : backdrops)
            for (auto& v : L.views)
                if (v.view == view) v.look = A.place(name);
        // Entries with a stem cover a whole family, those with an item a single thing. Only the
        // flowers are given colours, one for each of the five.
        L.itemArt = {{.item = "flower", .art = A.name("flower"), .colours = kFlowerFill},
                     {.item = "ball", .art = A.name("ball")},
                     {.item = "piece", .art = A.name("piece")},
                     {.item = "hammer", .art = A.name("hammer")},
                     {.item = "icon1", .art = A.name("icon")}};

        // ---- walkthrough ----
        L.walkthrough = {
            "1. Hall: read the note (4 2 5 3) and the tally board (7 4 10).",
            "2. Set the grey lock to 4 2 5 3; take ball 5 and lay it on the ball board.",
            "3. Take the flowers in the pot and on the window sill; lay them on the",
            "   flower board. Take the pieces on the shelf and the rug and lay them",
            "   on the piece board. Take the hammer from the tool box.",
            "4. Study: drop the hammer on the stone jar; take ball 3.",
            "5. Set the brass lock to 7 4 10 for ball 6; open the cupboard for ball 4.",
            "6. Take the flowers in the vase and the window, the piece on the book",
            "   shelf; back in the hall lay them and the three balls on their boards.",
            "7. Study: take the piece on the desk. Cellar: see the painting; set the",
            "   colour lock to yellow purple green white blue orange for ball 7.",
            "8. Lift the crate lid for ball 8; take the pieces in the barrel and the",
            "   sack and the flower in the basket.",
            "9. Hall: lay the last flower (ball 1) and the last three pieces (ball 2).",
            "10. Lay the four balls on the ball board; take the icon.",
            "11. Lay the icon in the exit door."};
        return L;
    }();
    // The object is static, so the reference stays good until the program ends.
    return L;
}

// The function is passed by name and not called here; it stands outside any namespace, so the bare
// name is enough.
ESCAPE_LEVEL_PACKAGE(munderil)
