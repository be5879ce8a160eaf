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

Look paperLook(int k) { return paper("paper " + std::to_string(k), 12); }
Look orangeLook(int k) { return looks::make(Shape::Ellipse, 0xf08a30, 0x6a3a10, "orange " + std::to_string(k), 12); }
Look iconLook(int k) { return looks::make(Shape::Diamond, 0x8ab0e0, 0x20304a, "icon " + std::to_string(k), 11); }
Look capLook() { return looks::make(Shape::RoundRect, 0xc03030, 0x401010, "cap", 14, 0xffffff); }

// A receiving board with a named, empty outline over each slot; nine papers take two rows.
std::vector<Piece> receivingBoard(const std::string& stem, int count, const std::string& reward) {
    return withSockets({.stem = stem, .count = count, .reward = reward, .box = {170, 76, 460, 260},
                        .slots = slotRows(count, 5, 60, 460, count <= 5 ? 60 : 30, 80),
                        .rewardBox = {200, 190, 60, 50}, .look = looks::board("")},
                       true);
}

// The star door: at rest as p32's `door1`, played as p33's `fdoor`.
DoorPiece starDoor(const std::string& name) {
    return exitDoor(name, {"star"}, {280, 76, 240, 270}, {{90, 50, 60, 60}}, {.win = 10, .last = 90},
                    looks::door(name == "fdoor" ? "the door opens" : "star door"));
}

}  // namespace

