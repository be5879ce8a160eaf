// Orsendale: a hall, a studio and a cellar. Clues met in the close-ups arm four wheel locks; with a
// hidden niche and the red board they give six diamonds, the diamonds the star, the star the way out.
#include <string>
#include <vector>

#include "runtime/authoring.h"
#include "runtime/level_package.h"

namespace {
using namespace esc;
using namespace esc::rt;
using namespace esc::rt::authoring;

Look red(int k) { return looks::make(Shape::Diamond, 0xd03a3a, 0x501010, "red " + std::to_string(k), 11, 0xffffff); }

// A clue: one picture and one big number.
std::vector<Piece> tile(Look picture, const std::string& digit, const std::string& caption) {
    picture.caption = digit;
    picture.fontSize = 90;
    return {ArtPiece{"tile", {300, 80, 200, 200}, picture}, ArtPiece{"tilename", {250, 290, 300, 30}, label(caption)}};
}

// The exit door: at rest as p30's `door1`, played as p31's `fdoor` ("win" at 15, last frame 90).
DoorPiece starDoor(const std::string& name) {
    return exitDoor(name, {"star1"}, {280, 70, 240, 276}, {{90, 50, 60, 60}}, {.win = 15, .last = 90},
                    looks::door(name == "fdoor" ? "the door opens" : "exit door"));
}

}  // namespace

