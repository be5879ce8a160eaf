// Tervannick: a mill house. Six yellows give a green, four greens a pink; four clue-gated locks give
// four violets, the violets the second pink; the two pinks on the door lead out.
#include "runtime/authoring.h"
#include "runtime/level_package.h"

namespace {
using namespace esc;
using namespace esc::rt;
using namespace esc::rt::authoring;

// Describes the level as data: three rooms, the close-ups behind their hotspots and the closing
// scene. Items climb from board to board: a drop rule counts one colour family, and the filled
// board gives an item of another family, until both pinks lie on the door. Clue views carry check
// flags, which the locks list as gates before they give up a green or a violet. The door has its
// own function because two views need the same one. Names and view numbers are matched as plain
// text and numbers, so each must agree in every place that uses it.
const RoomArt A{"tervannick"};

// Builds the door for view 29 and for the closing scene, view 30; only the name differs, and a box
// moved here moves in both. The slots are measured from the door's corner: the first spans 40 to
// 100, the second 140 to 200, so 40 is left at either side of the 240 width and between them.
DoorPiece pinkDoor(const std::string& name) {
    const Box box{280, 70, 240, 280};
    return exitDoor(name, {"pink1", "pink2"}, box, {{40, 40, 60, 60}, {140, 40, 60, 60}},
                    {.pointerOff = 3, .hidesBack = true, .win = 5, .last = 90}, A.pic("door"));
}

}  // namespace

