/*
 * Exercises the connectivity monitor with real sockets and threads. A monitor probes an address on
 * its own thread and leaves a report; the notice callback and the trace line follow only when the
 * main thread calls poll(). Most tests start a local server, run that loop through pump() and then
 * count trace lines and notice changes. Network changes are fed in through a socket pair in place
 * of the kernel's route socket.
 */
#include <gtest/gtest.h>

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <limits>
#include <thread>

#include "http_stub.h"
#include "hub/connectivity.h"

using namespace esc;
using namespace esc::hub;
using namespace std::chrono_literals;

namespace {

class ConnectivityTest : public ::testing::Test {
protected:
    // Probes run every 20 ms here, so a few hundred milliseconds cover many of them. The address
    // is only a setting: a test may change it later and the next monitorConnection() uses the new
    // one.
    std::unique_ptr<Connectivity> make(const std::string& url, NetworkChanges changes = {}) {
        settings.set("probeAddress", url);
        auto c = std::make_unique<Connectivity>(settings, trace, Connectivity::Options{20, 2000}, std::move(changes));
        c->showNetcheck = [this](bool v) { netcheck.push_back(v); };
        return c;
    }
    // The main thread's loop: poll until the condition holds (or give up after a while).
    template <class Pred> bool pump(Connectivity& c, Pred done, std::chrono::milliseconds limit = 5000ms) {
        // Polls before testing the condition, so a report that is already waiting counts on the
        // first round. Returns false when time runs out, which callers turn into a failure with
        // ASSERT_TRUE.
        auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            c.poll();
            if (done()) return true;
            std::this_thread::sleep_for(5ms);
        }
        return false;
    }
    size_t lines(const std::string& text) const {
        // Counts lines equal to the whole text, not lines containing it.
        return size_t(std::count(trace.lines().begin(), trace.lines().end(), text));
    }
    Settings settings;
    Trace trace;
    std::vector<bool> netcheck;  // each show (true) or hide (false) of the notice
};

const std::string kUp = "Internet connection is available.";
const std::string kDown = "Internet connection is not available.";

TEST_F(ConnectivityTest, AvailableThenUnavailableWhenTheServerStops) {
    HttpStub server;
    auto c = make(server.url("/probe"));
    c->monitorConnection();
    // Three requests mean the same answer was found repeatedly, which gives a duplicate report the
    // chance to appear.
    ASSERT_TRUE(pump(*c, [&] { return server.requests().size() >= 3; }));
    EXPECT_EQ(lines(kUp), 1u);  // reported once, not on every probe
    EXPECT_EQ(netcheck, std::vector<bool>{false});
    for (auto& r : server.requests()) EXPECT_EQ(r, "HEAD /probe HTTP/1.1");

    server.stop();
    ASSERT_TRUE(pump(*c, [&] { return lines(kDown) == 1; }));
    EXPECT_EQ(netcheck, (std::vector<bool>{false, true}));
    EXPECT_EQ(c->monitor()->available(), std::optional<bool>(false));
}

TEST_F(ConnectivityTest, ANewMonitorStopsTheOneBeforeAndOnlyTheNewestIsHeard) {
    HttpStub server;
    HttpStub refused;
    // A stopped stub keeps its port number, so url() still gives an address, one where connections
    // are refused.
    refused.stop();
    auto c = make(server.url("/a"));
    c->monitorConnection();
    // The first monitor has found the server; its report waits, unread, when the next starts.
    auto seen = std::chrono::steady_clock::now() + 5s;
    // Waits without calling poll(), since a poll would deliver the very report that has to stay
    // unread.
    while (server.count("HEAD /a HTTP/1.1") == 0 && std::chrono::steady_clock::now() < seen)
        std::this_thread::sleep_for(5ms);
    ASSERT_GE(server.count("HEAD /a HTTP/1.1"), 1u);
    // The stub records a request before it replies, so the monitor needs a moment more to turn the
    // reply into a report.
    std::this_thread::sleep_for(50ms);

    settings.set("probeAddress", refused.url("/b"));
    c->monitorConnection();
    // Waiting for a single running thread as well makes sure the first monitor has ended;
    // otherwise one last probe of /a could still raise the count taken below.
    ASSERT_TRUE(pump(*c, [&] { return lines(kDown) == 1 && c->runningThreads() == 1; }));
    EXPECT_EQ(lines(kUp), 0u);
    EXPECT_EQ(netcheck, std::vector<bool>{true});
    EXPECT_EQ(c->monitorsStarted(), 2u);

    size_t before = server.count("HEAD /a HTTP/1.1");
    pump(*c, [] { return false; }, 300ms);  // some fifteen probe periods
    EXPECT_EQ(server.count("HEAD /a HTTP/1.1"), before);
}

