// Ilvermoss: a kitchen, a pantry and a garden room. Apples, balls and bananas fill three boards,
// four wheel locks open on clues about the house; the eight cherries on the cherry plate open the door.
#include "runtime/authoring.h"
#include "runtime/level_package.h"

namespace {
using namespace esc;
using namespace esc::rt;
using namespace esc::rt::authoring;

Look apple(int k) { return looks::make(Shape::Ellipse, 0xd8342c, 0x5a1010, "apple " + std::to_string(k), 12, 0xffffff); }
Look ball(int k) { return looks::make(Shape::Ellipse, 0x3a6ad0, 0x10204a, "ball " + std::to_string(k), 12, 0xffffff); }
Look banana(int k) { return looks::make(Shape::RoundRect, 0xf0d040, 0x6a5a10, "banana " + std::to_string(k), 12); }
// cherry 8 lies about; the other seven are rewards: all eight look as a reward does, so the bar shows one kind
Look cherry(int k) { return looks::item("cherry" + std::to_string(k)); }

// The main views' hotspots: five across, a row above the arrows' band and a row below it.
std::vector<Hotspot> hotspots(int first, const std::vector<int>& to, const std::vector<std::string>& captions) {
    std::vector<Hotspot> out;
    for (size_t i = 0; i < to.size(); ++i)
        out.push_back({"mv" + std::to_string(first + int(i)), to[i], cell(int(i), 5, {70, 72, 122, 86}, 134.5, 168), captions[i]});
    return out;
}

// A close-up where one fruit or ball lies on a piece of furniture.
ViewRow lying(int view, int backTo, const std::string& caption, const std::string& item, const Look& look, const Look& furniture) {
    return itemCloseUp(view, backTo, caption, ArtPiece{"furniture", {230, 220, 340, 110}, furniture},
                       {item, {360, 140, 80, 76}, look});
}

// The three boards: their slots in one row, or two rows of three, each in a named outline.
std::vector<Piece> fruitBoard(const std::string& stem, int count, const std::string& reward) {
    std::vector<Box> slots = count <= 4 ? row(count, 60, 60, 400, 60) : row(3, 60, 60, 400, 30);
    if (count > 4) for (auto& b : row(3, 60, 60, 400, 110)) slots.push_back(b);
    return withSockets({.stem = stem, .count = count, .reward = reward, .box = {200, 76, 400, 260}, .slots = slots,
                        .rewardBox = {170, 190, 60, 50}, .look = looks::board("")},
                       true);
}

// The four wheel locks: as wide as their wheels, the cherry above the wheels, names over them where a clue names them.
std::vector<Piece> cherryLock(LockPiece row, std::vector<std::string> symbols, const std::vector<std::string>& wheelNames = {}) {
    return lockInRow(std::move(row), std::move(symbols),
                     {.y = 84, .h = 250, .wheelH = 86, .wheelY = 80, .gap = 24, .margin = 150, .rewardY = 180, .rewardW = 60,
                      .rewardH = 50, .namesY = 44},
                     wheelNames);
}

// A tin with a colour name and one large number: one wheel of the colour lock.
std::vector<Piece> colourTin(uint32_t fill, const std::string& colour, const std::string& digit) {
    return {ArtPiece{"tin", {310, 90, 180, 200}, looks::make(Shape::RoundRect, fill, 0x202020, digit, 96, 0x101010)},
            ArtPiece{"tinname", {310, 296, 180, 30}, label(colour + " tin")}};
}

// The cherry plate of p31 and the exit door hold the same eight cherry slots, four by two.
const std::vector<Box> kCherrySlots = [] {
    auto slots = row(4, 50, 50, 360, 50);
    for (auto& b : row(4, 50, 50, 360, 150)) slots.push_back(b);
    return slots;
}();
DoorPiece cherryDoor(const std::string& name, const std::string& caption) {
    return exitDoor(name, family("cherry", 1, 8), {220, 76, 360, 250}, kCherrySlots, {.win = 10, .last = 50}, looks::door(caption));
}

// Empty named outlines over the plate's slots.
std::vector<Piece> cherrySockets(const DoorPiece& d) {
    std::vector<Piece> out;
    for (size_t k = 0; k < d.slotBoxes.size(); ++k) {
        const Box& b = d.slotBoxes[k];
        out.push_back(ArtPiece{"socket" + std::to_string(k + 1), {d.box.x + b.x - 3, d.box.y + b.y - 3, b.w + 6, b.h + 6},
                               outline(Shape::Ellipse, 0xe8a0b0, "cherry " + std::to_string(k + 1), 10)});
    }
    return out;
}

}  // namespace

