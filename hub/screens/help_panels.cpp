// The level host's help for coins: lookups, help buttons, pay-or-show boxes, help panels,
// and the walkthrough box.
#include <algorithm>

#include "hub/screens/hub.h"
#include "hub/screens/kit.h"
#include "hub/screens/outbound.h"

namespace esc::hub {

namespace {

// Names the clips, binding keys, price and captions of one help kind, so the functions below run
// one flow for three kinds. The clip names must match those placed by buildHelpDefs and
// buildBoxDefs, since find looks them up at run time.
struct KindInfo {
    const char* button;
    const char* box;
    const char* panel;
    const char *ok, *earn, *boxClose, *panelClose;  // binding keys: the operations' names
    int64_t price;
    // Decides both where buildHelpDefs first places the panel and how showPanel and panelClose
    // bring it in and put it away, so the three must agree on it.
    bool moves;  // shown by moving it into sight (else by visibility)
    const char *title, *buyCaption, *earnCaption;
};

// Indexed by the numeric value of HelpKind, so the rows must stay in the enum's order: hint,
// puzzle, video.
const KindInfo kInfo[3] = {
    {"hint_mc", "hintbox", "hintboxpanel", "hintbtnok_btfun1", "hintbtnearn_btfun1", "hintpanelclose_btfun1", "hintclose",
     kHintPrice, true, "revel_hint", "hint_buy_trans", "hint_coin_trans"},
    {"puzzle_mc", "puzzlebox", "puzzlepanel", "puzzlebtnok_btfun1", "puzzlebtnearn_btfun1", "puzzlepanelclose_btfun1",
     "puzzleclose", kPuzzlePrice, false, "puzzle_trans", "coin_ded_20", "coin_earn_20"},
    {"video_mc", "videobox", "videopanel", "videobtnok_btfun1", "videobtnearn_btfun1", "videopanelclose_btfun1",
     "videoclose", kVideoPrice, true, "video_trans", "video_buy_trans", "video_coin_trans"},
};

const KindInfo& info(HelpKind k) { return kInfo[int(k)]; }

constexpr double kPanelW = 560, kPanelH = 300;
constexpr double kShownX = 410, kShownY = 200;    // the panel's centre when on show
constexpr double kParkedX = 389, kParkedY = -1000;  // and when put away
constexpr int kStepFrames = 60;                   // how long a video step stays on screen

// Joins lines with a break before each one, except while the result is still empty. {"a", "b"}
// gives "a\nb", while {"", "a"} gives just "a", so leading empty lines are dropped.
std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (auto& l : lines) s += (s.empty() ? "" : "\n") + l;
    return s;
}

// Turns a centre into the corner position that setPos takes. For a 560 by 300 panel, the shown
// centre (410, 200) becomes (130, 50).
void centreAt(Clip& c, double x, double y) { c.setPos(x - c.width() / 2, y - c.height() / 2); }

// A video solution's steps: the one frame 1 shows next time round.
struct VideoSteps : ClipState {
    // Zero-based index of the step, kept on the clip itself so the shared script on frame 1 can
    // stay free of state.
    size_t next = 0;
};

// The steps from the first, playing.
void restartSteps(Clip& steps) {
    // Without the state there is no index to rewind, so the clip is just played from frame 1.
    auto* at = steps.stateAs<VideoSteps>();
    if (!at) return steps.gotoAndPlay(1);
    // Must be reset before the jump below, because frame 1's script reads it to pick the text.
    at->next = 0;
    // going to the frame it stands on runs no script: from the last frame, frame 1 comes next
    steps.gotoAndStop(steps.totalFrames());
    steps.gotoAndPlay(1);
}

}  // namespace

// ---- definitions ----

void Hub::buildHelpDefs(Kit& k, ClipDef& m) {
    for (HelpKind kind : kHelpKinds) {
        const KindInfo& in = info(kind);
        // Only the empty panel is made here; its frames and children are added by fillHelpPanel
        // when the deferred function runs. The function holds its own Kit, since the caller's may
        // be gone by then, and is mutable because filling needs a Kit it can change.
        ClipDef& panel = k.panel("help panel", kPanelW, kPanelH);
        // every level's entries, filled in when first needed (after the first frame: Hub::start)
        panel.later = [this, k, kind, book = help](ClipDef& d) mutable {
            fillHelpPanel(k, d, kind, book ? *book : shippedHelp());
        };
        // A moving panel starts at the same spot panelClose parks it: 389 - 280 = 109 across and
        // -1000 - 150 = -1150 down, well above the screen. The other starts at its final place,
        // (120, 90), and is switched by visibility.
        Props where = in.moves ? at(kParkedX - kPanelW / 2, kParkedY - kPanelH / 2, kPanelW, kPanelH)
                               : at(400 - kPanelW / 2, 240 - kPanelH / 2, kPanelW, kPanelH);
        m.place({in.panel, &panel, kGameFrame, kGameFrame, where});
    }
}

