// Hestrowe: a hall, a library and an attic. Six diamonds open the diamond board, four wheel locks
// and a chest broken by the axe give the other pieces; six pieces give the star, the star the way out.
#include "runtime/authoring.h"
#include "runtime/level_package.h"

namespace {
using namespace esc;
using namespace esc::rt;
using namespace esc::rt::authoring;

constexpr uint32_t kDiamondFill[6] = {0x9fe0f0, 0xf0a0c8, 0xb0f0a0, 0xf0e090, 0xc0a8f0, 0xf4f4f4};
Look diamond(int k) {
    return looks::make(Shape::Diamond, kDiamondFill[k - 1], 0x2a4a5a, "diamond " + std::to_string(k), 11);
}

Look axe() { return looks::make(Shape::Rect, 0x9a9aa0, 0x202020, "axe", 14); }

BoardPiece sixBoard(const std::string& stem, const std::string& reward, const std::string& caption) {
    return BoardPiece{.stem = stem, .count = 6, .reward = reward, .box = {130, 100, 540, 230}, .slots = row(6, 60, 60, 540, 30),
                      .rewardBox = {235, 130, 70, 70}, .look = looks::board(caption)};
}

// The four wheel locks stand alike: as wide as their wheels, numbered wheels of 80 x 80, the reward above them.
// Names under the wheels tell them apart where a clue names a wheel rather than a place in the row.
std::vector<Piece> numberLock(LockPiece row, uint32_t fill, const std::vector<std::string>& wheelNames = {}) {
    return lockInRow(std::move(row), numbersTo(9),
                     {.y = 90, .h = 230, .wheelW = 80, .wheelH = 80, .wheelY = 70, .gap = 30, .margin = 150, .maxW = 700,
                      .rewardY = 70, .namesY = 158, .fill = fill},
                     wheelNames);
}

// The star door of p28 and the exit door of p29 hold the one star slot.
DoorPiece starDoor(const std::string& name, Box box) {
    return exitDoor(name, {"star1"}, box, {centred(box.w, 40, 70, 70)}, {.win = 10, .last = 50},
                    looks::door(name == "fdoor" ? "open the door" : "star door"));
}

// n star shapes in a row, to be counted.
std::vector<Piece> stars(const std::string& stem, int n, double x, double y) {
    std::vector<Piece> out;
    for (int k = 0; k < n; ++k)
        out.push_back(ArtPiece{stem + std::to_string(k + 1), {x + k * 56.0, y, 46, 46},
                               looks::make(Shape::Star, 0xf4e070, 0x6a5a10)});
    return out;
}

}  // namespace

