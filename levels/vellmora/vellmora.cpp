// Vellmora: eight sangu for one board, four circles for another, two pieces for the door.
#include "runtime/authoring.h"
#include "runtime/level_package.h"

namespace {
using namespace esc;
using namespace esc::rt;
using namespace esc::rt::authoring;

// This room's pictures (art/vellmora/NAME.svg) and the ones my rooms share (art/set-a/).
const RoomArt A{"vellmora", looks::make(Shape::Rect, 0xffffff, 0x2e2012), looks::make(Shape::Rect, 0x46505e, 0x46505e)};
// A clue card drawn with its marks (dots, tally strokes) or a shape on the poster.
Look card(const std::string& name) {
    Look l = looks::make(Shape::Rect, 0xf4ecd8, 0x5a3d10);
    // The prefix leads to the folder shared between rooms, so "dots-3" or "tally-5" are pictures
    // there and not in this room's own folder, which A.name and A.pic use.
    l.art = "set-a/" + name;
    return l;
}
// A colour on the painting: a daub of paint in that colour, its name under it for who cannot tell.
Look daub(uint32_t fill, const std::string& name) {
    Look l = swatch(fill, name, 0x101010, 16);
    l.art = "set-a/daub";
    // With the tint one daub picture serves both colours of the painting. The names passed in
    // repeat the words on the colour lock's wheels, so that the painting and the lock read alike.
    l.tint = true;
    return l;
}

}  // namespace

