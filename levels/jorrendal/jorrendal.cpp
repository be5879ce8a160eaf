// Jorrendal: a hall, a study and a workshop. Seven coloured locks, a tile grid and two targets give
// ten balls; the balls give the icon, the icon the lamp, and the lamp, pressed in the bar, the way out.
#include "runtime/authoring.h"
#include "runtime/level_package.h"

namespace {
using namespace esc;
using namespace esc::rt;
using namespace esc::rt::authoring;

// Builds the whole level as one constant table, on the first request, and hands out a reference to
// it. Small helpers turn a colour, a few numbers and some names into finished views, and the
// builder then gathers these into the level with its rules, flags and walkthrough. The parts refer
// to each other by view number and by name: a note names a check flag that its lock lists as a
// gate, and a reward's name comes back in a drop rule. A misspelt name or wrong number would
// therefore still compile.
const RoomArt A{"jorrendal", looks::art(0xffffff)};

// The seven coloured locks: each named for the colour of the note that holds its numbers.
struct Colour {
    // Goes into running text, "The green lock" and "for the green lock", so it is kept in lower
    // case.
    const char* name;
    // Both are 0xRRGGBB. The fill tints the lock and the card, and text is drawn on top of that
    // fill, so the two must contrast: 0x101010 on green, yellow and white, 0xffffff on the other
    // four.
    uint32_t fill, text;
};
// The fills are repeated by hand in the ball colours of L.itemArt, so each lock gives a ball of
// its own colour: the second ball is 0x3f9f4f, as is the green lock. Black differs, with 0x202020
// for the lock and 0x404040 for ball 9.
constexpr Colour kGreen{"green", 0x3f9f4f, 0x101010}, kRed{"red", 0xc83a3a, 0xffffff}, kBlue{"blue", 0x3f6fd0, 0xffffff},
    kYellow{"yellow", 0xe8c830, 0x101010}, kWhite{"white", 0xf0f0f0, 0x101010}, kBlack{"black", 0x202020, 0xffffff},
    kPurple{"purple", 0x7a4a9a, 0xffffff};

// Completes a half-filled lock. The caller gives the name, answers, gates, solved flag and reward;
// this adds what the coloured locks have in common and leaves the placing of the wheels to
// lockInRow. The row is taken by value, so the caller's piece is not changed.
ViewRow colourLock(int view, int backTo, const Colour& c, LockPiece row) {
    // This and the look below overwrite whatever the caller put in those two fields. The tile grid
    // does not pass through here and sets its own.
    row.pointerOn = 15;
    row.look = A.tinted("set-c/lock", c.fill);
    // The std::string is needed: "The " and c.name are both plain character pointers, which cannot
    // be added.
    std::string title = std::string("The ") + c.name + " lock";
    // Answers must stay within the symbols of numbersTo(9); the largest in use is 8. Rows of more
    // than five wheels get the narrow width: eight wheels of 72 with gaps of 24 add up to 744,
    // more than maxW, while at 60 they add up to 648.
    return closeUp(view, backTo, title + ": tap a wheel to turn it",
                   lockInRow(std::move(row), numbersTo(9),
                             {.y = 84, .h = 250, .wheelW = 72, .wheelH = 80, .wheelY = 60, .narrowPast = 5, .narrowW = 60, .gap = 24,
                              .margin = 100, .maxW = 700, .rewardY = 165, .rewardW = 60, .rewardH = 50, .fill = c.fill}));
}

// A note in a lock's colour with its numbers, wheel by wheel.
ViewRow colourNote(int view, int backTo, const std::string& caption, const Colour& c, const std::string& numbers,
                   const std::string& clue) {
    // The two text pieces have no shape of their own and lie inside the card's box: the card spans
    // 170 to 630 across and 80 to 330 down, the numbers 190 to 610 and 150 to 270. Moving the card
    // means moving all three.
    return closeUp(view, backTo, caption,
                   {ArtPiece{"note", {170, 80, 460, 250}, A.tinted("set-c/card-big", c.fill)},
                    ArtPiece{"notehead", {170, 92, 460, 40},
                             looks::make(Shape::None, 0, 0, std::string("for the ") + c.name + " lock", 22, c.text)},
                    ArtPiece{"notenumbers", {190, 150, 420, 120}, looks::make(Shape::None, 0, 0, numbers, 48, c.text)}},
                   clue);
}

// Makes a thing that an item is dropped on. The blows are frame numbers within the animation,
// rising and below frames, as in {11, 19, 25} of 30. The last argument is the picture's name for
// A.pic; the text the player reads is given to closeUp.
StrikePiece target(const std::string& item, std::vector<int> blows, int frames, const std::string& reward, const std::string& caption) {
    // All targets share these boxes. The reward spans 120 to 180 across, left of the target, which
    // starts at 250.
    return StrikePiece{.item = item, .blowFrames = std::move(blows), .frames = frames, .reward = reward,
                       .box = {250, 90, 300, 230}, .rewardBox = {120, 150, 60, 50},
                       .look = A.pic(caption)};
}

}  // namespace

