// Gorvanel's help for coins: hints, puzzle solutions and video solutions, one entry per view.
//
// Each list is ordered: an entry's position is the help slot that bought marks keep in the
// player's saved progress. Once a list has shipped, only append to it: never insert, remove
// or reorder an entry, or saved marks would point at another view's help.
#include "hub/screens/help.h"

namespace esc::hub {

LevelHelp help_gorvanel() {
    LevelHelp h;
    h.hints = {
        {"p21", {"The three numbers on this note", "open the knife box in the library."}},
        {"p23", {"Its numbers are on the old clock", "in this same room."}},
        {"p25", {"The first two numbers", "of the rook box in the games room."}},
        {"p26", {"The last number", "of the rook box in the games room."}},
        {"p15", {"Two numbers on the chess sketch (library),", "one on the scratched wall (cellar)."}},
        {"p7", {"Three balls: on the reading desk (library),", "in the toy chest (games room)",
                "and in the barrel (cellar)."}},
        {"p12", {"Four leaves: on the window sill (library),", "in the fern pot, under the rug",
                 "(games room) and in the crate (cellar)."}},
        {"p17", {"Four rods: in the umbrella stand (library),", "the cue rack, the fireplace (games room)",
                 "and the wine rack (cellar)."}},
        {"p18", {"The rod rack gives the hammer", "that breaks the stone block."}},
        {"p20", {"The key hangs on the coat hook", "in the games room."}},
        {"p24", {"The box on the cellar shelf: press it", "in the bar to look inside.",
                 "The knife from the knife box cuts its cord."}},
        {"p28", {"Six rooks: the ball and leaf boards,", "the stone block, the iron chest,",
                 "the box and the rook box."}},
        {"p29", {"The star comes from the chessboard."}},
    };
    h.puzzles = {
        {"p23", {"Knife box: 5 4 9.", "Read the old clock first.", "Tap a wheel until it shows its number."}},
        {"p15", {"Rook box: 4 6 7.", "See the chess sketch and the scratched wall first."}},
        {"p7", {"Ball board: all three balls.", "It gives rook 1."}},
        {"p12", {"Leaf board: all four leaves.", "It gives rook 2."}},
        {"p17", {"Rod rack: all four rods.", "It gives the hammer."}},
        {"p18", {"Stone block: drag the hammer onto it.", "It gives rook 3."}},
        {"p20", {"Iron chest: drag the key onto it.", "It gives rook 4."}},
        {"p24", {"Press the box in the bar; drag the knife", "onto it; take rook 5 and close it."}},
        {"p28", {"Chessboard: all six rooks.", "It gives the star."}},
        {"p29", {"Star door: drag the star onto it."}},
    };
    h.videos = {
        {"p23", {"Library: look at the old clock: 5 4 9.", "Open the knife box.",
                 "Set its three wheels to 5, 4 and 9.", "Take the knife."}},
        {"p24", {"Cellar: take the box on the shelf.", "Press the box in the bar: it opens.",
                 "Drag the knife onto it.", "Take rook 5; close the box."}},
        {"p15", {"Library: the chess sketch reads 4 6.", "Cellar: the scratched wall reads 7.",
                 "Games room: set the rook box to 4 6 7.", "Take rook 6."}},
    };
    return h;
}

}  // namespace esc::hub
