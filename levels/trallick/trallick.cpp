// Trallick: pieces, apples and triangles fill three boards; locks and click clips give the
// other icons; eight icons in the icon door lead to the final scene.
#include "runtime/authoring.h"
#include "runtime/level_package.h"

namespace {
using namespace esc;
using namespace esc::rt;
using namespace esc::rt::authoring;

// This room's pictures (art/trallick/NAME.svg).
const RoomArt A{"trallick", looks::make(Shape::Rect, 0xffffff, 0x2e2012), looks::make(Shape::Rect, 0x46505e, 0x46505e)};

// A close-up where one item lies on a piece of furniture (its picture `furniture`).
ViewRow itemSpot(int view, int backTo, const std::string& caption, const std::string& item, const std::string& furniture) {
    // Both boxes share the middle line x = 400 (220 + 360 / 2 and 365 + 70 / 2), and the item's
    // box lies wholly inside the furniture's. The numbers are fixed here, so moving the item moves
    // it in each close-up built this way.
    return itemCloseUp(view, backTo, caption, ArtPiece{"furniture", {220, 130, 360, 230}, A.pic(furniture)},
                       {item, {365, 200, 70, 70}});
}

// A mirror picture in the lower right corner of the hotspot that leads to its item.
MirrorPiece mirrorAt(const std::string& item, const Box& hotspot) {
    // The picture is 32 wide and starts 36 before the edge, which leaves a gap of 4 on the right
    // and below. For the fruit bowl's hotspot {340, 230, 130, 130} it lands at 434, 324 and ends
    // at 466, 356. A hotspot narrower or lower than 36 would push it out over the left or top
    // edge.
    return MirrorPiece{.item = item, .box = {hotspot.x + hotspot.w - 36, hotspot.y + hotspot.h - 36, 32, 32}};
}

// n signs of one kind in one or two rows: a count for the counter lock.
std::vector<Piece> signs(int n, Shape s, uint32_t fill, const std::string& name) {
    std::vector<Piece> out;
    // Up to five signs stay in one row. Above that the half is rounded up, so an odd count puts
    // the extra sign in the first row: nine gives rows of 5 and 4.
    int perRow = n > 5 ? (n + 1) / 2 : n;
    for (int i = 0; i < n; ++i) {
        // With nine signs, i = 5 gives r = 1 and c = 0, the start of the second row. A count of 0
        // makes perRow 0 as well, but then the loop body never runs and nothing is divided by it.
        int r = i / perRow, c = i % perRow;
        // Each sign has a cell 90 wide, and the 10 centres its 70 in the cell. The full row is
        // centred on x = 400: five signs start at 185 and the last ends at 615. A shorter second
        // row starts at the same left edge and is not centred by itself.
        double x = 400 - perRow * 45.0 + c * 90 + 10;
        Look sign = looks::make(s, fill, 0x202428);
        // The name picks the picture here and also makes the piece names below, so "sun" needs a
        // picture mark-sun and gives sun1 to sun5.
        sign.art = "set-a/mark-" + name;  // light grey, in the sign's colour
        sign.tint = true;
        out.push_back(ArtPiece{name + std::to_string(i + 1), {x, 130.0 + r * 100, 70, 70}, sign});
    }
    return out;
}

// The three boards share their place in the close-up.
BoardPiece board(const std::string& stem, int count, const std::string& reward) {
    // The reward box is measured from the board's own corner, not from the view: (540 - 50) / 2 =
    // 245 centres it. Change the board's width and that 245 has to change too. The stem and count
    // must agree with the drop rule of the board's view.
    return BoardPiece{.stem = stem, .count = count, .reward = reward, .box = {130, 90, 540, 240},
                      .slots = row(count, 60, 60, 540, 40), .rewardBox = {245, 140, 50, 50}, .look = A.pic("plaque")};
}

}  // namespace

