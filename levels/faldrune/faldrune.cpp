// Faldrune: a hall, a study and the attic above the study. Six pieces, eight colours,
// six papers and four diamonds fill four boards; the wheel and the box open as zoom views;
// three wheel locks and three hidden places; the star opens the door.
#include "runtime/authoring.h"
#include "runtime/level_package.h"

namespace {
using namespace esc;
using namespace esc::rt;
using namespace esc::rt::authoring;

Look piece(int k) { return looks::make(Shape::Diamond, 0x5aa0a8, 0x1a3a40, "piece " + std::to_string(k), 11); }

struct Colour {
    uint32_t fill;
    const char* name;
    uint32_t text;
};
constexpr Colour kColours[8] = {{0xd8384a, "red", 0xffffff},    {0xf08a30, "orange", 0x101010},
                                {0xe8c830, "yellow", 0x101010}, {0x3f9f4f, "green", 0xffffff},
                                {0x3f6fd0, "blue", 0xffffff},   {0x8a3fb0, "purple", 0xffffff},
                                {0xf4f4f4, "white", 0x101010},  {0x202020, "black", 0xffffff}};
Look colour(int k) {
    const Colour& c = kColours[k - 1];
    return looks::make(Shape::Ellipse, c.fill, 0x202428, c.name, 12, c.text);
}
Look paperItem(int k) { return paper("paper " + std::to_string(k), 12); }

// A clue written on a sheet: a heading and the numbers in large print.
std::vector<Piece> note(const std::string& heading, const std::string& numbers) {
    return {ArtPiece{"note", {170, 100, 460, 220}, paper("")},
            ArtPiece{"notehead", {170, 110, 460, 40}, paper(heading, 20)},
            ArtPiece{"notedigits", {190, 170, 420, 120}, paper(numbers, 44)}};
}

// The three wheel locks stand alike: their reward in the middle of the lock.
LockPiece lock(LockPiece row, Box box, double wheelW, uint32_t fill) {
    return wheelLock(std::move(row), {.box = box, .wheelW = wheelW, .wheelY = 60,
                                      .rewardBox = {box.w / 2 - 35, box.h / 2 - 20, 70, 70}, .fill = fill});
}

// The exit door: one slot, star1; at rest in p34, playing in p35.
DoorPiece starDoor(const std::string& name, Box box) {
    return exitDoor(name, {"star1"}, box, {middleOf(box, 60, 60)}, {.win = 15, .last = 90}, looks::door("exit door"));
}

}  // namespace

