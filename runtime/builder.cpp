/*
 * Turns the data of one level into a tree of clip definitions, which describe clips without
 * creating live ones. The entry point is root(), which places the game clip; gameDef() then lays
 * the title, instructions, views and score screen on one timeline, with a frame for each view and
 * the controls stretched over the playing frames. Behaviour is attached as frame scripts and state
 * factories that run later, when a clip is live, and reach the Game through the clip they are
 * given. Definitions collect in defs_ and point at each other, while the level's data and stage
 * come from rt.
 */
#include "runtime/builder.h"

#include <algorithm>
#include <memory>

#include "runtime/kinds/kind.h"
#include "runtime/looks.h"

namespace esc::rt {

using namespace kind;

namespace {

// Filled in by the root's AddedToStage handler. The reference stays empty when the level sits
// directly under the stage root and so has no host above it.
struct RootState : ClipState {
    ClipRef theParent;
};

// Numbers shared between the walkthrough panel's frame script, which measures the track and the
// text, and its drag handlers, which move the thumb and the text.
struct WalkState : ClipState {
    // The limits and yOffset are in the panel's own coordinates. Despite its name, scrollPercent
    // is a fraction from 0 to 1.
    double topLimit = 0, thumbRange = 0, bottomLimit = 0, contentRange = 0, scrollPercent = 0, yOffset = 0;
};

}  // namespace

ClipDef& LevelBuilder::def(const std::string& kind, double w, double h) {
    // Callers hold this reference while they add more definitions, and placements keep its
    // address, so defs_ has to be a container that never moves its elements as it grows.
    ClipDef& d = defs_.emplace_back();
    d.kind = kind;
    d.width = w;
    d.height = h;
    return d;
}

namespace {

// The script of a frame made of steps. The game is found once, before the first step: a clip
// that a step destroyed has no parent left to find it through.
struct Steps {
    std::vector<std::function<void(const ClipRef&, Game&)>> list;
    void operator()(Clip& c) const {
        Game* gm = gameOf(c);
        if (!gm) return;
        // Steps get a reference, not the Clip itself, because an earlier step may destroy the
        // clip; steps that need the clip ask the reference again before they use it.
        ClipRef self = c.ref();
        for (auto& s : list) s(self, *gm);
    }
};

// Gives the step list of a frame, creating it on first use. Frames count from 1 and scripts from
// 0, hence the index frame - 1. target<Steps>() returns null when the slot holds some other
// callable, and that case falls through to the conversion below.
Steps& stepsOf(ClipDef& d, int frame) {
    if (size_t(frame) <= d.scripts.size() && d.scripts[size_t(frame) - 1])
        if (Steps* s = d.scripts[size_t(frame) - 1].target<Steps>()) return *s;
    Steps fresh;
    // a plain script already on the frame runs first, as a step of its clip
    if (size_t(frame) <= d.scripts.size() && d.scripts[size_t(frame) - 1])
        fresh.list.push_back([before = d.scripts[size_t(frame) - 1]](const ClipRef& r, Game&) {
            if (Clip* c = r.get()) before(*c);
        });
    // This overwrites the slot, which is why the plain script was copied into a step first. The
    // Steps object must be stored as it is, without a wrapper, or the unchecked target<Steps>() in
    // the return would be null.
    d.script(frame, std::move(fresh));
    // The timeline is lengthened so that the playhead can reach the step: a one-frame definition
    // given a step on frame 3 becomes three frames long.
    if (d.frames < frame) d.frames = frame;
    return *d.scripts[size_t(frame) - 1].target<Steps>();
}

}  // namespace

// Adds a step that works on the clip. It is passed over if an earlier step on the same frame
// destroyed the clip, while the GameStep form below still runs, as it needs just the game.
void LevelBuilder::step(ClipDef& d, int frame, ClipStep fn) {
    // Frame 0 or below would index before the start of scripts, so such a request is dropped
    // without a word.
    if (frame < 1) return;
    stepsOf(d, frame).list.push_back([fn = std::move(fn)](const ClipRef& r, Game& gm) {
        if (Clip* c = r.get()) fn(*c, gm);
    });
}

void LevelBuilder::step(ClipDef& d, int frame, GameStep fn) {
    if (frame < 1) return;
    stepsOf(d, frame).list.push_back([fn = std::move(fn)](const ClipRef&, Game& gm) { fn(gm); });
}

// ---- the root and the game clip ----

const ClipDef& LevelBuilder::root() {
    // Built on the first call and kept; later calls hand back the same definition and add nothing
    // to defs_.
    if (root_) return *root_;
    ClipDef& r = def("level root", Stage::kWidth, Stage::kHeight);
    r.makeState = [] { return std::make_unique<RootState>(); };
    r.place({"gameMc", &gameDef(), 1, 1, at(0, 0, Stage::kWidth, Stage::kHeight)});
    r.script(1, [](Clip& c) {
        c.stop();
        // onAdded: the one reference from a level to its host, hiding its loading animation.
        c.on(EventType::AddedToStage, "onAdded", [](const Event& e) {
            Clip* self = e.currentTarget.get();
            if (!self) return;
            // Climbs to the ancestor directly beneath the stage root. With stage root, host,
            // holder, level, it stops at the host; with the level directly under the stage root,
            // top stays equal to self and nothing is stored or hidden.
            Clip* top = self;
            while (top->parent() && top->parent() != &self->stage().root()) top = top->parent();
            if (auto* st = self->stateAs<RootState>(); st && top != self) st->theParent = top->ref();
            if (top != self)
                if (Clip* anim = top->child("LoaderAnim")) anim->setVisible(false);
            // The handler removes itself after its first full run, so adding the level to the
            // stage again does not search for a host a second time.
            self->off(EventType::AddedToStage, "onAdded");
        });
    });
    root_ = &r;
    return r;
}

// Makes a new definition on each call. A size of 0 or less keeps the font size that the look came
// with, and an empty art name leaves the look without a picture.
const ClipDef& LevelBuilder::button(const std::string& caption, double w, double h, uint32_t fill, int size,
                                    const std::string& art) {
    ClipDef& d = def("button", w, h);
    d.look = looks::button(caption, fill);
    if (!art.empty()) d.look = looks::pictured(d.look, art);
    if (size > 0) d.look.fontSize = size;
    d.autoPlay = false;
    d.script(1, [](Clip& c) { c.setButtonMode(true); });
    return d;
}

const ClipDef& LevelBuilder::gameDef() {
    const LevelData& L = rt.data;
    ClipDef& g = def("game", Stage::kWidth, Stage::kHeight);
    // The score frame is the end of the timeline, so the frame of the highest view number has to
    // come before it.
    g.frames = kGoverFrame;
    g.autoPlay = false;
    // The factory runs long after this method returns and keeps just the address of the runtime,
    // which must therefore still exist whenever a game clip is made.
    LevelRuntime* rtp = &rt;
    g.makeState = [rtp] { return std::make_unique<Game>(*rtp); };
    g.label("start", kStartFrame).label("inst", kInstFrame).label("init", kInitFrame).label("gover", kGoverFrame);
    int maxView = 0;
    for (auto& r : L.views) {
        g.label(viewLabel(r.view), viewFrame(r.view));
        maxView = std::max(maxView, r.view);
    }
    addScreens(g);
    for (auto& r : L.views) addView(g, r);
    // The controls reach from the init frame to the highest view: with views 1, 4 and 7 they last
    // until viewFrame(7). The floor of 1 keeps the range meaningful for a level with no views.
    addControls(g, kInitFrame, viewFrame(std::max(maxView, 1)));

    g.script(kStartFrame, [](Clip& c) {
        Game* gm = c.stateAs<Game>();
        gm->self = c.ref();
        c.stop();
        gm->later(1, [gm] { gm->startBgFun(); });
    });
    g.script(kInstFrame, [](Clip& c) {
        Game* gm = c.stateAs<Game>();
        c.stop();
        gm->later(1, [gm] { gm->instBgFun(); });
    });
    g.script(kInitFrame, [](Clip& c) { c.stateAs<Game>()->initFrame(); });
    for (auto& r : L.views) {
        // The script keeps a pointer into L.views, not a copy, so the rows must stay where they
        // are once the definitions are built.
        const ViewRow* row = &r;
        g.script(viewFrame(r.view), [row](Clip& c) { c.stateAs<Game>()->viewScript(*row); });
    }
    g.script(kGoverFrame, [](Clip& c) { c.stateAs<Game>()->goverFrame(); });
    return g;
}

// Lays out the three screens outside play. They share one backdrop definition, placed three times
// over different frame ranges.
void LevelBuilder::addScreens(ClipDef& g) {
    const LevelData& L = rt.data;
    ClipDef& bg = def("screen", Stage::kWidth, Stage::kHeight);
    bg.look = looks::screen(0x2b2f3a);
    // the room itself, darkened, behind its title, instructions and score
    for (auto& r : L.views)
        if (r.view == 1 && !r.look.art.empty()) {
            // The backdrop borrows the picture of view 1. If that view has none, the plain fill
            // set above remains and no shade is added.
            bg.look.art = r.look.art;
            ClipDef& shade = def("shade", Stage::kWidth, Stage::kHeight);
            shade.look = looks::make(Shape::Rect, 0x0c1016, 0x0c1016);
            shade.look.fill.a = shade.look.outline.a = 150;
            shade.script(1, [](Clip& c) { c.setMouseEnabled(false); });
            bg.place({"", &shade, 1, 1, at(0, 0)});
        }
    bg.autoPlay = false;
    // Backdrops, plates and captions are closed to the pointer in this way throughout, so that
    // they do not catch taps meant for something else.
    bg.script(1, [](Clip& c) { c.setMouseEnabled(false); });
    // Both helpers return a reference into defs_, not to a local, so it can be placed after the
    // helper has returned. Text has no size of its own here and gets one from its placement.
    auto text = [&](const std::string& caption, int size, uint32_t colour = 0xf4f0e6) -> const ClipDef& {
        ClipDef& t = def("text");
        t.look = looks::make(Shape::None, 0, 0, caption, size, colour);
        t.script(1, [](Clip& c) { c.setMouseEnabled(false); });
        return t;
    };
    auto plate = [&](const std::string& art, double w, double h) -> const ClipDef& {
        ClipDef& p = def("plate", w, h);
        p.look = looks::pictured(looks::make(Shape::RoundRect, 0x5a3d20, 0x2e1a08), art);
        p.script(1, [](Clip& c) { c.setMouseEnabled(false); });
        return p;
    };
    // title
    g.place({"titlebg", &bg, kStartFrame, kInstFrame - 1, at(0, 0)});
    g.place({"", &plate("banner", 560, 110), kStartFrame, kStartFrame, at(120, 90, 560, 110)});
    g.place({"title", &text(L.title.empty() ? L.name : L.title, 40), kStartFrame, kStartFrame, at(100, 110, 600, 70)});
    g.place({"playbtn", &button("Play", 140, 56, 0x2f8f4e), kStartFrame, kStartFrame, at(330, 250, 140, 56)});
    g.place({"moregames", &button("More games", 160, 44, 0x3d6fb6), kStartFrame, kStartFrame, at(320, 330, 160, 44)});
    // instructions, on a sheet of paper
    g.place({"instbg", &bg, kInstFrame, kInitFrame - 1, at(0, 0)});
    double y = 70;
    // Five lines give a sheet 36 * 5 + 30 = 210 high, from y 55 to 265, and the last line runs
    // from 214 to 246. Eight lines end the sheet at 373, the most that stays clear of the Next
    // button at 390.
    g.place({"", &plate("paper", 720, 36.0 * double(L.instructions.size()) + 30), kInstFrame, kInstFrame,
             at(40, 55, 720, 36.0 * double(L.instructions.size()) + 30)});
    for (auto& line : L.instructions) {
        g.place({"", &text(line, 20, 0x2a1d12), kInstFrame, kInstFrame, at(60, y, 680, 32)});
        y += 36;
    }
    g.place({"nextbtn", &button("Next", 140, 50, 0x2f8f4e), kInstFrame, kInstFrame, at(330, 390, 140, 50)});
    // score screen
    g.place({"goverbg", &bg, kGoverFrame, kGoverFrame, at(0, 0)});
    g.place({"", &plate("banner", 560, 110), kGoverFrame, kGoverFrame, at(120, 70, 560, 110)});
    g.place({"escaped", &text("You escaped!", 40), kGoverFrame, kGoverFrame, at(100, 90, 600, 70)});
    ClipDef& score = def("text", 200, 44);
    score.look = looks::make(Shape::RoundRect, 0xf4f0e6, 0x202428, "0", 26);
    score.script(1, [](Clip& c) { c.setMouseEnabled(false); });
    g.place({"score_txt", &score, kGoverFrame, kGoverFrame, at(300, 190, 200, 44)});
    const ClipDef& again = button("Play again", 180, 54, L.options.plainPlayAgain ? 0x8f5a2f : 0x2f8f4e);
    g.place({"playAgain", &again, kGoverFrame, kGoverFrame, at(310, 270, 180, 54)});
    // the score screen offers more games only in the levels whose option says so
    if (L.options.moregamesOnScore)
        g.place({"moregames", &button("More games", 160, 44, 0x3d6fb6), kGoverFrame, kGoverFrame, at(320, 350, 160, 44)});
}

const ClipDef& LevelBuilder::inventory() {
    ClipDef& bar = def("inventory", 760, 66);
    bar.autoPlay = false;
    ClipDef& barbg = def("bar", 760, 66);
    barbg.look = looks::pictured(looks::make(Shape::RoundRect, 0x3a2c1e, 0x1a120a), "bar");
    barbg.script(1, [](Clip& c) { c.setMouseEnabled(false); });
    bar.place({"barbg", &barbg, 1, 1, at(0, 0)});
    ClipDef& slotbg = def("slot", 56, 56);
    slotbg.look = looks::pictured(looks::make(Shape::Rect, 0x5a4632, 0x8a7050), "bar-slot");
    slotbg.script(1, [](Clip& c) { c.setMouseEnabled(false); });
    // The slots start at x 72, 172 and so on to 572, and the last one ends at 628. All six fit in
    // the mask window below, which covers 70 to 630; a change of spacing has to be made in both
    // places.
    for (int k = 0; k < 6; ++k) bar.place({"", &slotbg, 1, 1, at(75 + 100 * k - 3, 5, 56, 56)});
    // the strip: its first child is its own picture, items follow
    ClipDef& strip = def("strip", 650, 50);
    strip.autoPlay = false;
    ClipDef& stripbg = def("strip picture", 1, 1);
    strip.place({"stripbg", &stripbg, 1, 1, at(0, 0)});
    // the strip rests at x 0, where the flight and the easing put it back
    bar.place({"mc", &strip, 1, 1, at(0, 8)});
    ClipDef& win = def("window", 560, 66);
    win.look = looks::make(Shape::Rect, 0xffffff, 0);
    bar.place({"win", &win, 1, 1, at(70, 0)});
    // dim until an item lies beyond the window (Game::showArrows)
    Props left = at(6, 8, 44, 50), right = at(710, 8, 44, 50);
    left.alpha = right.alpha = Game::kArrowDim;
    bar.place({"Lbtn", &button("", 44, 50, 0x6b4f2e, 0, "arrow-left"), 1, 1, left});
    bar.place({"Rbtn", &button("", 44, 50, 0x6b4f2e, 0, "arrow-right"), 1, 1, right});
    // A mask joins two live clips, which do not exist while definitions are being built, so it is
    // set when the bar's frame runs.
    bar.script(1, [](Clip& c) {
        // the six-slot window masks the strip
        if (Clip* s = c.child("mc")) s->setMask(c.child("win"));
    });
    return bar;
}

// Builds the sliding walkthrough panel: text behind a mask, a track, a thumb to drag and a close
// button. The frame script finds these children by name, so the names here and there must agree.
const ClipDef& LevelBuilder::walkPanel() {
    const LevelData& L = rt.data;
    ClipDef& w = def("walkthrough panel", 700, 380);
    w.autoPlay = false;
    w.makeState = [] { return std::make_unique<WalkState>(); };
    // the panel's picture takes the pointer, so that a tap on the open panel reaches nothing beneath
    ClipDef& bg = def("panel", 700, 380);
    bg.look = looks::make(Shape::RoundRect, 0xf4ecd8, 0x5a3d10);
    w.place({"bg", &bg, 1, 1, at(0, 0)});
    // as tall as its lines: a short walkthrough gives a negative range and moves down with the thumb
    ClipDef& content = def("walkthrough text", 600, 30.0 * double(L.walkthrough.size()) + 20);
    content.script(1, [](Clip& c) { c.setMouseEnabled(false); });
    double y = 10;
    for (auto& line : L.walkthrough) {
        ClipDef& t = def("text");
        t.look = looks::make(Shape::None, 0, 0, line, 15, 0x201408);
        content.place({"", &t, 1, 1, at(10, y, 580, 28)});
        y += 30;
    }
    w.place({"content", &content, 1, 1, at(30, 50)});
    ClipDef& window = def("window", 600, 300);
    window.look = looks::make(Shape::Rect, 0xffffff, 0);
    // Mask and text start at the same point, so with no scroll the first line shows at the top.
    w.place({"window", &window, 1, 1, at(30, 50)});
    ClipDef& track = def("track", 16, 280);
    track.look = looks::make(Shape::Rect, 0xc8b48a, 0x5a3d10);
    track.script(1, [](Clip& c) { c.setMouseEnabled(false); });
    w.place({"track", &track, 1, 1, at(650, 50)});
    ClipDef& thumb = def("thumb", 28, 20);
    thumb.look = looks::make(Shape::RoundRect, 0x6b4f2e, 0x2e2012);
    // The thumb's top travels from 50 to 330 along the track. Being 20 high, it ends at 350 at the
    // lowest point, level with the bottom of the text window.
    w.place({"thumb", &thumb, 1, 1, at(644, 50)});
    w.place({"closeBtn", &button("X", 40, 34, 0x8f2f2f), 1, 1, at(648, 8, 40, 34)});
    ClipDef& head = def("text");
    head.look = looks::make(Shape::None, 0, 0, "Walkthrough", 20, 0x201408);
    w.place({"", &head, 1, 1, at(30, 10, 400, 34)});
    LevelRuntime* rtp = &rt;
    w.script(1, [rtp](Clip& panel) {
        auto* s = panel.stateAs<WalkState>();
        Clip* track = panel.child("track");
        Clip* content = panel.child("content");
        Clip* window = panel.child("window");
        Clip* thumb = panel.child("thumb");
        Clip* close = panel.child("closeBtn");
        // If one child or the state is missing, the panel is left without a mask, dragging or
        // closing, which spares the handlers below from repeating these checks.
        if (!s || !track || !content || !window || !thumb || !close) return;
        s->topLimit = track->y();
        s->thumbRange = track->height();
        s->bottomLimit = s->topLimit + s->thumbRange;
        s->scrollPercent = 0;
        // By the sizes set above, 20 lines make a text 620 high and a range of 620 - 300 = 320,
        // while 4 lines make it 140 high and the range -160.
        s->contentRange = content->height() - window->height();
        content->setMask(window);
        thumb->setButtonMode(true);
        // The handlers keep a reference and look the children up afresh, because the two on the
        // stage are not tied to the panel's life.
        ClipRef pref = panel.ref();
        auto& st = rtp->p.stage;
        ScopeId scope = rtp->scope;
        thumb->on(EventType::Press, "thumb_onMouseDown", [pref, &st, scope](const Event&) {
            Clip* p = pref.get();
            if (!p) return;
            auto* s = p->stateAs<WalkState>();
            Clip* thumb = p->child("thumb");
            // Remembers where on the thumb the press landed: a press at y 58 on a thumb at 50
            // stores 8. The move handler subtracts it, so the thumb does not jump to the pointer.
            s->yOffset = p->stageToLocal(st.pointer()).y - thumb->y();
            // Move and release are listened for on the stage, not on the thumb, so the drag goes
            // on when the pointer slips off the small thumb.
            st.on(EventType::StageMove, "walk.stage_onMouseMove", [pref, &st](const Event&) {
                Clip* p = pref.get();
                if (!p) return;
                auto* s = p->stateAs<WalkState>();
                Clip* thumb = p->child("thumb");
                Clip* track = p->child("track");
                Clip* content = p->child("content");
                Clip* window = p->child("window");
                double y = p->stageToLocal(st.pointer()).y - s->yOffset;
                y = std::clamp(y, s->topLimit, s->bottomLimit);
                thumb->setY(y);
                // The guard avoids dividing by a track of zero height. With the thumb at 190 the
                // fraction is (190 - 50) / 280 = 0.5, and a range of 320 then puts the text at 50
                // - 160 = -110.
                s->scrollPercent = s->thumbRange > 0 ? (thumb->y() - track->y()) / s->thumbRange : 0;
                content->setY(window->y() - s->scrollPercent * s->contentRange);
                st.redrawNow();
            }, scope);
            st.on(EventType::StageRelease, "walk.stage_onMouseUp", [&st](const Event&) {
                // Release takes off both stage listeners, so moves are followed just during a
                // drag; the next press adds them again.
                st.off(EventType::StageMove, "walk.stage_onMouseMove");
                st.off(EventType::StageRelease, "walk.stage_onMouseUp");
            }, scope);
        });
        // Slides the panel back to x -700, where addControls first puts it. At 700 wide it is then
        // wholly off the left edge.
        close->on(EventType::Click, "closeBtnFunc", [rtp](const Event& e) {
            Clip* c = e.currentTarget.get();
            Game* gm = c ? gameOf(*c) : nullptr;
            if (Clip* w = gm ? gm->ctl("walk") : nullptr)
                rtp->p.stage.tween(*w, TweenProp::X, -700, 500, Ease::Linear, rtp->scope);
        });
    });
    return w;
}

// Places the controls once for the whole range from first to last, rather than once for each view.
void LevelBuilder::addControls(ClipDef& g, int first, int last) {
    g.place({"right_btn", &button("", 50, 70, 0x6b4f2e, 0, "arrow-right"), first, last, at(744, 160, 50, 70)});
    g.place({"left_btn", &button("", 50, 70, 0x6b4f2e, 0, "arrow-left"), first, last, at(6, 160, 50, 70)});
    g.place({"back_btn", &button("Back", 90, 40, 0x6b4f2e, 0, "button"), first, last, at(8, 352, 90, 40)});
    // The top bar keeps to the left 480 px: the host's banner takes the top right corner
    // (320 x 50), and the host sets its own option button at 126 to 280. Its type is a size
    // smaller than the other buttons' so that every caption fits.
    constexpr int kBarType = 16;
    ClipDef& mute = def("mute", 58, 30);
    // One frame for each caption below. Without autoPlay the clip stays on the frame it was last
    // sent to.
    mute.frames = 2;
    mute.autoPlay = false;
    mute.look = looks::button("Sound");
    mute.look.fontSize = kBarType;
    mute.look.frameCaptions = {"Sound", "Muted"};
    g.place({"mute", &mute, first, last, at(360, 6, 58, 30)});
    g.place({"pauseBtn", &button("Pause", 58, 30, 0x3d6fb6, kBarType), first, last, at(420, 6, 58, 30)});
    ClipDef& clock = def("clock", 72, 30);
    clock.look = looks::make(Shape::RoundRect, 0xf4f0e6, 0x202428, "00:00", 18);
    clock.script(1, [](Clip& c) { c.setMouseEnabled(false); });
    g.place({"time_txt", &clock, first, last, at(284, 6, 72, 30)});
    // The row fills x 8 to 120, leaves 126 to 280 to the host, then goes on from 284 to 356, 360
    // to 418 and 420 to 478, just inside the 480 limit.
    g.place({"walkthrough", &button("Walkthrough", 112, 30, 0x8f5a2f, kBarType), first, last, at(8, 6, 112, 30)});
    g.place({"invMc", &inventory(), first, last, at(20, 408)});
    ClipDef& hand = def("hand", 20, 20);
    hand.frames = 2;
    hand.autoPlay = false;
    // The hand starts hidden and never takes the pointer, so it cannot block what lies beneath it
    // once it is shown.
    hand.script(1, [](Clip& c) {
        c.setVisible(false);
        c.setMouseEnabled(false);
    });
    g.place({"hand", &hand, first, last, at(0, 0)});
    g.place({"walk", &walkPanel(), first, last, at(-700, 46)});
    ClipDef& pause = def("pause overlay", Stage::kWidth, Stage::kHeight);
    pause.autoPlay = false;
    Look pl = looks::make(Shape::Rect, 0x101418, 0x101418, "Paused", 36, 0xf4f0e6);
    pl.fill.a = 200;
    pause.look = pl;
    pause.place({"btn", &button("Resume", 160, 54, 0x2f8f4e), 1, 1, at(320, 300, 160, 54)});
    // the overlay covers the whole game area, so a paused game cannot be played on
    g.place({"pauseMc", &pause, first, last, at(0, 0)});
}

// Places all that belongs to one view on that view's single frame, so moving the playhead swaps
// the whole scene while the controls stay.
void LevelBuilder::addView(ClipDef& g, const ViewRow& r) {
    int f = viewFrame(r.view);
    // At 400 high the view ends just above the inventory bar, which starts at y 408.
    ClipDef& bg = def("view", Stage::kWidth, 400);
    uint32_t fill = r.kind == ViewKind::Main || r.kind == ViewKind::SubView ? 0x46505e
                    : r.kind == ViewKind::Zoom                            ? 0x2e3a46
                                                                          : 0x56606e;
    // A look given in the row wins; the colour chosen by kind is just the fallback.
    bg.look = hasLook(r.look) ? r.look : looks::viewBackground(fill, "");
    bg.script(1, [](Clip& c) { c.setMouseEnabled(false); });
    g.place({"view", &bg, f, f, at(0, 0)});
    if (!r.caption.empty()) {
        // on a dark plate as wide as the name (about half an em a letter), so that it reads on any wall
        double w = std::min(400.0, 16 * 0.56 * double(r.caption.size()) + 24);
        // A ten-letter caption gives 16 * 0.56 * 10 + 24 = 113.6, and from 42 letters on the cap
        // of 400 applies. The count is in bytes, so letters stored as several bytes make the plate
        // wider.
        ClipDef& plate = def("plate", w, 26);
        plate.look = looks::make(Shape::RoundRect, 0x141a22, 0x141a22);
        plate.look.fill.a = plate.look.outline.a = 150;
        plate.script(1, [](Clip& c) { c.setMouseEnabled(false); });
        g.place({"", &plate, f, f, at(70, 40, w, 26)});
        ClipDef& t = def("text");
        t.look = looks::make(Shape::None, 0, 0, r.caption, 16, 0xf4f0e6);
        t.script(1, [](Clip& c) { c.setMouseEnabled(false); });
        g.place({"viewname", &t, f, f, at(70, 40, w, 26)});  // clear of the banner's corner
    }
    for (auto& h : r.hotspots) {
        ClipDef& d = def("hotspot", h.box.w, h.box.h);
        d.look = looks::hotspot(h.caption);
        if (!h.art.empty()) {
            // the thing itself: its picture takes the taps over its whole box
            d.look = looks::pictured(looks::make(Shape::Rect, 0xffffff, 0xffffff), "");
            d.look.art = h.art;
        }
        d.autoPlay = false;
        g.place({h.name, &d, f, f, props(h.box)});
        // A picture replaces the look that held the caption, so a labelled hotspot needs a
        // separate text. It starts 2 below the box and reaches 20 past each side: a box from x 100
        // to 160 gets a label from 80 to 180.
        if (!h.art.empty() && h.labelled) {
            ClipDef& t = def("text");
            t.look = looks::make(Shape::None, 0, 0, h.caption, 14, 0xf4f0e6);
            t.script(1, [](Clip& c) { c.setMouseEnabled(false); });
            g.place({h.name + "_label", &t, f, f, at(h.box.x - 20, h.box.y + h.box.h + 2, h.box.w + 40, 20)});
        }
    }
    for (auto& piece : r.clips) {
        Placement p = placementOf(piece);
        // The range that came with the placement is overwritten, so a piece appears on this view's
        // frame and no other.
        p.first = p.last = f;
        g.place(p);
    }
    if (r.kind == ViewKind::Zoom && r.close != CloseOp::None) {
        ClipDef& cb = def("close button", 50, 40);
        cb.look = looks::button("X", 0x8f2f2f);
        cb.autoPlay = false;
        g.place({"closebtn", &cb, f, f, at(6, 44, 50, 40)});  // the top right is the banner's
    }
}

// Sends each piece to the builder method for its type, chosen at compile time.
Placement LevelBuilder::placementOf(const Piece& piece) {
    // The return type is spelled out because the branches must agree on one type and the last
    // returns a braced list, from which none could be deduced.
    return std::visit(
        [this](auto& p) -> Placement {
            using T = std::decay_t<decltype(p)>;
            // A type with no branch of its own falls to the last one, which compiles just for
            // types with name, build and box. There, a piece whose build is empty yields a
            // placement with a null definition.
            if constexpr (std::is_same_v<T, ArtPiece>) return art(p);
            else if constexpr (std::is_same_v<T, ItemPiece>) return item(p);
            else if constexpr (std::is_same_v<T, MirrorPiece>) return mirror(p);
            else if constexpr (std::is_same_v<T, BoardPiece>) return board(p);
            else if constexpr (std::is_same_v<T, BoxBoardPiece>) return boxBoard(p);
            else if constexpr (std::is_same_v<T, ReturnPiece>) return returnClip(p);
            else if constexpr (std::is_same_v<T, LockPiece>) return lock(p);
            else if constexpr (std::is_same_v<T, ClickPiece>) return click(p);
            else if constexpr (std::is_same_v<T, StrikePiece>) return strike(p);
            else if constexpr (std::is_same_v<T, DoorPiece>) return door(p);
            else if constexpr (std::is_same_v<T, LinkPiece>) return link(p);
            else if constexpr (std::is_same_v<T, KeyDoorPiece>) return keyDoor(p);
            else if constexpr (std::is_same_v<T, EndingPiece>) return ending(p);
            else return {p.name, p.build ? p.build(*this) : nullptr, 1, 1, props(p.box)};
        },
        piece);
}

// A custom clip is the level's own: nothing of it to check.
void kind::check(Checker&, const std::string&, const CustomPiece&) {}

}  // namespace esc::rt
