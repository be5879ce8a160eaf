// Lomberay: a greenhouse, a parlour and a tower room. Six flowers give the first star, three wheel
// locks the other three; the four stars give the icon that opens the door.
#include <array>

#include "runtime/authoring.h"
#include "runtime/level_package.h"

namespace {
using namespace esc;
using namespace esc::rt;
using namespace esc::rt::authoring;

// The colour of flower n is entry n - 1. The six entries go with the six flowers in the flags, the
// drop rule and the board. With fewer values than the size says, the language would fill the rest
// with 0, which is black.
constexpr uint32_t kFlowerFill[6] = {0xe05070, 0xf0a030, 0xa070e0, 0xf0f0f0, 0x60b0f0, 0xf0e040};

// Used by the helpers below and by lomberay(), which must therefore not be called before this
// file's globals are initialised.
const RoomArt A{"lomberay", looks::art(0xffffff)};

// A close-up where one flower grows from a pot or lies on something, drawn large against the near wall.
ViewRow flowerView(int view, int backTo, const std::string& caption, int k, const std::string& under, Box at, Box flowerAt) {
    // The number k becomes part of the item's name, so 1 gives "flower1", and it has to lie within
    // the flags declared for 1 to 6. Two views with the same k would offer the same flower twice
    // and leave another one out.
    return itemCloseUp(view, backTo, caption, ArtPiece{"under", at, A.pic(under)}, {"flower" + std::to_string(k), flowerAt});
}

// Lanterns to count for the lantern lock: `counts` of red, yellow and blue, on a dark shelf over the
// place where they stand.
const uint32_t kLantern[3] = {0xd8342c, 0xe8c830, 0x3f6fd0};
// The counts are the clue itself: what is drawn follows from them, while the lantern lock's
// answers are typed separately. The default box puts the place under the dark wall, which ends at
// y 222. A caller that passes its own box must also keep clear of the wall, which covers x 150 to
// 650.
std::vector<Piece> lanterns(const std::array<int, 3>& counts, const std::string& place, Box at = {250, 226, 300, 174}) {
    // The backdrop goes in first and the lanterns are appended after it, so they come later in the
    // list than the wall they hang on.
    std::vector<Piece> out{ArtPiece{"place", at, A.pic(place)},
                           ArtPiece{"wall", {150, 66, 500, 156}, A.pic("lantern-wall")},
                           ArtPiece{"wallhead", {150, 72, 500, 30}, label("lanterns: every one in the house counts", 18)}};
    // Holds one look per lantern, so its length is the number of lanterns to draw.
    std::vector<Look> all;
    // Goes colour by colour, so equal lanterns hang side by side: the counts 2, 1, 1 give red,
    // red, yellow, blue. A count of 0 adds nothing for that colour.
    for (int c = 0; c < 3; ++c)
        for (int n = 0; n < counts[size_t(c)]; ++n) all.push_back(A.tinted("set-c/lantern", kLantern[c]));
    // Spreads the whole list at once over the width of the wall, so the spacing adapts to the
    // total. At y 106 and 70 high the lanterns end at 176, below the heading and inside the wall.
    add(out, spread("lantern", all, 150, 500, 106, 50, 70));
    return out;
}

// The three locks: as wide as their wheels, a name over each wheel, the star above the wheels.
std::vector<Piece> starLock(LockPiece row, std::vector<std::string> symbols, std::vector<std::string> names, uint32_t fill) {
    // Sets the look on the function's own copy before it is moved away, replacing one the caller
    // might have given. The name row hides the authoring helper of that name in here.
    row.look = A.tinted("set-c/lock", fill);
    // From top to bottom the lock has the names at y 50, the wheels from 86 to 172 and the star
    // from 190 to 240, within a height of 256. The fill is passed on a second time next to the
    // tinted look, so both follow the one argument. An empty list of names is allowed, as the moon
    // lock shows.
    return lockInRow(std::move(row), std::move(symbols),
                     {.y = 80, .h = 256, .wheelW = 80, .wheelH = 86, .wheelY = 86, .gap = 30, .margin = 170, .maxW = 700,
                      .rewardY = 190, .rewardW = 60, .rewardH = 50, .namesY = 50, .nameSize = 16, .fill = fill},
                     names);
}

// The door of p24, where the icon is laid, and the exit door of p25: one icon slot.
DoorPiece iconDoor(const std::string& name) {
    // One function draws the door for both views, so it stays in place when the view changes from
    // p24 to p25. The slot is 64 wide in a door of 220 and so starts at x 78.
    const Box box{290, 72, 220, 274};
    return exitDoor(name, {"icon1"}, box, {centred(box.w, 60, 64, 64)}, {.win = 10, .last = 90}, A.pic("door"));
}

}  // namespace

