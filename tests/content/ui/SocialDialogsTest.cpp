#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/OffscreenGL.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/online/social/FacebookController.h"
#include "game/online/social/MessageFriendPicker.h"
#include "game/online/social/MessageLoginFB.h"
#include "game/online/social/MessageShareFB.h"
#include "game/ui/languages/AllLanguages.h"
#include "support/MainScene.h"
#include "support/TextFit.h"

namespace {

using engine::GameObject;
using game::AllLanguages;
using game::Modules;

// One size serves the UI layout, the render and the saved picture, so the three agree.
constexpr int kW = 480, kH = 800;

// A network that is waiting on a code, or logged in with three friends; answers at once.
class ShownNetwork : public game::SocialNetwork {
public:
    // Set by the tests, not by LogIn, so a test decides when the log-in counts as done.
    bool loggedIn = false;
    bool refuse = false;  // the next log-in fails at once
    bool IsInitialized() const override { return true; }
    void Init(std::function<void()> done) override { done(); }
    void ActivateApp() override {}
    bool IsLoggedIn() const override { return loggedIn; }
    std::string UserId() const override { return loggedIn ? "1001" : ""; }
    // The answer callback is not called; the outcome can be read only through login(), as a status
    // with either a code or an error.
    void LogIn(const std::vector<std::string>&, Answer) override {
        if (refuse) {
            // Replaces the whole state, so a code left from an earlier attempt is wiped along with
            // the address.
            state_ = {game::StatusLogin::failed, "", "", "expired"};
            return;
        }
        state_.status = game::StatusLogin::waiting;
        state_.userCode = "VRN-4821";
        // The .invalid top-level domain is reserved and never resolves, so nothing real can be
        // reached through it.
        state_.verificationUri = "https://login.invalid/device";
    }
    void LogOut() override { loggedIn = false; }
    const game::DeviceLogin& login() const override { return state_; }
    void Get(const std::string& path, Answer answer) override {
        game::GraphAnswer reply;
        // rfind with position 0 is a "starts with" test, so the friends path matches with any
        // query behind it. The names mix Latin, Vietnamese and Cyrillic letters, which puts more
        // than plain ASCII through the list's labels.
        if (path.rfind("/me/friends", 0) == 0)
            reply.json = nlohmann::json::parse(
                R"({"data":[{"id":"1","name":"Ann Lee"},{"id":"2","name":"Bao Trâm Nguyễn"},)"
                R"({"id":"3","name":"Сергей Смирнов"}]})");
        else
            reply.error = "not here";
        // The callback runs before Get returns, so a caller must be ready for its answer during
        // the call itself.
        answer(reply);
    }
    void Post(const std::string&, const game::GraphForm&, Answer) override {}
    void GetPicture(const std::string&, Answer) override {}
    std::string Address(std::string_view) const override { return {}; }
    void Update(double) override {}

private:
    game::DeviceLogin state_;
};

// The social dialogs in the program's scene. With VARNOLT_PAGE_SHOTS set to a folder, each is
// also drawn offscreen and written there (how they are looked at in each language).
class SocialDialogsTest : public MainScene {
protected:
    void SetUp() override {
        MainScene::SetUp();
        controller = game::FacebookController::Instance();
        ASSERT_NE(controller, nullptr);
        auto owned = std::make_unique<ShownNetwork>();
        // The plain pointer is taken before ownership moves to the controller. It stays usable
        // only while the controller keeps this network.
        network = owned.get();
        controller->UseNetwork(std::move(owned));
    }
    void TearDown() override {
        // The language index is static and would otherwise carry over into the next test.
        Modules::indexLanguage = 0;
        MainScene::TearDown();
    }
    void Shoot(const std::string& name) {
        const char* folder = std::getenv("VARNOLT_PAGE_SHOTS");
        // Without the variable no OpenGL context is created, so the text checks also run on a
        // machine that has none.
        if (!folder)
            return;
        // Being static, the context is made at the first picture and reused for the rest.
        static OffscreenGL gl{kW, kH};
        ASSERT_TRUE(gl.ok()) << "no offscreen OpenGL";
        scene.Service<engine::UiSystem>().SetScreenSize(engine::Vector2(kW, kH));
        scene.Service<engine::RenderWorld>().Render(*gl.device, kW, kH);
        engine::Screenshot::SavePng(std::filesystem::path(folder) / (name + ".png"), kW, kH,
                                    gl.Read());
    }
    // Every shown label of the dialog fits its box, and the dialog says something.
    void ExpectFits(const engine::Ref<GameObject>& dialog, const std::string& name) {
        ASSERT_TRUE(dialog && dialog->activeSelf()) << name << " is not open";
        int written = 0;
        for (engine::Text* text : dialog->GetComponentsInChildren<engine::Text>()) {
            // Labels under a hidden part are not seen by the player, so they are neither measured
            // nor counted.
            if (!text->gameObject().activeInHierarchy())
                continue;
            written += !text->text().empty();
            EXPECT_EQ(Overflow(*text), "") << name << " " << text->gameObject().name << ": "
                                           << text->text();
        }
        // Guards against an empty pass: a dialog whose labels were all blank would fit perfectly.
        EXPECT_GE(written, 3) << name;
    }

