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

// A place: its top left corner and its size, in the space of what holds it. An empty box (w 0) means
// "the kind's default place" wherever a field says so.
struct Box {
    double x = 0, y = 0, w = 0, h = 0;
};

// Main views are walked by the arrows; a sub-view is reached by `zoom1`; close-ups by a hotspot; a zoom
// view by pressing a bar item; a final scene by a rule or a clip, and starts the exit door.
enum class ViewKind { Main, SubView, CloseUp, Zoom, Final };

// ---- level clips placed in a view ----
// Frames are counted from 1; frame 1 is where a clip rests when its view is entered. "Pointer off"
// and "pointer on" are the game clip's mouse_disable_fun and mouse_enable_fun. Boxes of clips are
// in the 800 x 400 view; boxes of their parts (slots, wheels, keys, rewards) in the clip's own space.
// A Look left empty takes the kind's default picture.

// A picture without behaviour: a wall, a shelf, a clue written on a note. One frame.
struct ArtPiece {
    std::string name;       // instance name in the view
    Box box;                // in the view
    Look look;              // what it shows
    bool pointer = false;   // false (default): it never takes the pointer, taps go to what lies under it
};

// Item clip: its one child is the item, named like it; frame 1 registers it (hidden once `<item>_taken`).
struct ItemPiece {
    std::string item;  // the item's name; the clip is `<item>_clip`
    Box box;           // in the view
    Look look;         // the item's look, in the view and in the bar; default: the item kind's
};

// Mirror clip `<item>_mirror`: another picture of an item, hidden on frame 1 once `<item>_taken` is set.
struct MirrorPiece {
    std::string item;    // the item it pictures
    Box box;             // in the view
    Look look;           // default: the item kind's
    bool stops = false;  // true: stops on frame 1 (false, default: its timeline runs on)
};

// Receiving board (`door1` of a family rule): slots stem1..stemN show as they are placed; frame 1 goes
// to "end" when all are; the rule plays it from frame 2 when the last is placed.
struct BoardPiece {
    std::string name = "door1";  // instance name (default `door1`, the drop target)
    std::string stem;            // the family: slots and items stem1..stemN
    int count = 0;               // N, at least 1
    std::string reward;          // the reward item offered on the last frame; "": none
    std::string setFlag;         // "": none; else set on the last frame, which then also brings the pointer back
    int frames = 17;             // the last frame, labelled "end" (default 17): stop, reward or flag; at least 2
    int pointerOff = 2;          // frame of pointer off (default 2); 0: the pointer stays on throughout
    int soundFrame = 3;          // frame of "dooropen" (default 3), before the last; 0: silent
    int pointerOn = 16;          // frame of pointer on (default 16), after pointerOff; with setFlag: the last frame
    Box box;                     // in the view
    std::vector<Box> slots;      // in the board's space, one per member; empty: laid out in a row
    Box rewardBox;               // in the board's space; empty: in the middle
    Look look;                   // default: "<stem> board"
};

// Box board `board6` of a container view: its child `boxmc` holds the slots; frames 2..4 open it with
// the pointer on and no sound; frame 5, "end", stops and offers the reward or sets the flag.
struct BoxBoardPiece {
    std::string name = "board6";  // instance name (default `board6`, the target of a box rule)
    std::string stem;             // the family: slots stem1..stemN inside `boxmc`
    int count = 0;                // N, at least 1
    std::string reward;           // offered on frame 5; "": none
    std::string setFlag;          // set on frame 5: the container's full flag; "": none
    Box box;                      // in the view
    Box boxmc;                    // the box, in the board's space; empty: the board less a 10 px margin
    std::vector<Box> slots;       // in the box's space; empty: laid out in a row
    Box rewardBox;                // in the board's space; empty: its top right corner
    Look look;                    // default: a plain board
};

