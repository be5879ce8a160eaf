// Kestilbow: a music room with an alcove behind its screen, and a study. Balls, keys and a bag give
// three pieces, four wheel locks and the chime keys five more; eight pieces give the star, the star the way out.
#include <algorithm>

#include "runtime/authoring.h"
#include "runtime/level_package.h"

namespace {
using namespace esc;
using namespace esc::rt;
using namespace esc::rt::authoring;

// The helpers below and kestilbow() read this object, so the first call of kestilbow() must come
// after the globals of this source file are initialised. Calls to tinted() spell out the art
// folder, as in "kestilbow/plate-big", while pic() and place() also get bare names such as
// "star-door".
const RoomArt A{"kestilbow", looks::art(0xffffff)};

// The three boards: four slots to a row, each in a named outline.
std::vector<Piece> slotBoard(const std::string& stem, int count, const std::string& reward) {
    // Up to four slots make one row at y 60. With more, the first four move up to y 30 and the
    // rest go in a second row at y 110: for eight pieces the rows cover 30 to 90 and 110 to 170,
    // clear of the reward at y 190. The second row is added only above four, so row() is not asked
    // for zero or fewer slots.
    std::vector<Box> slots = row(std::min(count, 4), 60, 60, 440, count <= 4 ? 60 : 30);
    if (count > 4) for (auto& b : row(count - 4, 60, 60, 440, 110)) slots.push_back(b);
    // Slots and reward are placed relative to the board's own box. The reward is centred across
    // it: 190 plus half of 60 is 220, half of the width 440. Stem and count must agree with the
    // drop rule of the view that shows the board, and with the family of flags named after the
    // stem.
    return {BoardPiece{.stem = stem, .count = count, .reward = reward, .box = {180, 76, 440, 260}, .slots = slots,
                       .rewardBox = {190, 190, 60, 50}, .look = A.pic("set-c/felt-board")}};
}

// The wheel locks in a row: as wide as their wheels, the piece above them.
std::vector<Piece> rowLock(LockPiece row, std::vector<std::string> symbols, uint32_t fill) {
    // The lock arrives by value, so the look is set on a copy, and before that copy is moved on
    // below. A look given by the caller would be overwritten. The parameter also hides the
    // authoring helper row() inside this function.
    row.look = A.tinted("set-c/lock", fill);
    // Measured from the lock's own top, the wheels cover y 70 to 156 and the piece 180 to 230,
    // inside the height of 250. Making the wheels taller means moving rewardY down as well.
    return lockInRow(std::move(row), std::move(symbols),
                     {.y = 84, .h = 250, .wheelH = 86, .wheelY = 70, .gap = 24, .margin = 150, .rewardY = 180, .rewardW = 60,
                      .rewardH = 50});
}

// A coloured plate with one large number: one wheel of the plate lock.
std::vector<Piece> plate(uint32_t fill, const std::string& colour, const std::string& number) {
    // The number is text drawn on the art, with no tie to the lock: it has to match the answer in
    // "platelock" by hand. The plate ends at y 290 and its name starts at 296, so the colour can
    // also be read as a word.
    return {ArtPiece{"plate", {310, 90, 180, 200}, A.tinted("kestilbow/plate-big", fill, number, 84)},
            ArtPiece{"platename", {300, 296, 200, 30}, label(colour + " plate")}};
}

// The star slot of p29 and the exit door hold the one star.
DoorPiece starDoor(const std::string& name) {
    // Sharing one box and one slot keeps the door the same in p29 and p30, where the view changes
    // once the star is laid. The slot is 70 wide and centred in the door's 240, which puts it at x
    // 85. Only the piece name differs between the two uses.
    const Box box{280, 76, 240, 270};
    return exitDoor(name, {"star1"}, box, {centred(box.w, 50, 70, 70)}, {.win = 11, .last = 90}, A.pic("star-door"));
}

}  // namespace

