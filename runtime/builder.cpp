#include "runtime/builder.h"

#include <algorithm>
#include <memory>

#include "runtime/looks.h"

namespace esc::rt {

namespace {

Props props(const Box& b) { return at(b.x, b.y, b.w, b.h); }

bool hasLook(const Look& l) { return l.shape != Shape::None || !l.caption.empty(); }

Look captionsFor(Look l, int frames, const std::string& first, const std::string& middle, const std::string& last) {
    l.frameCaptions.assign(size_t(frames), middle);
    l.frameCaptions[0] = first.empty() ? l.caption : first;
    l.frameCaptions[size_t(frames) - 1] = last;
    return l;
}

struct RootState : ClipState {
    ClipRef theParent;
};

struct WalkState : ClipState {
    double topLimit = 0, thumbRange = 0, bottomLimit = 0, contentRange = 0, scrollPercent = 0, yOffset = 0;
};

struct LockState : ClipState {
    std::vector<int> arr;  // entry 0 unused
    int leng = 0;
    std::shared_ptr<std::vector<int>> counts = std::make_shared<std::vector<int>>();
};

struct BoardState : ClipState {
    int leng = 0, cc = 0;
};

}  // namespace

ClipDef& LevelBuilder::def(const std::string& kind, double w, double h) {
    ClipDef& d = defs_.emplace_back();
    d.kind = kind;
    d.width = w;
    d.height = h;
    return d;
}

void LevelBuilder::step(ClipDef& d, int frame, FrameScript fn) {
    if (frame < 1) return;
    if (size_t(frame) <= d.scripts.size() && d.scripts[size_t(frame) - 1]) {
        FrameScript before = d.scripts[size_t(frame) - 1];
        d.script(frame, [before, fn](Clip& c) {
            before(c);
            if (!c.dead()) fn(c);
        });
    } else {
        d.script(frame, std::move(fn));
    }
    if (d.frames < frame) d.frames = frame;
}

void LevelBuilder::placeReward(ClipDef& d, const std::string& reward, const Box& given, const Box& fallback,
                               int frame) {
    if (reward.empty()) return;
    Box rb = given.w > 0 ? given : fallback;
    d.place({reward, &itemDef(reward, {}, rb.w, rb.h), frame, frame, props(rb)});
}

void LevelBuilder::restOpen(ClipDef& d, int frame, const std::string& reward, const std::string& setFlag) {
    step(d, frame, [reward, setFlag](Clip& c) {
        c.stop();
        Game* gm = gameOf(c);
        if (!setFlag.empty()) gm->var().set(setFlag);
        if (!reward.empty())
            if (Clip* r = c.child(reward)) gm->add_list_fun(*r);
    });
}

int LevelBuilder::showPlaced(Clip& holder, Game& gm, const std::string& stem, int count) {
    int placed = 0;
    for (int a = 1; a <= count; ++a) {
        if (gm.var().isSet(stem + std::to_string(a) + "_hitted"))
            ++placed;
        else if (Clip* s = holder.child(stem + std::to_string(a)))
            s->setVisible(false);
    }
    return placed;
}

// ---- the root and the game clip ----

const ClipDef& LevelBuilder::root() {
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
            Clip* top = self;
            while (top->parent() && top->parent() != &self->stage().root()) top = top->parent();
            if (auto* st = self->stateAs<RootState>(); st && top != self) st->theParent = top->ref();
            if (top != self)
                if (Clip* anim = top->child("LoaderAnim")) anim->setVisible(false);
            self->off(EventType::AddedToStage, "onAdded");
        });
    });
    root_ = &r;
    return r;
}

const ClipDef& LevelBuilder::button(const std::string& caption, double w, double h, uint32_t fill) {
    ClipDef& d = def("button", w, h);
    d.look = looks::button(caption, fill);
    d.autoPlay = false;
    d.script(1, [](Clip& c) { c.setButtonMode(true); });
    return d;
}

const ClipDef& LevelBuilder::gameDef() {
    const LevelData& L = rt.data;
    ClipDef& g = def("game", Stage::kWidth, Stage::kHeight);
    g.frames = kGoverFrame;
    g.autoPlay = false;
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
        const ViewRow* row = &r;
        g.script(viewFrame(r.view), [row](Clip& c) { c.stateAs<Game>()->viewScript(*row); });
    }
    g.script(kGoverFrame, [](Clip& c) { c.stateAs<Game>()->goverFrame(); });
    return g;
}