namespace esc::rt {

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
        L.flags = join({suffixed(items, "_taken"), suffixed(items, "_hitted"), {"cherry9_hitted"}, numbered("check", 1, 11)});

        // ---- views ----
        ViewRow p1{.view = 1, .kind = ViewKind::Main, .right = true, .caption = "The kitchen"};
        p1.hotspots = hotspots(1, {4, 5, 11, 12, 17, 18, 20, 21, 22, 28},
                               {"fruit bowl", "tea tin", "bread bin", "hanging basket", "cooker", "banana stand", "sink",
                                "tally slate", "letter lock", "colour strip"});
        ViewRow p2{.view = 2, .kind = ViewKind::Main, .left = true, .right = true, .caption = "The pantry"};
        p2.hotspots = hotspots(11, {6, 7, 13, 15, 23, 25, 27, 30},
                               {"flour sack", "jam shelf", "tally lock", "ball rack", "star jar", "red tin", "yellow tin", "crate"});
        ViewRow p3{.view = 3, .kind = ViewKind::Main, .left = true, .caption = "The garden room"};
        p3.hotspots = hotspots(19, {8, 9, 10, 14, 16, 19, 24, 26, 29, 31},
                               {"watering can", "flower pot", "apple tray", "bench", "colour lock", "river map", "bird table",
                                "green tin", "sky lock", "cherry plate"});
        // cherry 8 shows on the bird table from across the room
        const Box& table = p3.hotspots[6].box;
        p3.clips = {MirrorPiece{"cherry8", {table.x + table.w / 2 - 16, table.y + 50, 32, 32}, faint(cherry(8), 170)}};
        L.chain = {1, 2, 3};

        // ---- drop rules ----
        L.rules = {{.view = 10, .stem = "apple", .count = 6, .effect = {.play = true}},
                   {.view = 15, .stem = "ball", .count = 4, .effect = {.play = true}},
                   {.view = 18, .stem = "banana", .count = 2, .effect = {.play = true}},
                   {.view = 31, .stem = "cherry", .count = 8, .effect = {.set = "cherry9_hitted", .go = 32}}};

        // ---- locks and their clues ----
        // the letter lock and the river map
        ViewRow p19 = closeUp(19, 3, "A river map",
                              {ArtPiece{"map", {170, 80, 460, 250}, paper("")},
                               ArtPiece{"maphead", {170, 90, 460, 40}, paper("the river's name opens the letter lock", 20)},
                               ArtPiece{"river", {200, 150, 400, 110}, paper("R  I  V  E  R", 60)}},
                              "check1");
        ViewRow p22 = closeUp(22, 1, "The letter lock: tap a wheel to turn it",
                              cherryLock({.name = "letterlock", .answers = {18, 9, 22, 5, 18}, .gates = {"check1"}, .solved = "check2",
                                          .reward = "cherry4"},
                                         lettersFrom('A', 26)));
        // the tally lock and its slate
        ViewRow p21 = closeUp(21, 1, "A tally slate",
                              {ArtPiece{"slate", {180, 80, 440, 250}, thing(Shape::Rect, 0x2a2e30)},
                               ArtPiece{"slatehead", {180, 90, 440, 40}, label("for the tally lock, left to right", 20)},
                               ArtPiece{"tally1", {200, 160, 120, 120}, label("||||", 44)},
                               ArtPiece{"tally2", {330, 160, 150, 120}, label("||||| ||", 44)},
                               ArtPiece{"tally3", {490, 160, 110, 120}, label("|||||", 44)}},
                              "check3");
        ViewRow p13 = closeUp(13, 2, "The tally lock: tap a wheel to turn it",
                              cherryLock({.name = "tallylock", .answers = {4, 7, 5}, .gates = {"check3"}, .solved = "check4",
                                          .reward = "cherry5"},
                                         numbersTo(9)));
        // the sky lock and the star jar
        ViewRow p23 = closeUp(23, 2, "A star jar",
                              {ArtPiece{"jar", {150, 70, 500, 270}, looks::make(Shape::RoundRect, 0x1a2240, 0x8090a0)},
                               ArtPiece{"jarhead", {150, 76, 500, 34}, label("count them for the sky lock", 18)},
                               ArtPiece{"starsname", {160, 136, 80, 30}, label("stars", 16)},
                               ArtPiece{"moonsname", {160, 246, 80, 30}, label("moons", 16)}},
                              "check5");
        add(p23.clips, spread("star", std::vector<Look>(7, looks::make(Shape::Star, 0xf4e070, 0x6a5a10)), 240, 400, 126, 48, 48));
        add(p23.clips, spread("moon", std::vector<Look>(5, looks::make(Shape::Ellipse, 0xe8e8f0, 0x808090)), 240, 300, 238, 46, 46));
        ViewRow p29 = closeUp(29, 3, "The sky lock: tap a wheel to turn it",
                              cherryLock({.name = "skylock", .answers = {7, 5}, .gates = {"check5"}, .solved = "check6",
                                          .reward = "cherry6"},
                                         numbersTo(9), {"stars", "moons"}));
        // the colour lock: three tins and the strip that orders them
        ViewRow p25 = closeUp(25, 2, "A red tin", colourTin(0xd8342c, "red", "7"), "check7");
        ViewRow p26 = closeUp(26, 3, "A green tin", colourTin(0x3f9f4f, "green", "9"), "check8");
        ViewRow p27 = closeUp(27, 2, "A yellow tin", colourTin(0xe8c830, "yellow", "5"), "check9");
        ViewRow p28 = closeUp(28, 1, "A colour strip",
                              spread("stripe", {swatch(0xd8342c, "red", 0x101010, 20), swatch(0x3f9f4f, "green", 0x101010, 20),
                                                swatch(0xe8c830, "yellow", 0x101010, 20)},
                                     120, 560, 130, 130, 160),
                              "check10");
        p28.clips.insert(p28.clips.begin(), ArtPiece{"striphead", {120, 70, 560, 36}, label("the colour lock, left to right")});
        ViewRow p16 = closeUp(16, 3, "The colour lock: tap a wheel to turn it",
                              cherryLock({.name = "colourlock", .answers = {7, 9, 5}, .gates = {"check7", "check8", "check9", "check10"},
                                          .solved = "check11", .reward = "cherry7"},
                                         numbersTo(9)));

