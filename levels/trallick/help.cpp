// Trallick's help for coins: hints, puzzle solutions and video solutions, one entry per view.
//
// Each list is ordered: an entry's position is the help slot that bought marks keep in the
// player's saved progress. Once a list has shipped, only append to it: never insert, remove
// or reorder an entry, or saved marks would point at another view's help.
#include "hub/screens/help.h"

namespace esc::hub {

LevelHelp help_trallick() {
    LevelHelp h;
    h.hints = {
        {"p18", {"The six numbers on this note", "open the desk in this room."}},
        {"p13", {"Its six numbers are on a note", "in this room."}},
        {"p20", {"Count the suns: the sun key", "of the brass box in the hall."}},
        {"p21", {"Count the moons: the moon key", "of the brass box in the hall."}},
        {"p22", {"Count the stars: the star key", "of the brass box in the hall."}},
        {"p33", {"Press each key once for each of its signs:", "count them on the sun painting (hall),",
                 "the moon painting (gallery)", "and the star chart (workshop)."}},
        {"p31", {"Three colours, left to right,", "for the colour lock in this room."}},
        {"p34", {"The colour card in this room", "shows its three colours."}},
        {"p10", {"Six pieces: shelf, drawer, rug (hall),", "bookcase (gallery), toolbox, bench."}},
        {"p17", {"Six apples: fruit bowl, basket, sill", "(hall), side table, plant (gallery),",
                 "crate (workshop)."}},
        {"p30", {"Four triangles: vase (hall), chair", "(gallery), lamp and barrel (workshop)."}},
        {"p35", {"Eight icons: three boards, three locks,", "the cupboard and the chest."}},
    };
    h.puzzles = {
        {"p13", {"Desk: 4 5 7 6 3 8.", "Read the note first."}},
        {"p33", {"Brass box: sun 5 times, moon 3 times,", "star 9 times.",
                 "See the two paintings and the star chart", "first. One press too many:",
                 "leave and come back."}},
        {"p34", {"Colour lock: blue, violet, black.", "See the colour card first."}},
        {"p10", {"Piece board: all six pieces.", "It gives an icon."}},
        {"p17", {"Apple board: all six apples.", "It gives an icon."}},
        {"p30", {"Triangle board: all four triangles.", "It gives an icon."}},
        {"p35", {"Icon door: all eight icons,", "in any order."}},
    };
    h.videos = {
        {"p33", {"Hall: look at the sun painting: 5 suns.", "Gallery: look at the moon painting: 3.",
                 "Workshop: look at the star chart: 9.", "Hall: open the brass box.", "Press the sun key 5 times.",
                 "Press the moon key 3 times.", "Press the star key 9 times.", "Take the icon."}},
        {"p35", {"Piece, apple and triangle boards:", "one icon each.", "Desk, brass box, colour lock:",
                 "one icon each.", "Cupboard (gallery) and chest (workshop):", "one icon each.",
                 "Gallery: open the icon door.", "Drag the eight icons into it."}},
        {"p17", {"Hall: apples in the fruit bowl,", "the basket and on the window sill.",
                 "Gallery: apples on the side table", "and by the plant.", "Workshop: the apple in the crate.",
                 "Gallery: drag the six onto the apple board.", "Take the icon."}},
    };
    return h;
}

}  // namespace esc::hub
