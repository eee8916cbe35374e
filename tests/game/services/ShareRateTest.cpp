/*
 * Checks the invitation text and mail address that NativeShare builds, how it hands them to an
 * opener command, and the dialog that asks for a rating. The sharing tests call static functions
 * directly. The dialog tests share a fixture that builds the real dialog under a canvas in a live
 * scene, opens it through its animator and steps the scene by hand, so closing can be watched over
 * simulated time. Settings, the main Prefs pointer and the Modules fields are process-wide, so
 * they are put back after use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/ui/RateDialog.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Settings.h"
#include "engine/platform/UrlCoding.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/MessageRate.h"
#include "game/services/NativeShare.h"
#include "game/state/Modules.h"
#include "game/ui/languages/AllLanguages.h"
#include "support/TempDir.h"

namespace {

using game::Modules;
using game::NativeShare;

TEST(PercentEncodeTest, EveryReservedCharacterIsEncoded) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Letters, digits and - . _ ~ pass through unchanged. Other characters become a percent sign
    // and two hex digits per byte, so é, two bytes in UTF-8, turns into %C3%A9.
    const Case cases[] = {{"Ann Lee", "Ann%20Lee"},  {"a&b=c", "a%26b%3Dc"},
                          {"1/2", "1%2F2"},          {"$(touch x)", "%24%28touch%20x%29"},
                          {"-._~Az09", "-._~Az09"},  {"é", "%C3%A9"}};
    for (const Case& c : cases)
        EXPECT_EQ(engine::PercentEncode(c.in), c.out) << c.in;
}

TEST(NativeShareTest, TheMailCarriesTheInvitationAsTwoEncodedFields) {
    EXPECT_EQ(NativeShare::ShareText(), "Varnolt Game DOWNLOAD NOW " + NativeShare::AndroidUrl());
    EXPECT_NE(NativeShare::AndroidUrl().find("?id="), std::string::npos);
    const std::string mail = NativeShare::MailAddress();
    EXPECT_EQ(mail, "mailto:?subject=SUBJECT&body=" + engine::PercentEncode(NativeShare::ShareText()));
    // Equal first and last positions mean there is exactly one raw ampersand, the one between
    // subject and body. A second would end the body early and cut the invitation.
    EXPECT_EQ(mail.find('&'), mail.rfind('&')) << "the store address's own ? and & stay inside the body";
    EXPECT_EQ(mail.find(' '), std::string::npos);
}

TEST(NativeShareTest, SharingGoesThroughTheConfiguredOpener) {
    // The command "true" succeeds whatever its arguments are, so no browser or mail program opens
    // during the test.
    engine::Settings::Set("urlOpener", "true");
    EXPECT_TRUE(NativeShare::Share());
    engine::Settings::Set("urlOpener", "/nowhere/no-such-opener");
    EXPECT_FALSE(NativeShare::Share());
    engine::Settings::Clear();
}

class RateDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Device::SetDataFolder(dir.path());
        prefs = std::make_unique<engine::Prefs>(dir / "prefs.db");
        engine::Prefs::SetMain(prefs.get());
        engine::Settings::Set("urlOpener", "true");
        scene.MakeCurrent();
        Modules::clickRate = 0;
        Modules::indexLanguage = 2;
        canvas = scene.CreateGameObject("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        box = content::BuildRateDialog(*canvas);
        rate = box->GetComponent<game::MessageRate>();
        box->SetActive(true);
        box->GetComponent<engine::Animator>()->SetTrigger("TriOpen");
    }
    void TearDown() override {
        // Detach the global pointer while the store still exists, because prefs is destroyed only
        // after TearDown returns.
        engine::Prefs::SetMain(nullptr);
        engine::Settings::Clear();
        Modules::indexLanguage = 0;
        Modules::clickRate = 0;
    }
    // Declared before prefs so that it is destroyed after it: the store closes before its folder
    // goes.
    TempDir dir;
    std::unique_ptr<engine::Prefs> prefs;
    engine::Scene scene;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* box = nullptr;
    game::MessageRate* rate = nullptr;
};

TEST_F(RateDialogTest, ShowsItsTextsInTheLanguage) {
    rate->StartShowMessage();
    using game::AllLanguages;
    EXPECT_EQ(rate->textTitle->text(), AllLanguages::Text(AllLanguages::menuRate, 2));
    EXPECT_EQ(rate->textNote->text(), AllLanguages::Text(AllLanguages::menuNoteRate, 2));
    EXPECT_EQ(rate->textButton->text(), AllLanguages::Text(AllLanguages::menuButtonRate, 2));
}

TEST_F(RateDialogTest, ClosingWithoutRatingLeavesItOffered) {
    rate->ButtonCloseClick();
    // Closing is animated, so the box stays active until time passes. Thirty steps of 0.05 give it
    // 1.5 simulated seconds.
    for (int i = 0; i < 30; ++i)
        scene.Step(0.05);
    EXPECT_FALSE(box->activeSelf());
    EXPECT_EQ(Modules::clickRate, 0);
    EXPECT_EQ(prefs->GetString("SaveRateGame"), "");
}

TEST_F(RateDialogTest, RatingIsRememberedAndCloses) {
    rate->ButtonRateClick();
    // Both the field and the stored value must be set by the click itself, before the scene takes
    // a step.
    EXPECT_EQ(Modules::clickRate, 1);
    EXPECT_EQ(prefs->GetString("SaveRateGame"), "1");
    for (int i = 0; i < 30; ++i)
        scene.Step(0.05);
    EXPECT_FALSE(box->activeSelf()) << "closed";
}

}  // namespace
