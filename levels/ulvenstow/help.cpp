// Ulvenstow's help for coins: hints, puzzle solutions and video solutions, one entry per view.
//
// Each list is ordered: an entry's position is the help slot that bought marks keep in the
// player's saved progress. Once a list has shipped, only append to it: never insert, remove
// or reorder an entry, or saved marks would point at another view's help.
#include "hub/screens/help.h"

namespace esc::hub {

// Builds the three lists afresh on each call and returns them by value. A view may stand in
// several lists, at a different place in each: p23 is second in the hints but first in the puzzles
// and videos. The texts are typed by hand, so a changed lock answer must be changed here too.
LevelHelp help_ulvenstow() {
    LevelHelp h;
    // Links run both ways: a clue's entry names its lock, and a lock's entry says where its clues
    // are. Moving a clue to another room therefore means changing both, as with p13 and p23.
    h.hints = {
        {"p13", {"Eight numbers for the eight lock", "in the lamp room."}},
        {"p23", {"Its numbers are in a letter in the keeper's room.", "Two wheels start on their number."}},
        {"p15", {"A red 10: one wheel", "of the colour lock in the keeper's room."}},
        {"p16", {"A green 4: one wheel", "of the colour lock in this room."}},
        {"p17", {"A blue 7: one wheel", "of the colour lock in the keeper's room."}},
        {"p18", {"The colours of the colour lock's wheels,", "left to right."}},
        {"p19", {"A red tile and a strip (lamp room), a green tile", "(this room) and a blue tile (store)",
                 "hold its numbers."}},
        {"p20", {"The first two numbers", "of the chart lock in the store."}},
        {"p21", {"The third number", "of the chart lock in this room."}},
        {"p22", {"The fourth number", "of the chart lock in the store."}},
        {"p9", {"A diary (keeper's room), a net (this room)", "and a chart (lamp room) hold its numbers."}},
        {"p24", {"Three numbers for the anchor lock", "in the lamp room."}},
        {"p27", {"Its numbers are on a postcard", "in the keeper's room."}},
        {"p26", {"A word for the letter lock", "in the store."}},
        {"p10", {"Its word is on a bottle", "in the keeper's room."}},
        {"p28", {"The left wheel", "of the flag lock in the store."}},
        {"p29", {"The right wheel", "of the flag lock in the store."}},
        {"p14", {"A flag (keeper's room) and a buoy", "(lamp room) hold its numbers."}},
        {"p31", {"The hatch only sticks:", "pull its ring."}},
        {"p12", {"Eight eyes: three in the lamp room,", "four in the keeper's room, one in the store."}},
        {"p32", {"Eight plus signs: six locks,", "the floor hatch and the eye board."}},
        {"p33", {"The lever comes from the plus board."}},
    };
    // Six locks and two boards, with the answers in full. They must agree with the clue hints: the
    // strip orders red 10, green 4 and blue 7 into 10 4 7. In 3 5 1 7 7 1 5 3 the third and sixth
    // numbers are 1, where those wheels already start, so the player leaves them alone.
    h.puzzles = {
        {"p23", {"Eight lock: 3 5 1 7 7 1 5 3.", "Read the letter first.", "Leave the third and sixth wheels on 1."}},
        {"p19", {"Colour lock: 10 4 7.", "See the three tiles and the strip first."}},
        {"p9", {"Chart lock: 4 7 5 10.", "See the diary, the net and the chart first."}},
        {"p27", {"Anchor lock: 4 3 2.", "See the postcard first."}},
        {"p10", {"Letter lock: W A T E R.", "See the bottle first."}},
        {"p14", {"Flag lock: 8 5.", "See the flag and the buoy first."}},
        {"p12", {"Eye board: all eight eyes.", "It gives plus 8."}},
        {"p32", {"Plus board: all eight plus signs.", "It gives the lever."}},
    };
    // Each entry walks from the clues to the reward, naming the room before its steps, and repeats
    // the answers of the puzzle list. The key door p33 has an entry here and a hint, but none
    // among the puzzles.
    h.videos = {
        {"p23", {"Keeper's room: read the letter:", "3 5 1 7 7 1 5 3.", "Lamp room: open the eight lock.",
                 "Turn the wheels to their numbers;", "leave the third and sixth on 1.", "Take plus 1."}},
        {"p19", {"Lamp room: red tile 10 and the strip.", "Keeper's room: green tile 4. Store: blue tile 7.",
                 "Keeper's room: set the colour lock to 10 4 7.", "Take plus 2."}},
        {"p33", {"Plus board: the lever.", "Lamp room: open the key door.", "Drag the lever onto it and watch it open."}},
    };
    return h;
}

}  // namespace esc::hub
