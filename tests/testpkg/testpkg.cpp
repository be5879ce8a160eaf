// A tiny level package for the platform's own end-to-end tests: a title, a button and a view.
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "platform/package.h"
#include "platform/platform.h"

namespace {

using namespace esc;

// Builds a small level package and exports it through one C function that hands out a table with
// create and destroy. Creating the package defines a button, a two-frame game clip and a root,
// then puts the root on the stage. Pressing the button moves the game to p1, whose script sets the
// flag reported as "seen". Compile-time switches turn the same source into packages that abort on
// play, throw on creation, report another interface or level, or lack the entry.
Look box(uint32_t fill, const std::string& caption = "") {
    Look l;
    l.shape = Shape::Rect;
    l.fill = Color::rgb(fill);
    l.caption = caption;
    return l;
}

class TestPackage : public PackageInstance {
public:
    explicit TestPackage(const PackageHost& host) : host_(host) {
        // The scripts below capture this reference and the object's own address, so the platform
        // must outlive the clips and the package must not be moved or copied.
        Platform& p = *host.platform;
        button_.kind = "button";
        button_.width = 120;
        button_.height = 40;
        button_.look = box(0x3366cc, "play");

        game_.kind = "game";
        game_.width = 800;
        game_.height = 480;
        // The labels must agree with the script numbers below: p1 is frame 2, where the flag is
        // set.
        game_.label("start", 1).label("p1", 2);
        game_.place({"playbtn", &button_, 1, 1, at(340, 220)});
        Props txt = at(300, 100, 200, 30);
        // The button's definition serves again as a text box, with a look of its own in place of
        // the blue one.
        txt.hasLook = true;
        txt.look = box(0xffffff, "");
        game_.place({"msg", &button_, 2, 2, txt});
        game_.script(1, [this, &p](Clip& g) {
            g.stop();
            Clip* b = g.child("playbtn");
            b->on(EventType::Press, "goto_play", [this, &p](const Event&) {
#ifdef TEST_ABORT_ON_PLAY
                std::abort();  // a fault for the soak to find
#endif
                p.sound->play("button", 1, 1, host_.scope);
                // Looked up at the moment of the press and skipped if the root has no such child.
                if (Clip* gm = root_->child("gameMc")) gm->gotoAndStop("p1");
            });
        });
        game_.script(2, [this, &p](Clip& g) {
            g.stop();
            flag_ = true;
            p.trace("test package: view p1");
            g.child("msg")->setText("hello");
        });

        rootDef_.kind = "root";
        rootDef_.width = 800;
        rootDef_.height = 480;
        rootDef_.place({"gameMc", &game_, 1, 1, at(0, 0)});
        rootDef_.script(1, [](Clip& r) { r.stop(); });
        // Comes last, once every definition and script that the root leads to is in place.
        root_ = p.stage.create(rootDef_, "root", host.scope);
    }
    ClipPtr root() override { return root_; }
    // Gives 1 or 0 for "seen" and -1 for a name that it does not know.
    int flag(const std::string& name) const override { return name == "seen" ? (flag_ ? 1 : 0) : -1; }

private:
    PackageHost host_;
    // Placements hold the addresses of these definitions, so they live as long as the package.
    ClipDef button_, game_, rootDef_;
    ClipPtr root_;
    bool flag_ = false;
};

PackageInstance* create(const PackageHost& host, std::string*) {
#ifdef TEST_CREATE_THROWS
    (void)host;
    throw std::runtime_error("the room is on fire");
#else
    return new TestPackage(host);
#endif
}
// Pairs with the new in create, so that allocation and release both happen inside the package.
void destroy(PackageInstance* p) { delete p; }

#ifndef TEST_INTERFACE
#define TEST_INTERFACE kPackageInterface
#endif
#ifndef TEST_BUILT_AS
#define TEST_BUILT_AS TEST_LEVEL
#endif
const PackageEntry kEntry{TEST_INTERFACE, TEST_BUILT_AS, "test package", &create, &destroy};

}  // namespace

#ifndef TEST_NO_ENTRY
// C linkage keeps the name unmangled, so that it can be looked up by its plain text.
extern "C" const esc::PackageEntry* escape_package_entry() { return &kEntry; }
#else
// Gives the library a symbol, but not the one that a loader asks for.
extern "C" int unrelated_symbol() { return kEntry.interfaceVersion; }
#endif
