#pragma once
// The debug trace: kept in memory for tests, echoed to standard error with --trace.
#include <string>
#include <vector>

namespace esc {

class Trace {
public:
    void operator()(const std::string& text);
    const std::vector<std::string>& lines() const { return lines_; }
    void setEcho(bool on) { echo_ = on; }
    bool contains(const std::string& text) const;  // a line that holds the text
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    bool echo_ = false;
};

}  // namespace esc
