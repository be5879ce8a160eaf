#pragma once
// Checks a level's tables before it may load. Each problem names the level, the table and the row.
#include <string>
#include <vector>

#include "runtime/level.h"

namespace esc::rt {

std::vector<std::string> validate(const LevelData& level);

}  // namespace esc::rt
