// Brassovel: a hall, a parlour and a workshop. Four wheel locks, a drawer and a row of
// colour keys give six icons; the icon board gives the piece that opens the door.
#include "runtime/looks.h"
#include "runtime/authoring.h"
#include "runtime/level_package.h"

namespace {
using namespace esc;
using namespace esc::rt;
using namespace esc::rt::authoring;

Look label(const std::string& text) { return looks::make(Shape::None, 0, 0, text, 18, 0xf4f0e6); }

// A sheet of paper with a heading and a large line to read.
std::vector<Piece> note(const std::string& heading, const std::string& body, int bodySize = 44) {
    return {ArtPiece{"sheet", {200, 90, 400, 220}, paper("")},
            ArtPiece{"sheethead", {200, 90, 400, 44}, paper(heading, 20)},
            ArtPiece{"sheetbody", {220, 160, 360, 120}, paper(body, bodySize)}};
}

// The four wheel locks open on the same frames: pointer on at 17, reward at 18.
LockPiece wheelLock(const std::string& name, std::vector<int> answers, std::vector<std::string> gates,
                    const std::string& solved, const std::string& reward, int wheelSymbols, uint32_t fill) {
    const Box box{150, 110, 500, 210};
    int n = int(answers.size());
    return LockPiece{.name = name,
                     .answers = std::move(answers),
                     .gates = std::move(gates),
                     .solved = solved,
                     .reward = reward,
                     .pointerOn = 17,
                     .box = box,
                     .inputs = row(n, 80, 80, box.w, 70),
                     .symbols = {numbersTo(wheelSymbols)},
                     .rewardBox = {box.w / 2 - 35, 70, 70, 70},
                     .look = looks::make(Shape::RoundRect, fill, 0x202428, "", 14, 0xf0f0f0)};
}

// A lock's close-up: its name over it, so the clues that name it can be matched.
ViewRow lockView(int view, int backTo, const std::string& caption, const std::string& title, LockPiece lock) {
    return closeUp(view, backTo, caption, {ArtPiece{"locktitle", {150, 66, 500, 36}, label(title)}, std::move(lock)});
}

// The candles the colour keys count, one colour per key.
struct Candle {
    const char* name;
    uint32_t fill, text;
};
constexpr Candle kRed{"red", 0xd03a30, 0xffffff}, kBlue{"blue", 0x3a60d0, 0xffffff}, kGreen{"green", 0x3f9f4f, 0xffffff},
    kYellow{"yellow", 0xe8c830, 0x101010}, kWhite{"white", 0xf4f4f0, 0x101010}, kBlack{"black", 0x202020, 0xf0f0f0};

ViewRow candleView(int view, int backTo, const std::string& caption, std::vector<Candle> candles, const std::string& clue) {
    ViewRow r = closeUp(view, backTo, caption, {ArtPiece{"top", {180, 290, 440, 30},
                                                         looks::make(Shape::Rect, 0x7a5a3a, 0x2e2012)}},
                        clue);
    auto at = row(int(candles.size()), 90, 200, 440, 0);
    for (size_t i = 0; i < candles.size(); ++i)
        r.clips.push_back(ArtPiece{"candle" + std::to_string(i + 1), {180 + at[i].x, 90, at[i].w, 200},
                                   looks::make(Shape::RoundRect, candles[i].fill, 0x2e2012,
                                               std::string(candles[i].name) + " candle", 14, candles[i].text)});
    return r;
}

// The exit door and door1 of p27 show the one piece slot the same way.
DoorPiece exitDoor(const std::string& name, const std::string& caption) {
    return DoorPiece{.name = name,
                     .slots = {"piece1"},
                     .jumpWhenFull = false,
                     .pointerOff = 3,
                     .hidesBack = true,
                     .winFrame = 10,
                     .pointerOn = 49,
                     .frames = 50,
                     .box = {290, 70, 220, 270},
                     .slotBoxes = {{80, 40, 60, 60}},
                     .look = looks::door(caption)};
}

}  // namespace

