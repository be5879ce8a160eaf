// Gorvanel: a chess player's house of three rooms. Balls, leaves, rods, a key and a box lie about;
// two boards, three strike targets and two wheel locks give six rooks, the rooks a star, the star the way out.
#include "runtime/authoring.h"
#include "runtime/level_package.h"

namespace {
using namespace esc;
using namespace esc::rt;
using namespace esc::rt::authoring;

// This room's pictures (art/gorvanel/NAME), and the set's where NAME names its folder.
const RoomArt A{"gorvanel", looks::art(0xffffff)};

// A close-up of one item resting on a thing drawn large: `top` is the height of its top in the
// thing's box (a fraction), where the item stands.
ViewRow restingOn(int view, int backTo, const std::string& caption, const std::string& wall, const std::string& thing, Box box,
                  double top, const std::string& item, double w = 90, double h = 90) {
    // The item is centred across the thing, and its foot ends 8 below the thing's top so that it
    // seems to stand on it instead of floating. For the window sill, box {250, 60, 300, 325} and
    // top 122/130 put the sill at y = 60 + 305 = 365; a 90 x 90 leaf then gets x = 250 + 150 - 45
    // = 355 and y = 365 - 90 + 8 = 283, so it ends at 373.
    ViewRow r = itemCloseUp(view, backTo, caption, ArtPiece{"furniture", box, A.pic(thing)},
                            {item, {box.x + box.w / 2 - w / 2, box.y + top * box.h - h + 8, w, h}});
    // The thing itself is already a piece of the row; the row's own look is the wall or floor
    // behind it.
    r.look = A.pic(wall);
    return r;
}

// Three numbered wheels of 70 x 90 in a 360 x 220 lock, their order written above them.
std::vector<Piece> orderedLock(LockPiece row, uint32_t fill) {
    // These assignments replace whatever the caller put in inputs, symbols and look, so a caller
    // sets only the name, answers, gates, solved flag and reward. The wheels sit 105 apart, which
    // leaves gaps of 35 and a margin of 40 on both sides of the 360 wide lock (250 + 70 + 40).
    row.inputs = {{40, 80, 70, 90}, {145, 80, 70, 90}, {250, 80, 70, 90}};
    // One symbol list is given for the three wheels. The answers must stay within what it offers;
    // the largest digit used in this level is 9.
    row.symbols = {numbersTo(9)};
    row.look = lockLook(fill);
    // Set after lockLook(), whose result replaces the whole look and would wipe an art name set
    // earlier.
    row.look.art = "set-b/lock-body";
    // The input and reward boxes are measured from the lock's own corner: the reward at x 155, 50
    // wide, is centred on 180, half of 360, and starts at y 180, just under the wheels, which end
    // at 170. `row` is moved from here, so read `lock` from now on.
    LockPiece lock = wheelLock(std::move(row), {.box = {220, 90, 360, 220}, .rewardBox = {155, 180, 50, 34}});
    std::vector<Piece> out{lock};
    add(out, overWheels(lock, "name", {label("1st"), label("2nd"), label("3rd")}, 134, 30));
    return out;
}

// A note naming the wheels of a lock; "_" for a wheel the note does not give.
std::vector<Piece> clueNote(const std::string& heading, const std::string& digits, const std::string& sheet = "") {
    // The digits are plain writing, and nothing here compares them with a lock's answers, so a
    // changed answer must be changed in its note too, and in the walkthrough. The order line uses
    // the same 1st, 2nd, 3rd as the labels over the wheels, which is how the player matches a
    // digit to its wheel.
    return {ArtPiece{"note", {220, 80, 360, 250}, sheet.empty() ? paper("", 20) : A.pic(sheet)}, ArtPiece{"heading", {220, 94, 360, 50}, writing(heading, 24)},
            ArtPiece{"order", {220, 160, 360, 40}, writing("1st   2nd   3rd", 22)}, ArtPiece{"digits", {220, 210, 360, 90}, writing(digits, 56)}};
}

// A receiving board: its places show as outlines until they are filled.
std::vector<Piece> receivingBoard(const std::string& stem, int count, const std::string& reward, const Look& look) {
    // Up to four places fit in one row at y 50. A larger count takes two rows of three, at y 30
    // and y 110, so it always gets six places: a count above 4 has to be 6 for places and items to
    // agree. The three balls use the single row, the six rooks both.
    std::vector<Box> slots = count <= 4 ? row(count, 60, 60, 400, 50) : row(3, 60, 60, 400, 30);
    if (count > 4) for (auto& b : row(3, 60, 60, 400, 110)) slots.push_back(b);
    // The reward appears below the places: the lower row ends at 110 + 60 = 170 and the reward box
    // starts at 190. Stem and count must agree with the drop rule of the view that holds the
    // board, such as "ball" and 3 for view 7.
    return {BoardPiece{.stem = stem, .count = count, .reward = reward, .box = {200, 76, 400, 260}, .slots = slots,
                        .rewardBox = {170, 190, 60, 50}, .look = look}};
}

// A target that `item` breaks open to give `reward`. `blows` lists frames within the run of
// `frames` pictures and may be empty, as for the knife. The same `frames` goes to the piece and to
// its look, so the two can't drift apart. `whole` and `broken` must be bare names from this
// level's own art folder, because the "gorvanel/" prefix is put before them here; a "set-b/..."
// name would give a wrong path.
StrikePiece strikeTarget(const std::string& item, std::vector<int> blows, int frames, const std::string& reward,
                         const std::string& whole, const std::string& broken) {
    return StrikePiece{.item = item,
                       .blowFrames = std::move(blows),
                       .frames = frames,
                       .reward = reward,
                       .box = {250, 90, 300, 220},
                       .rewardBox = {125, 120, 50, 50},
                       .look = states(A.pic(whole), "gorvanel/" + whole, "gorvanel/" + broken, frames)};
}

// The star slot of the door, where its picture has it.
DoorPiece starDoor(const std::string& name) {
    // The slot {90, 45, 60, 60} is measured inside the door's box, centred on 120 of its 240
    // width. The 51 pictures are one more than .last = 50, so change the two together. Views 29
    // and 30 both build their door here, which keeps it in the same spot when the game goes from
    // one to the other.
    return exitDoor(name, {"star1"}, {280, 76, 240, 270}, {{90, 45, 60, 60}}, {.win = 15, .last = 50},
                    states(A.pic("set-b/door-star-closed"), "set-b/door-star-closed", "set-b/door-star-open", 51));
}

}  // namespace