// The parts of the level are tied together by strings and numbers alone: a clue view and its lock
// share a flag such as "check1", a reward such as "sangu1" has to belong to a family listed in the
// flags, and a drop rule finds its items by name or stem. The compiler notices no misspelling of
// these, so a rename has to be made in each place.
const LevelData& vellmora() {
    // The lambda runs once, on the first call, even if several threads arrive together. The static
    // object then lives until the program ends, so the returned reference stays valid. The inner L
    // is a plain local that can still be filled in, while the outer one is const.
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
        // each thing where it stands: on the wall above the skirting (y 300) or on the floor
        ViewRow p1{.view = 1, .kind = ViewKind::Main, .right = true, .caption = "The hall", .look = A.place("hall")};
        // Each row gives a name, the view it opens, a box as x, y, width and height, a label and a
        // picture. The names run on through the three rooms, mv1 to mv22, and each close-up is the
        // target of exactly one. The boxes do not overlap: the viewer ends at y 168 + 115 = 283
        // and the flowerpot starts at 288, though both cover x 626 to 650.
        p1.hotspots = {{"mv1", 5, {290, 122, 100, 92}, "blue lock", "set-a/lockplate-blue"},
                       {"mv2", 9, {626, 168, 108, 115}, "viewer", A.name("viewer")},
                       {"mv3", 12, {560, 288, 90, 110}, "flowerpot", A.name("flowerpot")},
                       {"mv4", 17, {76, 90, 180, 198}, "window seat", A.name("windowseat")},
                       {"mv5", 23, {300, 262, 200, 136}, "chest", A.name("chest")},
                       {"mv6", 24, {410, 96, 200, 94}, "circle board", A.name("circleboard")}};
        ViewRow p2{.view = 2, .kind = ViewKind::Main, .left = true, .right = true, .caption = "The study", .look = A.place("study")};
        p2.hotspots = {{"mv7", 8, {222, 122, 100, 92}, "green lock", "set-a/lockplate-green"},
                       {"mv8", 10, {170, 312, 300, 86}, "rug", A.name("rug")},
                       {"mv9", 11, {340, 100, 150, 104}, "tally board", A.name("tallyboard")},
                       {"mv10", 19, {510, 104, 220, 102}, "sangu board", A.name("sanguboard")},
                       {"mv11", 22, {510, 236, 210, 144}, "desk", A.name("desk")},
                       {"mv12", 26, {76, 92, 120, 206}, "exit door", A.name("door")}};
        ViewRow p3{.view = 3, .kind = ViewKind::Main, .left = true, .caption = "The workshop", .look = A.place("workshop")};
        // Three locks hang here with their clues in the same room: note and grey lock, painting
        // and colour lock, poster and shape lock. The switch is the exception, as it serves the
        // blue lock in the hall.
        p3.hotspots = {{"mv13", 4, {86, 100, 84, 68}, "note", A.name("note")},
                       {"mv14", 6, {186, 96, 90, 82}, "grey lock", "set-a/lockplate-grey"},
                       {"mv15", 7, {292, 92, 62, 86}, "switch", A.name("switch")},
                       {"mv16", 13, {370, 96, 90, 82}, "colour lock", "set-a/lockplate-red"},
                       {"mv17", 14, {478, 88, 132, 99}, "painting", A.name("painting")},
                       {"mv18", 15, {100, 296, 150, 100}, "basket", A.name("basket")},
                       {"mv19", 16, {626, 84, 84, 104}, "poster", A.name("poster")},
                       {"mv20", 18, {250, 200, 90, 82}, "shape lock", "set-a/lockplate-purple"},
                       {"mv21", 20, {610, 262, 84, 134}, "vase", A.name("vase")},
                       {"mv22", 21, {386, 196, 180, 108}, "shelf", A.name("shelf")}};
        // The order agrees with the arrows set on the rooms: view 1 has only a right arrow, view 2
        // both and view 3 only a left one, so the row of rooms has two ends.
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
        // The gate is hit1, the flag of the switch in view 7. The dots that tell the numbers hang
        // in the lock's own view, so there is no clue flag to wait for, and check3 is only the
        // solved flag.
        LockPiece blue = wheelLock({.name = "bluelock", .answers = {3, 2, 4, 5}, .gates = {"hit1"}, .solved = "check3",
                                    .reward = "sangu2", .pointerOn = 15, .symbols = {numbersTo(6)}},
                                   {.box = {160, 170, 480, 160}, .wheelY = 50, .fill = 0x2f5f9f});
        // The gate is lens_hitted, raised by laying the lens on the viewer in the same view. The
        // viewer hands the lens back, and .spends lets the lock use it up, so the lens must not be
        // spent anywhere earlier.
        LockPiece brass = wheelLock({.name = "brasslock", .answers = {7, 4}, .gates = {"lens_hitted"}, .solved = "check4",
                                     .reward = "sangu3", .spends = "lens", .pointerOn = 15, .symbols = {numbersTo(9)}},
                                    {.box = {470, 150, 250, 170}, .wheelY = 60, .fill = 0x9a7a30});
        // Eight wheels of 60 take 480 of the box's 620, where wheels of 100, as on the colour
        // lock, would need 800. The loop that builds the tally cards lists the same eight numbers
        // again, so both lists must change together.
        LockPiece green = wheelLock({.name = "greenlock", .answers = {5, 5, 4, 4, 2, 2, 3, 3}, .gates = {"check5"},
                                     .solved = "check6", .reward = "sangu4", .pointerOn = 15, .symbols = {numbersTo(6)}},
                                    {.box = {90, 120, 620, 180}, .wheelW = 60, .wheelY = 60, .fill = 0x3f7f4f});
        // Answers are places in the symbol list counted from 1, so 4 3 4 3 means yellow, blue,
        // yellow, blue. Inserting or reordering a colour changes what the answers mean; adding one
        // at the end does not.
        LockPiece colour = wheelLock({.name = "colourlock", .answers = {4, 3, 4, 3}, .gates = {"check7"}, .solved = "check8",
                                      .reward = "sangu6", .pointerOn = 15, .symbols = {{"red", "green", "blue", "yellow", "white"}}},
                                     {.box = {130, 110, 540, 200}, .wheelW = 100, .fill = 0x8f3f3f});
        // Counted the same way, 3 2 1 2 4 gives triangle, square, circle, square, star, the order
        // of the cards on the poster. The diamond is in no answer. The lock rewards skip sangu5
        // and sangu8, which lie on the window seat and in the flowerpot.
        LockPiece shapes = wheelLock({.name = "shapelock", .answers = {3, 2, 1, 2, 4}, .gates = {"check9"}, .solved = "check10",
                                      .reward = "sangu7", .pointerOn = 15,
                                      .symbols = {{"circle", "square", "triangle", "star", "diamond"}}},
                                     {.box = {100, 110, 600, 200}, .wheelW = 100, .fill = 0x5f4f8f});

        // The lock is passed in so that the cards can follow its wheels, one card for each wheel
        // from left to right. The dots 3 2 4 5 repeat its answers and have to be kept equal to
        // them by hand.
        ViewRow p5 = closeUp(5, 1, "The blue lock: dead until its power is switched on",
                             overWheels(blue, "pic", {card("dots-3"), card("dots-2"), card("dots-4"), card("dots-5")}, 80, 60, 15));
        // overWheels gives back the cards alone, so the lock has to be added to the view
        // separately.
        p5.clips.push_back(blue);
        Look slide = paper("7  4", 34);
        slide.art = A.name("slide");
        // One view holds the whole sequence: the lens is dropped, the viewer plays its 130 frames,
        // the lens comes back, and lens_hitted wakes the brass lock beside it. The slide is a
        // plain picture whose 7 4 repeats the lock's answers. The lens sits centred across the
        // viewer: 68 + 84 / 2 = 110, half of 220.
        ViewRow p9 = closeUp(9, 1, "The viewer: lay a lens on it",
                             {ReturnPiece{.item = "lens", .frames = 130, .box = {90, 100, 220, 220}, .itemBox = {68, 65, 84, 84},
                                          .look = A.pic("viewer")},
                              ArtPiece{"slide", {330, 100, 120, 90}, slide},
                              ArtPiece{"brasstitle", {470, 110, 250, 34}, label("brass lock")}, brass});
        ViewRow p8 = closeUp(8, 2, "The green lock", {green});
        std::vector<Look> tallies;
        for (int n : {5, 5, 4, 4, 2, 2, 3, 3}) tallies.push_back(card("tally-" + std::to_string(n)));
        // The green lock is passed only for the layout of its wheels and is not placed in this
        // view. The last argument names check5, that lock's gate, so the board has to be seen
        // before the lock will work.
        ViewRow p11 = closeUp(11, 2, "The tally board: for the green lock", overWheels(green, "pic", tallies, 150, 90, 5), "check5");
        ViewRow p4 = closeUp(4, 3, "A note: for the grey lock", {ArtPiece{"clue", {200, 110, 400, 150}, paper("7   4   10   8", 40)}},
                             "check1");
        ViewRow p6 = closeUp(6, 3, "The grey lock", {grey});
        ViewRow p13 = closeUp(13, 3, "The colour lock", {colour});
        ViewRow p14 = closeUp(14, 3, "A painting: for the colour lock",
                              overWheels(colour, "pic", {daub(0xe8c830, "yellow"), daub(0x3f6fd0, "blue"),
                                                         daub(0xe8c830, "yellow"), daub(0x3f6fd0, "blue")}, 150, 100, 5),
                              "check7");
        ViewRow p16 = closeUp(16, 3, "A poster: for the shape lock",
                              overWheels(shapes, "pic", {card("shape-triangle"), card("shape-square"), card("shape-circle"),
                                                         card("shape-square"), card("shape-star")}, 150, 100, 5),
                              "check9");
        ViewRow p18 = closeUp(18, 3, "The shape lock", {shapes});

        // ---- the other clips ----
        ViewRow p12 = closeUp(12, 1, "A flowerpot",
                              {ClickPiece{.name = "flowerpot", .hit = 2, .frames = 12, .reward = "sangu8", .box = {300, 110, 200, 200},
                                          .look = A.pic("flowerpot")}});
        // The window seat and the rug are crossed: this view holds sangu5 and mirrors circle2,
        // while view 10 holds circle2 and mirrors sangu5. The basket and the vase do the same with
        // the lens and circle3. Renaming one of these items means changing both views of its pair.
        ViewRow p17 = closeUp(17, 1, "The window seat",
                              {ArtPiece{"window", {540, 70, 160, 180}, A.pic("window")},
                               MirrorPiece{.item = "circle2", .box = {600, 130, 40, 40}}, ItemPiece{"sangu5", {370, 200, 60, 60}}});
        // Click pieces share one numbering across the level: 1 the switch, 2 the flowerpot, 3 the
        // chest, 4 the drawer. The flags list hit1 to hit4, so a fifth click piece needs an unused
        // number and a longer flag list.
        ViewRow p23 = closeUp(23, 1, "A chest",
                              {ClickPiece{.name = "chest", .hit = 3, .frames = 16, .reward = "circle1", .box = {280, 110, 240, 200},
                                          .look = A.pic("chest")}});
        // The count of 4 must agree with the circle family in the flags, the drop rule for view 24
        // and the row of slots. The row is given the box's width of 500, and the reward sits in
        // the middle: 225 + 50 / 2 = 250.
        ViewRow p24 = closeUp(24, 1, "The circle board",
                              {BoardPiece{.stem = "circle", .count = 4, .reward = "piece2", .box = {150, 110, 500, 200},
                                          .slots = row(4, 60, 60, 500, 30), .rewardBox = {225, 120, 50, 50}, .look = A.pic("plaque-round")}});
        ViewRow p10 = closeUp(10, 2, "The rug",
                              {ArtPiece{"rug", {200, 170, 400, 150}, A.pic("rug")},
                               ItemPiece{"circle2", {370, 210, 60, 60}}, MirrorPiece{.item = "sangu5", .box = {620, 90, 40, 40}}});
        // Eight slots of 56 take 448 of the 600, which leaves room between them. The walkthrough
        // lays three sangu here early and the other five near the end, so the board has to keep a
        // partial set between visits.
        ViewRow p19 = closeUp(19, 2, "The sangu board",
                              {BoardPiece{.stem = "sangu", .count = 8, .reward = "piece1", .box = {100, 110, 600, 200},
                                          .slots = row(8, 56, 56, 600, 50), .rewardBox = {275, 125, 50, 50}, .look = A.pic("plaque")}});
        ViewRow p22 = closeUp(22, 2, "The desk",
                              {ClickPiece{.name = "drawer", .hit = 4, .frames = 14, .reward = "circle4", .box = {260, 110, 280, 200},
                                          .look = A.pic("desk")}});
        // The two slots mirror each other across the door: 30 free on the left and 220 - 130 - 60
        // = 30 on the right. The level has no final view, and the drop rule for view 26 plays on
        // the spot, so the win belongs to this clip.
        DoorPiece door = exitDoor("door1", {"piece1", "piece2"}, {290, 70, 220, 270}, {{30, 100, 60, 60}, {130, 100, 60, 60}},
                                  {.pointerOff = 2, .hidesBack = false, .win = 3, .last = 89}, A.pic("door"));
        // This has to come before the next line, which copies the door into view 26. A later
        // change would reach only the local variable.
        door.jumpWhenFull = true;
        ViewRow p26 = closeUp(26, 2, "The exit door: two pieces open it", {door});
        // The switch has no reward: its whole effect is the flag hit1, which the blue lock waits
        // for.
        ViewRow p7 = closeUp(7, 3, "A switch: it powers the blue lock in the hall",
                             {ClickPiece{.name = "switchbox", .hit = 1, .frames = 16, .box = {300, 110, 200, 200},
                                         .look = A.pic("switch")}});
        ViewRow p15 = closeUp(15, 3, "A basket",
                              {ArtPiece{"basket", {260, 170, 280, 186}, A.pic("basket")},
                               ItemPiece{"lens", {370, 150, 60, 60}}, MirrorPiece{.item = "circle3", .box = {620, 90, 40, 40}}});
        ViewRow p20 = closeUp(20, 3, "A vase",
                              {ArtPiece{"vase", {330, 140, 140, 220}, A.pic("vase")},
                               ItemPiece{"circle3", {370, 100, 60, 60}}, MirrorPiece{.item = "lens", .box = {620, 90, 40, 40}}});
        // The box board has no drop rule here: it only ever shows the pieces once the door has them.
        ViewRow p21 = closeUp(21, 3, "A shelf",
                              {BoxBoardPiece{.stem = "piece", .count = 2, .reward = "icon1", .box = {200, 110, 260, 180},
                                             .boxmc = {20, 40, 160, 100}, .look = A.pic("keepbox")},
                               LinkPiece{"linkbtn", 0, {500, 180, 180, 50}}});

        // The list copies the rows, so from here on a change to a local such as p4 no longer
        // reaches the level. There is no view 25.
        L.views = {p1, p2, p3, p4, p5, p6, p7, p8, p9, p10, p11, p12, p13, p14, p15, p16, p17, p18, p19, p20, p21, p22, p23, p24, p26};
        // each close-up in front of the wall, floor or table of its room
        const std::pair<int, const char*> backdrops[] = {
            {4, "cu-workshop-wall"}, {5, "cu-hall-wall"},     {6, "cu-workshop-wall"},  {7, "cu-workshop-wall"},
            {8, "cu-study-wall"},    {9, "cu-hall-table"},    {10, "cu-study-floor"},   {11, "cu-tally"},
            {12, "cu-hall-floor"},   {13, "cu-workshop-wall"}, {14, "cu-painting"},     {15, "cu-workshop-floor"},
            {16, "cu-poster"},       {17, "cu-windowseat"},   {18, "cu-workshop-wall"}, {19, "cu-study-wall"},
            {20, "cu-workshop-table"}, {21, "cu-shelf"},      {22, "cu-study-wall"},    {23, "cu-hall-wall"},
            {24, "cu-hall-wall"},    {26, "cu-study-wall"}};
        // Runs after L.views is filled because it edits the copies in that list. A number without
        // a view is passed over silently, and a view absent from the table keeps the look it
        // already has, as the three rooms do.
        for (auto& [view, name] : backdrops)
            for (auto& v : L.views)
                if (v.view == view) v.look = A.place(name);
        // The sangu and circle entries stand for whole families, while each piece has its own
        // entry because the left and right halves have different pictures.
        L.itemArt = {{.item = "sangu", .art = A.name("sangu")},        {.item = "circle", .art = A.name("circle")},
                     {.item = "piece1", .art = A.name("piece-left")},  {.item = "piece2", .art = A.name("piece-right")},
                     {.item = "icon1", .art = A.name("icon")},         {.item = "lens", .art = A.name("lens")}};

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

// Takes the function above by name, so the two names have to change together.
ESCAPE_LEVEL_PACKAGE(vellmora)
