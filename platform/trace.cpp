#include "platform/trace.h"

#include <cstdio>

namespace esc {

void Trace::operator()(const std::string& text) {
    // A long session must not grow without bound: keep the latest lines.
    if (lines_.size() >= 100000) lines_.erase(lines_.begin(), lines_.begin() + 50000);
    lines_.push_back(text);
    if (echo_) std::fprintf(stderr, "%s\n", text.c_str());
}

bool Trace::contains(const std::string& text) const {
    for (const auto& l : lines_)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace esc
