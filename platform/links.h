#pragma once
// Opens links in the desktop's browser or mail program. Never through a shell.
#include <string>
#include <vector>

#include "platform/trace.h"

namespace esc {

class LinkOpener {
public:
    explicit LinkOpener(Trace& trace) : trace_(trace) {}
    virtual ~LinkOpener() = default;

    // http, https and mailto links; file links only inside the folder given here.
    void setFileRoot(const std::string& dir) { fileRoot_ = dir; }
    bool open(const std::string& url);  // false (with a trace line) when refused
    bool allowed(const std::string& url) const;
    const std::vector<std::string>& opened() const { return opened_; }

protected:
    virtual void launch(const std::string& url) { (void)url; }  // headless: only recorded

private:
    Trace& trace_;
    std::string fileRoot_;
    std::vector<std::string> opened_;
};

// Runs xdg-open with the link as its one argument.
class DesktopLinkOpener : public LinkOpener {
public:
    using LinkOpener::LinkOpener;

protected:
    void launch(const std::string& url) override;
};

}  // namespace esc
