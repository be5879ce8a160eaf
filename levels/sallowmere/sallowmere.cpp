// Sallowmere: a cottage by the mere. Six snails open the snail board; three wheel locks, a counter
// lock, a click clip and the board give six violets, three more lie about; nine violets open the way out.
#include "runtime/authoring.h"
#include "runtime/level_package.h"

namespace {
using namespace esc;
using namespace esc::rt;
using namespace esc::rt::authoring;

Look snail(int k) { return looks::make(Shape::Ellipse, 0xc8a060, 0x5a3a10, "snail " + std::to_string(k), 11); }
// six violets are rewards: the three that lie about look as a reward does, so the bar shows one kind
Look violet(int k) { return looks::item("violet" + std::to_string(k)); }

// Hotspot grids clear of the arrows, the back button and the top bar.
Box grid4(int i) { return cell(i, 4, {75, 80, 150, 80}, 170, 100); }

// A snail's mirror picture, still on its first frame, in the corner of the hotspot that leads to it.
MirrorPiece snailMirror(int k, const Box& hotspot) {
    return MirrorPiece{.item = "snail" + std::to_string(k), .box = corner(hotspot, 34), .look = faint(snail(k), 200), .stops = true};
}

}  // namespace

const LevelData& sallowmere() {
    static const LevelData L = [] {
        LevelData L;
        L.number = ESCAPE_LEVEL_NUMBER;  // from its registration line in levels/CMakeLists.txt
        L.name = "Sallowmere";
        L.title = "Sallowmere";
        L.instructions = instructions("Escape from the cottage at Sallowmere.",
                                      {"Six snails, four locks and a drawer give six violets; three more lie about.",
                                       "Nine violets on the door open the way out."});
        L.options.moregamesOnScore = false;
        L.options.plainPlayAgain = true;

        // ---- flags ----
        L.flags = join({takenAndHitted(join({family("violet", 1, 9), family("snail", 1, 6)})), numbered("check", 1, 9), {"hit1"}});

        // ---- views ----
        ViewRow p1{.view = 1, .kind = ViewKind::Main, .right = true, .caption = "The porch"};
        p1.hotspots = {{"mv1", 5, grid4(0), "boot rack"},  {"mv2", 6, grid4(1), "rain barrel"},
                       {"mv3", 7, grid4(2), "porch lock"}, {"mv4", 15, grid4(3), "flower box"},
                       {"mv5", 21, grid4(4), "old dresser"}};
        p1.clips = {snailMirror(1, grid4(0)), snailMirror(2, grid4(1)), snailMirror(3, grid4(3))};

        ViewRow p2{.view = 2, .kind = ViewKind::Main, .left = true, .right = true, .caption = "The parlour"};
        p2.hotspots = {{"mv6", 4, grid4(0), "a note"},       {"mv7", 8, grid4(1), "armchair"},
                       {"mv8", 9, grid4(2), "tea table"},    {"mv9", 13, grid4(3), "parlour lock"},
                       {"mv10", 16, grid4(4), "a picture"},  {"mv11", 17, grid4(5), "fireplace"},
                       {"mv12", 19, grid4(6), "bookshelf"}};
        // snail 5 hides in the fireplace: nothing of it shows from across the room
        p2.clips = {snailMirror(4, grid4(1))};

        ViewRow p3{.view = 3, .kind = ViewKind::Main, .left = true, .caption = "The garden room"};
        p3.hotspots = {{"mv13", 10, grid4(0), "plant pots"},  {"mv14", 11, grid4(1), "letter lock"},
                       {"mv15", 12, grid4(2), "snail board"}, {"mv16", 14, grid4(3), "tally lock"},
                       {"mv17", 18, grid4(4), "a tree print"}, {"mv18", 20, grid4(5), "a tally"},
                       {"mv19", 22, grid4(6), "watering can"}, {"mv20", 23, grid4(7), "violet door"}};
        p3.clips = {snailMirror(6, grid4(0))};
        L.chain = {1, 2, 3};

        // ---- drop rules ----
        L.rules = {{.view = 12, .stem = "snail", .count = 6, .effect = {.play = true}},
                   {.view = 23, .stem = "violet", .count = 9, .effect = {.set = "check9", .go = 24}}};

        // ---- locks and their clues ----
        // the porch lock (violet 1) and the note in the parlour
        ViewRow p4 = closeUp(4, 2, "A note",
                             {ArtPiece{"note", {200, 90, 400, 230}, paper("")},
                              ArtPiece{"notehead", {200, 100, 400, 40}, paper("for the porch lock", 20)},
                              ArtPiece{"notedigits", {220, 160, 360, 120}, paper("7   5   6", 56)}},
                             "check1");
        ViewRow p7 = closeUp(7, 1, "The porch lock: tap a wheel to turn it",
                             lockInRow({.name = "porchlock", .answers = {7, 5, 6}, .gates = {"check1"}, .solved = "check2",
                                        .reward = "violet1"}, numbersTo(9), {.fill = 0x5a6a7a}));
        // the parlour lock (violet 6) and the picture of the four digits
        ViewRow p16 = closeUp(16, 2, "A picture of four birds on a wire",
                              {ArtPiece{"frame", {150, 70, 500, 270}, looks::make(Shape::Rect, 0x3f5f7f, 0x1a2a3a)},
                               ArtPiece{"wire", {170, 150, 460, 6}, looks::make(Shape::Rect, 0x303030, 0x303030)}},
                              "check3");
        add(p16.clips, spread("bird", {paper("7", 44), paper("8", 44), paper("5", 44), paper("6", 44)}, 170, 460, 170, 80, 80));
        p16.clips.push_back(ArtPiece{"framehead", {170, 90, 460, 36}, label("the parlour lock, left to right", 20)});
        ViewRow p13 = closeUp(13, 2, "The parlour lock: tap a wheel to turn it",
                              lockInRow({.name = "parlourlock", .answers = {7, 8, 5, 6}, .gates = {"check3"}, .solved = "check4",
                                         .reward = "violet6"}, numbersTo(9), {.fill = 0x6a4a5a}));
        // the letter lock (violet 7) and the print of a tree
        ViewRow p18 = closeUp(18, 3, "A print of a tree",
                              {ArtPiece{"print", {220, 70, 360, 270}, paper("")},
                               ArtPiece{"crown", {320, 90, 160, 130}, looks::make(Shape::Ellipse, 0x4a9a4a, 0x1a4a1a)},
                               ArtPiece{"trunk", {385, 210, 30, 70}, looks::make(Shape::Rect, 0x6b4f2e, 0x2e2012)},
                               ArtPiece{"word", {240, 284, 320, 46}, paper("T  R  E  E", 32)}},
                              "check5");
        ViewRow p11 = closeUp(11, 3, "The letter lock: tap a wheel to turn it",
                              lockInRow({.name = "letterlock", .answers = {20, 18, 5, 5}, .gates = {"check5"}, .solved = "check6",
                                         .reward = "violet7"}, lettersFrom('A', 26), {.fill = 0x4a6a4a}));
        // the tally lock (violet 8) and its tally
        ViewRow p20 = closeUp(20, 3, "A tally chalked on the wall", {ArtPiece{"wall", {100, 68, 600, 284}, looks::make(Shape::Rect, 0x3a3f38, 0x202020)}},
                              "check7");
        add(p20.clips, tally("shell", Shape::Ellipse, 0xe8d8b0, 3, 120, 84));
        add(p20.clips, tally("leaf", Shape::Diamond, 0x6ab04a, 4, 120, 150));
        add(p20.clips, tally("drop", Shape::Triangle, 0x7ab0e0, 5, 120, 216));
        add(p20.clips, tally("star", Shape::Star, 0xf0d050, 6, 120, 282));
        ViewRow p14 = closeUp(14, 3, "The tally lock: tap a key to count",
                              {wheelLock({.name = "tallylock", .kind = LockKind::Counter, .answers = {3, 4, 5, 6}, .gates = {"check7"},
                                          .solved = "check8", .reward = "violet8",
                                          .symbols = {{"shell", "leaf", "drop", "star"}}},
                                         {.box = {130, 100, 540, 230}, .wheelW = 100, .wheelH = 80, .wheelY = 120,
                                          .rewardBox = {235, 25, 70, 70}, .fill = 0x5a5040})});

        // ---- the other clips ----
        ViewRow p21 = closeUp(21, 1, "An old dresser: its drawer sticks",
                              {stuckPart({.name = "dresser", .hit = 1, .frames = 16, .reward = "violet9", .sound = TapSound::OnFrame3},
                                         wood(0x7a5a3a, "dresser: pull the drawer"))});
        ViewRow p5 = itemOnFurniture(5, 1, "A boot rack", "snail1", snail(1), wood(0x5a4a3a));
        ViewRow p6 = itemOnFurniture(6, 1, "A rain barrel", "snail2", snail(2), wood(0x4a6a7a));
        ViewRow p15 = itemOnFurniture(15, 1, "A flower box", "snail3", snail(3), wood(0x7a5a3a));
        ViewRow p8 = itemOnFurniture(8, 2, "An armchair", "snail4", snail(4), wood(0x8a3a3a));
        ViewRow p9 = itemOnFurniture(9, 2, "A tea table", "violet3", violet(3), wood(0x9a7a50));
        ViewRow p17 = itemOnFurniture(17, 2, "The fireplace", "snail5", snail(5), wood(0x6a4a40));
        ViewRow p19 = itemOnFurniture(19, 2, "A bookshelf", "violet4", violet(4), wood(0x6b4f2e));
        ViewRow p10 = itemOnFurniture(10, 3, "Plant pots", "snail6", snail(6), wood(0x9a5a30));
        ViewRow p22 = itemOnFurniture(22, 3, "A watering can", "violet5", violet(5), wood(0x5a7a8a));
        ViewRow p12 = closeUp(12, 3, "The snail board: six snails",
                              boardInRow("snail", 6, "violet2", wood(0x6b4f2e, "snail board")));
        // the violet door: nine slots in two rows above its handle, resting here, played in the final scene
        auto violetSlots = [] {
            std::vector<Box> slots;
            for (int i = 0; i < 9; ++i) slots.push_back(i < 5 ? Box{18 + i * 50.0, 22, 44, 44} : Box{43 + (i - 5) * 50.0, 74, 44, 44});
            return slots;
        };
        auto violetDoor = [&](const std::string& name, Box box) {
            return exitDoor(name, family("violet", 1, 9), box, violetSlots(), {.pointerOff = 3, .hidesBack = true, .win = 15, .last = 91},
                            looks::door(name == "fdoor" ? "open the door" : "violet door"));
        };
        const Box door{260, 70, 280, 280};
        ViewRow p23 = closeUp(23, 3, "The violet door: nine violets", {violetDoor("door1", door)});
        add(p23.clips, sockets(door, violetSlots(), "violet"));
        // the final scene keeps its back button until the door hides it; it leads nowhere
        ViewRow p24{.view = 24, .kind = ViewKind::Final, .back = true, .escape = {{"check9"}, ""}, .caption = "The way out"};
        p24.clips = {violetDoor("fdoor", door)};

        L.views = {p1,  p2,  p3,  p4,  p5,  p6,  p7,  p8,  p9,  p10, p11, p12,
                   p13, p14, p15, p16, p17, p18, p19, p20, p21, p22, p23, p24};

        // ---- walkthrough ----
        L.walkthrough = {
            "1. Porch: take the snails by the boot rack, the rain barrel and the",
            "   flower box.",
            "   Parlour: a snail on the armchair and one in the fireplace; violet 3 on the",
            "   tea table, violet 4 on the bookshelf. Garden room: a snail in the plant",
            "   pots, violet 5 by the watering can.",
            "2. Porch: pull the dresser's drawer; take violet 9.",
            "3. Garden room: lay the six snails on the snail board; take violet 2.",
            "4. Parlour: read the note (7 5 6). Porch: set the porch lock;",
            "   take violet 1.",
            "5. Parlour: the picture of birds reads 7 8 5 6; set the parlour lock;",
            "   take violet 6.",
            "6. Garden room: the tree print spells TREE; set the letter lock;",
            "   take violet 7.",
            "7. Garden room: the tally shows 3 shells, 4 leaves, 5 drops, 6 stars. In the",
            "   tally lock tap shell 3 times, leaf 4, drop 5 and star 6; take violet 8.",
            "   A key tapped once too often: leave the lock and start again.",
            "8. Garden room: lay the nine violets on the violet door."};
        return L;
    }();
    return L;
}

ESCAPE_LEVEL_PACKAGE(sallowmere)
