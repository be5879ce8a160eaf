// Ulvenstow: a lighthouse keeper's house. Eight eyes open the eye board; six wheel locks and a click
// clip give the other plus signs; eight plus signs give the lever, and the lever works the key door.
#include "runtime/authoring.h"
#include "runtime/level_package.h"

namespace {
using namespace esc;
using namespace esc::rt;
using namespace esc::rt::authoring;

Look eye(int k) { return looks::make(Shape::Ellipse, 0xe8f0f4, 0x2a4a6a, "eye " + std::to_string(k), 11); }

// Hotspot grids clear of the arrows, the back button and the top bar.
Box grid(int i) { return cell(i, 4, {75, 72, 150, 70}, 170, 84); }

ViewRow eyeSpot(int view, int backTo, const std::string& caption, int k, uint32_t fill) {
    return itemOnFurniture(view, backTo, caption, "eye" + std::to_string(k), eye(k), wood(fill));
}

// The key door, placed twice: phase one where the lever goes in, phase two in the final scene. Phase one
// keeps the pointer: leaving its view before the jump would strand the room with the lever spent.
KeyDoorPiece keyDoor(const std::string& name) {
    return KeyDoorPiece{.name = name, .jumpFrame = 9, .jumpTo = 34, .phaseOneTakesPointer = true, .label = "start",
                        .labelFrame = 10, .winFrame = 13, .pointerOff = 11, .hides = {"back_btn"}, .pointerOn = 89,
                        .frames = 90, .box = {290, 70, 220, 280},
                        .look = looks::door(name == "fdoor" ? "open the door" : "key door")};
}

}  // namespace

