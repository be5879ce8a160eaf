/*
 * Sets up a level on its own stage and lets tests drive it through scripts, direct calls to the
 * game or plain ticks. The constructor puts the counting sound service in place before it creates
 * the package, then adds the root to the stage and ticks twice. Queries read the bar, the flags
 * and the sound log as they stand. A sound mark is an index into that log, so it has to be taken
 * before the action under test.
 */
#include "tests/runtime/room.h"

#include <sstream>
#include <stdexcept>

namespace esc::rt::test {

int VoiceCount::liveNamed(const std::string& name) const {
    int n = 0;
    for (auto& [id, nm] : live) n += nm == name;
    return n;
}

Room::Room(LevelData d) : data(std::move(d)) {
    auto vc = std::make_unique<VoiceCount>();
    // A plain pointer is kept because the platform takes over ownership in the next step.
    voices = vc.get();
    p.sound = std::move(vc);
    p.sound->setClock([this] { return p.stage.now(); });
    std::string err;
    pkg.reset(createLevel(PackageHost{&p, p.stage.newScope(), 1}, data, &err));
    if (!pkg) throw std::runtime_error("level refused: " + err);
    p.stage.root().addChild(pkg->root());
    gm = static_cast<LevelPackage*>(pkg.get())->game();
    tick(2);
}

Room::~Room() {
    // The root leaves the stage before the package that made it is destroyed.
    if (pkg && pkg->root()) pkg->root()->removeFromParent();
    pkg.reset();
}

std::string Room::label() { return game().currentLabel(); }

std::optional<bool> Room::flag(const std::string& name) {
    int f = pkg->flag(name);
    // A negative answer means the flag is not declared, which is different from a declared flag
    // that is clear.
    if (f < 0) return std::nullopt;
    return f == 1;
}

std::string Room::run(const std::string& script) {
    ScriptError err;
    auto s = parseScriptText(script, "inline", err);
    if (!s) return err.message;
    std::ostringstream out;
    ScriptRunner r(p, *this, out);
    std::string msg;
    return r.run(*s, msg) == 0 ? std::string() : msg;
}

void Room::toP1() {
    std::string m = run("tap playbtn\ntap nextbtn\nwait 100\nexpect label p1");
    if (!m.empty()) throw std::runtime_error(m);
}

void Room::go(int view) {
    gm->gotoView(view);
    tick();
}

void Room::tick(int n) {
    for (int i = 0; i < n; ++i) p.stage.tick();
}

void Room::wait(double ms) {
    // Runs every tick due up to and including the target time; the small margin keeps rounding
    // from dropping a tick that falls exactly on it.
    double target = p.stage.now() + ms;
    while (p.stage.nextTickTime() <= target + 1e-9) p.stage.tick();
}

Clip* Room::inStrip(const std::string& name) {
    Clip* s = strip();
    if (!s) return nullptr;
    // Child 0 is not an item: the strip has it even when the bar is empty.
    for (size_t i = 1; i < s->numChildren(); ++i)
        if (s->childAt(i)->name() == name) return s->childAt(i);
    return nullptr;
}

std::vector<std::string> Room::bar() {
    std::vector<std::string> out;
    // Slot 0 is skipped as in the strip, and empty slots are passed over.
    for (size_t i = 1; i < gm->invArr.size(); ++i)
        if (Clip* c = gm->invArr[i].get()) out.push_back(c->name());
    return out;
}

std::vector<std::string> Room::soundsSince(size_t m) const {
    std::vector<std::string> out;
    auto& calls = p.sound->calls();
    for (size_t i = m; i < calls.size(); ++i)
        if (!calls[i].name.empty()) out.push_back(calls[i].name);
    return out;
}

int Room::count(const std::string& sound, size_t since) const {
    int n = 0;
    for (auto& s : soundsSince(since)) n += s == sound;
    return n;
}

ViewRow& viewOf(LevelData& d, int view) {
    for (auto& r : d.views)
        if (r.view == view) return r;
    throw std::runtime_error("no view p" + std::to_string(view));
}

}  // namespace esc::rt::test
