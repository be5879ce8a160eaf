/*
 * Answers whether the internet can be reached and tells the interface when that changes. A worker
 * thread sends HEAD requests through a libcurl loaded at run time and queues a result when it
 * differs from the one before; the main thread drains that queue in poll() and turns each report
 * into a notice and a trace line. A kernel netlink socket, read in the same poll, causes the
 * current monitor to be replaced by a fresh one. The mutex in each monitor guards the report queue
 * and the finished flag, the state its two threads share. Replaced monitors are kept aside until
 * their threads end, so the main thread need not wait for a probe.
 */
#include "hub/connectivity.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <limits>

#include <curl/curl.h>
#include <dlfcn.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

namespace esc::hub {

namespace {

// libcurl is opened with the first probe, not with the program: the first screen needs none of
// it, and it brings some thirty libraries (TLS, LDAP, Kerberos) along.
struct CurlApi {
    CURLcode (*global_init)(long);
    CURL* (*easy_init)();
    void (*easy_reset)(CURL*);
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_perform)(CURL*);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    void (*easy_cleanup)(CURL*);
};

template <class F> bool symbol(void* lib, const char* name, F& into) {
    into = reinterpret_cast<F>(dlsym(lib, name));
    return into != nullptr;
}

// Null when the library is not there: every probe then fails.
const CurlApi* curl() {
    // Opened and initialised once, from the main thread (global init is not thread-safe in
    // every libcurl build), before any worker probes.
    static const CurlApi* api = []() -> const CurlApi* {
        // RTLD_NOW resolves everything here, so an unusable library shows up as a null handle now
        // and not in the middle of a probe. The table is static because the returned pointer is
        // kept for the life of the program.
        void* lib = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        static CurlApi a;
        if (!lib || !symbol(lib, "curl_global_init", a.global_init) || !symbol(lib, "curl_easy_init", a.easy_init) ||
            !symbol(lib, "curl_easy_reset", a.easy_reset) || !symbol(lib, "curl_easy_setopt", a.easy_setopt) ||
            !symbol(lib, "curl_easy_perform", a.easy_perform) || !symbol(lib, "curl_easy_getinfo", a.easy_getinfo) ||
            !symbol(lib, "curl_easy_cleanup", a.easy_cleanup))
            return nullptr;
        a.global_init(CURL_GLOBAL_DEFAULT);
        return &a;
    }();
    return api;
}

// libcurl takes any count other than the full size as a write error and aborts the transfer, so
// the callback claims to have consumed everything.
size_t discard(char*, size_t size, size_t n, void*) { return size * n; }

// A non-zero return makes libcurl abort the transfer, which is how stop() ends a probe before its
// timeout.
int cutShort(void* token, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::stop_token*>(token)->stop_requested() ? 1 : 0;
}

bool probe(const CurlApi& c, CURL* h, const std::string& url, int timeoutMs, std::stop_token& st) {
    // The reset clears the options of the previous probe but keeps open connections and the DNS
    // cache, so the handle is worth reusing. All options must therefore be set again below.
    c.easy_reset(h);
    c.easy_setopt(h, CURLOPT_URL, url.c_str());
    c.easy_setopt(h, CURLOPT_NOBODY, 1L);
    // Timeouts must not rely on signals, because the probe runs on a worker thread of a larger
    // process.
    c.easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    c.easy_setopt(h, CURLOPT_TIMEOUT_MS, long(timeoutMs));
    c.easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(timeoutMs));
    c.easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    c.easy_setopt(h, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    c.easy_setopt(h, CURLOPT_WRITEFUNCTION, discard);
    c.easy_setopt(h, CURLOPT_HEADERFUNCTION, discard);
    // libcurl calls the progress function only while NOPROGRESS is 0; without this line cutShort
    // would never run.
    c.easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    c.easy_setopt(h, CURLOPT_XFERINFOFUNCTION, cutShort);
    c.easy_setopt(h, CURLOPT_XFERINFODATA, &st);
    // Without CURLOPT_FAILONERROR an HTTP error status still yields CURLE_OK, so a 404 or 500
    // counts as reachable, while a timeout, a DNS failure or an abort by cutShort gives false.
    if (c.easy_perform(h) != CURLE_OK) return false;
    long code = 0;
    c.easy_getinfo(h, CURLINFO_RESPONSE_CODE, &code);
    return code > 0;
}

}  // namespace

