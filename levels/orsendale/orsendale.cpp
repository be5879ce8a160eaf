// Orsendale: a hall, a studio and a cellar. Clues met in the close-ups arm four wheel locks; with a
// hidden niche and the red board they give six diamonds, the diamonds the star, the star the way out.
#include <map>
#include <string>
#include <vector>

#include "runtime/authoring.h"
#include "runtime/level_package.h"

namespace {
using namespace esc;
using namespace esc::rt;
using namespace esc::rt::authoring;

// Builds the level's data once and hands out that same object on later calls. Small builders make
// the repeated pictures and the exit door; one long initialiser then fills in the flags, three
// rooms joined left to right, the close-ups and the drop rules. Progress runs through names: a
// clue close-up carries a check flag, a lock lists such flags as its gates, and the item a lock or
// board gives is what a later rule waits for. Only spelling ties these strings and view numbers
// together, so a rename has to be carried through the whole initialiser.
const RoomArt A{"orsendale", {}, looks::viewBackground(0x2a2a2a, "")};

// A clue: the thing drawn large with one big number over it.
std::vector<Piece> tile(const std::string& art, const std::string& digit, const std::string& caption) {
    // The number is passed as text inside the picture's own look, so art and digit form one piece
    // and cannot drift apart. The caption is a second piece, 10 below the picture's lower edge (80
    // + 200 = 280, caption at 290).
    Look picture = looks::make(Shape::Rect, 0xffffff, 0x202020, digit, 90, 0x101010);
    picture.art = A.name(art);
    return {ArtPiece{"tile", {300, 80, 200, 200}, picture}, ArtPiece{"tilename", {250, 290, 300, 30}, label(caption)}};
}

// The exit door: at rest as p30's `door1`, played as p31's `fdoor` ("win" at 15, last frame 90); it
// swings open from frame 2.
DoorPiece starDoor(const std::string& name) {
    // Both door views go through here, so the door keeps its place and size when the player is
    // moved from view 30 to view 31. The socket box is measured from the door's corner: 280 + 90
    // and 70 + 50 put it at 370, 120 on the screen.
    return exitDoor(name, {"star1"}, {280, 70, 240, 276}, {{90, 50, 60, 60}}, {.win = 15, .last = 90},
                    A.drawn(looks::door(""), "exit-door"));
}

}  // namespace

