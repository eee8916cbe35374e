/*
 * Puts text under the save keys, runs Modules::LoadDataSave and checks which numbers reach the
 * static Modules fields. Text that is not a whole number in the int range gives way to a default,
 * and the engine log's problem count tells whether that was reported. The tests compare that count
 * before and after a load, since it runs on through the process. Loading must leave the stored
 * entries as they are; only a later save of the value replaces bad text. Fields keep their values
 * between loads, so some tests first set them to a telling number.
 */
#include <gtest/gtest.h>

#include <string>

#include "StateFixture.h"
#include "engine/core/Log.h"
#include "game/state/Modules.h"

using game::Modules;

namespace {

// The last line the log showed, with warnings shown while the guard lives.
class ShownWarnings {
public:
    // The level is read into saved_ before SetLevel replaces it, so the destructor can put the old
    // one back even when a test leaves early.
    ShownWarnings() : saved_(engine::Log::level()) {
        engine::Log::SetLevel(engine::Log::Level::warning);
    }
    ~ShownWarnings() { engine::Log::SetLevel(saved_); }
    static std::string LastLine() {
        // Tail fills the array from the front and returns how many lines it gave, the newest last.
        // An empty log returns 0 and must not index lines[-1], hence the empty string.
        const char* lines[engine::Log::kTailLines] = {};
        const int count = engine::Log::Tail(lines);
        return count > 0 ? lines[count - 1] : "";
    }

private:
    engine::Log::Level saved_;
};

}  // namespace

class SavedNumberTest : public StateFixture {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        prefs->SetInt("SaveVersionCode", Modules::versionCode);
        Store("SaveOldDay", "24;12;2026");  // today: the load writes nothing of its own
    }
};

// The expected defaults differ by key: 0 for coins, 5 for skis, 60 for the sensitivity. Terrain
// points are stored in thousandths, so "-3500" reads as -3.5 and "41251" as 41.251. The int limits
// are still accepted: 2147483647 loads, while 2147483648 falls back to 0.
TEST_F(SavedNumberTest, StoredTextReadsAsItsNumberOrTheKeysDefault) {
    const struct {
        const char* key;
        const char* stored;
        double read;  // the field after the load
        bool reported;
    } cases[] = {
        {"SaveCoin", "abc", 0, true},
        {"SaveCoin", "12x", 0, true},
        {"SaveCoin", "1.5", 0, true},
        {"SaveCoin", "1,000", 0, true},
        {"SaveCoin", "-", 0, true},
        {"SaveCoin", "5-", 0, true},
        {"SaveCoin", "2147483648", 0, true},
        {"SaveCoin", "99999999999999999999", 0, true},
        {"SaveCoin", "nan", 0, true},
        {"SaveCoin", "321", 321, false},
        {"SaveCoin", "007", 7, false},
        {"SaveCoin", "-250", -250, false},
        {"SaveCoin", "2147483647", 2147483647, false},
        {"SaveSkis", "inf", 5, true},
        {"SaveSkis", "12", 12, false},
        {"SaveSensitivity", "6O", 60, true},
        {"SaveCheckInviteFB", "x5000", 5000, true},
        {"SaveScore", "1e5", 100, true},
        {"SaveScore", "12345", 12345, false},
        {"SavePointHeroTerrain", "--3500", 0, true},
        {"SavePointHeroTerrain", "-35a0", 0, true},
        {"SavePointHeroTerrain", "-3500", -3.5, false},
        {"SavePointRunTerrain", "41251", 41.251, false},
        {"SavePointRunTerrain", "-2147483648", -2147483.648, false},
    };
    for (const auto& c : cases) {
        // Set again before each load, so that the "1e5" row has a known 100 to find after the
        // score text is refused.
        Modules::totalScore = 100;
        Store(c.key, c.stored);
        const int problems = engine::Log::problemCount();
        Modules::LoadDataSave();
        const std::string key = c.key;
        // A key without a branch here falls through to pointRunTerrain, so a row with a new key
        // needs its own branch as well.
        const double read = key == "SaveCoin"               ? Modules::totalCoin
                            : key == "SaveSkis"             ? Modules::totalSkis
                            : key == "SaveSensitivity"      ? Modules::valueSensitivity
                            : key == "SaveCheckInviteFB"    ? Modules::coinMaxInvite
                            : key == "SaveScore"            ? Modules::totalScore
                            : key == "SavePointHeroTerrain" ? Modules::pointHeroTerrain
                                                            : Modules::pointRunTerrain;
        // The margin grows with the expected value because the terrain points are not exact in
        // binary: 41.251 may be off by about 0.041. Where 0 is expected only 1e-6 is left, so any
        // whole number other than 0 fails.
        EXPECT_NEAR(read, c.read, 1e-3 * std::abs(c.read) + 1e-6) << c.key << " " << c.stored;
        // Nine bad texts in a row go under SaveCoin and each must add one problem: a report is
        // held back only when the same text comes again.
        EXPECT_EQ(engine::Log::problemCount() - problems, c.reported ? 1 : 0)
            << c.key << " " << c.stored;
        EXPECT_EQ(Stored(c.key), c.stored) << "the entry itself is left for the next save";
    }
}

