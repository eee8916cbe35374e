#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"
#include "engine/ui/TextLayout.h"

namespace engine {
class Font;
class Text;
}  // namespace engine

namespace game {

/// The localisation tables: one list per text, one entry per language in the order of
/// `listLangShort`, read at Modules::indexLanguage. Static only; built before first use and
/// never changed afterwards, except the flag and font lists the main scene fills.
class AllLanguages {
public:
    AllLanguages() = delete;

    /// Number of languages every text table holds.
    static constexpr int kLanguageCount = 11;

    /// The game's display title, built into a few texts and the notification title.
    static inline const std::string gameName{"Varnolt Run"};

    /// Short codes of the languages in table order (what "SaveSetLanguage" keeps).
    static const std::vector<std::string> listLangShort;
    /// Each language's own name, as the language list shows it.
    static const std::vector<std::string> listLanguage;
    /// Whether each language may be chosen.
    static std::vector<bool> listSupport;

    /// Flag picture and the two fonts of each language (A: titles, buttons and short labels;
    /// B: longer notes); the main scene's resource list fills them.
    static std::vector<engine::Sprite> listIconLang;
    static std::vector<std::shared_ptr<engine::Font>> listFontLangA;
    static std::vector<std::shared_ptr<engine::Font>> listFontLangB;

    // The desktop page of the settings dialog.
    static std::vector<std::string> menuDesktop;
    static std::vector<std::string> menuDisplaySound;
    static std::vector<std::string> menuKeys;
    static std::vector<std::string> menuWindowMode;
    static std::vector<std::string> menuWindowed;
    static std::vector<std::string> menuFullScreen;
    static std::vector<std::string> menuVSync;
    static std::vector<std::string> menuFrameCap;
    static std::vector<std::string> menuUnlimited;
    static std::vector<std::string> menuFocusPause;
    static std::vector<std::string> menuFocusMute;
    static std::vector<std::string> menuMasterVolume;
    static std::vector<std::string> menuMusicVolume;
    static std::vector<std::string> menuEffectsVolume;
    static std::vector<std::string> menuUiScale;
    static std::vector<std::string> menuReducedMotion;
    static std::vector<std::string> menuColourAid;
    static std::vector<std::string> menuKeyLeft;
    static std::vector<std::string> menuKeyRight;
    static std::vector<std::string> menuKeyJump;
    static std::vector<std::string> menuKeyRoll;
    static std::vector<std::string> menuKeyBoard;
    static std::vector<std::string> menuKeyBack;
    static std::vector<std::string> menuResetKeys;
    static std::vector<std::string> menuPressKey;
    static std::vector<std::string> menuKeyTaken;
    static std::vector<std::string> menuKeyReserved;