const LevelData& nolvaric() {
    static const LevelData L = [] {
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

        L.chain = {1, 3};
        L.options.moregamesOnScore = true;
        L.options.plainPlayAgain = false;

        // ---- main views and the sub-view ----
        ViewRow p1{.view = 1, .kind = ViewKind::Main, .right = true, .caption = "The parlour"};
        p1.hotspots = hotspotRows(1, {4, 5, 6, 13, 14, 19, 22, 30, 32},
                               {"sofa", "tea table", "fireplace", "paper board", "lamp", "orange board",
                                "wheel lock", "blue-ball board", "star door"},
                               5);
        p1.hotspots.push_back({"zoom1", 2, {300, 330, 200, 40}, "bay window"});
        p1.clips = {mirrorOn(p1, 4, "paper1", paperLook(1)), mirrorOn(p1, 5, "paper2", paperLook(2))};

        ViewRow p2{.view = 2, .kind = ViewKind::SubView, .back = true, .backTo = 1, .caption = "The bay window"};
        p2.hotspots = hotspotRows(10, {7, 8, 9, 18, 23, 26, 28, 29},
                               {"window seat", "curtain", "plant pot", "sill", "cushion", "lock of four",
                                "cap stand", "pink board"},
                               4);
        p2.clips = {mirrorOn(p2, 7, "paper5", paperLook(5)), mirrorOn(p2, 9, "orange1", orangeLook(1)),
                    mirrorOn(p2, 18, "orange2", orangeLook(2)), mirrorOn(p2, 23, "icon1", iconLook(1))};

        ViewRow p3{.view = 3, .kind = ViewKind::Main, .left = true, .caption = "The workroom"};
        p3.hotspots = hotspotRows(18, {10, 11, 12, 15, 16, 17, 20, 21, 24, 25, 27},
                               {"desk", "shelf", "drawer", "basket", "toolbox", "calendar", "chalkboard",
                                "crate", "hat box", "icon board", "music box"},
                               6);
        p3.clips = {mirrorOn(p3, 10, "paper7", paperLook(7)), mirrorOn(p3, 11, "paper8", paperLook(8)),
                    mirrorOn(p3, 12, "paper9", paperLook(9)), mirrorOn(p3, 15, "orange3", orangeLook(3)),
                    mirrorOn(p3, 16, "icon2", iconLook(2)), mirrorOn(p3, 21, "icon3", iconLook(3)),
                    mirrorOn(p3, 24, "cap", capLook())};

        const Look wood = looks::board(""), cloth = looks::make(Shape::RoundRect, 0x7a3a4a, 0x3a1020),
                   stone = looks::make(Shape::Rect, 0x77706a, 0x3a3630), green = looks::make(Shape::RoundRect, 0x4a6a3a, 0x203010);

        // ---- the parlour's close-ups ----
        ViewRow p4 = itemOnFurniture(4, 1, "The sofa", "paper1", paperLook(1), cloth);
        ViewRow p5 = itemOnFurniture(5, 1, "The tea table", "paper2", paperLook(2), wood);
        ViewRow p6 = itemOnFurniture(6, 1, "The fireplace", "paper3", paperLook(3), stone);
        ViewRow p13 = closeUp(13, 1, "The paper board: nine papers", receivingBoard("paper", 9, "blueball1"));
        ViewRow p14 = itemOnFurniture(14, 1, "The lamp", "paper4", paperLook(4), looks::make(Shape::Ellipse, 0xe8d8a0, 0x6a5a20));
        ViewRow p19 = closeUp(19, 1, "The orange board: four oranges", receivingBoard("orange", 4, "blueball2"));
        ViewRow p22 = closeUp(22, 1, "A lock of eight wheels: tap a wheel to turn it",
                              lockInRow({.name = "lock8", .answers = {2, 3, 2, 3, 2, 3, 2, 3}, .gates = {"check1"},
                                           .solved = "check2", .reward = "orange4"}, numbersTo(9), {.fill = 0x50565e}));
        ViewRow p30 = closeUp(30, 1, "The blue-ball board: three blue balls",
                              receivingBoard("blueball", 3, "gift"));
        ViewRow p32 = closeUp(32, 1, "The star door: it wants a star", {starDoor("door1"), ArtPiece{"starsocket", {366, 122, 68, 68}, outline(Shape::Star, 0xf4e070)}});

        // ---- the bay window's close-ups ----
        ViewRow p7 = itemOnFurniture(7, 2, "The window seat", "paper5", paperLook(5), cloth);
        ViewRow p8 = itemOnFurniture(8, 2, "The curtain", "paper6", paperLook(6), looks::make(Shape::Rect, 0x8a2f3a, 0x4a1018));
        ViewRow p9 = itemOnFurniture(9, 2, "The plant pot", "orange1", orangeLook(1), green);
        ViewRow p18 = itemOnFurniture(18, 2, "The window sill", "orange2", orangeLook(2), looks::make(Shape::Rect, 0xd8d0c0, 0x6a6050));
        ViewRow p23 = itemOnFurniture(23, 2, "The cushion", "icon1", iconLook(1), cloth);
        ViewRow p26 = closeUp(26, 2, "A lock of four wheels: tap a wheel to turn it",
                              lockInRow({.name = "lock4", .answers = {3, 6, 4, 7}, .gates = {"check3"}, .solved = "check4",
                                           .reward = "pink1"}, numbersTo(9), {.fill = 0x50565e}));
        ViewRow p28 = closeUp(28, 2, "The cap stand: a bare hook",
                              {StrikePiece{.item = "cap",
                                           .blowFrames = {},
                                           .frames = 17,
                                           .reward = "pink4",
                                           .box = {250, 90, 300, 220},
                                           .rewardBox = {125, 150, 50, 50},
                                           .look = looks::make(Shape::Rect, 0x9a9488, 0x3a3630, "cap stand", 16)}});
        ViewRow p29 = closeUp(29, 2, "The pink board: four pinks", receivingBoard("pink", 4, "blueball3"));

        // ---- the workroom's close-ups ----
        ViewRow p10 = itemOnFurniture(10, 3, "The desk", "paper7", paperLook(7), wood);
        ViewRow p11 = itemOnFurniture(11, 3, "The shelf", "paper8", paperLook(8), wood);
        ViewRow p12 = itemOnFurniture(12, 3, "The drawer", "paper9", paperLook(9), wood);
        ViewRow p15 = itemOnFurniture(15, 3, "The basket", "orange3", orangeLook(3), looks::make(Shape::RoundRect, 0xb08a50, 0x4a3010));
        ViewRow p16 = itemOnFurniture(16, 3, "The toolbox", "icon2", iconLook(2), looks::make(Shape::Rect, 0x3a5a8a, 0x102040));
        ViewRow p17 = closeUp(17, 3, "A calendar", headedNote("for the lock of eight wheels", "2 3 2 3 2 3 2 3", 44), "check1");
        ViewRow p20 = closeUp(20, 3, "A chalkboard", headedNote("for the lock of four wheels", "3   6   4   7"), "check3");
        ViewRow p21 = itemOnFurniture(21, 3, "The crate", "icon3", iconLook(3), wood);
        ViewRow p24 = itemOnFurniture(24, 3, "The hat box", "cap", capLook(), looks::make(Shape::Ellipse, 0x5a4a7a, 0x201030));
        ViewRow p25 = closeUp(25, 3, "The icon board: three icons", receivingBoard("icon", 3, "pink2"));
        ViewRow p27 = closeUp(27, 3, "A music box: tap its lid",
                              {ClickPiece{.name = "musicbox",
                                          .hit = 1,
                                          .frames = 10,
                                          .reward = "pink3",
                                          .sound = TapSound::None,
                                          .box = {270, 110, 260, 200},
                                          .tap = {30, 20, 200, 70},
                                          .rewardBox = {105, 110, 50, 50},
                                          .look = looks::make(Shape::RoundRect, 0x8a5a2a, 0x3a2010, "music box", 16, 0xf4e8d0)}});

        // ---- the gift, pressed in the bar ----
        ViewRow p31{.view = 31, .kind = ViewKind::Zoom, .close = CloseOp::Zoom, .caption = "The gift: tap its lid"};
        p31.clips = {ClickPiece{.name = "giftbox",
                                .hit = 2,
                                .frames = 15,
                                .reward = "star",
                                .sound = TapSound::OnTap,
                                .box = {260, 90, 280, 240},
                                .tap = {20, 20, 240, 80},
                                .rewardBox = {110, 130, 60, 60},
                                .look = looks::make(Shape::Rect, 0xd04a8a, 0x501030, "gift box", 18, 0xffffff)}};

        // ---- the way out ----
        ViewRow p33{.view = 33, .kind = ViewKind::Final, .escape = {{"star_hitted"}, ""}, .caption = "The way out"};
        p33.clips = {starDoor("fdoor")};

        L.views = {p1,  p2,  p3,  p4,  p5,  p6,  p7,  p8,  p9,  p10, p11, p12, p13, p14, p15, p16, p17,
                   p18, p19, p20, p21, p22, p23, p24, p25, p26, p27, p28, p29, p30, p31, p32, p33};

        L.rules = {{.view = 13, .stem = "paper", .count = 9, .effect = {.play = true}},
                   {.view = 19, .stem = "orange", .count = 4, .effect = {.play = true}},
                   {.view = 25, .stem = "icon", .count = 3, .effect = {.play = true}},
                   {.view = 28, .item = "cap", .effect = {.play = true}},
                   {.view = 29, .stem = "pink", .count = 4, .effect = {.play = true}},
                   {.view = 30, .stem = "blueball", .count = 3, .effect = {.play = true}},
                   {.view = 32, .item = "star", .effect = {.show = true, .go = 33}}};
        L.zooms = {{.item = "gift", .view = 31, .contentFlag = "star_taken"}};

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

ESCAPE_LEVEL_PACKAGE(nolvaric)
