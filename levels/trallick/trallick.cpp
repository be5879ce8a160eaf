// Trallick: pieces, apples and triangles fill three boards; locks and click clips give the
// other icons; eight icons in the icon door lead to the final scene.
#include "runtime/authoring.h"
#include "runtime/level_package.h"

namespace {
using namespace esc;
using namespace esc::rt;
using namespace esc::rt::authoring;

// The furniture of this house: rounded, with pale text.

// Each family looks alike in the room, in the bar and in its mirror pictures.
Look familyLook(const std::string& item) {
    if (item.rfind("piece", 0) == 0) return looks::make(Shape::Diamond, 0xc89a5a, 0x4a3010, item, 12);
    if (item.rfind("apple", 0) == 0) return looks::make(Shape::Ellipse, 0xd03a2a, 0x5a1008, item, 12, 0xfff0e0);
    return looks::make(Shape::Triangle, 0x4aa050, 0x1a4a20, item, 11);
}

// A close-up where one item lies on a piece of furniture.
ViewRow itemSpot(int view, int backTo, const std::string& caption, const std::string& item, uint32_t fill) {
    return itemCloseUp(view, backTo, caption, ArtPiece{"furniture", {220, 170, 360, 170}, wood(fill)},
                       {item, {365, 200, 70, 70}, familyLook(item)});
}

// Hotspot grids clear of the arrows, the back button and the top bar.
Box grid3(int i) { return cell(i, 3, {90, 80, 180, 70}, 220, 90); }
Box grid4(int i) { return cell(i, 4, {75, 75, 150, 75}, 170, 90); }

// A mirror picture in the lower right corner of the hotspot that leads to its item.
MirrorPiece mirrorAt(const std::string& item, const Box& hotspot) {
    Look l = familyLook(item);
    l.caption.clear();  // too small to read; the shape and colour tell the family
    return MirrorPiece{.item = item, .box = {hotspot.x + hotspot.w - 34, hotspot.y + hotspot.h - 34, 30, 30}, .look = l};
}

// n signs of one kind in one or two rows: a count for the counter lock.
std::vector<Piece> signs(int n, Shape s, uint32_t fill, const std::string& name) {
    std::vector<Piece> out;
    int perRow = n > 5 ? (n + 1) / 2 : n;
    for (int i = 0; i < n; ++i) {
        int r = i / perRow, c = i % perRow;
        double x = 400 - perRow * 45.0 + c * 90 + 10;
        out.push_back(ArtPiece{name + std::to_string(i + 1), {x, 130.0 + r * 100, 70, 70},
                               looks::make(s, fill, 0x202428, name, 12)});
    }
    return out;
}

// The three boards share their place in the close-up.
BoardPiece board(const std::string& stem, int count, const std::string& reward, const std::string& caption) {
    return BoardPiece{.stem = stem, .count = count, .reward = reward, .box = {130, 90, 540, 240},
                      .slots = row(count, 60, 60, 540, 40), .rewardBox = {245, 140, 50, 50}, .look = wood(0x6b4f2e, caption)};
}

}  // namespace

