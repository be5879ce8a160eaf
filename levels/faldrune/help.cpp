// Faldrune's help for coins: hints, puzzle solutions and video solutions, one entry per view.
//
// Each list is ordered: an entry's position is the help slot that bought marks keep in the
// player's saved progress. Once a list has shipped, only append to it: never insert, remove
// or reorder an entry, or saved marks would point at another view's help.
#include "hub/screens/help.h"

namespace esc::hub {

LevelHelp help_faldrune() {
    LevelHelp h;
    h.hints = {
        {"p32", {"The eight numbers in this letter", "open the lock of eight wheels in the hall."}},
        {"p26", {"Its numbers are in a letter in the study.", "It stays shut until the wheel's eight",
                 "colour holes are filled."}},
        {"p22", {"The first three numbers", "of the lock of six wheels in the study."}},
        {"p23", {"The last three numbers", "of the lock of six wheels in the study."}},
        {"p24", {"Three numbers on the pinned note (study),", "three on the framed note (hall)."}},
        {"p30", {"The four numbers of this carving", "open the lock of four wheels in the attic."}},
        {"p29", {"Its numbers are carved in the attic.", "It stays shut until the box is full."}},
        {"p10", {"Six pieces: chest, bench (hall), desk,", "armchair (study), crate, basket (attic)."}},
        {"p20", {"Eight colours: chest, sideboard, coat rack,", "globe, lamp, window, trunk, old clock."}},
        {"p31", {"Six papers: three lie on the book shelf,", "the rafters and in the hat box; three hide",
                 "in the cabinet, the drawer and the loose board."}},
        {"p33", {"Four diamonds: the piece board", "and the three wheel locks."}},
        {"p34", {"The star comes from the star board."}},
    };
    h.puzzles = {
        {"p26", {"Lock of eight: 5 3 8 1 7 1 6 4.", "Fill the wheel with the eight colours first;",
                 "the lock uses up the wheel."}},
        {"p24", {"Lock of six: 6 2 3 10 4 7.", "Read both notes first."}},
        {"p29", {"Lock of four: 19 6 8 4.", "Fill the box with the six papers first;", "the lock uses up the box."}},
        {"p10", {"Piece board: all six pieces.", "It gives diamond 1."}},
        {"p20", {"The wheel: tap it in the bar,", "then drag the eight colours into it."}},
        {"p31", {"The box: tap a paper in the bar,", "then drag the six papers into it.",
                 "Close it: the full box goes to the bar."}},
        {"p33", {"Star board: all four diamonds.", "It gives the star."}},
        {"p34", {"Exit door: drag the star onto it."}},
    };
    h.videos = {
        {"p26", {"Hall: take the wheel on the sideboard.", "Take the eight colours.", "Tap the wheel in the bar;",
                 "drag the colours into it; close it.", "Study: read the letter: 5 3 8 1 7 1 6 4.",
                 "Hall: set the lock of eight to it.", "Take diamond 2."}},
        {"p31", {"Pull the cabinet knob, the drawer", "and lift the loose board for three papers.",
                 "Take the papers on the book shelf,", "the rafters and in the hat box.",
                 "Tap a paper in the bar: the box opens.", "Drag the six papers into it; close it."}},
        {"p29", {"Fill the box with the six papers.", "Attic: read the carving: 19 6 8 4.",
                 "Set the lock of four to it.", "Take diamond 4."}},
    };
    return h;
}

}  // namespace esc::hub
