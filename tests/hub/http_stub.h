/*
 * Gives tests a real address to probe and a record of what was asked. One background thread
 * accepts, reads and answers a connection at a time, while the test thread reads the request list
 * under a mutex. The socket is already listening when the constructor starts that thread, so url()
 * can be used at once.
 */
#pragma once
// A tiny HTTP server on 127.0.0.1 with an ephemeral port: answers every request with
// 200 and no body, and records the request lines. It ends by itself after a while.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class HttpStub {
public:
    explicit HttpStub(std::chrono::seconds lifetime = std::chrono::seconds(30)) {
        fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel choose a free port; getsockname() below reads back which one.
        a.sin_port = 0;
        if (bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(fd_, 16) != 0) return;
        socklen_t len = sizeof a;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        auto deadline = std::chrono::steady_clock::now() + lifetime;
        thread_ = std::thread([this, deadline] { serve(deadline); });
    }
    ~HttpStub() { stop(); }
    HttpStub(const HttpStub&) = delete;
    HttpStub& operator=(const HttpStub&) = delete;

    int port() const { return port_; }
    std::string url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // Closes the listening socket: from then on connections are refused.
    void stop() {
        // The order matters: the flag ends the loop, the join waits for it, and only then is the
        // descriptor closed, so the thread never polls a closed one. A second call, as from the
        // destructor, finds nothing left to do.
        stopping_ = true;
        if (thread_.joinable()) thread_.join();
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
    }
    std::vector<std::string> requests() const {
        // Returns a copy, so callers can go through it while the server goes on recording.
        std::lock_guard lk(m_);
        return requests_;
    }
    size_t count(const std::string& requestLine) const {
        size_t n = 0;
        for (auto& r : requests()) n += r == requestLine;
        return n;
    }

private:
    void serve(std::chrono::steady_clock::time_point deadline) {
        while (!stopping_ && std::chrono::steady_clock::now() < deadline) {
            pollfd p{fd_, POLLIN, 0};
            // The 20 ms limit is how soon an idle thread notices the stop flag or the deadline.
            if (::poll(&p, 1, 20) <= 0) continue;
            int c = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (c < 0) continue;
            std::string req;
            char buf[1024];
            while (req.find("\r\n\r\n") == std::string::npos) {
                pollfd q{c, POLLIN, 0};
                if (::poll(&q, 1, 1000) <= 0) break;
                ssize_t n = recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                req.append(buf, size_t(n));
            }
            {
                std::lock_guard lk(m_);
                // Recorded before the reply is sent, so a client that has its answer is already in
                // the list. "HEAD /probe HTTP/1.1" is kept without the headers after it.
                requests_.push_back(req.substr(0, req.find("\r\n")));
            }
            static const char reply[] = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            // Leaves out the string's closing zero byte; MSG_NOSIGNAL keeps a client that has hung
            // up from killing the test process with SIGPIPE.
            send(c, reply, sizeof reply - 1, MSG_NOSIGNAL);
            close(c);
        }
    }

    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    mutable std::mutex m_;
    std::vector<std::string> requests_;
};
