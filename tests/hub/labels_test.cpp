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
            EXPECT_EQ(s.find_first_of("{}"), std::string::npos) << name << ": a placeholder left in " << s;
        }
    }
    struct Case {
        const char* label;
        int64_t price;
    };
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
    std::set<std::string> placed;
    HubRoom r;
    auto note = [&](Clip& c) { placed.insert(c.name()); };
    everyScreen(r, [&](const std::string&) { eachLabel(*r.hub->main(), note); });
    eachLabel(*r.hub->main(), note, true);
    for (const std::string& name : labelNames()) EXPECT_TRUE(placed.count(name)) << name << " is placed nowhere";
}
