// Nolvaric: a parlour with a bay window seen up close, and a workroom. Papers, oranges, icons and
// pinks fill four boards for three blue balls; the balls give a gift whose box hides the star.
#include <string>
#include <vector>

#include "runtime/authoring.h"
#include "runtime/looks.h"
#include "runtime/level_package.h"

namespace {
using namespace esc;
using namespace esc::rt;
using namespace esc::rt::authoring;

// Shared by the helpers and the level builder below. Art names handed to its methods are short,
// such as "sofa" or "gift-box", while the hotspots and the item table spell out their folder, as
// in "nolvaric/sofa".
const RoomArt A{"nolvaric", {}, looks::viewBackground(0x2a2a2a, "")};

// A note drawn as `art` (a calendar page, a chalkboard), its writing in `ink`.
std::vector<Piece> writtenOn(std::vector<Piece> note, const std::string& art, uint32_t ink) {
    // Walks by reference because the pieces are changed in place. get_if yields null for a piece
    // that is not an ArtPiece, so other kinds pass through untouched.
    for (auto& p : note)
        if (auto* a = std::get_if<ArtPiece>(&p)) {
            // Only the piece named "note" gets the picture. Every other ArtPiece is taken to be
            // writing and gets the ink, so a decoration added to the note would be recoloured too.
            if (a->name == "note") a->look.art = A.name(art);
            else a->look.textColor = Color::rgb(ink);
        }
    return note;
}

// A receiving board; the board draws its own places, one outline per member.
std::vector<Piece> receivingBoard(const std::string& stem, int count, const std::string& reward) {
    // stem and count stand for the numbered items the board takes: "paper" and 9 mean paper1 to
    // paper9. The rule for the same view in L.rules must carry the same pair. Five is both
    // slotRows' second argument and the point where the fifth changes: four oranges pass 60, nine
    // papers pass 30. rewardBox is measured from the box's corner, and 200 + 60/2 = 230 is the
    // middle of its 460 width.
    return {BoardPiece{.stem = stem, .count = count, .reward = reward, .box = {170, 76, 460, 260},
                       .slots = slotRows(count, 5, 60, 460, count <= 5 ? 60 : 30, 80),
                       .rewardBox = {200, 190, 60, 50}, .look = looks::board("")}};
}

// The star door: at rest as p32's `door1`, played as p33's `fdoor`; it swings open from frame 2.
DoorPiece starDoor(const std::string& name) {
    // Both doors share this one box and socket, so the door keeps its place when play passes from
    // view 32 to view 33; only the piece's name differs.
    return exitDoor(name, {"star"}, {280, 76, 240, 270}, {{90, 50, 60, 60}}, {.win = 10, .last = 90}, A.drawn(looks::door(""), "star-door"));
}

}  // namespace

