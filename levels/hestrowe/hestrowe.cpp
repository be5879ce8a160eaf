// Hestrowe: a hall, a library and an attic. Six diamonds open the diamond board, four wheel locks
// and a chest broken by the axe give the other pieces; six pieces give the star, the star the way out.
#include "runtime/authoring.h"
#include "runtime/level_package.h"

namespace {
using namespace esc;
using namespace esc::rt;
using namespace esc::rt::authoring;

// Builds one escape level as a single table of 29 views, with its flags, drop rules, locks and
// walkthrough, made once and then handed out by reference. Small helpers turn a few numbers into
// boards, locks, doors and clue views, so that things of one kind stay alike. The parts are tied
// together by names and view numbers: a clue view names a check flag, a lock lists such flags as
// its gates, and its reward is an item that a board elsewhere takes. A name or number changed in
// one place has to change in every other.
constexpr uint32_t kDiamondFill[6] = {0x9fe0f0, 0xf0a0c8, 0xb0f0a0, 0xf0e090, 0xc0a8f0, 0xf4f4f4};

// This room's pictures (art/hestrowe/NAME), and the set's where NAME names its folder.
const RoomArt A{"hestrowe", looks::art(0xffffff)};

// A light grey picture of the set's in a colour, with large writing over it.
Look tinted(const std::string& art, uint32_t fill, const std::string& text = "", int size = 96) {
    // Callers give the bare picture name, such as "tile-grey", because the folder is put in front
    // here. One grey picture can so serve several colours: "swatch" is used for red, green, blue
    // and yellow.
    Look l = looks::make(Shape::Rect, fill, 0x202020, text, size, 0x101010);
    l.art = "set-b/" + art;
    l.tint = true;
    return l;
}

// Serves both the diamond board and the piece board; only the stem and the reward differ. Slots
// and reward box are measured from the board's own corner: the reward's x of 235 is (540 - 70) /
// 2, the middle of the board, and its y of 130 leaves 40 below the slots, which end at 90. The
// count of six is also written in the flags and in the drop rule of each board's view, so the
// three have to change together.
BoardPiece sixBoard(const std::string& stem, const std::string& reward) {
    return BoardPiece{.stem = stem, .count = 6, .reward = reward, .box = {130, 100, 540, 230}, .slots = row(6, 60, 60, 540, 30),
                      .rewardBox = {235, 130, 70, 70}, .look = A.pic("set-b/board")};
}

// The four wheel locks stand alike: as wide as their wheels, numbered wheels of 80 x 80, the reward above them.
// Names under the wheels tell them apart where a clue names a wheel rather than a place in the row.
std::vector<Piece> numberLock(LockPiece row, uint32_t fill, const std::vector<std::string>& wheelNames = {}) {
    // The lock comes in by value, so its look can be filled in here without touching the caller's.
    // Inside this function the parameter hides the row() helper of the same name.
    row.look = lockLook(fill);
    row.look.art = "set-b/lock-body";
    // Four wheels of 80 with three gaps of 30 take 410, two take 190. The names start at 158,
    // eight below the wheels' lower edge at 70 + 80 = 150, so a taller wheel needs a larger
    // namesY. The symbols are the same for every lock, which leaves one digit per wheel, and the
    // digits in the answers are those the clues show.
    return lockInRow(std::move(row), numbersTo(9),
                     {.y = 90, .h = 230, .wheelW = 80, .wheelH = 80, .wheelY = 70, .gap = 30, .margin = 150, .maxW = 700,
                      .rewardY = 70, .namesY = 158},
                     wheelNames);
}

// The star door of p28 and the exit door of p29 hold the one star slot, where the door's picture has it.
DoorPiece starDoor(const std::string& name, Box box) {
    // The slot is worked out from the door's size so that it stays on the same spot of the
    // picture: centred across, with its middle at 75/270 of the height. For p28's door of 220 x
    // 270 that gives x = 110 - 35 = 75 and y = 75 - 35 = 40; for p29's 240 x 290 it gives 85 and
    // about 45.6. The slot itself stays 70 x 70 whatever the door's size.
    return exitDoor(name, {"star1"}, box, {{box.w / 2 - 35, box.h * 75 / 270 - 35, 70, 70}}, {.win = 10, .last = 50},
                    states(A.pic("set-b/door-star-closed"), "set-b/door-star-closed", "set-b/door-star-open", 51));
}

// n stars in a row, to be counted.
std::vector<Piece> stars(const std::string& stem, int n, double x, double y) {
    std::vector<Piece> out;
    // Stars are 48 wide and 56 apart, which leaves 8 between them, and their names count from 1.
    // Starting at x 340, five stars end at 340 + 4 * 56 + 48 = 612, inside the canvas that ends at
    // 650; a sixth would end at 668 and stick out.
    for (int k = 0; k < n; ++k) out.push_back(ArtPiece{stem + std::to_string(k + 1), {x + k * 56.0, y, 48, 48}, A.pic("set-b/star")});
    return out;
}

// A close-up of one thing drawn large with an item by it; the room's wall behind.
ViewRow thingView(int view, int backTo, const std::string& caption, const std::string& wall, const std::string& thing, Box box,
                  ItemPiece item) {
    // The furniture box and the item's box are both given in the view's own coordinates, so moving
    // the furniture does not carry the item along: both boxes have to be moved.
    ViewRow r = itemCloseUp(view, backTo, caption, ArtPiece{"furniture", box, A.pic(thing)}, std::move(item));
    r.look = A.pic(wall);
    return r;
}

// A coloured thing with its number on it, its colour's name on a tag below: one wheel of the colour lock.
ViewRow colourThing(int view, int backTo, const std::string& caption, const std::string& wall, const std::string& art, uint32_t fill,
                    const std::string& name, const std::string& digit) {
    // The digit is only text drawn on the thing; the lock keeps its own answers, and the two have
    // to agree. The clue flag is not set here, so the caller has to fill in r.clue or the colour
    // lock's gate for this thing has nothing to meet it.
    ViewRow r = closeUp(view, backTo, caption,
                        {ArtPiece{"tile", {290, 84, 220, 220}, tinted(art, fill, digit)}, ArtPiece{"tilename", {330, 312, 140, 34}, paper(name, 18)}});
    r.look = A.pic(wall);
    return r;
}

}  // namespace