const LevelData& orsendale() {
    static const LevelData L = [] {
        LevelData L;
        L.number = ESCAPE_LEVEL_NUMBER;  // from its registration line in levels/CMakeLists.txt
        L.name = "Orsendale";
        L.title = "Orsendale";
        L.instructions = instructions("The doors of Orsendale have closed behind you.",
                                      {"Read the clues first: a lock stays shut until you have seen them all.",
                                       "Six diamonds give the star that opens the way out."});
        L.options.moregamesOnScore = true;
        L.options.plainPlayAgain = false;

        // ---- flags ----
        const auto items = join({family("red", 1, 6), family("diamond", 1, 6), {"star1"}});
        L.flags = join({suffixed(items, "_taken"), suffixed(items, "_hitted"), {"hit1"}, numbered("check", 1, 17)});

        // ---- views ----
        ViewRow p1{.view = 1, .kind = ViewKind::Main, .right = true, .caption = "The hall"};
        p1.hotspots = hotspotRows(1, {4, 9, 10, 11, 17, 21, 24, 27, 30},
                               {"red tile", "hall stand", "umbrella pot", "shape lock", "moon picture", "circle jar",
                                "shape chart", "long note", "exit door"},
                               5);
        ViewRow p2{.view = 2, .kind = ViewKind::Main, .left = true, .right = true, .caption = "The studio"};
        p2.hotspots = hotspotRows(10, {5, 6, 8, 12, 13, 16, 18, 20, 22, 28},
                               {"green book", "blue vase", "colour strip", "easel", "paint box", "red board",
                                "sun picture", "colour lock", "square jar", "wall panel"},
                               5);
        ViewRow p3{.view = 3, .kind = ViewKind::Main, .left = true, .caption = "The cellar"};
        p3.hotspots = hotspotRows(20, {7, 14, 15, 19, 23, 25, 26, 29},
                               {"yellow box", "sky lock", "barrel", "star picture", "triangle jar", "lock of six",
                                "wood pile", "diamond board"},
                               4);
        p1.clips = {mirrorOn(p1, 9, "red1", red(1)), mirrorOn(p1, 10, "red2", red(2))};
        p2.clips = {mirrorOn(p2, 12, "red3", red(3)), mirrorOn(p2, 13, "red4", red(4))};
        p3.clips = {mirrorOn(p3, 15, "red5", red(5)), mirrorOn(p3, 26, "red6", red(6))};
        L.chain = {1, 2, 3};

        // ---- drop rules ----
        L.rules = {{.view = 16, .stem = "red", .count = 6, .effect = {.play = true}},
                   {.view = 29, .stem = "diamond", .count = 6, .effect = {.play = true}},
                   {.view = 30, .item = "star1", .effect = {.show = true, .go = 31}}};

        // ---- the colour lock (diamond 1): four colours, the strip that orders them ----
        const Look wood = looks::board(""), stone = looks::make(Shape::Rect, 0x77706a, 0x3a3630);
        ViewRow p4 = closeUp(4, 1, "A red tile", tile(swatch(0xd03a3a, ""), "6", "red"), "check1");
        ViewRow p5 = closeUp(5, 2, "A green book", tile(swatch(0x3f9f4f, ""), "3", "green"), "check2");
        ViewRow p6 = closeUp(6, 2, "A blue vase", tile(swatch(0x3f6fd0, ""), "4", "blue"), "check3");
        ViewRow p7 = closeUp(7, 3, "A yellow box", tile(swatch(0xe8c830, ""), "9", "yellow"), "check4");
        ViewRow p8 = closeUp(8, 2, "A colour strip", {ArtPiece{"striphead", {120, 70, 560, 36}, label("the colour lock, left to right")}},
                             "check5");
        add(p8.clips, spread("stripe", {swatch(0xd03a3a, "red"), swatch(0x3f9f4f, "green", 0xffffff), swatch(0x3f6fd0, "blue", 0xffffff),
                                        swatch(0xe8c830, "yellow")},
                             120, 560, 130, 110, 160));
        ViewRow p20 = closeUp(20, 2, "The colour lock: tap a wheel to turn it",
                              lockInRow({.name = "colourlock", .answers = {6, 3, 4, 9},
                                           .gates = {"check1", "check2", "check3", "check4", "check5"}, .solved = "check6",
                                           .reward = "diamond1"}, numbersTo(12), {.fill = 0x5a3f6f}));

        // ---- the sky lock (diamond 3): moon, sun and star, one number each ----
        ViewRow p17 = closeUp(17, 1, "A picture of the moon", tile(looks::make(Shape::Ellipse, 0xe8e8f0, 0x808090), "4", "moon"), "check7");
        ViewRow p18 = closeUp(18, 2, "A picture of the sun", tile(looks::make(Shape::Ellipse, 0xf0b030, 0xa06010), "9", "sun"), "check8");
        ViewRow p19 = closeUp(19, 3, "A picture of a star", tile(looks::make(Shape::Star, 0xf4e070, 0x6a5a10), "10", "star"), "check9");
        ViewRow p14 = closeUp(14, 3, "The sky lock: tap a wheel to turn it",
                              lockInRow({.name = "skylock", .answers = {4, 9, 10}, .gates = {"check7", "check8", "check9"},
                                         .solved = "check10", .reward = "diamond3"},
                                        numbersTo(12), {.fill = 0x2a3a6a}, {"moon", "sun", "star"}));

        // ---- the shape lock (diamond 4): three jars of marks, the chart that orders them ----
        auto jar = [](const std::string& shape, Shape s, const std::string& marks) {
            return std::vector<Piece>{ArtPiece{"jar", {300, 80, 200, 220}, looks::make(Shape::RoundRect, 0xc8d8c0, 0x3a4a3a, marks, 30)},
                                      ArtPiece{"jarshape", {370, 90, 60, 60}, looks::make(s, 0x3a4a3a, 0x101010)},
                                      ArtPiece{"jarname", {200, 306, 400, 30}, label("count the marks on the " + shape + " jar")}};
        };
        ViewRow p21 = closeUp(21, 1, "A jar with a circle", jar("circle", Shape::Ellipse, "|||||  ||"), "check11");
        ViewRow p22 = closeUp(22, 2, "A jar with a square", jar("square", Shape::Rect, "|||||  |"), "check12");
        ViewRow p23 = closeUp(23, 3, "A jar with a triangle", jar("triangle", Shape::Triangle, "|||||"), "check13");
        ViewRow p24 = closeUp(24, 1, "A shape chart",
                              headedNote("the shape lock, left to right", "circle   square   triangle", 30), "check14");
        ViewRow p11 = closeUp(11, 1, "The shape lock: tap a wheel to turn it",
                              lockInRow({.name = "shapelock", .answers = {7, 6, 5},
                                           .gates = {"check11", "check12", "check13", "check14"}, .solved = "check15",
                                           .reward = "diamond4"}, numbersTo(12), {.fill = 0x4f6a4a}));

        // ---- the lock of six (diamond 6) and its note ----
        ViewRow p27 = closeUp(27, 1, "A long note", headedNote("for the lock of six wheels", "3  7  4  4  6  2", 44), "check16");
        ViewRow p25 = closeUp(25, 3, "A lock of six wheels: tap a wheel to turn it",
                              lockInRow({.name = "lock6", .answers = {3, 7, 4, 4, 6, 2}, .gates = {"check16"}, .solved = "check17",
                                           .reward = "diamond6"}, numbersTo(12), {.fill = 0x6a6e74}));

        // ---- the red pieces, the wall panel, the boards and the doors ----
        ViewRow p9 = itemOnFurniture(9, 1, "The hall stand", "red1", red(1), wood);
        ViewRow p10 = itemOnFurniture(10, 1, "The umbrella pot", "red2", red(2), thing(Shape::RoundRect, 0x3f5f6f));
        ViewRow p12 = itemOnFurniture(12, 2, "The easel", "red3", red(3), wood);
        ViewRow p13 = itemOnFurniture(13, 2, "The paint box", "red4", red(4), thing(Shape::Rect, 0x8a5a2a));
        ViewRow p15 = itemOnFurniture(15, 3, "The barrel", "red5", red(5), thing(Shape::RoundRect, 0x7a5a30));
        ViewRow p26 = itemOnFurniture(26, 3, "The wood pile", "red6", red(6), stone);
        ViewRow p28 = closeUp(28, 2, "A wall panel: one board sounds hollow",
                              {ClickPiece{.name = "panel",
                                          .hit = 1,
                                          .frames = 18,
                                          .reward = "diamond5",
                                          .sound = TapSound::OnTap,
                                          .box = {250, 80, 300, 250},
                                          .tap = {100, 90, 100, 70},
                                          .rewardBox = {120, 100, 60, 50},
                                          .look = looks::make(Shape::Rect, 0x8a6a40, 0x3a2010, "wall panel", 16, 0xf4e8d0)}});
        ViewRow p16 = closeUp(16, 2, "The red board: six red pieces", namedBoard("red", 6, "diamond2"));
        ViewRow p29 = closeUp(29, 3, "The diamond board: six diamonds", namedBoard("diamond", 6, "star1"));
        ViewRow p30 = closeUp(30, 1, "The exit door: it wants a star",
                              {starDoor("door1"), ArtPiece{"starsocket", {366, 116, 68, 68}, outline(Shape::Star, 0xf4e070)}});
        ViewRow p31{.view = 31, .kind = ViewKind::Final, .escape = {{"star1_hitted"}, ""}, .caption = "The way out"};
        p31.clips = {starDoor("fdoor")};

        L.views = {p1,  p2,  p3,  p4,  p5,  p6,  p7,  p8,  p9,  p10, p11, p12, p13, p14, p15, p16,
                   p17, p18, p19, p20, p21, p22, p23, p24, p25, p26, p27, p28, p29, p30, p31};

        L.walkthrough = {
            "1. Take the six red pieces: hall stand and umbrella pot (hall),",
            "   easel and paint box (studio), barrel and wood pile (cellar).",
            "2. Studio: lay them on the red board; take diamond 2.",
            "3. See the red tile (hall, 6), the green book (3), the blue",
            "   vase (4) and the colour strip (studio) and the yellow box",
            "   (cellar, 9). Studio: colour lock on 6 3 4 9: diamond 1.",
            "4. See the moon (hall, 4), the sun (studio, 9) and the star",
            "   (cellar, 10). Cellar: sky lock on 4 9 10: diamond 3.",
            "5. Count the jars: circle 7 (hall), square 6 (studio),",
            "   triangle 5 (cellar); the hall's chart orders them.",
            "   Hall: shape lock on 7 6 5: diamond 4.",
            "6. Studio: tap the hollow board of the wall panel: diamond 5.",
            "7. Hall: the long note reads 3 7 4 4 6 2. Cellar: set the",
            "   lock of six wheels to it: diamond 6.",
            "8. Cellar: the six diamonds on the diamond board: the star.",
            "9. Hall: set the star in the exit door and walk out.",
        };
        return L;
    }();
    return L;
}

ESCAPE_LEVEL_PACKAGE(orsendale)