namespace esc::rt {

// The reference stays valid until the program ends, and every call returns the same object.
const LevelData& jorrendal() {
    // A local static: the lambda runs once, on the first call, and the language makes other
    // threads wait for it.
    static const LevelData L = [] {
        // Hides the static of the same name, which does not exist yet while the lambda runs. All
        // the lines below fill this local one.
        LevelData L;
        L.number = ESCAPE_LEVEL_NUMBER;  // from its registration line in levels/CMakeLists.txt
        L.name = "Jorrendal";
        L.title = "Jorrendal";
        L.instructions = instructions("The collector of Jorrendal locked you in with his balls.",
                                      {"Ten balls give an icon, the icon a lamp;",
                                       "press the lamp in the bar to light your way out."});

        // ---- flags ----
        L.flags = join({suffixed(join({family("ball", 1, 10), {"hammer", "stick", "icon1", "lamp"}}), "_taken"),
                        suffixed(join({family("ball", 1, 10), {"hammer", "stick", "icon1"}}), "_hitted"),
                        numbered("check", 1, 15)});

        // ---- views ----
        ViewRow p1{.view = 1, .kind = ViewKind::Main, .right = true, .caption = "The hall", .look = A.place("hall")};
        // Each entry starts with the view it opens, and that view names this room as its way back.
        // The first argument numbers the hotspots on from room to room: eight here from 1, seven
        // in the study from 9, six in the workshop from 16. One more here would move the other two
        // starts. The digit ending a lock's picture name is its number of wheels.
        p1.hotspots = A.hotspots(1, {{4, {84, 96, 90, 86}, "green lock", "set-c/wall-lock-green-5"},
                                {6, {196, 96, 90, 86}, "blue lock", "set-c/wall-lock-blue-4"},
                                {7, {312, 104, 64, 46}, "red card", "set-c/card-red"},
                                {8, {500, 56, 90, 86}, "white lock", "set-c/wall-lock-white-3"},
                                {9, {616, 56, 90, 86}, "purple lock", "set-c/wall-lock-purple-6"},
                                {11, {96, 250, 76, 140}, "umbrella stand", "umbrella-stand"},
                                {15, {384, 110, 64, 46}, "yellow card", "set-c/card-yellow"},
                                {23, {520, 170, 200, 130}, "ball board", "ball-board"}});
        ViewRow p2{.view = 2, .kind = ViewKind::Main, .left = true, .right = true, .caption = "The study", .look = A.place("study")};
        // The hearth must stay seventh: the stick's clip below takes its box by position, as
        // hotspots[6].
        p2.hotspots = A.hotspots(9, {{5, {326, 134, 60, 44}, "green card", "set-c/card-green"},
                                {14, {84, 92, 90, 86}, "red lock", "set-c/wall-lock-red-4"},
                                {17, {414, 134, 60, 44}, "white card", "set-c/card-white"},
                                {18, {190, 92, 90, 86}, "yellow lock", "set-c/wall-lock-yellow-8"},
                                {20, {620, 56, 90, 86}, "black lock", "set-c/wall-lock-black-4"},
                                {21, {600, 246, 66, 44}, "purple card", "set-c/card-purple"},
                                {22, {300, 182, 200, 208}, "hearth", "hearth"}});
        // the stick shows leaning by the hearth from across the room
        p2.clips = {MirrorPiece{"stick", corner(p2.hotspots[6].box, 44)}};
        ViewRow p3{.view = 3, .kind = ViewKind::Main, .left = true, .caption = "The workshop", .look = A.place("workshop")};
        p3.hotspots = A.hotspots(16, {{10, {90, 270, 140, 112}, "stone block", "stone-block"},
                                 {12, {260, 262, 90, 118}, "clay pot", "clay-pot"},
                                 {13, {520, 60, 64, 46}, "blue card", "set-c/card-blue"},
                                 {16, {80, 90, 96, 96}, "tile grid", "tile-grid"},
                                 {19, {610, 60, 64, 46}, "black card", "set-c/card-black"},
                                 {24, {540, 192, 130, 80}, "lamp box", "lamp-box"}});
        // The rooms from left to right. The arrows must agree: the hall has only a right one, the
        // study both, the workshop only a left one.
        L.chain = {1, 2, 3};
        // ten balls of ten colours, each with its number
        L.itemArt = {{.item = "ball", .art = "set-c/ball",
                      .colours = {0xe0a030, 0x3f9f4f, 0xc83a3a, 0x8a8a90, 0x8a5a2a, 0x3f6fd0, 0xe8c830, 0xf0f0f0, 0x404040, 0x7a4a9a}},
                     {.item = "hammer", .art = "jorrendal/hammer"},
                     {.item = "stick", .art = "jorrendal/stick"},
                     {.item = "icon1", .art = "set-c/icon"},
                     {.item = "lamp", .art = "jorrendal/lamp"}};

        // ---- drop rules ----
        L.rules = {{.view = 10, .item = "hammer", .effect = {.play = true}},
                   {.view = 12, .item = "stick", .effect = {.play = true}},
                   {.view = 23, .stem = "ball", .count = 10, .effect = {.play = true}},
                   {.view = 24, .item = "icon1", .effect = {.play = true}}};

        // ---- the lamp, pressed in the bar: the way out ----
        L.zooms = {{.item = "lamp", .view = 25}};
        // No hotspot leads here; the lamp's entry in L.zooms does. With CloseOp::None the view
        // offers no closing, as it is the end of the level.
        ViewRow p25{.view = 25, .kind = ViewKind::Zoom, .close = CloseOp::None, .caption = "The lamp lights the way out"};
        p25.clips = {EndingPiece{.box = {250, 70, 300, 270}, .look = A.pic("lamp-lit")}};

        // ---- locks and their clues ----
        ViewRow p5 = colourNote(5, 2, "A green card", kGreen, "3  5  2  1  4", "check2");
        // Gate "check2" is the flag named by note p5, which ties the lock to its card. The answers
        // are typed separately from the note's text and again in the walkthrough and the help, so
        // all four change together.
        ViewRow p4 = colourLock(4, 1, kGreen, {.name = "greenlock", .answers = {3, 5, 2, 1, 4}, .gates = {"check2"},
                                               .solved = "check3", .reward = "ball2"});
        // In each pair the note and the lock are in different rooms: this card goes back to view
        // 1, its lock p14 to view 2.
        ViewRow p7 = colourNote(7, 1, "A red card", kRed, "4  8  2  6", "check4");
        ViewRow p14 = colourLock(14, 2, kRed, {.name = "redlock", .answers = {4, 8, 2, 6}, .gates = {"check4"},
                                               .solved = "check5", .reward = "ball3"});
        ViewRow p13 = colourNote(13, 3, "A blue card", kBlue, "3  5  2  4", "check6");
        // The reward jumps from ball3 to ball6 because the stone block gives ball4 and the clay
        // pot ball5. Each ball from 1 to 10 must have exactly one giver, or the board cannot be
        // filled.
        ViewRow p6 = colourLock(6, 1, kBlue, {.name = "bluelock", .answers = {3, 5, 2, 4}, .gates = {"check6"},
                                              .solved = "check7", .reward = "ball6"});
        // Single spaces here: eight numbers make 15 characters, where double spaces would make 22
        // at the same text size.
        ViewRow p15 = colourNote(15, 1, "A yellow card", kYellow, "1 2 3 4 4 3 1 2", "check8");
        ViewRow p18 = colourLock(18, 2, kYellow, {.name = "yellowlock", .answers = {1, 2, 3, 4, 4, 3, 1, 2}, .gates = {"check8"},
                                                  .solved = "check9", .reward = "ball7"});
        ViewRow p17 = colourNote(17, 2, "A white card", kWhite, "4  2  6", "check10");
        ViewRow p8 = colourLock(8, 1, kWhite, {.name = "whitelock", .answers = {4, 2, 6}, .gates = {"check10"},
                                               .solved = "check11", .reward = "ball8"});
        ViewRow p19 = colourNote(19, 3, "A black card", kBlack, "7  4  3  2", "check12");
        ViewRow p20 = colourLock(20, 2, kBlack, {.name = "blacklock", .answers = {7, 4, 3, 2}, .gates = {"check12"},
                                                 .solved = "check13", .reward = "ball9"});
        ViewRow p21 = colourNote(21, 2, "A purple card", kPurple, "2  1  4  3  1  2", "check14");
        // The pairs take an even check for the note and the next odd one for the lock, after
        // check1 for the grid: 1 + 7 * 2 = 15. Another lock would need the check range in L.flags
        // extended.
        ViewRow p9 = colourLock(9, 1, kPurple, {.name = "purplelock", .answers = {2, 1, 4, 3, 1, 2}, .gates = {"check14"},
                                                .solved = "check15", .reward = "ball10"});
        // the tile grid: no clue view; its pattern is painted beside it
        std::vector<Box> cells;
        // Sixteen tiles of 48 in four columns, 56 apart: the last column starts at 20 + 3 * 56 =
        // 188 and ends at 236, inside the panel's width of 260.
        for (int i = 0; i < 16; ++i) cells.push_back(cell(i, 4, {20, 20, 48, 48}, 56, 56));
        // There are no gates, so the grid can be solved at once. The answers run row by row in the
        // order of the cells: the fifth to eighth, 2 1 3 4, are the text of pattern2. Changing one
        // means changing the other.
        ViewRow p16 = closeUp(16, 3, "The tile grid: tap a tile to turn it",
                              {LockPiece{.name = "tilegrid", .kind = LockKind::Grid,
                                         .answers = {1, 2, 2, 3, 2, 1, 3, 4, 4, 3, 1, 2, 3, 4, 4, 1}, .solved = "check1",
                                         .reward = "ball1", .pointerOn = 15, .box = {130, 80, 260, 260}, .inputs = cells,
                                         .symbols = {numbersTo(4)}, .gridColumns = 4, .rewardBox = {100, 105, 60, 50},
                                         .look = A.tinted("set-c/panel", 0x6a6a74)},
                               ArtPiece{"pattern", {450, 80, 230, 260}, A.pic("set-c/note")},
                               ArtPiece{"patternhead", {450, 92, 230, 30}, looks::make(Shape::None, 0, 0, "the tiles, row by row", 16, 0x201408)},
                               ArtPiece{"pattern1", {450, 130, 230, 46}, looks::make(Shape::None, 0, 0, "1 2 2 3", 34, 0x201408)},
                               ArtPiece{"pattern2", {450, 180, 230, 46}, looks::make(Shape::None, 0, 0, "2 1 3 4", 34, 0x201408)},
                               ArtPiece{"pattern3", {450, 230, 230, 46}, looks::make(Shape::None, 0, 0, "4 3 1 2", 34, 0x201408)},
                               ArtPiece{"pattern4", {450, 280, 230, 46}, looks::make(Shape::None, 0, 0, "3 4 4 1", 34, 0x201408)}});

        // ---- the other clips ----
        ViewRow p11 = itemCloseUp(11, 1, "The umbrella stand", ArtPiece{"stand", {330, 110, 140, 250}, A.pic("umbrella-stand")},
                                  {"hammer", {320, 120, 160, 70}});
        // The stick can be taken without solving anything, like the hammer in p11. Its name must
        // match the drop rule for view 12, the target in p12 and the entry in L.itemArt.
        ViewRow p22 = itemCloseUp(22, 2, "The hearth", ArtPiece{"hearth", {255, 84, 290, 304}, A.pic("hearth")},
                                  {"stick", {290, 330, 220, 50}});
        // The item must be the one the drop rule for view 10 accepts.
        ViewRow p10 = closeUp(10, 3, "A stone block: it will not break by hand",
                              {target("hammer", {11, 19, 25}, 30, "ball4", "stone-block")});
        ViewRow p12 = closeUp(12, 3, "A clay pot, its neck too narrow for a hand",
                              {target("stick", {23}, 39, "ball5", "clay-pot")});
        // Uses the same kind of target as the block and the pot, but the reward is the lamp, which
        // is pressed in the bar and has no drop rule.
        ViewRow p24 = closeUp(24, 3, "A lamp box with an icon-shaped lock",
                              {target("icon1", {3}, 17, "lamp", "lamp-box")});
        // Five slots across the board's width of 440 at height 30, then five more at height 100,
        // making the ten that count asks for.
        std::vector<Box> slots = row(5, 50, 50, 440, 30);
        for (auto& b : row(5, 50, 50, 440, 100)) slots.push_back(b);
        // The ten here must agree with the slots, with the count in the drop rule for view 23 and
        // with the number of ball colours.
        ViewRow p23 = closeUp(23, 1, "The ball board: ten balls",
                              {BoardPiece{.stem = "ball", .count = 10, .reward = "icon1", .box = {180, 76, 440, 260}, .slots = slots,
                                          .rewardBox = {190, 180, 60, 60}, .look = A.pic("set-c/peg-board")}});

        // these stand against a near wall too, as every close-up (below)
        p25.look = A.place("near-study");

        // The list copies the rows, so a change to p1 to p25 after this line would not reach the
        // level. View n stands at position n - 1. The wall names below begin with an empty one, so
        // that room 1 falls on "near-hall".
        L.views = {p1,  p2,  p3,  p4,  p5,  p6,  p7,  p8,  p9,  p10, p11, p12, p13,
                   p14, p15, p16, p17, p18, p19, p20, p21, p22, p23, p24, p25};
        // a close-up stands against the near wall of the room it is reached from
        A.closeUpWalls(L.views, {"", "near-hall", "near-study", "near-workshop"});

        // ---- walkthrough ----
        L.walkthrough = {
            "1. Hall: take the hammer from the umbrella stand. Study: take",
            "   the stick by the hearth.",
            "2. Each coloured card gives the numbers of the lock of its colour:",
            "   green card (study) 3 5 2 1 4, green lock (hall): ball 2;",
            "   red card (hall) 4 8 2 6, red lock (study): ball 3;",
            "   blue card (workshop) 3 5 2 4, blue lock (hall): ball 6;",
            "   yellow card (hall) 1 2 3 4 4 3 1 2, yellow lock (study): ball 7;",
            "   white card (study) 4 2 6, white lock (hall): ball 8;",
            "   black card (workshop) 7 4 3 2, black lock (study): ball 9;",
            "   purple card (study) 2 1 4 3 1 2, purple lock (hall): ball 10.",
            "3. Workshop, tile grid: set the tiles as the pattern beside it",
            "   shows (1 2 2 3 / 2 1 3 4 / 4 3 1 2 / 3 4 4 1): ball 1.",
            "4. Workshop: drop the hammer on the stone block (ball 4) and",
            "   the stick into the clay pot (ball 5).",
            "5. Hall, ball board: the ten balls give the icon.",
            "6. Workshop, lamp box: drop the icon on it; take the lamp.",
            "7. Press the lamp in the bar: it lights the way out.",
        };
        return L;
    }();
    return L;
}

}  // namespace esc::rt

// Stands outside the namespaces, so the function needs its full name.
ESCAPE_LEVEL_PACKAGE(esc::rt::jorrendal)
