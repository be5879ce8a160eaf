#pragma once
// The levels the build registered (levels/CMakeLists.txt), known to the hub without loading them.
#include <string>
#include <vector>

#include "hub/screens/help.h"

namespace esc::hub {

struct ShippedLevel {
    int number;          // its tile on the map, its package file level-N
    const char* folder;  // levels/FOLDER
    const char* name;    // what the map shows
    LevelHelp (*help)();
};

// In the order of the registration lines; made by the build.
const std::vector<ShippedLevel>& shippedLevels();

// The map's name of level N; "" for a level that is not registered.
std::string levelName(int level);

}  // namespace esc::hub