// Builds the level once, on the first call, by running the lambda that fills a local static; later
// calls return the same object. The reference therefore stays valid for the rest of the program.
// The lambda's own L hides the outer one, and the static is const, so every change to the level
// has to be made inside the lambda.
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
        // each thing stands where it would in the room, clear of the top bar and the arrows
        ViewRow p1{.view = 1, .kind = ViewKind::Main, .right = true, .caption = "The library", .look = A.pic("library")};
        // The second value of a hotspot is the view it opens, and that view's closeUp() or
        // restingOn() names this room as the one to go back to, so moving a hotspot to another
        // room means changing both. The mv numbers run on through the rooms: 1 to 7 here, 8 to 16
        // in the games room, 17 to 25 in the cellar.
        p1.hotspots = {{"mv1", 4, {84, 240, 180, 116}, "reading desk", "set-b/desk"},
                       {"mv2", 8, {84, 80, 130, 140}, "window sill", "set-b/window"},
                       {"mv3", 13, {470, 222, 70, 130}, "umbrella stand", "set-b/umbrella-stand"},
                       {"mv4", 21, {380, 96, 64, 184}, "old clock", "set-b/clock"},
                       {"mv5", 23, {296, 282, 76, 76}, "knife box", "set-b/lock-brown"},
                       {"mv6", 25, {240, 96, 104, 80}, "chess sketch", "gorvanel/sketch"},
                       {"mv7", 29, {600, 112, 104, 176}, "star door", "set-b/exit-star"}};
        // Comes after the hotspots because mirrorOn() is handed p1 as it stands at this point,
        // with the number of a view that one of those hotspots opens. The item must be the one
        // lying in that view: leaf1 in view 8, rod1 in view 13.
        p1.clips = {mirrorOn(p1, 8, "leaf1", {}), mirrorOn(p1, 13, "rod1", {})};

        ViewRow p2{.view = 2, .kind = ViewKind::Main, .left = true, .right = true, .caption = "The games room", .look = A.pic("games-room")};
        p2.hotspots = {{"mv8", 5, {84, 262, 130, 94}, "toy chest", "gorvanel/toy-chest"},
                       {"mv9", 7, {84, 96, 112, 88}, "ball board", "gorvanel/ball-board"},
                       {"mv10", 9, {670, 210, 66, 134}, "fern pot", "gorvanel/fern"},
                       {"mv11", 14, {216, 84, 96, 144}, "cue rack", "gorvanel/cue-rack"},
                       {"mv12", 15, {226, 292, 66, 66}, "rook box", "set-b/lock-violet"},
                       {"mv13", 19, {336, 100, 100, 60}, "coat hook", "gorvanel/coat-hook"},
                       {"mv14", 22, {470, 318, 190, 66}, "rug", "gorvanel/rug"},
                       {"mv15", 27, {470, 120, 200, 170}, "fireplace", "gorvanel/fireplace"},
                       {"mv16", 28, {300, 248, 160, 110}, "chessboard", "gorvanel/chess-table"}};
        p2.clips = {mirrorOn(p2, 9, "leaf2", {}), mirrorOn(p2, 14, "rod2", {}), mirrorOn(p2, 19, "key1", {}),
                    mirrorOn(p2, 22, "leaf3", {}), mirrorOn(p2, 27, "rod3", {})};

        ViewRow p3{.view = 3, .kind = ViewKind::Main, .left = true, .caption = "The cellar", .look = A.pic("cellar")};
        p3.hotspots = {{"mv17", 6, {84, 226, 100, 130}, "barrel", "gorvanel/barrel"},
                       {"mv18", 10, {200, 240, 150, 122}, "crate", "set-b/crate"},
                       {"mv19", 11, {390, 96, 140, 120}, "wine rack", "gorvanel/wine-rack"},
                       {"mv20", 12, {560, 96, 112, 88}, "leaf board", "gorvanel/leaf-board"},
                       {"mv21", 16, {220, 104, 140, 50}, "shelf", "set-b/shelf"},
                       {"mv22", 17, {232, 166, 112, 68}, "rod rack", "gorvanel/rod-rack"},
                       {"mv23", 18, {370, 264, 130, 96}, "stone block", "gorvanel/block-whole"},
                       {"mv24", 20, {520, 264, 136, 100}, "iron chest", "gorvanel/iron-shut"},
                       {"mv25", 26, {84, 96, 110, 80}, "scratched wall", "set-b/scratches"}};
        p3.clips = {mirrorOn(p3, 10, "leaf4", {}), mirrorOn(p3, 11, "rod4", {}), mirrorOn(p3, 16, "box1", {})};
        // The rooms from left to right, in step with their arrows: view 1 has only a right arrow,
        // view 3 only a left one, and view 2 both.
        L.chain = {1, 2, 3};

        // ---- items ----
        L.itemArt = {{.item = "ball", .art = "set-b/disc", .colours = std::vector<uint32_t>(3, 0xd8503e)},
                     {.item = "leaf", .art = "set-b/leaf", .colours = std::vector<uint32_t>(4, 0x6ab84e)},
                     {.item = "rod", .art = "set-b/rod"},
                     {.item = "rook", .art = "set-b/rook"},
                     {.item = "key1", .art = "set-b/key"},
                     {.item = "box1", .art = "set-b/box"},
                     {.item = "hammer", .art = "set-b/hammer"},
                     {.item = "knife", .art = "set-b/knife"},
                     {.item = "star1", .art = "set-b/star"}};

        // ---- drop rules and the zoom item ----
        L.rules = {{.view = 7, .stem = "ball", .count = 3, .effect = {.play = true}},
                   {.view = 12, .stem = "leaf", .count = 4, .effect = {.play = true}},
                   {.view = 17, .stem = "rod", .count = 4, .effect = {.play = true}},
                   {.view = 18, .item = "hammer", .effect = {.play = true}},
                   {.view = 20, .item = "key1", .effect = {.play = true}},
                   {.view = 24, .item = "knife", .effect = {.play = true}},
                   {.view = 28, .stem = "rook", .count = 6, .effect = {.play = true}},
                   {.view = 29, .item = "star1", .effect = {.show = true, .go = 30}}};
        // View 24 has no hotspot in any room; the box in the bar is the way in. The content flag
        // belongs to rook 5, the reward of the strike target in that view.
        L.zooms = {{.item = "box1", .view = 24, .contentFlag = "rook5_taken"}};

        // ---- locks and their clues ----
        ViewRow p21 = closeUp(21, 1, "The old clock", clueNote("The knife box", "5   4   9"), "check1");
        p21.look = A.pic("library-wall");
        // The gate check1 is the flag given to the clock's note in view 21, so the lock is tied to
        // that clue as well as to its digits 5 4 9. The five check flags are all in use: 1, 3 and
        // 4 for the notes, 2 and 5 for the solved locks. Another note or lock needs a wider range
        // in L.flags.
        ViewRow p23 = closeUp(23, 1, "The knife box",
                              orderedLock({.name = "knifelock", .answers = {5, 4, 9}, .gates = {"check1"}, .solved = "check2", .reward = "knife"},
                                          0x9a6a3a));
        p23.look = A.pic("library-wall");
        ViewRow p25 = closeUp(25, 1, "A chess sketch", clueNote("The rook box", "4   6   _", "set-b/sheet-card"), "check3");
        p25.look = A.pic("library-wall");
        ViewRow p26 = closeUp(26, 3, "A scratched wall", clueNote("The rook box", "_   _   7", "set-b/plaster"), "check4");
        p26.look = A.pic("cellar-wall");
        // The answer is split over two rooms: the sketch gives 4 6 _ and the cellar wall _ _ 7,
        // which make 4 6 7. Both notes' flags are gates, so one note alone is not enough.
        ViewRow p15 = closeUp(15, 2, "The rook box",
                              orderedLock({.name = "rooklock", .answers = {4, 6, 7}, .gates = {"check3", "check4"}, .solved = "check5",
                                           .reward = "rook6"}, 0x7a5a9a));
        p15.look = A.pic("games-wall");

        // ---- the other clips ----
        ViewRow p4 = restingOn(4, 1, "The reading desk", "library-desk", "set-b/desk", {190, 150, 420, 272}, 30.0 / 110, "ball1");
        ViewRow p8 = restingOn(8, 1, "The window sill", "library-wall", "set-b/window", {250, 60, 300, 325}, 122.0 / 130, "leaf1");
        // Here the item lies beside the thing, not on top, so its box is set by hand. Unlike in
        // restingOn(), it does not follow when the furniture's box is moved or resized.
        ViewRow p13 = closeUp(13, 1, "The umbrella stand",
                              {ArtPiece{"furniture", {330, 80, 140, 260}, A.pic("set-b/umbrella-stand")}, ItemPiece{"rod1", {460, 230, 100, 100}}});
        p13.look = A.pic("library-desk");
        ViewRow p29 = closeUp(29, 1, "The star door", {starDoor("door1")});
        p29.look = A.pic("library-wall");
        ViewRow p5 = restingOn(5, 2, "The toy chest", "games-floor", "toy-chest", {250, 150, 300, 214}, 18.0 / 100, "ball2");
        ViewRow p7 = closeUp(7, 2, "The ball board", receivingBoard("ball", 3, "rook1", A.pic("set-b/board")));
        p7.look = A.pic("games-wall");
        ViewRow p9 = closeUp(9, 2, "The fern pot", {ArtPiece{"furniture", {330, 60, 140, 280}, A.pic("fern")}, ItemPiece{"leaf2", {470, 250, 90, 90}}});
        p9.look = A.pic("games-floor");
        ViewRow p14 = closeUp(14, 2, "The cue rack", {ArtPiece{"furniture", {300, 70, 160, 240}, A.pic("cue-rack")}, ItemPiece{"rod2", {470, 200, 100, 100}}});
        p14.look = A.pic("games-wall");
        ViewRow p19 = closeUp(19, 2, "The coat hook", {ArtPiece{"furniture", {200, 90, 400, 240}, A.pic("coat-hook")}, ItemPiece{"key1", {490, 220, 90, 90}}});
        p19.look = A.pic("games-wall");
        ViewRow p22 = restingOn(22, 2, "The rug", "games-floor", "rug", {150, 250, 500, 175}, 0.6, "leaf3");
        ViewRow p27 = closeUp(27, 2, "The fireplace", {ArtPiece{"furniture", {220, 80, 360, 306}, A.pic("fireplace")}, ItemPiece{"rod3", {590, 270, 100, 100}}});
        p27.look = A.pic("games-floor");
        // The last board: its six rooks come from the ball board, the leaf board, the stone block,
        // the iron chest, the tied box and the rook box, in that order of number.
        ViewRow p28 = closeUp(28, 2, "The chessboard", receivingBoard("rook", 6, "star1", A.pic("chessboard")));
        p28.look = A.pic("games-wall");
        ViewRow p6 = restingOn(6, 3, "The barrel", "cellar-floor", "barrel", {320, 130, 160, 208}, 10.0 / 130, "ball3");
        ViewRow p10 = restingOn(10, 3, "The crate", "cellar-floor", "set-b/crate", {260, 170, 280, 228}, 10.0 / 130, "leaf4");
        ViewRow p11 = closeUp(11, 3, "The wine rack", {ArtPiece{"furniture", {240, 80, 300, 257}, A.pic("wine-rack")}, ItemPiece{"rod4", {550, 240, 100, 100}}});
        p11.look = A.pic("cellar-wall");
        ViewRow p12 = closeUp(12, 3, "The leaf board", receivingBoard("leaf", 4, "rook2", A.pic("set-b/board")));
        p12.look = A.pic("cellar-wall");
        ViewRow p16 = restingOn(16, 3, "The shelf", "cellar-wall", "set-b/shelf", {190, 200, 420, 150}, 20.0 / 50, "box1");
        // This board pays out a tool instead of a rook: the hammer is what the stone block in view
        // 18 needs for rook 3, so the four rods come before that rook.
        ViewRow p17 = closeUp(17, 3, "The rod rack", receivingBoard("rod", 4, "hammer", A.pic("set-b/board")));
        p17.look = A.pic("cellar-wall");
        // Three blow frames, 3, 7 and 11, all inside the run of 16; the chest in view 20 has a
        // single one, 11 of 20.
        ViewRow p18 = closeUp(18, 3, "The stone block", {strikeTarget("hammer", {3, 7, 11}, 16, "rook3", "block-whole", "block-cracked")});
        p18.look = A.pic("cellar-floor");
        ViewRow p20 = closeUp(20, 3, "The iron chest", {strikeTarget("key1", {11}, 20, "rook4", "iron-shut", "iron-open")});
        p20.look = A.pic("cellar-floor");
        // Closes with CloseOp::Zoom and names no room to go back to, since it is opened from the
        // bar and not from a hotspot.
        ViewRow p24{.view = 24, .kind = ViewKind::Zoom, .close = CloseOp::Zoom, .caption = "Inside the box", .look = A.pic("games-floor")};
        p24.clips = {strikeTarget("knife", {}, 22, "rook5", "box-tied", "box-cut")};
        // Reached through the drop rule of view 29, whose effect goes to view 30 once the star is
        // put in the door; no hotspot leads here. The escape depends on star1_hitted, one of the
        // names built in L.flags.
        ViewRow p30{.view = 30, .kind = ViewKind::Final, .escape = {{"star1_hitted"}, ""}, .caption = "The way out", .look = A.pic("library-wall")};
        p30.clips = {starDoor("fdoor")};

        // The rows are copied into the list, so looks, clips and hotspots must be set before this
        // line; a later change to a p variable would not reach the level. They stand in order of
        // view number, p1 first.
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
