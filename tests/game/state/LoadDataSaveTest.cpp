/*
 * Checks how Modules fills its static fields from the store and how its writers put them back. The
 * tests prepare stored values through the fixture, call LoadDataSave and then look at both the
 * fields and the store, since loading also writes: it records the day, the version and a detected
 * language. Saved values have a scrambled twin that must agree with them. The fields are static
 * and outlive a test, so tests set the ones whose starting value matters. The last tests cover the
 * launch count and the reward clocks.
 */
#include <gtest/gtest.h>

#include <string>

#include "StateFixture.h"
#include "game/state/LoadDataGame.h"
#include "game/state/Modules.h"

using game::Modules;

class LoadDataSaveTest : public StateFixture {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        // Store the current version so that the load sees no version change, which would otherwise
        // drop the resume point. Tests about fresh or old saves undo this first.
        prefs->SetInt("SaveVersionCode", Modules::versionCode);
    }
};

TEST_F(LoadDataSaveTest, FreshInstallGivesTheDefaults) {
    // This also removes the version written by SetUp, so the store is as empty as on a first
    // launch.
    prefs->DeleteAll();
    // With no stored score the load leaves this field as it was instead of setting 0. The 100 must
    // still be there afterwards.
    Modules::totalScore = 100;
    Modules::LoadDataSave();

    EXPECT_EQ(Modules::totalCoin, 0);
    EXPECT_EQ(Modules::totalKey, 0);  // not the initial 10
    EXPECT_EQ(Modules::totalSkis, 5);
    EXPECT_EQ(Modules::totalHeadStart, 3);
    EXPECT_EQ(Modules::totalScoreBooster, 0);
    EXPECT_EQ(Modules::totalScore, 100);
    EXPECT_EQ(Modules::codeHeroUse, "001");
    EXPECT_EQ(Modules::codeSkisUse, "001");
    EXPECT_EQ(Modules::listHeroUnlock, std::vector<std::string>{"001"});
    EXPECT_EQ(Modules::listSkisUnlock, std::vector<std::string>{"001"});
    EXPECT_EQ(Modules::levelUpgradeRocket + Modules::levelUpgradePower +
                  Modules::levelUpgradeMagnet + Modules::levelUpgradeXPoint +
                  Modules::levelUpgradeCable + Modules::levelUpgradeSkis,
              0);
    EXPECT_EQ(Modules::bonusFacebook, "No");
    EXPECT_EQ(Modules::autoCheckLang, 1);  // "C" locale: nothing detected
    EXPECT_EQ(Modules::indexLanguage, 0);
    EXPECT_EQ(Modules::fbName, "No name");
    EXPECT_EQ(Modules::volumeBackground, 1);
    EXPECT_EQ(Modules::volumeAction, 1);
    EXPECT_EQ(Modules::reducedEffect, 0);
    EXPECT_EQ(Modules::valueSensitivity, 60);
    EXPECT_EQ(Modules::countryEnemy, 1);
    EXPECT_EQ(Modules::curvedWorld, 1);
    EXPECT_EQ(Modules::clickRate, 0);
    EXPECT_EQ(Modules::indexTypeTerrain, 0);
    EXPECT_EQ(Modules::indexRunTerrain, 0);
    EXPECT_EQ(Modules::pointRunTerrain, 0);
    EXPECT_EQ(Modules::pointHeroTerrain, 0);
    EXPECT_EQ(Modules::listCodeTerrain, "");
    EXPECT_EQ(Modules::gameGuide, "YES");
    EXPECT_TRUE(Modules::newMissions);
    EXPECT_TRUE(Modules::newChallenge);
    EXPECT_EQ(Modules::coinMaxInvite, 5000);
    EXPECT_EQ(Modules::dataMissionsUse, "");
    EXPECT_EQ(Modules::dataChallengeOld, "");
    EXPECT_EQ(Modules::bonusFirst + Modules::bonusWin + Modules::totalWin, 0);
    for (const auto& [name, prefix] :
         {std::pair{Modules::namePlayOnline, "Play"}, std::pair{Modules::nameRoomOnline, "Room"}}) {
        // rfind with position 0 tests for a prefix. Both prefixes have four letters, so the drawn
        // number starts at index 4.
        ASSERT_EQ(name.rfind(prefix, 0), 0u) << name;
        const int number = std::stoi(name.substr(4));
        EXPECT_TRUE(number >= 0 && number <= 999) << name;
    }
    EXPECT_FALSE(prefs->HasKey("NetworkNamePlay"));  // drawn, not stored

    // The load itself writes today's date, as day;month;year from the fixture's clock, along with
    // the full invitation allowance of 5000.
    EXPECT_EQ(Stored("SaveOldDay"), "24;12;2026");
    EXPECT_EQ(Stored("SaveCheckInviteFB"), "5000");
    EXPECT_EQ(prefs->GetInt("SaveVersionCode"), Modules::versionCode);
    EXPECT_EQ(game::SaveLoadData::khoaBiMat, DeviceKey());
}

