#pragma once
// What input scripts drive: one level alone, or the hub with its services. The executable
// and the soak tool start them the same way, so a run of one replays in the other.
#include <memory>
#include <optional>
#include <string>

#include "hub/screens/hub.h"
#include "platform/loader.h"
#include "platform/platform.h"
#include "platform/script.h"

namespace esc {

// The folder of the running executable, where the game is installed; "." when unknown.
std::string exeDir();

// A level run alone: the stage holds the package root and nothing else.
class LevelHost : public ScriptHost {
public:
    std::shared_ptr<LoadedPackage> pkg;
    std::string error;
    Clip* game() const { return pkg && pkg->root ? pkg->root->child("gameMc") : nullptr; }
    std::string label() override;
    std::string screen() override { return ""; }
    std::optional<bool> flag(const std::string& name) override;
};

// Loads the level onto the stage and runs it until its title screen is wired; false, with
// host.error, when it does not load.
bool startLevel(Platform& p, PackageLoader& loader, LevelHost& host, int level);

// The hub: its screens, with a level loaded into its level host.
class HubHost : public ScriptHost {
public:
    hub::Hub* hub = nullptr;
    std::string label() override;
    std::string screen() override { return hub->screen(); }
    std::optional<bool> flag(const std::string& name) override;
    std::optional<long> coins() override { return long(hub->progress.coinPoint); }
    bool exited() override { return hub->exitRequested; }
};

// The hub and what it owns, started: the progress record read from p.dataDir, today from
// todayNumber() unless a fixed day is given (benches and tests). Without a connectivity
// monitor the notice never shows.
struct HubSession {
    HubSession(Platform& p, PackageLoader& loader, hub::Connectivity* net, int today = hub::todayNumber());
    hub::HubProgress progress;
    hub::AdService ads;
    hub::AdCycle cycle;
    hub::Hub hub;
    HubHost host;
};

}  // namespace esc
