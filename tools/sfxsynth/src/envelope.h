// ADSR amplitude envelope.
#pragma once

namespace sfx {

// Times in seconds, sustain as a level 0..1. The attack is linear; decay and release are
// curved (fast at first, like an exponential) and the release ends at exactly zero.
struct Adsr {
    double attack = 0.002;
    double decay = 0.05;
    double sustain = 0.7;
    double release = 0.05;

    // Level at `t` seconds after note-on for a note held `gate` seconds.
    double level(double t, double gate) const;
    // Level while the gate is held (no release applied).
    double heldLevel(double t) const;
    // Seconds from note-on until the envelope has reached zero.
    double length(double gate) const { return gate + (release > 0.0 ? release : 0.0); }
};

}  // namespace sfx
