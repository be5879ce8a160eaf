// Rindevale: a porch, a parlour and a greenhouse. Balls and hearts fill two boards, four wheel locks
// open on their clues, two leaves lie about; the eight leaves on the door are the way out.
#include <map>
#include <string>
#include <vector>

#include "runtime/authoring.h"
#include "runtime/level_package.h"

namespace {
using namespace esc;
using namespace esc::rt;
using namespace esc::rt::authoring;

const RoomArt A{"rindevale", {}, looks::viewBackground(0x2a2a2a, "")};

// The exit door, eight leaf slots in two rows: at rest as p26's `door1`, played as p27's `fdoor`.
// Its frame 3 only turns the pointer off: p27 has already hidden the back button.
DoorPiece leafDoor(const std::string& name) {
    // the slots in the lower half, clear of the door's caption
    return exitDoor(name, family("leaf", 1, 8), {240, 70, 320, 276}, slotRows(8, 4, 56, 320, 150, 62),
                    {.pointerOff = 3, .hidesBack = false, .win = 7, .last = 85},
                    A.drawn(looks::door(""), "double-door"));  // swings open from frame 2
}

}  // namespace

const LevelData& rindevale() {
    // Built once, when the function is first called; later calls return a reference to the same
    // object, which lives until the program ends. The inner L hides the outer one while it is
    // being filled.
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
        // Two flags for each of the 18 items, then the checks. Checks 1 to 8 go in pairs, the odd
        // one named by a note and the even one by the lock it belongs to: check1 and check2 are
        // the green pair. check10 belongs to the door, and the numbering skips 9.
        L.flags = join({suffixed(items, "_taken"), suffixed(items, "_hitted"), numbered("check", 1, 8), {"check10"}});

        // ---- views ----
        ViewRow p1{.view = 1, .kind = ViewKind::Main, .right = true, .caption = "The porch"};
        p1.look = A.place("porch");
        // The second value is the view a hotspot leads to, and that view is built below with this
        // room as its second argument. The two must be changed together.
        p1.hotspots = {{"mv1", 4, {90, 230, 200, 82}, "bench", "rindevale/bench"},
                       {"mv2", 9, {110, 110, 90, 70}, "coat hook", "rindevale/coat-hook"},
                       {"mv3", 10, {520, 240, 130, 74}, "shoe rack", "rindevale/shoe-rack"},
                       {"mv4", 21, {510, 130, 90, 62}, "brown lock", "set-d/lock-brown"},
                       {"mv5", 24, {620, 130, 90, 62}, "grey lock", "set-d/lock-grey"},
                       {"mv6", 26, {340, 86, 124, 206}, "leaf door", "rindevale/leaf-door"}};
        ViewRow p2{.view = 2, .kind = ViewKind::Main, .left = true, .right = true, .caption = "The parlour"};
        p2.look = A.place("parlour");
        // Three of the four notes hang here; the brown one is in the greenhouse. The wooden note
        // shares that one's brown picture, so the caption is what tells them apart.
        p2.hotspots = {{"mv7", 5, {90, 190, 140, 120}, "armchair", "rindevale/armchair"},
                       {"mv8", 6, {240, 240, 100, 66}, "side table", "rindevale/side-table"},
                       {"mv9", 8, {380, 84, 110, 80}, "ball board", "rindevale/ball-board"},
                       {"mv10", 11, {600, 280, 100, 66}, "sewing box", "rindevale/sewing-box"},
                       {"mv11", 12, {270, 176, 40, 62}, "vase", "rindevale/vase"},
                       {"mv12", 16, {110, 90, 56, 45}, "green note", "set-d/note-green"},
                       {"mv13", 17, {600, 164, 80, 37}, "fruit bowl", "rindevale/fruit-bowl"},
                       {"mv14", 20, {180, 96, 56, 45}, "grey note", "set-d/note-grey"},
                       {"mv15", 22, {250, 90, 56, 45}, "wooden note", "set-d/note-brown"}};
        ViewRow p3{.view = 3, .kind = ViewKind::Main, .left = true, .caption = "The greenhouse"};
        p3.look = A.place("greenhouse");
        p3.hotspots = {{"mv16", 7, {90, 220, 90, 110}, "flower pot", "rindevale/flower-pot"},
                       {"mv17", 13, {200, 262, 80, 64}, "watering can", "rindevale/watering-can"},
                       {"mv18", 14, {560, 300, 130, 44}, "seed tray", "rindevale/seed-tray"},
                       {"mv19", 15, {560, 80, 120, 90}, "heart board", "rindevale/heart-board"},
                       {"mv20", 18, {320, 100, 56, 45}, "brown note", "set-d/note-brown"},
                       {"mv21", 19, {400, 110, 90, 62}, "green lock", "set-d/lock-green"},
                       {"mv22", 23, {300, 210, 230, 110}, "potting bench", "rindevale/potting-bench"},
                       {"mv23", 25, {590, 190, 90, 62}, "wooden lock", "set-d/lock-wood"}};
        // mirrorOn is handed the room row and the view number of one of its hotspots, so keep
        // these lines below the hotspot lists. The hearts and leaves 7 and 8 get a mirror in the
        // room; the balls get none.
        p1.clips = {mirrorOn(p1, 9, "heart1", {}), mirrorOn(p1, 10, "heart2", {})};
        p2.clips = {mirrorOn(p2, 6, "heart3", {}), mirrorOn(p2, 11, "heart4", {}), mirrorOn(p2, 12, "leaf7", {})};
        p3.clips = {mirrorOn(p3, 13, "heart5", {}), mirrorOn(p3, 14, "heart6", {}), mirrorOn(p3, 23, "leaf8", {})};
        // Walking order, matched by the left and right settings: the porch has only right, the
        // parlour both, the greenhouse only left.
        L.chain = {1, 2, 3};

        // ---- drop rules ----
        L.rules = {{.view = 8, .stem = "ball", .count = 4, .effect = {.play = true}},
                   {.view = 15, .stem = "heart", .count = 6, .effect = {.play = true}},
                   {.view = 26, .stem = "leaf", .count = 8, .effect = {.set = "check10", .go = 27}}};

        // ---- the four locks and their notes ----
        ViewRow p16 = closeUp(16, 2, "A green note", headedNote("for the green lock", "7   3   4"), "check1");
        // The answers repeat the text of the note in view 16 and must change with it. That note
        // names check1, the gate of this lock, and check2 records that it is solved.
        ViewRow p19 = closeUp(19, 3, "The green lock: tap a wheel to turn it",
                              lockInRow({.name = "greenlock", .answers = {7, 3, 4}, .gates = {"check1"}, .solved = "check2",
                                     .reward = "leaf3"}, numbersTo(9), {.fill = 0x3f7f4f}));
        ViewRow p18 = closeUp(18, 3, "A brown note", headedNote("for the brown lock", "4   1   3   2"), "check3");
        // The clue lies two rooms away: its note is in the greenhouse and this lock on the porch,
        // so the player has to cross the parlour between them.
        ViewRow p21 = closeUp(21, 1, "The brown lock: tap a wheel to turn it",
                              lockInRow({.name = "brownlock", .answers = {4, 1, 3, 2}, .gates = {"check3"}, .solved = "check4",
                                     .reward = "leaf4"}, numbersTo(9), {.fill = 0x7a5a30}));
        ViewRow p20 = closeUp(20, 2, "A grey note", headedNote("for the grey lock", "9   7   4   5"), "check5");
        ViewRow p24 = closeUp(24, 1, "The grey lock: tap a wheel to turn it",
                              lockInRow({.name = "greylock", .answers = {9, 7, 4, 5}, .gates = {"check5"}, .solved = "check6",
                                     .reward = "leaf5", .pointerOn = 15}, numbersTo(9), {.fill = 0x6a6e74}));
        ViewRow p22 = closeUp(22, 2, "A wooden note", headedNote("for the wooden lock", "W  O  O  D"), "check7");
        // Answers are places in the alphabet with A as 1: W is 23, O is 15 and D is 4. O is listed
        // twice because each wheel has an entry of its own.
        ViewRow p25 = closeUp(25, 3, "The wooden lock: tap a letter to turn it",
                              lockInRow({.name = "woodlock", .answers = {23, 15, 15, 4}, .gates = {"check7"}, .solved = "check8",
                                     .reward = "leaf6", .pointerOn = 15}, lettersFrom('A', 26), {.fill = 0x8a6a40}));

        // ---- where the balls, the hearts and two leaves lie ----
        ViewRow p4 = A.itemOnTop(4, 1, "The bench", "ball1", "porch-close", "bench", 440, 180);
        ViewRow p9 = A.itemOnTop(9, 1, "The coat hook", "heart1", "porch-close", "coat-hook", 240, 187);
        ViewRow p10 = A.itemOnTop(10, 1, "The shoe rack", "heart2", "porch-close", "shoe-rack", 350, 200);
        ViewRow p5 = A.itemOnTop(5, 2, "The armchair", "ball2", "parlour-close", "armchair", 280, 240);
        ViewRow p6 = A.itemOnTop(6, 2, "The side table", "heart3", "parlour-close", "side-table", 270, 180);
        ViewRow p11 = A.itemOnTop(11, 2, "The sewing box", "heart4", "parlour-close", "sewing-box", 300, 200);
        // Leaf 7 here and leaf 8 in view 23 are simply picked up. The boards give leaves 1 and 2
        // and the locks leaves 3 to 6, which makes up the eight the door needs.
        ViewRow p12 = A.itemOnTop(12, 2, "The vase", "leaf7", "parlour-close", "vase", 150, 250);
        ViewRow p17 = A.itemOnTop(17, 2, "The fruit bowl", "ball3", "parlour-close", "fruit-bowl", 360, 168);
        ViewRow p7 = A.itemOnTop(7, 3, "The flower pot", "ball4", "greenhouse-close", "flower-pot", 200, 244);
        ViewRow p13 = A.itemOnTop(13, 3, "The watering can", "heart5", "greenhouse-close", "watering-can", 280, 224);
        ViewRow p14 = A.itemOnTop(14, 3, "The seed tray", "heart6", "greenhouse-close", "seed-tray", 440, 149);
        ViewRow p23 = A.itemOnTop(23, 3, "The potting bench", "leaf8", "greenhouse-close", "potting-bench", 420, 200);

        // ---- the boards and the door ----
        ViewRow p8 = closeUp(8, 2, "The ball board: four balls", {namedBoard("ball", 4, "leaf1").front()});  // the board draws its own places
        ViewRow p15 = closeUp(15, 3, "The heart board: six hearts", {namedBoard("heart", 6, "leaf2").front()});
        const DoorPiece door = leafDoor("door1");
        ViewRow p26 = closeUp(26, 1, "The leaf door: eight leaves", {door});  // the door draws its places
        // The escape condition is the single flag check10. The drop rule for view 26 sets it and
        // moves here in one effect, so the two parts of that rule must stay together.
        ViewRow p27{.view = 27, .kind = ViewKind::Final, .escape = {{"check10"}, ""}, .caption = "The way out",
                    .look = A.place("porch-close")};
        p27.clips = {leafDoor("fdoor")};

        // The rows are copied here, so the steps that follow change L.views and leave p1 to p27 as
        // they were. Edits to a row belong above this line.
        L.views = {p1,  p2,  p3,  p4,  p5,  p6,  p7,  p8,  p9,  p10, p11, p12, p13, p14,
                   p15, p16, p17, p18, p19, p20, p21, p22, p23, p24, p25, p26, p27};
        // the other close-ups stand against the wall of the room they are seen from
        A.closeUpWalls(L.views, {"", "porch-close", "parlour-close", "greenhouse-close"});
        // a note or card up close is the paper it is on the wall
        const std::map<int, std::string> papers = {{16, "note-big-green"}, {18, "note-big-brown"}, {20, "note-big-grey"}, {22, "note-big-brown"}};
        // Picks out the four note views by number and changes only the picture of the art piece
        // named "note" in each. get_if gives null for a clip of another type, so the name is read
        // only after that test. If no piece had that name, the loop would change nothing and
        // report no error.
        for (auto& v : L.views)
            if (auto n = papers.find(v.view); n != papers.end())
                for (auto& c : v.clips)
                    if (auto* a = std::get_if<ArtPiece>(&c); a && a->name == "note") a->look.art = "set-d/" + n->second;
        // Art is given per stem, so a single leaf picture serves all eight leaves, whether they
        // come from a board, a lock or a room.
        L.itemArt = {{.item = "ball", .art = "rindevale/ball"}, {.item = "heart", .art = "set-d/heart"},
                     {.item = "leaf", .art = "set-d/leaf"}};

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
        // The walkthrough repeats the lock answers as plain text, as do the notes and the help.
        // Changing a lock means changing all of these by hand.
        return L;
    }();
    return L;
}

ESCAPE_LEVEL_PACKAGE(rindevale)
