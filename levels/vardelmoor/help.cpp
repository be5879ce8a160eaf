// Vardelmoor's help for coins: hints, puzzle solutions and video solutions, one entry per view.
//
// Each list is ordered: an entry's position is the help slot that bought marks keep in the
// player's saved progress. Once a list has shipped, only append to it: never insert, remove
// or reorder an entry, or saved marks would point at another view's help.
#include "hub/screens/help.h"

namespace esc::hub {

LevelHelp help_vardelmoor() {
    LevelHelp h;
    h.hints = {
        {"p13", {"Three numbers for the copper lock", "in the sitting room."}},
        {"p9", {"Its numbers are in a letter", "in the hall."}},
        {"p15", {"The first number", "of the brass lock in the hall."}},
        {"p16", {"The second and third numbers", "of the brass lock in the hall.", "A pin is stuck in its corner."}},
        {"p21", {"A postcard in the sitting room and a print", "in the study hold its numbers."}},
        {"p18", {"Nine numbers for the nine lock", "in the study."}},
        {"p14", {"Its numbers are on the clock face", "in the sitting room.", "Its last wheel starts on its number."}},
        {"p23", {"Six numbers for the six lock", "in the study."}},
        {"p19", {"Its numbers are on the map", "in the hall."}},
        {"p25", {"A word for the letter lock", "in the sitting room."}},
        {"p17", {"Its word is on the seed packet", "in the hall."}},
        {"p24", {"The lid only sticks: lift it."}},
        {"p20", {"The door only sticks: pull the knob."}},
        {"p26", {"The lid only sticks: lift it."}},
        {"p22", {"The drawer only sticks: pull it."}},
        {"p12", {"Eight pins: three in the hall, two in the", "sitting room, three in the study."}},
        {"p27", {"Nine icons: the pin board, five locks,", "and four hiding places that give three."}},
        {"p28", {"The diamond comes from the icon board."}},
    };
    h.puzzles = {
        {"p9", {"Copper lock: 6 2 7.", "Read the letter in the hall first."}},
        {"p21", {"Brass lock: 6 5 4.", "See the postcard and the print first."}},
        {"p14", {"Nine lock: 2 7 8 3 6 9 4 5 1.", "See the clock face first."}},
        {"p19", {"Six lock: 8 7 4 5 6 3.", "See the map first."}},
        {"p17", {"Letter lock: S E E D S.", "See the seed packet first."}},
        {"p12", {"Pin board: all eight pins.", "It gives icon 1."}},
        {"p27", {"Icon board: all nine icons.", "It gives the diamond."}},
    };
    h.videos = {
        {"p14", {"Sitting room: read the clock face:", "2 7 8 3 6 9 4 5 1.", "Study: open the nine lock.",
                 "Turn the first eight wheels to their numbers;", "leave the last one on 1.", "Take icon 4."}},
        {"p21", {"Sitting room: the postcard gives 6.", "Study: the print gives 5 4.", "Hall: set the brass lock to 6 5 4.",
                 "Take icon 3."}},
        {"p27", {"Pin board: icon 1. Copper, brass, nine, six", "and letter locks: icons 2, 3, 4, 8, 9.",
                 "Chest or cabinet: icon 5. Music box: icon 6.", "Sideboard: icon 7.", "Drag the nine onto the icon board."}},
    };
    return h;
}

}  // namespace esc::hub
