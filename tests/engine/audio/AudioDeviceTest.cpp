#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/platform/Settings.h"

using namespace engine;

namespace {

// OpenAL Soft's own silent driver stands in for a sound card, so "openal" opens everywhere and
// the tests never play through a real device. It has to be set before OpenAL first starts.
const bool kSilentDriver = [] { return setenv("ALSOFT_DRIVERS", "null", 1) == 0; }();

class AudioDeviceTest : public ::testing::Test {
protected:
    void TearDown() override {
        unsetenv("VARNOLT_AUDIO");
        Settings::Clear();
        AudioDevice::Select(std::nullopt);
        AudioDevice::Close();
    }
    static std::string Opened() {
        AudioDevice::Close();
        return std::string(AudioDevice::backend().name());
    }
};

}  // namespace

TEST_F(AudioDeviceTest, TheVariableThenTheSettingChooseTheBackend) {
    ASSERT_TRUE(kSilentDriver);
    struct Case {
        const char* variable;  // null: unset
        const char* setting;   // null: unset
        const char* expected;
    };
    const Case cases[] = {
        {"null", nullptr, "null"},    {"openal", nullptr, "openal"},
        {"auto", nullptr, "openal"},  {"loud; rm -rf /", nullptr, "openal"},
        {nullptr, "null", "null"},    {nullptr, "openal", "openal"},
        {"openal", "null", "openal"},  // the variable wins over the setting
        {nullptr, nullptr, "openal"},
    };
    for (const Case& c : cases) {
        if (c.variable) {
            setenv("VARNOLT_AUDIO", c.variable, 1);
        } else {
            unsetenv("VARNOLT_AUDIO");
        }
        Settings::Clear();
        if (c.setting)
            Settings::Set("audio.backend", c.setting);
        EXPECT_EQ(Opened(), c.expected)
            << (c.variable ? c.variable : "-") << " / " << (c.setting ? c.setting : "-");
    }
}

TEST_F(AudioDeviceTest, AChoiceInCodeWinsAndEachOpenIsANewGeneration) {
    setenv("VARNOLT_AUDIO", "openal", 1);
    AudioDevice::Select(AudioBackendKind::null);  // what --headless does
    const auto before = AudioDevice::generation();
    EXPECT_EQ(Opened(), "null");
    EXPECT_GT(AudioDevice::generation(), before);
    AudioDevice::Select(std::nullopt);
    EXPECT_EQ(Opened(), "openal");
}