TEST_F(LoadDataSaveTest, EveryWriterIsReadBackByTheLoad) {
    // The fraction is there to be lost: the score is stored as the whole number 12345 and comes
    // back as that.
    Modules::totalScore = 12345.4f;
    Modules::totalCoin = 321;
    Modules::totalKey = 7;
    Modules::totalSkis = 12;
    Modules::totalHeadStart = 4;
    Modules::totalScoreBooster = 2;
    Modules::codeHeroUse = "003";
    Modules::codeSkisUse = "004";
    Modules::levelUpgradeRocket = 1;
    Modules::levelUpgradePower = 2;
    Modules::levelUpgradeMagnet = 3;
    Modules::levelUpgradeXPoint = 4;
    Modules::levelUpgradeCable = 5;
    Modules::levelUpgradeSkis = 6;
    Modules::listHeroUnlock = {"001", "003"};
    Modules::listSkisUnlock = {"001", "002", "004"};
    Modules::bonusFacebook = "Yes";
    Modules::autoCheckLang = 0;
    Modules::indexLanguage = 4;
    Modules::volumeBackground = 0;
    Modules::volumeAction = 0;
    Modules::reducedEffect = 2;
    Modules::valueSensitivity = 75;
    Modules::countryEnemy = 0;
    Modules::curvedWorld = 0;
    Modules::clickRate = 1;
    Modules::coinMaxInvite = 2100;
    Modules::indexTypeTerrain = 2;
    Modules::indexRunTerrain = 9;
    // Heights are stored in thousandths and rounded: 41.2506 becomes 41250.6, then 41251, and
    // loads as 41.251. Cutting off the fraction would give 41250.
    Modules::pointRunTerrain = 41.2506f;
    Modules::pointHeroTerrain = -3.5f;
    Modules::listCodeTerrain = "A01;A02;B07";
    Modules::gameGuide = "NO";
    Modules::dataMissionsUse = "1;2;30;0;500";
    Modules::dataChallengeUse = "2;RUN;1;3";
    Modules::dataMissionsOld = "1;1;10;0;100";
    Modules::dataChallengeOld = "1;GO;0;1";
    Modules::namePlayOnline = "Zed";
    Modules::nameRoomOnline = "Den";
    Modules::bonusFirst = 1;
    Modules::bonusWin = 2;
    Modules::totalWin = 17;
    for (auto writer : {Modules::SaveScore,
                        Modules::SaveCoin,
                        Modules::SaveKey,
                        Modules::SaveSkis,
                        Modules::SaveHeadStart,
                        Modules::SaveScoreBooster,
                        Modules::SaveBodyHero,
                        Modules::SaveSkisHero,
                        Modules::SaveLevelRocket,
                        Modules::SaveLevelPower,
                        Modules::SaveLevelMagnet,
                        Modules::SaveLevelXPoint,
                        Modules::SaveLevelCable,
                        Modules::SaveLevelSkis,
                        Modules::SaveListHeroUnlock,
                        Modules::SaveListSkisUnlock,
                        Modules::SaveBonusFacebook,
                        Modules::SaveCheckLanguage,
                        Modules::SaveRateGame,
                        Modules::SaveCheckInviteFB,
                        Modules::SaveIndexTypeTerrain,
                        Modules::SaveIndexRunTerrain,
                        Modules::SavePointRunTerrain,
                        Modules::SavePointHeroTerrain,
                        Modules::SaveCodeRunTerrain,
                        Modules::SaveGameGuide,
                        Modules::SaveDataMissions,
                        Modules::SaveDataChallenge,
                        Modules::SaveDataMissionsOld,
                        Modules::SaveDataChallengeOld,
                        Modules::SaveNetworkNamePlay,
                        Modules::SaveNetworkNameRoom,
                        Modules::SaveBonusWinFirst,
                        Modules::SaveSettingValue}) {
        // The key is set afresh for each writer, so none of them depends on what the one before it
        // left there.
        game::SaveLoadData::khoaBiMat = DeviceKey();
        writer();
    }
    // Mark the save as today's. With another date the load would start a new day and reset
    // coinMaxInvite from 2100 to 5000.
    Store("SaveOldDay", "24;12;2026");
    EXPECT_EQ(Stored("SaveScore"), "12345");
    EXPECT_EQ(Stored("SavePointRunTerrain"), "41251");
    EXPECT_EQ(Stored("SavePointHeroTerrain"), "-3500");
    EXPECT_EQ(Stored("SaveHeroUnlock"), "001;003");
    EXPECT_EQ(Stored("SaveBonusWinFirst"), "1;2;17");
    // The language is stored as a code, not as its index, so index 4 has to appear as ES.
    EXPECT_EQ(Stored("SaveSetLanguage"), "ES");

    // Overwrite every field, then load as a new launch.
    Modules::totalScore = 0;
    // None of the values saved above is -1, so these fields can match the expectations below only
    // if the load really fills them.
    Modules::totalCoin = Modules::totalKey = Modules::totalSkis = Modules::totalHeadStart = -1;
    Modules::totalScoreBooster = Modules::levelUpgradeSkis = Modules::coinMaxInvite = -1;
    Modules::codeHeroUse = Modules::codeSkisUse = Modules::gameGuide = "";
    Modules::listHeroUnlock.clear();
    Modules::indexLanguage = Modules::volumeBackground = Modules::valueSensitivity = -1;
    Modules::pointRunTerrain = Modules::pointHeroTerrain = 0;
    Modules::namePlayOnline = Modules::dataChallengeOld = "";
    Modules::totalWin = 0;
    OpenStore();
    Modules::LoadDataSave();

    EXPECT_EQ(Modules::totalScore, 12345);
    EXPECT_EQ(Modules::totalCoin, 321);
    EXPECT_EQ(Modules::totalKey, 7);
    EXPECT_EQ(Modules::totalSkis, 12);
    EXPECT_EQ(Modules::totalHeadStart, 4);
    EXPECT_EQ(Modules::totalScoreBooster, 2);
    EXPECT_EQ(Modules::codeHeroUse, "003");
    EXPECT_EQ(Modules::codeSkisUse, "004");
    EXPECT_EQ(Modules::levelUpgradeRocket, 1);
    EXPECT_EQ(Modules::levelUpgradePower, 2);
    EXPECT_EQ(Modules::levelUpgradeMagnet, 3);
    EXPECT_EQ(Modules::levelUpgradeXPoint, 4);
    EXPECT_EQ(Modules::levelUpgradeCable, 5);
    EXPECT_EQ(Modules::levelUpgradeSkis, 6);
    EXPECT_EQ(Modules::listHeroUnlock, (std::vector<std::string>{"001", "003"}));
    EXPECT_EQ(Modules::listSkisUnlock, (std::vector<std::string>{"001", "002", "004"}));
    EXPECT_EQ(Modules::bonusFacebook, "Yes");
    EXPECT_EQ(Modules::autoCheckLang, 0);
    EXPECT_EQ(Modules::indexLanguage, 4);
    EXPECT_EQ(Modules::volumeBackground, 0);
    EXPECT_EQ(Modules::volumeAction, 0);
    EXPECT_EQ(Modules::reducedEffect, 2);
    EXPECT_EQ(Modules::valueSensitivity, 75);
    EXPECT_EQ(Modules::countryEnemy, 0);
    EXPECT_EQ(Modules::curvedWorld, 0);
    EXPECT_EQ(Modules::clickRate, 1);
    EXPECT_EQ(Modules::coinMaxInvite, 2100);  // same day: not reset
    EXPECT_EQ(Modules::indexTypeTerrain, 2);
    EXPECT_EQ(Modules::indexRunTerrain, 9);
    EXPECT_FLOAT_EQ(Modules::pointRunTerrain, 41.251f);
    EXPECT_FLOAT_EQ(Modules::pointHeroTerrain, -3.5f);
    EXPECT_EQ(Modules::listCodeTerrain, "A01;A02;B07");
    EXPECT_EQ(Modules::gameGuide, "NO");
    EXPECT_EQ(Modules::dataMissionsUse, "1;2;30;0;500");
    EXPECT_EQ(Modules::dataChallengeUse, "2;RUN;1;3");
    EXPECT_EQ(Modules::dataMissionsOld, "1;1;10;0;100");
    EXPECT_EQ(Modules::dataChallengeOld, "1;GO;0;1");
    EXPECT_EQ(Modules::namePlayOnline, "Zed");
    EXPECT_EQ(Modules::nameRoomOnline, "Den");
    EXPECT_EQ(Modules::bonusFirst, 1);
    EXPECT_EQ(Modules::bonusWin, 2);
    EXPECT_EQ(Modules::totalWin, 17);
}

