#pragma once
// Help sold inside a level: per level and kind, an ordered list of entries, one per view.
#include <map>
#include <string>
#include <vector>

namespace esc::hub {

enum class HelpKind { Hint, Puzzle, Video };
inline constexpr HelpKind kHelpKinds[] = {HelpKind::Hint, HelpKind::Puzzle, HelpKind::Video};

struct HelpEntry {
    std::string view;                // the scene label of the view it helps with ("p4")
    std::vector<std::string> lines;  // the text; a video solution shows one line at a time
};

// An entry's help slot is its position in its list, counted from 1. Bought marks store the
// slot, so a list that has shipped is only ever appended to.
using HelpList = std::vector<HelpEntry>;

struct LevelHelp {
    HelpList hints, puzzles, videos;
};

struct HelpBook {
    std::map<int, LevelHelp> levels;
    const HelpList& list(HelpKind kind, int level) const;  // empty for a level without help
};

// The help of every registered level, from its folder's help.cpp (see shipped.h).
const HelpBook& shippedHelp();

// The slot of the first entry for the scene label, 0 when none has it.
int helpSlot(const HelpList& list, const std::string& label);

}  // namespace esc::hub
