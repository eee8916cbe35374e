/*
 * Checks the game's translated texts for completeness and consistency, and the helpers that pick a
 * text and dress a label for a language. Two hand-kept lists name the tables, and one test reads
 * the header itself to prove that these lists miss nothing; the other table checks rely on that. A
 * language is an index from 0 to 10 into each table, with English first, and the translations are
 * measured against the English row. Most cases only read the static tables, but the label case
 * also clears the shared font list.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/state/Modules.h"
#include "game/ui/languages/AllLanguages.h"

namespace {

using game::AllLanguages;
using L = AllLanguages;
using Table = std::vector<std::string>;
using TwoLevel = std::vector<std::vector<std::string>>;

// Points at a table without owning it. The name serves both the failure messages and the
// comparison with the header, so it must be spelled exactly as the member is declared.
struct Named {
    const char* name;
    const Table* table;
};

// Every one-level text table, by key.
const std::vector<Named>& Tables() {
    // Built on the first call and kept from then on. It holds addresses and not copies, so the
    // checks read the tables as they stand at that moment. A new one-level table needs a row here,
    // or the header test fails.
    static const std::vector<Named> tables = {
        {"menuWaitMoment", &L::menuWaitMoment},
        {"menuTapToPlay", &L::menuTapToPlay},
        {"menuGetFree", &L::menuGetFree},
        {"menuOn", &L::menuOn},
        {"menuOff", &L::menuOff},
        {"menuLow", &L::menuLow},
        {"menuMedium", &L::menuMedium},
        {"menuHigh", &L::menuHigh},
        {"menuFriend", &L::menuFriend},
        {"menuCountry", &L::menuCountry},
        {"menuApply", &L::menuApply},
        {"menuCancel", &L::menuCancel},
        {"menuUpVideo", &L::menuUpVideo},
        {"menuMissions", &L::menuMissions},
        {"menuChallenge", &L::menuChallenge},
        {"menuTitleMissions", &L::menuTitleMissions},
        {"menuTitleChallenge", &L::menuTitleChallenge},
        {"menuNoMissions", &L::menuNoMissions},
        {"menuNoChallenge", &L::menuNoChallenge},
        {"menuNoteMissions", &L::menuNoteMissions},
        {"menuNoteChallenge", &L::menuNoteChallenge},
        {"menuTopRun", &L::menuTopRun},
        {"menuHero", &L::menuHero},
        {"menuShop", &L::menuShop},
        {"menuOnline", &L::menuOnline},
        {"menuPlay", &L::menuPlay},
        {"menuGetHoverboard", &L::menuGetHoverboard},
        {"menuGetKeys", &L::menuGetKeys},
        {"menuShare", &L::menuShare},
        {"menuButtonShare", &L::menuButtonShare},
        {"menuNoteShare", &L::menuNoteShare},
        {"menuInvite", &L::menuInvite},
        {"menuButtonInvite", &L::menuButtonInvite},
        {"menuNoteInvite", &L::menuNoteInvite},
        {"menuFindOpponents", &L::menuFindOpponents},
        {"menuRate", &L::menuRate},
        {"menuButtonRate", &L::menuButtonRate},
        {"menuNoteRate", &L::menuNoteRate},
        {"menuNoteHoverboard", &L::menuNoteHoverboard},
        {"menuNoteKeys", &L::menuNoteKeys},
        {"menuPleaseWait", &L::menuPleaseWait},
        {"menuClickView", &L::menuClickView},
        {"menuSetting", &L::menuSetting},
        {"menuLanguage", &L::menuLanguage},
        {"menuBGMusic", &L::menuBGMusic},
        {"menuActionSound", &L::menuActionSound},
        {"menuLevelEffect", &L::menuLevelEffect},
        {"menuSkyEffect", &L::menuSkyEffect},
        {"menuSensitivity", &L::menuSensitivity},
        {"menuCompititor", &L::menuCompititor},
        {"menuCurvedWorld", &L::menuCurvedWorld},
        {"menuPrivacyPolicy", &L::menuPrivacyPolicy},
        {"menuQuitGame", &L::menuQuitGame},
        {"menuDesktop", &L::menuDesktop},
        {"menuDisplaySound", &L::menuDisplaySound},
        {"menuKeys", &L::menuKeys},
        {"menuWindowMode", &L::menuWindowMode},
        {"menuWindowed", &L::menuWindowed},
        {"menuFullScreen", &L::menuFullScreen},
        {"menuVSync", &L::menuVSync},
        {"menuFrameCap", &L::menuFrameCap},
        {"menuUnlimited", &L::menuUnlimited},
        {"menuFocusPause", &L::menuFocusPause},
        {"menuFocusMute", &L::menuFocusMute},
        {"menuMasterVolume", &L::menuMasterVolume},
        {"menuMusicVolume", &L::menuMusicVolume},
        {"menuEffectsVolume", &L::menuEffectsVolume},
        {"menuUiScale", &L::menuUiScale},
        {"menuReducedMotion", &L::menuReducedMotion},
        {"menuColourAid", &L::menuColourAid},
        {"menuKeyLeft", &L::menuKeyLeft},
        {"menuKeyRight", &L::menuKeyRight},
        {"menuKeyJump", &L::menuKeyJump},
        {"menuKeyRoll", &L::menuKeyRoll},
        {"menuKeyBoard", &L::menuKeyBoard},
        {"menuKeyBack", &L::menuKeyBack},
        {"menuResetKeys", &L::menuResetKeys},
        {"menuPressKey", &L::menuPressKey},
        {"menuKeyTaken", &L::menuKeyTaken},
        {"menuKeyReserved", &L::menuKeyReserved},
        {"menuInforDetail", &L::menuInforDetail},
        {"menuInforStart", &L::menuInforStart},
        {"menuInforEnd", &L::menuInforEnd},
        {"menuMessageInvite", &L::menuMessageInvite},
        {"menuTitleInvite", &L::menuTitleInvite},
        {"menuSlogan", &L::menuSlogan},
        {"playBonus", &L::playBonus},
        {"playRoad", &L::playRoad},
        {"playWinTop", &L::playWinTop},
        {"playLoseTop", &L::playLoseTop},
        {"playWinDown", &L::playWinDown},
        {"playLoseDown", &L::playLoseDown},
        {"playYouWin", &L::playYouWin},
        {"playYouLose", &L::playYouLose},
        {"playOpponentLeft", &L::playOpponentLeft},
        {"playCoins", &L::playCoins},
        {"playWinXTimes", &L::playWinXTimes},
        {"playBonusTitle", &L::playBonusTitle},
        {"playBonusButton", &L::playBonusButton},
        {"playBonusContent", &L::playBonusContent},
        {"playHighScore", &L::playHighScore},
        {"playSwipeLeft", &L::playSwipeLeft},
        {"playSwipeRight", &L::playSwipeRight},
        {"playSwipeUp", &L::playSwipeUp},
        {"playSwipeDown", &L::playSwipeDown},
        {"playUseHoverboard", &L::playUseHoverboard},
        {"playUseHoverbike", &L::playUseHoverbike},
        {"playBeginMove", &L::playBeginMove},
        {"playSaveMe", &L::playSaveMe},
        {"playSetting", &L::playSetting},
        {"playGoHome", &L::playGoHome},
        {"playStartIn", &L::playStartIn},
        {"playKeyNeed", &L::playKeyNeed},
        {"heroCharacters", &L::heroCharacters},
        {"heroHoverboard", &L::heroHoverboard},
        {"heroNotEnough", &L::heroNotEnough},
        {"heroSelected", &L::heroSelected},
        {"heroUnlocked", &L::heroUnlocked},
        {"topScore", &L::topScore},
        {"topNoName", &L::topNoName},
        {"topDoubleCoin", &L::topDoubleCoin},
        {"topLoading", &L::topLoading},
        {"topTopFriend", &L::topTopFriend},
        {"topTopCountry", &L::topTopCountry},
        {"topTopWorld", &L::topTopWorld},
        {"topTopMultiplayer", &L::topTopMultiplayer},
        {"topLoginFacebook", &L::topLoginFacebook},
        {"socialLoginTitle", &L::socialLoginTitle},
        {"socialLoginNote", &L::socialLoginNote},
        {"socialLoginOpen", &L::socialLoginOpen},
        {"socialLoginWaiting", &L::socialLoginWaiting},
        {"socialLoginFailed", &L::socialLoginFailed},
        {"socialUnavailable", &L::socialUnavailable},
        {"socialPickFriends", &L::socialPickFriends},
        {"socialNoFriends", &L::socialNoFriends},
        {"socialSend", &L::socialSend},
        {"socialPost", &L::socialPost},
        {"topNoteGetStart", &L::topNoteGetStart},
        {"topNoteGetEnd", &L::topNoteGetEnd},
        {"shopButtonBuy", &L::shopButtonBuy},
        {"shopBuyItem", &L::shopBuyItem},
        {"shopUpgrades", &L::shopUpgrades},
        {"shopSingleUse", &L::shopSingleUse},
        {"shopTotal", &L::shopTotal},
        {"shopUseRight", &L::shopUseRight},
        {"shopNotEnough", &L::shopNotEnough},
        {"shopMaxLevel", &L::shopMaxLevel},
        {"shopMaxNumber", &L::shopMaxNumber},
        {"shopHoverboard", &L::shopHoverboard},
        {"shopChestBox", &L::shopChestBox},
        {"shopHeadStart", &L::shopHeadStart},
        {"shopScoreBooster", &L::shopScoreBooster},
        {"shopJetpack", &L::shopJetpack},
        {"shopSneaker", &L::shopSneaker},
        {"shopCoinMagnet", &L::shopCoinMagnet},
        {"shop2xMultiplier", &L::shop2xMultiplier},
        {"shopHoverbike", &L::shopHoverbike},
        {"shopDetailUpgrades", &L::shopDetailUpgrades},
        {"shopDetailHoverboard", &L::shopDetailHoverboard},
        {"shopDetailChestbox", &L::shopDetailChestbox},
        {"shopDetailHeadstart", &L::shopDetailHeadstart},
        {"shopDetailScoreBooster", &L::shopDetailScoreBooster},
        {"otherNewHighScore", &L::otherNewHighScore},
        {"otherTapContinue", &L::otherTapContinue},
        {"otherTapOpen", &L::otherTapOpen},
        {"notifiTitle", &L::notifiTitle},
        {"notifiContent", &L::notifiContent},
    };
    return tables;
}

// A table indexed first by entry and then by language. The languages are always eleven but the
// number of entries differs by table, so the expected count is kept beside the pointer.
struct NamedTwoLevel {
    const char* name;
    const TwoLevel* table;
    std::size_t entries;
};

const std::vector<NamedTwoLevel>& TwoLevelTables() {
    static const std::vector<NamedTwoLevel> tables = {
        {"heroInfoHero", &L::heroInfoHero, 7},
        {"heroInfoHoverboard", &L::heroInfoHoverboard, 10},
        {"otherNameItemBonus", &L::otherNameItemBonus, 5},
        {"otherInfoItemBonus", &L::otherInfoItemBonus, 5},
    };
    return tables;
}

// Every entry of every table, named for the failure message.
std::vector<std::pair<std::string, const std::string*>> AllEntries() {
    // Flattens both kinds of table into one list, so a check on single texts needs one loop. The
    // pointers lead into the tables themselves and hold only while those are not resized.
    std::vector<std::pair<std::string, const std::string*>> all;
    for (const Named& t : Tables()) {
        // The same index picks the text and its language code, so no table may have more rows than
        // there are codes.
        for (std::size_t i = 0; i < t.table->size(); ++i)
            all.emplace_back(std::string(t.name) + "[" + L::listLangShort[i] + "]", &(*t.table)[i]);
    }
    for (const NamedTwoLevel& t : TwoLevelTables()) {
        for (std::size_t e = 0; e < t.table->size(); ++e) {
            for (std::size_t i = 0; i < (*t.table)[e].size(); ++i) {
                // Entry first, then language: the English text of the second hero is labelled
                // heroInfoHero[1][EN].
                all.emplace_back(std::string(t.name) + "[" + std::to_string(e) + "][" +
                                     L::listLangShort[i] + "]",
                                 &(*t.table)[e][i]);
            }
        }
    }
    return all;
}

// Searches the header's source text for table declarations and compares the names with the two
// lists above, so a table added without a check is noticed. VARNOLT_SOURCE_DIR must be set in the
// environment, since the path to the header is built from it.
TEST(AllLanguages, EveryTableTheHeaderDeclaresIsCheckedHere) {
    std::ifstream header(std::string(std::getenv("VARNOLT_SOURCE_DIR")) +
                         "/game/ui/languages/AllLanguages.h");
    ASSERT_TRUE(header);
    std::stringstream text;
    text << header.rdbuf();
    const std::string source = text.str();
    // A set, so a name listed twice counts once and cannot make up for a missing one in the final
    // count.
    std::set<std::string> checked;
    for (const Named& t : Tables())
        checked.insert(t.name);
    for (const NamedTwoLevel& t : TwoLevelTables())
        checked.insert(t.name);
    int declared = 0;
    std::istringstream lines(source);
    for (std::string line; std::getline(lines, line);) {
        // Both patterns end in a space, so the name starts right after the match. Neither pattern
        // occurs inside the other, so a declaration is counted once.
        for (const std::string type : {"static std::vector<std::string> ",
                                       "static std::vector<std::vector<std::string>> "}) {
            const std::size_t at = line.find(type);
            // The name is taken as everything up to the first semicolon, so "static
            // std::vector<std::string> menuOn;" gives menuOn. This works for declarations that
            // stand on one line and have no initialiser.
            const std::size_t end = line.find(';');
            if (at == std::string::npos || end == std::string::npos)
                continue;
            const std::string name = line.substr(at + type.size(), end - at - type.size());
            ++declared;
            EXPECT_TRUE(checked.count(name)) << name << " is declared but not checked";
        }
    }
    // The loop finds declared tables that are not listed; equal totals also catch the reverse, a
    // listed name that was not found in the header.
    EXPECT_EQ(declared, static_cast<int>(checked.size()));
}

// The sizes are asserted and not just expected, because the loops below index by them: a short
// table ends the test with its name instead of being read past its end.
TEST(AllLanguages, EveryTableHoldsElevenTextsNoneEmpty) {
    ASSERT_EQ(L::Count(), 11);
    ASSERT_EQ(L::listLangShort.size(), 11u);
    ASSERT_EQ(L::listLanguage.size(), 11u);
    ASSERT_EQ(L::listSupport.size(), 11u);
    for (const Named& t : Tables()) {
        ASSERT_EQ(t.table->size(), 11u) << t.name;
        for (std::size_t i = 0; i < t.table->size(); ++i)
            EXPECT_FALSE((*t.table)[i].empty()) << t.name << " " << L::listLangShort[i];
    }
    for (const NamedTwoLevel& t : TwoLevelTables()) {
        // The outer size must match before the loop, which runs to the expected count and not to
        // the actual one.
        ASSERT_EQ(t.table->size(), t.entries) << t.name;
        for (std::size_t e = 0; e < t.entries; ++e) {
            ASSERT_EQ((*t.table)[e].size(), 11u) << t.name << " entry " << e;
            for (std::size_t i = 0; i < 11; ++i)
                EXPECT_FALSE((*t.table)[e][i].empty()) << t.name << " " << e << " " << i;
        }
    }
}

// Reads the colour markup of a text: every tag one of the game's colours, every one closed, none
// nested, and nothing closed that was not opened.
std::string MarkupFault(const std::string& text) {
    // Returns the first fault found as a short text, or an empty string when there is none. One
    // flag is enough to follow the tags, because nesting is itself a fault and the depth never
    // passes one.
    static const std::set<std::string> colours = {"green", "orange", "lime"};
    const std::string opening = "<color=", closing = "</color>";
    bool open = false;
    // The search goes on one character after the last '<' and not after the tag's end, so no '<'
    // is skipped.
    for (std::size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
        // A tag runs to the nearest '>', so a lone '<' before a real tag swallows its opening: "<
        // b <color=lime>" is read as one tag and reported as stray.
        const std::size_t end = text.find('>', at);
        if (end == std::string::npos)
            return "stray <";
        const std::string tag = text.substr(at, end - at + 1);
        // Searching backwards from position 0 can only match at the start, so this asks whether
        // the tag begins with the opening.
        if (tag.rfind(opening, 0) == 0) {
            // Tested before the colour, so an inner tag with an unknown colour is reported as
            // nested.
            if (open)
                return "nested tag";
            // Cuts off the opening and the final '>'. For "<color=green>" that is 13 - 7 - 1 = 5
            // characters, which leaves green.
            const std::string colour = tag.substr(opening.size(), tag.size() - opening.size() - 1);
            if (!colours.count(colour))
                return "unknown colour " + colour;
            open = true;
        } else if (tag == closing) {
            if (!open)
                return "closing tag without an opening one";
            open = false;
        } else {
            return "stray tag " + tag;
        }
    }
    // The end of the text is the only place where a missing closing tag can be known.
    return open ? "tag left open" : "";
}

// The checks on real texts pass when no fault is returned, so a checker that saw nothing would
// pass as well. Each kind of fault except the lone '<' is therefore provoked here once.
TEST(AllLanguages, MarkupCheckerFindsTheFaultsItLooksFor) {
    EXPECT_EQ(MarkupFault("a <color=green>b</color> c"), "");
    EXPECT_EQ(MarkupFault("a <color=green>b"), "tag left open");
    EXPECT_EQ(MarkupFault("a b</color>"), "closing tag without an opening one");
    EXPECT_EQ(MarkupFault("<color=red>b</color>"), "unknown colour red");
    EXPECT_EQ(MarkupFault("<color=lime><color=lime>b</color></color>"), "nested tag");
    EXPECT_EQ(MarkupFault("<b>b</b>"), "stray tag <b>");
}

TEST(AllLanguages, ColourTagsAreClosedInEveryLanguage) {
    for (const auto& [name, text] : AllEntries())
        EXPECT_EQ(MarkupFault(*text), "") << name << ": " << *text;
}

// Counts where one text occurs in another, byte by byte. Moving on by a single byte means
// overlapping matches count too: "aa" is found twice in "aaa".
int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST(AllLanguages, MarkupNumbersAndPlaceholdersMatchTheEnglish) {
    // Only the number of marks is compared and not their place, because word order differs: "WIN ?
    // TIMES" and "? 回勝つ" both hold one placeholder.
    for (const Named& t : Tables()) {
        const std::string& english = t.table->front();
        for (std::size_t i = 1; i < t.table->size(); ++i) {
            const std::string& text = (*t.table)[i];
            const std::string where = std::string(t.name) + " " + L::listLangShort[i];
            // The question mark is the plain ASCII one. Arabic and full-width question marks are
            // other characters and do not count, so a translated question must use the plain sign
            // as often as the English does.
            for (const char* mark : {"<color=green>", "<color=orange>", "<color=lime>", "?"})
                EXPECT_EQ(Count(text, mark), Count(english, mark)) << where << " " << mark;
            // None of these numbers is contained in another, so one amount never adds to the count
            // of the next. A number written with a thousands separator would not be found.
            for (const char* number : {"5000", "300", "10000"})
                EXPECT_EQ(Count(text, number), Count(english, number)) << where << " " << number;
        }
    }
    // Descriptions keep one line per fact of the English.
    for (const NamedTwoLevel& t : TwoLevelTables()) {
        // Only the two-level tables are held to the English line breaks. One-level texts may
        // differ: the Korean menuCompititor stays on one line where the English takes two.
        for (std::size_t e = 0; e < t.entries; ++e) {
            const auto& entry = (*t.table)[e];
            for (std::size_t i = 1; i < 11; ++i)
                EXPECT_EQ(Count(entry[i], "\n"), Count(entry[0], "\n"))
                    << t.name << " " << e << " " << L::listLangShort[i];
        }
    }
}

// Compares whole rows letter for letter, line breaks and full-width brackets included. Changing
// one of these texts on purpose means changing it here as well.
TEST(AllLanguages, RowsGivenInEveryLanguageStandAsWritten) {
    struct Given {
        const char* name;
        const Table* table;
        Table texts;
    };
    const Given given[] = {
        {"menuTapToPlay",
         &L::menuTapToPlay,
         {"Tap to play", "Побежали!", "Appuyez pour jouer", "Tippen sie spielen",
          "Toque para jugar", "Toque para jogar", "انقر للعب", "タップして 再生する",
          "재생하려면 탭하세요", "点击播放", "Táp để chơi"}},
        {"playBonus",
         &L::playBonus,
         {"BONUS", "БОНУС", "PRIME", "BONUS", "BONIFICACIÓN", "BÔNUS", "علاوة", "ボーナス",
          "보너스", "奖金", "CON ĐƯỜNG"}},
        {"playRoad",
         &L::playRoad,
         {"ROAD", "ДОРОГА", "ROUTE", "STRASSE", "CAMINO", "ESTRADA", "طريق", "道路", "도로", "道路",
          "PHẦN THƯỞNG"}},
        {"playWinXTimes",
         &L::playWinXTimes,
         {"WIN ? TIMES", "ВЫИГРАТЬ ? РАЗ", "GAGNER ? FOIS", "GEWINNE ? MAL", "GANA ? VECES",
          "GANHE ? VEZES", "الفوز ? مرات", "? 回勝つ", "? 번 우승", "赢 ? 次", "THẮNG ? LẦN"}},
        {"menuCompititor",
         &L::menuCompititor,
         {"COMPETITOR\n(Need to reset)", "СОПЕРНИК\n(Сбросить игру)", "CONCURRENT\n(Réinitialiser)",
          "KONKURRENT\n(Reset-Spiel)", "COMPETIDOR\n(Restablecer)", "COMPETIDOR\n(Reiniciar)",
          "كومبيتيتور\n(إعادة تعيين)", "競合企業\n（リセットが 必要）", "경쟁사 (재설정 필요)",
          "竞争对手\n（需要重置）", "ĐỐI THỦ\n(Khởi động lại)"}},
    };
    for (const Given& g : given) {
        // Equal sizes first, because the loop indexes both rows by the length of the expected one.
        ASSERT_EQ(g.table->size(), g.texts.size()) << g.name;
        for (std::size_t i = 0; i < g.texts.size(); ++i)
            EXPECT_EQ((*g.table)[i], g.texts[i]) << g.name << " " << L::listLangShort[i];
    }
    // The order matters as much as the spelling: a language's place here is its index in every
    // table, so moving one name would pair it with another language's texts.
    const Table names = {"English", "Русский", "Français", "Deutsche", "Español",   "Português",
                         "عربى",    "日本語",  "한국어",   "中文",     "Tiếng Việt"};
    EXPECT_EQ(L::listLanguage, names);
    // These are the game's own codes and not standard language tags: Arabic is SA, Japanese JP and
    // Vietnamese VN.
    const Table codes = {"EN", "RU", "FR", "DE", "ES", "PT", "SA", "JP", "KR", "CN", "VN"};
    EXPECT_EQ(L::listLangShort, codes);
}

TEST(AllLanguages, CompositeTextsAreBuiltFromTheTitleAndTheInviteReward) {
    // The amount comes from Modules and is not typed in, so a new reward needs no change here as
    // long as the texts are built from the same value.
    const std::string reward = std::to_string(game::Modules::coinBonusInvite);
    for (std::size_t i = 0; i < 11; ++i) {
        EXPECT_NE(L::menuNoteInvite[i].find(reward), std::string::npos) << L::listLangShort[i];
        EXPECT_EQ(L::notifiTitle[i], L::gameName);
    }
    // The whole English sentence is compared once, which also fixes where the amount stands inside
    // its colour tag. The loop above only asks that the amount appears somewhere.
    EXPECT_EQ(L::menuNoteInvite[0],
              "Send out invitations to your friends <color=green>(" + reward +
                  " coins/ friend)</color>. The more friends you invite, the more coins you "
                  "will get.");
    // The shared-score texts are English everywhere but in Vietnamese.
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(L::menuInforDetail[i],
                  L::gameName + " is a fun, addicting, endless running game.");
        EXPECT_EQ(L::menuInforStart[i], "I scored");
        EXPECT_EQ(L::menuInforEnd[i], "points, in " + L::gameName + ", what about you?");
    }
    // Index 10 is Vietnamese, here written without its accents, unlike the rest of that language's
    // texts.
    EXPECT_EQ(L::menuInforDetail[10],
              L::gameName + " rat vui. hap dan, mot the loai tro choi chay vo han.");
    EXPECT_EQ(L::menuInforStart[10], "Toi dat duoc");
    EXPECT_EQ(L::menuInforEnd[10], "diem, trong tro choi " + L::gameName + ", con ban thi sao?");
}

// A code must match completely and in upper case; anything else gives -1, the empty text and the
// standard Arabic code AR included.
TEST(AllLanguages, IndexOfCodeKnowsOnlyTheElevenCodesAsWritten) {
    const struct {
        const char* code;
        int index;
    } cases[] = {{"EN", 0}, {"SA", 6},   {"JP", 7},  {"VN", 10}, {"en", -1},
                 {"", -1},  {"ENG", -1}, {"AR", -1}, {"XX", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(L::IndexOfCode(c.code), c.index) << c.code;
    // Goes from index to code and back for every language. Two equal codes would fail here, since
    // one code cannot give two indices.
    for (int i = 0; i < L::Count(); ++i)
        EXPECT_EQ(L::IndexOfCode(L::listLangShort[i]), i);
}

// The two kinds of bad index end differently. A bad language still shows the English text, while a
// bad entry has nothing to show and gives an empty one. In the two-level form the entry comes
// before the language, so (3, 40) is entry 3 in English.
TEST(AllLanguages, TextOutOfRangeFallsBackToEnglishOrNothing) {
    EXPECT_EQ(L::Text(L::menuTapToPlay, 7), "タップして 再生する");
    EXPECT_EQ(L::Text(L::menuTapToPlay, -1), "Tap to play");
    // 11 is the first index past the end and -1 the last before the start, so both edges are
    // covered.
    EXPECT_EQ(L::Text(L::menuTapToPlay, 11), "Tap to play");
    EXPECT_EQ(L::Text(L::heroInfoHero, 1, 0), "Red");
    EXPECT_EQ(L::Text(L::heroInfoHero, 7, 0), "");
    EXPECT_EQ(L::Text(L::heroInfoHero, -1, 3), "");
    EXPECT_EQ(L::Text(L::heroInfoHero, 3, 40), "Willie");
}

TEST(AllLanguages, OnlyArabicIsRightToLeftAndMovesLeftAlignedLabelsRight) {
    using A = engine::TextAnchor;
    // Runs one step past each end of the range, so unknown languages must count as left to right
    // too.
    for (int i = -1; i <= L::Count(); ++i)
        EXPECT_EQ(L::IsRightToLeft(i), i == L::IndexOfCode("SA")) << i;
    const struct {
        A designed, arabic;
    } cases[] = {{A::UpperLeft, A::UpperRight},    {A::MiddleLeft, A::MiddleRight},
                 {A::LowerLeft, A::LowerRight},    {A::MiddleCenter, A::MiddleCenter},
                 {A::UpperCenter, A::UpperCenter}, {A::MiddleRight, A::MiddleRight},
                 {A::LowerRight, A::LowerRight}};
    for (const auto& c : cases) {
        // Arabic mirrors the left anchors and keeps their height. The centred and right ones
        // listed stay where they are.
        EXPECT_EQ(L::Align(c.designed, L::IndexOfCode("SA")), c.arabic);
        for (const char* code : {"EN", "JP", "VN"})
            EXPECT_EQ(L::Align(c.designed, L::IndexOfCode(code)), c.designed) << code;
        // With no known language the designed alignment is left alone.
        EXPECT_EQ(L::Align(c.designed, -1), c.designed);
    }
}

TEST(AllLanguages, SetLabelGivesTheLanguagesFontTagAndAlignment) {
    // The font list is static and could have been filled earlier in the same process, so it is
    // emptied to get the state before loading.
    L::listFontLangA.clear();
    EXPECT_EQ(L::FontA(3), nullptr);  // before the resource list: the default font
    engine::Text label;
    // Centred on purpose: the MiddleRight expected below can then come only from the designed
    // MiddleLeft, mirrored for Arabic.
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    L::SetLabel(label, "مرحبا", 6, false, engine::TextAnchor::MiddleLeft);
    EXPECT_EQ(label.text(), "مرحبا");
    EXPECT_EQ(label.language(), "ar");
    EXPECT_EQ(label.alignment(), engine::TextAnchor::MiddleRight);
    // Without a designed alignment the label keeps its own.
    L::SetLabel(label, "日本語", 7);
    EXPECT_EQ(label.language(), "ja");
    // This is what the Arabic call left behind. A label reused for another language goes back to
    // its layout only when the designed alignment is passed again.
    EXPECT_EQ(label.alignment(), engine::TextAnchor::MiddleRight);
}

}  // namespace