// Netlink messages as the kernel sends them, several to a datagram.
void sendMessages(int fd, std::initializer_list<uint16_t> types) {
    std::vector<char> buf;
    for (uint16_t t : types) {
        nlmsghdr h{};
        // The length field holds the unpadded size, while the buffer grows by the aligned size, so
        // that the next header starts where a netlink reader looks for it. The payload stays zero;
        // only the types differ.
        h.nlmsg_len = NLMSG_LENGTH(sizeof(ifaddrmsg));
        h.nlmsg_type = t;
        size_t at = buf.size();
        buf.resize(at + NLMSG_SPACE(sizeof(ifaddrmsg)));
        std::memcpy(buf.data() + at, &h, sizeof h);
    }
    ASSERT_EQ(send(fd, buf.data(), buf.size(), 0), ssize_t(buf.size()));
}

TEST_F(ConnectivityTest, NetworkChangesStartANewMonitor) {
    HttpStub server;
    int fds[2];
    // Datagram sockets keep message boundaries, as netlink does. One end goes to NetworkChanges
    // and the test closes only the other.
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0, fds), 0);
    auto c = make(server.url(), NetworkChanges(fds[0]));
    c->monitorConnection();
    ASSERT_TRUE(pump(*c, [&] { return lines(kUp) == 1; }));

    sendMessages(fds[1], {RTM_NEWROUTE});  // not a link or address change
    c->poll();
    EXPECT_FALSE(trace.contains("network change"));
    EXPECT_EQ(c->monitorsStarted(), 1u);

    // Three relevant messages in two datagrams are taken up by one poll and must start one
    // monitor, not three.
    sendMessages(fds[1], {RTM_NEWLINK, RTM_NEWADDR});
    sendMessages(fds[1], {RTM_DELADDR});
    c->poll();
    EXPECT_EQ(lines("network change"), 1u);
    EXPECT_EQ(c->monitorsStarted(), 2u);
    ASSERT_TRUE(pump(*c, [&] { return lines(kUp) == 2; }));  // the new monitor reports anew
    close(fds[1]);
}

// A loop that sleeps between ticks: a report wakes it from the monitor's thread and asks for a
// poll at once; network changes, which wake nobody, are looked for once a second.
TEST_F(ConnectivityTest, AReportWakesTheLoopAndAsksForAPoll) {
    HttpStub server;
    // Infinity is the answer when no poll is due at any time.
    const double never = std::numeric_limits<double>::infinity();
    auto c = make(server.url());
    EXPECT_EQ(c->nextPoll(500), never) << "nothing to wait for";
    std::atomic<int> woken{0};
    // Runs on the monitor's thread, hence the atomic counter, and is set before the monitor starts
    // so that the first report cannot be missed.
    c->onReport = [&woken] { ++woken; };
    c->monitorConnection();
    auto end = std::chrono::steady_clock::now() + 5s;
    while (woken == 0 && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(5ms);
    ASSERT_EQ(woken, 1) << "the report woke nobody";
    // nextPoll() takes the current time and returns when to poll: 500 given and 500 returned means
    // now. The trace stays without the line until poll() runs.
    EXPECT_EQ(c->nextPoll(500), 500) << "a report waits: poll at once";
    EXPECT_TRUE(lines(kUp) == 0);
    c->poll();
    EXPECT_EQ(lines(kUp), 1u);
    EXPECT_EQ(c->nextPoll(500), never);
    std::this_thread::sleep_for(100ms);  // some probe periods, the same answer: no report
    EXPECT_EQ(woken, 1);

    int fds[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0, fds), 0);
    auto watching = make(server.url(), NetworkChanges(fds[0]));
    EXPECT_EQ(watching->nextPoll(500), 500 + Connectivity::kChangesEveryMs);
    close(fds[1]);
}

TEST_F(ConnectivityTest, DestructionCutsAProbeShort) {
    // Accepts connections (the kernel does) but never answers.
    int silent = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(listen(silent, 4), 0);
    socklen_t len = sizeof a;
    getsockname(silent, reinterpret_cast<sockaddr*>(&a), &len);
    settings.set("probeAddress", "http://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/");
    // The second option is 20000 here instead of 2000, so a destructor that waited for a probe to
    // time out would miss the 3 s limit below.
    auto c = std::make_unique<Connectivity>(settings, trace, Connectivity::Options{20, 20000}, NetworkChanges());
    c->monitorConnection();
    c->monitorConnection();  // one stopped mid-probe, one probing
    // Gives the probes time to connect and start waiting for an answer that never comes.
    std::this_thread::sleep_for(100ms);
    auto t0 = std::chrono::steady_clock::now();
    c.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - t0, 3s);
    close(silent);
}

TEST(NetworkChangesTest, TheRouteSocketNeverBlocks) {
    Trace trace;
    NetworkChanges n = NetworkChanges::openNetlink(trace);
    // Some environments refuse the route socket; the test is then skipped with the last trace line
    // as the reason.
    if (!n.open()) GTEST_SKIP() << trace.lines().back();
    auto t0 = std::chrono::steady_clock::now();
    // Called repeatedly because, once any pending messages are read, a blocking read would hang on
    // the empty socket.
    for (int i = 0; i < 3; ++i) n.changed();
    EXPECT_LT(std::chrono::steady_clock::now() - t0, 500ms);
}

}  // namespace
