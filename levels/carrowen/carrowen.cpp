// Carrowen: a workshop, a gallery and the alcove behind the gallery's curtain.
// Four wheel locks give a stone, two pieces and a box; the stone breaks the box open for
// a third piece, five woods open the green lock's gate, nine pieces give the star that opens the door.
#include "runtime/authoring.h"
#include "runtime/looks.h"
#include "runtime/level_package.h"

namespace {
using namespace esc;
using namespace esc::rt;
using namespace esc::rt::authoring;

Look label(const std::string& text) { return looks::make(Shape::None, 0, 0, text, 18, 0xf4f0e6); }
Look thing(Shape s, uint32_t fill, const std::string& caption = "") {
    return looks::make(s, fill, 0x2e2012, caption, 14, 0xf4f0e6);
}
Look wood(int k) { return looks::make(Shape::Rect, 0xa0703a, 0x4a2e10, "wood " + std::to_string(k), 11, 0xfff4e0); }
Look piece(int k) { return looks::make(Shape::Diamond, 0xc8a040, 0x4a3a10, "piece " + std::to_string(k), 11); }

// The four locks open alike: pointer on at 17, reward at 18.
ViewRow lockView(int view, int backTo, const std::string& title, const std::string& name, std::vector<int> answers,
                 std::vector<std::string> gates, const std::string& solved, const std::string& reward, int faces,
                 uint32_t fill) {
    int n = int(answers.size());
    Box box = n > 6 ? Box{90, 110, 620, 210} : Box{150, 110, 500, 210};
    LockPiece lock{.name = name,
                   .answers = std::move(answers),
                   .gates = std::move(gates),
                   .solved = solved,
                   .reward = reward,
                   .pointerOn = 17,
                   .box = box,
                   .inputs = row(n, n > 6 ? 60 : 66, 70, box.w, 70),
                   .symbols = {numbersTo(faces)},
                   .rewardBox = {box.w / 2 - 35, 70, 70, 70},
                   .look = looks::make(Shape::RoundRect, fill, 0x202428, "", 14, 0xf0f0f0)};
    return closeUp(view, backTo, title + ": tap a wheel to turn it",
                   {ArtPiece{"locktitle", {box.x, 66, box.w, 36}, label(title)}, std::move(lock)});
}

// A written clue: a heading and its figures, large enough to read.
ViewRow noteView(int view, int backTo, const std::string& caption, const std::string& head, const std::string& body,
                 const std::string& clue, std::vector<Piece> more = {}) {
    std::vector<Piece> clips{ArtPiece{"note", {180, 90, 440, 220}, paper("")},
                             ArtPiece{"notehead", {180, 100, 440, 40}, paper(head, 20)},
                             ArtPiece{"notebody", {200, 160, 400, 120}, paper(body, 40)}};
    for (auto& m : more) clips.push_back(std::move(m));
    return closeUp(view, backTo, caption, std::move(clips), clue);
}

// A close-up with one item lying on a piece of furniture.
ViewRow itemView(int view, int backTo, const std::string& caption, Piece furniture, const std::string& item, Look look,
                 Box at) {
    return closeUp(view, backTo, caption, {std::move(furniture), ItemPiece{item, at, std::move(look)}});
}

DoorPiece exitDoor(const std::string& name, Box box) {
    return DoorPiece{.name = name,
                     .slots = {"star1"},
                     .pointerOff = 3,
                     .hidesBack = true,
                     .winFrame = 15,
                     .pointerOn = 89,
                     .frames = 90,
                     .box = box,
                     .slotBoxes = {{box.w / 2 - 35, box.h / 2 - 35, 70, 70}},
                     .look = looks::door("exit door: a star-shaped slot")};
}

}  // namespace

