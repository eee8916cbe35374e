// Texts of the shop.
#include "game/ui/languages/AllLanguages.h"

namespace game {

// Spanish and Portuguese share COMPRAR, and both entries are needed to keep the later languages at
// their index.
std::vector<std::string> AllLanguages::shopButtonBuy = {
    "BUY",  "КУПИТЬ", "ACHETER", "KAUFEN", "COMPRAR", "COMPRAR",
    "شراء", "購入",   "구매",    "购买",   "MUA",
};

// Plural wording for a heading over several goods, where shopButtonBuy is the bare verb for one
// purchase.
std::vector<std::string> AllLanguages::shopBuyItem = {
    "BUY ITEMS",       "ПОКУПКИ",       "ACHATS",       "ARTIKEL KAUFEN",
    "COMPRAR OBJETOS", "COMPRAR ITENS", "شراء العناصر", "アイテム購入",
    "아이템 구매",     "购买道具",      "MUA VẬT PHẨM",
};

std::vector<std::string> AllLanguages::shopUpgrades = {
    "UPGRADES", "УЛУЧШЕНИЯ",      "AMÉLIORATIONS", "UPGRADES", "MEJORAS",  "MELHORIAS",
    "الترقيات", "アップグレード", "업그레이드",    "升级",     "NÂNG CẤP",
};

// Names the goods that are used up, in contrast to the lasting improvements under shopUpgrades.
// Most languages use an adjective or a noun phrase that reads as a group title, not as an
// instruction.
std::vector<std::string> AllLanguages::shopSingleUse = {
    "SINGLE USE",   "РАЗОВЫЕ",  "USAGE UNIQUE", "EINMALIG", "UN SOLO USO",  "USO ÚNICO",
    "استخدام واحد", "使い切り", "일회용",       "一次性",   "DÙNG MỘT LẦN",
};

// English, Spanish and Portuguese are the same text at 0, 4 and 5. French differs from them only
// by the no-break space that keeps the colon on the line of its word. The amount is not part of
// the string.
std::vector<std::string> AllLanguages::shopTotal = {
    "Total:",   "Всего:", "Total\u00a0:", "Gesamt:", "Total:", "Total:",
    "المجموع:", "合計：", "합계:",        "总计：",  "Tổng:",
};

// Tells the player that the item takes effect at once and is not stored for later, so it suits
// only goods that behave that way.
std::vector<std::string> AllLanguages::shopUseRight = {
    "Use right after purchase", "Действует сразу после покупки",
    "S'utilise dès l'achat",    "Sofort nach dem Kauf aktiv",
    "Se usa al comprarlo",      "Usado logo após a compra",
    "يُستخدم فور الشراء",        "購入後すぐに使用",
    "구매 즉시 사용",           "购买后立即使用",
    "Dùng ngay sau khi mua",
};

// Names coins in each language, so it does not fit a shortage of keys or of another currency.
std::vector<std::string> AllLanguages::shopNotEnough = {
    "Not enough coin",    "Не хватает монет",   "Pas assez de pièces",
    "Nicht genug Münzen", "Faltan monedas",     "Moedas insuficientes",
    "العملات غير كافية",  "コインが足りません", "코인이 부족해요",
    "金币不足",           "Không đủ xu",
};

// About the level of an upgrade, while shopMaxNumber is about how many of an item can be had. The
// two are close in Russian and Chinese, so check which limit is meant before reusing either.
std::vector<std::string> AllLanguages::shopMaxLevel = {
    "Maximum level", "Макс. уровень", "Niveau maximum", "Höchste Stufe",
    "Nivel máximo",  "Nível máximo",  "أعلى مستوى",     "最大レベル",
    "최대 레벨",     "已满级",        "Cấp tối đa",
};

std::vector<std::string> AllLanguages::shopMaxNumber = {
    "Maximum number",  "Максимум",          "Nombre maximum",  "Höchstanzahl",
    "Cantidad máxima", "Quantidade máxima", "الحد الأقصى",     "最大数",
    "최대 수량",       "已达上限",          "Số lượng tối đa",
};

// The name matches the coloured one in playUseHoverboard in each language, for example VÁN BAY in
// Vietnamese. Rename it in both tables, or the hint during the run will speak of an item the shop
// does not list.
std::vector<std::string> AllLanguages::shopHoverboard = {
    "HOVERBOARD",   "ХОВЕРБОРД",    "HOVERBOARD", "HOVERBOARD", "HOVERBOARD", "HOVERBOARD",
    "اللوح الطائر", "ホバーボード", "호버보드",   "悬浮滑板",   "VÁN BAY",
};

// Japanese and Chinese happen to share the same two characters at 7 and 9; they are separate
// entries, not a slip in the order.
std::vector<std::string> AllLanguages::shopChestBox = {
    "CHEST BOX",   "СУНДУК", "COFFRE",    "TRUHE", "COFRE",     "BAÚ",
    "صندوق الكنز", "宝箱",   "보물 상자", "宝箱",  "RƯƠNG BÁU",
};

// The item's name only; shopDetailHeadstart explains it at the same index, and does so by way of
// the hoverbike.
std::vector<std::string> AllLanguages::shopHeadStart = {
    "HEADSTART",     "ФОРА",           "DÉPART ÉCLAIR",  "BLITZSTART",
    "SALIDA RÁPIDA", "LARGADA RÁPIDA", "انطلاقة سريعة",  "スタートダッシュ",
    "스타트 대시",   "极速起跑",       "KHỞI ĐẦU NHANH",
};

// The matching description is shopDetailScoreBooster. The Spanish name leaves out the word for
// score, so there the description is what tells the player which value is boosted.
std::vector<std::string> AllLanguages::shopScoreBooster = {
    "SCOREBOOSTER", "БУСТЕР ОЧКОВ",    "BOOST DE SCORE", "PUNKTEBOOSTER",
    "POTENCIADOR",  "TURBO DE PONTOS", "معزّز النقاط",    "スコアブースター",
    "점수 부스터",  "得分加成",        "TĂNG ĐIỂM",
};

std::vector<std::string> AllLanguages::shopJetpack = {
    "JETPACK",     "ДЖЕТПАК",        "JETPACK", "JETPACK",  "JETPACK",        "JETPACK",
    "حقيبة نفاثة", "ジェットパック", "제트팩",  "喷气背包", "BA LÔ PHẢN LỰC",
};

std::vector<std::string> AllLanguages::shopSneaker = {
    "SUPER SNEAKER",   "СУПЕРКРОССОВКИ", "SUPER BASKETS", "SUPER-SNEAKER",
    "SUPERZAPATILLAS", "SUPERTÊNIS",     "حذاء خارق",     "スーパースニーカー",
    "슈퍼 운동화",     "超级跑鞋",       "GIÀY SIÊU CẤP",
};

std::vector<std::string> AllLanguages::shopCoinMagnet = {
    "COIN MAGNET",     "МАГНИТ ДЛЯ МОНЕТ", "AIMANT À PIÈCES", "MÜNZMAGNET",
    "IMÁN DE MONEDAS", "ÍMÃ DE MOEDAS",    "مغناطيس العملات", "コインマグネット",
    "코인 자석",       "金币磁铁",         "NAM CHÂM XU",
};

// The factor 2 is part of the text, written as a digit in some languages and as a word in Chinese
// and Vietnamese, so another factor would need new translations. Japanese, Korean, Chinese and
// Vietnamese also say outright that it is the score that doubles.
std::vector<std::string> AllLanguages::shop2xMultiplier = {
    "2X MULTIPLIER",    "МНОЖИТЕЛЬ X2",     "MULTIPLICATEUR X2", "2X-MULTIPLIKATOR",
    "MULTIPLICADOR X2", "MULTIPLICADOR 2X", "مضاعف ×2",          "スコア2倍",
    "점수 2배",         "双倍得分",         "NHÂN ĐÔI ĐIỂM",
};

// Has to agree with the name in playUseHoverbike and with the one inside shopDetailHeadstart,
// which holds now for each language.
std::vector<std::string> AllLanguages::shopHoverbike = {
    "HOVERBIKE",       "ХОВЕРБАЙК",    "HOVERBIKE",  "HOVERBIKE", "HOVERBIKE", "HOVERBIKE",
    "الدراجة الطائرة", "ホバーバイク", "호버바이크", "悬浮摩托",  "XE BAY",
};

// Names no item, so one text can serve any upgrade that lengthens an effect. An upgrade that
// improves something else needs its own description.
std::vector<std::string> AllLanguages::shopDetailUpgrades = {
    "Increase time to use", "Дольше действует", "Dure plus longtemps",    "Längere Wirkungsdauer",
    "Dura más tiempo",      "Dura mais tempo",  "يزيد مدة الاستخدام",     "効果時間がアップ",
    "사용 시간 증가",       "延长使用时间",     "Tăng thời gian sử dụng",
};

// States a rule of the run, that a hit on the hoverboard does not end it, so the text has to
// change together with that rule.
std::vector<std::string> AllLanguages::shopDetailHoverboard = {
    "If you hit an object while riding a hoverboard, your run won't end.",
    "Если врежешься во что-то на ховерборде, забег не закончится.",
    "Si tu percutes un obstacle en hoverboard, ta course continue.",
    "Stößt du auf dem Hoverboard gegen ein Hindernis, endet dein Lauf nicht.",
    "Si chocas con algo mientras vas en hoverboard, tu carrera no termina.",
    "Se bater em algo enquanto estiver no hoverboard, sua corrida não acaba.",
    "إذا اصطدمت بشيء أثناء ركوب اللوح الطائر، فلن تنتهي جولتك.",
    "ホバーボードに乗っている間は、ぶつかってもランが終わりません。",
    "호버보드를 타는 동안에는 부딪혀도 달리기가 끝나지 않아요.",
    "乘坐悬浮滑板时撞到障碍物，奔跑也不会结束。",
    "Nếu va chạm khi đang đi ván bay, lượt chạy của bạn sẽ không kết thúc.",
};

// The English and German entries are split over two literals, and the space before the cut is part
// of the text: without it the pieces would join as "andmore." The prizes listed are examples, and
// each translation closes with words for "and more" or "such as".
std::vector<std::string> AllLanguages::shopDetailChestbox = {
    "It is a mystery gift box, with ramdom prizes inside, such as, coins, keys, hoverboards and "
    "more.",
    "Таинственный сундук со случайными призами: монетами, ключами, ховербордами и не только.",
    "Un coffre mystère plein de prix au hasard\u00a0: pièces, clés, hoverboards et plus encore.",
    "Eine geheimnisvolle Geschenkbox mit zufälligen Preisen: Münzen, Schlüssel, Hoverboards und "
    "mehr.",
    "Una caja sorpresa con premios al azar: monedas, llaves, hoverboards y mucho más.",
    "Uma caixa misteriosa com prêmios aleatórios: moedas, chaves, hoverboards e muito mais.",
    "صندوق هدايا غامض فيه جوائز عشوائية مثل العملات والمفاتيح والألواح الطائرة وغيرها.",
    "コイン、カギ、ホバーボードなどがランダムで入ったミステリーボックスです。",
    "코인, 열쇠, 호버보드 등 무작위 상품이 들어 있는 미스터리 선물 상자예요.",
    "神秘礼盒，内含金币、钥匙、悬浮滑板等随机奖励。",
    "Hộp quà bí ẩn chứa phần thưởng ngẫu nhiên như xu, chìa khóa, ván bay và nhiều hơn nữa.",
};

// The hoverbike is written in capitals where the script has them, as in shopHoverbike, so the
// player can recognise the item by its name.
std::vector<std::string> AllLanguages::shopDetailHeadstart = {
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
};

// Speaks only of the effect during a run and gives no amount, so the text stays right if the size
// of the boost changes.
std::vector<std::string> AllLanguages::shopDetailScoreBooster = {
    "Boost your score while running.",
    "Больше очков во время забега.",
    "Booste ton score pendant la course.",
    "Mehr Punkte beim Laufen.",
    "Aumenta tu puntuación mientras corres.",
    "Aumente sua pontuação enquanto corre.",
    "يعزّز نقاطك أثناء الجري.",
    "走っている間スコアがアップ。",
    "달리는 동안 점수가 올라가요.",
    "奔跑时提升得分。",
    "Tăng điểm khi đang chạy.",
};

}  // namespace game
