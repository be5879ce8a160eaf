// Rindevale's help for coins: hints, puzzle solutions and video solutions, one entry per view.
//
// Each list is ordered: an entry's position is the help slot that bought marks keep in the
// player's saved progress. Once a list has shipped, only append to it: never insert, remove
// or reorder an entry, or saved marks would point at another view's help.
#include "hub/screens/help.h"

namespace esc::hub {

LevelHelp help_rindevale() {
    LevelHelp h;
    h.hints = {
        {"p16", {"The three numbers of the green lock", "in the greenhouse."}},
        {"p19", {"Its numbers are on the green note", "in the parlour."}},
        {"p18", {"The four numbers of the brown lock", "on the porch."}},
        {"p21", {"Its numbers are on the brown note", "in the greenhouse."}},
        {"p20", {"The four numbers of the grey lock", "on the porch."}},
        {"p24", {"Its numbers are on the grey note", "in the parlour."}},
        {"p22", {"The word of the wooden lock", "in the greenhouse."}},
        {"p25", {"Its word is on the wooden note", "in the parlour."}},
        {"p8", {"Four balls: the bench (porch), the armchair,", "the fruit bowl (parlour) and the flower pot",
                "(greenhouse)."}},
        {"p15", {"Six hearts: coat hook, shoe rack (porch),", "side table, sewing box (parlour),",
                 "watering can, seed tray (greenhouse)."}},
        {"p26", {"Eight leaves: two boards, four locks,", "the parlour's vase and the potting bench."}},
    };
    h.puzzles = {
        {"p19", {"Green lock: 7 3 4.", "Read the green note in the parlour first.",
                 "Tap a wheel until it shows its number."}},
        {"p21", {"Brown lock: 4 1 3 2.", "Read the brown note in the greenhouse first."}},
        {"p24", {"Grey lock: 9 7 4 5.", "Read the grey note in the parlour first."}},
        {"p25", {"Wooden lock: W O O D.", "Read the wooden note in the parlour first."}},
        {"p8", {"Ball board: all four balls.", "It gives leaf 1."}},
        {"p15", {"Heart board: all six hearts,", "in any order. It gives leaf 2."}},
        {"p26", {"Leaf door: all eight leaves,", "in any order."}},
    };
    h.videos = {
        {"p25", {"Parlour: read the wooden note: WOOD.", "Greenhouse: open the wooden lock.",
                 "Turn the first wheel to W, the second", "and third to O, the fourth to D.", "Take leaf 6."}},
        {"p15", {"Porch: hearts on the coat hook and shoe rack.", "Parlour: on the side table and in the sewing box.",
                 "Greenhouse: by the watering can and", "on the seed tray.", "Drag the six onto the heart board.",
                 "Take leaf 2."}},
        {"p26", {"Boards: leaves 1 and 2. Green, brown, grey", "and wooden locks: leaves 3 to 6.",
                 "Vase and potting bench: leaves 7 and 8.", "Porch: drag all eight onto the leaf door."}},
    };
    return h;
}

}  // namespace esc::hub
