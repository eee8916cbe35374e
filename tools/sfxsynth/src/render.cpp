/*
 * Turns recipes into sample buffers. renderVoice makes one voice from a layer; renderSound places
 * voices by seconds and renderSongTracks by grid steps, both through mixInto and applyEcho, and
 * master brings the finished mix to level. Random values come from the layer seed and the position
 * of the voice, so a recipe renders the same way on each run. Songs must have passed the parser's
 * checks, as names are looked up without a fallback.
 */
#include "render.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "filter.h"
#include "limiter.h"
#include "oscillator.h"
#include "sequencer.h"

namespace sfx {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Exponential interpolation between two frequencies (0 .. 1).
double sweepHz(double from, double to, double p) {
    // Equal steps of p give equal frequency ratios: from 100 to 1600 Hz, p = 0.5 gives 400. A
    // ratio needs two positive ends, so otherwise the start value is kept.
    if (from <= 0.0 || to <= 0.0 || from == to)
        return from;
    return from * std::pow(to / from, std::clamp(p, 0.0, 1.0));
}

// Scaling a first makes the order of the arguments count, so (1, 2) and (2, 1) start from
// different states.
uint64_t mixSeed(uint64_t a, uint64_t b) {
    Rng r(a * 0x9E3779B97F4A7C15ull + b);
    return r.next();
}

}  // namespace

