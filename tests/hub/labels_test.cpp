// The label table: whole in every language, prices from the price constants, every label
// placed somewhere and no label placed without texts.
#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "hub/screens/kit.h"
#include "hub/screens/labels.h"
#include "tests/hub/screen_walk.h"

using namespace esc;
using namespace esc::hub;

TEST(HubLabels, EveryLabelHasTenTextsWithItsPricesFilledIn) {
    for (const std::string& name : labelNames()) {
        const LabelTexts* t = labelTexts(name);
        ASSERT_TRUE(t) << name;
        for (int k = 0; k < kLanguages; ++k) {
            const std::string& s = (*t)[size_t(k)];
            EXPECT_FALSE(s.empty()) << name << " in language " << k + 1;
            // A brace left in a text means that a price was not filled in.
            EXPECT_EQ(s.find_first_of("{}"), std::string::npos) << name << ": a placeholder left in " << s;
        }
    }
    struct Case {
        const char* label;
        int64_t price;
    };
    // The price is looked for in every language, so a translation with a fixed old number fails
    // once the constant changes.
    for (Case c : {Case{"hint_buy_trans", kHintPrice}, Case{"video_buy_trans", kVideoPrice}, Case{"coin25", kUnlockPrice}})
        for (const std::string& s : *labelTexts(c.label))
            EXPECT_NE(s.find(std::to_string(c.price)), std::string::npos) << c.label << ": " << s;
}

TEST(HubLabels, ALabelWithoutTextsIsAnErrorNotAnEmptyCaption) {
    std::deque<ClipDef> defs;
    Kit k{defs, nullptr};
    EXPECT_THROW(k.label("no_such_label"), std::out_of_range);
    EXPECT_NO_THROW(k.label("coin25"));
}

TEST(HubLabels, EveryLabelOfTheTableIsPlaced) {
    // A set, because the same label name may turn up on many screens and one sighting is enough.
    std::set<std::string> placed;
    HubRoom r;
    auto note = [&](Clip& c) { placed.insert(c.name()); };
    everyScreen(r, [&](const std::string&) { eachLabel(*r.hub->main(), note); });
    eachLabel(*r.hub->main(), note, true);
    for (const std::string& name : labelNames()) EXPECT_TRUE(placed.count(name)) << name << " is placed nowhere";
}

TEST(HubLabels, AppWideNoticesShowTheLanguageChosenWhenTheyComeIntoSight) {
    // built once at start-up, before any language is chosen
    HubRoom r;
    // Language button b4 corresponds to frame 4 and b10 to frame 10. The close question is opened
    // under both, so a caption fixed at its first showing would fail the second check.
    r.run("tap b4\nkey back\nexpect frame gamesClose_mc.are_you_trans 4\nexpect frame yes_btn.yes_trans_sure 4\n"
          "expect frame no_btn.no_trans_sure 4\ntap no_btn\ntap b10\ntap play_btnm\nkey back\n"
          "expect frame gamesClose_mc.are_you_trans 10\ntap no_btn");
    // Waits until 50 ms past the 600000 ms mark of the stage clock, however long the script took:
    // at 20000 ms, for example, it waits 580050 ms. By then ad_load must be visible, and in the
    // language chosen last.
    r.waitMs(600000 - r.p.stage.now() + 50);
    ASSERT_TRUE(r.find("ad_load")->visible());
    EXPECT_EQ(r.find("ad_load.adload_text_trans")->currentFrame(), 10);
}
