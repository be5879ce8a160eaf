// Jorrendal's help for coins: hints, puzzle solutions and video solutions, one entry per view.
//
// Each list is ordered: an entry's position is the help slot that bought marks keep in the
// player's saved progress. Once a list has shipped, only append to it: never insert, remove
// or reorder an entry, or saved marks would point at another view's help.
#include "hub/screens/help.h"

namespace esc::hub {

// Fills a fresh LevelHelp with three separate lists and returns it by value, so the caller owns
// its copy and no state is kept between calls. Entries are tied to the level only by view names
// such as "p16" and by the wording of their lines. Rooms, lock numbers and ball numbers are typed
// out again here, so a change to the level's layout or answers has to be carried into these texts
// by hand.
LevelHelp help_jorrendal() {
    LevelHelp h;
    // Locks and notes are hinted in pairs: the note's entry says where the lock stands and the
    // lock's entry says where the card lies. Moving either to another room makes one of the two
    // wrong. The views p11, p22 and p25 and the three rooms have no entry.
    h.hints = {
        {"p5", {"The green lock's numbers:", "it stands in the hall."}},
        {"p4", {"Its numbers are on the green card", "in the study."}},
        {"p7", {"The red lock's numbers:", "it stands in the study."}},
        {"p14", {"Its numbers are on the red card", "in the hall."}},
        {"p13", {"The blue lock's numbers:", "it stands in the hall."}},
        {"p6", {"Its numbers are on the blue card", "in the workshop."}},
        {"p15", {"The yellow lock's numbers:", "it stands in the study."}},
        {"p18", {"Its numbers are on the yellow card", "in the hall."}},
        {"p17", {"The white lock's numbers:", "it stands in the hall."}},
        {"p8", {"Its numbers are on the white card", "in the study."}},
        {"p19", {"The black lock's numbers:", "it stands in the study."}},
        {"p20", {"Its numbers are on the black card", "in the workshop."}},
        {"p21", {"The purple lock's numbers:", "it stands in the hall."}},
        {"p9", {"Its numbers are on the purple card", "in the study."}},
        {"p16", {"The card beside the grid shows every tile,", "row by row. A tile turned too far",
                 "comes back to 1 when you leave and return."}},
        {"p10", {"Something heavy breaks the block:", "the hammer from the hall."}},
        {"p12", {"Something long reaches into the pot:", "the stick from the study."}},
        {"p23", {"Ten balls: seven coloured locks, the tile", "grid, the stone block and the clay pot."}},
        {"p24", {"The icon comes from the ball board."}},
    };
    // The digits must equal the answers of the lock in the same view, wheel by wheel: p4 gives 3 5
    // 2 1 4 for answers {3, 5, 2, 1, 4}. Note views have no entry here.
    h.puzzles = {
        {"p4", {"Green lock: 3 5 2 1 4.", "Read the green card first.", "Tap a wheel until it shows its number."}},
        {"p14", {"Red lock: 4 8 2 6.", "Read the red card first."}},
        {"p6", {"Blue lock: 3 5 2 4.", "Read the blue card first."}},
        {"p18", {"Yellow lock: 1 2 3 4 4 3 1 2.", "Read the yellow card first."}},
        {"p8", {"White lock: 4 2 6.", "Read the white card first."}},
        {"p20", {"Black lock: 7 4 3 2.", "Read the black card first."}},
        {"p9", {"Purple lock: 2 1 4 3 1 2.", "Read the purple card first."}},
        {"p16", {"Tile grid, row by row:", "1 2 2 3 / 2 1 3 4 / 4 3 1 2 / 3 4 4 1."}},
        {"p10", {"Stone block: drag the hammer onto it.", "It gives ball 4."}},
        {"p12", {"Clay pot: drag the stick onto it.", "It gives ball 5."}},
        {"p23", {"Ball board: all ten balls.", "It gives the icon."}},
        {"p24", {"Lamp box: drag the icon onto it.", "It gives the lamp; press the lamp in the bar."}},
    };
    // Positions are counted separately in each list. Counting from 0, p16 is 14 in the hints, 7 in
    // the puzzles and 0 here, so a position means nothing without its list.
    h.videos = {
        {"p16", {"Workshop: open the tile grid.", "Tap each tile until it shows the number",
                 "the card beside it gives: 1 2 2 3,", "2 1 3 4, 4 3 1 2, 3 4 4 1.", "Take ball 1."}},
        {"p18", {"Hall: read the yellow card:", "1 2 3 4 4 3 1 2.", "Study: set the yellow lock's eight wheels.",
                 "Take ball 7."}},
        {"p23", {"Seven locks, the tile grid, the block", "and the pot: ten balls.", "Hall: drag them onto the ball board.",
                 "Take the icon; the lamp box gives the lamp."}},
    };
    return h;
}

}  // namespace esc::hub