TEST_F(LoadDataSaveTest, ResumeHeightsKeepTheirSign) {
    // Stored numbers are thousandths. The -7 case matters because -0.007 has a whole part of 0,
    // where the sign would be lost if whole and fraction were handled apart.
    const struct {
        const char* stored;
        float loaded;
    } cases[] = {{"-1250", -1.25f}, {"1250", 1.25f}, {"0", 0.0f}, {"-7", -0.007f}};
    for (const auto& c : cases) {
        Store("SavePointRunTerrain", c.stored);
        Store("SavePointHeroTerrain", c.stored);
        Modules::LoadDataSave();
        EXPECT_FLOAT_EQ(Modules::pointRunTerrain, c.loaded) << c.stored;
        EXPECT_FLOAT_EQ(Modules::pointHeroTerrain, c.loaded) << c.stored;
    }
}

TEST_F(LoadDataSaveTest, VersionChangeDropsTheResumePointButNotTheHeroHeight) {
    // Any stored version other than the current one counts as a change. The values below are set
    // away from their defaults, so a dropped one can be told from a kept one.
    prefs->SetInt("SaveVersionCode", 1);
    Store("SaveIndexTypeTerrain", "2");
    Store("SaveIndexRunTerrain", "14");
    Store("SavePointRunTerrain", "33000");
    Store("SaveCodeRunTerrain", "A01;A02");
    Store("SavePointHeroTerrain", "4500");
    Store("SaveCoin", "90");
    Modules::LoadDataSave();

    // The plain value and its "mh" twin must go together; a twin left behind would have nothing to
    // match.
    for (const char* key : {"SaveIndexTypeTerrain", "SaveIndexRunTerrain", "SavePointRunTerrain",
                            "SaveCodeRunTerrain"}) {
        EXPECT_FALSE(prefs->HasKey(key)) << key;
        EXPECT_FALSE(prefs->HasKey(std::string(key) + "mh")) << key;
    }
    EXPECT_EQ(Modules::indexTypeTerrain, 0);
    EXPECT_EQ(Modules::indexRunTerrain, 0);
    EXPECT_EQ(Modules::pointRunTerrain, 0);
    EXPECT_EQ(Modules::listCodeTerrain, "");
    // The hero's height is outside the dropped group: 4500 thousandths load as 4.5. The coins also
    // survive.
    EXPECT_FLOAT_EQ(Modules::pointHeroTerrain, 4.5f);
    EXPECT_EQ(Modules::totalCoin, 90);
    EXPECT_EQ(prefs->GetInt("SaveVersionCode"), Modules::versionCode);
}

