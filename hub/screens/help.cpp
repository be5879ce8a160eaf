/*
 * Finds a level's help list by kind and an entry's slot by its scene label, and gathers the help
 * of the registered levels into one book on first use.
 */
#include "hub/screens/help.h"

#include "hub/screens/shipped.h"

namespace esc::hub {

const HelpList& HelpBook::list(HelpKind kind, int level) const {
    // A shared empty list lets an unknown level get a valid reference, and find() adds no entry to
    // the map.
    static const HelpList none;
    auto it = levels.find(level);
    if (it == levels.end()) return none;
    switch (kind) {
        case HelpKind::Hint: return it->second.hints;
        case HelpKind::Puzzle: return it->second.puzzles;
        case HelpKind::Video: return it->second.videos;
    }
    return none;
}

const HelpBook& shippedHelp() {
    static const HelpBook book = [] {
        HelpBook b;
        for (auto& level : shippedLevels()) b.levels[level.number] = level.help();
        return b;
    }();
    return book;
}

std::string levelName(int level) {
    for (auto& l : shippedLevels())
        if (l.number == level) return l.name;
    return "";
}

int helpSlot(const HelpList& list, const std::string& label) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].view == label) return int(i) + 1;
    return 0;
}

}  // namespace esc::hub
