// Carrowen: a workshop, a gallery and the alcove behind the gallery's curtain.
// Four wheel locks give a stone, two pieces and a box; the stone breaks the box open for
// a third piece, five woods open the green lock's gate, nine pieces give the star that opens the door.
#include "runtime/authoring.h"
#include "runtime/level_package.h"

namespace {
using namespace esc;
using namespace esc::rt;
using namespace esc::rt::authoring;

// This room's pictures (art/carrowen/NAME), and the set's where NAME names its folder.
const RoomArt A{"carrowen", looks::art(0xffffff)};

// The four locks stand alike: their name over them, the reward above the wheels.
ViewRow lockView(int view, int backTo, const std::string& title, LockPiece row, uint32_t fill, const std::string& wall) {
    // More than six wheels need the wider box. The grey lock's eight at 60 take 480 of 620; the
    // blue lock's six at 66 take 396 of 500 and so keep the narrow one. Both boxes are centred on
    // x = 400.
    bool wide = row.answers.size() > 6;
    Box box = wide ? Box{90, 110, 620, 210} : Box{150, 110, 500, 210};
    // This replaces whatever look the caller put in the row, so the picture has to be set after
    // it; the other way round the lock body would be lost.
    row.look = lockLook(fill);
    row.look.art = "set-b/lock-body";
    // The row is moved into the lock here, so anything needed from it, such as the number of
    // wheels, has to be read before this point.
    ViewRow r = closeUp(view, backTo, title + ": tap a wheel to turn it",
                        {ArtPiece{"locktitle", {box.x, 72, box.w, 36}, label(title)},
                         wheelLock(std::move(row), {.box = box, .wheelW = wide ? 60.0 : 66.0, .rewardBox = centred(box.w, 70, 70, 70)})});
    r.look = A.pic(wall);
    return r;
}

// A written clue: a heading and its figures, large enough to read, on a sheet or on the thing itself.
ViewRow noteView(int view, int backTo, const std::string& caption, const std::string& head, const std::string& body,
                 const std::string& clue, const std::string& wall, const std::string& sheet = "") {
    // The sheet comes first and the two texts lie within its box. A call that names no sheet gets
    // the paper look instead of a picture.
    std::vector<Piece> clips{ArtPiece{"note", {180, 90, 440, 220}, sheet.empty() ? paper("") : A.pic(sheet)}, ArtPiece{"notehead", {180, 100, 440, 40}, writing(head, 20)},
                             ArtPiece{"notebody", {200, 160, 400, 120}, writing(body, 40)}};
    // The clue is the name of a flag that a lock lists among its gates. This is how reading a note
    // lets its lock open: p4 passes check1, and the grey lock waits for check1.
    ViewRow r = closeUp(view, backTo, caption, std::move(clips), clue);
    r.look = A.pic(wall);
    return r;
}

// One of the gallery's three tiles, close: the wheel it names over it, its digit in its middle.
ViewRow tileView(int view, const std::string& caption, const std::string& head, const std::string& digit, const std::string& clue) {
    // The way back is fixed to view 2, the gallery, where the three tiles hang. The tile is
    // centred on (400, 237), from 275 + 125 and 112 + 125, and the digit's box has the same
    // centre, from 300 + 100 and 187 + 50; move them together.
    ViewRow r = closeUp(view, 2, caption,
                        {ArtPiece{"tilehead", {150, 76, 500, 30}, label(head, 20)}, ArtPiece{"tile", {275, 112, 250, 250}, A.pic("tile-large")},
                         ArtPiece{"digit", {300, 187, 200, 100}, writing(digit, 72)}},
                        clue);
    r.look = A.pic("gallery-wall");
    return r;
}

// A close-up of one item resting on a thing drawn large: `top` is the height of its top in the
// thing's box (a fraction), where the item stands.
ViewRow restingOn(int view, int backTo, const std::string& caption, const std::string& wall, const std::string& thing, Box box,
                  double top, ItemPiece item) {
    // The caller's x and y are overwritten, so callers pass 0, 0 and only the width and height
    // count. The item goes to the middle of the thing: on the bench, 205 + 195 - 65 = 335.
    item.box.x = box.x + box.w / 2 - item.box.w / 2;
    // The item's lower edge ends 8 below the height given by top, so that it sits on the surface
    // rather than on its rim. For the jar: 110 + 80/110 * 220 - 80 + 8 = 198, which puts the lower
    // edge at 278, against a surface at 270.
    item.box.y = box.y + top * box.h - item.box.h + 8;
    ViewRow r = itemCloseUp(view, backTo, caption, ArtPiece{"furniture", box, A.pic(thing)}, std::move(item));
    r.look = A.pic(wall);
    return r;
}

// The star slot of the door, where its picture has it.
DoorPiece starDoor(const std::string& name, Box box) {
    // The slot is worked out from the door's size, because the door is drawn at two sizes. At 220
    // x 270 its centre is (110, 75); at 240 x 290 it moves to (120, 80.6) and stays on the same
    // spot of the picture. The 91 passed to states is one more than .last, so the two change
    // together.
    return exitDoor(name, {"star1"}, box, {{box.w / 2 - 35, box.h * 75 / 270 - 35, 70, 70}}, {.win = 15, .last = 90},
                    states(A.pic("set-b/door-star-closed"), "set-b/door-star-closed", "set-b/door-star-open", 91));
}

}  // namespace

