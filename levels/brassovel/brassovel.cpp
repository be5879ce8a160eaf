// Brassovel: a hall, a parlour and a workshop. Four wheel locks, a drawer and a row of
// colour keys give six icons; the icon board gives the piece that opens the door.
#include "runtime/authoring.h"
#include "runtime/level_package.h"

namespace {
using namespace esc;
using namespace esc::rt;
using namespace esc::rt::authoring;

// A sheet of paper with a heading and a large line to read.
std::vector<Piece> note(const std::string& heading, const std::string& body, int bodySize = 44) {
    return {ArtPiece{"sheet", {200, 90, 400, 220}, paper("")},
            ArtPiece{"sheethead", {200, 90, 400, 44}, paper(heading, 20)},
            ArtPiece{"sheetbody", {220, 160, 360, 120}, paper(body, bodySize)}};
}

// A wheel lock's close-up: its name over it, so the clues that name it can be matched.
// The four locks stand alike: wheels of 80 x 80, the reward above them.
ViewRow lockView(int view, int backTo, const std::string& caption, const std::string& title, LockPiece row, uint32_t fill) {
    return closeUp(view, backTo, caption,
                   {ArtPiece{"locktitle", {150, 66, 500, 36}, label(title)},
                    wheelLock(std::move(row), {.box = {150, 110, 500, 210}, .wheelW = 80, .wheelH = 80, .rewardBox = {215, 70, 70, 70},
                                               .fill = fill})});
}

// The candles the colour keys count, one colour per key.
struct Candle {
    const char* name;
    uint32_t fill, text;
};
constexpr Candle kRed{"red", 0xd03a30, 0xffffff}, kBlue{"blue", 0x3a60d0, 0xffffff}, kGreen{"green", 0x3f9f4f, 0xffffff},
    kYellow{"yellow", 0xe8c830, 0x101010}, kWhite{"white", 0xf4f4f0, 0x101010}, kBlack{"black", 0x202020, 0xf0f0f0};

ViewRow candleView(int view, int backTo, const std::string& caption, std::vector<Candle> candles, const std::string& clue) {
    std::vector<Look> looks;
    for (auto& c : candles)
        looks.push_back(looks::make(Shape::RoundRect, c.fill, 0x2e2012, std::string(c.name) + " candle", 14, c.text));
    ViewRow r = closeUp(view, backTo, caption, {ArtPiece{"top", {180, 290, 440, 30}, looks::make(Shape::Rect, 0x7a5a3a, 0x2e2012)}}, clue);
    add(r.clips, spread("candle", looks, 180, 440, 90, 90, 200));
    return r;
}

// The exit door and door1 of p27 show the one piece slot the same way.
DoorPiece pieceDoor(const std::string& name) {
    return exitDoor(name, {"piece1"}, {290, 70, 220, 270}, {{80, 40, 60, 60}}, {.win = 10, .last = 50}, looks::door("exit door"));
}

}  // namespace

