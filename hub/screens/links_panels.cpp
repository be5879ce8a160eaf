// Outbound links: video links, sibling store pages, the more-games and share panels, mail.
#include "hub/screens/hub.h"
#include "hub/screens/kit.h"
#include "hub/screens/outbound.h"

namespace esc::hub {

namespace {

// One video button's address. The button's frame script fills it from the "videoLinks" setting and
// playButtonClicked reads it back at the click; it stays empty when the setting lists fewer
// addresses than there are buttons.
struct VideoLinkState : ClipState {
    std::string videoURL;
};

// An index past the end gives "" instead of an error, and the callers take "" to mean that there
// is no link. With three addresses in the list, i = 2 gives the last one and i = 3 gives "".
std::string nth(const Settings& s, const char* key, size_t i) {
    auto list = s.list(key);
    return i < list.size() ? list[i] : std::string();
}

}  // namespace

// Defines the clips and places them on m. The click handlers are attached inside the frame
// scripts, because they need the live clip and its Hub, and a script that finds no Hub returns
// before attaching any.
void Hub::buildLinkDefs(Kit& k, ClipDef& m) {
    // The more-games panel: the eight video links and the four sibling games' pages.
    ClipDef& more = k.panel("more-games panel", 640, 380);
    k.placeLabel(more, "ad_trans_text", at(20, 12, 400, 36), 22, 0xf2c94c);
    more.place({"close_bt", &k.button("close_trans", 120, 36, 0x8f2f2f), 1, 1, at(504, 12, 120, 36)});
    for (int i = 0; i < 8; ++i) {
        ClipDef& v = k.def("video link", 136, 70);
        v.look = drawn(box(0x3a4a62, 0x9ab0d0), "hub/card", true);
        k.placeLabel(v, "video_trans", at(0, 6, 136, 28), 16);
        v.place({"film_pic", &k.picture("hub/film", 34, 26), 1, 1, at(30, 38, 34, 26)});
        v.place({"number", &k.text(std::to_string(i + 1), 56, 30, 20), 1, 1, at(66, 36, 56, 30)});
        v.makeState = [] { return std::make_unique<VideoLinkState>(); };
        // i is captured by value, as the script runs after this loop has ended. The Hub pointer is
        // taken from the clip at that time, so the definition itself holds none.
        v.script(1, [i](Clip& c) {
            c.stop();
            Hub* h = hubOf(c);
            if (!h) return;
            h->applyLanguage(c);
            // The address is looked up once, when this script runs, and kept in the clip's own
            // state, so one click handler can serve all eight buttons.
            if (auto* st = c.stateAs<VideoLinkState>()) st->videoURL = nth(h->p.settings, "videoLinks", size_t(i));
            c.setButtonMode(true);
            c.on(EventType::Click, "playButtonClicked", [h](const Event& e) {
                if (Clip* self = e.currentTarget.get()) h->playButtonClicked(*self);
            });
        });
        // Four to a row, with i / 4 as an integer division. For i = 5 the column is 1 and the row
        // 1, so the button stands at x = 20 + 152 = 172, y = 64 + 84 = 148. The last column ends
        // at 20 + 456 + 136 = 612, inside the panel's 640.
        more.place({"videoLink" + std::to_string(i + 1), &v, 1, 1, at(20 + (i % 4) * 152.0, 64 + (i / 4) * 84.0, 136, 70)});
    }
    for (int i = 0; i < 4; ++i) {
        ClipDef& b = k.def("link button", 136, 70);
        b.look = drawn(box(0x2f8f4e, 0x12381e), "hub/card", true);
        k.placeLabel(b, "othergame_trans", at(0, 6, 136, 28), 16);
        b.place({"pad_pic", &k.picture("hub/gamepad", 40, 26), 1, 1, at(26, 38, 40, 26)});
        // The sibling pages are lettered A to D, to tell them from the numbered videos.
        b.place({"letter", &k.text(std::string(1, char('A' + i)), 56, 30, 20), 1, 1, at(66, 36, 56, 30)});
        b.script(1, [i](Clip& c) {
            c.stop();
            Hub* h = hubOf(c);
            if (!h) return;
            h->applyLanguage(c);
            c.setButtonMode(true);
            // i counts from 0 and is the index into the "siblingStorePages" setting, so linkbtn1
            // opens the first entry.
            c.on(EventType::Press, "moregameclickfun", [h, i](const Event&) { h->moregameclickfun(i); });
        });
        // The second video row ends at 64 + 84 + 70 = 218, so a row at 260 stays clear of it.
        more.place({"linkbtn" + std::to_string(i + 1), &b, 1, 1, at(20 + i * 152.0, 260, 136, 70)});
    }
    more.script(1, [](Clip& c) {
        c.stop();
        c.setVisible(false);  // whatever the layout says
        Hub* h = hubOf(c);
        if (!h) return;
        h->applyLanguage(c);
        h->p.trace("moregamespanel language " + h->langstr);
        if (Clip* x = c.child("close_bt"))
            x->on(EventType::Press, "close_btFun", [h](const Event& e) {
                // The button's parent is the panel it sits in. Passing that parent on lets
                // close_btFun serve both panels without knowing their names.
                if (Clip* b = e.currentTarget.get(); b && b->parent()) h->close_btFun(*b->parent());
            });
    });

    ClipDef& share = k.panel("share panel", 520, 250);
    k.placeLabel(share, "connecting", at(20, 12, 300, 36), 22, 0xf2c94c);
    share.place({"close_bt", &k.button("close_trans", 120, 36, 0x8f2f2f), 1, 1, at(384, 12, 120, 36)});
    // Each row fills either label, a key handed to placeLabel, or caption, a fixed text for names
    // that read the same in every language. The other one is "", not null, because the loop below
    // looks at its first character.
    struct Icon {
        const char *name, *label, *caption, *art;
    };
    const Icon icons[] = {{"gmailIcon", "mail_trans", "", "hub/mail"},
                          {"facebookIcon", "", "Facebook", "hub/chat"},
                          {"twitterIcon", "", "Twitter", "hub/bird"},
                          {"blogicon", "blog_trans", "", "hub/pen"},
                          {"playlink", "store_trans", "", "hub/bag"}};
    for (int i = 0; i < 5; ++i) {
        // the picture above, its name below
        ClipDef& d = k.def("share icon", 88, 88);
        d.look = drawn(box(0x3d6fb6, 0x1c2a3a), "hub/card", true);
        d.place({"icon_pic", &k.picture(icons[i].art, 48, 44), 1, 1, at(20, 8, 48, 44)});
        if (*icons[i].label) k.placeLabel(d, icons[i].label, at(0, 56, 88, 28), 14);
        else d.place({"name_txt", &k.text(icons[i].caption, 88, 28, 14), 1, 1, at(0, 56, 88, 28)});
        k.holder(d, true);
        // The capture copies the script already in scripts[0] before script(1, ...) is called, and
        // the new script runs that copy first. scripts[0] therefore has to exist by this line,
        // which is why this comes after holder.
        d.script(1, [inner = d.scripts[0]](Clip& c) {
            inner(c);
            c.setButtonMode(true);
        });
        // name is what the panel's script looks up in its bind calls, so a renamed icon has to be
        // renamed there too. The fifth icon ends at 20 + 392 + 88 = 500 of the panel's 520.
        share.place({icons[i].name, &d, 1, 1, at(20 + i * 98.0, 100, 88, 88)});
    }
    share.script(1, [](Clip& c) {
        c.stop();
        c.setVisible(false);
        Hub* h = hubOf(c);
        if (!h) return;
        h->applyLanguage(c);
        if (Clip* x = c.child("close_bt"))
            x->on(EventType::Press, "close_btFun", [h](const Event& e) {
                if (Clip* b = e.currentTarget.get(); b && b->parent()) h->close_btFun(*b->parent());
            });
        // bind itself refers to c and h by reference, which is fine while the script runs. The
        // click handler outlives the script, so it copies h and fn. An icon that is not found is
        // skipped.
        auto bind = [&](const char* name, void (Hub::*fn)()) {
            if (Clip* i = c.child(name)) i->on(EventType::Click, "share", [h, fn](const Event&) { (h->*fn)(); });
        };
        bind("gmailIcon", &Hub::openEmailClient);
        bind("facebookIcon", &Hub::openFacebookPage);
        bind("twitterIcon", &Hub::openTwitterPage);
        bind("blogicon", &Hub::openBlogPage);
        bind("playlink", &Hub::openAppPage);
    });

    ClipDef& moreBt = k.button("more", 150, 36, 0x3d6fb6, 16);
    // As with the share icons, the button's own script is kept and run first, then the press
    // handler is added.
    moreBt.script(1, [inner = moreBt.scripts[0]](Clip& c) {
        inner(c);
        Hub* h = hubOf(c);
        c.setButtonMode(true);
        if (h) c.on(EventType::Press, "adFun", [h](const Event&) { h->adFun(); });
    });
    ClipDef& shareBt = k.button("connecting", 120, 36, 0x3d6fb6, 16);
    shareBt.script(1, [inner = shareBt.scripts[0]](Clip& c) {
        inner(c);
        Hub* h = hubOf(c);
        c.setButtonMode(true);
        if (h) c.on(EventType::Press, "shareFun", [h](const Event&) { h->shareFun(); });
    });
    // On the main page at its foot, on the level map in the header's second row.
    m.place({"moregames_btn", &moreBt, kMainPageFrame, kMainPageFrame, at(40, 420, 170, 44)});
    m.place({"share_btn", &shareBt, kMainPageFrame, kMainPageFrame, at(590, 420, 170, 44)});
    // The level map uses the same definitions and instance names as the main page, at other
    // positions. The handlers come with the definition, so neither screen needs wiring of its own.
    m.place({"moregames_btn", &moreBt, kLevelFrame, kLevelFrame, at(20, 54, 150, 36)});
    m.place({"share_btn", &shareBt, kLevelFrame, kLevelFrame, at(186, 54, 120, 36)});
    // one of each per screen, so that the level map's are built in the language chosen
    for (int f : {kMainPageFrame, kLevelFrame}) {
        // f given as both first and last frame keeps each panel to its own screen. Both carry the
        // same name, so adFun and shareFun need not know which screen is showing.
        m.place({"moregamespanel", &more, f, f, at(80, 50, 640, 380)});
        m.place({"sharepanel", &share, f, f, at(140, 110, 520, 250)});
    }
}

void Hub::openLink(const std::string& url) { p.links->open(url); }

// Does nothing when the clip has no VideoLinkState or its address is empty.
void Hub::playButtonClicked(Clip& videoLink) {
    if (auto* st = videoLink.stateAs<VideoLinkState>(); st && !st->videoURL.empty()) openLink(st->videoURL);
}

// page counts from 0. A page the setting does not list comes back from nth as "" and is not
// opened.
void Hub::moregameclickfun(int page) {
    std::string url = nth(p.settings, "siblingStorePages", size_t(page));
    if (!url.empty()) openLink(url);
}

// The panel is already in place, hidden by its own frame script, so opening it only means making
// it visible.
void Hub::adFun() {
    if (Clip* panel = find("moregamespanel")) panel->setVisible(true);
}

void Hub::shareFun() {
    if (Clip* panel = find("sharepanel")) panel->setVisible(true);
}

void Hub::close_btFun(Clip& panel) { panel.setVisible(false); }

void Hub::openEmailClient() {
    openLink(mailLink(p.settings.str("mailRecipient"), "Hello", "I'm contacting you from the app."));
}
// This address and the three below are read from the settings at each click, unlike the video
// addresses, which are kept in the clips.
void Hub::openFacebookPage() { openLink(p.settings.str("profilePage")); }
void Hub::openTwitterPage() { openLink(p.settings.str("socialPage")); }
void Hub::openBlogPage() { openLink(p.settings.str("blogPage")); }
void Hub::openAppPage() { openLink(p.settings.str("developerPageShare")); }

}  // namespace esc::hub