// The level is built on the first call and kept for the life of the program; later calls return a
// reference to the same object. The inner L is the one being filled, and the outer static takes
// the lambda's result.
const LevelData& carrowen() {
    static const LevelData L = [] {
        LevelData L;
        L.number = ESCAPE_LEVEL_NUMBER;  // from its registration line in levels/CMakeLists.txt
        L.name = "Carrowen";
        L.title = "Carrowen";
        L.instructions = {"Escape from the workshop of Carrowen.",
                          "Tap things to look closer; tap an item to take it.",
                          "Drag items from the bar onto the place they belong;",
                          "tap the box in the bar to look inside it.",
                          "Nine pieces make the star that opens the door."};
        L.options.moregamesOnScore = true;
        L.options.plainPlayAgain = true;

        // ---- flags ----
        L.flags = join({{"stone_taken"}, suffixed(join({family("piece", 1, 9), family("wood", 1, 5), {"star1", "box1"}}), "_taken"),
                        suffixed(join({family("wood", 1, 6), {"stone"}, family("piece", 1, 9), {"star1"}}), "_hitted"),
                        numbered("check", 1, 10)});

        // ---- views ----
        // each thing stands where it would in the room, clear of the top bar and the arrows
        ViewRow p1{.view = 1, .kind = ViewKind::Main, .right = true, .caption = "The workshop", .look = A.pic("workshop")};
        // Each row gives a name, the view it opens, its box in the room, a label and a picture.
        // The view number is the link to the close-ups built further down: 11 opens p11, the
        // bench. Renumbering a view means changing it here, in the drop rules and in the zoom
        // entry as well.
        p1.hotspots = {{"mv1", 9, {90, 96, 104, 70}, "wall chart", "set-b/chart"},
                       {"mv2", 11, {240, 220, 220, 130}, "work bench", "set-b/bench"},
                       {"mv3", 12, {500, 260, 140, 96}, "log basket", "set-b/basket-logs"},
                       {"mv4", 16, {420, 92, 120, 90}, "wood board", "carrowen/wood-board"},
                       {"mv5", 19, {90, 262, 96, 96}, "green lock", "set-b/lock-green"},
                       {"mv6", 25, {220, 96, 160, 90}, "tool rack", "set-b/tool-rack"},
                       {"mv7", 26, {656, 274, 76, 76}, "stool", "set-b/stool"},
                       {"mv8", 27, {580, 92, 120, 90}, "piece board", "carrowen/piece-board"}};
        // Each mirror names a view that a hotspot of p1 opens and the item lying in that view, so
        // the hotspots are filled in first. The pairs have to agree with the close-ups: view 11
        // holds wood1, 12 wood2, 25 piece7 and 26 piece8.
        p1.clips = {mirrorOn(p1, 11, "wood1", {}), mirrorOn(p1, 12, "wood2", {}), mirrorOn(p1, 25, "piece7", {}),
                    mirrorOn(p1, 26, "piece8", {})};

        ViewRow p2{.view = 2, .kind = ViewKind::Main, .left = true, .caption = "The gallery", .look = A.pic("gallery")};
        p2.hotspots = {{"mv9", 5, {76, 96, 110, 80}, "scratched wall", "set-b/scratches"},
                       {"mv10", 6, {204, 104, 56, 56}, "left tile", "carrowen/wall-tile"},
                       {"mv11", 7, {270, 104, 56, 56}, "middle tile", "carrowen/wall-tile"},
                       {"mv12", 8, {336, 104, 56, 56}, "right tile", "carrowen/wall-tile"},
                       {"mv13", 13, {80, 268, 86, 86}, "red lock", "set-b/lock-red"},
                       {"mv14", 14, {76, 196, 130, 46}, "shelf", "set-b/shelf"},
                       {"mv15", 17, {180, 268, 86, 86}, "blue lock", "set-b/lock-blue"},
                       {"mv16", 18, {410, 104, 86, 62}, "letter", "set-b/letter"},
                       {"mv17", 23, {290, 214, 64, 140}, "vase", "set-b/vase"},
                       {"mv18", 24, {376, 262, 136, 98}, "chest", "set-b/chest"},
                       {"mv19", 28, {516, 114, 104, 176}, "exit door", "set-b/exit-star"},
                       {"zoom1", 3, {640, 80, 96, 210}, "curtain", "carrowen/curtain"}};
        // Of the things lying in the gallery's close-ups, piece9 and wood3 are mirrored in the
        // room. The pieces in the vase (23) and the chest (24) are not.
        p2.clips = {mirrorOn(p2, 5, "piece9", {}), mirrorOn(p2, 14, "wood3", {})};

        ViewRow p3{.view = 3, .kind = ViewKind::SubView, .back = true, .backTo = 2, .caption = "The alcove behind the curtain",
                   .look = A.pic("alcove")};
        p3.hotspots = {{"mv20", 4, {150, 100, 70, 80}, "note", "set-b/note"},
                       {"mv21", 10, {480, 262, 90, 90}, "grey lock", "set-b/lock-grey"},
                       {"mv22", 15, {150, 224, 160, 130}, "crate", "set-b/crate"},
                       {"mv23", 21, {340, 228, 110, 120}, "sack", "set-b/sack"},
                       {"mv24", 22, {600, 120, 80, 110}, "jar", "set-b/jar"}};
        p3.clips = {mirrorOn(p3, 15, "wood4", {}), mirrorOn(p3, 21, "wood5", {})};
        // The alcove, view 3, is left out of the chain: it is entered through the curtain's
        // hotspot in the gallery and left by its own back arrow, which leads to view 2.
        L.chain = {1, 2};

        // ---- items ----
        L.itemArt = {{.item = "wood", .art = "set-b/log"}, {.item = "piece", .art = "carrowen/shard"},
                     {.item = "stone", .art = "set-b/stone"}, {.item = "box1", .art = "set-b/box"},
                     {.item = "star1", .art = "set-b/star"}};

        // ---- drop rules and the zoom item ----
        L.rules = {{.view = 16, .stem = "wood", .count = 5, .effect = {.play = true}},
                   {.view = 20, .item = "stone", .effect = {.play = true}},
                   {.view = 27, .stem = "piece", .count = 9, .effect = {.play = true}},
                   {.view = 28, .item = "star1", .effect = {.show = true, .go = 29}}};
        // The box has no hotspot; this entry ties the item in the bar to view 20. The content flag
        // belongs to piece3, the reward of the strike piece in that view, so the two names must
        // stay in step.
        L.zooms = {{.item = "box1", .view = 20, .contentFlag = "piece3_taken"}};

        // ---- locks and their clues ----
        ViewRow p4 = noteView(4, 3, "A note pinned in the alcove", "for the grey lock", "7 6 5 6 8 4 6 7", "check1", "alcove-wall");
        // The answers are the note's digits in the same order, held here a second time as numbers;
        // change both together. Eight answers make this the lock that takes the wide layout. The
        // largest answer is 8, so numbersTo(8) just covers it.
        ViewRow p10 = lockView(10, 3, "The grey lock", {.name = "stonelock", .answers = {7, 6, 5, 6, 8, 4, 6, 7}, .gates = {"check1"},
                                                        .solved = "check2", .reward = "stone", .symbols = {numbersTo(8)}}, 0x8a8e94,
                               "alcove-wall");
        ViewRow p6 = tileView(6, "The left tile", "red lock, first wheel", "5", "check3");
        ViewRow p7 = tileView(7, "The middle tile", "red lock, second wheel", "4", "check4");
        ViewRow p8 = tileView(8, "The right tile", "red lock, third wheel", "6", "check5");
        ViewRow p9 = noteView(9, 1, "A wall chart", "the red lock", "read the three tiles", "check6", "workshop-wall", "set-b/sheet-card");
        // Four gates for three wheels: the tiles set check3 to check5 and the wall chart sets
        // check6. A player who already knows 5 4 6 still has to look at the chart.
        ViewRow p13 = lockView(13, 2, "The red lock", {.name = "piecelock1", .answers = {5, 4, 6}, .gates = {"check3", "check4", "check5", "check6"},
                                                       .solved = "check7", .reward = "piece1", .symbols = {numbersTo(6)}}, 0xb84a40,
                               "gallery-wall");
        // This clue passes no flag, so the green lock does not depend on the scratches having been
        // read. The view also holds piece9, placed clear of the plaster: the plaster ends at x =
        // 650 and the piece starts at 670.
        ViewRow p5 = closeUp(5, 2, "Scratches on the wall",
                             {ArtPiece{"plaster", {90, 80, 560, 250}, A.pic("set-b/plaster")},
                              ArtPiece{"scratchhead", {120, 100, 500, 40}, writing("for the green lock", 20)},
                              ArtPiece{"scratches", {140, 160, 460, 120}, writing("4 2 4 4 2", 56)},
                              ItemPiece{"piece9", {670, 300, 60, 60}}});
        p5.look = A.pic("gallery-floor");
        // The gate is wood6_hitted, though the woods stop at wood5. The extra number stands for a
        // full board: the wood board in p16 sets it. That is why the _hitted flags run to wood 6
        // while the _taken flags run to 5.
        ViewRow p19 = lockView(19, 1, "The green lock", {.name = "piecelock2", .answers = {4, 2, 4, 4, 2}, .gates = {"wood6_hitted"},
                                                         .solved = "check8", .reward = "piece2", .symbols = {numbersTo(5)}}, 0x4a9a54,
                               "workshop-wall");
        ViewRow p18 = noteView(18, 2, "A letter", "for the blue lock", "4 3 5 2 6 7", "check9", "gallery-wall", "set-b/sheet-letter");
        // The reward is the box itself, not a piece. It can only be emptied with the stone from
        // the grey lock, so piece3 depends on both locks.
        ViewRow p17 = lockView(17, 2, "The blue lock", {.name = "boxlock", .answers = {4, 3, 5, 2, 6, 7}, .gates = {"check9"},
                                                        .solved = "check10", .reward = "box1", .symbols = {numbersTo(8)}}, 0x4a6ab0,
                               "gallery-wall");

        // ---- the other clips ----
        ViewRow p16 = closeUp(16, 1, "The wood board: five woods",
                              {BoardPiece{.stem = "wood", .count = 5, .setFlag = "wood6_hitted", .frames = 10, .soundFrame = 0,
                                          .pointerOn = 9, .box = {130, 100, 540, 230}, .slots = row(5, 70, 70, 540, 80),
                                          .look = A.pic("set-b/board")}});
        p16.look = A.pic("workshop-wall");
        // The nine pieces come from the red lock (1), the green lock (2), the box (3) and the
        // close-ups of the jar, vase, chest, tool rack, stool and scratches (4 to 9). Missing one
        // of these sources would leave the board unfilled and the star out of reach. The reward is
        // centred on the board: 285 + 35 is half of 640.
        ViewRow p27 = closeUp(27, 1, "The piece board: nine pieces",
                              {BoardPiece{.stem = "piece", .count = 9, .reward = "star1", .box = {80, 100, 640, 230},
                                          .slots = row(9, 56, 56, 640, 40), .rewardBox = {285, 120, 70, 70},
                                          .look = A.pic("set-b/board")}});
        p27.look = A.pic("workshop-wall");
        // A zoom view has no room to go back to, so it names no backTo and closes with
        // CloseOp::Zoom. It is reached from the bar through the zoom entry for box1.
        ViewRow p20{.view = 20, .kind = ViewKind::Zoom, .close = CloseOp::Zoom, .caption = "Inside the box", .look = A.pic("workshop-floor")};
        // The stone is accepted here because a drop rule names the same item for view 20. The
        // frame count and the 28 given to states must agree, and both blow frames, 7 and 15, fall
        // within it.
        p20.clips = {StrikePiece{.name = "door1", .item = "stone", .blowFrames = {7, 15}, .frames = 28, .reward = "piece3",
                                 .box = {250, 90, 300, 240}, .rewardBox = {115, 110, 70, 70},
                                 .look = states(A.pic("box-shut"), "carrowen/box-shut", "carrowen/box-broken", 28)}};
        ViewRow p28 = closeUp(28, 2, "The exit door: it wants a star", {starDoor("door1", {290, 70, 220, 270})});
        p28.look = A.pic("gallery-floor");
        // No hotspot leads here: the drop rule for star1 in view 28 goes to view 29. The escape
        // condition is star1_hitted, the flag of the star laid in the door.
        ViewRow p29{.view = 29, .kind = ViewKind::Final, .back = true, .escape = {{"star1_hitted"}, ""},
                    .caption = "The way out", .look = A.pic("gallery-floor")};
        // The same door, drawn larger than in p28. Its slot follows from the box, so there is no
        // second position to maintain.
        p29.clips = {starDoor("fdoor", {280, 60, 240, 290})};
        ViewRow p11 = restingOn(11, 1, "The work bench", "workshop-floor", "set-b/bench", {205, 165, 390, 230}, 40.0 / 130, {"wood1", {0, 0, 130, 90}});
        ViewRow p12 = restingOn(12, 1, "A log basket", "workshop-floor", "set-b/basket-logs", {270, 180, 260, 179}, 40.0 / 110,
                                {"wood2", {0, 0, 130, 90}});
        ViewRow p14 = restingOn(14, 2, "A shelf", "gallery-wall", "set-b/shelf", {190, 200, 420, 150}, 20.0 / 50, {"wood3", {0, 0, 130, 90}});
        ViewRow p15 = restingOn(15, 3, "A crate", "alcove-floor", "set-b/crate", {260, 170, 280, 228}, 10.0 / 130, {"wood4", {0, 0, 130, 90}});
        ViewRow p21 = restingOn(21, 3, "A sack", "alcove-floor", "set-b/sack", {300, 150, 200, 217}, 40.0 / 130, {"wood5", {0, 0, 130, 90}});
        ViewRow p22 = restingOn(22, 3, "A jar", "alcove-wall", "set-b/jar", {320, 110, 160, 220}, 80.0 / 110, {"piece4", {0, 0, 80, 80}});
        ViewRow p23 = restingOn(23, 2, "A vase", "gallery-floor", "set-b/vase", {335, 110, 130, 279}, 24.0 / 150, {"piece5", {0, 0, 80, 80}});
        ViewRow p24 = restingOn(24, 2, "A chest", "gallery-floor", "set-b/chest", {260, 170, 280, 200}, 14.0 / 100, {"piece6", {0, 0, 80, 80}});
        // The piece hangs at the rack's right end, from x = 525 to 605 with the rack ending at
        // 600. restingOn would centre it, so both boxes are given outright and the wall is set
        // separately.
        ViewRow p25 = closeUp(25, 1, "The tool rack",
                              {ArtPiece{"furniture", {200, 100, 400, 225}, A.pic("set-b/tool-rack")}, ItemPiece{"piece7", {525, 150, 80, 80}}});
        p25.look = A.pic("workshop-wall");
        ViewRow p26 = restingOn(26, 1, "A stool", "workshop-floor", "set-b/stool", {300, 160, 200, 200}, 18.0 / 100, {"piece8", {0, 0, 80, 80}});

        // The rows are copied here, so a change made to a p variable after this line would not
        // reach the level. They stand in view order, 1 to 29, whatever order they were built in
        // above.
        L.views = {p1,  p2,  p3,  p4,  p5,  p6,  p7,  p8,  p9,  p10, p11, p12, p13, p14, p15,
                   p16, p17, p18, p19, p20, p21, p22, p23, p24, p25, p26, p27, p28, p29};

        // ---- walkthrough ----
        L.walkthrough = {
            "1. Gallery: open the curtain. Read the note (7 6 5 6 8 4 6 7) and set",
            "   the grey lock to it; take the stone.",
            "2. Read the wall chart in the workshop and the three tiles in the",
            "   gallery (5, 4, 6); set the red lock to 5 4 6 and take piece 1.",
            "3. Take the woods from the bench, the log basket, the shelf, the",
            "   crate and the sack; lay all five on the wood board.",
            "4. Set the green lock to the scratches on the wall, 4 2 4 4 2; take",
            "   piece 2. Take piece 9 below the scratches.",
            "5. Read the letter (4 3 5 2 6 7); set the blue lock to it; take the box.",
            "6. Tap the box in the bar; drop the stone on it; take piece 3 and close.",
            "7. Take the pieces in the jar, the vase, the chest, the tool rack",
            "   and on the stool; lay all nine on the piece board; take the star.",
            "8. Lay the star in the exit door."};
        return L;
    }();
    return L;
}

ESCAPE_LEVEL_PACKAGE(carrowen)
