// Rindevale: a porch, a parlour and a greenhouse. Balls and hearts fill two boards, four wheel locks
// open on their clues, two leaves lie about; the eight leaves on the door are the way out.
#include <string>
#include <vector>

#include "runtime/authoring.h"
#include "runtime/level_package.h"

namespace {
using namespace esc;
using namespace esc::rt;
using namespace esc::rt::authoring;

Look ball(int k) { return looks::make(Shape::Ellipse, 0x3f6fd0, 0x102040, "ball " + std::to_string(k), 12, 0xffffff); }
Look heart(int k) { return looks::make(Shape::Diamond, 0xe05a8a, 0x501028, "heart " + std::to_string(k), 11, 0xffffff); }
Look leaf(int k) { return looks::make(Shape::Ellipse, 0x4f9a3a, 0x1f4a10, "leaf " + std::to_string(k), 12); }

// The exit door, eight leaf slots in two rows: at rest as p26's `door1`, played as p27's `fdoor`.
// Its frame 3 only turns the pointer off: p27 has already hidden the back button.
DoorPiece leafDoor(const std::string& name) {
    // the slots in the lower half, clear of the door's caption
    return exitDoor(name, family("leaf", 1, 8), {240, 70, 320, 276}, slotRows(8, 4, 56, 320, 150, 62),
                    {.pointerOff = 3, .hidesBack = false, .win = 7, .last = 85},
                    looks::door(name == "fdoor" ? "the door opens" : "leaf door"));
}

}  // namespace

