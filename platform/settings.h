#pragma once
// Outside identifiers and tunables: built-in defaults, replaced key by key from a JSON file.
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace esc {

struct SettingsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Settings {
public:
    Settings();  // the built-in defaults
    // Reads FILE over the defaults. Unknown keys come back as warnings; a malformed
    // file or a value of the wrong type throws SettingsError naming file, key and what was expected.
    void loadFile(const std::string& file, std::vector<std::string>& warnings);
    void set(const std::string& key, const nlohmann::json& value);  // same checks, for tests

    std::string str(const std::string& key) const;
    double num(const std::string& key) const;
    bool flag(const std::string& key) const;
    std::vector<std::string> list(const std::string& key) const;
    const nlohmann::json& all() const { return values_; }

    // The developer's page in the store: address + "/store/apps/developer?id=" + id + "&hl=en".
    std::string developerStorePage() const;

private:
    void check(const std::string& where, const std::string& key, const nlohmann::json& value) const;
    nlohmann::json values_;
};

}  // namespace esc
