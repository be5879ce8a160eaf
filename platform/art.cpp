/*
 * Looks names up in one list, filled and sorted on first use, and judges a name's spelling
 * separately, so a well-formed name may still be unknown.
 */
#include "platform/art.h"

#include <algorithm>

namespace esc::art {

const std::vector<std::string>& names() {
    static const std::vector<std::string> all = [] {
        std::vector<std::string> v{
#include "art_names.inc"
        };
        // The binary search in known() misses names unless the list is in this order.
        std::sort(v.begin(), v.end());
        return v;
    }();
    return all;
}

bool known(std::string_view name) {
    auto& all = names();
    return std::binary_search(all.begin(), all.end(), name, [](auto& a, auto& b) { return std::string_view(a) < b; });
}

bool wellFormed(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    // The previous character, so "a//b" fails at its second slash; ".." fails because a dot is not
    // allowed.
    char last = 0;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '/';
        if (!ok || (c == '/' && last == '/')) return false;
        last = c;
    }
    return true;
}

std::string fileOf(const std::string& dir, const std::string& name) { return dir + "/" + name + ".svg"; }

}  // namespace esc::art