const LevelData& rindevale() {
    static const LevelData L = [] {
        LevelData L;
        L.number = ESCAPE_LEVEL_NUMBER;  // from its registration line in levels/CMakeLists.txt
        L.name = "Rindevale";
        L.title = "Rindevale";
        L.instructions = instructions("The house at Rindevale keeps its door shut with eight leaves.",
                                      {"Balls and hearts fill two boards; four locks open on their clues.",
                                       "Lay all eight leaves on the door to get out."});
        L.options.moregamesOnScore = false;
        L.options.plainPlayAgain = false;

        // ---- flags ----
        const auto items = join({family("ball", 1, 4), family("heart", 1, 6), family("leaf", 1, 8)});
        L.flags = join({suffixed(items, "_taken"), suffixed(items, "_hitted"), numbered("check", 1, 8), {"check10"}});

        // ---- views ----
        ViewRow p1{.view = 1, .kind = ViewKind::Main, .right = true, .caption = "The porch"};
        p1.hotspots = hotspotRows(1, {4, 9, 10, 21, 24, 26},
                               {"bench", "coat hook", "shoe rack", "brown lock", "grey lock", "leaf door"}, 3);
        ViewRow p2{.view = 2, .kind = ViewKind::Main, .left = true, .right = true, .caption = "The parlour"};
        p2.hotspots = hotspotRows(7, {5, 6, 8, 11, 12, 16, 17, 20, 22},
                               {"armchair", "side table", "ball board", "sewing box", "vase", "green note", "fruit bowl",
                                "grey note", "wooden note"},
                               5);
        ViewRow p3{.view = 3, .kind = ViewKind::Main, .left = true, .caption = "The greenhouse"};
        p3.hotspots = hotspotRows(16, {7, 13, 14, 15, 18, 19, 23, 25},
                               {"flower pot", "watering can", "seed tray", "heart board", "brown note", "green lock",
                                "potting bench", "wooden lock"},
                               4);
        p1.clips = {mirrorOn(p1, 9, "heart1", heart(1)), mirrorOn(p1, 10, "heart2", heart(2))};
        p2.clips = {mirrorOn(p2, 6, "heart3", heart(3)), mirrorOn(p2, 11, "heart4", heart(4)), mirrorOn(p2, 12, "leaf7", leaf(7))};
        p3.clips = {mirrorOn(p3, 13, "heart5", heart(5)), mirrorOn(p3, 14, "heart6", heart(6)), mirrorOn(p3, 23, "leaf8", leaf(8))};
        L.chain = {1, 2, 3};

        // ---- drop rules ----
        L.rules = {{.view = 8, .stem = "ball", .count = 4, .effect = {.play = true}},
                   {.view = 15, .stem = "heart", .count = 6, .effect = {.play = true}},
                   {.view = 26, .stem = "leaf", .count = 8, .effect = {.set = "check10", .go = 27}}};

        // ---- the four locks and their notes ----
        ViewRow p16 = closeUp(16, 2, "A green note", headedNote("for the green lock", "7   3   4"), "check1");
        ViewRow p19 = closeUp(19, 3, "The green lock: tap a wheel to turn it",
                              lockInRow({.name = "greenlock", .answers = {7, 3, 4}, .gates = {"check1"}, .solved = "check2",
                                     .reward = "leaf3"}, numbersTo(9), {.fill = 0x3f7f4f}));
        ViewRow p18 = closeUp(18, 3, "A brown note", headedNote("for the brown lock", "4   1   3   2"), "check3");
        ViewRow p21 = closeUp(21, 1, "The brown lock: tap a wheel to turn it",
                              lockInRow({.name = "brownlock", .answers = {4, 1, 3, 2}, .gates = {"check3"}, .solved = "check4",
                                     .reward = "leaf4"}, numbersTo(9), {.fill = 0x7a5a30}));
        ViewRow p20 = closeUp(20, 2, "A grey note", headedNote("for the grey lock", "9   7   4   5"), "check5");
        ViewRow p24 = closeUp(24, 1, "The grey lock: tap a wheel to turn it",
                              lockInRow({.name = "greylock", .answers = {9, 7, 4, 5}, .gates = {"check5"}, .solved = "check6",
                                     .reward = "leaf5", .pointerOn = 15}, numbersTo(9), {.fill = 0x6a6e74}));
        ViewRow p22 = closeUp(22, 2, "A wooden note", headedNote("for the wooden lock", "W  O  O  D"), "check7");
        ViewRow p25 = closeUp(25, 3, "The wooden lock: tap a letter to turn it",
                              lockInRow({.name = "woodlock", .answers = {23, 15, 15, 4}, .gates = {"check7"}, .solved = "check8",
                                     .reward = "leaf6", .pointerOn = 15}, lettersFrom('A', 26), {.fill = 0x8a6a40}));

        // ---- where the balls, the hearts and two leaves lie ----
        const Look wood = looks::board(""), cloth = thing(Shape::RoundRect, 0x7a3a4a), clay = thing(Shape::RoundRect, 0xa0522d);
        ViewRow p4 = itemOnFurniture(4, 1, "The bench", "ball1", ball(1), wood);
        ViewRow p9 = itemOnFurniture(9, 1, "The coat hook", "heart1", heart(1), thing(Shape::Rect, 0x5a4a3a));
        ViewRow p10 = itemOnFurniture(10, 1, "The shoe rack", "heart2", heart(2), wood);
        ViewRow p5 = itemOnFurniture(5, 2, "The armchair", "ball2", ball(2), cloth);
        ViewRow p6 = itemOnFurniture(6, 2, "The side table", "heart3", heart(3), wood);
        ViewRow p11 = itemOnFurniture(11, 2, "The sewing box", "heart4", heart(4), thing(Shape::Rect, 0x8a5a7a));
        ViewRow p12 = itemOnFurniture(12, 2, "The vase", "leaf7", leaf(7), thing(Shape::RoundRect, 0x3f6f9f));
        ViewRow p17 = itemOnFurniture(17, 2, "The fruit bowl", "ball3", ball(3), thing(Shape::Ellipse, 0xc8a060));
        ViewRow p7 = itemOnFurniture(7, 3, "The flower pot", "ball4", ball(4), clay);
        ViewRow p13 = itemOnFurniture(13, 3, "The watering can", "heart5", heart(5), thing(Shape::RoundRect, 0x5a8a5a));
        ViewRow p14 = itemOnFurniture(14, 3, "The seed tray", "heart6", heart(6), thing(Shape::Rect, 0x6a4a2a));
        ViewRow p23 = itemOnFurniture(23, 3, "The potting bench", "leaf8", leaf(8), wood);

        // ---- the boards and the door ----
        ViewRow p8 = closeUp(8, 2, "The ball board: four balls", namedBoard("ball", 4, "leaf1"));
        ViewRow p15 = closeUp(15, 3, "The heart board: six hearts", namedBoard("heart", 6, "leaf2"));
        const DoorPiece door = leafDoor("door1");
        ViewRow p26 = closeUp(26, 1, "The leaf door: eight leaves", {door});
        add(p26.clips, sockets(door.box, door.slotBoxes, "leaf", 0xc8e0a0));
        ViewRow p27{.view = 27, .kind = ViewKind::Final, .escape = {{"check10"}, ""}, .caption = "The way out"};
        p27.clips = {leafDoor("fdoor")};

        L.views = {p1,  p2,  p3,  p4,  p5,  p6,  p7,  p8,  p9,  p10, p11, p12, p13, p14,
                   p15, p16, p17, p18, p19, p20, p21, p22, p23, p24, p25, p26, p27};

        L.walkthrough = {
            "1. Porch: ball 1 (bench), hearts 1 and 2 (coat hook, shoe rack).",
            "2. Parlour: ball 2 (armchair), heart 3 (side table), heart 4",
            "   (sewing box), leaf 7 (vase), ball 3 (fruit bowl).",
            "3. Greenhouse: ball 4 (flower pot), heart 5 (watering can),",
            "   heart 6 (seed tray), leaf 8 (potting bench).",
            "4. Parlour ball board: the four balls give leaf 1.",
            "5. Greenhouse heart board: the six hearts give leaf 2.",
            "6. Parlour green note: 7 3 4. Greenhouse green lock: leaf 3.",
            "7. Greenhouse brown note: 4 1 3 2. Porch brown lock: leaf 4.",
            "8. Parlour grey note: 9 7 4 5. Porch grey lock: leaf 5.",
            "9. Parlour wooden note: W O O D. Greenhouse wooden lock",
            "   (letters): leaf 6.",
            "10. Porch leaf door: lay all eight leaves on it and walk out.",
        };
        return L;
    }();
    return L;
}

ESCAPE_LEVEL_PACKAGE(rindevale)
