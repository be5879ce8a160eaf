#pragma once
// Helpers for writing a level's tables: looks, layouts, flag lists, and the clips that every
// level builds the same way (locks, exit doors, boards with their sockets, close-ups).
// A level file uses these and keeps only its own data.
#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "runtime/level.h"
#include "runtime/looks.h"

namespace esc::rt::authoring {

// ---- flag lists ----

// The lists one after the other: `join({family("ball", 1, 8), {"hammer"}, numbered("check", 1, 4)})`.
inline std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Each name with `suffix` added: `suffixed(family("color", 1, 9), "_hitted")`.
inline std::vector<std::string> suffixed(const std::vector<std::string>& names, const std::string& suffix) {
    std::vector<std::string> out;
    for (auto& n : names) out.push_back(n + suffix);
    return out;
}

// ---- the title screen ----

// The instructions screen: the level's own first line, the two lines every room shares, then its own last lines.
inline std::vector<std::string> instructions(const std::string& first, std::initializer_list<std::string> last) {
    std::vector<std::string> out{first, "Tap things to look closer; tap an item to take it.",
                                 "Drag items from the bar onto the place they belong."};
    out.insert(out.end(), last.begin(), last.end());
    return out;
}

// ---- looks ----

// A note or sign with readable dark text on paper.
inline Look paper(const std::string& text, int size = 30) {
    return looks::pictured(looks::make(Shape::Rect, 0xf4ecd8, 0x5a3d10, text, size, 0x201408), "paper");
}

// Light text with no background: a title over a lock, a wheel's name, a hint line.
inline Look label(const std::string& text, int size = 18) { return looks::make(Shape::None, 0, 0, text, size, 0xf4f0e6); }

// A piece of furniture or any object of the room: filled, with a dark outline and light text.
inline Look thing(Shape s, uint32_t fill, const std::string& caption = "", int size = 14, uint32_t text = 0xf4f0e6) {
    return looks::make(s, fill, 0x2e2012, caption, size, text);
}

// Furniture of a house: rounded by default, in its own colour, with a large pale caption.
inline Look wood(uint32_t fill, const std::string& caption = "", Shape s = Shape::RoundRect) {
    return thing(s, fill, caption, 16, 0xf4e8d0);
}

// A colour sample with its name written on it.
inline Look swatch(uint32_t fill, const std::string& name, uint32_t text = 0x101010, int size = 16) {
    return looks::make(Shape::Rect, fill, 0x202428, name, size, text);
}

// The body of a lock in its own colour.
inline Look lockLook(uint32_t fill) {
    return looks::pictured(looks::make(Shape::RoundRect, fill, 0x202428, "", 14, 0xf0f0f0), "lock", true);
}

// A thing that opens, as pictures: `closed` on frame 1, `open` on every later frame (a chest, a
// drawer, a switch turned on). Without a shape of its own it takes the taps over its whole box.
inline Look states(Look l, const std::string& closed, const std::string& open, int frames) {
    if (l.shape == Shape::None) l.shape = Shape::Rect;
    if (!l.fill.visible()) l.fill = Color::rgb(0xffffff);
    l.art = closed;
    l.frameArt.assign(size_t(std::max(frames, 1)), open);
    l.frameArt[0] = closed;
    return l;
}

// Only an edge, see-through inside: where something still has to go.
inline Look outline(Shape s = Shape::Rect, uint32_t colour = 0xc8b48a, const std::string& caption = "", int size = 14) {
    Look l = looks::make(s, 0, colour, caption, size, caption.empty() ? 0x101010 : colour);
    l.fill.a = 0;
    return l;
}

// A see-through copy without its caption: a glimpse of a thing from farther away.
inline Look faint(Look l, uint8_t alpha = 150) {
    l.fill.a = alpha;
    l.outline.a = alpha;
    l.caption.clear();
    return l;
}

// Dark writing with no background, on a note, map or clock face drawn behind it.
inline Look inkText(const std::string& text, int size, uint32_t colour = 0x201408) {
    return looks::make(Shape::None, 0, 0, text, size, colour);
}

// The writing of a `paper` note without the paper: over a note already drawn, not more paper.
inline Look writing(const std::string& text, int size = 30) {
    Look l = paper(text, size);
    l.shape = Shape::None;
    l.art.clear();
    return l;
}

// A note in the middle of a close-up: a heading over large text (a lock's numbers, a word).
inline std::vector<Piece> headedNote(const std::string& head, const std::string& text, int size = 52) {
    return {ArtPiece{"note", {160, 90, 480, 230}, paper("")}, ArtPiece{"notehead", {160, 100, 480, 40}, writing(head, 20)},
            ArtPiece{"notetext", {180, 160, 440, 120}, writing(text, size)}};
}

// A coloured thing with one large number on it and its name below ("red tile"): one wheel of a lock
// whose wheels go by colour.
inline std::vector<Piece> colourTile(uint32_t fill, const std::string& name, const std::string& digit) {
    return {ArtPiece{"tile", {300, 90, 200, 200}, looks::make(Shape::Rect, fill, 0x202020, digit, 96, 0x101010)},
            ArtPiece{"tilename", {300, 296, 200, 30}, label(name)}};
}

// `colourTile` drawn as a picture tinted in `fill` (`art`, light grey), its digit in `ink`, its name in `nameInk`
// (to read on the wall behind it).
inline std::vector<Piece> colourTile(uint32_t fill, const std::string& name, const std::string& digit, const std::string& art,
                                     uint32_t ink, uint32_t nameInk) {
    auto out = colourTile(fill, name, digit);
    Look& l = std::get<ArtPiece>(out[0]).look;
    l.art = art;
    l.tint = true;
    l.textColor = Color::rgb(ink);
    std::get<ArtPiece>(out[1]).look.textColor = Color::rgb(nameInk);
    return out;
}

// One line of a tally: its name at x, then n marks of one kind (`name1`..), at height y of the view.
inline std::vector<Piece> tally(const std::string& name, Shape s, uint32_t fill, int n, double x, double y) {
    std::vector<Piece> out{ArtPiece{name + "name", {x, y, 130, 44}, paper(name, 22)}};
    for (int k = 0; k < n; ++k)
        out.push_back(ArtPiece{name + std::to_string(k + 1), {x + 150 + k * 62.0, y, 44, 44}, looks::make(s, fill, 0x202428)});
    return out;
}

// ---- layout ----

// Adds `more` at the end of `to`.
inline void add(std::vector<Piece>& to, const std::vector<Piece>& more) { to.insert(to.end(), more.begin(), more.end()); }


// n boxes of w x h spread evenly across `width`, at height y.
inline std::vector<Box> row(int n, double w, double h, double width, double y) {
    std::vector<Box> out;
    double gap = (width - n * w) / (n + 1);
    for (int i = 0; i < n; ++i) out.push_back({gap + i * (w + gap), y, w, h});
    return out;
}

// One picture each, w x h, spread evenly across the band from x to x + width at height y of the view;
// named stem1, stem2, ...: tallies to count, colours in a row, jars on a shelf.
inline std::vector<Piece> spread(const std::string& stem, const std::vector<Look>& pictures, double x, double width, double y,
                                 double w, double h) {
    std::vector<Piece> out;
    auto at = row(int(pictures.size()), w, h, width, y);
    for (size_t i = 0; i < pictures.size(); ++i)
        out.push_back(ArtPiece{stem + std::to_string(i + 1), {x + at[i].x, y, w, h}, pictures[i]});
    return out;
}

// Colour samples in a row under a heading (`stem1`.., `stem` + "head"): the order of a colour lock's wheels.
inline std::vector<Piece> colourOrder(const std::string& stem, const std::string& head,
                                      const std::vector<std::pair<uint32_t, std::string>>& colours) {
    std::vector<Look> samples;
    for (auto& [fill, name] : colours) samples.push_back(swatch(fill, name, 0x101010, 18));
    std::vector<Piece> out{ArtPiece{stem + "head", {160, 80, 480, 36}, label(head, 20)}};
    add(out, spread(stem, samples, 160, 480, 140, 120, 150));
    return out;
}

// Box i of a grid read row by row: `columns` across, the first box `first`, the next one `dx` right or `dy` down.
inline Box cell(int i, int columns, Box first, double dx, double dy) {
    return {first.x + (i % columns) * dx, first.y + (i / columns) * dy, first.w, first.h};
}

// The first n boxes of that grid: a switch grid's cells, or the squares of a picture of them.
inline std::vector<Box> cells(int n, int columns, Box first, double dx, double dy) {
    std::vector<Box> out;
    for (int i = 0; i < n; ++i) out.push_back(cell(i, columns, first, dx, dy));
    return out;
}

// `count` boxes of w x w in rows of at most `perRow`, each row spread across `width`, the first at
// height y and the next ones `dy` lower: a board's slots.
inline std::vector<Box> slotRows(int count, int perRow, double w, double width, double y, double dy) {
    std::vector<Box> out;
    for (int first = 0, r = 0; first < count; first += perRow, ++r)
        for (auto& b : row(std::min(perRow, count - first), w, w, width, y + r * dy)) out.push_back(b);
    return out;
}

// Hotspots mv<first>, mv<first + 1>, ... leading to `to`, in two rows of a main view clear of the
// arrows' band (y 160 to 230): the first `top` above it, the others below.
inline std::vector<Hotspot> hotspotRows(int first, const std::vector<int>& to, const std::vector<std::string>& captions,
                                        int top) {
    std::vector<Hotspot> out;
    auto rowOf = [&](int from, int k, double y) {
        double w = (660.0 - (k - 1) * 12) / k;
        for (int i = 0; i < k; ++i)
            out.push_back({"mv" + std::to_string(first + from + i), to[size_t(from + i)], {70 + i * (w + 12), y, w, 86},
                           captions[size_t(from + i)]});
    };
    rowOf(0, top, 72);
    rowOf(top, int(to.size()) - top, 240);
    return out;
}

// A w x h box centred across `width`, at height y.
inline Box centred(double width, double y, double w, double h) { return {width / 2 - w / 2, y, w, h}; }

// A w x h box in the middle of `box`, in the box's own space: a door's one slot.
inline Box middleOf(const Box& box, double w, double h) { return {box.w / 2 - w / 2, box.h / 2 - h / 2, w, h}; }

// A small square in the top right corner of a hotspot: where a mirror picture of its item shows.
inline Box corner(const Box& hotspot, double size = 30) {
    return {hotspot.x + hotspot.w - size - 6, hotspot.y + 6, size, size};
}

// "1" to "n": the symbols of a numbered wheel.
inline std::vector<std::string> numbersTo(int n) {
    std::vector<std::string> out;
    for (int k = 1; k <= n; ++k) out.push_back(std::to_string(k));
    return out;
}

// n letters from `first`: the symbols of a letter wheel.
inline std::vector<std::string> lettersFrom(char first, int n) {
    std::vector<std::string> out;
    for (int k = 0; k < n; ++k) out.push_back(std::string(1, char(first + k)));
    return out;
}

// ---- view rows ----

// A close-up: the back button leads to the view holding its hotspot; an optional clue flag.
inline ViewRow closeUp(int view, int backTo, const std::string& caption, std::vector<Piece> clips,
                       const std::string& clue = "") {
    ViewRow r{.view = view, .kind = ViewKind::CloseUp, .back = true, .clue = clue, .backTo = backTo, .caption = caption};
    r.clips = std::move(clips);
    return r;
}

// A close-up where one item lies on a piece of furniture.
inline ViewRow itemCloseUp(int view, int backTo, const std::string& caption, Piece furniture, ItemPiece item) {
    return closeUp(view, backTo, caption, {std::move(furniture), std::move(item)});
}

// A close-up where one item (80 x 80) lies on a piece of furniture in the middle of the view.
inline ViewRow itemOnFurniture(int view, int backTo, const std::string& caption, const std::string& item, const Look& look,
                               const Look& furniture) {
    return itemCloseUp(view, backTo, caption, ArtPiece{"furniture", {220, 210, 360, 120}, furniture},
                       {item, {360, 130, 80, 80}, look});
}

// The mirror clip of `item` on a main view: a faint picture of it in the corner of the hotspot that
// leads to `view`, the close-up where it lies; gone once it is taken. A main view without that hotspot
// is a table fault, refused at once.
inline MirrorPiece mirrorOn(const ViewRow& main, int view, const std::string& item, const Look& look) {
    for (auto& h : main.hotspots)
        if (h.to == view) return MirrorPiece{item, corner(h.box, 28), faint(look, 130)};
    throw std::invalid_argument("mirror of " + item + ": p" + std::to_string(main.view) + " has no hotspot to p" +
                                std::to_string(view));
}

// The mirror clip of `item` behind glass in the corner of the hotspot to the close-up where it lies; it
// shows the item's own picture (`LevelData::itemArt`). `stops`: it stops on frame 1.
inline MirrorPiece mirrorIn(const std::string& item, const Box& hotspot, double size = 32, bool stops = false) {
    return MirrorPiece{.item = item, .box = corner(hotspot, size), .stops = stops};
}

// ---- a room's own pictures ----

// One main-view hotspot of `RoomArt::hotspots`: the view it leads to, where its thing stands, what it is,
// its picture.
struct HotspotArt {
    int view = 0;
    Box box;
    std::string caption, picture;
};

// The pictures of one room, art/<folder>/NAME.svg, written once per level: `const RoomArt A{"vellmora"};`.
// A NAME with a folder of its own ("set-c/lock", "kit/lock") stands as it is.
struct RoomArt {
    std::string folder;
    Look under{};       // what its pictures are drawn over: nothing, or a box that takes the pointer (`looks::art`)
    Look wall = under;  // what a view's background is drawn over

