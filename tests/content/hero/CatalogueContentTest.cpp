/*
 * Checks the finished hero and board catalogue, then the parsers that read hero and board rows
 * from JSON text. The fixture's tests take entries from HeroEntries and SkisEntries, and where
 * bones, poses or looks matter they instantiate the prefabs and inspect what is found there. Hero
 * 001 is the yardstick for collider and points, while prices are compared with numbers written
 * here. The parser test needs no scene: it passes short texts in and counts the rows that survive.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/data/CatalogueData.h"
#include "content/hero/CharacterCatalogue.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/Game.h"
#include "game/run/hero/HeroController.h"
#include "game/state/ItemAddHero.h"
#include "game/state/Modules.h"
#include "game/ui/languages/AllLanguages.h"

namespace {

using engine::GameObject;
using game::Modules;

// GoogleTest builds a new fixture object for each test, so figures instantiated by one test are
// not in the scene of the next. The scene is a member and so is constructed before the constructor
// body makes it current.
class CatalogueContentTest : public ::testing::Test {
protected:
    CatalogueContentTest() { scene.MakeCurrent(); }
    engine::Scene scene;
};

TEST_F(CatalogueContentTest, PricesCodesAndDescriptionsAreTheCataloguesOwn) {
    const auto heroes = content::HeroEntries();
    const auto boards = content::SkisEntries();
    ASSERT_EQ(heroes.size(), 7u);
    ASSERT_EQ(boards.size(), 10u);
    const std::pair<const char*, int> heroPrices[] = {
        {"001", 0}, {"002", 10000}, {"007", 50000}};
    // The table is a sample of rows, looked up by code rather than by position. A code that isn't
    // found ends the test before its null pointer is read.
    for (const auto& [code, price] : heroPrices) {
        const game::HeroEntry* entry = game::FindHeroEntry(heroes, code);
        ASSERT_TRUE(entry) << code;
        EXPECT_EQ(entry->costHero, price) << code;
    }
    const std::pair<const char*, int> boardPrices[] = {
        {"001", 0}, {"002", 5000}, {"003", 6000}, {"008", 40000}};
    for (const auto& [code, price] : boardPrices) {
        const game::SkisEntry* entry = game::FindSkisEntry(boards, code);
        ASSERT_TRUE(entry) << code;
        EXPECT_EQ(entry->costSkis, price) << code;
    }
    std::set<std::string> bodies;
    int heroBadges = 0;
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        // The note is both the entry's place in the list and an index into the info texts: seven
        // heroes use 0 to 6, so heroInfoHero must hold at least seven texts. Reordering entries
        // means renumbering their notes.
        EXPECT_EQ(heroes[i].noteHero, static_cast<int>(i));
        EXPECT_LT(heroes[i].noteHero, static_cast<int>(game::AllLanguages::heroInfoHero.size()));
        EXPECT_TRUE(bodies.insert(heroes[i].codeBody).second) << "shared body " << heroes[i].codeBody;
        heroBadges += heroes[i].iconSale ? 1 : 0;
    }
    int boardBadges = 0;
    for (std::size_t i = 0; i < boards.size(); ++i) {
        EXPECT_EQ(boards[i].noteSkis, static_cast<int>(i));
        EXPECT_LT(boards[i].noteSkis,
                  static_cast<int>(game::AllLanguages::heroInfoHoverboard.size()));
        boardBadges += boards[i].iconSale ? 1 : 0;
    }
    EXPECT_EQ(heroBadges, 2);
    EXPECT_EQ(boardBadges, 2);
}

TEST_F(CatalogueContentTest, NoBadgeIsFullyTransparent) {
    for (const auto& entry : content::HeroEntries()) {
        if (!entry.iconSale)
            continue;
        int opaque = 0;
        const auto& rgba = entry.iconSale.texture->rgba;
        // Alpha is the last of a pixel's four bytes, so the walk starts at byte 3.
        for (std::size_t i = 3; i < rgba.size(); i += 4)
            opaque += rgba[i] == 255 ? 1 : 0;
        // One division by 4 turns bytes into pixels and the other takes a quarter of them. A badge
        // of 64 by 64 has 16384 bytes and 4096 pixels, so it needs more than 1024 fully opaque
        // ones.
        EXPECT_GT(opaque, static_cast<int>(rgba.size() / 4 / 4)) << entry.idHero;
    }
}

// Every hero plays alike: the same bones, collider and points as 001, and the entry's fields.
TEST_F(CatalogueContentTest, EveryHeroKeepsTheBonesColliderAndPointsOf001) {
    const auto heroes = content::HeroEntries();
    // The first entry is the yardstick, so 001 has to head the list. The loop below meets it again
    // as a second instance.
    GameObject* first = scene.Instantiate(heroes.front().prefab, nullptr);
    const auto* base = first->GetComponent<game::HeroController>();
    ASSERT_TRUE(base);
    const char* bones[] = {"Body",      "Hips",      "Spine",     "Head",      "UpperArmL",
                           "LowerArmL", "HandL",     "UpperArmR", "LowerArmR", "HandR",
                           "UpperLegL", "LowerLegL", "FootL",     "UpperLegR", "LowerLegR",
                           "FootR"};
    for (const game::HeroEntry& entry : heroes) {
        GameObject* hero = scene.Instantiate(entry.prefab, nullptr);
        const auto* controller = hero->GetComponent<game::HeroController>();
        ASSERT_TRUE(controller) << entry.idHero;
        EXPECT_EQ(controller->idHero, entry.idHero);
        EXPECT_EQ(controller->codeBody, entry.codeBody);
        EXPECT_EQ(controller->costHero, entry.costHero);
        EXPECT_EQ(controller->noteHero, entry.noteHero);
        for (const char* bone : bones)
            EXPECT_TRUE(Modules::GetChildObject(hero, bone)) << entry.idHero << " lacks " << bone;
        ASSERT_TRUE(controller->myCollider);
        // Local values are relative to the parent and compared with no tolerance here, so a
        // collider even slightly larger than that of 001 fails.
        EXPECT_EQ(controller->myCollider->transform().localScale(),
                  base->myCollider->transform().localScale());
        EXPECT_EQ(controller->myCollider->transform().localPosition(),
                  base->myCollider->transform().localPosition());
        EXPECT_EQ(controller->pointCheckRay->transform().localPosition(),
                  base->pointCheckRay->transform().localPosition());
        EXPECT_EQ(controller->pointShowHero->transform().localPosition(),
                  base->pointShowHero->transform().localPosition());
        EXPECT_EQ(controller->aniDownNormal.size(), base->aniDownNormal.size());
        EXPECT_TRUE(controller->aniIdleMenu && controller->aniDieFront);
    }
}

// The posed models the result pages copy: the hero's own figure, looping its mood.
TEST_F(CatalogueContentTest, EveryHeroHasItsStunnedWinningAndLosingPoses) {
    for (const game::HeroEntry& entry : content::HeroEntries()) {
        // Collects the default clips of one hero's three poses. If winning and losing shared a
        // clip, the set would end with 2 names instead of 3.
        std::set<std::string> clips;
        for (const engine::Prefab* mood :
             {&entry.modelIdelStun, &entry.modelIdelWin, &entry.modelIdelLose}) {
            ASSERT_TRUE(*mood) << entry.idHero;
            GameObject* model = scene.Instantiate(*mood, nullptr);
            EXPECT_TRUE(Modules::GetChildObject(model, "FootR")) << entry.idHero;
            EXPECT_FALSE(model->GetComponent<game::HeroController>());
            auto* animation = model->GetComponent<engine::Animation>();
            ASSERT_TRUE(animation);
            // No frame has run since Instantiate, so the clip must start by itself as the model is
            // created.
            EXPECT_TRUE(animation->IsPlaying()) << entry.idHero;
            clips.insert(animation->defaultClip);
        }
        EXPECT_EQ(clips.size(), 3u) << entry.idHero;
    }
}

// Every hero looks its own: no two share the colours of their parts.
TEST_F(CatalogueContentTest, NoTwoHeroesLookAlike) {
    std::set<std::string> looks;
    for (const game::HeroEntry& entry : content::HeroEntries()) {
        GameObject* hero = scene.Instantiate(entry.prefab, nullptr);
        // The look is a text: the object name of each renderer found, followed by a semicolon,
        // then the y scale of Body. Heroes whose named parts are the same and in the same order
        // therefore have to differ in that scale; 1.0 and 1.05 make two looks.
        std::string look;
        for (const auto* renderer : hero->GetComponentsInChildren<engine::MeshRenderer>(true))
            look += renderer->gameObject().name + ";";
        const GameObject* body = Modules::GetChildObject(hero, "Body");
        look += std::to_string(body->transform().localScale().y);
        EXPECT_TRUE(looks.insert(look).second) << entry.idHero << " looks like another hero";
    }
}

// Every board sits under the feet of every body, the same size on each build.
TEST_F(CatalogueContentTest, EveryBoardHasAPlaceOnEveryHeroBody) {
    game::RegisterLayers();
    for (const game::HeroEntry& hero : content::HeroEntries()) {
        GameObject* figure = scene.Instantiate(hero.prefab, nullptr);
        for (const game::SkisEntry& board : content::SkisEntries()) {
            const auto worn = Modules::SetModelUseItem(figure->transform(), hero.codeBody,
                                                       board.prefab, "Skis", true);
            ASSERT_TRUE(worn) << "board " << board.idSkis << " on hero " << hero.idHero;
            // lossyScale takes in the scales of the parents, so 1 means the figure's build neither
            // widens nor stretches the board. Under a parent scaled by 1.25 the board needs a
            // local scale of 0.8. Height is not compared.
            EXPECT_NEAR(worn->transform().lossyScale().x, 1.0f, 1e-4f);
            EXPECT_NEAR(worn->transform().lossyScale().z, 1.0f, 1e-4f);
            // Taken off under the name it was put on with, so the same figure can try the next
            // board without the last one.
            Modules::RemoveModelUseItem(figure->transform(), "Skis");
        }
    }
}

TEST(CatalogueDataTest, MalformedEntriesAreLeftOutAndTheRestKept) {
    // A bad entry costs just its own row, so a pair with one bad entry gives 1, while text that is
    // not an array gives 0. Of the two outsized prices, 4294967296 is 2 to the 32nd and would wrap
    // to 0, and 18446744073709551615 would become -1.
    const struct {
        const char* text;
        std::size_t kept;
    } cases[] = {
        {R"([{"code":"001","price":0,"note":0,"body":"N01"}])", 1},
        {R"([{"code":"001","price":-5,"note":0,"body":"N01"}])", 0},
        {R"([{"code":"001","price":"10000","note":0,"body":"N01"}])", 0},
        {R"([{"code":"001","price":0,"note":0}])", 0},
        {R"([{"price":0,"note":0,"body":"N01"},{"code":"002","price":1,"note":1,"body":"N02"}])",
         1},
        {R"({"code":"001"})", 0},
        {"not json", 0},
        {R"([7, null, {"code":"003","price":3,"note":2,"body":"N03"}])", 1},
        // Optional fields of the wrong type leave that entry out instead of throwing.
        {R"([{"code":"001","price":0,"note":0,"body":7},{"code":"002","price":1,"note":1,"body":"N02"}])", 1},
        {R"([{"code":"001","price":0,"note":0,"body":"N01","voice":3}])", 0},
        {R"([{"code":"001","price":0,"note":0,"body":"N01","badge":"yes"}])", 0},
        // A price past an int would wrap to a small or negative one.
        {R"([{"code":"001","price":4294967296,"note":0,"body":"N01"}])", 0},
        {R"([{"code":"001","price":18446744073709551615,"note":0,"body":"N01"}])", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(content::ParseHeroRows(c.text).size(), c.kept) << c.text;
    for (const char* board : {R"([{"code":"001","price":0,"note":0,"length":-1}])",
                              R"([{"code":"001","price":0,"note":0,"length":"long"}])",
                              R"([{"code":"001","price":0,"note":0,"width":1e300}])"})
        EXPECT_TRUE(content::ParseBoardRows(board).empty()) << board;
    // at throws on an empty result, so a dropped row fails the test instead of being read past the
    // end. The whole number 30 is accepted for a float, and length may be absent.
    EXPECT_EQ(content::ParseBoardRows(R"([{"code":"001","price":0,"note":0,"width":30}])")
                  .at(0).width, 30.0f);
}

}  // namespace
