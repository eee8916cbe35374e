/*
 * Reads line-based recipe text into Recipe values. tokenize makes numbered token lines,
 * Parser::parse hands each one to the block that is open at that point, and validate then checks
 * the recipe as a whole. line_ follows the line being handled, so it must be set before anything
 * that can fail. loadRecipes applies this to the recipe files of a directory and refuses a name
 * that is used twice.
 */
#include "recipe.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "sequencer.h"

namespace sfx {

namespace {

// One source line with its 1-based number. tokenize keeps a line only if it has a token, so the
// parser reads tokens[0] without a check.
struct Line {
    int number = 0;
    std::vector<std::string> tokens;
};

// Splits into lines of whitespace-separated tokens. A '#' at the start of a token starts a
// comment (so F#4 is a note, "# text" a comment).
std::vector<Line> tokenize(std::string_view text) {
    std::vector<Line> lines;
    int number = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t eol = text.find('\n', pos);
        if (eol == std::string_view::npos)
            eol = text.size();
        std::string_view raw = text.substr(pos, eol - pos);
        ++number;
        Line line;
        line.number = number;
        size_t i = 0;
        while (i < raw.size()) {
            // The cast matters because isspace is undefined for negative char values. A carriage
            // return counts as space, so files with CRLF line ends give the same tokens.
            while (i < raw.size() && std::isspace(static_cast<unsigned char>(raw[i])))
                ++i;
            if (i >= raw.size() || raw[i] == '#')
                break;
            size_t j = i;
            while (j < raw.size() && !std::isspace(static_cast<unsigned char>(raw[j])))
                ++j;
            line.tokens.emplace_back(raw.substr(i, j - i));
            i = j;
        }
        // Blank and comment lines are dropped after they were counted, so the numbers in messages
        // still match the file.
        if (!line.tokens.empty())
            lines.push_back(std::move(line));
        // When no newline is left, eol is text.size(), so pos becomes one more than that and the
        // loop ends.
        pos = eol + 1;
    }
    return lines;
}

// Holds the state of one parse. source_ is a reference, so the string passed in must outlive the
// parser; parseRecipe ensures this by using a temporary within one expression.
class Parser {
public:
    explicit Parser(const std::string& source) : source_(source) {}

    Recipe parse(std::string_view text);

private:
    // The block that the next line belongs to. There are two layer contexts because an unknown
    // keyword leads from a sound's layer to Top, but from an instrument's layer to Instrument.
    enum class Ctx { Top, Layer, Instrument, InstrumentLayer, Pattern, Track };

    // Throws with a "source:line: " prefix. As it does not return, callers may dereference an
    // optional right after the check that calls it.
    [[noreturn]] void fail(const std::string& message) const {
        std::ostringstream os;
        os << source_ << ':' << line_ << ": " << message;
        throw RecipeError(os.str());
    }

    double number(const std::string& token) const {
        char* end = nullptr;
        // strtod stops at the first character it cannot use, so the token is a number only if end
        // reached the terminator: "3x" fails. Infinity and NaN are parsed by strtod but refused by
        // isfinite. The empty token matters for references such as "bass*", where nothing follows
        // the star.
        const double v = std::strtod(token.c_str(), &end);
        if (token.empty() || *end != '\0' || !std::isfinite(v))
            fail("not a number: " + token);
        return v;
    }

    // Judges the value, not the spelling: "4", "4.0" and "4e0" all give 4, while "4.5" fails.
    int integer(const std::string& token) const {
        const double v = number(token);
        if (v != std::floor(v))
            fail("not a whole number: " + token);
        return static_cast<int>(v);
    }

    // Hz, or a note name such as A4.
    double frequency(const std::string& token) const {
        // The note name is tried first, so a token that is neither a note nor a number ends with
        // the "not a number" message.
        if (const auto note = parseNoteName(token))
            return midiToHz(*note);
        return number(token);
    }

    // min and max count the values after the keyword, both inclusive. Since tokens[0] is the
    // keyword, max is also the highest token index a caller may read. Call it before indexing, as
    // the checked lines rely on it to keep tokens[i] in range.
    void wantArgs(const Line& l, size_t min, size_t max) const {
        const size_t n = l.tokens.size() - 1;
        if (n < min || n > max) {
            std::ostringstream os;
            os << '"' << l.tokens[0] << "\" takes ";
            if (min == max) {
                os << min;
            } else {
                os << min << " to " << max;
            }
            os << " values, got " << n;
            fail(os.str());
        }
    }

