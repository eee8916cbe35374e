/*
 * Pins down how saved values are scrambled and checked. SaveData with the check on writes the
 * plain text and a scrambled twin under the same name plus "mh"; LoadData then returns the plain
 * text only when the two agree under the current khoaBiMat, and an empty string otherwise. The
 * scramble shifts each character by a running key within the alphabet banKyTu, so the tests go
 * from alphabet to running key, scramble and store. Tests of the store set khoaBiMat first,
 * because it is shared static state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "StateFixture.h"
#include "engine/platform/Settings.h"
#include "game/state/SaveLoadData.h"

using game::SaveLoadData;

namespace {

int IndexOf(char c) {
    const auto& a = SaveLoadData::banKyTu;
    const auto it = std::find(a.begin(), a.end(), c);
    return it == a.end() ? -1 : static_cast<int>(it - a.begin());
}

}  // namespace

// Compared as multisets, so a missing, extra or repeated character fails: 10 digits, 5 marks and
// 52 letters make 67. The order matters to the scramble too, but that is left to the known texts
// below.
TEST(SaveLoadDataAlphabet, HoldsDigitsLettersAndFiveMarksOnce) {
    std::string expected = "0123456789,-./;";
    for (char c = 'a'; c <= 'z'; ++c)
        expected += c;
    for (char c = 'A'; c <= 'Z'; ++c)
        expected += c;
    const std::multiset<char> want(expected.begin(), expected.end());
    const std::multiset<char> have(SaveLoadData::banKyTu.begin(), SaveLoadData::banKyTu.end());
    EXPECT_EQ(have, want);
}

TEST(SaveLoadDataScramble, RunningKeyRepeatsOrIsCutToTheTextLength) {
    const struct {
        const char* text;
        const char* key;
        const char* runningKey;
    } cases[] = {
        {"abcdefgh", "k7m", "k7mk7mk7"},  // longer than the key: cyclic
        {"ab", "k7m2qx", "k7"},           // shorter: a prefix
        {"abcdef", "k7m2qx", "k7m2qx"},   // same length
        {"", "k7m2qx", ""},
    };
    for (const auto& c : cases) {
        std::vector<int> want;
        // The expected running key is written as characters and turned into alphabet positions,
        // which is what ViTriPhanTuKhoa returns.
        for (const char* k = c.runningKey; *k; ++k)
            want.push_back(IndexOf(*k));
        EXPECT_EQ(SaveLoadData::ViTriPhanTuKhoa(c.text, c.key), want) << c.text << " / " << c.key;
    }
}

TEST(SaveLoadDataScramble, KeyCharacterOutsideTheAlphabetShiftsTheRestUp) {
    // Running key "a ba": the space stores nothing, so the last place keeps 0.
    EXPECT_EQ(SaveLoadData::ViTriPhanTuKhoa("wxyz", "a b"),
              (std::vector<int>{IndexOf('a'), IndexOf('b'), IndexOf('a'), 0}));
}

// Scrambled twins already on players' devices were written with this alphabet and formula: a
// change to either makes every saved value read as its default.
TEST(SaveLoadDataScramble, KnownKeysGiveTheStoredScrambledTexts) {
    const struct {
        const char* plain;
        const char* key;
        const char* scrambled;
    } vectors[] = {
        {"1;1;2000", "k7m2qx", "/qf5f51C"},
        {"-1250", "a1b2c", "dOIFQ"},
        {"SaveCoin", "Z", "4,JrHmR3"},
    };
    for (const auto& v : vectors) {
        // Scrambling and unscrambling are both tied to fixed texts; a plain round trip would still
        // pass if both changed together.
        EXPECT_EQ(SaveLoadData::MaHoaVigenere(v.plain, v.key), v.scrambled) << v.plain;
        EXPECT_EQ(SaveLoadData::GiaiMaVigenere(v.scrambled, v.key), v.plain) << v.scrambled;
    }
}

TEST(SaveLoadDataScramble, RoundTripsTheGamesValues) {
    for (const char* key : {"k7m2qx", "a1b2c", "Z", "0f3e9a7c1d"}) {
        for (const char* value : {"0;0;0", "1;1;2000", "-1250", "001;002;007", "YES", ""}) {
            const std::string scrambled = SaveLoadData::MaHoaVigenere(value, key);
            EXPECT_EQ(scrambled.size(), std::string(value).size());
            EXPECT_EQ(SaveLoadData::GiaiMaVigenere(scrambled, key), value) << value << " " << key;
        }
    }
    // The scrambled copy really differs from the text (shift by the first key character).
    EXPECT_NE(SaveLoadData::MaHoaVigenere("1;1;2000", "k7m2qx"), "1;1;2000");
}

// Of the five characters the space and the colon are lost, so such a text can't be restored; that
// is why values holding them fail the check in LoadData further down.
TEST(SaveLoadDataScramble, CharactersOutsideTheAlphabetAreDropped) {
    EXPECT_EQ(SaveLoadData::MaHoaVigenere("a b:c", "k7m2qx").size(), 3u);
    EXPECT_EQ(SaveLoadData::GiaiMaVigenere("a b:c", "k7m2qx").size(), 3u);
}

TEST(SaveLoadDataScramble, EmptyKeyLeavesTheTextAsItIs) {
    EXPECT_EQ(SaveLoadData::MaHoaVigenere("1;1;2000", ""), "1;1;2000");
}

// A valid key has six characters, digits or lower-case letters. The bad rows are empty, too short,
// in capitals, with a space and too long, and each falls back to the built-in key.
TEST(SaveLoadDataBuiltInKey, SettingOverridesOnlyWithAValidKey) {
    engine::Settings::Clear();
    const std::string builtIn = SaveLoadData::BuiltInKey();
    EXPECT_EQ(builtIn.size(), 6u);
    engine::Settings::Set("scrambleKey", "abc123");
    EXPECT_EQ(SaveLoadData::BuiltInKey(), "abc123");
    for (const char* bad : {"", "abc", "ABC123", "abc 12", "abc1234"}) {
        engine::Settings::Set("scrambleKey", bad);
        EXPECT_EQ(SaveLoadData::BuiltInKey(), builtIn) << bad;
    }
    engine::Settings::Clear();
}

class SaveLoadDataStore : public StateFixture {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        SaveLoadData::khoaBiMat = "k7m2qx";
    }
};

TEST_F(SaveLoadDataStore, StoresPlainAndTwinAndReadsBack) {
    SaveLoadData::SaveData("SaveCoin", "1250", true);
    EXPECT_EQ(prefs->GetString("SaveCoin"), "1250");
    EXPECT_EQ(prefs->GetString("SaveCoinmh"), SaveLoadData::MaHoaVigenere("1250", "k7m2qx"));
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "1250");
    OpenStore();  // flushed: a new launch sees it
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "1250");
}

// Each row stores a value that can't pass the check or spoils a good one afterwards. Reading must
// give an empty string yet keep the entry, so the stored text isn't lost.
TEST_F(SaveLoadDataStore, ValuesThatFailTheCheckReadAsEmpty) {
    const struct {
        const char* name;
        std::function<void()> spoil;
    } cases[] = {
        {"empty value", [] { SaveLoadData::SaveData("V", "", true); }},
        {"plain edited by hand",
         [this] {
             SaveLoadData::SaveData("V", "120", true);
             prefs->SetString("V", "99999");
         }},
        {"twin missing",
         [this] {
             SaveLoadData::SaveData("V", "120", true);
             prefs->DeleteKey("Vmh");
         }},
        {"value with a space", [] { SaveLoadData::SaveData("V", "Play 12", true); }},
        {"value with a colon", [] { SaveLoadData::SaveData("V", "8:30", true); }},
        {"written on another device",
         [] {
             SaveLoadData::SaveData("V", "120", true);
             SaveLoadData::khoaBiMat = "0f3e9";
         }},
    };
    for (const auto& c : cases) {
        c.spoil();
        EXPECT_EQ(SaveLoadData::LoadData("V", true), "") << c.name;
        EXPECT_TRUE(prefs->HasKey("V")) << c.name << ": a failed check deletes nothing";
        // Key and store go back to their starting state, so that no row can affect the one after
        // it.
        SaveLoadData::khoaBiMat = "k7m2qx";
        prefs->DeleteAll();
    }
}

// Deleting a name takes its twin along and leaves other names alone. DeleteAllVar removes SaveCoin
// although it is given a different name.
TEST_F(SaveLoadDataStore, DeleteRemovesBothEntries) {
    SaveLoadData::SaveData("SaveKey", "3", true);
    SaveLoadData::SaveData("SaveCoin", "4", true);
    SaveLoadData::DeleteVar("SaveKey");
    EXPECT_FALSE(prefs->HasKey("SaveKey"));
    EXPECT_FALSE(prefs->HasKey("SaveKeymh"));
    EXPECT_EQ(SaveLoadData::LoadData("SaveKey", true), "");
    EXPECT_EQ(SaveLoadData::LoadData("SaveCoin", true), "4");
    SaveLoadData::DeleteAllVar("ignored");
    EXPECT_FALSE(prefs->HasKey("SaveCoin"));
}

// Without the check no twin is written and none is needed, so a value with a space comes back
// whole.
TEST_F(SaveLoadDataStore, WithoutTheCheckThePlainValueIsReturned) {
    SaveLoadData::SaveData("Plain", "Play 12", false);
    EXPECT_FALSE(prefs->HasKey("Plainmh"));
    EXPECT_EQ(SaveLoadData::LoadData("Plain", false), "Play 12");
}
