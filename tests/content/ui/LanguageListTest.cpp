/*
 * Drives the language list in the full main scene, reaching it as a player does, and checks the
 * rows, the saved choice and the relabelling of screens that are already open. SetUp fetches the
 * list and settings components once; the tests then open the list, act through a row's button, the
 * list itself or the back key, and step frames so that animations and removals finish before the
 * result is read. The language in use is the static Modules::indexLanguage, shared by all of these
 * steps, so it has to be put back after each test.
 */
#include <SDL2/SDL_scancode.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/scenes/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Game.h"
#include "game/run/track/TrackWiring.h"
#include "game/state/Modules.h"
#include "game/ui/ButtonLanguage.h"
#include "game/ui/MessageListLanguage.h"
#include "game/ui/MessageSetting.h"
#include "game/ui/PageMainGame.h"
#include "game/ui/languages/AllLanguages.h"
#include "support/MainScene.h"
#include "support/TextFit.h"

namespace {

using engine::GameObject;
using game::AllLanguages;
using game::Modules;

// The program's own main scene, in the menu, at the reference size.
class LanguageListTest : public MainScene {
protected:
    void SetUp() override {
        MainScene::SetUp();
        // A fatal failure inside MainScene::SetUp only returns from that function, so page is
        // checked again before it is dereferenced. If an assertion fails here, the test body is
        // skipped.
        ASSERT_TRUE(page);
        ASSERT_TRUE(page->listLanguageBox);
        list = page->listLanguageBox->GetComponent<game::MessageListLanguage>();
        ASSERT_TRUE(list) << "the language list is still a placeholder";
        setting = page->mesSetting->GetComponent<game::MessageSetting>();
        ASSERT_TRUE(setting);
    }
    void TearDown() override {
        // The index is static and outlives the scene. Without the reset to 0 (English), a test
        // that chose Arabic would leave later tests running in it.
        MainScene::TearDown();
        Modules::indexLanguage = 0;
    }
    // The way a player gets there: the settings dialog, then its language row.
    void OpenList() {
        page->mesSetting->SetActive(true);
        setting->StartShowMessage();
        Frames(1);
        setting->ButtonLanguageClick();
        Frames(30);  // the opening animation and the end of the frame's removals
    }
    // Collects the visible rows in child order. Inactive children are skipped, so a position in
    // the result can be used as a language index, which the tests rely on when they click
    // Rows()[6] for Arabic.
    std::vector<GameObject*> Rows() const {
        std::vector<GameObject*> rows;
        for (engine::Transform* child : list->contentList->transform().children()) {
            if (child->gameObject().activeInHierarchy())
                rows.push_back(&child->gameObject());
        }
        return rows;
    }
    // Looks at direct children only and takes the first one called "Name". The result is null when
    // there is no such child or it has no Text, so callers assert it before use.
    static engine::Text* NameOf(GameObject* row) {
        for (engine::Transform* child : row->transform().children()) {
            if (child->gameObject().name == "Name")
                return child->gameObject().GetComponent<engine::Text>();
        }
        return nullptr;
    }
    // Same search as NameOf, but the flag image sits on the child called "Avatar".
    static engine::Image* FlagOf(GameObject* row) {
        for (engine::Transform* child : row->transform().children()) {
            if (child->gameObject().name == "Avatar")
                return child->gameObject().GetComponent<engine::Image>();
        }
        return nullptr;
    }
    // Reads the preference itself, so a test sees what was really written and not just the value
    // held in Modules.
    std::string Stored(const std::string& key) { return prefs->GetString(key); }

