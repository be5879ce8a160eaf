// Gorvanel: a chess player's house of three rooms. Balls, leaves, rods, a key and a box lie about;
// two boards, three strike targets and two wheel locks give six rooks, the rooks a star, the star the way out.
#include "runtime/authoring.h"
#include "runtime/level_package.h"

namespace {
using namespace esc;
using namespace esc::rt;
using namespace esc::rt::authoring;

Look ball(int k) { return looks::make(Shape::Ellipse, 0xd04a3a, 0x4a1010, "ball " + std::to_string(k), 12, 0xffffff); }
Look leaf(int k) { return looks::make(Shape::Ellipse, 0x4f9a3a, 0x1f4a10, "leaf " + std::to_string(k), 12); }
Look rod(int k) { return looks::make(Shape::Rect, 0xb08a50, 0x4a3010, "rod " + std::to_string(k), 12); }
Look keyLook() { return looks::make(Shape::Rect, 0xd8b040, 0x5a4010, "key", 14); }
Look boxLook() { return looks::make(Shape::RoundRect, 0x8a5a2a, 0x3a2010, "box", 14, 0xf4e8d0); }

// A faint picture of an item in the arrows' band, under the hotspot of the close-up that holds it.
MirrorPiece mirror(const std::string& item, const Box& under, const Look& look) {
    return MirrorPiece{item, {under.x + under.w / 2 - 17, 175, 34, 34}, faint(look, 110)};
}

// A close-up with one item clip resting on a piece of furniture.
ViewRow itemView(int view, int backTo, const std::string& caption, const std::string& item, const Look& look,
                 const Look& furniture) {
    return itemCloseUp(view, backTo, caption, ArtPiece{"furniture", {220, 210, 360, 120}, furniture}, {item, {355, 130, 90, 80}, look});
}

// Three numbered wheels of 70 x 90 in a 360 x 220 lock, their order written above them.
std::vector<Piece> orderedLock(LockPiece row) {
    row.inputs = {{40, 80, 70, 90}, {145, 80, 70, 90}, {250, 80, 70, 90}};
    row.symbols = {numbersTo(9)};
    row.look = looks::lock("");
    LockPiece lock = wheelLock(std::move(row), {.box = {220, 90, 360, 220}, .rewardBox = {155, 180, 50, 34}});
    std::vector<Piece> out{lock};
    add(out, overWheels(lock, "name", {label("1st"), label("2nd"), label("3rd")}, 134, 30));
    return out;
}

// A note naming the wheels of a lock; "_" for a wheel the note does not give.
std::vector<Piece> clueNote(const std::string& heading, const std::string& digits) {
    return {ArtPiece{"note", {220, 80, 360, 250}, paper("", 20)},
            ArtPiece{"heading", {220, 90, 360, 50}, paper(heading, 24)},
            ArtPiece{"order", {220, 160, 360, 40}, paper("1st   2nd   3rd", 22)},
            ArtPiece{"digits", {220, 210, 360, 90}, paper(digits, 56)}};
}

// A receiving board with an empty, named outline over each slot, so the places still to fill show.
std::vector<Piece> receivingBoard(const std::string& stem, int count, const std::string& reward) {
    std::vector<Box> slots = count <= 4 ? row(count, 60, 60, 400, 50) : row(3, 60, 60, 400, 30);
    if (count > 4) for (auto& b : row(3, 60, 60, 400, 110)) slots.push_back(b);
    return withSockets({.stem = stem, .count = count, .reward = reward, .box = {200, 76, 400, 260}, .slots = slots,
                        .rewardBox = {170, 190, 60, 50}, .look = looks::board("")},
                       true);
}

StrikePiece strikeTarget(const std::string& item, std::vector<int> blows, int frames, const std::string& reward,
                         const std::string& caption) {
    return StrikePiece{.item = item,
                       .blowFrames = std::move(blows),
                       .frames = frames,
                       .reward = reward,
                       .box = {250, 90, 300, 220},
                       .rewardBox = {125, 150, 50, 50},
                       .look = looks::make(Shape::Rect, 0x9a9488, 0x3a3630, caption, 16)};
}

DoorPiece starDoor(const std::string& name) {
    return exitDoor(name, {"star1"}, {280, 76, 240, 270}, {{90, 50, 60, 60}}, {.win = 15, .last = 50}, looks::door("star door"));
}

}  // namespace

