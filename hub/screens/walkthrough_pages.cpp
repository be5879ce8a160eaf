// Build-time tool: loads each level package headless and writes its walkthrough page.
//   walkthrough_pages PACKAGES_DIR OUT_DIR
// A level whose package is missing or does not load gets no page (its link then offers
// nothing); the others are written only when their text changed.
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

// Returns 2 for wrong arguments and 1 when a page cannot be written. Levels without a page do not
// change the result, which is then still 0.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: walkthrough_pages PACKAGES_DIR OUT_DIR\n";
        return 2;
    }
    Platform p;
    p.packagesDir = argv[1];
    fs::path out = argv[2];
    std::error_code ec;
    // With the error_code form a failure does not throw here; it shows up when a page cannot be
    // written.
    fs::create_directories(out, ec);
    PackageLoader loader(p);
    int written = 0;
    for (int n = 1; n <= 25; ++n) {
        // A level with no package is passed over in silence, while one that fails to load is
        // reported below.
        if (!fs::exists(loader.pathFor(n))) continue;
        std::shared_ptr<LoadedPackage> pkg;
        std::string error;
        bool done = false;
        loader.load(n, [&](std::shared_ptr<LoadedPackage> loaded, const std::string& e) {
            pkg = std::move(loaded);
            error = e;
            done = true;
        });
        // The result arrives through the callback, which may come during a later tick, so the
        // stage is ticked up to ten times until done is set.
        for (int i = 0; i < 10 && !done; ++i) p.stage.tick();
        // A package that loads but holds some other type gives a null level with an empty error,
        // reported as "not a level".
        auto* level = pkg ? dynamic_cast<rt::LevelPackage*>(pkg->instance) : nullptr;
        rt::Game* game = level ? level->game() : nullptr;
        if (!game) {
            std::cerr << "walkthrough_pages: level " << n << ": no page (" << (error.empty() ? "not a level" : error) << ")\n";
            if (pkg) loader.unload(pkg);
            p.stage.runDeferred();
            continue;
        }
        // data refers to memory of the loaded level, so the page text is built before the package
        // is unloaded.
        const rt::LevelData& data = game->rt.data;
        std::string page = hub::walkthroughPage(n, data.name, data.walkthrough);
        fs::path file = out / ("level-" + std::to_string(n) + ".html");
        std::ifstream old(file);
        std::stringstream was;
        was << old.rdbuf();
        // A file that does not exist leaves the stream failed and is written too. An equal page is
        // left alone and keeps its time stamp.
        if (!old || was.str() != page) {
            std::ofstream f(file, std::ios::trunc);
            f << page;
            if (!f) {
                std::cerr << "walkthrough_pages: cannot write " << file << "\n";
                return 1;
            }
        }
        // Counts pages found unchanged as well as those just written.
        ++written;
        loader.unload(pkg);
        // Runs the deferred work before the next package is loaded, as the failing branch above
        // does too.
        p.stage.runDeferred();
    }
    std::cout << "walkthrough_pages: " << written << " pages in " << out.string() << "\n";
    return 0;
}
