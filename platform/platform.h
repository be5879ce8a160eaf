#pragma once
// The services a host and its packages share: trace, settings, stage, sound, links.
#include <memory>
#include <string>

#include "platform/links.h"
#include "platform/settings.h"
#include "platform/sound.h"
#include "platform/stage.h"
#include "platform/trace.h"

namespace esc {

struct Platform {
    // desktopLinks: links really open (xdg-open); otherwise they are only recorded.
    explicit Platform(Settings s = Settings(), bool desktopLinks = false);
    Trace trace;
    Settings settings;
    Stage stage;
    std::unique_ptr<SoundService> sound;
    std::unique_ptr<LinkOpener> links;
    std::string installDir;  // the folder of the executable
    std::string packagesDir;
    std::string artDir;  // the art files (art/), drawn only in the window
    std::string dataDir;
};

}  // namespace esc
