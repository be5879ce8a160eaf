// Mirrowend: a hall, a salon and a gallery. A switch grid and four wheel locks give five pieces,
// six balls a sixth, three more lie about; nine pieces give the key, and the key the door of the hall.
#include "runtime/authoring.h"
#include "runtime/level_package.h"

namespace {
using namespace esc;
using namespace esc::rt;
using namespace esc::rt::authoring;

// The helpers and views below get their pictures through this one object. A name with a folder,
// such as "set-c/lock", goes through the same calls as a plain one such as "hall".
const RoomArt A{"mirrowend", looks::art(0xffffff)};

// A close-up where one ball or piece lies on something, drawn large against the near wall.
ViewRow lyingOn(int view, int backTo, const std::string& caption, const std::string& item, const std::string& under, Box at,
                Box itemAt) {
    // The thing goes in as an ArtPiece and the item apart from it, each with its own box, so
    // nothing here makes the two meet: the caller's numbers must. For the side table the ball
    // covers y 120 to 196 and the table begins at 150, so the ball overlaps the table's top edge.
    return itemCloseUp(view, backTo, caption, ArtPiece{"under", at, A.pic(under)}, {item, itemAt});
}

// The numbered locks in a row: as wide as their wheels, the piece above them, names over the wheels.
std::vector<Piece> rowLock(LockPiece row, std::vector<std::string> symbols, uint32_t fill, const std::vector<std::string>& names = {}) {
    // The row arrives by value and can be changed freely. A look set by the caller is overwritten
    // here, so fill alone decides the tint, and this must happen before the next line moves the
    // row away.
    row.look = A.tinted("set-c/lock", fill);
    return lockInRow(std::move(row), std::move(symbols),
                     {.y = 84, .h = 250, .wheelH = 84, .wheelY = 80, .narrowPast = 4, .gap = 26, .margin = 150, .rewardY = 182,
                      .rewardW = 60, .rewardH = 50, .namesY = 44, .nameSize = 16, .fill = fill},
                     names);
}

// The cells of the switch grid that must be switched on, row by row: the pattern the clue paints.
constexpr bool kLit[16] = {true, false, false, true, true, false, true, false, true, true, false, false, true, false, true, false};

// The key door: phase one on p26 where the key is laid, phase two on the hall p1 from "st".
KeyDoorPiece keyDoor(const std::string& name, Box box) {
    // Both phases are built from these same numbers, which is what lets them join: the clip on p26
    // leaves at frame 23 for view 1, and "st" marks frame 24, the next one, on the hall's copy.
    // Move the jump frame, the label frame and the win frame together. The label must also stay
    // the one named in the escape of p1, and jumpTo the view that holds "fdoor".
    return KeyDoorPiece{.name = name, .jumpFrame = 23, .jumpTo = 1, .label = "st", .labelFrame = 24, .winFrame = 23,
                        .pointerOff = 25, .hides = {}, .pointerOn = 89, .frames = 90, .box = box,
                        .look = A.pic("key-door")};
}

}  // namespace