    std::string name(const std::string& n) const { return n.find('/') == std::string::npos ? folder + "/" + n : n; }
    // The picture `n` drawn over `l` (a door's, a board's look).
    Look drawn(Look l, const std::string& n) const {
        l.art = name(n);
        return l;
    }
    // A thing of the room: furniture, a clue card, a door.
    Look pic(const std::string& n) const { return drawn(under, n); }
    // A view's background: the place itself.
    Look place(const std::string& n) const { return drawn(wall, n); }
    // A light grey picture in a colour (a lock, a tin, a card), with an optional caption over it.
    Look tinted(const std::string& n, uint32_t fill, const std::string& caption = "", int size = 14,
                uint32_t text = 0x101010) const {
        Look l = looks::make(Shape::Rect, fill, 0x202020, caption, size, text);
        l.art = name(n);
        l.tint = true;
        return l;
    }
    // A thing that opens: `closed` on frame 1, `closed`-open on every later frame (`states`).
    Look opening(const std::string& closed, int frames) const { return states({}, name(closed), name(closed) + "-open", frames); }

    // Hotspots mv<first>, mv<first + 1>, ... of a main view, each drawn as its thing where it stands.
    std::vector<Hotspot> hotspots(int first, const std::vector<HotspotArt>& rows) const {
        std::vector<Hotspot> out;
        for (size_t i = 0; i < rows.size(); ++i)
            out.push_back({"mv" + std::to_string(first + int(i)), rows[i].view, rows[i].box, rows[i].caption, name(rows[i].picture)});
        return out;
    }

