// Brassovel: a hall, a parlour and a workshop. Four wheel locks, a drawer and a row of
// colour keys give six icons; the icon board gives the piece that opens the door.
#include "runtime/authoring.h"
#include "runtime/level_package.h"

namespace {
using namespace esc;
using namespace esc::rt;
using namespace esc::rt::authoring;

// This room's pictures (art/brassovel/NAME), and the set's where NAME names its folder.
const RoomArt A{"brassovel", looks::art(0xffffff)};

// A sheet of paper with a heading and a large line to read, on the wall of its room.
std::vector<Piece> note(const std::string& heading, const std::string& body, int bodySize, const std::string& sheet) {
    // Without a sheet name the drawn paper stands in for a picture. Heading and body lie within
    // the sheet's box, which spans x 200 to 600 and y 90 to 310, so a longer text needs a smaller
    // bodySize, not a wider box.
    return {ArtPiece{"sheet", {200, 90, 400, 220}, sheet.empty() ? paper("") : A.pic(sheet)}, ArtPiece{"sheethead", {200, 100, 400, 44}, writing(heading, 20)},
            ArtPiece{"sheetbody", {220, 160, 360, 120}, writing(body, bodySize)}};
}

// Builds a clue to read, as a close-up of note() pieces. clue is the check flag of this view, and
// the lock that the note belongs to names the same flag among its gates. backTo is the main view
// whose hotspot leads here.
ViewRow noteView(int view, int backTo, const std::string& caption, const std::string& heading, const std::string& body,
                 const std::string& clue, const std::string& wall, const std::string& sheet = "", int bodySize = 44) {
    ViewRow r = closeUp(view, backTo, caption, note(heading, body, bodySize, sheet), clue);
    // Set after closeUp has made the row, so that the picture of the room's wall is the one that
    // counts.
    r.look = A.pic(wall);
    return r;
}

// Keeps what lockLook sets up for the fill and changes only the picture, so the wheel locks and
// the colour keys share one body in different colours.
Look lockBody(uint32_t fill) {
    Look l = lockLook(fill);
    l.art = "set-b/lock-body";
    return l;
}

// A wheel lock's close-up: its name over it, so the clues that name it can be matched.
// The four locks stand alike: wheels of 80 x 80, the reward above them.
ViewRow lockView(int view, int backTo, const std::string& caption, const std::string& title, LockPiece row, uint32_t fill,
                 const std::string& wall) {
    // row is this function's own copy, so its look can be set and the whole then moved into
    // wheelLock without touching the caller's. A look given by the caller would be replaced here.
    row.look = lockBody(fill);
    ViewRow r = closeUp(view, backTo, caption,
                        {ArtPiece{"locktitle", {150, 66, 500, 36}, label(title)},
                         wheelLock(std::move(row), {.box = {150, 110, 500, 210}, .wheelW = 80, .wheelH = 80,
                                                    .rewardBox = {215, 70, 70, 70}})});
    r.look = A.pic(wall);
    return r;
}

// The candles the colour keys count, one colour per key, each with its flame.
constexpr uint32_t kRed = 0xd03a30, kBlue = 0x3a60d0, kGreen = 0x3f9f4f, kYellow = 0xe8c830, kWhite = 0xf4f4f0,
                   kBlack = 0x383838;

// Shows one candle for each entry of candles, in the order given, so a colour listed twice gives
// two candles. These lists are what the player counts for the colour keys. top picks the picture
// of the furniture: "mantel" gives "top-mantel".
ViewRow candleView(int view, int backTo, const std::string& caption, std::vector<uint32_t> candles, const std::string& clue,
                   const std::string& wall, const std::string& top) {
    std::vector<Look> wax;
    for (auto c : candles) {
        Look l = A.pic("set-b/candle");
        // All candles use one picture; tint together with fill gives each its colour.
        l.tint = true;
        l.fill = Color::rgb(c);
        wax.push_back(l);
    }
    ViewRow r = closeUp(view, backTo, caption, {ArtPiece{"top", {150, 286, 500, 110}, A.pic("top-" + top)}}, clue);
    auto lit = spread("candle", wax, 180, 440, 96, 90, 190);
    add(r.clips, lit);
    // The flames are placed from the boxes spread gave the candles, so they follow when the
    // spacing changes. A candle at x = 200 and 90 wide has its middle at 245, and a flame 40 wide
    // then starts at 225. The height is fixed at 90. std::get relies on each piece from spread
    // being an ArtPiece and throws otherwise.
    for (size_t k = 0; k < lit.size(); ++k) {  // each flame on its wick
        const Box& c = std::get<ArtPiece>(lit[k]).box;
        r.clips.push_back(ArtPiece{"flame" + std::to_string(k + 1), {c.x + c.w / 2 - 20, 90, 40, 40}, A.pic("set-b/flame")});
    }
    r.look = A.pic(wall);
    return r;
}

// The exit door and door1 of p27 show the one piece slot the same way; the door opens as it plays.
DoorPiece pieceDoor(const std::string& name) {
    // Only the name differs between the two doors. The slot for piece1, the box and the frame
    // numbers are written once here, so the door looks the same when the game goes from view 27 to
    // view 28.
    return exitDoor(name, {"piece1"}, {290, 70, 220, 270}, {{80, 40, 60, 60}}, {.win = 10, .last = 50},
                    states(A.pic("set-b/door-piece-closed"), "set-b/door-piece-closed", "set-b/door-piece-open", 51));
}

}  // namespace

