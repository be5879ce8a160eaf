// Kestilbow's help for coins: hints, puzzle solutions and video solutions, one entry per view.
//
// Each list is ordered: an entry's position is the help slot that bought marks keep in the
// player's saved progress. Once a list has shipped, only append to it: never insert, remove
// or reorder an entry, or saved marks would point at another view's help.
#include "hub/screens/help.h"

namespace esc::hub {

// Fills three separate lists and returns them by value. The texts are typed by hand and read
// nothing from the level's data, so a lock answer altered in kestilbow.cpp has to be altered here
// too: the square lock's nine numbers, for one, stand both under puzzles and under videos.
LevelHelp help_kestilbow() {
    LevelHelp h;
    // The order follows the game rather than the view numbers: p9 is position 0, p4 position 1,
    // p17 position 2. A view number therefore can't serve as an index. A clue view's hint names
    // the lock it belongs to, while a lock's or board's hint says where its clue or items are.
    h.hints = {
        {"p9", {"The word on this letter", "opens the letter lock in the music room."}},
        {"p4", {"Its word is on an old letter", "in the study."}},
        {"p17", {"Nine numbers, row by row:", "the square lock behind the screen."}},
        {"p10", {"The number square in the music room", "holds its nine numbers, row by row."}},
        {"p19", {"Each month is its number in the year:", "the three wheels of the month lock."}},
        {"p15", {"The calendar page in this room", "holds its three numbers."}},
        {"p21", {"A red 7: one wheel", "of the plate lock behind the screen."}},
        {"p22", {"A blue 4: one wheel", "of the plate lock behind the screen."}},
        {"p23", {"A green 10: one wheel", "of the plate lock behind the screen."}},
        {"p24", {"The colours of the plate lock's wheels,", "left to right."}},
        {"p25", {"Its numbers are on a red and a blue plate", "(music room) and a green plate (study);",
                 "the plate order is behind the screen."}},
        {"p26", {"How often to sound each chime key", "in the music room."}},
        {"p18", {"The chime sheet behind the screen says", "how often; a tap too many spoils it:",
                 "leave and come back to start again."}},
        {"p8", {"Four balls: piano stool, music stand", "(music room), drum (behind the screen),",
                "desk (study)."}},
        {"p16", {"Three keys: coat rack (music room),", "flute case and cello (behind the screen)."}},
        {"p28", {"Eight pieces: two boards, the bag,", "four wheel locks and the chime keys."}},
        {"p29", {"The star comes from the piece board."}},
    };
    // Positions here are counted afresh: p4 is 0 in this list but 1 among the hints. The reminders
    // to see a clue first mirror the .gates of the locks, which name the checks of those clue
    // views, so knowing the answer is not the whole of it.
    h.puzzles = {
        {"p4", {"Letter lock: S U R E.", "Read the old letter first.", "Tap a wheel until it shows its letter."}},
        {"p10", {"Square lock, row by row:", "3 4 5 / 5 3 4 / 4 5 3.", "See the number square first."}},
        {"p15", {"Month lock: 6 7 8.", "See the calendar page first."}},
        {"p25", {"Plate lock: 7 4 10.", "See the three plates and the plate order first."}},
        {"p18", {"Chime keys: bell 6, drum 5, horn 7,", "harp 4 taps.", "Read the chime sheet first;",
                 "after a tap too many, leave and come back."}},
        {"p8", {"Ball board: all four balls.", "It gives piece 1."}},
        {"p16", {"Key board: all three keys.", "It gives piece 4."}},
        {"p28", {"Piece board: all eight pieces.", "It gives the star."}},
        {"p29", {"Star slot: drag the star onto it."}},
    };
    // Position 0 here is p10, which is 1 among the puzzles and 3 among the hints. Each entry walks
    // through several rooms up to the reward. The "Wait a moment" in p18 matches the chime lock's
    // deferredCheck.
    h.videos = {
        {"p10", {"Music room: the number square reads", "3 4 5, 5 3 4, 4 5 3.", "Behind the screen: open the square lock.",
                 "Set its nine wheels row by row.", "Take piece 5."}},
        {"p18", {"Behind the screen: read the chime sheet.", "Music room: tap bell 6 times, drum 5,",
                 "horn 7 and harp 4.", "Wait a moment: it opens.", "Take piece 8."}},
        {"p28", {"Ball and key boards, the bag: pieces 1, 4, 3.", "Letter, square, month, plate locks and",
                 "the chime keys: pieces 2, 5, 6, 7 and 8.", "Study: drag all eight onto the piece board.",
                 "Take the star."}},
    };
    return h;
}

}  // namespace esc::hub
