// The help that ships for levels 1 to 5 (Vellmora, Quintarro, Ossenby, Trallick, Munderil), 6 (Brassovel),
// 7 (Carrowen), 8 (Faldrune), 9 (Gorvanel) and 10 (Hestrowe).
//
// Each list is ordered: an entry's position is the help slot that bought marks keep in the
// player's saved progress. Once a list has shipped, only append to it: never insert, remove
// or reorder an entry, or saved marks would point at another view's help.
#include "hub/screens/help.h"

namespace esc::hub {

namespace {

// Level 1. The exit door takes two pieces, and each comes from a board: eight sangu give piece 1
// and four circles give piece 2. Answers are quoted in more than one list, such as the brass
// lock's 7 4 in both puzzles and videos, so a lock whose numbers change needs its text changed in
// each place.
LevelHelp vellmora() {
    LevelHelp h;
    // A slot follows the order here, not the number in the label: p6 has slot 2 and p5 slot 3. The
    // same view can have another slot in another list: helpSlot() gives 5 for p9 here, 3 in the
    // puzzles and 1 in the videos.
    h.hints = {
        {"p4", {"The four numbers on this note", "open the grey lock in the workshop."}},
        {"p6", {"Its numbers are written on a note", "in this same room."}},
        {"p5", {"The lock stays dead until the switch", "in the workshop is on.",
                "Count the dots above each wheel."}},
        {"p7", {"Tap the switch: it powers", "the blue lock in the hall."}},
        {"p9", {"Lay the lens from the workshop's basket", "on the viewer and wait: it hands the lens",
                "back and wakes the brass lock.", "The slide beside it shows the numbers."}},
        {"p8", {"The tally board in this room", "holds the green lock's numbers."}},
        {"p11", {"Count the strokes of each tally:", "one number for each wheel of the green lock."}},
        {"p13", {"The painting in this room", "shows the colour lock's colours."}},
        {"p14", {"Four colours, left to right,", "for the colour lock."}},
        {"p16", {"Five shapes, left to right,", "for the shape lock."}},
        {"p18", {"The poster in this room", "shows the shape lock's shapes."}},
        {"p19", {"Eight sangu: six come from the locks,", "one lies on the window seat",
                 "and one is in the flowerpot."}},
        {"p24", {"Four circles: on the rug, in the vase,", "in the chest and in the desk drawer."}},
        {"p26", {"The two pieces come from the sangu board", "and from the circle board."}},
    };
    // The sangu add up as six locks, the window seat and the flowerpot, eight in all. p21 has slot
    // 10 here but no hint, so helpSlot() gives 0 for it in the hints. The blue and brass locks
    // also name the switch and the lens, because their numbers alone do not open them.
    h.puzzles = {
        {"p6", {"Grey lock: 7 4 10 8.", "Read the note in the workshop first.",
                "Tap a wheel until it shows its number."}},
        {"p5", {"Blue lock: 3 2 4 5.", "Turn on the switch in the workshop first."}},
        {"p9", {"Brass lock: 7 4.", "Lay the lens on the viewer first;", "the lock uses up the lens."}},
        {"p8", {"Green lock: 5 5 4 4 2 2 3 3.", "Read the tally board first."}},
        {"p13", {"Colour lock: yellow, blue, yellow, blue.", "See the painting first."}},
        {"p18", {"Shape lock: triangle, square, circle,", "square, star.", "See the poster first."}},
        {"p19", {"Sangu board: all eight sangu.", "Locks: grey, blue, brass, green,", "colour and shape; the window seat;",
                 "the flowerpot. It gives piece 1."}},
        {"p24", {"Circle board: all four circles.", "Rug, vase, chest, desk drawer.", "It gives piece 2."}},
        {"p26", {"Exit door: piece 1 and piece 2,", "in either order."}},
        {"p21", {"The keepsake box needs nothing:", "it shows the pieces once they are", "in the exit door."}},
    };
    // A sentence may run over two lines, and a video solution shows them one by one: "Set the
    // eight wheels to those numbers," is finished by "left to right." in the next step. Splitting
    // or joining lines therefore changes the number of steps the player goes through.
    h.videos = {
        {"p9", {"Workshop: open the basket; take the lens.", "Hall: open the viewer.", "Drag the lens onto the viewer.",
                "Wait until the lens flies back to the bar.", "Tap the first brass wheel until it shows 7.",
                "Tap the second until it shows 4.", "Take the sangu."}},
        {"p8", {"Study: look at the tally board.", "Count its strokes: 5 5 4 4 2 2 3 3.", "Open the green lock.",
                "Set the eight wheels to those numbers,", "left to right.", "Take the sangu."}},
        {"p19", {"Open the six locks for six sangu.", "Take the sangu on the window seat.", "Dig in the flowerpot for one more.",
                 "Study: open the sangu board.", "Drag the eight sangu onto it.", "Take piece 1."}},
    };
    return h;
}

// Level 2. Three pieces open the club door: the ball rack gives piece 1, the icon board piece 2
// and the safe the remaining one. The icon board itself takes one icon each from the letter box,
// the cabinet and the chest, so three locks stand behind that single piece.
LevelHelp quintarro() {
    LevelHelp h;
    // Clue and lock have entries of their own, so the player can ask from either end: the notebook
    // p15 and the scoreboard p16 say which half of the cabinet they give, and the cabinet p14 says
    // where to find both.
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
    // The cabinet's six numbers are two clues in a row: 3 4 5 from the notebook, then 6 7 8 from
    // the scoreboard. The chest's colours follow the window, the painting and the mirror in that
    // order, which gives pink, black, purple.
    h.puzzles = {
        {"p17", {"Letter box: R O C K.", "Read the chalkboard first."}},
        {"p14", {"Cabinet: 3 4 5 6 7 8.", "Read the notebook and the scoreboard first."}},
        {"p21", {"Chest: pink, black, purple.", "See the window, the painting", "and the mirror first."}},
        {"p9", {"Safe: 7 6 4 2.", "Look at the cue stand first."}},
        {"p12", {"Ball rack: all eight balls.", "It gives piece 1."}},
        {"p22", {"Icon board: the three icons.", "It gives piece 2."}},
        {"p25", {"Club door: the three pieces,", "in any order."}},
    };
    // The ball round goes room by room: four in the lounge, two in the hall and two in the back
    // room make the eight for the rack. p14 has slot 2 here and in the puzzles but slot 5 in the
    // hints, so a slot means nothing without its kind.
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

// Level 3. The diamond for the exit door comes from the ball board, which takes six balls. The
// piece board gives ball 1, the brass chest 2, the knocker box 3, the stone block 5 and the crown
// chest 6, which leaves ball 4 to the sea chest.
LevelHelp ossenby() {
    LevelHelp h;
    // The Roman numeral is the wheel's place and the number of shapes its value: II with eight
    // circles sets the second wheel to 8. The brass chest also wants its four pictures seen, and
    // the crown chest wants the leaf laid in the hollow, so their hints state the condition and
    // not just where the answer is.
    h.hints = {
        {"p11", {"Roman I and three stars:", "the first wheel of the brass chest."}},
        {"p12", {"Roman II and eight circles:", "the second wheel of the brass chest."}},
        {"p13", {"Roman III and five triangles:", "the third wheel of the brass chest."}},
        {"p14", {"Roman IV and four diamonds:", "the fourth wheel of the brass chest."}},
        {"p15", {"Four pictures with Roman numerals", "(parlour, attic and hall) give the wheels.",
                 "It opens only after all four are seen."}},
        {"p16", {"Knock as the sky shows: count each shape.", "It is for the knocker box."}},
        {"p24", {"The star chart in this room tells", "how often to press each key."}},
        {"p18", {"Work out the three sums:", "they are for the sea chest."}},
        {"p8", {"The blackboard in the attic", "holds its three numbers."}},
        {"p20", {"The crown chest opens once the leaf", "lies in the leaf hollow in the attic."}},
        {"p23", {"Lay the leaf from the hall's flower pot", "here. Read the carving below it."}},
        {"p10", {"Six pieces: cupboard, shelf, basket,", "trunk, barrel and under the rug."}},
        {"p21", {"The hammer from the tool chest", "breaks the stone block."}},
        {"p25", {"Six balls: the piece board, the stone", "block and the four locks give one each."}},
        {"p26", {"The diamond comes from the ball board."}},
    };
    // The brass chest's text gives place and value in pairs: I 3, II 8, III 5, IV 4 means wheels
    // at 3 8 5 4, as the video says outright. The knocker box counts presses, 3 + 4 + 2 = 9 in
    // total, and its text adds how to start over after one too many.
    h.puzzles = {
        {"p15", {"Brass chest: I 3, II 8, III 5, IV 4.", "See all four pictures first."}},
        {"p24", {"Knocker box: circle 3 times,", "star 4 times, triangle 2 times.", "See the star chart first.",
                 "One press too many: leave and come back."}},
        {"p8", {"Sea chest: 9 7 4.", "Read the blackboard first."}},
        {"p20", {"Crown chest: K I N G.", "Lay the leaf in the leaf hollow first."}},
        {"p10", {"Piece board: all six pieces.", "It gives ball 1."}},
        {"p25", {"Ball board: all six balls.", "It gives the diamond."}},
        {"p21", {"Stone block: drag the hammer onto it.", "It gives ball 5."}},
        {"p26", {"Exit door: drag the diamond onto it."}},
    };
    h.videos = {
        {"p15", {"Parlour: see the painting: I, 3 stars.", "Attic: see the mirror frame: II, 8 circles.",
                 "Hall: see the tapestry: III, 5 triangles.", "Hall: see the window: IV, 4 diamonds.",
                 "Parlour: open the brass chest.", "Set the wheels to 3 8 5 4.", "Take ball 2."}},
        {"p24", {"Hall: look at the star chart.", "It shows 3 circles, 4 stars, 2 triangles.", "Open the knocker box.",
                 "Press the circle key 3 times.", "Press the star key 4 times.", "Press the triangle key 2 times.",
                 "Take ball 3."}},
        {"p20", {"Hall: take the leaf from the flower pot.", "Attic: open the leaf hollow.", "Drag the leaf into it.",
                 "Read the carving: K I N G.", "Hall: open the crown chest.", "Set the wheels to K, I, N, G.",
                 "Take ball 6."}},
    };
    return h;
}

// Level 4. The icon door takes eight icons: three boards, three locks, the cupboard and the chest
// give 3 + 3 + 1 + 1. No order is asked for at the door, so the texts leave the icons unnumbered.
LevelHelp trallick() {
    LevelHelp h;
    // The three signs of the brass box have an entry each, p20 to p22, and p33 joins them for the
    // box itself. Places named in a gathering hint add up to what its board takes: the apples are
    // three in the hall, two in the gallery and one in the workshop, six in all.
    h.hints = {
        {"p18", {"The six numbers on this note", "open the desk in this room."}},
        {"p13", {"Its six numbers are on a note", "in this room."}},
        {"p20", {"Count the suns: the sun key", "of the brass box in the hall."}},
        {"p21", {"Count the moons: the moon key", "of the brass box in the hall."}},
        {"p22", {"Count the stars: the star key", "of the brass box in the hall."}},
        {"p33", {"Press each key once for each of its signs:", "count them on the sun painting (hall),",
                 "the moon painting (gallery)", "and the star chart (workshop)."}},
        {"p31", {"Three colours, left to right,", "for the colour lock in this room."}},
        {"p34", {"The colour card in this room", "shows its three colours."}},
        {"p10", {"Six pieces: shelf, drawer, rug (hall),", "bookcase (gallery), toolbox, bench."}},
        {"p17", {"Six apples: fruit bowl, basket, sill", "(hall), side table, plant (gallery),",
                 "crate (workshop)."}},
        {"p30", {"Four triangles: vase (hall), chair", "(gallery), lamp and barrel (workshop)."}},
        {"p35", {"Eight icons: three boards, three locks,", "the cupboard and the chest."}},
    };
    // The brass box takes 5 sun, 3 moon and 9 star presses, 17 together. The cupboard and the
    // chest have no entry here; the icons they give are mentioned under p35 in the hints and in
    // the videos.
    h.puzzles = {
        {"p13", {"Desk: 4 5 7 6 3 8.", "Read the note first."}},
        {"p33", {"Brass box: sun 5 times, moon 3 times,", "star 9 times.",
                 "See the two paintings and the star chart", "first. One press too many:",
                 "leave and come back."}},
        {"p34", {"Colour lock: blue, violet, black.", "See the colour card first."}},
        {"p10", {"Piece board: all six pieces.", "It gives an icon."}},
        {"p17", {"Apple board: all six apples.", "It gives an icon."}},
        {"p30", {"Triangle board: all four triangles.", "It gives an icon."}},
        {"p35", {"Icon door: all eight icons,", "in any order."}},
    };
    // The icon door's walk is a summary that groups the sources and does not repeat how each is
    // solved. Two of them, the brass box and the apple board, have full walks of their own in
    // slots 1 and 3.
    h.videos = {
        {"p33", {"Hall: look at the sun painting: 5 suns.", "Gallery: look at the moon painting: 3.",
                 "Workshop: look at the star chart: 9.", "Hall: open the brass box.", "Press the sun key 5 times.",
                 "Press the moon key 3 times.", "Press the star key 9 times.", "Take the icon."}},
        {"p35", {"Piece, apple and triangle boards:", "one icon each.", "Desk, brass box, colour lock:",
                 "one icon each.", "Cupboard (gallery) and chest (workshop):", "one icon each.",
                 "Gallery: open the icon door.", "Drag the eight icons into it."}},
        {"p17", {"Hall: apples in the fruit bowl,", "the basket and on the window sill.",
                 "Gallery: apples on the side table", "and by the plant.", "Workshop: the apple in the crate.",
                 "Gallery: drag the six onto the apple board.", "Take the icon."}},
    };
    return h;
}

// Level 5. Eight balls go onto the ball board, which gives the icon for the exit door: the flower
// board gives ball 1, the piece board 2, the stone jar 3, the cupboard 4, the grey, brass and
// colour locks 5 to 7 and the crate 8. The numbers recur in several entries and have to agree.
LevelHelp munderil() {
    LevelHelp h;
    // "In the hall" and "in the cellar" point from the clue to the lock and back: the tally board
    // p23 names the brass lock, and the lock p24 names the board. The flower hint's places make
    // five: two in the hall, two in the study and one in the cellar.
    h.hints = {
        {"p21", {"The four numbers on this note", "open the grey lock in the hall."}},
        {"p20", {"Its numbers are on a note", "in the hall."}},
        {"p23", {"Count each column of strokes:", "one number for each wheel of the brass lock."}},
        {"p24", {"The tally board in the hall", "holds its three numbers."}},
        {"p25", {"Six stripes, left to right,", "for the colour lock in the cellar."}},
        {"p26", {"The painting in the cellar", "shows its six colours."}},
        {"p9", {"Five flowers: pot, window sill (hall),", "vase, window (study), basket (cellar)."}},
        {"p16", {"Six pieces: shelf, rug (hall), book", "shelf, desk (study), barrel, sack (cellar)."}},
        {"p18", {"Too hard for bare hands:", "the hammer lies in the hall's tool box."}},
        {"p28", {"Eight balls: the flower and piece boards,", "the stone jar, the three locks,",
                 "the cupboard and the crate."}},
        {"p29", {"The icon comes from the ball board."}},
    };
    // Wheel values are set apart by spaces because one can have two digits: 7 4 10 is three
    // wheels, the last at 10. Written together, the brass lock would read as four.
    h.puzzles = {
        {"p20", {"Grey lock: 4 2 5 3.", "Read the note first."}},
        {"p24", {"Brass lock: 7 4 10.", "Read the tally board first."}},
        {"p26", {"Colour lock: yellow, purple, green,", "white, blue, orange.", "See the painting first."}},
        {"p9", {"Flower board: all five flowers.", "It gives ball 1."}},
        {"p16", {"Piece board: all six pieces.", "It gives ball 2."}},
        {"p28", {"Ball board: all eight balls.", "It gives the icon."}},
        {"p18", {"Stone jar: drag the hammer onto it.", "It gives ball 3."}},
        {"p29", {"Exit door: drag the icon onto it."}},
    };
    // The three walks fit together: p26 ends with ball 7 and p24 with ball 6, the same numbers
    // that p28 gives for the colour and brass locks. Renumbering a ball means changing both the
    // walk that earns it and the summary.
    h.videos = {
        {"p26", {"Cellar: look at the painting.", "Its stripes: yellow, purple, green,", "white, blue, orange.",
                 "Open the colour lock.", "Set the six wheels to those colours.", "Take ball 7."}},
        {"p28", {"Flower board: ball 1. Piece board: ball 2.", "Stone jar with the hammer: ball 3.",
                 "Cupboard: ball 4. Crate lid: ball 8.", "Grey, brass and colour locks:", "balls 5, 6 and 7.",
                 "Hall: drag the eight onto the ball board.", "Take the icon."}},
        {"p24", {"Hall: look at the tally board.", "Count the columns: 7, 4 and 10.", "Study: open the brass lock.",
                 "Set the wheels to 7 4 10.", "Take ball 6."}},
    };
    return h;
}

// Level 8. The star for the exit door comes from four diamonds: one from the piece board and one
// from each of three wheel locks. Two of the locks stay shut until a container is full, the wheel
// with eight colours or the box with six papers, and each of them uses its container up.
LevelHelp faldrune() {
    LevelHelp h;
    // The locks are named by their number of wheels, since they have no colours to tell them
    // apart. The hints for p26 and p29 say where the numbers are and also what has to be filled,
    // because a player who has read the letter or the carving still finds the lock shut.
    h.hints = {
        {"p32", {"The eight numbers in this letter", "open the lock of eight wheels in the hall."}},
        {"p26", {"Its numbers are in a letter in the study.", "It stays shut until the wheel's eight",
                 "colour holes are filled."}},
        {"p22", {"The first three numbers", "of the lock of six wheels in the study."}},
        {"p23", {"The last three numbers", "of the lock of six wheels in the study."}},
        {"p24", {"Three numbers on the pinned note (study),", "three on the framed note (hall)."}},
        {"p30", {"The four numbers of this carving", "open the lock of four wheels in the attic."}},
        {"p29", {"Its numbers are carved in the attic.", "It stays shut until the box is full."}},
        {"p10", {"Six pieces: chest, bench (hall), desk,", "armchair (study), crate, basket (attic)."}},
        {"p20", {"Eight colours: chest, sideboard, coat rack,", "globe, lamp, window, trunk, old clock."}},
        {"p31", {"Six papers: three lie on the book shelf,", "the rafters and in the hat box; three hide",
                 "in the cabinet, the drawer and the loose board."}},
        {"p33", {"Four diamonds: the piece board", "and the three wheel locks."}},
        {"p34", {"The star comes from the star board."}},
    };
    // The lock of six takes its first three numbers, 6 2 3, from one note and the last three, 10 4
    // 7, from the other. In the lock of four, 19 is a single wheel. The wheel and the box are
    // opened from the bar, so their entries explain the tap before the dragging.
    h.puzzles = {
        {"p26", {"Lock of eight: 5 3 8 1 7 1 6 4.", "Fill the wheel with the eight colours first;",
                 "the lock uses up the wheel."}},
        {"p24", {"Lock of six: 6 2 3 10 4 7.", "Read both notes first."}},
        {"p29", {"Lock of four: 19 6 8 4.", "Fill the box with the six papers first;", "the lock uses up the box."}},
        {"p10", {"Piece board: all six pieces.", "It gives diamond 1."}},
        {"p20", {"The wheel: tap it in the bar,", "then drag the eight colours into it."}},
        {"p31", {"The box: tap a paper in the bar,", "then drag the six papers into it.",
                 "Close it: the full box goes to the bar."}},
        {"p33", {"Star board: all four diamonds.", "It gives the star."}},
        {"p34", {"Exit door: drag the star onto it."}},
    };
    // The box walk p31 stands before p29, whose first line needs the box already full. The walks
    // end with diamonds 2 and 4 and the piece board gives 1, which leaves diamond 3 to the lock of
    // six.
    h.videos = {
        {"p26", {"Hall: take the wheel on the sideboard.", "Take the eight colours.", "Tap the wheel in the bar;",
                 "drag the colours into it; close it.", "Study: read the letter: 5 3 8 1 7 1 6 4.",
                 "Hall: set the lock of eight to it.", "Take diamond 2."}},
        {"p31", {"Pull the cabinet knob, the drawer", "and lift the loose board for three papers.",
                 "Take the papers on the book shelf,", "the rafters and in the hat box.",
                 "Tap a paper in the bar: the box opens.", "Drag the six papers into it; close it."}},
        {"p29", {"Fill the box with the six papers.", "Attic: read the carving: 19 6 8 4.",
                 "Set the lock of four to it.", "Take diamond 4."}},
    };
    return h;
}

// Level 9. Six rooks on the chessboard give the star for the door: the ball board gives rook 1,
// the leaf board 2, the stone block 3, the iron chest 4, the box 5 and the rook box 6. Some come
// through a tool: the rod rack gives the hammer for the stone block, and the knife box the knife
// for the box.
LevelHelp gorvanel() {
    LevelHelp h;
    // The rook box has its clues in two rooms, so p25 and p26 tell which wheels each one serves:
    // the first two or the last. The gathering hints name a room after its places; the four rods
    // are one in the library, two in the games room and one in the cellar.
    h.hints = {
        {"p21", {"The three numbers on this note", "open the knife box in the library."}},
        {"p23", {"Its numbers are on the old clock", "in this same room."}},
        {"p25", {"The first two numbers", "of the rook box in the games room."}},
        {"p26", {"The last number", "of the rook box in the games room."}},
        {"p15", {"Two numbers on the chess sketch (library),", "one on the scratched wall (cellar)."}},
        {"p7", {"Three balls: on the reading desk (library),", "in the toy chest (games room)",
                "and in the barrel (cellar)."}},
        {"p12", {"Four leaves: on the window sill (library),", "in the fern pot, under the rug",
                 "(games room) and in the crate (cellar)."}},
        {"p17", {"Four rods: in the umbrella stand (library),", "the cue rack, the fireplace (games room)",
                 "and the wine rack (cellar)."}},
        {"p18", {"The rod rack gives the hammer", "that breaks the stone block."}},
        {"p20", {"The key hangs on the coat hook", "in the games room."}},
        {"p24", {"The box on the cellar shelf: press it", "in the bar to look inside.",
                 "The knife from the knife box cuts its cord."}},
        {"p28", {"Six rooks: the ball and leaf boards,", "the stone block, the iron chest,",
                 "the box and the rook box."}},
        {"p29", {"The star comes from the chessboard."}},
    };
    // The rook box joins 4 6 from the chess sketch and 7 from the scratched wall into 4 6 7. Rods
    // and rooks differ in what they lead to: the rod rack gives a tool and no rook, so it does not
    // count towards the six.
    h.puzzles = {
        {"p23", {"Knife box: 5 4 9.", "Read the old clock first.", "Tap a wheel until it shows its number."}},
        {"p15", {"Rook box: 4 6 7.", "See the chess sketch and the scratched wall first."}},
        {"p7", {"Ball board: all three balls.", "It gives rook 1."}},
        {"p12", {"Leaf board: all four leaves.", "It gives rook 2."}},
        {"p17", {"Rod rack: all four rods.", "It gives the hammer."}},
        {"p18", {"Stone block: drag the hammer onto it.", "It gives rook 3."}},
        {"p20", {"Iron chest: drag the key onto it.", "It gives rook 4."}},
        {"p24", {"Press the box in the bar; drag the knife", "onto it; take rook 5 and close it."}},
        {"p28", {"Chessboard: all six rooks.", "It gives the star."}},
        {"p29", {"Star door: drag the star onto it."}},
    };
    // The knife walk comes before the box walk, which begins with the box on the shelf and takes
    // the knife for granted. The box is carried in the bar and opened there, hence the line about
    // pressing it before the knife is dragged.
    h.videos = {
        {"p23", {"Library: look at the old clock: 5 4 9.", "Open the knife box.",
                 "Set its three wheels to 5, 4 and 9.", "Take the knife."}},
        {"p24", {"Cellar: take the box on the shelf.", "Press the box in the bar: it opens.",
                 "Drag the knife onto it.", "Take rook 5; close the box."}},
        {"p15", {"Library: the chess sketch reads 4 6.", "Cellar: the scratched wall reads 7.",
                 "Games room: set the rook box to 4 6 7.", "Take rook 6."}},
    };
    return h;
}

// Level 10. Six pieces on the piece board give the star for the door: piece 1 from the diamond
// board, 2 from the hall lock, 3 from the sky lock, 4 from the colour lock, 5 from the chest and 6
// from the jar lock.
LevelHelp hestrowe() {
    LevelHelp h;
    // For the sky and colour locks the values and their order are separate clues. The moon and the
    // sun give two counts and the chart says which is left; four coloured things give four numbers
    // and the strip says how the colours follow. That is why p15 and p21 have entries though they
    // hold no number.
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
    // Sky lock: five stars by the moon, three by the sun, the moon's wheel on the left, so 5 3.
    // Colour lock: red 7, green 6, blue 9, yellow 3 in the strip's order give 7 6 9 3. With
    // another strip the same numbers would stand in another order, and this text would have to
    // follow.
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
    // The colour walk collects the numbers first and reads the strip afterwards, so the last step
    // can state the finished 7 6 9 3. The piece board's walk names pieces 1 and 5, then 2, 3, 4
    // and 6, which together make the six it drags.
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
// Level 7. The piece board takes nine pieces for the star: one each from the red lock, the green
// lock and the box, and six found lying about. The box needs two locks solved: the blue one gives
// the box and the grey one the stone that breaks it open.
LevelHelp carrowen() {
    LevelHelp h;
    // p5 does two jobs, as the scratches hold the green lock's numbers and a piece lies below
    // them. Seeing the three tiles is not enough for the red lock: the wall chart p9 has to be
    // seen as well, so both p9 and p13 mention it.
    h.hints = {
        {"p4", {"The eight numbers on this note", "open the grey lock in the alcove."}},
        {"p10", {"Its numbers are on a note", "in this same alcove."}},
        {"p6", {"The first wheel of the red lock", "in the gallery."}},
        {"p7", {"The second wheel of the red lock", "in the gallery."}},
        {"p8", {"The third wheel of the red lock", "in the gallery."}},
        {"p9", {"The red lock wants all three tiles", "and this chart seen."}},
        {"p13", {"The three tiles in the gallery", "give its wheels, left to right;",
                 "see the wall chart in the workshop too."}},
        {"p5", {"The scratches hold the green lock's", "numbers; a piece lies below them."}},
        {"p19", {"It stays shut until the wood board", "in the workshop is full.",
                 "The scratched wall in the gallery", "holds its numbers."}},
        {"p18", {"The six numbers of this letter", "open the blue lock."}},
        {"p17", {"Its numbers are in the letter", "in this same room."}},
        {"p16", {"Five woods: on the bench, in the log basket", "(workshop), on the shelf (gallery),",
                 "in the crate and in the sack (alcove)."}},
        {"p20", {"The stone from the grey lock", "breaks the box open."}},
        {"p27", {"Nine pieces: the red and green locks,", "the box, and six lying about the rooms."}},
        {"p28", {"The star comes from the piece board."}},
    };
    // The wood board gives no piece; filling it wakes the green lock, whose five numbers 4 2 4 4 2
    // are of no use before that. The grey lock's eight numbers give the stone, and the box entry
    // p20 relies on having it.
    h.puzzles = {
        {"p10", {"Grey lock: 7 6 5 6 8 4 6 7.", "Read the note in the alcove first.",
                 "Tap a wheel until it shows its number."}},
        {"p13", {"Red lock: 5 4 6.", "See the three tiles and the wall chart first."}},
        {"p19", {"Green lock: 4 2 4 4 2.", "Fill the wood board first."}},
        {"p17", {"Blue lock: 4 3 5 2 6 7.", "Read the letter first."}},
        {"p16", {"Wood board: all five woods.", "It wakes the green lock."}},
        {"p20", {"Press the box in the bar; drag the stone", "onto it; take piece 3 and close it."}},
        {"p27", {"Piece board: all nine pieces.", "It gives the star."}},
        {"p28", {"Star door: drag the star onto it."}},
    };
    // The walks follow the order of need: slot 1 ends with the stone that slot 3 drags onto the
    // box. Slot 3 also puts the blue lock's 4 3 5 2 6 7 in its first line, since the box comes
    // from there and that lock has no walk of its own.
    h.videos = {
        {"p10", {"Gallery: open the curtain.", "Alcove: read the note: 7 6 5 6 8 4 6 7.",
                 "Set the grey lock's eight wheels to it.", "Take the stone."}},
        {"p19", {"Take the five woods: bench, log basket,", "shelf, crate and sack.",
                 "Workshop: drag them onto the wood board.", "Gallery: the scratches read 4 2 4 4 2.",
                 "Workshop: set the green lock to it.", "Take piece 2."}},
        {"p20", {"Blue lock (4 3 5 2 6 7): take the box.", "Press the box in the bar: it opens.",
                 "Drag the stone onto it.", "Take piece 3; close the box."}},
    };
    return h;
}
// Level 6. The icon board takes six icons and gives the piece for the exit door. The number lock
// gives icon 3, the desk drawer 4, the sun lock 5 and the colour keys 6, which leaves 1 and 2 to
// the copper and silver locks.
LevelHelp brassovel() {
    LevelHelp h;
    // p18 to p24 are the seven candle places and share one text on purpose of the puzzle: each
    // place adds to the same count. They still need an entry each, because helpSlot() matches a
    // single label. p25, the colour keys, lists the seven places: two in the hall, two in the
    // parlour and three in the workshop.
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
    // Sun lock: the painting gives the order star, moon, sun and the chart gives 7, 8 and 6 for
    // them, hence 7 8 6. The number lock's third value is 1, where the wheel already stands, so
    // the text says to leave it. The colour keys take 2 + 1 + 2 + 1 + 4 + 3 = 13 taps.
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
    // The number lock's walk goes wheel by wheel instead of just quoting 12 5 1 6, so that the
    // untouched third wheel is not missed. The candle walk gives the counts by colour, not by
    // place, because each key is tapped as often as its colour was counted in the whole house.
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
}  // namespace

// Joins the ten lists under their level numbers. HelpBook::list() looks a level up by this key, so
// the order of the functions above does not matter, but a wrong key would show one level's help in
// another. A number used twice would keep a single entry, as the map does not hold duplicates.
const HelpBook& shippedHelp() {
    // Built on the first call and kept until the program ends, so references to its lists stay
    // valid between calls.
    static const HelpBook book{{{1, vellmora()}, {2, quintarro()}, {3, ossenby()}, {4, trallick()}, {5, munderil()}, {6, brassovel()}, {7, carrowen()}, {8, faldrune()}, {9, gorvanel()}, {10, hestrowe()}}};
    return book;
}

}  // namespace esc::hub
