// Texts of the result and mystery-box pages and of the reminder notification.
#include "game/ui/languages/AllLanguages.h"

namespace game {

// The Japanese entry says that the high score was updated, so it reads as a complete notice and
// needs no number after it.
std::vector<std::string> AllLanguages::otherNewHighScore = {
    "NEW HIGH SCORE", "НОВЫЙ РЕКОРД", "NOUVEAU RECORD", "NEUER REKORD",
    "NUEVO RÉCORD",   "NOVO RECORDE", "رقم قياسي جديد", "ハイスコア更新",
    "신기록",         "新纪录",       "KỶ LỤC MỚI",
};

// Laid out two to a row with Vietnamese alone at the end: 5 rows of 2 plus 1 make the eleven
// languages. A new text should keep that count.
std::vector<std::string> AllLanguages::otherTapContinue = {
    "Tap to continue",       "Нажми, чтобы продолжить",
    "Touche pour continuer", "Tippen zum Fortfahren",
    "Toca para continuar",   "Toque para continuar",
    "انقر للمتابعة",         "タップして続ける",
    "탭하여 계속",           "点击继续",
    "Chạm để tiếp tục",
};

// An invitation to open something, where otherTapContinue just moves on. The French entry holds a
// no-break space before the exclamation mark, so the two stay on the same line.
std::vector<std::string> AllLanguages::otherTapOpen = {
    "Tap to open!",       "Нажми, чтобы открыть!", "Touche pour ouvrir\u00a0!",
    "Tippen zum Öffnen!", "¡Toca para abrir!",     "Toque para abrir!",
    "انقر للفتح!",        "タップして開けよう！",  "탭해서 열기!",
    "点击打开！",         "Chạm để mở!",
};

// Indexed by item first and by language second, so [1][3] is "SCHLÜSSELPAKET". The five items are
// coins, keys, hoverboard, headstart and scorebooster. Their order has to match
// otherInfoItemBonus, since the position is all that ties a name to its description. Swapping the
// two indexes could still find an entry for small values, but would show the wrong item in the
// wrong language.
std::vector<std::vector<std::string>> AllLanguages::otherNameItemBonus = {
    {
        "COIN PACKAGE",
        "НАБОР МОНЕТ",
        "LOT DE PIÈCES",
        "MÜNZPAKET",
        "PAQUETE DE MONEDAS",
        "PACOTE DE MOEDAS",
        "حزمة عملات",
        "コインパック",
        "코인 패키지",
        "金币礼包",
        "GÓI XU",
    },
    {
        "KEY PACKAGE",
        "НАБОР КЛЮЧЕЙ",
        "LOT DE CLÉS",
        "SCHLÜSSELPAKET",
        "PAQUETE DE LLAVES",
        "PACOTE DE CHAVES",
        "حزمة مفاتيح",
        "カギパック",
        "열쇠 패키지",
        "钥匙礼包",
        "GÓI CHÌA KHÓA",
    },
    {
        "HOVERBOARD",
        "ХОВЕРБОРД",
        "HOVERBOARD",
        "HOVERBOARD",
        "HOVERBOARD",
        "HOVERBOARD",
        "لوح طائر",
        "ホバーボード",
        "호버보드",
        "悬浮滑板",
        "VÁN BAY",
    },
    {
        "HEADSTART",
        "ФОРА",
        "DÉPART ÉCLAIR",
        "BLITZSTART",
        "SALIDA RÁPIDA",
        "LARGADA RÁPIDA",
        "انطلاقة سريعة",
        "スタートダッシュ",
        "스타트 대시",
        "极速起跑",
        "KHỞI ĐẦU NHANH",
    },
    {
        "SCOREBOOSTER",
        "БУСТЕР ОЧКОВ",
        "BOOST DE SCORE",
        "PUNKTEBOOSTER",
        "POTENCIADOR",
        "TURBO DE PONTOS",
        "معزّز النقاط",
        "スコアブースター",
        "점수 부스터",
        "得分加成",
        "TĂNG ĐIỂM",
    },
};

// Descriptions in the same item and language order as otherNameItemBonus: [3][0] explains the
// headstart named by [3][0] there. A new item needs an entry at the same position in both tables,
// with all eleven languages. The headstart text mentions the HOVERBIKE, a different thing from the
// hoverboard of item 2, and the languages in Latin script other than Vietnamese leave that word
// untranslated.
std::vector<std::vector<std::string>> AllLanguages::otherInfoItemBonus = {
    {
        "You can use it to shop for items and upgrades.",
        "Трать их на предметы и улучшения.",
        "Dépense-les en objets et améliorations.",
        "Damit kaufst du Gegenstände und Upgrades.",
        "Úsalas para comprar objetos y mejoras.",
        "Use para comprar itens e melhorias.",
        "استخدمها لشراء العناصر والترقيات.",
        "アイテムやアップグレードの購入に使えます。",
        "아이템과 업그레이드를 사는 데 쓸 수 있어요.",
        "可用于购买道具和升级。",
        "Dùng để mua vật phẩm và nâng cấp.",
    },
    {
        "Helps you revive when you crash.",
        "Помогает продолжить забег после аварии.",
        "Pour repartir après un accident.",
        "Damit machst du nach einem Unfall weiter.",
        "Te ayuda a revivir cuando chocas.",
        "Ajuda você a reviver quando bater.",
        "تساعدك على مواصلة الجري بعد الاصطدام.",
        "ぶつかったときに復活できます。",
        "부딪혔을 때 부활할 수 있어요.",
        "撞车后可用来复活。",
        "Giúp bạn hồi sinh khi va chạm.",
    },
    {
        "Double-click to use when you are running.",
        "Во время забега коснись дважды, чтобы использовать.",
        "Touche deux fois pendant la course pour l'utiliser.",
        "Beim Laufen doppelt tippen zum Benutzen.",
        "Toca dos veces mientras corres para usarlo.",
        "Toque duas vezes durante a corrida para usar.",
        "انقر مرتين أثناء الجري لاستخدامه.",
        "走っている間にダブルタップで使えます。",
        "달리는 중에 두 번 탭하면 사용돼요.",
        "奔跑时双击即可使用。",
        "Chạm hai lần khi đang chạy để sử dụng.",
    },
    {
        "Lets you use HOVERBIKE at any time.",
        "Можно сесть на ХОВЕРБАЙК в любой момент.",
        "Permet de prendre l'HOVERBIKE à tout moment.",
        "Damit nutzt du das HOVERBIKE jederzeit.",
        "Te permite usar la HOVERBIKE en cualquier momento.",
        "Permite usar a HOVERBIKE a qualquer momento.",
        "يتيح لك استخدام الدراجة الطائرة في أي وقت.",
        "いつでもホバーバイクを使えます。",
        "언제든지 호버바이크를 쓸 수 있어요.",
        "随时使用悬浮摩托。",
        "Cho phép dùng XE BAY bất cứ lúc nào.",
    },
    {
        "Boost your score on the go.",
        "Больше очков прямо на бегу.",
        "Booste ton score en pleine course.",
        "Mehr Punkte unterwegs.",
        "Aumenta tu puntuación sobre la marcha.",
        "Aumente sua pontuação na corrida.",
        "عزّز نقاطك أثناء الجري.",
        "走りながらスコアアップ。",
        "달리면서 점수를 올려요.",
        "边跑边提升得分。",
        "Tăng điểm ngay khi đang chạy.",
    },
};

// The title is the game's name, the same in each language, so the list is filled with
// kLanguageCount copies instead of being written out. It grows with that constant, whereas
// notifiContent must be extended by hand when a language is added. The copies are made during
// initialisation and don't follow later changes to gameName.
std::vector<std::string> AllLanguages::notifiTitle(kLanguageCount, gameName);

// Body of the notification whose title is in notifiTitle; take both at the same language index.
// The text addresses a player who isn't in the game, hence "hurry back", so it wouldn't suit a
// page shown during play. French needs two no-break spaces here, one before each exclamation mark.
std::vector<std::string> AllLanguages::notifiContent = {
    "You can be the best! Hurry back and put your skills at test!",
    "Ты можешь стать лучшим! Возвращайся и покажи, на что способен!",
    "Tu peux être le meilleur\u00a0! Reviens vite montrer ce que tu vaux\u00a0!",
    "Du kannst der Beste sein! Komm schnell zurück und zeig, was du kannst!",
    "¡Puedes ser el mejor! ¡Vuelve pronto y pon a prueba tus habilidades!",
    "Você pode ser o melhor! Volte logo e teste suas habilidades!",
    "يمكنك أن تكون الأفضل! عُد بسرعة واختبر مهاراتك!",
    "君ならトップになれる！すぐに戻って腕試ししよう！",
    "당신이 최고가 될 수 있어요! 어서 돌아와 실력을 보여 주세요!",
    "你可以成为最强者！快回来一展身手吧！",
    "Bạn có thể là người giỏi nhất! Mau quay lại và thử tài nào!",
};

}  // namespace game
