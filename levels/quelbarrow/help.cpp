// Quelbarrow's help for coins: hints, puzzle solutions and video solutions, one entry per view.
//
// Each list is ordered: an entry's position is the help slot that bought marks keep in the
// player's saved progress. Once a list has shipped, only append to it: never insert, remove
// or reorder an entry, or saved marks would point at another view's help.
#include "hub/screens/help.h"

namespace esc::hub {

// Builds Quelbarrow's hints, puzzle solutions and video solutions and returns them as one value.
// Entries are tied by name to the views in quelbarrow.cpp: "p20" is the word lock of view 20.
// Nothing computes these texts from the level, so its answers, item numbers and rooms must be kept
// in step by hand.
LevelHelp help_quelbarrow() {
    LevelHelp h;
    // Some lines speak from the room the view is opened in: "in this room" on p15 and "one here"
    // on p20 both mean the kitchen. Moving a card or a lock to another room makes such lines wrong
    // even when the answer stays the same.
    h.hints = {
        {"p11", {"The three numbers of the red lock", "in the hall."}},
        {"p12", {"Its numbers are on the red note", "in the larder."}},
        {"p13", {"One letter of the word lock", "in the kitchen."}},
        {"p14", {"One letter of the word lock", "in the kitchen."}},
        {"p15", {"One letter of the word lock", "in this room."}},
        {"p16", {"One letter of the word lock", "in the kitchen."}},
        {"p17", {"One letter of the word lock", "in the kitchen."}},
        {"p20", {"Five letter cards: two in the hall,", "one here, two in the larder.", "Together they make a fruit."}},
        {"p19", {"The three numbers of the blue lock", "in the larder."}},
        {"p22", {"Its numbers are on the blue note", "in the kitchen."}},
        {"p21", {"How often to tap each key", "of the key box in the larder."}},
        {"p24", {"The key note in the kitchen", "says how often to tap each key."}},
        {"p10", {"Six diamonds: hat stand, mirror, rug (hall),", "stove, bread bin (kitchen), sack (larder)."}},
        {"p23", {"Four fruits: the red lock, the word lock,", "the blue lock and the key box."}},
        {"p26", {"Four papers: the fruit board, the diamond", "board, the kitchen cupboard and the",
                 "larder shelf. The lid shows the grid's pattern."}},
        {"p27", {"The grid wakes once the box is full.", "Its pattern is drawn in the box's lid."}},
        {"p28", {"The icon comes from the switch grid."}},
    };
    // The solutions, in the lock's own terms. In the switch grid's rows 2 marks a cell to switch
    // on, so the 2s stand at cells 1, 7 and 12: the first of row one, the third of row two (4 + 3)
    // and the last of row three.
    h.puzzles = {
        {"p12", {"Red lock: 3 2 4.", "Read the red note in the larder first."}},
        {"p20", {"Word lock: A P P L E.", "See the five letter cards first;", "the first wheel stays on A."}},
        {"p22", {"Blue lock: 8 5 4.", "Read the blue note in the kitchen first."}},
        {"p24", {"Key box: sun 4 taps, moon 2 taps,", "star 3 taps. Read the key note first.",
                 "Tapped too often? Leave and come back."}},
        {"p10", {"Diamond board: all six diamonds,", "in any order. It gives paper 4."}},
        {"p23", {"Fruit board: fruits 1 to 4.", "It gives paper 1."}},
        {"p26", {"Box: papers 1 to 4, in any order.", "Then close the box: it goes into the bar."}},
        {"p27", {"Switch grid: tap the first cell of the top row,", "the third of the second row and",
                 "the last of the third row.", "Row by row (1 blank, 2 X):",
                 "2 1 1 1 / 1 1 2 1 / 1 1 1 2 / 1 1 1 1."}},
        {"p28", {"Exit door: drag the icon onto it."}},
    };
    // Three long solutions told as steps. The order matters: the word lock needs its five cards
    // seen first, and the grid needs the box filled, which in turn needs the two papers that the
    // boards give.
    h.videos = {
        {"p20", {"Hall: cards A and P. Kitchen: card P.", "Larder: cards L and E.", "Kitchen: open the word lock.",
                 "Leave the first wheel on A; turn the others", "to P, P, L and E.", "Take fruit 2."}},
        {"p26", {"Take papers 2 and 3; the boards give 1 and 4.", "Press a paper in the bar: the box opens.",
                 "Drag the four papers into the box.", "Close the box: it flies into the bar."}},
        {"p27", {"Fill the box first.", "Hall: open the switch grid.", "Tap the first cell of the top row,",
                 "the third of the second row", "and the last of the third row.", "Take the icon."}},
    };
    return h;
}

}  // namespace esc::hub