    // A close-up where `item` lies on a thing of the room: the thing's picture at `at`, the item at
    // `itemAt` (in its `itemArt`), before the place `wall` ("": the kind's background).
    ViewRow itemOn(int view, int backTo, const std::string& caption, const std::string& item, const std::string& wall,
                   const std::string& thing, Box at, Box itemAt) const {
        ViewRow r = itemCloseUp(view, backTo, caption, ArtPiece{"furniture", at, pic(thing)}, {item, itemAt, {}});
        if (!wall.empty()) r.look = place(wall);
        return r;
    }
    // The same with the thing drawn w x h standing on the floor in the middle of the view, its item
    // (72 x 72) on top of it, unless `itemAt` is given.
    ViewRow itemOnTop(int view, int backTo, const std::string& caption, const std::string& item, const std::string& wall,
                      const std::string& thing, double w, double h, Box itemAt = {}) const {
        const Box at{400 - w / 2, 352 - h, w, h};
        if (itemAt.w == 0) itemAt = {400 - 36, at.y - 56, 72, 72};
        return itemOn(view, backTo, caption, item, wall, thing, at, itemAt);
    }
    // The same with the thing's picture (w x h) grown to `height` high (at most 520 wide), standing on
    // the floor, the item (80 x 80) centred at (fx, fy) of it.
    ViewRow itemOnLarge(int view, int backTo, const std::string& caption, const std::string& item, const std::string& wall,
                        const std::string& thing, double w, double h, double fx, double fy, double height = 250) const {
        const double s = std::min(height / h, 520 / w);
        const Box t{400 - w * s / 2, 344 - h * s, w * s, h * s};
        return itemOn(view, backTo, caption, item, wall, thing, t, {t.x + fx * t.w - 40, t.y + fy * t.h - 40, 80, 80});
    }

