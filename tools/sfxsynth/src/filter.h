// Filters: a state-variable filter (low/band/high-pass) and a DC blocker.
#pragma once

namespace sfx {

// Trapezoidal (zero-delay-feedback) state-variable filter: stable when the cutoff moves
// every sample, which the sweeps need. 12 dB/octave.
class Svf {
public:
    struct Out {
        double low;
        double band;
        double high;
    };

    Svf(double sampleRate, double cutoffHz, double q = 0.707);
    void setCutoff(double cutoffHz, double q);
    Out process(double x);
    void reset() { ic1_ = ic2_ = 0.0; }

private:
    double sampleRate_;
    double k_ = 1.414;
    double a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
    double ic1_ = 0.0, ic2_ = 0.0;
};

// One-pole high-pass at a few Hz that removes any DC offset.
class DcBlocker {
public:
    explicit DcBlocker(double sampleRate, double cutoffHz = 10.0);
    double process(double x);

private:
    double r_;
    double x1_ = 0.0, y1_ = 0.0;
};

}  // namespace sfx
