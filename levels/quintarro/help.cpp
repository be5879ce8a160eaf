// Quintarro's help for coins: hints, puzzle solutions and video solutions, one entry per view.
//
// Each list is ordered: an entry's position is the help slot that bought marks keep in the
// player's saved progress. Once a list has shipped, only append to it: never insert, remove
// or reorder an entry, or saved marks would point at another view's help.
#include "hub/screens/help.h"

namespace esc::hub {

LevelHelp help_quintarro() {
    LevelHelp h;
    h.hints = {
        {"p13", {"The chalked word is for the letter box", "in the back room."}},
        {"p17", {"Its four letters are chalked", "on a board in this room."}},
        {"p15", {"The notebook gives the cabinet's", "first three numbers."}},
        {"p16", {"The scoreboard gives the cabinet's", "last three numbers."}},
        {"p14", {"Six numbers: three in the notebook", "(back room), three on the scoreboard", "(lounge)."}},
        {"p18", {"One colour of the chest: the window", "shows the first one."}},
        {"p19", {"One colour of the chest: the painting", "shows the second one."}},
        {"p20", {"One colour of the chest: the mirror", "shows the third one."}},
        {"p21", {"Three colours: the window, the painting", "and the mirror show one each."}},
        {"p23", {"Count the cues in each rack:", "one number for each wheel of the safe."}},
        {"p9", {"The safe's numbers stand", "on the cue stand in the lounge."}},
        {"p12", {"Eight balls: armchair, bookshelf,", "fireplace, side table, pool table,", "lamp, crate and rug."}},
        {"p22", {"Three icons: the letter box, the cabinet", "and the chest each give one."}},
        {"p25", {"Three pieces: the ball rack, the icon", "board and the safe each give one."}},
    };
    h.puzzles = {
        {"p17", {"Letter box: R O C K.", "Read the chalkboard first."}},
        {"p14", {"Cabinet: 3 4 5 6 7 8.", "Read the notebook and the scoreboard first."}},
        {"p21", {"Chest: pink, black, purple.", "See the window, the painting", "and the mirror first."}},
        {"p9", {"Safe: 7 6 4 2.", "Look at the cue stand first."}},
        {"p12", {"Ball rack: all eight balls.", "It gives piece 1."}},
        {"p22", {"Icon board: the three icons.", "It gives piece 2."}},
        {"p25", {"Club door: the three pieces,", "in any order."}},
    };
    h.videos = {
        {"p21", {"Hall: look out of the window: pink.", "Lounge: look at the painting: black.", "Back room: look in the mirror: purple.",
                 "Back room: open the chest.", "Set its wheels to pink, black, purple.", "Take the third icon."}},
        {"p14", {"Back room: read the notebook: 3 4 5.", "Lounge: read the scoreboard: 6 7 8.", "Hall: open the cabinet.",
                 "Set the wheels to 3 4 5 6 7 8.", "Take the second icon."}},
        {"p12", {"Lounge: armchair, bookshelf, fireplace", "and side table: take a ball from each.",
                 "Hall: take the balls on the pool table", "and under the lamp.", "Back room: take the balls by the crate",
                 "and on the rug.", "Lounge: drag the eight onto the ball rack.", "Take piece 1."}},
    };
    return h;
}

}  // namespace esc::hub
