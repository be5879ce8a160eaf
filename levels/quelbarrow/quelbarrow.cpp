// Quelbarrow: a hall, a kitchen and a larder. Clues arm four locks for four fruits; the fruits and
// six diamonds give two papers, which with two more fill the box carried in the bar; the full box
// arms the switch grid, whose icon opens the way out.
#include <map>
#include <string>
#include <vector>

#include "runtime/authoring.h"
#include "runtime/level_package.h"

namespace {
using namespace esc;
using namespace esc::rt;
using namespace esc::rt::authoring;

// The one source of looks for the rooms, close-ups, box and door below. Calls through it pass bare
// picture names such as "hat-stand", while the hotspots spell out the folder, as in
// "quelbarrow/hat-stand"; rename a picture in both places. It has to be initialised before
// quelbarrow() is first called.
const RoomArt A{"quelbarrow", {}, looks::viewBackground(0x2a2a2a, "")};

// The exit door with the icon's slot: at rest as p28's `door1`, played as p29's `fdoor`.
// Its frame 3 only turns the pointer off: p29 shows no back button.
DoorPiece iconDoor(const std::string& name) {
    // Both doors share this box and slot, so the picture stays put when view 28 jumps to view 29.
    // The slot is centred across the door: 90 + 60 / 2 = 120, half of 240. The frames must keep
    // their order: pointer off at 3, win at 4, last at 85.
    return exitDoor(name, {"icon1"}, {280, 70, 240, 276}, {{90, 40, 60, 60}}, {.pointerOff = 3, .hidesBack = false, .win = 4, .last = 85},
                    A.drawn(looks::door(""), "exit-door"));  // swings open from frame 2
}

}  // namespace

