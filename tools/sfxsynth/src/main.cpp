// sfxsynth: renders the game's sound recipes to WAV files.
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "limiter.h"
#include "recipe.h"
#include "render.h"
#include "wav.h"

#ifndef SFXSYNTH_DEFAULT_RECIPES
// Used when the build defines no path of its own; being relative, it depends on the working
// directory.
#define SFXSYNTH_DEFAULT_RECIPES "recipes"
#endif

namespace {

void usage(std::FILE* to) {
    std::fprintf(
        to,
        "usage: sfxsynth [--recipes DIR] --out DIR [NAME...]   render recipes to DIR/NAME.wav\n"
        "       sfxsynth [--recipes DIR] --list               list recipe names\n"
        "       sfxsynth [--recipes DIR] --stats              render in memory, print figures\n"
        "Recipes default to %s.\n",
        SFXSYNTH_DEFAULT_RECIPES);
}

}  // namespace

// Parses the arguments, loads the recipes, then lists or renders them. Exit status is 0 on
// success, 2 for a bad command line and 1 when loading, rendering or writing fails or a name is
// unknown.
int main(int argc, char** argv) {
    std::filesystem::path recipesDir = SFXSYNTH_DEFAULT_RECIPES;
    std::filesystem::path outDir;
    bool list = false;
    bool stats = false;
    // Empty means that no name was given and all recipes are rendered. Being a set, it ignores
    // repeated names.
    std::set<std::string> only;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            usage(stdout);
            return 0;
        } else if (a == "--list") {
            list = true;
        } else if (a == "--stats") {
            stats = true;
        } else if ((a == "--out" || a == "--recipes") && i + 1 < argc) {
            (a == "--out" ? outDir : recipesDir) = argv[++i];
        } else if (!a.empty() && a[0] != '-') {
            only.insert(a);
        } else {
            // Also reached when --out or --recipes is the last argument: without a value it fails
            // the test above and starts with a dash.
            usage(stderr);
            return 2;
        }
    }
    if (!list && !stats && outDir.empty()) {
        usage(stderr);
        return 2;
    }

    try {
        const std::vector<sfx::Recipe> recipes = sfx::loadRecipes(recipesDir);
        // Listing returns before names and the output folder are looked at, so --list wins over
        // the other options.
        if (list) {
            for (const auto& r : recipes)
                std::cout << r.name << '\n';
            return 0;
        }
        // All names are checked before anything is rendered, so one typo leaves no partial output
        // and no new folder.
        for (const std::string& name : only) {
            bool found = false;
            for (const auto& r : recipes)
                found = found || r.name == name;
            if (!found) {
                std::cerr << "sfxsynth: no recipe named " << name << '\n';
                return 1;
            }
        }
        if (!outDir.empty())
            std::filesystem::create_directories(outDir);
        const sfx::RenderOptions opt;
        for (const auto& r : recipes) {
            if (!only.empty() && !only.count(r.name))
                continue;
            const std::vector<float> samples = sfx::renderRecipe(r, opt);
            if (!outDir.empty()) {
                const auto path = outDir / (r.name + ".wav");
                // The first failed write ends the run; files written before it stay in place.
                if (!sfx::writeWav16(path.string(), samples, opt.sampleRate)) {
                    std::cerr << "sfxsynth: cannot write " << path << '\n';
                    return 1;
                }
            }
            // Printed with --out as well as --stats. The buffer is mono, so its size over the rate
            // is the length: 22050 samples at 44100 Hz is 0.500 s.
            std::printf("%-18s %7.3f s  peak %6.2f dBFS  rms %6.2f dBFS\n", r.name.c_str(),
                        static_cast<double>(samples.size()) / opt.sampleRate,
                        sfx::linearToDb(sfx::peakOf(samples)),
                        sfx::linearToDb(sfx::rmsOf(samples)));
        }
    } catch (const std::exception& e) {
        // Errors thrown while loading, rendering or creating the folder end here as one line.
        std::cerr << "sfxsynth: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
