#pragma once
// Input scripts: tap, drag, wait and expect, one command a line. The same scripts drive
// the headless game in tests and the game in its window.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace esc {

struct ScriptCommand {
    enum Kind {
        Tap,
        Press,
        Move,
        Release,
        Drag,
        KeyBack,
        Wait,
        Frames,
        ExpectLabel,
        ExpectScreen,
        ExpectFlag,
        ExpectVisible,
        ExpectHidden,
        ExpectFrame,
        ExpectText,
        ExpectSound,
        ExpectTrace,
        ExpectLink,
        ExpectCoins,
        Shot,
        Dump,
    } kind;
    std::string a, b;  // names, texts
    double n = 0;      // ms, frames, frame number, coins; for flags 1 set, 0 clear
    std::string file;
    int line = 0;
};

struct Script {
    std::vector<ScriptCommand> commands;
};

struct ScriptError {
    std::string message;  // "FILE:LINE: problem"
};

// Reads a script whole, with its includes (paths relative to the including script).
std::optional<Script> parseScript(const std::string& file, ScriptError& err);
std::optional<Script> parseScriptText(const std::string& text, const std::string& file, ScriptError& err);

// What a script asks of the running game beyond the stage.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    virtual std::string label() = 0;   // the loaded level's game clip label, else the host's screen
    virtual std::string screen() = 0;  // the host's screen
    virtual std::optional<bool> flag(const std::string& name) = 0;  // none: no level or undeclared
    virtual std::optional<long> coins() { return std::nullopt; }
    virtual void afterTick() {}  // the window draws and keeps its events flowing here
    virtual bool exited() { return false; }  // the game asked to end: the script stops there
};

// A host that passes every question to another, for wrappers that add work after each tick.
class ForwardingHost : public ScriptHost {
public:
    explicit ForwardingHost(ScriptHost& inner) : inner_(inner) {}
    std::string label() override { return inner_.label(); }
    std::string screen() override { return inner_.screen(); }
    std::optional<bool> flag(const std::string& name) override { return inner_.flag(name); }
    std::optional<long> coins() override { return inner_.coins(); }
    void afterTick() override { inner_.afterTick(); }
    bool exited() override { return inner_.exited(); }

protected:
    ScriptHost& inner_;
};

class ScriptRunner {
public:
    ScriptRunner(Platform& p, ScriptHost& host, std::ostream& out) : p_(p), host_(host), out_(out) {}
    // 0: ran to its end; 1: an expectation failed or a clip was missing (message set).
    int run(const Script& s, std::string& message);
    // The same one command at a time: begin() once (it marks where sounds, trace lines and
    // links count from), then runCommand for each.
    void begin();
    int runCommand(const ScriptCommand& c, std::string& message);

private:
    void step();
    bool centreOf(const ScriptCommand& c, const std::string& name, double& x, double& y, std::string& msg);
    void moveTo(double x, double y);
    Platform& p_;
    ScriptHost& host_;
    std::ostream& out_;
    size_t soundMark_ = 0, traceMark_ = 0, linkMark_ = 0;
};

// The display tree as text: names, frames, visibility, bounds.
void dumpTree(Clip& root, std::ostream& out);

}  // namespace esc
