// Carrowen: a workshop, a gallery and the alcove behind the gallery's curtain.
// Four wheel locks give a stone, two pieces and a box; the stone breaks the box open for
// a third piece, five woods open the green lock's gate, nine pieces give the star that opens the door.
#include "runtime/authoring.h"
#include "runtime/level_package.h"

namespace {
using namespace esc;
using namespace esc::rt;
using namespace esc::rt::authoring;

Look wood(int k) { return looks::make(Shape::Rect, 0xa0703a, 0x4a2e10, "wood " + std::to_string(k), 11, 0xfff4e0); }
Look piece(int k) { return looks::make(Shape::Diamond, 0xc8a040, 0x4a3a10, "piece " + std::to_string(k), 11); }

// The four locks stand alike: their name over them, the reward above the wheels.
ViewRow lockView(int view, int backTo, const std::string& title, LockPiece row, uint32_t fill) {
    bool wide = row.answers.size() > 6;
    Box box = wide ? Box{90, 110, 620, 210} : Box{150, 110, 500, 210};
    return closeUp(view, backTo, title + ": tap a wheel to turn it",
                   {ArtPiece{"locktitle", {box.x, 66, box.w, 36}, label(title)},
                    wheelLock(std::move(row), {.box = box, .wheelW = wide ? 60.0 : 66.0, .rewardBox = centred(box.w, 70, 70, 70),
                                               .fill = fill})});
}

// A written clue: a heading and its figures, large enough to read.
ViewRow noteView(int view, int backTo, const std::string& caption, const std::string& head, const std::string& body,
                 const std::string& clue, std::vector<Piece> more = {}) {
    std::vector<Piece> clips{ArtPiece{"note", {180, 90, 440, 220}, paper("")},
                             ArtPiece{"notehead", {180, 100, 440, 40}, paper(head, 20)},
                             ArtPiece{"notebody", {200, 160, 400, 120}, paper(body, 40)}};
    add(clips, more);
    return closeUp(view, backTo, caption, std::move(clips), clue);
}

DoorPiece starDoor(const std::string& name, Box box) {
    return exitDoor(name, {"star1"}, box, {middleOf(box, 70, 70)}, {.win = 15, .last = 90},
                    looks::door("exit door: a star-shaped slot"));
}

}  // namespace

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
        auto grid = [](int i) { return cell(i, 4, {75, 70, 155, 110}, 165, 130); };
        auto grid2 = [](int i) { return cell(i, 4, {75, 66, 155, 84}, 165, 96); };
        ViewRow p1{.view = 1, .kind = ViewKind::Main, .right = true, .caption = "The workshop"};
        p1.hotspots = {{"mv1", 9, grid(0), "wall chart"}, {"mv2", 11, grid(1), "work bench"},
                       {"mv3", 12, grid(2), "log basket"}, {"mv4", 16, grid(3), "wood board"},
                       {"mv5", 19, grid(4), "green lock"}, {"mv6", 25, grid(5), "tool rack"},
                       {"mv7", 26, grid(6), "stool"},      {"mv8", 27, grid(7), "piece board"}};
        p1.clips = {MirrorPiece{.item = "wood1", .box = corner(grid(1)), .look = faint(wood(1))},
                    MirrorPiece{.item = "wood2", .box = corner(grid(2)), .look = faint(wood(2))},
                    MirrorPiece{.item = "piece7", .box = corner(grid(5)), .look = faint(piece(7))},
                    MirrorPiece{.item = "piece8", .box = corner(grid(6)), .look = faint(piece(8))}};

        ViewRow p2{.view = 2, .kind = ViewKind::Main, .left = true, .caption = "The gallery"};
        p2.hotspots = {{"mv9", 5, grid2(0), "scratched wall"}, {"mv10", 6, grid2(1), "left tile"},
                       {"mv11", 7, grid2(2), "middle tile"},   {"mv12", 8, grid2(3), "right tile"},
                       {"mv13", 13, grid2(4), "red lock"},     {"mv14", 14, grid2(5), "shelf"},
                       {"mv15", 17, grid2(6), "blue lock"},    {"mv16", 18, grid2(7), "letter"},
                       {"mv17", 23, grid2(8), "vase"},         {"mv18", 24, grid2(9), "chest"},
                       {"mv19", 28, grid2(10), "exit door"},   {"zoom1", 3, grid2(11), "curtain"}};
        p2.clips = {MirrorPiece{.item = "piece9", .box = corner(grid2(0)), .look = faint(piece(9))},
                    MirrorPiece{.item = "wood3", .box = corner(grid2(5)), .look = faint(wood(3))}};

        auto grid3 = [](int i) { return cell(i, 3, {90, 80, 190, 100}, 215, 130); };
        ViewRow p3{.view = 3, .kind = ViewKind::SubView, .back = true, .backTo = 2, .caption = "The alcove behind the curtain"};
        p3.hotspots = {{"mv20", 4, grid3(0), "note"},   {"mv21", 10, grid3(1), "grey lock"},
                       {"mv22", 15, grid3(2), "crate"}, {"mv23", 21, grid3(3), "sack"},
                       {"mv24", 22, grid3(4), "jar"}};
        p3.clips = {MirrorPiece{.item = "wood4", .box = corner(grid3(2)), .look = faint(wood(4))},
                    MirrorPiece{.item = "wood5", .box = corner(grid3(3)), .look = faint(wood(5))}};
        L.chain = {1, 2};

        // ---- drop rules and the zoom item ----
        L.rules = {{.view = 16, .stem = "wood", .count = 5, .effect = {.play = true}},
                   {.view = 20, .item = "stone", .effect = {.play = true}},
                   {.view = 27, .stem = "piece", .count = 9, .effect = {.play = true}},
                   {.view = 28, .item = "star1", .effect = {.show = true, .go = 29}}};
        L.zooms = {{.item = "box1", .view = 20, .contentFlag = "piece3_taken"}};

        // ---- locks and their clues ----
        ViewRow p4 = noteView(4, 3, "A note pinned in the alcove", "for the grey lock", "7 6 5 6 8 4 6 7", "check1");
        ViewRow p10 = lockView(10, 3, "The grey lock", {.name = "stonelock", .answers = {7, 6, 5, 6, 8, 4, 6, 7}, .gates = {"check1"},
                                                        .solved = "check2", .reward = "stone", .symbols = {numbersTo(8)}}, 0x6a6e74);
        ViewRow p6 = noteView(6, 2, "The left tile", "red lock, first wheel", "5", "check3");
        ViewRow p7 = noteView(7, 2, "The middle tile", "red lock, second wheel", "4", "check4");
        ViewRow p8 = noteView(8, 2, "The right tile", "red lock, third wheel", "6", "check5");
        ViewRow p9 = noteView(9, 1, "A wall chart", "the red lock", "read the three tiles", "check6");
        ViewRow p13 = lockView(13, 2, "The red lock", {.name = "piecelock1", .answers = {5, 4, 6}, .gates = {"check3", "check4", "check5", "check6"},
                                                       .solved = "check7", .reward = "piece1", .symbols = {numbersTo(6)}}, 0x9a3a34);
        ViewRow p5 = noteView(5, 2, "Scratches on the wall", "for the green lock", "4 2 4 4 2", "",
                              {ItemPiece{"piece9", {640, 250, 60, 60}, piece(9)}});
        ViewRow p19 = lockView(19, 1, "The green lock", {.name = "piecelock2", .answers = {4, 2, 4, 4, 2}, .gates = {"wood6_hitted"},
                                                         .solved = "check8", .reward = "piece2", .symbols = {numbersTo(5)}}, 0x3a7a44);
        ViewRow p18 = noteView(18, 2, "A letter", "for the blue lock", "4 3 5 2 6 7", "check9");
        ViewRow p17 = lockView(17, 2, "The blue lock", {.name = "boxlock", .answers = {4, 3, 5, 2, 6, 7}, .gates = {"check9"},
                                                        .solved = "check10", .reward = "box1", .symbols = {numbersTo(8)}}, 0x3a5a9a);

        // ---- the other clips ----
        ViewRow p16 = closeUp(16, 1, "The wood board: five woods",
                              {BoardPiece{.stem = "wood", .count = 5, .setFlag = "wood6_hitted", .frames = 10, .soundFrame = 0,
                                          .pointerOn = 9, .box = {130, 100, 540, 230}, .slots = row(5, 70, 70, 540, 80),
                                          .look = looks::board("wood board")}});
        ViewRow p27 = closeUp(27, 1, "The piece board: nine pieces",
                              {BoardPiece{.stem = "piece", .count = 9, .reward = "star1", .box = {80, 100, 640, 230},
                                          .slots = row(9, 56, 56, 640, 40), .rewardBox = {285, 120, 70, 70},
                                          .look = looks::board("piece board")}});
        ViewRow p20{.view = 20, .kind = ViewKind::Zoom, .close = CloseOp::Zoom, .caption = "Inside the box"};
        p20.clips = {StrikePiece{.name = "door1", .item = "stone", .blowFrames = {7, 15}, .frames = 28, .reward = "piece3",
                                 .box = {250, 90, 300, 240}, .rewardBox = {115, 85, 70, 70},
                                 .look = looks::make(Shape::Rect, 0x8a6a40, 0x2e2012, "a wooden box: break it", 16,
                                                     0xf4e8d0)}};
        ViewRow p28 = closeUp(28, 2, "The exit door: it wants a star", {starDoor("door1", {290, 70, 220, 270})});
        ViewRow p29{.view = 29, .kind = ViewKind::Final, .back = true, .escape = {{"star1_hitted"}, ""},
                    .caption = "The way out"};
        p29.clips = {starDoor("fdoor", {280, 60, 240, 290})};
        Piece bench = ArtPiece{"bench", {200, 230, 400, 40}, thing(Shape::Rect, 0x7a5a3a)};
        Piece basket = ArtPiece{"basket", {290, 210, 220, 110}, thing(Shape::RoundRect, 0xb08a50)};
        Piece shelf = ArtPiece{"shelf", {200, 230, 400, 30}, thing(Shape::Rect, 0x6b4f2e)};
        Piece crate = ArtPiece{"crate", {280, 170, 240, 150}, thing(Shape::Rect, 0x9a7a4a)};
        Piece sack = ArtPiece{"sack", {320, 170, 160, 160}, thing(Shape::Ellipse, 0xc8b48a)};
        Piece jar = ArtPiece{"jar", {330, 170, 140, 160}, thing(Shape::RoundRect, 0x4f8f9f)};
        Piece vase = ArtPiece{"vase", {340, 170, 120, 160}, thing(Shape::Ellipse, 0x8f4f6f)};
        Piece chest = ArtPiece{"chest", {260, 210, 280, 110}, thing(Shape::Rect, 0x7a4a22)};
        Piece rack = ArtPiece{"rack", {200, 110, 400, 30}, thing(Shape::Rect, 0x5a5a60)};
        Piece stool = ArtPiece{"stool", {330, 230, 140, 90}, thing(Shape::RoundRect, 0x8a6a40)};
        ViewRow p11 = itemCloseUp(11, 1, "The work bench", bench, {"wood1", {360, 170, 80, 56}, wood(1)});
        ViewRow p12 = itemCloseUp(12, 1, "A log basket", basket, {"wood2", {360, 150, 80, 56}, wood(2)});
        ViewRow p14 = itemCloseUp(14, 2, "A shelf", shelf, {"wood3", {360, 170, 80, 56}, wood(3)});
        ViewRow p15 = itemCloseUp(15, 3, "A crate", crate, {"wood4", {360, 110, 80, 56}, wood(4)});
        ViewRow p21 = itemCloseUp(21, 3, "A sack", sack, {"wood5", {360, 220, 80, 56}, wood(5)});
        ViewRow p22 = itemCloseUp(22, 3, "A jar", jar, {"piece4", {370, 105, 60, 60}, piece(4)});
        ViewRow p23 = itemCloseUp(23, 2, "A vase", vase, {"piece5", {370, 105, 60, 60}, piece(5)});
        ViewRow p24 = itemCloseUp(24, 2, "A chest", chest, {"piece6", {370, 145, 60, 60}, piece(6)});
        ViewRow p25 = itemCloseUp(25, 1, "The tool rack", rack, {"piece7", {370, 145, 60, 60}, piece(7)});
        ViewRow p26 = itemCloseUp(26, 1, "A stool", stool, {"piece8", {370, 165, 60, 60}, piece(8)});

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
