// Ossenby's help for coins: hints, puzzle solutions and video solutions, one entry per view.
//
// Each list is ordered: an entry's position is the help slot that bought marks keep in the
// player's saved progress. Once a list has shipped, only append to it: never insert, remove
// or reorder an entry, or saved marks would point at another view's help.
#include "hub/screens/help.h"

namespace esc::hub {

// Fills three separate lists, hints, puzzle solutions and video solutions, each pairing a view's
// name with the lines to be shown. The name is the letter p and the number of a close-up in
// ossenby.cpp, so p15 is the brass chest in view 15. A view may stand in one list or in several,
// at a different place in each. The answers are written out again as text and have to follow the
// locks whenever those change.
LevelHelp help_ossenby() {
    LevelHelp h;
    // Slots follow this order and not the view number: p24 stands seventh, between p16 and p18.
    // Clue views such as p11 have a hint but no entry in the other two lists.
    h.hints = {
        {"p11", {"Roman I and three stars:", "the first wheel of the brass chest."}},
        {"p12", {"Roman II and eight circles:", "the second wheel of the brass chest."}},
        {"p13", {"Roman III and five triangles:", "the third wheel of the brass chest."}},
        {"p14", {"Roman IV and four diamonds:", "the fourth wheel of the brass chest."}},
        {"p15", {"Four pictures with Roman numerals", "(parlour, attic and hall) give the wheels.",
                 "It opens only after all four are seen."}},
        {"p16", {"Knock as the sky shows: count each shape.", "It is for the knocker box."}},
        {"p24", {"The star chart in this room tells", "how often to press each key."}},
        {"p18", {"Work out the three sums:", "they are for the sea chest."}},
        {"p8", {"The blackboard in the attic", "holds its three numbers."}},
        {"p20", {"The crown chest opens once the leaf", "lies in the leaf hollow in the attic."}},
        {"p23", {"Lay the leaf from the hall's flower pot", "here. Read the carving below it."}},
        {"p10", {"Six pieces: cupboard, shelf, basket,", "trunk, barrel and under the rug."}},
        {"p21", {"The hammer from the tool chest", "breaks the stone block."}},
        {"p25", {"Six balls: the piece board, the stone", "block and the four locks give one each."}},
        {"p26", {"The diamond comes from the ball board."}},
    };
    // Here p15 is first although it is fifth among the hints, so a slot means something only
    // together with its list. Entries for gated locks name the clue to be seen first, since the
    // right answer alone does not open them.
    h.puzzles = {
        {"p15", {"Brass chest: I 3, II 8, III 5, IV 4.", "See all four pictures first."}},
        {"p24", {"Knocker box: circle 3 times,", "star 4 times, triangle 2 times.", "See the star chart first.",
                 "One press too many: leave and come back."}},
        {"p8", {"Sea chest: 9 7 4.", "Read the blackboard first."}},
        {"p20", {"Crown chest: K I N G.", "Lay the leaf in the leaf hollow first."}},
        {"p10", {"Piece board: all six pieces.", "It gives ball 1."}},
        {"p25", {"Ball board: all six balls.", "It gives the diamond."}},
        {"p21", {"Stone block: drag the hammer onto it.", "It gives ball 5."}},
        {"p26", {"Exit door: drag the diamond onto it."}},
    };
    // Each line is one step, starting with the room where that changes. The order follows the
    // gates: clues first, then the lock, then the ball.
    h.videos = {
        {"p15", {"Parlour: see the painting: I, 3 stars.", "Attic: see the mirror frame: II, 8 circles.",
                 "Hall: see the tapestry: III, 5 triangles.", "Hall: see the window: IV, 4 diamonds.",
                 "Parlour: open the brass chest.", "Set the wheels to 3 8 5 4.", "Take ball 2."}},
        {"p24", {"Hall: look at the star chart.", "It shows 3 circles, 4 stars, 2 triangles.", "Open the knocker box.",
                 "Press the circle key 3 times.", "Press the star key 4 times.", "Press the triangle key 2 times.",
                 "Take ball 3."}},
        {"p20", {"Hall: take the leaf from the flower pot.", "Attic: open the leaf hollow.", "Drag the leaf into it.",
                 "Read the carving: K I N G.", "Hall: open the crown chest.", "Set the wheels to K, I, N, G.",
                 "Take ball 6."}},
    };
    return h;
}

}  // namespace esc::hub
