// The validator refuses broken level tables with a message naming the level, the table and the row.
#include <gtest/gtest.h>

#include <functional>

#include "runtime/validate.h"
#include "tests/runtime/room.h"

namespace esc::rt::test {
namespace {

TEST(Validate, TheFixtureRoomIsSound) { EXPECT_EQ(validate(fixtureLevel()), std::vector<std::string>{}); }

TEST(Validate, BrokenTablesAreRefused) {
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
    };
    for (auto& c : cases) {
        LevelData d = variant(c.breakIt);
        auto problems = validate(d);
        bool found = false;
        for (auto& p : problems) {
            bool all = p.rfind("level 1 (Testmoor): ", 0) == 0;
            for (auto* s : c.says) all = all && p.find(s) != std::string::npos;
            found = found || all;
        }
        EXPECT_TRUE(found) << c.what << ": " << (problems.empty() ? std::string("accepted") : problems.front());

        Platform p;
        std::string err;
        PackageInstance* pkg = createLevel(PackageHost{&p, p.stage.newScope(), 1}, d, &err);
        EXPECT_EQ(pkg, nullptr) << c.what;
        delete pkg;
        ASSERT_FALSE(problems.empty());
        EXPECT_EQ(err.rfind(problems.front(), 0), 0u) << c.what << ": " << err;
        ASSERT_FALSE(p.trace.lines().empty());
        EXPECT_NE(p.trace.lines().back().find("level 1 (Testmoor): "), std::string::npos);
    }
}

}  // namespace
}  // namespace esc::rt::test