// ---- ConnectivityMonitor ----

ConnectivityMonitor::ConnectivityMonitor(std::string url, int pollMs, int timeoutMs)
    : url_(std::move(url)), pollMs_(pollMs), timeoutMs_(timeoutMs) {}

ConnectivityMonitor::~ConnectivityMonitor() {
    stop();
    if (worker_.joinable()) worker_.join();
}

void ConnectivityMonitor::start() {
    // stop() leaves the thread joinable, so a monitor runs once in its life; probing again takes a
    // new object.
    if (worker_.joinable()) return;
    curl();
    {
        std::lock_guard lk(m_);
        // Set before the thread exists, so finished() cannot report true between the launch and
        // the first probe.
        finished_ = false;
    }
    worker_ = std::jthread([this](std::stop_token st) { run(st); });
}

void ConnectivityMonitor::stop() {
    if (!worker_.joinable()) return;
    {
        // Under the lock, so the wake-up cannot fall between the thread's check and its wait.
        std::lock_guard lk(m_);
        worker_.request_stop();
    }
    cv_.notify_all();
}

bool ConnectivityMonitor::finished() const {
    std::lock_guard lk(m_);
    return finished_;
}

void ConnectivityMonitor::run(std::stop_token st) {
    const CurlApi* c = curl();
    CURL* h = c ? c->easy_init() : nullptr;
    std::optional<bool> last;
    while (!st.stop_requested()) {
        // A null handle gives false each round, so a missing library is reported once as "not
        // available".
        bool ok = h && probe(*c, h, url_, timeoutMs_, st);  // no libcurl: no connection to be had
        std::unique_lock lk(m_);
        // A stop that cut the probe short also made it return false; leaving here keeps that false
        // result out of the queue.
        if (st.stop_requested()) break;
        // An empty last differs from both values, so the first result is always queued. Results
        // true, true, false, false queue just true and false.
        bool queued = last != ok;
        if (queued) reports_.push_back(ok);
        last = ok;
        if (queued && onQueued) {
            // The callback runs unlocked, so it may call reportWaiting() or finished(), which take
            // the same mutex.
            lk.unlock();
            onQueued();
            lk.lock();
        }
        if (pollMs_ <= 0) break;
        // The predicate is constantly false, so a spurious wake-up goes back to waiting; only the
        // timeout or a stop request ends the wait.
        cv_.wait_for(lk, st, std::chrono::milliseconds(pollMs_), [] { return false; });
    }
    if (h) c->easy_cleanup(h);
    std::lock_guard lk(m_);
    // The last step of the thread, after the handle is freed: once this is seen, joining has next
    // to nothing to wait for.
    finished_ = true;
}

bool ConnectivityMonitor::reportWaiting() const {
    std::lock_guard lk(m_);
    return !reports_.empty();
}

int ConnectivityMonitor::poll() {
    int n = 0;
    for (;;) {
        bool v;
        {
            std::lock_guard lk(m_);
            if (reports_.empty()) return n;
            v = reports_.front();
            reports_.pop_front();
        }
        // available_ needs no lock because only the main thread touches it. It is set before
        // onStatus, which reads it, and the mutex is already released.
        available_ = v;
        ++n;
        if (onStatus) onStatus(*this);
    }
}

// ---- NetworkChanges ----

NetworkChanges NetworkChanges::openNetlink(Trace& trace) {
    int fd = socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_ROUTE);
    if (fd < 0) {
        trace(std::string("network change events unavailable: ") + std::strerror(errno));
        return {};
    }
    sockaddr_nl addr{};
    addr.nl_family = AF_NETLINK;
    // Subscribes to link changes and to IPv4 and IPv6 address changes; other routing messages are
    // not requested.
    addr.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR;
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        trace(std::string("network change events unavailable: ") + std::strerror(errno));
        close(fd);
        return {};
    }
    return NetworkChanges(fd);
}

NetworkChanges::~NetworkChanges() {
    if (fd_ >= 0) close(fd_);
}

