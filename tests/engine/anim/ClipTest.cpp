/*
 * Checks keyframe tracks and the clips built from them without a player, by sampling at chosen
 * times. A track is tested alone for key order, blending and holding. A clip is then sampled onto
 * a small object tree, where each path leads to a child whose transform, active flag or component
 * property takes the value. The last test covers the clip's length and the times it turns down.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Scene.h"

using namespace engine;

namespace {

// Answers only the properties it has, like a picture ("color") or a material ("_Color").
class TintProbe : public Component {
public:
    explicit TintProbe(std::string property) : property_(std::move(property)) {}
    // Returning false tells the caller that this component does not own the property, and leaves
    // both the value and the count untouched.
    bool SetAnimatedProperty(std::string_view name, const Vector4& value) override {
        if (name != property_)
            return false;
        last = value;
        ++writes;
        return true;
    }
    // Starts at -1, a value no colour key here can blend to, so a probe that was never written
    // cannot pass by chance.
    Vector4 last{-1};
    int writes = 0;

private:
    std::string property_;
};

struct SampleCase {
    Interpolation interpolation;
    float time;
    float expected;
};

}  // namespace

TEST(AnimationTrack, SamplesBetweenKeysByInterpolation) {
    const SampleCase cases[] = {
        {Interpolation::linear, -1.0f, 2.0f},  // before the first key: the first value
        {Interpolation::linear, 0.5f, 2.0f},   // on the first key
        {Interpolation::linear, 1.0f, 4.0f},   // halfway from 2 to 6
        {Interpolation::linear, 1.5f, 6.0f},
        {Interpolation::linear, 1.875f, 3.0f},  // a quarter of the way from 6 down to -6
        {Interpolation::linear, 9.0f, -6.0f},   // after the last key: the last value
        {Interpolation::step, 1.0f, 2.0f},      // step holds the earlier key
        {Interpolation::step, 1.49f, 2.0f},
        {Interpolation::step, 1.5f, 6.0f},
        {Interpolation::step, 2.9f, 6.0f},
        {Interpolation::step, 3.0f, -6.0f},
    };
    for (const SampleCase& c : cases) {
        AnimationTrack track("", TrackTarget::localPosition);
        track.SetInterpolation(c.interpolation);
        // Out of order on purpose, and the 1.5 key is written twice: the second replaces it.
        track.Key(3.0f, Vector3(-6, 0, 0)).Key(1.5f, Vector3(99, 0, 0)).Key(0.5f, Vector3(2, 0, 0));
        track.Key(1.5f, Vector3(6, 0, 0));
        // Four writes leave three keys, because the second write at 1.5 took the place of the
        // first.
        ASSERT_EQ(track.keys().size(), 3u);
        EXPECT_NEAR(track.Sample(c.time).x, c.expected, 1e-5f) << "time " << c.time;
    }
}

TEST(AnimationTrack, RotationsTakeTheShortArcAndActiveFlagsNeverBlend) {
    AnimationTrack rotation("", TrackTarget::localRotation);
    rotation.Key(0, EulerDegrees(Vector3(0, 0, 0))).Key(1, EulerDegrees(Vector3(0, 90, 0)));
    const Vector4 half = rotation.Sample(0.5f);
    // The sample packs the rotation as x, y, z, w, while this constructor takes w first.
    const Quaternion q(half.w, half.x, half.y, half.z);
    EXPECT_NEAR(ToEulerDegrees(q).y, 45.0f, 1e-3f);
    // Blending the four components alone would shorten the quaternion, so the unit length is
    // checked as well as the angle.
    EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);

    AnimationTrack active("", TrackTarget::active);
    // The request for linear is ignored: a flag has no value between on and off.
    active.SetInterpolation(Interpolation::linear);
    EXPECT_EQ(active.interpolation(), Interpolation::step);
}

TEST(AnimationClip, PosesChildrenByPathAndSkipsMissingOnes) {
    Scene scene;
    GameObject* root = scene.CreateGameObject("Figure");
    GameObject* arm = scene.CreateGameObject("Arm", root);
    GameObject* hand = scene.CreateGameObject("Hand", arm);
    GameObject* badge = scene.CreateGameObject("Badge", root);
    // The probe that refuses "color" is added first, so the clip has to go on to the next
    // component to find the one that accepts it.
    auto* wrong = badge->AddComponent<TintProbe>("_Color");
    auto* picture = badge->AddComponent<TintProbe>("color");

    AnimationClip clip("Wave");
    clip.EulerAngles("Arm").Key(0, Vector3(0)).Key(1, Vector3(0, 0, 80));
    clip.Scale("Arm/Hand").Key(0, Vector3(1)).Key(1, Vector3(3));
    // No such child exists. Sampling must pass over this track and still pose the others.
    clip.Position("Arm/Missing").Key(0, Vector3(5));
    clip.Active("Badge").Key(0, 1.0f).Key(0.75f, 0.0f);
    clip.Property("Badge", "color").Key(0, Color(1, 0, 0, 1)).Key(1, Color(0, 0, 1, 0));
    EXPECT_FLOAT_EQ(clip.length(), 1.0f);

    // Halfway through, 80 degrees gives 40 and a scale from 1 to 3 gives 2. Red fading to
    // transparent blue gives 0.5 in x, z and w. The badge is still on, as its next key comes at
    // 0.75.
    clip.Sample(*root, 0.5f);
    EXPECT_NEAR(arm->transform().localEulerAngles().z, 40.0f, 1e-3f);
    EXPECT_NEAR(hand->transform().localScale().x, 2.0f, 1e-5f);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(wrong->writes, 0);
    EXPECT_NEAR(picture->last.x, 0.5f, 1e-5f);
    EXPECT_NEAR(picture->last.z, 0.5f, 1e-5f);
    EXPECT_NEAR(picture->last.w, 0.5f, 1e-5f);

    clip.Sample(*root, 0.8f);
    EXPECT_FALSE(badge->activeSelf());
    // Going back in time must switch the badge on again, so the clip has to reach a child that is
    // inactive.
    clip.Sample(*root, 0.1f);
    EXPECT_TRUE(badge->activeSelf());
}

TEST(AnimationClip, LengthCoversEventsAndBadTimesAreRefused) {
    AnimationClip clip("c");
    // The key at -1 and the event at NaN are dropped. The length is then the later of the last key
    // (0.5) and the last event (1.25).
    clip.Position("").Key(0.5f, Vector3(0)).Key(-1.0f, Vector3(1));
    clip.AddEvent(1.25f, "Late").AddEvent(std::nanf(""), "Bad");
    EXPECT_EQ(clip.tracks().front().keys().size(), 1u);
    EXPECT_EQ(clip.events().size(), 1u);
    EXPECT_FLOAT_EQ(clip.length(), 1.25f);
    clip.SetLength(2);
    EXPECT_FLOAT_EQ(clip.length(), 2.0f);
    // A negative length is ignored and the earlier 2 stays.
    clip.SetLength(-3);
    EXPECT_FLOAT_EQ(clip.length(), 2.0f);
}
