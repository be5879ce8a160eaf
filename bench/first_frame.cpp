// Times a program from its start to its first presented frame, which it reports by writing
// one byte to the descriptor named in ESCAPE_FRAME_FD. Also counts the shared objects it has
// mapped at that moment, and the page faults it has taken (each a page of memory touched for the
// first time: on a loaded machine they are much of a start's cost). The program is then ended. "{run}" in an argument becomes the run's
// number, so that each run can start with nothing of the one before (a fresh data folder).
//   first_frame RUNS -- PROGRAM ARGS...
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1000 + double(t.tv_nsec) / 1e6;
}

size_t sharedObjects(pid_t pid) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> objects;
    for (std::string line; std::getline(maps, line);) {
        size_t slash = line.find('/');
        if (slash == std::string::npos) continue;
        std::string path = line.substr(slash);
        if (path.find(".so") != std::string::npos) objects.insert(path);
    }
    return objects.size();
}

// The minor page faults of the process so far (the tenth field of its stat line, after the name).
long pageFaults(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    size_t at = line.rfind(')');
    if (at == std::string::npos) return -1;
    std::istringstream rest(line.substr(at + 2));
    std::string field;
    for (int i = 3; i <= 10 && rest >> field; ++i) {}
    return std::atol(field.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4 || std::string(argv[2]) != "--") {
        std::fprintf(stderr, "usage: first_frame RUNS -- PROGRAM ARGS...\n");
        return 2;
    }
    int runs = std::max(1, std::atoi(argv[1]));
    std::vector<double> ms;
    size_t objects = 0;
    std::vector<long> faults;
    for (int i = 0; i < runs; ++i) {
        int fds[2];
        if (pipe(fds) != 0) return 1;
        double t0 = nowMs();
        pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            setenv("ESCAPE_FRAME_FD", std::to_string(fds[1]).c_str(), 1);
            std::vector<std::string> args(argv + 3, argv + argc);
            std::vector<char*> exec;
            for (std::string& a : args) {
                for (size_t at; (at = a.find("{run}")) != std::string::npos;) a.replace(at, 5, std::to_string(i));
                exec.push_back(a.data());
            }
            exec.push_back(nullptr);
            execvp(exec[0], exec.data());
            _exit(127);
        }
        close(fds[1]);
        char c = 0;
        bool got = read(fds[0], &c, 1) == 1;
        double t1 = nowMs();
        if (got) objects = sharedObjects(pid), faults.push_back(pageFaults(pid));
        close(fds[0]);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        if (!got) {
            std::fprintf(stderr, "first_frame: %s ended without a frame\n", argv[3]);
            return 1;
        }
        ms.push_back(t1 - t0);
    }
    std::sort(ms.begin(), ms.end());
    std::sort(faults.begin(), faults.end());
    std::printf("%.1f ms to the first frame (median of %d, fastest %.1f), %zu shared objects, %ld page faults\n",
                ms[ms.size() / 2], runs, ms.front(), objects, faults[faults.size() / 2]);
    return 0;
}