    // i is a token index, so 1 is the first value. An absent value gives the fallback, but one
    // that is present must still parse.
    double arg(const Line& l, size_t i, double fallback) const {
        return i < l.tokens.size() ? number(l.tokens[i]) : fallback;
    }

    bool layerKey(LayerSpec& layer, const Line& l) const;
    PatternRef patternRef(const std::string& token) const;
    void validate(Recipe& r) const;

    const std::string& source_;
    int line_ = 0;
};

// Applies one setting to the layer, or returns false with the layer unchanged if the keyword is
// not a layer setting. parse takes false as the end of the layer block, so bad values for a known
// keyword must throw and not return false. A new keyword here also takes precedence over the same
// word at the outer level while a layer is open.
bool Parser::layerKey(LayerSpec& L, const Line& l) const {
    const std::string& k = l.tokens[0];
    if (k == "wave") {
        wantArgs(l, 1, 2);
        const auto w = parseWave(l.tokens[1]);
        if (!w)
            fail("unknown wave: " + l.tokens[1]);
        L.wave = *w;
        // The current duty is the fallback, so "wave square" after "duty 0.25" keeps 0.25.
        L.duty = arg(l, 2, L.duty);
    } else if (k == "duty") {
        wantArgs(l, 1, 1);
        L.duty = number(l.tokens[1]);
    } else if (k == "freq") {
        wantArgs(l, 1, 1);
        L.freq = frequency(l.tokens[1]);
        // Needed besides the value, because renderSongTracks uses the flag to choose between this
        // frequency and the pitch of the note.
        L.fixedFreq = true;
    } else if (k == "ratio") {
        wantArgs(l, 1, 1);
        L.ratio = number(l.tokens[1]);
    } else if (k == "pitch") {
        wantArgs(l, 2, 4);
        L.pitchFrom = number(l.tokens[1]);
        L.pitchTo = number(l.tokens[2]);
        L.pitchTime = arg(l, 3, 0.0);
        L.pitchShape = arg(l, 4, 1.0);
    } else if (k == "arp") {
        if (l.tokens.size() < 3)
            fail("arp takes a step time and semitone offsets");
        L.arpStep = number(l.tokens[1]);
        // Cleared first, so a second arp line replaces the first and does not extend it.
        L.arp.clear();
        L.arpLoop = false;
        for (size_t i = 2; i < l.tokens.size(); ++i) {
            // "loop" is a flag only as the last token; elsewhere it goes to number() and fails.
            // "arp 0.05 0 4 7 loop" gives a step of 0.05, the offsets 0, 4, 7 and arpLoop set.
            if (l.tokens[i] == "loop" && i + 1 == l.tokens.size()) {
                L.arpLoop = true;
            } else {
                L.arp.push_back(number(l.tokens[i]));
            }
        }
        // renderVoice divides by arpStep and indexes arp, so neither may be zero or empty. "arp
        // 0.05 loop" has enough tokens for the first check but no offsets, and is caught here.
        if (L.arp.empty() || L.arpStep <= 0.0)
            fail("arp needs a step time > 0 and offsets");
    } else if (k == "vibrato") {
        wantArgs(l, 2, 3);
        L.vibratoRate = number(l.tokens[1]);
        L.vibratoDepth = number(l.tokens[2]);
        L.vibratoDelay = arg(l, 3, 0.0);
    } else if (k == "tremolo") {
        wantArgs(l, 2, 2);
        L.tremoloRate = number(l.tokens[1]);
        // With the depth in 0..1 the tremolo factor in renderVoice stays in 0..1 too and cannot
        // flip the sign of the signal.
        L.tremoloDepth = std::clamp(number(l.tokens[2]), 0.0, 1.0);
    } else if (k == "env") {
        wantArgs(l, 4, 4);
        L.env = {number(l.tokens[1]), number(l.tokens[2]), number(l.tokens[3]),
                 number(l.tokens[4])};
        if (L.env.attack < 0 || L.env.decay < 0 || L.env.release < 0 || L.env.sustain < 0 ||
            L.env.sustain > 1) {
            fail("env: times must be >= 0 and sustain 0..1");
        }
    } else if (k == "at") {
        wantArgs(l, 1, 1);
        L.at = number(l.tokens[1]);
    } else if (k == "dur") {
        wantArgs(l, 1, 1);
        L.dur = number(l.tokens[1]);
        L.durSet = true;
    } else if (k == "gain") {
        wantArgs(l, 1, 1);
        L.gainDb = number(l.tokens[1]);
    } else if (k == "lowpass") {
        wantArgs(l, 1, 2);
        L.lowpassFrom = frequency(l.tokens[1]);
        // A single value makes both ends equal, which renderVoice takes as a fixed cutoff without
        // a sweep.
        L.lowpassTo = l.tokens.size() > 2 ? frequency(l.tokens[2]) : L.lowpassFrom;
    } else if (k == "highpass") {
        wantArgs(l, 1, 2);
        L.highpassFrom = frequency(l.tokens[1]);
        L.highpassTo = l.tokens.size() > 2 ? frequency(l.tokens[2]) : L.highpassFrom;
    } else if (k == "vowel") {
        wantArgs(l, 1, 2);
        auto vowel = [this](const std::string& token) {
            // Exactly one character of the set may pass: 0 means off in vowelFrom, and renderVoice
            // would treat an unknown letter as 'a'.
            if (token.size() != 1 || std::string("aeiou").find(token[0]) == std::string::npos)
                fail("not a vowel (a e i o u): " + token);
            return token[0];
        };
        L.vowelFrom = vowel(l.tokens[1]);
        L.vowelTo = l.tokens.size() > 2 ? vowel(l.tokens[2]) : L.vowelFrom;
    } else if (k == "q") {
        wantArgs(l, 1, 1);
        L.q = number(l.tokens[1]);
    } else if (k == "unison") {
        wantArgs(l, 2, 2);
        // Counts below 1 become 1, since renderVoice needs at least one oscillator and divides by
        // the square root of the count.
        L.unison = std::max(1, integer(l.tokens[1]));
        L.unisonCents = number(l.tokens[2]);
    } else if (k == "repeat") {
        wantArgs(l, 2, 4);
        // A count below 1 becomes 1, so the layer of a sound plays at least once.
        L.repeat = std::max(1, integer(l.tokens[1]));
        L.repeatEvery = number(l.tokens[2]);
        L.repeatPitch = arg(l, 3, 0.0);
        L.repeatGainDb = arg(l, 4, 0.0);
    } else if (k == "seq") {
        if (l.tokens.size() < 2)
            fail("seq takes semitone offsets");
        // renderSound cycles through this list: "seq 0 7" with four repeats gives 0, 7, 0, 7, each
        // added to the repeatPitch offset.
        L.repeatSeq.clear();
        for (size_t i = 1; i < l.tokens.size(); ++i)
            L.repeatSeq.push_back(number(l.tokens[i]));
    } else if (k == "jitter") {
        wantArgs(l, 1, 2);
        L.jitterPitch = number(l.tokens[1]);
        L.jitterTime = arg(l, 2, 0.0);
    } else if (k == "seed") {
        wantArgs(l, 1, 1);
        // A negative seed is accepted and wraps modulo 2^64, so -1 and 1 are different seeds.
        L.seed = static_cast<uint64_t>(integer(l.tokens[1]));
    } else {
        return false;
    }
    return true;
}

// Reads NAME, an optional :TRANSPOSE and an optional *TIMES. "bass:-5*2" gives pattern "bass",
// transpose -5 and times 2; a missing part keeps its default of 0 or 1. Whether the pattern exists
// is left to validate, so a track may come before the patterns it plays.
PatternRef Parser::patternRef(const std::string& token) const {
    PatternRef ref;
    std::string name = token;
    // The count is cut off first because the transpose is read up to the end of what remains; in
    // the other order "-5*2" would reach integer() and fail.
    if (const size_t star = name.rfind('*'); star != std::string::npos) {
        ref.times = integer(name.substr(star + 1));
        if (ref.times < 1)
            fail("repeat count must be >= 1: " + token);
        name.resize(star);
    }
    if (const size_t colon = name.find(':'); colon != std::string::npos) {
        ref.transpose = integer(name.substr(colon + 1));
        name.resize(colon);
    }
    // Catches references such as ":3" or "*2", which have valid numbers but no name.
    if (name.empty())
        fail("bad pattern reference: " + token);
    ref.pattern = name;
    return ref;
}

// Reads the header line, then feeds the other lines to the block given by ctx. Opening a block
// appends an element to a vector, and the lines that follow edit back(), so the open block is the
// last element. Once the text ends, whichever block is open counts as closed, so a final "end" is
// optional.
Recipe Parser::parse(std::string_view text) {
    const std::vector<Line> lines = tokenize(text);
    Recipe r;
    r.source = source_;
    if (lines.empty()) {
        line_ = 1;
        fail("empty recipe");
    }
    {
        const Line& first = lines.front();
        line_ = first.number;
        if (first.tokens[0] != "sound" && first.tokens[0] != "song") {
            fail("a recipe starts with \"sound NAME\" or \"song NAME\"");
        }
        wantArgs(first, 1, 1);
        r.kind = first.tokens[0] == "sound" ? Recipe::Kind::Sound : Recipe::Kind::Song;
        r.name = first.tokens[1];
    }

    Ctx ctx = Ctx::Top;
    SoundSpec& snd = r.sound;
    SongSpec& song = r.song;
    for (size_t li = 1; li < lines.size(); ++li) {
        const Line& l = lines[li];
        line_ = l.number;
        const std::string& k = l.tokens[0];
        bool handled = false;
        // Offers the line to a context until one takes it. Only the layer case clears handled,
        // after moving ctx outwards, and the outer contexts take the line or fail, so there are at
        // most two passes. "level -6" after a sound's layer is refused by layerKey and then
        // handled by Top.
        while (!handled) {
            handled = true;
            switch (ctx) {
                case Ctx::Layer:
                case Ctx::InstrumentLayer: {
                    // Fetched anew for each line, because appending a layer can move the vector's
                    // storage. Do not use it after an emplace_back.
                    LayerSpec& layer = ctx == Ctx::Layer ? snd.layers.back()
                                                         : song.instruments.back().layers.back();
                    if (k == "layer") {
                        wantArgs(l, 0, 0);
                        if (ctx == Ctx::Layer) {
                            snd.layers.emplace_back();
                        } else {
                            song.instruments.back().layers.emplace_back();
                        }
                    } else if (k == "end") {
                        // Inside an instrument this closes the instrument as well as the layer, as
                        // ctx goes straight to Top.
                        ctx = Ctx::Top;
                    } else if (!layerKey(layer, l)) {
                        // A "gate" or "note" line after an instrument's layer gets here and moves
                        // ctx to Instrument. Layer settings are then refused until another "layer"
                        // line.
                        ctx = ctx == Ctx::Layer ? Ctx::Top : Ctx::Instrument;
                        handled = false;
                    }
                    break;
                }
                case Ctx::Instrument: {
                    InstrumentSpec& inst = song.instruments.back();
                    if (k == "layer") {
                        wantArgs(l, 0, 0);
                        inst.layers.emplace_back();
                        ctx = Ctx::InstrumentLayer;
                    } else if (k == "gate") {
                        wantArgs(l, 1, 1);
                        inst.gate = number(l.tokens[1]);
                    } else if (k == "note") {
                        wantArgs(l, 1, 1);
                        const auto n = parseNoteName(l.tokens[1]);
                        if (!n)
                            fail("not a note: " + l.tokens[1]);
                        inst.note = *n;
                    } else if (k == "end") {
                        ctx = Ctx::Top;
                    } else {
                        fail("unknown instrument setting: " + k);
                    }
                    break;
                }
                case Ctx::Pattern: {
                    PatternSpec& pat = song.patterns.back();
                    // A pattern has no other way out: any other line is read as steps, so "end" is
                    // required before the next block.
                    if (k == "end") {
                        ctx = Ctx::Top;
                        break;
                    }
                    for (const std::string& t : l.tokens) {
                        // Bar marks are only for the reader of the recipe and take up no step.
                        if (t == "|")
                            continue;
                        // The parsed step is discarded and the text kept, because the transpose
                        // depends on the track that plays the pattern. trackSteps parses the token
                        // again and relies on this check when it calls value().
                        if (!parseStep(t))
                            fail("bad step \"" + t + "\" in pattern " + pat.name);
                        pat.tokens.push_back(t);
                    }
                    break;
                }
                case Ctx::Track: {
                    TrackSpec& tr = song.tracks.back();
                    if (k == "instrument") {
                        wantArgs(l, 1, 1);
                        tr.instrument = l.tokens[1];
                    } else if (k == "gain") {
                        wantArgs(l, 1, 1);
                        tr.gainDb = number(l.tokens[1]);
                    } else if (k == "transpose") {
                        wantArgs(l, 1, 1);
                        tr.transpose = integer(l.tokens[1]);
                    } else if (k == "echo") {
                        wantArgs(l, 2, 3);
                        // The tap count is 3 if left out, and a fraction is cut off: 2.7 gives 2.
                        tr.echo = {number(l.tokens[1]), number(l.tokens[2]),
                                   static_cast<int>(arg(l, 3, 3))};
                    } else if (k == "play") {
                        // Appends, so a long sequence can be spread over several play lines.
                        for (size_t i = 1; i < l.tokens.size(); ++i) {
                            if (l.tokens[i] == "|")
                                continue;
                            tr.play.push_back(patternRef(l.tokens[i]));
                        }
                    } else if (k == "end") {
                        ctx = Ctx::Top;
                    } else {
                        fail("unknown track setting: " + k);
                    }
                    break;
                }
                case Ctx::Top:
                    // The two kinds have separate keyword sets: "layer" at the top level of a song
                    // is an unknown setting, and so is "tempo" in a sound.
                    if (r.kind == Recipe::Kind::Sound) {
                        if (k == "layer") {
                            wantArgs(l, 0, 0);
                            snd.layers.emplace_back();
                            ctx = Ctx::Layer;
                        } else if (k == "level") {
                            wantArgs(l, 1, 1);
                            snd.levelDb = number(l.tokens[1]);
                        } else if (k == "fade") {
                            wantArgs(l, 2, 2);
                            snd.fadeIn = number(l.tokens[1]);
                            snd.fadeOut = number(l.tokens[2]);
                        } else if (k == "length") {
                            wantArgs(l, 1, 1);
                            snd.minLength = number(l.tokens[1]);
                        } else if (k == "echo") {
                            wantArgs(l, 2, 3);
                            snd.echo = {number(l.tokens[1]), number(l.tokens[2]),
                                        static_cast<int>(arg(l, 3, 3))};
                        } else {
                            fail("unknown sound setting: " + k);
                        }
                    } else {
                        if (k == "tempo") {
                            wantArgs(l, 1, 1);
                            song.tempo = number(l.tokens[1]);
                        } else if (k == "grid") {
                            wantArgs(l, 1, 1);
                            song.stepsPerBeat = integer(l.tokens[1]);
                        } else if (k == "meter") {
                            wantArgs(l, 1, 1);
                            song.beatsPerBar = integer(l.tokens[1]);
                        } else if (k == "bars") {
                            wantArgs(l, 1, 1);
                            song.bars = integer(l.tokens[1]);
                        } else if (k == "transpose") {
                            wantArgs(l, 1, 1);
                            song.transpose = integer(l.tokens[1]);
                        } else if (k == "level") {
                            wantArgs(l, 1, 1);
                            song.levelDb = number(l.tokens[1]);
                        } else if (k == "loop") {
                            wantArgs(l, 1, 1);
                            if (l.tokens[1] != "on" && l.tokens[1] != "off")
                                fail("loop on|off");
                            song.loop = l.tokens[1] == "on";
                        } else if (k == "instrument") {
                            wantArgs(l, 1, 1);
                            // The element is added before its contents are known; the Instrument
                            // context fills it through back(), and validate later refuses it if it
                            // has no layers.
                            song.instruments.push_back({});
                            song.instruments.back().name = l.tokens[1];
                            ctx = Ctx::Instrument;
                        } else if (k == "pattern") {
                            wantArgs(l, 1, 2);
                            song.patterns.push_back({});
                            song.patterns.back().name = l.tokens[1];
                            // Grid steps per token: after "pattern pad 4" each token lasts four
                            // steps, and trackSteps relies on a value of at least 1.
                            song.patterns.back().stepLength =
                                l.tokens.size() > 2 ? integer(l.tokens[2]) : 1;
                            if (song.patterns.back().stepLength < 1)
                                fail("step length >= 1");
                            ctx = Ctx::Pattern;
                        } else if (k == "track") {
                            wantArgs(l, 1, 1);
                            song.tracks.push_back({});
                            song.tracks.back().name = l.tokens[1];
                            ctx = Ctx::Track;
                        } else {
                            fail("unknown song setting: " + k);
                        }
                    }
                    break;
            }
        }
    }
    // Runs after the last line because tracks may name instruments and patterns that are defined
    // further down.
    validate(r);
    return r;
}

// Checks what no single line can decide. line_ still holds the last line that had tokens, so these
// messages carry that number and identify the block by its name. The song renderer depends on the
// checks, as it looks up names with at() and has no error path of its own.
void Parser::validate(Recipe& r) const {
    if (r.kind == Recipe::Kind::Sound) {
        if (r.sound.layers.empty())
            fail("sound has no layers");
        return;
    }
    SongSpec& s = r.song;
    // bars is left out on purpose of this test: songLengthSteps takes values below 1 as the length
    // of the longest track.
    if (s.tempo <= 0 || s.stepsPerBeat < 1 || s.beatsPerBar < 1)
        fail("bad tempo/grid/meter");
    if (s.tracks.empty())
        fail("song has no tracks");
    std::set<std::string> instruments, patterns;
    for (const auto& i : s.instruments) {
        if (i.layers.empty())
            fail("instrument " + i.name + " has no layers");
        // The renderer keys its maps by name, where a second definition would silently replace the
        // first.
        if (!instruments.insert(i.name).second)
            fail("instrument defined twice: " + i.name);
    }
    for (const auto& p : s.patterns) {
        if (p.tokens.empty())
            fail("pattern " + p.name + " is empty");
        if (!patterns.insert(p.name).second)
            fail("pattern defined twice: " + p.name);
    }
    for (const auto& t : s.tracks) {
        if (!instruments.count(t.instrument)) {
            fail("track " + t.name + ": unknown instrument \"" + t.instrument + "\"");
        }
        // Together with the checks for non-empty patterns, step lengths and repeat counts of at
        // least 1, this means that each track has at least one step.
        if (t.play.empty())
            fail("track " + t.name + " plays nothing");
        for (const auto& ref : t.play) {
            if (!patterns.count(ref.pattern)) {
                fail("track " + t.name + ": unknown pattern \"" + ref.pattern + "\"");
            }
        }
    }
}

}  // namespace

