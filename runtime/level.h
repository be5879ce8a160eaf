#pragma once
// The level content format: a level is these tables, read by the generic clip kinds.
// See docs/architecture.md ("Writing a level") for how to fill them.
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/clip.h"
#include "platform/look.h"

namespace esc::rt {

struct Box {
    double x = 0, y = 0, w = 0, h = 0;
};

enum class ViewKind { Main, SubView, CloseUp, Zoom, Final };

// ---- level clips placed in a view ----

// A picture without behaviour: a wall, a shelf, a clue written on a note.
struct ArtPiece {
    std::string name;
    Box box;
    Look look;
    bool pointer = false;  // false: a fade-overlay-like picture that never takes the pointer
};

// Item clip: its one child is the item, named like it.
struct ItemPiece {
    std::string item;
    Box box;
    Look look;  // the item's look; default: the item kind's
};

// Hidden on creation once the item's `_taken` flag is set.
struct MirrorPiece {
    std::string item;
    Box box;
    Look look;
    bool stops = false;
};

// Receiving board: slots stem1..stemN, opens when full, offers a reward (or sets a flag).
struct BoardPiece {
    std::string name = "door1";
    std::string stem;
    int count = 0;
    std::string reward;       // "" for none
    std::string setFlag;      // set on the last frame, for a board that completes by a flag
    int frames = 17;          // the last frame, labelled "end"
    int pointerOff = 2;       // 0: none
    int soundFrame = 3;       // "dooropen"; 0: silent
    int pointerOn = 16;       // 0: none
    Box box;
    std::vector<Box> slots;   // in the board's own space; empty: laid out in a row
    Box rewardBox;            // in the board's own space
    Look look;
};

// Box board `board6`: its child `boxmc` holds the slots; opens on frames 2..4, "end" on 5.
struct BoxBoardPiece {
    std::string name = "board6";
    std::string stem;
    int count = 0;
    std::string reward;
    std::string setFlag;  // the container's full flag
    Box box;
    Box boxmc;
    std::vector<Box> slots;  // in boxmc's space
    Box rewardBox;
    Look look;
};

// Return-to-bar clip: plays with the dropped item and hands it back to the bar.
struct ReturnPiece {
    std::string name = "door1";
    std::string item;
    int frames = 130;  // pointer on and the hand-back one frame before the last
    Box box;
    Box itemBox;
    Look look;
};

enum class LockKind { Wheel, Grid, Counter };

// Wheel lock, switch grid or counter lock (one row of the level's lock table).
struct LockPiece {
    std::string name;  // instance name in its view
    LockKind kind = LockKind::Wheel;
    std::vector<int> answers;  // answer frame per wheel, or tap count per key
    std::vector<std::string> gates;
    std::string solved;
    std::string reward;
    std::string spends;   // an item taken from the bar when solved
    int pointerOn = 17;   // the last frame is pointerOn + 1
    bool silentOpening = false;
    bool silentPresses = false;
    bool deferredCheck = false;  // counter lock: check 251 ms after a tap
    Box box;
    std::vector<Box> inputs;                   // wheels or keys, in the lock's space; empty: a row
    std::vector<std::vector<std::string>> symbols;  // captions per wheel frame; wheel i uses symbols[i % size]
    std::vector<int> wheelFrames;              // frames per wheel; default: its symbols, at least its answer
    int gridColumns = 0;                       // switch grid layout
    Box rewardBox;
    Look look;
};

enum class TapSound { OnTap, None, OnFrame3 };

// Click clip: one tap child `hit<N>` sets the flag of that name and opens the clip.
struct ClickPiece {
    std::string name;
    int hit = 1;
    int frames = 8;  // last frame; pointer on one before
    std::string reward;
    TapSound sound = TapSound::OnTap;
    Box box;
    Box tap;  // in the clip's space
    Box rewardBox;
    Look look;
};

// Strike target `door1`: a single-item rule plays it; it offers a reward at its end.
struct StrikePiece {
    std::string name = "door1";
    std::string item;  // its `_hitted` flag means finished
    std::vector<int> blowFrames;
    int frames = 26;
    std::string reward;
    Box box;
    Box rewardBox;
    Look look;
};

// Exit door: shows its placed slots; once played, the escape follows 1500 ms after its last frame.
struct DoorPiece {
    std::string name = "door1";
    std::vector<std::string> slots;  // item names; a slot shows while its item's `_hitted` is set
    bool jumpWhenFull = false;
    int pointerOff = 2;
    bool hidesBack = false;
    int winFrame = 3;
    int pointerOn = 88;
    int frames = 89;
    std::vector<std::pair<std::string, int>> labels;  // extra labels ("st", "start") a final scene may start from
    Box box;
    std::vector<Box> slotBoxes;  // in the door's space
    Look look;
};

// Link button: opens a sibling game's store page on a press.
struct LinkPiece {
    std::string name = "linkbtn";
    int page = 0;  // index into the setting siblingStorePages
    Box box;
    Look look;
};

class Game;
// Behaviour no kind has: the level builds its own definition.
struct CustomPiece {
    std::string name;
    Box box;
    std::function<const ClipDef*(class LevelBuilder&)> build;
};

// Key door: an exit door in two phases, placed twice: as `door1` of the view where its key is
// dropped (a single-item rule with `play` starts phase one at frame 2), and as `fdoor` of view
// `jumpTo`, whose `escape` starts phase two at `label`. Frame 1 stops; it shows no slot.
// The defaults are the runtime's key door; every frame is a frame of this clip.
struct KeyDoorPiece {
    std::string name = "door1";      // "door1" for phase one, "fdoor" for phase two
    int jumpFrame = 9;               // phase one's last frame: stop, send the game clip to p<jumpTo>
    int jumpTo = 0;                  // the view of phase two; required
    bool phaseOneTakesPointer = false;  // true: pointer off from frame 2 until the jump, so the view cannot be left
    std::string label = "start";     // phase two's first frame: jumpTo's `escape.label` must name it
    int labelFrame = 10;             // after jumpFrame
    int winFrame = 13;               // "win"; may be jumpFrame (it then sounds after the view change)
    int pointerOff = 11;             // pointer off and `hides` hidden; 0: none
    std::vector<std::string> hides{"back_btn"};  // game-clip buttons hidden at pointerOff
    int pointerOn = 89;              // pointer back on; 0: with the last frame
    int frames = 90;                 // last frame: stop; `gover_fun` 1500 ms later
    Box box;
    Look look;
};

// Ending clip: the escape that plays by itself as soon as its view shows (no stop on frame 1),
// for a zoom view without a close. Every frame is a frame of this clip.
struct EndingPiece {
    std::string name = "ending";
    int pointerOff = 2;   // pointer off
    int winFrame = 3;     // "win"
    int pointerOn = 87;   // pointer back on; 0: with the last frame
    int frames = 88;      // last frame: stop; `gover_fun` 1500 ms later
    Box box;
    Look look;
};

using Piece = std::variant<ArtPiece, ItemPiece, MirrorPiece, BoardPiece, BoxBoardPiece, ReturnPiece, LockPiece,
                           ClickPiece, StrikePiece, DoorPiece, LinkPiece, CustomPiece, KeyDoorPiece, EndingPiece>;

// ---- views and navigation ----

struct Hotspot {
    std::string name;  // mv1, mv2, ..., zoom1
    int to = 0;        // target view number
    Box box;
    std::string caption;
};

struct EscapeStart {
    std::vector<std::string> flags;  // all set: the final scene starts `fdoor`
    std::string label;               // "" : from frame 2
};

enum class CloseOp { None, Zoom, Container };

struct ViewRow {
    int view = 0;  // "p" + view
    ViewKind kind = ViewKind::CloseUp;
    bool back = false, left = false, right = false;
    std::vector<Hotspot> hotspots;
    std::string clue;        // a close-up's clue flag, set on each entry
    EscapeStart escape;      // final scenes
    CloseOp close = CloseOp::None;  // zoom views
    int backTo = 0;          // 0: no back-table entry
    std::string caption;     // what the picture of the view says
    Look look;               // the view's background; default per kind
    std::vector<Piece> clips;
    std::function<void(Game&, Clip& game)> onEntry;  // rare per-level behaviour, after the standard steps
};

// ---- drop rules ----

struct Effect {
    bool show = false;    // single item: the target's slot named like the item is shown
    std::string set;      // a flag set on completion
    bool play = false;    // the target plays from frame 2 (a box rule: board6 plays)
    int go = 0;           // the game clip goes to view p<go>
};

struct DropRule {
    int view = 0;
    std::string item;   // a single item, or
    std::string stem;   // a family stem with members 1..count
    int count = 0;
    bool box = false;   // target board6.boxmc instead of door1
    Effect effect;
};

// ---- zoom item and container zoom ----

struct ZoomItem {
    std::string item;
    int view = 0;
    std::string contentFlag;  // "" : none
    bool labelGuard = false;
    bool hasClose = true;
};

struct ContainerZoom {
    std::string item = "boxmc";
    std::string stem;
    int view = 0;
    std::string fullFlag;
    bool labelGuard = false;
};

struct LevelOptions {
    bool moregamesOnScore = false;
    bool plainPlayAgain = false;
    std::string rightTrace;  // a trace line written by every right-arrow click
};

struct LevelData {
    int number = 0;
    std::string name;
    std::string title;
    std::vector<std::string> instructions;
    std::vector<std::string> flags;  // declaration order, after Pause, gameScore, cframe
    std::vector<ViewRow> views;
    std::vector<int> chain;  // main views in arrow order
    std::vector<DropRule> rules;
    std::vector<ZoomItem> zooms;
    std::vector<ContainerZoom> containers;
    LevelOptions options;
    std::vector<std::string> walkthrough;  // lines of the walkthrough panel
    std::function<void(LevelData&)> finish;  // optional last touches after the tables
};

// Helpers for writing flags.
std::vector<std::string> takenAndHitted(const std::vector<std::string>& items);
std::vector<std::string> family(const std::string& stem, int from, int to);
std::vector<std::string> numbered(const std::string& stem, int from, int to);  // check1..checkN

}  // namespace esc::rt
