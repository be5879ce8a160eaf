// Orsendale's help for coins: hints, puzzle solutions and video solutions, one entry per view.
//
// Each list is ordered: an entry's position is the help slot that bought marks keep in the
// player's saved progress. Once a list has shipped, only append to it: never insert, remove
// or reorder an entry, or saved marks would point at another view's help.
#include "hub/screens/help.h"

namespace esc::hub {

// Fills three separate lists and returns them by value, so each call builds a fresh copy. A view
// may stand in several lists, and its slot is counted in each on its own: p11 is at index 14 in
// the hints, 2 in the puzzles and 1 in the videos.
LevelHelp help_orsendale() {
    LevelHelp h;
    // Entries do not follow view numbers, and need not, because the position is what counts. "This
    // room" means the room of the view named in the entry, so the wording depends on where that
    // view stands.
    h.hints = {
        {"p4", {"A red 6: one wheel", "of the colour lock in the studio."}},
        {"p5", {"A green 3: one wheel", "of the colour lock in this room."}},
        {"p6", {"A blue 4: one wheel", "of the colour lock in this room."}},
        {"p7", {"A yellow 9: one wheel", "of the colour lock in the studio."}},
        {"p8", {"The colours of the colour lock's wheels,", "left to right."}},
        {"p20", {"Its numbers are on a red tile (hall),", "a green book, a blue vase (studio)",
                 "and a yellow box (cellar).", "The strip in the studio gives their order."}},
        {"p17", {"The moon's number: the first wheel", "of the sky lock in the cellar."}},
        {"p18", {"The sun's number: the second wheel", "of the sky lock in the cellar."}},
        {"p19", {"The star's number: the third wheel", "of the sky lock in this room."}},
        {"p14", {"The moon hangs in the hall, the sun", "in the studio, the star in this room."}},
        {"p21", {"Count the marks: one wheel", "of the shape lock in this room."}},
        {"p22", {"Count the marks: one wheel", "of the shape lock in the hall."}},
        {"p23", {"Count the marks: one wheel", "of the shape lock in the hall."}},
        {"p24", {"The order of the shape lock's wheels."}},
        {"p11", {"Three jars: circle (hall), square (studio),", "triangle (cellar); the chart in this room",
                 "puts them in order."}},
        {"p27", {"Six numbers for the lock of six wheels", "in the cellar."}},
        {"p25", {"Its numbers are on the long note", "in the hall."}},
        {"p28", {"Tap the hollow board."}},
        {"p16", {"Six red pieces: hall stand, umbrella pot (hall),", "easel, paint box (studio),",
                 "barrel and wood pile (cellar)."}},
        {"p29", {"Six diamonds: four locks, the red board", "and the wall panel."}},
        {"p30", {"The star comes from the diamond board."}},
    };
    // The answers are plain text that must agree with the clues. The strip reads red, green, blue,
    // yellow, and the clues are red 6, green 3, blue 4, yellow 9, hence 6 3 4 9. The sky lock goes
    // moon, sun, star: 4, 9, 10.
    h.puzzles = {
        {"p20", {"Colour lock: 6 3 4 9.", "See the four coloured things", "and the colour strip first."}},
        {"p14", {"Sky lock: 4 9 10.", "See the moon, the sun and the star first."}},
        {"p11", {"Shape lock: 7 6 5.", "See the three jars and the chart first."}},
        {"p25", {"Lock of six wheels: 3 7 4 4 6 2.", "Read the long note in the hall first."}},
        {"p16", {"Red board: all six red pieces,", "in any order. It gives diamond 2."}},
        {"p29", {"Diamond board: all six diamonds.", "It gives the star."}},
        {"p30", {"Exit door: drag the star onto it."}},
    };
    // Only three of the puzzle views have an entry here. Sentences run on from one string to the
    // next, so the strings within an entry must keep their order. The last entry accounts for all
    // six diamonds: 1, 3, 4 and 6 from the locks, 2 from the red board, 5 from the wall panel.
    h.videos = {
        {"p20", {"Hall: red tile 6. Studio: green book 3,", "blue vase 4. Cellar: yellow box 9.",
                 "Studio: the strip reads red, green,", "blue, yellow.", "Set the colour lock to 6 3 4 9.",
                 "Take diamond 1."}},
        {"p11", {"Hall: the circle jar has 7 marks.", "Studio: the square jar has 6.", "Cellar: the triangle jar has 5.",
                 "Hall: the chart reads circle, square,", "triangle. Set the shape lock to 7 6 5.", "Take diamond 4."}},
        {"p29", {"Colour, sky, shape and six-wheel locks:", "diamonds 1, 3, 4 and 6.", "Red board: diamond 2.",
                 "Wall panel: diamond 5.", "Cellar: drag the six onto the diamond board.", "Take the star."}},
    };
    return h;
}

}  // namespace esc::hub