Recipe parseRecipe(std::string_view text, const std::string& source) {
    return Parser(source).parse(text);
}

// Loads all or nothing: an error in one file leaves through the exception and no partial list is
// returned.
std::vector<Recipe> loadRecipes(const std::filesystem::path& dir) {
    std::vector<Recipe> recipes;
    std::error_code ec;
    // The overload with an error code returns false for a missing path, so the caller gets a
    // RecipeError and not a filesystem exception.
    if (!std::filesystem::is_directory(dir, ec)) {
        throw RecipeError("recipe directory not found: " + dir.string());
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const auto ext = entry.path().extension();
        // Subdirectories are not entered. The extension only selects the file; whether it holds a
        // sound or a song is decided by its first word.
        if (entry.is_regular_file() && (ext == ".sfx" || ext == ".song")) {
            files.push_back(entry.path());
        }
    }
    // Directory order is unspecified. Sorting fixes which file is read first, and so which error
    // or duplicate is reported.
    std::sort(files.begin(), files.end());
    std::map<std::string, std::string> seen;
    for (const auto& path : files) {
        std::ifstream f(path, std::ios::binary);
        std::ostringstream text;
        text << f.rdbuf();
        Recipe r = parseRecipe(text.str(), path.string());
        // emplace leaves an existing entry alone, so it->second is the path of the earlier file
        // with this name.
        if (auto [it, fresh] = seen.emplace(r.name, path.string()); !fresh) {
            throw RecipeError(path.string() + ": recipe name \"" + r.name + "\" also used by " +
                              it->second);
        }
        recipes.push_back(std::move(r));
    }
    // Names are unique by now, so there are no ties and the order is fully determined.
    std::sort(recipes.begin(), recipes.end(),
              [](const Recipe& a, const Recipe& b) { return a.name < b.name; });
    return recipes;
}

}  // namespace sfx
