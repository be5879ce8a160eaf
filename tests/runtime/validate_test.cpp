// The validator refuses broken level tables with a message naming the level, the table and the row.
#include <gtest/gtest.h>

#include <functional>

#include "platform/art.h"
#include "runtime/validate.h"
#include "tests/runtime/room.h"

namespace esc::rt::test {
namespace {

// The refusal tests edit a variant of one sound level, run validate over it and look through the
// returned messages for one that holds every expected fragment. This check that the unedited
// fixture gives an empty list is what lets a message in the other tests be laid to their edit. The
// first table also hands each broken level to createLevel, which must give no package and report
// the same problem in its error text and in the trace. The second table stops at validate.
TEST(Validate, TheFixtureRoomIsSound) { EXPECT_EQ(validate(fixtureLevel()), std::vector<std::string>{}); }

TEST(Validate, BrokenTablesAreRefused) {
    // Each row makes one kind of fault and lists the fragments that its message must hold. Further
    // messages may come with it, so an edit that upsets a second rule still passes as long as the
    // expected one is there.
    struct Case {
        const char* what;
        std::function<void(LevelData&)> breakIt;
        std::vector<const char*> says;  // all in one message
    } cases[] = {
        {"hotspot to a missing view", [](LevelData& d) { viewOf(d, 1).hotspots[0].to = 40; },
         {"view table row p1", "mv1", "p40"}},
        {"back entry contradicting its hotspot", [](LevelData& d) { viewOf(d, 4).backTo = 2; },
         {"back table row p4", "mv1"}},
        {"close-up reached by a hotspot without a back entry", [](LevelData& d) { viewOf(d, 7).backTo = 0; },
         {"back table row p7", "mv4"}},
        {"undeclared composed flag of a family rule", [](LevelData& d) { d.rules[0].count = 3; },
         {"drop rules row p6 gem 1-3", "gem3_taken"}},
        {"undeclared slot flag of a board",
         [](LevelData& d) { std::get<BoardPiece>(viewOf(d, 6).clips[0]).stem = "gems"; }, {"boards row p6", "gems1_hitted"}},
        {"undeclared lock gate",
         [](LevelData& d) { std::get<LockPiece>(viewOf(d, 5).clips[0]).gates = {"check9"}; }, {"lock table row lock1", "check9"}},
        {"undeclared clue flag", [](LevelData& d) { viewOf(d, 4).clue = "check12"; }, {"view table row p4", "check12"}},
        {"family member outside 1..N",
         [](LevelData& d) {
             // The flags of gem3 are declared along with its clip, so that the complaint looked
             // for is about the number 3 lying outside 1 to 2 and does not depend on undeclared
             // flags.
             for (auto& f : takenAndHitted({"gem3"})) d.flags.push_back(f);
             viewOf(d, 2).clips.push_back(ItemPiece{"gem3", {600, 300, 50, 50}});
         },
         {"items row p2", "gem3", "1 to 2"}},
        {"wheel without the frames its answer needs",
         [](LevelData& d) { std::get<LockPiece>(viewOf(d, 5).clips[0]).wheelFrames = {2, 5}; },
         {"lock table row lock1", "wheel b1", "2 frames", "needs 3"}},
        {"two clips of one name", [](LevelData& d) { viewOf(d, 1).clips.push_back(ArtPiece{"linkbtn", {0, 0, 10, 10}}); },
         {"view table row p1", "two clips named linkbtn"}},
        {"a clip named like a hotspot", [](LevelData& d) { viewOf(d, 1).clips.push_back(ArtPiece{"mv2", {0, 0, 10, 10}}); },
         {"view table row p1", "two clips named mv2"}},
        {"art with no file", [](LevelData& d) { std::get<BoardPiece>(viewOf(d, 6).clips[0]).look.art = "kit/no-such-picture"; },
         {"view table row p6", "clip door1", "art kit/no-such-picture has no file"}},
        {"a frame's art with no file",
         [](LevelData& d) { std::get<LockPiece>(viewOf(d, 5).clips[0]).look.frameArt = {"", "kit/lock-gone"}; },
         {"view table row p5", "clip lock1", "kit/lock-gone"}},
        {"a view's picture with no file", [](LevelData& d) { viewOf(d, 2).look.art = "testmoor/wall"; },
         {"view table row p2", "the view's picture", "testmoor/wall"}},
        {"an art name that leaves the art folder",
         [](LevelData& d) { viewOf(d, 1).clips.push_back(ArtPiece{"poster", {0, 0, 10, 10}, {.art = "../../etc/passwd"}}); },
         {"view table row p1", "clip poster", "is no art name"}},
    };
    for (auto& c : cases) {
        // A new variant for each row, so that edits do not pile up and no row depends on the ones
        // before it.
        LevelData d = variant(c.breakIt);
        auto problems = validate(d);
        bool found = false;
        for (auto& p : problems) {
            // Searching backwards from position 0 can match only at the very start, so this asks
            // whether the message begins with the level's number and name.
            bool all = p.rfind("level 1 (Testmoor): ", 0) == 0;
            // The fragments are tested within one message: "view table row p1" in one and "p40" in
            // another would not count as found.
            for (auto* s : c.says) all = all && p.find(s) != std::string::npos;
            found = found || all;
        }
        // When nothing matched, the failure shows the first message given, or "accepted" if the
        // validator had no complaint, which tells a changed wording from a missing rule.
        EXPECT_TRUE(found) << c.what << ": " << (problems.empty() ? std::string("accepted") : problems.front());

        // The platform is made anew for each row, so the last trace line read below comes from
        // this row's createLevel and not from an earlier one.
        Platform p;
        std::string err;
        PackageInstance* pkg = createLevel(PackageHost{&p, p.stage.newScope(), 1}, d, &err);
        // An EXPECT and not an ASSERT, so that the test goes on to the delete even when a package
        // was made by mistake.
        EXPECT_EQ(pkg, nullptr) << c.what;
        // Deleting null does nothing. A package that was wrongly made is released here while its
        // platform still exists.
        delete pkg;
        // Calling front() on an empty vector is undefined, so this must come before the next line.
        // It ends the whole test, and the rows after it are then not tried.
        ASSERT_FALSE(problems.empty());
        // The error text must begin with the first problem that validate lists; more may follow
        // it. This ties createLevel to the validator's order as well as to its wording.
        EXPECT_EQ(err.rfind(problems.front(), 0), 0u) << c.what << ": " << err;
        ASSERT_FALSE(p.trace.lines().empty());
        // Here the level's name may stand anywhere in the line, unlike in the messages above,
        // where it must come first.
        EXPECT_NE(p.trace.lines().back().find("level 1 (Testmoor): "), std::string::npos);
    }
}

// Frames and settings that no clip of its kind can hold are refused, not bent into something else.
TEST(Validate, ArtThatIsInstalledIsAccepted) {
    // front() and back() are called on this list below, so an empty one has to end the test first.
    ASSERT_FALSE(art::names().empty());
    // The counterpart of the missing-file rows: it sets the same two fields, a view's picture and
    // a lock's frame art, but with names that are installed. Comparing with an empty list means
    // that no other rule may object either.
    LevelData d = variant([](LevelData& d) {
        viewOf(d, 2).look.art = art::names().front();
        std::get<LockPiece>(viewOf(d, 5).clips[0]).look.frameArt = {"", art::names().back()};
    });
    EXPECT_EQ(validate(d), std::vector<std::string>{});
}

TEST(Validate, ImpossibleFramesAndClosesAreRefused) {
    // These four helpers spell out a reference as their return type. With a deduced type they
    // would return a copy, and the edit would never reach the level. std::get throws if the view's
    // first clip is of another kind, so they depend on the fixture keeping these clips first.
    auto lock = [](LevelData& d) -> LockPiece& { return std::get<LockPiece>(viewOf(d, 5).clips[0]); };
    auto keys = [](LevelData& d) -> LockPiece& { return std::get<LockPiece>(viewOf(d, 10).clips[0]); };
    auto board = [](LevelData& d) -> BoardPiece& { return std::get<BoardPiece>(viewOf(d, 6).clips[0]); };
    auto door = [](LevelData& d) -> DoorPiece& { return std::get<DoorPiece>(viewOf(d, 14).clips[0]); };
    // Many rows sit right at a limit: a lock that must turn its pointer on at 15 or 17 is given
    // 16, and the sound of a 17-frame board is put on 17. The one-frame board also has its pointer
    // and sound frames set to 0, so that the frame count is what remains to be refused. The rows
    // hold references to the helpers above and so can be used only inside this test.
    struct Case {
        const char* what;
        std::function<void(LevelData&)> breakIt;
        std::vector<const char*> says;
    } cases[] = {
        {"a wheel lock whose pointer comes back at 16", [&](LevelData& d) { lock(d).pointerOn = 16; },
         {"lock table row lock1", "pointer on at frame 16", "15 or 17"}},
        {"a counter lock at the wheel locks' 17", [&](LevelData& d) { keys(d).pointerOn = 17; },
         {"lock table row keys", "pointer on at frame 17", "counter lock turns it on at 15"}},
        {"a counter lock left at the default of a wheel lock", [&](LevelData& d) { keys(d).kind = LockKind::Wheel, keys(d).pointerOn = 2; },
         {"lock table row keys", "pointer on at frame 2"}},
        {"a board whose pointer comes back before it goes", [&](LevelData& d) { board(d).pointerOn = 2; },
         {"boards row p6", "pointer on at frame 2", "after pointer off"}},
        {"a board whose sound falls on its last frame", [&](LevelData& d) { board(d).soundFrame = 17; },
         {"boards row p6", "\"dooropen\" at frame 17"}},
        {"a board with its pointer off for good", [&](LevelData& d) { board(d).pointerOn = 0; },
         {"boards row p6", "pointer off and pointer on go together"}},
        {"a board of one frame", [&](LevelData& d) { board(d).frames = 1, board(d).pointerOff = 0, board(d).soundFrame = 0, board(d).pointerOn = 0; },
         {"boards row p6", "last frame must be 2"}},
        {"an exit door turning the pointer off on frame 1", [&](LevelData& d) { door(d).pointerOff = 1; },
         {"doors row fdoor", "pointer off at frame 1"}},
        {"an exit door playing \"win\" on its last frame", [&](LevelData& d) { door(d).winFrame = 21; },
         {"doors row fdoor", "\"win\" at frame 21"}},
        {"an exit door that jumps when full without slots", [&](LevelData& d) { door(d).slots.clear(), door(d).jumpWhenFull = true; },
         {"doors row fdoor", "without slots"}},
        {"an exit door label past its frames", [&](LevelData& d) { door(d).labels = {{"st", 30}}; },
         {"doors row fdoor", "label st"}},
        {"a click clip of one frame", [](LevelData& d) { std::get<ClickPiece>(viewOf(d, 7).clips[0]).frames = 1; },
         {"click clips row drawer", "last frame must be 2"}},
        {"a blow on the strike target's first frame", [](LevelData& d) { std::get<StrikePiece>(viewOf(d, 8).clips[0]).blowFrames = {1}; },
         {"strike targets row door1", "a blow at frame 1"}},
        {"a return-to-bar clip too short to hand back", [](LevelData& d) { std::get<ReturnPiece>(viewOf(d, 9).clips[0]).frames = 3; },
         {"boards row p9", "last frame must be 4"}},
        {"a close on a close-up", [](LevelData& d) { viewOf(d, 4).close = CloseOp::Zoom; },
         {"view table row p4", "no zoom view"}},
        {"a zoom view whose close button closes nothing", [](LevelData& d) { d.zooms.clear(); },
         {"view table row p12", "closes no zoom item"}},
        {"a container view closed as a zoom item", [](LevelData& d) { viewOf(d, 13).close = CloseOp::Zoom; },
         {"container zoom row boxmc", "does not close as a container"}},
        {"a zoom item opening a container view", [](LevelData& d) { d.zooms[0].view = 13; },
         {"zoom item row bag", "closes as a container"}},
        {"two zoom items for one view", [](LevelData& d) { d.zooms.push_back({.item = "lens", .view = 12}); },
         {"view table row p12", "two zoom items or containers"}},
    };
    for (auto& c : cases) {
        // Rebuilt for each row, because several rows edit the same lock, board or door and would
        // otherwise see each other's values.
        LevelData d = variant(c.breakIt);
        bool found = false;
        std::string first;
        // The vector returned here lives until the loop ends, but not beyond it, which is why the
        // first message is copied out for the failure text.
        for (auto& p : validate(d)) {
            // The match starts from true, with no test of the level's name at the front; only the
            // row's own fragments count here.
            bool all = true;
            for (auto* s : c.says) all = all && p.find(s) != std::string::npos;
            found = found || all;
            if (first.empty()) first = p;
        }
        EXPECT_TRUE(found) << c.what << ": " << (first.empty() ? std::string("accepted") : first);
    }
}

}  // namespace
}  // namespace esc::rt::test
