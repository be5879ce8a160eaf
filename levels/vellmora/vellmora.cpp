// Vellmora: eight sangu for one board, four circles for another, two pieces for the door.
#include "runtime/authoring.h"
#include "runtime/level_package.h"

namespace {
using namespace esc;
using namespace esc::rt;
using namespace esc::rt::authoring;

Look shape(Shape s, const std::string& name) { return looks::make(s, 0xe8e0c8, 0x202428, name, 14, 0x101010); }

}  // namespace

const LevelData& vellmora() {
    static const LevelData L = [] {
        LevelData L;
        L.number = ESCAPE_LEVEL_NUMBER;  // from its registration line in levels/CMakeLists.txt
        L.name = "Vellmora";
        L.title = "Vellmora";
        L.instructions = instructions("Escape from the house of Vellmora.",
                                      {"Eight sangu open one board, four circles another;", "the two pieces they give open the door."});
        L.options.moregamesOnScore = false;
        L.options.plainPlayAgain = false;

        // ---- flags ----
        L.flags = join({takenAndHitted(join({family("sangu", 1, 8), family("circle", 1, 4), {"piece1", "piece2", "icon1", "lens"}})),
                        numbered("check", 1, 10), numbered("hit", 1, 4)});

        // ---- views ----
        auto two = [](int i) { return cell(i, 3, {90, 80, 180, 110}, 220, 140); };
        auto five = [](int i) { return cell(i, 5, {76, 80, 120, 110}, 132, 135); };
        ViewRow p1{.view = 1, .kind = ViewKind::Main, .right = true, .caption = "The hall"};
        p1.hotspots = {{"mv1", 5, two(0), "blue lock"}, {"mv2", 9, two(1), "viewer"},   {"mv3", 12, two(2), "flowerpot"},
                       {"mv4", 17, two(3), "window seat"}, {"mv5", 23, two(4), "chest"}, {"mv6", 24, two(5), "circle board"}};
        ViewRow p2{.view = 2, .kind = ViewKind::Main, .left = true, .right = true, .caption = "The study"};
        p2.hotspots = {{"mv7", 8, two(0), "green lock"},   {"mv8", 10, two(1), "rug"},    {"mv9", 11, two(2), "tally board"},
                       {"mv10", 19, two(3), "sangu board"}, {"mv11", 22, two(4), "desk"}, {"mv12", 26, two(5), "exit door"}};
        ViewRow p3{.view = 3, .kind = ViewKind::Main, .left = true, .caption = "The workshop"};
        p3.hotspots = {{"mv13", 4, five(0), "note"},      {"mv14", 6, five(1), "grey lock"}, {"mv15", 7, five(2), "switch"},
                       {"mv16", 13, five(3), "colour lock"}, {"mv17", 14, five(4), "painting"}, {"mv18", 15, five(5), "basket"},
                       {"mv19", 16, five(6), "poster"},   {"mv20", 18, five(7), "shape lock"}, {"mv21", 20, five(8), "vase"},
                       {"mv22", 21, five(9), "shelf"}};
        L.chain = {1, 2, 3};

        // ---- drop rules ----
        L.rules = {{.view = 9, .item = "lens", .effect = {.play = true}},
                   {.view = 19, .stem = "sangu", .count = 8, .effect = {.play = true}},
                   {.view = 24, .stem = "circle", .count = 4, .effect = {.play = true}},
                   {.view = 26, .stem = "piece", .count = 2, .effect = {.play = true}}};

        // ---- locks and their clues ----
        // all six open with the pointer on at 15, the reward at 16
        LockPiece grey = wheelLock({.name = "greylock", .answers = {7, 4, 10, 8}, .gates = {"check1"}, .solved = "check2",
                                    .reward = "sangu1", .pointerOn = 15, .symbols = {numbersTo(10)}},
                                   {.box = {160, 110, 480, 200}, .fill = 0x6a6e74});
        LockPiece blue = wheelLock({.name = "bluelock", .answers = {3, 2, 4, 5}, .gates = {"hit1"}, .solved = "check3",
                                    .reward = "sangu2", .pointerOn = 15, .symbols = {numbersTo(6)}},
                                   {.box = {160, 170, 480, 160}, .wheelY = 50, .fill = 0x2f5f9f});
        LockPiece brass = wheelLock({.name = "brasslock", .answers = {7, 4}, .gates = {"lens_hitted"}, .solved = "check4",
                                     .reward = "sangu3", .spends = "lens", .pointerOn = 15, .symbols = {numbersTo(9)}},
                                    {.box = {470, 150, 250, 170}, .wheelY = 60, .fill = 0x9a7a30});
        LockPiece green = wheelLock({.name = "greenlock", .answers = {5, 5, 4, 4, 2, 2, 3, 3}, .gates = {"check5"},
                                     .solved = "check6", .reward = "sangu4", .pointerOn = 15, .symbols = {numbersTo(6)}},
                                    {.box = {90, 120, 620, 180}, .wheelW = 60, .wheelY = 60, .fill = 0x3f7f4f});
        LockPiece colour = wheelLock({.name = "colourlock", .answers = {4, 3, 4, 3}, .gates = {"check7"}, .solved = "check8",
                                      .reward = "sangu6", .pointerOn = 15, .symbols = {{"red", "green", "blue", "yellow", "white"}}},
                                     {.box = {130, 110, 540, 200}, .wheelW = 100, .fill = 0x8f3f3f});
        LockPiece shapes = wheelLock({.name = "shapelock", .answers = {3, 2, 1, 2, 4}, .gates = {"check9"}, .solved = "check10",
                                      .reward = "sangu7", .pointerOn = 15,
                                      .symbols = {{"circle", "square", "triangle", "star", "diamond"}}},
                                     {.box = {100, 110, 600, 200}, .wheelW = 100, .fill = 0x5f4f8f});

        ViewRow p5 = closeUp(5, 1, "The blue lock: dead until its power is switched on",
                             overWheels(blue, "pic", {paper("o o o", 22), paper("o o", 22), paper("o o o o", 22), paper("o o o o o", 22)},
                                        80, 60, 15));
        p5.clips.push_back(blue);
        ViewRow p9 = closeUp(9, 1, "The viewer: lay a lens on it",
                             {ReturnPiece{.item = "lens", .frames = 130, .box = {90, 100, 220, 220}, .look = looks::board("viewer")},
                              ArtPiece{"slide", {330, 100, 120, 90}, paper("7  4", 34)},
                              ArtPiece{"brasstitle", {470, 110, 250, 34}, label("brass lock")}, brass});
        ViewRow p8 = closeUp(8, 2, "The green lock", {green});
        std::vector<Look> tallies;
        for (auto t : {"|||||", "|||||", "||||", "||||", "||", "||", "|||", "|||"}) tallies.push_back(paper(t, 24));
        ViewRow p11 = closeUp(11, 2, "The tally board: for the green lock", overWheels(green, "pic", tallies, 150, 90, 5), "check5");
        ViewRow p4 = closeUp(4, 3, "A note: for the grey lock", {ArtPiece{"clue", {200, 110, 400, 150}, paper("7   4   10   8", 40)}},
                             "check1");
        ViewRow p6 = closeUp(6, 3, "The grey lock", {grey});
        ViewRow p13 = closeUp(13, 3, "The colour lock", {colour});
        ViewRow p14 = closeUp(14, 3, "A painting: for the colour lock",
                              overWheels(colour, "pic", {swatch(0xe8c830, "yellow"), swatch(0x3f6fd0, "blue"),
                                                         swatch(0xe8c830, "yellow"), swatch(0x3f6fd0, "blue")}, 150, 100, 5),
                              "check7");
        ViewRow p16 = closeUp(16, 3, "A poster: for the shape lock",
                              overWheels(shapes, "pic", {shape(Shape::Triangle, "triangle"), shape(Shape::Rect, "square"),
                                                         shape(Shape::Ellipse, "circle"), shape(Shape::Rect, "square"),
                                                         shape(Shape::Star, "star")}, 150, 100, 5),
                              "check9");
        ViewRow p18 = closeUp(18, 3, "The shape lock", {shapes});

        // ---- the other clips ----
        ViewRow p12 = closeUp(12, 1, "A flowerpot",
                              {ClickPiece{.name = "flowerpot", .hit = 2, .frames = 12, .reward = "sangu8", .box = {300, 110, 200, 200},
                                          .look = looks::board("flowerpot: dig")}});
        ViewRow p17 = closeUp(17, 1, "The window seat",
                              {ArtPiece{"window", {540, 80, 160, 140}, looks::make(Shape::Rect, 0x9fc4d8, 0x2e2012, "", 12)},
                               MirrorPiece{.item = "circle2", .box = {600, 130, 40, 40}}, ItemPiece{"sangu5", {370, 200, 60, 60}}});
        ViewRow p23 = closeUp(23, 1, "A chest",
                              {ClickPiece{.name = "chest", .hit = 3, .frames = 16, .reward = "circle1", .box = {280, 110, 240, 200},
                                          .look = looks::board("chest: open")}});
        ViewRow p24 = closeUp(24, 1, "The circle board",
                              {BoardPiece{.stem = "circle", .count = 4, .reward = "piece2", .box = {150, 110, 500, 200},
                                          .slots = row(4, 60, 60, 500, 30), .rewardBox = {225, 120, 50, 50}}});
        ViewRow p10 = closeUp(10, 2, "The rug",
                              {ArtPiece{"rug", {220, 160, 360, 160}, looks::make(Shape::Ellipse, 0x7a3a2a, 0x3a1a10, "", 12)},
                               ItemPiece{"circle2", {370, 210, 60, 60}}, MirrorPiece{.item = "sangu5", .box = {620, 90, 40, 40}}});
        ViewRow p19 = closeUp(19, 2, "The sangu board",
                              {BoardPiece{.stem = "sangu", .count = 8, .reward = "piece1", .box = {100, 110, 600, 200},
                                          .slots = row(8, 56, 56, 600, 30), .rewardBox = {275, 120, 50, 50}}});
        ViewRow p22 = closeUp(22, 2, "The desk",
                              {ClickPiece{.name = "drawer", .hit = 4, .frames = 14, .reward = "circle4", .box = {260, 110, 280, 200},
                                          .look = looks::board("drawer: pull")}});
        DoorPiece door = exitDoor("door1", {"piece1", "piece2"}, {290, 70, 220, 270}, {{30, 100, 60, 60}, {130, 100, 60, 60}},
                                  {.pointerOff = 2, .hidesBack = false, .win = 3, .last = 89}, {});
        door.jumpWhenFull = true;
        ViewRow p26 = closeUp(26, 2, "The exit door: two pieces open it", {door});
        ViewRow p7 = closeUp(7, 3, "A switch: it powers the blue lock in the hall",
                             {ClickPiece{.name = "switchbox", .hit = 1, .frames = 16, .box = {300, 110, 200, 200},
                                         .look = looks::board("switch: off")}});
        ViewRow p15 = closeUp(15, 3, "A basket",
                              {ArtPiece{"basket", {280, 180, 240, 140}, looks::make(Shape::RoundRect, 0xb08a50, 0x5a3d10, "", 12)},
                               ItemPiece{"lens", {370, 150, 60, 60}}, MirrorPiece{.item = "circle3", .box = {620, 90, 40, 40}}});
        ViewRow p20 = closeUp(20, 3, "A vase",
                              {ArtPiece{"vase", {330, 140, 140, 190}, looks::make(Shape::Ellipse, 0x4f8f9f, 0x1f3f4f, "", 12)},
                               ItemPiece{"circle3", {370, 100, 60, 60}}, MirrorPiece{.item = "lens", .box = {620, 90, 40, 40}}});
        // The box board has no drop rule here: it only ever shows the pieces once the door has them.
        ViewRow p21 = closeUp(21, 3, "A shelf",
                              {BoxBoardPiece{.stem = "piece", .count = 2, .reward = "icon1", .box = {200, 110, 260, 180},
                                             .boxmc = {20, 40, 160, 100}, .look = looks::board("keepsake box")},
                               LinkPiece{"linkbtn", 0, {500, 180, 180, 50}}});

        L.views = {p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, p19, p20, p21, p22, p23, p24, p26};

        // ---- walkthrough ----
        L.walkthrough = {
            "1. Hall: take the sangu on the window seat; dig in the flowerpot",
            "   for a sangu; open the chest for a circle.",
            "2. Study: take the circle on the rug; pull the desk drawer for a circle.",
            "3. Read the tally board; set the green lock to 5 5 4 4 2 2 3 3.",
            "4. Lay your three sangu on the sangu board.",
            "5. Workshop: take the circle in the vase and the lens in the basket.",
            "6. Read the note; set the grey lock to 7 4 10 8. Turn on the switch.",
            "7. Hall: lay the four circles on the circle board; take the piece.",
            "8. Count the dots over the blue lock: 3 2 4 5.",
            "9. Lay the lens on the viewer and wait until it comes back;",
            "   set the brass lock to the slide, 7 4.",
            "10. Workshop: see the painting; colour lock: yellow blue yellow blue.",
            "11. See the poster; shape lock: triangle square circle square star.",
            "12. Study: lay the other five sangu on the board; take the piece.",
            "13. Lay both pieces in the exit door."};
        return L;
    }();
    return L;
}

ESCAPE_LEVEL_PACKAGE(vellmora)