// The entry holds three numbers, and one bad, missing or surplus part resets all three to 0. The
// semicolon at the end of "1;2;17;" makes a fourth, empty part. Good rows stand before bad ones,
// so zeros after "1;2;17" show that the load wrote the fields and did not just leave them.
TEST_F(SavedNumberTest, ListsOfNumbersNeedEveryPart) {
    const struct {
        const char* stored;
        int first, win, total;
    } cases[] = {
        {"1;2;17", 1, 2, 17}, {"1;x;17", 0, 0, 0},  {"1;2", 0, 0, 0},
        {"1;2;17;", 0, 0, 0}, {"1;2;-4", 1, 2, -4}, {"a;b;c", 0, 0, 0},
    };
    for (const auto& c : cases) {
        Store("SaveBonusWinFirst", c.stored);
        Modules::LoadDataSave();
        EXPECT_EQ(Modules::bonusFirst, c.first) << c.stored;
        EXPECT_EQ(Modules::bonusWin, c.win) << c.stored;
        EXPECT_EQ(Modules::totalWin, c.total) << c.stored;
    }
}

TEST_F(SavedNumberTest, ABadValueIsReportedOnceByKeyNameAlone) {
    const ShownWarnings shown;
    // The language flag is read twice in a load; a second launch of the same bad text says
    // nothing new, a different one is reported again.
    Store("SaveCheckLanguage", "yes1");
    int problems = engine::Log::problemCount();
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::autoCheckLang, 1);
    EXPECT_EQ(engine::Log::problemCount() - problems, 1);
    const std::string line = ShownWarnings::LastLine();
    EXPECT_NE(line.find("SaveCheckLanguage"), std::string::npos) << line;
    EXPECT_NE(line.find("reset to its default 1"), std::string::npos) << line;
    EXPECT_EQ(line.find("yes1"), std::string::npos) << "the stored text stays out of the log";

    // The field is still reset on this second load; only the report is held back, so the count
    // must not move at all.
    problems = engine::Log::problemCount();
    Modules::LoadDataSave();
    EXPECT_EQ(engine::Log::problemCount(), problems);
    Store("SaveCheckLanguage", "yes2");
    Modules::LoadDataSave();
    EXPECT_EQ(engine::Log::problemCount() - problems, 1);
}

TEST_F(SavedNumberTest, ABadValueOnDiskDefaultsAloneAndTheStoreKeepsEveryEntry) {
    const std::pair<const char*, const char*> stored[] = {
        {"SaveCoin", "321"},
        {"SaveKey", "k7"},
        {"SaveSkis", "12"},
        {"SaveBodyHero", "003"},
        {"SaveHeroUnlock", "001;003"},
        {"SavePointHeroTerrain", "-3500"},
        {"SaveBonusWinFirst", "1;2;17"},
    };
    for (const auto& [key, value] : stored)
        Store(key, value);
    // Storing SaveKey leaves a second entry beside it. It is noted here, before the store is
    // reopened, so the end of the test can tell whether a load touched it.
    const std::string keyTwin = prefs->GetString("SaveKeymh");
    // 99 is neither the default nor a stored number, so the 0 expected below can only come from
    // the load.
    Modules::totalKey = 99;
    OpenStore();  // a new launch reads what reached the disk
    Modules::LoadDataSave();

    EXPECT_EQ(Modules::totalKey, 0);
    EXPECT_EQ(Modules::totalCoin, 321);
    EXPECT_EQ(Modules::totalSkis, 12);
    EXPECT_EQ(Modules::codeHeroUse, "003");
    EXPECT_EQ(Modules::listHeroUnlock, (std::vector<std::string>{"001", "003"}));
    EXPECT_FLOAT_EQ(Modules::pointHeroTerrain, -3.5f);
    EXPECT_EQ(Modules::totalWin, 17);
    // Opened once more after the load, so the entries compared are those on disk; "k7" must still
    // be there although the field reads 0.
    OpenStore();
    for (const auto& [key, value] : stored)
        EXPECT_EQ(Stored(key), value) << key;
    EXPECT_EQ(prefs->GetString("SaveKeymh"), keyTwin);

    // The next save of the value mends it.
    Modules::totalKey = 4;
    // Writes 4 over the bad "k7". Had the bad text stayed, the load that follows would set the
    // field back to 0.
    Modules::SaveKey();
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::totalKey, 4);
}