// Return-to-bar clip (`door1` of a single-item rule): each accepted drop plays it from frame 2 (pointer
// off); one frame before the last the pointer comes back and a fresh item flies to the bar; the last
// frame goes back to frame 1.
struct ReturnPiece {
    std::string name = "door1";  // instance name (default `door1`)
    std::string item;            // the item dropped on it and handed back
    int frames = 130;            // the last frame (default 130); at least 4
    Box box;                     // in the view
    Box itemBox;                 // the item while it plays, in the clip's space; empty: in the middle
    Look look;                   // default: a board named after the item
};

enum class LockKind { Wheel, Grid, Counter };

// Wheel lock (wheels b1..bN), switch grid (cells b1..bN) or counter lock (keys mc1..mcN): one row of the
// level's lock table. Opening: pointer off at 2, "dooropen" at 3, pointer on at `pointerOn`, and the
// last frame `pointerOn` + 1, labelled "end": stop and offer the reward.
struct LockPiece {
    std::string name;                // instance name in its view
    LockKind kind = LockKind::Wheel;  // default: a wheel lock
    std::vector<int> answers;        // per wheel its answer frame (from 1), per key its exact tap count
    std::vector<std::string> gates;  // flags that must all be set for the check to run; none: always
    std::string solved;              // the solved flag, set before the opening starts (required)
    std::string reward;              // offered on the last frame; "": none
    std::string spends;              // an item taken from the bar when solved, before the flag; "": none
    int pointerOn = 0;               // 0 (default): the kind's, 17 for a wheel lock or grid, 15 for a counter lock;
                                     // a wheel lock or grid may give 15; a counter lock has only 15
    bool silentOpening = false;      // true: no "dooropen" on frame 3
    bool silentPresses = false;      // true: a wheel press plays no "button" (wheel locks and grids)
    bool deferredCheck = false;      // counter lock: check 251 ms after a tap instead of at once
    Box box;                         // in the view
    std::vector<Box> inputs;         // wheels or keys, in the lock's space; empty: laid out in a grid
    std::vector<std::vector<std::string>> symbols;  // wheel frame captions; wheel i uses symbols[i % size];
                                                    // a counter lock's keys are named by symbols[0]
    std::vector<int> wheelFrames;    // frames per wheel; default: its symbols, at least its answer
    int gridColumns = 0;             // columns of the default layout; 0: one row
    Box rewardBox;                   // in the lock's space; empty: in the middle
    Look look;                       // default: a grey lock

    // The frame of pointer on, the default resolved; the last frame is one more.
    int pointerOnFrame() const { return pointerOn ? pointerOn : kind == LockKind::Counter ? 15 : 17; }
};

enum class TapSound { OnTap, None, OnFrame3 };

// Click clip: one tap child `hit<N>` sets the flag `hit<N>` and plays the clip from frame 2 (pointer off),
// pointer on one frame before the last, the last frame ("end") stops and offers the reward. A clip of two
// frames opens at once: frame 2 is its last frame, with no pointer off or on.
struct ClickPiece {
    std::string name;                  // instance name in its view
    int hit = 1;                       // N of the tap child and its flag `hit<N>`
    int frames = 8;                    // the last frame (default 8); at least 2
    std::string reward;                // offered on the last frame; "": none
    TapSound sound = TapSound::OnTap;  // "dooropen" on the tap (default), never, or on frame 3
    Box box;                           // in the view
    Box tap;                           // the tap child, in the clip's space; empty: the whole clip
    Box rewardBox;                     // in the clip's space; empty: in the middle
    Look look;                         // default: a plain board
};

// Strike target (`door1` of a single-item rule): the rule plays it from frame 2 (pointer off); pointer on
// one frame before the last; the last frame ("end") stops and offers the reward. Rests at "end" once
// `<item>_hitted` is set.
struct StrikePiece {
    std::string name = "door1";   // instance name (default `door1`)
    std::string item;             // the item whose drop plays it
    std::vector<int> blowFrames;  // frames of "dooropen", between 2 and the last; none: silent
    int frames = 26;              // the last frame (default 26); at least 3
    std::string reward;           // offered on the last frame; "": none
    Box box;                      // in the view
    Box rewardBox;                // in the clip's space; empty: in the middle
    Look look;                    // default: a plain board; its own frameCaptions are kept as they are
};

