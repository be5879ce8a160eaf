// Ulvenstow: a lighthouse keeper's house. Eight eyes open the eye board; six wheel locks and a click
// clip give the other plus signs; eight plus signs give the lever, and the lever works the key door.
#include "runtime/authoring.h"
#include "runtime/level_package.h"

namespace {
using namespace esc;
using namespace esc::rt;
using namespace esc::rt::authoring;

// Builds the data for one level on the first call and returns that same object from then on. Three
// main views hold hotspots that lead to close-ups. A clue close-up carries a check flag that a
// lock names as a gate, and locks, boards and a stuck hatch give the items that a later board or
// the door takes. Rows are made as locals, adjusted, then copied into the level near the end, so a
// change to a row must come before that copy. View numbers, item names and flag names tie the
// parts together and must agree wherever they appear.
const RoomArt A{"ulvenstow"};

// The key door, placed twice: phase one where the lever goes in, phase two in the final scene. Phase one
// keeps the pointer: leaving its view before the jump would strand the room with the lever spent.
KeyDoorPiece keyDoor(const std::string& name) {
    // One recipe serves both phases. In view 33 the clip runs to frame 9 and jumps to view 34,
    // whose escape names the label start; that label sits on frame 10, so phase two begins just
    // past the jump. The pointer goes off at 11, the win comes at 13 and the pointer returns at 89
    // of 90 frames. Renumbering the final view means changing jumpTo too. Designated fields must
    // keep the struct's declaration order or the code will not compile.
    return KeyDoorPiece{.name = name, .jumpFrame = 9, .jumpTo = 34, .phaseOneTakesPointer = true, .label = "start",
                        .labelFrame = 10, .winFrame = 13, .pointerOff = 11, .hides = {"back_btn"}, .pointerOn = 89,
                        .frames = 90, .box = {290, 70, 220, 280}, .look = A.pic("key-door")};
}

}  // namespace

