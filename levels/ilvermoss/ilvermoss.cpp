// Ilvermoss: a kitchen, a pantry and a garden room. Apples, balls and bananas fill three boards,
// four wheel locks open on clues about the house; the eight cherries on the cherry plate open the door.
#include "runtime/authoring.h"
#include "runtime/level_package.h"

namespace {
using namespace esc;
using namespace esc::rt;
using namespace esc::rt::authoring;

// Builds one escape level of 32 views, three rooms whose fruit boards and wheel locks all pay out
// cherries, as a table made on the first call and then shared. Helpers above the builder shape the
// boards, locks, tins and cherry doors from a few values. Clue views name check flags, locks list
// those flags as gates, and rewards name the cherries that the plate takes. Laying all eight sets
// one extra flag and leads to the last view, which waits for that flag. Names, counts and view
// numbers therefore have to agree throughout.
const RoomArt A{"ilvermoss", looks::art(0xffffff)};

// The three boards: their slots in one row, or two rows of three, each in a named outline.
std::vector<Piece> fruitBoard(const std::string& stem, int count, const std::string& reward, const std::string& picture) {
    // Up to four slots go in one row at y 60; above four, the first three go at y 30 and the next
    // line adds three more at y 110. Any count over four gets six slots, so a board here should
    // hold at most four things or exactly six; the boards in use hold 6, 4 and 2.
    std::vector<Box> slots = count <= 4 ? row(count, 60, 60, 400, 60) : row(3, 60, 60, 400, 30);
    if (count > 4) for (auto& b : row(3, 60, 60, 400, 110)) slots.push_back(b);
    Look look = looks::board("");
    look.art = picture;
    // Boxes inside the board are measured from its corner. The reward's x of 170 is (400 - 60) /
    // 2, the middle, and its y of 190 is 20 below the lower row, which ends at 110 + 60 = 170, so
    // it clears both layouts.
    return {BoardPiece{.stem = stem, .count = count, .reward = reward, .box = {200, 76, 400, 260}, .slots = slots,
                       .rewardBox = {170, 190, 60, 50}, .look = look}};
}

// The four wheel locks: as wide as their wheels, the cherry above the wheels, names over them where a clue names them.
std::vector<Piece> cherryLock(LockPiece row, std::vector<std::string> symbols, uint32_t fill,
                              const std::vector<std::string>& wheelNames = {}) {
    // Symbols come from the caller because one of these locks turns letters and the others digits.
    // The tint is what tells the four locks apart.
    row.look = A.tinted("set-c/lock", fill);
    // Names go at 44, above the wheels that start at 80, unlike Hestrowe's locks, which have them
    // below. Fields left out here, such as the wheel width, keep the layout's defaults.
    return lockInRow(std::move(row), std::move(symbols),
                     {.y = 84, .h = 250, .wheelH = 86, .wheelY = 80, .gap = 24, .margin = 150, .rewardY = 180, .rewardW = 60,
                      .rewardH = 50, .namesY = 44},
                     wheelNames);
}

// A tin with a colour name and one large number: one wheel of the colour lock.
std::vector<Piece> colourTin(uint32_t fill, const std::string& colour, const std::string& digit) {
    // The digit is drawn on the tin as text and is not tied to the lock, whose answers are set
    // apart from it. The tin and its label share one x and width so that they stay in line.
    return {ArtPiece{"tin", {310, 90, 180, 200}, A.tinted("ilvermoss/tin-big", fill, digit, 96)},
            ArtPiece{"tinname", {310, 296, 180, 30}, label(colour + " tin")}};
}

// The cherry plate of p31 and the exit door hold the same eight cherry slots, four by two.
const std::vector<Box> kCherrySlots = [] {
    // The second row is appended to the first, so slots 1 to 4 are the upper row at y 50 and 5 to
    // 8 the lower one at y 150. The list is made once, and both doors use it.
    auto slots = row(4, 50, 50, 360, 50);
    for (auto& b : row(4, 50, 50, 360, 150)) slots.push_back(b);
    return slots;
}();
// Both uses share the box as well as the slots, so a cherry has the same place on the plate and on
// the exit door. The family of eight names has to match the eight slots in number.
DoorPiece cherryDoor(const std::string& name, const std::string& picture) {
    return exitDoor(name, family("cherry", 1, 8), {220, 76, 360, 250}, kCherrySlots, {.win = 10, .last = 50}, A.pic(picture));
}

}  // namespace

