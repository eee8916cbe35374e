/*
 * Drives the pages that follow a run (new best score, mystery boxes, leaderboard, shop) inside the
 * program's scene and checks what they show and what they add to the totals. The fixture takes the
 * page components from the scene, and its helpers end a run, open a box and read built list rows.
 * Servers, adverts and the social network are played by functions a test puts into ResultLinks,
 * often keeping the answer callbacks so that it decides when a reply arrives. Totals, language and
 * run state are statics in Modules, so tests set what they need first and restore some of it
 * afterwards. Time moves only through Frames, at 60 frames a second.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/online/PageAchievement.h"
#include "game/online/PageHighScore.h"
#include "game/online/ResultHero.h"
#include "game/online/ResultLinks.h"
#include "game/progression/PageOpenMysteryBox.h"
#include "game/progression/PageShopItems.h"
#include "game/ui/ButtonStatus.h"
#include "game/state/CatalogueEntry.h"
#include "game/state/SaveLoadData.h"
#include "game/ui/EffectUpScore.h"
#include "game/ui/languages/AllLanguages.h"
#include "support/MainScene.h"

namespace {

using engine::GameObject;
using game::Modules;
using game::ResultLinks;
using game::StatusGame;
using game::TypeListTop;

// A page component sits on the "MainCamera" child of its container, not on the container itself.
// The result is null if either the child or the component is missing.
template <class Page>
Page* PageIn(const engine::Ref<GameObject>& container) {
    GameObject* camera = Modules::GetChildObject(container.get(), "MainCamera");
    return camera ? camera->GetComponent<Page>() : nullptr;
}

// Asks for activity in the whole hierarchy, so a page under a switched-off parent counts as
// hidden, as does a null reference.
bool Shown(const engine::Ref<GameObject>& object) {
    return object && object->activeInHierarchy();
}

// The placeholder text turns a missing effect or label into a readable comparison failure instead
// of a null dereference.
std::string Counted(const engine::Ref<game::EffectUpScore>& effect) {
    return effect && effect->myText ? effect->myText->text() : std::string("(none)");
}

// The program's own scene with its result pages; the score client, social network and
// advertising seams are the test's own.
class ResultPagesTest : public MainScene {
protected:
    // The base goes first because the page containers read below belong to the scene it sets up. A
    // failed assertion here is fatal, so no test body runs with a null page pointer.
    void SetUp() override {
        MainScene::SetUp();
        ResultLinks::Get() = {};  // the scene's own score client gives way to the test's seams
        board = PageIn<game::PageAchievement>(page->containAchievement);
        best = PageIn<game::PageHighScore>(page->containHighScore);
        box = PageIn<game::PageOpenMysteryBox>(page->containOpenBox);
        ASSERT_TRUE(board && best && box);
    }
    // By now the test body's locals are gone, yet the link functions captured them by reference.
    // Emptying the links before the scene is torn down keeps that teardown from calling into dead
    // variables.
    void TearDown() override {
        ResultLinks::Get() = {};
        // The count is static and would otherwise carry unopened boxes into the next test's run
        // end.
        Modules::totalMysteryBox = 0;
        MainScene::TearDown();
    }
    // A run that ends now with this score and these coins.
    void EndRun(float score, int coins) {
        // State, score and coins must be in place before HandleGameOver is called. Closing the
        // advert and letting one frame pass then brings up the first result page, so callers can
        // check it straight away.
        Modules::statusGame = StatusGame::over;
        Modules::scorePlayer = score;
        Modules::coinPlayer = coins;
        Modules::HandleGameOver();
        CloseAdvert();
        Frames(1);
    }
    // Opens the box and waits until taps are taken again.
    void OpenBox() {
        // 65 frames are about 1.08 s, just beyond the second during which further taps are
        // ignored.
        box->TapScene();
        Frames(65);
    }
    // The rows of a built list, in their order under "Content".
    std::vector<GameObject*> Rows(TypeListTop list) {
        // Without a "Content" object the result is empty, so tests compare the size before they
        // index. The pointers do not own the rows.
        std::vector<GameObject*> rows;
        GameObject* content = Modules::GetChildObject(board->BuiltList(list), "Content");
        if (content) {
            for (engine::Transform* child : content->transform().children())
                rows.push_back(&child->gameObject());
        }
        return rows;
    }
    // Returns "(none)" when the child or its text is missing, so a wrong row layout shows up as a
    // text mismatch.
    static std::string ChildText(GameObject* row, const char* child) {
        GameObject* o = Modules::GetChildObject(row, child);
        auto* text = o ? o->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "(none)";
    }
    // Counter of a reward kind.
    static int Counter(int kind) {
        // The position in this array is the reward kind: 0 coins, 1 keys, 2 skis, 3 head starts, 4
        // score boosters. There is no range check, so callers must pass 0 to 4. Holding addresses
        // means the current value is read on each call.
        const int* counters[] = {&Modules::totalCoin, &Modules::totalKey, &Modules::totalSkis,
                                 &Modules::totalHeadStart, &Modules::totalScoreBooster};
        return *counters[kind];
    }

    // Borrowed from the scene and looked up again in SetUp for each test; they are not to be
    // deleted here.
    game::PageAchievement* board = nullptr;
    game::PageHighScore* best = nullptr;
    game::PageOpenMysteryBox* box = nullptr;
};

// Follows the whole chain: the best-score page only for a new best, then one box after another,
// then the leaderboard, then home. The cases share one scene, so each has to end in the menu; that
// last check is fatal because the next case would otherwise start from the wrong state.
TEST_F(ResultPagesTest, ANewBestLeadsToTheBoxesAndTheBoxesOneByOneToTheLeaderboard) {
    struct Case {
        bool newBest;
        int boxes;
    };
    for (const Case c : {Case{true, 2}, Case{false, 3}, Case{true, 0}}) {
        SCOPED_TRACE(std::to_string(c.boxes) + (c.newBest ? " boxes, new best" : " boxes"));
        Modules::totalMysteryBox = c.boxes;
        // The winning score is relative to the current total, so the third case is still a new
        // best whatever the first one left there.
        EndRun(c.newBest ? Modules::totalScore + 500 : 0, 30);
        if (c.newBest) {
            ASSERT_TRUE(Shown(page->containHighScore));
            ASSERT_TRUE(best->myHero);
            EXPECT_EQ(best->myHero->layer(), engine::LayerMask::NameToLayer("TKW-Page"))
                << "only the page's camera draws the page's hero";
            Frames(150);  // the hero runs in and stops where it is shown
            EXPECT_LT(
                glm::length(best->myHero->transform().localPosition() - best->pointShowHero),
                1e-3f);
            // The total is a float while the label shows a whole number, so the expectation has to
            // be rounded before it is compared.
            EXPECT_EQ(Counted(best->textHighScore),
                      std::to_string(engine::Mathf::RoundHalfEven(Modules::totalScore)));
            best->TapToContinue();
            Frames(1);
            EXPECT_FALSE(Shown(page->containHighScore));
        }
        if (c.boxes > 0) {
            ASSERT_TRUE(Shown(page->containOpenBox));
            EXPECT_EQ(box->textBox->text(), std::to_string(c.boxes));
        }
        // Here left is the count expected after this opening: three boxes give 2, 1, 0. With no
        // boxes it starts at -1 and the loop is skipped.
        for (int left = c.boxes - 1; left >= 0; --left) {
            // The kind of reward is unknown until the box is open, so all five counters are noted
            // beforehand and only the one that was drawn is compared.
            std::vector<int> before;
            for (int kind = 0; kind < 5; ++kind)
                before.push_back(Counter(kind));
            OpenBox();
            ASSERT_TRUE(box->openDone);
            EXPECT_EQ(Modules::totalMysteryBox, left);
            // Fatal because a negative kind would index outside the counters on the next line.
            ASSERT_GE(box->lastKind(), 0);
            EXPECT_GT(Counter(box->lastKind()), before[box->lastKind()]) << "the reward was granted";
            EXPECT_TRUE(box->textTitleItem->gameObject().activeSelf());
            // Once the reward is out, the same tap that opened the box moves on: to the next box
            // while some are left, otherwise to the leaderboard.
            box->TapScene();
            Frames(1);
        }
        EXPECT_FALSE(Shown(page->containOpenBox));
        EXPECT_TRUE(Shown(page->containAchievement));
        board->ButtonGoHomeClick();
        Frames(2);
        ASSERT_EQ(Modules::statusGame, StatusGame::menu);
    }
}

// Sets the box page up by hand instead of ending a run. nextPageOpenBox names where the last tap
// leads, and CallStart makes the page ready after its container is switched on.
TEST_F(ResultPagesTest, TapsDuringTheOpeningAreIgnoredUntilASecondHasPassed) {
    Modules::totalMysteryBox = 1;
    Modules::nextPageOpenBox = "ShowAchievement";
    page->containMainGame->SetActive(false);
    page->containOpenBox->SetActive(true);
    box->CallStart();
    box->TapScene();
    Frames(42);  // 0.7 s: the reward is out, but the tap is not taken yet
    // The reward being out is not enough for a tap to count; this check shows that the next tap is
    // refused because of the time and not because the opening is unfinished.
    ASSERT_TRUE(box->openDone);
    box->TapScene();
    Frames(1);
    EXPECT_TRUE(Shown(page->containOpenBox));
    // 42 + 1 + 20 = 63 frames since the opening tap, which is 1.05 s.
    Frames(20);  // past 1 s
    box->TapScene();
    Frames(1);
    EXPECT_FALSE(Shown(page->containOpenBox));
    EXPECT_TRUE(Shown(page->containAchievement));
}

// A bought box is opened without passing through the owned count: with none owned the page shows
// 0, and the count is still 0 afterwards rather than -1. The closing tap leads back to the shop,
// not to the leaderboard.
TEST_F(ResultPagesTest, ABoxBoughtInTheShopOpensOnceAndReturnsToTheShop) {
    Modules::totalMysteryBox = 0;
    page->containMainGame->SetActive(false);
    page->containShopItem->SetActive(true);
    ASSERT_TRUE(game::PageOpenMysteryBox::OpenBoughtBox());
    EXPECT_FALSE(Shown(page->containShopItem));
    EXPECT_EQ(box->textBox->text(), "0");
    OpenBox();
    EXPECT_EQ(Modules::totalMysteryBox, 0);
    box->TapScene();
    Frames(1);
    EXPECT_FALSE(Shown(page->containOpenBox));
    EXPECT_TRUE(Shown(page->containShopItem));
}

TEST_F(ResultPagesTest, ACoinRewardIsSavedAtOnce) {
    // Seeds until a box gives coins; each reveal saves what it changed.
    for (int seed = 1; seed < 40; ++seed) {
        // A fixed seed makes each draw repeatable, so the search reaches the same coin reward on
        // every run of the test.
        engine::Random::InitState(static_cast<std::uint32_t>(seed));
        Modules::totalMysteryBox = 1;
        Modules::nextPageOpenBox = "ShowAchievement";
        page->containOpenBox->SetActive(true);
        box->CallStart();
        OpenBox();
        if (box->lastKind() != 0)
            continue;
        EXPECT_EQ(box->lastAmount() % 100, 0);
        EXPECT_GE(box->lastAmount(), 100);
        // Reads the stored value back and compares it with the one in memory, which proves that
        // the reveal itself saved the coins, with no further tap or page change.
        EXPECT_EQ(game::SaveLoadData::LoadData("SaveCoin", true),
                  std::to_string(Modules::totalCoin));
        EXPECT_EQ(box->textCoin->text(), std::to_string(Modules::totalCoin));
        return;
    }
    FAIL() << "no coin reward in 40 seeds";
}

// The same page has two faces. From the menu it counts up to the totals, 900 and 1234, and the
// doubling offer is inert. After a run it counts up to that run's 321 and 45, while the coin label
// shows 1234 + 45 = 1279.
TEST_F(ResultPagesTest, FromTheMenuTheTotalsShowWithAQuietOfferAfterARunTheRunWithABlinkingOne) {
    struct Case {
        bool afterRun;
    };
    for (const Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.afterRun ? "after a run" : "from the menu");
        Modules::totalScore = 900;
        Modules::totalCoin = 1234;
        if (c.afterRun) {
            // 321 stays below the best of 900, so no best-score page comes in between and the
            // leaderboard is shown directly.
            EndRun(321, 45);
        } else {
            page->ButtonRankingClick();
            Frames(1);
        }
        ASSERT_TRUE(Shown(page->containAchievement));
        EXPECT_FALSE(Modules::showScorePlay) << "the page has shown the run";
        std::vector<engine::Color> seen;
        // The colour is sampled on each of 80 frames, about 1.3 s, because a blink only shows as
        // both colours turning up at some time; a single look could hit either one.
        for (int i = 0; i < 80; ++i) {
            Frames(1);
            seen.push_back(board->doubleCoin->gameObject().GetComponent<engine::Image>()->color());
        }
        const bool blinked =
            std::find(seen.begin(), seen.end(), board->colorBlinkCoinB) != seen.end() &&
            std::find(seen.begin(), seen.end(), board->colorBlinkCoinA) != seen.end();
        EXPECT_EQ(blinked, c.afterRun);
        EXPECT_EQ(board->doubleCoin->interactable(), c.afterRun);
        EXPECT_EQ(Counted(board->textHighScore), c.afterRun ? "321" : "900");
        EXPECT_EQ(Counted(board->textHighCoin), c.afterRun ? "45" : "1234");
        EXPECT_EQ(board->textCoin->text(), c.afterRun ? "1279" : "1234")
            << "the run's coins banked";
        ASSERT_TRUE(board->mainCharacter);
        if (c.afterRun) {
            ASSERT_TRUE(game::ResultHero::Chosen());
            EXPECT_EQ(board->mainCharacter->name, game::ResultHero::Chosen()->modelIdelStun.name)
                << "the chosen hero's own stunned pose";
        }
        board->ButtonGoHomeClick();
        Frames(2);
        EXPECT_EQ(Modules::statusGame, StatusGame::menu);
    }
}

// A body holds one row per line as name, picture address and score, split by semicolons. Building
// again replaces the previous list, which the row count shows when three rows are followed by two.
TEST_F(ResultPagesTest, ListBodiesBuildRankedRowsAndSkipWhatIsNotARow) {
    struct Case {
        const char* body;
        std::vector<std::string> names, indexes;
    };
    const std::string noName =
        game::AllLanguages::Text(game::AllLanguages::topNoName, Modules::indexLanguage);
    // The rank is the line number, not the count of rows built. In the second body the blank line
    // uses up 2, so Bo is 3; in the third the two-field line uses up 1, so Ann is 2. A fourth
    // field is ignored, and a "Null" name is replaced by the text for a nameless player.
    const Case cases[] = {
        {"Ann;Null;5000\nNull;Null;3000\nBo;Null;1000\n", {"Ann", noName, "Bo"}, {"1", "2", "3"}},
        {"Ann;Null;5000\n\nBo;Null;1000", {"Ann", "Bo"}, {"1", "3"}},
        {"broken;line\nAnn;Null;12;extra", {"Ann"}, {"2"}},
    };
    page->containMainGame->SetActive(false);
    page->containAchievement->SetActive(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        board->BuildList(TypeListTop::country, c.body);
        Frames(1);
        const std::vector<GameObject*> rows = Rows(TypeListTop::country);
        ASSERT_EQ(rows.size(), c.names.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(ChildText(rows[i], "Name"), c.names[i]);
            EXPECT_EQ(ChildText(rows[i], "Index"), c.indexes[i]);
            const bool odd = std::stoi(c.indexes[i]) % 2 == 0;
            EXPECT_EQ(rows[i]->GetComponent<engine::Image>()->color() == Modules::colorListLine,
                      odd)
                << "row " << i;
        }
        EXPECT_FALSE(board->panelLoadingC->activeSelf());
        // The picture list keeps one entry per row, even for rows whose address is "Null".
        EXPECT_EQ(board->listAvatarCountry.size(), rows.size());
    }
    EXPECT_EQ(ChildText(Rows(TypeListTop::country)[0], "Score"), "12");
}

// The Arabic case comes first and English second on the same page, so the second pass also proves
// that the mirrored layout is undone.
TEST_F(ResultPagesTest, InArabicRowsReadFromTheRightAndTurnBackInTheNextLanguage) {
    const auto centre = [](GameObject* row, const char* child) {
        GameObject* o = Modules::GetChildObject(row, child);
        auto* rect = o ? o->GetComponent<engine::RectTransform>() : nullptr;
        return rect ? rect->worldRect().center().x : -1.0f;
    };
    const auto alignment = [](GameObject* row, const char* child) {
        GameObject* o = Modules::GetChildObject(row, child);
        return o->GetComponent<engine::Text>()->alignment();
    };
    using A = engine::TextAnchor;
    const struct {
        const char* code;
        bool fromTheRight;
        A name, score;
    } cases[] = {{"SA", true, A::MiddleRight, A::MiddleLeft}, {"EN", false, A::MiddleLeft, A::MiddleRight}};
    const int before = Modules::indexLanguage;
    page->containMainGame->SetActive(false);
    page->containAchievement->SetActive(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Modules::indexLanguage = game::AllLanguages::IndexOfCode(c.code);
        board->ChangeAllLanguage();
        board->BuildList(TypeListTop::country, "Ann;Null;5000\nBo;Null;1000");
        Frames(1);
        // The player's own row is reached as the parent of its index label.
        GameObject* own = board->fbIndex->transform().parent() ? &board->fbIndex->transform().parent()->gameObject()
                                                               : nullptr;
        ASSERT_NE(own, nullptr);
        for (GameObject* row : {Rows(TypeListTop::country)[1], own}) {
            // The two rows sit on different tabs, so the matching tab is opened before positions
            // are read.
            if (row == own)
                board->ButtonTopFacebookClick();
            else
                board->ButtonTopCountryClick();
            // Runs the layout by hand so that the rectangles fit the tab just opened without
            // waiting for a frame.
            scene.Service<engine::UiSystem>().Layout();
            const float index = centre(row, "Index"), avatar = centre(row, "Avatar");
            const float name = centre(row, "Name"), score = centre(row, "Score");
            // The strict left-to-right and right-to-left chains can't both hold, so the two checks
            // together demand exactly one full order and reject a partly turned row.
            EXPECT_EQ(index > avatar && avatar > name && name > score, c.fromTheRight)
                << index << " " << avatar << " " << name << " " << score;
            EXPECT_EQ(index < avatar && avatar < name && name < score, !c.fromTheRight);
            EXPECT_EQ(alignment(row, "Name"), c.name);
            EXPECT_EQ(alignment(row, "Score"), c.score);
        }
    }
    Modules::indexLanguage = before;
}

// Goes from the menu through the leaderboard to the shop, with no run in between, so the labels
// must equal the totals set here.
TEST_F(ResultPagesTest, TheShopOpenedFromTheLeaderboardShowsItsTotalsAndSellsBoxes) {
    Modules::totalCoin = 1234;
    Modules::totalKey = 7;
    page->ButtonRankingClick();
    Frames(2);
    board->ButtonShopClick();
    Frames(1);
    auto* shop = PageIn<game::PageShopItems>(page->containShopItem);
    ASSERT_TRUE(shop);
    EXPECT_TRUE(Shown(page->containShopItem));
    EXPECT_FALSE(Shown(page->containAchievement));
    EXPECT_EQ(shop->textCoin->text(), "1234");
    EXPECT_EQ(shop->textKey->text(), "7");
    ASSERT_TRUE(shop->buttonBuyChestBox);
    EXPECT_TRUE(shop->buttonBuyChestBox->isEnabled()) << "the box page exists, so boxes are sold";
}

// A body that yields no row is treated as no answer: no list object is made and the loading panel
// stays, whereas a built list hides its panel.
TEST_F(ResultPagesTest, NoListAnswerKeepsTheLoadingIndicator) {
    page->containMainGame->SetActive(false);
    page->containAchievement->SetActive(true);
    for (const char* body : {"null", "", "\n\n"}) {
        board->BuildList(TypeListTop::multiplayer, body);
        EXPECT_FALSE(board->BuiltList(TypeListTop::multiplayer)) << '"' << body << '"';
        EXPECT_TRUE(board->panelLoadingD->activeSelf());
    }
}

TEST_F(ResultPagesTest, AWatchedVideoDoublesTheRunsCoinsOnceAndAnUnwatchedOneChangesNothing) {
    std::vector<std::function<void(bool)>> answers;
    // Keeps each answer instead of calling it, so the test can reply with false, with true, or a
    // second time.
    ResultLinks::Get().requestRewardedVideo = [&](std::function<void(bool)> answer) {
        answers.push_back(std::move(answer));
    };
    Modules::scorePlayer = 0;
    EndRun(0, 250);
    ASSERT_TRUE(Shown(page->containAchievement));
    // Read after the run has ended, so it already contains the run's 250 coins. Doubling adds
    // another 250 to the total, and the run's own figure becomes 500.
    const int banked = Modules::totalCoin;
    board->DoubleCoins();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(Modules::itemBonusViewAds, "DoubleCoins");
    answers[0](false);
    EXPECT_EQ(Modules::totalCoin, banked);
    EXPECT_TRUE(board->doubleCoin->interactable());

    board->DoubleCoins();
    answers[1](true);
    // Gives the counting effect 40 frames, about 0.67 s, to reach its final figure.
    Frames(40);
    EXPECT_EQ(Modules::totalCoin, banked + 250);
    EXPECT_EQ(game::SaveLoadData::LoadData("SaveCoin", true), std::to_string(banked + 250));
    EXPECT_EQ(Counted(board->textHighCoin), "500");
    EXPECT_FALSE(board->doubleCoin->interactable());
    // A late second answer of the same video pays nothing more once the page is gone.
    board->ButtonGoHomeClick();
    answers[1](true);
    EXPECT_EQ(Modules::totalCoin, banked + 250);
}

// Lists are not asked for until the run's score has been posted: 130 frames, over two seconds,
// bring no request. Once the post is accepted, three requests follow within 65 frames. A second
// opening needs no new post and asks at once, making six.
TEST_F(ResultPagesTest, AfterAnAcceptedPostAReopenedPageFetchesAtOnceAndDropsOldAnswers) {
    std::vector<std::function<void(bool)>> posts;
    std::vector<std::pair<TypeListTop, std::function<void(const std::string&)>>> lists;
    ResultLinks& links = ResultLinks::Get();
    links.postScore = [&](std::function<void(bool)> answer) { posts.push_back(std::move(answer)); };
    links.getList = [&](TypeListTop list, std::function<void(const std::string&)> answer) {
        lists.emplace_back(list, std::move(answer));
    };
    EndRun(0, 0);
    ASSERT_EQ(posts.size(), 1u);
    Frames(130);
    EXPECT_TRUE(lists.empty()) << "the lists wait for the post";
    posts[0](true);
    Frames(65);
    ASSERT_EQ(lists.size(), 3u) << "country, world and online lists";
    // A copy, because the vector grows on the second opening and a reference into it could be left
    // dangling.
    auto oldAnswer = lists[0].second;

    board->ButtonGoHomeClick();
    Frames(2);
    page->ButtonRankingClick();
    Frames(2);
    EXPECT_EQ(lists.size(), 6u) << "no wait for the second opening";
    oldAnswer("Old;Null;1");
    EXPECT_FALSE(board->BuiltList(TypeListTop::country)) << "an older opening's answer is dropped";
    // Index 3 is the first request of the second opening, the counterpart of the old answer at
    // index 0, so the same list is filled only by the current opening.
    lists[3].second("New;Null;2");
    EXPECT_TRUE(board->BuiltList(TypeListTop::country));
}

TEST_F(ResultPagesTest, RowPicturesShowOnceLoadedAndNullAddressesAreNotFetched) {
    std::vector<std::string> asked;
    auto picture = std::make_shared<engine::PixelImage>();
    picture->width = 200;
    picture->height = 150;
    picture->rgba.assign(200 * 150 * 4, 200);
    // Answers on the spot, within BuildList, so the pictures can be checked without letting a
    // frame pass. An address containing "bad" gets an empty sprite, which stands for a failed
    // load.
    ResultLinks::Get().loadPicture = [&](const std::string& address,
                                         std::function<void(engine::Sprite)> answer) {
        asked.push_back(address);
        answer(address.find("bad") == std::string::npos ? engine::Sprite::Whole(picture)
                                                        : engine::Sprite{});
    };
    page->containMainGame->SetActive(false);
    page->containAchievement->SetActive(true);
    board->BuildList(TypeListTop::country,
                     "A;http://pics/a.png;30\nB;Null;20\nC;http://pics/bad.png;10");
    EXPECT_EQ(asked, (std::vector<std::string>{"http://pics/a.png", "http://pics/bad.png"}));
    const std::vector<GameObject*> rows = Rows(TypeListTop::country);
    ASSERT_EQ(rows.size(), 3u);
    auto avatar = [&](int i) {
        return Modules::GetChildObject(rows[i], "Avatar")->GetComponent<engine::Image>()->sprite();
    };
    EXPECT_EQ(avatar(0).texture, picture);
    // The picture is 150 high and rows count from the top, so its lowest 128 rows start at 150 -
    // 128 = 22.
    EXPECT_EQ(avatar(0).rect, engine::Vector4(0, 22, 128, 128)) << "its lower-left 128 × 128";
    EXPECT_EQ(avatar(1).texture, Modules::iconAvatarNull.texture);
    EXPECT_EQ(avatar(2).texture, Modules::iconAvatarNull.texture) << "a failed load keeps it";
    ASSERT_EQ(board->listAvatarCountry.size(), 3u);
    EXPECT_EQ(board->listAvatarCountry[0].texture, picture);
}

// SetUp has emptied the links, so no list can be requested and the country tab is filled from the
// three rival vectors. They are parallel: the same index in each makes up one row.
TEST_F(ResultPagesTest, WithoutAScoreClientTheCountryListShowsTheRivals) {
    Modules::fbNameEnemy = {"Ann", "Bo", "Cy"};
    Modules::fbHighScore = {5000, 3000, 1000};
    Modules::fbAvatarEnemy = {"Null", "Null", "Null"};
    page->ButtonRankingClick();
    Frames(3);
    const std::vector<GameObject*> rows = Rows(TypeListTop::country);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(ChildText(rows[0], "Name"), "Ann");
    EXPECT_EQ(ChildText(rows[2], "Score"), "1000");
    EXPECT_TRUE(board->panelLoadingB->activeSelf()) << "the world list waits for a server";
    Modules::fbNameEnemy.clear();
    Modules::fbHighScore.clear();
    Modules::fbAvatarEnemy.clear();
}

}  // namespace

namespace {

TEST_F(ResultPagesTest, FriendsShowTheLogInOfferUntilLoggedInThenTheOwnRowAndTheBuiltList) {
    bool loggedIn = false, postDone = false;
    int posts = 0, fetches = 0;
    engine::Ref<GameObject> built;
    ResultLinks& links = ResultLinks::Get();
    links.socialLoggedIn = [&] { return loggedIn; };
    links.socialPostScore = [&] { ++posts; };
    // Reads the flag and clears it in one step, so a finished post is reported only once.
    links.socialTakePostDone = [&] { return std::exchange(postDone, false); };
    links.socialGetScores = [&] { ++fetches; };
    // Hands the list over once: the reference is cleared before returning, so a later call gives
    // null until a new list is set.
    links.socialTakeBuiltList = [&]() -> GameObject* {
        GameObject* list = built.get();
        built = {};
        return list;
    };
    std::vector<std::string> permissions;
    links.socialLogIn = [&](const std::vector<std::string>& asked) { permissions = asked; };

    page->ButtonRankingClick();
    Frames(2);
    EXPECT_TRUE(board->panelFBLogin->activeSelf());
    EXPECT_FALSE(board->panelLoadingA->activeSelf());
    board->ButtonLoginFacebook();
    EXPECT_EQ(permissions, (std::vector<std::string>{"user_friends", "public_profile", "email"}));
    Frames(65);
    EXPECT_EQ(posts, 0) << "nothing is posted before the log-in";

    loggedIn = true;
    Modules::fbName = "Mia";
    // Each wait of 65 frames, a little over a second, gives the page time for its next step: post
    // the score, then fetch the friends' scores once the post is done, then take over the built
    // list.
    Frames(65);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(board->fbName->text(), "Mia");
    EXPECT_EQ(board->fbIndex->text(), "1");
    EXPECT_EQ(board->fbScore->text(),
              std::to_string(engine::Mathf::RoundHalfEven(Modules::totalScore)));
    EXPECT_EQ(fetches, 0) << "the friends' scores wait for the post";
    postDone = true;
    Frames(65);
    EXPECT_EQ(fetches, 1);
    built = scene.CreateGameObject("PanelGetInfo");
    Frames(65);
    GameObject* placed = Modules::GetChildObject(board->parentListFriend.get(), "PanelGetInfo");
    ASSERT_TRUE(placed) << "the controller's list now sits in the friends tab";
    EXPECT_FALSE(board->panelFBLogin->activeSelf());
    EXPECT_FALSE(board->panelLoadingA->activeSelf());
    Modules::fbName = "Null";
}

}  // namespace
