/*
 * Builds lists of names by adding suffixes or numbers to stems. Both ends of a range count:
 * family("box", 1, 3) gives box1, box2 and box3, while from 2 to 1 gives an empty list.
 */
#include "runtime/level.h"

namespace esc::rt {

std::vector<std::string> takenAndHitted(const std::vector<std::string>& items) {
    std::vector<std::string> out;
    for (auto& i : items) out.push_back(i + "_taken");
    for (auto& i : items) out.push_back(i + "_hitted");
    return out;
}

std::vector<std::string> family(const std::string& stem, int from, int to) {
    std::vector<std::string> out;
    for (int k = from; k <= to; ++k) out.push_back(stem + std::to_string(k));
    return out;
}

std::vector<std::string> numbered(const std::string& stem, int from, int to) { return family(stem, from, to); }

}  // namespace esc::rt