TEST_F(LoadDataSaveTest, NewCalendarDayIsFlaggedOnce) {
    // 1200 differs from the full 5000, so it shows whether the allowance was kept or reset.
    Store("SaveCheckInviteFB", "1200");
    Store("SaveOldDay", "24;12;2026");
    Modules::LoadDataSave();
    EXPECT_FALSE(Modules::newMissions);
    EXPECT_FALSE(Modules::newChallenge);
    EXPECT_EQ(Modules::coinMaxInvite, 1200);

    // One day before the fixture's clock. The load must raise both flags, refill the allowance and
    // store the new date, so that a later load on the same day finds nothing new.
    Store("SaveOldDay", "23;12;2026");
    Modules::LoadDataSave();
    EXPECT_TRUE(Modules::newMissions);
    EXPECT_TRUE(Modules::newChallenge);
    EXPECT_EQ(Modules::coinMaxInvite, 5000);
    EXPECT_EQ(Stored("SaveOldDay"), "24;12;2026");
    EXPECT_EQ(Stored("SaveCheckInviteFB"), "5000");
}

TEST_F(LoadDataSaveTest, SupportedDeviceLanguageIsChosenOnce) {
    setenv("LANG", "fr_FR.UTF-8", 1);
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::indexLanguage, 2);
    // 0 means detection is done. It is stored along with the code FR, which is what later loads go
    // by.
    EXPECT_EQ(Modules::autoCheckLang, 0);
    EXPECT_EQ(Stored("SaveCheckLanguage"), "0");
    EXPECT_EQ(Stored("SaveSetLanguage"), "FR");

    // Later launches use the stored language whatever the device says.
    setenv("LANG", "ru_RU.UTF-8", 1);
    // Clear the field so that the 2 expected below has to come from the stored FR, not from the
    // preceding load or from the device's Russian.
    Modules::indexLanguage = 0;
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::indexLanguage, 2);
}

