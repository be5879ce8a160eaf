// Munderil: a hall, a study and a cellar. Five flowers, six pieces and a hammer lie about;
// two boards, a stone jar, two click clips and three wheel locks give eight balls,
// the ball board an icon, the icon the way out.
#include "runtime/authoring.h"
#include "runtime/level_package.h"

namespace {
using namespace esc;
using namespace esc::rt;
using namespace esc::rt::authoring;

constexpr uint32_t kFlowerFill[5] = {0xd8384a, 0xe8c830, 0x9a58c8, 0xf08a30, 0xf0f0f0};
Look flower(int k) { return looks::make(Shape::Star, kFlowerFill[k - 1], 0x3a2a10, "flower " + std::to_string(k), 11); }
Look piece(int k) { return looks::make(Shape::Diamond, 0x5aa0a8, 0x1a3a40, "piece " + std::to_string(k), 11); }

// Exit doors of p29 and p30: one slot, icon1; the escape runs from frame 3 to 90.
DoorPiece iconDoor(const std::string& name, Box box) {
    return exitDoor(name, {"icon1"}, box, {middleOf(box, 60, 60)}, {.win = 10, .last = 90}, looks::door("exit door"));
}

}  // namespace

const LevelData& munderil() {
    static const LevelData L = [] {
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
        auto grid = [](int i) { return cell(i, 4, {75, 75, 155, 80}, 165, 92); };
        ViewRow p1{.view = 1, .kind = ViewKind::Main, .right = true, .caption = "The hall"};
        p1.hotspots = {{"mv1", 4, grid(0), "flower pot"},   {"mv2", 5, grid(1), "low shelf"},
                       {"mv3", 9, grid(2), "flower board"}, {"mv4", 10, grid(3), "window sill"},
                       {"mv5", 11, grid(4), "rug"},         {"mv6", 16, grid(5), "piece board"},
                       {"mv7", 17, grid(6), "tool box"},    {"mv8", 20, grid(7), "grey lock"},
                       {"mv9", 21, grid(8), "a note"},      {"mv10", 23, grid(9), "tally board"},
                       {"mv11", 28, grid(10), "ball board"}, {"mv12", 29, grid(11), "exit door"}};
        p1.clips = {MirrorPiece{.item = "flower1", .box = corner(grid(0)), .look = faint(flower(1))},
                    MirrorPiece{.item = "flower2", .box = corner(grid(3)), .look = faint(flower(2))}};

        auto grid2 = [](int i) { return cell(i, 4, {75, 90, 155, 95}, 165, 130); };
        ViewRow p2{.view = 2, .kind = ViewKind::Main, .left = true, .right = true, .caption = "The study"};
        p2.hotspots = {{"mv13", 6, grid2(0), "vase"},      {"mv14", 12, grid2(1), "book shelf"},
                       {"mv15", 13, grid2(2), "cupboard"},  {"mv16", 18, grid2(3), "stone jar"},
                       {"mv17", 22, grid2(4), "desk"},      {"mv18", 24, grid2(5), "brass lock"},
                       {"mv19", 27, grid2(6), "window"}};
        p2.clips = {MirrorPiece{.item = "flower3", .box = corner(grid2(0)), .look = faint(flower(3))},
                    MirrorPiece{.item = "flower4", .box = corner(grid2(6)), .look = faint(flower(4))}};

        auto grid3 = [](int i) { return cell(i, 3, {90, 90, 190, 95}, 215, 130); };
        ViewRow p3{.view = 3, .kind = ViewKind::Main, .left = true, .caption = "The cellar"};
        p3.hotspots = {{"mv20", 7, grid3(0), "barrel"},   {"mv21", 8, grid3(1), "crate"},
                       {"mv22", 14, grid3(2), "basket"},  {"mv23", 15, grid3(3), "sack"},
                       {"mv24", 25, grid3(4), "painting"}, {"mv25", 26, grid3(5), "colour lock"}};
        p3.clips = {MirrorPiece{.item = "flower5", .box = corner(grid3(2)), .look = faint(flower(5))}};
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
        ViewRow p24 = closeUp(24, 2, "The brass lock: tap a wheel to turn it",
                              {wheelLock({.name = "brasslock", .answers = {7, 4, 10}, .gates = {"check3"}, .solved = "check4",
                                          .reward = "ball6", .symbols = {numbersTo(10)}},
                                         {.box = {180, 110, 440, 210}, .fill = 0x9a7a30})});
        ViewRow p26 = closeUp(26, 3, "The colour lock: tap a wheel to turn it",
                              {wheelLock({.name = "colourlock", .answers = {3, 6, 4, 7, 5, 2}, .gates = {"check5"}, .solved = "check6",
                                          .reward = "ball7", .symbols = {{"red", "orange", "yellow", "green", "blue", "purple", "white"}}},
                                         {.box = {100, 110, 600, 210}, .wheelW = 84, .fill = 0x3f5f8f})});
        ViewRow p21 = closeUp(21, 1, "A note", {ArtPiece{"note", {200, 100, 400, 200}, paper("")},
                                                ArtPiece{"notehead", {200, 110, 400, 40}, paper("for the grey lock", 20)},
                                                ArtPiece{"notedigits", {220, 160, 360, 110}, paper("4   2   5   3", 44)}},
                              "check1");
        ViewRow p23 = closeUp(23, 1, "A tally board",
                              {ArtPiece{"board", {170, 90, 460, 240}, looks::make(Shape::Rect, 0x26302a, 0x8a7050, "", 14)},
                               ArtPiece{"boardhead", {170, 96, 460, 36}, label("for the brass lock: count each column")}},
                              "check3");
        std::vector<Look> tallies;
        for (auto t : {"|||||  ||", "||||", "|||||  |||||"}) tallies.push_back(looks::make(Shape::Rect, 0x34403a, 0xc8b48a, t, 30, 0xf0f0e0));
        add(p23.clips, spread("tally", tallies, 170, 460, 150, 130, 150));
        ViewRow p25 = closeUp(25, 3, "A painting",
                              {ArtPiece{"canvas", {90, 90, 620, 240}, looks::make(Shape::Rect, 0x6b4f2e, 0x2e2012, "", 14)},
                               ArtPiece{"canvashead", {90, 96, 620, 36}, label("six stripes, left to right")}},
                              "check5");
        add(p25.clips, spread("stripe", {swatch(0xe8c830, "yellow"), swatch(0x8a3fb0, "purple"), swatch(0x3f9f4f, "green"),
                                         swatch(0xf4f4f4, "white"), swatch(0x3f6fd0, "blue"), swatch(0xf08a30, "orange")},
                              90, 620, 150, 84, 160));

        // ---- the other clips ----
        ViewRow p9 = closeUp(9, 1, "The flower board: five flowers",
                             withSockets({.stem = "flower", .count = 5, .reward = "ball1", .box = {150, 100, 500, 230},
                                          .slots = row(5, 60, 60, 500, 30), .rewardBox = {215, 130, 70, 70},
                                          .look = looks::board("flower board")}));
        ViewRow p16 = closeUp(16, 1, "The piece board: six pieces",
                              withSockets({.stem = "piece", .count = 6, .reward = "ball2", .box = {130, 100, 540, 230},
                                           .slots = row(6, 60, 60, 540, 30), .rewardBox = {235, 130, 70, 70},
                                           .look = looks::board("piece board")}));
        ViewRow p28 = closeUp(28, 1, "The ball board: eight balls",
                              withSockets({.stem = "ball", .count = 8, .reward = "icon1", .box = {100, 100, 600, 230},
                                           .slots = row(8, 56, 56, 600, 30), .rewardBox = {265, 130, 70, 70},
                                           .look = looks::board("ball board")}));
        ViewRow p18 = closeUp(18, 2, "A stone jar: too hard for bare hands",
                              {StrikePiece{.name = "door1", .item = "hammer", .blowFrames = {6, 16, 26}, .frames = 35,
                                           .reward = "ball3", .box = {250, 90, 300, 240}, .rewardBox = {115, 90, 70, 70},
                                           .look = looks::make(Shape::Ellipse, 0x8a8a80, 0x3a3a34, "stone jar", 16, 0x101010)}});
        ViewRow p29 = closeUp(29, 1, "The exit door: it wants an icon", {iconDoor("door1", {290, 70, 220, 270})});
        ViewRow p30{.view = 30, .kind = ViewKind::Final, .back = true, .escape = {{"icon1_hitted"}, ""}, .caption = "The way out"};
        p30.clips = {iconDoor("fdoor", {280, 60, 240, 290})};
        ViewRow p13 = closeUp(13, 2, "A cupboard",
                              {ClickPiece{.name = "cupboard", .hit = 1, .frames = 17, .reward = "ball4", .sound = TapSound::OnTap,
                                          .box = {270, 90, 260, 240}, .tap = {80, 150, 100, 60}, .rewardBox = {95, 80, 70, 70},
                                          .look = looks::board("cupboard: pull the handle")}});
        ViewRow p8 = closeUp(8, 3, "A crate",
                             {ClickPiece{.name = "crate", .hit = 2, .frames = 7, .reward = "ball8", .sound = TapSound::OnTap,
                                         .box = {260, 110, 280, 200}, .tap = {20, 20, 240, 60}, .rewardBox = {105, 100, 70, 70},
                                         .look = looks::board("crate: lift the lid")}});

        Piece pot = ArtPiece{"pot", {320, 220, 160, 110}, thing(Shape::RoundRect, 0x9a5a30)};
        Piece shelf = ArtPiece{"shelf", {200, 230, 400, 30}, thing(Shape::Rect, 0x7a5a3a)};
        Piece sill = ArtPiece{"sill", {220, 90, 360, 200}, thing(Shape::Rect, 0x9fc4d8)};
        Piece rug = ArtPiece{"rug", {220, 170, 360, 150}, thing(Shape::Ellipse, 0x7a3a2a)};
        Piece toolbox = ArtPiece{"toolbox", {260, 210, 280, 110}, thing(Shape::Rect, 0xa03a2a)};
        Piece vase = ArtPiece{"vase", {340, 170, 120, 160}, thing(Shape::Ellipse, 0x4f8f9f)};
        Piece books = ArtPiece{"books", {200, 100, 400, 60}, thing(Shape::Rect, 0x5a3d60, "books")};
        Piece desk = ArtPiece{"desk", {200, 220, 400, 40}, thing(Shape::Rect, 0x6b4f2e)};
        Piece window = ArtPiece{"window", {250, 90, 300, 180}, thing(Shape::Rect, 0x9fc4d8)};
        Piece barrel = ArtPiece{"barrel", {330, 170, 140, 160}, thing(Shape::RoundRect, 0x8a6a40)};
        Piece basket = ArtPiece{"basket", {290, 210, 220, 110}, thing(Shape::RoundRect, 0xb08a50)};
        Piece sack = ArtPiece{"sack", {320, 170, 160, 160}, thing(Shape::Ellipse, 0xc8b48a)};
        const Box onTop{370, 150, 60, 60};
        ViewRow p4 = itemCloseUp(4, 1, "A flower pot", pot, {"flower1", onTop, flower(1)});
        ViewRow p5 = itemCloseUp(5, 1, "A low shelf", shelf, {"piece1", {370, 170, 60, 60}, piece(1)});
        ViewRow p10 = itemCloseUp(10, 1, "The window sill", sill, {"flower2", {370, 230, 60, 60}, flower(2)});
        ViewRow p11 = itemCloseUp(11, 1, "The rug", rug, {"piece2", {370, 215, 60, 60}, piece(2)});
        ViewRow p17 = itemCloseUp(17, 1, "A tool box", toolbox,
                                  {"hammer", {340, 150, 120, 56}, looks::make(Shape::Rect, 0x8a8a90, 0x202020, "hammer", 12)});
        ViewRow p6 = itemCloseUp(6, 2, "A vase", vase, {"flower3", {370, 105, 60, 60}, flower(3)});
        ViewRow p12 = itemCloseUp(12, 2, "The book shelf", books, {"piece3", {370, 180, 60, 60}, piece(3)});
        ViewRow p22 = itemCloseUp(22, 2, "The desk", desk, {"piece4", {370, 160, 60, 60}, piece(4)});
        ViewRow p27 = itemCloseUp(27, 2, "The window", window, {"flower4", {370, 280, 60, 60}, flower(4)});
        ViewRow p7 = itemCloseUp(7, 3, "A barrel", barrel, {"piece5", {370, 105, 60, 60}, piece(5)});
        ViewRow p14 = itemCloseUp(14, 3, "A basket", basket, {"flower5", onTop, flower(5)});
        ViewRow p15 = itemCloseUp(15, 3, "A sack", sack, {"piece6", {370, 220, 60, 60}, piece(6)});

        L.views = {p1,  p2,  p3,  p4,  p5,  p6,  p7,  p8,  p9,  p10, p11, p12, p13, p14, p15,
                   p16, p17, p18, p20, p21, p22, p23, p24, p25, p26, p27, p28, p29, p30};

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
    return L;
}

ESCAPE_LEVEL_PACKAGE(munderil)