// Renders from the voice's own time zero. Start time, gate in seconds, linear gain, base frequency
// and seed are worked out by the callers, since sounds and songs derive them differently;
// pitchOffset is in semitones. The layer's unison must be at least 1.
std::vector<float> renderVoice(const LayerSpec& L, double baseHz, double gate, double gain,
                               double pitchOffset, uint64_t seed, int sampleRate) {
    const double sr = sampleRate;
    // For 0.1 s at 44100 Hz the buffer has 4410 + 1 samples; the 1e-6 below absorbs rounding that
    // would otherwise add one more.
    const double total = L.env.length(gate);
    // +1: the last sample lies at or past the end of the release, where the level is 0.
    const auto n = static_cast<size_t>(std::ceil(total * sr - 1e-6)) + 1;
    std::vector<float> out(n, 0.0f);

    Rng rng(seed);
    std::vector<Oscillator> oscs;
    std::vector<double> detune;
    for (int u = 0; u < L.unison; ++u) {
        // Spreads the copies evenly: three with 10 cents lie at -10, 0 and 10. A single oscillator
        // is handled apart, as the formula would divide by zero.
        const double cents =
            L.unison > 1 ? -L.unisonCents + 2.0 * L.unisonCents * u / (L.unison - 1) : 0.0;
        detune.push_back(std::pow(2.0, cents / 1200.0));
        // Random phases keep the copies from starting in step. The phase is drawn before the
        // oscillator's seed, and swapping the two draws would change how existing recipes sound.
        const double phase = L.unison > 1 ? rng.uniform() : 0.0;
        oscs.emplace_back(L.wave, sr, L.duty, rng.next(), phase);
    }
    // Copies with unrelated phases add in power, not amplitude, so four of them are scaled by 0.5.
    const double unisonGain = 1.0 / std::sqrt(static_cast<double>(L.unison));

    // Formants of a vowel (Hz) and their levels, for an adult voice.
    struct Formants {
        double f[3];
        double g[3];
    };
    auto formantsOf = [](char v) -> Formants {
        switch (v) {
            case 'e': return {{530, 1840, 2480}, {1.0, 0.5, 0.25}};
            case 'i': return {{300, 2300, 3000}, {1.0, 0.35, 0.3}};
            case 'o': return {{570, 840, 2410}, {1.0, 0.6, 0.15}};
            case 'u': return {{330, 870, 2240}, {1.0, 0.35, 0.1}};
            default: return {{730, 1090, 2440}, {1.0, 0.55, 0.2}};  // 'a'
        }
    };
    const bool vowel = L.vowelFrom != 0;
    const Formants vFrom = formantsOf(L.vowelFrom), vTo = formantsOf(L.vowelTo);
    std::vector<Svf> formant;
    // The Q of frequency / 90 keeps each band about 90 Hz wide wherever it is centred: 730 Hz
    // gives a Q of about 8.1.
    for (int k = 0; vowel && k < 3; ++k)
        formant.emplace_back(sr, vFrom.f[k], vFrom.f[k] / 90.0);

    const bool lp = L.lowpassFrom > 0.0;
    const bool hp = L.highpassFrom > 0.0;
    // Both filters are built even when off; the 1000 Hz is then unused, because the loop skips
    // process().
    Svf low(sr, lp ? L.lowpassFrom : 1000.0, L.q);
    Svf high(sr, hp ? L.highpassFrom : 1000.0, 0.707);
    const bool lpSweep = lp && L.lowpassTo != L.lowpassFrom;
    const bool hpSweep = hp && L.highpassTo != L.highpassFrom;
    // Without a sweep time the sweep takes the whole voice, and the lower bound prevents a
    // division by zero.
    const double pitchTime = L.pitchTime > 0.0 ? L.pitchTime : std::max(total, 1e-6);
    const bool pitchSweep = L.pitchFrom != 0.0 || L.pitchTo != 0.0;

    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / sr;
        double semis = pitchOffset;
        if (pitchSweep) {
            // With shape 2, halfway in time becomes 1 - 0.5^2 = 0.75, so a sweep from 12 to 0
            // semitones is already at 3.
            double p = std::clamp(t / pitchTime, 0.0, 1.0);
            if (L.pitchShape != 1.0)
                p = 1.0 - std::pow(1.0 - p, L.pitchShape);
            semis += L.pitchFrom + (L.pitchTo - L.pitchFrom) * p;
        }
        if (!L.arp.empty()) {
            // With a step of 0.05 s and three offsets, t = 0.17 gives index 3, which wraps to 0
            // when looping and otherwise stays at the last offset, 2.
            auto idx = static_cast<size_t>(t / L.arpStep);
            idx = L.arpLoop ? idx % L.arp.size() : std::min(idx, L.arp.size() - 1);
            semis += L.arp[idx];
        }
        if (L.vibratoRate > 0.0 && t > L.vibratoDelay) {
            // The depth fades in over 80 ms and the sine starts at the end of the delay, so the
            // pitch does not jump.
            const double ramp = std::min(1.0, (t - L.vibratoDelay) / 0.08);
            semis +=
                ramp * L.vibratoDepth * std::sin(kTwoPi * L.vibratoRate * (t - L.vibratoDelay));
        }
        const double f = baseHz * std::pow(2.0, semis / 12.0);

        double s = 0.0;
        for (size_t u = 0; u < oscs.size(); ++u)
            s += oscs[u].next(f * detune[u]);
        s *= unisonGain;

        const double p = t / total;
        if (vowel) {
            // The glide eases in and out, as a mouth moves.
            const double m = p * p * (3.0 - 2.0 * p);
            double sum = 0.0;
            for (int k = 0; k < 3; ++k) {
                const double hz = vFrom.f[k] + (vTo.f[k] - vFrom.f[k]) * m;
                // All three bands are fed the same source and summed; the centre moves with each
                // sample while the width stays.
                formant[static_cast<size_t>(k)].setCutoff(hz, hz / 90.0);
                sum += (vFrom.g[k] + (vTo.g[k] - vFrom.g[k]) * m) *
                       formant[static_cast<size_t>(k)].process(s).band;
            }
            s = sum;
        }
        if (lp) {
            if (lpSweep)
                low.setCutoff(sweepHz(L.lowpassFrom, L.lowpassTo, p), L.q);
            s = low.process(s).low;
        }
        if (hp) {
            if (hpSweep)
                high.setCutoff(sweepHz(L.highpassFrom, L.highpassTo, p), 0.707);
            s = high.process(s).high;
        }

        // The envelope comes after the filters, so their ringing fades with the voice and does not
        // outlast it.
        double amp = gain * L.env.level(t, gate);
        if (L.tremoloRate > 0.0) {
            // The factor starts at 1 and dips to 1 - depth: with 0.5 it moves between 1 and 0.5.
            amp *= 1.0 - L.tremoloDepth * (0.5 - 0.5 * std::cos(kTwoPi * L.tremoloRate * t));
        }
        out[i] = static_cast<float>(s * amp);
    }
    // The last sample is at the end of the release; rounding of t can leave ~1e-40 there.
    out.back() = 0.0f;
    return out;
}

