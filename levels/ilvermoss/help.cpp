// Ilvermoss's help for coins: hints, puzzle solutions and video solutions, one entry per view.
//
// Each list is ordered: an entry's position is the help slot that bought marks keep in the
// player's saved progress. Once a list has shipped, only append to it: never insert, remove
// or reorder an entry, or saved marks would point at another view's help.
#include "hub/screens/help.h"

namespace esc::hub {

LevelHelp help_ilvermoss() {
    LevelHelp h;
    h.hints = {
        {"p19", {"The river's name is written in letters:", "the letter lock in the kitchen takes it."}},
        {"p22", {"Its word is on a map", "in the garden room."}},
        {"p21", {"Count the strokes of each tally:", "one number for each wheel of the tally lock."}},
        {"p13", {"The tally slate in the kitchen", "holds its three numbers."}},
        {"p23", {"Count the stars and the moons:", "the two wheels of the sky lock."}},
        {"p29", {"The star jar in the pantry", "gives its two numbers."}},
        {"p25", {"A red 7: one wheel", "of the colour lock in the garden room."}},
        {"p26", {"A green 9: one wheel", "of the colour lock in this room."}},
        {"p27", {"A yellow 5: one wheel", "of the colour lock in the garden room."}},
        {"p28", {"The colours of the colour lock's wheels,", "left to right."}},
        {"p16", {"Its numbers are on a red tin, a yellow tin", "(pantry) and a green tin (garden room).",
                 "The strip in the kitchen gives their order."}},
        {"p10", {"Six apples: fruit bowl, bread bin, cooker", "(kitchen), flour sack (pantry),",
                 "watering can and bench (garden room)."}},
        {"p15", {"Four balls: tea tin, sink (kitchen),", "jam shelf (pantry), flower pot (garden room)."}},
        {"p18", {"Two bananas: the hanging basket (kitchen)", "and the crate (pantry)."}},
        {"p31", {"Eight cherries: three boards, four locks,", "and one on the bird table."}},
    };
    h.puzzles = {
        {"p22", {"Letter lock: R I V E R.", "Read the river map first.", "Tap a wheel until it shows its letter."}},
        {"p13", {"Tally lock: 4 7 5.", "Read the tally slate first."}},
        {"p29", {"Sky lock: 7 5.", "See the star jar first."}},
        {"p16", {"Colour lock: 7 9 5.", "See the three tins and the colour strip first."}},
        {"p10", {"Apple tray: all six apples.", "It gives cherry 1."}},
        {"p15", {"Ball rack: all four balls.", "It gives cherry 2."}},
        {"p18", {"Banana stand: both bananas.", "It gives cherry 3."}},
        {"p31", {"Cherry plate: all eight cherries.", "The eighth opens the door."}},
    };
    h.videos = {
        {"p22", {"Garden room: read the river map: RIVER.", "Kitchen: open the letter lock.",
                 "Set its wheels to R, I, V, E and R.", "Take cherry 4."}},
        {"p16", {"Pantry: red tin 7, yellow tin 5.", "Garden room: green tin 9.",
                 "Kitchen: the strip reads red, green, yellow.", "Garden room: set the colour lock to 7 9 5.",
                 "Take cherry 7."}},
        {"p31", {"Apples, balls and bananas on their boards:", "cherries 1, 2 and 3. The four locks:",
                 "cherries 4 to 7. The bird table: cherry 8.", "Garden room: lay all eight on the plate."}},
    };
    return h;
}

}  // namespace esc::hub