namespace esc::rt {

// The first call runs the lambda and keeps its result in a static; later calls only return the
// reference. The L inside the lambda is a separate object that hides the static until it is
// returned.
const LevelData& ilvermoss() {
    static const LevelData L = [] {
        LevelData L;
        L.number = ESCAPE_LEVEL_NUMBER;  // from its registration line in levels/CMakeLists.txt
        L.name = "Ilvermoss";
        L.title = "Ilvermoss";
        L.instructions = instructions("The fruit keeper of Ilvermoss locked you in.",
                                      {"Apples, balls and bananas fill their boards; four locks open on clues.",
                                       "Eight cherries on the cherry plate open the door."});
        L.options.moregamesOnScore = true;

        // ---- flags ----
        const auto items = join({family("apple", 1, 6), family("ball", 1, 4), family("banana", 1, 2), family("cherry", 1, 8)});
        // The twenty items get a _taken and a _hitted flag each. cherry9 is no item: only its
        // _hitted flag exists, set by the drop rule of the plate and read by the last view. A new
        // clue or lock needs the check range, now 1 to 11, made longer.
        L.flags = join({suffixed(items, "_taken"), suffixed(items, "_hitted"), {"cherry9_hitted"}, numbered("check", 1, 11)});

        // ---- views ----
        ViewRow p1{.view = 1, .kind = ViewKind::Main, .right = true, .caption = "The kitchen", .look = A.place("kitchen")};
        // The first argument is the number the hotspots start from. Ten entries here take 1 to 10,
        // so the pantry starts at 11 and its eight entries put the garden room at 19. A hotspot
        // added in one room means raising the start of the rooms after it.
        p1.hotspots = A.hotspots(1, {{4, {612, 262, 108, 50}, "fruit bowl", "fruit-bowl"},
                                   {5, {628, 148, 48, 58}, "tea tin", "tea-tin"},
                                   {11, {392, 180, 84, 60}, "bread bin", "bread-bin"},
                                   {12, {500, 84, 76, 68}, "hanging basket", "hanging-basket"},
                                   {17, {70, 200, 120, 190}, "cooker", "cooker"},
                                   {18, {206, 160, 68, 80}, "banana stand", "banana-stand"},
                                   {20, {282, 186, 96, 54}, "sink", "sink"},
                                   {21, {600, 52, 104, 66}, "tally slate", "slate"},
                                   {22, {84, 96, 90, 86}, "letter lock", "letter-lock"},
                                   {28, {484, 166, 100, 36}, "colour strip", "colour-strip"}});
        ViewRow p2{.view = 2, .kind = ViewKind::Main, .left = true, .right = true, .caption = "The pantry", .look = A.place("pantry")};
        // The number that opens each entry is the view it leads to. It should be one built with 2
        // as the room to go back to, or the player would come out in another room.
        p2.hotspots = A.hotspots(11, {{6, {80, 250, 110, 140}, "flour sack", "flour-sack"},
                                    {7, {266, 84, 150, 56}, "jam shelf", "jam-shelf"},
                                    {13, {610, 90, 90, 86}, "tally lock", "tally-lock"},
                                    {15, {330, 300, 160, 90}, "ball rack", "ball-rack"},
                                    {23, {432, 80, 60, 60}, "star jar", "star-jar"},
                                    {25, {500, 88, 44, 52}, "red tin", "tin-red"},
                                    {27, {280, 168, 44, 52}, "yellow tin", "tin-yellow"},
                                    {30, {590, 280, 140, 110}, "crate", "crate"}});
        ViewRow p3{.view = 3, .kind = ViewKind::Main, .left = true, .caption = "The garden room", .look = A.place("garden")};
        // The bird table has to stay seventh, since its box is read below as hotspots[6]. Together
        // the three rooms open views 4 to 31; view 32 is reached from the plate's drop rule
        // instead.
        p3.hotspots = A.hotspots(19, {{8, {74, 296, 110, 84}, "watering can", "watering-can"},
                                    {9, {426, 166, 72, 84}, "flower pot", "flower-pot"},
                                    {10, {214, 254, 150, 44}, "apple tray", "apple-tray"},
                                    {14, {190, 300, 200, 90}, "bench", "bench"},
                                    {16, {84, 96, 90, 86}, "colour lock", "colour-lock"},
                                    {19, {490, 54, 130, 70}, "river map", "river-map"},
                                    {24, {650, 150, 90, 230}, "bird table", "bird-table"},
                                    {26, {508, 194, 40, 54}, "green tin", "tin-green"},
                                    {29, {650, 56, 84, 80}, "sky lock", "sky-lock"},
                                    {31, {556, 214, 86, 34}, "cherry plate", "cherry-plate"}});
        // cherry 8 shows on the bird table from across the room
        const Box& table = p3.hotspots[6].box;
        // The cherry is 40 wide, so taking 20 from the table's middle centres it: 650 + 45 - 20 =
        // 675 across and 150 + 34 = 184 down. It follows the table when that hotspot is moved.
        p3.clips = {MirrorPiece{"cherry8", {table.x + table.w / 2 - 20, table.y + 34, 40, 40}}};
        // Matches the arrows of the three rooms: none to the left of the kitchen and none to the
        // right of the garden room.
        L.chain = {1, 2, 3};
        // the four kinds of things to gather, each member with its number
        L.itemArt = {{.item = "apple", .art = "ilvermoss/apple"},
                     {.item = "ball", .art = "set-c/ball", .colours = std::vector<uint32_t>(4, 0x4a7ae0)},
                     {.item = "banana", .art = "ilvermoss/banana"},
                     {.item = "cherry", .art = "ilvermoss/cherry"}};

        // ---- drop rules ----
        L.rules = {{.view = 10, .stem = "apple", .count = 6, .effect = {.play = true}},
                   {.view = 15, .stem = "ball", .count = 4, .effect = {.play = true}},
                   {.view = 18, .stem = "banana", .count = 2, .effect = {.play = true}},
                   {.view = 31, .stem = "cherry", .count = 8, .effect = {.set = "cherry9_hitted", .go = 32}}};

        // ---- locks and their clues ----
        // the letter lock and the river map
        ViewRow p19 = closeUp(19, 3, "A river map",
                              {ArtPiece{"map", {170, 80, 460, 250}, A.pic("river-map-big")},
                               ArtPiece{"maphead", {170, 90, 460, 40}, inkText("the river's name opens the letter lock", 20)},
                               ArtPiece{"river", {200, 150, 400, 110}, inkText("R  I  V  E  R", 60, 0x1a3a6a)}},
                              "check1");
        // Answers are places in the symbol list counted from 1, so with A as 1 the word RIVER is
        // 18 9 22 5 18. A new word has to be changed both here and in the text drawn on the map of
        // view 19.
        ViewRow p22 = closeUp(22, 1, "The letter lock: tap a wheel to turn it",
                              cherryLock({.name = "letterlock", .answers = {18, 9, 22, 5, 18}, .gates = {"check1"}, .solved = "check2",
                                          .reward = "cherry4"},
                                         lettersFrom('A', 26), 0x6a5a4a));
        // the tally lock and its slate
        ViewRow p21 = closeUp(21, 1, "A tally slate",
                              {ArtPiece{"slate", {180, 80, 440, 250}, A.pic("slate-big")},
                               ArtPiece{"slatehead", {180, 100, 440, 40}, label("for the tally lock, left to right", 20)},
                               ArtPiece{"tally1", {210, 170, 110, 110}, A.pic("tally-4")},
                               ArtPiece{"tally2", {330, 170, 150, 110}, A.pic("tally-7")},
                               ArtPiece{"tally3", {490, 170, 100, 110}, A.pic("tally-5")}},
                              "check3");
        // The answers follow the three tally pictures of the slate from left to right: 4, 7, 5.
        // The slate hangs in the kitchen and sets check3, the one gate of this lock.
        ViewRow p13 = closeUp(13, 2, "The tally lock: tap a wheel to turn it",
                              cherryLock({.name = "tallylock", .answers = {4, 7, 5}, .gates = {"check3"}, .solved = "check4",
                                          .reward = "cherry5"},
                                         numbersTo(9), 0x4a5a5a));
        // the sky lock and the star jar
        ViewRow p23 = closeUp(23, 2, "A star jar",
                              {ArtPiece{"jar", {150, 70, 500, 270}, A.pic("star-jar-big")},
                               ArtPiece{"jarhead", {150, 104, 500, 30}, label("count them for the sky lock", 18)},
                               ArtPiece{"starsname", {160, 150, 80, 30}, label("stars", 16)},
                               ArtPiece{"moonsname", {160, 246, 80, 30}, label("moons", 16)}},
                              "check5");
        // The seven looks are the clue: their number is the first answer of the sky lock. The row
        // starts at x 240, just where the label "stars" ends at 160 + 80.
        add(p23.clips, spread("star", std::vector<Look>(7, A.tinted("set-c/star", 0xffffff)), 240, 400, 140, 48, 48));
        // Five moons for the second answer, in a row lower down so that the two counts cannot be
        // mixed.
        add(p23.clips, spread("moon", std::vector<Look>(5, A.tinted("set-c/moon", 0xffffff)), 240, 300, 240, 46, 46));
        // The names over the wheels say which count goes where, so the jar needs no second clue
        // for the order. They have to stand in the order of the answers, stars for 7 and moons for
        // 5.
        ViewRow p29 = closeUp(29, 3, "The sky lock: tap a wheel to turn it",
                              cherryLock({.name = "skylock", .answers = {7, 5}, .gates = {"check5"}, .solved = "check6",
                                          .reward = "cherry6"},
                                         numbersTo(9), 0x3a4a7a, {"stars", "moons"}));
        // the colour lock: three tins and the strip that orders them
        ViewRow p25 = closeUp(25, 2, "A red tin", colourTin(0xd8342c, "red", "7"), "check7");
        // Here the clue flag is passed to closeUp directly. The three tins set check7, check8 and
        // check9, all of them gates of the colour lock.
        ViewRow p26 = closeUp(26, 3, "A green tin", colourTin(0x3f9f4f, "green", "9"), "check8");
        ViewRow p27 = closeUp(27, 2, "A yellow tin", colourTin(0xe8c830, "yellow", "5"), "check9");
        // The strip turns the digits of the tins into an answer: red 7, green 9, yellow 5. Its
        // fills repeat those of the tins and have to be kept equal to them.
        ViewRow p28 = closeUp(28, 1, "A colour strip",
                              spread("stripe", {A.tinted("set-c/swatch", 0xd8342c, "red", 20), A.tinted("set-c/swatch", 0x3f9f4f, "green", 20),
                                                A.tinted("set-c/swatch", 0xe8c830, "yellow", 20)},
                                     120, 560, 130, 130, 160),
                              "check10");
        // The stripes are the whole list that spread returned, so the heading is put in front of
        // them in a separate step.
        p28.clips.insert(p28.clips.begin(), ArtPiece{"striphead", {120, 70, 560, 36}, label("the colour lock, left to right")});
        // Needs the three tins and the strip, four gates in all. Its check11 is the last flag of
        // the numbered range.
        ViewRow p16 = closeUp(16, 3, "The colour lock: tap a wheel to turn it",
                              cherryLock({.name = "colourlock", .answers = {7, 9, 5}, .gates = {"check7", "check8", "check9", "check10"},
                                          .solved = "check11", .reward = "cherry7"},
                                         numbersTo(9), 0x7a3a3a));

        // ---- the other clips ----
        ViewRow p4 = A.itemOn(4, 1, "The fruit bowl", "apple1", "near-kitchen", "fruit-bowl", {220, 170, 360, 180}, {360, 180, 80, 76});
        // Thirteen views of this kind hold one item each: six apples, four balls, two bananas and
        // one cherry. After the item's name come the wall, the picture, the picture's box and last
        // the item's box, both boxes in the view's coordinates.
        ViewRow p5 = A.itemOn(5, 1, "The tea tin", "ball1", "near-kitchen", "tea-tin", {300, 150, 200, 230}, {360, 110, 80, 76});
        ViewRow p11 = A.itemOn(11, 1, "The bread bin", "apple2", "near-kitchen", "bread-bin", {230, 160, 340, 226}, {360, 110, 80, 76});
        ViewRow p12 = A.itemOn(12, 1, "The hanging basket", "banana1", "near-kitchen", "hanging-basket", {250, 90, 300, 270}, {340, 150, 120, 80});
        ViewRow p17 = A.itemOn(17, 1, "The cooker", "apple3", "near-kitchen", "cooker", {300, 120, 200, 280}, {360, 62, 80, 76});
        ViewRow p20 = A.itemOn(20, 1, "The sink", "ball2", "near-kitchen", "sink", {200, 160, 400, 224}, {360, 226, 80, 76});
        ViewRow p6 = A.itemOn(6, 2, "The flour sack", "apple4", "near-pantry", "flour-sack", {290, 110, 220, 280}, {360, 100, 80, 76});
        ViewRow p7 = A.itemOn(7, 2, "The jam shelf", "ball3", "near-pantry", "jam-shelf", {170, 170, 460, 172}, {560, 230, 80, 76});
        ViewRow p30 = A.itemOn(30, 2, "The crate", "banana2", "near-pantry", "crate", {250, 150, 300, 236}, {340, 120, 120, 80});
        ViewRow p8 = A.itemOn(8, 3, "The watering can", "apple5", "near-garden", "watering-can", {230, 140, 340, 256}, {360, 110, 80, 76});
        ViewRow p9 = A.itemOn(9, 3, "The flower pot", "ball4", "near-garden", "flower-pot", {290, 110, 220, 250}, {360, 190, 80, 76});
        ViewRow p14 = A.itemOn(14, 3, "The bench", "apple6", "near-garden", "bench", {160, 200, 480, 216}, {360, 160, 80, 76});
        // The one cherry that lies about; cherries 1 to 7 are rewards of boards and locks. The
        // garden room's clip shows the same cherry8 from a distance.
        ViewRow p24 = A.itemOn(24, 3, "The bird table", "cherry8", "near-garden", "bird-table", {330, 70, 140, 330}, {360, 96, 80, 76});
        // Six apples, so this is the board that gets two rows. The drop rule of view 10 gives the
        // same stem and count, and both have to change together.
        ViewRow p10 = closeUp(10, 3, "The apple tray: six apples", fruitBoard("apple", 6, "cherry1", "ilvermoss/apple-tray-big"));
        ViewRow p15 = closeUp(15, 2, "The ball rack: four balls", fruitBoard("ball", 4, "cherry2", "set-c/rack"));
        // Two bananas fit in the single row, with the same slot size and reward place as the ball
        // rack.
        ViewRow p18 = closeUp(18, 1, "The banana stand: two bananas", fruitBoard("banana", 2, "cherry3", "set-c/stand"));
        // The plate is a door piece, not a board: it gives no reward, and its drop rule sets
        // cherry9_hitted and goes to view 32.
        DoorPiece plate = cherryDoor("door1", "cherry-plate-big");
        ViewRow p31 = closeUp(31, 3, "The cherry plate: eight cherries", {plate});
        // The escape tests cherry9_hitted and not the flags of the eight cherries, so the plate's
        // drop rule has to keep setting it.
        ViewRow p32{.view = 32, .kind = ViewKind::Final, .back = true, .escape = {{"cherry9_hitted"}, ""}, .caption = "The way out",
                    .look = A.place("way-out")};
        // The door carries the plate's slots under another name and picture, so the cherries show
        // again in the same places.
        p32.clips = {cherryDoor("fdoor", "double-door")};

        // The list holds copies in the order of the view numbers. The walls are therefore set on
        // L.views afterwards and not on p4 to p31. Their names are listed by room number, with an
        // unused first entry because rooms count from 1: a close-up that goes back to 3 takes
        // "near-garden".
        L.views = {p1,  p2,  p3,  p4,  p5,  p6,  p7,  p8,  p9,  p10, p11, p12, p13, p14, p15, p16,
                   p17, p18, p19, p20, p21, p22, p23, p24, p25, p26, p27, p28, p29, p30, p31, p32};
        // a close-up stands against the near wall of the room it is reached from
        A.closeUpWalls(L.views, {"", "near-kitchen", "near-pantry", "near-garden"});

        // ---- walkthrough ----
        L.walkthrough = {
            "1. Take the thirteen things lying about: in the kitchen apple 1",
            "   (fruit bowl), ball 1 (tea tin), apple 2 (bread bin), banana 1",
            "   (hanging basket), apple 3 (cooker) and ball 2 (sink); in the",
            "   pantry apple 4 (flour sack), ball 3 (jam shelf) and banana 2",
            "   (crate); in the garden room apple 5 (watering can), ball 4",
            "   (flower pot), apple 6 (bench) and cherry 8 (bird table).",
            "2. Garden room, apple tray: the six apples give cherry 1.",
            "3. Pantry, ball rack: the four balls give cherry 2.",
            "4. Kitchen, banana stand: the two bananas give cherry 3.",
            "5. Garden room, river map: RIVER. Kitchen, letter lock:",
            "   set R I V E R for cherry 4.",
            "6. Kitchen, tally slate: 4 7 5. Pantry, tally lock: 4 7 5",
            "   for cherry 5.",
            "7. Pantry, star jar: 7 stars, 5 moons. Garden room, sky lock:",
            "   stars 7, moons 5 for cherry 6.",
            "8. Red tin 7 and yellow tin 5 (pantry), green tin 9 (garden",
            "   room), colour strip red, green, yellow (kitchen). Garden",
            "   room, colour lock: 7 9 5 for cherry 7.",
            "9. Garden room, cherry plate: lay the eight cherries on it;",
            "   the door opens.",
        };
        return L;
    }();
    return L;
}

}  // namespace esc::rt

// The builder lives in esc::rt, so the macro needs its full name here, outside that namespace.
ESCAPE_LEVEL_PACKAGE(esc::rt::ilvermoss)