TEST_F(LoadDataSaveTest, DetectedLanguageKeepsThePlayersStoredSettings) {
    // Earlier launches found no language; the player then switched music off.
    Store("SaveCheckLanguage", "1");
    // These stored settings differ from the field values set below. Saving the detected language
    // must not carry the fields' 1 and 60 over the stored 0 and 80, so the stored settings have to
    // be read before anything is written back.
    Store("SaveSetVolumeBG", "0");
    Store("SaveSensitivity", "80");
    setenv("LANG", "de_DE.UTF-8", 1);
    Modules::volumeBackground = 1;
    Modules::valueSensitivity = 60;
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::indexLanguage, 3);
    EXPECT_EQ(Modules::volumeBackground, 0);
    EXPECT_EQ(Modules::valueSensitivity, 80);
    EXPECT_EQ(Stored("SaveSetVolumeBG"), "0");
    EXPECT_EQ(Stored("SaveSensitivity"), "80");
    EXPECT_EQ(Stored("SaveSetLanguage"), "DE");
}

TEST_F(LoadDataSaveTest, StoredLanguageCodeSelectsItsIndexOrTheFirst) {
    const struct {
        const char* code;
        int index;
    } cases[] = {{"VN", 10}, {"JP", 7}, {"XX", 0}, {"en", 0}};
    for (const auto& c : cases) {
        // 0 turns device detection off, so the stored code alone decides.
        Store("SaveCheckLanguage", "0");
        Store("SaveSetLanguage", c.code);
        // No case expects 5, so a load that left the field untouched would fail. An unknown code
        // such as XX must select index 0 rather than keep the old one.
        Modules::indexLanguage = 5;
        Modules::LoadDataSave();
        EXPECT_EQ(Modules::indexLanguage, c.index) << c.code;
    }
}