    // Every close-up of `views` with no background of its own stands before the place `walls[backTo]`: the
    // near wall of the main view it is reached from.
    void closeUpWalls(std::vector<ViewRow>& views, const std::vector<std::string>& walls) const {
        for (auto& v : views)
            if (v.kind == ViewKind::CloseUp && v.look.art.empty()) v.look = place(walls.at(size_t(v.backTo)));
    }

    // A `headedNote` written on the room's picture `card`; `chalk`: in light chalk, on a dark surface.
    std::vector<Piece> clueOn(std::vector<Piece> note, const std::string& card, bool chalk = false) const {
        std::get<ArtPiece>(note[0]).look = pic(card);
        if (chalk)
            for (size_t k = 1; k < note.size(); ++k) std::get<ArtPiece>(note[k]).look.textColor = Color::rgb(0xf4f0e6);
        return note;
    }
};

// ---- level clips ----

// An empty outline 3 px around each slot of a clip whose box is `at` (`socket1`..), so the places still to
// fill show under a board, a door or a box; a `stem` writes the member's name ("leaf 2") in each outline.
inline std::vector<Piece> sockets(const Box& at, const std::vector<Box>& slots, const std::string& stem = "",
                                  uint32_t colour = 0xc8b48a) {
    std::vector<Piece> out;
    for (size_t k = 0; k < slots.size(); ++k) {
        const Box& s = slots[k];
        std::string n = std::to_string(k + 1);
        out.push_back(ArtPiece{"socket" + n, {at.x + s.x - 3, at.y + s.y - 3, s.w + 6, s.h + 6},
                               looks::pictured(stem.empty() ? outline(Shape::Rect, colour)
                                                            : outline(Shape::Rect, colour, stem + " " + n, 11), "socket")});
    }
    return out;
}

// The board, then its `sockets`; `named` writes the member's name in each outline.
inline std::vector<Piece> withSockets(const BoardPiece& board, bool named = false) {
    std::vector<Piece> out{board};
    add(out, sockets(board.box, board.slots, named ? board.stem : ""));
    return out;
}

// A board of nine named outlines, three rows of three on its left, its reward to their right: the board
// where nine pieces make a key.
inline std::vector<Piece> nineBoard(const std::string& stem, const std::string& reward) {
    std::vector<Box> slots;
    for (int i = 0; i < 9; ++i) slots.push_back(cell(i, 3, {30, 20, 56, 56}, 72, 72));
    return withSockets({.stem = stem, .count = 9, .reward = reward, .box = {180, 72, 440, 266}, .slots = slots,
                        .rewardBox = {320, 100, 60, 50}, .look = looks::board("")},
                       true);
}

// A receiving board across the middle of a close-up, its slots in one row (smaller past six), its
// reward above them.
inline BoardPiece rowBoard(const std::string& stem, int count, const std::string& reward, Look look) {
    const double s = count > 8 ? 50 : count > 6 ? 54 : 60;
    return BoardPiece{.stem = stem, .count = count, .reward = reward, .box = {130, 100, 540, 230},
                      .slots = row(count, s, s, 540, 170 - s / 2), .rewardBox = {235, 40, 70, 70}, .look = std::move(look)};
}

// A `rowBoard` with the members' names in the outlines of its slots.
inline std::vector<Piece> boardInRow(const std::string& stem, int count, const std::string& reward, Look look) {
    return withSockets(rowBoard(stem, count, reward, std::move(look)), true);
}

// A click clip that fills the middle of a close-up: the stuck part to tap on its left, the reward
// behind it; `look` is the furniture.
inline ClickPiece stuckPart(ClickPiece row, Look look) {
    row.box = {250, 90, 300, 240};
    row.tap = {90, 160, 120, 56};
    row.rewardBox = {115, 60, 70, 70};
    row.look = std::move(look);
    return row;
}

// A receiving board of up to six slots in the middle of the view, with a named outline over each
// slot: one row up to four, else rows of three. The reward shows below the slots.
inline std::vector<Piece> namedBoard(const std::string& stem, int count, const std::string& reward) {
    BoardPiece b{.stem = stem, .count = count, .reward = reward, .box = {200, 76, 400, 270},
                 .slots = count <= 4 ? row(count, 64, 64, 400, 60) : slotRows(count, 3, 64, 400, 30, 82),
                 .rewardBox = {170, 200, 60, 54}, .look = looks::board("")};
    return withSockets(b, true);
}

// Where a lock stands and how its parts are laid out: the lock-table row says what it does.
struct LockArt {
    Box box;                                 // in the view
    double wheelW = 70, wheelH = 70;         // its wheels or keys, in a row across the lock ...
    double wheelY = 70;                      // ... at this height of the lock's own space (unless the row gives `inputs`)
    Box rewardBox;                           // in the lock's space; empty: the runtime's place
    uint32_t fill = 0x50565e;                // the lock's colour (unless the row gives its `look`)
};

// A wheel lock, switch grid or counter lock (the kind is the row's) laid out by `art`.
inline LockPiece wheelLock(LockPiece row, const LockArt& art) {
    row.box = art.box;
    if (row.inputs.empty()) row.inputs = authoring::row(int(row.answers.size()), art.wheelW, art.wheelH, art.box.w, art.wheelY);
    if (art.rewardBox.w > 0) row.rewardBox = art.rewardBox;
    if (row.look.shape == Shape::None) row.look = lockLook(art.fill);
    return row;
}

// A picture of a switch grid's answer, one square per cell (`stem1`..) in the boxes `at` of the view:
// `on` where the cell's answer is its frame 2, `off` where it is frame 1.
inline std::vector<Piece> gridPicture(const std::string& stem, const std::vector<int>& answers, const std::vector<Box>& at,
                                      const Look& on, const Look& off) {
    std::vector<Piece> out;
    for (size_t i = 0; i < answers.size() && i < at.size(); ++i)
        out.push_back(ArtPiece{stem + std::to_string(i + 1), at[i], answers[i] == 2 ? on : off});
    return out;
}

// One picture per wheel of `lock`, in the wheel's column (widened by `pad` each side), at height y of the
// view: the wheels' names, or the clues that give them in wheel order. Named stem + wheel number.
inline std::vector<Piece> overWheels(const LockPiece& lock, const std::string& stem, const std::vector<Look>& pictures,
                                     double y, double h, double pad = 10) {
    std::vector<Piece> out;
    for (size_t i = 0; i < lock.inputs.size() && i < pictures.size(); ++i) {
        const Box& w = lock.inputs[i];
        out.push_back(ArtPiece{stem + std::to_string(i + 1), {lock.box.x + w.x - pad, y, w.w + 2 * pad, h}, pictures[i]});
    }
    return out;
}

// A wheel lock alone in its close-up, its wheels in one row: centred in the view and as wide as
// they need (each wheel wheelW + gap, narrowW wide past `narrowPast` wheels; the lock `margin`
// more, at most maxW), its reward centred across it. `symbols` are the faces of every wheel; over
// each wheel stands its name where `names` gives one (a clue that names a wheel, not its place).
struct RowLockArt {
    double y = 90, h = 240;                            // the lock's top and height in the view
    double wheelW = 76, wheelH = 76;                   // its wheels ...
    double wheelY = 130;                               // ... at this height of its own space
    int narrowPast = 6;                                // more wheels than this ...
    double narrowW = 64;                               // ... are this wide
    double gap = 20, margin = 80, maxW = 740;          // the lock's width
    double rewardY = 35, rewardW = 70, rewardH = 70;   // the reward, in the lock's space
    double namesY = 95;                                // the names' top (30 high), in the lock's space
    int nameSize = 18;
    uint32_t fill = 0x50565e;                          // the lock's colour (unless the row gives its `look`)
};

inline std::vector<Piece> lockInRow(LockPiece row, std::vector<std::string> symbols, const RowLockArt& art = {},
                                    const std::vector<std::string>& names = {}) {
    const double n = double(row.answers.size());
    const double wheel = n > art.narrowPast ? art.narrowW : art.wheelW;
    const double w = std::min(art.maxW, art.margin + (wheel + art.gap) * n);
    row.symbols = {std::move(symbols)};
    LockPiece lock = wheelLock(std::move(row), {.box = {400 - w / 2, art.y, w, art.h}, .wheelW = wheel, .wheelH = art.wheelH,
                                                .wheelY = art.wheelY, .rewardBox = centred(w, art.rewardY, art.rewardW, art.rewardH),
                                                .fill = art.fill});
    std::vector<Look> pictures;
    for (auto& name : names) pictures.push_back(label(name, art.nameSize));
    std::vector<Piece> out{lock};
    add(out, overWheels(lock, lock.name + "name", pictures, art.y + art.namesY, 30, 20));
    return out;
}

// The frames of an exit door's opening, as the level's door table gives them.
struct DoorFrames {
    int pointerOff = 3;      // pointer off on this frame ...
    bool hidesBack = true;   // ... which also hides the back button
    int win = 15;            // "win"
    int last = 90;           // the last frame: the pointer comes back, the escape follows 1500 ms later
};

// An exit door: `slots` are the items placed in it (boxes in the door's own space).
inline DoorPiece exitDoor(const std::string& name, std::vector<std::string> slots, Box box, std::vector<Box> slotBoxes,
                          const DoorFrames& frames, Look look) {
    return DoorPiece{.name = name, .slots = std::move(slots), .pointerOff = frames.pointerOff, .hidesBack = frames.hidesBack,
                     .winFrame = frames.win, .frames = frames.last, .box = box,
                     .slotBoxes = std::move(slotBoxes), .look = std::move(look)};
}

}  // namespace esc::rt::authoring