const LevelData& orsendale() {
    // A function-local static: the lambda runs on the first call only, and the returned reference
    // stays valid until the program ends. The L inside the lambda is a separate object that hides
    // the outer one while it is being filled.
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
        // Each of the 13 items gets two flags, such as red1_taken and red1_hitted. The hit1 flag
        // belongs to the wall panel, whose piece has hit = 1. The check flags cover both clues
        // seen and locks solved, so a new clue or lock needs the range raised above 17 as well.
        L.flags = join({suffixed(items, "_taken"), suffixed(items, "_hitted"), {"hit1"}, numbered("check", 1, 17)});

        // ---- views ----
        ViewRow p1{.view = 1, .kind = ViewKind::Main, .right = true, .caption = "The hall"};
        p1.look = A.place("hall");
        // The second value is the view that a tap opens. It has to be the number of a close-up
        // whose own second argument is this room, as with 4 here and closeUp(4, 1, ...) below.
        p1.hotspots = {{"mv1", 4, {190, 110, 44, 44}, "red tile", "orsendale/red-tile"},
                       {"mv2", 9, {80, 90, 76, 200}, "hall stand", "orsendale/hall-stand"},
                       {"mv3", 10, {170, 230, 56, 96}, "umbrella pot", "orsendale/umbrella-pot"},
                       {"mv4", 11, {520, 180, 76, 50}, "shape lock", "orsendale/shape-lock"},
                       {"mv5", 17, {260, 90, 100, 84}, "moon picture", "orsendale/moon-picture"},
                       {"mv6", 21, {300, 240, 76, 99}, "circle jar", "orsendale/circle-jar"},
                       {"mv7", 24, {380, 90, 72, 80}, "shape chart", "orsendale/shape-chart"},
                       {"mv8", 27, {470, 96, 44, 76}, "long note", "orsendale/long-note"},
                       {"mv9", 30, {606, 90, 104, 199}, "exit door", "orsendale/exit-door"}};
        ViewRow p2{.view = 2, .kind = ViewKind::Main, .left = true, .right = true, .caption = "The studio"};
        p2.look = A.place("studio");
        p2.hotspots = {{"mv10", 5, {240, 196, 36, 54}, "green book", "orsendale/green-book"},
                       {"mv11", 6, {400, 178, 46, 72}, "blue vase", "orsendale/blue-vase"},
                       {"mv12", 8, {540, 70, 120, 60}, "colour strip", "orsendale/colour-strip"},
                       {"mv13", 12, {90, 110, 110, 183}, "easel", "orsendale/easel"},
                       {"mv14", 13, {296, 201, 80, 49}, "paint box", "orsendale/paint-box"},
                       {"mv15", 16, {560, 150, 108, 81}, "red board", "orsendale/red-board"},
                       {"mv16", 18, {210, 84, 70, 59}, "sun picture", "orsendale/sun-picture"},
                       {"mv17", 20, {610, 240, 90, 57}, "colour lock", "orsendale/colour-lock"},
                       {"mv18", 22, {480, 262, 60, 78}, "square jar", "orsendale/square-jar"},
                       {"mv19", 28, {470, 150, 80, 67}, "wall panel", "orsendale/wall-panel"}};
        // The cellar is the right-hand end of the chain, so it has only a left arrow, just as the
        // hall has only a right one. The studio between them has both.
        ViewRow p3{.view = 3, .kind = ViewKind::Main, .left = true, .caption = "The cellar"};
        p3.look = A.place("cellar");
        p3.hotspots = {{"mv20", 7, {350, 280, 90, 65}, "yellow box", "orsendale/yellow-box"},
                       {"mv21", 14, {300, 150, 84, 55}, "sky lock", "orsendale/sky-lock"},
                       {"mv22", 15, {90, 220, 96, 113}, "barrel", "orsendale/barrel"},
                       {"mv23", 19, {150, 90, 96, 81}, "star picture", "orsendale/star-picture"},
                       {"mv24", 23, {470, 250, 66, 86}, "triangle jar", "orsendale/triangle-jar"},
                       {"mv25", 25, {420, 150, 110, 59}, "lock of six", "orsendale/lock-six"},
                       {"mv26", 26, {200, 262, 128, 80}, "wood pile", "orsendale/wood-pile"},
                       {"mv27", 29, {560, 150, 120, 90}, "diamond board", "orsendale/diamond-board"}};
        // Each mirror is tied to the close-up where its item lies, view 9 for red1 and view 10 for
        // red2. The row itself is passed in, so its hotspots are filled in before this point.
        p1.clips = {mirrorOn(p1, 9, "red1", {}), mirrorOn(p1, 10, "red2", {})};
        p2.clips = {mirrorOn(p2, 12, "red3", {}), mirrorOn(p2, 13, "red4", {})};
        p3.clips = {mirrorOn(p3, 15, "red5", {}), mirrorOn(p3, 26, "red6", {})};
        // The order of the rooms from left to right. It has to agree with the left and right
        // settings of the three rows above.
        L.chain = {1, 2, 3};

        // ---- drop rules ----
        L.rules = {{.view = 16, .stem = "red", .count = 6, .effect = {.play = true}},
                   {.view = 29, .stem = "diamond", .count = 6, .effect = {.play = true}},
                   {.view = 30, .item = "star1", .effect = {.show = true, .go = 31}}};

        // ---- the colour lock (diamond 1): four colours, the strip that orders them ----
        ViewRow p4 = closeUp(4, 1, "A red tile", tile("big-red-tile", "6", "red"), "check1");
        // The trailing check name is the flag that the colour lock waits for, not a flag that this
        // view needs. The same pattern holds for the other clue close-ups.
        ViewRow p5 = closeUp(5, 2, "A green book", tile("big-green-book", "3", "green"), "check2");
        ViewRow p6 = closeUp(6, 2, "A blue vase", tile("big-blue-vase", "4", "blue"), "check3");
        ViewRow p7 = closeUp(7, 3, "A yellow box", tile("big-yellow-box", "9", "yellow"), "check4");
        ViewRow p8 = closeUp(8, 2, "A colour strip", {ArtPiece{"striphead", {120, 70, 560, 36}, label("the colour lock, left to right")}},
                             "check5");
        // The order of the swatches is the clue itself. Red, green, blue, yellow, with the numbers
        // 6, 3, 4 and 9 from the tiles, gives the lock's answers in wheel order. Reordering them
        // means reordering the answers too.
        add(p8.clips, spread("stripe", {swatch(0xd03a3a, "red"), swatch(0x3f9f4f, "green", 0xffffff), swatch(0x3f6fd0, "blue", 0xffffff),
                                        swatch(0xe8c830, "yellow")},
                             120, 560, 130, 110, 160));
        // The rfind call with position 0 is a prefix test. The heading is named striphead, which
        // does not begin with stripe, so it keeps its plain label look and only the four swatches
        // are changed.
        for (auto& c : p8.clips)  // paint chips in their colours
            if (auto* a = std::get_if<ArtPiece>(&c); a && a->name.rfind("stripe", 0) == 0 && a->name != "stripehead") {
                a->look.art = A.name("paint-chip");
                // One paint-chip picture serves all four colours: tinting lets the fill set by
                // swatch show through the shared art. Without it the chips could not be told apart
                // by colour.
                a->look.tint = true;
            }
        // All five clues are gates, the strip included, because the four numbers alone do not say
        // which wheel is which. The wheels run over the numbers up to 12, and an answer is the
        // number to be shown, so 9 for yellow is in range.
        ViewRow p20 = closeUp(20, 2, "The colour lock: tap a wheel to turn it",
                              lockInRow({.name = "colourlock", .answers = {6, 3, 4, 9},
                                           .gates = {"check1", "check2", "check3", "check4", "check5"}, .solved = "check6",
                                           .reward = "diamond1"}, numbersTo(12), {.fill = 0x5a3f6f}));

        // ---- the sky lock (diamond 3): moon, sun and star, one number each ----
        ViewRow p17 = closeUp(17, 1, "A picture of the moon", tile("big-moon", "4", "moon"), "check7");
        ViewRow p18 = closeUp(18, 2, "A picture of the sun", tile("big-sun", "9", "sun"), "check8");
        ViewRow p19 = closeUp(19, 3, "A picture of a star", tile("big-star", "10", "star"), "check9");
        // The names over the wheels give the order, so this lock needs no chart as a fourth gate.
        // They have to stay in step with the answers: moon 4, sun 9, star 10.
        ViewRow p14 = closeUp(14, 3, "The sky lock: tap a wheel to turn it",
                              lockInRow({.name = "skylock", .answers = {4, 9, 10}, .gates = {"check7", "check8", "check9"},
                                         .solved = "check10", .reward = "diamond3"},
                                        numbersTo(12), {.fill = 0x2a3a6a}, {"moon", "sun", "star"}));

        // ---- the shape lock (diamond 4): three jars of marks, the chart that orders them ----
        // the jar's shape and its marks, in fives, are painted on it
        auto jar = [](const std::string& shape) {
            // The shape name picks the picture, so circle leads to big-circle-jar. How many marks
            // a jar bears is nowhere in the code; it is in the drawing alone, and a changed answer
            // in the shape lock needs a redrawn jar.
            return std::vector<Piece>{ArtPiece{"jar", {300, 80, 200, 220}, A.pic("big-" + shape + "-jar")},
                                      ArtPiece{"jarname", {200, 306, 400, 30}, label("count the marks on the " + shape + " jar")}};
        };
        ViewRow p21 = closeUp(21, 1, "A jar with a circle", jar("circle"), "check11");
        ViewRow p22 = closeUp(22, 2, "A jar with a square", jar("square"), "check12");
        ViewRow p23 = closeUp(23, 3, "A jar with a triangle", jar("triangle"), "check13");
        ViewRow p24 = closeUp(24, 1, "A shape chart",
                              headedNote("the shape lock, left to right", "circle   square   triangle", 30), "check14");
        // The answers follow the chart's order, circle, square, triangle, with 7, 6 and 5 marks.
        // As the wheels carry no names, the chart's check14 is a gate beside the three jars.
        ViewRow p11 = closeUp(11, 1, "The shape lock: tap a wheel to turn it",
                              lockInRow({.name = "shapelock", .answers = {7, 6, 5},
                                           .gates = {"check11", "check12", "check13", "check14"}, .solved = "check15",
                                           .reward = "diamond4"}, numbersTo(12), {.fill = 0x4f6a4a}));

        // ---- the lock of six (diamond 6) and its note ----
        ViewRow p27 = closeUp(27, 1, "A long note", headedNote("for the lock of six wheels", "3  7  4  4  6  2", 44), "check16");
        // One gate is enough, since the note in view 27 holds all six numbers in wheel order. The
        // two fours side by side are separate wheels.
        ViewRow p25 = closeUp(25, 3, "A lock of six wheels: tap a wheel to turn it",
                              lockInRow({.name = "lock6", .answers = {3, 7, 4, 4, 6, 2}, .gates = {"check16"}, .solved = "check17",
                                           .reward = "diamond6"}, numbersTo(12), {.fill = 0x6a6e74}));

        // ---- the red pieces, the wall panel, the boards and the doors ----
        ViewRow p9 = A.itemOnTop(9, 1, "The hall stand", "red1", "hall-close", "hall-stand", 95, 250, {405, 140, 72, 72});
        // Unlike the hall stand and the easel, this item passes no box of its own at the end and
        // takes the default of itemOnTop. These views carry no check flag, as no lock depends on
        // having seen them.
        ViewRow p10 = A.itemOnTop(10, 1, "The umbrella pot", "red2", "hall-close", "umbrella-pot", 140, 240);
        ViewRow p12 = A.itemOnTop(12, 2, "The easel", "red3", "studio-close", "easel", 168, 280, {364, 170, 72, 72});
        ViewRow p13 = A.itemOnTop(13, 2, "The paint box", "red4", "studio-close", "paint-box", 330, 203);
        ViewRow p15 = A.itemOnTop(15, 3, "The barrel", "red5", "cellar-close", "barrel", 203, 240);
        ViewRow p26 = A.itemOnTop(26, 3, "The wood pile", "red6", "cellar-close", "wood-pile", 320, 200);
        // No gate and no item is needed here, just a tap on the right spot. The tap area is
        // measured from the panel's corner, so it covers 350 to 450 across and 170 to 240 down, a
        // small part of the panel. The reward box has the same centre, so the diamond appears in
        // the opened board. The 18 frames are given twice and have to match.
        ViewRow p28 = closeUp(28, 2, "A wall panel: one board sounds hollow",
                              {ClickPiece{.name = "panel",
                                          .hit = 1,
                                          .frames = 18,
                                          .reward = "diamond5",
                                          .sound = TapSound::OnTap,
                                          .box = {250, 80, 300, 250},
                                          .tap = {100, 90, 100, 70},
                                          .rewardBox = {120, 100, 60, 50},
                                          .look = A.opening("panel", 18)}});
        ViewRow p16 = closeUp(16, 2, "The red board: six red pieces", {namedBoard("red", 6, "diamond2").front()});  // the board draws its own places
        // The item stem and the count of 6 repeat those of the drop rule for view 29. A board that
        // took another number of diamonds would need both changed.
        ViewRow p29 = closeUp(29, 3, "The diamond board: six diamonds", {namedBoard("diamond", 6, "star1").front()});
        // The star outline is placed in screen coordinates, while the door's socket is measured
        // from the door. Both are centred on 400, 150, with the outline 4 wider on each side, so
        // moving the door means moving this piece by hand.
        ViewRow p30 = closeUp(30, 1, "The exit door: it wants a star",
                              {starDoor("door1"), ArtPiece{"starsocket", {366, 116, 68, 68}, outline(Shape::Star, 0xf4e070)}});
        // Reached through the drop rule of view 30, which goes to 31 once the star is set. The
        // escape condition names star1_hitted, the flag of a star that has been used, not merely
        // taken.
        ViewRow p31{.view = 31, .kind = ViewKind::Final, .escape = {{"star1_hitted"}, ""}, .caption = "The way out",
                    .look = A.place("hall-close")};
        p31.clips = {starDoor("fdoor")};

        // The rows are copied into the list here, so later changes have to be made to L.views.
        // Editing p24 or p27 after this line would have no effect, which is why the paper pass
        // below walks the list.
        L.views = {p1,  p2,  p3,  p4,  p5,  p6,  p7,  p8,  p9,  p10, p11, p12, p13, p14, p15, p16,
                   p17, p18, p19, p20, p21, p22, p23, p24, p25, p26, p27, p28, p29, p30, p31};
        // the other close-ups stand against the wall of the room they are seen from
        A.closeUpWalls(L.views, {"", "hall-close", "studio-close", "cellar-close"});
        // a note or card up close is the paper it is on the wall
        const std::map<int, std::string> papers = {{24, "note-big-white"}, {27, "note-big-white"}};
        // Only views found in the map are touched, and in them only the art piece named note, so
        // the heading keeps its look. Clips of other types make get_if return null and are passed
        // over.
        for (auto& v : L.views)
            if (auto n = papers.find(v.view); n != papers.end())
                for (auto& c : v.clips)
                    if (auto* a = std::get_if<ArtPiece>(&c); a && a->name == "note") a->look.art = "set-d/" + n->second;
        // A family is listed once by its stem and serves all six of its members; the star is a
        // single item and is listed under its full name.
        L.itemArt = {{.item = "red", .art = "orsendale/red"}, {.item = "diamond", .art = "set-d/diamond"},
                     {.item = "star1", .art = "set-d/star"}};

        // The text repeats the lock answers and the room of each clue by hand. Nothing checks it
        // against the data above, so a changed answer or a moved hotspot has to be changed here
        // too.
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

// Takes the same identifier as the function above; the two have to be renamed together.
ESCAPE_LEVEL_PACKAGE(orsendale)