// Describes the whole level as data: flags, views, drop rules and help text. The parts are joined
// by plain strings and view numbers. A note's view sets a check flag, a lock lists that flag in
// its gates and names its reward, and a rule matches the reward's name to a board. The compiler
// can't catch a misspelt name, so change a name everywhere it is used.
const LevelData& quelbarrow() {
    // The lambda runs once, on the first call, and later calls return a reference to the same
    // object. The inner L is the one being filled; the outer one is const once built.
    static const LevelData L = [] {
        LevelData L;
        L.number = ESCAPE_LEVEL_NUMBER;  // from its registration line in levels/CMakeLists.txt
        L.name = "Quelbarrow";
        L.title = "Quelbarrow";
        L.instructions = instructions("Quelbarrow's door has a switch grid for a lock.",
                                      {"Press a paper or the box in the bar to open the box;",
                                       "four papers fill it, and the full box wakes the grid."});
        L.options.moregamesOnScore = false;
        L.options.plainPlayAgain = false;

        // ---- flags ----
        const auto items = join({family("diamond", 1, 6), family("paper", 1, 4), family("fruit", 1, 4), {"icon1"}});
        // Fifteen items give thirty flags, a "_taken" and a "_hitted" for each; thirteen checks
        // and two box flags make 45. Eight checks mark clues as seen (1, 3 to 7, 9, 11) and five
        // mark locks as solved (2, 8, 10, 12, 13). "boxmcTaken" has no underscore, so it can't
        // come from suffixed() and is listed by hand.
        L.flags = join({suffixed(items, "_taken"), suffixed(items, "_hitted"), numbered("check", 1, 13), {"option1", "boxmcTaken"}});

        // ---- views ----
        ViewRow p1{.view = 1, .kind = ViewKind::Main, .right = true, .caption = "The hall"};
        p1.look = A.place("hall");
        // The number after a hotspot's name is the view it opens: "mv1" leads to view 4, the hat
        // stand. That view must name this room in turn, as p4 does with its 1. The mv names run on
        // through the three rooms, 1 to 24, so none is used twice. Views 26 and 29 have no
        // hotspot: the bar opens one and a drop rule leads to the other.
        p1.hotspots = {{"mv1", 4, {80, 92, 70, 200}, "hat stand", "quelbarrow/hat-stand"},
                       {"mv2", 5, {180, 90, 80, 112}, "mirror", "quelbarrow/mirror"},
                       {"mv3", 10, {290, 90, 112, 84}, "diamond board", "quelbarrow/diamond-board"},
                       {"mv4", 12, {420, 100, 80, 55}, "red lock", "set-d/lock-red"},
                       {"mv5", 13, {530, 90, 44, 57}, "first letter", "set-d/letter-card"},
                       {"mv6", 14, {590, 100, 44, 57}, "second letter", "set-d/letter-card"},
                       {"mv7", 25, {260, 310, 260, 64}, "rug", "quelbarrow/rug"},
                       {"mv8", 27, {600, 180, 90, 90}, "switch grid", "set-d/grid-lock"}};
        ViewRow p2{.view = 2, .kind = ViewKind::Main, .left = true, .right = true, .caption = "The kitchen"};
        p2.look = A.place("kitchen");
        p2.hotspots = {{"mv9", 6, {90, 152, 140, 140}, "stove", "quelbarrow/stove"},
                       {"mv10", 7, {270, 105, 80, 56}, "bread bin", "quelbarrow/bread-bin"},
                       {"mv11", 15, {560, 170, 44, 57}, "third letter", "set-d/letter-card"},
                       {"mv12", 18, {250, 162, 120, 130}, "cupboard", "quelbarrow/cupboard"},
                       {"mv13", 19, {560, 90, 60, 48}, "blue note", "set-d/note-blue"},
                       {"mv14", 20, {420, 190, 90, 62}, "word lock", "set-d/lock-word5"},
                       {"mv15", 21, {640, 90, 60, 48}, "key note", "set-d/note-white"},
                       {"mv16", 23, {420, 80, 110, 80}, "fruit board", "quelbarrow/fruit-board"}};
        ViewRow p3{.view = 3, .kind = ViewKind::Main, .left = true, .caption = "The larder"};
        p3.look = A.place("larder");
        p3.hotspots = {{"mv17", 8, {260, 230, 80, 96}, "sack", "quelbarrow/sack"},
                       {"mv18", 9, {90, 92, 150, 200}, "shelf", "quelbarrow/shelf"},
                       {"mv19", 11, {270, 100, 60, 48}, "red note", "set-d/note-red"},
                       {"mv20", 16, {350, 100, 44, 57}, "fourth letter", "set-d/letter-card"},
                       {"mv21", 17, {410, 100, 44, 57}, "fifth letter", "set-d/letter-card"},
                       {"mv22", 22, {350, 190, 90, 62}, "blue lock", "set-d/lock-blue"},
                       {"mv23", 24, {470, 190, 104, 72}, "key box", "set-d/key-box"},
                       {"mv24", 28, {620, 92, 104, 198}, "exit door", "quelbarrow/exit-door"}};
        // These calls take the room with its hotspots already filled in, and a view number that
        // one of them opens, so keep them below the hotspot lists. The six diamonds get such a
        // clip; papers 2 and 3, in the cupboard and on the shelf, do not.
        p1.clips = {mirrorOn(p1, 4, "diamond1", {}), mirrorOn(p1, 5, "diamond2", {}), mirrorOn(p1, 25, "diamond3", {})};
        p2.clips = {mirrorOn(p2, 6, "diamond4", {}), mirrorOn(p2, 7, "diamond5", {})};
        p3.clips = {mirrorOn(p3, 8, "diamond6", {})};
        // The arrows set on the rooms follow this order: the hall has a right arrow, the kitchen
        // both, the larder a left one. Reordering the rooms means changing those arrows too.
        L.chain = {1, 2, 3};

        // ---- drop rules and the box carried in the bar ----
        L.rules = {{.view = 10, .stem = "diamond", .count = 6, .effect = {.play = true}},
                   {.view = 23, .stem = "fruit", .count = 4, .effect = {.play = true}},
                   {.view = 26, .stem = "paper", .count = 4, .box = true, .effect = {.play = true}},
                   {.view = 28, .item = "icon1", .effect = {.show = true, .go = 29}}};
        // Ties the bar's box to view 26 and to the paper items. "option1" is the link to the
        // switch grid: the same name stands in the flag list, here, in the box piece's setFlag and
        // in the grid's gates, and the grid can't wake if one of them differs.
        L.containers = {{.item = "boxmc", .stem = "paper", .view = 26, .fullFlag = "option1"}};

        // ---- the red lock (fruit 1) and its note ----
        ViewRow p11 = closeUp(11, 3, "A red note", headedNote("for the red lock", "3   2   4"), "check1");
        // The answers are typed apart from the note's text "3   2   4" in view 11, so change both
        // together. The note hangs in the larder and the lock in the hall; check1 carries the fact
        // that the note was seen from one to the other.
        ViewRow p12 = closeUp(12, 1, "The red lock: tap a wheel to turn it",
                              lockInRow({.name = "redlock", .answers = {3, 2, 4}, .gates = {"check1"}, .solved = "check2",
                                     .reward = "fruit1", .pointerOn = 15}, numbersTo(9), {.fill = 0x9a3a3a}));

        // ---- the word lock (fruit 2): five letters in five places ----
        ViewRow p13 = closeUp(13, 1, "A card", headedNote("the word lock's first letter", "A", 90), "check3");
        // Each card has its own flag although this one and the next both show P. The lock waits
        // for all five flags, so seeing one P does not stand in for the other.
        ViewRow p14 = closeUp(14, 1, "A card", headedNote("the word lock's second letter", "P", 90), "check4");
        ViewRow p15 = closeUp(15, 2, "A card", headedNote("the word lock's third letter", "P", 90), "check5");
        ViewRow p16 = closeUp(16, 3, "A card", headedNote("the word lock's fourth letter", "L", 90), "check6");
        ViewRow p17 = closeUp(17, 3, "A card", headedNote("the word lock's fifth letter", "E", 90), "check7");
        // Answers are places in the alphabet, counted from 1: A is 1, P is 16, L is 12 and E is 5,
        // which gives 1 16 16 12 5. The gates list has one flag for each letter card, check3 to
        // check7.
        ViewRow p20 = closeUp(20, 2, "The word lock: tap a letter to turn it",
                              lockInRow({.name = "wordlock", .answers = {1, 16, 16, 12, 5},
                                     .gates = {"check3", "check4", "check5", "check6", "check7"}, .solved = "check8",
                                     .reward = "fruit2", .pointerOn = 15}, lettersFrom('A', 26), {.fill = 0x5a3f6f}));

        // ---- the blue lock (fruit 3) and its note ----
        ViewRow p19 = closeUp(19, 2, "A blue note", headedNote("for the blue lock", "8   5   4"), "check9");
        // Same pattern as the red lock, with check9 from the kitchen's blue note as its gate. Its
        // reward, fruit3, is one of the four that the fruit board counts.
        ViewRow p22 = closeUp(22, 3, "The blue lock: tap a wheel to turn it",
                              lockInRow({.name = "bluelock", .answers = {8, 5, 4}, .gates = {"check9"}, .solved = "check10",
                                     .reward = "fruit3", .pointerOn = 15}, numbersTo(9), {.fill = 0x3a5a9a}));

        // ---- the key box (fruit 4): tap counts ----
        ViewRow p21 = closeUp(21, 2, "A note about the key box", headedNote("tap the keys of the key box", "sun 4   moon 2   star 3", 36),
                              "check11");
        // Here the answers are numbers of taps, not wheel positions, and they follow the order of
        // the symbols: sun 4, moon 2, star 3. Reordering the symbols without the answers would
        // make the note in view 21 wrong.
        ViewRow p24 = closeUp(24, 3, "The key box: tap its keys",
                              {wheelLock({.name = "keybox", .kind = LockKind::Counter, .answers = {4, 2, 3}, .gates = {"check11"},
                                          .solved = "check12", .reward = "fruit4", .symbols = {{"sun", "moon", "star"}}},
                                         {.box = {220, 96, 360, 220}, .wheelW = 80, .wheelH = 60, .wheelY = 60,
                                          .rewardBox = {150, 150, 60, 50}, .fill = 0x6a5a3a})});

        // ---- the switch grid (icon 1): its pattern is drawn in the box's lid ----
        LockPiece grid{.name = "grid",
                       .kind = LockKind::Grid,
                       .answers = {2, 1, 1, 1, 1, 1, 2, 1, 1, 1, 1, 2, 1, 1, 1, 1},
                       .gates = {"option1"},
                       .solved = "check13",
                       .reward = "icon1",
                       .spends = "boxmc",
                       .pointerOn = 15,
                       .symbols = {{"", "X"}},
                       .wheelFrames = std::vector<int>(16, 2)};
        // Sixteen cells, four to a row, 56 wide with a step of 66, which leaves gaps of 10. Cell 7
        // is the third of row two, so it starts at x = 30 + 2 * 66 = 162 and y = 40 + 66 = 106.
        // The count must match the sixteen answers and wheelFrames, and the cells must be set
        // before the grid is handed to wheelLock below.
        grid.inputs = cells(16, 4, {30, 40, 56, 56}, 66, 66);
        // The reward's place is measured inside the lock's box and sits at its middle: 132 + 30 =
        // 162 is half of 324, and 130 + 30 = 160 is half of 320. The icon therefore shows over the
        // middle cells.
        ViewRow p27 = closeUp(27, 1, "The switch grid: tap a cell to switch it",
                              {wheelLock(grid, {.box = {262, 70, 324, 320}, .rewardBox = {132, 130, 60, 60}, .fill = 0x50565e})});

        // ---- the box, pressed in the bar ----
        ViewRow p26{.view = 26, .kind = ViewKind::Zoom, .close = CloseOp::Container, .caption = "The box: four papers",
                    .look = A.place("table-top")};
        // The stem and count repeat those of the drop rule for view 26, and setFlag repeats the
        // container's fullFlag. Adding a fifth paper would mean changing the count in both places,
        // the slots and the paper family in the flag list.
        const BoxBoardPiece box{.stem = "paper", .count = 4, .setFlag = "option1", .box = {90, 90, 380, 260},
                                .boxmc = {20, 40, 340, 200}, .slots = row(4, 60, 60, 340, 120),
                                .look = A.pic("paper-box")};
        p26.clips = {box};  // the box draws its own places
        // The lid lies beside the box, not on it: the box ends at x = 90 + 380 = 470 and the lid
        // starts at 500.
        p26.clips.push_back(ArtPiece{"lid", {500, 90, 240, 260}, paper("")});
        p26.clips.push_back(ArtPiece{"lidhead", {500, 96, 240, 30}, paper("the switch grid", 18)});
        // The picture is drawn from the lock's own answers, so the two can't disagree; the help
        // texts and walkthrough still have to be changed by hand. Cells with the answer 2 get the
        // dark look with an X. The last column ends at 530 + 3 * 46 + 40 = 708, inside the lid's
        // edge at 740.
        add(p26.clips, gridPicture("lidcell", grid.answers, cells(16, 4, {530, 136, 40, 40}, 46, 46),
                                   looks::make(Shape::Rect, 0x201408, 0x5a3d10, "X", 18, 0xf4ecd8),
                                   looks::make(Shape::Rect, 0xf4ecd8, 0x5a3d10)));

        // ---- where the diamonds and two papers lie ----
        ViewRow p4 = A.itemOnTop(4, 1, "The hat stand", "diamond1", "hall-close", "hat-stand", 95, 270);
        // The two numbers after the picture's name are its size up close, in the same proportions
        // as its hotspot: 80 by 112 in the hall becomes 180 by 252 here. The mirror and the rug
        // also give the item a box of their own, centred at x = 364 + 36 = 400.
        ViewRow p5 = A.itemOnTop(5, 1, "The mirror", "diamond2", "hall-close", "mirror", 180, 252, {364, 280, 72, 72});
        ViewRow p25 = A.itemOnTop(25, 1, "The rug", "diamond3", "hall-close", "rug", 480, 118, {364, 256, 72, 72});
        ViewRow p6 = A.itemOnTop(6, 2, "The stove", "diamond4", "kitchen-close", "stove", 250, 250);
        ViewRow p7 = A.itemOnTop(7, 2, "The bread bin", "diamond5", "kitchen-close", "bread-bin", 300, 210);
        // Papers 2 and 3 are picked up directly, here and on the larder's shelf, while papers 1
        // and 4 are rewards of the boards. Between them the four sources fill the box without
        // giving a number twice.
        ViewRow p18 = A.itemOnTop(18, 2, "The cupboard", "paper2", "kitchen-close", "cupboard", 240, 260);
        ViewRow p8 = A.itemOnTop(8, 3, "The sack", "diamond6", "larder-close", "sack", 200, 240);
        ViewRow p9 = A.itemOnTop(9, 3, "The shelf", "paper3", "larder-close", "shelf", 180, 240);

        // ---- the boards and the doors ----
        ViewRow p10 = closeUp(10, 1, "The diamond board: six diamonds", {namedBoard("diamond", 6, "paper4").front()});  // the board draws its own places
        // The stem and count must agree with the drop rule for view 23. The fruits come from the
        // red lock, the word lock, the blue lock and the key box, so paper 1 can't be had before
        // all four are solved.
        ViewRow p23 = closeUp(23, 2, "The fruit board: four fruits", {namedBoard("fruit", 4, "paper1").front()});
        const DoorPiece door = iconDoor("door1");
        ViewRow p28 = closeUp(28, 3, "The exit door: it wants the icon", {door});  // the door draws its place
        // The drop rule on view 28 leads here once the icon is set in the door. The look is named
        // directly and is the same larder wall that view 28 gets from closeUpWalls below, so the
        // background doesn't change at the jump.
        ViewRow p29{.view = 29, .kind = ViewKind::Final, .escape = {{"icon1_hitted"}, ""}, .caption = "The way out",
                    .look = A.place("larder-close")};
        p29.clips = {iconDoor("fdoor")};

        // The rows are gathered here in view order. The steps below work on L.views and not on p1
        // to p29, so a change made to one of those rows after this line would not reach the level.
        L.views = {p1,  p2,  p3,  p4,  p5,  p6,  p7,  p8,  p9,  p10, p11, p12, p13, p14, p15,
                   p16, p17, p18, p19, p20, p21, p22, p23, p24, p25, p26, p27, p28, p29};
        // the other close-ups stand against the wall of the room they are seen from
        A.closeUpWalls(L.views, {"", "hall-close", "kitchen-close", "larder-close"});
        // a note or card up close is the paper it is on the wall
        const std::map<int, std::string> papers = {{11, "note-big-red"}, {13, "letter-card-big"}, {14, "letter-card-big"}, {15, "letter-card-big"},
                                                    {16, "letter-card-big"}, {17, "letter-card-big"}, {19, "note-big-blue"},
                                                    {21, "note-big-white"}};
        // Views missing from the map are left alone, and get_if gives null for a clip of another
        // kind, so just an art piece named "note" is changed. View 11, for example, ends up with
        // "set-d/note-big-red", which matches the red note on the larder wall.
        for (auto& v : L.views)
            if (auto n = papers.find(v.view); n != papers.end())
                for (auto& c : v.clips)
                    if (auto* a = std::get_if<ArtPiece>(&c); a && a->name == "note") a->look.art = "set-d/" + n->second;
        // four fruits of four colours: apple, pear, orange and plum
        L.itemArt = {{.item = "diamond", .art = "set-d/diamond"}, {.item = "paper", .art = "set-d/paper"},
                     {.item = "fruit", .art = "set-d/fruit", .colours = {0xd83a2a, 0xe8d040, 0xf08a30, 0x8a4aa0}},
                     {.item = "icon1", .art = "set-d/icon"}, {.item = "boxmc", .art = "quelbarrow/box"}};

        // The steps follow the order the gates ask for: the boards give papers 4 and 1 before the
        // box is filled in step 9, and the full box comes before the grid in step 10. The answers
        // are typed in again here, so keep them equal to those of the locks.
        L.walkthrough = {
            "1. Hall: diamonds on the hat stand, the mirror and the rug.",
            "   Kitchen: on the stove and the bread bin. Larder: in the sack.",
            "2. Hall: the six diamonds on the diamond board give paper 4.",
            "3. Kitchen cupboard: paper 2. Larder shelf: paper 3.",
            "4. Larder red note: 3 2 4. Hall red lock: fruit 1.",
            "5. The five letter cards (hall, kitchen, larder) spell APPLE.",
            "   Kitchen word lock: A P P L E: fruit 2.",
            "6. Kitchen blue note: 8 5 4. Larder blue lock: fruit 3.",
            "7. Kitchen key note: sun 4, moon 2, star 3 taps. Larder key",
            "   box: tap each key that often: fruit 4.",
            "8. Kitchen fruit board: the four fruits give paper 1.",
            "9. Press a paper in the bar: the box opens. Drag the four",
            "   papers into it; close it and it goes into the bar.",
            "10. The box's lid shows the switch grid's pattern. Hall switch",
            "    grid: switch those three cells: the icon.",
            "11. Larder exit door: set the icon in it and walk out.",
        };
        return L;
    }();
    return L;
}

ESCAPE_LEVEL_PACKAGE(quelbarrow)