// Adds src to dst. With wrap the size of dst is fixed and src runs round it, more than once if it
// is longer; without wrap dst grows to fit.
void mixInto(std::vector<float>& dst, const std::vector<float>& src, int64_t offset, bool wrap) {
    if (src.empty())
        return;
    if (wrap) {
        if (dst.empty())
            return;
        const auto n = static_cast<int64_t>(dst.size());
        // % keeps the sign of the offset, so -3 in a buffer of 10 is brought to 7.
        int64_t pos = ((offset % n) + n) % n;
        for (float s : src) {
            dst[static_cast<size_t>(pos)] += s;
            if (++pos == n)
                pos = 0;
        }
        return;
    }
    // A voice that would start before the buffer is moved to 0 as a whole, not cut.
    if (offset < 0)
        offset = 0;
    const size_t end = static_cast<size_t>(offset) + src.size();
    if (dst.size() < end)
        dst.resize(end, 0.0f);
    for (size_t i = 0; i < src.size(); ++i)
        dst[static_cast<size_t>(offset) + i] += src[i];
}

void applyEcho(std::vector<float>& buffer, int64_t delay, double feedback, int taps, bool wrap) {
    if (delay <= 0 || taps <= 0 || feedback == 0.0 || buffer.empty())
        return;
    // Each tap is made from this copy, because buffer already contains the earlier taps. Feedback
    // 0.5 with three taps gives gains of 0.5, 0.25 and 0.125.
    const std::vector<float> dry = buffer;
    double g = 1.0;
    for (int k = 1; k <= taps; ++k) {
        g *= feedback;
        std::vector<float> wet(dry.size());
        for (size_t i = 0; i < dry.size(); ++i)
            wet[i] = static_cast<float>(dry[i] * g);
        mixInto(buffer, wet, delay * k, wrap);
    }
}

// The order of the stages matters: an offset would distort the peak measurement, and gain applied
// after the limiter could exceed the ceiling again. The fades come last and only reduce the level.
void master(std::vector<float>& buffer, const MasterSettings& ms, const RenderOptions& opt) {
    if (buffer.empty())
        return;
    DcBlocker dc(opt.sampleRate);
    if (ms.loop) {
        // One pass to settle the filter so its state at the start is the one at the end.
        for (float s : buffer)
            dc.process(s);
    }
    for (float& s : buffer)
        s = static_cast<float>(dc.process(s));

    const double peak = peakOf(buffer);
    // Silence has no peak to scale by and is left as it is.
    if (peak > 0.0) {
        const double g = dbToLinear(ms.levelDb) / peak;
        for (float& s : buffer)
            s = static_cast<float>(s * g);
    }
    softLimit(buffer, opt.ceilingDb, opt.kneeDb);

    // A loop gets no fades, as its end has to join its start without a dip.
    if (!ms.loop) {
        const size_t n = buffer.size();
        // The + 1 keeps the divisor above zero even without a fade time, so the first and last
        // samples become 0 in any case. The cap at n covers buffers shorter than the fade.
        const auto fin = std::min(n, static_cast<size_t>(ms.fadeIn * opt.sampleRate) + 1);
        const auto fout = std::min(n, static_cast<size_t>(ms.fadeOut * opt.sampleRate) + 1);
        for (size_t i = 0; i < fin; ++i) {
            buffer[i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * i / fin));
        }
        for (size_t i = 0; i < fout; ++i) {
            buffer[n - 1 - i] *=
                static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * i / fout));
        }
    }
}

