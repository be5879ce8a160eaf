// Munderil's help for coins: hints, puzzle solutions and video solutions, one entry per view.
//
// Each list is ordered: an entry's position is the help slot that bought marks keep in the
// player's saved progress. Once a list has shipped, only append to it: never insert, remove
// or reorder an entry, or saved marks would point at another view's help.
#include "hub/screens/help.h"

namespace esc::hub {

LevelHelp help_munderil() {
    LevelHelp h;
    h.hints = {
        {"p21", {"The four numbers on this note", "open the grey lock in the hall."}},
        {"p20", {"Its numbers are on a note", "in the hall."}},
        {"p23", {"Count each column of strokes:", "one number for each wheel of the brass lock."}},
        {"p24", {"The tally board in the hall", "holds its three numbers."}},
        {"p25", {"Six stripes, left to right,", "for the colour lock in the cellar."}},
        {"p26", {"The painting in the cellar", "shows its six colours."}},
        {"p9", {"Five flowers: pot, window sill (hall),", "vase, window (study), basket (cellar)."}},
        {"p16", {"Six pieces: shelf, rug (hall), book", "shelf, desk (study), barrel, sack (cellar)."}},
        {"p18", {"Too hard for bare hands:", "the hammer lies in the hall's tool box."}},
        {"p28", {"Eight balls: the flower and piece boards,", "the stone jar, the three locks,",
                 "the cupboard and the crate."}},
        {"p29", {"The icon comes from the ball board."}},
    };
    h.puzzles = {
        {"p20", {"Grey lock: 4 2 5 3.", "Read the note first."}},
        {"p24", {"Brass lock: 7 4 10.", "Read the tally board first."}},
        {"p26", {"Colour lock: yellow, purple, green,", "white, blue, orange.", "See the painting first."}},
        {"p9", {"Flower board: all five flowers.", "It gives ball 1."}},
        {"p16", {"Piece board: all six pieces.", "It gives ball 2."}},
        {"p28", {"Ball board: all eight balls.", "It gives the icon."}},
        {"p18", {"Stone jar: drag the hammer onto it.", "It gives ball 3."}},
        {"p29", {"Exit door: drag the icon onto it."}},
    };
    h.videos = {
        {"p26", {"Cellar: look at the painting.", "Its stripes: yellow, purple, green,", "white, blue, orange.",
                 "Open the colour lock.", "Set the six wheels to those colours.", "Take ball 7."}},
        {"p28", {"Flower board: ball 1. Piece board: ball 2.", "Stone jar with the hammer: ball 3.",
                 "Cupboard: ball 4. Crate lid: ball 8.", "Grey, brass and colour locks:", "balls 5, 6 and 7.",
                 "Hall: drag the eight onto the ball board.", "Take the icon."}},
        {"p24", {"Hall: look at the tally board.", "Count the columns: 7, 4 and 10.", "Study: open the brass lock.",
                 "Set the wheels to 7 4 10.", "Take ball 6."}},
    };
    return h;
}

}  // namespace esc::hub
