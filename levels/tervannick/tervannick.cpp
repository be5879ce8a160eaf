// Tervannick: a mill house. Six yellows give a green, four greens a pink; four clue-gated locks give
// four violets, the violets the second pink; the two pinks on the door lead out.
#include "runtime/authoring.h"
#include "runtime/level_package.h"

namespace {
using namespace esc;
using namespace esc::rt;
using namespace esc::rt::authoring;

// The yellows, which all lie about, have their own shape and colour, in the room, in the bar and in
// their mirror pictures; two greens are rewards, so the two that lie about look as a reward does.
Look gem(const std::string& item) {
    std::string n = item.substr(item.find_first_of("0123456789"));
    if (item.rfind("yellow", 0) == 0) return looks::make(Shape::Diamond, 0xf0d040, 0x6a5a10, "yellow " + n, 11);
    return looks::item(item);
}

// Hotspot grids clear of the arrows, the back button and the top bar.
Box grid(int i) { return cell(i, 4, {75, 75, 150, 75}, 170, 92); }

ViewRow itemSpot(int view, int backTo, const std::string& caption, const std::string& item, uint32_t fill) {
    return itemOnFurniture(view, backTo, caption, item, gem(item), wood(fill));
}

MirrorPiece mirrorAt(const std::string& item, const Box& hotspot) {
    return MirrorPiece{.item = item, .box = corner(hotspot, 32), .look = faint(gem(item), 210)};
}

DoorPiece pinkDoor(const std::string& name) {
    const Box box{280, 70, 240, 280};
    return exitDoor(name, {"pink1", "pink2"}, box, {{40, 40, 60, 60}, {140, 40, 60, 60}},
                    {.pointerOff = 3, .hidesBack = true, .win = 5, .last = 90},
                    looks::door(name == "fdoor" ? "open the door" : "pink door"));
}

}  // namespace

