/*
 * Checks how a saved hero and board choice is repaired against what the player owns and what the
 * catalogue holds. A case writes the four save values, reopens the store, loads them into Modules
 * and then runs CheckChosenCharacters, which works on the loaded fields and saves its result. The
 * load must come first, or the check would judge the choice left by the preceding case.
 */
#include <string>
#include <vector>

#include "StateFixture.h"
#include "game/state/ChosenCharacters.h"
#include "game/state/Modules.h"

namespace {

using game::Modules;

class ChosenCharactersTest : public StateFixture {
protected:
    static game::HeroEntry Hero(const char* id, const char* body) {
        game::HeroEntry e;
        e.idHero = id;
        e.codeBody = body;
        return e;
    }
    static game::SkisEntry Board(const char* id) {
        game::SkisEntry e;
        e.idSkis = id;
        return e;
    }
    void SetUp() override {
        StateFixture::SetUp();
        // Heroes 001 and 002 and boards 001 and 003 exist here, so a save can own hero 009 and
        // still name one that cannot be shown.
        Modules::listHeroUse = {Hero("001", "N01"), Hero("002", "N02")};
        Modules::listSkisUse = {Board("001"), Board("003")};
    }
    void TearDown() override {
        Modules::listHeroUse.clear();
        Modules::listSkisUse.clear();
        StateFixture::TearDown();
    }
};

// A damaged or hand-edited save must still leave a hero and board the menu can show.
TEST_F(ChosenCharactersTest, ASavedChoiceThatIsNotOwnedFallsBackTo001AndIsSaved) {
    const struct {
        const char* hero;
        const char* heroUnlock;
        const char* skis;
        const char* skisUnlock;
        const char* heroAfter;
        const char* skisAfter;
    } cases[] = {
        {"002", "001;002", "003", "001;003", "002", "003"},  // owned: kept
        {"009", "001;009", "003", "001;003", "001", "003"},  // no such hero
        {"002", "001", "003", "001;003", "001", "003"},      // hero never bought
        {"002", "001;002", "003", "001", "002", "001"},      // board never bought
        {"002", "002", "001", "003", "002", "001"},          // 001 lost from the lists
    };
    // In the last row the hero list holds just 002 and the board list just 003. Hero 002 is owned
    // and kept, board 001 is kept too, and 001 has to reappear in both stored lists.
    for (const auto& c : cases) {
        Store("SaveBodyHero", c.hero);
        Store("SaveHeroUnlock", c.heroUnlock);
        Store("SaveSkisHero", c.skis);
        Store("SaveSkisUnlock", c.skisUnlock);
        OpenStore();
        Modules::LoadDataSave();
        game::CheckChosenCharacters();
        EXPECT_EQ(Modules::codeHeroUse, c.heroAfter) << c.hero;
        EXPECT_EQ(Modules::codeSkisUse, c.skisAfter) << c.skis;
        EXPECT_EQ(Stored("SaveBodyHero"), c.heroAfter) << c.hero;
        EXPECT_EQ(Stored("SaveSkisHero"), c.skisAfter) << c.skis;
        // "001" is owned whatever the save says, so the fallback is always a code one owns.
        EXPECT_NE(Stored("SaveHeroUnlock").find("001"), std::string::npos) << c.heroUnlock;
        EXPECT_NE(Stored("SaveSkisUnlock").find("001"), std::string::npos) << c.skisUnlock;
    }
}

TEST_F(ChosenCharactersTest, NothingChangesBeforeTheCatalogueIsPublished) {
    // An empty hero list means ownership cannot be judged yet. Falling back now would replace a
    // good choice with 001.
    Modules::listHeroUse.clear();
    Modules::codeHeroUse = "005";
    game::CheckChosenCharacters();
    EXPECT_EQ(Modules::codeHeroUse, "005");
}

}  // namespace
