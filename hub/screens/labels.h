#pragma once
// The hub's fixed texts in its ten languages: frame K of a label clip shows language K.
#include <array>
#include <string>

namespace esc::hub {

inline constexpr int kLanguages = 10;
using LabelTexts = std::array<const char*, kLanguages>;

// English, Spanish, French, German, Italian, Portuguese, Dutch, Polish, Turkish, Russian.
const LabelTexts& languageNames();
// The texts of a label clip by its instance name; null for a name that is no label.
const LabelTexts* labelTexts(const std::string& name);

}  // namespace esc::hub
