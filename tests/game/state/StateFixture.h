#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "game/state/Modules.h"
#include "game/state/SaveLoadData.h"
#include "support/TempDir.h"

/// A fresh preference store and device folder, a fixed clock and an unknown device language.
class StateFixture : public ::testing::Test {
protected:
    static constexpr engine::DateTime kNow{2026, 12, 24, 8, 30, 15};

    void SetUp() override {
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        setenv("LANG", "C", 1);
        engine::Device::SetDataFolder(dir.path());
        engine::Device::SetClock([] { return kNow; });
        OpenStore();
        game::Modules::hooks = {};
        game::Modules::fbName = "Null";
        game::Modules::indexLanguage = 0;
    }
    void TearDown() override {
        engine::Prefs::SetMain(nullptr);
        engine::Device::SetClock({});
        game::Modules::hooks = {};
    }

    /// Closes and reopens the store, as a new launch would.
    void OpenStore() {
        engine::Prefs::SetMain(nullptr);
        prefs.reset();
        prefs = std::make_unique<engine::Prefs>(dir / "prefs.db");
        engine::Prefs::SetMain(prefs.get());
    }

    /// The key the start-up load scrambles with on this device.
    static std::string DeviceKey() { return engine::Device::UniqueIdentifier().substr(0, 5); }

    /// Stores a value with its twin as this device writes it.
    void Store(const std::string& key, const std::string& value) {
        game::SaveLoadData::khoaBiMat = DeviceKey();
        game::SaveLoadData::SaveData(key, value, true);
    }

    /// The plain value, and whether its twin checks with the device's key.
    std::string Stored(const std::string& key) {
        const std::string plain = prefs->GetString(key);
        EXPECT_EQ(game::SaveLoadData::GiaiMaVigenere(prefs->GetString(key + "mh"), DeviceKey()),
                  plain)
            << key;
        return plain;
    }

    TempDir dir;
    std::unique_ptr<engine::Prefs> prefs;
};
