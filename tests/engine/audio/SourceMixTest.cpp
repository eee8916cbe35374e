/*
 * Tests sources, listener and master volume together with real OpenAL mixing, by measuring how
 * loud each ear is. A test places looping sources in a scene, then steps the scene and renders a
 * short stretch through the loopback device. Volume is judged against a first full-volume
 * measurement, and direction by comparing the left side with the right. The scene has to step
 * before rendering so that changes to it reach the mixer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OpenAlBackend.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

constexpr int kRate = 44100;

AudioClipRef Hum() {
    // One second holds exactly 220 cycles of the tone, so the loop joins without a click that
    // would disturb the measurement.
    std::vector<std::int16_t> samples(kRate);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>(15000 * std::sin(2 * M_PI * 220 * i / kRate));
    }
    return AudioClip::FromSamples("hum", std::move(samples), 1, kRate);
}

// Root mean square level of each ear.
struct Loudness {
    double left = 0, right = 0;
};

// Sources and listener of a scene, mixed by OpenAL into memory.
class SourceMixTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto backend = OpenAlBackend::OpenLoopback(kRate);
        if (!backend)
            GTEST_SKIP() << "this OpenAL has no loopback device";
        // The device owns the backend from the next line on. This pointer stays for rendering
        // until TearDown closes the device.
        mix_ = backend.get();
        AudioDevice::Install(std::move(backend));
    }
    // GoogleTest calls this even when SetUp skipped the test.
    void TearDown() override { AudioDevice::Close(); }

    Loudness Listen() {
        scene_.Step(0.02);
        mix_->Render(kRate / 20);  // let gain and panning settle
        // A tenth of a second is 22 whole cycles at 220 Hz, so the level does not depend on where
        // in the wave the measurement starts.
        const std::vector<float> out = mix_->Render(kRate / 10);
        Loudness l;
        // Stereo output is interleaved, with left at even and right at odd places.
        for (std::size_t i = 0; i + 1 < out.size(); i += 2) {
            l.left += out[i] * out[i];
            l.right += out[i + 1] * out[i + 1];
        }
        // Each ear has half of the values: 8820 floats are 4410 per side, hence the factor of 2.
        l.left = std::sqrt(l.left * 2 / out.size());
        l.right = std::sqrt(l.right * 2 / out.size());
        return l;
    }

    // Each call adds another source to the scene, which goes on looping until it is stopped.
    AudioSource* Playing(const Vector3& at, bool spatial) {
        GameObject* o = scene_.CreateGameObject("Speaker");
        o->transform().SetPosition(at);
        auto* source = o->AddComponent<AudioSource>();
        source->SetClip(Hum());
        source->SetLoop(true);
        source->SetSpatial(spatial);
        source->Play();
        return source;
    }

    Scene scene_;
    OpenAlBackend* mix_ = nullptr;
};

}  // namespace

TEST_F(SourceMixTest, VolumeAndMasterVolumeScaleTheMix) {
    AudioSource* source = Playing(Vector3(0), false);
    const Loudness full = Listen();
    ASSERT_GT(full.left, 0.05);
    EXPECT_NEAR(full.left, full.right, full.left * 0.05);  // straight at the listener: centred
    source->SetVolume(0.25f);
    EXPECT_NEAR(Listen().left, full.left * 0.25, full.left * 0.03);
    AudioDevice::SetMasterVolume(0.5f);
    // The two volumes multiply: 0.25 * 0.5 = 0.125 of the first measurement.
    EXPECT_NEAR(Listen().left, full.left * 0.125, full.left * 0.03);
    // The master volume outlives this test and TearDown does not reset it, so it is put back here.
    AudioDevice::SetMasterVolume(1);
}

TEST_F(SourceMixTest, SpatialSourcesAreHeardFromTheirSideOfTheListener) {
    struct Case {
        float listenerYaw;  // degrees about y; 0 faces +z
        Vector3 source;
        bool rightLouder;
    };
    // At a yaw of 180 the listener faces -z, which puts +x on the left.
    const Case cases[] = {
        {0, Vector3(3, 0, 0), true},   {0, Vector3(-3, 0, 0), false},
        {90, Vector3(0, 0, -3), true},  // facing +x, so -z is on the right
        {90, Vector3(0, 0, 3), false}, {180, Vector3(3, 0, 0), false},
    };
    GameObject* camera = scene_.CreateGameObject("MainCamera");
    camera->AddComponent<AudioListener>();
    for (const Case& c : cases) {
        camera->transform().SetEulerAngles(Vector3(0, c.listenerYaw, 0));
        AudioSource* source = Playing(c.source, true);
        const Loudness l = Listen();
        // The louder ear must lead by half again. Checking both directions means that a centred
        // sound fails whichever side is expected.
        EXPECT_EQ(l.right > l.left * 1.5, c.rightLouder)
            << "yaw " << c.listenerYaw << " left " << l.left << " right " << l.right;
        EXPECT_EQ(l.left > l.right * 1.5, !c.rightLouder) << "yaw " << c.listenerYaw;
        // Without this the looping source would still sound in the next case and blur its
        // direction.
        source->Stop();
    }
}
