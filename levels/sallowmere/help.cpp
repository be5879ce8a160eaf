// Sallowmere's help for coins: hints, puzzle solutions and video solutions, one entry per view.
//
// Each list is ordered: an entry's position is the help slot that bought marks keep in the
// player's saved progress. Once a list has shipped, only append to it: never insert, remove
// or reorder an entry, or saved marks would point at another view's help.
#include "hub/screens/help.h"

namespace esc::hub {

LevelHelp help_sallowmere() {
    LevelHelp h;
    h.hints = {
        {"p4", {"Three numbers for a lock", "on the porch."}},
        {"p7", {"Its numbers are on a note", "in the parlour."}},
        {"p16", {"Each bird carries one number", "of the parlour lock."}},
        {"p13", {"The picture of birds in this room", "holds its numbers."}},
        {"p18", {"A word for a lock of letters", "in this room."}},
        {"p11", {"The tree print in this room", "spells its word."}},
        {"p20", {"How often each sign is chalked:", "how often to tap its key."}},
        {"p14", {"The tally on the wall tells", "how often to tap each key.", "One tap too many: leave and come back."}},
        {"p21", {"The drawer only sticks:", "pull it."}},
        {"p12", {"Six snails: three on the porch,", "two in the parlour, one in the garden room."}},
        {"p23", {"Nine violets: three lie about,", "five come from locks and the drawer,", "one from the snail board."}},
    };
    h.puzzles = {
        {"p7", {"Porch lock: 7 5 6.", "Read the note in the parlour first."}},
        {"p13", {"Parlour lock: 7 8 5 6.", "See the picture of birds first."}},
        {"p11", {"Letter lock: T R E E.", "See the tree print first."}},
        {"p14", {"Tally lock: shell 3, leaf 4, drop 5, star 6 taps.", "See the tally first; any order will do."}},
        {"p12", {"Snail board: all six snails.", "It gives violet 2."}},
        {"p23", {"Violet door: all nine violets."}},
    };
    h.videos = {
        {"p14", {"Garden room: read the tally: 3 shells,", "4 leaves, 5 drops, 6 stars.",
                 "Open the tally lock.", "Tap shell 3 times, leaf 4, drop 5, star 6.", "Take violet 8."}},
        {"p11", {"Garden room: see the tree print: TREE.", "Open the letter lock.",
                 "Turn the wheels to T, R, E, E.", "Take violet 7."}},
        {"p23", {"Porch, parlour and garden room: violets 3, 4, 5.", "Snail board: violet 2. Dresser: violet 9.",
                 "Porch, parlour, letter and tally locks:", "violets 1, 6, 7 and 8.", "Drag all nine onto the violet door."}},
    };
    return h;
}

}  // namespace esc::hub
