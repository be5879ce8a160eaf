// Faldrune: a hall, a study and the attic above the study. Six pieces, eight colours,
// six papers and four diamonds fill four boards; the wheel and the box open as zoom views;
// three wheel locks and three hidden places; the star opens the door.
#include <cmath>
#include "runtime/authoring.h"
#include "runtime/level_package.h"

namespace {
using namespace esc;
using namespace esc::rt;
using namespace esc::rt::authoring;

// This room's pictures (art/faldrune/NAME), and the set's where NAME names its folder.
const RoomArt A{"faldrune", looks::art(0xffffff)};

// Item art for the stem color copies this whole array, in order, so it needs one entry for each of
// color1 to color8. The same count of eight appears in the drop rule, the wheel's board and the
// loop that lays out its holes.
constexpr uint32_t kColours[8] = {0xd8384a, 0xf08a30, 0xe8c830, 0x3f9f4f, 0x3f6fd0, 0x8a3fb0, 0xf4f4f4, 0x303030};

// A clue written on a sheet: a heading and the numbers in large print, on the wall of its room.
ViewRow noteView(int view, int backTo, const std::string& caption, const std::string& heading, const std::string& numbers,
                 const std::string& wall, const std::string& clue = "", const std::string& sheet = "") {
    // The clue comes before the sheet in the parameters, so a note that wants its own sheet but
    // sets no flag, like the letter p32, still has to fill the clue's place. Without a sheet name
    // the paper look is used.
    ViewRow r = closeUp(view, backTo, caption,
                        {ArtPiece{"note", {170, 100, 460, 220}, sheet.empty() ? paper("") : A.pic(sheet)}, ArtPiece{"notehead", {170, 110, 460, 40}, writing(heading, 20)},
                         ArtPiece{"notedigits", {190, 170, 420, 120}, writing(numbers, 44)}},
                        clue);
    r.look = A.pic(wall);
    return r;
}

// The three wheel locks stand alike: their reward in the middle of the lock.
LockPiece lock(LockPiece row, Box box, double wheelW, uint32_t fill) {
    // The look is replaced as a whole and the picture is put in afterwards; in the other order the
    // lock body would be lost.
    row.look = lockLook(fill);
    row.look.art = "set-b/lock-body";
    // The reward's box is measured from the lock's own corner, so box.x and box.y play no part.
    // For the lock of eight, 660 x 230, it is at (295, 95): centred across, and with its middle at
    // 130, 15 below the middle of the lock.
    return wheelLock(std::move(row), {.box = box, .wheelW = wheelW, .wheelY = 60, .rewardBox = {box.w / 2 - 35, box.h / 2 - 20, 70, 70}});
}

// The exit door: one slot, star1, where its picture has it; at rest in p34, opening in p35.
DoorPiece starDoor(const std::string& name, Box box) {
    // The slot is derived from the door's size because p34 and p35 draw it at different sizes. At
    // 220 x 270 it starts at (80, 45), with its centre at (110, 75); at 240 x 290 the centre moves
    // to (120, 80.6). The 91 given to states is one more than .last and changes with it.
    return exitDoor(name, {"star1"}, box, {{box.w / 2 - 30, box.h * 75 / 270 - 30, 60, 60}}, {.win = 15, .last = 90},
                    states(A.pic("set-b/door-star-closed"), "set-b/door-star-closed", "set-b/door-star-open", 91));
}

// A close-up of items resting on a thing drawn large: the thing's box, the height of its top (a
// fraction of the box) where the items stand, and the items' own boxes across it.
ViewRow restingOn(int view, int backTo, const std::string& caption, const std::string& wall, const std::string& thing, Box box,
                  double top, std::vector<ItemPiece> items) {
    // The view starts with the furniture alone and the items are appended, so they follow it in
    // the list of clips.
    ViewRow r = closeUp(view, backTo, caption, {ArtPiece{"furniture", box, A.pic(thing)}});
    for (auto& item : items) {
        // Only y is set; x stays as lying made it, so several items can share one surface. Items
        // of different heights end on the same line, 8 below the surface. On the sideboard the
        // surface is at 170 + 10/90 * 225 = 195: color2, 80 high, gets y = 123 and the wheel, 100
        // high, gets 103, and both end at 203.
        item.box.y = box.y + top * box.h - item.box.h + 8;
        r.clips.push_back(item);
    }
    r.look = A.pic(wall);
    return r;
}

// An item of w x h, its middle at x: placed on its furniture by restingOn.
ItemPiece lying(const std::string& item, double x, double w = 80, double h = 80) { return {item, {x - w / 2, 0, w, h}}; }

}  // namespace