std::vector<float> renderSound(const SoundSpec& sound, const RenderOptions& opt) {
    const int sr = opt.sampleRate;
    std::vector<float> buf(static_cast<size_t>(std::max(0.0, sound.minLength) * sr), 0.0f);
    for (size_t li = 0; li < sound.layers.size(); ++li) {
        const LayerSpec& L = sound.layers[li];
        // The layer index goes into the seed, so two layers with the same seed still differ.
        Rng rng(mixSeed(L.seed, li));
        for (int r = 0; r < L.repeat; ++r) {
            // Time jitter only delays, while pitch jitter goes both ways. The draws for time,
            // pitch and voice seed happen even when the jitter is 0, so changing a jitter amount
            // leaves the voice seeds alone.
            const double start = L.at + r * L.repeatEvery + L.jitterTime * rng.uniform();
            double pitch = r * L.repeatPitch + L.jitterPitch * rng.bipolar();
            if (!L.repeatSeq.empty())
                pitch += L.repeatSeq[static_cast<size_t>(r) % L.repeatSeq.size()];
            const double gain = dbToLinear(L.gainDb + r * L.repeatGainDb);
            const auto voice = renderVoice(L, L.freq, L.dur, gain, pitch, rng.next(), sr);
            mixInto(buf, voice, std::llround(start * sr), false);
        }
    }
    if (sound.echo.delay > 0.0 && sound.echo.feedback != 0.0) {
        const auto delay = std::llround(sound.echo.delay * sr);
        buf.resize(buf.size() + static_cast<size_t>(delay * sound.echo.taps), 0.0f);
        applyEcho(buf, delay, sound.echo.feedback, sound.echo.taps, false);
    }
    master(buf, {sound.levelDb, sound.fadeIn, sound.fadeOut, false}, opt);
    return buf;
}

namespace {

// Expands a track's play list into one Step per grid step. The map holds pointers into
// song.patterns, so the song must not change meanwhile.
std::vector<Step> trackSteps(const SongSpec& song, const TrackSpec& track) {
    std::map<std::string, const PatternSpec*> patterns;
    for (const auto& p : song.patterns)
        patterns[p.name] = &p;
    std::vector<Step> steps;
    for (const PatternRef& ref : track.play) {
        const PatternSpec& pat = *patterns.at(ref.pattern);
        const int transpose = song.transpose + track.transpose + ref.transpose;
        for (int t = 0; t < ref.times; ++t) {
            for (const std::string& token : pat.tokens) {
                const Step s = parseStep(token, transpose).value();
                steps.push_back(s);
                // A token longer than one step is filled up with ties, or with rests if it is a
                // rest: at length 3 a note becomes note, tie, tie.
                Step hold;
                hold.kind = s.kind == Step::Kind::Rest ? Step::Kind::Rest : Step::Kind::Tie;
                for (int k = 1; k < pat.stepLength; ++k)
                    steps.push_back(hold);
            }
        }
    }
    return steps;
}

}  // namespace

// With a bar count the result is a plain product: 8 bars of 4 beats with 4 steps are 128 steps.
// The cast comes first so that the multiplication is done in 64 bits.
int64_t songLengthSteps(const SongSpec& song) {
    if (song.bars > 0) {
        return static_cast<int64_t>(song.bars) * song.beatsPerBar * song.stepsPerBeat;
    }
    int64_t longest = 0;
    for (const auto& t : song.tracks) {
        longest = std::max(longest, static_cast<int64_t>(trackSteps(song, t).size()));
    }
    return longest;
}

