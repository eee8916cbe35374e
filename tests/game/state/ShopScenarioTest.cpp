#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "game/state/Modules.h"
#include "game/state/SaveLoadData.h"
#include "support/Shell.h"
#include "support/TempDir.h"

namespace {

using game::Modules;

std::string Fixture(const std::string& name) {
    return std::string(std::getenv("VARNOLT_SOURCE_DIR")) + "/tests/fixtures/input/" + name;
}

nlohmann::json Launch(const TempDir& dir, const std::string& input, const std::string& seconds) {
    const std::string dump = (dir / "s.json").string();
    std::filesystem::remove(dump);
    const ShellRun run = Shell(std::string(VARNOLT_BIN_DIR) + "/varnolt --headless --data-dir " +
                               dir.path().string() + (input.empty() ? "" : " --input " + input) +
                               " --seconds " + seconds + " --dump-state " + dump + " 2>&1");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(dump);
    return nlohmann::json::parse(in, nullptr, false);
}

// The save data of a player who has had only the first-run bonus: the game's own first launch,
// then the bonus as the end of the first run gives it.
void FirstRunBonus(const TempDir& dir) {
    ASSERT_TRUE(Launch(dir, "", "2").is_object());
    const std::filesystem::path data = dir / "data";
    engine::Device::SetDataFolder(data);
    {
        engine::Prefs prefs(data / "prefs.db");
        engine::Prefs::SetMain(&prefs);
        game::SaveLoadData::khoaBiMat = engine::Device::UniqueIdentifier().substr(0, 5);
        Modules::bonusFirstBox = {};
        Modules::totalCoin = 0;
        Modules::listSkisUnlock = {"001"};
        Modules::ShowBonusFirst();
        engine::Prefs::SetMain(nullptr);
    }
}

struct Tap {
    int x, y;
};

std::vector<Tap> Taps(const std::string& script) {
    std::ifstream in(script);
    std::vector<Tap> taps;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        double at = 0;
        std::string verb;
        Tap tap{};
        if (words >> at >> verb && verb == "tap" && words >> tap.x >> tap.y)
            taps.push_back(tap);
    }
    return taps;
}

// The first `count` lines of events of a script, as a file of their own.
std::string Prefix(const TempDir& dir, const std::string& script, std::size_t count) {
    std::ifstream in(script);
    const std::string part = (dir / ("part" + std::to_string(count) + ".txt")).string();
    std::ofstream out(part);
    std::size_t events = 0;
    for (std::string line; events < count && std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        out << line << '\n';
        ++events;
    }
    return part;
}

// `script` with a tap at `tap` put before its events, at `at` seconds, as a file of its own.
std::string TapFirst(const TempDir& dir, const std::string& script, double at, Tap tap) {
    std::ifstream in(script);
    const std::string joined = (dir / "tap-first.txt").string();
    std::ofstream out(joined);
    out << at << " tap " << tap.x << ' ' << tap.y << '\n' << in.rdbuf();
    return joined;
}

// Where the dump shows the press for `operation`, if it does.
std::optional<Tap> PressFor(const nlohmann::json& dump, const std::string& operation) {
    for (const auto& button : dump["buttons"]) {
        if (button["operation"] == operation)
            return Tap{button["x"].get<int>(), button["y"].get<int>()};
    }
    return std::nullopt;
}

bool PressableAt(const nlohmann::json& dump, const std::string& operation,
                 const nlohmann::json& item, Tap tap) {
    for (const auto& button : dump["buttons"]) {
        if (button["operation"] == operation && button["item"] == item && button["x"] == tap.x &&
            button["y"] == tap.y)
            return true;
    }
    return false;
}

TEST(ShopScenario, TheScriptedTapsBuyTheJetpackUpgradeAndAHeadStartThatTheNextLaunchKeeps) {
    TempDir dir;
    FirstRunBonus(dir);
    const std::string script = Fixture("shop-buy.txt");
    const std::vector<Tap> taps = Taps(script);
    ASSERT_EQ(taps.size(), 5u);

    // Each tap lands on the button the dump names before it.
    const nlohmann::json menu = Launch(dir, "", "5");
    ASSERT_TRUE(menu.is_object());
    EXPECT_EQ(menu["modules"]["totalCoin"], 5000);
    EXPECT_TRUE(PressableAt(menu, "PageMainGame.ButtonShopClick", nullptr, taps[0]))
        << menu["buttons"];
    const nlohmann::json upgrades = Launch(dir, Prefix(dir, script, 2), "7.5");
    EXPECT_TRUE(PressableAt(upgrades, "ButtonUpgradesItem.ButtonClick", 0, taps[2]))
        << upgrades["buttons"];
    EXPECT_EQ(upgrades["modules"]["totalCoin"], 5000) << "looking costs nothing";

    // From the third launch the rate offer stands over the menu until the player rates; this
    // player closes it before going shopping.
    const nlohmann::json offer = Launch(dir, "", "5");
    const std::optional<Tap> close = PressFor(offer, "MessageRate.ButtonCloseClick");
    ASSERT_TRUE(close) << offer["buttons"];
    const nlohmann::json bought = Launch(dir, TapFirst(dir, script, 5, *close), "11");
    ASSERT_TRUE(bought.is_object());
    EXPECT_TRUE(PressableAt(bought, "PageShopItems.ButtonBuyItemClick", nullptr, taps[3]));
    EXPECT_TRUE(PressableAt(bought, "ButtonBuyItem.ButtonClick", 4, taps[4])) << bought["buttons"];
    EXPECT_EQ(bought["modules"]["totalCoin"], 2500);
    EXPECT_EQ(bought["modules"]["levelUpgradeRocket"], 1);
    EXPECT_EQ(bought["modules"]["totalHeadStart"], 4);

    const nlohmann::json next = Launch(dir, "", "5");
    ASSERT_TRUE(next.is_object());
    EXPECT_EQ(next["modules"]["totalCoin"], 2500);
    EXPECT_EQ(next["modules"]["levelUpgradeRocket"], 1);
    EXPECT_EQ(next["modules"]["totalHeadStart"], 4);
}

}  // namespace
