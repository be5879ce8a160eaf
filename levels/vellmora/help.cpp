// Vellmora's help for coins: hints, puzzle solutions and video solutions, one entry per view.
//
// Each list is ordered: an entry's position is the help slot that bought marks keep in the
// player's saved progress. Once a list has shipped, only append to it: never insert, remove
// or reorder an entry, or saved marks would point at another view's help.
#include "hub/screens/help.h"

namespace esc::hub {

// The key of an entry is "p" and the number of a view in levels/vellmora/vellmora.cpp: "p6" is
// view 6, the grey lock. Nothing here reads the level's data, so the numbers, colours and places
// in these texts are copies, and a changed answer or a moved item there must be changed here by
// hand.
LevelHelp help_vellmora() {
    LevelHelp h;
    // The three lists are filled independently and may place the same view differently: p6 is
    // second here but first among the puzzles. Clue views such as p4 and p11 stand in this list
    // alone, where they tell which lock the clue serves.
    h.hints = {
        {"p4", {"The four numbers on this note", "open the grey lock in the workshop."}},
        {"p6", {"Its numbers are written on a note", "in this same room."}},
        {"p5", {"The lock stays dead until the switch", "in the workshop is on.",
                "Count the dots above each wheel."}},
        {"p7", {"Tap the switch: it powers", "the blue lock in the hall."}},
        {"p9", {"Lay the lens from the workshop's basket", "on the viewer and wait: it hands the lens",
                "back and wakes the brass lock.", "The slide beside it shows the numbers."}},
        {"p8", {"The tally board in this room", "holds the green lock's numbers."}},
        {"p11", {"Count the strokes of each tally:", "one number for each wheel of the green lock."}},
        {"p13", {"The painting in this room", "shows the colour lock's colours."}},
        {"p14", {"Four colours, left to right,", "for the colour lock."}},
        {"p16", {"Five shapes, left to right,", "for the shape lock."}},
        {"p18", {"The poster in this room", "shows the shape lock's shapes."}},
        {"p19", {"Eight sangu: six come from the locks,", "one lies on the window seat",
                 "and one is in the flowerpot."}},
        {"p24", {"Four circles: on the rug, in the vase,", "in the chest and in the desk drawer."}},
        {"p26", {"The two pieces come from the sangu board", "and from the circle board."}},
    };
    // These texts name faces, while the level stores places in a symbol list. The colour lock's 4
    // 3 4 3 over red, green, blue, yellow, white reads yellow, blue, yellow, blue.
    h.puzzles = {
        {"p6", {"Grey lock: 7 4 10 8.", "Read the note in the workshop first.",
                "Tap a wheel until it shows its number."}},
        {"p5", {"Blue lock: 3 2 4 5.", "Turn on the switch in the workshop first."}},
        {"p9", {"Brass lock: 7 4.", "Lay the lens on the viewer first;", "the lock uses up the lens."}},
        {"p8", {"Green lock: 5 5 4 4 2 2 3 3.", "Read the tally board first."}},
        {"p13", {"Colour lock: yellow, blue, yellow, blue.", "See the painting first."}},
        {"p18", {"Shape lock: triangle, square, circle,", "square, star.", "See the poster first."}},
        {"p19", {"Sangu board: all eight sangu.", "Locks: grey, blue, brass, green,", "colour and shape; the window seat;",
                 "the flowerpot. It gives piece 1."}},
        {"p24", {"Circle board: all four circles.", "Rug, vase, chest, desk drawer.", "It gives piece 2."}},
        {"p26", {"Exit door: piece 1 and piece 2,", "in either order."}},
        {"p21", {"The keepsake box needs nothing:", "it shows the pieces once they are", "in the exit door."}},
    };
    // The steps follow the level's gates: the brass lock waits for lens_hitted, so the basket and
    // the viewer come before its wheels, and the green lock waits for check5, so the tally board
    // comes first. The last entry adds up to eight sangu: six from locks, one from the window
    // seat, one from the flowerpot.
    h.videos = {
        {"p9", {"Workshop: open the basket; take the lens.", "Hall: open the viewer.", "Drag the lens onto the viewer.",
                "Wait until the lens flies back to the bar.", "Tap the first brass wheel until it shows 7.",
                "Tap the second until it shows 4.", "Take the sangu."}},
        {"p8", {"Study: look at the tally board.", "Count its strokes: 5 5 4 4 2 2 3 3.", "Open the green lock.",
                "Set the eight wheels to those numbers,", "left to right.", "Take the sangu."}},
        {"p19", {"Open the six locks for six sangu.", "Take the sangu on the window seat.", "Dig in the flowerpot for one more.",
                 "Study: open the sangu board.", "Drag the eight sangu onto it.", "Take piece 1."}},
    };
    return h;
}

}  // namespace esc::hub
