#pragma once
// The hub's fixed texts in its ten languages: frame K of a label clip shows language K.
#include <array>
#include <string>
#include <vector>

namespace esc::hub {

inline constexpr int kLanguages = 10;
using LabelTexts = std::array<std::string, kLanguages>;

// English, Spanish, French, German, Italian, Portuguese, Dutch, Polish, Turkish, Russian.
const LabelTexts& languageNames();
// The texts of a label clip by its instance name, its prices filled in from the price
// constants; null for a name that is no label.
const LabelTexts* labelTexts(const std::string& name);
std::vector<std::string> labelNames();  // every label's name

}  // namespace esc::hub
