// Nolvaric's help for coins: hints, puzzle solutions and video solutions, one entry per view.
//
// Each list is ordered: an entry's position is the help slot that bought marks keep in the
// player's saved progress. Once a list has shipped, only append to it: never insert, remove
// or reorder an entry, or saved marks would point at another view's help.
#include "hub/screens/help.h"

namespace esc::hub {

LevelHelp help_nolvaric() {
    LevelHelp h;
    h.hints = {
        {"p17", {"The calendar's numbers open", "the lock of eight wheels in the parlour."}},
        {"p22", {"Its numbers are on the calendar", "in the workroom."}},
        {"p20", {"The chalkboard's numbers open", "the lock of four wheels at the bay window."}},
        {"p26", {"Its numbers are on the chalkboard", "in the workroom."}},
        {"p13", {"Nine papers: sofa, tea table, fireplace,", "lamp (parlour), window seat, curtain",
                 "(bay window), desk, shelf, drawer (workroom)."}},
        {"p19", {"Three oranges lie at the bay window", "and in the workroom's basket;",
                 "the lock of eight wheels holds the fourth."}},
        {"p25", {"Three icons: the cushion (bay window),", "the toolbox and the crate (workroom)."}},
        {"p28", {"The cap lies in the workroom's hat box."}},
        {"p29", {"Four pinks: the lock of four wheels,", "the icon board, the music box", "and the cap stand."}},
        {"p30", {"Three blue balls: the paper, orange", "and pink boards."}},
        {"p27", {"Tap the lid of the music box."}},
        {"p31", {"Tap the lid of the gift."}},
        {"p32", {"The star is inside the gift:", "press the gift in the bar."}},
    };
    h.puzzles = {
        {"p22", {"Lock of eight wheels: 2 3 2 3 2 3 2 3.", "See the calendar in the workroom first.",
                 "Tap a wheel until it shows its number."}},
        {"p26", {"Lock of four wheels: 3 6 4 7.", "See the chalkboard in the workroom first."}},
        {"p13", {"Paper board: all nine papers,", "in any order. It gives blue ball 1."}},
        {"p19", {"Orange board: oranges 1 to 4.", "It gives blue ball 2."}},
        {"p25", {"Icon board: icons 1 to 3.", "It gives pink 2."}},
        {"p28", {"Cap stand: drag the cap onto it.", "It gives pink 4."}},
        {"p29", {"Pink board: pinks 1 to 4.", "It gives blue ball 3."}},
        {"p30", {"Blue-ball board: the three blue balls.", "It gives the gift."}},
        {"p31", {"Tap the lid, take the star,", "then close the gift."}},
        {"p32", {"Star door: drag the star onto it."}},
    };
    h.videos = {
        {"p22", {"Workroom: see the calendar: 2 3 2 3 2 3 2 3.", "Parlour: open the lock of eight wheels.",
                 "Set its wheels to those numbers,", "left to right.", "Take orange 4."}},
        {"p29", {"Bay window: lock of four wheels on 3 6 4 7: pink 1.", "Workroom: icon board: pink 2;",
                 "music box: pink 3.", "Bay window: the cap on the cap stand: pink 4.",
                 "Drag the four pinks onto the pink board.", "Take blue ball 3."}},
        {"p31", {"Parlour: the blue-ball board gives the gift.", "Press the gift in the bar.", "Tap its lid.",
                 "Take the star; close the gift.", "Parlour: drag the star onto the star door."}},
    };
    return h;
}

}  // namespace esc::hub
