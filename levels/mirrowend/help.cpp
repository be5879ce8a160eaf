// Mirrowend's help for coins: hints, puzzle solutions and video solutions, one entry per view.
//
// Each list is ordered: an entry's position is the help slot that bought marks keep in the
// player's saved progress. Once a list has shipped, only append to it: never insert, remove
// or reorder an entry, or saved marks would point at another view's help.
#include "hub/screens/help.h"

namespace esc::hub {

LevelHelp help_mirrowend() {
    LevelHelp h;
    h.hints = {
        {"p11", {"The tiles marked X are the ones to switch on", "in the switch grid of the salon."}},
        {"p16", {"The tile picture in the hall shows which", "tiles to switch on. A tile switched",
                 "by mistake stays on: leave and come back."}},
        {"p13", {"The clock shows the clock lock's numbers:", "it stands in the salon."}},
        {"p22", {"Its numbers are on the clock in the hall."}},
        {"p18", {"Count the cups and the spoons:", "the two wheels of the cup lock in the hall."}},
        {"p4", {"The tea tray in the salon holds", "its two numbers. It opens without a sound."}},
        {"p20", {"The first two numbers of the portrait lock", "in the gallery."}},
        {"p21", {"The last number of the portrait lock", "in the gallery."}},
        {"p12", {"Both portraits in the hall", "hold its numbers."}},
        {"p23", {"The poem's word opens the letter lock", "in the gallery."}},
        {"p14", {"Its word is in the poem in the salon."}},
        {"p10", {"Six balls: side table, coat hook, mirror", "(hall), sofa, rug (salon), bench (gallery)."}},
        {"p25", {"Nine pieces: the ball board, the switch grid,", "four locks, and three lying in the gallery."}},
        {"p26", {"The key comes from the piece board."}},
    };
    h.puzzles = {
        {"p16", {"Switch grid, row by row, X on:", "X - - X / X - X - / X X - - / X - X -", "(a tile off is 1, on is 2:",
                  "2 1 1 2 / 2 1 2 1 / 2 2 1 1 / 2 1 2 1).", "See the tile picture first."}},
        {"p22", {"Clock lock: 7 8 9.", "See the clock first.", "Tap a wheel until it shows its number."}},
        {"p4", {"Cup lock: 2 4.", "See the tea tray first."}},
        {"p12", {"Portrait lock: 7 8 5.", "See both portraits first."}},
        {"p14", {"Letter lock: F L O W E R.", "Read the poem first."}},
        {"p10", {"Ball board: all six balls.", "It gives piece 1."}},
        {"p25", {"Piece board: all nine pieces.", "It gives the key."}},
        {"p26", {"Key door: drag the key onto it;", "the door opens in the hall."}},
    };
    h.videos = {
        {"p16", {"Hall: look at the tile picture.", "Salon: open the switch grid.",
                 "Tap the tiles marked X once each:", "first row 1 and 4, second 1 and 3,", "third 1 and 2, fourth 1 and 3.",
                 "Take piece 2."}},
        {"p14", {"Salon: read the poem: FLOWER.", "Gallery: open the letter lock.", "Set F, L, O, W, E and R.",
                 "Take piece 9."}},
        {"p25", {"Ball board: piece 1. Grid and four locks:", "pieces 2, 3, 7, 8, 9. Gallery: pieces 4,",
                 "5 and 6. Drag all nine onto the piece board.", "Take the key; lay it on the key door."}},
    };
    return h;
}

}  // namespace esc::hub