NetworkChanges& NetworkChanges::operator=(NetworkChanges&& o) noexcept {
    if (this != &o) {
        if (fd_ >= 0) close(fd_);
        fd_ = o.fd_;
        // Clearing the source leaves one owner, so the descriptor is not closed twice.
        o.fd_ = -1;
    }
    return *this;
}

bool NetworkChanges::changed() {
    if (fd_ < 0) return false;
    bool any = false;
    alignas(nlmsghdr) char buf[16384];
    // Reads until the socket is empty, so that one burst of messages is not seen again as a new
    // change at the next poll.
    for (;;) {
        ssize_t len = recv(fd_, buf, sizeof buf, MSG_DONTWAIT);
        if (len < 0) {
            if (errno == EINTR) continue;
            if (errno == ENOBUFS) {  // the kernel dropped messages: something changed
                any = true;
                continue;
            }
            return any;  // EAGAIN: nothing more for now
        }
        if (len == 0) return any;
        int left = int(len);
        // One datagram may carry several messages; NLMSG_NEXT steps to the next and lowers left,
        // and NLMSG_OK ends the walk.
        for (auto* h = reinterpret_cast<nlmsghdr*>(buf); NLMSG_OK(h, left); h = NLMSG_NEXT(h, left)) {
            switch (h->nlmsg_type) {
            case RTM_NEWLINK:
            case RTM_DELLINK:
            case RTM_NEWADDR:
            case RTM_DELADDR: any = true; break;
            default: break;
            }
        }
    }
}

// ---- Connectivity ----

Connectivity::Connectivity(const Settings& settings, Trace& trace, Options options, NetworkChanges changes)
    : settings_(settings), trace_(trace), options_(options), changes_(std::move(changes)) {}

Connectivity::Connectivity(const Settings& settings, Trace& trace)
    : Connectivity(settings, trace, Options{}, NetworkChanges::openNetlink(trace)) {}

Connectivity::~Connectivity() {
    // Ask them all first, so their probes are cut short together rather than one by one.
    if (monitor_) monitor_->stop();
    for (auto& m : stopping_) m->stop();
}

void Connectivity::monitorConnection() {
    if (monitor_) {
        monitor_->stop();
        // Only onStatus is cleared, as it belongs to the main thread; the worker may be reading
        // onQueued at this moment.
        monitor_->onStatus = nullptr;
        stopping_.push_back(std::move(monitor_));
    }
    monitor_ = std::make_unique<ConnectivityMonitor>(settings_.str("probeAddress"), options_.pollMs,
                                                     options_.timeoutMs);
    monitor_->onStatus = [this](ConnectivityMonitor&) { announceStatus(); };
    // The callback is copied, so assigning onReport later affects only monitors started
    // afterwards.
    monitor_->onQueued = onReport;
    monitor_->start();
    ++started_;
}

void Connectivity::onNetworkChange() {
    trace_("network change");
    monitorConnection();
}

void Connectivity::announceStatus() {
    if (!monitor_ || !monitor_->available()) return;
    bool up = *monitor_->available();
    if (showNetcheck) showNetcheck(!up);
    trace_(up ? "Internet connection is available." : "Internet connection is not available.");
}

void Connectivity::poll() {
    // One change however many messages came since the last poll: a link coming up
    // brings several at once, and one new monitor covers them all.
    if (changes_.changed()) onNetworkChange();
    // Stopped monitors end without being waited for; joining one that has ended is instant.
    std::erase_if(stopping_, [](const std::unique_ptr<ConnectivityMonitor>& m) { return m->finished(); });
    if (monitor_) monitor_->poll();
}

double Connectivity::nextPoll(double lastPollMs) const {
    // With a last poll at 5000 ms, a waiting report gives 5000 and an open socket without one
    // gives 6000.
    if (monitor_ && monitor_->reportWaiting()) return lastPollMs;
    return changes_.open() ? lastPollMs + kChangesEveryMs : std::numeric_limits<double>::infinity();
}

size_t Connectivity::runningThreads() const {
    size_t n = monitor_ && !monitor_->finished() ? 1 : 0;
    for (auto& m : stopping_) n += m->finished() ? 0 : 1;
    return n;
}

}  // namespace esc::hub