    game::MessageListLanguage* list = nullptr;
    game::MessageSetting* setting = nullptr;
};

TEST_F(LanguageListTest, EveryLanguageHasOneRowWithItsFlagAndItsNameInItsOwnFont) {
    Modules::indexLanguage = 3;  // whatever the language in use, each row keeps its own
    // The second opening shows whether rows pile up: a list that added to its earlier rows would
    // then have 22 instead of 11.
    for (int opening = 0; opening < 2; ++opening) {
        OpenList();
        ASSERT_TRUE(page->listLanguageBox->activeInHierarchy());
        const auto rows = Rows();
        // Must be fatal, because the loop below indexes rows[0] to rows[10] directly.
        ASSERT_EQ(rows.size(), 11u) << "opening " << opening;
        for (int i = 0; i < 11; ++i) {
            engine::Text* name = NameOf(rows[i]);
            ASSERT_TRUE(name);
            EXPECT_EQ(name->text(), AllLanguages::listLanguage[i]);
            EXPECT_EQ(name->font(), AllLanguages::listFontLangA[i]) << i;
            ASSERT_TRUE(FlagOf(rows[i]));
            EXPECT_EQ(FlagOf(rows[i])->sprite().texture, AllLanguages::listIconLang[i].texture)
                << i;
            // The row's own index decides which language a click selects, so it has to agree with
            // the position, the name and the flag.
            EXPECT_EQ(rows[i]->GetComponent<game::ButtonLanguage>()->indexLang, i);
        }
        // Rows stand one below the other, none on top of another.
        for (std::size_t i = 1; i < rows.size(); ++i) {
            const auto& above = rows[i - 1]->GetComponent<engine::RectTransform>()->worldRect();
            const auto& below = rows[i]->GetComponent<engine::RectTransform>()->worldRect();
            // Y grows downwards here. A row at y 100 with height 40 needs the next one at 140 or
            // more; touching edges are allowed.
            EXPECT_GE(below.y, above.y + above.height) << i;
        }
        list->CloseListLanguage();
        // The box stays active while its closing animation plays, so it is read only after a full
        // second of frames.
        Frames(60);
        EXPECT_FALSE(page->listLanguageBox->activeInHierarchy());
    }
    // Japanese, Korean and Chinese names are drawn in the CJK font, the others in font A.
    EXPECT_EQ(AllLanguages::listFontLangA[7]->family().find("WenQuanYi"), 0u);
    EXPECT_EQ(AllLanguages::listFontLangA[0]->family(), "DejaVu Sans");
    // Fonts A and B of one language must come from different files; equal paths would mean that
    // both lists had loaded the same font.
    EXPECT_NE(AllLanguages::listFontLangA[0]->path(), AllLanguages::listFontLangB[0]->path());
}

TEST_F(LanguageListTest, ChoosingArabicSavesItRelabelsTheOpenScreensAndCloses) {
    OpenList();
    Rows()[6]->GetComponent<game::ButtonLanguage>()->ClickButton();
    // Everything up to the label texts is checked before another frame runs, so the click has to
    // store the choice and relabel the screens at once. Only the closing takes time.
    EXPECT_EQ(Modules::indexLanguage, 6);
    // The choice is saved as the code "SA", not as the number 6; StartUpLanguage turns the code
    // back into 6 at the end of this test.
    EXPECT_EQ(Stored("SaveSetLanguage"), "SA");
    EXPECT_EQ(setting->textTitle->text(), AllLanguages::menuSetting[6]);
    EXPECT_EQ(page->textTapToPlay->text(), "انقر للعب");
    Frames(60);
    EXPECT_FALSE(page->listLanguageBox->activeInHierarchy());

    // A later launch with detection done starts in Arabic.
    Modules::indexLanguage = 0;
    prefs->SetString("SaveCheckLanguage", "0");
    // The index was cleared to 0 just before, so a 6 can only come from the saved preferences.
    EXPECT_EQ(Modules::StartUpLanguage(), 6);
}

TEST_F(LanguageListTest, ArabicAlignsTheLeftLabelsRightAndEnglishAlignsThemLeftAgain) {
    using engine::TextAnchor;
    // A label of the page built left-aligned and not relabelled yet.
    GameObject* note = scene.CreateGameObject("TextLeft", page->containUIMenu.get());
    note->AddComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {300, 24});
    auto* left = note->AddComponent<engine::Text>();
    left->SetAlignment(TextAnchor::MiddleLeft);
    // Relabelling reaches the new label through this page member, so the test label takes its
    // place before any language is chosen.
    page->textNeedKeys = left;
    // The starting alignments are part of the test: one label has to begin on the left and one in
    // the centre, or the later checks would not show which labels move.
    ASSERT_EQ(setting->textLanguage->alignment(), TextAnchor::MiddleLeft);
    ASSERT_EQ(page->textTapToPlay->alignment(), TextAnchor::MiddleCenter);

    // Goes right, left, right and left again. The second Arabic step shows that the change can be
    // repeated, and the last step leaves Arabic for a language other than English.
    const struct {
        int language;
        TextAnchor left;
    } steps[] = {{6, TextAnchor::MiddleRight},
                 {0, TextAnchor::MiddleLeft},
                 {6, TextAnchor::MiddleRight},
                 {7, TextAnchor::MiddleLeft}};
    for (const auto& step : steps) {
        OpenList();
        Rows()[static_cast<std::size_t>(step.language)]
            ->GetComponent<game::ButtonLanguage>()
            ->ClickButton();
        ASSERT_EQ(Modules::indexLanguage, step.language);
        const std::string code = AllLanguages::listLangShort[step.language];
        EXPECT_EQ(left->alignment(), step.left) << code;
        // The list holds addresses of the members, so each label is read through the dialog's own
        // reference.
        for (const auto* row : {&setting->textLanguage, &setting->textBGMusic,
                                &setting->textCompetitor, &setting->textSensitivity})
            EXPECT_EQ((*row)->alignment(), step.left) << code << " " << (*row)->text();
        // Centred labels stay centred.
        EXPECT_EQ(page->textTapToPlay->alignment(), TextAnchor::MiddleCenter) << code;
        EXPECT_EQ(setting->textTitle->alignment(), TextAnchor::MiddleCenter) << code;
        EXPECT_EQ(setting->valueVolumeBG->alignment(), TextAnchor::MiddleCenter) << code;
        // Lets the list finish closing before the next step opens it again.
        Frames(60);
    }
}

