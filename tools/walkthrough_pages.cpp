// Build-time tool: writes each level package's walkthrough page from its tables, without
// running the level.
//   walkthrough_pages PACKAGES_DIR OUT_DIR
// A level whose package is missing or does not open gets no page (its link then offers
// nothing); the others are written only when their text changed.
#include <dlfcn.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "hub/screens/outbound.h"
#include "platform/loader.h"
#include "platform/platform.h"
#include "runtime/level_package.h"

namespace fs = std::filesystem;
using namespace esc;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: walkthrough_pages PACKAGES_DIR OUT_DIR\n";
        return 2;
    }
    Platform p;
    p.packagesDir = argv[1];
    fs::path out = argv[2];
    std::error_code ec;
    fs::create_directories(out, ec);
    PackageLoader loader(p);
    int written = 0;
    for (int n = 1; n <= 25; ++n) {
        if (!fs::exists(loader.pathFor(n))) continue;
        std::string error;
        OpenedLibrary lib = loader.open(n, &error);
        auto dataFn = lib.handle ? reinterpret_cast<const rt::LevelData* (*)()>(dlsym(lib.handle, ESCAPE_LEVEL_DATA_SYMBOL))
                                 : nullptr;
        const rt::LevelData* data = dataFn ? dataFn() : nullptr;
        if (!data) {
            std::cerr << "walkthrough_pages: level " << n << ": no page (" << (error.empty() ? "not a level" : error) << ")\n";
            if (lib.handle) dlclose(lib.handle);
            continue;
        }
        std::string page = hub::walkthroughPage(n, data->name, data->walkthrough);
        dlclose(lib.handle);
        fs::path file = out / ("level-" + std::to_string(n) + ".html");
        std::ifstream old(file);
        std::stringstream was;
        was << old.rdbuf();
        if (!old || was.str() != page) {
            std::ofstream f(file, std::ios::trunc);
            f << page;
            if (!f) {
                std::cerr << "walkthrough_pages: cannot write " << file << "\n";
                return 1;
            }
        }
        ++written;
    }
    std::cout << "walkthrough_pages: " << written << " pages in " << out.string() << "\n";
    return 0;
}
