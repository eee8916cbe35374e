/*
 * Turns step-grid text into timed notes. Each token becomes a Step holding MIDI numbers and a
 * velocity; a run of Steps is then folded into NoteEvents measured in steps, and StepClock
 * converts step positions to samples. Malformed text comes back as nullopt, and no state is kept
 * between calls.
 */
#include "sequencer.h"

#include <cmath>

namespace sfx {

std::optional<int> parseNoteName(std::string_view name) {
    if (name.size() < 2)
        return std::nullopt;
    // Offsets count from C, where the octave number changes, so A and B sit at the top of their
    // octave.
    static constexpr int kSemis[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const char letter = name[0];
    int semis = 0;
    if (letter >= 'A' && letter <= 'G') {
        semis = kSemis[letter - 'A'];
    } else if (letter >= 'a' && letter <= 'g') {
        semis = kSemis[letter - 'a'];
    } else {
        return std::nullopt;
    }
    size_t i = 1;
    // Accidentals add up and may cross the octave: Cb4 is 60 - 1 = 59, the same as B3. The letter
    // is already consumed, so "bb3" reads as B flat.
    while (i < name.size() && (name[i] == '#' || name[i] == 'b')) {
        semis += name[i] == '#' ? 1 : -1;
        ++i;
    }
    if (i >= name.size())
        return std::nullopt;
    bool negative = false;
    if (name[i] == '-') {
        negative = true;
        ++i;
    }
    // Exactly one digit must remain, so "C10" and "C4x" are rejected.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '9')
        return std::nullopt;
    const int octave = (name[i] - '0') * (negative ? -1 : 1);
    return (octave + 1) * 12 + semis;
}

double midiToHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

std::optional<Step> parseStep(std::string_view token, int transpose) {
    Step step;
    if (token == ".")
        return step;
    if (token == "-") {
        step.kind = Step::Kind::Tie;
        return step;
    }
    step.kind = Step::Kind::Note;
    if (token == "x") {
        step.velocity = kVelocityNormal;
        return step;
    }
    if (token == "X") {
        step.velocity = kVelocityAccent;
        return step;
    }
    if (token == "o") {
        step.velocity = kVelocitySoft;
        return step;
    }
    step.velocity = kVelocityNormal;
    // The suffix applies to the whole chord and must come off before the notes are parsed.
    if (!token.empty() && token.back() == '!') {
        step.velocity = kVelocityAccent;
        token.remove_suffix(1);
    } else if (!token.empty() && token.back() == '?') {
        step.velocity = kVelocitySoft;
        token.remove_suffix(1);
    }
    while (!token.empty()) {
        const size_t plus = token.find('+');
        const std::string_view part = token.substr(0, plus);
        const auto note = parseNoteName(part);
        if (!note)
            return std::nullopt;
        step.notes.push_back(*note + transpose);
        if (plus == std::string_view::npos)
            break;
        token.remove_prefix(plus + 1);
        // A trailing '+' would otherwise end the loop quietly and pass as a valid chord.
        if (token.empty())
            return std::nullopt;
    }
    if (step.notes.empty())
        return std::nullopt;
    return step;
}

std::vector<NoteEvent> eventsFromSteps(const std::vector<Step>& steps) {
    std::vector<NoteEvent> events;
    bool open = false;  // whether the last event can still be extended by a tie
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        switch (s.kind) {
            case Step::Kind::Rest:
                open = false;
                break;
            case Step::Kind::Tie:
                // A tie after a rest, or before any note, has nothing to extend and stays silent:
                // "C4 - . -" gives one event of length 2.
                if (open)
                    ++events.back().length;
                break;
            case Step::Kind::Note:
                events.push_back({static_cast<int64_t>(i), 1, s.notes, s.velocity});
                open = true;
                break;
        }
    }
    return events;
}

int64_t StepClock::stepToSample(double step) const {
    // At 120 BPM, 4 steps per beat and 44100 Hz a step is 5512.5 samples: step 1 lands on 5513,
    // step 2 on 11025.
    return std::llround(step * stepSeconds() * sampleRate);
}

}  // namespace sfx
