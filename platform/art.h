#pragma once
// The game's art: SVG files in the art folder beside the executable, art/NAME.svg for the art
// NAME ("kit/lock", "vellmora/chest"). Which names exist is known at build time, so tables can
// be checked without reading the folder; drawing them is the window front end's (art_sdl.h).
#include <string>
#include <string_view>
#include <vector>

namespace esc::art {

// Every art name the build installed, sorted.
const std::vector<std::string>& names();
bool known(std::string_view name);
// Lower-case letters, digits, '-' and '_', in folders split by '/': never a path out of the folder.
bool wellFormed(std::string_view name);
// The file of `name` in the folder `dir`.
std::string fileOf(const std::string& dir, const std::string& name);

}  // namespace esc::art