const LevelData& trallick() {
    // The lambda runs once, on the first call, and the finished level stays in this static. Later
    // calls return the same object and build nothing.
    static const LevelData L = [] {
        LevelData L;
        L.number = ESCAPE_LEVEL_NUMBER;  // from its registration line in levels/CMakeLists.txt
        L.name = "Trallick";
        L.title = "Trallick";
        L.instructions = instructions("Escape from the house of Trallick.",
                                      {"Pieces, apples and triangles fill three boards;", "eight icons open the icon door."});
        L.options.moregamesOnScore = false;
        L.options.plainPlayAgain = true;
        L.options.rightTrace = "right function";

        // ---- flags ----
        L.flags = join({takenAndHitted(join({family("piece", 1, 6), family("apple", 1, 6), family("triangle", 1, 4), family("icon", 1, 8)})),
                        {"check1", "check3", "check4", "check5", "check7", "check2", "check6", "check8", "check9", "hit1", "hit2"}});

        // ---- views ----
        // each thing where it stands: on the wall above the skirting (y 300) or on the floor
        const Box bowl{340, 230, 130, 130}, vase{90, 250, 80, 130}, basket{180, 300, 140, 94}, sill{440, 86, 130, 150};
        ViewRow p1{.view = 1, .kind = ViewKind::Main, .right = true, .caption = "The hall", .look = A.place("hall")};
        // Each row's number is the view it opens, and that view names this room as its way back:
        // mv2 opens view 5, which returns to 1. The mv names run on through the three rooms, mv1
        // to mv30, so a new hotspot needs a number after the last one.
        p1.hotspots = {{"mv1", 4, {240, 100, 180, 100}, "shelf", A.name("shelf")},
                       {"mv2", 5, bowl, "fruit bowl", A.name("fruitbowl")},
                       {"mv3", 11, vase, "vase", A.name("vase")},
                       {"mv4", 12, {600, 160, 130, 140}, "drawer", A.name("drawers")},
                       {"mv5", 19, basket, "basket", A.name("basket")},
                       {"mv6", 20, {90, 90, 130, 98}, "sun painting", A.name("sunpainting")},
                       {"mv7", 24, {480, 326, 250, 70}, "rug", A.name("rug")},
                       {"mv8", 25, sill, "window sill", A.name("sill")},
                       {"mv9", 33, {620, 100, 90, 56}, "brass box", "set-a/lockplate-brass"}};
        // An item named here must be the one in the close-up its hotspot opens: bowl leads to view
        // 5, where apple1 lies. Apples and triangles get a mirror picture; the six pieces get
        // none, so the shelf, drawer and rug are missing here.
        p1.clips = {mirrorAt("apple1", bowl), mirrorAt("triangle1", vase), mirrorAt("apple2", basket), mirrorAt("apple3", sill)};
        // These boxes have names because each is used twice, as the hotspot and as the anchor of
        // its mirror picture. Move the furniture here and both follow; hotspots without a mirror
        // keep their box inline.
        const Box sideTable{380, 300, 110, 94}, chair{280, 290, 90, 106}, plant{500, 300, 80, 96};
        ViewRow p2{.view = 2, .kind = ViewKind::Main, .left = true, .right = true, .caption = "The gallery", .look = A.place("gallery")};
        p2.hotspots = {{"mv10", 6, {440, 84, 130, 206}, "bookcase", A.name("bookcase")},
                       {"mv11", 7, {320, 130, 100, 150}, "cupboard", A.name("cupboard")},
                       {"mv12", 13, {90, 282, 170, 112}, "desk", A.name("desk")},
                       {"mv13", 14, sideTable, "side table", A.name("sidetable")},
                       {"mv14", 17, {90, 196, 150, 72}, "apple board", A.name("appleboard")},
                       {"mv15", 18, {230, 110, 70, 56}, "note", A.name("note")},
                       {"mv16", 21, {90, 90, 120, 92}, "moon painting", A.name("moonpainting")},
                       {"mv17", 26, chair, "chair", A.name("chair")},
                       {"mv18", 32, plant, "plant", A.name("plant")},
                       {"mv19", 35, {610, 92, 116, 206}, "icon door", A.name("icondoor")}};
        p2.clips = {mirrorAt("apple4", sideTable), mirrorAt("triangle2", chair), mirrorAt("apple5", plant)};
        const Box lamp{450, 170, 70, 150}, crate{530, 270, 130, 110}, barrel{666, 250, 70, 110};
        ViewRow p3{.view = 3, .kind = ViewKind::Main, .left = true, .caption = "The workshop", .look = A.place("workshop")};
        p3.hotspots = {{"mv20", 8, {80, 300, 140, 92}, "toolbox", A.name("toolchest")},
                       {"mv21", 9, lamp, "lamp", A.name("lamp")},
                       {"mv22", 10, {450, 90, 150, 76}, "piece board", A.name("pieceboard")},
                       {"mv23", 15, crate, "crate", A.name("crate")},
                       {"mv24", 16, {230, 230, 200, 120}, "bench", A.name("bench")},
                       {"mv25", 22, {90, 90, 120, 100}, "star chart", A.name("starchart")},
                       {"mv26", 27, {100, 200, 120, 90}, "chest", A.name("chest")},
                       {"mv27", 28, barrel, "barrel", A.name("barrel")},
                       {"mv28", 30, {620, 90, 110, 76}, "triangle board", A.name("triangleboard")},
                       {"mv29", 31, {230, 100, 90, 70}, "colour card", A.name("colourcard")},
                       {"mv30", 34, {340, 100, 90, 82}, "colour lock", "set-a/lockplate-red"}};
        p3.clips = {mirrorAt("triangle3", lamp), mirrorAt("apple6", crate), mirrorAt("triangle4", barrel)};
        // The order of the rooms from left to right. It has to agree with the arrows set on the
        // rooms: view 1 has just a right one, view 2 has both and view 3 has just a left one, so
        // the row does not close into a ring.
        L.chain = {1, 2, 3};

        // ---- drop rules ----
        L.rules = {{.view = 10, .stem = "piece", .count = 6, .effect = {.play = true}},
                   {.view = 17, .stem = "apple", .count = 6, .effect = {.play = true}},
                   {.view = 30, .stem = "triangle", .count = 4, .effect = {.play = true}},
                   {.view = 35, .stem = "icon", .count = 8, .effect = {.set = "check9", .go = 36}}};

        // ---- locks and their clues ----
        ViewRow p13 = closeUp(13, 2, "The desk",
                              {ArtPiece{"hint", {100, 74, 600, 30}, label("A lock of six number wheels")},
                               wheelLock({.name = "desklock", .answers = {4, 5, 7, 6, 3, 8}, .gates = {"check1"}, .solved = "check2",
                                          .reward = "icon3", .symbols = {numbersTo(9)}, .look = lockLook(0x6a4a2a)},
                                         {.box = {100, 110, 600, 200}, .wheelH = 80, .wheelY = 50, .rewardBox = {275, 140, 50, 50}})});
        // The digits are typed by hand and must repeat the answers of desklock in order. The flag
        // check1 given here is the one desklock lists as its gate, which ties the lock to this
        // note.
        ViewRow p18 = closeUp(18, 2, "A note: for the desk", {ArtPiece{"clue", {180, 120, 440, 150}, paper("4  5  7  6  3  8", 40)}},
                              "check1");
        // Answers and symbols pair by position: 5 presses for sun, 3 for moon, 9 for star. The
        // three gates are the flags of the paintings and the chart, views 20, 21 and 22, one in
        // each room. A changed answer also needs a new count in that view's signs, and new help
        // and walkthrough texts.
        ViewRow p33 = closeUp(33, 1, "The brass box",
                              {ArtPiece{"hint", {100, 74, 600, 30}, label("Press each key once for every sign of its kind in the paintings.")},
                               wheelLock({.name = "brasslock", .kind = LockKind::Counter, .answers = {5, 3, 9},
                                          .gates = {"check3", "check4", "check5"}, .solved = "check6", .reward = "icon4",
                                          .symbols = {{"sun", "moon", "star"}}, .look = lockLook(0x9a7a30)},
                                         {.box = {160, 110, 480, 220}, .wheelW = 110, .wheelH = 80, .wheelY = 60,
                                          .rewardBox = {215, 160, 50, 50}})});
        ViewRow p20 = closeUp(20, 1, "The sun painting: count the suns", signs(5, Shape::Ellipse, 0xf0c830, "sun"), "check3");
        ViewRow p21 = closeUp(21, 2, "The moon painting: count the moons", signs(3, Shape::Ellipse, 0xc8d8f0, "moon"), "check4");
        // The one count above five, so it takes two rows: stars 1 to 5 at y = 130 and stars 6 to 9
        // at y = 230.
        ViewRow p22 = closeUp(22, 3, "The star chart: count the stars", signs(9, Shape::Star, 0xf4f0a0, "star"), "check5");
        // Answers are places in the symbol list counted from 1: 5 is blue, 6 is violet and 8 is
        // black. Adding or moving a colour in the list shifts these numbers, and the swatches of
        // view 31 must still show the same three colours in the same order.
        ViewRow p34 = closeUp(34, 3, "The colour lock",
                              {ArtPiece{"hint", {100, 74, 600, 30}, label("Three colour wheels")},
                               wheelLock({.name = "colourlock", .answers = {5, 6, 8}, .gates = {"check7"}, .solved = "check8",
                                          .reward = "icon6", .symbols = {{"red", "orange", "yellow", "green", "blue", "violet", "grey", "black"}},
                                          .look = lockLook(0x8f3f3f)},
                                         {.box = {190, 110, 420, 200}, .wheelW = 100, .wheelH = 80, .wheelY = 50,
                                          .rewardBox = {185, 140, 50, 50}})});
        // The card starts without pieces because the loop below adds its three swatches. Its flag
        // check7 is the gate of colourlock.
        ViewRow p31 = closeUp(31, 3, "A colour card: for the colour lock", {}, "check7");
        auto daub = [](uint32_t fill, const std::string& name) {  // the colour as paint, its name on it
            // The name is written light on black and violet and dark on other fills. The test
            // compares exact colour values, so a new shade of black or violet in the swatch table
            // must be changed here too, or its name turns dark on dark.
            Look l = looks::make(Shape::Rect, fill, 0xf4f0e6, name, 20, fill == 0x181818 || fill == 0x8a4ac8 ? 0xf4f0e6 : 0x101010);
            l.art = "set-a/daub";
            l.tint = true;
            return l;
        };
        const std::pair<const char*, uint32_t> swatches[] = {{"blue", 0x3f6fd0}, {"violet", 0x8a4ac8}, {"black", 0x181818}};
        // Swatches start at x = 180, 340 and 500 and the last ends at 620, so the row is centred
        // on 400. The 160.0 keeps the sum a double; an int would be a narrowing conversion, which
        // the braces reject.
        for (int i = 0; i < 3; ++i)
            p31.clips.push_back(ArtPiece{"swatch" + std::to_string(i + 1), {180 + i * 160.0, 140, 120, 120},
                                         daub(swatches[i].second, swatches[i].first)});

        // ---- the other clips ----
        ViewRow p4 = itemSpot(4, 1, "A shelf", "piece1", "shelf");
        // For each of these close-ups three places must agree: the hotspot with this view number,
        // the room given as the way back, and the item name, which must lie in its family's range
        // in the flags (apple 1 to 6, piece 1 to 6, triangle 1 to 4).
        ViewRow p5 = itemSpot(5, 1, "The fruit bowl", "apple1", "fruitbowl");
        ViewRow p11 = itemSpot(11, 1, "A vase", "triangle1", "vase");
        ViewRow p12 = itemSpot(12, 1, "A drawer", "piece2", "drawers");
        ViewRow p19 = itemSpot(19, 1, "A basket", "apple2", "basket");
        // The numbers 23 and 29 are not used by any view. View numbers are labels and not
        // positions, so the gaps need no filling.
        ViewRow p24 = itemSpot(24, 1, "The rug", "piece3", "rug");
        ViewRow p25 = itemSpot(25, 1, "The window sill", "apple3", "sill");
        ViewRow p6 = itemSpot(6, 2, "The bookcase", "piece4", "bookcase");
        // No gate here: one tap on the handle is enough, with no clue to see first. The tap and
        // reward boxes are measured from the cupboard's corner, so (280 - 50) / 2 = 115 centres
        // the icon. The chest in view 27 works the same way and has its own hit number, 2.
        ViewRow p7 = closeUp(7, 2, "A cupboard",
                             {ClickPiece{.name = "cupboard", .hit = 1, .frames = 18, .reward = "icon7", .sound = TapSound::OnTap,
                                         .box = {260, 90, 280, 250}, .tap = {200, 100, 60, 60}, .rewardBox = {115, 100, 50, 50},
                                         .look = A.pic("cupboard-close")}});
        ViewRow p14 = itemSpot(14, 2, "The side table", "apple4", "sidetable");
        // Another number of apples would have to be changed here, in the flags, in the rule for
        // view 17, and in the close-ups and mirrors that hold the apples. The piece and triangle
        // boards hang together in the same way.
        ViewRow p17 = closeUp(17, 2, "The apple board", {board("apple", 6, "icon2")});
        ViewRow p26 = itemSpot(26, 2, "A chair", "triangle2", "chair");
        ViewRow p32 = itemSpot(32, 2, "A plant", "apple5", "plant");
        // Both doors show the same eight icons, but the first is 380 wide and the second 280, so
        // each needs its own slots: 70 wide for the first, 50 for the second.
        std::vector<Box> iconSlots, doorSlots;
        for (int i = 0; i < 8; ++i) iconSlots.push_back(cell(i, 4, {30, 60, 70, 70}, 90, 110));
        for (int i = 0; i < 8; ++i) doorSlots.push_back(cell(i, 4, {20, 20, 50, 50}, 65, 60));
        // The icon door only shows what is placed: nothing plays it, the rule moves on to p36.
        ViewRow p35 = closeUp(35, 2, "The icon door: eight hollows",
                              {exitDoor("door1", family("icon", 1, 8), {210, 70, 380, 280}, iconSlots,
                                        {.pointerOff = 2, .hidesBack = false, .win = 0, .last = 3}, A.pic("icondoor"))});
        // The close-up shows the toolbox open, while its hotspot in the workshop uses another
        // picture, toolchest. The crate also changes to an open picture; the other item close-ups
        // reuse the picture of their hotspot.
        ViewRow p8 = itemSpot(8, 3, "The toolbox", "piece5", "toolbox-open");
        ViewRow p9 = itemSpot(9, 3, "A lamp", "triangle3", "lamp");
        ViewRow p10 = closeUp(10, 3, "The piece board", {board("piece", 6, "icon1")});
        ViewRow p15 = itemSpot(15, 3, "A crate", "apple6", "crate-open");
        ViewRow p16 = itemSpot(16, 3, "The bench", "piece6", "bench");
        ViewRow p27 = closeUp(27, 3, "A chest",
                              {ClickPiece{.name = "chest", .hit = 2, .frames = 18, .reward = "icon8", .sound = TapSound::OnTap,
                                          .box = {250, 110, 300, 220}, .tap = {120, 20, 60, 60}, .rewardBox = {125, 110, 50, 50},
                                          .look = A.pic("chest-close")}});
        ViewRow p28 = itemSpot(28, 3, "A barrel", "triangle4", "barrel");
        // With icon5 the set is complete: the boards give icons 1, 2 and 5, the locks 3, 4 and 6,
        // the cupboard 7 and the chest 8. Each icon has one source, so the icon door cannot be
        // filled if one of them is dropped.
        ViewRow p30 = closeUp(30, 3, "The triangle board", {board("triangle", 4, "icon5")});
        // The rule for view 35 sets check9 and moves here once the eighth icon is placed, and the
        // same flag is named as this view's escape condition.
        ViewRow p36{.view = 36, .kind = ViewKind::Final, .escape = {{"check9"}, ""}, .caption = "The way out",
                    .look = A.place("cu-gallery-wall")};
        p36.clips = {exitDoor("fdoor", family("icon", 1, 8), {260, 76, 280, 300}, doorSlots, {.win = 15, .last = 90},
                              A.pic("icondoor"))};

        // The list holds copies, so a change to p1 or any other row after this line would not
        // reach the level. A new view must be added here as well as built above.
        L.views = {p1,  p2,  p3,  p4,  p5,  p6,  p7,  p8,  p9,  p10, p11, p12, p13, p14, p15, p16, p17,
                   p18, p19, p20, p21, p22, p24, p25, p26, p27, p28, p30, p31, p32, p33, p34, p35, p36};
        // each close-up in front of the wall, floor or table of its room
        const std::pair<int, const char*> backdrops[] = {
            {4, "cu-hall-wall"},       {5, "cu-hall-floor"},       {6, "cu-gallery-wall"},  {7, "cu-gallery-wall"},
            {8, "cu-workshop-floor"},  {9, "cu-workshop-wall"},    {10, "cu-workshop-wall"}, {11, "cu-hall-floor"},
            {12, "cu-hall-wall"},      {13, "cu-gallery-table"},   {14, "cu-gallery-floor"}, {15, "cu-workshop-floor"},
            {16, "cu-workshop-wall"},  {17, "cu-gallery-wall"},    {18, "cu-gallery-table"}, {19, "cu-hall-floor"},
            {20, "cu-sun"},            {21, "cu-moon"},            {22, "cu-stars"},         {24, "cu-hall-floor"},
            {25, "cu-hall-wall"},      {26, "cu-gallery-floor"},   {27, "cu-workshop-wall"}, {28, "cu-workshop-floor"},
            {30, "cu-workshop-wall"},  {31, "cu-card"},            {32, "cu-gallery-floor"}, {33, "cu-hall-table"},
            {34, "cu-workshop-wall"},  {35, "cu-gallery-wall"}};
        // Runs after L.views is filled, because it changes the rows in that list, through a
        // reference. Rows are found by view number, not by position. The three rooms and view 36
        // are not in the table, since they were given their look when built.
        for (auto& [view, name] : backdrops)
            for (auto& v : L.views)
                if (v.view == view) v.look = A.place(name);
        // One entry for each family, keyed by the name without its number, so piece1 to piece6
        // share a picture.
        L.itemArt = {{.item = "piece", .art = A.name("piece")},
                     {.item = "apple", .art = A.name("apple")},
                     {.item = "triangle", .art = A.name("triangle")},
                     {.item = "icon", .art = A.name("icon")}};

        // ---- walkthrough ----
        L.walkthrough = {
            "1. Hall: take the pieces on the shelf, in the drawer and on the rug.",
            "2. Gallery: take the piece in the bookcase.",
            "3. Workshop: take the pieces in the toolbox and on the bench;",
            "   lay all six on the piece board and take the icon.",
            "4. Take the triangles by the lamp and on the barrel.",
            "5. Count the stars on the star chart (9); read the colour card.",
            "6. Colour lock: blue, violet, black. Take the icon.",
            "7. Lift the latch of the chest and take the icon.",
            "8. Gallery: take the triangle on the chair; read the note;",
            "   count the moons (3); lay your three icons in the icon door.",
            "9. Desk lock: 4 5 7 6 3 8. Pull the cupboard handle. Take both icons",
            "   and lay them in the icon door.",
            "10. Hall: take the triangle in the vase; count the suns (5).",
            "11. Brass box: press sun 5 times, moon 3 times, star 9 times.",
            "12. Workshop: lay the four triangles on their board; take the icon.",
            "    Take the apple in the crate.",
            "13. Gallery: take the apples on the side table and by the plant;",
            "    lay your two icons in the icon door.",
            "14. Hall: take the apples in the fruit bowl, the basket and on the sill.",
            "15. Gallery: lay the six apples on the apple board; take the icon",
            "    and lay it in the icon door."};
        // Last point at which the level can be changed: the result becomes the const static
        // outside the lambda.
        return L;
    }();
    return L;
}

ESCAPE_LEVEL_PACKAGE(trallick)
