/*
 * Turns static fields of Modules into one JSON object for a dump. ModulesState hands each field it
 * lists to a Json overload, which the compiler picks by the field's type, and the list overload
 * calls the same set again for its items. Scene objects, prefabs, sprites and sounds shrink to a
 * name, a size or a fixed word, with null for an unset one. The result therefore owns its data and
 * holds no reference into the scene.
 */
#include "game/state/ModulesState.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/state/Modules.h"
#include "game/state/TypeNames.h"

namespace game {
namespace {

using nlohmann::json;

// A number type without its own overload does not slip through: double, long or unsigned converts
// equally well to int, float and bool, so the call is ambiguous and fails to compile. A const
// char* does compile, but it prefers bool over std::string and would be written as true, so text
// has to arrive as std::string.
json Json(int v) {
    return v;
}
// The library stores floating-point numbers as double, so a float shows its widened value in the
// dump: 0.1f is written as 0.10000000149011612. NaN and infinity have no JSON form and are written
// as null.
json Json(float v) {
    return v;
}
// Without this overload a bool would be promoted to int, and flags would read 1 and 0 instead of
// true and false.
json Json(bool v) {
    return v;
}
// The text should be valid UTF-8. Storing other bytes succeeds, but dump() with its default error
// handling throws when it meets a broken sequence.
json Json(const std::string& v) {
    return v;
}
// ValueName supplies the text. Handed straight to the library, an enumeration would be stored as
// its number, which changes meaning when values are reordered.
json Json(StatusGame v) {
    return ValueName(v);
}
// Position in the array carries the meaning: x first, then y.
json Json(const engine::Vector2& v) {
    return json::array({v.x, v.y});
}
// Channels are written unscaled in the order r, g, b, a, so a half-transparent red is [1.0, 0.0,
// 0.0, 0.5] and not a set of bytes.
json Json(const engine::Color& v) {
    return json::array({v.r, v.g, v.b, v.a});
}
// Scene objects by name; a component by the name of its object.
template <class T>
json Json(const engine::Ref<T>& ref) {
    // An empty reference has no object to ask for a name, so this test must come before both
    // branches below.
    if (!ref)
        return nullptr;
    // The choice is made at compile time and the other branch is dropped for that T, so a
    // component type needs no name member of its own. Two components on one object give the same
    // text, since only the object's name is written.
    if constexpr (std::is_same_v<T, engine::GameObject>)
        return ref->name;
    else
        return ref->gameObject().name;
}
// Templates by their builder's name.
json Json(const engine::Prefab& prefab) {
    // Both arms are wrapped in json because a string and nullptr share no common type for the
    // conditional operator.
    return prefab ? json(prefab.name) : json(nullptr);
}
json Json(const engine::AudioClipRef& clip) {
    // The clip is dereferenced only after the test, so an unset clip gives null.
    return clip ? json(clip->name()) : json(nullptr);
}
// Pictures have no name of their own: their size in pixels stands for them.
json Json(const engine::Sprite& sprite) {
    if (!sprite)
        return nullptr;
    // z and w of the rectangle are used as width and height. The casts drop any fraction, so z =
    // 48 and w = 32.5 give "picture 48x32". Different pictures of equal size cannot be told apart
    // in the dump.
    const engine::Vector4 rect = sprite.pixelRect();
    return "picture " + std::to_string(static_cast<int>(rect.z)) + "x" +
           std::to_string(static_cast<int>(rect.w));
}
// Shows only whether a voice is held, and nothing about what it plays; every non-null voice gives
// the same words.
json Json(const std::shared_ptr<SoundVoice>& voice) {
    return voice ? json("sound source") : json(nullptr);
}
// The braces make an object, not an array, because each inner pair starts with a string. An entry
// with neither part set still appears, as an object with two nulls, so positions in the
// surrounding list are kept.
json Json(const ListMissionsClass& item) {
    return json{{"icon", Json(item.icon)}, {"model", Json(item.model)}};
}
// The value goes to the library's own conversion, while the model passes through Json to become a
// name or null.
json Json(const ListChallengeClass& item) {
    return json{{"value", item.value}, {"model", Json(item.model)}};
}
// The id alone stands for the whole entry, which keeps a list of heroes short; changes to other
// members do not show in the dump.
json Json(const HeroEntry& entry) {
    return entry.idHero;
}
// Reduced to its id in the same way as a hero entry.
json Json(const SkisEntry& entry) {
    return entry.idSkis;
}
// Stands after the other overloads because a template body finds functions for built-in and
// standard types only if they are declared above it. An overload for a new item type belongs above
// this one too.
template <class T>
json Json(const std::vector<T>& list) {
    // Starting from an array makes an empty list come out as []. A default json would stay null
    // when nothing is pushed, and would look like an unset reference.
    json out = json::array();
    // Items keep their order, and an unset item adds null instead of being skipped, so an index in
    // the dump matches the index in the vector.
    for (const T& item : list)
        out.push_back(Json(item));
    return out;
}

}  // namespace

// The list of fields is kept by hand. A field added to Modules appears in the dump only after a
// line is added here, and nothing fails to compile when that line is missing. The fields are read
// one after another without a lock, so nothing else may be changing them during the call.
json ModulesState() {
    using M = Modules;
    // The library's default object sorts its keys, so the order of the lines below does not affect
    // the dump. Assigning a key twice would silently keep just the later value, so each key has to
    // be unique.
    json out = json::object();
    out["versionCode"] = Json(M::versionCode);
    out["totalKey"] = Json(M::totalKey);
    out["totalCoin"] = Json(M::totalCoin);
    // Written as a number here, while ShareScoreText formats the same field as text for players.
    out["totalScore"] = Json(M::totalScore);
    out["totalSkis"] = Json(M::totalSkis);
    out["totalScoreBooster"] = Json(M::totalScoreBooster);
    out["totalHeadStart"] = Json(M::totalHeadStart);
    out["levelUpgradePower"] = Json(M::levelUpgradePower);
    out["levelUpgradeMagnet"] = Json(M::levelUpgradeMagnet);
    out["levelUpgradeRocket"] = Json(M::levelUpgradeRocket);
    out["levelUpgradeXPoint"] = Json(M::levelUpgradeXPoint);
    out["levelUpgradeCable"] = Json(M::levelUpgradeCable);
    out["levelUpgradeSkis"] = Json(M::levelUpgradeSkis);
    out["codeHeroUse"] = Json(M::codeHeroUse);
    out["codeSkisUse"] = Json(M::codeSkisUse);
    // After the share reward this list contains codeHeroReward, so comparing the two entries of a
    // dump shows whether CheckReceivedFB would return true.
    out["listHeroUnlock"] = Json(M::listHeroUnlock);
    out["listSkisUnlock"] = Json(M::listSkisUnlock);
    out["gameGuide"] = Json(M::gameGuide);
    out["bonusFacebook"] = Json(M::bonusFacebook);
    out["coinMaxInvite"] = Json(M::coinMaxInvite);
    out["bonusFirst"] = Json(M::bonusFirst);
    out["bonusWin"] = Json(M::bonusWin);
    out["totalWin"] = Json(M::totalWin);
    out["namePlayOnline"] = Json(M::namePlayOnline);
    out["nameRoomOnline"] = Json(M::nameRoomOnline);
    out["dataMissionsUse"] = Json(M::dataMissionsUse);
    out["dataChallengeUse"] = Json(M::dataChallengeUse);
    out["dataMissionsOld"] = Json(M::dataMissionsOld);
    out["dataChallengeOld"] = Json(M::dataChallengeOld);
    out["indexTypeTerrain"] = Json(M::indexTypeTerrain);
    out["indexRunTerrain"] = Json(M::indexRunTerrain);
    out["pointRunTerrain"] = Json(M::pointRunTerrain);
    out["pointHeroTerrain"] = Json(M::pointHeroTerrain);
    out["listCodeTerrain"] = Json(M::listCodeTerrain);
    out["totalUseGame"] = Json(M::totalUseGame);
    // The index that the sharing texts pass to AllLanguages::Text to pick their language.
    out["indexLanguage"] = Json(M::indexLanguage);
    out["autoCheckLang"] = Json(M::autoCheckLang);
    out["volumeBackground"] = Json(M::volumeBackground);
    out["volumeAction"] = Json(M::volumeAction);
    out["reducedEffect"] = Json(M::reducedEffect);
    out["skyEffect"] = Json(M::skyEffect);
    out["valueSensitivity"] = Json(M::valueSensitivity);
    out["countryEnemy"] = Json(M::countryEnemy);
    out["curvedWorld"] = Json(M::curvedWorld);
    out["clickRate"] = Json(M::clickRate);
    out["statusGame"] = Json(M::statusGame);
    out["startBonusRoad"] = Json(M::startBonusRoad);
    out["speedGame"] = Json(M::speedGame);
    out["speedAddMoreUse"] = Json(M::speedAddMoreUse);
    out["coinPlayer"] = Json(M::coinPlayer);
    out["scorePlayer"] = Json(M::scorePlayer);
    out["xPointPlayer"] = Json(M::xPointPlayer);
    out["numberXpoint"] = Json(M::numberXpoint);
    out["timeSaveMe"] = Json(M::timeSaveMe);
    out["totalMysteryBox"] = Json(M::totalMysteryBox);
    out["useSkis"] = Json(M::useSkis);
    out["usePower"] = Json(M::usePower);
    out["useMagnet"] = Json(M::useMagnet);
    out["useRocket"] = Json(M::useRocket);
    out["useJumper"] = Json(M::useJumper);
    out["useXPoint"] = Json(M::useXPoint);
    out["useCable"] = Json(M::useCable);
    out["useBonus"] = Json(M::useBonus);
    out["allowUseHoverbike"] = Json(M::allowUseHoverbike);
    out["distanceEnemy"] = Json(M::distanceEnemy);
    out["showScorePlay"] = Json(M::showScorePlay);
    out["runGameOverEffect"] = Json(M::runGameOverEffect);
    out["getPointFirst"] = Json(M::getPointFirst);
    out["runAffterDownBonus"] = Json(M::runAffterDownBonus);
    out["totalScoreNow"] = Json(M::totalScoreNow);
    out["startViewOnline"] = Json(M::startViewOnline);
    out["stepGuide"] = Json(M::stepGuide);
    out["pitchCoin"] = Json(M::pitchCoin);
    out["oldTime"] = Json(M::oldTime);
    out["oldTimePlayCoin"] = Json(M::oldTimePlayCoin);
    out["autoTapPlay"] = Json(M::autoTapPlay);
    out["nextPageOpenBox"] = Json(M::nextPageOpenBox);
    out["oldTypeMessage"] = Json(M::oldTypeMessage);
    out["maxSpeedGame"] = Json(M::maxSpeedGame);
    out["moreSpeedAni"] = Json(M::moreSpeedAni);
    out["maxSpeedAni"] = Json(M::maxSpeedAni);
    out["timeUseSkis"] = Json(M::timeUseSkis);
    out["timeUsePower"] = Json(M::timeUsePower);
    out["timeUseMagnet"] = Json(M::timeUseMagnet);
    out["timeUseRocket"] = Json(M::timeUseRocket);
    out["timeUseXPoint"] = Json(M::timeUseXPoint);
    out["timeUseCable"] = Json(M::timeUseCable);
    out["timeAddPerLevel"] = Json(M::timeAddPerLevel);
    out["maxLevelItem"] = Json(M::maxLevelItem);
    out["maxHoverboard"] = Json(M::maxHoverboard);
    out["maxHeadstart"] = Json(M::maxHeadstart);
    out["maxScorebooster"] = Json(M::maxScorebooster);
    out["timeFarEnemy"] = Json(M::timeFarEnemy);
    out["speedSlowCollider"] = Json(M::speedSlowCollider);
    out["speedAddUseRocket"] = Json(M::speedAddUseRocket);
    out["rangeReborn"] = Json(M::rangeReborn);
    out["rangeRunObj"] = Json(M::rangeRunObj);
    out["rangeShowCoin"] = Json(M::rangeShowCoin);
    out["rangeTakeOff"] = Json(M::rangeTakeOff);
    out["rangeHireBack"] = Json(M::rangeHireBack);
    out["timeShowChest"] = Json(M::timeShowChest);
    out["maxPitchCoin"] = Json(M::maxPitchCoin);
    out["minPitchCoin"] = Json(M::minPitchCoin);
    out["numChangePith"] = Json(M::numChangePith);
    out["coinBonusInvite"] = Json(M::coinBonusInvite);
    out["requestTime"] = Json(M::requestTime);
    out["maxTime"] = Json(M::maxTime);
    out["numberSkisBonus"] = Json(M::numberSkisBonus);
    out["numberKeyBonus"] = Json(M::numberKeyBonus);
    out["timeShowInterstitial"] = Json(M::timeShowInterstitial);
    out["runTimeShowInterstitial"] = Json(M::runTimeShowInterstitial);
    out["KTCScenes"] = Json(M::KTCScenes);
    out["colorListLine"] = Json(M::colorListLine);
    out["codeSkisReward"] = Json(M::codeSkisReward);
    out["codeHeroReward"] = Json(M::codeHeroReward);
    out["itemBonusViewAds"] = Json(M::itemBonusViewAds);
    out["linkPost"] = Json(M::linkPost);
    out["linkGet"] = Json(M::linkGet);
    out["linkGetCountry"] = Json(M::linkGetCountry);
    out["linkGetDataMultiplayer"] = Json(M::linkGetDataMultiplayer);
    out["linkGetMissions"] = Json(M::linkGetMissions);
    out["linkGetChallenge"] = Json(M::linkGetChallenge);
    out["linkIconGame"] = Json(M::linkIconGame);
    // A prefix: the shared link is linkChange followed directly by linkStoreGame, with no
    // separator added between them.
    out["linkChange"] = Json(M::linkChange);
    out["linkStoreGame"] = Json(M::linkStoreGame);
    out["fbID"] = Json(M::fbID);
    out["fbName"] = Json(M::fbName);
    out["fbLinkAvatar"] = Json(M::fbLinkAvatar);
    out["fbMyAvatar"] = Json(M::fbMyAvatar);
    out["fbEnemyAvatar"] = Json(M::fbEnemyAvatar);
    out["fbAvatarEnemy"] = Json(M::fbAvatarEnemy);
    out["fbNameEnemy"] = Json(M::fbNameEnemy);
    out["fbHighScore"] = Json(M::fbHighScore);
    out["listNamePlayer"] = Json(M::listNamePlayer);
    out["winNow"] = Json(M::winNow);
    out["loseNow"] = Json(M::loseNow);
    out["failNow"] = Json(M::failNow);
    out["facebookController"] = Json(M::facebookController);
    out["networkManager"] = Json(M::networkManager);
    out["newMissions"] = Json(M::newMissions);
    out["newChallenge"] = Json(M::newChallenge);
    out["dataMissionsNew"] = Json(M::dataMissionsNew);
    out["dataChallengeNew"] = Json(M::dataChallengeNew);
    out["indexItemMissions"] = Json(M::indexItemMissions);
    out["totalItemMissions"] = Json(M::totalItemMissions);
    out["runItemMissions"] = Json(M::runItemMissions);
    out["indexBonusMissions"] = Json(M::indexBonusMissions);
    out["totalBonusMissions"] = Json(M::totalBonusMissions);
    out["indexBonusChallenge"] = Json(M::indexBonusChallenge);
    out["totalBonusChallenge"] = Json(M::totalBonusChallenge);
    out["listTextRequire"] = Json(M::listTextRequire);
    out["listTextColect"] = Json(M::listTextColect);
    out["autoGetMissions"] = Json(M::autoGetMissions);
    out["autoGetChallenge"] = Json(M::autoGetChallenge);
    out["containMainGame"] = Json(M::containMainGame);
    out["containHeroConstruct"] = Json(M::containHeroConstruct);
    out["containAchievement"] = Json(M::containAchievement);
    out["containShopItem"] = Json(M::containShopItem);
    out["containHighScore"] = Json(M::containHighScore);
    out["containOpenBox"] = Json(M::containOpenBox);
    out["textCoinPlay"] = Json(M::textCoinPlay);
    out["textScorePlay"] = Json(M::textScorePlay);
    out["textXPointPlay"] = Json(M::textXPointPlay);
    out["textHighScore"] = Json(M::textHighScore);
    out["panelEffectAddPoint"] = Json(M::panelEffectAddPoint);
    out["panelShowEatItemsLeft"] = Json(M::panelShowEatItemsLeft);
    out["panelShowEatItemsRight"] = Json(M::panelShowEatItemsRight);
    out["panelHighScoreNow"] = Json(M::panelHighScoreNow);
    out["panelViewEnemy"] = Json(M::panelViewEnemy);
    out["panelGameGuide"] = Json(M::panelGameGuide);
    out["panelMissions"] = Json(M::panelMissions);
    out["panelChallenge"] = Json(M::panelChallenge);
    out["panelBonus"] = Json(M::panelBonus);
    out["panelCrackGlass"] = Json(M::panelCrackGlass);
    out["panelBGEffectBonus"] = Json(M::panelBGEffectBonus);
    out["panelTextEffectBonus"] = Json(M::panelTextEffectBonus);
    out["panelTextEffectWinLose"] = Json(M::panelTextEffectWinLose);
    out["panelFakeCity"] = Json(M::panelFakeCity);
    out["parentResultOnline"] = Json(M::parentResultOnline);
    out["containMesItems"] = Json(M::containMesItems);
    out["containButtonBuy"] = Json(M::containButtonBuy);
    out["containEffectAddPoint"] = Json(M::containEffectAddPoint);
    out["mesSaveMeBox"] = Json(M::mesSaveMeBox);
    out["mesNotEnoughKey"] = Json(M::mesNotEnoughKey);
    out["bonusFirstBox"] = Json(M::bonusFirstBox);
    out["resultOnlineBox"] = Json(M::resultOnlineBox);
    out["itemShoeLeft"] = Json(M::itemShoeLeft);
    out["itemShoeRight"] = Json(M::itemShoeRight);
    out["itemMagnet"] = Json(M::itemMagnet);
    out["itemRocket"] = Json(M::itemRocket);
    out["itemCable"] = Json(M::itemCable);
    out["parReborn"] = Json(M::parReborn);
    out["parSkisCollider"] = Json(M::parSkisCollider);
    out["parSpeedFly"] = Json(M::parSpeedFly);
    out["mainCharacter"] = Json(M::mainCharacter);
    out["listIconItem"] = Json(M::listIconItem);
    out["listIconBonus"] = Json(M::listIconBonus);
    out["listMissions"] = Json(M::listMissions);
    out["listChallenge"] = Json(M::listChallenge);
    out["iconHeadStart"] = Json(M::iconHeadStart);
    out["iconScoreBooster"] = Json(M::iconScoreBooster);
    out["iconAvatarNull"] = Json(M::iconAvatarNull);
    out["audioSource"] = Json(M::audioSource);
    out["audioBackgrond"] = Json(M::audioBackgrond);
    out["audioRoadBonus"] = Json(M::audioRoadBonus);
    out["audioButton"] = Json(M::audioButton);
    out["audioTapPlay"] = Json(M::audioTapPlay);
    out["audioOpenBox"] = Json(M::audioOpenBox);
    out["audioSwipeMove"] = Json(M::audioSwipeMove);
    out["audioSwipeUp"] = Json(M::audioSwipeUp);
    out["audioSwipeDown"] = Json(M::audioSwipeDown);
    out["audioUpSkis"] = Json(M::audioUpSkis);
    out["audioCollider"] = Json(M::audioCollider);
    out["audioColliderDie"] = Json(M::audioColliderDie);
    out["audioSurprise"] = Json(M::audioSurprise);
    out["audioShowMessage"] = Json(M::audioShowMessage);
    out["audioRocket"] = Json(M::audioRocket);
    out["audioCable"] = Json(M::audioCable);
    out["audioTrapoline"] = Json(M::audioTrapoline);
    out["audioBrokenGlass"] = Json(M::audioBrokenGlass);
    out["audioParReborn"] = Json(M::audioParReborn);
    out["audioParColSkis"] = Json(M::audioParColSkis);
    out["audioBonusText"] = Json(M::audioBonusText);
    out["audioEatBonusBox"] = Json(M::audioEatBonusBox);
    out["audioPoStart"] = Json(M::audioPoStart);
    out["audioPoNear"] = Json(M::audioPoNear);
    out["audioPoFar"] = Json(M::audioPoFar);
    out["poolTerrains"] = Json(M::poolTerrains);
    out["poolOthers"] = Json(M::poolOthers);
    out["listResources"] = Json(M::listResources);
    out["listHeroUse"] = Json(M::listHeroUse);
    out["listSkisUse"] = Json(M::listSkisUse);
    out["textDebug"] = Json(M::textDebug);
    // A snapshot: later changes to Modules do not reach the returned object.
    return out;
}

}  // namespace game