void LevelBuilder::addScreens(ClipDef& g) {
    const LevelData& L = rt.data;
    ClipDef& bg = def("screen", Stage::kWidth, Stage::kHeight);
    bg.look = looks::screen(0x2b2f3a);
    bg.autoPlay = false;
    bg.script(1, [](Clip& c) { c.setMouseEnabled(false); });
    auto text = [&](const std::string& caption, int size) -> const ClipDef& {
        ClipDef& t = def("text");
        t.look = looks::make(Shape::None, 0, 0, caption, size, 0xf4f0e6);
        t.script(1, [](Clip& c) { c.setMouseEnabled(false); });
        return t;
    };
    // title
    g.place({"titlebg", &bg, kStartFrame, kInstFrame - 1, at(0, 0)});
    g.place({"title", &text(L.title.empty() ? L.name : L.title, 40), kStartFrame, kStartFrame, at(100, 110, 600, 70)});
    g.place({"playbtn", &button("Play", 140, 56, 0x2f8f4e), kStartFrame, kStartFrame, at(330, 250, 140, 56)});
    g.place({"moregames", &button("More games", 160, 44, 0x3d6fb6), kStartFrame, kStartFrame, at(320, 330, 160, 44)});
    // instructions
    g.place({"instbg", &bg, kInstFrame, kInitFrame - 1, at(0, 0)});
    double y = 70;
    for (auto& line : L.instructions) {
        g.place({"", &text(line, 20), kInstFrame, kInstFrame, at(60, y, 680, 32)});
        y += 36;
    }
    g.place({"nextbtn", &button("Next", 140, 50, 0x2f8f4e), kInstFrame, kInstFrame, at(330, 390, 140, 50)});
    // score screen
    g.place({"goverbg", &bg, kGoverFrame, kGoverFrame, at(0, 0)});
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
    barbg.look = looks::make(Shape::RoundRect, 0x3a2c1e, 0x1a120a);
    barbg.script(1, [](Clip& c) { c.setMouseEnabled(false); });
    bar.place({"barbg", &barbg, 1, 1, at(0, 0)});
    ClipDef& slotbg = def("slot", 56, 56);
    slotbg.look = looks::make(Shape::Rect, 0x5a4632, 0x8a7050);
    slotbg.script(1, [](Clip& c) { c.setMouseEnabled(false); });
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
    bar.place({"Lbtn", &button("<", 44, 50, 0x6b4f2e), 1, 1, at(6, 8, 44, 50)});
    bar.place({"Rbtn", &button(">", 44, 50, 0x6b4f2e), 1, 1, at(710, 8, 44, 50)});
    bar.script(1, [](Clip& c) {
        // the six-slot window masks the strip
        if (Clip* s = c.child("mc")) s->setMask(c.child("win"));
    });
    return bar;
}

const ClipDef& LevelBuilder::walkPanel() {
    const LevelData& L = rt.data;
    ClipDef& w = def("walkthrough panel", 700, 380);
    w.autoPlay = false;
    w.makeState = [] { return std::make_unique<WalkState>(); };
    ClipDef& bg = def("panel", 700, 380);
    bg.look = looks::make(Shape::RoundRect, 0xf4ecd8, 0x5a3d10);
    bg.script(1, [](Clip& c) { c.setMouseEnabled(false); });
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
    w.place({"window", &window, 1, 1, at(30, 50)});
    ClipDef& track = def("track", 16, 280);
    track.look = looks::make(Shape::Rect, 0xc8b48a, 0x5a3d10);
    track.script(1, [](Clip& c) { c.setMouseEnabled(false); });
    w.place({"track", &track, 1, 1, at(650, 50)});
    ClipDef& thumb = def("thumb", 28, 20);
    thumb.look = looks::make(Shape::RoundRect, 0x6b4f2e, 0x2e2012);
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
        if (!s || !track || !content || !window || !thumb || !close) return;
        s->topLimit = track->y();
        s->thumbRange = track->height();
        s->bottomLimit = s->topLimit + s->thumbRange;
        s->scrollPercent = 0;
        s->contentRange = content->height() - window->height();
        content->setMask(window);
        thumb->setButtonMode(true);
        ClipRef pref = panel.ref();
        auto& st = rtp->p.stage;
        ScopeId scope = rtp->scope;
        thumb->on(EventType::Press, "thumb_onMouseDown", [pref, &st, scope](const Event&) {
            Clip* p = pref.get();
            if (!p) return;
            auto* s = p->stateAs<WalkState>();
            Clip* thumb = p->child("thumb");
            s->yOffset = p->stageToLocal(st.pointer()).y - thumb->y();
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
                s->scrollPercent = s->thumbRange > 0 ? (thumb->y() - track->y()) / s->thumbRange : 0;
                content->setY(window->y() - s->scrollPercent * s->contentRange);
                st.redrawNow();
            }, scope);
            st.on(EventType::StageRelease, "walk.stage_onMouseUp", [&st](const Event&) {
                st.off(EventType::StageMove, "walk.stage_onMouseMove");
                st.off(EventType::StageRelease, "walk.stage_onMouseUp");
            }, scope);
        });
        close->on(EventType::Click, "closeBtnFunc", [rtp](const Event& e) {
            Clip* c = e.currentTarget.get();
            Game* gm = c ? gameOf(*c) : nullptr;
            if (Clip* w = gm ? gm->ctl("walk") : nullptr)
                rtp->p.stage.tween(*w, TweenProp::X, -700, 500, Ease::Linear, rtp->scope);
        });
    });
    return w;
}