const LevelData& brassovel() {
    // The data is built by this lambda on the first call and kept; later calls return the same
    // object. The L inside the lambda is a separate local that becomes the static one when it is
    // returned.
    static const LevelData L = [] {
        LevelData L;
        L.number = ESCAPE_LEVEL_NUMBER;  // from its registration line in levels/CMakeLists.txt
        L.name = "Brassovel";
        L.title = "Brassovel";
        L.instructions = instructions("Escape from the house of Brassovel.",
                                      {"Four locks, a drawer and the colour keys hold six icons;",
                                       "the icon board gives the piece that opens the door."});
        L.options.moregamesOnScore = true;
        L.options.plainPlayAgain = false;

        // ---- flags ----
        L.flags = join({takenAndHitted({"icon1", "icon2", "icon3", "icon4", "icon5", "icon6", "piece1"}), {"hit1"}, numbered("check", 1, 21)});

        // ---- views ----
        // each thing stands where it would in the room, clear of the top bar and the arrows
        ViewRow p1{.view = 1, .kind = ViewKind::Main, .right = true, .caption = "The hall", .look = A.pic("hall")};
        // The number after each name is the view the hotspot opens, and that view's backTo has to
        // name the view the hotspot stands in. mv1 opens view 6, and noteView(6, 1, ...) leads
        // back to view 1.
        p1.hotspots = {{"mv1", 6, {178, 100, 60, 70}, "a note", "set-b/note"},        {"mv2", 7, {84, 252, 104, 100}, "copper lock", "set-b/lock-copper"},
                       {"mv3", 8, {606, 250, 76, 52}, "a card", "set-b/card"},         {"mv4", 11, {198, 268, 86, 86}, "silver lock", "set-b/lock-silver"},
                       {"mv5", 12, {80, 92, 72, 86}, "a calendar", "set-b/calendar"},      {"mv6", 16, {352, 84, 116, 78}, "a chart", "set-b/chart"},
                       {"mv7", 18, {300, 168, 220, 200}, "mantelpiece", "brassovel/fireplace"}, {"mv8", 19, {580, 84, 140, 160}, "window sill", "brassovel/window"}};
        ViewRow p2{.view = 2, .kind = ViewKind::Main, .left = true, .right = true, .caption = "The parlour", .look = A.pic("parlour")};
        // The hotspot names run on from the hall: mv9 to mv16 here, mv17 to mv24 in the workshop.
        // Together the 24 hotspots open views 4 to 27, each once.
        p2.hotspots = {{"mv9", 4, {96, 96, 90, 64}, "a letter", "set-b/letter"},          {"mv10", 9, {204, 92, 90, 66}, "a postcard", "set-b/postcard"},
                       {"mv11", 13, {296, 272, 88, 88}, "number lock", "set-b/lock-blue"},   {"mv12", 14, {80, 200, 200, 160}, "a desk", "brassovel/desk"},
                       {"mv13", 20, {400, 240, 112, 122}, "side table", "brassovel/side-table"},  {"mv14", 21, {530, 124, 90, 234}, "lamp stand", "brassovel/lamp-stand"},
                       {"mv15", 25, {330, 112, 132, 80}, "colour keys", "brassovel/colour-keys"},  {"mv16", 27, {630, 112, 104, 172}, "exit door", "set-b/exit-piece"}};
        ViewRow p3{.view = 3, .kind = ViewKind::Main, .left = true, .caption = "The workshop", .look = A.pic("workshop")};
        p3.hotspots = {{"mv17", 5, {96, 94, 66, 58}, "a scrap of paper", "set-b/scrap"}, {"mv18", 10, {176, 100, 84, 46}, "a ticket", "set-b/ticket"},
                       {"mv19", 15, {290, 92, 144, 108}, "a painting", "brassovel/painting"},    {"mv20", 17, {520, 264, 96, 96}, "sun lock", "set-b/lock-gold"},
                       {"mv21", 22, {460, 110, 160, 78}, "wall shelf", "brassovel/wall-shelf"},    {"mv22", 23, {78, 228, 140, 130}, "tool chest", "brassovel/tool-chest"},
                       {"mv23", 24, {236, 210, 264, 152}, "workbench", "brassovel/workbench"},    {"mv24", 26, {632, 104, 100, 110}, "icon board", "brassovel/icon-board"}};
        // The three main views from left to right. It matches their arrows: the hall has only a
        // right one, the parlour both, the workshop only a left one.
        L.chain = {1, 2, 3};

        // ---- items ----
        L.itemArt = {{.item = "icon", .art = "set-b/medallion"}, {.item = "piece1", .art = "set-b/piece-gold"}};

        // ---- drop rules ----
        L.rules = {{.view = 26, .stem = "icon", .count = 6, .effect = {.play = true}},
                   {.view = 27, .item = "piece1", .effect = {.show = true, .go = 28}}};

        // ---- locks and their clues ----
        // the copper lock: one wheel on each of three notes
        ViewRow p6 = noteView(6, 1, "A note", "copper lock, first wheel", "3   _   _", "check3", "hall-wall");
        // The check numbers follow the view numbers, not the wheels: views 4, 5 and 6 have check1,
        // check2 and check3, while the first wheel's note is view 6.
        ViewRow p4 = noteView(4, 2, "A letter", "copper lock, second wheel", "_   2   _", "check1", "parlour-wall", "set-b/sheet-letter");
        ViewRow p5 = noteView(5, 3, "A scrap of paper", "copper lock, third wheel", "_   _   3", "check2", "workshop-wall", "set-b/sheet-scrap");
        // The answers are in wheel order: 3 from the note in the hall, 2 from the letter in the
        // parlour, 3 from the scrap in the workshop. An answer has to be among the symbols, here
        // the numbers up to 6.
        ViewRow p7 = lockView(7, 1, "The copper lock: tap a wheel to turn it", "copper lock",
                              {.name = "copperlock", .answers = {3, 2, 3}, .gates = {"check1", "check2", "check3"}, .solved = "check4",
                               .reward = "icon1", .symbols = {numbersTo(6)}}, 0xc07a48, "hall-wall");
        // the silver lock
        ViewRow p8 = noteView(8, 1, "A card", "silver lock, first wheel", "10   _   _", "check5", "hall-wall", "set-b/sheet-card");
        ViewRow p9 = noteView(9, 2, "A postcard", "silver lock, second wheel", "_   6   _", "check6", "parlour-wall", "set-b/sheet-postcard");
        ViewRow p10 = noteView(10, 3, "A ticket", "silver lock, third wheel", "_   _   7", "check7", "workshop-wall", "set-b/sheet-ticket");
        // Worked like the copper lock, with 10 from the card, 6 from the postcard and 7 from the
        // ticket. The 10 is why the wheels need more numbers than the copper lock's six.
        ViewRow p11 = lockView(11, 1, "The silver lock: tap a wheel to turn it", "silver lock",
                               {.name = "silverlock", .answers = {10, 6, 7}, .gates = {"check5", "check6", "check7"}, .solved = "check8",
                                .reward = "icon2", .symbols = {numbersTo(12)}}, 0xb8c0c8, "hall-wall");
        // the number lock: a wheel left on 1 is not turned
        ViewRow p12 = noteView(12, 1, "A calendar", "number lock", "12   5   1   6", "check9", "hall-wall", "set-b/sheet-calendar");
        // One clue gives all four wheels, so check9 is the only gate. The 12 is the highest number
        // on these wheels, so numbersTo(12) cannot be made shorter.
        ViewRow p13 = lockView(13, 2, "The number lock: tap a wheel to turn it", "number lock",
                               {.name = "numberlock", .answers = {12, 5, 1, 6}, .gates = {"check9"}, .solved = "check10",
                                .reward = "icon3", .symbols = {numbersTo(12)}}, 0x5a70a0, "parlour-wall");
        // the sun lock: the painting's order, the chart's numbers
        ViewRow p15 = closeUp(15, 3, "A painting",
                              {ArtPiece{"canvas", {120, 80, 560, 250}, A.pic("canvas")},
                               ArtPiece{"canvashead", {120, 90, 560, 30}, label("sun lock: left to right")},
                               ArtPiece{"star", {170, 140, 130, 130}, A.pic("set-b/star")},
                               ArtPiece{"moon", {335, 140, 130, 130}, A.pic("set-b/moon")},
                               ArtPiece{"sun", {500, 140, 130, 130}, A.pic("set-b/sun")}},
                              "check11");
        p15.look = A.pic("workshop-wall");
        // The chart lists its signs in another order than the painting, so neither clue is enough
        // alone. The line is longer than those on the other notes, hence the text size of 30 in
        // place of the usual 44.
        ViewRow p16 = noteView(16, 1, "A chart", "sun lock", "sun 6   star 7   moon 8", "check12", "hall-wall", "set-b/sheet-card", 30);
        // The painting shows star, moon, sun from left to right, and the chart says star 7, moon
        // 8, sun 6, which makes 7 8 6. Moving a sign in the painting changes the answers. The
        // reward is icon5 because icon4 lies in the desk drawer.
        ViewRow p17 = lockView(17, 3, "The sun lock: tap a wheel to turn it", "sun lock",
                               {.name = "sunlock", .answers = {7, 8, 6}, .gates = {"check11", "check12"}, .solved = "check13",
                                .reward = "icon5", .symbols = {numbersTo(9)}}, 0xd0a040, "workshop-wall");
        // the colour keys: every candle in the house counts
        ViewRow p18 = candleView(18, 1, "The mantelpiece", {kRed, kWhite}, "check14", "hall-mantel", "mantel");
        // A change to the candles in any of these seven views also changes the answers of the
        // colour keys in view 25 and step 6 of the walkthrough.
        ViewRow p19 = candleView(19, 1, "The window sill", {kBlack, kGreen}, "check15", "hall-wall", "sill");
        ViewRow p20 = candleView(20, 2, "A side table", {kWhite, kBlue}, "check16", "parlour-wall", "side-table");
        ViewRow p21 = candleView(21, 2, "A lamp stand", {kBlack}, "check17", "parlour-wall", "lamp-stand");
        ViewRow p22 = candleView(22, 3, "A wall shelf", {kRed, kWhite}, "check18", "workshop-wall", "wall-shelf");
        ViewRow p23 = candleView(23, 3, "A tool chest", {kGreen, kBlack}, "check19", "workshop-wall", "tool-chest");
        ViewRow p24 = candleView(24, 3, "A workbench", {kYellow, kWhite}, "check20", "workshop-wall", "workbench");
        // The answers follow the order of the symbols and count the candles of views 18 to 24. Red
        // is in 18 and 22, so 2; blue in 20, so 1; green in 19 and 23, so 2; yellow in 24, so 1;
        // white in 18, 20, 22 and 24, so 4; black in 19, 21 and 23, so 3. That makes 13 candles in
        // all. The gates check14 to check20 are the flags of those same seven views.
        ViewRow p25 = closeUp(
            25, 2, "The colour keys",
            {ArtPiece{"keyshead", {100, 66, 600, 56}, paper("tap each colour once for every candle of that colour in the house", 16)},
             wheelLock({.name = "colourkeys", .kind = LockKind::Counter, .answers = {2, 1, 2, 1, 4, 3}, .gates = numbered("check", 14, 20),
                        .solved = "check21", .reward = "icon6",
                        .symbols = {{"red", "blue", "green", "yellow", "white", "black"}}, .look = lockBody(0x4a4a56)},
                       {.box = {120, 130, 560, 190}, .wheelW = 76, .wheelH = 76, .rewardBox = {245, 60, 70, 70}})});
        p25.look = A.pic("parlour-wall");

        // ---- the other clips ----
        ViewRow p14 = closeUp(14, 2, "A desk",
                              {ClickPiece{.name = "drawer", .hit = 1, .frames = 2, .reward = "icon4", .sound = TapSound::OnTap,
                                          .box = {240, 80, 320, 240}, .tap = {40, 46, 240, 70}, .rewardBox = {125, 112, 70, 70},
                                          .look = states(A.pic("desk-shut"), "brassovel/desk-shut", "brassovel/desk-open", 2)}});
        // The desk needs no clue: its drawer gives icon4 at a tap, so this icon can be had at any
        // time.
        p14.look = A.pic("parlour-floor");
        // The stem and count have to agree with the drop rule for view 26. The six icons come from
        // the four wheel locks, the drawer and the colour keys, and the board's reward, piece1, is
        // what the exit door asks for.
        ViewRow p26 = closeUp(26, 3, "The icon board: six icons",
                              {BoardPiece{.stem = "icon", .count = 6, .reward = "piece1", .box = {130, 100, 540, 230},
                                           .slots = row(6, 60, 60, 540, 30), .rewardBox = {235, 130, 70, 70},
                                           .look = A.pic("set-b/board")}});
        p26.look = A.pic("workshop-wall");
        // The name door1 sets this door apart from fdoor in the final view, which is built by the
        // same function.
        ViewRow p27 = closeUp(27, 2, "The exit door: it wants a piece", {pieceDoor("door1")});
        p27.look = A.pic("parlour-floor");
        // The final view, reached through the drop rule of view 27. Its escape condition names
        // piece1_hitted, so piece1 has to stay in the takenAndHitted list of the flags.
        ViewRow p28{.view = 28, .kind = ViewKind::Final, .escape = {{"piece1_hitted"}, ""}, .caption = "The way out",
                    .look = A.pic("parlour-floor")};
        p28.clips = {pieceDoor("fdoor")};

        // The rows above are built puzzle by puzzle, so p6 comes before p4 and p14 after p25. Here
        // they are put in the order of their view numbers, and a new view has to be added to this
        // list as well.
        L.views = {p1,  p2,  p3,  p4,  p5,  p6,  p7,  p8,  p9,  p10, p11, p12, p13, p14,
                   p15, p16, p17, p18, p19, p20, p21, p22, p23, p24, p25, p26, p27, p28};

        // ---- walkthrough ----
        L.walkthrough = {
            "1. Read the note (hall), the letter (parlour) and the scrap of paper",
            "   (workshop); set the copper lock in the hall to 3 2 3; take icon 1.",
            "2. Read the card (hall), the postcard (parlour) and the ticket",
            "   (workshop); set the silver lock in the hall to 10 6 7; take icon 2.",
            "3. Read the calendar in the hall; set the number lock in the parlour",
            "   to 12 5 1 6, leaving its third wheel untouched; take icon 3.",
            "4. Parlour: pull the desk drawer; take icon 4.",
            "5. See the painting (workshop) and the chart (hall): star moon sun is",
            "   7 8 6; set the sun lock in the workshop to it; take icon 5.",
            "6. Count the candles on the mantelpiece, window sill, side table, lamp",
            "   stand, wall shelf, tool chest and workbench. Colour keys in the",
            "   parlour: red 2, blue 1, green 2, yellow 1, white 4, black 3 taps;",
            "   take icon 6.",
            "7. Workshop: lay the six icons on the icon board; take the piece.",
            "8. Parlour: lay the piece in the exit door."};
        // The walkthrough repeats the answers as plain text, and nothing ties it to the lock rows.
        // A new answer for a lock has to be written in its clue, in the lock and in the
        // walkthrough; walkthrough_pages puts these same lines into the level's HTML page.
        return L;
    }();
    return L;
}

// Takes the name of the function above, the only one in this file outside the unnamed namespace.
ESCAPE_LEVEL_PACKAGE(brassovel)
