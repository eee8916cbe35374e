/*
 * Runs the heroes page inside the program's main scene and checks browsing, buying, selecting and
 * leaving it. A test first sets the static Modules values (unlocked codes, coins, code in use),
 * then opens the page, which builds its rows one per physics step, so steps must pass before rows
 * are read. Looking at a hero or board changes only the page's choice and label; the coin button
 * then buys or selects it, which changes Modules and the saved values. The last part projects the
 * thumbnails through the list's camera to check that they stay within their rows.
 */
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <set>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/progression/ChangeImageClick.h"
#include "game/progression/PageConstructHero.h"
#include "game/run/hero/HeroController.h"
#include "game/run/hero/RotateZModels.h"
#include "game/state/SaveLoadData.h"
#include "support/MainScene.h"

namespace {

using engine::GameObject;
using game::ChangeImageClick;
using game::Modules;
using game::PageConstructHero;

// The program's main scene with the heroes page opened from the menu's hero button.
class PageConstructHeroTest : public MainScene {
protected:
    // Values the page reads while it is built, such as the unlocked lists, have to be set before
    // this call. Tests that look at the first steps open the page themselves, since this helper
    // has already run 12 of them.
    void Open() {
        page->ButtonHeroClick();
        heroes = Modules::GetChildObject(page->containHeroConstruct.get(), "MainCamera")
                     ->GetComponent<PageConstructHero>();
        ASSERT_TRUE(heroes);
        Steps(12);  // every row is built
    }
    // Frames of exactly one physics step each.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            // A frame as long as the fixed time step gives one physics step, so counts of steps
            // can be compared with counts of rows.
            scene.Step(engine::Time::fixedDeltaTime());
            engine::Input::BeginFrame();
        }
    }
    std::string HeroLabel() const { return heroes->textValueHero->text(); }
    std::string SkisLabel() const { return heroes->textValueSkis->text(); }
    std::vector<ChangeImageClick*> Rows(const engine::Ref<GameObject>& content) const {
        return content->GetComponentsInChildren<ChangeImageClick>();
    }
    // Reads the store itself, so a test can tell a value that was saved from one changed only in
    // memory.
    std::string SavedPlain(const std::string& key) const { return prefs->GetString(key); }

    PageConstructHero* heroes = nullptr;
};

TEST_F(PageConstructHeroTest, FirstStartHas001SelectedOnBothTabs) {
    Open();
    EXPECT_EQ(heroes->codeHeroChoose, "001");
    EXPECT_EQ(HeroLabel(), "SELECTED");
    ASSERT_TRUE(heroes->heroChooseShow);
    EXPECT_EQ(heroes->heroChooseShow->GetComponent<game::HeroController>()->idHero, "001");
    heroes->ButtonBuySkisClick(true);
    // The boards tab builds its own list, so it needs steps of its own before its rows and label
    // are read.
    Steps(12);
    EXPECT_FALSE(heroes->panelBuyHero->activeSelf());
    EXPECT_TRUE(heroes->panelBuySkis->activeSelf());
    EXPECT_EQ(heroes->codeSkisChoose, "001");
    EXPECT_EQ(SkisLabel(), "SELECTED");
    // The preview hero now stands on the board being looked at.
    ASSERT_TRUE(heroes->skisChooseShow);
    EXPECT_EQ(heroes->skisChooseShow->transform().parent()->gameObject().name, "Body");
}