// Builds one entries clip per level, with one frame per entry, so a help entry is addressed by
// level on the panel and by slot inside it. showPanel relies on both numberings starting at 1.
void Hub::fillHelpPanel(Kit& k, ClipDef& panel, HelpKind kind, const HelpBook& book) {
    const KindInfo& in = info(kind);
    panel.frames = kLevelCount;  // frame N: level N
    k.placeLabel(panel, in.title, at(20, 12, 300, 36), 22, 0xf2c94c);
    panel.place({"close_bt", &k.button("close_trans", 120, 36, 0x8f2f2f), 1, kLevelCount, at(420, 12, 120, 36)});
    for (int n = 1; n <= kLevelCount; ++n) {
        const HelpList& list = book.list(kind, n);
        ClipDef& ss = k.def("help entries", 520, 220);
        // A level without entries still needs one frame. That frame gets no label, which is how
        // showPanel tells that there is nothing to show.
        ss.frames = std::max<int>(1, int(list.size()));
        ss.look.art = artOf("hub/inset");
        ss.look.fontSize = 18;
        ss.look.textColor = Color::rgb(0xf4f0e6);
        for (size_t i = 0; i < list.size(); ++i) {
            int f = int(i) + 1;
            // The entry's view name becomes the frame's label; showPanel refuses a slot whose
            // label is empty.
            ss.label(list[i].view, f);
            if (kind != HelpKind::Video) {
                // Grows the captions by one per entry, so that index i holds the text of frame i +
                // 1.
                ss.look.frameCaptions.resize(size_t(f));
                ss.look.frameCaptions[i] = joined(list[i].lines);
                continue;
            }
            // a video solution: its steps one after the other, again and again, while
            // its panel is on show (showPanel starts them; parked, they stay still)
            const auto& steps = list[i].lines;
            ClipDef& v = k.def("video steps", 520, 220);
            v.look = drawn(box(0x101418, 0x3a4a62, "", 20, 0xf4f0e6), "hub/screen");
            // One step's time, looped: each time round, frame 1 sets the next step's text.
            // (A frame a step's every frame, scripts held per frame, was some 2 MB of empty
            // scripts for the levels' solutions, made before the first frame.)
            v.frames = kStepFrames;
            // Shared with the frame script below, which runs long after this function's locals are
            // gone.
            auto texts = std::make_shared<std::vector<std::string>>();
            // Numbers each step out of the total: the second of three starts with "2 / 3", then an
            // empty line and the step's text.
            for (size_t s = 0; s < steps.size(); ++s)
                texts->push_back(std::to_string(s + 1) + " / " + std::to_string(steps.size()) + "\n\n" + steps[s]);
            v.makeState = [] { return std::make_unique<VideoSteps>(); };
            v.script(1, [texts](Clip& c) {
                auto* at = c.stateAs<VideoSteps>();
                if (!at || texts->empty()) return;
                // Shows the current step and then moves the index on, wrapping at the end. With
                // three steps the passes show 0, 1, 2 and then 0 again, each for kStepFrames
                // frames.
                c.setText((*texts)[at->next % texts->size()]);
                at->next = (at->next + 1) % texts->size();
            });
            // Each solution lives on its own entry's frame only, so "steps" always names the one
            // for the slot on show.
            ss.place({"steps", &v, f, f, at(0, 0, 520, 220)});
        }
        ss.script(1, [](Clip& c) { c.setMouseEnabled(false); });
        panel.place({"ss", &ss, n, n, at(20, 64, 520, 220)});
    }
    k.holder(panel, true);
}