const LevelData& ulvenstow() {
    // The lambda runs once, even if several threads make the first call together. The L inside it
    // is a separate local that hides the static one, so the assignments below fill the local and
    // the static is const from the moment it is set.
    static const LevelData L = [] {
        LevelData L;
        L.number = ESCAPE_LEVEL_NUMBER;  // from its registration line in levels/CMakeLists.txt
        L.name = "Ulvenstow";
        L.title = "Ulvenstow";
        // The eight plus signs add up as six from the locks (plus1 to plus6), one from the hatch
        // (plus7) and one from the eye board (plus8). Keep this text in step if a source is added
        // or dropped.
        L.instructions = instructions("Escape from the keeper's house at Ulvenstow.",
                                      {"Eight eyes, six locks and a hatch give eight plus signs;",
                                       "the plus signs give the lever that works the door."});
        L.options.moregamesOnScore = false;
        L.options.plainPlayAgain = false;

        // ---- flags ----
        L.flags = join({takenAndHitted(join({family("eye", 1, 8), family("plus", 1, 8), {"lever"}})), numbered("check", 1, 18),
                        {"hit1"}});

        // ---- item pictures: eyes and plus signs numbered, the lever as it is ----
        L.itemArt = {{.item = "eye", .art = "ulvenstow/eye"}, {.item = "plus", .art = "ulvenstow/plus"},
                     {.item = "lever", .art = "ulvenstow/lever"}};

        // ---- views: the things stand where they would, clear of the arrows, the back button and the top bar ----
        ViewRow p1{.view = 1, .kind = ViewKind::Main, .right = true, .caption = "The lamp room", .look = A.place("lamp-room")};
        // Named because both hotspot mv3 and the eye3 mirror use it: moving the spyglass here
        // moves the two together.
        const Box spyglass{90, 110, 130, 50};
        // two locks side by side: their names say which is which
        p1.hotspots = {{"mv1", 4, {80, 282, 110, 90}, "oil cans", "ulvenstow/oil-cans"},
                       {"mv2", 5, {620, 334, 100, 50}, "logbook", "ulvenstow/logbook"},
                       {"mv3", 6, spyglass, "spyglass", "ulvenstow/spyglass"},
                       {"mv4", 15, {250, 118, 56, 56}, "red tile", "set-e/tile-red"},
                       {"mv5", 18, {320, 126, 100, 40}, "colour strip", "ulvenstow/colour-strip"},
                       {"mv6", 22, {600, 90, 120, 70}, "a chart", "ulvenstow/chart"},
                       {"mv7", 23, {240, 232, 72, 81}, "eight lock", "ulvenstow/lock-eight", true},
                       {"mv8", 27, {330, 232, 72, 81}, "anchor lock", "ulvenstow/lock-anchor", true},
                       {"mv9", 29, {480, 262, 90, 110}, "a buoy", "ulvenstow/buoy"},
                       {"mv10", 31, {320, 340, 140, 50}, "floor hatch", "ulvenstow/hatch-small"},
                       {"mv11", 32, {440, 100, 150, 90}, "plus board", "ulvenstow/plus-board"},
                       {"mv12", 33, {620, 168, 100, 160}, "key door", "ulvenstow/key-door-small"}};
        // The item name must be the one view 6 uses for its eye, since that close-up is where eye3
        // is placed.
        p1.clips = {mirrorIn("eye3", spyglass, 28)};

        // Hotspot names run on from room to room: mv1 to mv12, mv13 to mv23, mv24 to mv30.
        // Together these thirty lead to views 4 to 33, one hotspot to a view. View 34 has none,
        // because the key door's jump leads there.
        ViewRow p2{.view = 2, .kind = ViewKind::Main, .left = true, .right = true, .caption = "The keeper's room",
                   .look = A.place("keepers-room")};
        // The colour lock has no other lock beside it in this room, so its entry goes without the
        // closing true that neighbouring locks carry.
        p2.hotspots = {{"mv13", 7, {80, 220, 200, 150}, "bunk", "ulvenstow/bunk"},
                       {"mv14", 8, {300, 300, 150, 80}, "sea chest", "ulvenstow/sea-chest"},
                       {"mv15", 13, {200, 100, 60, 56}, "a letter", "ulvenstow/letter"},
                       {"mv16", 16, {290, 116, 56, 56}, "green tile", "set-e/tile-green"},
                       {"mv17", 19, {380, 200, 72, 81}, "colour lock", "ulvenstow/lock-colour"},
                       {"mv18", 20, {470, 304, 80, 60}, "a diary", "ulvenstow/diary"},
                       {"mv19", 24, {370, 100, 80, 56}, "a postcard", "ulvenstow/postcard"},
                       {"mv20", 25, {610, 92, 110, 230}, "coat rack", "ulvenstow/coat-rack"},
                       {"mv21", 26, {482, 152, 50, 100}, "a bottle", "ulvenstow/bottle"},
                       {"mv22", 28, {80, 100, 100, 80}, "a flag", "ulvenstow/flag"},
                       {"mv23", 30, {610, 330, 110, 50}, "boots", "ulvenstow/boots"}};

        ViewRow p3{.view = 3, .kind = ViewKind::Main, .left = true, .caption = "The store", .look = A.place("store")};
        // three locks in a row: their names say which is which
        p3.hotspots = {{"mv24", 9, {300, 246, 72, 81}, "chart lock", "ulvenstow/lock-chart", true},
                       {"mv25", 10, {400, 246, 72, 81}, "letter lock", "ulvenstow/lock-letter", true},
                       {"mv26", 11, {80, 272, 150, 100}, "rope pile", "ulvenstow/rope-pile"},
                       {"mv27", 12, {280, 96, 180, 100}, "eye board", "ulvenstow/eye-board"},
                       {"mv28", 14, {500, 246, 72, 81}, "flag lock", "ulvenstow/lock-flag", true},
                       {"mv29", 17, {500, 120, 56, 56}, "blue tile", "set-e/tile-blue"},
                       {"mv30", 21, {80, 100, 160, 110}, "a net", "ulvenstow/net"}};
        // The rooms in walking order. The arrows in the rows agree with it: view 1 has only a
        // right arrow, view 2 has both and view 3 only a left one. A room added at either end
        // needs the old end row's missing arrow turned on.
        L.chain = {1, 2, 3};

        // ---- drop rules ----
        L.rules = {{.view = 12, .stem = "eye", .count = 8, .effect = {.play = true}},
                   {.view = 32, .stem = "plus", .count = 8, .effect = {.play = true}},
                   {.view = 33, .item = "lever", .effect = {.play = true}}};

        // ---- locks and their clues ----
        // the eight lock (plus 1) and the letter; two of its wheels stay on 1
        ViewRow p13 = closeUp(13, 2, "A letter", A.clueOn(headedNote("the eight lock, left to right", "3 5 1 7 7 1 5 3", 44), "card-letter"), "check1");
        // The gate check1 is the flag handed to the letter's close-up just above, and check2 is
        // this lock's own solved flag. Both names must lie in the range check1 to check18 declared
        // with the flags.
        ViewRow p23 = closeUp(23, 1, "The eight lock: tap a wheel to turn it",
                              lockInRow({.name = "eightlock", .answers = {3, 5, 1, 7, 7, 1, 5, 3}, .gates = {"check1"},
                                       .solved = "check2", .reward = "plus1"}, numbersTo(9), {.fill = 0x4a5a6a}));
        // the colour lock (plus 2): three tiles and the strip that orders them
        ViewRow p15 = closeUp(15, 1, "A red tile", colourTile(0xd03a3a, "red tile", "10", "set-e/tile", 0xfaf6ec, 0xf4f0e6), "check3");
        // The first colour must equal the green in the strip of view 18, as the colour is what
        // links a tile's number to its place in the lock.
        ViewRow p16 = closeUp(16, 2, "A green tile", colourTile(0x3f9f4f, "green tile", "4", "set-e/tile", 0xfaf6ec, 0x2a1d12), "check4");
        ViewRow p17 = closeUp(17, 3, "A blue tile", colourTile(0x3f6fd0, "blue tile", "7", "set-e/tile", 0xfaf6ec, 0xf4f0e6), "check5");
        // The order of this list is the order of the wheels. Swapping two colours here without
        // swapping the matching answers in view 19 would make the clue give a wrong code.
        ViewRow p18 = closeUp(18, 1, "A colour strip",
                              colourOrder("stripe", "the colour lock, left to right", {{0xd03a3a, "red"}, {0x3f9f4f, "green"}, {0x3f6fd0, "blue"}}),
                              "check6");
        // the order painted on a board: the heading dark, each colour a glazed square
        for (auto& piece : p18.clips) {
            // Taken by reference so that the edits reach the row itself. std::get throws
            // std::bad_variant_access if a piece is of another kind, so this loop counts on the
            // strip being made of ArtPiece alone.
            auto& a = std::get<ArtPiece>(piece);
            // The heading is found by name, the "stripe" prefix given above plus "head". With
            // another prefix it would fall through to the else branch and be drawn as a tile.
            if (a.name == "stripehead") a.look.textColor = Color::rgb(0x3a2816);
            else {
                // Only the art and the tint switch are replaced here; the colour that colourOrder
                // gave the piece is left as it was, and the tint lets one tile picture serve for
                // red, green and blue.
                a.look.art = "set-e/tile";
                a.look.tint = true;
            }
        }
        // Added after the loop, which would otherwise turn the plank into a tile as well, and put
        // at the front so that it comes before the pieces it carries.
        p18.clips.insert(p18.clips.begin(), ArtPiece{"plank", {140, 64, 520, 280}, A.pic("strip-board")});
        // The strip reads red, green, blue and the tiles say red 10, green 4, blue 7, which gives
        // 10 4 7. The wheels run to 12 because a wheel ending at 9 could not show the 10.
        ViewRow p19 = closeUp(19, 2, "The colour lock: tap a wheel to turn it",
                              lockInRow({.name = "colourlock", .answers = {10, 4, 7}, .gates = {"check3", "check4", "check5", "check6"},
                                       .solved = "check7", .reward = "plus2"}, numbersTo(12), {.fill = 0x5a3f6f}));
        // the chart lock (plus 3): a diary, a net and a chart
        ViewRow p20 = closeUp(20, 2, "A diary", A.clueOn(headedNote("chart lock: first and second", "4   7"), "card-diary"), "check8");
        ViewRow p21 = closeUp(21, 3, "A net with a tag", A.clueOn(headedNote("chart lock: third", "5"), "card-tag"), "check9");
        ViewRow p22 = closeUp(22, 1, "A chart", A.clueOn(headedNote("chart lock: fourth", "10"), "card-chart"), "check10");
        // Three clues fill four wheels: the diary gives 4 and 7, the net 5 and the chart 10. All
        // three check flags are listed as gates, so a clue added to this lock needs its flag here
        // as well.
        ViewRow p9 = closeUp(9, 3, "The chart lock: tap a wheel to turn it",
                             lockInRow({.name = "chartlock", .answers = {4, 7, 5, 10}, .gates = {"check8", "check9", "check10"},
                                      .solved = "check11", .reward = "plus3"}, numbersTo(12), {.fill = 0x3a5a6a}));
        // the anchor lock (plus 4) and the postcard
        ViewRow p24 = closeUp(24, 2, "A postcard", A.clueOn(headedNote("the anchor lock", "4   3   2"), "card-postcard"), "check12");
        ViewRow p27 = closeUp(27, 1, "The anchor lock: tap a wheel to turn it",
                              lockInRow({.name = "anchorlock", .answers = {4, 3, 2}, .gates = {"check12"}, .solved = "check13",
                                       .reward = "plus4"}, numbersTo(9), {.fill = 0x5a5f66}));
        // the letter lock (plus 5) and the bottle's label
        ViewRow p26 = closeUp(26, 2, "A bottle with a label", A.clueOn(headedNote("the letter lock", "W  A  T  E  R"), "card-label"), "check14");
        // The answers are places in the alphabet counted from A as 1, so W A T E R becomes 23 1 20
        // 5 18. The wheels need at least 23 letters to reach W.
        ViewRow p10 = closeUp(10, 3, "The letter lock: tap a wheel to turn it",
                              lockInRow({.name = "letterlock", .answers = {23, 1, 20, 5, 18}, .gates = {"check14"}, .solved = "check15",
                                       .reward = "plus5"}, lettersFrom('A', 26), {.fill = 0x4a6a4a}));
        // the flag lock (plus 6): a flag and a buoy
        ViewRow p28 = closeUp(28, 2, "A flag", A.clueOn(headedNote("flag lock: left wheel", "8"), "card-flag"), "check16");
        ViewRow p29 = closeUp(29, 1, "A buoy", A.clueOn(headedNote("flag lock: right wheel", "5"), "card-buoy"), "check17");
        // The flag gives the left wheel and the buoy the right one, so the answers must stay in
        // the order 8, 5.
        ViewRow p14 = closeUp(14, 3, "The flag lock: tap a wheel to turn it",
                              lockInRow({.name = "flaglock", .answers = {8, 5}, .gates = {"check16", "check17"}, .solved = "check18",
                                       .reward = "plus6"}, numbersTo(9), {.fill = 0x8a4a4a}));

        // ---- the hatch (plus 7), the eyes, the boards and the key door ----
        ClickPiece hatch = stuckPart({.name = "hatch", .hit = 1, .frames = 10, .reward = "plus7", .sound = TapSound::OnTap},
                                     states({}, "ulvenstow/hatch", "ulvenstow/hatch-open", 10));
        // Set before the close-up below is built, since that row takes its own copy of the hatch
        // and a later change here would not reach it.
        hatch.rewardBox = {115, 110, 70, 70};  // down in the hole under the lifted hatch
        ViewRow p31 = closeUp(31, 1, "A floor hatch: it is stuck", {hatch});
        // The 110 by 90 repeats the size of the oil cans' hotspot in the lamp room, and the rows
        // below do the same for their things, so the large picture keeps the shape of the small
        // one. These rows name their wall here and so are left out of the wall loops further down.
        ViewRow p4 = A.itemOnLarge(4, 1, "Oil cans", "eye1", "lamp-close", "oil-cans", 110, 90, 0.72, 0.3);
        ViewRow p5 = A.itemOnLarge(5, 1, "The logbook", "eye2", "lamp-close", "logbook", 100, 50, 0.5, 0.3);
        ViewRow p6 = A.itemOnLarge(6, 1, "A spyglass", "eye3", "lamp-close", "spyglass", 130, 50, 0.45, 0.1);
        ViewRow p7 = A.itemOnLarge(7, 2, "The bunk", "eye4", "keeper-close", "bunk", 200, 150, 0.6, 0.42);
        ViewRow p8 = A.itemOnLarge(8, 2, "A sea chest", "eye5", "keeper-close", "sea-chest", 150, 80, 0.3, 0.1);
        ViewRow p25 = A.itemOnLarge(25, 2, "A coat rack", "eye6", "keeper-close", "coat-rack", 110, 230, 0.74, 0.4);
        ViewRow p30 = A.itemOnLarge(30, 2, "Sea boots", "eye7", "keeper-close", "boots", 110, 50, 0.5, 0.2);
        ViewRow p11 = A.itemOnLarge(11, 3, "A rope pile", "eye8", "store-close", "rope-pile", 150, 100, 0.5, 0.3);
        // The stem and count must match the drop rule for view 12 and the eye family in the flags.
        // With a count of 9, for example, the board would want an eye that no view gives.
        ViewRow p12 = closeUp(12, 3, "The eye board: eight eyes", {rowBoard("eye", 8, "plus8", A.pic("set-e/board"))});
        // Works like the eye board but is fed by all the other puzzles, plus8 from that board
        // among them, so the lever comes last of the items.
        ViewRow p32 = closeUp(32, 1, "The plus board: eight plus signs", {rowBoard("plus", 8, "lever", A.pic("set-e/board"))});
        // where the lever goes in: a slot in the door's iron
        ViewRow p33 = closeUp(33, 1, "The key door: it wants a lever",
                              {keyDoor("door1"), ArtPiece{"leversocket", {380, 90, 40, 90}, A.pic("lever-socket")}});
        // The number must equal jumpTo in keyDoor. The escape rests on lever_hitted, so the lever
        // has to be used in view 33 before this scene counts as the way out.
        ViewRow p34{.view = 34, .kind = ViewKind::Final, .escape = {{"lever_hitted"}, "start"}, .caption = "The way out"};
        p34.clips = {keyDoor("fdoor")};
        // the other close-ups stand before the wall of their room
        for (ViewRow* r : {&p15, &p18, &p22, &p23, &p27, &p29, &p31, &p32, &p33, &p34}) r->look = A.place("lamp-close");
        // The lists hold pointers so that the assignment changes the named rows; a list of rows
        // would hold copies. A new close-up made with closeUp has to be added to the list of its
        // room.
        for (ViewRow* r : {&p13, &p16, &p19, &p20, &p24, &p26, &p28}) r->look = A.place("keeper-close");
        for (ViewRow* r : {&p9, &p10, &p12, &p14, &p17, &p21}) r->look = A.place("store-close");

        // The braces copy the rows, so edits to p1 to p34 after this point would be lost. The rows
        // stand in view-number order.
        L.views = {p1,  p2,  p3,  p4,  p5,  p6,  p7,  p8,  p9,  p10, p11, p12, p13, p14, p15, p16, p17,
                   p18, p19, p20, p21, p22, p23, p24, p25, p26, p27, p28, p29, p30, p31, p32, p33, p34};

        // ---- walkthrough ----
        L.walkthrough = {
            "1. Lamp room: eyes by the oil cans, the logbook and the spyglass.",
            "   Keeper's room: on the bunk, the sea chest, the coat rack and the boots.",
            "   Store: in the rope pile.",
            "2. Store: lay the eight eyes on the eye board; take plus 8.",
            "3. Keeper's room: the letter gives 3 5 1 7 7 1 5 3. Lamp room: set the",
            "   eight lock, leaving its third and sixth wheels on 1; take plus 1.",
            "4. Red tile 10 (lamp room), green tile 4 (keeper's room), blue tile 7",
            "   (store); the lamp room's strip orders them red, green, blue.",
            "   Keeper's room: set the colour lock to 10 4 7; take plus 2.",
            "5. Diary 4 7 (keeper's room), net 5 (store), chart 10 (lamp room).",
            "   Store: set the chart lock to 4 7 5 10; take plus 3.",
            "6. Keeper's room: the postcard gives 4 3 2. Lamp room: set the anchor",
            "   lock; take plus 4.",
            "7. Keeper's room: the bottle says WATER. Store: set the letter lock;",
            "   take plus 5.",
            "8. Flag 8 (keeper's room), buoy 5 (lamp room). Store: set the flag lock",
            "   to 8 5; take plus 6.",
            "9. Lamp room: pull the floor hatch's ring; take plus 7.",
            "10. Lamp room: lay the eight plus signs on the plus board; take the lever.",
            "11. Lamp room: put the lever in the key door."};
        return L;
    }();
    return L;
}

// Takes the function's bare name, so renaming ulvenstow() means changing this line too.
ESCAPE_LEVEL_PACKAGE(ulvenstow)
