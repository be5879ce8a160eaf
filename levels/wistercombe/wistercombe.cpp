// Wistercombe: a house in a combe. A counter lock, a letter lock and a switch grid give three pinks,
// the pinks a diamond; the steel breaks a crate that tells a lock's numbers; three locks and six balls
// give four violets, the violets the second diamond; two diamonds open the way out.
#include "runtime/authoring.h"
#include "runtime/level_package.h"

namespace {
using namespace esc;
using namespace esc::rt;
using namespace esc::rt::authoring;

const RoomArt A{"wistercombe"};

// The faces of a grid cell: blank, then one, two and three strokes. Four faces, so a cell pressed once
// too often shows a wrong face until the view is entered again.
const std::vector<std::string> kCellFaces{"", "I", "II", "III"};

// Makes the same door for two views: view 27, where the diamonds are dropped, and view 28, the
// final view that the drop leads to. Sharing box, slots and picture keeps the door in place when
// one view follows the other; only the clip name differs. The slots mirror each other across the
// door: 40 free on the left and 240 - 140 - 60 = 40 on the right.
DoorPiece diamondDoor(const std::string& name) {
    return exitDoor(name, {"diamond1", "diamond2"}, {280, 70, 240, 280}, {{40, 40, 60, 60}, {140, 40, 60, 60}},
                    {.pointerOff = 3, .hidesBack = true, .win = 12, .last = 90},
                    A.pic("door"));
}

}  // namespace

