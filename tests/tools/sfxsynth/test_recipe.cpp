// Recipe text format parser.
#include <gtest/gtest.h>

#include <string>

#include "recipe.h"

namespace sfx {
namespace {

TEST(Recipe, ParsesASound) {
    const Recipe r = parseRecipe(R"(# comment line
sound Ding      # trailing comment
level -6
fade 0.001 0.02
echo 0.1 0.3 2
layer
  wave square 0.25
  freq A5
  pitch 0 12 0.2 2
  arp 0.05 0 4 7 loop
  vibrato 5 0.2 0.1
  tremolo 10 0.5
  env 0.001 0.1 0.5 0.2
  at 0.01
  dur 0.3
  gain -3
  lowpass 5000 1000
  highpass 200
  q 1.5
  unison 3 10
  repeat 4 0.05 2 -1
  seq 0 7
  jitter 0.5 0.01
  seed 9
layer
  wave noise
  freq 0
)",
                                 "ding.sfx");
    EXPECT_EQ(r.name, "Ding");
    EXPECT_EQ(r.kind, Recipe::Kind::Sound);
    const SoundSpec& s = r.sound;
    EXPECT_EQ(s.levelDb, -6);
    // The second number of "fade" lands in fadeOut; the first is not checked here.
    EXPECT_EQ(s.fadeOut, 0.02);
    EXPECT_EQ(s.echo.taps, 2);
    ASSERT_EQ(s.layers.size(), 2u);
    const LayerSpec& L = s.layers[0];
    EXPECT_EQ(L.wave, Wave::Square);
    EXPECT_EQ(L.duty, 0.25);
    // "freq" takes a note name as well as a number: A5 is one octave above A4 at 440 Hz, so 880.
    EXPECT_DOUBLE_EQ(L.freq, 880.0);
    EXPECT_EQ(L.pitchTo, 12);
    EXPECT_EQ(L.pitchShape, 2);
    // The leading 0.05 and the trailing word "loop" must stay out of the list, which holds only
    // the offsets 0, 4 and 7.
    EXPECT_EQ(L.arp, (std::vector<double>{0, 4, 7}));
    EXPECT_TRUE(L.arpLoop);
    EXPECT_EQ(L.env.release, 0.2);
    EXPECT_EQ(L.lowpassTo, 1000);
    // "highpass" was given one number, and the end of its sweep takes that same 200; "lowpass 5000
    // 1000" names its end separately.
    EXPECT_EQ(L.highpassTo, 200);
    EXPECT_EQ(L.unison, 3);
    EXPECT_EQ(L.repeat, 4);
    EXPECT_EQ(L.repeatGainDb, -1);
    EXPECT_EQ(L.repeatSeq, (std::vector<double>{0, 7}));
    EXPECT_EQ(L.seed, 9u);
    EXPECT_EQ(s.layers[1].wave, Wave::Noise);
    // Zero is an accepted frequency, here on a noise layer.
    EXPECT_EQ(s.layers[1].freq, 0.0);
}

TEST(Recipe, ParsesASong) {
    const Recipe r = parseRecipe(R"(song Tune
tempo 130
grid 4
bars 2
transpose 2
instrument lead
  gate 0.5
  note C5
  layer
    wave saw
  layer
    wave sine
    ratio 2
end
pattern a 2
  C5 - | E5 .
  G5+C6! x o -
end
track t
  instrument lead
  gain -6
  echo 3 0.3
  play a a:+5*2
  play a
end
)",
                                 "tune.song");
    EXPECT_EQ(r.kind, Recipe::Kind::Song);
    const SongSpec& s = r.song;
    EXPECT_EQ(s.tempo, 130);
    EXPECT_EQ(s.bars, 2);
    EXPECT_EQ(s.transpose, 2);
    ASSERT_EQ(s.instruments.size(), 1u);
    EXPECT_EQ(s.instruments[0].gate, 0.5);
    // C5 is MIDI 72, counting from C4 = 60. The song's "transpose 2" is not folded into the stored
    // note.
    EXPECT_EQ(s.instruments[0].note, 72);
    EXPECT_EQ(s.instruments[0].layers.size(), 2u);
    ASSERT_EQ(s.patterns.size(), 1u);
    // The number after the pattern's name is its step length, not a count of steps.
    EXPECT_EQ(s.patterns[0].stepLength, 2);
    EXPECT_EQ(s.patterns[0].tokens.size(), 8u);  // "|" is only for the eye
    ASSERT_EQ(s.tracks.size(), 1u);
    const TrackSpec& t = s.tracks[0];
    // Play lines add up: "a" and "a:+5*2" come from the first, "a" from the second. The "*2" stays
    // a count in its entry and is not expanded into two.
    ASSERT_EQ(t.play.size(), 3u);
    EXPECT_EQ(t.play[1].pattern, "a");
    EXPECT_EQ(t.play[1].transpose, 5);
    EXPECT_EQ(t.play[1].times, 2);
    EXPECT_EQ(t.echo.delay, 3);
}

// Returns the parser's message, or an empty string when the text parses. Exceptions of other types
// pass through and fail the calling test.
std::string errorOf(const std::string& text) {
    try {
        parseRecipe(text, "bad.sfx");
    } catch (const RecipeError& e) {
        return e.what();
    }
    return "";
}

// Lines count from 1, so a mistake in the third line reads "bad.sfx:3". The short cases compare
// whole messages, which pins wording as well as position.
TEST(Recipe, ErrorsNameTheFileAndLine) {
    EXPECT_EQ(errorOf("sound a\nlayer\n  wave bell\n"), "bad.sfx:3: unknown wave: bell");
    EXPECT_EQ(errorOf("sound a\nlayer\n  env 0.1 0.1\n"),
              "bad.sfx:3: \"env\" takes 4 values, got 2");
    EXPECT_EQ(errorOf("sound a\nlayer\n  freq loud\n"), "bad.sfx:3: not a number: loud");
    EXPECT_EQ(errorOf("sound a\nlayer\n  vowel y\n"), "bad.sfx:3: not a vowel (a e i o u): y");
    EXPECT_EQ(errorOf("sound a\nlayer\n  vowel ae\n"), "bad.sfx:3: not a vowel (a e i o u): ae");
    // A missing layer shows only once the whole text has been read, so the error carries the last
    // line's number.
    EXPECT_EQ(errorOf("sound a\nlevel -3\n"), "bad.sfx:2: sound has no layers");
    EXPECT_EQ(errorOf("sound a\nbogus 1\n"), "bad.sfx:2: unknown sound setting: bogus");
    EXPECT_EQ(errorOf("tune a\n"),
              "bad.sfx:1: a recipe starts with \"sound NAME\" or \"song NAME\"");
    EXPECT_NE(errorOf("song s\ninstrument i\n layer\nend\npattern p\n C4 Z9\nend\n")
                  .find("bad step \"Z9\""),
              std::string::npos);
    // The instrument is defined here, so the unknown pattern is the one bad reference; the next
    // case swaps the roles.
    EXPECT_NE(errorOf("song s\ninstrument i\n layer\nend\npattern p\n C4\nend\n"
                      "track t\n instrument i\n play q\nend\n")
                  .find("unknown pattern \"q\""),
              std::string::npos);
    EXPECT_NE(errorOf("song s\npattern p\n C4\nend\ntrack t\n instrument i\n play p\nend\n")
                  .find("unknown instrument \"i\""),
              std::string::npos);
}

}  // namespace
}  // namespace sfx
