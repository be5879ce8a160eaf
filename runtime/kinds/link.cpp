// Link button: opens a sibling game's store page on a press.
#include "runtime/kinds/kind.h"

namespace esc::rt {

using namespace kind;

Placement LevelBuilder::link(const LinkPiece& p) {
    ClipDef& d = def("link button", p.box.w, p.box.h);
    d.look = hasLook(p.look) ? p.look : looks::button("Our games", 0x3d6fb6);
    d.autoPlay = false;
    int page = p.page;
    // The handlers copy the page number and this pointer, not the piece, so the runtime must
    // outlive every clip built from the definition.
    LevelRuntime* rtp = &rt;
    d.script(1, [page, rtp](Clip& c) {
        c.setButtonMode(true);
        c.on(EventType::Press, "moregameclickfun", [page, rtp](const Event&) {
            auto pages = rtp->p.settings.list("siblingStorePages");
            // An index outside the setting's list opens nothing: with two pages listed, page 2 is
            // ignored. The check below has no settings to compare with, so the bound is tested
            // here.
            if (page >= 0 && size_t(page) < pages.size()) rtp->p.links->open(pages[size_t(page)]);
        });
    });
    return {p.name, &d, 1, 1, props(p.box)};
}

namespace kind {

void check(Checker&, const std::string&, const LinkPiece&) {}

}  // namespace kind

}  // namespace esc::rt
