/*
 * Wires the shared services together: sound follows the stage's clock, and a cancelled scope's
 * sounds stop.
 */
#include "platform/platform.h"

namespace esc {

// Settings is declared before stage, so its frame rate can be read here.
Platform::Platform(Settings s, bool desktopLinks)
    : settings(std::move(s)), stage(trace, settings.num("frameRate")), sound(std::make_unique<SoundService>()) {
    if (desktopLinks)
        links = std::make_unique<DesktopLinkOpener>(trace);
    else
        links = std::make_unique<LinkOpener>(trace);
    sound->setClock([this] { return stage.now(); });
    stage.onScopeCancelled([this](ScopeId s) { sound->stopScope(s); });
}

}  // namespace esc
