#pragma once
// Building the hub's outbound links.
#include <string>
#include <vector>

namespace esc::hub {

// Letters, digits and - _ . ! ~ * ' ( ) stay; every other byte of the UTF-8 text becomes %XX.
std::string encodeURIComponent(const std::string& text);

// "mailto:" recipient "?subject=" subject "&body=" body, each encoded as a URI component
// (the recipient keeps its @).
std::string mailLink(const std::string& recipient, const std::string& subject, const std::string& body);

// A link without a scheme names a file in the install folder: file://DIR/LINK.
std::string resolveLink(const std::string& link, const std::string& installDir);

// The walkthrough page of a level, made from its walkthrough lines.
std::string walkthroughPage(int level, const std::string& name, const std::vector<std::string>& lines);

}  // namespace esc::hub
