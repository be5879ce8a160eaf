// Wistercombe: a house in a combe. A counter lock, a letter lock and a switch grid give three pinks,
// the pinks a diamond; the steel breaks a crate that tells a lock's numbers; three locks and six balls
// give four violets, the violets the second diamond; two diamonds open the way out.
#include "runtime/authoring.h"
#include "runtime/level_package.h"

namespace {
using namespace esc;
using namespace esc::rt;
using namespace esc::rt::authoring;

Look ball(int k) { return looks::make(Shape::Ellipse, 0x4a8ad0, 0x1a3a60, "ball " + std::to_string(k), 11, 0xffffff); }
Look steel() { return looks::make(Shape::Rect, 0xa8b0b8, 0x303840, "steel bar", 13); }

// Hotspot grids clear of the arrows, the back button and the top bar.
Box grid(int i) { return cell(i, 4, {75, 80, 150, 80}, 170, 100); }

// The faces of a grid cell: blank, then one, two and three strokes. Four faces, so a cell pressed once
// too often shows a wrong face until the view is entered again.
const std::vector<std::string> kCellFaces{"", "I", "II", "III"};

DoorPiece diamondDoor(const std::string& name) {
    return exitDoor(name, {"diamond1", "diamond2"}, {280, 70, 240, 280}, {{40, 40, 60, 60}, {140, 40, 60, 60}},
                    {.pointerOff = 3, .hidesBack = true, .win = 12, .last = 90},
                    looks::door(name == "fdoor" ? "open the door" : "diamond door"));
}

}  // namespace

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

        // ---- views (there is no p15) ----
        ViewRow p1{.view = 1, .kind = ViewKind::Main, .right = true, .caption = "The front room"};
        p1.hotspots = {{"mv1", 4, grid(0), "a tally"},      {"mv2", 7, grid(1), "counter lock"},
                       {"mv3", 10, grid(2), "pink board"},  {"mv4", 12, grid(3), "nailed crate"},
                       {"mv5", 17, grid(4), "a note"},      {"mv6", 19, grid(5), "tool rack"},
                       {"mv7", 20, grid(6), "rocking chair"}, {"mv8", 26, grid(7), "violet board"}};
        p1.clips = {MirrorPiece{.item = "steel1", .box = corner(grid(5), 34), .look = faint(steel(), 210)}};

        ViewRow p2{.view = 2, .kind = ViewKind::Main, .left = true, .right = true, .caption = "The back room"};
        p2.hotspots = {{"mv9", 6, grid(0), "a stone"},        {"mv10", 9, grid(1), "letter lock"},
                       {"mv11", 13, grid(2), "iron lock"},    {"mv12", 18, grid(3), "four lock"},
                       {"mv13", 21, grid(4), "laundry basket"}, {"mv14", 22, grid(5), "coal scuttle"},
                       {"mv15", 27, grid(6), "diamond door"}};

        ViewRow p3{.view = 3, .kind = ViewKind::Main, .left = true, .caption = "The garret"};
        p3.hotspots = {{"mv16", 5, grid(0), "old trunk"},   {"mv17", 8, grid(1), "a drawing"},
                       {"mv18", 11, grid(2), "pink grid"},  {"mv19", 14, grid(3), "a label"},
                       {"mv20", 16, grid(4), "three lock"}, {"mv21", 23, grid(5), "hat box"},
                       {"mv22", 24, grid(6), "toy shelf"},  {"mv23", 25, grid(7), "ball board"}};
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
                             {ArtPiece{"board", {90, 80, 620, 240}, looks::make(Shape::Rect, 0x3a3f38, 0x202020)}}, "check1");
        add(p4.clips, tally("bell", Shape::Ellipse, 0xe8c850, 7, 110, 100));
        add(p4.clips, tally("leaf", Shape::Diamond, 0x6ab04a, 5, 110, 176));
        add(p4.clips, tally("fish", Shape::Triangle, 0x7ab0e0, 3, 110, 252));
        ViewRow p7 = closeUp(7, 1, "The counter lock: tap a key to count",
                             {wheelLock({.name = "counterlock", .kind = LockKind::Counter, .answers = {7, 5, 3}, .gates = {"check1"},
                                         .solved = "check2", .reward = "pink1", .symbols = {{"bell", "leaf", "fish"}}},
                                        {.box = {160, 100, 480, 230}, .wheelW = 110, .wheelH = 80, .wheelY = 120,
                                         .rewardBox = {205, 25, 70, 70}, .fill = 0x5a5040})});
        // the letter lock (pink 2) and the stone
        ViewRow p6 = closeUp(6, 2, "A stone with a word cut in it",
                             {ArtPiece{"stone", {200, 90, 400, 220}, looks::make(Shape::Ellipse, 0x8a8a80, 0x404038)},
                              ArtPiece{"word", {240, 170, 320, 60}, paper("S  T  O  N  E", 36)}},
                             "check3");
        ViewRow p9 = closeUp(9, 2, "The letter lock: tap a wheel to turn it",
                             lockInRow({.name = "letterlock", .answers = {19, 20, 15, 14, 5}, .gates = {"check3"}, .solved = "check4",
                                      .reward = "pink2"}, lettersFrom('A', 26), {.fill = 0x4a6a4a}));
        // the pink grid (pink 3) and the drawing of its sixteen cells
        ViewRow p8 = closeUp(8, 3, "A drawing of sixteen squares",
                             {ArtPiece{"paper", {230, 70, 340, 282}, paper("")},
                              ArtPiece{"drawinghead", {230, 74, 340, 30}, paper("the pink grid", 18)}},
                             "check5");
        for (int i = 0; i < 16; ++i) {
            std::string face = i == 5 ? "I" : i == 10 ? "II" : "";
            p8.clips.push_back(ArtPiece{"square" + std::to_string(i + 1), cell(i, 4, {270, 110, 56, 56}, 66, 60),
                                        looks::make(Shape::Rect, 0xf4f0e6, 0x202428, face, 22)});
        }
        std::vector<Box> cells;
        for (int i = 0; i < 16; ++i) cells.push_back(cell(i, 4, {20, 30, 50, 50}, 60, 52));
        ViewRow p11 = closeUp(11, 3, "The pink grid: tap a square to mark it",
                              {LockPiece{.name = "pinkgrid", .kind = LockKind::Grid,
                                         .answers = {1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 3, 1, 1, 1, 1, 1}, .gates = {"check5"},
                                         .solved = "check6", .reward = "pink3", .box = {270, 80, 260, 260}, .inputs = cells,
                                         .symbols = {kCellFaces}, .rewardBox = {95, 95, 70, 70}, .look = lockLook(0x8a4a6a)}});
        // the iron lock (violet 1): its numbers are inside the crate the steel breaks
        Look crate = looks::make(Shape::Rect, 0x7a5a30, 0x2e1a08, "", 18, 0xf4e8d0);
        crate.frameCaptions.assign(17, "");
        crate.frameCaptions[0] = "a crate nailed shut";
        for (int f = 2; f <= 16; ++f) crate.frameCaptions[size_t(f) - 1] = f % 2 ? "crack!" : "...";
        crate.frameCaptions[16] = "inside, chalked: 10  7";
        ViewRow p12 = closeUp(12, 1, "A nailed crate",
                              {StrikePiece{.name = "door1", .item = "steel1", .blowFrames = {}, .frames = 17, .box = {230, 90, 340, 240},
                                           .look = crate}});
        ViewRow p13 = closeUp(13, 2, "The iron lock: tap a wheel to turn it",
                              lockInRow({.name = "ironlock", .answers = {10, 7}, .gates = {"steel1_hitted"}, .solved = "check7",
                                       .reward = "violet1"}, numbersTo(12), {.fill = 0x5a5f66}));
        // the three lock (violet 2) and its label; the four lock (violet 3) and its note
        ViewRow p14 = closeUp(14, 3, "A label on a jar", headedNote("the three lock", "5   2   4"), "check8");
        ViewRow p16 = closeUp(16, 3, "The three lock: tap a wheel to turn it",
                              lockInRow({.name = "threelock", .answers = {5, 2, 4}, .gates = {"check8"}, .solved = "check9",
                                       .reward = "violet2"}, numbersTo(9), {.fill = 0x6a4a5a}));
        ViewRow p17 = closeUp(17, 1, "A note", headedNote("the four lock", "2   3   4   5"), "check10");
        ViewRow p18 = closeUp(18, 2, "The four lock: tap a wheel to turn it",
                              lockInRow({.name = "fourlock", .answers = {2, 3, 4, 5}, .gates = {"check10"}, .solved = "check11",
                                       .reward = "violet3"}, numbersTo(9), {.fill = 0x3a5a6a}));

        // ---- items, boards and the door ----
        ViewRow p19 = itemOnFurniture(19, 1, "A tool rack", "steel1", steel(), wood(0x5a4a3a));
        ViewRow p20 = itemOnFurniture(20, 1, "A rocking chair", "ball1", ball(1), wood(0x7a5a3a));
        ViewRow p21 = itemOnFurniture(21, 2, "A laundry basket", "ball2", ball(2), wood(0xb09a60));
        ViewRow p22 = itemOnFurniture(22, 2, "A coal scuttle", "ball3", ball(3), wood(0x303030));
        ViewRow p5 = itemOnFurniture(5, 3, "An old trunk", "ball4", ball(4), wood(0x6b4f2e));
        ViewRow p23 = itemOnFurniture(23, 3, "A hat box", "ball5", ball(5), wood(0x8a5a6a));
        ViewRow p24 = itemOnFurniture(24, 3, "A toy shelf", "ball6", ball(6), wood(0x9a7a50));
        ViewRow p10 = closeUp(10, 1, "The pink board: three pinks", boardInRow("pink", 3, "diamond1", wood(0x6b4f2e, "pink board")));
        ViewRow p25 = closeUp(25, 3, "The ball board: six balls", boardInRow("ball", 6, "violet4", wood(0x6b4f2e, "ball board")));
        ViewRow p26 = closeUp(26, 1, "The violet board: four violets", boardInRow("violet", 4, "diamond2", wood(0x6b4f2e, "violet board")));
        const DoorPiece door = diamondDoor("door1");
        ViewRow p27 = closeUp(27, 2, "The diamond door: two diamonds", {door});
        add(p27.clips, sockets(door.box, door.slotBoxes, "diamond"));
        ViewRow p28{.view = 28, .kind = ViewKind::Final, .escape = {{"diamond1_hitted", "diamond2_hitted"}, ""},
                    .caption = "The way out"};
        p28.clips = {diamondDoor("fdoor")};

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

ESCAPE_LEVEL_PACKAGE(wistercombe)