// Builds the boxes that ask for payment. Each holds a two-frame "opt" clip: frame 1 offers to pay,
// frame 2 offers to earn coins. helpPress and walkthrough_Func choose the frame from the player's
// coins.
void Hub::buildBoxDefs(Kit& k, ClipDef& m) {
    // The four boxes may be open at once, so each has its own quarter of the screen, left of
    // the help buttons' column.
    constexpr double kW = 340, kH = 160, kInner = kW - 28;
    struct BoxSpec {
        const char *name, *title, *buyCaption, *earnCaption;
        int64_t price;
        double x, y;
    };
    // The quarters leave a gap of 8: the left boxes end at 14 + 340 = 354 and the right ones start
    // at 362; the upper ones end at 84 + 160 = 244 and the lower ones start at 252.
    const BoxSpec specs[] = {
        {"hintbox", "revel_hint", "hint_buy_trans", "hint_coin_trans", kHintPrice, 14, 84},
        {"puzzlebox", "puzzle_trans", "coin_ded_20", "coin_earn_20", kPuzzlePrice, 362, 84},
        {"videobox", "video_trans", "video_buy_trans", "video_coin_trans", kVideoPrice, 14, 252},
        {"walkpanel", "walk_trans", "coin_ded_20", "coin_earn_20", kWalkthroughPrice, 362, 252},
    };
    for (const BoxSpec& b : specs) {
        ClipDef& d = k.panel("pay-or-show box", kW, kH);
        k.placeLabel(d, b.title, at(14, 8, 192, 30), 18, 0xf2c94c);
        k.coins(d, at(14, 42, 96, 28));
        k.amount(d, "price", "- " + std::to_string(b.price), at(118, 42, 80, 28));
        d.place({"close_bt", &k.button("close_trans", 116, 32, 0x8f2f2f, 16), 1, 1, at(kW - 130, 8, 116, 32)});
        ClipDef& opt = k.def("box option", kInner, 80);  // a caption of up to two lines, a button
        opt.frames = 2;
        k.placeLabel(opt, b.buyCaption, at(0, 0, kInner, 40), 16, 0xf4f0e6, 1, 1);
        // Centred in the inner width of 312: (312 - 130) / 2 = 91 from the left.
        opt.place({"btnok", &k.button("yes_trans", 130, 36, 0x2f8f4e), 1, 1, at((kInner - 130) / 2, 42, 130, 36)});
        k.placeLabel(opt, b.earnCaption, at(0, 0, kInner, 40), 16, 0xf4f0e6, 2, 2);
        opt.place({"btnearn", &k.button("earn_coin_trans", 220, 36, 0x8f5a2f), 2, 2, at((kInner - 220) / 2, 42, 220, 36)});
        // Both frames need the script. The stop keeps the clip on the chosen offer, and since each
        // frame has its own caption and button, the language is applied on whichever one is
        // entered.
        for (int f : {1, 2})
            opt.script(f, [](Clip& c) {
                c.stop();
                if (Hub* h = hubOf(c)) h->applyLanguage(c);
            });
        d.place({"opt", &opt, 1, 1, at(14, 76, kInner, 80)});
        k.holder(d, false);
        m.place({b.name, &d, kGameFrame, kGameFrame, at(b.x, b.y, kW, kH)});
    }
}

// ---- lookups ----

int& Hub::found(HelpKind k) {
    // Returns a reference, so callers both read and set the flag through it. Video leaves the
    // switch to reach the final return, which gives every path a value.
    switch (k) {
        case HelpKind::Hint: return mycheckpanel;
        case HelpKind::Puzzle: return puzzlecheckpanel;
        case HelpKind::Video: break;
    }
    return videocheckpanel;
}

// Finds the entry for the current view and stores its slot, counted from 1, or 0 when there is
// none. The found flag is only ever raised here, so a caller that wants a fresh answer must clear
// it first, as helpPress does.
void Hub::lookup(HelpKind k) {
    std::string label = levelLabel();
    int slot = label.empty() ? 0 : helpSlot(helpBook().list(k, progress.lev), label);
    help_.lookupSlot[int(k)] = slot;
    if (slot > 0) found(k) = 1;
}

// Forgets every lookup, box and panel slot and the walkthrough's level, but leaves the resolved
// links alone. It touches no clips: a box or panel on screen stays there.
void Hub::resetHelp() {
    for (int i = 0; i < 3; ++i) help_.lookupSlot[i] = help_.boxSlot[i] = help_.boxLevel[i] = help_.panelSlot[i] = 0;
    mycheckpanel = puzzlecheckpanel = videocheckpanel = 0;
    help_.walkLevel = 0;
}

// Gives 0 while the kind's panel is put away.
int Hub::slotShown(HelpKind k) const { return help_.panelSlot[int(k)]; }

// ---- help buttons and boxes ----