// Rows come one per physics step; only the chosen one is open and turning, and the list then
// scrolls to bring it into view.
TEST_F(PageConstructHeroTest, RowsComeOnePerStepThenTheListScrollsToTheChosenOne) {
    Modules::listHeroUnlock = {"001", "006"};
    Modules::codeHeroUse = "006";
    page->ButtonHeroClick();
    heroes = Modules::GetChildObject(page->containHeroConstruct.get(), "MainCamera")
                 ->GetComponent<PageConstructHero>();
    // Seven heroes mean seven steps. Opening by hand instead of through Open() lets the count
    // start at the first row.
    for (int step = 1; step <= 7; ++step) {
        Steps(1);
        EXPECT_EQ(Rows(heroes->contentHero).size(), static_cast<std::size_t>(step));
    }
    // The list must not move while rows are still arriving; the scroll comes only in the steps
    // after the last one.
    EXPECT_EQ(heroes->scrollHero->horizontalNormalizedPosition(), 0);
    Steps(2);
    EXPECT_FALSE(heroes->mesLoadListHero);
    // The index counts from 0, so "006" is at 5, and the same index picks its scroll position out
    // of valueScrollHero.
    EXPECT_EQ(heroes->indexChooseHero, 5);
    ASSERT_EQ(heroes->valueScrollHero.size(), 7u);
    EXPECT_NEAR(heroes->scrollHero->horizontalNormalizedPosition(), heroes->valueScrollHero[5],
                1e-3);
    for (ChangeImageClick* row : Rows(heroes->contentHero)) {
        const bool chosen = row->codeObject == "006";
        EXPECT_EQ(row->turntable->startStatus, chosen) << row->codeObject;
        EXPECT_EQ(row->thumbnail->layer(),
                  engine::LayerMask::NameToLayer(chosen ? "Default" : "TKW-Night"))
            << row->codeObject;
    }
    // The chosen row's list position came fully into view.
    const auto view = heroes->scrollHero->viewport()->worldRect();
    for (ChangeImageClick* row : Rows(heroes->contentHero)) {
        if (row->codeObject != "006")
            continue;
        const auto r = row->gameObject().GetComponent<engine::RectTransform>()->worldRect();
        // Half a pixel of slack absorbs rounding in the scroll position.
        EXPECT_GE(r.x, view.x - 0.5f);
        EXPECT_LE(r.x + r.width, view.x + view.width + 0.5f);
    }
}

TEST_F(PageConstructHeroTest, ATappedUnlockedHeroReadsUnlockedAndTheButtonSelectsIt) {
    Modules::listHeroUnlock = {"001", "004"};
    Open();
    const auto rows = Rows(heroes->contentHero);
    // Rows stand in catalogue order, so index 3 holds "004"; the check below guards that
    // assumption.
    ChangeImageClick* row = rows[3];
    ASSERT_EQ(row->codeObject, "004");
    row->ButtonClick("ButtonHeroClick");
    EXPECT_EQ(heroes->codeHeroChoose, "004");
    EXPECT_EQ(HeroLabel(), "UNLOCKED");
    EXPECT_EQ(heroes->heroChooseShow->GetComponent<game::HeroController>()->idHero, "004");
    EXPECT_TRUE(row->turntable->startStatus);
    EXPECT_FALSE(rows[0]->turntable->startStatus);
    // The hero is already unlocked, so the coin button selects instead of buying: the label, the
    // code in use and the saved code change together. The game status stays `over`, as selecting
    // starts no run.
    heroes->ButtonCoinHeroClick();
    EXPECT_EQ(HeroLabel(), "SELECTED");
    EXPECT_EQ(Modules::codeHeroUse, "004");
    EXPECT_EQ(SavedPlain("SaveBodyHero"), "004");
    EXPECT_EQ(Modules::statusGame, game::StatusGame::over);
}

// One purchase to try: `hero` picks the tab, and `price` is what the label must show and what the
// purchase must take.
struct PriceCase {
    bool hero;
    const char* code;
    int price;
};

class PageConstructHeroPrice : public PageConstructHeroTest,
                               public ::testing::WithParamInterface<PriceCase> {};