    // Main page, settings and menu dialogs.
    static std::vector<std::string> menuWaitMoment;
    static std::vector<std::string> menuTapToPlay;
    static std::vector<std::string> menuGetFree;
    static std::vector<std::string> menuOn;
    static std::vector<std::string> menuOff;
    static std::vector<std::string> menuLow;
    static std::vector<std::string> menuMedium;
    static std::vector<std::string> menuHigh;
    static std::vector<std::string> menuFriend;
    static std::vector<std::string> menuCountry;
    static std::vector<std::string> menuApply;
    static std::vector<std::string> menuCancel;
    static std::vector<std::string> menuUpVideo;
    static std::vector<std::string> menuMissions;
    static std::vector<std::string> menuChallenge;
    static std::vector<std::string> menuTitleMissions;
    static std::vector<std::string> menuTitleChallenge;
    static std::vector<std::string> menuNoMissions;
    static std::vector<std::string> menuNoChallenge;
    static std::vector<std::string> menuNoteMissions;
    static std::vector<std::string> menuNoteChallenge;
    static std::vector<std::string> menuTopRun;
    static std::vector<std::string> menuHero;
    static std::vector<std::string> menuShop;
    static std::vector<std::string> menuOnline;
    static std::vector<std::string> menuPlay;
    static std::vector<std::string> menuGetHoverboard;
    static std::vector<std::string> menuGetKeys;
    static std::vector<std::string> menuShare;
    static std::vector<std::string> menuButtonShare;
    static std::vector<std::string> menuNoteShare;
    static std::vector<std::string> menuInvite;
    static std::vector<std::string> menuButtonInvite;
    static std::vector<std::string> menuNoteInvite;
    static std::vector<std::string> menuFindOpponents;
    static std::vector<std::string> menuRate;
    static std::vector<std::string> menuButtonRate;
    static std::vector<std::string> menuNoteRate;
    static std::vector<std::string> menuNoteHoverboard;
    static std::vector<std::string> menuNoteKeys;
    static std::vector<std::string> menuPleaseWait;
    static std::vector<std::string> menuClickView;
    static std::vector<std::string> menuSetting;
    static std::vector<std::string> menuLanguage;
    static std::vector<std::string> menuBGMusic;
    static std::vector<std::string> menuActionSound;
    static std::vector<std::string> menuLevelEffect;
    static std::vector<std::string> menuSkyEffect;
    static std::vector<std::string> menuSensitivity;
    static std::vector<std::string> menuCompititor;
    static std::vector<std::string> menuCurvedWorld;
    static std::vector<std::string> menuPrivacyPolicy;
    static std::vector<std::string> menuQuitGame;
    static std::vector<std::string> menuInforDetail;
    static std::vector<std::string> menuInforStart;
    static std::vector<std::string> menuInforEnd;
    static std::vector<std::string> menuMessageInvite;
    static std::vector<std::string> menuTitleInvite;
    static std::vector<std::string> menuSlogan;  ///< the loading screen's line under the title

    // Run, banners and run dialogs.
    static std::vector<std::string> playBonus;
    static std::vector<std::string> playRoad;
    static std::vector<std::string> playWinTop;
    static std::vector<std::string> playLoseTop;
    static std::vector<std::string> playWinDown;
    static std::vector<std::string> playLoseDown;
    static std::vector<std::string> playYouWin;
    static std::vector<std::string> playYouLose;
    /// The quick match or lobby closed because the other player left before the start.
    static std::vector<std::string> playOpponentLeft;
    static std::vector<std::string> playCoins;
    static std::vector<std::string> playWinXTimes;
    static std::vector<std::string> playBonusTitle;
    static std::vector<std::string> playBonusButton;
    static std::vector<std::string> playBonusContent;
    static std::vector<std::string> playHighScore;
    static std::vector<std::string> playSwipeLeft;
    static std::vector<std::string> playSwipeRight;
    static std::vector<std::string> playSwipeUp;
    static std::vector<std::string> playSwipeDown;
    static std::vector<std::string> playUseHoverboard;
    static std::vector<std::string> playUseHoverbike;
    static std::vector<std::string> playBeginMove;
    static std::vector<std::string> playSaveMe;
    static std::vector<std::string> playSetting;
    static std::vector<std::string> playGoHome;
    static std::vector<std::string> playStartIn;
    static std::vector<std::string> playKeyNeed;

    // Heroes and boards page; the two-level tables are [entry][language].
    static std::vector<std::string> heroCharacters;
    static std::vector<std::string> heroHoverboard;
    static std::vector<std::string> heroNotEnough;
    static std::vector<std::string> heroSelected;
    static std::vector<std::string> heroUnlocked;
    static std::vector<std::vector<std::string>> heroInfoHero;
    static std::vector<std::vector<std::string>> heroInfoHoverboard;

    // Leaderboards.
    static std::vector<std::string> topScore;
    static std::vector<std::string> topNoName;
    static std::vector<std::string> topDoubleCoin;
    static std::vector<std::string> topLoading;
    static std::vector<std::string> topTopFriend;
    static std::vector<std::string> topTopCountry;
    static std::vector<std::string> topTopWorld;
    static std::vector<std::string> topTopMultiplayer;
    static std::vector<std::string> topLoginFacebook;
    static std::vector<std::string> topNoteGetStart;
    static std::vector<std::string> topNoteGetEnd;

