/*
 * Keeps the settings in one JSON object whose defaults fix both the known keys and the type of
 * each value. Loading a file or setting a key first checks the new value against the one held, so
 * a stored value keeps its type and the getters need no tests of their own. A file is checked
 * whole before any of it is stored, so a bad one leaves the settings as they were.
 */
#include "platform/settings.h"

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace esc {

using nlohmann::json;

// A setting exists only if it has a default here: the key makes loadFile and set accept it, and
// the default's JSON type is what check demands.
static json defaults() {
    return json{
        {"frameRate", 30},
        {"storeAddress", "https://play.google.com"},
        {"developerId", "Escape+Room+Games"},
        {"developerPageMain", "https://play.google.com/store/apps/developer?id=Escape+Room+Games"},
        {"developerPageShare", "https://play.google.com/store/apps/developer?id=Escape+Room+Studio"},
        {"siblingStorePages",
         {"https://play.google.com/store/apps/details?id=com.escaperooms.hiddenmanor",
          "https://play.google.com/store/apps/details?id=com.escaperooms.lostlighthouse",
          "https://play.google.com/store/apps/details?id=com.escaperooms.clocktower",
          "https://play.google.com/store/apps/details?id=com.escaperooms.sunkenship"}},
        {"videoLinks",
         {"https://youtu.be/escape-room-1", "https://youtu.be/escape-room-2", "https://youtu.be/escape-room-3",
          "https://youtu.be/escape-room-4", "https://youtu.be/escape-room-5", "https://youtu.be/escape-room-6",
          "https://youtu.be/escape-room-7", "https://youtu.be/escape-room-8"}},
        // Per level 1 to 25; a link without a scheme is a page in the install folder, and an
        // empty one means the level offers no walkthrough.
        {"walkthroughLinks", [] {
             // Index 0 holds level 1, "walkthrough/level-1.html", and index 24 holds level 25.
             json links = json::array();
             for (int n = 1; n <= 25; ++n) links.push_back("walkthrough/level-" + std::to_string(n) + ".html");
             return links;
         }()},
        {"profilePage", "https://www.facebook.com/escaperoomgames"},
        {"socialPage", "https://twitter.com/escaperoomgames"},
        {"blogPage", "https://escaperoomgames.blogspot.com"},
        {"mailRecipient", "contact@escaperoomgames.example"},
        {"probeAddress", "https://www.google.com/"},
        {"adBannerUnit", "ca-app-pub-3940256099942544/6300978111"},
        {"adInterstitialUnit", "ca-app-pub-3940256099942544/1033173712"},
        {"adRewardedUnit", "ca-app-pub-3940256099942544/5224354917"},
        {"adBehaviour", "fill"},
        {"adErrorCode", 3},
        {"playServices", "available"},
    };
}

Settings::Settings() : values_(defaults()) {}

static std::string typeName(const json& v) {
    if (v.is_number()) return "a number";
    if (v.is_string()) return "a string";
    if (v.is_boolean()) return "true or false";
    if (v.is_array()) return "a list of strings";
    if (v.is_object()) return "an object";
    return "null";
}

// The key must be a known one, since at() throws the JSON library's own exception otherwise; both
// callers test for that first. `where` only opens the message.
void Settings::check(const std::string& where, const std::string& key, const json& value) const {
    const json& d = values_.at(key);
    // Whole numbers and fractions are one type here, so 29.97 may replace the default 30. A null
    // matches nothing.
    bool ok = (d.is_number() && value.is_number()) || (d.is_string() && value.is_string()) ||
              (d.is_boolean() && value.is_boolean()) || (d.is_object() && value.is_object());
    // An empty list passes; one element that is not a string fails the whole list.
    if (d.is_array() && value.is_array()) {
        ok = true;
        for (auto& e : value) ok = ok && e.is_string();
    }
    if (!ok) throw SettingsError(where + ": key \"" + key + "\": expected " + typeName(d) + ", found " + typeName(value));
    // Both ends of the range are allowed. The type has been checked above, so get<double> cannot
    // throw here.
    if (key == "frameRate" && (value.get<double>() < 1 || value.get<double>() > 240))
        throw SettingsError(where + ": key \"frameRate\": expected a number from 1 to 240");
    // Does nothing for other keys, so the calls below can simply follow one another.
    auto oneOf = [&](const char* k, std::initializer_list<const char*> allowed, const char* what) {
        if (key != k) return;
        for (const char* a : allowed)
            if (value.get<std::string>() == a) return;
        throw SettingsError(where + ": key \"" + key + "\": expected " + what);
    };
    // The ad service hands the code on as an int.
    if (key == "adErrorCode") {
        // The range is tested on the double, before anything narrows it to an int: 3.0 passes,
        // while 3.5 and 3000000000 do not.
        double v = value.get<double>();
        if (!(v == std::floor(v) && v >= INT_MIN && v <= INT_MAX))
            throw SettingsError(where + ": key \"adErrorCode\": expected a whole number from " +
                                std::to_string(INT_MIN) + " to " + std::to_string(INT_MAX));
    }
    oneOf("adBehaviour", {"fill", "fail", "unsupported", "noview"}, "fill, fail, unsupported or noview");
    oneOf("playServices", {"available", "resolvable", "unavailable"}, "available, resolvable or unavailable");
}

void Settings::loadFile(const std::string& file, std::vector<std::string>& warnings) {
    // A missing file passes this test and is reported by the open below. A directory has to be
    // caught here because some platforms let a stream open one.
    std::error_code ec;
    if (std::filesystem::exists(file, ec) && !std::filesystem::is_regular_file(file, ec))
        throw SettingsError(file + ": not a file of settings");
    std::ifstream in(file);
    if (!in) throw SettingsError(file + ": cannot be read");
    json j;
    try {
        j = json::parse(in);
    } catch (const json::exception& e) {  // a syntax error, or a number no double holds
        throw SettingsError(file + ": not valid JSON: " + e.what());
    }
    // A list or a bare value is valid JSON too, but has no keys to match.
    if (!j.is_object()) throw SettingsError(file + ": expected an object of settings");
    // This pass only checks and warns. Storing waits for the second loop, so a bad value late in
    // the file cannot leave the earlier ones applied.
    for (auto& [key, value] : j.items()) {
        if (!values_.contains(key)) {
            warnings.push_back(file + ": unknown key \"" + key + "\" ignored");
            continue;
        }
        check(file, key, value);
    }
    for (auto& [key, value] : j.items())
        if (values_.contains(key)) values_[key] = value;
}

// An unknown key is an error here, where a file only gets a warning for it.
void Settings::set(const std::string& key, const json& value) {
    if (!values_.contains(key)) throw SettingsError("unknown key \"" + key + "\"");
    check("settings", key, value);
    values_[key] = value;
}

// These getters throw the JSON library's exceptions for an unknown key or for a type other than
// the setting's own.
std::string Settings::str(const std::string& key) const { return values_.at(key).get<std::string>(); }
double Settings::num(const std::string& key) const { return values_.at(key).get<double>(); }
bool Settings::flag(const std::string& key) const { return values_.at(key).get<bool>(); }
std::vector<std::string> Settings::list(const std::string& key) const {
    return values_.at(key).get<std::vector<std::string>>();
}

// Built from two settings at each call, so replacing either one changes the page. The id goes in
// unescaped and must already suit a query, as the default does with its plus signs.
std::string Settings::developerStorePage() const {
    return str("storeAddress") + "/store/apps/developer?id=" + str("developerId") + "&hl=en";
}

}  // namespace esc
