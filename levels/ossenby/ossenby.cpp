// Ossenby: an old farmhouse of three rooms. Six pieces, a hammer and a leaf lie about;
// four locks and two boards give six balls, the balls a diamond, the diamond the way out.
#include <algorithm>
#include <string>
#include <vector>

#include "runtime/looks.h"
#include "runtime/authoring.h"
#include "runtime/level_package.h"

namespace {
using namespace esc;
using namespace esc::rt;
using namespace esc::rt::authoring;

Look slate(const std::string& text) { return looks::make(Shape::Rect, 0x26302a, 0x8a7050, text, 20, 0xf0f0e0); }
Look label(const std::string& text) { return looks::make(Shape::None, 0, 0, text, 18, 0xf4f0e6); }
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

std::vector<std::string> symbolsFrom(char first, int n) {
    std::vector<std::string> out;
    for (int k = 0; k < n; ++k) out.push_back(std::string(1, char(first + k)));
    return out;
}

// Four wheels of 70 x 90 in a 440 x 220 lock, with their names above them.
const std::vector<Box> kFourWheels{{35, 80, 70, 90}, {135, 80, 70, 90}, {235, 80, 70, 90}, {335, 80, 70, 90}};
std::vector<Piece> wheelNames(const Box& lock, const std::vector<Box>& wheels, const std::vector<std::string>& names) {
    std::vector<Piece> out;
    for (size_t i = 0; i < wheels.size() && i < names.size(); ++i)
        out.push_back(ArtPiece{"name" + std::to_string(i + 1),
                               {lock.x + wheels[i].x - 10, lock.y + wheels[i].y - 40, wheels[i].w + 20, 32},
                               label(names[i])});
    return out;
}

DoorPiece exitDoor(const std::string& name) {
    return DoorPiece{.name = name,
                     .slots = {"diamond1"},
                     .pointerOff = 3,
                     .hidesBack = true,
                     .winFrame = 5,
                     .pointerOn = 59,
                     .frames = 60,
                     .box = {280, 76, 240, 270},
                     .slotBoxes = {{95, 50, 50, 50}},
                     .look = looks::door("oak door")};
}

BoardPiece receivingBoard(const std::string& stem, const std::string& reward) {
    return BoardPiece{.stem = stem,
                      .count = 6,
                      .reward = reward,
                      .frames = 17,
                      .pointerOff = 2,
                      .soundFrame = 3,
                      .pointerOn = 16,
                      .box = {200, 76, 400, 260},
                      .slots = {{85, 40, 50, 50}, {175, 40, 50, 50}, {265, 40, 50, 50},
                                {85, 110, 50, 50}, {175, 110, 50, 50}, {265, 110, 50, 50}},
                      .rewardBox = {175, 185, 50, 50},
                      .look = looks::board("")};
}

void add(std::vector<Piece>& to, const std::vector<Piece>& more) { to.insert(to.end(), more.begin(), more.end()); }

}  // namespace

