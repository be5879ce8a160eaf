#pragma once
// Connectivity: monitors that probe the probe address on a worker thread, network-change
// events from the kernel, and the connectivity notice `netcheck` that follows them.
// Everything here except the probing itself runs on the main thread, inside poll().
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/settings.h"
#include "platform/trace.h"

namespace esc::hub {

// Probes one address on a thread of its own: at once, then every pollMs (0: once). A probe
// succeeds when the server answers a HEAD request with any HTTP status within timeoutMs.
// The thread queues a report on the first result and on every change; poll() hands them over.
class ConnectivityMonitor {
public:
    ConnectivityMonitor(std::string url, int pollMs, int timeoutMs);
    ~ConnectivityMonitor();  // stops the thread and waits for it
    ConnectivityMonitor(const ConnectivityMonitor&) = delete;
    ConnectivityMonitor& operator=(const ConnectivityMonitor&) = delete;

    void start();
    void stop();  // asks the thread to end (a probe under way is cut short) and returns at once
    bool finished() const;  // the thread has ended (or never started)

    // Main thread: takes each queued report in turn, sets available() from it and calls
    // onStatus. Returns the number of reports delivered.
    int poll();
    bool reportWaiting() const;  // a report is queued for poll()
    // As of the last report delivered by poll(); none before the first.
    std::optional<bool> available() const { return available_; }
    const std::string& url() const { return url_; }

    std::function<void(ConnectivityMonitor&)> onStatus;
    // Called on the monitor's thread once it has queued a report; set before start().
    std::function<void()> onQueued;

private:
    void run(std::stop_token st);

    std::string url_;
    int pollMs_, timeoutMs_;
    std::optional<bool> available_;
    mutable std::mutex m_;
    std::condition_variable_any cv_;
    std::deque<bool> reports_;
    bool finished_ = true;
    std::jthread worker_;
};

// Network changes: links and addresses that come and go, read without blocking from a
// netlink route socket (or, for tests, from any datagram socket that carries the same
// messages).
class NetworkChanges {
public:
    static NetworkChanges openNetlink(Trace& trace);  // none on failure, with a trace line
    NetworkChanges() = default;
    explicit NetworkChanges(int fd) : fd_(fd) {}  // takes the descriptor over
    ~NetworkChanges();
    NetworkChanges(NetworkChanges&& o) noexcept : fd_(o.fd_) { o.fd_ = -1; }
    NetworkChanges& operator=(NetworkChanges&& o) noexcept;

    // Reads everything pending; true when it held a change of a link or an address.
    bool changed();
    bool open() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

class Connectivity {
public:
    struct Options {
        int pollMs = 30000;    // a lost connection shows without waiting for a network change
        int timeoutMs = 5000;
    };
    // The probe address is the setting "probeAddress", read by each new monitor.
    Connectivity(const Settings& settings, Trace& trace, Options options, NetworkChanges changes);
    Connectivity(const Settings& settings, Trace& trace);  // default options, the netlink socket
    ~Connectivity();  // stops every monitor and waits for their threads

    // Set by the screens: shows (true) or hides (false) the connectivity notice `netcheck`.
    std::function<void(bool visible)> showNetcheck;

    // A new monitor for the probe address becomes the newest and starts; the one before
    // is stopped, and its reports not yet delivered are dropped.
    void monitorConnection();
    void onNetworkChange();  // trace "network change", then monitorConnection
    // Follows the newest monitor's availability: hides or shows netcheck with its trace.
    void announceStatus();

    // Main thread, every frame or from a stage timer: network changes first, then the
    // newest monitor's reports, each followed by announceStatus.
    void poll();
    // When poll next has work, on the clock of lastPollMs (the time of the last poll): at once
    // (lastPollMs) while a report waits; a second after the last poll while network changes are
    // watched (nothing wakes anyone when the socket has news); else never (infinity).
    double nextPoll(double lastPollMs) const;
    static constexpr double kChangesEveryMs = 1000;
    // Any thread: a monitor queued a report for poll. Set before the first monitorConnection.
    std::function<void()> onReport;

    const ConnectivityMonitor* monitor() const { return monitor_.get(); }  // the newest
    uint64_t monitorsStarted() const { return started_; }
    size_t runningThreads() const;  // the newest and stopped ones not yet ended

private:
    const Settings& settings_;
    Trace& trace_;
    Options options_;
    NetworkChanges changes_;
    std::unique_ptr<ConnectivityMonitor> monitor_;
    std::vector<std::unique_ptr<ConnectivityMonitor>> stopping_;
    uint64_t started_ = 0;
};

}  // namespace esc::hub