// The exact price leaves nothing; a coin short shows NOT ENOUGH for a second, ignores taps, and
// then reads the price again.
TEST_P(PageConstructHeroPrice, ExactPriceBuysOneCoinShortShowsNotEnoughForASecond) {
    const PriceCase c = GetParam();
    Open();
    if (!c.hero) {
        heroes->ButtonBuySkisClick(false);
        Steps(12);
    }
    // These small functions hide which tab is under test, so the same steps run for heroes and
    // boards.
    auto tap = [&](const std::string& code) {
        if (c.hero)
            heroes->ButtonHeroClick(code);
        else
            heroes->ButtonSkisClick(code);
    };
    auto buy = [&] {
        if (c.hero)
            heroes->ButtonCoinHeroClick();
        else
            heroes->ButtonCoinSkisClick();
    };
    auto label = [&] { return c.hero ? HeroLabel() : SkisLabel(); };
    auto text = [&] { return c.hero ? heroes->textValueHero : heroes->textValueSkis; };
    // Taken before the error is shown, to prove later that the message gives the label its own
    // colour back.
    const engine::Color normal = text()->color();

    Modules::totalCoin = c.price - 1;
    tap(c.code);
    EXPECT_EQ(label(), std::to_string(c.price));
    buy();
    EXPECT_EQ(label(), "NOT ENOUGH");
    EXPECT_EQ(text()->color(), heroes->colorError);
    Modules::totalCoin = c.price;  // enough now, but taps wait for the message to end
    buy();
    EXPECT_EQ(Modules::totalCoin, c.price);
    // 45 steps still fall within the message's second, and the 10 after them pass its end.
    Steps(45);
    EXPECT_EQ(label(), "NOT ENOUGH");
    Steps(10);
    EXPECT_EQ(label(), std::to_string(c.price));
    EXPECT_EQ(text()->color(), normal);

    // The coins now equal the price, the smallest amount that buys, so nothing may be left. The
    // purchase also selects the item, without a second tap.
    buy();
    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(SavedPlain("SaveCoin"), "0");
    EXPECT_EQ(label(), "SELECTED");
    const auto& unlocked = c.hero ? Modules::listHeroUnlock : Modules::listSkisUnlock;
    EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), c.code), unlocked.end());
    EXPECT_EQ(c.hero ? Modules::codeHeroUse : Modules::codeSkisUse, c.code);
    // Unlocked codes are saved as one string joined by semicolons in the order they were gained,
    // for example "001;002" after buying the second hero.
    EXPECT_EQ(SavedPlain(c.hero ? "SaveHeroUnlock" : "SaveSkisUnlock"), std::string("001;") + c.code);
}

INSTANTIATE_TEST_SUITE_P(Tabs, PageConstructHeroPrice,
                         ::testing::Values(PriceCase{true, "002", 10000},
                                           PriceCase{true, "007", 50000},
                                           PriceCase{false, "003", 6000},
                                           PriceCase{false, "008", 40000}));

// The price paid is the catalogue's: a label damaged into a negative number must not pay the
// player, and a code with no entry never buys.
TEST_F(PageConstructHeroTest, TheCataloguePriceIsPaidNotTheLabel) {
    Open();
    Modules::totalCoin = 20000;
    heroes->ButtonHeroClick("002");
    // If the label were read as the price, 20000 coins would become 119999. The catalogue price of
    // 10000 leaves 10000.
    heroes->textValueHero->SetText("-99999");
    heroes->ButtonCoinHeroClick();
    EXPECT_EQ(Modules::totalCoin, 10000);

    // A code outside the catalogue has no price to pay, so the tap must leave the coins, the hero
    // in use and the unlocked list as they were.
    heroes->codeHeroChoose = "099";
    heroes->ButtonCoinHeroClick();
    EXPECT_EQ(Modules::totalCoin, 10000);
    EXPECT_EQ(Modules::codeHeroUse, "002");
    EXPECT_EQ(std::count(Modules::listHeroUnlock.begin(), Modules::listHeroUnlock.end(), "099"), 0);
}

TEST_F(PageConstructHeroTest, OnlyHeroesAndBoardsOnSaleShowABadge) {
    Open();
    for (ChangeImageClick* row : Rows(heroes->contentHero)) {
        const game::HeroEntry* entry = game::FindHeroEntry(Modules::listHeroUse, row->codeObject);
        ASSERT_TRUE(entry);
        // The badge object is there for each row, and its alpha alone says whether it shows: 1 on
        // sale, 0 otherwise. The large badge beside the preview follows the same rule once the
        // row's hero is looked at.
        EXPECT_EQ(row->badge->color().a, entry->iconSale ? 1.0f : 0.0f) << row->codeObject;
        heroes->ButtonHeroClick(row->codeObject);
        EXPECT_EQ(heroes->iconHeroSale->color().a, entry->iconSale ? 1.0f : 0.0f);
    }
}

