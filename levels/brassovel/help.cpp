// Brassovel's help for coins: hints, puzzle solutions and video solutions, one entry per view.
//
// Each list is ordered: an entry's position is the help slot that bought marks keep in the
// player's saved progress. Once a list has shipped, only append to it: never insert, remove
// or reorder an entry, or saved marks would point at another view's help.
#include "hub/screens/help.h"

namespace esc::hub {

// Builds one level's help as three lists of entries, each pairing a view's name with its lines of
// text, and returns the whole by value. A view can stand in more than one list, told in more
// detail each time: p13 has a hint that points to the calendar, a puzzle entry that gives 12 5 1 6
// and a video entry that walks through both rooms. Positions count within a list, so p13 sits at
// index 9, 2 and 0. The numbers are plain text that nothing here checks against the locks.
LevelHelp help_brassovel() {
    LevelHelp h;
    // Hints say where a thing is found or used and leave the answer out. The order follows the
    // locks, not the view numbers: p6, p4 and p5 are the first, second and third wheel. The candle
    // views p18 to p24 repeat the same text because an entry serves a single view.
    h.hints = {
        {"p6", {"The first wheel of the copper lock", "in the hall."}},
        {"p4", {"The second wheel of the copper lock", "in the hall."}},
        {"p5", {"The third wheel of the copper lock", "in the hall."}},
        {"p7", {"Its wheels are on a note (hall), a letter", "(parlour) and a scrap of paper (workshop)."}},
        {"p8", {"The first wheel of the silver lock", "in the hall."}},
        {"p9", {"The second wheel of the silver lock", "in the hall."}},
        {"p10", {"The third wheel of the silver lock", "in the hall."}},
        {"p11", {"Its wheels are on a card (hall), a postcard", "(parlour) and a ticket (workshop)."}},
        {"p12", {"The four numbers of this calendar", "open the number lock in the parlour."}},
        {"p13", {"Its numbers are on the calendar", "in the hall.", "A wheel that wants 1 is left untouched."}},
        {"p14", {"Pull the drawer's handle."}},
        {"p15", {"The order of the sun lock's wheels."}},
        {"p16", {"The number of each picture", "for the sun lock in the workshop."}},
        {"p17", {"The painting in this room gives the order,", "the chart in the hall the numbers."}},
        {"p18", {"Every candle in the house counts", "for the colour keys in the parlour."}},
        {"p19", {"Every candle in the house counts", "for the colour keys in the parlour."}},
        {"p20", {"Every candle in the house counts", "for the colour keys in the parlour."}},
        {"p21", {"Every candle in the house counts", "for the colour keys in the parlour."}},
        {"p22", {"Every candle in the house counts", "for the colour keys in the parlour."}},
        {"p23", {"Every candle in the house counts", "for the colour keys in the parlour."}},
        {"p24", {"Every candle in the house counts", "for the colour keys in the parlour."}},
        {"p25", {"Candles stand on the mantelpiece, the window", "sill (hall), the side table, the lamp stand",
                 "(parlour), the wall shelf, the tool chest", "and the workbench (workshop)."}},
        {"p26", {"Six icons: the four wheel locks,", "the desk drawer and the colour keys."}},
        {"p27", {"The piece comes from the icon board."}},
    };
    // These entries give the answers together with what must be seen first. The colour taps add up
    // to 2 + 1 + 2 + 1 + 4 + 3 = 13 over the seven candle places.
    h.puzzles = {
        {"p7", {"Copper lock: 3 2 3.", "Read the note, the letter and the scrap", "of paper first.",
                "Tap a wheel until it shows its number."}},
        {"p11", {"Silver lock: 10 6 7.", "Read the card, the postcard and the ticket first."}},
        {"p13", {"Number lock: 12 5 1 6.", "Read the calendar first;", "leave the third wheel on 1."}},
        {"p17", {"Sun lock: 7 8 6.", "See the painting and the chart first."}},
        {"p25", {"Colour keys: red 2, blue 1, green 2,", "yellow 1, white 4, black 3 taps.",
                 "See all seven candle places first;", "after a tap too many, leave and come back."}},
        {"p14", {"Desk drawer: tap its handle.", "It gives icon 4."}},
        {"p26", {"Icon board: all six icons.", "It gives the piece."}},
        {"p27", {"Exit door: drag the piece onto it."}},
    };
    // The three views here also have a hint and a puzzle entry. For the sun lock the painting's
    // order is applied to the chart: star 7, moon 8, sun 6 gives 7 8 6.
    h.videos = {
        {"p13", {"Hall: read the calendar: 12 5 1 6.", "Parlour: open the number lock.",
                 "Turn the first wheel to 12, the second to 5,", "leave the third on 1, the fourth to 6.", "Take icon 3."}},
        {"p17", {"Workshop: the painting reads star, moon, sun.", "Hall: the chart gives star 7, moon 8, sun 6.",
                 "Workshop: set the sun lock to 7 8 6.", "Take icon 5."}},
        {"p25", {"Count the candles in the seven places:", "red 2, blue 1, green 2, yellow 1,", "white 4, black 3.",
                 "Parlour: tap each colour key that often.", "Take icon 6."}},
    };
    return h;
}

}  // namespace esc::hub