static const nlohmann::json& marksOf(const HubProgress& p, HelpKind k) {
    // Hands back the progress record's own list by reference, so a check made after a purchase
    // sees the new mark.
    switch (k) {
        case HelpKind::Hint: return p.hintarr;
        case HelpKind::Puzzle: return p.puzzlearr;
        case HelpKind::Video: break;
    }
    return p.videoarr;
}

// Looks up help for the current view, then either shows it at once if it is already bought or
// opens the box with the offer the player can afford. When the view has no entry, nothing opens.
void Hub::helpPress(HelpKind k) {
    std::string label = levelLabel();
    if (label.empty() || label == "start") return;  // no game clip yet, or its title screen
    // lookup never lowers the flag, so a find from an earlier view would otherwise count for this
    // one.
    found(k) = 0;
    lookup(k);
    if (!found(k)) return;
    const KindInfo& in = info(k);
    Clip* box = find(in.box);
    if (!box) return;
    Updatefun();
    box->setVisible(true);
    if (Clip* t = box->child("totalcoins")) t->setText(std::to_string(progress.coinPoint));
    if (Clip* c = box->child("close_bt")) c->on(EventType::Press, in.boxClose, [this, k](const Event&) { helpBoxClose(k); });
    int lev = progress.lev, slot = help_.lookupSlot[int(k)];
    // Slot and level are frozen here because lookupSlot follows later lookups, while the box must
    // sell the entry it was opened for.
    help_.boxSlot[int(k)] = slot;
    help_.boxLevel[int(k)] = lev;
    Clip* opt = box->child("opt");
    // Bought help skips the offer, so the box just made visible is hidden again and no coins are
    // asked for.
    if (isBought(marksOf(progress, k), lev, slot)) {
        box->setVisible(false);
        showPanel(k, slot);
        return;
    }
    if (!opt) return;
    // Having exactly the price is enough.
    if (progress.coinPoint >= in.price) {
        opt->gotoAndStop(1);
        if (Clip* ok = opt->child("btnok")) ok->on(EventType::Press, in.ok, [this, k](const Event&) { helpOk(k); });
    } else {
        opt->gotoAndStop(2);
        if (Clip* e = opt->child("btnearn")) e->on(EventType::Press, in.earn, [this, k](const Event&) { helpEarn(k); });
    }
}

// Pays for the entry remembered by helpPress and shows it. Level and coins are tested again
// because both may have changed while the box stood open.
void Hub::helpOk(HelpKind k) {
    const KindInfo& in = info(k);
    int lev = help_.boxLevel[int(k)], slot = help_.boxSlot[int(k)];
    Clip* box = find(in.box);
    // the entry of the view the box was opened for, whatever the view is now
    if (!box || slot < 1 || lev != progress.lev || progress.coinPoint < in.price) return;
    // An entry already marked as bought goes straight to its panel, so a repeated press does not
    // pay twice.
    if (!isBought(marksOf(progress, k), lev, slot)) {
        bool paid = k == HelpKind::Hint     ? progress.buyHint(lev, slot)
                    : k == HelpKind::Puzzle ? progress.buyPuzzle(lev, slot)
                                            : progress.buyVideo(lev, slot);
        // When the purchase is refused, the box stays open and no panel appears.
        if (!paid) return;
    }
    box->setVisible(false);
    showPanel(k, slot);
}

void Hub::helpEarn(HelpKind k) {
    if (Clip* box = find(info(k).box)) box->setVisible(false);
    purchaseEarn();
}

void Hub::helpBoxClose(HelpKind k) {
    if (Clip* box = find(info(k).box)) box->setVisible(false);
}

// ---- panels ----

void Hub::showPanel(HelpKind k, int slot) {
    const KindInfo& in = info(k);
    Clip* panel = find(in.panel);
    if (!panel) return;
    if (in.moves)
        centreAt(*panel, kShownX, kShownY);
    else
        panel->setVisible(true);
    // Must come before the child lookup: every level has its own "ss" clip, present only on that
    // level's frame.
    panel->gotoAndStop(progress.lev);
    Clip* ss = panel->child("ss");
    // Rejects slots outside the level's list as well as unlabelled frames. For a level with no
    // entries, slot 1 passes the range test but has no label, so the panel is put away again.
    if (!ss || slot < 1 || slot > ss->totalFrames() || ss->def()->labelAt(slot).empty()) {
        panelClose(k);  // nothing to show for it
        return;
    }
    ss->gotoAndStop(slot);
    // Only video entries hold a "steps" clip; for the other kinds the frame's caption is the whole
    // content.
    if (Clip* steps = ss->child("steps")) restartSteps(*steps);
    // Recorded only once an entry is really on show, so slotShown does not report a panel that was
    // turned away above.
    help_.panelSlot[int(k)] = slot;
    if (Clip* c = panel->child("close_bt")) c->on(EventType::Press, in.panelClose, [this, k](const Event&) { panelClose(k); });
}

