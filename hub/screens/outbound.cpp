/*
 * Turns settings, mail texts and level data into finished strings: mailto links, file links and an
 * HTML page. Nothing is opened or written here; the callers do that with the result. Text from
 * outside is escaped piece by piece before it is joined to the fixed parts, with
 * encodeURIComponent for mail links and escapeHtml for the page. Escaping the joined string
 * instead would spoil its own separators and tags.
 */
#include "hub/screens/outbound.h"

#include <cctype>
#include <cstdio>

namespace esc::hub {

std::string encodeURIComponent(const std::string& text) {
    static const std::string kept = "-_.!~*'()";
    std::string out;
    // Unsigned, so that bytes from 0x80 up are valid for isalnum and print as two hex digits: the
    // UTF-8 bytes C3 A9 become %C3%A9.
    for (unsigned char ch : text) {
        if (std::isalnum(ch) && ch < 0x80) {
            out += char(ch);
        } else if (kept.find(char(ch)) != std::string::npos) {
            out += char(ch);
        } else {
            // Just enough for "%", two hex digits and the closing zero.
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", ch);
            out += buf;
        }
    }
    return out;
}

std::string mailLink(const std::string& recipient, const std::string& subject, const std::string& body) {
    // Encoded like the rest, so that a setting cannot add fields (cc=, attach=) of its own;
    // the @ stays, as mail programs expect it.
    std::string to = encodeURIComponent(recipient);
    // A "%40" typed in the setting itself is not touched, because its percent sign has already
    // been encoded, giving "%2540".
    for (size_t at; (at = to.find("%40")) != std::string::npos;) to.replace(at, 3, "@");
    return "mailto:" + to + "?subject=" + encodeURIComponent(subject) + "&body=" + encodeURIComponent(body);
}

std::string resolveLink(const std::string& link, const std::string& installDir) {
    if (link.empty() || link.find(':') != std::string::npos || installDir.empty()) return link;
    std::string dir = installDir;
    if (dir.back() != '/') dir += '/';
    return "file://" + dir + link;
}

static std::string escapeHtml(const std::string& s) {
    std::string out;
    for (char c : s) {
        // One pass over the characters, so the & of an entity just added is not escaped again.
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string walkthroughPage(int level, const std::string& name, const std::vector<std::string>& lines) {
    std::string title = "Level " + std::to_string(level) + ": " + escapeHtml(name) + " walkthrough";
    std::string page = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + title +
                       "</title>\n<style>body{font-family:sans-serif;max-width:48em;margin:2em auto;padding:0 1em}"
                       "pre{font-size:1.1em;white-space:pre-wrap}</style>\n</head>\n<body>\n<h1>" +
                       title + "</h1>\n<pre>\n";
    // Line breaks and leading spaces show as written, because the lines stand inside the pre
    // element.
    for (auto& l : lines) page += escapeHtml(l) + "\n";
    page += "</pre>\n</body>\n</html>\n";
    return page;
}

}  // namespace esc::hub