// Play after a change builds the menu and the run with the new hero and board.
TEST_F(PageConstructHeroTest, PlayAfterAChangeRunsWithTheNewHeroAndBoard) {
    // Both items are unlocked beforehand, so the coin buttons select them and the price plays no
    // part.
    Modules::listHeroUnlock = {"001", "005"};
    Modules::listSkisUnlock = {"001", "009"};
    Open();
    heroes->ButtonHeroClick("005");
    heroes->ButtonCoinHeroClick();
    heroes->ButtonBuySkisClick(false);
    Steps(12);
    heroes->ButtonSkisClick("009");
    heroes->ButtonCoinSkisClick();
    heroes->ButtonPlayClick();
    // The run is built after the click, so frames must pass before the main character is read.
    Frames(2);
    EXPECT_FALSE(page->containHeroConstruct->activeSelf());
    ASSERT_TRUE(Modules::mainCharacter);
    const auto* hero = Modules::mainCharacter->GetComponent<game::HeroController>();
    EXPECT_EQ(hero->idHero, "005");
    EXPECT_EQ(hero->mySkis.name, "Skis009");
    EXPECT_NE(Modules::statusGame, game::StatusGame::over);
}

// Each hero has its own shout, played on the page's source when it is looked at.
TEST_F(PageConstructHeroTest, EachHeroShoutsInItsOwnVoice) {
    Open();
    ASSERT_EQ(heroes->audioHero.size(), Modules::listHeroUse.size());
    // A set of pointers keeps a shared clip once, so a set as large as the list proves that no two
    // heroes share one.
    std::set<const engine::AudioClip*> clips;
    for (const auto& clip : heroes->audioHero) {
        ASSERT_TRUE(clip);
        clips.insert(clip.get());
    }
    EXPECT_EQ(clips.size(), heroes->audioHero.size());
    heroes->ButtonHeroClick("005");
    // Clips are found by the hero's place in the catalogue: "005" is the fifth, at index 4.
    EXPECT_EQ(heroes->audioSource->clip(), heroes->audioHero[4]);
    EXPECT_TRUE(heroes->audioSource->isPlaying());
}

TEST_F(PageConstructHeroTest, TotalsShowAndTheBestScoreCountsUpToTheSavedOne) {
    // Set before the page opens, since the coin and key labels are checked straight after opening,
    // without a step.
    Modules::totalScore = 4321;
    Modules::totalCoin = 777;
    Modules::totalKey = 12;
    page->ButtonHeroClick();
    heroes = Modules::GetChildObject(page->containHeroConstruct.get(), "MainCamera")
                 ->GetComponent<PageConstructHero>();
    EXPECT_EQ(heroes->textCoin->text(), "777");
    EXPECT_EQ(heroes->textKey->text(), "12");
    Steps(5);
    // After five steps the number must lie strictly between 0 and 4321, which proves that it
    // counts up instead of jumping; 60 more steps are enough to reach the end.
    const int counting = std::stoi(heroes->textHighScore->text());
    EXPECT_GT(counting, 0);
    EXPECT_LT(counting, 4321);
    Steps(60);
    EXPECT_EQ(heroes->textHighScore->text(), "4321");
}

TEST_F(PageConstructHeroTest, TheBackKeyGoesHome) {
    Open();
    engine::Input::InjectKey(SDL_SCANCODE_ESCAPE, true);
    // The press has to be seen by a frame before the key is released.
    Frames(1);
    engine::Input::InjectKey(SDL_SCANCODE_ESCAPE, false);
    Frames(1);
    EXPECT_FALSE(page->containHeroConstruct->activeSelf());
    EXPECT_TRUE(page->containMainGame->activeSelf());
}

}  // namespace

