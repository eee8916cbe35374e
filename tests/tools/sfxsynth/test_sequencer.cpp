// Note names, step tokens, note events, step timing.
#include <gtest/gtest.h>

#include <cmath>

#include "sequencer.h"

namespace sfx {
namespace {

// The number is (octave + 1) * 12 plus the semitone, so C4 = 5 * 12 = 60. The octave belongs to
// the letter before the accidental applies: Cb4 = 60 - 1 = 59, the same key as B3. C-1 and g9 are
// the two ends of the MIDI range, 0 and 127.
TEST(Notes, NamesToMidi) {
    EXPECT_EQ(parseNoteName("C4"), 60);
    EXPECT_EQ(parseNoteName("A4"), 69);
    EXPECT_EQ(parseNoteName("C#4"), 61);
    EXPECT_EQ(parseNoteName("Db4"), 61);
    EXPECT_EQ(parseNoteName("B3"), 59);
    EXPECT_EQ(parseNoteName("Cb4"), 59);
    EXPECT_EQ(parseNoteName("C-1"), 0);
    EXPECT_EQ(parseNoteName("g9"), 127);
    EXPECT_EQ(parseNoteName("H4"), std::nullopt);
    EXPECT_EQ(parseNoteName("C"), std::nullopt);
    EXPECT_EQ(parseNoteName("C44"), std::nullopt);
    EXPECT_EQ(parseNoteName("440"), std::nullopt);
}

TEST(Notes, MidiToHz) {
    EXPECT_DOUBLE_EQ(midiToHz(69), 440.0);
    EXPECT_DOUBLE_EQ(midiToHz(81), 880.0);
    EXPECT_NEAR(midiToHz(60), 261.6256, 1e-3);
}

TEST(Steps, Tokens) {
    EXPECT_EQ(parseStep(".")->kind, Step::Kind::Rest);
    EXPECT_EQ(parseStep("-")->kind, Step::Kind::Tie);
    const auto hit = parseStep("x");
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->kind, Step::Kind::Note);
    // A bare hit names no pitch, so its empty note list is valid and not a failed parse.
    EXPECT_TRUE(hit->notes.empty());
    EXPECT_EQ(hit->velocity, kVelocityNormal);
    EXPECT_EQ(parseStep("X")->velocity, kVelocityAccent);
    EXPECT_EQ(parseStep("o")->velocity, kVelocitySoft);

    const auto chord = parseStep("C4+E4+G4!", 2);
    ASSERT_TRUE(chord);
    // The second argument shifts each note of the chord: 60, 64, 67 become 62, 66, 69. The closing
    // "!" accents the chord as a whole.
    EXPECT_EQ(chord->notes, (std::vector<int>{62, 66, 69}));
    EXPECT_EQ(chord->velocity, kVelocityAccent);
    EXPECT_EQ(parseStep("A3?")->velocity, kVelocitySoft);

    EXPECT_FALSE(parseStep("C4+"));
    EXPECT_FALSE(parseStep("Q4"));
    EXPECT_FALSE(parseStep(""));
    EXPECT_FALSE(parseStep("xx"));
}

// value() throws on a bad token, so a typo cannot drop a step and shift the ones after it.
std::vector<Step> steps(std::initializer_list<const char*> tokens) {
    std::vector<Step> out;
    for (const char* t : tokens)
        out.push_back(parseStep(t).value());
    return out;
}

TEST(Steps, TiesExtendNotesAndRestsEndThem) {
    const auto ev = eventsFromSteps(steps({"C4", "-", "-", ".", "E4", "x", "-", ".", "-", "G4"}));
    ASSERT_EQ(ev.size(), 4u);
    // Fields are start step, length in steps, notes and velocity: C4 plus two ties lasts 3 steps.
    EXPECT_EQ(ev[0], (NoteEvent{0, 3, {60}, kVelocityNormal}));
    EXPECT_EQ(ev[1], (NoteEvent{4, 1, {64}, kVelocityNormal}));
    EXPECT_EQ(ev[2], (NoteEvent{5, 2, {}, kVelocityNormal}));
    EXPECT_EQ(ev[3], (NoteEvent{9, 1, {67}, kVelocityNormal}));  // tie after a rest: nothing
}

TEST(Steps, ClockMapsStepsToSamples) {
    const StepClock clock{120.0, 4, 44100};
    // 60 / 120 / 4 = 0.125 s per step.
    EXPECT_DOUBLE_EQ(clock.stepSeconds(), 0.125);
    EXPECT_EQ(clock.stepToSample(0), 0);
    EXPECT_EQ(clock.stepToSample(4), 22050);
    EXPECT_EQ(clock.stepToSample(16 * 16), 16 * 88200);
    // A step here is about 5334.68 samples; adding up steps rounded to 5335 would be some 83
    // samples late by step 256.
    const StepClock odd{124.0, 4, 44100};
    // Positions are rounded independently: no drift over a long song.
    EXPECT_EQ(odd.stepToSample(256), std::llround(256 * 60.0 / 124.0 / 4 * 44100));
}

}  // namespace
}  // namespace sfx
