// Step-grid sequencing: note names, pattern tokens, note events and step timing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sfx {

// "C4" = MIDI 60 (A4 = 69 = 440 Hz). Accepts sharps (#) and flats (b), octaves -1..9.
std::optional<int> parseNoteName(std::string_view name);
double midiToHz(double midi);

// One cell of a step grid.
//   .            rest (silence)
//   -            tie: the previous note goes on for this step
//   x X o        a hit of the instrument's own note: normal, accent, soft
//   C5 F#4 Bb3   a note; C4+E4+G4 is a chord; a trailing ! accents, ? softens
struct Step {
    enum class Kind { Rest, Tie, Note };
    Kind kind = Kind::Rest;
    std::vector<int> notes;  // MIDI notes; empty for a hit of the instrument's own note
    double velocity = 0.0;
};

constexpr double kVelocityNormal = 0.8;
constexpr double kVelocityAccent = 1.0;
constexpr double kVelocitySoft = 0.5;

// Parses one token; note names are shifted by `transpose` semitones. nullopt if malformed.
std::optional<Step> parseStep(std::string_view token, int transpose = 0);

struct NoteEvent {
    int64_t step = 0;    // grid step of the note-on
    int64_t length = 1;  // steps, including ties
    std::vector<int> notes;
    double velocity = 0.0;

    bool operator==(const NoteEvent&) const = default;
};

// Turns a run of steps into notes: each note lasts until the next non-tie step.
std::vector<NoteEvent> eventsFromSteps(const std::vector<Step>& steps);

// Maps grid steps to samples. Rounds each position independently, so a loop of N steps is
// exactly stepToSample(N) samples long and nothing drifts.
struct StepClock {
    double tempoBpm = 120.0;
    int stepsPerBeat = 4;
    int sampleRate = 44100;

    double stepSeconds() const { return 60.0 / tempoBpm / stepsPerBeat; }
    int64_t stepToSample(double step) const;
};

}  // namespace sfx