// Exit door: frame 1 shows the slots whose `<item>_hitted` is set. Played from frame 2 (by a rule or by
// its final scene): pointer off (and the back button hidden) at `pointerOff`, "win" at `winFrame`; on the
// last frame it stops, the pointer comes back and the escape follows 1500 ms later. "end", one frame
// after the last, is the still picture of the full door that starts no escape.
struct DoorPiece {
    std::string name = "door1";      // `door1` of a view, or `fdoor` of a final scene
    std::vector<std::string> slots;  // item names; a slot shows while its item's `_hitted` is set
    bool jumpWhenFull = false;       // true: frame 1 goes to "end" when every slot is placed (needs slots)
    int pointerOff = 2;              // frame of pointer off (default 2), from 2 and before the last
    bool hidesBack = false;          // true: the pointer-off frame also hides the back button
    int winFrame = 3;                // frame of "win" (default 3), before the last; 0: no "win"
    int frames = 89;                 // the last frame (default 89); at least 3
    std::vector<std::pair<std::string, int>> labels;  // extra labels ("st", "start") a final scene may start from
    Box box;                         // in the view
    std::vector<Box> slotBoxes;      // in the door's space, one per slot; empty: laid out in a row
    Look look;                       // default: "exit door"
};

// Link button: opens a sibling game's store page on a press (not on the release).
struct LinkPiece {
    std::string name = "linkbtn";  // instance name (default `linkbtn`)
    int page = 0;                  // index into the setting siblingStorePages
    Box box;                       // in the view
    Look look;                     // default: an "Our games" button
};

class LevelBuilder;
// Behaviour no kind has: the level builds its own definition. No level needs it (every room of the
// game is made of the kinds above); the runtime's tests use it to build clips with their own steps.
struct CustomPiece {
    std::string name;                                   // instance name in the view
    Box box;                                            // in the view
    std::function<const ClipDef*(LevelBuilder&)> build;  // makes the definition, once per load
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
    Box box;                         // in the view
    Look look;                       // default: a "key door"
};

// Ending clip: the escape that plays by itself as soon as its view shows (no stop on frame 1),
// for a zoom view without a close. Every frame is a frame of this clip.
struct EndingPiece {
    std::string name = "ending";  // instance name in its zoom view (default `ending`)
    int pointerOff = 2;   // pointer off (default 2)
    int winFrame = 3;     // "win" (default 3)
    int pointerOn = 87;   // pointer back on (default 87); 0: with the last frame
    int frames = 88;      // last frame (default 88): stop; `gover_fun` 1500 ms later
    Box box;              // in the view
    Look look;            // default: "the way out"
};

using Piece = std::variant<ArtPiece, ItemPiece, MirrorPiece, BoardPiece, BoxBoardPiece, ReturnPiece, LockPiece,
                           ClickPiece, StrikePiece, DoorPiece, LinkPiece, CustomPiece, KeyDoorPiece, EndingPiece>;

// ---- views and navigation ----

struct Hotspot {
    std::string name;     // mv1, mv2, ... (numbered from 1 in a level), or zoom1 for a sub-view
    int to = 0;           // the view it leads to
    Box box;              // in the view
    std::string caption;  // what the place is ("a desk"); written on it only when it has no art
    std::string art;      // the picture of the thing it leads to ("vellmora/chest"); "": a captioned box
    bool labelled = false;  // with art: the caption is also written under the picture
};

struct EscapeStart {
    std::vector<std::string> flags;  // all set on entry: the final scene starts `fdoor`; none: no escape here
    std::string label;               // the door label it starts from; "": frame 2
};

enum class CloseOp { None, Zoom, Container };