const LevelData& tervannick() {
    // Built once, on the first call, and returned by reference from then on. The lambda captures
    // nothing: A and pinkDoor live at namespace scope, and the L inside it is a local object that
    // hides the static being initialised.
    static const LevelData L = [] {
        LevelData L;
        L.number = ESCAPE_LEVEL_NUMBER;  // from its registration line in levels/CMakeLists.txt
        L.name = "Tervannick";
        L.title = "Tervannick";
        L.instructions = instructions("Escape from the mill house at Tervannick.",
                                      {"Six yellows give a green; four greens give a pink.",
                                       "Four violets give the other pink; two pinks open the door."});
        L.options.moregamesOnScore = false;
        L.options.plainPlayAgain = false;

        // ---- flags ----
        L.flags = join({takenAndHitted(join({family("yellow", 1, 6), family("green", 1, 4), family("pink", 1, 2),
                                             family("violet", 1, 4)})),
                        numbered("check", 1, 14)});

        // ---- item pictures: gems in their family's colour, numbered ----
        L.itemArt = {{.item = "yellow", .art = "set-e/gem", .colours = std::vector<uint32_t>(6, 0xf0d040)},
                     {.item = "green", .art = "set-e/gem", .colours = std::vector<uint32_t>(4, 0x4ab04a)},
                     {.item = "pink", .art = "set-e/gem", .colours = std::vector<uint32_t>(2, 0xf080b8)},
                     {.item = "violet", .art = "set-e/gem", .colours = std::vector<uint32_t>(4, 0x9a6ad0)}};

        // ---- views: the things stand where they would, clear of the arrows, the back button and the top bar ----
        ViewRow p1{.view = 1, .kind = ViewKind::Main, .right = true, .caption = "The mill room", .look = A.place("mill-room")};
        // Named boxes serve both the hotspot and the mirrored yellow in the room. Their sizes are
        // written again in the itemOnLarge calls for views 4 and 5, 100 by 110 and 130 by 120, so
        // a resized thing has to be changed there too.
        const Box sack{80, 262, 100, 110}, bin{190, 252, 130, 120};
        p1.hotspots = {{"mv1", 4, sack, "flour sack", "tervannick/flour-sack"},
                       {"mv2", 5, bin, "grain bin", "tervannick/grain-bin"},
                       {"mv3", 10, {300, 96, 150, 90}, "yellow board", "tervannick/board-yellow"},
                       {"mv4", 15, {470, 96, 150, 90}, "green board", "tervannick/board-green"},
                       {"mv5", 17, {96, 120, 90, 70}, "a slate", "tervannick/slate"},
                       {"mv6", 22, {200, 128, 56, 56}, "a tile", "set-e/tile-blue"},
                       // two locks side by side: their names say which is which
                       {"mv7", 25, {350, 247, 72, 81}, "iron lock", "tervannick/lock-iron", true},
                       {"mv8", 27, {450, 247, 72, 81}, "quiet lock", "tervannick/lock-quiet", true},
                       {"mv9", 29, {590, 196, 120, 180}, "pink door", "tervannick/door-small"}};
        p1.clips = {mirrorIn("yellow1", sack), mirrorIn("yellow2", bin)};

        ViewRow p2{.view = 2, .kind = ViewKind::Main, .left = true, .right = true, .caption = "The kitchen", .look = A.place("kitchen")};
        const Box oven{80, 200, 160, 170}, rack{300, 100, 150, 90}, tub{450, 284, 140, 90};
        // Each second field is a view number, and that view is built with this room's number, 2,
        // as its second argument. The copper and letter locks are 72 wide and start at 262 and
        // 352, so only 18 separates them, and both have their names shown.
        p2.hotspots = {{"mv10", 6, oven, "bread oven", "tervannick/bread-oven"},
                       {"mv11", 7, {262, 247, 72, 81}, "copper lock", "tervannick/lock-copper", true},
                       {"mv12", 11, rack, "spice rack", "tervannick/spice-rack"},
                       {"mv13", 14, {352, 247, 72, 81}, "letter lock", "tervannick/lock-letter", true},
                       {"mv14", 16, {478, 110, 60, 76}, "a recipe", "tervannick/recipe"},
                       {"mv15", 20, tub, "wash tub", "tervannick/wash-tub"},
                       {"mv16", 21, {566, 120, 56, 56}, "a tile", "set-e/tile-red"},
                       {"mv17", 24, {640, 96, 90, 100}, "a sampler", "tervannick/sampler"},
                       {"mv18", 26, {190, 96, 70, 90}, "a calendar", "tervannick/calendar"}};
        // Item numbers do not follow the rooms: yellows 3 and 6 are here, 4 and 5 in the loft.
        // What counts is that each number is handed out by one view, because the yellow board
        // waits for all six.
        p2.clips = {mirrorIn("yellow3", oven), mirrorIn("yellow6", rack), mirrorIn("green3", tub)};

        ViewRow p3{.view = 3, .kind = ViewKind::Main, .left = true, .caption = "The loft", .look = A.place("loft")};
        const Box bale{80, 262, 170, 110}, rope{270, 302, 110, 70}, chest{540, 280, 170, 100};
        p3.hotspots = {{"mv19", 8, bale, "hay bale", "tervannick/hay-bale"},
                       {"mv20", 9, rope, "rope coil", "tervannick/rope-coil"},
                       {"mv21", 12, {420, 222, 72, 81}, "tile lock", "tervannick/lock-tile"},
                       {"mv22", 13, {300, 100, 160, 70}, "a sign", "tervannick/sign"},
                       {"mv23", 18, chest, "tool chest", "tervannick/tool-chest"},
                       {"mv24", 19, {90, 120, 160, 60}, "a chalk mark", "tervannick/chalk-beam"},
                       {"mv25", 23, {500, 124, 56, 56}, "a tile", "set-e/tile-white"},
                       {"mv26", 28, {580, 104, 150, 90}, "violet board", "tervannick/board-violet"}};
        p3.clips = {mirrorIn("yellow4", bale), mirrorIn("yellow5", rope), mirrorIn("green2", chest)};
        // The chain agrees with the rooms' left and right fields: the mill room opens only to the
        // right, the kitchen both ways, the loft only to the left.
        L.chain = {1, 2, 3};

        // ---- drop rules ----
        L.rules = {{.view = 10, .stem = "yellow", .count = 6, .effect = {.play = true}},
                   {.view = 15, .stem = "green", .count = 4, .effect = {.play = true}},
                   {.view = 28, .stem = "violet", .count = 4, .effect = {.play = true}},
                   {.view = 29, .stem = "pink", .count = 2, .effect = {.go = 30}}};

        // ---- locks and their clues ----
        // the letter lock (green 4): the sign in the loft; its middle letter is the wheels' first
        ViewRow p13 = closeUp(13, 3, "A sign over the loft door", A.clueOn(headedNote("the letter lock", "W  A  Y"), "card-sign"), "check1");
        // Answers are positions counted from 1 at A, so W A Y is 23, 1, 25. The wheels start on A,
        // so the middle one is right before it is touched. A wheel turned past its letter does not
        // come round again; the player has to leave the view and return.
        ViewRow p14 = closeUp(14, 2, "The letter lock: tap a wheel to turn it",
                              lockInRow({.name = "letterlock", .answers = {23, 1, 25}, .gates = {"check1"}, .solved = "check2",
                                            .reward = "green4"}, lettersFrom('A', 26), {.fill = 0x4a6a4a}));
        // the iron lock (violet 1): a recipe and a slate, two wheels and one
        ViewRow p16 = closeUp(16, 2, "A recipe", A.clueOn(headedNote("iron lock: first and second", "5   7"), "card-recipe"), "check3");
        ViewRow p17 = closeUp(17, 1, "A slate", A.clueOn(headedNote("iron lock: third", "9"), "card-slate", true), "check4");
        // Two clues in two rooms serve this lock, so its gates list both: check3 from the recipe,
        // which gives 5 and 7, and check4 from the slate, which gives 9. With only one of them
        // seen the lock still waits.
        ViewRow p25 = closeUp(25, 1, "The iron lock: tap a wheel to turn it",
                              lockInRow({.name = "ironlock", .answers = {5, 7, 9}, .gates = {"check3", "check4"}, .solved = "check5",
                                            .reward = "violet1"}, numbersTo(9), {.fill = 0x5a5f66}));
        // the copper lock (violet 2): a chalk mark in the loft
        ViewRow p19 = closeUp(19, 3, "A chalk mark on a beam", A.clueOn(headedNote("copper lock", "4   7   3"), "card-beam", true), "check6");
        // The chalk mark's view carries check6 and this lock asks for it. The digits 4 7 3 stand
        // both in the mark's text and in the answers, and have to stay the same.
        ViewRow p7 = closeUp(7, 2, "The copper lock: tap a wheel to turn it",
                             lockInRow({.name = "copperlock", .answers = {4, 7, 3}, .gates = {"check6"}, .solved = "check7",
                                           .reward = "violet2"}, numbersTo(9), {.fill = 0x9a5a30}));
        // the tile lock (violet 3): three coloured tiles and the sampler that orders them
        ViewRow p21 = closeUp(21, 2, "A red tile", colourTile(0xd03a3a, "red tile", "4", "set-e/tile", 0xfaf6ec, 0x2a1d12), "check8");
        ViewRow p22 = closeUp(22, 1, "A blue tile", colourTile(0x3f6fd0, "blue tile", "3", "set-e/tile", 0xfaf6ec, 0x2a1d12), "check9");
        // The last two colours are swapped here: red and blue take the light one first and the
        // dark one second, white takes the dark one first. A light digit would hardly show on
        // 0xf0f0f0.
        ViewRow p23 = closeUp(23, 3, "A white tile", colourTile(0xf0f0f0, "white tile", "5", "set-e/tile", 0x1a1208, 0xf4f0e6), "check10");
        // The order of this list is the order of the tile lock's wheels: red 4, blue 3, white 5
        // gives the answers 4, 3, 5. Swapping two colours here without swapping the answers would
        // make the clue wrong. The colour values repeat those of the three tiles, so that the
        // player can match them.
        ViewRow p24 = closeUp(24, 2, "A sampler",
                              colourOrder("stitch", "the tile lock, left to right", {{0xd03a3a, "red"}, {0x3f6fd0, "blue"}, {0xf0f0f0, "white"}}),
                              "check11");
        // the order is stitched on linen: the heading in dark thread, each colour a stitched square
        for (auto& piece : p24.clips) {
            auto& a = std::get<ArtPiece>(piece);
            // The heading is told apart by its name, which starts with the stem stitch passed to
            // colourOrder. With another stem this test would miss it, and the heading would get
            // the tile picture as well.
            if (a.name == "stitchhead") a.look.textColor = Color::rgb(0x3a2816);
            else {
                // Only the art and the tint flag change; the rest of the look stays as colourOrder
                // made it. Tinting lets one tile picture serve for red, blue and white.
                a.look.art = "set-e/tile";
                a.look.tint = true;
            }
        }
        // The linen goes in at the front of the list so that the stitches lie over it. It has to
        // be added after the loop, which would otherwise take it for a colour and give it the tile
        // picture.
        p24.clips.insert(p24.clips.begin(), ArtPiece{"linen", {140, 64, 520, 280}, A.pic("sampler-big")});
        // All four clues are gates: three tiles for the numbers and the sampler, check11, for
        // their order. The digits alone would leave six possible orders.
        ViewRow p12 = closeUp(12, 3, "The tile lock: tap a wheel to turn it",
                              lockInRow({.name = "tilelock", .answers = {4, 3, 5},
                                            .gates = {"check8", "check9", "check10", "check11"}, .solved = "check12",
                                            .reward = "violet3"}, numbersTo(9), {.fill = 0x5a3f6f}));
        // the quiet lock (violet 4): a calendar page; it makes no sound at all
        ViewRow p26 = closeUp(26, 2, "A calendar page", A.clueOn(headedNote("quiet lock", "5   2   4"), "card-calendar"), "check13");
        // Silence takes two settings, one for the opening and one for the presses; with either
        // left out the lock would still be heard at that moment.
        ViewRow p27 = closeUp(27, 1, "The quiet lock: tap a wheel to turn it",
                              lockInRow({.name = "quietlock", .answers = {5, 2, 4}, .gates = {"check13"}, .solved = "check14",
                                            .reward = "violet4", .silentOpening = true, .silentPresses = true}, numbersTo(9), {.fill = 0x3a4a5a}));

        // ---- the other clips ----
        ViewRow p4 = A.itemOnLarge(4, 1, "A flour sack", "yellow1", "mill-close", "flour-sack", 100, 110, 0.5, 0.16, 260);
        // The two whole numbers after the art name are the thing's size in the room, here the
        // bin's 130 by 120, and the two fractions place the item as shares of the thing's picture.
        ViewRow p5 = A.itemOnLarge(5, 1, "A grain bin", "yellow2", "mill-close", "grain-bin", 130, 120, 0.72, 0.06, 260);
        ViewRow p6 = A.itemOnLarge(6, 2, "The bread oven", "yellow3", "kitchen-close", "bread-oven", 160, 170, 0.5, 0.74, 260);
        ViewRow p11 = A.itemOnLarge(11, 2, "A spice rack", "yellow6", "kitchen-close", "spice-rack", 150, 90, 0.5, 0.38, 260);
        ViewRow p20 = A.itemOnLarge(20, 2, "A wash tub", "green3", "kitchen-close", "wash-tub", 140, 90, 0.42, 0.26, 260);
        ViewRow p8 = A.itemOnLarge(8, 3, "A hay bale", "yellow4", "loft-close", "hay-bale", 170, 110, 0.56, 0.14, 260);
        ViewRow p9 = A.itemOnLarge(9, 3, "A rope coil", "yellow5", "loft-close", "rope-coil", 110, 70, 0.5, 0.5, 260);
        ViewRow p18 = A.itemOnLarge(18, 3, "A tool chest", "green2", "loft-close", "tool-chest", 170, 100, 0.3, 0.14, 260);
        // The 6 must equal the count in the drop rule for view 10, and the same holds for the 4 of
        // views 15 and 28. The rewards fix the order of play: green1 comes from this board, so the
        // green board cannot be filled before it.
        ViewRow p10 = closeUp(10, 1, "The yellow board: six yellows", {rowBoard("yellow", 6, "green1", A.pic("set-e/board"))});
        ViewRow p15 = closeUp(15, 1, "The green board: four greens", {rowBoard("green", 4, "pink1", A.pic("set-e/board"))});
        ViewRow p28 = closeUp(28, 3, "The violet board: four violets", {rowBoard("violet", 4, "pink2", A.pic("set-e/board"))});
        ViewRow p29 = closeUp(29, 1, "The pink door: two pinks", {pinkDoor("door1")});
        // The escape condition names the hitted flags of both pinks instead of a check flag, so
        // the rule on view 29 only has to lead here. These flags exist because the pink family
        // goes through takenAndHitted; a third pink would need its flag added here.
        ViewRow p30{.view = 30, .kind = ViewKind::Final, .escape = {{"pink1_hitted", "pink2_hitted"}, ""}, .caption = "The way out"};
        p30.clips = {pinkDoor("fdoor")};
        // close-ups without a thing of their own stand before the wall of their room
        for (ViewRow* r : {&p10, &p15, &p17, &p22, &p25, &p27, &p29, &p30}) r->look = A.place("mill-close");
        // The loop works through pointers so that the rows themselves change; looping over copies
        // would lose the look. Each list holds views of one room, so a new close-up without its
        // own backdrop belongs in the list of its room.
        for (ViewRow* r : {&p7, &p14, &p16, &p21, &p24, &p26}) r->look = A.place("kitchen-close");
        for (ViewRow* r : {&p12, &p13, &p19, &p23, &p28}) r->look = A.place("loft-close");

        // The rows are copied here, which is why the backdrops have to be set before this point.
        // The list runs in view-number order, p1 to p30.
        L.views = {p1,  p2,  p3,  p4,  p5,  p6,  p7,  p8,  p9,  p10, p11, p12, p13, p14, p15,
                   p16, p17, p18, p19, p20, p21, p22, p23, p24, p25, p26, p27, p28, p29, p30};

        // ---- walkthrough ----
        L.walkthrough = {
            "1. Mill room: yellows in the flour sack and the grain bin. Kitchen: by the",
            "   bread oven and the spice rack; green 3 by the wash tub. Loft: yellows on",
            "   the hay bale and the rope coil; green 2 on the tool chest.",
            "2. Mill room: lay the six yellows on the yellow board; take green 1.",
            "3. Loft: the sign says WAY. Kitchen: set the letter lock to W A Y (leave",
            "   the middle wheel on A: if it moves on, leave and come back);",
            "   take green 4.",
            "4. Mill room: lay the four greens on the green board; take pink 1.",
            "5. Kitchen: the recipe gives 5 7; mill room: the slate gives 9.",
            "   Mill room: set the iron lock to 5 7 9; take violet 1.",
            "6. Loft: the chalk mark gives 4 7 3. Kitchen: set the copper lock;",
            "   take violet 2.",
            "7. Red tile 4 (kitchen), blue tile 3 (mill room), white tile 5 (loft); the",
            "   kitchen's sampler orders them red, blue, white.",
            "   Loft: set the tile lock to 4 3 5; take violet 3.",
            "8. Kitchen: the calendar gives 5 2 4. Mill room: set the quiet lock;",
            "   take violet 4.",
            "9. Loft: lay the four violets on the violet board; take pink 2.",
            "10. Mill room: lay both pinks on the pink door."};
        // The steps above repeat the lock answers and the places of the items in words, and
        // nothing ties them to the values in the code, so they have to be kept in step by hand.
        return L;
    }();
    return L;
}

ESCAPE_LEVEL_PACKAGE(tervannick)
