// Hestrowe's help for coins: hints, puzzle solutions and video solutions, one entry per view.
//
// Each list is ordered: an entry's position is the help slot that bought marks keep in the
// player's saved progress. Once a list has shipped, only append to it: never insert, remove
// or reorder an entry, or saved marks would point at another view's help.
#include "hub/screens/help.h"

namespace esc::hub {

// Gathers the coin help for one level into three separate lists and returns them by value in one
// LevelHelp. An entry joins the name of a view to short lines of text, and a view may stand in
// more than one list: p16 has a hint, a puzzle solution and a video solution. The digits and piece
// numbers are typed here as plain text, so they have to follow the answers and rewards set in
// hestrowe.cpp.
LevelHelp help_hestrowe() {
    LevelHelp h;
    // Hints for the wheel locks say where to look without giving the answer: p22 points to the
    // note, while 4 3 5 6 waits in the puzzle list. Clue views come before the lock they serve, as
    // p13, p14 and p15 do before p16, so the order is not that of the view numbers.
    h.hints = {
        {"p11", {"The four numbers on this note", "open the hall lock."}},
        {"p22", {"Its numbers are on a note", "in this same room."}},
        {"p13", {"Count the moon's stars: one wheel", "of the sky lock in the attic."}},
        {"p14", {"Count the sun's stars: one wheel", "of the sky lock in the attic."}},
        {"p15", {"The chart tells the moon's wheel", "from the sun's."}},
        {"p16", {"The moon hangs in the hall, the sun", "in the library, the chart in this room."}},
        {"p17", {"A red 7: one wheel", "of the colour lock in the attic."}},
        {"p18", {"A green 6: one wheel", "of the colour lock in the attic."}},
        {"p19", {"A blue 9: one wheel", "of the colour lock in the attic."}},
        {"p20", {"A yellow 3: one wheel", "of the colour lock in this room."}},
        {"p21", {"The colours of the colour lock's wheels,", "left to right."}},
        {"p23", {"Its numbers are on a red tile (hall),", "a green book, a blue vase (library)",
                 "and a yellow box (attic).", "The strip in the hall gives their order."}},
        {"p25", {"Count the marks on each jar:", "one number for each wheel of the jar lock."}},
        {"p26", {"The jar shelf in this room", "holds the jar lock's numbers."}},
        {"p10", {"Six diamonds: on the coat stand,", "in the umbrella pot (hall), by the lamp,",
                 "by the globe (library), on the old trunk", "and in the bird cage (attic)."}},
        {"p24", {"The axe in the library's wood basket", "breaks the chest open."}},
        {"p27", {"Six pieces: the diamond board, the chest", "and the four wheel locks."}},
        {"p28", {"The star comes from the piece board."}},
    };
    // These give the answers outright. A lock's digits run left to right like its answers in the
    // level: p23 reads 7 6 9 3 for red, green, blue and yellow. When a lock changes there, its
    // line here has to change with it.
    h.puzzles = {
        {"p22", {"Hall lock: 4 3 5 6.", "Read the note in the hall first.", "Tap a wheel until it shows its number."}},
        {"p16", {"Sky lock: 5 3.", "See the moon, the sun and the star chart first."}},
        {"p23", {"Colour lock: 7 6 9 3.", "See the four coloured things", "and the colour strip first."}},
        {"p26", {"Jar lock: 2 9 7.", "See the jar shelf first."}},
        {"p10", {"Diamond board: all six diamonds.", "It gives piece 1."}},
        {"p27", {"Piece board: all six pieces.", "It gives the star."}},
        {"p24", {"Nailed chest: drag the axe onto it.", "It gives piece 5."}},
        {"p28", {"Star door: drag the star onto it."}},
    };
    // Three views have one: the two locks whose clues are spread over all three rooms, and the
    // piece board that needs every other puzzle done first.
    h.videos = {
        {"p16", {"Hall: see the moon painting: 5 stars.", "Library: see the sun painting: 3 stars.",
                 "Attic: the star chart puts the moon left.", "Set the sky lock to 5 3.", "Take piece 3."}},
        {"p23", {"Hall: red tile 7. Library: green book 6,", "blue vase 9. Attic: yellow box 3.",
                 "Hall: the strip reads red, green,", "blue, yellow.", "Attic: set the colour lock to 7 6 9 3.",
                 "Take piece 4."}},
        {"p27", {"Diamond board: piece 1. Chest with the axe:", "piece 5. Hall, sky, colour and jar locks:",
                 "pieces 2, 3, 4 and 6.", "Hall: drag the six onto the piece board.", "Take the star."}},
    };
    return h;
}

}  // namespace esc::hub
