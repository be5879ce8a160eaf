// Tervannick's help for coins: hints, puzzle solutions and video solutions, one entry per view.
//
// Each list is ordered: an entry's position is the help slot that bought marks keep in the
// player's saved progress. Once a list has shipped, only append to it: never insert, remove
// or reorder an entry, or saved marks would point at another view's help.
#include "hub/screens/help.h"

namespace esc::hub {

LevelHelp help_tervannick() {
    LevelHelp h;
    h.hints = {
        {"p13", {"Three letters for the letter lock", "in the kitchen."}},
        {"p14", {"Its word is on a sign in the loft.", "A wheel turned past its letter", "only comes back when you return."}},
        {"p16", {"The first two numbers", "of the iron lock in the mill room."}},
        {"p17", {"The last number", "of the iron lock in this room."}},
        {"p25", {"A recipe in the kitchen and a slate", "in this room hold its numbers."}},
        {"p19", {"Three numbers for the copper lock", "in the kitchen."}},
        {"p7", {"Its numbers are chalked", "on a beam in the loft."}},
        {"p21", {"A red 4: one wheel", "of the tile lock in the loft."}},
        {"p22", {"A blue 3: one wheel", "of the tile lock in the loft."}},
        {"p23", {"A white 5: one wheel", "of the tile lock in this room."}},
        {"p24", {"The colours of the tile lock's wheels,", "left to right."}},
        {"p12", {"A red tile (kitchen), a blue tile (mill room)", "and a white tile (loft) hold its numbers;",
                 "the kitchen's sampler gives their order."}},
        {"p26", {"Three numbers for the quiet lock", "in the mill room."}},
        {"p27", {"Its numbers are on the calendar", "in the kitchen. It makes no sound."}},
        {"p10", {"Six yellows: two in the mill room,", "two in the kitchen, two in the loft."}},
        {"p15", {"Four greens: two lie about, one comes", "from the yellow board, one from the letter lock."}},
        {"p28", {"Four violets: from the iron, copper,", "tile and quiet locks."}},
        {"p29", {"Two pinks: from the green board", "and the violet board."}},
    };
    h.puzzles = {
        {"p14", {"Letter lock: W A Y.", "See the sign in the loft first.", "Leave the middle wheel on A."}},
        {"p25", {"Iron lock: 5 7 9.", "See the recipe and the slate first."}},
        {"p7", {"Copper lock: 4 7 3.", "See the chalk mark in the loft first."}},
        {"p12", {"Tile lock: 4 3 5.", "See the three tiles and the sampler first."}},
        {"p27", {"Quiet lock: 5 2 4.", "See the calendar first."}},
        {"p10", {"Yellow board: all six yellows.", "It gives green 1."}},
        {"p15", {"Green board: all four greens.", "It gives pink 1."}},
        {"p28", {"Violet board: all four violets.", "It gives pink 2."}},
    };
    h.videos = {
        {"p14", {"Loft: read the sign: WAY.", "Kitchen: open the letter lock.", "Turn the first wheel to W, the last to Y;",
                 "leave the middle one on A.", "Take green 4."}},
        {"p12", {"Kitchen: red tile 4. Mill room: blue tile 3.", "Loft: white tile 5.",
                 "Kitchen: the sampler reads red, blue, white.", "Loft: set the tile lock to 4 3 5.", "Take violet 3."}},
        {"p29", {"Green board: pink 1. Violet board: pink 2.", "Mill room: open the pink door.", "Drag both pinks onto it."}},
    };
    return h;
}

}  // namespace esc::hub
