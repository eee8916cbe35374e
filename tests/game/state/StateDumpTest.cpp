/*
 * Checks that the JSON dump of the game's state is complete and readable. One test takes the field
 * names from the text of Modules.h and compares them with the keys of ModulesState; the others set
 * up Modules or a small scene and look at the values written. Fields of Modules are static, so
 * what a test changes must be put back for the next one.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/StateDump.h"
#include "game/state/Modules.h"
#include "game/state/ModulesState.h"
#include "game/ui/UiPage.h"

namespace {

using game::Modules;

// Every `static inline` field of the Modules header, read from the source itself, so a field
// added later without a place in the dump is caught.
std::vector<std::string> ModulesFieldsInHeader() {
    // Without the variable the path starts at the current folder. A file that cannot be opened
    // gives an empty text and no names, which the test's size check then catches.
    const char* source = std::getenv("VARNOLT_SOURCE_DIR");
    std::ifstream in(std::string(source ? source : ".") + "/game/state/Modules.h");
    std::stringstream text;
    text << in.rdbuf();
    const std::string header = text.str();
    // Takes the last word before "=", ";" or "{", so "static inline int totalCoin = 0;" would give
    // totalCoin. The type part may not contain "(", which keeps functions out.
    const std::regex field(R"(static inline [^=;{(]+?\s(\w+)\s*(=|;|\{))");
    std::vector<std::string> names;
    for (auto it = std::sregex_iterator(header.begin(), header.end(), field);
         it != std::sregex_iterator(); ++it) {
        if ((*it)[1] != "hooks")  // the wiring's call table, not state
            names.push_back((*it)[1]);
    }
    return names;
}

TEST(ModulesState, NamesEveryFieldOfModules) {
    const std::vector<std::string> fields = ModulesFieldsInHeader();
    ASSERT_GT(fields.size(), 200u) << "the header was not read";
    const nlohmann::json state = game::ModulesState();
    for (const std::string& name : fields)
        EXPECT_TRUE(state.contains(name)) << name;
    // Together with the loop this works both ways: the loop finds a field the dump lacks, and the
    // size a key that is no field in the header.
    EXPECT_EQ(state.size(), fields.size());
}

TEST(ModulesState, EnumerationsByNameReferencesByNameOrNull) {
    engine::Scene scene;
    const auto saved = Modules::statusGame;
    Modules::statusGame = game::StatusGame::bonusEffect;
    Modules::panelGameGuide = scene.CreateGameObject("PanelGuide");
    Modules::containShopItem = nullptr;
    // 120.5 is exact as a float, so it equals the JSON number without any margin.
    Modules::fbHighScore = {120.5f, 90};
    Modules::listHeroUnlock = {"001", "003"};
    const nlohmann::json state = game::ModulesState();
    EXPECT_EQ(state["statusGame"], "bonusEffect");
    EXPECT_EQ(state["panelGameGuide"], "PanelGuide");
    EXPECT_TRUE(state["containShopItem"].is_null());
    EXPECT_EQ(state["fbHighScore"], nlohmann::json::array({120.5, 90.0}));
    EXPECT_EQ(state["listHeroUnlock"], nlohmann::json::array({"001", "003"}));
    EXPECT_EQ(state["totalScore"], Modules::totalScore);
    EXPECT_EQ(state["timeUseSkis"], nlohmann::json::array({10.0, 12.0}));
    Modules::statusGame = saved;
    Modules::panelGameGuide = nullptr;
    Modules::fbHighScore.clear();
    Modules::listHeroUnlock = {"001"};
}

// ComponentName supplies the text that the dump lists under "active", so this type and the next
// need nothing else.
struct PageA : game::UiPage {
    std::string_view ComponentName() const override { return "PageA"; }
};
struct MessageB : game::UiPage {
    std::string_view ComponentName() const override { return "MessageB"; }
};

// The page in the hidden container is active itself and only its parent is off, so the dump has to
// heed the parents too. The closed dialog is switched off on its own object.
TEST(StateDump, ListsOnlyShownPagesAndDialogsAndNoHeroWithoutOne) {
    engine::Scene scene;
    Modules::mainCharacter = nullptr;
    engine::GameObject* container = scene.CreateGameObject("ContainA");
    scene.CreateGameObject("MainCamera", container)->AddComponent<PageA>();
    engine::GameObject* hidden = scene.CreateGameObject("ContainHidden");
    scene.CreateGameObject("MainCamera", hidden)->AddComponent<PageA>();
    hidden->SetActive(false);
    scene.CreateGameObject("Dialog")->AddComponent<MessageB>();
    engine::GameObject* closed = scene.CreateGameObject("Closed");
    closed->AddComponent<MessageB>();
    closed->SetActive(false);

    const nlohmann::json dump = game::StateDump(scene);
    EXPECT_EQ(dump["active"], nlohmann::json::array({"PageA", "MessageB"}));
    EXPECT_TRUE(dump["hero"].is_null());
    // Relies on statusGame being at menu, so a test that changes this static field has to restore
    // it.
    EXPECT_EQ(dump["modules"]["statusGame"], "menu");
}

}  // namespace