const LevelData& gorvanel() {
    static const LevelData L = [] {
        LevelData L;
        L.number = ESCAPE_LEVEL_NUMBER;  // from its registration line in levels/CMakeLists.txt
        L.name = "Gorvanel";
        L.title = "Gorvanel";
        L.instructions = {"An old chess player locked you in his house at Gorvanel.",
                          "Tap a place to look closer; tap an item to take it.",
                          "Drag items from the bar at the bottom to where they belong.",
                          "Press the box in the bar to look inside it.",
                          "Six rooks on the chessboard give the star that opens the door."};
        L.options.moregamesOnScore = true;
        L.options.plainPlayAgain = false;

        // ---- flags ----
        L.flags = join({suffixed(join({family("ball", 1, 3), family("leaf", 1, 4), family("rod", 1, 4),
                                       {"key1", "box1", "hammer", "knife"}, family("rook", 1, 6), {"star1"}}), "_taken"),
                        suffixed(join({family("ball", 1, 3), family("leaf", 1, 4), family("rod", 1, 4), family("rook", 1, 6),
                                       {"hammer", "key1", "knife", "star1", "box1"}}), "_hitted"),
                        numbered("check", 1, 5)});

        // ---- views ----
        ViewRow p1{.view = 1, .kind = ViewKind::Main, .right = true, .caption = "The library"};
        p1.hotspots = hotspotRows(1, {4, 8, 13, 21, 23, 25, 29},
                               {"reading desk", "window sill", "umbrella stand", "old clock", "knife box",
                                "chess sketch", "star door"},
                               4);
        p1.clips = {mirror("leaf1", p1.hotspots[1].box, leaf(1)), mirror("rod1", p1.hotspots[2].box, rod(1))};

        ViewRow p2{.view = 2, .kind = ViewKind::Main, .left = true, .right = true, .caption = "The games room"};
        p2.hotspots = hotspotRows(8, {5, 7, 9, 14, 15, 19, 22, 27, 28},
                               {"toy chest", "ball board", "fern pot", "cue rack", "rook box", "coat hook", "rug",
                                "fireplace", "chessboard"},
                               5);
        p2.clips = {mirror("leaf2", p2.hotspots[2].box, leaf(2)), mirror("rod2", p2.hotspots[3].box, rod(2)),
                    mirror("key1", p2.hotspots[5].box, keyLook()), mirror("leaf3", p2.hotspots[6].box, leaf(3)),
                    mirror("rod3", p2.hotspots[7].box, rod(3))};

        ViewRow p3{.view = 3, .kind = ViewKind::Main, .left = true, .caption = "The cellar"};
        p3.hotspots = hotspotRows(17, {6, 10, 11, 12, 16, 17, 18, 20, 26},
                               {"barrel", "crate", "wine rack", "leaf board", "shelf", "rod rack", "stone block",
                                "iron chest", "scratched wall"},
                               5);
        p3.clips = {mirror("leaf4", p3.hotspots[1].box, leaf(4)), mirror("rod4", p3.hotspots[2].box, rod(4)),
                    mirror("box1", p3.hotspots[4].box, boxLook())};
        L.chain = {1, 2, 3};

        // ---- drop rules and the zoom item ----
        L.rules = {{.view = 7, .stem = "ball", .count = 3, .effect = {.play = true}},
                   {.view = 12, .stem = "leaf", .count = 4, .effect = {.play = true}},
                   {.view = 17, .stem = "rod", .count = 4, .effect = {.play = true}},
                   {.view = 18, .item = "hammer", .effect = {.play = true}},
                   {.view = 20, .item = "key1", .effect = {.play = true}},
                   {.view = 24, .item = "knife", .effect = {.play = true}},
                   {.view = 28, .stem = "rook", .count = 6, .effect = {.play = true}},
                   {.view = 29, .item = "star1", .effect = {.show = true, .go = 30}}};
        L.zooms = {{.item = "box1", .view = 24, .contentFlag = "rook5_taken"}};

        // ---- locks and their clues ----
        ViewRow p21 = closeUp(21, 1, "The old clock", clueNote("The knife box", "5   4   9"), "check1");
        ViewRow p23 = closeUp(23, 1, "The knife box",
                              orderedLock({.name = "knifelock", .answers = {5, 4, 9}, .gates = {"check1"}, .solved = "check2", .reward = "knife"}));
        ViewRow p25 = closeUp(25, 1, "A chess sketch", clueNote("The rook box", "4   6   _"), "check3");
        ViewRow p26 = closeUp(26, 3, "A scratched wall", clueNote("The rook box", "_   _   7"), "check4");
        ViewRow p15 = closeUp(15, 2, "The rook box",
                              orderedLock({.name = "rooklock", .answers = {4, 6, 7}, .gates = {"check3", "check4"}, .solved = "check5",
                                           .reward = "rook6"}));

        // ---- the other clips ----
        const Look wood = looks::board(""), stone = looks::make(Shape::Rect, 0x77706a, 0x3a3630);
        ViewRow p4 = itemView(4, 1, "The reading desk", "ball1", ball(1), wood);
        ViewRow p8 = itemView(8, 1, "The window sill", "leaf1", leaf(1), looks::make(Shape::Rect, 0xd8d0c0, 0x6a6050));
        ViewRow p13 = itemView(13, 1, "The umbrella stand", "rod1", rod(1), looks::make(Shape::RoundRect, 0x2f4a5a, 0x102030));
        ViewRow p29 = closeUp(29, 1, "The star door", {starDoor("door1")});
        ViewRow p5 = itemView(5, 2, "The toy chest", "ball2", ball(2), wood);
        ViewRow p7 = closeUp(7, 2, "The ball board", receivingBoard("ball", 3, "rook1"));
        ViewRow p9 = itemView(9, 2, "The fern pot", "leaf2", leaf(2), looks::make(Shape::RoundRect, 0xa0522d, 0x4a2010));
        ViewRow p14 = itemView(14, 2, "The cue rack", "rod2", rod(2), wood);
        ViewRow p19 = itemView(19, 2, "The coat hook", "key1", keyLook(), looks::make(Shape::Rect, 0x5a4a3a, 0x2a2010));
        ViewRow p22 = itemView(22, 2, "The rug", "leaf3", leaf(3), looks::make(Shape::Rect, 0x8a2f3a, 0x4a1018));
        ViewRow p27 = itemView(27, 2, "The fireplace", "rod3", rod(3), stone);
        ViewRow p28 = closeUp(28, 2, "The chessboard", receivingBoard("rook", 6, "star1"));
        ViewRow p6 = itemView(6, 3, "The barrel", "ball3", ball(3), looks::make(Shape::RoundRect, 0x7a5a30, 0x3a2a10));
        ViewRow p10 = itemView(10, 3, "The crate", "leaf4", leaf(4), wood);
        ViewRow p11 = itemView(11, 3, "The wine rack", "rod4", rod(4), looks::make(Shape::Rect, 0x4a2a3a, 0x200a18));
        ViewRow p12 = closeUp(12, 3, "The leaf board", receivingBoard("leaf", 4, "rook2"));
        ViewRow p16 = itemView(16, 3, "The shelf", "box1", boxLook(), wood);
        ViewRow p17 = closeUp(17, 3, "The rod rack", receivingBoard("rod", 4, "hammer"));
        ViewRow p18 = closeUp(18, 3, "The stone block", {strikeTarget("hammer", {3, 7, 11}, 16, "rook3", "stone block")});
        ViewRow p20 = closeUp(20, 3, "The iron chest", {strikeTarget("key1", {11}, 20, "rook4", "iron chest")});
        ViewRow p24{.view = 24, .kind = ViewKind::Zoom, .close = CloseOp::Zoom, .caption = "Inside the box"};
        p24.clips = {strikeTarget("knife", {}, 22, "rook5", "a box tied with cord")};
        ViewRow p30{.view = 30, .kind = ViewKind::Final, .escape = {{"star1_hitted"}, ""}, .caption = "The way out"};
        p30.clips = {starDoor("fdoor")};

        L.views = {p1,  p2,  p3,  p4,  p5,  p6,  p7,  p8,  p9,  p10, p11, p12, p13, p14, p15,
                   p16, p17, p18, p19, p20, p21, p22, p23, p24, p25, p26, p27, p28, p29, p30};

        // ---- walkthrough ----
        L.walkthrough = {
            "1. Take the 13 items: in the library ball 1 (desk), leaf 1",
            "   (window sill) and rod 1 (umbrella stand); in the games",
            "   room ball 2 (toy chest), leaf 2 (fern pot), rod 2 (cue",
            "   rack), the key (coat hook), leaf 3 (rug) and rod 3",
            "   (fireplace); in the cellar ball 3 (barrel), leaf 4",
            "   (crate), rod 4 (wine rack) and the box (shelf).",
            "2. Games room, ball board: the three balls give rook 1.",
            "3. Cellar, leaf board: the four leaves give rook 2.",
            "4. Cellar, rod rack: the four rods give the hammer.",
            "5. Cellar, stone block: strike it with the hammer; rook 3.",
            "6. Cellar, iron chest: open it with the key; rook 4.",
            "7. Library, old clock: 5 4 9. Knife box: wheels on",
            "   5, 4, 9 for the knife.",
            "8. Press the box in the bar; cut its cord with the knife,",
            "   take rook 5 and close the box.",
            "9. Library, chess sketch: 4 6 _. Cellar, scratched wall:",
            "   _ _ 7. Games room, rook box: 4, 6, 7 for rook 6.",
            "10. Games room, chessboard: the six rooks give the star.",
            "11. Library, star door: set the star in it and walk out.",
        };
        return L;
    }();
    return L;
}

ESCAPE_LEVEL_PACKAGE(gorvanel)
