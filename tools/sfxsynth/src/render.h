// Rendering recipes to sample buffers: voices, effects, songs and the master chain.
#pragma once

#include <cstdint>
#include <vector>

#include "recipe.h"

namespace sfx {

struct RenderOptions {
    int sampleRate = 44100;
    double ceilingDb = -1.0;  // no sample ever reaches this
    double kneeDb = 4.0;      // the limiter starts bending this far below the ceiling
};

// One layer played once: `gate` seconds held, then the release. The returned buffer ends
// where the envelope has reached zero. `pitchOffset` in semitones.
std::vector<float> renderVoice(const LayerSpec& layer, double baseHz, double gate, double gain,
                               double pitchOffset, uint64_t seed, int sampleRate);

// Adds `src` to `dst` starting at `offset`. With `wrap`, whatever runs past the end of dst
// comes in again at its start (so a loop's tails flow into its beginning); otherwise dst
// grows as needed.
void mixInto(std::vector<float>& dst, const std::vector<float>& src, int64_t offset, bool wrap);

// Feed-forward echo: `taps` copies, each `delay` samples later and `feedback` times quieter.
void applyEcho(std::vector<float>& buffer, int64_t delay, double feedback, int taps, bool wrap);

struct MasterSettings {
    double levelDb = -3.0;  // peak level the mix is normalised to before the limiter
    double fadeIn = 0.002;  // seconds (ignored for loops)
    double fadeOut = 0.010;
    bool loop = false;
};

// DC blocker (loop-aware), peak normalisation, soft limiter, and for one-shots the fades.
void master(std::vector<float>& buffer, const MasterSettings& settings, const RenderOptions& opt);

// Number of grid steps the song lasts (its loop length).
int64_t songLengthSteps(const SongSpec& song);

std::vector<float> renderSound(const SoundSpec& sound, const RenderOptions& opt);
// Each track of the song with its gain applied, before the master chain (same order as
// song.tracks). renderSong() mixes these and masters the sum.
std::vector<std::vector<float>> renderSongTracks(const SongSpec& song, const RenderOptions& opt);
std::vector<float> renderSong(const SongSpec& song, const RenderOptions& opt);
std::vector<float> renderRecipe(const Recipe& recipe, const RenderOptions& opt = {});

}  // namespace sfx