const LevelData& brassovel() {
    static const LevelData L = [] {
        LevelData L;
        L.number = 6;
        L.name = "Brassovel";
        L.title = "Brassovel";
        L.instructions = {"Escape from the house of Brassovel.",
                          "Tap things to look closer; tap an item to take it.",
                          "Drag items from the bar onto the place they belong.",
                          "Four locks, a drawer and the colour keys hold six icons;",
                          "the icon board gives the piece that opens the door."};
        L.flags = takenAndHitted({"icon1", "icon2", "icon3", "icon4", "icon5", "icon6", "piece1"});
        L.flags.push_back("hit1");
        for (auto& c : numbered("check", 1, 21)) L.flags.push_back(c);
        L.chain = {1, 2, 3};
        L.options.moregamesOnScore = true;
        L.options.plainPlayAgain = false;

        // ---- main views ----
        auto grid = [](int i) { return Box{75 + (i % 4) * 165.0, i < 4 ? 80.0 : 220.0, 155, 110}; };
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

        // ---- the copper lock: one wheel on each of three notes ----
        ViewRow p6 = closeUp(6, 1, "A note", note("copper lock, first wheel", "3   _   _"), "check3");
        ViewRow p4 = closeUp(4, 2, "A letter", note("copper lock, second wheel", "_   2   _"), "check1");
        ViewRow p5 = closeUp(5, 3, "A scrap of paper", note("copper lock, third wheel", "_   _   3"), "check2");
        ViewRow p7 = lockView(7, 1, "The copper lock: tap a wheel to turn it", "copper lock",
                              wheelLock("copperlock", {3, 2, 3}, {"check1", "check2", "check3"}, "check4", "icon1", 6,
                                        0xa0603a));

        // ---- the silver lock ----
        ViewRow p8 = closeUp(8, 1, "A card", note("silver lock, first wheel", "10   _   _"), "check5");
        ViewRow p9 = closeUp(9, 2, "A postcard", note("silver lock, second wheel", "_   6   _"), "check6");
        ViewRow p10 = closeUp(10, 3, "A ticket", note("silver lock, third wheel", "_   _   7"), "check7");
        ViewRow p11 = lockView(11, 1, "The silver lock: tap a wheel to turn it", "silver lock",
                               wheelLock("silverlock", {10, 6, 7}, {"check5", "check6", "check7"}, "check8", "icon2", 12,
                                         0x8a9098));

        // ---- the number lock: a wheel left on 1 is not turned ----
        ViewRow p12 = closeUp(12, 1, "A calendar", note("number lock", "12   5   1   6"), "check9");
        ViewRow p13 = lockView(13, 2, "The number lock: tap a wheel to turn it", "number lock",
                               wheelLock("numberlock", {12, 5, 1, 6}, {"check9"}, "check10", "icon3", 12, 0x4a5a7a));

        // ---- the drawer ----
        ViewRow p14 = closeUp(14, 2, "A desk",
                              {ArtPiece{"desk", {180, 290, 440, 30}, looks::make(Shape::Rect, 0x6b4f2e, 0x2e2012)},
                               ClickPiece{.name = "drawer", .hit = 1, .frames = 2, .reward = "icon4", .sound = TapSound::OnTap,
                                          .box = {260, 90, 280, 200}, .tap = {20, 20, 240, 60}, .rewardBox = {105, 120, 70, 70},
                                          .look = looks::board("drawer: pull the handle")}});

        // ---- the sun lock: the painting's order, the chart's numbers ----
        ViewRow p15 = closeUp(15, 3, "A painting",
                              {ArtPiece{"canvas", {120, 80, 560, 250}, looks::make(Shape::Rect, 0x1f2a4a, 0x6b4f2e)},
                               ArtPiece{"canvashead", {120, 86, 560, 36}, label("sun lock: left to right")},
                               ArtPiece{"star", {170, 150, 130, 130}, looks::make(Shape::Star, 0xf0e070, 0x5a4a10, "star", 16)},
                               ArtPiece{"moon", {335, 150, 130, 130}, looks::make(Shape::Ellipse, 0xd8dce8, 0x5a5a70, "moon", 16)},
                               ArtPiece{"sun", {500, 150, 130, 130}, looks::make(Shape::Ellipse, 0xf0a030, 0x8a4a10, "sun", 16)}},
                              "check11");
        ViewRow p16 = closeUp(16, 1, "A chart", note("sun lock", "sun 6   star 7   moon 8", 30), "check12");
        ViewRow p17 = lockView(17, 3, "The sun lock: tap a wheel to turn it", "sun lock",
                               wheelLock("sunlock", {7, 8, 6}, {"check11", "check12"}, "check13", "icon5", 9, 0xa08030));

        // ---- the colour keys: every candle in the house counts ----
        ViewRow p18 = candleView(18, 1, "The mantelpiece", {kRed, kWhite}, "check14");
        ViewRow p19 = candleView(19, 1, "The window sill", {kBlack, kGreen}, "check15");
        ViewRow p20 = candleView(20, 2, "A side table", {kWhite, kBlue}, "check16");
        ViewRow p21 = candleView(21, 2, "A lamp stand", {kBlack}, "check17");
        ViewRow p22 = candleView(22, 3, "A wall shelf", {kRed, kWhite}, "check18");
        ViewRow p23 = candleView(23, 3, "A tool chest", {kGreen, kBlack}, "check19");
        ViewRow p24 = candleView(24, 3, "A workbench", {kYellow, kWhite}, "check20");
        const Box keysBox{120, 130, 560, 190};
        ViewRow p25 = closeUp(
            25, 2, "The colour keys",
            {ArtPiece{"keyshead", {100, 66, 600, 56}, paper("tap each colour once for every candle of that colour in the house", 16)},
             LockPiece{.name = "colourkeys",
                       .kind = LockKind::Counter,
                       .answers = {2, 1, 2, 1, 4, 3},
                       .gates = numbered("check", 14, 20),
                       .solved = "check21",
                       .reward = "icon6",
                       .pointerOn = 15,
                       .box = keysBox,
                       .inputs = row(6, 76, 76, keysBox.w, 70),
                       .symbols = {{"red", "blue", "green", "yellow", "white", "black"}},
                       .rewardBox = {keysBox.w / 2 - 35, 60, 70, 70},
                       .look = looks::make(Shape::RoundRect, 0x3a3a44, 0x202428, "", 14, 0xf0f0f0)}});

        // ---- the icon board, the door and the way out ----
        const BoardPiece board{.stem = "icon", .count = 6, .reward = "piece1", .frames = 17, .pointerOff = 2,
                               .soundFrame = 3, .pointerOn = 16, .box = {130, 100, 540, 230},
                               .slots = row(6, 60, 60, 540, 30), .rewardBox = {235, 130, 70, 70},
                               .look = looks::board("icon board")};
        ViewRow p26 = closeUp(26, 3, "The icon board: six icons", {board});
        // outlines over the slots, so the places still empty show
        Look ring = looks::make(Shape::Rect, 0, 0xc8b48a);
        ring.fill.a = 0;
        for (size_t k = 0; k < board.slots.size(); ++k) {
            const Box& s = board.slots[k];
            p26.clips.push_back(ArtPiece{"socket" + std::to_string(k + 1),
                                         {board.box.x + s.x - 3, board.box.y + s.y - 3, s.w + 6, s.h + 6}, ring});
        }
        ViewRow p27 = closeUp(27, 2, "The exit door: it wants a piece", {exitDoor("door1", "exit door")});
        ViewRow p28{.view = 28, .kind = ViewKind::Final, .escape = {{"piece1_hitted"}, ""}, .caption = "The way out"};
        p28.clips = {exitDoor("fdoor", "exit door")};

        L.views = {p1,  p2,  p3,  p4,  p5,  p6,  p7,  p8,  p9,  p10, p11, p12, p13, p14,
                   p15, p16, p17, p18, p19, p20, p21, p22, p23, p24, p25, p26, p27, p28};

        L.rules = {{.view = 26, .stem = "icon", .count = 6, .effect = {.play = true}},
                   {.view = 27, .item = "piece1", .effect = {.show = true, .go = 28}}};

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