void Hub::panelClose(HelpKind k) {
    const KindInfo& in = info(k);
    // Cleared before the clip is looked up, so the record is right even when the panel is not on
    // the current frame.
    help_.panelSlot[int(k)] = 0;
    Clip* panel = find(in.panel);
    if (!panel) return;
    // A parked panel still exists, so its steps would keep cycling out of sight unless stopped.
    if (Clip* steps = panel->find("ss.steps")) steps->stop();
    if (in.moves)
        centreAt(*panel, kParkedX, kParkedY);
    else
        panel->setVisible(false);
}

// ---- walkthrough ----

void Hub::resolveWalkLinks() {
    auto links = p.settings.list("walkthroughLinks");
    // One element more than there are levels, so the list is indexed by level number and element 0
    // stays empty. The first setting goes to level 1; surplus settings are ignored and missing
    // ones leave an empty link.
    help_.walkLinks.assign(kLevelCount + 1, "");
    for (size_t i = 0; i < links.size() && i < size_t(kLevelCount); ++i) help_.walkLinks[i + 1] = resolveLink(links[i], p.installDir);
}

// Gives the level's link, or an empty string when the level is out of range, has no link or the
// link is not allowed. Permission is asked on each call, so callers need only test for empty.
std::string Hub::walkthroughLink(int level) const {
    if (level < 1 || size_t(level) >= help_.walkLinks.size()) return "";
    const std::string& link = help_.walkLinks[size_t(level)];
    return !link.empty() && p.links->allowed(link) ? link : "";
}

// Follows the same course as helpPress, but for a whole level: open at once if already bought,
// else offer to pay or to earn.
void Hub::walkthrough_Func() {
    closebtfun();
    int lev = progress.lev;
    if (walkthroughLink(lev).empty()) return;  // a level without one offers none
    Clip* box = find("walkpanel");
    if (!box) return;
    Updatefun();
    box->setVisible(true);
    if (Clip* c = box->child("close_bt")) c->on(EventType::Press, "walkpanelclose_btfun1", [this](const Event&) { walkpanelclose_btfun1(); });
    // Remembered so that btnok_btfun1 can tell whether the level has changed since the box was
    // opened.
    help_.walkLevel = lev;
    // The index is within the levels' range, since walkthroughLink gave a link for this level
    // above.
    if (progress.Walkthrough_[size_t(lev)]) {
        box->setVisible(false);
        walkfuncomman();
        return;
    }
    Clip* opt = box->child("opt");
    if (!opt) return;
    if (progress.coinPoint >= kWalkthroughPrice) {
        opt->gotoAndStop(1);
        if (Clip* ok = opt->child("btnok")) ok->on(EventType::Press, "btnok_btfun1", [this](const Event&) { btnok_btfun1(); });
    } else {
        opt->gotoAndStop(2);
        if (Clip* e = opt->child("btnearn")) e->on(EventType::Press, "btnearn_btfun1", [this](const Event&) { btnearn_btfun1(); });
    }
}

void Hub::btnok_btfun1() {
    int lev = help_.walkLevel;
    // The order matters: the purchase is tried last, so coins are spent only when the level still
    // matches and there is a link to open. After resetHelp the remembered level is 0, which has no
    // link, so nothing is bought.
    if (lev != progress.lev || walkthroughLink(lev).empty() || !progress.buyWalkthrough(lev)) return;
    if (Clip* box = find("walkpanel")) box->setVisible(false);
    walkfuncomman();
}

void Hub::btnearn_btfun1() {
    walkpanelclose_btfun1();
    purchaseEarn();
}

void Hub::walkpanelclose_btfun1() {
    if (Clip* box = find("walkpanel")) box->setVisible(false);
}

// Opens the link without any check of payment, so it may be called only after a purchase or for a
// level already bought.
void Hub::walkfuncomman() {
    std::string link = walkthroughLink(progress.lev);
    if (!link.empty()) openLink(link);
}

}  // namespace esc::hub
