#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ChildProcess.h"
#include "support/TempDir.h"

namespace tests {

/// Runs the real program headless on a data folder of its own, as a player's trial run would.
class HeadlessGameTest : public ::testing::Test {
protected:
    static inline const std::string kBin = VARNOLT_BIN_DIR;

    // Runs the game headless with these arguments; its exit status.
    int Game(std::vector<std::string> args, const std::string& errors = "game.err") {
        args.insert(args.begin(), {kBin + "/varnolt", "--headless", "--data-dir",
                                   (dir / "player").string()});
        ChildProcess game(args, (dir / errors).string());
        while (!game.ReadLine().empty()) {
        }
        return game.Wait();
    }
    nlohmann::json Dump(const std::string& name) {
        std::ifstream in(dir / name);
        return nlohmann::json::parse(in, nullptr, false);
    }
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    TempDir dir;
};

}  // namespace tests
