#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Web.h"
#include "game/state/Modules.h"
#include "support/SceneSteps.h"
#include "support/TempDir.h"

/// A headless scene on a fresh data folder whose score-server addresses point at `base`.
class OnlineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Device::SetDataFolder(dir.path());
        prefs = std::make_unique<engine::Prefs>(dir / "prefs.db");
        engine::Prefs::SetMain(prefs.get());
        scene.MakeCurrent();
        using M = game::Modules;
        M::totalScore = 100;
        M::countryEnemy = 1;
        M::fbID = M::fbName = M::fbLinkAvatar = "Null";
        M::winNow = M::loseNow = M::failNow = 0;
        M::fbNameEnemy.clear();
        M::fbHighScore.clear();
        M::fbAvatarEnemy.clear();
        M::indexLanguage = 0;
    }
    void TearDown() override {
        // Idle keep-alive connections would hold the server's shutdown.
        if (auto* web = scene.FindService<engine::Web>())
            web->CloseConnections();
        engine::Settings::Clear();
        engine::Prefs::SetMain(nullptr);
    }

    void PointAt(const std::string& base) {
        engine::Settings::Set("scoreServer", base);
        game::Modules::LoadLinkSettings();
    }

    // Frames of 1/60 s until `done` holds or `seconds` of real time pass.
    bool StepUntil(const std::function<bool()>& done, double seconds = 8) {
        return support::StepUntil(scene, done, seconds);
    }
    void StepFor(double gameSeconds) { support::StepFor(scene, gameSeconds); }

    TempDir dir;
    std::unique_ptr<engine::Prefs> prefs;
    engine::Scene scene;
};

/// Posts a player straight to the server, as another device would.
inline void SeedPlayer(int port, const std::string& id, const std::string& name, int score,
                       const std::string& country = "FR") {
    httplib::Client client("127.0.0.1", port);
    const std::string body = "table=useKorlap&idUser=" + id + "&name=" + name +
                             "&avatar=Null&score=" + std::to_string(score) + "&country=" +
                             country + "&win=0&lose=0&fail=0";
    auto answer = client.Post("/PostScoreZQ.php", body, "application/x-www-form-urlencoded");
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->body, "Done");
}