        // ---- the other clips ----
        const Look wood = looks::board("");
        ViewRow p4 = lying(4, 1, "The fruit bowl", "apple1", apple(1), thing(Shape::Ellipse, 0xd8d0c0));
        ViewRow p5 = lying(5, 1, "The tea tin", "ball1", ball(1), thing(Shape::RoundRect, 0x8a9098));
        ViewRow p11 = lying(11, 1, "The bread bin", "apple2", apple(2), wood);
        ViewRow p12 = lying(12, 1, "The hanging basket", "banana1", banana(1), thing(Shape::RoundRect, 0xb08a50));
        ViewRow p17 = lying(17, 1, "The cooker", "apple3", apple(3), thing(Shape::Rect, 0x3a3a40));
        ViewRow p20 = lying(20, 1, "The sink", "ball2", ball(2), thing(Shape::Rect, 0xc8d0d8));
        ViewRow p6 = lying(6, 2, "The flour sack", "apple4", apple(4), thing(Shape::RoundRect, 0xe8e0c8));
        ViewRow p7 = lying(7, 2, "The jam shelf", "ball3", ball(3), wood);
        ViewRow p30 = lying(30, 2, "The crate", "banana2", banana(2), wood);
        ViewRow p8 = lying(8, 3, "The watering can", "apple5", apple(5), thing(Shape::RoundRect, 0x4f7a5a));
        ViewRow p9 = lying(9, 3, "The flower pot", "ball4", ball(4), thing(Shape::RoundRect, 0xa0522d));
        ViewRow p14 = lying(14, 3, "The bench", "apple6", apple(6), wood);
        ViewRow p24 = lying(24, 3, "The bird table", "cherry8", cherry(8), wood);
        ViewRow p10 = closeUp(10, 3, "The apple tray: six apples", fruitBoard("apple", 6, "cherry1"));
        ViewRow p15 = closeUp(15, 2, "The ball rack: four balls", fruitBoard("ball", 4, "cherry2"));
        ViewRow p18 = closeUp(18, 1, "The banana stand: two bananas", fruitBoard("banana", 2, "cherry3"));
        DoorPiece plate = cherryDoor("door1", "cherry plate");
        ViewRow p31 = closeUp(31, 3, "The cherry plate: eight cherries", {plate});
        add(p31.clips, cherrySockets(plate));
        ViewRow p32{.view = 32, .kind = ViewKind::Final, .back = true, .escape = {{"cherry9_hitted"}, ""}, .caption = "The way out"};
        p32.clips = {cherryDoor("fdoor", "the door")};

        L.views = {p1,  p2,  p3,  p4,  p5,  p6,  p7,  p8,  p9,  p10, p11, p12, p13, p14, p15, p16,
                   p17, p18, p19, p20, p21, p22, p23, p24, p25, p26, p27, p28, p29, p30, p31, p32};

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

ESCAPE_LEVEL_PACKAGE(esc::rt::ilvermoss)