namespace {

// Where the row's thumbnail reaches across the window, in pixels from the left: every corner of
// its meshes seen through the list's camera.
std::pair<float, float> ThumbnailAcross(const ChangeImageClick& row) {
    const engine::Camera& camera = *row.listCamera;
    const engine::Transform& eye = camera.transform();
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    // The camera's rect holds fractions of the window: x and y of its corner, z for width and w
    // for height.
    const float viewHeight = camera.rect.w * height;
    const float centre = camera.rect.x * width + camera.rect.z * width / 2;
    // Pixels per unit of sideways offset at depth 1, from the vertical field of view. A view 400
    // pixels high at 60 degrees would give 400 / (2 × 0.577), about 346.
    const float perUnit = viewHeight / (2 * std::tan(glm::radians(camera.fieldOfView) / 2));
    // Starts as an empty range, so the first corner sets both ends.
    float lo = 1e9f, hi = -1e9f;
    for (const engine::MeshRenderer* part :
         row.thumbnail->GetComponentsInChildren<engine::MeshRenderer>(true)) {
        const engine::MeshBounds& b = part->mesh->bounds();
        for (int c = 0; c < 8; ++c) {
            // The three lowest bits of c choose min or max on each axis, which covers the eight
            // corners. For c = 5 that is max x, min y and max z.
            const engine::Vector3 corner(c & 1 ? b.max.x : b.min.x, c & 2 ? b.max.y : b.min.y,
                                         c & 4 ? b.max.z : b.min.z);
            const engine::Vector3 v = part->transform().TransformPoint(corner) - eye.position();
            // Perspective: the offset to the right is divided by the depth along the view, then
            // scaled to pixels from the view's centre. A corner 1 to the right at depth 4 lands a
            // quarter of perUnit from the centre.
            const float x = centre + glm::dot(v, eye.right()) / glm::dot(v, eye.forward()) * perUnit;
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        }
    }
    return {lo, hi};
}

// Turning all the way round, no hero or board in view reaches out of its own row into the next,
// wherever the list is scrolled.
TEST_F(PageConstructHeroTest, EveryThumbnailInViewStaysInsideItsRowAsItTurns) {
    Open();
    // Codes measured on each tab, indexed by the `boards` flag: 0 for heroes, 1 for boards.
    std::set<std::string> seen[2];
    for (const bool boards : {false, true}) {
        if (boards) {
            heroes->ButtonBuySkisClick(false);
            // Enough steps for the ten board rows and the scroll that follows them; a scroll still
            // to come would undo the positions set below.
            Steps(14);
        }
        engine::ScrollRect& scroll = boards ? *heroes->scrollSkis : *heroes->scrollHero;
        // One position cannot show the whole list, so five are tried and a row is measured
        // wherever it is fully in view.
        for (const float at : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
            scroll.SetHorizontalNormalizedPosition(at);
            Frames(1);
            const auto view = scroll.viewport()->worldRect();
            for (ChangeImageClick* row : Rows(boards ? heroes->contentSkis : heroes->contentHero)) {
                const auto r = row->gameObject().GetComponent<engine::RectTransform>()->worldRect();
                if (r.x < view.x || r.x + r.width > view.x + view.width)
                    continue;  // out of view, or cut by the list's edge
                seen[boards].insert(row->codeObject);
                // Each pass adds 15 degrees to the rotation already made, so 24 passes make a full
                // turn.
                for (int degrees = 15; degrees <= 360; degrees += 15) {
                    row->thumbnail->transform().Rotate(engine::Vector3(0, 0, 15));
                    const auto [lo, hi] = ThumbnailAcross(*row);
                    EXPECT_GE(lo, r.x) << row->codeObject << " at " << degrees << " degrees";
                    EXPECT_LE(hi, r.x + r.width)
                        << row->codeObject << " at " << degrees << " degrees";
                }
            }
        }
    }
    // Rows out of view are skipped above, so these counts make sure that each of the 7 heroes and
    // 10 boards was measured at least once.
    EXPECT_EQ(seen[0].size(), 7u);
    EXPECT_EQ(seen[1].size(), 10u);
}

}  // namespace