const LevelData& tervannick() {
    static const LevelData L = [] {
        LevelData L;
        L.number = ESCAPE_LEVEL_NUMBER;  // from its registration line in levels/CMakeLists.txt
        L.name = "Tervannick";
        L.title = "Tervannick";
        L.instructions = instructions("Escape from the mill house at Tervannick.",
                                      {"Six yellows give a green; four greens give a pink.",
                                       "Four violets give the other pink; two pinks open the door."});
        L.options.moregamesOnScore = false;
        L.options.plainPlayAgain = false;

        // ---- flags ----
        L.flags = join({takenAndHitted(join({family("yellow", 1, 6), family("green", 1, 4), family("pink", 1, 2),
                                             family("violet", 1, 4)})),
                        numbered("check", 1, 14)});

        // ---- views ----
        ViewRow p1{.view = 1, .kind = ViewKind::Main, .right = true, .caption = "The mill room"};
        p1.hotspots = {{"mv1", 4, grid(0), "flour sack"},   {"mv2", 5, grid(1), "grain bin"},
                       {"mv3", 10, grid(2), "yellow board"}, {"mv4", 15, grid(3), "green board"},
                       {"mv5", 17, grid(4), "a slate"},      {"mv6", 22, grid(5), "a tile"},
                       {"mv7", 25, grid(6), "iron lock"},    {"mv8", 27, grid(7), "quiet lock"},
                       {"mv9", 29, grid(8), "pink door"}};
        p1.clips = {mirrorAt("yellow1", grid(0)), mirrorAt("yellow2", grid(1))};

        ViewRow p2{.view = 2, .kind = ViewKind::Main, .left = true, .right = true, .caption = "The kitchen"};
        p2.hotspots = {{"mv10", 6, grid(0), "bread oven"},  {"mv11", 7, grid(1), "copper lock"},
                       {"mv12", 11, grid(2), "spice rack"}, {"mv13", 14, grid(3), "letter lock"},
                       {"mv14", 16, grid(4), "a recipe"},   {"mv15", 20, grid(5), "wash tub"},
                       {"mv16", 21, grid(6), "a tile"},     {"mv17", 24, grid(7), "a sampler"},
                       {"mv18", 26, grid(8), "a calendar"}};
        p2.clips = {mirrorAt("yellow3", grid(0)), mirrorAt("yellow6", grid(2)), mirrorAt("green3", grid(5))};

        ViewRow p3{.view = 3, .kind = ViewKind::Main, .left = true, .caption = "The loft"};
        p3.hotspots = {{"mv19", 8, grid(0), "hay bale"},   {"mv20", 9, grid(1), "rope coil"},
                       {"mv21", 12, grid(2), "tile lock"}, {"mv22", 13, grid(3), "a sign"},
                       {"mv23", 18, grid(4), "tool chest"}, {"mv24", 19, grid(5), "a chalk mark"},
                       {"mv25", 23, grid(6), "a tile"},    {"mv26", 28, grid(7), "violet board"}};
        p3.clips = {mirrorAt("yellow4", grid(0)), mirrorAt("yellow5", grid(1)), mirrorAt("green2", grid(4))};
        L.chain = {1, 2, 3};

        // ---- drop rules ----
        L.rules = {{.view = 10, .stem = "yellow", .count = 6, .effect = {.play = true}},
                   {.view = 15, .stem = "green", .count = 4, .effect = {.play = true}},
                   {.view = 28, .stem = "violet", .count = 4, .effect = {.play = true}},
                   {.view = 29, .stem = "pink", .count = 2, .effect = {.go = 30}}};

        // ---- locks and their clues ----
        // the letter lock (green 4): the sign in the loft; its middle letter is the wheels' first
        ViewRow p13 = closeUp(13, 3, "A sign over the loft door", headedNote("the letter lock", "W  A  Y"), "check1");
        ViewRow p14 = closeUp(14, 2, "The letter lock: tap a wheel to turn it",
                              lockInRow({.name = "letterlock", .answers = {23, 1, 25}, .gates = {"check1"}, .solved = "check2",
                                            .reward = "green4"}, lettersFrom('A', 26), {.fill = 0x4a6a4a}));
        // the iron lock (violet 1): a recipe and a slate, two wheels and one
        ViewRow p16 = closeUp(16, 2, "A recipe", headedNote("iron lock: first and second", "5   7"), "check3");
        ViewRow p17 = closeUp(17, 1, "A slate", headedNote("iron lock: third", "9"), "check4");
        ViewRow p25 = closeUp(25, 1, "The iron lock: tap a wheel to turn it",
                              lockInRow({.name = "ironlock", .answers = {5, 7, 9}, .gates = {"check3", "check4"}, .solved = "check5",
                                            .reward = "violet1"}, numbersTo(9), {.fill = 0x5a5f66}));
        // the copper lock (violet 2): a chalk mark in the loft
        ViewRow p19 = closeUp(19, 3, "A chalk mark on a beam", headedNote("copper lock", "4   7   3"), "check6");
        ViewRow p7 = closeUp(7, 2, "The copper lock: tap a wheel to turn it",
                             lockInRow({.name = "copperlock", .answers = {4, 7, 3}, .gates = {"check6"}, .solved = "check7",
                                           .reward = "violet2"}, numbersTo(9), {.fill = 0x9a5a30}));
        // the tile lock (violet 3): three coloured tiles and the sampler that orders them
        ViewRow p21 = closeUp(21, 2, "A red tile", colourTile(0xd03a3a, "red tile", "4"), "check8");
        ViewRow p22 = closeUp(22, 1, "A blue tile", colourTile(0x3f6fd0, "blue tile", "3"), "check9");
        ViewRow p23 = closeUp(23, 3, "A white tile", colourTile(0xf0f0f0, "white tile", "5"), "check10");
        ViewRow p24 = closeUp(24, 2, "A sampler",
                              colourOrder("stitch", "the tile lock, left to right", {{0xd03a3a, "red"}, {0x3f6fd0, "blue"}, {0xf0f0f0, "white"}}),
                              "check11");
        ViewRow p12 = closeUp(12, 3, "The tile lock: tap a wheel to turn it",
                              lockInRow({.name = "tilelock", .answers = {4, 3, 5},
                                            .gates = {"check8", "check9", "check10", "check11"}, .solved = "check12",
                                            .reward = "violet3"}, numbersTo(9), {.fill = 0x5a3f6f}));
        // the quiet lock (violet 4): a calendar page; it makes no sound at all
        ViewRow p26 = closeUp(26, 2, "A calendar page", headedNote("quiet lock", "5   2   4"), "check13");
        ViewRow p27 = closeUp(27, 1, "The quiet lock: tap a wheel to turn it",
                              lockInRow({.name = "quietlock", .answers = {5, 2, 4}, .gates = {"check13"}, .solved = "check14",
                                            .reward = "violet4", .silentOpening = true, .silentPresses = true}, numbersTo(9), {.fill = 0x3a4a5a}));

        // ---- the other clips ----
        ViewRow p4 = itemSpot(4, 1, "A flour sack", "yellow1", 0xd8c8a0);
        ViewRow p5 = itemSpot(5, 1, "A grain bin", "yellow2", 0x8a6a40);
        ViewRow p6 = itemSpot(6, 2, "The bread oven", "yellow3", 0x8a4a30);
        ViewRow p11 = itemSpot(11, 2, "A spice rack", "yellow6", 0x6b4f2e);
        ViewRow p20 = itemSpot(20, 2, "A wash tub", "green3", 0x5a7a8a);
        ViewRow p8 = itemSpot(8, 3, "A hay bale", "yellow4", 0xc8a850);
        ViewRow p9 = itemSpot(9, 3, "A rope coil", "yellow5", 0x9a7a50);
        ViewRow p18 = itemSpot(18, 3, "A tool chest", "green2", 0x5a4a3a);
        ViewRow p10 = closeUp(10, 1, "The yellow board: six yellows", boardInRow("yellow", 6, "green1", wood(0x6b4f2e, "yellow board")));
        ViewRow p15 = closeUp(15, 1, "The green board: four greens", boardInRow("green", 4, "pink1", wood(0x6b4f2e, "green board")));
        ViewRow p28 = closeUp(28, 3, "The violet board: four violets", boardInRow("violet", 4, "pink2", wood(0x6b4f2e, "violet board")));
        const DoorPiece door = pinkDoor("door1");
        ViewRow p29 = closeUp(29, 1, "The pink door: two pinks", {door});
        add(p29.clips, sockets(door.box, door.slotBoxes, "pink"));
        ViewRow p30{.view = 30, .kind = ViewKind::Final, .escape = {{"pink1_hitted", "pink2_hitted"}, ""}, .caption = "The way out"};
        p30.clips = {pinkDoor("fdoor")};

        L.views = {p1,  p2,  p3,  p4,  p5,  p6,  p7,  p8,  p9,  p10, p11, p12, p13, p14, p15,
                   p16, p17, p18, p19, p20, p21, p22, p23, p24, p25, p26, p27, p28, p29, p30};

        // ---- walkthrough ----
        L.walkthrough = {
            "1. Mill room: yellows in the flour sack and the grain bin. Kitchen: by the",
            "   bread oven and the spice rack; green 3 by the wash tub. Loft: yellows on",
            "   the hay bale and the rope coil; green 2 on the tool chest.",
            "2. Mill room: lay the six yellows on the yellow board; take green 1.",
            "3. Loft: the sign says WAY. Kitchen: set the letter lock to W A Y (leave",
            "   the middle wheel on A: if it moves on, leave and come back);",
            "   take green 4.",
            "4. Mill room: lay the four greens on the green board; take pink 1.",
            "5. Kitchen: the recipe gives 5 7; mill room: the slate gives 9.",
            "   Mill room: set the iron lock to 5 7 9; take violet 1.",
            "6. Loft: the chalk mark gives 4 7 3. Kitchen: set the copper lock;",
            "   take violet 2.",
            "7. Red tile 4 (kitchen), blue tile 3 (mill room), white tile 5 (loft); the",
            "   kitchen's sampler orders them red, blue, white.",
            "   Loft: set the tile lock to 4 3 5; take violet 3.",
            "8. Kitchen: the calendar gives 5 2 4. Mill room: set the quiet lock;",
            "   take violet 4.",
            "9. Loft: lay the four violets on the violet board; take pink 2.",
            "10. Mill room: lay both pinks on the pink door."};
        return L;
    }();
    return L;
}

ESCAPE_LEVEL_PACKAGE(tervannick)