namespace esc::rt {

// Gives out the level as one shared object that lives until the program ends. The rooms, close-ups
// and locks are tied together by view numbers and by flag names written as strings, so a mistyped
// number or name here still compiles.
const LevelData& kestilbow() {
    // The lambda runs once, on the first call, and later calls return the finished data. The
    // language makes that first build safe against two threads arriving together. The L inside the
    // lambda is a separate local that hides the static one while it is being filled.
    static const LevelData L = [] {
        LevelData L;
        L.number = ESCAPE_LEVEL_NUMBER;  // from its registration line in levels/CMakeLists.txt
        L.name = "Kestilbow";
        L.title = "Kestilbow";
        L.instructions = instructions("The music master of Kestilbow locked you in.",
                                      {"Press the bag in the bar to look inside it.",
                                       "Eight pieces on the piece board give the star that opens the door."});
        L.options.moregamesOnScore = true;

        // ---- flags ----
        const auto items = join({family("ball", 1, 4), {"bag"}, family("key", 1, 3), family("piece", 1, 8), {"star1"}});
        // Seventeen items with two flags each make 34, for example ball1_taken and ball1_hitted;
        // with 13 checks and hit1 that is 48. The ranges include both ends. A new lock or clue
        // that names check14 needs the upper bound here raised, and a new item has to join the
        // list above.
        L.flags = join({suffixed(items, "_taken"), suffixed(items, "_hitted"), numbered("check", 1, 13), {"hit1"}});

        // ---- views ----
        ViewRow p1{.view = 1, .kind = ViewKind::Main, .right = true, .caption = "The music room", .look = A.place("music-room")};
        // Each entry starts with the number of the view it opens, then its box in the room, its
        // label and its art. The start number runs on from room to room: eight of these nine
        // entries use up 1 to 8, the alcove goes on at 9 and the study at 18.
        p1.hotspots = A.hotspots(1, {{4, {84, 96, 90, 86}, "letter lock", "set-c/wall-lock-grey-4"},
                                   {5, {276, 300, 110, 80}, "piano stool", "piano-stool"},
                                   {13, {590, 150, 70, 220}, "music stand", "music-stand"},
                                   {17, {300, 84, 76, 66}, "number square", "number-square"},
                                   {18, {446, 232, 120, 60}, "chime keys", "chime-keys"},
                                   {21, {400, 88, 56, 56}, "red plate", "plate-red"},
                                   {22, {470, 88, 56, 56}, "blue plate", "plate-blue"},
                                   {27, {676, 110, 64, 270}, "coat rack", "coat-rack"},
                                   {2, {80, 200, 150, 190}, "folding screen", "folding-screen"}});
        // Index 8 is the folding screen, which leads into the alcove view. Counted on, it would be
        // the ninth and meet the alcove's first number, 9; a name of its own keeps it out of that
        // run. An entry inserted before it would make this line rename the wrong hotspot.
        p1.hotspots[8].name = "zoom1";
        ViewRow p2{.view = 2, .kind = ViewKind::SubView, .back = true, .backTo = 1, .caption = "Behind the folding screen",
                   .look = A.place("alcove")};
        // Nine entries starting at 9 reach 17, so an entry added here pushes the study's start
        // number up from 18. The order matters for the clips below too, which pick hotspots by
        // index.
        p2.hotspots = A.hotspots(9, {{6, {190, 280, 100, 110}, "drum", "drum"},
                                   {8, {500, 150, 170, 110}, "ball board", "set-c/board-4-blue"},
                                   {10, {200, 96, 90, 86}, "square lock", "set-c/wall-lock-brown-9"},
                                   {11, {510, 318, 170, 50}, "flute case", "flute-case"},
                                   {14, {86, 120, 90, 260}, "cello", "cello"},
                                   {20, {300, 214, 190, 170}, "armchair", "armchair"},
                                   {24, {650, 62, 80, 60}, "plate order", "plate-order"},
                                   {25, {320, 96, 90, 86}, "plate lock", "set-c/wall-lock-red-3"},
                                   {26, {530, 56, 90, 76}, "chime sheet", "chime-sheet"}});
        // Shows the loose things in the room view itself, within the box of the hotspot they lie
        // on. Indices 3, 4 and 5 are the flute case, the cello and the armchair, the same places
        // where p11, p14 and p20 hold key2, key3 and the bag. Reordering the hotspots would put
        // the items on the wrong furniture.
        p2.clips = {mirrorIn("key2", p2.hotspots[3].box, 40), mirrorIn("key3", p2.hotspots[4].box, 40), mirrorIn("bag", p2.hotspots[5].box, 40)};
        ViewRow p3{.view = 3, .kind = ViewKind::Main, .left = true, .caption = "The study", .look = A.place("study")};
        // The desk's box starts at y 240 and the old letter's ends at 238, so the two hotspots lie
        // close together without overlapping and a tap belongs to one of them.
        p3.hotspots = A.hotspots(18, {{7, {90, 240, 230, 150}, "desk", "desk"},
                                    {9, {130, 206, 86, 32}, "old letter", "old-letter"},
                                    {15, {84, 96, 90, 86}, "month lock", "set-c/wall-lock-green-3"},
                                    {16, {390, 92, 120, 84}, "key board", "key-board"},
                                    {19, {200, 92, 76, 90}, "calendar page", "calendar"},
                                    {23, {300, 100, 60, 60}, "green plate", "plate-green"},
                                    {28, {360, 206, 180, 120}, "piece board", "piece-board"},
                                    {29, {560, 110, 170, 190}, "star slot", "star-door"}});
        // the arrows join the music room and the study; the alcove is only behind the screen
        L.chain = {1, 3};
        // the things to gather: balls and keys with their numbers, pieces in eight colours with theirs
        L.itemArt = {{.item = "ball", .art = "set-c/ball", .colours = std::vector<uint32_t>(4, 0x3a9ad0)},
                     {.item = "key", .art = "set-c/key-tagged", .colours = std::vector<uint32_t>(3, 0xe0b840)},
                     {.item = "bag", .art = "kestilbow/bag"},
                     {.item = "piece", .art = "set-c/piece",
                      .colours = {0xd8342c, 0xe08a30, 0xe8c830, 0x3f9f4f, 0x3a9ad0, 0x3f6fd0, 0x7a4a9a, 0xd86aa0}},
                     {.item = "star1", .art = "set-c/star"}};

        // ---- drop rules ----
        L.rules = {{.view = 8, .stem = "ball", .count = 4, .effect = {.play = true}},
                   {.view = 16, .stem = "key", .count = 3, .effect = {.play = true}},
                   {.view = 28, .stem = "piece", .count = 8, .effect = {.play = true}},
                   {.view = 29, .item = "star1", .effect = {.show = true, .go = 30}}};

        // ---- the bag, pressed in the bar ----
        L.zooms = {{.item = "bag", .view = 12, .contentFlag = "piece3_taken"}};
        // No hotspot leads here: the zoom entry for the bag above names view 12, so the view is
        // reached through the item. That is why it is built by hand, with no room to go back to,
        // and closes with CloseOp::Zoom instead.
        ViewRow p12{.view = 12, .kind = ViewKind::Zoom, .close = CloseOp::Zoom, .caption = "Inside the bag: tap to look deeper"};
        // The tap area covers the full 300 by 250 box, so a tap anywhere in the bag counts. The
        // two frames are the closed and the open inside. The hit number 1 goes with the flag hit1,
        // and piece3 lies in the middle: 120 plus 30 is 150, and 100 plus 25 is 125.
        p12.clips = {ClickPiece{.name = "bagview",
                                .hit = 1,
                                .frames = 2,
                                .reward = "piece3",
                                .sound = TapSound::OnTap,
                                .box = {250, 80, 300, 250},
                                .tap = {0, 0, 300, 250},
                                .rewardBox = {120, 100, 60, 50},
                                .look = states(Look{}, "kestilbow/bag-inside", "kestilbow/bag-inside-open", 2)}};

        // ---- locks and their clues ----
        // the letter lock and the old letter
        ViewRow p9 = closeUp(9, 3, "An old letter",
                             {ArtPiece{"letter", {190, 80, 420, 250}, A.pic("set-c/note-lined")},
                              ArtPiece{"letterhead", {190, 96, 420, 40}, inkText("for the letter lock: be", 20)},
                              ArtPiece{"word", {230, 150, 340, 110}, inkText("S  U  R  E", 64)}},
                             "check1");
        // An answer is the position of the right symbol, counted from 1. With the alphabet as
        // symbols, S is 19, U 21, R 18 and E 5. The gate check1 is the check named by the old
        // letter's view, so the word on the letter and the lock are linked twice, by flag and by
        // content.
        ViewRow p4 = closeUp(4, 1, "The letter lock: tap a wheel to turn it",
                             rowLock({.name = "letterlock", .answers = {19, 21, 18, 5}, .gates = {"check1"}, .solved = "check2",
                                       .reward = "piece2"},
                                      lettersFrom('A', 26), 0x7a7a84));
        // the square lock and the number square
        ViewRow p17 = closeUp(17, 1, "A square of numbers",
                              {ArtPiece{"card", {230, 70, 340, 270}, A.pic("set-c/note")},
                               ArtPiece{"cardhead", {230, 82, 340, 36}, inkText("the square lock, row by row", 18)}},
                              "check3");
        {
            // The digits run row by row, like the answers of "squarelock", and both lists must be
            // changed together. They sit 80 apart across and 70 down: i = 4 is the middle cell at
            // 370, 194 and shows "3". The last row ends at y 324, inside the card, which ends at
            // 340.
            const char* digits[] = {"3", "4", "5", "5", "3", "4", "4", "5", "3"};
            for (int i = 0; i < 9; ++i)
                p17.clips.push_back(ArtPiece{"square" + std::to_string(i + 1), cell(i, 3, {290, 124, 60, 60}, 80, 70),
                                             A.tinted("set-c/swatch", 0xf4ecd8, digits[i], 40)});
        }
        // The nine wheel boxes are collected first because the lock takes them as one list, in the
        // same order as its answers.
        std::vector<Box> squareWheels;
        // These positions count from the lock's own corner. Index 5 is the third column of the
        // second row, at 200, 106, and goes with the sixth answer, 4. Columns at 40, 120 and 200
        // leave a margin of 40 on both sides of the 300 wide panel.
        for (int i = 0; i < 9; ++i) squareWheels.push_back(cell(i, 3, {40, 30, 60, 60}, 80, 76));
        // One list of symbols serves all nine wheels. As it counts up from 1, position and number
        // are the same, so the answer 3 shows "3". The piece lies at 120, 110, where the middle
        // wheel stands.
        ViewRow p10 = closeUp(10, 2, "The square lock: tap a wheel to turn it",
                              {wheelLock({.name = "squarelock", .answers = {3, 4, 5, 5, 3, 4, 4, 5, 3}, .gates = {"check3"},
                                          .solved = "check4", .reward = "piece5", .inputs = squareWheels, .symbols = {numbersTo(6)},
                                          .look = A.tinted("set-c/panel", 0x8a5a2a)},
                                         {.box = {250, 76, 300, 270}, .rewardBox = {120, 110, 60, 50}})});
        // the month lock and the calendar page
        ViewRow p19 = closeUp(19, 3, "A calendar page",
                              {ArtPiece{"page", {170, 80, 460, 250}, A.pic("calendar-big")},
                               ArtPiece{"pagehead", {170, 92, 460, 40}, looks::make(Shape::None, 0, 0, "the month lock: a month is its number", 18, 0xf4f0e6)},
                               ArtPiece{"months", {190, 170, 420, 90}, inkText("JUNE  JULY  AUGUST", 34)}},
                              "check5");
        // Twelve symbols give one for each month, and the answers are the months' places in the
        // year: June 6, July 7, August 8. Another set of months means changing the calendar text,
        // the answers and the help together.
        ViewRow p15 = closeUp(15, 3, "The month lock: tap a wheel to turn it",
                              rowLock({.name = "monthlock", .answers = {6, 7, 8}, .gates = {"check5"}, .solved = "check6",
                                        .reward = "piece6"},
                                       numbersTo(12), 0x3f7f4f));
        // the plate lock: three plates and their order
        ViewRow p21 = closeUp(21, 1, "A red plate", plate(0xd8342c, "red", "7"), "check7");
        // The number travels as text, "4", and is the second wheel's answer, since blue is second
        // in the plate order.
        ViewRow p22 = closeUp(22, 1, "A blue plate", plate(0x3f6fd0, "blue", "4"), "check8");
        // This plate hangs in the study, hence the 3 for the room to go back to. Its 10 is the
        // reason the plate lock needs wheels that go beyond 9.
        ViewRow p23 = closeUp(23, 3, "A green plate", plate(0x3f9f4f, "green", "10"), "check9");
        // Reuses the large plate art of the single plates, but writes the colour's name on it at
        // size 20 in place of the number, so the order can be read without telling the colours
        // apart.
        auto coloured = [&](uint32_t fill, const std::string& name) { return A.tinted("kestilbow/plate-big", fill, name, 20); };
        // The list order is the clue: red, blue, green from left to right turns the plate numbers
        // into 7 4 10. Putting green first here would need the answers 10, 7, 4.
        ViewRow p24 = closeUp(24, 2, "The plate order",
                              spread("order", {coloured(0xd8342c, "red"), coloured(0x3f6fd0, "blue"), coloured(0x3f9f4f, "green")},
                                     120, 560, 130, 130, 130),
                              "check10");
        // spread() supplies the whole list of clips, so the heading can be added only afterwards.
        // It covers y 70 to 106, above the plates that start at 130.
        p24.clips.insert(p24.clips.begin(), ArtPiece{"orderhead", {120, 70, 560, 36}, label("the plate lock, left to right")});
        // The four gates are the three plates and the plate order, so seeing the plates alone does
        // not meet them. The answers are in plate order, and numbersTo(12) includes the 10 of the
        // green plate.
        ViewRow p25 = closeUp(25, 2, "The plate lock: tap a wheel to turn it",
                              rowLock({.name = "platelock", .answers = {7, 4, 10}, .gates = {"check7", "check8", "check9", "check10"},
                                        .solved = "check11", .reward = "piece7"},
                                       numbersTo(12), 0x9a3030));
        // the chime keys and their sheet: the keys answer a moment after each tap
        ViewRow p26 = closeUp(26, 2, "A chime sheet",
                              {ArtPiece{"sheet", {200, 70, 400, 270}, A.pic("chime-sheet-big")},
                               ArtPiece{"sheethead", {200, 80, 400, 36}, inkText("sound each chime exactly so often", 18)},
                               ArtPiece{"sheet1", {230, 130, 340, 44}, inkText("bell   6", 30)},
                               ArtPiece{"sheet2", {230, 180, 340, 44}, inkText("drum   5", 30)},
                               ArtPiece{"sheet3", {230, 230, 340, 44}, inkText("horn   7", 30)},
                               ArtPiece{"sheet4", {230, 280, 340, 44}, inkText("harp   4", 30)}},
                              "check12");
        // With LockKind::Counter an answer is a number of taps rather than a symbol's position,
        // and the symbols are the names of the keys. Both lists go in the same order: bell 6, drum
        // 5, horn 7, harp 4, together 22 taps. The chime sheet repeats the pairs as text and must
        // be kept in step. Because of deferredCheck the lock does not judge at the moment of the
        // tap.
        ViewRow p18 = closeUp(18, 1, "The chime keys: tap a key to sound it",
                              {wheelLock({.name = "chimelock", .kind = LockKind::Counter, .answers = {6, 5, 7, 4}, .gates = {"check12"},
                                          .solved = "check13", .reward = "piece8", .pointerOn = 15, .deferredCheck = true,
                                          .symbols = {{"bell", "drum", "horn", "harp"}}, .look = A.tinted("set-c/lock", 0x6a4024)},
                                         {.box = {160, 84, 480, 250}, .wheelW = 90, .wheelH = 90, .wheelY = 20, .rewardBox = {210, 180, 60, 50}})});

        // ---- the other clips ----
        ViewRow p5 = A.itemOn(5, 1, "The piano stool", "ball1", "", "piano-stool", {260, 170, 280, 210}, {360, 130, 80, 76});
        // In these views the first number is the view and the second the room it returns to, which
        // must be the room whose hotspots list the view. The last two boxes place the furniture
        // and the item on it; balls get 80 by 76 and keys 100 by 50.
        ViewRow p13 = A.itemOn(13, 1, "The music stand", "ball2", "", "music-stand", {330, 90, 140, 310}, {360, 96, 80, 76});
        // The coat rack holds the one key of the music room; the other two are in the alcove, so
        // the key board can't be filled from this room alone.
        ViewRow p27 = A.itemOn(27, 1, "The coat rack", "key1", "", "coat-rack", {340, 60, 120, 340}, {350, 150, 100, 50});
        // Going back leads to view 2, the alcove, and not to the music room. The same number
        // selects the near wall behind the close-up later on.
        ViewRow p6 = A.itemOn(6, 2, "The drum", "ball3", "", "drum", {280, 150, 240, 250}, {360, 150, 80, 76});
        // The item named here must be the one mirrored on the flute case in the alcove view, or
        // the room would show another thing than the close-up holds.
        ViewRow p11 = A.itemOn(11, 2, "The flute case", "key2", "", "flute-case", {180, 210, 440, 140}, {350, 200, 100, 50});
        ViewRow p14 = A.itemOn(14, 2, "The cello", "key3", "", "cello", {330, 60, 140, 340}, {350, 250, 100, 50});
        // Once the player has the bag, it leads on to p12 and piece 3, so this view is needed for
        // the piece board although no board asks for the bag itself.
        ViewRow p20 = A.itemOn(20, 2, "The armchair", "bag", "", "armchair", {220, 110, 360, 290}, {350, 200, 100, 90});
        ViewRow p7 = A.itemOn(7, 3, "The desk", "ball4", "", "desk", {200, 170, 400, 230}, {360, 120, 80, 76});
        // Four balls fit in one row. The drop rule for view 8 repeats the stem "ball" and the
        // count 4, and both places have to change together.
        ViewRow p8 = closeUp(8, 2, "The ball board: four balls", slotBoard("ball", 4, "piece1"));
        // Three slots share the width that four use on the ball board, as row() gets the smaller
        // count. The matching drop rule is the one for view 16.
        ViewRow p16 = closeUp(16, 3, "The key board: three keys", slotBoard("key", 3, "piece4"));
        // The pieces meet here from eight sources: ball board 1, letter lock 2, bag 3, key board
        // 4, square lock 5, month lock 6, plate lock 7 and chime keys 8. The star is the reward,
        // and without it the slot in p29 can't be filled.
        ViewRow p28 = closeUp(28, 3, "The piece board: eight pieces", slotBoard("piece", 8, "star1"));
        // The drop rule for view 29 takes star1 and goes on to view 30, so the number in that rule
        // and the final view below must stay the same.
        ViewRow p29 = closeUp(29, 3, "The star slot: it wants a star", {starDoor("door1")});
        // The escape condition asks for star1_hitted rather than star1_taken: having picked up the
        // star is a different state from the one this view needs.
        ViewRow p30{.view = 30, .kind = ViewKind::Final, .escape = {{"star1_hitted"}, ""}, .caption = "The way out"};
        p30.clips = {starDoor("fdoor")};

        // these stand against a near wall too, as every close-up (below)
        p12.look = A.place("near-alcove");
        // p12 and p30 name no room to go back to, so the choice of wall by room can't place them
        // and they get their look by hand. It has to happen before the next statement, which
        // copies the views.
        p30.look = A.place("near-study");

        // The rows are copied, so a change to p1 to p30 after this line would not reach the level.
        // They stand in number order, view n at index n - 1, and a new view must be added here as
        // well as defined above. The list of walls that follows is in room order, with an empty
        // entry for 0: 1 music room, 2 alcove, 3 study.
        L.views = {p1,  p2,  p3,  p4,  p5,  p6,  p7,  p8,  p9,  p10, p11, p12, p13, p14, p15,
                   p16, p17, p18, p19, p20, p21, p22, p23, p24, p25, p26, p27, p28, p29, p30};
        // a close-up stands against the near wall of the room it is reached from
        A.closeUpWalls(L.views, {"", "near-music", "near-alcove", "near-study"});

        // ---- walkthrough ----
        L.walkthrough = {
            "1. Take what lies about: in the music room ball 1 (piano stool),",
            "   ball 2 (music stand) and key 1 (coat rack); behind the screen",
            "   ball 3 (drum), key 2 (flute case), key 3 (cello) and the bag",
            "   (armchair); in the study ball 4 (desk).",
            "2. Behind the screen, ball board: the four balls give piece 1.",
            "3. Press the bag in the bar; tap inside it for piece 3.",
            "4. Study, key board: the three keys give piece 4.",
            "5. Study, old letter: SURE. Music room, letter lock:",
            "   S U R E for piece 2.",
            "6. Music room, square of numbers: 3 4 5 / 5 3 4 / 4 5 3.",
            "   Behind the screen, square lock: the same for piece 5.",
            "7. Study, calendar page: June, July, August = 6 7 8.",
            "   Study, month lock: 6 7 8 for piece 6.",
            "8. Red plate 7, blue plate 4 (music room), green plate 10",
            "   (study), plate order red, blue, green (behind the screen).",
            "   Behind the screen, plate lock: 7 4 10 for piece 7.",
            "9. Behind the screen, chime sheet: bell 6, drum 5, horn 7,",
            "   harp 4. Music room, chime keys: tap each that often,",
            "   without a tap too many; it opens a moment later: piece 8.",
            "10. Study, piece board: the eight pieces give the star.",
            "11. Study, star slot: set the star in it and walk out.",
        };
        // Hands the filled local to the static of the same name; from here on the data is const.
        return L;
    }();
    // Callers get a reference to the one static object, so they may keep it without copying the
    // level.
    return L;
}

}  // namespace esc::rt

// Passes the function and not its result. The name is written in full because this line stands
// outside the namespace.
ESCAPE_LEVEL_PACKAGE(esc::rt::kestilbow)
