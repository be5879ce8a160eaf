// Wistercombe's help for coins: hints, puzzle solutions and video solutions, one entry per view.
//
// Each list is ordered: an entry's position is the help slot that bought marks keep in the
// player's saved progress. Once a list has shipped, only append to it: never insert, remove
// or reorder an entry, or saved marks would point at another view's help.
#include "hub/screens/help.h"

namespace esc::hub {

LevelHelp help_wistercombe() {
    LevelHelp h;
    h.hints = {
        {"p4", {"How often each sign is scratched:", "how often to tap its key."}},
        {"p7", {"The tally in this room tells how often", "to tap each key. One tap too many:", "leave and come back."}},
        {"p6", {"A word for the letter lock", "in this room."}},
        {"p9", {"Its word is cut in a stone", "in this room."}},
        {"p8", {"How often to tap each square", "of the pink grid in this room."}},
        {"p11", {"The drawing in this room shows it.", "A square tapped too often stays wrong:", "leave and come back."}},
        {"p12", {"Something heavy would break it open:", "the tool rack in this room."}},
        {"p13", {"Its numbers are inside the crate", "in the front room."}},
        {"p14", {"Three numbers for the three lock", "in this room."}},
        {"p16", {"Its numbers are on a jar label", "in this room."}},
        {"p17", {"Four numbers for the four lock", "in the back room."}},
        {"p18", {"Its numbers are on a note", "in the front room."}},
        {"p10", {"Three pinks: from the counter lock,", "the letter lock and the pink grid."}},
        {"p25", {"Six balls: one in the front room,", "two in the back room, three in the garret."}},
        {"p26", {"Four violets: three locks", "and the ball board."}},
        {"p27", {"Two diamonds: from the pink board", "and the violet board."}},
    };
    h.puzzles = {
        {"p7", {"Counter lock: bell 7, leaf 5, fish 3 taps.", "See the tally first; any order will do."}},
        {"p9", {"Letter lock: S T O N E.", "See the stone first."}},
        {"p11", {"Pink grid, row by row (1 blank, 2 shows I, 3 shows II):", "1 1 1 1", "1 2 1 1", "1 1 3 1", "1 1 1 1",
                 "Tap square 6 once (I) and square 11 twice (II)."}},
        {"p13", {"Iron lock: 10 7.", "Break the crate with the steel bar first."}},
        {"p16", {"Three lock: 5 2 4.", "See the jar label first."}},
        {"p18", {"Four lock: 2 3 4 5.", "See the note first."}},
        {"p10", {"Pink board: all three pinks.", "It gives diamond 1."}},
        {"p25", {"Ball board: all six balls.", "It gives violet 4."}},
        {"p26", {"Violet board: all four violets.", "It gives diamond 2."}},
    };
    h.videos = {
        {"p11", {"Garret: see the drawing: square 6 once,", "square 11 twice.", "Open the pink grid.",
                 "Tap square 6 once, square 11 twice.", "Take pink 3."}},
        {"p13", {"Front room: take the steel bar (tool rack).", "Drop it on the nailed crate: 10 7.",
                 "Back room: set the iron lock to 10 7.", "Take violet 1."}},
        {"p27", {"Pink board: diamond 1. Violet board: diamond 2.", "Back room: open the diamond door.",
                 "Drag both diamonds onto it."}},
    };
    return h;
}

}  // namespace esc::hub