// Builds the level on the first call and returns the same constant object on each later one, so
// the reference stays good until the program's statics are destroyed. Inside, rows are filled
// first, then copied into L.views, and only then given their walls; the tables after that refer to
// views by number and to items by name, so a renumbered view or renamed item must be changed in
// all of them.
const LevelData& nolvaric() {
    static const LevelData L = [] {
        // This L hides the static one outside, which is still being initialised and must not be
        // touched until the lambda returns.
        LevelData L;
        L.number = ESCAPE_LEVEL_NUMBER;  // from its registration line in levels/CMakeLists.txt
        L.name = "Nolvaric";
        L.title = "Nolvaric";
        L.instructions = instructions("The house at Nolvaric is locked behind you.",
                                      {"Four boards give three blue balls, the balls a gift:",
                                       "press the gift in the bar to open it."});

        // ---- flags ----
        const auto items = join({family("paper", 1, 9), family("orange", 1, 4), family("icon", 1, 3), family("pink", 1, 4),
                                 family("blueball", 1, 3), {"cap", "gift", "star"}});
        // gift_hitted is declared and cleared like the others; nothing sets or reads it
        L.flags = join({suffixed(items, "_taken"), suffixed(items, "_hitted"), {"hit1", "hit2"}, numbered("check", 1, 4)});

        // The two main views, in the order their arrows suggest: view 1 has only a right arrow and
        // view 3 only a left one. The bay window, view 2, is left out because it is entered
        // through a hotspot and left by its back button.
        L.chain = {1, 3};
        L.options.moregamesOnScore = true;
        L.options.plainPlayAgain = false;

        // ---- main views and the sub-view ----
        ViewRow p1{.view = 1, .kind = ViewKind::Main, .right = true, .caption = "The parlour"};
        p1.look = A.place("parlour");
        // The number after each name is the view the hotspot opens: mv7 leads to view 22, the
        // wheel lock. Each close-up opened from here names view 1 as its second argument, so
        // moving a hotspot to another room means changing that number too. zoom1 opens the bay
        // window rather than a close-up.
        p1.hotspots = {{"mv1", 4, {270, 250, 220, 110}, "sofa", "nolvaric/sofa"},
                       {"mv2", 5, {500, 292, 103, 60}, "tea table", "nolvaric/tea-table"},
                       {"mv3", 6, {80, 150, 170, 150}, "fireplace", "nolvaric/fireplace"},
                       {"mv4", 13, {96, 82, 90, 62}, "paper board", "nolvaric/paper-board"},
                       {"mv5", 14, {505, 124, 50, 142}, "lamp", "nolvaric/lamp"},
                       {"mv6", 19, {205, 84, 88, 64}, "orange board", "nolvaric/orange-board"},
                       {"mv7", 22, {560, 165, 80, 47}, "wheel lock", "nolvaric/wheel-lock"},
                       {"mv8", 30, {488, 52, 96, 64}, "blue-ball board", "nolvaric/blueball-board"},
                       {"mv9", 32, {645, 96, 92, 194}, "star door", "nolvaric/star-door"},
                       {"zoom1", 2, {300, 84, 180, 150}, "bay window", "nolvaric/window"}};
        // Each pair must agree with the close-up built further down: view 4 holds paper1 and view
        // 5 holds paper2. p1 is passed as it stands at this moment, so its hotspots are set first.
        p1.clips = {mirrorOn(p1, 4, "paper1", {}), mirrorOn(p1, 5, "paper2", {})};

        // backTo must name the view that holds zoom1. The close-ups opened from here return to
        // view 2, so the player comes back through the bay window to the parlour.
        ViewRow p2{.view = 2, .kind = ViewKind::SubView, .back = true, .backTo = 1, .caption = "The bay window"};
        p2.look = A.place("bay");
        p2.hotspots = {{"mv10", 7, {260, 296, 280, 80}, "window seat", "nolvaric/window-seat"},
                       {"mv11", 8, {90, 82, 104, 218}, "curtain", "nolvaric/curtain"},
                       {"mv12", 9, {196, 290, 56, 72}, "plant pot", "nolvaric/plant-pot"},
                       {"mv13", 18, {240, 238, 320, 49}, "sill", "nolvaric/sill"},
                       {"mv14", 23, {560, 320, 100, 55}, "cushion", "nolvaric/cushion"},
                       {"mv15", 26, {590, 150, 90, 58}, "lock of four", "nolvaric/lock-four"},
                       {"mv16", 28, {688, 120, 48, 182}, "cap stand", "nolvaric/cap-stand"},
                       {"mv17", 29, {580, 60, 100, 72}, "pink board", "nolvaric/pink-board"}};
        // The curtain, view 8, holds paper6 but has no mirror here, unlike the other four
        // close-ups of this view that hold a loose item.
        p2.clips = {mirrorOn(p2, 7, "paper5", {}), mirrorOn(p2, 9, "orange1", {}), mirrorOn(p2, 18, "orange2", {}),
                    mirrorOn(p2, 23, "icon1", {})};

        ViewRow p3{.view = 3, .kind = ViewKind::Main, .left = true, .caption = "The workroom"};
        p3.look = A.place("workroom");
        p3.hotspots = {{"mv18", 10, {300, 212, 200, 120}, "desk", "nolvaric/desk"},
                       {"mv19", 11, {90, 84, 150, 44}, "shelf", "nolvaric/shelf"},
                       {"mv20", 12, {90, 180, 110, 140}, "drawer", "nolvaric/drawer"},
                       {"mv21", 15, {215, 318, 76, 63}, "basket", "nolvaric/basket"},
                       {"mv22", 16, {520, 316, 100, 64}, "toolbox", "nolvaric/toolbox"},
                       {"mv23", 17, {262, 86, 58, 73}, "calendar", "nolvaric/calendar"},
                       {"mv24", 20, {340, 84, 130, 84}, "chalkboard", "nolvaric/chalkboard"},
                       {"mv25", 21, {640, 262, 95, 88}, "crate", "nolvaric/crate"},
                       {"mv26", 24, {645, 184, 86, 73}, "hat box", "nolvaric/hat-box"},
                       {"mv27", 25, {520, 54, 100, 64}, "icon board", "nolvaric/icon-board"},
                       {"mv28", 27, {108, 131, 74, 48}, "music box", "nolvaric/music-box"}};
        // All seven loose items of the workroom are mirrored: three papers, an orange, two icons
        // and the cap. The calendar, chalkboard, icon board and music box hold no loose item and
        // so have no entry.
        p3.clips = {mirrorOn(p3, 10, "paper7", {}), mirrorOn(p3, 11, "paper8", {}), mirrorOn(p3, 12, "paper9", {}),
                    mirrorOn(p3, 15, "orange3", {}), mirrorOn(p3, 16, "icon2", {}), mirrorOn(p3, 21, "icon3", {}),
                    mirrorOn(p3, 24, "cap", {})};

        // ---- the parlour's close-ups ----
        ViewRow p4 = A.itemOnTop(4, 1, "The sofa", "paper1", "parlour-close", "sofa", 360, 180);
        ViewRow p5 = A.itemOnTop(5, 1, "The tea table", "paper2", "parlour-close", "tea-table", 300, 175);
        ViewRow p6 = A.itemOnTop(6, 1, "The fireplace", "paper3", "parlour-close", "fireplace", 260, 230);
        ViewRow p13 = closeUp(13, 1, "The paper board: nine papers", receivingBoard("paper", 9, "blueball1"));
        // The lamp passes a box of its own as the last argument, which of the other close-ups
        // built this way only the curtain does.
        ViewRow p14 = A.itemOnTop(14, 1, "The lamp", "paper4", "parlour-close", "big-lamp", 110, 240, {290, 282, 72, 72});
        ViewRow p19 = closeUp(19, 1, "The orange board: four oranges", receivingBoard("orange", 4, "blueball2"));
        // The gate check1 is the flag named by the calendar's close-up, view 17, so the lock
        // depends on the calendar having been seen. The answers are written again as plain text on
        // the calendar, in the help and in the walkthrough; a change here has to be made in each.
        // An answer must also stay within numbersTo(9).
        ViewRow p22 = closeUp(22, 1, "A lock of eight wheels: tap a wheel to turn it",
                              lockInRow({.name = "lock8", .answers = {2, 3, 2, 3, 2, 3, 2, 3}, .gates = {"check1"},
                                           .solved = "check2", .reward = "orange4"}, numbersTo(9), {.fill = 0x50565e}));
        ViewRow p30 = closeUp(30, 1, "The blue-ball board: three blue balls",
                              receivingBoard("blueball", 3, "gift"));
        // The star outline frames the door's socket with a margin of 4. The socket sits at 280 +
        // 90 = 370 across and 76 + 50 = 126 down, 60 wide; the outline starts at 366, 122 and is
        // 68 wide. Moving the door or its socket means moving the outline by hand.
        ViewRow p32 = closeUp(32, 1, "The star door: it wants a star", {starDoor("door1"), ArtPiece{"starsocket", {366, 122, 68, 68}, outline(Shape::Star, 0xf4e070)}});

        // ---- the bay window's close-ups ----
        ViewRow p7 = A.itemOnTop(7, 2, "The window seat", "paper5", "bay-close", "window-seat", 420, 120);
        ViewRow p8 = A.itemOnTop(8, 2, "The curtain", "paper6", "bay-close", "big-curtain", 180, 270, {364, 290, 72, 72});
        ViewRow p9 = A.itemOnTop(9, 2, "The plant pot", "orange1", "bay-close", "plant-pot", 170, 220);
        ViewRow p18 = A.itemOnTop(18, 2, "The window sill", "orange2", "bay-close", "sill", 480, 74);
        ViewRow p23 = A.itemOnTop(23, 2, "The cushion", "icon1", "bay-close", "cushion", 300, 164);
        // Works like the lock of eight, with its own pair of flags: check3 comes from the
        // chalkboard, view 20, and check4 marks it solved. Sharing a flag between the two locks
        // would tie their progress together.
        ViewRow p26 = closeUp(26, 2, "A lock of four wheels: tap a wheel to turn it",
                              lockInRow({.name = "lock4", .answers = {3, 6, 4, 7}, .gates = {"check3"}, .solved = "check4",
                                           .reward = "pink1"}, numbersTo(9), {.fill = 0x50565e}));
        // The frame count is given twice, to the piece and to its look, and the two must stay
        // equal. rewardBox counts from the corner of box, so pink4 appears at 250 + 125 = 375
        // across and 90 + 150 = 240 down.
        ViewRow p28 = closeUp(28, 2, "The cap stand: a bare hook",
                              {StrikePiece{.item = "cap",
                                           .blowFrames = {},
                                           .frames = 17,
                                           .reward = "pink4",
                                           .box = {250, 90, 300, 220},
                                           .rewardBox = {125, 150, 50, 50},
                                           .look = A.opening("cap-stand-big", 17)}});
        // The pinks come from four different places: pink1 from the lock of four, pink2 from the
        // icon board, pink3 from the music box and pink4 from the cap stand. Losing any of these
        // rewards would leave blueball3 out of reach.
        ViewRow p29 = closeUp(29, 2, "The pink board: four pinks", receivingBoard("pink", 4, "blueball3"));

        // ---- the workroom's close-ups ----
        ViewRow p10 = A.itemOnTop(10, 3, "The desk", "paper7", "workroom-close", "desk", 360, 216);
        ViewRow p11 = A.itemOnTop(11, 3, "The shelf", "paper8", "workroom-close", "shelf", 440, 129);
        ViewRow p12 = A.itemOnTop(12, 3, "The drawer", "paper9", "workroom-close", "drawer", 190, 230);
        ViewRow p15 = A.itemOnTop(15, 3, "The basket", "orange3", "workroom-close", "basket", 240, 198);
        ViewRow p16 = A.itemOnTop(16, 3, "The toolbox", "icon2", "workroom-close", "toolbox", 300, 192);
        // Dark ink for the pale page, where the chalkboard in view 20 uses a light one. The final
        // argument names the flag that the lock of eight lists as its gate, so the two spellings
        // must match.
        ViewRow p17 = closeUp(17, 3, "A calendar", writtenOn(headedNote("for the lock of eight wheels", "2 3 2 3 2 3 2 3", 44), "calendar-page", 0x201408), "check1");
        ViewRow p20 = closeUp(20, 3, "A chalkboard", writtenOn(headedNote("for the lock of four wheels", "3   6   4   7"), "chalkboard-big", 0xf0f0e8), "check3");
        ViewRow p21 = A.itemOnTop(21, 3, "The crate", "icon3", "workroom-close", "crate", 240, 222);
        ViewRow p24 = A.itemOnTop(24, 3, "The hat box", "cap", "workroom-close", "hat-box", 240, 203);
        ViewRow p25 = closeUp(25, 3, "The icon board: three icons", receivingBoard("icon", 3, "pink2"));
        // The hit number goes with the declared flag hit1; the gift box uses 2, and a further
        // click piece would need a number and flag of its own. The tap area covers only the upper
        // part of the box: 70 of its 200 height, starting 20 down.
        ViewRow p27 = closeUp(27, 3, "A music box: tap its lid",
                              {ClickPiece{.name = "musicbox",
                                          .hit = 1,
                                          .frames = 10,
                                          .reward = "pink3",
                                          .sound = TapSound::None,
                                          .box = {270, 110, 260, 200},
                                          .tap = {30, 20, 200, 70},
                                          .rewardBox = {105, 20, 50, 50},  // in its lining once open
                                          .look = A.opening("music-box-big", 10)}});

        // ---- the gift, pressed in the bar ----
        ViewRow p31{.view = 31, .kind = ViewKind::Zoom, .close = CloseOp::Zoom, .caption = "The gift: tap its lid",
                    .look = A.place("table-top")};
        // This view has no room to return to: the gift's entry in L.zooms opens it over the
        // current view, and CloseOp::Zoom closes it again. The star's place is centred across the
        // box, since 110 + 60/2 = 140 is half of 280.
        p31.clips = {ClickPiece{.name = "giftbox",
                                .hit = 2,
                                .frames = 15,
                                .reward = "star",
                                .sound = TapSound::OnTap,
                                .box = {260, 90, 280, 240},
                                .tap = {20, 20, 240, 80},
                                .rewardBox = {110, 36, 60, 60},  // rising out of the open box
                                .look = A.opening("gift-box", 15)}};

        // ---- the way out ----
        ViewRow p33{.view = 33, .kind = ViewKind::Final, .escape = {{"star_hitted"}, ""}, .caption = "The way out",
                    .look = A.place("parlour-close")};
        // Reached through the star's rule on view 32, whose effect goes to view 33.
        p33.clips = {starDoor("fdoor")};

        // The rows are copied here, so a later change to p1 or its fellows would not reach the
        // level. They are built room by room but listed by number, which puts view n at index n -
        // 1.
        L.views = {p1,  p2,  p3,  p4,  p5,  p6,  p7,  p8,  p9,  p10, p11, p12, p13, p14, p15, p16, p17,
                   p18, p19, p20, p21, p22, p23, p24, p25, p26, p27, p28, p29, p30, p31, p32, p33};
        // the other close-ups stand against the wall of the room they are seen from
        A.closeUpWalls(L.views, {"", "parlour-close", "bay-close", "workroom-close"});

        // Numbered items share one picture through their stem: "paper" serves paper1 to paper9.
        // The cap, gift and star have no number and are listed by their full names.
        L.itemArt = {{.item = "paper", .art = "set-d/paper"},      {.item = "orange", .art = "nolvaric/orange"},
                     {.item = "icon", .art = "set-d/icon"},        {.item = "pink", .art = "nolvaric/pink"},
                     {.item = "blueball", .art = "nolvaric/blueball"}, {.item = "cap", .art = "nolvaric/cap"},
                     {.item = "gift", .art = "nolvaric/gift"},     {.item = "star", .art = "set-d/star"}};

        // Boards are matched by stem and count, single items by name. The counts repeat those
        // given to receivingBoard and must change with them. The star's rule differs from the
        // rest: it shows the next view instead of playing a piece in its own.
        L.rules = {{.view = 13, .stem = "paper", .count = 9, .effect = {.play = true}},
                   {.view = 19, .stem = "orange", .count = 4, .effect = {.play = true}},
                   {.view = 25, .stem = "icon", .count = 3, .effect = {.play = true}},
                   {.view = 28, .item = "cap", .effect = {.play = true}},
                   {.view = 29, .stem = "pink", .count = 4, .effect = {.play = true}},
                   {.view = 30, .stem = "blueball", .count = 3, .effect = {.play = true}},
                   {.view = 32, .item = "star", .effect = {.show = true, .go = 33}}};
        // Ties the gift in the bar to view 31. star_taken is the flag for its content, the star
        // that the gift box there gives as its reward.
        L.zooms = {{.item = "gift", .view = 31, .contentFlag = "star_taken"}};

        // The steps must keep an order that can be played: orange 4 comes before the orange board,
        // all four pinks (steps 5 to 8) before the pink board, and blue balls 2, 3 and 1 (steps 4,
        // 9 and 10) before the blue-ball board.
        L.walkthrough = {
            "1. Take the nine papers: parlour sofa, tea table, fireplace and",
            "   lamp; bay window (tap the window) seat and curtain;",
            "   workroom desk, shelf and drawer.",
            "2. Take oranges 1 to 3 (bay window plant pot and sill,",
            "   workroom basket), icons 1 to 3 (cushion, toolbox, crate)",
            "   and the cap (workroom hat box).",
            "3. Workroom calendar: 2 3 2 3 2 3 2 3. Parlour: set the lock",
            "   of eight wheels to it; take orange 4.",
            "4. Parlour orange board: the four oranges give blue ball 2.",
            "5. Workroom chalkboard: 3 6 4 7. Bay window: set the lock of",
            "   four wheels to it; take pink 1.",
            "6. Workroom: tap the music box; take pink 3.",
            "7. Workroom icon board: the three icons give pink 2.",
            "8. Bay window: hang the cap on the cap stand; take pink 4.",
            "9. Bay window pink board: the four pinks give blue ball 3.",
            "10. Parlour paper board: the nine papers give blue ball 1.",
            "11. Parlour blue-ball board: the three balls give the gift.",
            "12. Press the gift in the bar; tap its lid, take the star",
            "    and close the gift.",
            "13. Parlour star door: set the star in it and walk out.",
        };
        return L;
    }();
    return L;
}

// Takes the builder's name, which is why nolvaric() stands outside the unnamed namespace that
// holds the helpers.
ESCAPE_LEVEL_PACKAGE(nolvaric)
