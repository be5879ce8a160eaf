// Carrowen's help for coins: hints, puzzle solutions and video solutions, one entry per view.
//
// Each list is ordered: an entry's position is the help slot that bought marks keep in the
// player's saved progress. Once a list has shipped, only append to it: never insert, remove
// or reorder an entry, or saved marks would point at another view's help.
#include "hub/screens/help.h"

namespace esc::hub {

LevelHelp help_carrowen() {
    LevelHelp h;
    h.hints = {
        {"p4", {"The eight numbers on this note", "open the grey lock in the alcove."}},
        {"p10", {"Its numbers are on a note", "in this same alcove."}},
        {"p6", {"The first wheel of the red lock", "in the gallery."}},
        {"p7", {"The second wheel of the red lock", "in the gallery."}},
        {"p8", {"The third wheel of the red lock", "in the gallery."}},
        {"p9", {"The red lock wants all three tiles", "and this chart seen."}},
        {"p13", {"The three tiles in the gallery", "give its wheels, left to right;",
                 "see the wall chart in the workshop too."}},
        {"p5", {"The scratches hold the green lock's", "numbers; a piece lies below them."}},
        {"p19", {"It stays shut until the wood board", "in the workshop is full.",
                 "The scratched wall in the gallery", "holds its numbers."}},
        {"p18", {"The six numbers of this letter", "open the blue lock."}},
        {"p17", {"Its numbers are in the letter", "in this same room."}},
        {"p16", {"Five woods: on the bench, in the log basket", "(workshop), on the shelf (gallery),",
                 "in the crate and in the sack (alcove)."}},
        {"p20", {"The stone from the grey lock", "breaks the box open."}},
        {"p27", {"Nine pieces: the red and green locks,", "the box, and six lying about the rooms."}},
        {"p28", {"The star comes from the piece board."}},
    };
    h.puzzles = {
        {"p10", {"Grey lock: 7 6 5 6 8 4 6 7.", "Read the note in the alcove first.",
                 "Tap a wheel until it shows its number."}},
        {"p13", {"Red lock: 5 4 6.", "See the three tiles and the wall chart first."}},
        {"p19", {"Green lock: 4 2 4 4 2.", "Fill the wood board first."}},
        {"p17", {"Blue lock: 4 3 5 2 6 7.", "Read the letter first."}},
        {"p16", {"Wood board: all five woods.", "It wakes the green lock."}},
        {"p20", {"Press the box in the bar; drag the stone", "onto it; take piece 3 and close it."}},
        {"p27", {"Piece board: all nine pieces.", "It gives the star."}},
        {"p28", {"Star door: drag the star onto it."}},
    };
    h.videos = {
        {"p10", {"Gallery: open the curtain.", "Alcove: read the note: 7 6 5 6 8 4 6 7.",
                 "Set the grey lock's eight wheels to it.", "Take the stone."}},
        {"p19", {"Take the five woods: bench, log basket,", "shelf, crate and sack.",
                 "Workshop: drag them onto the wood board.", "Gallery: the scratches read 4 2 4 4 2.",
                 "Workshop: set the green lock to it.", "Take piece 2."}},
        {"p20", {"Blue lock (4 3 5 2 6 7): take the box.", "Press the box in the bar: it opens.",
                 "Drag the stone onto it.", "Take piece 3; close the box."}},
    };
    return h;
}

}  // namespace esc::hub