// Returns one buffer per track, in song order. In a looping song they all have the song's length;
// otherwise tails and echoes can make them longer.
std::vector<std::vector<float>> renderSongTracks(const SongSpec& song, const RenderOptions& opt) {
    const int sr = opt.sampleRate;
    const StepClock clock{song.tempo, song.stepsPerBeat, sr};
    const int64_t totalSteps = songLengthSteps(song);
    const auto length = static_cast<size_t>(clock.stepToSample(static_cast<double>(totalSteps)));
    std::map<std::string, const InstrumentSpec*> instruments;
    for (const auto& i : song.instruments)
        instruments[i.name] = &i;

    std::vector<std::vector<float>> tracks;
    for (size_t ti = 0; ti < song.tracks.size(); ++ti) {
        const TrackSpec& track = song.tracks[ti];
        const InstrumentSpec& inst = *instruments.at(track.instrument);
        std::vector<Step> steps = trackSteps(song, track);
        if (steps.empty()) {
            tracks.emplace_back(length, 0.0f);
            continue;
        }
        // Shorter tracks repeat to fill the song; longer ones are cut at its end.
        std::vector<Step> full;
        full.reserve(static_cast<size_t>(totalSteps));
        for (int64_t i = 0; i < totalSteps; ++i)
            full.push_back(steps[i % steps.size()]);

        std::vector<float> buf(length, 0.0f);
        const auto events = eventsFromSteps(full);
        for (size_t ei = 0; ei < events.size(); ++ei) {
            const NoteEvent& e = events[ei];
            const int64_t start = clock.stepToSample(static_cast<double>(e.step));
            // With steps of 0.125 s, a note of 4 steps and a gate of 0.9 are held for 0.45 s.
            const double gate = e.length * clock.stepSeconds() * inst.gate;
            // An event without notes is a hit and plays the instrument's own note; a chord yields
            // one voice per note and layer.
            const std::vector<int> notes = e.notes.empty() ? std::vector<int>{inst.note} : e.notes;
            for (size_t ni = 0; ni < notes.size(); ++ni) {
                for (size_t li = 0; li < inst.layers.size(); ++li) {
                    const LayerSpec& L = inst.layers[li];
                    const double base = L.fixedFreq ? L.freq : midiToHz(notes[ni]) * L.ratio;
                    // durSet decides, not the value of dur, because dur has a non-zero default
                    // that must not shorten the notes.
                    const double g = L.durSet ? L.dur : gate;
                    // Track, event, note and layer all go into the seed. Note 1 with layer 2 adds
                    // 66, and the sums stay distinct up to 64 layers per instrument.
                    const uint64_t seed = mixSeed(mixSeed(mixSeed(L.seed, ti), ei), ni * 64 + li);
                    const auto voice =
                        renderVoice(L, base, g, dbToLinear(L.gainDb) * e.velocity, 0.0, seed, sr);
                    // In a looping song a tail past the end is added at the beginning, where it is
                    // heard on the next pass.
                    mixInto(buf, voice, start + std::llround(L.at * sr), song.loop);
                }
            }
        }
        if (track.echo.delay > 0.0) {
            const auto delay = std::llround(track.echo.delay * clock.stepSeconds() * sr);
            if (!song.loop)
                buf.resize(buf.size() + static_cast<size_t>(delay * track.echo.taps));
            applyEcho(buf, delay, track.echo.feedback, track.echo.taps, song.loop);
        }
        // Applied after the echo, so the repeats are scaled along with the notes.
        const double g = dbToLinear(track.gainDb);
        for (float& s : buf)
            s = static_cast<float>(s * g);
        tracks.push_back(std::move(buf));
    }
    return tracks;
}

std::vector<float> renderSong(const SongSpec& song, const RenderOptions& opt) {
    const StepClock clock{song.tempo, song.stepsPerBeat, opt.sampleRate};
    std::vector<float> mix(
        static_cast<size_t>(clock.stepToSample(static_cast<double>(songLengthSteps(song)))), 0.0f);
    for (const auto& track : renderSongTracks(song, opt)) {
        // Tracks of a song that does not loop can be longer than the step grid, so the mix grows
        // to the longest one.
        if (mix.size() < track.size())
            mix.resize(track.size(), 0.0f);
        for (size_t i = 0; i < track.size(); ++i)
            mix[i] += track[i];
    }
    master(mix, {song.levelDb, 0.002, 0.05, song.loop}, opt);
    return mix;
}

std::vector<float> renderRecipe(const Recipe& recipe, const RenderOptions& opt) {
    return recipe.kind == Recipe::Kind::Sound ? renderSound(recipe.sound, opt)
                                              : renderSong(recipe.song, opt);
}

}  // namespace sfx
