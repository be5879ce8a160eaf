// Lomberay's help for coins: hints, puzzle solutions and video solutions, one entry per view.
//
// Each list is ordered: an entry's position is the help slot that bought marks keep in the
// player's saved progress. Once a list has shipped, only append to it: never insert, remove
// or reorder an entry, or saved marks would point at another view's help.
#include "hub/screens/help.h"

namespace esc::hub {

LevelHelp help_lomberay() {
    LevelHelp h;
    const std::vector<std::string> lantern{"Count its lanterns by colour and add them", "to those of the six other places:",
                                           "red, yellow and blue are the wheels", "of the lantern lock in the tower room."};
    h.hints = {
        {"p11", {"The three numbers on the chalk board", "open the moon lock in the greenhouse."}},
        {"p4", {"Its numbers are on a chalk board", "in the tower room."}},
        {"p13", {"Count the books on each shelf:", "the wheels of the book lock in the parlour."}},
        {"p22", {"The bookshelf in the greenhouse", "gives one number a shelf, top first."}},
        {"p15", lantern},
        {"p16", lantern},
        {"p17", lantern},
        {"p18", lantern},
        {"p19", lantern},
        {"p20", lantern},
        {"p21", lantern},
        {"p8", {"Lanterns hang in seven places: the hook and", "the potting bench (greenhouse), the lamp, the",
                "tea table, the piano (parlour), the stairs", "and the telescope (here). Add up each colour."}},
        {"p10", {"Six flowers: the flower pot (greenhouse),", "the vase, the sofa, the fireplace,",
                 "the window box (parlour) and the", "hanging basket (tower room)."}},
        {"p23", {"Four stars: the flower board", "and the three locks."}},
        {"p24", {"The icon comes from the star board."}},
    };
    h.puzzles = {
        {"p4", {"Moon lock: 6 4 9.", "Read the chalk board first.", "Tap a wheel until it shows its number."}},
        {"p22", {"Book lock: 7 6 5 4.", "See the bookshelf first."}},
        {"p8", {"Lantern lock: red 9, yellow 8, blue 10.", "See all seven lantern places first."}},
        {"p10", {"Flower board: all six flowers.", "It gives star 1."}},
        {"p23", {"Star board: all four stars.", "It gives the icon."}},
        {"p24", {"The door: drag the icon onto it."}},
    };
    h.videos = {
        {"p8", {"Greenhouse: hook 2 red 1 yellow 1 blue,", "bench 2 red 1 yellow 1 blue.",
                "Parlour: lamp 1 2 2, tea table 1 1 2, piano 1 1 1.", "Tower room: stairs 1 1 2, telescope 1 1 1.",
                "Set the lantern lock to 9 8 10.", "Take star 4."}},
        {"p22", {"Greenhouse: count the books: 7, 6, 5, 4.", "Parlour: open the book lock.",
                 "Set its wheels to 7, 6, 5 and 4.", "Take star 3."}},
        {"p23", {"Flower board: star 1. Moon, book and", "lantern locks: stars 2, 3 and 4.",
                 "Tower room: drag the four onto the star board.", "Take the icon."}},
    };
    return h;
}

}  // namespace esc::hub
