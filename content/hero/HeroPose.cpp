/*
 * Turns a pose curve, a function from phase 0..1 to a whole hero pose, into a keyframed clip.
 * SampleClip calls the curve at evenly spaced phases and writes each result to the bone tracks,
 * while Wave, Hump and Ease are small shaping functions for writing such curves.
 */
#include "content/hero/HeroPose.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Mathf.h"

namespace content {

namespace pose {

constexpr float kTau = 6.2831853f;

float Wave(float phase, float cycles) {
    return std::sin(kTau * phase * cycles);
}

float Hump(float phase) {
    return std::sin(engine::Mathf::PI * engine::Mathf::Clamp01(phase));
}

// Smoothstep: flat at both ends, 0 before a and 1 after b when a < b. Ease(0.5, 0.25, 0.75) has t
// = 0.5 and returns 0.5. a and b must differ, because their difference is the divisor.
float Ease(float phase, float a, float b) {
    const float t = engine::Mathf::Clamp01((phase - a) / (b - a));
    return t * t * (3 - 2 * t);
}

}  // namespace pose

engine::ClipRef SampleClip(const std::string& name, float seconds, int keys,
                           const PoseCurve& curve) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    using Member = engine::Vector3 HeroPose::*;
    const std::vector<std::pair<const char*, Member>> angles = {
        {bone::body, &HeroPose::body},   {bone::spine, &HeroPose::spine},
        {bone::head, &HeroPose::head},   {bone::armL, &HeroPose::armL},
        {bone::armR, &HeroPose::armR},   {bone::foreL, &HeroPose::foreL},
        {bone::foreR, &HeroPose::foreR}, {bone::legL, &HeroPose::legL},
        {bone::legR, &HeroPose::legR},   {bone::shinL, &HeroPose::shinL},
        {bone::shinR, &HeroPose::shinR}, {bone::footL, &HeroPose::footL},
        {bone::footR, &HeroPose::footR},
    };
    // Same order as `angles`, so index i pairs a track with its pose member. The pointers are held
    // while more tracks are added, so the clip must keep its tracks at fixed addresses.
    std::vector<engine::AnimationTrack*> tracks;
    for (const auto& entry : angles)
        tracks.push_back(&clip->EulerAngles(entry.first));
    engine::AnimationTrack& offset = clip->Position(bone::body);
    // The end is included: keys = 4 over 2 seconds gives times 0, 0.5, 1, 1.5 and 2. keys must be
    // at least 1, as phase divides by it.
    for (int k = 0; k <= keys; ++k) {
        const float phase = static_cast<float>(k) / static_cast<float>(keys);
        const HeroPose pose = curve(phase);
        const float time = phase * seconds;
        for (std::size_t i = 0; i < angles.size(); ++i)
            tracks[i]->Key(time, pose.*(angles[i].second));
        offset.Key(time, pose.bodyOffset);
    }
    clip->SetLength(seconds);
    return clip;
}

}  // namespace content
