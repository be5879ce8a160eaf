/*
 * Cross-checks a level's tables against each other and against the art files, and gathers messages
 * instead of stopping at the first problem. One Checker goes through all the passes; it holds the
 * level, its flag names and the message list that validate returns. View numbers are checked
 * first, then the passes for hotspots, clip names, art, drop rules and zooms follow. A pass that
 * looks up a view by number has to handle a null result, because an earlier failure does not end
 * the run.
 */
#include "runtime/validate.h"

#include <map>
#include <set>
#include <sstream>

#include "platform/art.h"
#include "runtime/game.h"
#include "runtime/kinds/kind.h"

namespace esc::rt {

using kind::Checker;

namespace {

// Item and mirror pieces take their clip name from the item: key gives key_clip and key_mirror, so
// both can stand in one view without a name clash.
std::string pieceName(const Piece& p) {
    return std::visit(
        [](auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, ItemPiece>) return x.item + "_clip";
            else if constexpr (std::is_same_v<T, MirrorPiece>) return x.item + "_mirror";
            else return x.name;
        },
        p);
}

// Every art name of a look has its file in the art folder.
void checkArt(Checker& c, const std::string& row, const std::string& what, const Look& l,
              const std::string& table = "view table") {
    // An empty name means no picture and passes. A malformed name is reported only as malformed,
    // not also as a missing file.
    auto one = [&](const std::string& name) {
        if (name.empty()) return;
        if (!art::wellFormed(name)) c.fail(table, row, what + ": art \"" + name + "\" is no art name");
        else if (!art::known(name)) c.fail(table, row, what + ": art " + name + " has no file art/" + name + ".svg");
    };
    one(l.art);
    for (auto& f : l.frameArt) one(f);
}

}  // namespace

