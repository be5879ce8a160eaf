// Pryvenholt's help for coins: hints, puzzle solutions and video solutions, one entry per view.
//
// Each list is ordered: an entry's position is the help slot that bought marks keep in the
// player's saved progress. Once a list has shipped, only append to it: never insert, remove
// or reorder an entry, or saved marks would point at another view's help.
#include "hub/screens/help.h"

namespace esc::hub {

// Builds Pryvenholt's three help lists and hands them back by value. An entry pairs a view's name,
// such as "p13", with the short lines shown for that view; the name, not the position, ties it to
// the row with the same number in pryvenholt.cpp. The texts repeat that level's answers by hand,
// so a changed lock answer has to be changed here too.
LevelHelp help_pryvenholt() {
    LevelHelp h;
    // Hints say where a clue belongs or where to look, and leave the answers to the puzzles list.
    // The close-ups that hold the three stars have no entry of their own; p21 names those places
    // instead. The nine pieces in p24 add up as 5 locks + 1 grid + 1 star board + 2 hiding places.
    h.hints = {
        {"p4", {"The four numbers of the brass lock", "in the study."}},
        {"p13", {"Its numbers are on the brass note", "in the hall."}},
        {"p6", {"One wheel of the iron lock", "in this room."}},
        {"p7", {"One wheel of the iron lock", "in the hall."}},
        {"p8", {"One wheel of the iron lock", "in the hall."}},
        {"p9", {"Three cards give its wheels: one in the hall,", "one in the study, one in the workshop."}},
        {"p10", {"The three numbers of the copper lock", "in the study."}},
        {"p15", {"Its numbers are on the copper note", "in the workshop."}},
        {"p12", {"The cells to switch on", "in the hall's switch grid."}},
        {"p18", {"The picture in the workshop", "shows which cells to switch on.",
                 "A cell switched wrongly? Leave and come back."}},
        {"p14", {"The word of the word lock", "in the workshop."}},
        {"p17", {"Its word is on the word note", "in the hall."}},
        {"p16", {"The three numbers of the silver lock", "in the workshop."}},
        {"p20", {"Its numbers are on the silver note", "in the hall."}},
        {"p19", {"Tap the book that sticks out."}},
        {"p22", {"Tap the drawer's handle."}},
        {"p21", {"Three stars: the hall's coat rack,", "the workshop's tool chest and workbench."}},
        {"p24", {"Nine pieces: five locks, the switch grid,", "the star board, the bookcase and the drawer."}},
        {"p25", {"The key comes from the piece board."}},
    };
    // Full answers, one entry for each lock, board and door. Entries with a clue name it first,
    // because the lock's gate stays shut until the clue's view has been seen. The grid rows use
    // the lock's own values, 1 off and 2 on: cell 11 is the fourth of the second row, since 11 - 7
    // = 4.
    h.puzzles = {
        {"p13", {"Brass lock: 3 5 2 4.", "Read the brass note in the hall first."}},
        {"p9", {"Iron lock: 4 6 7.", "See the three cards first:", "hall, study and workshop."}},
        {"p15", {"Copper lock: 8 3 6.", "Read the copper note in the workshop first."}},
        {"p18", {"Switch grid: a Z. Switch on the first five", "of the top row, the fourth of the second,",
                 "the third of the third, the second of", "the fourth and the whole bottom row.",
                 "Row by row (1 off, 2 on): 2 2 2 2 2 1 1 /", "1 1 1 2 1 1 1 / 1 1 2 1 1 1 1 /",
                 "1 2 1 1 1 1 1 / 2 2 2 2 2 2 2."}},
        {"p17", {"Word lock: M E A N.", "Read the word note in the hall first."}},
        {"p20", {"Silver lock: 3 7 4.", "Read the silver note in the hall first."}},
        {"p21", {"Star board: the three stars.", "It gives piece 7."}},
        {"p24", {"Piece board: all nine pieces,", "in any order. It gives the key."}},
        {"p25", {"Door lock: drag the key onto it.", "The front door in the hall opens."}},
    };
    // Step-by-step texts that start from the clue or the items needed, so that a player who
    // follows them in order never meets a lock that is still asleep.
    h.videos = {
        {"p18", {"Workshop: look at the grid picture: a Z.", "Hall: open the switch grid.",
                 "Tap the first five cells of the top row,", "the fourth of the second row,",
                 "the third of the third, the second", "of the fourth, and all seven", "of the bottom row.",
                 "Take piece 4."}},
        {"p9", {"Hall card: the first wheel is 4.", "Study card: the second is 6.", "Workshop card: the third is 7.",
                "Hall: set the iron lock to 4 6 7.", "Take piece 2."}},
        {"p25", {"Collect the nine pieces.", "Workshop: drag them onto the piece board.", "Take the key.",
                 "Hall: open the door lock.", "Drag the key onto it."}},
    };
    return h;
}

}  // namespace esc::hub