namespace esc::rt {

const LevelData& ossenby() {
    static const LevelData L = [] {
        LevelData L;
        L.number = 3;
        L.name = "Ossenby";
        L.title = "Ossenby";
        L.instructions = {"The farmhouse at Ossenby is locked, and you are inside.",
                          "Tap a place to look closer; tap an item to take it.",
                          "Drag items from the bar at the bottom to where they belong.",
                          "Six balls on the ball board give the diamond that opens the door."};

        std::vector<std::string> items;
        for (auto& n : family("piece", 1, 6)) items.push_back(n);
        for (auto& n : family("ball", 1, 6)) items.push_back(n);
        for (auto n : {"hammer", "leaf", "diamond1"}) items.push_back(n);
        L.flags = takenAndHitted(items);
        for (auto n : {"check1", "check2", "check3", "check4", "check6", "check8"}) L.flags.push_back(n);
        for (auto n : {"check5", "check7", "check9", "check10"}) L.flags.push_back(n);

        L.chain = {1, 2, 3};
        L.options.moregamesOnScore = true;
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

        // ---- main views ----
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

        // ---- the parlour's close-ups ----
        ViewRow p4{.view = 4, .back = true, .backTo = 1, .caption = "The cupboard"};
        p4.clips = {ArtPiece{"shelf", {200, 230, 400, 24}, looks::art(0x6b4f2e)},
                    ItemPiece{"piece1", {365, 160, 70, 70}, piece(1)}};
        ViewRow p5{.view = 5, .back = true, .backTo = 1, .caption = "The tool chest"};
        p5.clips = {ArtPiece{"chest", {220, 200, 360, 120}, looks::board("tools")},
                    ItemPiece{"hammer", {360, 120, 80, 80}, looks::make(Shape::Rect, 0x8a8a8a, 0x303030, "hammer", 12)}};
        ViewRow p10{.view = 10, .back = true, .backTo = 1, .caption = "The piece board"};
        p10.clips = {receivingBoard("piece", "ball1")};
        ViewRow p11{.view = 11, .back = true, .clue = "check1", .backTo = 1, .caption = "A painting"};
        p11.clips = counted("I", Shape::Star, 0xe8c040, 3, 3);
        ViewRow p15{.view = 15, .back = true, .backTo = 1, .caption = "The brass chest"};
        {
            Box box{180, 90, 440, 220};
            p15.clips = {LockPiece{.name = "ball2lock", .answers = {3, 8, 5, 4},
                                   .gates = {"check1", "check2", "check3", "check4"}, .solved = "check5",
                                   .reward = "ball2", .pointerOn = 17, .silentOpening = true, .box = box,
                                   .inputs = kFourWheels, .symbols = {numbersTo(9)},
                                   .look = looks::lock("")}};
            add(p15.clips, wheelNames(box, kFourWheels, {"I", "II", "III", "IV"}));
        }
        ViewRow p21{.view = 21, .back = true, .backTo = 1, .caption = "The stone block"};
        p21.clips = {StrikePiece{.item = "hammer", .blowFrames = {7, 13, 19}, .frames = 26, .reward = "ball5",
                                 .box = {250, 90, 300, 220}, .look = looks::make(Shape::Rect, 0x9a9488, 0x3a3630, "stone block", 16)}};
        ViewRow p25{.view = 25, .back = true, .backTo = 1, .caption = "The ball board"};
        p25.clips = {receivingBoard("ball", "diamond1")};
        ViewRow p26{.view = 26, .back = true, .backTo = 1, .caption = "The exit door"};
        p26.clips = {exitDoor("door1")};

        // ---- the hall's close-ups ----
        ViewRow p6{.view = 6, .back = true, .backTo = 2, .caption = "The shelf"};
        p6.clips = {ArtPiece{"board", {200, 230, 400, 24}, looks::art(0x6b4f2e)},
                    ItemPiece{"piece2", {365, 160, 70, 70}, piece(2)}};
        ViewRow p7{.view = 7, .back = true, .backTo = 2, .caption = "The basket"};
        p7.clips = {ArtPiece{"basket", {250, 200, 300, 110}, looks::make(Shape::Ellipse, 0xb08a50, 0x5a3d10)},
                    ItemPiece{"piece3", {365, 150, 70, 70}, piece(3)}};
        ViewRow p13{.view = 13, .back = true, .clue = "check3", .backTo = 2, .caption = "A tapestry"};
        p13.clips = counted("III", Shape::Triangle, 0x4a7ac0, 5, 5);
        ViewRow p14{.view = 14, .back = true, .clue = "check4", .backTo = 2, .caption = "The window"};
        p14.clips = counted("IV", Shape::Diamond, 0xc04a4a, 4, 4);
        ViewRow p16{.view = 16, .back = true, .clue = "check6", .backTo = 2, .caption = "A star chart"};
        p16.clips = {ArtPiece{"chart", {200, 76, 400, 270}, paper("", 20)},
                     ArtPiece{"heading", {200, 76, 400, 44}, paper("Knock as the sky shows", 20)}};
        {
            // one row per key: the key's shape, as many times as it is knocked
            struct Row { Shape s; uint32_t fill; int n; };
            const Row rows[] = {{Shape::Ellipse, 0xe0e0e0, 3}, {Shape::Star, 0xe8c040, 4}, {Shape::Triangle, 0x4a7ac0, 2}};
            for (int r = 0; r < 3; ++r)
                for (int i = 0; i < rows[r].n; ++i)
                    p16.clips.push_back(ArtPiece{"mark" + std::to_string(r + 1) + std::to_string(i + 1),
                                                 {260.0 + 72 * i, 128.0 + 70 * r, 56, 56}, shape(rows[r].s, rows[r].fill)});
        }
        ViewRow p19{.view = 19, .back = true, .backTo = 2, .caption = "The flower pot"};
        p19.clips = {ArtPiece{"pot", {330, 220, 140, 110}, looks::make(Shape::RoundRect, 0xa0522d, 0x4a2010)},
                     ItemPiece{"leaf", {355, 140, 90, 70}, looks::make(Shape::Ellipse, 0x4f9a3a, 0x1f4a10, "leaf", 12)}};
        ViewRow p20{.view = 20, .back = true, .backTo = 2, .caption = "The crown chest"};
        {
            Box box{180, 90, 440, 220};
            p20.clips = {LockPiece{.name = "ball6lock", .answers = {11, 9, 14, 7}, .gates = {"leaf_hitted"},
                                   .solved = "check10", .reward = "ball6", .pointerOn = 17, .box = box,
                                   .inputs = kFourWheels, .symbols = {symbolsFrom('A', 16)},
                                   .look = looks::lock("")}};
            add(p20.clips, wheelNames(box, kFourWheels, {"1", "2", "3", "4"}));
            p20.clips.push_back(ArtPiece{"crown", {375, 92, 50, 34}, shape(Shape::Star, 0xe8c040)});
        }
        ViewRow p22{.view = 22, .back = true, .backTo = 2, .caption = "Under the rug"};
        p22.clips = {ArtPiece{"rug", {200, 120, 400, 200}, looks::make(Shape::Rect, 0x8a2f3a, 0x4a1018)},
                     ItemPiece{"piece6", {365, 185, 70, 70}, piece(6)}};
        ViewRow p24{.view = 24, .back = true, .backTo = 2, .caption = "The knocker box"};
        {
            Box box{200, 90, 400, 220};
            std::vector<Box> keys{{40, 110, 90, 60}, {155, 110, 90, 60}, {270, 110, 90, 60}};
            p24.clips = {LockPiece{.name = "ball3lock", .kind = LockKind::Counter, .answers = {3, 4, 2},
                                   .gates = {"check6"}, .solved = "check7", .reward = "ball3", .pointerOn = 15,
                                   .box = box, .inputs = keys, .symbols = {{"circle", "star", "triangle"}},
                                   .look = looks::lock("")}};
            const Shape marks[] = {Shape::Ellipse, Shape::Star, Shape::Triangle};
            const uint32_t fills[] = {0xe0e0e0, 0xe8c040, 0x4a7ac0};
            for (int k = 0; k < 3; ++k)
                p24.clips.push_back(ArtPiece{"mark" + std::to_string(k + 1),
                                             {box.x + keys[size_t(k)].x + 25, box.y + 50, 40, 40}, shape(marks[k], fills[k])});
        }

        // ---- the attic's close-ups ----
        ViewRow p8{.view = 8, .back = true, .backTo = 3, .caption = "The sea chest"};
        {
            Box box{220, 90, 360, 220};
            std::vector<Box> wheels{{40, 80, 70, 90}, {145, 80, 70, 90}, {250, 80, 70, 90}};
            p8.clips = {LockPiece{.name = "ball4lock", .answers = {9, 7, 4}, .gates = {"check8"}, .solved = "check9",
                                  .reward = "ball4", .pointerOn = 17, .box = box, .inputs = wheels,
                                  .symbols = {numbersTo(12)}, .look = looks::lock("")}};
            add(p8.clips, wheelNames(box, wheels, {"1st", "2nd", "3rd"}));
        }
        ViewRow p9{.view = 9, .back = true, .backTo = 3, .caption = "The trunk"};
        p9.clips = {ArtPiece{"trunk", {220, 200, 360, 120}, looks::board("")},
                    ItemPiece{"piece4", {365, 130, 70, 70}, piece(4)}};
        ViewRow p12{.view = 12, .back = true, .clue = "check2", .backTo = 3, .caption = "A mirror frame"};
        p12.clips = counted("II", Shape::Ellipse, 0x6ab0a0, 8, 4);
        ViewRow p17{.view = 17, .back = true, .backTo = 3, .caption = "The barrel"};
        p17.clips = {ArtPiece{"barrel", {290, 170, 220, 160}, looks::make(Shape::RoundRect, 0x7a5a30, 0x3a2a10)},
                     ItemPiece{"piece5", {365, 120, 70, 70}, piece(5)}};
        ViewRow p18{.view = 18, .back = true, .clue = "check8", .backTo = 3, .caption = "The blackboard"};
        p18.clips = {ArtPiece{"board", {200, 80, 400, 250}, slate("")},
                     ArtPiece{"line1", {220, 110, 360, 50}, slate("1st = 4 + 5")},
                     ArtPiece{"line2", {220, 180, 360, 50}, slate("2nd = 3 + 4")},
                     ArtPiece{"line3", {220, 250, 360, 50}, slate("3rd = 2 + 2")}};
        ViewRow p23{.view = 23, .back = true, .backTo = 3, .caption = "The leaf hollow"};
        Look hollow = looks::make(Shape::Ellipse, 0x5a4a30, 0x2a2010, "", 14, 0xf4e8d0);
        hollow.frameCaptions.assign(30, "...");
        hollow.frameCaptions.front() = "a leaf-shaped hollow";
        hollow.frameCaptions.back() = "the leaf lies in its hollow";
        p23.clips = {StrikePiece{.item = "leaf", .frames = 30, .box = {280, 80, 240, 170}, .look = hollow},
                     ArtPiece{"carving", {230, 270, 340, 60}, paper("The crown's word: K I N G", 22)}};

        // ---- the way out ----
        ViewRow p27{.view = 27, .kind = ViewKind::Final, .escape = {{"diamond1_hitted"}, ""}, .caption = "The way out"};
        p27.clips = {exitDoor("fdoor")};

        L.views = {p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14,
                   p15, p16, p17, p18, p19, p20, p21, p22, p23, p24, p25, p26, p27};

        L.rules = {{.view = 10, .stem = "piece", .count = 6, .effect = {.play = true}},
                   {.view = 21, .item = "hammer", .effect = {.play = true}},
                   {.view = 23, .item = "leaf", .effect = {.play = true}},
                   {.view = 25, .stem = "ball", .count = 6, .effect = {.play = true}},
                   {.view = 26, .item = "diamond1", .effect = {.show = true, .go = 27}}};
        return L;
    }();
    return L;
}

}  // namespace esc::rt

ESCAPE_LEVEL_PACKAGE(esc::rt::ossenby)
