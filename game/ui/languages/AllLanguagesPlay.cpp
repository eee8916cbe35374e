// Texts of the run, its banners and its dialogs.
#include "game/ui/languages/AllLanguages.h"

namespace game {

// The position in the list is the language, here and in the tables below: 0 English, 1 Russian, 2
// French, 3 German, 4 Spanish, 5 Portuguese, 6 Arabic, 7 Japanese, 8 Korean, 9 Chinese, 10
// Vietnamese. A new language needs an entry at the same place in each table, since a lookup in a
// shorter vector would run past its end.
std::vector<std::string> AllLanguages::playBonus = {
    "BONUS", "БОНУС",    "PRIME",  "BONUS", "BONIFICACIÓN", "BÔNUS",
    "علاوة", "ボーナス", "보너스", "奖金",  "CON ĐƯỜNG",
};

// These vectors are filled during static initialisation, so a static object in another source file
// may be constructed first and find them still empty. Read them once the program has started, not
// from such constructors.
std::vector<std::string> AllLanguages::playRoad = {
    "ROAD", "ДОРОГА", "ROUTE", "STRASSE", "CAMINO",      "ESTRADA",
    "طريق", "道路",   "도로",  "道路",    "PHẦN THƯỞNG",
};

// First half of the win phrase; playWinDown holds the second half at the same index. Index 4 gives
// HAS and then GANADO, so the two tables have to be translated as a pair.
std::vector<std::string> AllLanguages::playWinTop = {
    "YOU", "ВЫ", "TU AS", "DU HAST", "HAS", "VOCÊ", "لقد", "あなたの", "당신의", "你", "BẠN",
};

// The same words as playWinTop in each language, but a separate table: changing one leaves the
// other as it was. The verb that completes the phrase comes from playLoseDown.
std::vector<std::string> AllLanguages::playLoseTop = {
    "YOU", "ВЫ", "TU AS", "DU HAST", "HAS", "VOCÊ", "لقد", "あなたの", "당신의", "你", "BẠN",
};

std::vector<std::string> AllLanguages::playWinDown = {
    "WIN", "ПОБЕДИЛИ", "GAGNÉ", "GEWONNEN", "GANADO", "VENCEU",
    "فزت", "勝ち",     "승리",  "赢了",     "THẮNG",
};

std::vector<std::string> AllLanguages::playLoseDown = {
    "LOSE", "ПРОИГРАЛИ", "PERDU", "VERLOREN", "PERDIDO", "PERDEU",
    "خسرت", "負け",      "패배",  "输了",     "THUA",
};

// The whole phrase in one string, which is not always the two halves joined: German has GEWONNEN
// alone here but DU HAST and GEWONNEN in the split form, and Korean drops 당신의. A change in
// playWinTop or playWinDown therefore has to be carried over by hand.
std::vector<std::string> AllLanguages::playYouWin = {
    "YOU WIN", "ВЫ ПОБЕДИЛИ",  "TU AS GAGNÉ", "GEWONNEN", "HAS GANADO", "VOCÊ VENCEU",
    "لقد فزت", "あなたの勝ち", "승리",        "你赢了",   "BẠN THẮNG",
};

std::vector<std::string> AllLanguages::playYouLose = {
    "YOU LOSE", "ВЫ ПРОИГРАЛИ", "TU AS PERDU", "VERLOREN", "HAS PERDIDO", "VOCÊ PERDEU",
    "لقد خسرت", "あなたの負け", "패배",        "你输了",   "BẠN THUA",
};

// Full sentences whose length varies widely between languages. Only the Japanese entry carries its
// own line break.
std::vector<std::string> AllLanguages::playOpponentLeft = {
    "Your opponent left before the race started.",
    "Соперник вышел до начала гонки.",
    "Ton adversaire est parti avant le départ de la course.",
    "Dein Gegner hat das Rennen vor dem Start verlassen.",
    "Tu rival se fue antes de que empezara la carrera.",
    "Seu oponente saiu antes do início da corrida.",
    "غادر منافسك قبل بدء السباق.",
    "対戦相手がレース開始前に\n退出しました。",
    "상대가 레이스 시작 전에 나갔습니다.",
    "对手在比赛开始前离开了。",
    "Đối thủ của bạn đã rời đi trước khi cuộc đua bắt đầu.",
};

// A unit word in lower case, meant to stand beside an amount. The Russian entry is the genitive
// plural, the form that follows numbers such as 5 or 100.
std::vector<std::string> AllLanguages::playCoins = {
    "coins", "монет",  "pièces", "Münzen", "monedas", "moedas",
    "عملة",  "コイン", "코인",   "金币",   "xu",
};

// The question mark is the place of the number, and it moves with the grammar: for 3 the English
// text reads WIN 3 TIMES, while the Japanese and Korean ones begin with the 3. Keep exactly one
// plain ASCII question mark in each entry.
std::vector<std::string> AllLanguages::playWinXTimes = {
    "WIN ? TIMES",  "ВЫИГРАТЬ ? РАЗ", "GAGNER ? FOIS", "GEWINNE ? MAL",
    "GANA ? VECES", "GANHE ? VEZES",  "الفوز ? مرات",  "? 回勝つ",
    "? 번 우승",    "赢 ? 次",        "THẮNG ? LẦN",
};

// Not interchangeable with playBonus: French, Spanish, Arabic and Chinese use another word here,
// for example BONO against BONIFICACIÓN.
std::vector<std::string> AllLanguages::playBonusTitle = {
    "BONUS",  "БОНУС",    "BONUS",  "BONUS", "BONO",        "BÔNUS",
    "مكافأة", "ボーナス", "보너스", "奖励",  "PHẦN THƯỞNG",
};

std::vector<std::string> AllLanguages::playBonusButton = {
    "OKAY", "ОК", "OK", "OK", "ACEPTAR", "OK", "حسنًا", "OK", "확인", "好的", "ĐỒNG Ý",
};

// Most entries are two adjacent literals that the compiler joins, so a comma belongs only after
// the last piece: one in the middle would split the entry and shift the later languages. The 5000
// and the car name are fixed text in all eleven entries, so a change of the reward has to be
// repeated in each. The color tags must stay paired.
std::vector<std::string> AllLanguages::playBonusContent = {
    "You get <color=orange>5000</color> coins and unlock the <color=green>Outspace SL</color> for "
    "the first time play.",
    "За первую игру ты получаешь <color=orange>5000</color> монет и открываешь "
    "<color=green>Outspace SL</color>.",
    "Pour ta première partie, tu reçois <color=orange>5000</color> pièces et tu débloques "
    "l'<color=green>Outspace SL</color>.",
    "Für dein erstes Spiel bekommst du <color=orange>5000</color> Münzen und schaltest das "
    "<color=green>Outspace SL</color> frei.",
    "Por tu primera partida recibes <color=orange>5000</color> monedas y desbloqueas el "
    "<color=green>Outspace SL</color>.",
    "Na sua primeira partida, você ganha <color=orange>5000</color> moedas e desbloqueia o "
    "<color=green>Outspace SL</color>.",
    "في أول لعبة لك تحصل على <color=orange>5000</color> عملة وتفتح <color=green>Outspace "
    "SL</color>.",
    "初回プレイ特典として<color=orange>5000</color>コインと<color=green>Outspace "
    "SL</color>をプレゼント！",
    "첫 플레이 보상으로 <color=orange>5000</color> 코인을 받고 <color=green>Outspace SL</color>이 "
    "잠금 해제됩니다.",
    "首次游戏即可获得<color=orange>5000</color>金币，并解锁<color=green>Outspace SL</color>。",
    "Lần đầu chơi, bạn nhận được <color=orange>5000</color> xu và mở khóa <color=green>Outspace "
    "SL</color>.",
};

std::vector<std::string> AllLanguages::playHighScore = {
    "HIGH SCORE", "РЕКОРД",     "RECORD",    "REKORD", "RÉCORD", "RECORDE",
    "أعلى نتيجة", "ハイスコア", "최고 기록", "最高分", "KỶ LỤC",
};

std::vector<std::string> AllLanguages::playSwipeLeft = {
    "Swipe left",         "Смахни влево",           "Glisse à gauche",
    "Nach links wischen", "Desliza a la izquierda", "Deslize para a esquerda",
    "اسحب لليسار",        "左にスワイプ",           "왼쪽으로 스와이프",
    "向左滑动",           "Vuốt sang trái",
};

// Read the columns row by row, whatever their number: with two to a row, Arabic is row 3, column
// 0, so 3 * 2 + 0 = 6. In playSwipeDown, with four to a row, it is 1 * 4 + 2 = 6 again.
std::vector<std::string> AllLanguages::playSwipeRight = {
    "Swipe right",          "Смахни вправо",
    "Glisse à droite",      "Nach rechts wischen",
    "Desliza a la derecha", "Deslize para a direita",
    "اسحب لليمين",          "右にスワイプ",
    "오른쪽으로 스와이프",  "向右滑动",
    "Vuốt sang phải",
};

std::vector<std::string> AllLanguages::playSwipeUp = {
    "Swipe up",
    "Смахни вверх",
    "Glisse vers le haut",
    "Nach oben wischen",
    "Desliza hacia arriba",
    "Deslize para cima",
    "اسحب للأعلى",
    "上にスワイプ",
    "위로 스와이프",
    "向上滑动",
    "Vuốt lên",
};

std::vector<std::string> AllLanguages::playSwipeDown = {
    "Swipe down",          "Смахни вниз",        "Glisse vers le bas", "Nach unten wischen",
    "Desliza hacia abajo", "Deslize para baixo", "اسحب للأسفل",        "下にスワイプ",
    "아래로 스와이프",     "向下滑动",           "Vuốt xuống",
};

// Each entry is broken by hand into two lines, with the coloured name kept whole on the second. A
// break inside the tags would split the name.
std::vector<std::string> AllLanguages::playUseHoverboard = {
    "Double tap to\nuse <color=lime>HOVERBOARD</color>",
    "Коснись дважды, чтобы\nвзять <color=lime>ХОВЕРБОРД</color>",
    "Touche deux fois pour\nprendre l'<color=lime>HOVERBOARD</color>",
    "Doppelt tippen für das\n<color=lime>HOVERBOARD</color>",
    "Toca dos veces para\nusar el <color=lime>HOVERBOARD</color>",
    "Toque duas vezes para\nusar o <color=lime>HOVERBOARD</color>",
    "انقر مرتين\nلاستخدام <color=lime>اللوح الطائر</color>",
    "ダブルタップで\n<color=lime>ホバーボード</color>を使おう",
    "두 번 탭해서\n<color=lime>호버보드</color> 사용",
    "双击屏幕\n使用<color=lime>悬浮滑板</color>",
    "Chạm hai lần để\ndùng <color=lime>VÁN BAY</color>",
};

// Here the coloured name sits on the first line in each language, and the break falls where the
// sentence allows it.
std::vector<std::string> AllLanguages::playUseHoverbike = {
    "To use <color=lime>HOVERBIKE</color>\nTap the button with the icon",
    "Чтобы сесть на <color=lime>ХОВЕРБАЙК</color>,\nнажми кнопку со значком",
    "Pour prendre l'<color=lime>HOVERBIKE</color>,\ntouche le bouton avec l'icône",
    "<color=lime>HOVERBIKE</color>: tippe auf\nden Knopf mit dem Symbol",
    "Para usar la <color=lime>HOVERBIKE</color>,\ntoca el botón con el icono",
    "Para usar a <color=lime>HOVERBIKE</color>,\ntoque no botão com o ícone",
    "لاستخدام <color=lime>الدراجة الطائرة</color>\nانقر على الزر ذي الأيقونة",
    "<color=lime>ホバーバイク</color>を使うには\nアイコンのボタンをタップ",
    "<color=lime>호버바이크</color>를 쓰려면\n아이콘 버튼을 탭하세요",
    "要使用<color=lime>悬浮摩托</color>\n请点击带图标的按钮",
    "Để dùng <color=lime>XE BAY</color>\nhãy chạm nút có biểu tượng",
};

std::vector<std::string> AllLanguages::playBeginMove = {
    "Gorgeous moves!\n<color=lime>Let's GO!</color>",
    "Отличные движения!\n<color=lime>Вперёд!</color>",
    "Superbes mouvements\u00a0!\n<color=lime>C'est parti\u00a0!</color>",
    "Starke Moves!\n<color=lime>Los geht's!</color>",
    "¡Movimientos geniales!\n<color=lime>¡VAMOS!</color>",
    "Movimentos incríveis!\n<color=lime>VAMOS LÁ!</color>",
    "حركات رائعة!\n<color=lime>هيا بنا!</color>",
    "見事な動き！\n<color=lime>さあ行こう！</color>",
    "멋진 움직임이에요!\n<color=lime>가자!</color>",
    "动作漂亮！\n<color=lime>出发吧！</color>",
    "Những bước tuyệt vời!\n<color=lime>Đi thôi!</color>",
};

std::vector<std::string> AllLanguages::playSaveMe = {
    "Save me!", "Спаси меня!", "Sauve-moi\u00a0!", "Rette mich!", "¡Sálvame!", "Me salve!",
    "أنقذني!",  "助けて！",    "살려 줘!",         "救救我！",    "Cứu tôi!",
};

// AJUSTES appears twice on purpose of position, for Spanish and for Portuguese. Dropping the
// repeat would move Arabic from 6 to 5 and give each later language its neighbour's text.
std::vector<std::string> AllLanguages::playSetting = {
    "SETTINGS",  "НАСТРОЙКИ", "PARAMÈTRES", "EINSTELLUNGEN", "AJUSTES", "AJUSTES",
    "الإعدادات", "設定",      "설정",       "设置",          "CÀI ĐẶT",
};

std::vector<std::string> AllLanguages::playGoHome = {
    "HOME",     "МЕНЮ",   "ACCUEIL", "MENÜ", "INICIO",    "INÍCIO",
    "الرئيسية", "ホーム", "홈",      "主页", "TRANG CHỦ",
};

// A lead-in without a number or a closing mark; the remaining time has to be shown separately.
std::vector<std::string> AllLanguages::playStartIn = {
    "Resume in",   "Продолжение через", "Reprise dans",   "Weiter in",
    "Continúa en", "Retomando em",      "الاستئناف خلال", "再開まで",
    "재개까지",    "继续倒计时",        "Tiếp tục sau",
};

// Ends in a colon with no space after it, so any gap before the count is up to the code that shows
// it. Japanese and Chinese use the full-width colon, which brings its own spacing.
std::vector<std::string> AllLanguages::playKeyNeed = {
    "NEED KEYS:",         "НУЖНО КЛЮЧЕЙ:",       "CLÉS REQUISES\u00a0:", "SCHLÜSSEL NÖTIG:",
    "LLAVES NECESARIAS:", "CHAVES NECESSÁRIAS:", "المفاتيح المطلوبة:",   "必要なカギ：",
    "필요한 열쇠:",       "所需钥匙：",          "CẦN CHÌA KHÓA:",
};

}  // namespace game
