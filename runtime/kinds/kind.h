#pragma once
// What the clip kinds share inside the runtime: layout and look helpers, and the validator's
// checker, so that each kind keeps its building and its checks in its own file.
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "platform/art.h"
#include "runtime/builder.h"
#include "runtime/looks.h"

namespace esc::rt::kind {

inline Props props(const Box& b) { return at(b.x, b.y, b.w, b.h); }

inline bool hasLook(const Look& l) {
    return l.shape != Shape::None || !l.caption.empty() || !l.art.empty() || !l.frameArt.empty();
}

// A clip's states: a caption per frame (the first, its own caption when empty; the middle ones; the
// last) for a look without art. A look with art shows its states as pictures instead: its own frame
// art, else "NAME-open" (when the art folder has it) from frame 2 on.
inline Look captionsFor(Look l, int frames, const std::string& first, const std::string& middle, const std::string& last) {
    if (!l.art.empty() || !l.frameArt.empty()) {
        if (l.frameArt.empty() && art::known(l.art + "-open")) {
            l.frameArt.assign(size_t(frames), l.art + "-open");
            l.frameArt[0] = l.art;
        }
        return l;
    }
    l.frameCaptions.assign(size_t(frames), middle);
    l.frameCaptions[0] = first.empty() ? l.caption : first;
    l.frameCaptions[size_t(frames) - 1] = last;
    return l;
}

// The kit's picture of a wheel or key face ("red", "star", "bell"), "" when the kit has none: then
// the face is its text (digits and letters are).
inline std::string faceArt(const std::string& symbol) {
    std::string n = "kit/face-";
    for (char ch : symbol) {
        if (!std::isalnum(static_cast<unsigned char>(ch))) return "";
        n += char(std::tolower(static_cast<unsigned char>(ch)));
    }
    return symbol.size() > 1 && art::known(n) ? n : "";
}

// n square places of `size` in a row across `area`, when the level gives no boxes.
inline std::vector<Box> rowOf(int n, const Box& area, double size) {
    std::vector<Box> out;
    double gap = n > 0 ? (area.w - n * size) / (n + 1) : 0;
    for (int i = 0; i < n; ++i) out.push_back({gap + i * (size + gap), (area.h - size) / 2, size, size});
    return out;
}

// A lock's gates: every flag of its row set.
inline bool gatesHold(Game& gm, const LockPiece& p) {
    for (auto& g : p.gates)
        if (!gm.var().isSet(g)) return false;
    return true;
}

// The validator's findings for one level; a kind reports against its table and row.
struct Checker {
    const LevelData& L;
    std::set<std::string> flags;
    std::vector<std::string> out;

    std::string where(const std::string& table, const std::string& row) const {
        return "level " + std::to_string(L.number) + " (" + L.name + "): " + table + " row " + row + ": ";
    }
    void fail(const std::string& table, const std::string& row, const std::string& what) {
        out.push_back(where(table, row) + what);
    }
    void flag(const std::string& table, const std::string& row, const std::string& name) {
        if (!name.empty() && !flags.count(name)) fail(table, row, "flag " + name + " is not declared");
    }
    const ViewRow* view(int n) const {
        for (auto& r : L.views)
            if (r.view == n) return &r;
        return nullptr;
    }
};

// A board's slots, completion flag and reward (both kinds of board).
void checkBoard(Checker& c, const std::string& row, const std::string& name, const std::string& stem, int count,
                const std::string& setFlag, const std::string& reward);

// One check per kind, for a clip of view `row` ("p3"); each is defined beside its kind.
void check(Checker& c, const std::string& row, const ArtPiece& p);
void check(Checker& c, const std::string& row, const ItemPiece& p);
void check(Checker& c, const std::string& row, const MirrorPiece& p);
void check(Checker& c, const std::string& row, const BoardPiece& p);
void check(Checker& c, const std::string& row, const BoxBoardPiece& p);
void check(Checker& c, const std::string& row, const ReturnPiece& p);
void check(Checker& c, const std::string& row, const LockPiece& p);
void check(Checker& c, const std::string& row, const ClickPiece& p);
void check(Checker& c, const std::string& row, const StrikePiece& p);
void check(Checker& c, const std::string& row, const DoorPiece& p);
void check(Checker& c, const std::string& row, const LinkPiece& p);
void check(Checker& c, const std::string& row, const CustomPiece& p);
void check(Checker& c, const std::string& row, const KeyDoorPiece& p);
void check(Checker& c, const std::string& row, const EndingPiece& p);

}  // namespace esc::rt::kind