// The flags, pictures, drop rules and boards repeat the family sizes between them: 3 pinks, 4
// violets, 6 balls, 2 diamonds. Only the stem strings tie them together, so a family that grows
// has to grow in each of these places. Of the eleven check flags six mean a lock is solved and
// five that its clue was seen; the sixth lock, the iron one, waits for steel1_hitted instead of a
// clue flag.
const LevelData& wistercombe() {
    static const LevelData L = [] {
        LevelData L;
        L.number = ESCAPE_LEVEL_NUMBER;  // from its registration line in levels/CMakeLists.txt
        L.name = "Wistercombe";
        L.title = "Wistercombe";
        L.instructions = instructions("Escape from the house at Wistercombe.",
                                      {"Three pinks give one diamond; four violets give the other.",
                                       "Two diamonds open the door."});
        L.options.moregamesOnScore = true;
        L.options.plainPlayAgain = false;

        // ---- flags ----
        L.flags = join({takenAndHitted(join({family("pink", 1, 3), {"steel1"}, family("violet", 1, 4), family("ball", 1, 6),
                                             family("diamond", 1, 2)})),
                        numbered("check", 1, 11)});

        // ---- item pictures: gems and balls in their family's colour, numbered; the steel bar ----
        L.itemArt = {{.item = "pink", .art = "set-e/gem", .colours = std::vector<uint32_t>(3, 0xf080b8)},
                     {.item = "violet", .art = "set-e/gem", .colours = std::vector<uint32_t>(4, 0x9a6ad0)},
                     {.item = "diamond", .art = "set-e/diamond"},
                     {.item = "ball", .art = "wistercombe/ball", .colours = std::vector<uint32_t>(6, 0x4a8ad0)},
                     {.item = "steel1", .art = "wistercombe/steel-bar"}};

        // ---- views (there is no p15): the things stand where they would, clear of the arrows, the back
        // button and the top bar ----
        ViewRow p1{.view = 1, .kind = ViewKind::Main, .right = true, .caption = "The front room", .look = A.place("front-room")};
        // The box has a name because two things use it: the hotspot mv6 and the mirror of the
        // steel bar in this room's clips. Moving the rack here moves both.
        const Box rack{500, 96, 150, 110};
        // The hotspots mv1 to mv23 open the close-ups, one each. View 28 has none and is entered
        // through the drop rule for view 27. Things that come close still keep apart: the note
        // ends at y 190 + 56 = 246 and the crate below it starts at 258, though both cover x 420
        // to 480.
        p1.hotspots = {{"mv1", 4, {90, 100, 120, 80}, "a tally", "wistercombe/tally"},
                       {"mv2", 7, {250, 240, 72, 81}, "counter lock", "wistercombe/lock-counter"},
                       {"mv3", 10, {230, 96, 150, 90}, "pink board", "wistercombe/pink-board"},
                       {"mv4", 12, {344, 258, 140, 100}, "nailed crate", "wistercombe/crate"},
                       {"mv5", 17, {420, 190, 60, 56}, "a note", "wistercombe/note"},
                       {"mv6", 19, rack, "tool rack", "wistercombe/tool-rack"},
                       {"mv7", 20, {80, 224, 140, 140}, "rocking chair", "wistercombe/rocking-chair"},
                       {"mv8", 26, {500, 250, 150, 90}, "violet board", "wistercombe/violet-board"}};
        p1.clips = {mirrorIn("steel1", rack, 34)};

        ViewRow p2{.view = 2, .kind = ViewKind::Main, .left = true, .right = true, .caption = "The back room", .look = A.place("back-room")};
        // three locks in a row: their names say which is which
        p2.hotspots = {{"mv9", 6, {90, 300, 110, 70}, "a stone", "wistercombe/stone"},
                       {"mv10", 9, {250, 244, 72, 81}, "letter lock", "wistercombe/lock-letter", true},
                       {"mv11", 13, {340, 244, 72, 81}, "iron lock", "wistercombe/lock-iron", true},
                       {"mv12", 18, {430, 244, 72, 81}, "four lock", "wistercombe/lock-four", true},
                       {"mv13", 21, {86, 172, 130, 110}, "laundry basket", "wistercombe/laundry-basket"},
                       {"mv14", 22, {510, 292, 100, 80}, "coal scuttle", "wistercombe/coal-scuttle"},
                       {"mv15", 27, {620, 180, 110, 170}, "diamond door", "wistercombe/door-small"}};

        ViewRow p3{.view = 3, .kind = ViewKind::Main, .left = true, .caption = "The garret", .look = A.place("garret")};
        // The trailing true is set on the two locks here and on the three in the back room, where
        // locks stand side by side; the front room's single lock goes without it. Plates 72 wide
        // stand 90 apart, which leaves 18 between them.
        p3.hotspots = {{"mv16", 5, {80, 270, 170, 100}, "old trunk", "wistercombe/old-trunk"},
                       {"mv17", 8, {110, 110, 90, 100}, "a drawing", "wistercombe/drawing"},
                       {"mv18", 11, {290, 240, 72, 81}, "pink grid", "wistercombe/lock-grid", true},
                       {"mv19", 14, {226, 126, 60, 80}, "a label", "wistercombe/jar"},
                       {"mv20", 16, {380, 240, 72, 81}, "three lock", "wistercombe/lock-three", true},
                       {"mv21", 23, {480, 290, 110, 80}, "hat box", "wistercombe/hat-box"},
                       {"mv22", 24, {300, 96, 170, 100}, "toy shelf", "wistercombe/toy-shelf"},
                       {"mv23", 25, {560, 110, 150, 90}, "ball board", "wistercombe/ball-board"}};
        L.chain = {1, 2, 3};

        // ---- drop rules ----
        L.rules = {{.view = 10, .stem = "pink", .count = 3, .effect = {.play = true}},
                   {.view = 12, .item = "steel1", .effect = {.play = true}},
                   {.view = 25, .stem = "ball", .count = 6, .effect = {.play = true}},
                   {.view = 26, .stem = "violet", .count = 4, .effect = {.play = true}},
                   {.view = 27, .stem = "diamond", .count = 2, .effect = {.go = 28}}};

        // ---- locks and their clues ----
        // the counter lock (pink 1) and its tally
        ViewRow p4 = closeUp(4, 1, "A tally scratched on a board",
                             {ArtPiece{"board", {90, 80, 620, 240}, A.pic("tally-board")}}, "check1");
        // each mark drawn as the key of the counter lock that counts it
        const std::vector<std::pair<std::string, int>> marks{{"bell", 7}, {"leaf", 5}, {"fish", 3}};
        // One row for each key, 76 apart: bells at y 100, leaves at 176, fish at 252. Order and
        // counts repeat the counter lock's symbols and its answers 7 5 3, so a change to one needs
        // the same change to the other.
        for (size_t i = 0; i < marks.size(); ++i) {
            auto line = tally(marks[i].first, Shape::Rect, 0, marks[i].second, 110, 100 + 76.0 * double(i));
            // Starts at 1, so the first piece of the row keeps the look that tally gave it and
            // only the pieces after it become marks. Each of those must be an ArtPiece, since
            // std::get throws on a variant that holds another type, and the level would then not
            // be built.
            for (size_t k = 1; k < line.size(); ++k) std::get<ArtPiece>(line[k]).look = Look{.art = "set-e/mark-" + marks[i].first};
            add(p4.clips, line);
        }
        // In this kind of lock the answers are numbers of taps, not places in a list of faces:
        // bell 7, leaf 5, fish 3, with the keys in any order. A tap too many cannot be taken back
        // in the view; leaving it starts the count again. The reward is centred across the box,
        // 205 + 70 / 2 = 240, half of 480, and ends at y 95, above the keys at 120.
        ViewRow p7 = closeUp(7, 1, "The counter lock: tap a key to count",
                             {wheelLock({.name = "counterlock", .kind = LockKind::Counter, .answers = {7, 5, 3}, .gates = {"check1"},
                                         .solved = "check2", .reward = "pink1", .symbols = {{"bell", "leaf", "fish"}}},
                                        {.box = {160, 100, 480, 230}, .wheelW = 110, .wheelH = 80, .wheelY = 120,
                                         .rewardBox = {205, 25, 70, 70}, .fill = 0x5a5040})});
        // the letter lock (pink 2) and the stone
        ViewRow p6 = closeUp(6, 2, "A stone with a word cut in it",
                             {ArtPiece{"stone", {200, 90, 400, 220}, A.pic("stone-big")},
                              ArtPiece{"word", {240, 170, 320, 60}, paper("S  T  O  N  E", 36)}},
                             "check3");
        // Letters count from A as 1, so 19 20 15 14 5 spells S T O N E, the word on the stone in
        // view 6. That view names check3, the gate of this lock, so the stone has to be seen
        // first.
        ViewRow p9 = closeUp(9, 2, "The letter lock: tap a wheel to turn it",
                             lockInRow({.name = "letterlock", .answers = {19, 20, 15, 14, 5}, .gates = {"check3"}, .solved = "check4",
                                      .reward = "pink2"}, lettersFrom('A', 26), {.fill = 0x4a6a4a}));
        // the pink grid (pink 3) and the drawing of its sixteen cells
        ViewRow p8 = closeUp(8, 3, "A drawing of sixteen squares",
                             {ArtPiece{"paper", {230, 70, 340, 282}, paper("")},
                              ArtPiece{"drawinghead", {230, 74, 340, 30}, paper("the pink grid", 18)}},
                             "check5");
        // The index counts from 0 and the clip names from 1. Index 5 is square6, second row and
        // second column, with one stroke; index 10 is square11, third row and third column, with
        // two. The pink grid's answers hold 2 and 3 at the same two places, because face 1 is the
        // blank.
        for (int i = 0; i < 16; ++i) {
            std::string face = i == 5 ? "I" : i == 10 ? "II" : "";
            p8.clips.push_back(ArtPiece{"square" + std::to_string(i + 1), cell(i, 4, {270, 110, 56, 56}, 66, 60),
                                        [&] {
                                            // The lambda is called on the spot, within the pass
                                            // that made face, so its reference to that string does
                                            // not outlive it.
                                            Look l = A.pic("square");
                                            l.caption = face;
                                            l.fontSize = 22;
                                            l.textColor = Color::rgb(0x201408);
                                            return l;
                                        }()});
        }
        std::vector<Box> cells;
        // These boxes are measured from the corner of the lock's own box, not of the view, and run
        // row by row so that each lines up with the answer of the same index. With steps of 60 and
        // 52 the last one starts at 200, 186 and ends at 250, 236, inside the 260 by 260 box.
        for (int i = 0; i < 16; ++i) cells.push_back(cell(i, 4, {20, 30, 50, 50}, 60, 52));
        // An answer is a place in kCellFaces counted from 1. Fourteen squares must stay at face 1,
        // the sixth has to reach face 2 with one tap and the eleventh face 3 with two, so a tap on
        // any other square spoils the grid. The reward appears in the middle: 95 + 70 / 2 = 130,
        // half of 260.
        ViewRow p11 = closeUp(11, 3, "The pink grid: tap a square to mark it",
                              {LockPiece{.name = "pinkgrid", .kind = LockKind::Grid,
                                         .answers = {1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 3, 1, 1, 1, 1, 1}, .gates = {"check5"},
                                         .solved = "check6", .reward = "pink3", .box = {270, 80, 260, 260}, .inputs = cells,
                                         .symbols = {kCellFaces}, .rewardBox = {95, 95, 70, 70}, .look = lockLook(0x8a4a6a)}});
        // the iron lock (violet 1): its numbers are inside the crate the steel breaks
        // the crate as pictures: nailed shut, splitting under the blows, broken open on its chalked numbers
        Look crate = looks::make(Shape::Rect, 0x7a5a30, 0x2e1a08, "", 18, 0xf4e8d0);
        // Both lists need one entry for each of the 17 frames of the strike piece below. The
        // assign calls come first, because they set the size and overwrite what was there; the
        // single entries are then put in. Frame 0 shows the crate shut, frames 1 to 15 cracked,
        // and frame 16 open with its numbers. A different frame count has to change the index 16
        // as well.
        crate.frameCaptions.assign(17, "");
        crate.frameCaptions[0] = "a crate nailed shut";
        crate.frameCaptions[16] = "inside, chalked: 10  7";
        crate.frameArt.assign(17, "wistercombe/crate-cracked");
        crate.frameArt[0] = "wistercombe/crate";
        crate.frameArt[16] = "wistercombe/crate-open";
        // Dropping the bar here raises steel1_hitted, the gate of the iron lock, so this clue
        // needs no check flag of its own.
        ViewRow p12 = closeUp(12, 1, "A nailed crate",
                              {StrikePiece{.name = "door1", .item = "steel1", .blowFrames = {}, .frames = 17, .box = {230, 90, 340, 240},
                                           .look = crate}});
        // The wheels go up to 12 because the first answer is 10, which wheels of nine numbers, as
        // on the next two locks, could not show. The crate's last caption repeats 10 7 and has to
        // follow any change made here.
        ViewRow p13 = closeUp(13, 2, "The iron lock: tap a wheel to turn it",
                              lockInRow({.name = "ironlock", .answers = {10, 7}, .gates = {"steel1_hitted"}, .solved = "check7",
                                       .reward = "violet1"}, numbersTo(12), {.fill = 0x5a5f66}));
        // the three lock (violet 2) and its label; the four lock (violet 3) and its note
        ViewRow p14 = closeUp(14, 3, "A label on a jar", A.clueOn(headedNote("the three lock", "5   2   4"), "card-label"), "check8");
        // The label in view 14 is tied to this lock twice by hand: its text repeats the answers 5
        // 2 4, and its flag check8 is the gate.
        ViewRow p16 = closeUp(16, 3, "The three lock: tap a wheel to turn it",
                              lockInRow({.name = "threelock", .answers = {5, 2, 4}, .gates = {"check8"}, .solved = "check9",
                                       .reward = "violet2"}, numbersTo(9), {.fill = 0x6a4a5a}));
        // The note hangs in the front room and its lock in the back room, so check10 carries the
        // fact that it was read from one room to the other. Its numbers repeat the answers of the
        // lock in view 18.
        ViewRow p17 = closeUp(17, 1, "A note", A.clueOn(headedNote("the four lock", "2   3   4   5"), "card-note"), "check10");
        ViewRow p18 = closeUp(18, 2, "The four lock: tap a wheel to turn it",
                              lockInRow({.name = "fourlock", .answers = {2, 3, 4, 5}, .gates = {"check10"}, .solved = "check11",
                                       .reward = "violet3"}, numbersTo(9), {.fill = 0x3a5a6a}));

        // ---- items, boards and the door ----
        ViewRow p19 = A.itemOnLarge(19, 1, "A tool rack", "steel1", "front-close", "tool-rack", 150, 110, 0.5, 0.5);
        // The width and height in these item views repeat those of the thing's hotspot: the
        // rocking chair is 140 by 140 here and in mv7. The balls are numbered room by room: 1 in
        // the front room, 2 and 3 in the back room, 4 to 6 in the garret.
        ViewRow p20 = A.itemOnLarge(20, 1, "A rocking chair", "ball1", "front-close", "rocking-chair", 140, 140, 0.5, 0.46);
        ViewRow p21 = A.itemOnLarge(21, 2, "A laundry basket", "ball2", "back-close", "laundry-basket", 130, 110, 0.56, 0.2);
        ViewRow p22 = A.itemOnLarge(22, 2, "A coal scuttle", "ball3", "back-close", "coal-scuttle", 100, 80, 0.5, 0.16);
        ViewRow p5 = A.itemOnLarge(5, 3, "An old trunk", "ball4", "garret-close", "old-trunk", 170, 100, 0.68, 0.12);
        ViewRow p23 = A.itemOnLarge(23, 3, "A hat box", "ball5", "garret-close", "hat-box", 110, 80, 0.5, 0.1);
        ViewRow p24 = A.itemOnLarge(24, 3, "A toy shelf", "ball6", "garret-close", "toy-shelf", 170, 100, 0.5, 0.58);
        // The three boards differ in stem, count and reward. Six balls give violet4, and only with
        // it are the four violets complete for diamond2, so the ball board has to be filled before
        // the violet board can be. The pink board depends on neither.
        ViewRow p10 = closeUp(10, 1, "The pink board: three pinks", {rowBoard("pink", 3, "diamond1", A.pic("set-e/board"))});
        ViewRow p25 = closeUp(25, 3, "The ball board: six balls", {rowBoard("ball", 6, "violet4", A.pic("set-e/board"))});
        ViewRow p26 = closeUp(26, 1, "The violet board: four violets", {rowBoard("violet", 4, "diamond2", A.pic("set-e/board"))});
        ViewRow p27 = closeUp(27, 2, "The diamond door: two diamonds", {diamondDoor("door1")});
        // The escape condition lists the hitted flags of both diamonds, so one diamond in the door
        // is not enough to get out.
        ViewRow p28{.view = 28, .kind = ViewKind::Final, .escape = {{"diamond1_hitted", "diamond2_hitted"}, ""},
                    .caption = "The way out"};
        p28.clips = {diamondDoor("fdoor")};
        // the other close-ups stand before the wall of their room
        for (ViewRow* r : {&p4, &p7, &p10, &p12, &p17, &p26}) r->look = A.place("front-close");
        // These loops write to the local rows through pointers, so they must run before L.views
        // copies the rows. Views 5 and 19 to 24 are absent because itemOnLarge was given their
        // backdrop by name. Views 27 and 28 share one wall, so the scene behind the door stays the
        // same when the drop leads from one to the other.
        for (ViewRow* r : {&p6, &p9, &p13, &p18, &p27, &p28}) r->look = A.place("back-close");
        for (ViewRow* r : {&p8, &p11, &p14, &p16, &p25}) r->look = A.place("garret-close");

        // The list holds 27 rows for the numbers 1 to 28, with 15 left out. A row built above but
        // not listed here would not be part of the level, and a hotspot or drop rule that names it
        // would have no view to open.
        L.views = {p1,  p2,  p3,  p4,  p5,  p6,  p7,  p8,  p9,  p10, p11, p12, p13, p14,
                   p16, p17, p18, p19, p20, p21, p22, p23, p24, p25, p26, p27, p28};

        // ---- walkthrough ----
        L.walkthrough = {
            "1. Front room: the steel bar on the tool rack, ball 1 on the rocking chair.",
            "   Back room: balls in the laundry basket and the coal scuttle.",
            "   Garret: balls in the old trunk, the hat box and on the toy shelf.",
            "2. Front room: the tally shows 7 bells, 5 leaves, 3 fish. In the counter",
            "   lock tap bell 7 times, leaf 5, fish 3; take pink 1. A key tapped once",
            "   too often: leave the lock and start again.",
            "3. Back room: the stone spells STONE; set the letter lock; take pink 2.",
            "4. Garret: the drawing marks square 6 once and square 11 twice. In the pink",
            "   grid tap square 6 once and square 11 twice; take pink 3.",
            "5. Front room: lay the three pinks on the pink board; take diamond 1.",
            "6. Front room: drop the steel bar on the nailed crate: inside, 10 7.",
            "   Back room: set the iron lock to 10 7; take violet 1.",
            "7. Garret: the jar label gives 5 2 4; set the three lock; take violet 2.",
            "8. Front room: the note gives 2 3 4 5. Back room: set the four lock;",
            "   take violet 3.",
            "9. Garret: lay the six balls on the ball board; take violet 4.",
            "10. Front room: lay the four violets on the violet board; take diamond 2.",
            "11. Back room: lay both diamonds on the diamond door."};
        return L;
    }();
    return L;
}

// The name given here must stay that of the function above, which the package is made from.
ESCAPE_LEVEL_PACKAGE(wistercombe)
