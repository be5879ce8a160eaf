// Sallowmere: a cottage by the mere. Six snails open the snail board; three wheel locks, a counter
// lock, a click clip and the board give six violets, three more lie about; nine violets open the way out.
#include "runtime/authoring.h"
#include "runtime/level_package.h"

namespace {
using namespace esc;
using namespace esc::rt;
using namespace esc::rt::authoring;

// Builds the level as one table of data: three rooms in a chain, the close-ups their hotspots lead
// to, and the final scene. Flag names tie the views together. A clue view carries a check flag,
// the matching lock lists that flag in its gates and gives a violet once solved, and nine violets
// on the door set check9, which the final view asks for. View numbers, item names and flag names
// are repeated as plain numbers and strings in hotspots, rules, locks and views, so a change to
// one has to be made wherever it is used.
const RoomArt A{"sallowmere"};

}  // namespace

const LevelData& sallowmere() {
    // The lambda runs on the first call and its result initialises the static; later calls return
    // the same object. The language makes that first initialisation thread-safe. Inside the lambda
    // the local L hides the outer one, which is not yet built at that point. An exception during
    // the build leaves the static unset, and the next call tries again.
    static const LevelData L = [] {
        LevelData L;
        L.number = ESCAPE_LEVEL_NUMBER;  // from its registration line in levels/CMakeLists.txt
        L.name = "Sallowmere";
        L.title = "Sallowmere";
        L.instructions = instructions("Escape from the cottage at Sallowmere.",
                                      {"Six snails, four locks and a drawer give six violets; three more lie about.",
                                       "Nine violets on the door open the way out."});
        L.options.moregamesOnScore = false;
        L.options.plainPlayAgain = true;

        // ---- flags ----
        L.flags = join({takenAndHitted(join({family("violet", 1, 9), family("snail", 1, 6)})), numbered("check", 1, 9), {"hit1"}});

        // ---- views ----
        // ---- item pictures: the members told apart by their numbers ----
        L.itemArt = {{.item = "snail", .art = "sallowmere/snail"}, {.item = "violet", .art = "sallowmere/violet"}};

        // The things stand where they would in the room, clear of the arrows, the back button and the top bar.
        ViewRow p1{.view = 1, .kind = ViewKind::Main, .right = true, .caption = "The porch", .look = A.place("porch")};
        // Each box is named because it is used twice: for the hotspot and for the mirrorIn clip
        // that shows the snail in the room. Moving the named box moves both together.
        const Box bootRack{80, 280, 150, 100}, barrel{250, 230, 102, 140}, flowerBox{530, 112, 180, 70};
        // The second field is the view the hotspot leads to: the boot rack's 5 is p5, which holds
        // snail1 and names room 1 in turn. Hotspot names run on through the rooms without repeats:
        // mv1 to mv5 here, mv6 to mv12 in the parlour, mv13 to mv20 in the garden room.
        p1.hotspots = {{"mv1", 5, bootRack, "boot rack", "sallowmere/boot-rack"},
                       {"mv2", 6, barrel, "rain barrel", "sallowmere/rain-barrel"},
                       {"mv3", 7, {410, 150, 72, 81}, "porch lock", "sallowmere/lock-porch"},
                       {"mv4", 15, flowerBox, "flower box", "sallowmere/flower-box"},
                       {"mv5", 21, {565, 190, 170, 136}, "old dresser", "sallowmere/dresser"}};
        p1.clips = {mirrorIn("snail1", bootRack, 34, true), mirrorIn("snail2", barrel, 34, true), mirrorIn("snail3", flowerBox, 34, true)};

        ViewRow p2{.view = 2, .kind = ViewKind::Main, .left = true, .right = true, .caption = "The parlour", .look = A.place("parlour")};
        // The armchair is the one parlour thing with a mirrored item, so it alone needs a named
        // box. Violets 3 and 4, at the tea table and the bookshelf, have no clip in the room
        // either and are found in their close-ups.
        const Box armchair{80, 230, 160, 130};
        p2.hotspots = {{"mv6", 4, {120, 110, 60, 56}, "a note", "sallowmere/note"},
                       {"mv7", 8, armchair, "armchair", "sallowmere/armchair"},
                       {"mv8", 9, {248, 290, 80, 70}, "tea table", "sallowmere/tea-table"},
                       {"mv9", 13, {505, 160, 70, 79}, "parlour lock", "sallowmere/lock-parlour"},
                       {"mv10", 16, {345, 84, 140, 84}, "a picture", "sallowmere/bird-picture"},
                       {"mv11", 17, {340, 178, 150, 190}, "fireplace", "sallowmere/fireplace"},
                       {"mv12", 19, {595, 86, 140, 280}, "bookshelf", "sallowmere/bookshelf"}};
        // snail 5 hides in the fireplace: nothing of it shows from across the room
        p2.clips = {mirrorIn("snail4", armchair, 34, true)};

        ViewRow p3{.view = 3, .kind = ViewKind::Main, .left = true, .caption = "The garden room", .look = A.place("garden-room")};
        const Box pots{75, 262, 120, 110};
        // the two locks by the wall look alike from here: their names say which is which
        p3.hotspots = {{"mv13", 10, pots, "plant pots", "sallowmere/plant-pots"},
                       {"mv14", 11, {215, 230, 72, 81}, "letter lock", "sallowmere/lock-letter", true},
                       {"mv15", 12, {330, 90, 180, 110}, "snail board", "sallowmere/snail-board-small"},
                       {"mv16", 14, {305, 230, 72, 81}, "tally lock", "sallowmere/lock-tally", true},
                       {"mv17", 18, {80, 96, 100, 120}, "a tree print", "sallowmere/tree-print"},
                       {"mv18", 20, {200, 100, 110, 90}, "a tally", "sallowmere/tally-wall"},
                       {"mv19", 22, {420, 282, 110, 90}, "watering can", "sallowmere/watering-can"},
                       {"mv20", 23, {580, 96, 140, 280}, "violet door", "sallowmere/violet-door-small"}};
        p3.clips = {mirrorIn("snail6", pots, 34, true)};
        // The order of the rooms has to agree with their left and right fields: view 1 has only
        // right, view 2 has both, and view 3 has only left.
        L.chain = {1, 2, 3};

        // ---- drop rules ----
        L.rules = {{.view = 12, .stem = "snail", .count = 6, .effect = {.play = true}},
                   {.view = 23, .stem = "violet", .count = 9, .effect = {.set = "check9", .go = 24}}};

        // ---- locks and their clues ----
        // the porch lock (violet 1) and the note in the parlour
        ViewRow p4 = closeUp(4, 2, "A note",
                             {ArtPiece{"note", {200, 90, 400, 230}, paper("")},
                              ArtPiece{"notehead", {200, 100, 400, 40}, paper("for the porch lock", 20)},
                              ArtPiece{"notedigits", {220, 160, 360, 120}, paper("7   5   6", 56)}},
                             "check1");
        p4.look = A.place("parlour-close");
        // check1 links clue and lock: the note's view carries it and the lock lists it as its
        // gate, so the lock waits for the note to be seen. The digits on the note and the answers
        // are written separately and must be changed together. Solving the lock sets check2 and
        // gives violet1.
        ViewRow p7 = closeUp(7, 1, "The porch lock: tap a wheel to turn it",
                             lockInRow({.name = "porchlock", .answers = {7, 5, 6}, .gates = {"check1"}, .solved = "check2",
                                        .reward = "violet1"}, numbersTo(9), {.fill = 0x5a6a7a}));
        p7.look = A.place("porch-close");
        // the parlour lock (violet 6) and the picture of the four digits
        ViewRow p16 = closeUp(16, 2, "A picture of four birds on a wire",
                              {ArtPiece{"frame", {150, 70, 500, 270}, A.pic("bird-frame")},
                               ArtPiece{"wire", {170, 150, 460, 6}, looks::make(Shape::Rect, 0x303030, 0x303030)}},
                              "check3");
        // four birds on the wire, each with its digit
        auto bird = [](const std::string& digit) {
            // Copies the shared bird picture and writes the digit on the copy as its caption, so
            // the four birds differ only in that text.
            Look l = A.pic("bird");
            l.caption = digit;
            l.fontSize = 40;
            l.textColor = Color::rgb(0x201408);
            return l;
        };
        // The list runs from left to right, so it must be in the order of the lock's wheels: 7, 8,
        // 5, 6, as in the answers of parlourlock. 170 and 460 are the wire's left edge and width,
        // which spreads the birds along its length.
        add(p16.clips, spread("bird", {bird("7"), bird("8"), bird("5"), bird("6")}, 170, 460, 170, 80, 80));
        p16.look = A.place("parlour-close");
        p16.clips.push_back(ArtPiece{"framehead", {170, 90, 460, 36}, label("the parlour lock, left to right", 20)});
        ViewRow p13 = closeUp(13, 2, "The parlour lock: tap a wheel to turn it",
                              lockInRow({.name = "parlourlock", .answers = {7, 8, 5, 6}, .gates = {"check3"}, .solved = "check4",
                                         .reward = "violet6"}, numbersTo(9), {.fill = 0x6a4a5a}));
        p13.look = A.place("parlour-close");
        // the letter lock (violet 7) and the print of a tree
        ViewRow p18 = closeUp(18, 3, "A print of a tree",
                              {ArtPiece{"print", {220, 70, 360, 270}, paper("")},
                               ArtPiece{"crown", {320, 90, 160, 130}, A.pic("tree-crown")},
                               ArtPiece{"trunk", {385, 210, 30, 70}, A.pic("tree-trunk")},
                               ArtPiece{"word", {240, 284, 320, 46}, paper("T  R  E  E", 32)}},
                              "check5");
        p18.look = A.place("garden-close");
        // Letter answers are positions counted from 1 at A: T is 20, R is 18 and E is 5, so TREE
        // becomes 20, 18, 5, 5. A new word needs new positions here and new letters on the print.
        ViewRow p11 = closeUp(11, 3, "The letter lock: tap a wheel to turn it",
                              lockInRow({.name = "letterlock", .answers = {20, 18, 5, 5}, .gates = {"check5"}, .solved = "check6",
                                         .reward = "violet7"}, lettersFrom('A', 26), {.fill = 0x4a6a4a}));
        p11.look = A.place("garden-close");
        // the tally lock (violet 8) and its tally
        ViewRow p20 = closeUp(20, 3, "A tally chalked on the wall", {ArtPiece{"wall", {100, 68, 600, 284}, A.pic("chalk-wall")}},
                              "check7");
        // each mark drawn as the key of the tally lock that counts it
        const std::vector<std::pair<std::string, int>> marks{{"shell", 3}, {"leaf", 4}, {"drop", 5}, {"star", 6}};
        // One row for each mark, 66 apart: i from 0 to 3 gives y = 84, 150, 216 and 282. The wall
        // ends at 68 + 284 = 352, so a fifth row, at 348, would run off it.
        for (size_t i = 0; i < marks.size(); ++i) {
            auto line = tally(marks[i].first, Shape::Rect, 0, marks[i].second, 120, 84 + 66.0 * double(i));
            // Element 0 keeps the look that tally gave it. From 1 on the look is replaced whole,
            // so the rectangle and the colour 0 passed above do not show on the marks. The art
            // name comes from the key's name: shell gives set-e/mark-shell. std::get throws if a
            // piece is not an ArtPiece.
            for (size_t k = 1; k < line.size(); ++k) std::get<ArtPiece>(line[k]).look = Look{.art = "set-e/mark-" + marks[i].first};
            add(p20.clips, line);
        }
        p20.look = A.place("garden-close");
        // Answers and symbols pair up by position: shell 3, leaf 4, drop 5, star 6, the same pairs
        // as in marks. A count does not go back down, so after one tap too many the player has to
        // leave and return. The reward is centred above the keys: 235 + 70 / 2 = 270 is half the
        // width of 540, and 25 + 70 = 95 stays above wheelY at 120.
        ViewRow p14 = closeUp(14, 3, "The tally lock: tap a key to count",
                              {wheelLock({.name = "tallylock", .kind = LockKind::Counter, .answers = {3, 4, 5, 6}, .gates = {"check7"},
                                          .solved = "check8", .reward = "violet8",
                                          .symbols = {{"shell", "leaf", "drop", "star"}}},
                                         {.box = {130, 100, 540, 230}, .wheelW = 100, .wheelH = 80, .wheelY = 120,
                                          .rewardBox = {235, 25, 70, 70}, .fill = 0x5a5040})});
        p14.look = A.place("garden-close");

        // ---- the other clips ----
        ClickPiece dresser = stuckPart({.name = "dresser", .hit = 1, .frames = 16, .reward = "violet9", .sound = TapSound::OnFrame3},
                                       A.opening("dresser", 16));
        // The frame count 16 is given twice above, to stuckPart and to A.opening, and both must be
        // changed together.
        dresser.rewardBox = {115, 148, 70, 70};  // in the drawer pulled open
        ViewRow p21 = closeUp(21, 1, "An old dresser: its drawer sticks", {dresser});
        p21.look = A.place("porch-close");
        // These views show a thing enlarged in about the proportions of its hotspot box, so the
        // picture is not stretched: the boot rack is 150 by 100 in the room and 360 by 240 here.
        // The large boxes are centred on x = 400, as in 220 + 360 / 2. The last box is the item's
        // place. For the watering can it starts at 170, left of the can's edge at 235, because
        // violet 5 lies beside it.
        ViewRow p5 = A.itemOn(5, 1, "A boot rack", "snail1", "porch-close", "boot-rack", {220, 100, 360, 240}, {470, 168, 80, 80});
        ViewRow p6 = A.itemOn(6, 1, "A rain barrel", "snail2", "porch-close", "rain-barrel", {301, 72, 198, 270}, {420, 180, 80, 80});
        ViewRow p15 = A.itemOn(15, 1, "A flower box", "snail3", "porch-close", "flower-box", {166, 150, 468, 182}, {420, 172, 80, 80});
        ViewRow p8 = A.itemOn(8, 2, "An armchair", "snail4", "parlour-close", "armchair", {224, 60, 352, 286}, {360, 160, 80, 80});
        ViewRow p9 = A.itemOn(9, 2, "A tea table", "violet3", "parlour-close", "tea-table", {256, 90, 288, 252}, {300, 128, 80, 80});
        ViewRow p17 = A.itemOn(17, 2, "The fireplace", "snail5", "parlour-close", "fireplace", {280, 40, 240, 304}, {322, 280, 56, 56});
        ViewRow p19 = A.itemOn(19, 2, "A bookshelf", "violet4", "parlour-close", "bookshelf", {323, 36, 154, 308}, {365, 150, 70, 70});
        ViewRow p10 = A.itemOn(10, 3, "Plant pots", "snail6", "garden-close", "plant-pots", {244, 58, 312, 286}, {430, 160, 72, 72});
        ViewRow p22 = A.itemOn(22, 3, "A watering can", "violet5", "garden-close", "watering-can", {235, 74, 330, 270}, {170, 262, 80, 80});
        // the board draws its six places and how many are filled
        ViewRow p12 = closeUp(12, 3, "The snail board: six snails",
                              {rowBoard("snail", 6, "violet2", A.pic("board"))});
        p12.look = A.place("garden-close");
        // the violet door: nine slots in two rows above its handle, resting here, played in the final scene
        auto violetSlots = [] {
            std::vector<Box> slots;
            // Slots are measured from the door's own corner. The first five start at 18 and end at
            // 218 + 44 = 262, which leaves 18 on either side of a door 280 wide. The other four
            // start at 43 and end at 193 + 44 = 237, leaving 43 on either side, so both rows are
            // centred.
            for (int i = 0; i < 9; ++i) slots.push_back(i < 5 ? Box{18 + i * 50.0, 22, 44, 44} : Box{43 + (i - 5) * 50.0, 74, 44, 44});
            return slots;
        };
        // Builds the door under two names, door1 for view 23 and fdoor for the final scene. One
        // builder and one box keep the door and its slots in the same place when the drop rule
        // moves the player from view 23 to view 24.
        auto violetDoor = [&](const std::string& name, Box box) {
            return exitDoor(name, family("violet", 1, 9), box, violetSlots(), {.pointerOff = 3, .hidesBack = true, .win = 15, .last = 91},
                            A.pic("violet-door"));
        };
        const Box door{260, 70, 280, 280};
        ViewRow p23 = closeUp(23, 3, "The violet door: nine violets", {violetDoor("door1", door)});
        p23.look = A.place("garden-close");
        // the final scene keeps its back button until the door hides it; it leads nowhere
        ViewRow p24{.view = 24, .kind = ViewKind::Final, .back = true, .escape = {{"check9"}, ""}, .caption = "The way out"};
        // The escape condition is check9, which the drop rule on view 23 sets in the same effect
        // that leads here.
        p24.clips = {violetDoor("fdoor", door)};
        p24.look = A.place("garden-close");

        // The rows are copied into the level here, so a change to a row, such as its look or an
        // extra clip, has to come before this line.
        L.views = {p1,  p2,  p3,  p4,  p5,  p6,  p7,  p8,  p9,  p10, p11, p12,
                   p13, p14, p15, p16, p17, p18, p19, p20, p21, p22, p23, p24};

        // ---- walkthrough ----
        L.walkthrough = {
            "1. Porch: take the snails by the boot rack, the rain barrel and the",
            "   flower box.",
            "   Parlour: a snail on the armchair and one in the fireplace; violet 3 on the",
            "   tea table, violet 4 on the bookshelf. Garden room: a snail in the plant",
            "   pots, violet 5 by the watering can.",
            "2. Porch: pull the dresser's drawer; take violet 9.",
            "3. Garden room: lay the six snails on the snail board; take violet 2.",
            "4. Parlour: read the note (7 5 6). Porch: set the porch lock;",
            "   take violet 1.",
            "5. Parlour: the picture of birds reads 7 8 5 6; set the parlour lock;",
            "   take violet 6.",
            "6. Garden room: the tree print spells TREE; set the letter lock;",
            "   take violet 7.",
            "7. Garden room: the tally shows 3 shells, 4 leaves, 5 drops, 6 stars. In the",
            "   tally lock tap shell 3 times, leaf 4, drop 5 and star 6; take violet 8.",
            "   A key tapped once too often: leave the lock and start again.",
            "8. Garden room: lay the nine violets on the violet door."};
        // The walkthrough spells out the answers again, as does the level's help, so a changed
        // lock needs its clue, this text and the help changed with it.
        return L;
    }();
    return L;
}

ESCAPE_LEVEL_PACKAGE(sallowmere)