TEST_F(LanguageListTest, AnIndexThatNamesNoLanguageChangesNothing) {
    // A value other than 0 is used so that falling back to the first language would be noticed as
    // well.
    Modules::indexLanguage = 2;
    OpenList();
    // Valid indices run from 0 to 10, so these are the values just below and just above the range
    // and one far outside it.
    for (int bad : {-1, 11, 1000})
        list->ChangeLanguage(bad);
    EXPECT_EQ(Modules::indexLanguage, 2);
    EXPECT_TRUE(page->listLanguageBox->activeInHierarchy());
}

TEST_F(LanguageListTest, TheBackKeyClosesTheListAndNotTheSettingsUnderIt) {
    OpenList();
    // Press and release go into separate input frames with one scene frame between them, so the
    // key is down for exactly one frame.
    engine::Input::BeginFrame();
    engine::Input::InjectKey(SDL_SCANCODE_ESCAPE, true);
    Frames(1);
    engine::Input::BeginFrame();
    engine::Input::InjectKey(SDL_SCANCODE_ESCAPE, false);
    Frames(60);
    EXPECT_FALSE(page->listLanguageBox->activeInHierarchy());
    EXPECT_EQ(Modules::indexLanguage, 0);
    // Only the list closes; the settings dialog under it stays for the next press.
    EXPECT_TRUE(page->mesSetting->activeInHierarchy());
}

// Every label of the menu, the settings dialog and the language list, and every guide text on
// the guide panel, in each of the eleven languages.
TEST_F(LanguageListTest, EveryLabelFitsItsBoxInEveryLanguage) {
    // Each table holds one guide message in all languages, indexed by language. Pointers are kept
    // so that the tables are not copied.
    const std::vector<const std::vector<std::string>*> guide = {
        &AllLanguages::playSwipeLeft,     &AllLanguages::playSwipeRight,
        &AllLanguages::playSwipeUp,       &AllLanguages::playSwipeDown,
        &AllLanguages::playUseHoverboard, &AllLanguages::playUseHoverbike,
        &AllLanguages::playBeginMove};
    ASSERT_TRUE(Modules::panelGameGuide);
    engine::Text* guideText = nullptr;
    // The true argument includes inactive objects, which is needed because the guide may be hidden
    // at this point.
    for (engine::Text* t : Modules::panelGameGuide->GetComponentsInChildren<engine::Text>(true)) {
        if (t->gameObject().name == "TextGuide")
            guideText = t;
    }
    ASSERT_TRUE(guideText);
    // The run HUD the guide sits in is laid out too, so its labels are measured as well.
    for (engine::Transform* t = &guideText->transform(); t; t = t->parent())
        t->gameObject().SetActive(true);
    // The list is opened, the language changed and the list opened again, so that the labels are
    // measured as they look after the change with the list itself on screen.
    for (int language = 0; language < AllLanguages::Count(); ++language) {
        OpenList();
        list->ChangeLanguage(language);
        OpenList();
        Frames(1);
        int checked = 0;
        for (GameObject* root : scene.roots()) {
            for (engine::Text* text : root->GetComponentsInChildren<engine::Text>()) {
                // Empty labels cannot overflow and are left out of the count, so they do not help
                // to reach the minimum checked below.
                if (text->text().empty())
                    continue;
                ++checked;
                // Overflow gives an empty string for a text that fits. Comparing with "" makes a
                // failure print what it reports.
                EXPECT_EQ(Overflow(*text), "") << AllLanguages::listLangShort[language] << " "
                                               << text->gameObject().name << ": " << text->text();
            }
        }
        // Guards against a hollow pass: if the dialogs failed to open, the loop would find few
        // labels and none of them would overflow.
        EXPECT_GT(checked, 20) << "the menu, settings and list labels were not all shown";
        // All seven guide messages share one label, so each is put into it in turn and measured
        // there, giving 77 checks over the eleven languages.
        for (const auto* table : guide) {
            AllLanguages::SetLabel(*guideText, AllLanguages::Text(*table, language), language);
            EXPECT_EQ(Overflow(*guideText), "")
                << AllLanguages::listLangShort[language] << " guide: " << guideText->text();
        }
        // Both dialogs are closed so that the next language again starts from the plain menu.
        list->CloseListLanguage();
        page->mesSetting->SetActive(false);
    }
}

}  // namespace