TEST_F(LoadDataSaveTest, LoadingScreenLanguageIsTheOneTheLoadPicksAndNothingIsSaved) {
    // A first launch on a Japanese device: the loading screen reads the same choice ahead.
    setenv("LANG", "ja_JP.UTF-8", 1);
    bool detected = false;
    // This call only looks ahead. It returns the index and reports through its argument whether
    // the device's language decided it, and both language keys must still be unset afterwards.
    EXPECT_EQ(Modules::StartUpLanguage(&detected), 7);
    EXPECT_TRUE(detected);
    EXPECT_EQ(Stored("SaveCheckLanguage"), "");
    EXPECT_EQ(Stored("SaveSetLanguage"), "");
    Modules::LoadDataSave();
    EXPECT_EQ(Modules::indexLanguage, 7);

    // Once detection is done the stored code rules, whatever the device says now.
    setenv("LANG", "ko_KR.UTF-8", 1);
    // The load above stored its choice, so the answer stays 7 and the flag has to be set back to
    // false although the device now says Korean.
    EXPECT_EQ(Modules::StartUpLanguage(&detected), 7);
    EXPECT_FALSE(detected);
}

TEST_F(LoadDataSaveTest, OnlineNamesLoseTheirSpaces) {
    // Value and twin are written by hand here, with the twin made from the name including its
    // space.
    prefs->SetString("NetworkNamePlay", "Big Zed");
    prefs->SetString("NetworkNamePlaymh",
                     game::SaveLoadData::MaHoaVigenere("Big Zed", DeviceKey()));
    // The room name has a valid twin, which shows that the two names are checked separately: one
    // is replaced while the other is kept.
    Store("NetworkNameRoom", "Den");
    Modules::LoadDataSave();
    // A space cannot be scrambled, so the stored name fails its check and a fresh one is drawn.
    EXPECT_EQ(Modules::namePlayOnline.rfind("Play", 0), 0u);
    EXPECT_EQ(Modules::nameRoomOnline, "Den");
}

TEST_F(LoadDataSaveTest, LaunchCountStartsTheRewardClocksOnTheFirstLaunchOnly) {
    game::LoadDataGame::CountLaunch();
    EXPECT_EQ(Modules::totalUseGame, 1);
    EXPECT_EQ(prefs->GetInt("SaveTotalUseGame"), 1);
    const engine::DateTime first = Modules::LoadOldDateTime("GetKey");
    // On the first launch both reward clocks are started at the current time, stored as separate
    // numbers for year, month and so on.
    EXPECT_EQ(first, kNow);
    EXPECT_EQ(Modules::LoadOldDateTime("GetSkis"), kNow);
    EXPECT_EQ(prefs->GetInt("GetKeyYear"), 2026);
    EXPECT_EQ(prefs->GetInt("GetSkisSecond"), 15);

    // Move the clock into the next year, so that a restarted reward clock would show 2027.
    engine::Device::SetClock([] { return engine::DateTime{2027, 1, 2, 3, 4, 5}; });
    game::LoadDataGame::CountLaunch();
    EXPECT_EQ(Modules::totalUseGame, 2);
    EXPECT_EQ(prefs->GetInt("GetKeyYear"), 2026);  // not restarted

    // The count stops at 1000: a further launch leaves the stored number as it is.
    prefs->SetInt("SaveTotalUseGame", 1000);
    game::LoadDataGame::CountLaunch();
    EXPECT_EQ(prefs->GetInt("SaveTotalUseGame"), 1000);
}

TEST_F(LoadDataSaveTest, ClockNeverStoredReadsAsNow) {
    EXPECT_EQ(Modules::LoadOldDateTime("GetKey"), kNow);
    // Each part of the time falls back on its own. With just the hour stored, the result is the
    // current time with its hour changed to 3.
    prefs->SetInt("GetKeyHour", 3);
    engine::DateTime expected = kNow;
    expected.hour = 3;
    EXPECT_EQ(Modules::LoadOldDateTime("GetKey"), expected);
}
