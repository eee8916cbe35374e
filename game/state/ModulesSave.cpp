/*
 * Moves the player's progress, settings and names between the Modules fields and storage. The Save
 * methods write under fixed keys, through helpers that turn numbers into text and call
 * SaveLoadData; the Load helpers reverse this and supply a default when nothing usable is stored.
 * LoadDataSave runs the whole load, and its order matters, since later steps build on or replace
 * fields read by earlier ones. Clock times and the version number go to Prefs directly.
 */
#include "game/state/Modules.h"

#include <algorithm>

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Settings.h"
#include "game/online/country/CountryCodes.h"
#include "game/state/SaveLoadData.h"
#include "game/state/SavedNumber.h"
#include "game/state/TextList.h"
#include "game/ui/languages/AllLanguages.h"

namespace game {
namespace {

constexpr std::string_view kVersionKey = "SaveVersionCode";
constexpr std::string_view kOldDayKey = "SaveOldDay";
// Length of the device identifier's prefix that becomes the scrambling key.

void Save(std::string_view key, std::string_view value) {
    SaveLoadData::SaveData(key, value, true);
}

void Save(std::string_view key, int value) {
    // Calls the text overload. A float passed to Save would silently convert to int and lose its
    // fraction, which is why heights go through SaveThousandths.
    Save(key, std::to_string(value));
}

// Heights are kept in thousandths so three decimals survive the integer form.
void SaveThousandths(std::string_view key, float value) {
    // 12.3456 is stored as 12346 and comes back as 12.346. The int form holds values up to about
    // 2.1 million.
    Save(key, engine::Mathf::RoundHalfEven(static_cast<double>(value) * 1000.0));
}

std::string Load(std::string_view key, std::string_view fallback) {
    std::string value = SaveLoadData::LoadData(key, true);
    // Empty text counts as missing, so a field saved empty comes back as its fallback. Fields for
    // which empty has a meaning, such as dataMissionsUse, pass an empty fallback.
    return value.empty() ? std::string(fallback) : value;
}

// A player or a tool can leave any text under a key: what is no number reads as the default.
int LoadInt(std::string_view key, std::string_view fallback) {
    return SavedNumber::ReadOne(key, SaveLoadData::LoadData(key, true), fallback);
}

std::vector<int> LoadInts(std::string_view key, std::string_view fallback) {
    // Callers index the result by position, so a fallback must list as many numbers as its caller
    // reads.
    return SavedNumber::Read(key, SaveLoadData::LoadData(key, true), fallback);
}

float LoadThousandths(std::string_view key) {
    return static_cast<float>(LoadInt(key, "0")) / 1000.0f;
}

std::string WithoutSpaces(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

std::string Today(const engine::DateTime& now) {
    return std::to_string(now.day) + ";" + std::to_string(now.month) + ";" +
           std::to_string(now.year);
}

// One table serves both writing and reading, so the names agree: with the prefix "Gift" the year
// is kept under "GiftYear".
const std::pair<const char*, int engine::DateTime::*> kClockParts[] = {
    {"Year", &engine::DateTime::year},     {"Month", &engine::DateTime::month},
    {"Day", &engine::DateTime::day},       {"Hour", &engine::DateTime::hour},
    {"Minute", &engine::DateTime::minute}, {"Second", &engine::DateTime::second},
};

std::string JoinUrl(const std::string& base, std::string_view path) {
    // A base with or without a final slash gives the same result; the path must not begin with
    // one.
    if (!base.empty() && base.back() == '/')
        return base + std::string(path);
    return base + "/" + std::string(path);
}

}  // namespace

void Modules::SaveScore() {
    Save("SaveScore", engine::Mathf::RoundHalfEven(totalScore));
}
void Modules::SaveCoin() {
    Save("SaveCoin", totalCoin);
}
void Modules::SaveKey() {
    Save("SaveKey", totalKey);
}
void Modules::SaveSkis() {
    Save("SaveSkis", totalSkis);
}
void Modules::SaveHeadStart() {
    Save("SaveHeadStart", totalHeadStart);
}
void Modules::SaveScoreBooster() {
    Save("SaveScoreBooster", totalScoreBooster);
}
void Modules::SaveBodyHero() {
    Save("SaveBodyHero", codeHeroUse);
}
void Modules::SaveSkisHero() {
    Save("SaveSkisHero", codeSkisUse);
}
void Modules::SaveLevelRocket() {
    Save("SaveLevelRocket", levelUpgradeRocket);
}
void Modules::SaveLevelPower() {
    Save("SaveLevelPower", levelUpgradePower);
}
void Modules::SaveLevelMagnet() {
    Save("SaveLevelMagnet", levelUpgradeMagnet);
}
void Modules::SaveLevelXPoint() {
    Save("SaveLevelXPoint", levelUpgradeXPoint);
}
void Modules::SaveLevelCable() {
    Save("SaveLevelCable", levelUpgradeCable);
}
void Modules::SaveLevelSkis() {
    Save("SaveLevelSkis", levelUpgradeSkis);
}
void Modules::SaveListHeroUnlock() {
    Save("SaveHeroUnlock", TextList::Join(listHeroUnlock));
}
void Modules::SaveListSkisUnlock() {
    Save("SaveSkisUnlock", TextList::Join(listSkisUnlock));
}
void Modules::SaveBonusFacebook() {
    Save("SaveBonusFacebook", bonusFacebook);
}
void Modules::SaveCheckLanguage() {
    Save("SaveCheckLanguage", autoCheckLang);
}
void Modules::SaveRateGame() {
    Save("SaveRateGame", clickRate);
}
void Modules::SaveCheckInviteFB() {
    Save("SaveCheckInviteFB", coinMaxInvite);
}
void Modules::SaveIndexTypeTerrain() {
    Save("SaveIndexTypeTerrain", indexTypeTerrain);
}
void Modules::SaveIndexRunTerrain() {
    Save("SaveIndexRunTerrain", indexRunTerrain);
}
void Modules::SavePointRunTerrain() {
    SaveThousandths("SavePointRunTerrain", pointRunTerrain);
}
void Modules::SavePointHeroTerrain() {
    SaveThousandths("SavePointHeroTerrain", pointHeroTerrain);
}
void Modules::SaveCodeRunTerrain() {
    Save("SaveCodeRunTerrain", listCodeTerrain);
}
void Modules::SaveGameGuide() {
    Save("SaveGameGuide", gameGuide);
}
void Modules::SaveDataMissions() {
    Save("SaveDataMissions", dataMissionsUse);
}
void Modules::SaveDataChallenge() {
    Save("SaveDataChallenge", dataChallengeUse);
}
void Modules::SaveDataMissionsOld() {
    Save("SaveDataMissionsOld", dataMissionsOld);
}
void Modules::SaveDataChallengeOld() {
    Save("SaveDataChallengeOld", dataChallengeOld);
}
void Modules::SaveNetworkNamePlay() {
    Save("NetworkNamePlay", namePlayOnline);
}
void Modules::SaveNetworkNameRoom() {
    Save("NetworkNameRoom", nameRoomOnline);
}
void Modules::SaveBonusWinFirst() {
    // Three numbers share one key in the order bonusFirst, bonusWin, totalWin, which LoadDataSave
    // reads back by position. Changing the order here would mix up the values of existing saves.
    Save("SaveBonusWinFirst", std::to_string(bonusFirst) + ";" + std::to_string(bonusWin) + ";" +
                                  std::to_string(totalWin));
}

void Modules::SaveSettingValue() {
    // The language is stored as its short code, not its index, so a saved choice survives a
    // reordering of the language list. An unsupported index is saved as entry 0.
    const int language = AllLanguages::IsSupported(indexLanguage) ? indexLanguage : 0;
    Save("SaveSetLanguage", AllLanguages::listLangShort[language]);
    Save("SaveSetVolumeBG", volumeBackground);
    Save("SaveSetVolumeAT", volumeAction);
    Save("SaveReducedEffect", reducedEffect);
    Save("SaveSkyEffect", skyEffect);
    Save("SaveSensitivity", valueSensitivity);
    Save("SaveCountryEnemy", countryEnemy);
    Save("SaveCurvedWorld", curvedWorld);
}

void Modules::SaveNewDateTime(std::string_view prefix) {
    engine::Prefs* prefs = engine::Prefs::Main();
    if (!prefs)
        return;
    // Read once, so the six parts belong to the same moment even if the clock ticks over between
    // the writes.
    const engine::DateTime now = engine::Device::Now();
    for (const auto& [part, field] : kClockParts) {
        prefs->SetInt(std::string(prefix) + part, now.*field);
    }
    prefs->Flush();
}

engine::DateTime Modules::LoadOldDateTime(std::string_view prefix) {
    // A part that is not stored keeps its value from the present clock. With nothing stored the
    // result is the current time, and a caller measuring elapsed time gets about zero.
    engine::DateTime stored = engine::Device::Now();
    const engine::Prefs* prefs = engine::Prefs::Main();
    if (!prefs)
        return stored;
    for (const auto& [part, field] : kClockParts) {
        stored.*field = prefs->GetInt(std::string(prefix) + part, stored.*field);
    }
    return stored;
}

void Modules::LoadLinkSettings() {
    // Both bases fall back to a server on the local machine when their setting is absent.
    const std::string scores = engine::Settings::GetString("scoreServer", "http://127.0.0.1:8080/");
    const std::string links = engine::Settings::GetString("linkServer", "http://127.0.0.1:8080/");
    linkPost = JoinUrl(scores, "PostScoreZQ.php");
    linkGet = JoinUrl(scores, "GetScoreZQ.php");
    linkGetCountry = JoinUrl(scores, "GetScoreCountryZQ.php");
    linkGetDataMultiplayer = JoinUrl(scores, "GetDataMultiplayerZQ.php");
    linkGetMissions = JoinUrl(scores, "GetMissions.php");
    linkGetChallenge = JoinUrl(scores, "GetChallenge.php");
    linkIconGame = JoinUrl(links, "Others/Icons/IconTebrisk.png");
    linkChange = JoinUrl(links, "Others/ChangeLink.php");
}

void Modules::LoadDataSave() {
    // Comes before the first Load, because it chooses the key SaveLoadData works with.
    SaveLoadData::UseDeviceKey();

    // With nothing saved, the score keeps its present value, rounded, instead of dropping to zero.
    totalScore = static_cast<float>(
        LoadInt("SaveScore", std::to_string(engine::Mathf::RoundHalfEven(totalScore))));
    totalCoin = LoadInt("SaveCoin", "0");
    totalKey = LoadInt("SaveKey", "0");
    totalSkis = LoadInt("SaveSkis", "5");
    totalHeadStart = LoadInt("SaveHeadStart", "3");
    totalScoreBooster = LoadInt("SaveScoreBooster", "0");
    codeHeroUse = Load("SaveBodyHero", "001");
    codeSkisUse = Load("SaveSkisHero", "001");
    levelUpgradeRocket = LoadInt("SaveLevelRocket", "0");
    levelUpgradePower = LoadInt("SaveLevelPower", "0");
    levelUpgradeMagnet = LoadInt("SaveLevelMagnet", "0");
    levelUpgradeXPoint = LoadInt("SaveLevelXPoint", "0");
    levelUpgradeCable = LoadInt("SaveLevelCable", "0");
    levelUpgradeSkis = LoadInt("SaveLevelSkis", "0");
    // The defaults match those of codeHeroUse and codeSkisUse, so a new player owns the "001" in
    // use.
    listHeroUnlock = TextList::Split(Load("SaveHeroUnlock", "001"));
    listSkisUnlock = TextList::Split(Load("SaveSkisUnlock", "001"));
    bonusFacebook = Load("SaveBonusFacebook", "No");

    // The settings are read before the language: a language found on the device now is saved
    // with SaveSettingValue, which must write the player's settings back, not the initial ones.
    LoadSettings();
    LoadLanguage();
    LoadVersionAndResumePoint();

    gameGuide = Load("SaveGameGuide", "YES");
    LoadNewDay();
    dataMissionsUse = Load("SaveDataMissions", "");
    dataChallengeUse = Load("SaveDataChallenge", "");
    dataMissionsOld = Load("SaveDataMissionsOld", "");
    dataChallengeOld = Load("SaveDataChallengeOld", "");
    LoadOnlineNames();

    const std::vector<int> bonus = LoadInts("SaveBonusWinFirst", "0;0;0");
    bonusFirst = bonus[0];
    bonusWin = bonus[1];
    totalWin = bonus[2];
}

void Modules::LoadSettings() {
    volumeBackground = LoadInt("SaveSetVolumeBG", "1");
    volumeAction = LoadInt("SaveSetVolumeAT", "1");
    reducedEffect = LoadInt("SaveReducedEffect", "0");
    valueSensitivity = LoadInt("SaveSensitivity", "60");
    countryEnemy = LoadInt("SaveCountryEnemy", "1");
    curvedWorld = LoadInt("SaveCurvedWorld", "1");
    clickRate = LoadInt("SaveRateGame", "0");
    coinMaxInvite = LoadInt("SaveCheckInviteFB", "5000");
}

// Picks the language without changing a field: the device's own while SaveCheckLanguage is 1 and
// that language is supported, else the saved code, else entry 0. The detected pointer may be null;
// it is set to true only when the device's language was chosen, which tells LoadLanguage to save
// it.
int Modules::StartUpLanguage(bool* detected) {
    if (detected)
        *detected = false;
    if (LoadInt("SaveCheckLanguage", "1") == 1) {
        const std::string code = CountryCodes::ToCountryCode(engine::Device::SystemLanguage());
        const int index = AllLanguages::IndexOfCode(code);
        if (AllLanguages::IsSupported(index)) {
            if (detected)
                *detected = true;
            return index;
        }
    }
    const int index = AllLanguages::IndexOfCode(Load("SaveSetLanguage", "EN"));
    // A negative index becomes 0, and the next line does the same for a language that is not
    // supported.
    const int chosen = index >= 0 ? index : 0;
    return AllLanguages::IsSupported(chosen) ? chosen : 0;
}

void Modules::LoadLanguage() {
    autoCheckLang = LoadInt("SaveCheckLanguage", "1");
    bool detected = false;
    indexLanguage = StartUpLanguage(&detected);
    if (detected) {
        // The device is asked at each load until it yields a supported language; after that the
        // flag is 0 and later loads use the saved code. indexLanguage is already set here, as
        // SaveSettingValue writes it.
        autoCheckLang = 0;
        SaveCheckLanguage();
        SaveSettingValue();
    }
    // Needs the final indexLanguage, since the replacement name is taken from that language's
    // texts.
    if (fbName == "Null")
        fbName = AllLanguages::Text(AllLanguages::topNoName, indexLanguage);
}

void Modules::LoadVersionAndResumePoint() {
    if (engine::Prefs* prefs = engine::Prefs::Main()) {
        // With nothing stored the version reads as 0, so a first start with a nonzero versionCode
        // takes this branch too.
        if (prefs->GetInt(kVersionKey, 0) != versionCode) {
            prefs->SetInt(kVersionKey, versionCode);
            prefs->Flush();
            // A new layout of the track: the run starts again at the first scene. The hero's
            // ground height is kept.
            for (const char* key : {"SaveIndexTypeTerrain", "SaveIndexRunTerrain",
                                    "SavePointRunTerrain", "SaveCodeRunTerrain"}) {
                // Deleting before the reads below makes them return their defaults: 0, 0, 0 and an
                // empty text.
                SaveLoadData::DeleteVar(key);
            }
        }
    }
    indexTypeTerrain = LoadInt("SaveIndexTypeTerrain", "0");
    indexRunTerrain = LoadInt("SaveIndexRunTerrain", "0");
    pointRunTerrain = LoadThousandths("SavePointRunTerrain");
    pointHeroTerrain = LoadThousandths("SavePointHeroTerrain");
    listCodeTerrain = Load("SaveCodeRunTerrain", "");
}

void Modules::LoadNewDay() {
    const std::vector<int> day = LoadInts(kOldDayKey, "1;1;2000");
    const engine::DateTime now = engine::Device::Now();
    // The test is for equality, not for a later day, so a clock set back also counts as a new day.
    if (day[0] == now.day && day[1] == now.month && day[2] == now.year) {
        newMissions = newChallenge = false;
        return;
    }
    newMissions = newChallenge = true;
    Save(kOldDayKey, Today(now));
    coinMaxInvite = 5000;
    SaveCheckInviteFB();
}

void Modules::LoadOnlineNames() {
    namePlayOnline = WithoutSpaces(Load("NetworkNamePlay", ""));
    // Tested after the spaces are removed, so a name of spaces alone also gets a random one, from
    // Play0 to Play999. It is not saved here, so without a call to SaveNetworkNamePlay the next
    // load draws again.
    if (namePlayOnline.empty())
        namePlayOnline = "Play" + std::to_string(engine::Random::Range(0, 1000));
    nameRoomOnline = WithoutSpaces(Load("NetworkNameRoom", ""));
    if (nameRoomOnline.empty())
        nameRoomOnline = "Room" + std::to_string(engine::Random::Range(0, 1000));
}

}  // namespace game