namespace esc::rt {

// Returns the level as one shared, constant object. Flowers and clues feed the board and three
// locks, their stars feed the star board, and its icon opens the door; each link is a flag name,
// an item name or a view number that has to match in several places.
const LevelData& lomberay() {
    // Built by the lambda on the first call and kept for later ones, with the language guarding
    // that first build against concurrent calls. The inner L is a local being filled and hides the
    // static.
    static const LevelData L = [] {
        LevelData L;
        L.number = ESCAPE_LEVEL_NUMBER;  // from its registration line in levels/CMakeLists.txt
        L.name = "Lomberay";
        L.title = "Lomberay";
        L.instructions = instructions("The gardener of Lomberay locked you in his house.",
                                      {"Six flowers and three locks give four stars;",
                                       "the four stars give the icon that opens the door."});
        L.options.moregamesOnScore = true;

        // ---- flags ----
        const auto items = join({family("flower", 1, 6), family("star", 1, 4), {"icon1"}});
        // Eleven items with two flags each and twelve checks make 34 names. Checks 1 to 4 belong
        // to the moon and book locks with their clues, 5 to 11 to the seven lantern places and 12
        // to the lantern lock.
        L.flags = join({suffixed(items, "_taken"), suffixed(items, "_hitted"), numbered("check", 1, 12)});

        // ---- views ----
        ViewRow p1{.view = 1, .kind = ViewKind::Main, .right = true, .caption = "The greenhouse", .look = A.place("greenhouse")};
        // The leading number of an entry is the view it opens. The first argument counts the
        // hotspots across the rooms: six here from 1, eight in the parlour from 7, seven in the
        // tower room from 15. Adding one here shifts the start of both later rooms.
        p1.hotspots = A.hotspots(1, {{4, {84, 96, 90, 86}, "moon lock", "set-c/wall-lock-navy-3"},
                                 {5, {200, 290, 80, 90}, "flower pot", "flower-pot"},
                                 {13, {300, 120, 130, 180}, "bookshelf", "bookshelf"},
                                 {15, {446, 86, 100, 100}, "lantern hook", "lantern-hook"},
                                 {18, {440, 230, 130, 90}, "potting bench", "potting-bench"},
                                 {24, {596, 104, 140, 196}, "the door", "door"}});
        ViewRow p2{.view = 2, .kind = ViewKind::Main, .left = true, .right = true, .caption = "The parlour", .look = A.place("parlour")};
        // Eight entries from 7 reach 14, just before the tower room's start at 15.
        p2.hotspots = A.hotspots(7, {{6, {364, 104, 62, 64}, "vase", "vase"},
                                 {7, {70, 250, 210, 130}, "sofa", "sofa"},
                                 {12, {300, 168, 190, 222}, "fireplace", "fireplace"},
                                 {14, {520, 152, 170, 38}, "window box", "window-box"},
                                 {16, {690, 190, 48, 200}, "corner lamp", "corner-lamp"},
                                 {19, {540, 310, 130, 80}, "tea table", "tea-table"},
                                 {21, {510, 196, 150, 104}, "piano", "piano"},
                                 {22, {84, 96, 90, 86}, "book lock", "set-c/wall-lock-brown-4"}});
        ViewRow p3{.view = 3, .kind = ViewKind::Main, .left = true, .caption = "The tower room", .look = A.place("tower")};
        // The hanging basket has to stay second: the clip below takes its box through index 1 to
        // show flower 6 there.
        p3.hotspots = A.hotspots(15, {{8, {84, 96, 90, 86}, "lantern lock", "set-c/wall-lock-dark-3"},
                                  {9, {220, 86, 90, 80}, "hanging basket", "hanging-basket"},
                                  {10, {270, 230, 170, 110}, "flower board", "set-c/board-6-green"},
                                  {11, {330, 100, 130, 90}, "chalk board", "chalk-board"},
                                  {17, {70, 200, 170, 190}, "stairs", "stairs"},
                                  {20, {520, 160, 120, 140}, "telescope", "telescope"},
                                  {23, {500, 56, 150, 90}, "star board", "set-c/board-4-stars"}});
        // flower 6 shows in the hanging basket from across the room
        p3.clips = {MirrorPiece{"flower6", corner(p3.hotspots[1].box, 40)}};
        // The three rooms lie in a line, and the arrows set in the views agree with it: the
        // greenhouse has only a right arrow, the parlour both, the tower room only a left one. A
        // change of order needs those settings changed too.
        L.chain = {1, 2, 3};
        // six flowers of six colours, each with its number; the stars with theirs
        L.itemArt = {{.item = "flower", .art = "lomberay/flower", .colours = {std::begin(kFlowerFill), std::end(kFlowerFill)}},
                     {.item = "star", .art = "set-c/star"},
                     {.item = "icon1", .art = "set-c/icon"}};

        // ---- drop rules ----
        L.rules = {{.view = 10, .stem = "flower", .count = 6, .effect = {.play = true}},
                   {.view = 23, .stem = "star", .count = 4, .effect = {.play = true}},
                   {.view = 24, .item = "icon1", .effect = {.show = true, .go = 25}}};

        // ---- locks and their clues ----
        // the moon lock and the chalk board
        ViewRow p11 = closeUp(11, 3, "A chalk board",
                              {ArtPiece{"board", {180, 80, 440, 250}, A.pic("chalk-board-big")},
                               ArtPiece{"boardhead", {180, 90, 440, 40}, label("for the moon lock, left to right", 20)},
                               ArtPiece{"boardnumbers", {200, 150, 400, 120}, label("6    4    9", 64)}},
                              "check1");
        // The answers repeat the text on the chalk board, and the gate check1 is the check named
        // by that board's view. The 9 is the highest number on these wheels, so a larger answer
        // would need a longer list of symbols.
        ViewRow p4 = closeUp(4, 1, "The moon lock: tap a wheel to turn it",
                             starLock({.name = "moonlock", .answers = {6, 4, 9}, .gates = {"check1"}, .solved = "check2",
                                       .reward = "star2"},
                                      numbersTo(9),
                                      {}, 0x2a3a6a));
        // the book lock and the bookshelf: books to count, shelf by shelf
        ViewRow p13 = closeUp(13, 1, "A bookshelf",
                              {ArtPiece{"shelf", {190, 70, 420, 276}, A.pic("bookshelf-big")},
                               ArtPiece{"shelfhead", {190, 74, 420, 30}, label("the book lock: a wheel a shelf, top first", 16)}},
                              "check3");
        {
            // The shelves from top to bottom, and so also the answers of "booklock" from left to
            // right. The two lists are not linked in code and must be edited together.
            const int books[4] = {7, 6, 5, 4};
            // One colour for each shelf keeps the rows apart to the eye; the lock asks for the
            // number of books, not for their colour.
            const uint32_t spine[4] = {0x8a2f3a, 0x2f5a8a, 0x3a7a3a, 0x8a7a2f};
            // Shelves are 58 apart from y 110: for s = 2 the row starts at 226 and gets five
            // books. The last starts at 284 and ends at 334, inside the bookshelf, which ends at
            // 346. The underscore in the name separates the shelf's number from the book's.
            for (int s = 0; s < 4; ++s)
                add(p13.clips, spread("book" + std::to_string(s + 1) + "_", std::vector<Look>(size_t(books[s]), A.tinted("set-c/book", spine[s])),
                                      210, 380, 110 + s * 58.0, 30, 50));
        }
        // The names over the wheels tell the player which shelf each one stands for, and they must
        // follow the order of the answers: top 7, 2nd 6, 3rd 5, bottom 4.
        ViewRow p22 = closeUp(22, 2, "The book lock: tap a wheel to turn it",
                              starLock({.name = "booklock", .answers = {7, 6, 5, 4}, .gates = {"check3"}, .solved = "check4",
                                        .reward = "star3"},
                                      numbersTo(9),
                                       {"top", "2nd", "3rd", "bottom"}, 0x6a4a2a));
        // the lantern lock: seven places with lanterns, every one counted by its colour
        ViewRow p15 = closeUp(15, 1, "A lantern hook", lanterns({2, 1, 1}, "wall-hook"), "check5");
        // The lamp is tall, so it gets a narrow box beside the dark wall: it starts at x 660,
        // while the wall ends at 650.
        ViewRow p16 = closeUp(16, 2, "A corner lamp", lanterns({1, 2, 2}, "corner-lamp", {660, 100, 90, 300}), "check6");
        // Like the telescope, the stairs stand further to the right than the default place, but at
        // the same height of 226, under the wall.
        ViewRow p17 = closeUp(17, 3, "The stairs", lanterns({1, 1, 2}, "stairs", {560, 226, 220, 174}), "check7");
        // The check in each of these calls is a gate of the lantern lock. Two places with the same
        // check would let the lock's gates be met with one of them unseen.
        ViewRow p18 = closeUp(18, 1, "A potting bench", lanterns({2, 1, 1}, "potting-bench"), "check8");
        ViewRow p19 = closeUp(19, 2, "A tea table", lanterns({1, 1, 2}, "tea-table"), "check9");
        ViewRow p20 = closeUp(20, 3, "A telescope", lanterns({1, 1, 1}, "telescope", {560, 226, 200, 174}), "check10");
        // The last of the seven places. Changing one count in these calls changes a sum, and with
        // it the lock, the walkthrough and the help texts.
        ViewRow p21 = closeUp(21, 2, "A piano", lanterns({1, 1, 1}, "piano"), "check11");
        // Each answer is the sum of one colour over the seven places, in the order p15 to p21: red
        // 2+1+1+2+1+1+1 = 9, yellow 1+2+1+1+1+1+1 = 8, blue 1+2+2+1+2+1+1 = 10. The wheels go up
        // to 12 because 9 would not be enough for blue. All seven places are gates, so guessing
        // the sums does not replace seeing them.
        ViewRow p8 = closeUp(8, 3, "The lantern lock: tap a wheel to turn it",
                             starLock({.name = "lanternlock", .answers = {9, 8, 10},
                                       .gates = {"check5", "check6", "check7", "check8", "check9", "check10", "check11"},
                                       .solved = "check12", .reward = "star4"},
                                      numbersTo(12),
                                      {"red", "yellow", "blue"}, 0x4a3a30));

        // ---- the other clips ----
        ViewRow p5 = flowerView(5, 1, "A flower pot", 1, "flower-pot", {300, 150, 200, 225}, {354, 168, 92, 92});
        // In these six views the flower's box is 92 square at x 354, which centres it on x 400;
        // only its height on the screen varies with the thing it stands on.
        ViewRow p6 = flowerView(6, 2, "A vase", 2, "vase", {300, 170, 200, 213}, {354, 96, 92, 92});
        ViewRow p7 = flowerView(7, 2, "The sofa", 3, "sofa", {190, 150, 420, 260}, {354, 180, 92, 92});
        ViewRow p12 = flowerView(12, 2, "The fireplace", 4, "fireplace", {276, 120, 248, 280}, {354, 74, 92, 92});
        ViewRow p14 = flowerView(14, 2, "The window box", 5, "window-box", {160, 200, 480, 113}, {354, 150, 92, 92});
        // Flower 6 is also the one mirrored on the basket in the tower room view, so both must
        // name the same number.
        ViewRow p9 = flowerView(9, 3, "The hanging basket", 6, "hanging-basket", {240, 70, 320, 284}, {354, 110, 92, 92});
        // The six slots, the stem and the count repeat what the drop rule for view 10 says. The
        // star is centred on the board: 170 plus half of 60 is 200, half of 400.
        ViewRow p10 = closeUp(10, 3, "The flower board: six flowers",
                              {BoardPiece{.stem = "flower", .count = 6, .reward = "star1", .box = {200, 76, 400, 260},
                                           .slots = [] {
                                               // The lambda is called on the spot because the field
                                               // needs a single value, and the slots come from two
                                               // calls of row(). This is the upper row, slots 1 to
                                               // 3.
                                               auto s = row(3, 60, 60, 400, 30);
                                               // The lower row starts at y 110, 20 below the end of
                                               // the upper one, and ends at 170, above the star's
                                               // box at 190.
                                               for (auto& b : row(3, 60, 60, 400, 110)) s.push_back(b);
                                               return s;
                                           }(),
                                           .rewardBox = {170, 190, 60, 50}, .look = A.pic("set-c/garden-board")}});
        // Four stars need just one row, from y 50 to 110, which leaves room for the square icon at
        // 170. Star 1 comes from the flower board and 2, 3 and 4 from the moon, book and lantern
        // locks, so this board can't be finished before them.
        ViewRow p23 = closeUp(23, 3, "The star board: four stars",
                              {BoardPiece{.stem = "star", .count = 4, .reward = "icon1", .box = {200, 76, 400, 260},
                                           .slots = row(4, 60, 60, 400, 50), .rewardBox = {170, 170, 60, 60},
                                           .look = A.pic("set-c/felt-board")}});
        // The door is in the greenhouse, so the way back leads to room 1. Laying the icon on it
        // follows the drop rule for view 24, which goes on to view 25.
        ViewRow p24 = closeUp(24, 1, "The door: it wants an icon", {iconDoor("door1")});
        // The final view has no room to go back to. Its condition names icon1_hitted and not
        // icon1_taken, so carrying the icon is not what it tests.
        ViewRow p25{.view = 25, .kind = ViewKind::Final, .escape = {{"icon1_hitted"}, ""}, .caption = "The way out"};
        p25.clips = {iconDoor("fdoor")};

        // these stand against a near wall too, as every close-up (below)
        p25.look = A.place("near-greenhouse");

        // Copies the rows in number order, view n at index n - 1, so p25 had to get its look
        // before this line. The walls are chosen afterwards on L.views itself, from a list indexed
        // by room number whose entry 0 is empty.
        L.views = {p1,  p2,  p3,  p4,  p5,  p6,  p7,  p8,  p9,  p10, p11, p12, p13,
                   p14, p15, p16, p17, p18, p19, p20, p21, p22, p23, p24, p25};
        // a close-up stands against the near wall of the room it is reached from
        A.closeUpWalls(L.views, {"", "near-greenhouse", "near-parlour", "near-tower"});

        // ---- walkthrough ----
        L.walkthrough = {
            "1. Take the six flowers: greenhouse, flower pot (1); parlour,",
            "   vase (2), sofa (3), fireplace (4) and window box (5); tower",
            "   room, hanging basket (6).",
            "2. Tower room, flower board: the six flowers give star 1.",
            "3. Tower room, chalk board: 6 4 9. Greenhouse, moon lock:",
            "   6 4 9 for star 2.",
            "4. Greenhouse, bookshelf: 7, 6, 5 and 4 books, top to bottom.",
            "   Parlour, book lock: 7 6 5 4 for star 3.",
            "5. Count the lanterns in seven places: lantern hook and potting",
            "   bench (greenhouse), corner lamp, tea table and piano",
            "   (parlour), stairs and telescope (tower room): 9 red,",
            "   8 yellow, 10 blue. Tower room, lantern lock: 9 8 10 for star 4.",
            "6. Tower room, star board: the four stars give the icon.",
            "7. Greenhouse, the door: lay the icon in it and walk out.",
        };
        // The local L becomes the static one outside the lambda and can't be changed after that.
        return L;
    }();
    // The reference stays valid until the program ends and is the same on each call.
    return L;
}

}  // namespace esc::rt

// Names the function itself, so the macro gets something to call and not a finished level.
ESCAPE_LEVEL_PACKAGE(esc::rt::lomberay)
