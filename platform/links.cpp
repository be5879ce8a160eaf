#include "platform/links.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>

extern char** environ;

namespace esc {

namespace {
bool startsWithNoCase(const std::string& s, const std::string& prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}
// The longest link the opener can be handed: one argument is bounded by the kernel
// (MAX_ARG_STRLEN, 32 pages), and all of them with the environment by ARG_MAX.
size_t longestLink() {
    size_t most = 32 * 4096 - 1;
    long argMax = sysconf(_SC_ARG_MAX);
    if (argMax > 0) {
        size_t env = 0;
        for (char** e = environ; e && *e; ++e) env += std::strlen(*e) + 1 + sizeof(char*);
        size_t room = size_t(argMax) > env + 8192 ? size_t(argMax) - env - 8192 : 0;
        most = std::min(most, room);
    }
    return most;
}
}  // namespace

bool LinkOpener::allowed(const std::string& url) const {
    if (url.empty()) return false;
    for (unsigned char ch : url)
        if (ch < 0x21 || ch == 0x7f) return false;  // no spaces or control characters
    if (startsWithNoCase(url, "https://")) return url.size() > 8;
    if (startsWithNoCase(url, "http://")) return url.size() > 7;
    if (startsWithNoCase(url, "mailto:")) return url.size() > 7;
    if (startsWithNoCase(url, "file://") && !fileRoot_.empty()) {
        namespace fs = std::filesystem;
        std::string path = url.substr(7);
        if (path.empty() || path[0] != '/') return false;  // else it would be judged from the working folder
        std::error_code ec;
        fs::path real = fs::weakly_canonical(fs::path(path), ec);
        fs::path root = fs::weakly_canonical(fs::path(fileRoot_), ec);
        if (ec) return false;
        auto r = real.lexically_relative(root);
        return !r.empty() && *r.begin() != ".." && fs::is_regular_file(real, ec);
    }
    return false;
}

bool LinkOpener::open(const std::string& url) {
    if (url.size() > longestLink()) {
        trace_("link refused: " + std::to_string(url.size()) + " bytes, too long to hand to the opener: " +
               url.substr(0, 80) + "...");
        return false;
    }
    if (!allowed(url)) {
        trace_("link refused: " + url);
        return false;
    }
    opened_.push_back(url);
    launch(url);
    return true;
}

void DesktopLinkOpener::launch(const std::string& url) {
    // Two forks, so the opener is never left as a zombie and the game never waits on it.
    pid_t pid = fork();
    if (pid < 0) return;
    if (pid == 0) {
        if (fork() == 0) {
            execlp("xdg-open", "xdg-open", url.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
}

}  // namespace esc