// The lambda runs on the first call and its result is kept; later calls return a reference to the
// same level. Nothing can be changed through that reference, as it is const.
const LevelData& faldrune() {
    static const LevelData L = [] {
        LevelData L;
        L.number = ESCAPE_LEVEL_NUMBER;  // from its registration line in levels/CMakeLists.txt
        L.name = "Faldrune";
        L.title = "Faldrune";
        L.instructions = instructions("Escape from the house of Faldrune.",
                                      {"Tap the wheel or the box in the bar to look inside.",
                                       "Pieces, colours, papers and three locks give four",
                                       "diamonds; the diamonds give the star that opens the door."});
        L.options.moregamesOnScore = true;
        L.options.plainPlayAgain = true;

        // ---- flags ----
        L.flags = join({suffixed(join({family("piece", 1, 6), family("color", 1, 8), {"wheel"}, family("paper", 1, 6),
                                       family("diamond", 1, 4), {"star1"}}), "_taken"),
                        suffixed(join({family("piece", 1, 6), family("color", 1, 9)}), "_hitted"),
                        {"wheel_hitted"},  // declared, though nothing sets or reads it
                        suffixed(join({family("paper", 1, 6), family("diamond", 1, 4), {"star1"}}), "_hitted"),
                        {"hit1", "hit2", "hit3", "check1", "check2", "check3", "check4", "check5", "check10", "boxmcTaken"}});

        // ---- views ----
        // each thing stands where it would in the room, clear of the top bar and the arrows
        ViewRow p1{.view = 1, .kind = ViewKind::Main, .right = true, .caption = "The hall", .look = A.pic("hall")};
        // The second value is the view a tap opens and has to match a close-up built further down.
        // View 26, the lock of eight, stands in the hall although its numbers are on the letter in
        // the study.
        p1.hotspots = {{"mv1", 4, {84, 262, 130, 94}, "chest", "set-b/chest"},
                       {"mv2", 5, {226, 284, 150, 80}, "bench", "faldrune/hall-bench"},
                       {"mv3", 10, {220, 92, 120, 94}, "piece board", "faldrune/piece-board"},
                       {"mv4", 11, {500, 296, 150, 84}, "sideboard", "faldrune/sideboard"},
                       {"mv5", 12, {530, 166, 130, 120}, "cabinet", "faldrune/cabinet-shut"},
                       {"mv6", 23, {84, 96, 94, 74}, "framed note", "faldrune/framed-note"},
                       {"mv7", 25, {666, 84, 70, 230}, "coat rack", "set-b/coat-stand"},
                       {"mv8", 26, {392, 292, 80, 80}, "lock of eight", "set-b/lock-grey"},
                       {"mv9", 34, {404, 112, 104, 176}, "exit door", "set-b/exit-star"}};
        // The colours lying in the hall's close-ups are mirrored in the room; the pieces and the
        // wheel are not. View 4 holds both piece1 and color1, and only color1 is named here. The
        // hotspots must be filled before these calls, which are handed p1 and the number of a view
        // it opens.
        p1.clips = {mirrorOn(p1, 4, "color1", {}), mirrorOn(p1, 11, "color2", {}), mirrorOn(p1, 25, "color3", {})};

        ViewRow p2{.view = 2, .kind = ViewKind::Main, .left = true, .caption = "The study", .look = A.pic("study")};
        p2.hotspots = {{"mv10", 6, {84, 250, 170, 110}, "desk", "set-b/desk"},
                       {"mv11", 7, {490, 250, 80, 104}, "globe", "set-b/globe"},
                       {"mv12", 13, {356, 262, 130, 93}, "drawer", "faldrune/drawers-shut"},
                       {"mv13", 14, {220, 84, 150, 160}, "book shelf", "set-b/bookcase"},
                       {"mv14", 15, {391, 180, 60, 82}, "lamp", "set-b/table-lamp"},
                       {"mv15", 22, {386, 86, 60, 68}, "pinned note", "set-b/note"},
                       {"mv16", 24, {266, 222, 76, 76}, "lock of six", "set-b/lock-gold"},
                       {"mv17", 27, {590, 252, 130, 120}, "armchair", "set-b/armchair"},
                       {"mv18", 28, {84, 88, 120, 130}, "window", "set-b/window"},
                       {"mv19", 32, {268, 304, 80, 56}, "letter", "set-b/letter"},
                       {"mv20", 33, {470, 96, 110, 86}, "star board", "faldrune/star-board"},
                       {"zoom1", 3, {600, 80, 120, 170}, "attic hatch", "faldrune/hatch"}};
        // The same holds for the study: three colours and the paper by the book shelf are
        // mirrored, while piece3 on the desk and piece4 on the armchair are not. paper2 is missing
        // too, since it is the reward of the drawer and does not lie in the open.
        p2.clips = {mirrorOn(p2, 7, "color4", {}), mirrorOn(p2, 15, "color5", {}), mirrorOn(p2, 28, "color6", {}),
                    mirrorOn(p2, 14, "paper3", {})};

        ViewRow p3{.view = 3, .kind = ViewKind::SubView, .back = true, .backTo = 2, .caption = "The attic", .look = A.pic("attic")};
        p3.hotspots = {{"mv21", 8, {260, 230, 150, 124}, "crate", "set-b/crate"},
                       {"mv22", 9, {430, 250, 140, 104}, "trunk", "set-b/trunk"},
                       {"mv23", 16, {240, 84, 320, 60}, "rafters", "faldrune/beam"},
                       {"mv24", 17, {170, 360, 200, 34}, "loose board", "faldrune/loose-board"},
                       {"mv25", 18, {590, 282, 130, 90}, "basket", "set-b/basket"},
                       {"mv26", 19, {84, 110, 62, 178}, "old clock", "set-b/clock"},
                       {"mv27", 21, {604, 170, 110, 90}, "hat box", "set-b/hatbox"},
                       {"mv28", 29, {160, 270, 84, 84}, "lock of four", "set-b/lock-blue"},
                       {"mv29", 30, {160, 120, 100, 80}, "carving", "faldrune/carving"}};
        // In the attic the two colours and the papers of the rafters and the hat box are mirrored.
        // paper5 is under the loose board, and piece5 and piece6 have to be found in their
        // close-ups.
        p3.clips = {mirrorOn(p3, 9, "color7", {}), mirrorOn(p3, 19, "color8", {}), mirrorOn(p3, 16, "paper4", {}),
                    mirrorOn(p3, 21, "paper6", {})};
        // The attic, view 3, is not part of the chain. It is entered by the hatch in the study and
        // its back arrow returns to view 2.
        L.chain = {1, 2};

        // ---- items ----
        L.itemArt = {{.item = "piece", .art = "set-b/piece-grey", .colours = std::vector<uint32_t>(6, 0x6ab8c0)},
                     {.item = "color", .art = "set-b/disc", .marks = std::vector<std::string>(8, ""),
                      .colours = {std::begin(kColours), std::end(kColours)}},
                     {.item = "wheel", .art = "set-b/wheel"},
                     {.item = "paper", .art = "set-b/paper"},
                     {.item = "diamond", .art = "set-b/gem", .colours = std::vector<uint32_t>(4, 0x9ad8f0)},
                     {.item = "star1", .art = "set-b/star"},
                     {.item = "boxmc", .art = "set-b/box"}};

        // ---- drop rules, the zoom item and the container ----
        L.rules = {{.view = 10, .stem = "piece", .count = 6, .effect = {.play = true}},
                   {.view = 20, .stem = "color", .count = 8, .effect = {.set = "color9_hitted", .play = true}},
                   {.view = 31, .stem = "paper", .count = 6, .box = true, .effect = {.play = true}},
                   {.view = 33, .stem = "diamond", .count = 4, .effect = {.play = true}},
                   {.view = 34, .item = "star1", .effect = {.show = true, .go = 35}}};
        // Nothing in the rooms leads to view 20; it opens from the wheel in the bar. The wheel
        // therefore has to be taken from the sideboard before a colour can be laid.
        L.zooms = {{.item = "wheel", .view = 20}};
        // The papers gather in a container instead of on a board in a room. The full flag,
        // check10, is also the one that the board in view 31 sets and the one that gates the lock
        // of four; all three places must use the same name.
        L.containers = {{.item = "boxmc", .stem = "paper", .view = 31, .fullFlag = "check10"}};

        // ---- locks and their clues ----
        ViewRow p26 = closeUp(26, 1, "The lock of eight wheels",
                              {ArtPiece{"locknote", {100, 68, 600, 28}, label("it opens once the wheel is coloured")}, lock({.name = "lock8", .answers = {5, 3, 8, 1, 7, 1, 6, 4}, .gates = {"color9_hitted"}, .solved = "check1",
                                     .reward = "diamond2", .spends = "wheel", .symbols = {numbersTo(8)}},
                                    {70, 100, 660, 230}, 66, 0x8a8e94)});
        // The lock in this view waits for color9_hitted, which the colour rule for view 20 sets.
        // There is no ninth colour: the extra number stands for the finished wheel, which is why
        // the _hitted flags run to color 9 and the _taken flags to 8. Solving the lock gives
        // diamond2 and spends the wheel, which has no further use by then.
        p26.look = A.pic("hall-wall");
        // The answers come in two halves, 6 2 3 from the pinned note and 10 4 7 from the framed
        // one, and each note sets one of the two gates. The symbols must run to 10 for the fourth
        // wheel; one set serves all six.
        ViewRow p24 = closeUp(24, 2, "The lock of six wheels",
                              {ArtPiece{"locknote", {100, 68, 600, 28}, label("it opens once both notes are read")}, lock({.name = "lock6", .answers = {6, 2, 3, 10, 4, 7}, .gates = {"check2", "check3"}, .solved = "check4",
                                     .reward = "diamond3", .symbols = {numbersTo(10)}},
                                    {100, 100, 600, 230}, 72, 0xc8a040)});
        p24.look = A.pic("study-wall");
        // Here the symbols are given wheel by wheel, because the first answer is 19 and needs
        // numbersTo(20), while 6, 8 and 4 fit in numbersTo(9). An answer beyond its wheel's range
        // could not be set. The gate is the full box, and solving the lock spends that box.
        ViewRow p29 = closeUp(29, 3, "The lock of four wheels",
                              {ArtPiece{"locknote", {100, 68, 600, 28}, label("it opens once the box is full")}, lock({.name = "lock4", .answers = {19, 6, 8, 4}, .gates = {"check10"}, .solved = "check5",
                                     .reward = "diamond4", .spends = "boxmc",
                                     .symbols = {numbersTo(20), numbersTo(9), numbersTo(9), numbersTo(9)}},
                                    {160, 100, 480, 230}, 76, 0x4a6aa0)});
        p29.look = A.pic("attic-wall");
        // The letter sets no flag: the lock of eight depends on the coloured wheel alone, and a
        // player who knows the numbers need not read this first.
        ViewRow p32 = noteView(32, 2, "A letter", "for the lock of eight wheels", "5 3 8 1 7 1 6 4", "study-wall", "", "set-b/sheet-letter");
        // check2 is one of the two gates of the lock of six; the framed note in the hall sets the
        // other. Both have to be opened, whatever the player already knows.
        ViewRow p22 = noteView(22, 2, "A pinned note", "lock of six: the first three", "6   2   3", "study-wall", "check2");
        ViewRow p23 = noteView(23, 1, "A framed note", "lock of six: the last three", "10   4   7", "hall-wall", "check3", "set-b/sheet-framed");
        // This is built by hand rather than with noteView because the figures are labels on a
        // board, not writing on a sheet. It sets no flag, so the lock of four depends on the full
        // box and not on the carving.
        ViewRow p30 = closeUp(30, 3, "A carving",
                              {ArtPiece{"note", {170, 100, 460, 220}, A.pic("set-b/board")},
                               ArtPiece{"notehead", {170, 116, 460, 40}, label("for the lock of four wheels", 20)},
                               ArtPiece{"notedigits", {190, 170, 420, 120}, label("19   6   8   4", 48)}});
        p30.look = A.pic("attic-wall");

        // ---- the other clips ----
        ViewRow p4 = restingOn(4, 1, "A chest", "hall-floor", "set-b/chest", {260, 150, 280, 200}, 14.0 / 100,
                               {lying("piece1", 350), lying("color1", 450)});
        ViewRow p5 = restingOn(5, 1, "A bench", "hall-floor", "faldrune/hall-bench", {210, 170, 380, 203}, 26.0 / 80, {lying("piece2", 400)});
        // The two items are kept apart by their middles, 330 and 470: color2 covers 290 to 370 and
        // the wheel 420 to 520. The wheel is the item that opens view 20, so the colour puzzle
        // starts here.
        ViewRow p11 = restingOn(11, 1, "A sideboard", "hall-floor", "faldrune/sideboard", {200, 170, 400, 225}, 10.0 / 90,
                                {lying("color2", 330), lying("wheel", 470, 100, 100)});
        // The disc is beside the rack rather than on top of it, so its box is given in full
        // instead of going through restingOn. The globe, lamp, book shelf and clock do the same.
        ViewRow p25 = closeUp(25, 1, "A coat rack", {ArtPiece{"rack", {330, 60, 100, 328}, A.pic("set-b/coat-stand")},
                                                     ItemPiece{"color3", {420, 130, 70, 70}}});
        p25.look = A.pic("hall-wall");
        ViewRow p6 = restingOn(6, 2, "A desk", "study-floor", "set-b/desk", {190, 170, 420, 272}, 30.0 / 110, {lying("piece3", 330)});
        ViewRow p7 = closeUp(7, 2, "A globe", {ArtPiece{"globe", {300, 80, 200, 260}, A.pic("set-b/globe")}, ItemPiece{"color4", {500, 276, 70, 70}}});
        p7.look = A.pic("study-floor");
        ViewRow p14 = closeUp(14, 2, "A book shelf", {ArtPiece{"books", {270, 70, 260, 277}, A.pic("set-b/bookcase")},
                                                      ItemPiece{"paper3", {540, 260, 80, 80}}});
        p14.look = A.pic("study-floor");
        ViewRow p15 = closeUp(15, 2, "A lamp", {ArtPiece{"lamp", {320, 80, 160, 231}, A.pic("set-b/table-lamp")},
                                                ItemPiece{"color5", {480, 266, 70, 70}}});
        p15.look = A.pic("study-floor");
        // The height given is that of the seat, a little over half way down the picture, and not
        // the top of the back: 110 + 74/130 * 279 is about 269, and the piece ends 8 below that.
        ViewRow p27 = restingOn(27, 2, "An armchair", "study-floor", "set-b/armchair", {250, 110, 300, 279}, 74.0 / 130, {lying("piece4", 400)});
        ViewRow p28 = closeUp(28, 2, "The window", {ArtPiece{"window", {270, 70, 240, 260}, A.pic("set-b/window")},
                                                    ItemPiece{"color6", {360, 262, 70, 70}}});
        p28.look = A.pic("study-wall");
        ViewRow p8 = restingOn(8, 3, "A crate", "attic-floor", "set-b/crate", {260, 170, 280, 228}, 10.0 / 130, {lying("piece5", 400)});
        ViewRow p9 = restingOn(9, 3, "A trunk", "attic-floor", "set-b/trunk", {250, 170, 300, 220}, 22.0 / 110, {lying("color7", 400, 70, 70)});
        ViewRow p16 = closeUp(16, 3, "The rafters", {ArtPiece{"beam", {80, 80, 640, 120}, A.pic("faldrune/beam")},
                                                     ItemPiece{"paper4", {360, 200, 80, 80}}});
        p16.look = A.pic("attic-wall");
        ViewRow p18 = restingOn(18, 3, "A basket", "attic-floor", "set-b/basket", {270, 200, 260, 179}, 50.0 / 110, {lying("piece6", 400)});
        ViewRow p19 = closeUp(19, 3, "An old clock", {ArtPiece{"clock", {345, 70, 110, 314}, A.pic("set-b/clock")},
                                                      ItemPiece{"color8", {470, 300, 70, 70}}});
        p19.look = A.pic("attic-floor");
        ViewRow p21 = restingOn(21, 3, "A hat box", "attic-floor", "set-b/hatbox", {270, 190, 260, 213}, 18.0 / 90, {lying("paper6", 400)});
        // The tap area and the reward are measured from the piece's own corner, so moving the
        // cabinet needs a change to .box alone. The reward is centred: 95 + 35 is half of 260. The
        // frame count, 18, is given twice, here and to states, and must agree.
        ViewRow p12 = closeUp(12, 1, "A cabinet",
                              {ClickPiece{.name = "cabinet", .hit = 1, .frames = 18, .reward = "paper1", .sound = TapSound::None,
                                          .box = {270, 90, 260, 240}, .tap = {100, 156, 60, 50}, .rewardBox = {95, 80, 70, 70},
                                          .look = states(A.pic("cabinet-shut"), "faldrune/cabinet-shut", "faldrune/cabinet-open", 18)}});
        p12.look = A.pic("hall-floor");
        // The three hidden places are numbered 1, 2 and 3 in .hit, in line with the flags hit1 to
        // hit3 declared above. Keep the numbers distinct, and declare another flag if a place is
        // added.
        ViewRow p13 = closeUp(13, 2, "A drawer",
                              {ClickPiece{.name = "drawer", .hit = 2, .frames = 9, .reward = "paper2", .sound = TapSound::None,
                                          .box = {260, 110, 280, 200}, .tap = {30, 20, 220, 50}, .rewardBox = {105, 4, 70, 70},
                                          .look = states(A.pic("drawers-shut"), "faldrune/drawers-shut", "faldrune/drawers-open", 9)}});
        p13.look = A.pic("study-floor");
        // This one sounds on the tap, while the cabinet and the drawer have their tap sound set to
        // none. Its reward, paper5, is one of the six the box needs, so the box cannot be filled
        // without lifting the board.
        ViewRow p17 = closeUp(17, 3, "A loose board",
                              {ClickPiece{.name = "floorboard", .hit = 3, .frames = 9, .reward = "paper5", .sound = TapSound::OnTap,
                                          .box = {220, 150, 360, 160}, .tap = {20, 20, 320, 50}, .rewardBox = {145, 60, 70, 70},
                                          .look = states(A.pic("floor-shut"), "faldrune/floor-shut", "faldrune/floor-open", 9)}});
        p17.look = A.pic("attic-floor");
        // The six pieces lie in the close-ups of the chest, bench, desk, armchair, crate and
        // basket, two in each room. No lock stands before them, so this diamond can be the first
        // one won.
        ViewRow p10 = closeUp(10, 1, "The piece board: six pieces",
                              {BoardPiece{.stem = "piece", .count = 6, .reward = "diamond1", .box = {130, 100, 540, 230},
                                           .slots = row(6, 60, 60, 540, 30), .rewardBox = {235, 130, 70, 70},
                                           .look = A.pic("set-b/board")}});
        p10.look = A.pic("hall-wall");
        // The star needs all four diamonds: one from the piece board and one from each of the
        // three locks. This makes the board the point where the separate puzzles meet, and its
        // reward is what the exit door takes.
        ViewRow p33 = closeUp(33, 2, "The star board: four diamonds",
                              {BoardPiece{.stem = "diamond", .count = 4, .reward = "star1", .box = {170, 100, 460, 230},
                                           .slots = row(4, 60, 60, 460, 30), .rewardBox = {195, 130, 70, 70},
                                           .look = A.pic("set-b/board")}});
        p33.look = A.pic("study-wall");
        ViewRow p34 = closeUp(34, 1, "The exit door: it wants a star", {starDoor("door1", {290, 70, 220, 270})});
        p34.look = A.pic("hall-floor");
        // The final view is reached by the drop rule of view 34, which goes to 35 when the star is
        // laid in the door; no hotspot opens it. Escape depends on star1_hitted.
        ViewRow p35{.view = 35, .kind = ViewKind::Final, .escape = {{"star1_hitted"}, ""}, .caption = "The way out", .look = A.pic("hall-floor")};
        p35.clips = {starDoor("fdoor", {280, 60, 240, 290})};
        // the wheel's eight holes round its hub
        std::vector<Box> holes;
        // Eight holes, 45 degrees apart; the -90 puts the first at the top, and as y grows
        // downwards they run clockwise.
        for (int k = 0; k < 8; ++k) {
            double a = (k * 45 - 90) * 3.14159265358979 / 180;
            // The hub is (150, 150), the middle of the 300 x 300 wheel, and 27 is half a hole,
            // turning a centre into a corner. For k = 0 the centre is (150, 48) and the box starts
            // at (123, 21); for k = 2 the centre is (252, 150) and the box starts at (225, 123).
            // The holes reach 102 + 27 = 129 from the hub, so they stay inside the picture.
            holes.push_back({150 + 102 * std::cos(a) - 27, 150 + 102 * std::sin(a) - 27, 54, 54});
        }
        ViewRow p20{.view = 20, .kind = ViewKind::Zoom, .close = CloseOp::Zoom, .caption = "The wheel: eight colour holes",
                    .look = A.pic("study-floor")};
        // The board names neither a reward nor a flag of its own: the colour rule sets
        // color9_hitted instead. The holes are copied in here, so the loop has to have run before.
        p20.clips = {BoardPiece{.stem = "color", .count = 8, .soundFrame = 0, .box = {250, 70, 300, 300}, .slots = holes,
                                 .look = A.pic("colour-wheel")}};
        // This view closes with CloseOp::Container, unlike the wheel's, since it belongs to the
        // container entry and not to a zoom entry.
        ViewRow p31{.view = 31, .kind = ViewKind::Zoom, .close = CloseOp::Container, .caption = "The box: six papers",
                    .look = A.pic("attic-floor")};
        // The slots are spread over 460, the width of .boxmc, and not over the 500 of the whole
        // piece; a change to one width calls for the other. Six slots of 56 take 336 of it.
        p31.clips = {BoxBoardPiece{.stem = "paper", .count = 6, .setFlag = "check10", .box = {150, 90, 500, 260},
                                   .boxmc = {20, 40, 460, 200}, .slots = row(6, 56, 56, 460, 70), .look = A.pic("set-b/board")}};

        // The rows are copied here, so a view has to be complete by this line. They are listed by
        // view number, 1 to 35, although p20 and p31 were built last, after the holes they or
        // their neighbours needed.
        L.views = {p1,  p2,  p3,  p4,  p5,  p6,  p7,  p8,  p9,  p10, p11, p12, p13, p14, p15, p16, p17, p18,
                   p19, p20, p21, p22, p23, p24, p25, p26, p27, p28, p29, p30, p31, p32, p33, p34, p35};

        // ---- walkthrough ----
        L.walkthrough = {
            "1. Hall: take the pieces on the chest and the bench. Study: on the desk",
            "   and the armchair. Attic (hatch in the study): in the crate and basket.",
            "2. Hall: lay the six pieces on the piece board; take diamond 1.",
            "3. Take the colours: hall chest, sideboard, coat rack; study globe, lamp,",
            "   window; attic trunk, old clock. Take the wheel on the sideboard.",
            "4. Tap the wheel in the bar and lay the colours in its holes; close it.",
            "5. Read the letter in the study: 5 3 8 1 7 1 6 4. Set the lock of eight",
            "   wheels in the hall to it; take diamond 2.",
            "6. Read the pinned note (study, 6 2 3) and the framed note (hall, 10 4 7);",
            "   set the lock of six wheels in the study to 6 2 3 10 4 7: diamond 3.",
            "7. Pull the cabinet knob (hall), the drawer (study), lift the loose board",
            "   (attic) for three papers; take the papers on the book shelf, the",
            "   rafters and in the hat box.",
            "8. Tap a paper in the bar: the box opens. Lay all six papers in it and",
            "   close it; the full box goes to the bar.",
            "9. Read the carving in the attic: 19 6 8 4. Set the lock of four wheels",
            "   in the attic to it; take diamond 4.",
            "10. Lay the four diamonds on the star board in the study; take the star.",
            "11. Lay the star in the exit door in the hall."};
        // The walkthrough repeats the answers and hiding places as plain text. When a lock or an
        // item moves, its step has to be changed by hand, as nothing here compares the two.
        return L;
    }();
    return L;
}

ESCAPE_LEVEL_PACKAGE(faldrune)
