// Texts of the leaderboards.
#include "game/ui/languages/AllLanguages.h"

namespace game {

// French keeps the English word at 2, so equal neighbours in this table are not a missing
// translation.
std::vector<std::string> AllLanguages::topScore = {
    "SCORE",  "СЧЁТ",   "SCORE", "PUNKTE", "PUNTOS", "PONTOS",
    "النقاط", "スコア", "점수",  "得分",   "ĐIỂM",
};

// Shown in place of a name, so it must not be treated as one, for example when comparing or
// searching players.
std::vector<std::string> AllLanguages::topNoName = {
    "No name", "Без имени", "Sans nom",  "Namenlos", "Sin nombre", "Sem nome",
    "بلا اسم", "名無し",    "이름 없음", "无名",     "Không tên",
};

std::vector<std::string> AllLanguages::topDoubleCoin = {
    "Double coins",   "Двойные монеты",  "Pièces x2",    "Doppelte Münzen",
    "Monedas dobles", "Moedas em dobro", "عملات مضاعفة", "コイン2倍",
    "코인 2배",       "双倍金币",        "Nhân đôi xu",
};

// Carries no dots of its own, unlike socialLoginWaiting.
std::vector<std::string> AllLanguages::topLoading = {
    "Loading",     "Загрузка",   "Chargement", "Lädt",   "Cargando", "Carregando",
    "جارٍ التحميل", "読み込み中", "로딩 중",    "加载中", "Đang tải",
};

// This table, topTopCountry and topTopWorld name three scopes of the same ranking and share one
// pattern in most languages, such as TOP AMIS, TOP PAYS and TOP MONDE. Keep them parallel when
// rewording one.
std::vector<std::string> AllLanguages::topTopFriend = {
    "TOP FRIEND",    "ТОП ДРУЗЕЙ",   "TOP AMIS",  "TOP FREUNDE", "TOP AMIGOS", "TOP AMIGOS",
    "أفضل الأصدقاء", "フレンド順位", "친구 순위", "好友排行",    "TOP BẠN BÈ",
};

std::vector<std::string> AllLanguages::topTopCountry = {
    "TOP COUNTRY",      "ТОП СТРАНЫ", "TOP PAYS",  "TOP LAND", "TOP PAÍS",     "TOP PAÍS",
    "الأفضل في الدولة", "国内順位",   "국가 순위", "国家排行", "TOP QUỐC GIA",
};

std::vector<std::string> AllLanguages::topTopWorld = {
    "TOP WORLD",     "ТОП МИРА", "TOP MONDE", "TOP WELT", "TOP MUNDIAL",  "TOP MUNDIAL",
    "الأفضل عالميًا", "世界順位", "세계 순위", "世界排行", "TOP THẾ GIỚI",
};

std::vector<std::string> AllLanguages::topTopMultiplayer = {
    "MULTIPLAYER",  "МУЛЬТИПЛЕЕР",  "MULTIJOUEUR",      "MEHRSPIELER",
    "MULTIJUGADOR", "MULTIJOGADOR", "متعدد اللاعبين",   "マルチプレイ",
    "멀티플레이",   "多人对战",     "NHIỀU NGƯỜI CHƠI",
};

// The brand stays in Latin letters except in Arabic, where it is transliterated.
std::vector<std::string> AllLanguages::topLoginFacebook = {
    "FACEBOOK LOG IN",     "ВОЙТИ ЧЕРЕЗ FACEBOOK", "CONNEXION FACEBOOK", "FACEBOOK-LOGIN",
    "ENTRAR CON FACEBOOK", "ENTRAR COM FACEBOOK",  "الدخول عبر فيسبوك",  "Facebookでログイン",
    "Facebook 로그인",     "Facebook登录",         "ĐĂNG NHẬP FACEBOOK",
};

// First part of a sentence that runs around an amount: with 500 between the two tables, index 0
// reads GET 500 COINS IMMEDIATELY. Where "immediately" stands depends on the language, in
// topNoteGetEnd for English and here for Vietnamese, so both halves must be edited together.
std::vector<std::string> AllLanguages::topNoteGetStart = {
    "GET",      "ПОЛУЧИ", "GAGNE", "HOL DIR",  "CONSIGUE",  "GANHE",
    "احصل على", "今すぐ", "즉시",  "立即获得", "NHẬN NGAY",
};

// Only the words after the amount; Chinese and Vietnamese need just the unit, because
// topNoteGetStart already holds the rest.
std::vector<std::string> AllLanguages::topNoteGetEnd = {
    "COINS IMMEDIATELY",
    "МОНЕТ СРАЗУ",
    "PIÈCES TOUT DE SUITE",
    "MÜNZEN SOFORT",
    "MONEDAS AL INSTANTE",
    "MOEDAS NA HORA",
    "عملة فورًا",
    "コインをゲット",
    "코인 받기",
    "金币",
    "XU",
};

}  // namespace game
