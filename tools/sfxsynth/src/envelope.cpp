/*
 * Computes a note's loudness over time: level() follows heldLevel() until the gate closes, then
 * fades from wherever that curve stood.
 */
#include "envelope.h"

namespace sfx {

double Adsr::heldLevel(double t) const {
    if (t < 0.0)
        return 0.0;
    if (t < attack)
        return t / attack;
    t -= attack;
    if (t < decay) {
        const double p = 1.0 - t / decay;
        return sustain + (1.0 - sustain) * p * p * p;
    }
    return sustain;
}

double Adsr::level(double t, double gate) const {
    if (t < 0.0)
        return 0.0;
    if (t < gate)
        return heldLevel(t);
    if (release <= 0.0 || t >= gate + release)
        return 0.0;
    const double p = (t - gate) / release;
    if (p >= 1.0)
        return 0.0;
    const double q = 1.0 - p;
    // A 0.001 s gate in a 0.002 s attack releases from 0.5; halfway through the release, 0.5 *
    // 0.25 = 0.125.
    return heldLevel(gate) * q * q;
}

}  // namespace sfx