const LevelData& hestrowe() {
    static const LevelData L = [] {
        LevelData L;
        L.number = ESCAPE_LEVEL_NUMBER;  // from its registration line in levels/CMakeLists.txt
        L.name = "Hestrowe";
        L.title = "Hestrowe";
        L.instructions = instructions("Escape from the house of Hestrowe.",
                                      {"Six diamonds, four locks and an axe give six pieces;",
                                       "the six pieces give the star that opens the door."});
        L.options.moregamesOnScore = true;
        L.options.plainPlayAgain = false;

        // ---- flags ----
        L.flags = join({takenAndHitted(join({family("diamond", 1, 6), {"axe"}, family("piece", 1, 6), {"star1"}})),
                        numbered("check", 1, 14)});

        // ---- views ----
        auto grid = [](int i) { return cell(i, 4, {75, 75, 155, 80}, 165, 92); };
        ViewRow p1{.view = 1, .kind = ViewKind::Main, .right = true, .caption = "The hall"};
        p1.hotspots = {{"mv1", 4, grid(0), "coat stand"},   {"mv2", 5, grid(1), "umbrella pot"},
                       {"mv3", 10, grid(2), "diamond board"}, {"mv4", 11, grid(3), "a note"},
                       {"mv5", 13, grid(4), "moon painting"}, {"mv6", 17, grid(5), "red tile"},
                       {"mv7", 21, grid(6), "colour strip"},  {"mv8", 22, grid(7), "hall lock"},
                       {"mv9", 27, grid(8), "piece board"}};

        auto grid2 = [](int i) { return cell(i, 4, {75, 90, 155, 95}, 165, 130); };
        ViewRow p2{.view = 2, .kind = ViewKind::Main, .left = true, .right = true, .caption = "The library"};
        p2.hotspots = {{"mv10", 6, grid2(0), "reading lamp"}, {"mv11", 7, grid2(1), "globe"},
                       {"mv12", 12, grid2(2), "wood basket"}, {"mv13", 14, grid2(3), "sun painting"},
                       {"mv14", 18, grid2(4), "green book"},  {"mv15", 19, grid2(5), "blue vase"},
                       {"mv16", 24, grid2(6), "nailed chest"}};
        // the axe handle shows over the basket's rim from across the room
        const Box basket = grid2(2);
        p2.clips = {MirrorPiece{.item = "axe",
                                .box = {basket.x + basket.w - 76, basket.y + 6, 70, 28},
                                .look = faint(axe())}};

        ViewRow p3{.view = 3, .kind = ViewKind::Main, .left = true, .caption = "The attic"};
        p3.hotspots = {{"mv17", 8, grid(0), "old trunk"},   {"mv18", 9, grid(1), "bird cage"},
                       {"mv19", 15, grid(2), "star chart"}, {"mv20", 16, grid(3), "sky lock"},
                       {"mv21", 20, grid(4), "yellow box"}, {"mv22", 23, grid(5), "colour lock"},
                       {"mv23", 25, grid(6), "jar shelf"},  {"mv24", 26, grid(7), "jar lock"},
                       {"mv25", 28, grid(8), "star door"}};
        L.chain = {1, 2, 3};

        // ---- drop rules ----
        L.rules = {{.view = 10, .stem = "diamond", .count = 6, .effect = {.play = true}},
                   {.view = 24, .item = "axe", .effect = {.play = true}},
                   {.view = 27, .stem = "piece", .count = 6, .effect = {.play = true}},
                   {.view = 28, .item = "star1", .effect = {.show = true, .go = 29}}};

        // ---- locks and their clues ----
        // the hall lock and its note
        ViewRow p11 = closeUp(11, 1, "A note",
                              {ArtPiece{"note", {200, 90, 400, 220}, paper("")},
                               ArtPiece{"notehead", {200, 100, 400, 40}, paper("for the hall lock", 20)},
                               ArtPiece{"notedigits", {220, 150, 360, 120}, paper("4   3   5   6", 48)}},
                              "check1");
        ViewRow p22 = closeUp(22, 1, "The hall lock: tap a wheel to turn it",
                              numberLock({.name = "halllock", .answers = {4, 3, 5, 6}, .gates = {"check1"}, .solved = "check2",
                                          .reward = "piece2"}, 0x6a6e74));
        // the sky lock: the moon's stars, the sun's stars, the chart that places them
        ViewRow p13 = closeUp(13, 1, "A painting of the moon",
                              {ArtPiece{"sky", {150, 70, 500, 270}, looks::make(Shape::Rect, 0x1a2240, 0x5a4a20)},
                               ArtPiece{"moon", {190, 130, 120, 120}, looks::make(Shape::Ellipse, 0xe8e8f0, 0x808090, "moon", 16)}},
                              "check3");
        for (auto& s : stars("moonstar", 5, 340, 165)) p13.clips.push_back(s);
        ViewRow p14 = closeUp(14, 2, "A painting of the sun",
                              {ArtPiece{"sky", {150, 70, 500, 270}, looks::make(Shape::Rect, 0x80b8e8, 0x5a4a20)},
                               ArtPiece{"sun", {190, 130, 120, 120}, looks::make(Shape::Ellipse, 0xf0b030, 0xa06010, "sun", 16)}},
                              "check4");
        for (auto& s : stars("sunstar", 3, 340, 165)) p14.clips.push_back(s);
        ViewRow p15 = closeUp(15, 3, "A star chart",
                              {ArtPiece{"chart", {170, 70, 460, 270}, paper("")},
                               ArtPiece{"charthead", {170, 80, 460, 40}, paper("the sky lock: count their stars", 20)},
                               ArtPiece{"chartmoon", {220, 150, 110, 110}, looks::make(Shape::Ellipse, 0xe8e8f0, 0x808090, "moon", 16)},
                               ArtPiece{"chartsun", {470, 150, 110, 110}, looks::make(Shape::Ellipse, 0xf0b030, 0xa06010, "sun", 16)},
                               ArtPiece{"chartleft", {190, 270, 170, 34}, paper("left wheel", 18)},
                               ArtPiece{"chartright", {440, 270, 170, 34}, paper("right wheel", 18)}},
                              "check5");
        ViewRow p16 = closeUp(16, 3, "The sky lock: tap a wheel to turn it",
                              numberLock({.name = "skylock", .answers = {5, 3}, .gates = {"check3", "check4", "check5"}, .solved = "check6",
                                          .reward = "piece3"}, 0x2a3a6a, {"moon", "sun"}));
        // the colour lock: four tiles, the strip that orders them
        ViewRow p17 = closeUp(17, 1, "A red tile", colourTile(0xd03a3a, "red", "7"), "check7");
        ViewRow p18 = closeUp(18, 2, "A green book", colourTile(0x3f9f4f, "green", "6"), "check8");
        ViewRow p19 = closeUp(19, 2, "A blue vase", colourTile(0x3f6fd0, "blue", "9"), "check9");
        ViewRow p20 = closeUp(20, 3, "A yellow box", colourTile(0xe8c830, "yellow", "3"), "check10");
        ViewRow p21 = closeUp(21, 1, "A colour strip",
                              spread("stripe", {swatch(0xd03a3a, "red", 0x101010, 18), swatch(0x3f9f4f, "green", 0x101010, 18),
                                                swatch(0x3f6fd0, "blue", 0x101010, 18), swatch(0xe8c830, "yellow", 0x101010, 18)},
                                     120, 560, 130, 110, 160),
                              "check11");
        p21.clips.insert(p21.clips.begin(), ArtPiece{"striphead", {120, 70, 560, 36}, label("the colour lock, left to right")});
        ViewRow p23 = closeUp(23, 3, "The colour lock: tap a wheel to turn it",
                              numberLock({.name = "colourlock", .answers = {7, 6, 9, 3},
                                          .gates = {"check7", "check8", "check9", "check10", "check11"}, .solved = "check12",
                                          .reward = "piece4"}, 0x5a3f6f));
        // the jar lock and its shelf
        std::vector<Look> jars;
        for (auto m : {"||", "|||||  ||||", "|||||  ||"}) jars.push_back(looks::make(Shape::RoundRect, 0xc8d8c0, 0x3a4a3a, m, 30, 0x101010));
        ViewRow p25 = closeUp(25, 3, "A jar shelf",
                              {ArtPiece{"shelf", {120, 290, 560, 24}, thing(Shape::Rect, 0x6b4f2e)},
                               ArtPiece{"shelfhead", {120, 60, 560, 36}, label("the jar lock: count the marks, left to right")}},
                              "check13");
        add(p25.clips, spread("jar", jars, 120, 560, 110, 150, 180));
        ViewRow p26 = closeUp(26, 3, "The jar lock: tap a wheel to turn it",
                              numberLock({.name = "jarlock", .answers = {2, 9, 7}, .gates = {"check13"}, .solved = "check14",
                                          .reward = "piece6"}, 0x4f6a4a));

        // ---- the other clips ----
        ViewRow p4 = itemCloseUp(4, 1, "A coat stand", ArtPiece{"stand", {370, 80, 60, 260}, thing(Shape::Rect, 0x6b4f2e)},
                           {"diamond1", {440, 120, 60, 60}, diamond(1)});
        ViewRow p5 = itemCloseUp(5, 1, "An umbrella pot", ArtPiece{"pot", {320, 200, 160, 130}, thing(Shape::RoundRect, 0x3f5f6f)},
                           {"diamond2", {370, 140, 60, 60}, diamond(2)});
        ViewRow p6 = itemCloseUp(6, 2, "A reading lamp", ArtPiece{"lamp", {300, 90, 200, 90}, thing(Shape::Ellipse, 0xe8d8a0)},
                           {"diamond3", {370, 250, 60, 60}, diamond(3)});
        ViewRow p7 = itemCloseUp(7, 2, "A globe", ArtPiece{"globe", {310, 90, 180, 180}, thing(Shape::Ellipse, 0x3f7fa0)},
                           {"diamond4", {370, 280, 60, 60}, diamond(4)});
        ViewRow p8 = itemCloseUp(8, 3, "An old trunk", ArtPiece{"trunk", {250, 190, 300, 140}, thing(Shape::Rect, 0x7a5a3a)},
                           {"diamond5", {370, 130, 60, 60}, diamond(5)});
        ViewRow p9 = itemCloseUp(9, 3, "A bird cage", ArtPiece{"cage", {310, 80, 180, 240}, thing(Shape::RoundRect, 0xb09a50)},
                           {"diamond6", {370, 200, 60, 60}, diamond(6)});
        ViewRow p12 = itemCloseUp(12, 2, "A wood basket", ArtPiece{"basket", {270, 200, 260, 130}, thing(Shape::RoundRect, 0xb08a50)},
                            {"axe", {330, 140, 140, 56}, axe()});
        ViewRow p10 = closeUp(10, 1, "The diamond board: six diamonds", withSockets(sixBoard("diamond", "piece1", "diamond board")));
        ViewRow p27 = closeUp(27, 1, "The piece board: six pieces", withSockets(sixBoard("piece", "star1", "piece board")));
        ViewRow p24 = closeUp(24, 2, "A nailed chest: it will not open by hand",
                              {StrikePiece{.name = "door1", .item = "axe", .blowFrames = {}, .frames = 30,
                                           .reward = "piece5", .box = {250, 90, 300, 240}, .rewardBox = {115, 85, 70, 70},
                                           .look = looks::make(Shape::Rect, 0x7a4a22, 0x2e1a08, "nailed chest", 16, 0xf4e8d0)}});
        const Box door{290, 70, 220, 270};
        ViewRow p28 = closeUp(28, 3, "The star door: it wants a star",
                              {starDoor("door1", door), ArtPiece{"starsocket", {door.x + door.w / 2 - 39, door.y + 36, 78, 78},
                                                                 outline(Shape::Star, 0xf4e070)}});
        ViewRow p29{.view = 29, .kind = ViewKind::Final, .escape = {{"star1_hitted"}, ""}, .caption = "The way out"};
        p29.clips = {starDoor("fdoor", {280, 60, 240, 290})};

        L.views = {p1,  p2,  p3,  p4,  p5,  p6,  p7,  p8,  p9,  p10, p11, p12, p13, p14, p15,
                   p16, p17, p18, p19, p20, p21, p22, p23, p24, p25, p26, p27, p28, p29};

        // ---- walkthrough ----
        L.walkthrough = {
            "1. Hall: take the diamonds on the coat stand and in the umbrella pot.",
            "   Library: under the lamp and by the globe; the axe in the wood basket.",
            "   Attic: on the old trunk and in the bird cage.",
            "2. Hall: lay the six diamonds on the diamond board; take piece 1.",
            "3. Hall: read the note (4 3 5 6); set the hall lock; take piece 2.",
            "4. See the moon (5 stars, hall), the sun (3 stars, library) and the",
            "   star chart (attic): set the attic's sky lock to 5 3; take piece 3.",
            "5. See the red tile (7) and the colour strip in the hall, the green",
            "   book (6) and the blue vase (9) in the library and the yellow box (3)",
            "   in the attic: set the colour lock to 7 6 9 3; take piece 4.",
            "6. Library: drop the axe on the nailed chest; take piece 5.",
            "7. Attic: count the jar marks (2 9 7); set the jar lock; take piece 6.",
            "8. Hall: lay the six pieces on the piece board; take the star.",
            "9. Attic: lay the star in the star door."};
        return L;
    }();
    return L;
}

ESCAPE_LEVEL_PACKAGE(hestrowe)