    game::FacebookController* controller = nullptr;
    ShownNetwork* network = nullptr;
};

TEST_F(SocialDialogsTest, EveryDialogFitsItsTextsInEveryLanguage) {
    // Follows the order of the language indices and needs an entry for each language that
    // AllLanguages counts, since the loop below reads it by that index.
    static const char* kCodes[] = {"en", "ru", "fr", "de", "es", "pt", "ar", "ja", "ko", "zh", "vi"};
    for (int language = 0; language < AllLanguages::Count(); ++language) {
        SCOPED_TRACE(kCodes[language]);
        Modules::indexLanguage = language;
        const std::string code = kCodes[language];

        page->ButtonInviteFacebook();
        Frames(40);
        ExpectFits(page->inviteFBBox, "invite");
        Shoot("social-invite-" + code);
        page->inviteFBBox->SetActive(false);

        page->shareFBBox->SetActive(true);
        // The share box is switched on by hand here, so the message that starts its showing has to
        // be sent by hand too.
        page->shareFBBox->SendMessage("StartShowMessage");
        Frames(40);
        ExpectFits(page->shareFBBox, "share");
        Shoot("social-share-" + code);
        page->shareFBBox->SetActive(false);

        // The previous round of the loop left the network logged in, and the log-in dialog needs
        // it logged out.
        network->loggedIn = false;
        controller->FBlogin();
        Frames(40);
        ExpectFits(controller->loginBox, "log-in");
        EXPECT_EQ(controller->loginBox->GetComponent<game::MessageLoginFB>()->textCode->text(),
                  "VRN-4821");
        Shoot("social-login-" + code);
        controller->loginBox->SetActive(false);

        // Logged in now, so the request leads to the friend picker.
        network->loggedIn = true;
        controller->AppRequest(AllLanguages::Text(AllLanguages::menuMessageInvite, language),
                               AllLanguages::Text(AllLanguages::menuTitleInvite, language), 100,
                               nullptr);
        Frames(40);
        ExpectFits(controller->friendPickerBox, "friend picker");
        auto* picker = controller->friendPickerBox->GetComponent<game::MessageFriendPicker>();
        // The three friends come from the fixed reply in ShownNetwork::Get.
        EXPECT_EQ(picker->friends().size(), 3u);
        // Changes one friend's choice before the picture is taken, so the picture shows the list
        // after a toggle.
        picker->Toggle(1);
        Frames(2);
        Shoot("social-picker-" + code);
        controller->friendPickerBox->SetActive(false);

        Modules::totalScore = 123456;
        Modules::ClickShareFB();
        Frames(40);
        ExpectFits(controller->shareCardBox, "share card");
        Shoot("social-card-" + code);
        controller->shareCardBox->SetActive(false);
        Frames(2);
    }
}

TEST_F(SocialDialogsTest, AFailedLogInShowsWhyAndNoCodeToType) {
    controller->FBlogin();
    Frames(5);
    auto* login = controller->loginBox->GetComponent<game::MessageLoginFB>();
    // Proves the code plate is visible after a normal log-in, so finding it hidden later is due to
    // the refusal.
    ASSERT_TRUE(login->codePlate->activeSelf());
    login->ButtonCloseClick();
    Frames(40);
    // The same dialog is used a second time, so it also has to drop the code it showed before.
    network->refuse = true;
    controller->FBlogin();
    Frames(5);
    EXPECT_TRUE(controller->loginBox->activeSelf());
    EXPECT_FALSE(login->codePlate->activeSelf());
    EXPECT_FALSE(login->buttonOpen->activeSelf());
    // Index 0 is the language in force here, as TearDown puts it back after each test.
    EXPECT_EQ(login->textStatus->text(), AllLanguages::socialLoginFailed[0]);
}

}  // namespace
