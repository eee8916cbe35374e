/*
 * Shared ground for the social tests: a scene without a window, a fake Graph service behind a
 * local web server, and a preference store and log in a temporary folder. SetUp points the
 * engine's global settings at these and puts the Modules fields back to known values; TearDown
 * detaches them again. The controller and its dialogs are built on the first call of Controller(),
 * so a test can change settings or the service's behaviour beforehand. Network answers arrive
 * while the scene is stepped, so tests alternate between starting an action and stepping.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Web.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/online/LoadListEnemy.h"
#include "game/online/social/FacebookController.h"
#include "game/online/social/MessageFriendPicker.h"
#include "game/online/social/MessageLoginFB.h"
#include "game/online/social/MessageShareCard.h"
#include "game/state/Modules.h"
#include "support/FakeGraph.h"
#include "support/FakeWebServer.h"
#include "support/SceneSteps.h"
#include "support/TempDir.h"

/// A headless scene with the social controller and our network dialogs, talking to a fake
/// Graph service on loopback; the log goes to a file in the data folder.
class SocialFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The service's handlers are registered before the server starts to take requests.
        graph.Install(server.http);
        server.Start();
        engine::Device::SetDataFolder(dir.path());
        engine::Log::SetFile(dir / "varnolt.log");
        engine::Log::SetLevel(engine::Log::Level::info);
        prefs = std::make_unique<engine::Prefs>(dir / "prefs.db");
        engine::Prefs::SetMain(prefs.get());
        scene.MakeCurrent();
        engine::Settings::Set("urlOpener", "true");
        engine::Settings::Set("secrets.useService", false);
        Configure(true);
        using M = game::Modules;
        // These fields are shared by the tests in the process, so leftovers from an earlier one
        // would change coins, rivals or the log-in state here.
        M::facebookController = {};
        M::totalScore = 100;
        M::totalCoin = 0;
        M::bonusFacebook = "No";
        M::coinMaxInvite = 5000;
        M::countryEnemy = 0;
        M::listHeroUnlock = {"001"};
        M::fbID = M::fbName = M::fbLinkAvatar = "Null";
        M::fbNameEnemy.clear();
        M::fbHighScore.clear();
        M::fbAvatarEnemy.clear();
        M::indexLanguage = 0;
    }
    // Open connections are closed while the scene and the server still exist. The main preference
    // pointer is cleared before the prefs member is destroyed, or it would be left pointing at a
    // dead object.
    void TearDown() override {
        if (auto* web = scene.FindService<engine::Web>())
            web->CloseConnections();
        engine::Log::SetLevel(engine::Log::Level::error);
        engine::Settings::Clear();
        engine::Prefs::SetMain(nullptr);
        game::Modules::facebookController = {};
    }

    // Turning it off withholds just the service's base address; the app id and client token are
    // set either way. Call it before the log-in starts.
    void Configure(bool on) {
        engine::Settings::Set("social.graphBase", on ? server.Url("/") : "");
        engine::Settings::Set("social.appId", graph.appId);
        engine::Settings::Set("social.clientToken", graph.clientToken);
    }

    // The controller as the scene builds it, with the three network dialogs and a list panel.
    game::FacebookController& Controller() {
        if (controller)
            return *controller;
        engine::GameObject* canvas = scene.CreateGameObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::RectTransform>();
        engine::GameObject* object = scene.CreateGameObject("FacebookController");
        controller = object->AddComponent<game::FacebookController>();
        // The panel carries a Content object with one empty Item as its template row. With no
        // scores to show, that row is what stays in the list.
        controller->panelListFriend = {"ListTopFriend", [](engine::GameObject& root) {
                                           root.AddComponent<engine::RectTransform>();
                                           engine::GameObject* content =
                                               root.scene().CreateGameObject("Content", &root);
                                           content->AddComponent<engine::RectTransform>();
                                           Row(*root.scene().CreateGameObject("Item", content));
                                       }};
        controller->panelListRow = {"Item", [](engine::GameObject& row) { Row(row); }};
        controller->loginBox = Dialog<game::MessageLoginFB>(*canvas, "MessageLoginFB");
        auto* login = controller->loginBox->GetComponent<game::MessageLoginFB>();
        login->textCode = Text(*controller->loginBox, "TextCode");
        login->textStatus = Text(*controller->loginBox, "TextStatus");
        controller->friendPickerBox = Dialog<game::MessageFriendPicker>(*canvas, "Picker");
        auto* picker = controller->friendPickerBox->GetComponent<game::MessageFriendPicker>();
        // The picker's own Content sits below its dialog, apart from the Content of the score
        // panel.
        picker->content = scene.CreateGameObject("Content", controller->friendPickerBox.get());
        picker->content->AddComponent<engine::RectTransform>();
        picker->rowFriend = {"FriendRow", [](engine::GameObject& row) {
                                 row.AddComponent<engine::RectTransform>();
                                 Text(row, "Name");
                                 row.scene().CreateGameObject("Check", &row);
                             }};
        controller->shareCardBox = Dialog<game::MessageShareCard>(*canvas, "ShareCard");
        // A few frames let the new components start before a test uses them.
        StepFor(0.05);
        return *controller;
    }

    // The child names are the ones that the score tests look up, so renaming one here breaks those
    // lookups.
    static void Row(engine::GameObject& row) {
        row.AddComponent<engine::RectTransform>();
        row.AddComponent<engine::Image>();
        for (const char* child : {"Name", "Score", "Index"})
            Text(row, child);
        engine::GameObject* avatar = row.scene().CreateGameObject("Avatar", &row);
        avatar->AddComponent<engine::RectTransform>();
        avatar->AddComponent<engine::Image>();
    }
    static engine::Text* Text(engine::GameObject& parent, const char* name) {
        engine::GameObject* o = parent.scene().CreateGameObject(name, &parent);
        o->AddComponent<engine::RectTransform>();
        return o->AddComponent<engine::Text>();
    }
    // Builds a dialog with the given component and leaves it inactive, so a test that later finds
    // it active knows the code under test opened it.
    template <class T>
    engine::GameObject* Dialog(engine::GameObject& canvas, const char* name) {
        engine::GameObject* o = scene.CreateGameObject(name, &canvas);
        o->AddComponent<engine::RectTransform>();
        o->AddComponent<T>();
        o->SetActive(false);
        return o;
    }

    // Frames of 1/60 s until `done` holds or `seconds` of real time pass.
    bool StepUntil(const std::function<bool()>& done, double seconds = 10) {
        return support::StepUntil(scene, done, seconds);
    }
    // Counts game time, unlike the limit in StepUntil, so it suits waiting for a fixed number of
    // frames and not for a network answer of unknown delay.
    void StepFor(double gameSeconds) { support::StepFor(scene, gameSeconds); }
    // Logs in through the device code and waits for the name to arrive.
    void LogIn() {
        Controller().FBlogin();
        // Both conditions are needed because the name is fetched after the token. A failed ASSERT
        // leaves just this helper, and the calling test carries on.
        ASSERT_TRUE(StepUntil([&] {
            return controller->network().IsLoggedIn() && game::Modules::fbName != "Null";
        })) << controller->network().login().error;
    }

    // Lists the requested paths one per line, for failure messages.
    std::string Targets() const {
        std::string all;
        for (const std::string& target : graph.targets())
            all += target + "\n";
        return all;
    }
    // Reads in binary so the bytes are compared unchanged; a file that cannot be opened gives an
    // empty string.
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Members are destroyed in reverse order: the scene goes first, then the preferences before
    // the folder holding their file, and the server before the graph whose handlers it calls.
    FakeGraph graph;
    FakeWebServer server;
    TempDir dir;
    std::unique_ptr<engine::Prefs> prefs;
    engine::Scene scene;
    // Points to a component that lives in the scene; do not delete it.
    game::FacebookController* controller = nullptr;
};