const LevelData& trallick() {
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
        ViewRow p1{.view = 1, .kind = ViewKind::Main, .right = true, .caption = "The hall"};
        p1.hotspots = {{"mv1", 4, grid3(0), "shelf"},       {"mv2", 5, grid3(1), "fruit bowl"},
                       {"mv3", 11, grid3(2), "vase"},       {"mv4", 12, grid3(3), "drawer"},
                       {"mv5", 19, grid3(4), "basket"},     {"mv6", 20, grid3(5), "sun painting"},
                       {"mv7", 24, grid3(6), "rug"},        {"mv8", 25, grid3(7), "window sill"},
                       {"mv9", 33, grid3(8), "brass box"}};
        p1.clips = {mirrorAt("apple1", grid3(1)), mirrorAt("triangle1", grid3(2)), mirrorAt("apple2", grid3(4)),
                    mirrorAt("apple3", grid3(7))};
        ViewRow p2{.view = 2, .kind = ViewKind::Main, .left = true, .right = true, .caption = "The gallery"};
        p2.hotspots = {{"mv10", 6, grid4(0), "bookcase"},     {"mv11", 7, grid4(1), "cupboard"},
                       {"mv12", 13, grid4(2), "desk"},        {"mv13", 14, grid4(3), "side table"},
                       {"mv14", 17, grid4(4), "apple board"}, {"mv15", 18, grid4(5), "note"},
                       {"mv16", 21, grid4(6), "moon painting"}, {"mv17", 26, grid4(7), "chair"},
                       {"mv18", 32, grid4(8), "plant"},       {"mv19", 35, grid4(9), "icon door"}};
        p2.clips = {mirrorAt("apple4", grid4(3)), mirrorAt("triangle2", grid4(7)), mirrorAt("apple5", grid4(8))};
        ViewRow p3{.view = 3, .kind = ViewKind::Main, .left = true, .caption = "The workshop"};
        p3.hotspots = {{"mv20", 8, grid4(0), "toolbox"},        {"mv21", 9, grid4(1), "lamp"},
                       {"mv22", 10, grid4(2), "piece board"},   {"mv23", 15, grid4(3), "crate"},
                       {"mv24", 16, grid4(4), "bench"},         {"mv25", 22, grid4(5), "star chart"},
                       {"mv26", 27, grid4(6), "chest"},         {"mv27", 28, grid4(7), "barrel"},
                       {"mv28", 30, grid4(8), "triangle board"}, {"mv29", 31, grid4(9), "colour card"},
                       {"mv30", 34, grid4(10), "colour lock"}};
        p3.clips = {mirrorAt("triangle3", grid4(1)), mirrorAt("apple6", grid4(3)), mirrorAt("triangle4", grid4(7))};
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
                                          .reward = "icon3", .symbols = {numbersTo(9)}, .look = wood(0x50565e)},
                                         {.box = {100, 110, 600, 200}, .wheelH = 80, .wheelY = 50, .rewardBox = {275, 140, 50, 50}})});
        ViewRow p18 = closeUp(18, 2, "A note: for the desk", {ArtPiece{"clue", {180, 120, 440, 150}, paper("4  5  7  6  3  8", 40)}},
                              "check1");
        ViewRow p33 = closeUp(33, 1, "The brass box",
                              {ArtPiece{"hint", {100, 74, 600, 30}, label("Press each key once for every sign of its kind in the paintings.")},
                               wheelLock({.name = "brasslock", .kind = LockKind::Counter, .answers = {5, 3, 9},
                                          .gates = {"check3", "check4", "check5"}, .solved = "check6", .reward = "icon4",
                                          .symbols = {{"sun", "moon", "star"}}, .look = wood(0x9a7a30)},
                                         {.box = {160, 110, 480, 220}, .wheelW = 110, .wheelH = 80, .wheelY = 60,
                                          .rewardBox = {215, 160, 50, 50}})});
        ViewRow p20 = closeUp(20, 1, "The sun painting: count the suns", signs(5, Shape::Ellipse, 0xf0c830, "sun"), "check3");
        ViewRow p21 = closeUp(21, 2, "The moon painting: count the moons", signs(3, Shape::Ellipse, 0xc8d8f0, "moon"), "check4");
        ViewRow p22 = closeUp(22, 3, "The star chart: count the stars", signs(9, Shape::Star, 0xf4f0a0, "star"), "check5");
        ViewRow p34 = closeUp(34, 3, "The colour lock",
                              {ArtPiece{"hint", {100, 74, 600, 30}, label("Three colour wheels")},
                               wheelLock({.name = "colourlock", .answers = {5, 6, 8}, .gates = {"check7"}, .solved = "check8",
                                          .reward = "icon6", .symbols = {{"red", "orange", "yellow", "green", "blue", "violet", "grey", "black"}},
                                          .look = wood(0x8f3f3f)},
                                         {.box = {190, 110, 420, 200}, .wheelW = 100, .wheelH = 80, .wheelY = 50,
                                          .rewardBox = {185, 140, 50, 50}})});
        ViewRow p31 = closeUp(31, 3, "A colour card: for the colour lock", {}, "check7");
        const std::pair<const char*, uint32_t> swatches[] = {{"blue", 0x3f6fd0}, {"violet", 0x8a4ac8}, {"black", 0x181818}};
        for (int i = 0; i < 3; ++i)
            p31.clips.push_back(ArtPiece{"swatch" + std::to_string(i + 1), {180 + i * 160.0, 140, 120, 120},
                                         looks::make(Shape::Rect, swatches[i].second, 0xf4f0e6, swatches[i].first, 20, 0xf4f0e6)});

        // ---- the other clips ----
        ViewRow p4 = itemSpot(4, 1, "A shelf", "piece1", 0x7a5a3a);
        ViewRow p5 = itemSpot(5, 1, "The fruit bowl", "apple1", 0xc8c0a8);
        ViewRow p11 = itemSpot(11, 1, "A vase", "triangle1", 0x4f8f9f);
        ViewRow p12 = itemSpot(12, 1, "A drawer", "piece2", 0x8a6a40);
        ViewRow p19 = itemSpot(19, 1, "A basket", "apple2", 0xb08a50);
        ViewRow p24 = itemSpot(24, 1, "The rug", "piece3", 0x7a3a2a);
        ViewRow p25 = itemSpot(25, 1, "The window sill", "apple3", 0x9fc4d8);
        ViewRow p6 = itemSpot(6, 2, "The bookcase", "piece4", 0x5a3a20);
        ViewRow p7 = closeUp(7, 2, "A cupboard",
                             {ClickPiece{.name = "cupboard", .hit = 1, .frames = 18, .reward = "icon7", .sound = TapSound::OnTap,
                                         .box = {260, 90, 280, 250}, .tap = {200, 100, 60, 60}, .rewardBox = {115, 100, 50, 50},
                                         .look = wood(0x6b4f2e, "cupboard: pull the handle")}});
        ViewRow p14 = itemSpot(14, 2, "The side table", "apple4", 0x8a6a40);
        ViewRow p17 = closeUp(17, 2, "The apple board", {board("apple", 6, "icon2", "six apples")});
        ViewRow p26 = itemSpot(26, 2, "A chair", "triangle2", 0x6a4a2a);
        ViewRow p32 = itemSpot(32, 2, "A plant", "apple5", 0x3f7f4f);
        std::vector<Box> iconSlots, doorSlots;
        for (int i = 0; i < 8; ++i) iconSlots.push_back(cell(i, 4, {30, 60, 70, 70}, 90, 110));
        for (int i = 0; i < 8; ++i) doorSlots.push_back(cell(i, 4, {20, 20, 50, 50}, 65, 60));
        // The icon door only shows what is placed: nothing plays it, the rule moves on to p36.
        ViewRow p35 = closeUp(35, 2, "The icon door: eight hollows",
                              {exitDoor("door1", family("icon", 1, 8), {210, 70, 380, 280}, iconSlots,
                                        {.pointerOff = 2, .hidesBack = false, .win = 0, .last = 3}, wood(0x7a4a22, "icon door"))});
        ViewRow p8 = itemSpot(8, 3, "The toolbox", "piece5", 0x8f2f2f);
        ViewRow p9 = itemSpot(9, 3, "A lamp", "triangle3", 0xd8c878);
        ViewRow p10 = closeUp(10, 3, "The piece board", {board("piece", 6, "icon1", "six pieces")});
        ViewRow p15 = itemSpot(15, 3, "A crate", "apple6", 0x9a7a4a);
        ViewRow p16 = itemSpot(16, 3, "The bench", "piece6", 0x6a5a4a);
        ViewRow p27 = closeUp(27, 3, "A chest",
                              {ClickPiece{.name = "chest", .hit = 2, .frames = 18, .reward = "icon8", .sound = TapSound::OnTap,
                                          .box = {250, 110, 300, 220}, .tap = {120, 20, 60, 60}, .rewardBox = {125, 110, 50, 50},
                                          .look = wood(0x5a3a20, "chest: lift the latch")}});
        ViewRow p28 = itemSpot(28, 3, "A barrel", "triangle4", 0x7a5a30);
        ViewRow p30 = closeUp(30, 3, "The triangle board", {board("triangle", 4, "icon5", "four triangles")});
        ViewRow p36{.view = 36, .kind = ViewKind::Final, .escape = {{"check9"}, ""}, .caption = "The way out"};
        p36.clips = {exitDoor("fdoor", family("icon", 1, 8), {260, 76, 280, 300}, doorSlots, {.win = 15, .last = 90},
                              wood(0x7a4a22, "Trallick's door"))};

        L.views = {p1,  p2,  p3,  p4,  p5,  p6,  p7,  p8,  p9,  p10, p11, p12, p13, p14, p15, p16, p17,
                   p18, p19, p20, p21, p22, p24, p25, p26, p27, p28, p30, p31, p32, p33, p34, p35, p36};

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
        return L;
    }();
    return L;
}

ESCAPE_LEVEL_PACKAGE(trallick)
