// Ossenby: an old farmhouse of three rooms. Six pieces, a hammer and a leaf lie about;
// four locks and two boards give six balls, the balls a diamond, the diamond the way out.
#include <algorithm>

#include "runtime/authoring.h"
#include "runtime/level_package.h"

namespace {
using namespace esc;
using namespace esc::rt;
using namespace esc::rt::authoring;

Look slate(const std::string& text) { return looks::make(Shape::Rect, 0x26302a, 0x8a7050, text, 20, 0xf0f0e0); }
Look shape(Shape s, uint32_t fill) { return looks::make(s, fill, 0x202020); }
Look piece(int k) { return looks::make(Shape::Diamond, 0xc89a4a, 0x4a3010, "piece " + std::to_string(k), 11); }

// A clue picture: n copies of one shape in rows of `perRow`, under a heading.
std::vector<Piece> counted(const std::string& heading, Shape s, uint32_t fill, int n, int perRow) {
    std::vector<Piece> out{ArtPiece{"frame", {220, 80, 360, 250}, paper("", 20)},
                           ArtPiece{"numeral", {220, 80, 360, 50}, paper(heading, 30)}};
    const double size = 50, gap = 16;
    int rows = (n + perRow - 1) / perRow;
    for (int i = 0; i < n; ++i) {
        int row = i / perRow, inRow = std::min(perRow, n - row * perRow);
        double x0 = 400 - (inRow * size + (inRow - 1) * gap) / 2;
        double y0 = 140 + (180 - (rows * size + (rows - 1) * gap)) / 2;
        out.push_back(ArtPiece{"mark" + std::to_string(i + 1),
                               {x0 + (i % perRow) * (size + gap), y0 + row * (size + gap), size, size},
                               shape(s, fill)});
    }
    return out;
}

// The three wheel locks: wheels of 70 x 90, their names written above them.
std::vector<Piece> namedLock(LockPiece row, Box box, const std::vector<std::string>& names) {
    std::vector<Look> labels;
    for (auto& n : names) labels.push_back(label(n));
    LockPiece lock = wheelLock(std::move(row), {.box = box, .fill = 0});
    lock.look = looks::lock("");
    std::vector<Piece> out{lock};
    add(out, overWheels(lock, "name", labels, box.y + lock.inputs[0].y - 40, 32));
    return out;
}
const std::vector<Box> kFourWheels{{35, 80, 70, 90}, {135, 80, 70, 90}, {235, 80, 70, 90}, {335, 80, 70, 90}};

DoorPiece oakDoor(const std::string& name) {
    return exitDoor(name, {"diamond1"}, {280, 76, 240, 270}, {{95, 50, 50, 50}}, {.win = 5, .last = 60}, looks::door("oak door"));
}

BoardPiece receivingBoard(const std::string& stem, const std::string& reward) {
    return BoardPiece{.stem = stem, .count = 6, .reward = reward, .box = {200, 76, 400, 260},
                      .slots = {{85, 40, 50, 50}, {175, 40, 50, 50}, {265, 40, 50, 50},
                                {85, 110, 50, 50}, {175, 110, 50, 50}, {265, 110, 50, 50}},
                      .rewardBox = {175, 185, 50, 50}, .look = looks::board("")};
}

}  // namespace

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
        ViewRow p1{.view = 1, .kind = ViewKind::Main, .right = true, .caption = "The parlour"};
        p1.hotspots = {{"mv1", 4, {70, 75, 150, 130}, "cupboard"},     {"mv2", 5, {240, 75, 150, 130}, "tool chest"},
                       {"mv3", 11, {410, 75, 150, 130}, "painting"},   {"mv4", 15, {580, 75, 150, 130}, "brass chest"},
                       {"mv5", 21, {70, 220, 150, 130}, "stone block"}, {"mv6", 25, {240, 220, 150, 130}, "ball board"},
                       {"mv7", 26, {410, 220, 150, 130}, "exit door"},  {"mv23", 10, {580, 220, 150, 130}, "piece board"}};
        p1.clips = {MirrorPiece{"piece1", {175, 160, 34, 34}, faint(piece(1), 110)},
                    MirrorPiece{"hammer", {345, 160, 34, 34}, faint(shape(Shape::Rect, 0x8a8a8a), 110)}};

        ViewRow p2{.view = 2, .kind = ViewKind::Main, .left = true, .right = true, .caption = "The hall"};
        p2.hotspots = {{"mv8", 6, {65, 75, 122, 130}, "shelf"},        {"mv9", 7, {197, 75, 122, 130}, "basket"},
                       {"mv10", 13, {329, 75, 122, 130}, "tapestry"},  {"mv11", 14, {461, 75, 122, 130}, "window"},
                       {"mv12", 16, {593, 75, 122, 130}, "star chart"}, {"mv13", 19, {65, 220, 150, 130}, "flower pot"},
                       {"mv14", 20, {225, 220, 150, 130}, "crown chest"}, {"mv15", 22, {385, 220, 150, 130}, "rug"},
                       {"mv16", 24, {545, 220, 150, 130}, "knocker box"}};
        p2.clips = {MirrorPiece{"piece2", {145, 160, 34, 34}, faint(piece(2), 110)},
                    MirrorPiece{"piece3", {277, 160, 34, 34}, faint(piece(3), 110)},
                    MirrorPiece{"leaf", {170, 305, 34, 34}, faint(shape(Shape::Ellipse, 0x4f9a3a), 110)},
                    MirrorPiece{"piece6", {490, 305, 34, 34}, faint(piece(6), 110)}};

        ViewRow p3{.view = 3, .kind = ViewKind::Main, .left = true, .caption = "The attic"};
        p3.hotspots = {{"mv17", 8, {80, 75, 190, 130}, "sea chest"},   {"mv18", 9, {300, 75, 190, 130}, "trunk"},
                       {"mv19", 12, {520, 75, 190, 130}, "mirror frame"}, {"mv20", 17, {80, 220, 190, 130}, "barrel"},
                       {"mv21", 18, {300, 220, 190, 130}, "blackboard"}, {"mv22", 23, {520, 220, 190, 130}, "leaf hollow"}};
        p3.clips = {MirrorPiece{"piece4", {445, 160, 34, 34}, faint(piece(4), 110)},
                    MirrorPiece{"piece5", {225, 305, 34, 34}, faint(piece(5), 110)}};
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
                                        {180, 90, 440, 220}, {"I", "II", "III", "IV"}));
        ViewRow p20 = closeUp(20, 2, "The crown chest",
                              namedLock({.name = "ball6lock", .answers = {11, 9, 14, 7}, .gates = {"leaf_hitted"}, .solved = "check10",
                                         .reward = "ball6", .inputs = kFourWheels, .symbols = {lettersFrom('A', 16)},
                                         .look = looks::lock("")},
                                        {180, 90, 440, 220}, {"1", "2", "3", "4"}));
        p20.clips.push_back(ArtPiece{"crown", {375, 92, 50, 34}, shape(Shape::Star, 0xe8c040)});
        ViewRow p8 = closeUp(8, 3, "The sea chest",
                             namedLock({.name = "ball4lock", .answers = {9, 7, 4}, .gates = {"check8"}, .solved = "check9",
                                        .reward = "ball4", .inputs = {{40, 80, 70, 90}, {145, 80, 70, 90}, {250, 80, 70, 90}},
                                        .symbols = {numbersTo(12)}, .look = looks::lock("")},
                                       {220, 90, 360, 220}, {"1st", "2nd", "3rd"}));
        ViewRow p24 = closeUp(24, 2, "The knocker box",
                              {wheelLock({.name = "ball3lock", .kind = LockKind::Counter, .answers = {3, 4, 2}, .gates = {"check6"},
                                          .solved = "check7", .reward = "ball3",
                                          .inputs = {{40, 110, 90, 60}, {155, 110, 90, 60}, {270, 110, 90, 60}},
                                          .symbols = {{"circle", "star", "triangle"}}, .look = looks::lock("")},
                                         {.box = {200, 90, 400, 220}})});
        {
            const Shape marks[] = {Shape::Ellipse, Shape::Star, Shape::Triangle};
            const uint32_t fills[] = {0xe0e0e0, 0xe8c040, 0x4a7ac0};
            for (int k = 0; k < 3; ++k)
                p24.clips.push_back(ArtPiece{"mark" + std::to_string(k + 1), {200 + 40 + k * 115.0 + 25, 140, 40, 40}, shape(marks[k], fills[k])});
        }
        ViewRow p11 = closeUp(11, 1, "A painting", counted("I", Shape::Star, 0xe8c040, 3, 3), "check1");
        ViewRow p13 = closeUp(13, 2, "A tapestry", counted("III", Shape::Triangle, 0x4a7ac0, 5, 5), "check3");
        ViewRow p14 = closeUp(14, 2, "The window", counted("IV", Shape::Diamond, 0xc04a4a, 4, 4), "check4");
        ViewRow p16 = closeUp(16, 2, "A star chart",
                              {ArtPiece{"chart", {200, 76, 400, 270}, paper("", 20)},
                               ArtPiece{"heading", {200, 76, 400, 44}, paper("Knock as the sky shows", 20)}},
                              "check6");
        {
            // one row per key: the key's shape, as many times as it is knocked
            struct Row { Shape s; uint32_t fill; int n; };
            const Row rows[] = {{Shape::Ellipse, 0xe0e0e0, 3}, {Shape::Star, 0xe8c040, 4}, {Shape::Triangle, 0x4a7ac0, 2}};
            for (int r = 0; r < 3; ++r)
                for (int i = 0; i < rows[r].n; ++i)
                    p16.clips.push_back(ArtPiece{"mark" + std::to_string(r + 1) + std::to_string(i + 1),
                                                 {260.0 + 72 * i, 128.0 + 70 * r, 56, 56}, shape(rows[r].s, rows[r].fill)});
        }
        ViewRow p12 = closeUp(12, 3, "A mirror frame", counted("II", Shape::Ellipse, 0x6ab0a0, 8, 4), "check2");
        ViewRow p18 = closeUp(18, 3, "The blackboard",
                              {ArtPiece{"board", {200, 80, 400, 250}, slate("")},
                               ArtPiece{"line1", {220, 110, 360, 50}, slate("1st = 4 + 5")},
                               ArtPiece{"line2", {220, 180, 360, 50}, slate("2nd = 3 + 4")},
                               ArtPiece{"line3", {220, 250, 360, 50}, slate("3rd = 2 + 2")}},
                              "check8");

        // ---- the other clips ----
        ViewRow p4 = itemCloseUp(4, 1, "The cupboard", ArtPiece{"shelf", {200, 230, 400, 24}, looks::art(0x6b4f2e)},
                                 {"piece1", {365, 160, 70, 70}, piece(1)});
        ViewRow p5 = itemCloseUp(5, 1, "The tool chest", ArtPiece{"chest", {220, 200, 360, 120}, looks::board("tools")},
                                 {"hammer", {360, 120, 80, 80}, looks::make(Shape::Rect, 0x8a8a8a, 0x303030, "hammer", 12)});
        ViewRow p10 = closeUp(10, 1, "The piece board", {receivingBoard("piece", "ball1")});
        ViewRow p21 = closeUp(21, 1, "The stone block",
                              {StrikePiece{.item = "hammer", .blowFrames = {7, 13, 19}, .frames = 26, .reward = "ball5",
                                           .box = {250, 90, 300, 220}, .look = looks::make(Shape::Rect, 0x9a9488, 0x3a3630, "stone block", 16)}});
        ViewRow p25 = closeUp(25, 1, "The ball board", {receivingBoard("ball", "diamond1")});
        ViewRow p26 = closeUp(26, 1, "The exit door", {oakDoor("door1")});
        ViewRow p6 = itemCloseUp(6, 2, "The shelf", ArtPiece{"board", {200, 230, 400, 24}, looks::art(0x6b4f2e)},
                                 {"piece2", {365, 160, 70, 70}, piece(2)});
        ViewRow p7 = itemCloseUp(7, 2, "The basket", ArtPiece{"basket", {250, 200, 300, 110}, looks::make(Shape::Ellipse, 0xb08a50, 0x5a3d10)},
                                 {"piece3", {365, 150, 70, 70}, piece(3)});
        ViewRow p19 = itemCloseUp(19, 2, "The flower pot", ArtPiece{"pot", {330, 220, 140, 110}, looks::make(Shape::RoundRect, 0xa0522d, 0x4a2010)},
                                  {"leaf", {355, 140, 90, 70}, looks::make(Shape::Ellipse, 0x4f9a3a, 0x1f4a10, "leaf", 12)});
        ViewRow p22 = itemCloseUp(22, 2, "Under the rug", ArtPiece{"rug", {200, 120, 400, 200}, looks::make(Shape::Rect, 0x8a2f3a, 0x4a1018)},
                                  {"piece6", {365, 185, 70, 70}, piece(6)});
        ViewRow p9 = itemCloseUp(9, 3, "The trunk", ArtPiece{"trunk", {220, 200, 360, 120}, looks::board("")},
                                 {"piece4", {365, 130, 70, 70}, piece(4)});
        ViewRow p17 = itemCloseUp(17, 3, "The barrel", ArtPiece{"barrel", {290, 170, 220, 160}, looks::make(Shape::RoundRect, 0x7a5a30, 0x3a2a10)},
                                  {"piece5", {365, 120, 70, 70}, piece(5)});
        Look hollow = looks::make(Shape::Ellipse, 0x5a4a30, 0x2a2010, "", 14, 0xf4e8d0);
        hollow.frameCaptions.assign(30, "...");
        hollow.frameCaptions.front() = "a leaf-shaped hollow";
        hollow.frameCaptions.back() = "the leaf lies in its hollow";
        ViewRow p23 = closeUp(23, 3, "The leaf hollow",
                              {StrikePiece{.item = "leaf", .frames = 30, .box = {280, 80, 240, 170}, .look = hollow},
                               ArtPiece{"carving", {230, 270, 340, 60}, paper("The crown's word: K I N G", 22)}});
        ViewRow p27{.view = 27, .kind = ViewKind::Final, .escape = {{"diamond1_hitted"}, ""}, .caption = "The way out"};
        p27.clips = {oakDoor("fdoor")};

        L.views = {p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14,
                   p15, p16, p17, p18, p19, p20, p21, p22, p23, p24, p25, p26, p27};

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
        return L;
    }();
    return L;
}

ESCAPE_LEVEL_PACKAGE(ossenby)