// The table is built by the lambda on the first call and kept in a static, so later calls return a
// reference to the same object. The using lines in the unnamed namespace above reach this scope
// too, which is why LevelData needs no prefix.
const LevelData& hestrowe() {
    static const LevelData L = [] {
        // This inner L hides the static one while the table is being built; the static gets its
        // value only when the lambda returns.
        LevelData L;
        L.number = ESCAPE_LEVEL_NUMBER;  // from its registration line in levels/CMakeLists.txt
        L.name = "Hestrowe";
        L.title = "Hestrowe";
        L.instructions = instructions("Escape from the house of Hestrowe.",
                                      {"Six diamonds, four locks and an axe give six pieces;",
                                       "the six pieces give the star that opens the door."});
        L.options.moregamesOnScore = true;
        L.options.plainPlayAgain = false;

        // ---- flags ----
        L.flags = join({takenAndHitted(join({family("diamond", 1, 6), {"axe"}, family("piece", 1, 6), {"star1"}})),
                        numbered("check", 1, 14)});

        // ---- views ----
        // each thing stands where it would in the room, clear of the top bar and the arrows
        ViewRow p1{.view = 1, .kind = ViewKind::Main, .right = true, .caption = "The hall", .look = A.pic("hall")};
        // A hotspot gives its name, the view it opens and its box. The view it opens should lead
        // back here: mv1 opens view 4, and view 4 is built with 1 as the room to return to. The mv
        // numbers run on through the three rooms, 1 to 9 here, 10 to 16 in the library and 17 to
        // 25 in the attic.
        p1.hotspots = {{"mv1", 4, {676, 80, 60, 210}, "coat stand", "set-b/coat-stand"},
                       {"mv2", 5, {200, 220, 70, 130}, "umbrella pot", "set-b/umbrella-stand"},
                       {"mv3", 10, {540, 96, 110, 86}, "diamond board", "hestrowe/diamond-board"},
                       {"mv4", 11, {84, 96, 60, 70}, "a note", "set-b/note"},
                       {"mv5", 13, {160, 92, 140, 100}, "moon painting", "hestrowe/moon-painting"},
                       {"mv6", 17, {460, 104, 62, 62}, "red tile", "hestrowe/red-tile"},
                       {"mv7", 21, {320, 110, 124, 50}, "colour strip", "hestrowe/colour-strip"},
                       {"mv8", 22, {460, 280, 80, 80}, "hall lock", "set-b/lock-grey"},
                       {"mv9", 27, {320, 172, 110, 86}, "piece board", "hestrowe/piece-board"}};

        ViewRow p2{.view = 2, .kind = ViewKind::Main, .left = true, .right = true, .caption = "The library", .look = A.pic("library")};
        // The wood basket has to stay third: the axe's clip below takes its box as hotspots[2]. An
        // entry put in before it would hang the axe handle on another thing.
        p2.hotspots = {{"mv10", 6, {250, 230, 80, 116}, "reading lamp", "set-b/table-lamp"},
                       {"mv11", 7, {600, 250, 90, 117}, "globe", "set-b/globe"},
                       {"mv12", 12, {380, 270, 140, 96}, "wood basket", "set-b/basket-logs"},
                       {"mv13", 14, {330, 90, 140, 100}, "sun painting", "hestrowe/sun-painting"},
                       {"mv14", 18, {150, 160, 56, 80}, "green book", "hestrowe/green-book"},
                       {"mv15", 19, {590, 120, 54, 100}, "blue vase", "hestrowe/blue-vase"},
                       {"mv16", 24, {84, 270, 140, 100}, "nailed chest", "hestrowe/nailed-chest"}};
        // the axe handle shows over the basket's rim from across the room
        p2.clips = {MirrorPiece{.item = "axe", .box = corner(p2.hotspots[2].box, 30)}};

        ViewRow p3{.view = 3, .kind = ViewKind::Main, .left = true, .caption = "The attic", .look = A.pic("attic")};
        // With these nine, the three rooms open views 4 to 28, one hotspot for each. View 29 has
        // none, because the drop rule of view 28 leads there.
        p3.hotspots = {{"mv17", 8, {84, 260, 140, 104}, "old trunk", "set-b/trunk"},
                       {"mv18", 9, {610, 120, 80, 116}, "bird cage", "hestrowe/cage"},
                       {"mv19", 15, {90, 96, 104, 78}, "star chart", "hestrowe/star-chart"},
                       {"mv20", 16, {240, 280, 80, 80}, "sky lock", "set-b/lock-blue"},
                       {"mv21", 20, {330, 300, 100, 80}, "yellow box", "hestrowe/yellow-box"},
                       {"mv22", 23, {450, 284, 80, 80}, "colour lock", "set-b/lock-violet"},
                       {"mv23", 25, {230, 110, 160, 96}, "jar shelf", "hestrowe/jar-shelf"},
                       {"mv24", 26, {552, 290, 76, 76}, "jar lock", "set-b/lock-green"},
                       {"mv25", 28, {420, 100, 104, 176}, "star door", "set-b/exit-star"}};
        // The order of the rooms agrees with their arrows: view 1 has only a right one, view 2 has
        // both and view 3 only a left one, so the row does not close into a ring.
        L.chain = {1, 2, 3};

        // ---- items ----
        L.itemArt = {{.item = "diamond", .art = "set-b/gem", .colours = {std::begin(kDiamondFill), std::end(kDiamondFill)}},
                     {.item = "axe", .art = "set-b/axe"},
                     {.item = "piece", .art = "set-b/piece-gold"},
                     {.item = "star1", .art = "set-b/star"}};

        // ---- drop rules ----
        L.rules = {{.view = 10, .stem = "diamond", .count = 6, .effect = {.play = true}},
                   {.view = 24, .item = "axe", .effect = {.play = true}},
                   {.view = 27, .stem = "piece", .count = 6, .effect = {.play = true}},
                   {.view = 28, .item = "star1", .effect = {.show = true, .go = 29}}};

        // ---- locks and their clues ----
        // the hall lock and its note
        ViewRow p11 = closeUp(11, 1, "A note",
                              {ArtPiece{"note", {200, 90, 400, 220}, paper("")},
                               ArtPiece{"notehead", {200, 100, 400, 40}, writing("for the hall lock", 20)},
                               ArtPiece{"notedigits", {220, 150, 360, 120}, writing("4   3   5   6", 48)}},
                              "check1");
        // Close-ups in this level get their background one by one, picked to suit the room they
        // return to: view 11 goes back to view 1, so it takes a hall picture. A close-up moved to
        // another room needs both changed.
        p11.look = A.pic("hall-wall");
        // The answers repeat the digits written on the note of view 11, and check1 is the flag of
        // that note. Solving sets check2 and gives piece2, one of the six for the piece board.
        ViewRow p22 = closeUp(22, 1, "The hall lock: tap a wheel to turn it",
                              numberLock({.name = "halllock", .answers = {4, 3, 5, 6}, .gates = {"check1"}, .solved = "check2",
                                          .reward = "piece2"}, 0x8a8e94));
        p22.look = A.pic("hall-wall");
        // the sky lock: the moon's stars, the sun's stars, the chart that places them
        ViewRow p13 = closeUp(13, 1, "A painting of the moon",
                              {ArtPiece{"sky", {150, 70, 500, 270}, A.pic("canvas-night")}, ArtPiece{"moonpicture", {190, 130, 120, 120}, A.pic("set-b/moon")}},
                              "check3");
        // The number of stars is the clue itself: five here stands for the first answer of the sky
        // lock.
        add(p13.clips, stars("moonstar", 5, 340, 165));
        p13.look = A.pic("hall-wall");
        ViewRow p14 = closeUp(14, 2, "A painting of the sun",
                              {ArtPiece{"sky", {150, 70, 500, 270}, A.pic("canvas-day")}, ArtPiece{"sunpicture", {190, 130, 120, 120}, A.pic("set-b/sun")}},
                              "check4");
        // Three stars for the lock's second answer. They start at the same x as the moon's and end
        // at 340 + 2 * 56 + 48 = 500.
        add(p14.clips, stars("sunstar", 3, 340, 165));
        p14.look = A.pic("library-wall");
        // The two counts alone would fit 5 3 as well as 3 5. The chart settles it by putting the
        // moon over "left wheel" and the sun over "right wheel".
        ViewRow p15 = closeUp(15, 3, "A star chart",
                              {ArtPiece{"chart", {170, 70, 460, 270}, paper("")},
                               ArtPiece{"charthead", {170, 84, 460, 40}, writing("the sky lock: count their stars", 20)},
                               ArtPiece{"chartmoon", {220, 150, 110, 110}, A.pic("set-b/moon")},
                               ArtPiece{"chartsun", {470, 150, 110, 110}, A.pic("set-b/sun")},
                               ArtPiece{"chartleft", {190, 270, 170, 34}, writing("left wheel", 18)},
                               ArtPiece{"chartright", {440, 270, 170, 34}, writing("right wheel", 18)}},
                              "check5");
        p15.look = A.pic("attic-wall");
        // All three clues are gates, since the counts are no use without the chart. The wheel
        // names stand in the order of the answers, moon for 5 and sun for 3; swap one pair and the
        // other has to be swapped too.
        ViewRow p16 = closeUp(16, 3, "The sky lock: tap a wheel to turn it",
                              numberLock({.name = "skylock", .answers = {5, 3}, .gates = {"check3", "check4", "check5"}, .solved = "check6",
                                          .reward = "piece3"}, 0x4a6aa0, {"moon", "sun"}));
        p16.look = A.pic("attic-wall");
        // the colour lock: four coloured things, the strip that orders them
        ViewRow p17 = colourThing(17, 1, "A red tile", "hall-wall", "tile-grey", 0xd03a3a, "red", "7");
        // Set after the call because colourThing takes no clue flag. The four things use check7 to
        // check10, and the lock of view 23 lists the same four.
        p17.clue = "check7";
        ViewRow p18 = colourThing(18, 2, "A green book", "library-wall", "book-grey", 0x3f9f4f, "green", "6");
        p18.clue = "check8";
        ViewRow p19 = colourThing(19, 2, "A blue vase", "library-wall", "vase-grey", 0x3f6fd0, "blue", "9");
        p19.clue = "check9";
        ViewRow p20 = colourThing(20, 3, "A yellow box", "attic-floor", "box-grey", 0xe8c830, "yellow", "3");
        p20.clue = "check10";
        // The swatches run in the order of the lock's wheels: red 7, green 6, blue 9, yellow 3
        // make 7 6 9 3. Each fill is the same value as on the thing it stands for, so a colour
        // changed here has to change there.
        ViewRow p21 = closeUp(21, 1, "A colour strip",
                              spread("stripe", {tinted("swatch", 0xd03a3a, "red", 18), tinted("swatch", 0x3f9f4f, "green", 18),
                                                tinted("swatch", 0x3f6fd0, "blue", 18), tinted("swatch", 0xe8c830, "yellow", 18)},
                                     120, 560, 130, 110, 160),
                              "check11");
        // spread makes the whole clip list of this view, so the heading is added afterwards, in
        // front of the stripes.
        p21.clips.insert(p21.clips.begin(), ArtPiece{"striphead", {120, 80, 560, 36}, label("the colour lock, left to right")});
        p21.look = A.pic("hall-wall");
        // Five gates: one for each coloured thing and check11 for the strip, without which the
        // four digits have no order.
        ViewRow p23 = closeUp(23, 3, "The colour lock: tap a wheel to turn it",
                              numberLock({.name = "colourlock", .answers = {7, 6, 9, 3},
                                          .gates = {"check7", "check8", "check9", "check10", "check11"}, .solved = "check12",
                                          .reward = "piece4"}, 0x7a5a9a));
        p23.look = A.pic("attic-wall");
        // the jar lock and its shelf
        const std::vector<Look> jars(3, A.pic("set-b/jar"));
        ViewRow p25 = closeUp(25, 3, "A jar shelf",
                              {ArtPiece{"shelf", {120, 235, 560, 200}, A.pic("set-b/shelf")},
                               ArtPiece{"shelfhead", {120, 76, 560, 36}, label("the jar lock: count the marks, left to right")}},
                              "check13");
        // The jars go in after the shelf and its heading and before the marks, which are placed by
        // the boxes of these jars.
        add(p25.clips, spread("jar", jars, 120, 560, 140, 150, 180));
        // The same numbers in the same order as the jar lock's answers below. They also form the
        // picture names, tally-2, tally-9 and tally-7, so a new number needs a picture of that
        // name.
        const int marks[3] = {2, 9, 7};
        // Taken after the jars are added and before the loop adds more: with shelf, heading and
        // three jars the size is 5, so the first jar is at 2. Worked out inside the loop it would
        // shift with every mark.
        const size_t firstJar = p25.clips.size() - 3;
        for (size_t k = 0; k < 3; ++k) {  // the marks on each jar's glass, in fives
            // The box is copied, not held by reference, because the push_back that follows may
            // move the vector's elements. std::get would throw if the clip at this position were
            // not an ArtPiece.
            const Box jar = std::get<ArtPiece>(p25.clips[firstJar + k]).box;
            // A jar is 150 wide, so marks of 110 set in by 20 stand in its middle, and 204 to 274
            // keeps them within its height of 140 to 320.
            p25.clips.push_back(ArtPiece{"marks" + std::to_string(k + 1), {jar.x + 20, 204, 110, 70},
                                         A.pic("set-b/tally-" + std::to_string(marks[k]))});
        }
        p25.look = A.pic("attic-wall");
        // One clue is enough here, since the shelf gives both the counts and their order. The
        // reward is piece6; piece5 comes from the chest.
        ViewRow p26 = closeUp(26, 3, "The jar lock: tap a wheel to turn it",
                              numberLock({.name = "jarlock", .answers = {2, 9, 7}, .gates = {"check13"}, .solved = "check14",
                                          .reward = "piece6"}, 0x4a9a54));
        p26.look = A.pic("attic-wall");

        // ---- the other clips ----
        ViewRow p4 = thingView(4, 1, "A coat stand", "hall-wall", "set-b/coat-stand", {330, 60, 100, 328}, {"diamond1", {420, 130, 70, 70}});
        // Views 4 to 9 hold diamonds 1 to 6 in that order, two in each room.
        ViewRow p5 = thingView(5, 1, "An umbrella pot", "hall-floor", "set-b/umbrella-stand", {330, 80, 140, 260}, {"diamond2", {370, 150, 70, 70}});
        ViewRow p6 = thingView(6, 2, "A reading lamp", "library-floor", "set-b/table-lamp", {320, 80, 160, 231}, {"diamond3", {480, 262, 70, 70}});
        ViewRow p7 = thingView(7, 2, "A globe", "library-floor", "set-b/globe", {300, 80, 200, 260}, {"diamond4", {500, 276, 70, 70}});
        ViewRow p8 = thingView(8, 3, "An old trunk", "attic-floor", "set-b/trunk", {250, 170, 300, 220}, {"diamond5", {365, 150, 70, 70}});
        ViewRow p9 = thingView(9, 3, "A bird cage", "attic-wall", "cage", {310, 70, 180, 260}, {"diamond6", {365, 226, 70, 70}});
        // The axe taken here is the item that the chest of view 24 and its drop rule ask for by
        // name. The library's own clip of the basket shows the same item.
        ViewRow p12 = thingView(12, 2, "A wood basket", "library-floor", "set-b/basket-logs", {270, 180, 260, 179}, {"axe", {330, 160, 140, 76}});
        // The stem has to match the drop rule of view 10, which takes diamonds 1 to 6 on this
        // board.
        ViewRow p10 = closeUp(10, 1, "The diamond board: six diamonds", {sixBoard("diamond", "piece1")});
        p10.look = A.pic("hall-wall");
        // The six pieces come from six places: the diamond board gives 1, the hall, sky and colour
        // locks 2, 3 and 4, the chest 5 and the jar lock 6. If one of those rewards is renamed,
        // this board can no longer be filled.
        ViewRow p27 = closeUp(27, 1, "The piece board: six pieces", {sixBoard("piece", "star1")});
        p27.look = A.pic("hall-wall");
        // The reward box is measured from the chest's corner: 115 is (300 - 70) / 2, the middle of
        // its width. The drop rule of view 24 names the same axe.
        ViewRow p24 = closeUp(24, 2, "A nailed chest: it will not open by hand",
                              {StrikePiece{.name = "door1", .item = "axe", .blowFrames = {}, .frames = 30,
                                           .reward = "piece5", .box = {250, 90, 300, 240}, .rewardBox = {115, 110, 70, 70},
                                           .look = states(A.pic("chest-nailed"), "hestrowe/chest-nailed", "hestrowe/chest-broken", 30)}});
        p24.look = A.pic("library-floor");
        // The drop rule of this view takes star1 and goes on to view 29, where the same door is
        // drawn slightly larger.
        ViewRow p28 = closeUp(28, 3, "The star door: it wants a star", {starDoor("door1", {290, 70, 220, 270})});
        p28.look = A.pic("attic-floor");
        // The escape waits for star1_hitted, one of the flags made from the item names. If star1
        // is renamed, this string has to follow by hand.
        ViewRow p29{.view = 29, .kind = ViewKind::Final, .escape = {{"star1_hitted"}, ""}, .caption = "The way out", .look = A.pic("attic-floor")};
        p29.clips = {starDoor("fdoor", {280, 60, 240, 290})};

        // The rows are copied into the list, so a change to p1 to p29 has to be made above this
        // line to count. They were built in the order of the puzzles and are put here in the order
        // of their view numbers.
        L.views = {p1,  p2,  p3,  p4,  p5,  p6,  p7,  p8,  p9,  p10, p11, p12, p13, p14, p15,
                   p16, p17, p18, p19, p20, p21, p22, p23, p24, p25, p26, p27, p28, p29};

        // ---- walkthrough ----
        L.walkthrough = {
            "1. Hall: take the diamonds on the coat stand and in the umbrella pot.",
            "   Library: under the lamp and by the globe; the axe in the wood basket.",
            "   Attic: on the old trunk and in the bird cage.",
            "2. Hall: lay the six diamonds on the diamond board; take piece 1.",
            "3. Hall: read the note (4 3 5 6); set the hall lock; take piece 2.",
            "4. See the moon (5 stars, hall), the sun (3 stars, library) and the",
            "   star chart (attic): set the attic's sky lock to 5 3; take piece 3.",
            "5. See the red tile (7) and the colour strip in the hall, the green",
            "   book (6) and the blue vase (9) in the library and the yellow box (3)",
            "   in the attic: set the colour lock to 7 6 9 3; take piece 4.",
            "6. Library: drop the axe on the nailed chest; take piece 5.",
            "7. Attic: count the jar marks (2 9 7); set the jar lock; take piece 6.",
            "8. Hall: lay the six pieces on the piece board; take the star.",
            "9. Attic: lay the star in the star door."};
        return L;
    }();
    return L;
}

// The macro takes the function by name. It stands at global scope, outside the unnamed namespace,
// so the plain name is enough.
ESCAPE_LEVEL_PACKAGE(hestrowe)