const LevelData& brassovel() {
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
        auto grid = [](int i) { return cell(i, 4, {75, 80, 155, 110}, 165, 140); };
        ViewRow p1{.view = 1, .kind = ViewKind::Main, .right = true, .caption = "The hall"};
        p1.hotspots = {{"mv1", 6, grid(0), "a note"},      {"mv2", 7, grid(1), "copper lock"},
                       {"mv3", 8, grid(2), "a card"},      {"mv4", 11, grid(3), "silver lock"},
                       {"mv5", 12, grid(4), "a calendar"}, {"mv6", 16, grid(5), "a chart"},
                       {"mv7", 18, grid(6), "mantelpiece"}, {"mv8", 19, grid(7), "window sill"}};
        ViewRow p2{.view = 2, .kind = ViewKind::Main, .left = true, .right = true, .caption = "The parlour"};
        p2.hotspots = {{"mv9", 4, grid(0), "a letter"},     {"mv10", 9, grid(1), "a postcard"},
                       {"mv11", 13, grid(2), "number lock"}, {"mv12", 14, grid(3), "a desk"},
                       {"mv13", 20, grid(4), "side table"},  {"mv14", 21, grid(5), "lamp stand"},
                       {"mv15", 25, grid(6), "colour keys"}, {"mv16", 27, grid(7), "exit door"}};
        ViewRow p3{.view = 3, .kind = ViewKind::Main, .left = true, .caption = "The workshop"};
        p3.hotspots = {{"mv17", 5, grid(0), "a scrap of paper"}, {"mv18", 10, grid(1), "a ticket"},
                       {"mv19", 15, grid(2), "a painting"},      {"mv20", 17, grid(3), "sun lock"},
                       {"mv21", 22, grid(4), "wall shelf"},      {"mv22", 23, grid(5), "tool chest"},
                       {"mv23", 24, grid(6), "workbench"},       {"mv24", 26, grid(7), "icon board"}};
        L.chain = {1, 2, 3};

        // ---- drop rules ----
        L.rules = {{.view = 26, .stem = "icon", .count = 6, .effect = {.play = true}},
                   {.view = 27, .item = "piece1", .effect = {.show = true, .go = 28}}};

        // ---- locks and their clues ----
        // the copper lock: one wheel on each of three notes
        ViewRow p6 = closeUp(6, 1, "A note", note("copper lock, first wheel", "3   _   _"), "check3");
        ViewRow p4 = closeUp(4, 2, "A letter", note("copper lock, second wheel", "_   2   _"), "check1");
        ViewRow p5 = closeUp(5, 3, "A scrap of paper", note("copper lock, third wheel", "_   _   3"), "check2");
        ViewRow p7 = lockView(7, 1, "The copper lock: tap a wheel to turn it", "copper lock",
                              {.name = "copperlock", .answers = {3, 2, 3}, .gates = {"check1", "check2", "check3"}, .solved = "check4",
                               .reward = "icon1", .symbols = {numbersTo(6)}}, 0xa0603a);
        // the silver lock
        ViewRow p8 = closeUp(8, 1, "A card", note("silver lock, first wheel", "10   _   _"), "check5");
        ViewRow p9 = closeUp(9, 2, "A postcard", note("silver lock, second wheel", "_   6   _"), "check6");
        ViewRow p10 = closeUp(10, 3, "A ticket", note("silver lock, third wheel", "_   _   7"), "check7");
        ViewRow p11 = lockView(11, 1, "The silver lock: tap a wheel to turn it", "silver lock",
                               {.name = "silverlock", .answers = {10, 6, 7}, .gates = {"check5", "check6", "check7"}, .solved = "check8",
                                .reward = "icon2", .symbols = {numbersTo(12)}}, 0x8a9098);
        // the number lock: a wheel left on 1 is not turned
        ViewRow p12 = closeUp(12, 1, "A calendar", note("number lock", "12   5   1   6"), "check9");
        ViewRow p13 = lockView(13, 2, "The number lock: tap a wheel to turn it", "number lock",
                               {.name = "numberlock", .answers = {12, 5, 1, 6}, .gates = {"check9"}, .solved = "check10",
                                .reward = "icon3", .symbols = {numbersTo(12)}}, 0x4a5a7a);
        // the sun lock: the painting's order, the chart's numbers
        ViewRow p15 = closeUp(15, 3, "A painting",
                              {ArtPiece{"canvas", {120, 80, 560, 250}, looks::make(Shape::Rect, 0x1f2a4a, 0x6b4f2e)},
                               ArtPiece{"canvashead", {120, 86, 560, 36}, label("sun lock: left to right")},
                               ArtPiece{"star", {170, 150, 130, 130}, looks::make(Shape::Star, 0xf0e070, 0x5a4a10, "star", 16)},
                               ArtPiece{"moon", {335, 150, 130, 130}, looks::make(Shape::Ellipse, 0xd8dce8, 0x5a5a70, "moon", 16)},
                               ArtPiece{"sun", {500, 150, 130, 130}, looks::make(Shape::Ellipse, 0xf0a030, 0x8a4a10, "sun", 16)}},
                              "check11");
        ViewRow p16 = closeUp(16, 1, "A chart", note("sun lock", "sun 6   star 7   moon 8", 30), "check12");
        ViewRow p17 = lockView(17, 3, "The sun lock: tap a wheel to turn it", "sun lock",
                               {.name = "sunlock", .answers = {7, 8, 6}, .gates = {"check11", "check12"}, .solved = "check13",
                                .reward = "icon5", .symbols = {numbersTo(9)}}, 0xa08030);
        // the colour keys: every candle in the house counts
        ViewRow p18 = candleView(18, 1, "The mantelpiece", {kRed, kWhite}, "check14");
        ViewRow p19 = candleView(19, 1, "The window sill", {kBlack, kGreen}, "check15");
        ViewRow p20 = candleView(20, 2, "A side table", {kWhite, kBlue}, "check16");
        ViewRow p21 = candleView(21, 2, "A lamp stand", {kBlack}, "check17");
        ViewRow p22 = candleView(22, 3, "A wall shelf", {kRed, kWhite}, "check18");
        ViewRow p23 = candleView(23, 3, "A tool chest", {kGreen, kBlack}, "check19");
        ViewRow p24 = candleView(24, 3, "A workbench", {kYellow, kWhite}, "check20");
        ViewRow p25 = closeUp(
            25, 2, "The colour keys",
            {ArtPiece{"keyshead", {100, 66, 600, 56}, paper("tap each colour once for every candle of that colour in the house", 16)},
             wheelLock({.name = "colourkeys", .kind = LockKind::Counter, .answers = {2, 1, 2, 1, 4, 3}, .gates = numbered("check", 14, 20),
                        .solved = "check21", .reward = "icon6",
                        .symbols = {{"red", "blue", "green", "yellow", "white", "black"}}},
                       {.box = {120, 130, 560, 190}, .wheelW = 76, .wheelH = 76, .rewardBox = {245, 60, 70, 70}, .fill = 0x3a3a44})});

        // ---- the other clips ----
        ViewRow p14 = closeUp(14, 2, "A desk",
                              {ArtPiece{"desk", {180, 290, 440, 30}, looks::make(Shape::Rect, 0x6b4f2e, 0x2e2012)},
                               ClickPiece{.name = "drawer", .hit = 1, .frames = 2, .reward = "icon4", .sound = TapSound::OnTap,
                                          .box = {260, 90, 280, 200}, .tap = {20, 20, 240, 60}, .rewardBox = {105, 120, 70, 70},
                                          .look = looks::board("drawer: pull the handle")}});
        ViewRow p26 = closeUp(26, 3, "The icon board: six icons",
                              withSockets({.stem = "icon", .count = 6, .reward = "piece1", .box = {130, 100, 540, 230},
                                           .slots = row(6, 60, 60, 540, 30), .rewardBox = {235, 130, 70, 70},
                                           .look = looks::board("icon board")}));
        ViewRow p27 = closeUp(27, 2, "The exit door: it wants a piece", {pieceDoor("door1")});
        ViewRow p28{.view = 28, .kind = ViewKind::Final, .escape = {{"piece1_hitted"}, ""}, .caption = "The way out"};
        p28.clips = {pieceDoor("fdoor")};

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
        return L;
    }();
    return L;
}

ESCAPE_LEVEL_PACKAGE(brassovel)