const LevelData& faldrune() {
    static const LevelData L = [] {
        LevelData L;
        L.number = ESCAPE_LEVEL_NUMBER;  // from its registration line in levels/CMakeLists.txt
        L.name = "Faldrune";
        L.title = "Faldrune";
        L.instructions = instructions("Escape from the house of Faldrune.",
                                      {"Tap the wheel or the box in the bar to look inside.",
                                       "Pieces, colours, papers and three locks give four",
                                       "diamonds; the diamonds give the star that opens the door."});
        L.options.moregamesOnScore = true;
        L.options.plainPlayAgain = true;

        // ---- flags ----
        L.flags = join({suffixed(join({family("piece", 1, 6), family("color", 1, 8), {"wheel"}, family("paper", 1, 6),
                                       family("diamond", 1, 4), {"star1"}}), "_taken"),
                        suffixed(join({family("piece", 1, 6), family("color", 1, 9)}), "_hitted"),
                        {"wheel_hitted"},  // declared, though nothing sets or reads it
                        suffixed(join({family("paper", 1, 6), family("diamond", 1, 4), {"star1"}}), "_hitted"),
                        {"hit1", "hit2", "hit3", "check1", "check2", "check3", "check4", "check5", "check10", "boxmcTaken"}});

        // ---- views ----
        auto grid = [](int i) { return cell(i, 4, {75, 75, 155, 80}, 165, 92); };
        ViewRow p1{.view = 1, .kind = ViewKind::Main, .right = true, .caption = "The hall"};
        p1.hotspots = {{"mv1", 4, grid(0), "chest"},       {"mv2", 5, grid(1), "bench"},
                       {"mv3", 10, grid(2), "piece board"}, {"mv4", 11, grid(3), "sideboard"},
                       {"mv5", 12, grid(4), "cabinet"},     {"mv6", 23, grid(5), "framed note"},
                       {"mv7", 25, grid(6), "coat rack"},   {"mv8", 26, grid(7), "lock of eight"},
                       {"mv9", 34, grid(9), "exit door"}};
        p1.clips = {MirrorPiece{.item = "color1", .box = corner(grid(0)), .look = faint(colour(1))},
                    MirrorPiece{.item = "color2", .box = corner(grid(3)), .look = faint(colour(2))},
                    MirrorPiece{.item = "color3", .box = corner(grid(6)), .look = faint(colour(3))}};

        ViewRow p2{.view = 2, .kind = ViewKind::Main, .left = true, .caption = "The study"};
        p2.hotspots = {{"mv10", 6, grid(0), "desk"},          {"mv11", 7, grid(1), "globe"},
                       {"mv12", 13, grid(2), "drawer"},       {"mv13", 14, grid(3), "book shelf"},
                       {"mv14", 15, grid(4), "lamp"},         {"mv15", 22, grid(5), "pinned note"},
                       {"mv16", 24, grid(6), "lock of six"},  {"mv17", 27, grid(7), "armchair"},
                       {"mv18", 28, grid(8), "window"},       {"mv19", 32, grid(9), "letter"},
                       {"mv20", 33, grid(10), "star board"},  {"zoom1", 3, grid(11), "attic hatch"}};
        p2.clips = {MirrorPiece{.item = "color4", .box = corner(grid(1)), .look = faint(colour(4))},
                    MirrorPiece{.item = "color5", .box = corner(grid(4)), .look = faint(colour(5))},
                    MirrorPiece{.item = "color6", .box = corner(grid(8)), .look = faint(colour(6))},
                    MirrorPiece{.item = "paper3", .box = corner(grid(3)), .look = faint(paperItem(3))}};

        ViewRow p3{.view = 3, .kind = ViewKind::SubView, .back = true, .backTo = 2, .caption = "The attic"};
        p3.hotspots = {{"mv21", 8, grid(0), "crate"},        {"mv22", 9, grid(1), "trunk"},
                       {"mv23", 16, grid(2), "rafters"},     {"mv24", 17, grid(3), "loose board"},
                       {"mv25", 18, grid(4), "basket"},      {"mv26", 19, grid(5), "old clock"},
                       {"mv27", 21, grid(6), "hat box"},     {"mv28", 29, grid(7), "lock of four"},
                       {"mv29", 30, grid(9), "carving"}};
        p3.clips = {MirrorPiece{.item = "color7", .box = corner(grid(1)), .look = faint(colour(7))},
                    MirrorPiece{.item = "color8", .box = corner(grid(5)), .look = faint(colour(8))},
                    MirrorPiece{.item = "paper4", .box = corner(grid(2)), .look = faint(paperItem(4))},
                    MirrorPiece{.item = "paper6", .box = corner(grid(6)), .look = faint(paperItem(6))}};
        L.chain = {1, 2};

        // ---- drop rules, the zoom item and the container ----
        L.rules = {{.view = 10, .stem = "piece", .count = 6, .effect = {.play = true}},
                   {.view = 20, .stem = "color", .count = 8, .effect = {.set = "color9_hitted", .play = true}},
                   {.view = 31, .stem = "paper", .count = 6, .box = true, .effect = {.play = true}},
                   {.view = 33, .stem = "diamond", .count = 4, .effect = {.play = true}},
                   {.view = 34, .item = "star1", .effect = {.show = true, .go = 35}}};
        L.zooms = {{.item = "wheel", .view = 20}};
        L.containers = {{.item = "boxmc", .stem = "paper", .view = 31, .fullFlag = "check10"}};

        // ---- locks and their clues ----
        ViewRow p26 = closeUp(26, 1, "The lock of eight wheels: it opens once the wheel is coloured",
                              {lock({.name = "lock8", .answers = {5, 3, 8, 1, 7, 1, 6, 4}, .gates = {"color9_hitted"}, .solved = "check1",
                                     .reward = "diamond2", .spends = "wheel", .symbols = {numbersTo(8)}},
                                    {70, 100, 660, 230}, 66, 0x6a6e74)});
        ViewRow p24 = closeUp(24, 2, "The lock of six wheels: it opens once both notes are read",
                              {lock({.name = "lock6", .answers = {6, 2, 3, 10, 4, 7}, .gates = {"check2", "check3"}, .solved = "check4",
                                     .reward = "diamond3", .symbols = {numbersTo(10)}},
                                    {100, 100, 600, 230}, 72, 0x9a7a30)});
        ViewRow p29 = closeUp(29, 3, "The lock of four wheels: it opens once the box is full",
                              {lock({.name = "lock4", .answers = {19, 6, 8, 4}, .gates = {"check10"}, .solved = "check5",
                                     .reward = "diamond4", .spends = "boxmc",
                                     .symbols = {numbersTo(20), numbersTo(9), numbersTo(9), numbersTo(9)}},
                                    {160, 100, 480, 230}, 76, 0x3f5f8f)});
        ViewRow p32 = closeUp(32, 2, "A letter", note("for the lock of eight wheels", "5 3 8 1 7 1 6 4"));
        ViewRow p22 = closeUp(22, 2, "A pinned note", note("lock of six: the first three", "6   2   3"), "check2");
        ViewRow p23 = closeUp(23, 1, "A framed note", note("lock of six: the last three", "10   4   7"), "check3");
        ViewRow p30 = closeUp(30, 3, "A carving", note("for the lock of four wheels", "19   6   8   4"));

        // ---- the other clips ----
        auto furniture = [](const std::string& name, Box b, Shape s, uint32_t fill, const std::string& caption = "") {
            return Piece{ArtPiece{name, b, thing(s, fill, caption)}};
        };
        const Box left{300, 170, 60, 60}, right{440, 170, 60, 60}, middle{370, 170, 60, 60};
        ViewRow p4 = closeUp(4, 1, "A chest",
                             {furniture("chest", {230, 220, 340, 110}, Shape::Rect, 0x7a5a3a),
                              ItemPiece{"piece1", left, piece(1)}, ItemPiece{"color1", right, colour(1)}});
        ViewRow p5 = closeUp(5, 1, "A bench",
                             {furniture("bench", {200, 230, 400, 40}, Shape::Rect, 0x6b4f2e), ItemPiece{"piece2", middle, piece(2)}});
        ViewRow p11 = closeUp(11, 1, "A sideboard",
                              {furniture("sideboard", {200, 230, 400, 90}, Shape::Rect, 0x5a3d20),
                               ItemPiece{"color2", left, colour(2)},
                               ItemPiece{"wheel", {430, 150, 80, 80},
                                         looks::make(Shape::Ellipse, 0x8a6a40, 0x2e2012, "wheel", 14, 0xf4e8d0)}});
        ViewRow p25 = closeUp(25, 1, "A coat rack",
                              {furniture("rack", {390, 90, 20, 240}, Shape::Rect, 0x5a3d20),
                               ItemPiece{"color3", {420, 130, 60, 60}, colour(3)}});
        ViewRow p6 = closeUp(6, 2, "A desk",
                             {furniture("desk", {200, 230, 400, 40}, Shape::Rect, 0x6b4f2e), ItemPiece{"piece3", middle, piece(3)}});
        ViewRow p7 = closeUp(7, 2, "A globe",
                             {furniture("globe", {320, 100, 160, 160}, Shape::Ellipse, 0x4f8f9f),
                              ItemPiece{"color4", {370, 270, 60, 60}, colour(4)}});
        ViewRow p14 = closeUp(14, 2, "A book shelf",
                              {furniture("books", {200, 100, 400, 60}, Shape::Rect, 0x5a3d60, "books"),
                               ItemPiece{"paper3", {370, 200, 60, 60}, paperItem(3)}});
        ViewRow p15 = closeUp(15, 2, "A lamp",
                              {furniture("lamp", {360, 90, 80, 150}, Shape::Triangle, 0xe8d890),
                               ItemPiece{"color5", {370, 260, 60, 60}, colour(5)}});
        ViewRow p27 = closeUp(27, 2, "An armchair",
                              {furniture("armchair", {260, 150, 280, 180}, Shape::RoundRect, 0x7a3a2a),
                               ItemPiece{"piece4", middle, piece(4)}});
        ViewRow p28 = closeUp(28, 2, "The window",
                              {furniture("window", {250, 90, 300, 180}, Shape::Rect, 0x9fc4d8),
                               ItemPiece{"color6", {370, 280, 60, 60}, colour(6)}});
        ViewRow p8 = closeUp(8, 3, "A crate",
                             {furniture("crate", {280, 160, 240, 170}, Shape::Rect, 0x8a6a40), ItemPiece{"piece5", middle, piece(5)}});
        ViewRow p9 = closeUp(9, 3, "A trunk",
                             {furniture("trunk", {250, 200, 300, 130}, Shape::RoundRect, 0x4a3a2a),
                              ItemPiece{"color7", middle, colour(7)}});
        ViewRow p16 = closeUp(16, 3, "The rafters",
                              {furniture("beam", {100, 110, 600, 30}, Shape::Rect, 0x6b4f2e),
                               ItemPiece{"paper4", {370, 150, 60, 60}, paperItem(4)}});
        ViewRow p18 = closeUp(18, 3, "A basket",
                              {furniture("basket", {290, 210, 220, 110}, Shape::RoundRect, 0xb08a50),
                               ItemPiece{"piece6", middle, piece(6)}});
        ViewRow p19 = closeUp(19, 3, "An old clock",
                              {furniture("clock", {330, 80, 140, 250}, Shape::Rect, 0x5a3d20, "stopped"),
                               ItemPiece{"color8", {370, 190, 60, 60}, colour(8)}});
        ViewRow p21 = closeUp(21, 3, "A hat box",
                              {furniture("hatbox", {290, 200, 220, 130}, Shape::Ellipse, 0x9a4a6a),
                               ItemPiece{"paper6", middle, paperItem(6)}});
        ViewRow p12 = closeUp(12, 1, "A cabinet",
                              {ClickPiece{.name = "cabinet", .hit = 1, .frames = 18, .reward = "paper1", .sound = TapSound::None,
                                          .box = {270, 90, 260, 240}, .tap = {80, 150, 100, 60}, .rewardBox = {95, 80, 70, 70},
                                          .look = looks::board("cabinet: pull the knob")}});
        ViewRow p13 = closeUp(13, 2, "A drawer",
                              {ClickPiece{.name = "drawer", .hit = 2, .frames = 9, .reward = "paper2", .sound = TapSound::None,
                                          .box = {260, 110, 280, 200}, .tap = {20, 20, 240, 60}, .rewardBox = {105, 100, 70, 70},
                                          .look = looks::board("drawer: pull it open")}});
        ViewRow p17 = closeUp(17, 3, "A loose board",
                              {ClickPiece{.name = "floorboard", .hit = 3, .frames = 9, .reward = "paper5", .sound = TapSound::OnTap,
                                          .box = {220, 150, 360, 160}, .tap = {20, 20, 320, 50}, .rewardBox = {145, 80, 70, 70},
                                          .look = looks::board("a loose board: lift it")}});
        ViewRow p10 = closeUp(10, 1, "The piece board: six pieces",
                              withSockets({.stem = "piece", .count = 6, .reward = "diamond1", .box = {130, 100, 540, 230},
                                           .slots = row(6, 60, 60, 540, 30), .rewardBox = {235, 130, 70, 70},
                                           .look = looks::board("piece board")}));
        ViewRow p33 = closeUp(33, 2, "The star board: four diamonds",
                              withSockets({.stem = "diamond", .count = 4, .reward = "star1", .box = {170, 100, 460, 230},
                                           .slots = row(4, 60, 60, 460, 30), .rewardBox = {195, 130, 70, 70},
                                           .look = looks::board("star board")}));
        ViewRow p34 = closeUp(34, 1, "The exit door: it wants a star", {starDoor("door1", {290, 70, 220, 270})});
        ViewRow p35{.view = 35, .kind = ViewKind::Final, .escape = {{"star1_hitted"}, ""}, .caption = "The way out"};
        p35.clips = {starDoor("fdoor", {280, 60, 240, 290})};
        ViewRow p20{.view = 20, .kind = ViewKind::Zoom, .close = CloseOp::Zoom, .caption = "The wheel: eight colour holes"};
        p20.clips = withSockets({.stem = "color", .count = 8, .soundFrame = 0, .box = {100, 90, 600, 240}, .slots = row(8, 56, 56, 600, 90),
                                 .look = looks::make(Shape::Ellipse, 0x8a6a40, 0x2e2012, "the wheel", 16, 0xf4e8d0)});
        ViewRow p31{.view = 31, .kind = ViewKind::Zoom, .close = CloseOp::Container, .caption = "The box: six papers"};
        p31.clips = {BoxBoardPiece{.stem = "paper", .count = 6, .setFlag = "check10", .box = {150, 90, 500, 260},
                                   .boxmc = {20, 40, 460, 200}, .slots = row(6, 56, 56, 460, 70)}};

        L.views = {p1,  p2,  p3,  p4,  p5,  p6,  p7,  p8,  p9,  p10, p11, p12, p13, p14, p15, p16, p17, p18,
                   p19, p20, p21, p22, p23, p24, p25, p26, p27, p28, p29, p30, p31, p32, p33, p34, p35};

        // ---- walkthrough ----
        L.walkthrough = {
            "1. Hall: take the pieces on the chest and the bench. Study: on the desk",
            "   and the armchair. Attic (hatch in the study): in the crate and basket.",
            "2. Hall: lay the six pieces on the piece board; take diamond 1.",
            "3. Take the colours: hall chest, sideboard, coat rack; study globe, lamp,",
            "   window; attic trunk, old clock. Take the wheel on the sideboard.",
            "4. Tap the wheel in the bar and lay the colours in its holes; close it.",
            "5. Read the letter in the study: 5 3 8 1 7 1 6 4. Set the lock of eight",
            "   wheels in the hall to it; take diamond 2.",
            "6. Read the pinned note (study, 6 2 3) and the framed note (hall, 10 4 7);",
            "   set the lock of six wheels in the study to 6 2 3 10 4 7: diamond 3.",
            "7. Pull the cabinet knob (hall), the drawer (study), lift the loose board",
            "   (attic) for three papers; take the papers on the book shelf, the",
            "   rafters and in the hat box.",
            "8. Tap a paper in the bar: the box opens. Lay all six papers in it and",
            "   close it; the full box goes to the bar.",
            "9. Read the carving in the attic: 19 6 8 4. Set the lock of four wheels",
            "   in the attic to it; take diamond 4.",
            "10. Lay the four diamonds on the star board in the study; take the star.",
            "11. Lay the star in the exit door in the hall."};
        return L;
    }();
    return L;
}

ESCAPE_LEVEL_PACKAGE(faldrune)