    // Shop.
    static std::vector<std::string> shopButtonBuy;
    static std::vector<std::string> shopBuyItem;
    static std::vector<std::string> shopUpgrades;
    static std::vector<std::string> shopSingleUse;
    static std::vector<std::string> shopTotal;
    static std::vector<std::string> shopUseRight;
    static std::vector<std::string> shopNotEnough;
    static std::vector<std::string> shopMaxLevel;
    static std::vector<std::string> shopMaxNumber;
    static std::vector<std::string> shopHoverboard;
    static std::vector<std::string> shopChestBox;
    static std::vector<std::string> shopHeadStart;
    static std::vector<std::string> shopScoreBooster;
    static std::vector<std::string> shopJetpack;
    static std::vector<std::string> shopSneaker;
    static std::vector<std::string> shopCoinMagnet;
    static std::vector<std::string> shop2xMultiplier;
    static std::vector<std::string> shopHoverbike;
    static std::vector<std::string> shopDetailUpgrades;
    static std::vector<std::string> shopDetailHoverboard;
    static std::vector<std::string> shopDetailChestbox;
    static std::vector<std::string> shopDetailHeadstart;
    static std::vector<std::string> shopDetailScoreBooster;

    // Result and mystery-box pages; the two-level tables are [entry][language].
    static std::vector<std::string> otherNewHighScore;
    static std::vector<std::string> otherTapContinue;
    static std::vector<std::string> otherTapOpen;
    static std::vector<std::vector<std::string>> otherNameItemBonus;
    static std::vector<std::vector<std::string>> otherInfoItemBonus;

    // Social log-in by code, the friend picker and the share card.
    static std::vector<std::string> socialLoginTitle;
    static std::vector<std::string> socialLoginNote;
    static std::vector<std::string> socialLoginOpen;
    static std::vector<std::string> socialLoginWaiting;
    static std::vector<std::string> socialLoginFailed;
    static std::vector<std::string> socialUnavailable;
    static std::vector<std::string> socialPickFriends;
    static std::vector<std::string> socialNoFriends;
    static std::vector<std::string> socialSend;
    static std::vector<std::string> socialPost;

    // Local notifications.
    static std::vector<std::string> notifiTitle;
    static std::vector<std::string> notifiContent;

    /// Number of languages in the tables.
    static int Count() { return kLanguageCount; }
    /// Index of a short code, or -1.
    static int IndexOfCode(std::string_view code);
    /// Whether index names a language that may be chosen.
    static bool IsSupported(int index);
    /// The entry of a table for a language; the first (English) entry for an index out of range.
    static const std::string& Text(const std::vector<std::string>& table, int index);
    /// The entry of a two-level table; empty text for an entry out of range.
    static const std::string& Text(const std::vector<std::vector<std::string>>& table, int entry,
                                   int index);

    /// Font A (titles, buttons, short labels) or B (longer notes) of a language; null (the
    /// default font) before the resource list has filled the lists.
    static std::shared_ptr<engine::Font> FontA(int index);
    static std::shared_ptr<engine::Font> FontB(int index);
    /// Tag the text shaper is given for a language ("ar", "ja", "vi"...).
    static const std::string& ShapingTag(int index);
    /// Whether a language is written right to left (Arabic).
    static bool IsRightToLeft(int index);
    /// Where a label laid out for left-to-right text sits in a language: left-aligned labels
    /// align right in a right-to-left language; centred and right-aligned ones stay.
    static engine::TextAnchor Align(engine::TextAnchor designed, int index);
    /// Relabels a text widget in a language: its text, font A or B, shaping tag and, when the
    /// label's designed alignment is given, that alignment as the language wants it.
    static void SetLabel(engine::Text& label, const std::string& text, int index,
                         bool useFontB = false,
                         std::optional<engine::TextAnchor> designed = std::nullopt);
};

}  // namespace game