void LevelBuilder::addControls(ClipDef& g, int first, int last) {
    g.place({"right_btn", &button(">", 50, 70, 0x6b4f2e), first, last, at(744, 160, 50, 70)});
    g.place({"left_btn", &button("<", 50, 70, 0x6b4f2e), first, last, at(6, 160, 50, 70)});
    g.place({"back_btn", &button("Back", 90, 40, 0x6b4f2e), first, last, at(8, 352, 90, 40)});
    ClipDef& mute = def("mute", 70, 30);
    mute.frames = 2;
    mute.autoPlay = false;
    mute.look = looks::button("Sound");
    mute.look.frameCaptions = {"Sound", "Muted"};
    g.place({"mute", &mute, first, last, at(640, 6, 70, 30)});
    g.place({"pauseBtn", &button("Pause", 70, 30, 0x3d6fb6), first, last, at(720, 6, 70, 30)});
    ClipDef& clock = def("clock", 90, 30);
    clock.look = looks::make(Shape::RoundRect, 0xf4f0e6, 0x202428, "00:00", 18);
    clock.script(1, [](Clip& c) { c.setMouseEnabled(false); });
    g.place({"time_txt", &clock, first, last, at(355, 6, 90, 30)});
    g.place({"walkthrough", &button("Walkthrough", 130, 30, 0x8f5a2f), first, last, at(8, 6, 130, 30)});
    g.place({"invMc", &inventory(), first, last, at(20, 408)});
    ClipDef& hand = def("hand", 20, 20);
    hand.frames = 2;
    hand.autoPlay = false;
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

void LevelBuilder::addView(ClipDef& g, const ViewRow& r) {
    int f = viewFrame(r.view);
    ClipDef& bg = def("view", Stage::kWidth, 400);
    uint32_t fill = r.kind == ViewKind::Main || r.kind == ViewKind::SubView ? 0x46505e
                    : r.kind == ViewKind::Zoom                            ? 0x2e3a46
                                                                          : 0x56606e;
    bg.look = hasLook(r.look) ? r.look : looks::viewBackground(fill, "");
    bg.script(1, [](Clip& c) { c.setMouseEnabled(false); });
    g.place({"view", &bg, f, f, at(0, 0)});
    if (!r.caption.empty()) {
        ClipDef& t = def("text");
        t.look = looks::make(Shape::None, 0, 0, r.caption, 16, 0xf4f0e6);
        t.script(1, [](Clip& c) { c.setMouseEnabled(false); });
        g.place({"viewname", &t, f, f, at(150, 40, 500, 26)});
    }
    for (auto& h : r.hotspots) {
        ClipDef& d = def("hotspot", h.box.w, h.box.h);
        d.look = looks::hotspot(h.caption);
        d.autoPlay = false;
        g.place({h.name, &d, f, f, props(h.box)});
    }
    for (auto& piece : r.clips) {
        Placement p = placementOf(piece);
        p.first = p.last = f;
        g.place(p);
    }
    if (r.kind == ViewKind::Zoom && r.close != CloseOp::None) {
        ClipDef& cb = def("close button", 50, 40);
        cb.look = looks::button("X", 0x8f2f2f);
        cb.autoPlay = false;
        g.place({"closebtn", &cb, f, f, at(740, 48, 50, 40)});
    }
}

Placement LevelBuilder::placementOf(const Piece& piece) {
    return std::visit(
        [this](auto& p) -> Placement {
            using T = std::decay_t<decltype(p)>;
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
            else return {p.name, p.build ? p.build(*this) : nullptr, 1, 1, props(p.box)};
        },
        piece);
}

// ---- level clip kinds ----

Placement LevelBuilder::art(const ArtPiece& a) {
    ClipDef& d = def("art", a.box.w, a.box.h);
    d.look = a.look;
    d.autoPlay = false;
    if (!a.pointer) d.script(1, [](Clip& c) { c.setMouseEnabled(false); });
    return {a.name, &d, 1, 1, props(a.box)};
}

const ClipDef& LevelBuilder::itemDef(const std::string& name, const Look& look, double w, double h) {
    ClipDef& d = def("item", w, h);
    d.look = hasLook(look) ? look : looks::item(name);
    d.autoPlay = false;
    return d;
}

Placement LevelBuilder::item(const ItemPiece& p) {
    ClipDef& d = def("item clip", p.box.w, p.box.h);
    d.place({p.item, &itemDef(p.item, p.look, p.box.w, p.box.h), 1, 1, at(0, 0, p.box.w, p.box.h)});
    std::string name = p.item;
    d.script(1, [name](Clip& c) {
        c.stop();
        if (Clip* it = c.child(name))
            if (Game* gm = gameOf(c)) gm->add_list_fun(*it);
    });
    return {p.item + "_clip", &d, 1, 1, props(p.box)};
}

Placement LevelBuilder::mirror(const MirrorPiece& p) {
    ClipDef& d = def("mirror", p.box.w, p.box.h);
    d.look = hasLook(p.look) ? p.look : looks::item(p.item);
    std::string flag = p.item + "_taken";
    bool stops = p.stops;
    d.script(1, [flag, stops](Clip& c) {
        if (stops) c.stop();
        c.setMouseEnabled(false);
        if (Game* gm = gameOf(c); gm && gm->var().isSet(flag)) c.setVisible(false);
    });
    return {p.item + "_mirror", &d, 1, 1, props(p.box)};
}

// Slots laid out in a row when the level gives no boxes.
static std::vector<Box> rowOf(int n, const Box& area, double size) {
    std::vector<Box> out;
    double gap = n > 0 ? (area.w - n * size) / (n + 1) : 0;
    for (int i = 0; i < n; ++i) out.push_back({gap + i * (size + gap), (area.h - size) / 2, size, size});
    return out;
}

Placement LevelBuilder::board(const BoardPiece& p) {
    ClipDef& d = def("receiving board", p.box.w, p.box.h);
    int last = std::max(p.frames, 2);
    d.frames = last;
    d.label("end", last);
    d.makeState = [] { return std::make_unique<BoardState>(); };
    Look l = hasLook(p.look) ? p.look : looks::board(p.stem + " board");
    d.look = captionsFor(l, last, "", "opening...", "open");
    std::vector<Box> slots = p.slots.empty() ? rowOf(p.count, {0, 0, p.box.w, p.box.h}, std::min(50.0, p.box.h - 10)) : p.slots;
    for (int k = 1; k <= p.count; ++k) {
        ClipDef& s = def("slot");
        s.look = looks::slot(p.stem + std::to_string(k));
        s.script(1, [](Clip& c) { c.setMouseEnabled(false); });
        Box b = size_t(k - 1) < slots.size() ? slots[size_t(k - 1)] : Box{0, 0, 40, 40};
        d.place({p.stem + std::to_string(k), &s, 1, last, props(b)});
    }
    placeReward(d, p.reward, p.rewardBox, Box{p.box.w / 2 - 25, p.box.h / 2 - 25, 50, 50}, last);
    std::string stem = p.stem, reward = p.reward, setFlag = p.setFlag;
    int count = p.count;
    step(d, 1, [stem, count](Clip& c) {
        c.stop();
        Game* gm = gameOf(c);
        auto* st = c.stateAs<BoardState>();
        if (!gm || !st) return;
        st->leng = count;
        st->cc = showPlaced(c, *gm, stem, count);
        if (st->cc >= count) c.gotoAndStop("end");
    });
    if (p.pointerOff > 1) step(d, p.pointerOff, [](Clip& c) { gameOf(c)->mouse_disable_fun(); });
    if (p.soundFrame > 1) step(d, p.soundFrame, [](Clip& c) { gameOf(c)->playSound("dooropen"); });
    // A board that completes by a flag keeps the pointer off until that flag is set.
    int on = !setFlag.empty() && p.pointerOn > 0 ? last : p.pointerOn;
    restOpen(d, last, reward, setFlag);
    if (on > 1 && p.pointerOff > 1) step(d, on, [](Clip& c) { gameOf(c)->mouse_enable_fun(); });
    return {p.name, &d, 1, 1, props(p.box)};
}

Placement LevelBuilder::boxBoard(const BoxBoardPiece& p) {
    ClipDef& d = def("box board", p.box.w, p.box.h);
    d.frames = 5;
    d.label("end", 5);
    d.look = captionsFor(hasLook(p.look) ? p.look : looks::board(""), 5, "", "opening...", "full");
    Box bb = p.boxmc.w > 0 ? p.boxmc : Box{10, 10, p.box.w - 20, p.box.h - 20};
    ClipDef& box = def("box", bb.w, bb.h);
    box.look = looks::make(Shape::Rect, 0x8a6a40, 0x2e2012, "box", 12, 0xf4e8d0);
    std::vector<Box> slots = p.slots.empty() ? rowOf(p.count, {0, 0, bb.w, bb.h}, std::min(44.0, bb.h - 8)) : p.slots;
    for (int k = 1; k <= p.count; ++k) {
        ClipDef& s = def("slot");
        s.look = looks::slot(p.stem + std::to_string(k));
        s.script(1, [](Clip& c) { c.setMouseEnabled(false); });
        Box b = size_t(k - 1) < slots.size() ? slots[size_t(k - 1)] : Box{0, 0, 40, 40};
        box.place({p.stem + std::to_string(k), &s, 1, 1, props(b)});
    }
    d.place({"boxmc", &box, 1, 5, props(bb)});
    placeReward(d, p.reward, p.rewardBox, Box{p.box.w - 60, 10, 50, 50}, 5);
    std::string stem = p.stem, reward = p.reward, setFlag = p.setFlag;
    int count = p.count;
    d.script(1, [stem, count](Clip& c) {
        c.stop();
        Game* gm = gameOf(c);
        Clip* box = c.child("boxmc");
        if (!gm || !box) return;
        if (showPlaced(*box, *gm, stem, count) == count) c.gotoAndStop("end");
    });
    restOpen(d, 5, reward, setFlag);
    return {p.name, &d, 1, 1, props(p.box)};
}

Placement LevelBuilder::returnClip(const ReturnPiece& p) {
    ClipDef& d = def("return-to-bar clip", p.box.w, p.box.h);
    int last = std::max(p.frames, 4);
    d.frames = last;
    d.look = captionsFor(hasLook(p.look) ? p.look : looks::board(p.item), last, "", "...", "");
    Box ib = p.itemBox.w > 0 ? p.itemBox : Box{p.box.w / 2 - 25, p.box.h / 2 - 25, 50, 50};
    // a fresh item on every play, handed to the bar one frame before the last
    d.place({p.item, &itemDef(p.item, {}, ib.w, ib.h), 2, last - 1, props(ib)});
    std::string name = p.item;
    d.script(1, [](Clip& c) { c.stop(); });
    step(d, 2, [](Clip& c) { gameOf(c)->mouse_disable_fun(); });
    step(d, last - 1, [name](Clip& c) {
        Game* gm = gameOf(c);
        gm->mouse_enable_fun();
        if (Clip* it = c.child(name)) gm->inv_fun(*it);
    });
    step(d, last, [](Clip& c) {
        c.stop();
        c.gotoAndStop(1);
    });
    return {p.name, &d, 1, 1, props(p.box)};
}

Placement LevelBuilder::lock(const LockPiece& p) {
    bool counter = p.kind == LockKind::Counter;
    int on = p.pointerOn, last = p.pointerOn + 1;
    ClipDef& d = def(counter ? "counter lock" : p.kind == LockKind::Grid ? "switch grid" : "wheel lock", p.box.w, p.box.h);
    d.frames = last;
    d.label("end", last);
    d.makeState = [] { return std::make_unique<LockState>(); };
    d.look = captionsFor(hasLook(p.look) ? p.look : looks::lock(""), last, "", "opening...", "open");
    int n = int(p.answers.size());
    std::vector<Box> inputs = p.inputs;
    if (inputs.empty()) {
        int cols = p.gridColumns > 0 ? p.gridColumns : n;
        int rows = cols > 0 ? (n + cols - 1) / cols : 0;
        double size = std::min({60.0, (p.box.w - 10) / std::max(cols, 1) - 8, (p.box.h - 40) / std::max(rows, 1) - 8});
        double gx = (p.box.w - cols * size) / (cols + 1), gy = (p.box.h - 30 - rows * size) / (rows + 1);
        for (int i = 0; i < n; ++i)
            inputs.push_back({gx + (i % cols) * (size + gx), 30 + gy + (i / cols) * (size + gy), size, size});
    }
    std::string prefix = counter ? "mc" : "b";
    for (int k = 1; k <= n; ++k) {
        Box b = size_t(k - 1) < inputs.size() ? inputs[size_t(k - 1)] : Box{0, 0, 40, 40};
        if (counter) {
            ClipDef& key = def("counter key", b.w, b.h);
            key.frames = 2;
            std::string label = p.symbols.empty() || p.symbols[0].empty() ? std::to_string(k) : p.symbols[0][size_t(k - 1) % p.symbols[0].size()];
            key.look = looks::button(label, 0x6b4f2e);
            key.look.frameCaptions = {label, "(" + label + ")"};
            key.script(1, [](Clip& c) { c.stop(); });
            key.script(2, [](Clip& c) {
                c.stop();
                ClipRef ref = c.ref();
                // bb: the key comes back up by itself
                c.stage().setTimeout(250, [ref] {
                    if (Clip* k = ref.get()) k->gotoAndStop(1);
                }, c.scope(), ref);
            });
            d.place({prefix + std::to_string(k), &key, 1, 1, props(b)});
        } else {
            const auto& syms = p.symbols.empty() ? std::vector<std::string>{} : p.symbols[size_t(k - 1) % p.symbols.size()];
            int frames = size_t(k - 1) < p.wheelFrames.size() ? p.wheelFrames[size_t(k - 1)]
                                                               : std::max<int>(int(syms.size()), p.answers[size_t(k - 1)]);
            frames = std::max(frames, 1);
            ClipDef& wheel = def("wheel", b.w, b.h);
            wheel.frames = frames;
            wheel.look = looks::wheel();
            for (int f = 1; f <= frames; ++f)
                wheel.look.frameCaptions.push_back(size_t(f - 1) < syms.size() ? syms[size_t(f - 1)] : std::to_string(f));
            // the stepping button: rests where code sends it, shows the pointing hand
            wheel.script(1, [](Clip& c) {
                c.stop();
                c.setButtonMode(true);
            });
            d.place({prefix + std::to_string(k), &wheel, 1, 1, props(b)});
        }
    }
    placeReward(d, p.reward, p.rewardBox, Box{p.box.w / 2 - 25, p.box.h / 2 - 10, 50, 50}, last);
    auto cfg = std::make_shared<LockPiece>(p);
    auto gatesHold = [](Game& gm, const LockPiece& cf) {
        for (auto& gt : cf.gates)
            if (!gm.var().isSet(gt)) return false;
        return true;
    };
    if (counter) {
        d.script(1, [cfg, gatesHold](Clip& c) {
            c.stop();
            auto* st = c.stateAs<LockState>();
            Game* gm = gameOf(c);
            st->counts->assign(cfg->answers.size(), 0);
            if (gm->var().isSet(cfg->solved)) {
                c.gotoAndStop("end");
                return;
            }
            ClipRef lockRef = c.ref();
            for (size_t k = 1; k <= cfg->answers.size(); ++k) {
                Clip* key = c.child("mc" + std::to_string(k));
                if (!key) continue;
                std::string fn = "mc" + std::to_string(k) + "fun";
                auto counts = st->counts;
                key->on(EventType::Click, fn, [cfg, gm, lockRef, counts, k, gatesHold](const Event& e) {
                    if (Clip* key = e.currentTarget.get()) key->gotoAndStop(2);
                    ++(*counts)[k - 1];
                    // checkfun: a deferred check still sets the solved flag after the lock is gone
                    auto checkfun = [cfg, gm, lockRef, counts, gatesHold] {
                        if (*counts != cfg->answers || !gatesHold(*gm, *cfg)) return;
                        gm->var().set(cfg->solved);
                        if (Clip* l = lockRef.get(); l && l->currentFrame() == 1) l->gotoAndPlay(2);
                    };
                    if (cfg->deferredCheck)
                        gm->later(251, checkfun);
                    else
                        checkfun();
                    gm->playSound("button");
                });
            }
        });
    } else {
        d.script(1, [cfg, gatesHold](Clip& c) {
            c.stop();
            auto* st = c.stateAs<LockState>();
            Game* gm = gameOf(c);
            st->arr.assign(1, 0);
            for (int a : cfg->answers) st->arr.push_back(a);
            st->leng = int(cfg->answers.size());
            if (gm->var().isSet(cfg->solved)) {
                c.gotoAndStop("end");
                return;
            }
            ClipRef lockRef = c.ref();
            for (int k = 1; k <= st->leng; ++k) {
                Clip* w = c.child("b" + std::to_string(k));
                if (!w) continue;
                w->setButtonMode(true);
                w->on(EventType::Press, "fun1", [cfg, gm, lockRef, gatesHold](const Event& e) {
                    Clip* lock = lockRef.get();
                    Clip* wheel = e.currentTarget.get();
                    if (!lock || !wheel || gm->var().isSet(cfg->solved)) return;
                    if (!cfg->silentPresses) gm->playSound("button");
                    if (wheel->currentFrame() < wheel->totalFrames()) wheel->gotoAndStop(wheel->currentFrame() + 1);
                    if (!gatesHold(*gm, *cfg)) return;
                    // check_fun
                    auto* st = lock->stateAs<LockState>();
                    for (int k = 1; k <= st->leng; ++k) {
                        Clip* w = lock->child("b" + std::to_string(k));
                        if (!w || w->currentFrame() != st->arr[size_t(k)]) return;
                    }
                    if (!cfg->spends.empty()) gm->remove_inv_item(cfg->spends);
                    gm->var().set(cfg->solved);
                    lock->gotoAndPlay(2);
                });
            }
        });
    }
    step(d, 2, [](Clip& c) { gameOf(c)->mouse_disable_fun(); });
    if (!p.silentOpening && last > 3) step(d, 3, [](Clip& c) { gameOf(c)->playSound("dooropen"); });
    if (on > 2) step(d, on, [](Clip& c) { gameOf(c)->mouse_enable_fun(); });
    restOpen(d, last, p.reward);
    return {p.name, &d, 1, 1, props(p.box)};
}

Placement LevelBuilder::click(const ClickPiece& p) {
    int last = std::max(p.frames, 2);
    ClipDef& d = def("click clip", p.box.w, p.box.h);
    d.frames = last;
    d.label("end", last);
    d.look = captionsFor(hasLook(p.look) ? p.look : looks::board(""), last, "", "...", "open");
    std::string hit = "hit" + std::to_string(p.hit);
    ClipDef& tap = def("tap area", p.tap.w, p.tap.h);
    tap.look = looks::hotspot("");
    tap.script(1, [](Clip& c) { c.setButtonMode(true); });
    Box tb = p.tap.w > 0 ? p.tap : Box{0, 0, p.box.w, p.box.h};
    d.place({hit, &tap, 1, 1, props(tb)});
    placeReward(d, p.reward, p.rewardBox, Box{p.box.w / 2 - 25, p.box.h / 2 - 25, 50, 50}, last);
    TapSound sound = p.sound;
    d.script(1, [hit, sound](Clip& c) {
        c.stop();
        Game* gm = gameOf(c);
        if (gm->var().isSet(hit)) {
            c.gotoAndStop("end");
            return;
        }
        Clip* t = c.child(hit);
        if (!t) return;
        ClipRef self = c.ref();
        t->on(EventType::Click, hit + "fun", [gm, hit, sound, self](const Event& e) {
            if (Clip* t = e.currentTarget.get()) t->off(EventType::Click, hit + "fun");
            gm->var().set(hit);
            if (Clip* s = self.get()) s->gotoAndPlay(2);
            if (sound == TapSound::OnTap) gm->playSound("dooropen");
        });
    });
    if (last > 2) {
        step(d, 2, [](Clip& c) { gameOf(c)->mouse_disable_fun(); });
        if (sound == TapSound::OnFrame3 && last > 3) step(d, 3, [](Clip& c) { gameOf(c)->playSound("dooropen"); });
        step(d, last - 1, [](Clip& c) { gameOf(c)->mouse_enable_fun(); });
    }
    restOpen(d, last, p.reward);
    return {p.name, &d, 1, 1, props(p.box)};
}

Placement LevelBuilder::strike(const StrikePiece& p) {
    int last = std::max(p.frames, 3);
    ClipDef& d = def("strike target", p.box.w, p.box.h);
    d.frames = last;
    d.label("end", last);
    // a target that is not broken open (a leaf laid in its hollow) names its own frames
    d.look = !p.look.frameCaptions.empty() ? p.look
                                           : captionsFor(hasLook(p.look) ? p.look : looks::board(""), last, "", "...", "broken");
    placeReward(d, p.reward, p.rewardBox, Box{p.box.w / 2 - 25, p.box.h / 2 - 25, 50, 50}, last);
    std::string flag = p.item + "_hitted";
    d.script(1, [flag](Clip& c) {
        c.stop();
        if (gameOf(c)->var().isSet(flag)) c.gotoAndStop("end");
    });
    step(d, 2, [](Clip& c) { gameOf(c)->mouse_disable_fun(); });
    for (int b : p.blowFrames)
        if (b > 1 && b < last) step(d, b, [](Clip& c) { gameOf(c)->playSound("dooropen"); });
    step(d, last - 1, [](Clip& c) { gameOf(c)->mouse_enable_fun(); });
    restOpen(d, last, p.reward);
    return {p.name, &d, 1, 1, props(p.box)};
}

Placement LevelBuilder::door(const DoorPiece& p) {
    int last = std::max(p.frames, 3);
    ClipDef& d = def("exit door", p.box.w, p.box.h);
    // "end" is a still picture after the last frame: showing it starts no escape
    d.frames = last + 1;
    d.label("end", last + 1);
    for (auto& [name, frame] : p.labels) d.label(name, frame);
    Look l = hasLook(p.look) ? p.look : looks::door("exit door");
    d.look = captionsFor(l, last + 1, "", "opening...", "open");
    d.look.frameCaptions[size_t(last) - 1] = "open";
    std::vector<Box> slots = p.slotBoxes.empty()
                                 ? rowOf(int(p.slots.size()), {0, 0, p.box.w, p.box.h}, std::min(50.0, p.box.w / 3))
                                 : p.slotBoxes;
    for (size_t k = 0; k < p.slots.size(); ++k) {
        ClipDef& s = def("slot");
        s.look = looks::slot(p.slots[k]);
        s.script(1, [](Clip& c) { c.setMouseEnabled(false); });
        Box b = k < slots.size() ? slots[k] : Box{0, 0, 40, 40};
        d.place({p.slots[k], &s, 1, last + 1, props(b)});
    }
    auto cfg = std::make_shared<DoorPiece>(p);
    d.script(1, [cfg](Clip& c) {
        c.stop();
        Game* gm = gameOf(c);
        size_t cc = 0;
        for (auto& s : cfg->slots) {
            if (!gm->var().isSet(s + "_hitted")) {
                if (Clip* k = c.child(s)) k->setVisible(false);
            } else {
                ++cc;
            }
        }
        c.setNum("leng", double(cfg->slots.size()));
        c.setNum("cc", double(cc));
        if (cfg->jumpWhenFull && cc == cfg->slots.size()) c.gotoAndStop("end");
    });
    step(d, std::max(2, p.pointerOff), [cfg](Clip& c) {
        Game* gm = gameOf(c);
        gm->mouse_disable_fun();
        if (cfg->hidesBack)
            if (Clip* b = gm->ctl("back_btn")) b->setVisible(false);
    });
    if (p.winFrame > 1) step(d, p.winFrame, [](Clip& c) { gameOf(c)->playSound("win"); });
    // The pointer comes back with the escape timer, never before it: leaving the view
    // between the two would lose the escape for good.
    step(d, last, [](Clip& c) {
        c.stop();
        Game* gm = gameOf(c);
        gm->later(1500, [gm] { gm->gover_fun(); });
        gm->mouse_enable_fun();
    });
    d.script(last + 1, [](Clip& c) { c.stop(); });
    return {p.name, &d, 1, 1, props(p.box)};
}

Placement LevelBuilder::link(const LinkPiece& p) {
    ClipDef& d = def("link button", p.box.w, p.box.h);
    d.look = hasLook(p.look) ? p.look : looks::button("Our games", 0x3d6fb6);
    d.autoPlay = false;
    int page = p.page;
    LevelRuntime* rtp = &rt;
    d.script(1, [page, rtp](Clip& c) {
        c.setButtonMode(true);
        c.on(EventType::Press, "moregameclickfun", [page, rtp](const Event&) {
            auto pages = rtp->p.settings.list("siblingStorePages");
            if (page >= 0 && size_t(page) < pages.size()) rtp->p.links->open(pages[size_t(page)]);
        });
    });
    return {p.name, &d, 1, 1, props(p.box)};
}

}  // namespace esc::rt
