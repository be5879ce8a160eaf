#pragma once
// Turns a level's tables into clip definitions, made anew for every load.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "runtime/game.h"

namespace esc::rt {

class LevelBuilder {
public:
    explicit LevelBuilder(LevelRuntime& rt) : rt(rt) {}
    LevelRuntime& rt;

    const ClipDef& root();  // the level root with `gameMc`
    ClipDef& def(const std::string& kind, double w = 0, double h = 0);

    // Frame steps: several may share a frame and run in the order added, all reaching the game
    // clip found when the frame began. A step may send the game clip to another view, which
    // destroys the clip itself: the clip's own steps after it are skipped, the game's still run.
    using ClipStep = std::function<void(Clip& self, Game& game)>;  // runs only while its clip is shown
    using GameStep = std::function<void(Game& game)>;              // runs even once its clip is gone
    static void step(ClipDef& d, int frame, ClipStep fn);
    static void step(ClipDef& d, int frame, GameStep fn);

    Placement placementOf(const Piece& piece);

private:
    const ClipDef& gameDef();
    void addScreens(ClipDef& g);
    void addControls(ClipDef& g, int first, int last);
    void addView(ClipDef& g, const ViewRow& r);
    const ClipDef& walkPanel();
    const ClipDef& inventory();
    // size 0: the look's; art: the kit's picture of it ("arrow-left"), "": its shape
    const ClipDef& button(const std::string& caption, double w, double h, uint32_t fill, int size = 0,
                          const std::string& art = "");
    const ClipDef& itemDef(const std::string& item, const Look& look, double w, double h);
    // The picture of an item wherever it shows, from the level's item art (its mark, its colour).
    Look itemLook(const std::string& item) const;
    // The places of a board, box or door: an outline where each item goes (always shown) under the
    // item's picture (shown once placed), on frames first..last.
    void placeSlots(ClipDef& d, const std::vector<std::string>& items, const std::vector<Box>& boxes, int first, int last);
    // The reward child, on the frame where its clip rests open (`fallback` when the level gives no box).
    void placeReward(ClipDef& d, const std::string& reward, const Box& given, const Box& fallback, int frame);
    // That resting frame: stop, set the completion flag if any, offer the reward.
    static void restOpen(ClipDef& d, int frame, const std::string& reward, const std::string& setFlag = "");
    // The opening that boards, locks, click clips and strike targets share: the pointer off,
    // "dooropen" on each sound frame, the pointer back on, and the rest on the last frame.
    struct Opening {
        int pointerOff = 2;            // 0 or 1: the pointer stays on
        std::vector<int> sounds{3};    // frames before the last that play "dooropen"
        int pointerOn = 0;             // 0 or 1: none
        int last = 0;                  // the resting frame
        std::string reward, setFlag;   // offered, and set, on the last frame
    };
    static void opening(ClipDef& d, const Opening& o);
    // The escape that exit doors, key doors and the ending share: the pointer off and buttons of
    // the game clip hidden, "win", the pointer back on, and on the last frame a stop with
    // `gover_fun` 1500 ms later (and the pointer on, when it has no frame of its own).
    struct Escape {
        int pointerOff = 2;              // 0 or 1: the pointer stays on
        std::vector<std::string> hides;  // game-clip buttons hidden with the pointer off
        int winFrame = 3;                // 0: silent
        int pointerOn = 0;               // 0: on the last frame, with the escape timer
        int last = 0;
    };
    static void escape(ClipDef& d, const Escape& e);
    // Board slots show only for members placed; returns how many are.
    static int showPlaced(Clip& holder, Game& gm, const std::string& stem, int count);

    Placement art(const ArtPiece& a);
    Placement item(const ItemPiece& p);
    Placement mirror(const MirrorPiece& p);
    Placement board(const BoardPiece& p);
    Placement boxBoard(const BoxBoardPiece& p);
    Placement returnClip(const ReturnPiece& p);
    Placement lock(const LockPiece& p);
    // A lock's inputs and their behaviour on frame 1: wheels or cells, or counter keys.
    void wheels(ClipDef& d, std::shared_ptr<const LockPiece> cfg, const std::vector<Box>& inputs, int last);
    void counterLock(ClipDef& d, std::shared_ptr<const LockPiece> cfg, const std::vector<Box>& inputs, int last);
    Placement click(const ClickPiece& p);
    Placement strike(const StrikePiece& p);
    Placement door(const DoorPiece& p);
    Placement link(const LinkPiece& p);
    Placement keyDoor(const KeyDoorPiece& p);
    Placement ending(const EndingPiece& p);

    std::deque<ClipDef> defs_;
    const ClipDef* root_ = nullptr;
};

}  // namespace esc::rt