namespace esc::rt {

// The level is built as plain data on the first call and kept, so later calls cost nothing and
// return the same object. Views are first made as local rows, some of which get more clips
// afterwards, and are gathered into the level near the end.
const LevelData& mirrowend() {
    // The lambda is called on the spot, so the level can be filled step by step and still end up
    // const. The language runs this initialisation once, even if two threads arrive together.
    static const LevelData L = [] {
        // This inner L is a separate, writable object that hides the static one outside until it
        // is returned.
        LevelData L;
        L.number = ESCAPE_LEVEL_NUMBER;  // from its registration line in levels/CMakeLists.txt
        L.name = "Mirrowend";
        L.title = "Mirrowend";
        L.instructions = instructions("The mirror maker of Mirrowend locked you in.",
                                      {"Nine pieces on the piece board give the key;",
                                       "the key opens the door of the hall."});
        L.options.moregamesOnScore = true;

        // ---- flags ----
        const auto items = join({family("ball", 1, 6), family("piece", 1, 9), {"key1"}});
        // Sixteen items (six balls, nine pieces and the key) get two flags each, and with check1
        // to check11 that makes 43. The checks run in pairs of clue and lock, except that the
        // portrait lock has two clues: 7 and 8 are its portraits, 9 the lock itself. A new item or
        // lock needs its flags listed here too.
        L.flags = join({suffixed(items, "_taken"), suffixed(items, "_hitted"), numbered("check", 1, 11)});

        // ---- views ----
        // the hall: its hotspots on the left, the key door on the right, where phase two plays
        ViewRow p1{.view = 1, .kind = ViewKind::Main, .right = true, .escape = {{"key1_hitted"}, "st"}, .caption = "The hall"};
        p1.look = A.pic("hall");
        // The first argument is the number this view's hotspots start from, and it runs on through
        // the level: nine here, so the salon starts at 10, and six there, so the gallery starts at
        // 16. Adding a hotspot means raising the start of the views after it. Each entry begins
        // with the view it opens.
        p1.hotspots = A.hotspots(1, {{4, {84, 96, 90, 86}, "cup lock", "set-c/wall-lock-slate-2"},
                                 {5, {80, 250, 140, 120}, "side table", "side-table"},
                                 {11, {270, 210, 80, 70}, "tile picture", "tile-picture"},
                                 {13, {476, 90, 80, 80}, "clock", "clock"},
                                 {17, {380, 220, 80, 80}, "coat hook", "coat-hook"},
                                 {19, {378, 86, 86, 116}, "mirror", "mirror"},
                                 {20, {196, 86, 76, 96}, "left portrait", "portrait-left"},
                                 {21, {284, 86, 76, 96}, "right portrait", "portrait-right"},
                                 {26, {480, 210, 80, 76}, "key door lock", "key-lock"}});
        // The door covers x 590 to 730, clear of the hotspots, whose rightmost edge is at 560. It
        // has no hotspot of its own: the way to it is "key door lock", which opens p26.
        p1.clips = {keyDoor("fdoor", {590, 72, 140, 260})};
        ViewRow p2{.view = 2, .kind = ViewKind::Main, .left = true, .right = true, .caption = "The salon", .look = A.place("salon")};
        p2.hotspots = A.hotspots(10, {{6, {240, 196, 220, 130}, "sofa", "sofa"},
                                  {7, {200, 334, 300, 60}, "rug", "rug"},
                                  {16, {84, 96, 90, 90}, "switch grid", "switch-grid"},
                                  {18, {520, 250, 120, 40}, "tea tray", "tea-tray"},
                                  {22, {560, 90, 90, 86}, "clock lock", "set-c/wall-lock-ochre-3"},
                                  {23, {320, 90, 100, 80}, "poem", "poem"}});
        ViewRow p3{.view = 3, .kind = ViewKind::Main, .left = true, .caption = "The gallery", .look = A.place("gallery")};
        p3.hotspots = A.hotspots(16, {{8, {250, 290, 200, 90}, "bench", "bench"},
                                  {9, {90, 220, 90, 170}, "pedestal", "pedestal"},
                                  {10, {500, 206, 150, 100}, "ball board", "set-c/board-6-blue"},
                                  {12, {84, 96, 90, 86}, "portrait lock", "set-c/wall-lock-plum-3"},
                                  {14, {200, 96, 90, 86}, "letter lock", "set-c/wall-lock-umber-6"},
                                  {15, {315, 86, 120, 100}, "frame", "frame"},
                                  {24, {590, 318, 140, 72}, "chest", "chest"},
                                  {25, {500, 64, 160, 120}, "piece board", "piece-board"}});
        // The order of the rooms agrees with the arrows set above: the hall has only a right one,
        // the salon both, the gallery only a left one. Change the two together.
        L.chain = {1, 2, 3};
        // six pale blue balls and nine pieces of nine colours, each with its number; the key
        L.itemArt = {{.item = "ball", .art = "set-c/ball", .colours = std::vector<uint32_t>(6, 0x9ad0e0)},
                     {.item = "piece", .art = "set-c/piece",
                      .colours = {0xd8342c, 0xe08a30, 0xe8c830, 0x8ac040, 0x3f9f4f, 0x3a9ad0, 0x3f6fd0, 0x7a4a9a, 0xd86aa0}},
                     {.item = "key1", .art = "set-c/key", .colours = {0xe0b840}}};

        // ---- drop rules ----
        L.rules = {{.view = 25, .stem = "piece", .count = 9, .effect = {.play = true}},
                   {.view = 10, .stem = "ball", .count = 6, .effect = {.play = true}},
                   {.view = 26, .item = "key1", .effect = {.play = true}}};

        // ---- locks and their clues ----
        // the switch grid and the tile picture that shows which tiles to switch on
        ViewRow p11 = closeUp(11, 1, "A tile picture",
                              {ArtPiece{"picture", {250, 70, 300, 276}, A.pic("set-c/note")},
                               ArtPiece{"picturehead", {250, 80, 300, 30}, inkText("the switch grid: these tiles on", 16)}},
                              "check1");
        // Tile and switch share the index i, and both get their place from cell with four columns,
        // so the picture and the grid line up. For i = 3 kLit is true: tile4 is dark with an X,
        // and the fourth answer of the grid is 2. For i = 1 it is false: a pale tile, and answer
        // 1.
        for (int i = 0; i < 16; ++i)
            p11.clips.push_back(ArtPiece{"tile" + std::to_string(i + 1), cell(i, 4, {290, 116, 48, 48}, 58, 56),
                                         kLit[i] ? A.tinted("set-c/swatch", 0x303848, "X", 24, 0xf4f0e6)
                                                 : A.tinted("set-c/swatch", 0xe8e4d8)});
        // These boxes are measured from the corner of the lock, not of the screen: the first lies
        // at 24, 24 while the lock stands at 260, 76. With steps of 62 and 58 the last one ends at
        // 262, 250, inside the lock's 280 by 262. The vector hides the authoring helper of the
        // same name, which is why p25 has to call that one with its namespace.
        std::vector<Box> cells;
        for (int i = 0; i < 16; ++i) cells.push_back(cell(i, 4, {24, 24, 52, 52}, 62, 58));
        // An answer is a position in the symbols counted from 1, so 1 is "-" and 2 is "X". The
        // list is written out by hand and not derived from kLit: change one and the other must
        // follow, as must the walkthrough and help.cpp. The gate is check1, the flag of the tile
        // picture, so that picture comes first.
        ViewRow p16 = closeUp(16, 2, "The switch grid: tap a tile to switch it on",
                              {LockPiece{.name = "switchgrid", .kind = LockKind::Grid,
                                         .answers = {2, 1, 1, 2, 2, 1, 2, 1, 2, 2, 1, 1, 2, 1, 2, 1}, .gates = {"check1"},
                                         .solved = "check2", .reward = "piece2", .box = {260, 76, 280, 262}, .inputs = cells,
                                         .symbols = {{"-", "X"}}, .gridColumns = 4, .rewardBox = {110, 106, 60, 50},
                                         .look = A.tinted("set-c/panel", 0x3a4050)}});
        // the clock lock and the clock
        ViewRow p13 = closeUp(13, 1, "A clock stopped at the clock lock's numbers",
                              {ArtPiece{"clock", {270, 80, 260, 250}, A.pic("clock-big")},
                               ArtPiece{"clockhead", {270, 140, 260, 30}, inkText("the clock lock", 16)},
                               ArtPiece{"clocknumbers", {300, 170, 200, 80}, inkText("7  8  9", 48)}},
                              "check3");
        // Position and number are the same on these wheels, so 7, 8, 9 can be read straight off
        // the clock. The digits painted on p13 are separate text and must be changed along with
        // the answers.
        ViewRow p22 = closeUp(22, 2, "The clock lock: tap a wheel to turn it",
                              rowLock({.name = "clocklock", .answers = {7, 8, 9}, .gates = {"check3"}, .solved = "check4",
                                       .reward = "piece3"},
                                      numbersTo(12), 0x6a5a3a));
        // the cup lock, silent, and the tea tray
        ViewRow p18 = closeUp(18, 2, "A tea tray: count the cups and the spoons",
                              {ArtPiece{"tray", {160, 90, 480, 240}, A.pic("tea-tray-big")},
                               ArtPiece{"cupsname", {170, 120, 100, 30}, looks::make(Shape::None, 0, 0, "cups", 16, 0x202020)},
                               ArtPiece{"spoonsname", {170, 230, 100, 30}, looks::make(Shape::None, 0, 0, "spoons", 16, 0x202020)}},
                              "check5");
        // The number of looks is the clue itself: two cups here and four spoons below are the
        // answers 2 and 4 of the cup lock. The cups sit at y 110 and the spoons at 222, each row
        // beside its own name on the tray.
        add(p18.clips, spread("cup", std::vector<Look>(2, A.pic("cup")), 270, 340, 110, 56, 56));
        add(p18.clips, spread("spoon", std::vector<Look>(4, A.pic("spoon")), 270, 340, 222, 30, 60));
        // The names stand over the wheels in the order of the answers, cups first, and tell the
        // player which count goes where. Both silent settings are on, which is why the hint and
        // the walkthrough say that this lock opens without a sound.
        ViewRow p4 = closeUp(4, 1, "The cup lock: tap a wheel to turn it",
                             rowLock({.name = "cuplock", .answers = {2, 4}, .gates = {"check5"}, .solved = "check6", .reward = "piece7",
                                      .silentOpening = true, .silentPresses = true},
                                     numbersTo(9), 0x5a6a7a, {"cups", "spoons"}));
        // the portrait lock: its first two numbers on one portrait, the last on the other
        ViewRow p20 = closeUp(20, 1, "The left portrait",
                              {ArtPiece{"portrait", {280, 70, 240, 270}, A.pic("portrait-left")},
                               ArtPiece{"portraitnote", {300, 250, 200, 70}, paper("portrait lock: 7 8 _", 17)}},
                              "check7");
        // The blanks keep the place of the digits: this note gives only the third wheel, the left
        // portrait the first two. Together they must spell the answers of p12.
        ViewRow p21 = closeUp(21, 1, "The right portrait",
                              {ArtPiece{"portrait", {280, 70, 240, 270}, A.pic("portrait-right")},
                               ArtPiece{"portraitnote", {300, 250, 200, 70}, paper("portrait lock: _ _ 5", 17)}},
                              "check8");
        // Two gates, because the code is split over two portraits: check7 comes from the left one
        // and check8 from the right one, so seeing a single portrait is not enough.
        ViewRow p12 = closeUp(12, 3, "The portrait lock: tap a wheel to turn it",
                              rowLock({.name = "portraitlock", .answers = {7, 8, 5}, .gates = {"check7", "check8"}, .solved = "check9",
                                       .reward = "piece8"},
                                      numbersTo(9), 0x4a3a5a));
        // the letter lock and the poem
        ViewRow p23 = closeUp(23, 2, "A poem",
                              {ArtPiece{"poem", {170, 80, 460, 250}, A.pic("set-c/note-lined")},
                               ArtPiece{"poemhead", {170, 96, 460, 40}, inkText("what the gardener loves opens the letter lock", 16)},
                               ArtPiece{"word", {200, 150, 400, 110}, inkText("F L O W E R", 56)}},
                              "check10");
        // The wheels hold the alphabet from A, and the answers are places in it: F is 6, L 12, O
        // 15, W 23, E 5 and R 18. With six wheels this is the one lock here that goes past the
        // narrowPast of 4 in rowLock.
        ViewRow p14 = closeUp(14, 3, "The letter lock: tap a wheel to turn it",
                              rowLock({.name = "letterlock", .answers = {6, 12, 15, 23, 5, 18}, .gates = {"check10"}, .solved = "check11",
                                       .reward = "piece9"},
                                      lettersFrom('A', 26), 0x5a4a30));

        // ---- the other clips ----
        ViewRow p5 = lyingOn(5, 1, "The side table", "ball1", "side-table", {230, 150, 340, 240}, {360, 120, 80, 76});
        // In these close-ups the item is 80 wide at x 360, so its middle is at 400, as is the
        // middle of the thing under it (here 260 plus half of 280). Only the height differs from
        // one to the next. The second argument is the room whose hotspot opens the view.
        ViewRow p17 = lyingOn(17, 1, "The coat hook", "ball2", "coat-hook", {260, 60, 280, 280}, {360, 150, 80, 76});
        ViewRow p19 = lyingOn(19, 1, "The mirror", "ball3", "mirror", {290, 60, 220, 300}, {360, 280, 80, 76});
        ViewRow p6 = lyingOn(6, 2, "The sofa", "ball4", "sofa", {170, 140, 460, 260}, {360, 210, 80, 76});
        ViewRow p7 = lyingOn(7, 2, "The rug", "ball5", "rug", {100, 260, 600, 120}, {360, 270, 80, 76});
        ViewRow p8 = lyingOn(8, 3, "The bench", "ball6", "bench", {170, 200, 460, 200}, {360, 190, 80, 76});
        // Pieces 4, 5 and 6 lie open in the gallery, while the other six are rewards. This one
        // covers y 40 to 116 and the pedestal begins at 100, so the piece stands on its top.
        ViewRow p9 = lyingOn(9, 3, "The pedestal", "piece4", "pedestal", {330, 100, 140, 270}, {360, 40, 80, 76});
        ViewRow p15 = lyingOn(15, 3, "The empty frame", "piece5", "frame", {230, 80, 340, 280}, {360, 180, 80, 76});
        ViewRow p24 = lyingOn(24, 3, "The chest", "piece6", "chest", {230, 160, 340, 200}, {360, 110, 80, 76});
        // Six slots in two rows of three, measured inside the board: the first row at y 30, the
        // second at 110. The 400 is the board's own width and must follow it.
        std::vector<Box> balls = row(3, 60, 60, 400, 30);
        for (auto& b : row(3, 60, 60, 400, 110)) balls.push_back(b);
        // The reward box is centred under the slots: 170 plus half of 60 is 200, half the board's
        // width, and it begins at y 190, below the second row's end at 170.
        ViewRow p10 = closeUp(10, 3, "The ball board: six balls",
                              {BoardPiece{.stem = "ball", .count = 6, .reward = "piece1", .box = {200, 76, 400, 260}, .slots = balls,
                                          .rewardBox = {170, 190, 60, 50}, .look = A.pic("set-c/peg-board")}});
        // nine places, three rows of three on its left, the key to their right
        ViewRow p25 = closeUp(25, 3, "The piece board: nine pieces",
                              {BoardPiece{.stem = "piece", .count = 9, .reward = "key1", .box = {180, 72, 440, 266},
                                          .slots = authoring::cells(9, 3, {30, 20, 56, 56}, 72, 72), .rewardBox = {320, 100, 60, 50},
                                          .look = A.pic("set-c/felt-board")}});
        // The drop rule for key1 names this view, so the key is laid here and not in the hall. The
        // door then plays its first phase and hands over to the copy on p1.
        ViewRow p26 = closeUp(26, 1, "The key door: it wants a key", {keyDoor("door1", {290, 72, 220, 272})});

        // The rows are copied into the level, so a change to p1 to p26 after this line would be
        // lost, and clips have to be added before it. The wall names below are placed by room
        // number, with an empty place 0 because the rooms count from 1.
        L.views = {p1,  p2,  p3,  p4,  p5,  p6,  p7,  p8,  p9,  p10, p11, p12, p13,
                   p14, p15, p16, p17, p18, p19, p20, p21, p22, p23, p24, p25, p26};
        // a close-up stands against the near wall of the room it is reached from
        A.closeUpWalls(L.views, {"", "near-hall", "near-salon", "near-gallery"});

        // ---- walkthrough ----
        L.walkthrough = {
            "1. Take the balls: hall, side table (1), coat hook (2) and mirror",
            "   (3); salon, sofa (4) and rug (5); gallery, bench (6). Take the",
            "   pieces in the gallery: pedestal (4), frame (5) and chest (6).",
            "2. Gallery, ball board: the six balls give piece 1.",
            "3. Hall, tile picture; salon, switch grid: switch on the tiles",
            "   the picture marks X (row by row: X..X / X.X. / XX.. / X.X.):",
            "   piece 2.",
            "4. Hall, clock: 7 8 9. Salon, clock lock: 7 8 9 for piece 3.",
            "5. Salon, tea tray: 2 cups, 4 spoons. Hall, cup lock: 2 4 for",
            "   piece 7 (it opens without a sound).",
            "6. Hall, left portrait 7 8 _ and right portrait _ _ 5. Gallery,",
            "   portrait lock: 7 8 5 for piece 8.",
            "7. Salon, poem: FLOWER. Gallery, letter lock: F L O W E R",
            "   for piece 9.",
            "8. Gallery, piece board: the nine pieces give the key.",
            "9. Hall, the key door lock: lay the key on it. The door opens and",
            "   you walk out through the hall.",
        };
        return L;
    }();
    // The static lives until the program ends, so callers may keep the reference.
    return L;
}

}  // namespace esc::rt

// The macro stands outside the namespace, so the function is named in full, and it is passed by
// name, not called here.
ESCAPE_LEVEL_PACKAGE(esc::rt::mirrowend)