const LevelData& ulvenstow() {
    static const LevelData L = [] {
        LevelData L;
        L.number = ESCAPE_LEVEL_NUMBER;  // from its registration line in levels/CMakeLists.txt
        L.name = "Ulvenstow";
        L.title = "Ulvenstow";
        L.instructions = instructions("Escape from the keeper's house at Ulvenstow.",
                                      {"Eight eyes, six locks and a hatch give eight plus signs;",
                                       "the plus signs give the lever that works the door."});
        L.options.moregamesOnScore = false;
        L.options.plainPlayAgain = false;

        // ---- flags ----
        L.flags = join({takenAndHitted(join({family("eye", 1, 8), family("plus", 1, 8), {"lever"}})), numbered("check", 1, 18),
                        {"hit1"}});

        // ---- views ----
        ViewRow p1{.view = 1, .kind = ViewKind::Main, .right = true, .caption = "The lamp room"};
        p1.hotspots = {{"mv1", 4, grid(0), "oil cans"},     {"mv2", 5, grid(1), "logbook"},
                       {"mv3", 6, grid(2), "spyglass"},     {"mv4", 15, grid(3), "red tile"},
                       {"mv5", 18, grid(4), "colour strip"}, {"mv6", 22, grid(5), "a chart"},
                       {"mv7", 23, grid(6), "eight lock"},  {"mv8", 27, grid(7), "anchor lock"},
                       {"mv9", 29, grid(8), "a buoy"},      {"mv10", 31, grid(9), "floor hatch"},
                       {"mv11", 32, grid(10), "plus board"}, {"mv12", 33, grid(11), "key door"}};
        p1.clips = {MirrorPiece{.item = "eye3", .box = corner(grid(2), 28), .look = faint(eye(3), 210)}};

        ViewRow p2{.view = 2, .kind = ViewKind::Main, .left = true, .right = true, .caption = "The keeper's room"};
        p2.hotspots = {{"mv13", 7, grid(0), "bunk"},        {"mv14", 8, grid(1), "sea chest"},
                       {"mv15", 13, grid(2), "a letter"},   {"mv16", 16, grid(3), "green tile"},
                       {"mv17", 19, grid(4), "colour lock"}, {"mv18", 20, grid(5), "a diary"},
                       {"mv19", 24, grid(6), "a postcard"}, {"mv20", 25, grid(7), "coat rack"},
                       {"mv21", 26, grid(8), "a bottle"},   {"mv22", 28, grid(9), "a flag"},
                       {"mv23", 30, grid(10), "boots"}};

        ViewRow p3{.view = 3, .kind = ViewKind::Main, .left = true, .caption = "The store"};
        p3.hotspots = {{"mv24", 9, grid(0), "chart lock"},  {"mv25", 10, grid(1), "letter lock"},
                       {"mv26", 11, grid(2), "rope pile"},  {"mv27", 12, grid(3), "eye board"},
                       {"mv28", 14, grid(4), "flag lock"},  {"mv29", 17, grid(5), "blue tile"},
                       {"mv30", 21, grid(6), "a net"}};
        L.chain = {1, 2, 3};

        // ---- drop rules ----
        L.rules = {{.view = 12, .stem = "eye", .count = 8, .effect = {.play = true}},
                   {.view = 32, .stem = "plus", .count = 8, .effect = {.play = true}},
                   {.view = 33, .item = "lever", .effect = {.play = true}}};

        // ---- locks and their clues ----
        // the eight lock (plus 1) and the letter; two of its wheels stay on 1
        ViewRow p13 = closeUp(13, 2, "A letter", headedNote("the eight lock, left to right", "3 5 1 7 7 1 5 3", 44), "check1");
        ViewRow p23 = closeUp(23, 1, "The eight lock: tap a wheel to turn it",
                              lockInRow({.name = "eightlock", .answers = {3, 5, 1, 7, 7, 1, 5, 3}, .gates = {"check1"},
                                       .solved = "check2", .reward = "plus1"}, numbersTo(9), {.fill = 0x4a5a6a}));
        // the colour lock (plus 2): three tiles and the strip that orders them
        ViewRow p15 = closeUp(15, 1, "A red tile", colourTile(0xd03a3a, "red tile", "10"), "check3");
        ViewRow p16 = closeUp(16, 2, "A green tile", colourTile(0x3f9f4f, "green tile", "4"), "check4");
        ViewRow p17 = closeUp(17, 3, "A blue tile", colourTile(0x3f6fd0, "blue tile", "7"), "check5");
        ViewRow p18 = closeUp(18, 1, "A colour strip",
                              colourOrder("stripe", "the colour lock, left to right", {{0xd03a3a, "red"}, {0x3f9f4f, "green"}, {0x3f6fd0, "blue"}}),
                              "check6");
        ViewRow p19 = closeUp(19, 2, "The colour lock: tap a wheel to turn it",
                              lockInRow({.name = "colourlock", .answers = {10, 4, 7}, .gates = {"check3", "check4", "check5", "check6"},
                                       .solved = "check7", .reward = "plus2"}, numbersTo(12), {.fill = 0x5a3f6f}));
        // the chart lock (plus 3): a diary, a net and a chart
        ViewRow p20 = closeUp(20, 2, "A diary", headedNote("chart lock: first and second", "4   7"), "check8");
        ViewRow p21 = closeUp(21, 3, "A net with a tag", headedNote("chart lock: third", "5"), "check9");
        ViewRow p22 = closeUp(22, 1, "A chart", headedNote("chart lock: fourth", "10"), "check10");
        ViewRow p9 = closeUp(9, 3, "The chart lock: tap a wheel to turn it",
                             lockInRow({.name = "chartlock", .answers = {4, 7, 5, 10}, .gates = {"check8", "check9", "check10"},
                                      .solved = "check11", .reward = "plus3"}, numbersTo(12), {.fill = 0x3a5a6a}));
        // the anchor lock (plus 4) and the postcard
        ViewRow p24 = closeUp(24, 2, "A postcard", headedNote("the anchor lock", "4   3   2"), "check12");
        ViewRow p27 = closeUp(27, 1, "The anchor lock: tap a wheel to turn it",
                              lockInRow({.name = "anchorlock", .answers = {4, 3, 2}, .gates = {"check12"}, .solved = "check13",
                                       .reward = "plus4"}, numbersTo(9), {.fill = 0x5a5f66}));
        // the letter lock (plus 5) and the bottle's label
        ViewRow p26 = closeUp(26, 2, "A bottle with a label", headedNote("the letter lock", "W  A  T  E  R"), "check14");
        ViewRow p10 = closeUp(10, 3, "The letter lock: tap a wheel to turn it",
                              lockInRow({.name = "letterlock", .answers = {23, 1, 20, 5, 18}, .gates = {"check14"}, .solved = "check15",
                                       .reward = "plus5"}, lettersFrom('A', 26), {.fill = 0x4a6a4a}));
        // the flag lock (plus 6): a flag and a buoy
        ViewRow p28 = closeUp(28, 2, "A flag", headedNote("flag lock: left wheel", "8"), "check16");
        ViewRow p29 = closeUp(29, 1, "A buoy", headedNote("flag lock: right wheel", "5"), "check17");
        ViewRow p14 = closeUp(14, 3, "The flag lock: tap a wheel to turn it",
                              lockInRow({.name = "flaglock", .answers = {8, 5}, .gates = {"check16", "check17"}, .solved = "check18",
                                       .reward = "plus6"}, numbersTo(9), {.fill = 0x8a4a4a}));

        // ---- the hatch (plus 7), the eyes, the boards and the key door ----
        ViewRow p31 = closeUp(31, 1, "A floor hatch: it is stuck",
                              {stuckPart({.name = "hatch", .hit = 1, .frames = 10, .reward = "plus7", .sound = TapSound::OnTap},
                                         wood(0x6a5030, "hatch: pull the ring"))});
        ViewRow p4 = eyeSpot(4, 1, "Oil cans", 1, 0x6a6a40);
        ViewRow p5 = eyeSpot(5, 1, "The logbook", 2, 0x6b4f2e);
        ViewRow p6 = eyeSpot(6, 1, "A spyglass", 3, 0x9a8a50);
        ViewRow p7 = eyeSpot(7, 2, "The bunk", 4, 0x5a4a6a);
        ViewRow p8 = eyeSpot(8, 2, "A sea chest", 5, 0x7a5a3a);
        ViewRow p25 = eyeSpot(25, 2, "A coat rack", 6, 0x4a3a2a);
        ViewRow p30 = eyeSpot(30, 2, "Sea boots", 7, 0x303030);
        ViewRow p11 = eyeSpot(11, 3, "A rope pile", 8, 0xa08a60);
        ViewRow p12 = closeUp(12, 3, "The eye board: eight eyes", boardInRow("eye", 8, "plus8", wood(0x6b4f2e, "eye board")));
        ViewRow p32 = closeUp(32, 1, "The plus board: eight plus signs", boardInRow("plus", 8, "lever", wood(0x6b4f2e, "plus board")));
        ViewRow p33 = closeUp(33, 1, "The key door: it wants a lever",
                              {keyDoor("door1"), ArtPiece{"leversocket", {380, 90, 40, 90}, outline(Shape::Rect, 0xc8b48a, "lever", 11)}});
        ViewRow p34{.view = 34, .kind = ViewKind::Final, .escape = {{"lever_hitted"}, "start"}, .caption = "The way out"};
        p34.clips = {keyDoor("fdoor")};

        L.views = {p1,  p2,  p3,  p4,  p5,  p6,  p7,  p8,  p9,  p10, p11, p12, p13, p14, p15, p16, p17,
                   p18, p19, p20, p21, p22, p23, p24, p25, p26, p27, p28, p29, p30, p31, p32, p33, p34};

        // ---- walkthrough ----
        L.walkthrough = {
            "1. Lamp room: eyes by the oil cans, the logbook and the spyglass.",
            "   Keeper's room: on the bunk, the sea chest, the coat rack and the boots.",
            "   Store: in the rope pile.",
            "2. Store: lay the eight eyes on the eye board; take plus 8.",
            "3. Keeper's room: the letter gives 3 5 1 7 7 1 5 3. Lamp room: set the",
            "   eight lock, leaving its third and sixth wheels on 1; take plus 1.",
            "4. Red tile 10 (lamp room), green tile 4 (keeper's room), blue tile 7",
            "   (store); the lamp room's strip orders them red, green, blue.",
            "   Keeper's room: set the colour lock to 10 4 7; take plus 2.",
            "5. Diary 4 7 (keeper's room), net 5 (store), chart 10 (lamp room).",
            "   Store: set the chart lock to 4 7 5 10; take plus 3.",
            "6. Keeper's room: the postcard gives 4 3 2. Lamp room: set the anchor",
            "   lock; take plus 4.",
            "7. Keeper's room: the bottle says WATER. Store: set the letter lock;",
            "   take plus 5.",
            "8. Flag 8 (keeper's room), buoy 5 (lamp room). Store: set the flag lock",
            "   to 8 5; take plus 6.",
            "9. Lamp room: pull the floor hatch's ring; take plus 7.",
            "10. Lamp room: lay the eight plus signs on the plus board; take the lever.",
            "11. Lamp room: put the lever in the key door."};
        return L;
    }();
    return L;
}

ESCAPE_LEVEL_PACKAGE(ulvenstow)