const LevelData& carrowen() {
    static const LevelData L = [] {
        LevelData L;
        L.number = 7;
        L.name = "Carrowen";
        L.title = "Carrowen";
        L.instructions = {"Escape from the workshop of Carrowen.",
                          "Tap things to look closer; tap an item to take it.",
                          "Drag items from the bar onto the place they belong;",
                          "tap the box in the bar to look inside it.",
                          "Nine pieces make the star that opens the door."};

        auto& f = L.flags;
        f.push_back("stone_taken");
        for (auto& i : family("piece", 1, 9)) f.push_back(i + "_taken");
        for (auto& i : family("wood", 1, 5)) f.push_back(i + "_taken");
        f.push_back("star1_taken");
        f.push_back("box1_taken");
        for (auto& i : family("wood", 1, 6)) f.push_back(i + "_hitted");
        f.push_back("stone_hitted");
        for (auto& i : family("piece", 1, 9)) f.push_back(i + "_hitted");
        f.push_back("star1_hitted");
        for (auto& c : numbered("check", 1, 10)) f.push_back(c);

        L.chain = {1, 2};
        L.options.moregamesOnScore = true;
        L.options.plainPlayAgain = true;

        // ---- main views and the alcove ----
        auto grid = [](int i) { return Box{75 + (i % 4) * 165.0, 70 + (i / 4) * 130.0, 155, 110}; };
        auto grid2 = [](int i) { return Box{75 + (i % 4) * 165.0, 66 + (i / 4) * 96.0, 155, 84}; };
        auto corner = [](const Box& b) { return Box{b.x + b.w - 36, b.y + 6, 30, 30}; };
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

        auto grid3 = [](int i) { return Box{90 + (i % 3) * 215.0, i < 3 ? 80.0 : 210.0, 190, 100}; };
        ViewRow p3{.view = 3, .kind = ViewKind::SubView, .back = true, .backTo = 2, .caption = "The alcove behind the curtain"};
        p3.hotspots = {{"mv20", 4, grid3(0), "note"},   {"mv21", 10, grid3(1), "grey lock"},
                       {"mv22", 15, grid3(2), "crate"}, {"mv23", 21, grid3(3), "sack"},
                       {"mv24", 22, grid3(4), "jar"}};
        p3.clips = {MirrorPiece{.item = "wood4", .box = corner(grid3(2)), .look = faint(wood(4))},
                    MirrorPiece{.item = "wood5", .box = corner(grid3(3)), .look = faint(wood(5))}};

        // ---- the clues and their locks ----
        ViewRow p4 = noteView(4, 3, "A note pinned in the alcove", "for the grey lock", "7 6 5 6 8 4 6 7", "check1");
        ViewRow p10 = lockView(10, 3, "The grey lock", "stonelock", {7, 6, 5, 6, 8, 4, 6, 7}, {"check1"}, "check2",
                               "stone", 8, 0x6a6e74);
        ViewRow p6 = noteView(6, 2, "The left tile", "red lock, first wheel", "5", "check3");
        ViewRow p7 = noteView(7, 2, "The middle tile", "red lock, second wheel", "4", "check4");
        ViewRow p8 = noteView(8, 2, "The right tile", "red lock, third wheel", "6", "check5");
        ViewRow p9 = noteView(9, 1, "A wall chart", "the red lock", "read the three tiles", "check6");
        ViewRow p13 = lockView(13, 2, "The red lock", "piecelock1", {5, 4, 6}, {"check3", "check4", "check5", "check6"},
                               "check7", "piece1", 6, 0x9a3a34);
        ViewRow p5 = noteView(5, 2, "Scratches on the wall", "for the green lock", "4 2 4 4 2", "",
                              {ItemPiece{"piece9", {640, 250, 60, 60}, piece(9)}});
        ViewRow p19 = lockView(19, 1, "The green lock", "piecelock2",
                               {4, 2, 4, 4, 2}, {"wood6_hitted"}, "check8", "piece2", 5, 0x3a7a44);
        ViewRow p18 = noteView(18, 2, "A letter", "for the blue lock", "4 3 5 2 6 7", "check9");
        ViewRow p17 = lockView(17, 2, "The blue lock", "boxlock", {4, 3, 5, 2, 6, 7}, {"check9"}, "check10", "box1", 8,
                               0x3a5a9a);

        // ---- boards, the box and the doors ----
        ViewRow p16 = closeUp(16, 1, "The wood board: five woods",
                              {BoardPiece{.stem = "wood", .count = 5, .setFlag = "wood6_hitted", .frames = 10,
                                          .pointerOff = 2, .soundFrame = 0, .pointerOn = 9, .box = {130, 100, 540, 230},
                                          .slots = row(5, 70, 70, 540, 80), .look = looks::board("wood board")}});
        ViewRow p27 = closeUp(27, 1, "The piece board: nine pieces",
                              {BoardPiece{.stem = "piece", .count = 9, .reward = "star1", .frames = 17, .pointerOff = 2,
                                          .soundFrame = 3, .pointerOn = 16, .box = {80, 100, 640, 230},
                                          .slots = row(9, 56, 56, 640, 40), .rewardBox = {285, 120, 70, 70},
                                          .look = looks::board("piece board")}});
        ViewRow p20{.view = 20, .kind = ViewKind::Zoom, .close = CloseOp::Zoom, .caption = "Inside the box"};
        p20.clips = {StrikePiece{.name = "door1", .item = "stone", .blowFrames = {7, 15}, .frames = 28, .reward = "piece3",
                                 .box = {250, 90, 300, 240}, .rewardBox = {115, 85, 70, 70},
                                 .look = looks::make(Shape::Rect, 0x8a6a40, 0x2e2012, "a wooden box: break it", 16,
                                                     0xf4e8d0)}};
        ViewRow p28 = closeUp(28, 2, "The exit door: it wants a star", {exitDoor("door1", {290, 70, 220, 270})});
        ViewRow p29{.view = 29, .kind = ViewKind::Final, .back = true, .escape = {{"star1_hitted"}, ""},
                    .caption = "The way out"};
        p29.clips = {exitDoor("fdoor", {280, 60, 240, 290})};

        // ---- where the woods and pieces lie ----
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
        ViewRow p11 = itemView(11, 1, "The work bench", bench, "wood1", wood(1), {360, 170, 80, 56});
        ViewRow p12 = itemView(12, 1, "A log basket", basket, "wood2", wood(2), {360, 150, 80, 56});
        ViewRow p14 = itemView(14, 2, "A shelf", shelf, "wood3", wood(3), {360, 170, 80, 56});
        ViewRow p15 = itemView(15, 3, "A crate", crate, "wood4", wood(4), {360, 110, 80, 56});
        ViewRow p21 = itemView(21, 3, "A sack", sack, "wood5", wood(5), {360, 220, 80, 56});
        ViewRow p22 = itemView(22, 3, "A jar", jar, "piece4", piece(4), {370, 105, 60, 60});
        ViewRow p23 = itemView(23, 2, "A vase", vase, "piece5", piece(5), {370, 105, 60, 60});
        ViewRow p24 = itemView(24, 2, "A chest", chest, "piece6", piece(6), {370, 145, 60, 60});
        ViewRow p25 = itemView(25, 1, "The tool rack", rack, "piece7", piece(7), {370, 145, 60, 60});
        ViewRow p26 = itemView(26, 1, "A stool", stool, "piece8", piece(8), {370, 165, 60, 60});

        L.views = {p1,  p2,  p3,  p4,  p5,  p6,  p7,  p8,  p9,  p10, p11, p12, p13, p14, p15,
                   p16, p17, p18, p19, p20, p21, p22, p23, p24, p25, p26, p27, p28, p29};

        L.rules = {{.view = 16, .stem = "wood", .count = 5, .effect = {.play = true}},
                   {.view = 20, .item = "stone", .effect = {.play = true}},
                   {.view = 27, .stem = "piece", .count = 9, .effect = {.play = true}},
                   {.view = 28, .item = "star1", .effect = {.show = true, .go = 29}}};
        L.zooms = {{.item = "box1", .view = 20, .contentFlag = "piece3_taken", .labelGuard = true}};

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
