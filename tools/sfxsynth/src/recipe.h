// Recipe data model and the parser of the recipe text format (see recipes/README.md).
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "envelope.h"
#include "oscillator.h"

namespace sfx {

// One sound source: an oscillator through envelope, filters and modulation.
struct LayerSpec {
    Wave wave = Wave::Sine;
    double duty = 0.5;
    double freq = 440.0;     // Hz (effects; instrument layers that set it ignore the note)
    bool fixedFreq = false;  // set by `freq`
    double ratio = 1.0;      // instrument layers: frequency = note * ratio

    // Pitch sweep in semitones from `pitchFrom` to `pitchTo` over `pitchTime` seconds
    // (<= 0: the whole voice); `pitchShape` > 1 moves fast first.
    double pitchFrom = 0.0, pitchTo = 0.0, pitchTime = 0.0, pitchShape = 1.0;

    std::vector<double> arp;  // semitone offsets stepped every arpStep seconds
    double arpStep = 0.0;
    bool arpLoop = false;

    double vibratoRate = 0.0, vibratoDepth = 0.0, vibratoDelay = 0.0;  // Hz, semitones, s
    double tremoloRate = 0.0, tremoloDepth = 0.0;                      // Hz, 0..1

    Adsr env;
    double at = 0.0;   // start offset, seconds
    double dur = 0.1;  // gate length, seconds (instrument layers: 0 = note length)
    bool durSet = false;
    double gainDb = 0.0;

    double lowpassFrom = 0.0, lowpassTo = 0.0;    // Hz; 0 = off; swept over the voice
    double highpassFrom = 0.0, highpassTo = 0.0;  // Hz; 0 = off
    double q = 0.707;
    // A voice: the source through three formant band-passes of vowel `vowelFrom` gliding to
    // `vowelTo` over the voice ('a', 'e', 'i', 'o', 'u'; 0 = off).
    char vowelFrom = 0, vowelTo = 0;

    int unison = 1;  // oscillators spread over +-unisonCents
    double unisonCents = 0.0;

    int repeat = 1;  // effects: play the layer `repeat` times
    double repeatEvery = 0.0, repeatPitch = 0.0, repeatGainDb = 0.0;
    std::vector<double> repeatSeq;  // semitone offset of each repeat (cycled), added to repeatPitch
    double jitterPitch = 0.0, jitterTime = 0.0;  // random spread per repeat
    uint64_t seed = 1;
};

struct Echo {
    double delay = 0.0;  // seconds (sounds) or steps (tracks)
    double feedback = 0.0;
    int taps = 3;
};

struct SoundSpec {
    std::vector<LayerSpec> layers;
    double levelDb = -3.0;  // peak level before the limiter
    double fadeIn = 0.002, fadeOut = 0.010;
    double minLength = 0.0;
    Echo echo;
};

struct InstrumentSpec {
    std::string name;
    std::vector<LayerSpec> layers;
    double gate = 0.9;  // fraction of the note length that is held
    int note = 60;      // note of the hits x/X/o
};

struct PatternSpec {
    std::string name;
    std::vector<std::string> tokens;
    int stepLength = 1;  // grid steps per token
};

struct PatternRef {
    std::string pattern;
    int transpose = 0;
    int times = 1;
};

struct TrackSpec {
    std::string name;
    std::string instrument;
    double gainDb = 0.0;
    int transpose = 0;
    Echo echo;  // delay in steps
    std::vector<PatternRef> play;
};

struct SongSpec {
    double tempo = 120.0;
    int stepsPerBeat = 4;
    int beatsPerBar = 4;
    int bars = 0;  // 0: the longest track
    int transpose = 0;
    double levelDb = -1.0;
    bool loop = true;
    std::vector<InstrumentSpec> instruments;
    std::vector<PatternSpec> patterns;
    std::vector<TrackSpec> tracks;
};

struct Recipe {
    enum class Kind { Sound, Song };
    std::string name;
    Kind kind = Kind::Sound;
    std::string source;  // file it came from, for messages
    SoundSpec sound;
    SongSpec song;
};

class RecipeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses one recipe; throws RecipeError naming `source` and the line.
Recipe parseRecipe(std::string_view text, const std::string& source);
// Every *.sfx and *.song file in `dir`, sorted by recipe name; names must be unique.
std::vector<Recipe> loadRecipes(const std::filesystem::path& dir);

}  // namespace sfx
