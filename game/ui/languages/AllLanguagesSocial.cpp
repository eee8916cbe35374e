// Texts of the social log-in by code, the friend picker and the share card.
#include "game/ui/languages/AllLanguages.h"

namespace game {

// Wording for a title. It names no service, unlike topLoginFacebook, so it fits whichever account
// the code belongs to.
std::vector<std::string> AllLanguages::socialLoginTitle = {
    "LOG IN",    "ВХОД",      "CONNEXION", "ANMELDEN", "INICIAR SESIÓN", "ENTRAR",
    "تسجيل الدخول", "ログイン", "로그인",    "登录",     "ĐĂNG NHẬP",
};

// The colon leads to the code, which is not part of the string, and neither is the page's address.
// "Any device" matters here: the player may approve the log-in on a phone or computer other than
// the one running the game.
std::vector<std::string> AllLanguages::socialLoginNote = {
    "Open the page on any device and enter this code:",
    "Открой страницу на любом устройстве и введи этот код:",
    "Ouvre la page sur n'importe quel appareil et saisis ce code :",
    "Öffne die Seite auf einem beliebigen Gerät und gib diesen Code ein:",
    "Abre la página en cualquier dispositivo e introduce este código:",
    "Abra a página em qualquer aparelho e digite este código:",
    "افتح الصفحة على أي جهاز وأدخل هذا الرمز:",
    "どの端末でもページを開き、このコードを入力してください:",
    "아무 기기에서나 페이지를 열고 이 코드를 입력하세요:",
    "在任意设备上打开页面并输入此代码：",
    "Mở trang trên bất kỳ thiết bị nào và nhập mã này:",
};

// Button text for the page that socialLoginNote speaks of; Russian and French keep only the verb,
// which makes them shorter.
std::vector<std::string> AllLanguages::socialLoginOpen = {
    "OPEN PAGE",   "ОТКРЫТЬ",      "OUVRIR",  "SEITE ÖFFNEN", "ABRIR PÁGINA", "ABRIR PÁGINA",
    "افتح الصفحة", "ページを開く", "페이지 열기", "打开页面", "MỞ TRANG",
};

// Covers the time between showing the code and the player's approval elsewhere. The dots are the
// single character U+2026, so code that adds or counts full stops would not find any here.
std::vector<std::string> AllLanguages::socialLoginWaiting = {
    "Waiting for your approval…",
    "Ждём подтверждения…",
    "En attente de ta validation…",
    "Warte auf deine Bestätigung…",
    "Esperando tu aprobación…",
    "Aguardando sua aprovação…",
    "بانتظار موافقتك…",
    "承認を待っています…",
    "승인을 기다리는 중…",
    "等待你的确认…",
    "Đang chờ bạn xác nhận…",
};

// For an attempt that began and did not complete, whatever the cause, hence the invitation to try
// again. Where log-in is not offered at all, socialUnavailable is the one to show, because
// repeating would not help.
std::vector<std::string> AllLanguages::socialLoginFailed = {
    "The log-in did not finish. Please try again.",
    "Вход не завершён. Попробуй ещё раз.",
    "La connexion n'a pas abouti. Réessaie.",
    "Die Anmeldung wurde nicht abgeschlossen. Versuch es noch einmal.",
    "El inicio de sesión no terminó. Inténtalo de nuevo.",
    "O login não foi concluído. Tente de novo.",
    "لم يكتمل تسجيل الدخول. حاول مرة أخرى.",
    "ログインが完了しませんでした。もう一度お試しください。",
    "로그인이 완료되지 않았습니다. 다시 시도하세요.",
    "登录未完成，请重试。",
    "Đăng nhập chưa hoàn tất. Hãy thử lại.",
};

std::vector<std::string> AllLanguages::socialUnavailable = {
    "Log-in is not available in this game.",
    "Вход в этой игре недоступен.",
    "La connexion n'est pas disponible dans ce jeu.",
    "Die Anmeldung ist in diesem Spiel nicht verfügbar.",
    "El inicio de sesión no está disponible en este juego.",
    "O login não está disponível neste jogo.",
    "تسجيل الدخول غير متاح في هذه اللعبة.",
    "このゲームではログインできません。",
    "이 게임에서는 로그인할 수 없습니다.",
    "本游戏暂不支持登录。",
    "Trò chơi này chưa hỗ trợ đăng nhập.",
};

// Plural in the languages that mark it, so it suits a list where several friends can be picked.
std::vector<std::string> AllLanguages::socialPickFriends = {
    "Choose the friends to invite",
    "Выбери друзей для приглашения",
    "Choisis les amis à inviter",
    "Wähle die Freunde zum Einladen",
    "Elige a los amigos que invitar",
    "Escolha os amigos para convidar",
    "اختر الأصدقاء لدعوتهم",
    "招待する友達を選んでください",
    "초대할 친구를 고르세요",
    "选择要邀请的好友",
    "Chọn bạn bè để mời",
};

// Stands in for an empty list. The wording says "yet" or "for now", so it presents the state as
// temporary and not as an error.
std::vector<std::string> AllLanguages::socialNoFriends = {
    "No friends to invite yet.",
    "Пока некого пригласить.",
    "Aucun ami à inviter pour l'instant.",
    "Noch keine Freunde zum Einladen.",
    "Aún no hay amigos que invitar.",
    "Ainda não há amigos para convidar.",
    "لا يوجد أصدقاء لدعوتهم بعد.",
    "招待できる友達はまだいません。",
    "아직 초대할 친구가 없습니다.",
    "暂时没有可邀请的好友。",
    "Chưa có bạn bè nào để mời.",
};

// Kept apart from socialPost: sending goes to chosen people, posting makes something public, and
// each language here has a different verb for the two.
std::vector<std::string> AllLanguages::socialSend = {
    "SEND",  "ОТПРАВИТЬ", "ENVOYER", "SENDEN", "ENVIAR", "ENVIAR",
    "إرسال", "送信",      "보내기",  "发送",   "GỬI",
};

std::vector<std::string> AllLanguages::socialPost = {
    "POST",  "ОПУБЛИКОВАТЬ", "PUBLIER", "POSTEN", "PUBLICAR", "PUBLICAR",
    "نشر",   "投稿",         "게시",    "发布",   "ĐĂNG",
};

}  // namespace game