std::vector<std::string> validate(const LevelData& L) {
    Checker c{L, {L.flags.begin(), L.flags.end()}, {}};
    if (L.number < 1 || L.number > 25) c.fail("level", "number", "level number must be 1 to 25");

    std::set<int> views;
    for (auto& r : L.views) {
        std::string row = viewLabel(r.view);
        // The upper limit is on the frame that viewFrame gives, which must stay below kGoverFrame,
        // not on the view number itself.
        if (r.view < 1 || viewFrame(r.view) >= kGoverFrame) c.fail("view table", row, "view number out of range");
        if (!views.insert(r.view).second) c.fail("view table", row, "the view appears twice");
    }
    if (!views.count(1)) c.fail("view table", "p1", "the first view p1 is missing");
    for (int v : L.chain)
        if (!views.count(v)) c.fail("view chain", viewLabel(v), "no such view");

    // hotspots and the back table
    std::map<int, int> reachedFrom;
    for (auto& r : L.views) {
        std::string row = viewLabel(r.view);
        for (auto& h : r.hotspots) {
            const ViewRow* t = c.view(h.to);
            if (!t) {
                c.fail("view table", row, "hotspot " + h.name + " leads to p" + std::to_string(h.to) + ", which does not exist");
                continue;
            }
            reachedFrom[h.to] = r.view;
            // A close-up or sub-view has a single backTo, so only that view may lead to it. If
            // view 5 goes back to 2, a hotspot on view 3 that leads to 5 is reported; a backTo of
            // 0 fails for a hotspot from any valid view.
            if ((t->kind == ViewKind::CloseUp || t->kind == ViewKind::SubView) && t->backTo != r.view)
                c.fail("back table", viewLabel(h.to),
                       "back goes to " + (t->backTo ? viewLabel(t->backTo) : std::string("nowhere")) + ", but hotspot " +
                           h.name + " of " + row + " leads here");
        }
        if (r.backTo && !views.count(r.backTo)) c.fail("back table", row, "back goes to a view that does not exist");
        c.flag("view table", row, r.clue);
        for (auto& f : r.escape.flags) c.flag("view table", row, f);
    }

    // two clips of one name in a view
    static const std::set<std::string> controls{"right_btn", "left_btn", "back_btn", "mute",  "pauseBtn", "pauseMc",
                                                 "time_txt",  "walkthrough", "walk",  "invMc", "hand",     "view"};
    for (auto& r : L.views) {
        std::set<std::string> names;
        // A name fails if it belongs to the fixed controls or was already added for this view.
        // Unnamed clips are skipped, so several may share a view.
        auto add = [&](const std::string& n) {
            if (n.empty()) return;
            if (controls.count(n) || !names.insert(n).second)
                c.fail("view table", viewLabel(r.view), "two clips named " + n + " in the view");
        };
        for (auto& h : r.hotspots) add(h.name);
        for (auto& p : r.clips) add(pieceName(p));
        if (r.kind == ViewKind::Zoom && r.close != CloseOp::None) add("closebtn");
        // Read after all the add calls, because fdoor may come from a hotspot or from a clip.
        bool hasFdoor = names.count("fdoor") != 0;
        if (!r.escape.flags.empty() && !hasFdoor) c.fail("view table", viewLabel(r.view), "a final scene without fdoor");
    }

    // level clips
    for (auto& r : L.views) {
        std::string row = viewLabel(r.view);
        checkArt(c, row, "the view's picture", r.look);
        // The bare art name is wrapped in a Look so that checkArt can serve hotspots as well as
        // clips.
        for (auto& h : r.hotspots) checkArt(c, row, "hotspot " + h.name, Look{.art = h.art});
        for (auto& piece : r.clips) {
            std::visit([&](auto& p) {
                kind::check(c, row, p);
                // Decided for each piece type at compile time: a type with no look member skips
                // the art check instead of failing to compile.
                if constexpr (requires { p.look; }) checkArt(c, row, "clip " + pieceName(piece), p.look);
            }, piece);
        }
    }

    for (auto& a : L.itemArt) {
        // checkArt lets an empty name pass, so a row here without a picture needs its own test.
        if (a.art.empty()) c.fail("item art", a.item, "no picture");
        checkArt(c, a.item, "item " + a.item, Look{.art = a.art}, "item art");
    }

    // drop rules
    std::set<std::pair<int, std::string>> seen;
    for (size_t i = 0; i < L.rules.size(); ++i) {
        auto& r = L.rules[i];
        // The label ends in the item, or in the stem and range for a family: stem gem with count 3
        // ends in "gem 1-3".
        std::string row = viewLabel(r.view) + " " + (r.item.empty() ? r.stem + " 1-" + std::to_string(r.count) : r.item);
        const ViewRow* v = c.view(r.view);
        if (!v) {
            c.fail("drop rules", row, "no such view");
            continue;
        }
        bool hasTarget = false;
        for (auto& p : v->clips)
            if (pieceName(p) == (r.box ? "board6" : "door1")) hasTarget = true;
        if (!hasTarget) c.fail("drop rules", row, std::string("the view has no ") + (r.box ? "board6" : "door1"));
        // The two sides are equal when both names are empty or both are given, so exactly one of
        // them has to be filled.
        if (r.item.empty() == r.stem.empty()) c.fail("drop rules", row, "give an item or a family stem");
        if (!r.item.empty()) {
            c.flag("drop rules", row, r.item + "_taken");
            c.flag("drop rules", row, r.item + "_hitted");
            if (!seen.insert({r.view, r.item}).second) c.fail("drop rules", row, "a second rule for the item");
        } else {
            if (r.count < 1) c.fail("drop rules", row, "a family needs members 1 to N");
            // A family is expanded into its members, and seen holds view and full item name. Stem
            // gem with count 3 enters gem1, gem2 and gem3, so a separate rule for gem2 in the same
            // view is caught as a second one, whichever comes first.
            for (int k = 1; k <= r.count; ++k) {
                c.flag("drop rules", row, r.stem + std::to_string(k) + "_taken");
                c.flag("drop rules", row, r.stem + std::to_string(k) + "_hitted");
                if (!seen.insert({r.view, r.stem + std::to_string(k)}).second)
                    c.fail("drop rules", row, "a second rule for " + r.stem + std::to_string(k));
            }
        }
        c.flag("drop rules", row, r.effect.set);
        // A go of 0 means the effect leads nowhere and is not looked up.
        if (r.effect.go && !c.view(r.effect.go)) c.fail("drop rules", row, "goes to a view that does not exist");
    }
    // items of a family beyond its count can never be placed
    for (auto& r : L.views)
        for (auto& piece : r.clips)
            if (auto* it = std::get_if<ItemPiece>(&piece))
                for (auto& rule : L.rules) {
                    // With stem gem and count 3, an item gem5 gives k = 5 and is a candidate for
                    // the message. A result below 1 counts as not belonging to the family.
                    int k = Game::memberOf(it->item, rule.stem);
                    if (k < 1 || k <= rule.count) continue;
                    bool other = false;
                    // The item is still accepted if some rule, in whatever view, names it directly
                    // or has a family whose count reaches it, such as gem 1 to 6 for gem5.
                    for (auto& o : L.rules) other = other || o.item == it->item || (Game::memberOf(it->item, o.stem) >= 1 && Game::memberOf(it->item, o.stem) <= o.count);
                    if (!other)
                        c.fail("items", viewLabel(r.view),
                               it->item + " is member " + std::to_string(k) + " of " + rule.stem + ", whose family is 1 to " +
                                   std::to_string(rule.count));
                }

    // zoom views: each close button closes what its view opens, and nothing else
    for (auto& r : L.views) {
        if (r.close != CloseOp::None && r.kind != ViewKind::Zoom)
            c.fail("view table", viewLabel(r.view), "a close operation on a view that is no zoom view");
        int zooms = 0, containers = 0;
        // Each comparison adds 1 or 0, so the sums count the rows that open this view. More than
        // one in total would leave the close button with two things to close.
        for (auto& z : L.zooms) zooms += z.view == r.view;
        for (auto& z : L.containers) containers += z.view == r.view;
        if (zooms + containers > 1) c.fail("view table", viewLabel(r.view), "two zoom items or containers open the view");
        if (r.kind != ViewKind::Zoom) continue;
        if (r.close == CloseOp::Zoom && !zooms) c.fail("view table", viewLabel(r.view), "its close button closes no zoom item");
        if (r.close == CloseOp::Container && !containers)
            c.fail("view table", viewLabel(r.view), "its close button closes no container");
    }
    for (auto& z : L.zooms) {
        const ViewRow* v = c.view(z.view);
        // The first test also catches a null v, which is why the else branch can read v->close.
        if (!v || v->kind != ViewKind::Zoom) c.fail("zoom item", z.item, "its zoom view is missing or not a zoom view");
        else if (v->close == CloseOp::Container) c.fail("zoom item", z.item, "its view closes as a container");
        c.flag("zoom item", z.item, z.item + "_taken");
        c.flag("zoom item", z.item, z.contentFlag);
    }
    for (auto& z : L.containers) {
        const ViewRow* v = c.view(z.view);
        // Stricter than for zoom items: a container's view must close with CloseOp::Container,
        // while a zoom item's view is refused only for that value.
        if (!v || v->kind != ViewKind::Zoom) c.fail("container zoom", z.item, "its view is missing or not a zoom view");
        else if (v->close != CloseOp::Container) c.fail("container zoom", z.item, "its view does not close as a container");
        c.flag("container zoom", z.item, z.fullFlag);
        // This flag name is fixed, so all container rows share it.
        c.flag("container zoom", z.item, "boxmcTaken");
    }
    // Messages stay in the order of the passes, and createLevel reports the first of them as its
    // error.
    return c.out;
}

}  // namespace esc::rt
