// Texts of the main page, the settings and the menu dialogs.
#include "game/ui/languages/AllLanguages.h"

#include <string>
#include <string_view>

namespace game {

namespace {

// Coins a friend's invitation brings; Modules::coinBonusInvite holds the same amount.
constexpr int kInviteReward = 300;

// Puts kInviteReward in decimal digits between the two parts, so each translation decides where
// the number falls. Nothing is added around it: spaces, brackets and colour tags must come from
// the arguments. Invite("(", " coins/ friend)") gives "(300 coins/ friend)".
std::string Invite(std::string_view prefix, std::string_view suffix) {
    // The views are converted explicitly because a string_view doesn't turn into a std::string by
    // itself. The result owns its characters and doesn't depend on the arguments afterwards.
    return std::string(prefix) + std::to_string(kInviteReward) + std::string(suffix);
}

// The shared-score texts keep the English wording in every language but Vietnamese.
std::vector<std::string> EnglishButVietnamese(const std::string& english,
                                              const std::string& vietnamese) {
    // Fills all slots but the last with the English text; for eleven languages that is indexes 0
    // to 9. kLanguageCount must be at least 1, since a count of -1 would become a huge unsigned
    // size.
    std::vector<std::string> texts(AllLanguages::kLanguageCount - 1, english);
    // Vietnamese goes in the last slot, matching its place in the written-out lists. A language
    // added after it would need this function changed too, or the Vietnamese text would land on
    // the new language.
    texts.push_back(vietnamese);
    return texts;
}

}  // namespace

// Entries follow the fixed language order, from English at 0 to Vietnamese at 10. The column
// alignment carries no meaning; the order runs along each row and then on to the next.
std::vector<std::string> AllLanguages::menuWaitMoment = {
    "Wait a moment...",        "Подождите...",  "Un instant...",   "Einen Moment...",
    "Un momento...",           "Um momento...", "لحظة من فضلك...", "少々お待ちください...",
    "잠시만 기다려 주세요...", "请稍候...",     "Vui lòng đợi...",
};

// Translations follow the sense, not the words: the Russian "Побежали!" is closer to "Let's run!".
// Don't treat such a difference as a misplaced entry.
std::vector<std::string> AllLanguages::menuTapToPlay = {
    "Tap to play",         "Побежали!",        "Appuyez pour jouer", "Tippen sie spielen",
    "Toque para jugar",    "Toque para jogar", "انقر للعب",          "タップして 再生する",
    "재생하려면 탭하세요", "点击播放",         "Táp để chơi",
};

// Names both free rewards at once. menuGetHoverboard and menuGetKeys are the separate titles for
// each.
std::vector<std::string> AllLanguages::menuGetFree = {
    "Get free Keys, Hoverboard",
    "Бесплатные ключи и ховерборд",
    "Clés et hoverboard gratuits",
    "Gratis Schlüssel und Hoverboard",
    "Llaves y hoverboard gratis",
    "Chaves e hoverboard grátis",
    "مفاتيح ولوح طائر مجانًا",
    "無料でカギとホバーボード",
    "무료 열쇠, 호버보드",
    "免费钥匙和悬浮滑板",
    "Nhận Chìa khóa, Ván bay miễn phí",
};

// French, Spanish and Portuguese answer with "yes" here and "no" in menuOff, so the pair reads as
// a reply to the setting's label. Change the two lists together, or one language could mix "Oui"
// with an "off" word.
std::vector<std::string> AllLanguages::menuOn = {
    "On", "Вкл", "Oui", "An", "Sí", "Sim", "تشغيل", "オン", "켜짐", "开", "Bật",
};

std::vector<std::string> AllLanguages::menuOff = {
    "Off", "Выкл", "Non", "Aus", "No", "Não", "إيقاف", "オフ", "꺼짐", "关", "Tắt",
};

// Lowest of three steps, with menuMedium and menuHigh. The Russian and French adjectives are
// masculine, which agrees with "уровень" and "niveau" in menuLevelEffect; a label with a feminine
// noun would call for other forms.
std::vector<std::string> AllLanguages::menuLow = {
    "Low", "Низкий", "Faible", "Niedrig", "Bajo", "Baixo", "منخفض", "低", "낮음", "低", "Thấp",
};

std::vector<std::string> AllLanguages::menuMedium = {
    "Medium", "Средний", "Moyen", "Mittel", "Medio", "Médio", "متوسط", "中", "보통", "中", "Vừa",
};

std::vector<std::string> AllLanguages::menuHigh = {
    "High", "Высокий", "Élevé", "Hoch", "Alto", "Alto", "مرتفع", "高", "높음", "高", "Cao",
};

// English has the singular, but translations such as "Друзья", "Amis" and "Freunde" are plural:
// the sense is the player's friends as a group, not one friend.
std::vector<std::string> AllLanguages::menuFriend = {
    "Friend",   "Друзья",   "Amis", "Freunde", "Amigos", "Amigos",
    "الأصدقاء", "フレンド", "친구", "好友",    "Bạn bè",
};

std::vector<std::string> AllLanguages::menuCountry = {
    "Country", "Страна", "Pays", "Land", "País", "País", "الدولة", "国", "국가", "国家", "Quốc gia",
};

// Goes with menuCancel as a pair. The German "Übernehmen" is the usual dialog word for taking over
// changed settings, so it isn't a mistranslation.
std::vector<std::string> AllLanguages::menuApply = {
    "Apply", "Применить", "Appliquer", "Übernehmen", "Aplicar", "Aplicar",
    "تطبيق", "適用",      "적용",      "应用",       "Áp dụng",
};

std::vector<std::string> AllLanguages::menuCancel = {
    "Cancel", "Отмена",     "Annuler", "Abbrechen", "Cancelar", "Cancelar",
    "إلغاء",  "キャンセル", "취소",    "取消",      "Hủy",
};

// Russian, French, Spanish, Arabic and Vietnamese say just "share", without naming the video. In
// those languages the place where the text is shown has to make clear what is being shared.
std::vector<std::string> AllLanguages::menuUpVideo = {
    "SHARE VIDEO", "ПОДЕЛИТЬСЯ",   "PARTAGER",  "VIDEO TEILEN", "COMPARTIR", "ENVIAR VÍDEO",
    "مشاركة",      "動画をシェア", "영상 공유", "分享视频",     "CHIA SẺ",
};

// The capitals are typed into the texts, as nothing here converts case. Changing case byte by byte
// in code would not work for letters such as Õ, which take more than one byte in UTF-8.
std::vector<std::string> AllLanguages::menuMissions = {
    "MISSIONS", "ЗАДАНИЯ",    "MISSIONS", "MISSIONEN", "MISIONES", "MISSÕES",
    "المهام",   "ミッション", "미션",     "任务",      "NHIỆM VỤ",
};

std::vector<std::string> AllLanguages::menuChallenge = {
    "CHALLENGE", "ИСПЫТАНИЕ",  "DÉFI",   "CHALLENGE", "DESAFÍO",   "DESAFIO",
    "التحدي",    "チャレンジ", "챌린지", "挑战",      "THỬ THÁCH",
};

// Missions are about items, while menuTitleChallenge is about letters. The long notes
// menuNoteMissions and menuNoteChallenge follow the same split, so keep each title with its own
// note.
std::vector<std::string> AllLanguages::menuTitleMissions = {
    "Collect items",  "Собери предметы", "Ramasse les objets", "Sammle Gegenstände",
    "Recoge objetos", "Colete itens",    "اجمع العناصر",       "アイテムを集めよう",
    "아이템 모으기",  "收集物品",        "Thu thập vật phẩm",
};

std::vector<std::string> AllLanguages::menuTitleChallenge = {
    "Collect letters", "Собери буквы",  "Ramasse les lettres", "Sammle Buchstaben",
    "Recoge letras",   "Colete letras", "اجمع الحروف",         "文字を集めよう",
    "글자 모으기",     "收集字母",      "Thu thập chữ cái",
};

// Wording for having nothing to list, a counterpart to menuTitleMissions. menuNoChallenge does the
// same for the challenge.
std::vector<std::string> AllLanguages::menuNoMissions = {
    "No missions",  "Нет заданий", "Aucune mission",    "Keine Missionen",
    "Sin misiones", "Sem missões", "لا توجد مهام",      "ミッションなし",
    "미션 없음",    "暂无任务",    "Không có nhiệm vụ",
};

std::vector<std::string> AllLanguages::menuNoChallenge = {
    "No challenge", "Нет испытаний", "Aucun défi",         "Keine Challenge",
    "Sin desafío",  "Sem desafio",   "لا يوجد تحدٍّ",        "チャレンジなし",
    "챌린지 없음",  "暂无挑战",      "Không có thử thách",
};

// Literals that follow each other without a comma are joined into one entry, so two lines here
// usually make one language. The space at a break must be typed inside the quotes; the Japanese
// text breaks in the middle of a word and so has none. A missing comma after an entry would
// silently merge two languages. The text points to a gift "above", so it relies on the gift being
// displayed over it.
std::vector<std::string> AllLanguages::menuNoteMissions = {
    "While running, you will see different items on your way. Pick them up, if you collect the "
    "neccessary number, you will be rewarded with the gift as shown above.",
    "Во время забега на пути попадаются разные предметы. Собирай их: набери нужное количество и "
    "получи подарок, показанный выше.",
    "Pendant ta course, tu croiseras différents objets. Ramasse-les\u00a0: si tu en récoltes "
    "assez, tu gagneras le cadeau indiqué ci-dessus.",
    "Beim Laufen siehst du verschiedene Gegenstände am Weg. Sammle sie ein: Erreichst du die "
    "nötige Anzahl, bekommst du das oben gezeigte Geschenk.",
    "Mientras corres, verás distintos objetos en tu camino. Recógelos: si reúnes la cantidad "
    "necesaria, ganarás el regalo que ves arriba.",
    "Durante a corrida, você verá vários itens pelo caminho. Pegue-os: se juntar a quantidade "
    "necessária, ganhará o presente mostrado acima.",
    "أثناء الجري سترى عناصر مختلفة في طريقك. اجمعها، وإذا جمعت العدد المطلوب فستحصل على الهدية "
    "المعروضة أعلاه.",
    "走っていると、道にいろいろなアイテムが出てきます。必要な数を集めると、上のプレゼントがもらえま"
    "す。",
    "달리는 동안 길에서 여러 아이템을 만나게 됩니다. 필요한 개수만큼 모으면 위에 보이는 선물을 "
    "받을 수 있어요.",
    "奔跑时，路上会出现各种物品。收集到所需数量，即可获得上方显示的礼物。",
    "Khi chạy, bạn sẽ gặp nhiều vật phẩm trên đường. Hãy nhặt chúng, nếu thu thập đủ số lượng cần "
    "thiết, bạn sẽ nhận được phần quà như trên.",
};

// Refers to the word displayed above the note and promises a random gift, whereas menuNoteMissions
// promises the gift that is shown. The Japanese entry again breaks inside a word without a space.
std::vector<std::string> AllLanguages::menuNoteChallenge = {
    "While running, you will see the alphabet shown on the road. Pick them up, if you collect the "
    "full letters in the word above, you will be rewarded with a random gift.",
    "Во время забега на дороге появляются буквы. Собери все буквы слова, показанного выше, и "
    "получи случайный подарок.",
    "Pendant ta course, des lettres apparaissent sur la route. Ramasse toutes les lettres du mot "
    "ci-dessus pour gagner un cadeau surprise.",
    "Beim Laufen erscheinen Buchstaben auf der Strecke. Sammle alle Buchstaben des Worts oben und "
    "du bekommst ein zufälliges Geschenk.",
    "Mientras corres, verás letras en el camino. Recoge todas las letras de la palabra de arriba y "
    "ganarás un regalo sorpresa.",
    "Durante a corrida, aparecem letras na estrada. Pegue todas as letras da palavra acima e ganhe "
    "um presente surpresa.",
    "أثناء الجري ستظهر حروف على الطريق. اجمع كل حروف الكلمة المعروضة أعلاه لتحصل على هدية عشوائية.",
    "走っていると、道に文字が現れます。上の単語の文字をすべて集めると、ランダムなプレゼントがもらえ"
    "ます。",
    "달리는 동안 길 위에 글자가 나타납니다. 위 단어의 글자를 모두 모으면 무작위 선물을 받을 수 "
    "있어요.",
    "奔跑时，路上会出现字母。集齐上方单词的全部字母，即可获得随机礼物。",
    "Khi chạy, bạn sẽ thấy các chữ cái trên đường. Hãy nhặt đủ các chữ cái của từ ở trên để nhận "
    "một phần quà ngẫu nhiên.",
};

// Translated by meaning: the other languages say "records", "ranking" or "the best" instead of a
// literal "top run".
std::vector<std::string> AllLanguages::menuTopRun = {
    "TOP RUN", "РЕКОРДЫ",    "RECORDS", "REKORDE", "RÉCORDS",  "RECORDES",
    "الأفضل",  "ランキング", "랭킹",    "排行榜",  "XẾP HẠNG",
};

std::vector<std::string> AllLanguages::menuHero = {
    "HERO",  "ГЕРОЙ",    "HÉROS", "HELD", "HÉROE",    "HERÓI",
    "البطل", "ヒーロー", "영웅",  "英雄", "NHÂN VẬT",
};

std::vector<std::string> AllLanguages::menuShop = {
    "SHOP",   "МАГАЗИН",  "BOUTIQUE", "SHOP", "TIENDA",   "LOJA",
    "المتجر", "ショップ", "상점",     "商店", "CỬA HÀNG",
};

// English, German, Portuguese and Vietnamese, indexes 0, 3, 5 and 10, share the same word. The
// repeats are needed to keep the languages between and after them in place.
std::vector<std::string> AllLanguages::menuOnline = {
    "ONLINE",  "ОНЛАЙН",     "EN LIGNE", "ONLINE", "EN LÍNEA", "ONLINE",
    "أونلاين", "オンライン", "온라인",   "在线",   "ONLINE",
};

std::vector<std::string> AllLanguages::menuPlay = {
    "PLAY", "ИГРАТЬ", "JOUER",  "SPIELEN", "JUGAR", "JOGAR",
    "العب", "プレイ", "플레이", "开始",    "CHƠI",
};

// Title that belongs with menuNoteHoverboard. The board's name should match the one highlighted
// there, as "ХОВЕРБОРД" does in Russian.
std::vector<std::string> AllLanguages::menuGetHoverboard = {
    "GET HOVERBOARD",      "ПОЛУЧИТЬ ХОВЕРБОРД", "GAGNER UN HOVERBOARD", "HOVERBOARD HOLEN",
    "CONSIGUE HOVERBOARD", "GANHE HOVERBOARD",   "احصل على لوح طائر",    "ホバーボードを入手",
    "호버보드 받기",       "获取悬浮滑板",       "NHẬN VÁN BAY",
};

// Collected keys, hence "CLÉS" and "SCHLÜSSEL". The text belongs with menuNoteKeys, which uses the
// same nouns in its highlighted part.
std::vector<std::string> AllLanguages::menuGetKeys = {
    "GET KEYS",        "ПОЛУЧИТЬ КЛЮЧИ", "GAGNER DES CLÉS", "SCHLÜSSEL HOLEN",
    "CONSIGUE LLAVES", "GANHE CHAVES",   "احصل على مفاتيح", "カギを入手",
    "열쇠 받기",       "获取钥匙",       "NHẬN CHÌA KHÓA",
};

std::vector<std::string> AllLanguages::menuShare = {
    "SHARE",  "ПОДЕЛИТЬСЯ", "PARTAGER", "TEILEN", "COMPARTIR", "COMPARTILHAR",
    "مشاركة", "シェア",     "공유",     "分享",   "CHIA SẺ",
};

// The longer form of menuShare for a button. Russian, French and Portuguese have the same text in
// both lists, so the two can't be told apart by wording in those languages.
std::vector<std::string> AllLanguages::menuButtonShare = {
    "SHARE NOW", "ПОДЕЛИТЬСЯ",   "PARTAGER",  "JETZT TEILEN", "COMPARTIR YA", "COMPARTILHAR",
    "شارك الآن", "今すぐシェア", "지금 공유", "立即分享",     "CHIA SẺ NGAY",
};

// The <color=green> tag is markup inside the text. The tag and its closing </color> must stay
// unchanged in each translation, while the words around them may move. The name Stela stays in
// Latin letters in all eleven entries.
std::vector<std::string> AllLanguages::menuNoteShare = {
    "Share this game with your friends on your Facebook page to unlock <color=green>Stela</color> "
    "for free.",
    "Поделись игрой с друзьями на своей странице Facebook и бесплатно открой "
    "<color=green>Stela</color>.",
    "Partage ce jeu avec tes amis sur ta page Facebook pour débloquer <color=green>Stela</color> "
    "gratuitement.",
    "Teile dieses Spiel mit deinen Freunden auf Facebook und schalte <color=green>Stela</color> "
    "gratis frei.",
    "Comparte este juego con tus amigos en tu página de Facebook y desbloquea a "
    "<color=green>Stela</color> gratis.",
    "Compartilhe este jogo com seus amigos no Facebook e desbloqueie <color=green>Stela</color> de "
    "graça.",
    "شارك هذه اللعبة مع أصدقائك على صفحتك في فيسبوك لتفتح <color=green>Stela</color> مجانًا.",
    "Facebookで友達にこのゲームをシェアすると、<color=green>Stela</color>が無料で解放されます。",
    "Facebook에서 친구들에게 이 게임을 공유하고 <color=green>Stela</color>를 무료로 잠금 "
    "해제하세요.",
    "在Facebook上与好友分享本游戏，即可免费解锁<color=green>Stela</color>。",
    "Chia sẻ trò chơi này với bạn bè trên trang Facebook của bạn để mở khóa "
    "<color=green>Stela</color> miễn phí.",
};

std::vector<std::string> AllLanguages::menuInvite = {
    "INVITE", "ПРИГЛАСИТЬ", "INVITER", "EINLADEN", "INVITAR", "CONVIDAR",
    "دعوة",   "招待",       "초대",    "邀请",     "MỜI",
};

// Pairs with menuInvite as menuButtonShare does with menuShare: English adds "NOW", while Russian,
// French and Portuguese repeat the shorter text.
std::vector<std::string> AllLanguages::menuButtonInvite = {
    "INVITE NOW", "ПРИГЛАСИТЬ", "INVITER",   "JETZT EINLADEN", "INVITAR YA", "CONVIDAR",
    "ادعُ الآن",   "今すぐ招待", "지금 초대", "立即邀请",       "MỜI NGAY",
};

// Each entry opens the colour tag in the first argument and closes it in the second, so the amount
// falls inside the green part. The English becomes "<color=green>(300 coins/ friend)</color>".
// Spaces around the number differ by language: most suffixes begin with one, while Japanese and
// Chinese have none, giving "1人につき300コイン". The entries are built once at start-up from the
// constant, so a new amount reaches all languages by changing kInviteReward.
std::vector<std::string> AllLanguages::menuNoteInvite = {
    Invite("Send out invitations to your friends <color=green>(",
           " coins/ friend)</color>. The more friends you invite, the more coins you will get."),
    Invite("Приглашай друзей <color=green>(",
           " монет за друга)</color>. Чем больше друзей пригласишь, тем больше монет получишь."),
    Invite("Invite tes amis <color=green>(",
           " pièces par ami)</color>. Plus tu invites d'amis, plus tu gagnes de pièces."),
    Invite(
        "Lade deine Freunde ein <color=green>(",
        " Münzen pro Freund)</color>. Je mehr Freunde du einlädst, desto mehr Münzen bekommst du."),
    Invite("Invita a tus amigos <color=green>(",
           " monedas por amigo)</color>. Cuantos más amigos invites, más monedas conseguirás."),
    Invite("Convide seus amigos <color=green>(",
           " moedas por amigo)</color>. Quanto mais amigos convidar, mais moedas vai ganhar."),
    Invite("ادعُ أصدقاءك <color=green>(",
           " عملة لكل صديق)</color>. كلما دعوت أصدقاء أكثر، حصلت على عملات أكثر."),
    Invite("友達を招待しよう<color=green>（1人につき",
           "コイン）</color>。招待するほどコインがもらえます。"),
    Invite("친구를 초대하세요 <color=green>(친구당 ",
           " 코인)</color>. 많이 초대할수록 더 많은 코인을 받아요."),
    Invite("邀请好友<color=green>（每位好友", "金币）</color>。邀请的好友越多，获得的金币越多。"),
    Invite("Gửi lời mời đến bạn bè <color=green>(",
           " xu/ bạn)</color>. Mời càng nhiều bạn, bạn càng nhận được nhiều xu."),
};

std::vector<std::string> AllLanguages::menuFindOpponents = {
    "FIND OPPONENTS", "НАЙТИ СОПЕРНИКА",  "TROUVER UN RIVAL", "GEGNER SUCHEN",
    "BUSCAR RIVALES", "BUSCAR OPONENTES", "ابحث عن منافسين",  "対戦相手を探す",
    "상대 찾기",      "寻找对手",         "TÌM ĐỐI THỦ",
};

std::vector<std::string> AllLanguages::menuRate = {
    "REVIEW", "ОТЗЫВ",    "AVIS", "BEWERTUNG", "RESEÑA",   "AVALIAÇÃO",
    "تقييم",  "レビュー", "리뷰", "评价",      "NHẬN XÉT",
};

// The action word for a button, while menuRate is the noun for the page, as in German "BEWERTEN"
// against "BEWERTUNG". They aren't interchangeable.
std::vector<std::string> AllLanguages::menuButtonRate = {
    "RATE", "ОЦЕНИТЬ",  "NOTER",    "BEWERTEN", "VALORAR",  "AVALIAR",
    "قيّم",  "評価する", "평가하기", "评分",     "ĐÁNH GIÁ",
};

// The tag wraps just the word for rating, not the whole sentence. In Japanese and Korean the
// particle or verb ending that follows stays outside the tag, so the text must be kept without a
// space there.
std::vector<std::string> AllLanguages::menuNoteRate = {
    "<color=green>Rate</color> and review.",
    "<color=green>Оцени</color> игру и оставь отзыв.",
    "<color=green>Note</color> le jeu et laisse un avis.",
    "<color=green>Bewerte</color> das Spiel und schreib eine Rezension.",
    "<color=green>Valora</color> el juego y deja tu opinión.",
    "<color=green>Avalie</color> o jogo e deixe sua opinião.",
    "<color=green>قيّم</color> اللعبة واكتب رأيك.",
    "<color=green>評価</color>とレビューをお願いします。",
    "<color=green>평가</color>하고 리뷰를 남겨 주세요.",
    "<color=green>评分</color>并发表评价。",
    "<color=green>Đánh giá</color> và nhận xét.",
};

// Says that the button is below, so it depends on the layout placing it under the note. Green
// marks the hoverboard, while menuNoteKeys uses orange for keys.
std::vector<std::string> AllLanguages::menuNoteHoverboard = {
    "Click the button below to get free <color=green>HOVERBOARD</color>.",
    "Нажми кнопку ниже, чтобы получить бесплатный <color=green>ХОВЕРБОРД</color>.",
    "Appuie sur le bouton ci-dessous pour obtenir un <color=green>HOVERBOARD</color> gratuit.",
    "Tippe unten auf den Knopf für ein kostenloses <color=green>HOVERBOARD</color>.",
    "Pulsa el botón de abajo para conseguir un <color=green>HOVERBOARD</color> gratis.",
    "Toque no botão abaixo para ganhar um <color=green>HOVERBOARD</color> grátis.",
    "اضغط على الزر أدناه للحصول على <color=green>لوح طائر</color> مجانًا.",
    "下のボタンを押して、無料で<color=green>ホバーボード</color>をゲット。",
    "아래 버튼을 눌러 무료 <color=green>호버보드</color>를 받으세요.",
    "点击下方按钮，免费获得<color=green>悬浮滑板</color>。",
    "Nhấn nút bên dưới để nhận <color=green>VÁN BAY</color> miễn phí.",
};

std::vector<std::string> AllLanguages::menuNoteKeys = {
    "Click the button below to get free <color=orange>KEYS</color>.",
    "Нажми кнопку ниже, чтобы получить бесплатные <color=orange>КЛЮЧИ</color>.",
    "Appuie sur le bouton ci-dessous pour obtenir des <color=orange>CLÉS</color> gratuites.",
    "Tippe unten auf den Knopf für kostenlose <color=orange>SCHLÜSSEL</color>.",
    "Pulsa el botón de abajo para conseguir <color=orange>LLAVES</color> gratis.",
    "Toque no botão abaixo para ganhar <color=orange>CHAVES</color> grátis.",
    "اضغط على الزر أدناه للحصول على <color=orange>مفاتيح</color> مجانًا.",
    "下のボタンを押して、無料で<color=orange>カギ</color>をゲット。",
    "아래 버튼을 눌러 무료 <color=orange>열쇠</color>를 받으세요.",
    "点击下方按钮，免费获得<color=orange>钥匙</color>。",
    "Nhấn nút bên dưới để nhận <color=orange>CHÌA KHÓA</color> miễn phí.",
};

std::vector<std::string> AllLanguages::menuPleaseWait = {
    "Please wait!",   "Подождите!", "Patiente\u00a0!", "Bitte warten!",
    "¡Espera!",       "Aguarde!",   "يرجى الانتظار!",  "お待ちください！",
    "기다려 주세요!", "请稍等！",   "Vui lòng chờ!",
};

std::vector<std::string> AllLanguages::menuClickView = {
    "Click view", "Смотреть", "Regarder", "Ansehen", "Ver",      "Assistir",
    "شاهد",       "見る",     "보기",     "观看",    "Xem ngay",
};

std::vector<std::string> AllLanguages::menuSetting = {
    "SETTINGS",  "НАСТРОЙКИ", "PARAMÈTRES", "EINSTELLUNGEN", "AJUSTES", "AJUSTES",
    "الإعدادات", "設定",      "설정",       "设置",          "CÀI ĐẶT",
};

std::vector<std::string> AllLanguages::menuLanguage = {
    "LANGUAGE", "ЯЗЫК", "LANGUE", "SPRACHE", "IDIOMA",   "IDIOMA",
    "اللغة",    "言語", "언어",   "语言",    "NGÔN NGỮ",
};

std::vector<std::string> AllLanguages::menuBGMusic = {
    "BACKGROUND MUSIC", "ФОНОВАЯ МУЗЫКА",  "MUSIQUE DE FOND",  "HINTERGRUNDMUSIK",
    "MÚSICA DE FONDO",  "MÚSICA DE FUNDO", "الموسيقى الخلفية", "BGM",
    "배경 음악",        "背景音乐",        "NHẠC NỀN",
};

// Effects without the music, which has its own label in menuBGMusic. French, German, Japanese,
// Korean and Chinese say "sound effects" or "game effects" outright.
std::vector<std::string> AllLanguages::menuActionSound = {
    "GAME SOUNDS",  "ЗВУКИ ИГРЫ", "EFFETS SONORES", "SOUNDEFFEKTE", "SONIDOS",  "SONS DO JOGO",
    "أصوات اللعبة", "効果音",     "효과음",         "游戏音效",     "ÂM THANH",
};

// Concerns how much visual effect is drawn, as the Japanese "エフェクト品質", effect quality, shows. It
// is not a volume, despite sharing a word with menuEffectsVolume.
std::vector<std::string> AllLanguages::menuLevelEffect = {
    "LEVEL OF EFFECTS", "УРОВЕНЬ ЭФФЕКТОВ", "NIVEAU D'EFFETS", "EFFEKTSTUFE",
    "NIVEL DE EFECTOS", "NÍVEL DE EFEITOS", "مستوى المؤثرات",  "エフェクト品質",
    "효과 수준",        "特效等级",         "MỨC HIỆU ỨNG",
};

std::vector<std::string> AllLanguages::menuSkyEffect = {
    "SKY EFFECTS",       "ЭФФЕКТЫ НЕБА",   "EFFETS DU CIEL",    "HIMMELSEFFEKTE",
    "EFECTOS DEL CIELO", "EFEITOS DO CÉU", "مؤثرات السماء",     "空のエフェクト",
    "하늘 효과",         "天空特效",       "HIỆU ỨNG BẦU TRỜI",
};

// Lengths differ widely: the Russian word has 16 letters against 11 in English, and takes 32 bytes
// in UTF-8. Calling size() on these strings gives bytes, so it can't be used to judge how wide a
// label is.
std::vector<std::string> AllLanguages::menuSensitivity = {
    "SENSITIVITY",  "ЧУВСТВИТЕЛЬНОСТЬ", "SENSIBILITÉ", "EMPFINDLICHKEIT",
    "SENSIBILIDAD", "SENSIBILIDADE",    "الحساسية",    "感度",
    "감도",         "灵敏度",           "ĐỘ NHẠY",
};

// The part in brackets tells the player that the change needs a reset. The \n puts it on a second
// line; the Korean entry has a space instead and stays on one line, so don't rely on finding two
// lines in each language.
std::vector<std::string> AllLanguages::menuCompititor = {
    "COMPETITOR\n(Need to reset)", "СОПЕРНИК\n(Сбросить игру)",     "CONCURRENT\n(Réinitialiser)",
    "KONKURRENT\n(Reset-Spiel)",   "COMPETIDOR\n(Restablecer)",     "COMPETIDOR\n(Reiniciar)",
    "كومبيتيتور\n(إعادة تعيين)",   "競合企業\n（リセットが 必要）", "경쟁사 (재설정 필요)",
    "竞争对手\n（需要重置）",      "ĐỐI THỦ\n(Khởi động lại)",
};

std::vector<std::string> AllLanguages::menuCurvedWorld = {
    "CURVED WORLD", "ИЗОГНУТЫЙ МИР", "MONDE COURBÉ",  "GEKRÜMMTE WELT",
    "MUNDO CURVO",  "MUNDO CURVO",   "عالم منحنٍ",     "カーブする世界",
    "곡면 월드",    "弯曲世界",      "THẾ GIỚI CONG",
};

// The European translations are shortened to "privacy" or "confidentiality", while Arabic,
// Japanese, Korean, Chinese and Vietnamese keep the word for policy.
std::vector<std::string> AllLanguages::menuPrivacyPolicy = {
    "PRIVACY POLICY",    "КОНФИДЕНЦИАЛЬНОСТЬ", "CONFIDENTIALITÉ",    "DATENSCHUTZ",
    "PRIVACIDAD",        "PRIVACIDADE",        "سياسة الخصوصية",     "プライバシーポリシー",
    "개인정보 처리방침", "隐私政策",           "CHÍNH SÁCH BẢO MẬT",
};

std::vector<std::string> AllLanguages::menuQuitGame = {
    "QUIT GAME",       "ВЫЙТИ ИЗ ИГРЫ", "QUITTER LE JEU",   "SPIEL BEENDEN",
    "SALIR DEL JUEGO", "SAIR DO JOGO",  "الخروج من اللعبة", "ゲーム終了",
    "게임 종료",       "退出游戏",      "THOÁT GAME",
};

// gameName is copied into the finished sentences while the list is being initialised. Changing
// gameName later would leave these texts as they were.
std::vector<std::string> AllLanguages::menuInforDetail =
    EnglishButVietnamese(gameName + " is a fun, addicting, endless running game.",
                         gameName + " rat vui. hap dan, mot the loai tro choi chay vo han.");

std::vector<std::string> AllLanguages::menuInforStart =
    EnglishButVietnamese("I scored", "Toi dat duoc");

std::vector<std::string> AllLanguages::menuInforEnd =
    EnglishButVietnamese("points, in " + gameName + ", what about you?",
                         "diem, trong tro choi " + gameName + ", con ban thi sao?");

// Speaks to the friend who gets the invitation, not to the player. menuNoteInvite is the text that
// explains the reward to the player, so no coins are mentioned here.
std::vector<std::string> AllLanguages::menuMessageInvite = {
    "Come play this great game!",
    "Давай играть в эту классную игру!",
    "Viens jouer à ce super jeu\u00a0!",
    "Spiel mit mir dieses tolle Spiel!",
    "¡Ven a jugar a este juegazo!",
    "Venha jogar este jogo incrível!",
    "تعال والعب هذه اللعبة الرائعة!",
    "この楽しいゲームを一緒に遊ぼう！",
    "이 멋진 게임을 같이 해요!",
    "快来玩这款超棒的游戏！",
    "Hãy đến chơi trò chơi tuyệt vời này!",
};

std::vector<std::string> AllLanguages::menuTitleInvite = {
    "INVITE FRIENDS", "ПРИГЛАСИТЬ ДРУЗЕЙ", "INVITER DES AMIS", "FREUNDE EINLADEN",
    "INVITAR AMIGOS", "CONVIDAR AMIGOS",   "دعوة الأصدقاء",    "友達を招待",
    "친구 초대",      "邀请好友",          "MỜI BẠN BÈ",
};

// Written in lower case on purpose of style alone where the script has case, except for the German
// nouns "Spuren" and "Bremsen", which German spelling requires to be capitalised.
std::vector<std::string> AllLanguages::menuSlogan = {
    "three lanes, no brakes",     "три полосы, без тормозов",  "trois voies, zéro frein",
    "drei Spuren, keine Bremsen", "tres carriles, sin frenos", "três pistas, sem freio",
    "ثلاثة مسارات بلا فرامل",     "3レーン、ブレーキなし",     "세 개의 레인, 브레이크는 없다",
    "三条跑道，永不刹车",         "ba làn đường, không phanh",
};

}  // namespace game