struct ViewRow {
    int view = 0;                         // N of the view "pN", on game-clip frame 16 + N
    ViewKind kind = ViewKind::CloseUp;    // main view, sub-view, close-up (default), zoom view, final scene
    bool back = false, left = false, right = false;  // the navigation buttons it shows (default: none)
    std::vector<Hotspot> hotspots;        // main views and sub-views: bound on every entry
    std::string clue;                     // a close-up's clue flag, set on each entry; "": none
    EscapeStart escape;                   // any view (a final scene above all): starts `fdoor` on entry
    CloseOp close = CloseOp::None;        // zoom views: the close button runs the view's zoom item or container
                                          // close; None: no close button (a zoom view that is never left)
    int backTo = 0;                       // the back table's entry: the view back leads to; 0: none
    std::string caption;                  // what the picture of the view says
    Look look;                            // the view's background; default per kind
    std::vector<Piece> clips;             // its level clips, in drawing order
};

// ---- drop rules ----

struct Effect {
    bool show = false;    // single item: the target's slot named like the item is shown
    std::string set;      // a flag set on completion, before play or go; "": none
    bool play = false;    // the target plays from frame 2 (a box rule: board6 plays)
    int go = 0;           // the game clip goes to view p<go>; 0: stays
};

struct DropRule {
    int view = 0;       // the view it acts on
    std::string item;   // a single item, or
    std::string stem;   // a family stem with members 1..count
    int count = 0;      // the family's N; 0 for a single item
    bool box = false;   // true: the target is board6.boxmc (a box rule), else door1
    Effect effect;      // for a family, what its completion does
};

// ---- zoom item and container zoom ----

// A bar item whose press opens its zoom view (a view of kind Zoom whose close is CloseOp::Zoom, or
// CloseOp::None for a zoom view that is never left). The close runs only on that view.
struct ZoomItem {
    std::string item;         // the item pressed in the bar
    int view = 0;             // its zoom view
    std::string contentFlag;  // set at the close: the item leaves the bar; clear: it shows again; "": none
};

// The box `boxmc` of a box board, carried in the bar: it or a member of `stem` opens its container view
// (a view of kind Zoom whose close is CloseOp::Container). The close runs only on that view.
struct ContainerZoom {
    std::string item = "boxmc";  // the bar item (default `boxmc`)
    std::string stem;            // the family of the view's box rule, whose members also open it
    int view = 0;                // the container view, holding the box board `board6`
    std::string fullFlag;        // the box board's setFlag: the box is full
};

// What an item looks like wherever it shows: in its view, in flight, in the bar, placed on a board and
// behind a mirror's glass. Members of one family share a picture and are told apart by a mark or a colour.
struct ItemArt {
    std::string item;                 // an item's name, or a family stem (members stem1..stemN)
    std::string art;                  // its picture
    std::vector<std::string> marks;   // per member (index n - 1): the mark drawn on it, "" none; empty list:
                                      // a member shows its number, a single item nothing
    std::vector<uint32_t> colours;    // per member (index n - 1): the picture tinted this colour; empty: untinted
};

struct LevelOptions {
    bool moregamesOnScore = false;  // the score screen also binds `moregames`
    bool plainPlayAgain = false;    // `playAgain` is a plain button with up, over and down pictures
    std::string rightTrace;         // a trace line written by every right-arrow click; "": none
};

struct LevelData {
    int number = 0;                          // 1 to 25: the package level-N
    std::string name;                        // the level's name, in messages
    std::string title;                       // the title screen's heading
    std::vector<std::string> instructions;   // lines of the instructions screen
    std::vector<std::string> flags;          // declaration order, after Pause, gameScore, cframe
    std::vector<ViewRow> views;              // one row per view; p1 is required
    std::vector<int> chain;                  // main views in arrow order
    std::vector<DropRule> rules;             // tested in this order
    std::vector<ZoomItem> zooms;             // zoom items, one per zoom view
    std::vector<ContainerZoom> containers;   // container zooms, one per container view
    std::vector<ItemArt> itemArt;            // item pictures; an item with no row is the kit's plain token
    LevelOptions options;                    // the few per-level differences of the screens
    std::vector<std::string> walkthrough;    // lines of the walkthrough panel
};

// Helpers for writing flags.
std::vector<std::string> takenAndHitted(const std::vector<std::string>& items);
std::vector<std::string> family(const std::string& stem, int from, int to);
std::vector<std::string> numbered(const std::string& stem, int from, int to);  // check1..checkN

}  // namespace esc::rt
