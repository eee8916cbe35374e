// Texts of the desktop page of the settings dialog: window, frame pacing, focus, volumes, access
// options and the keys. "{key}" and "{action}" are filled in by the page.
#include "game/ui/languages/AllLanguages.h"

namespace game {

// The position in a list is the link between a text and its language. The order is English,
// Russian, French, German, Spanish, Portuguese, Arabic, Japanese, Korean, Chinese, Vietnamese, so
// index 3 is German throughout this file. Each list here has eleven entries. Dropping or swapping
// one still compiles, but shifts the later languages onto the wrong text.
std::vector<std::string> AllLanguages::menuDesktop = {
    "DESKTOP", "КОМПЬЮТЕР", "ORDINATEUR", "DESKTOP", "ESCRITORIO", "DESKTOP",
    "سطح المكتب", "デスクトップ", "데스크톱", "桌面", "MÁY TÍNH",
};

// Rows are broken by width, not by language, so count entries when editing. Here the second row
// starts at index 5, Portuguese.
std::vector<std::string> AllLanguages::menuDisplaySound = {
    "Display & sound", "Экран и звук", "Affichage et son", "Bild & Ton", "Pantalla y sonido",
    "Tela e som", "العرض والصوت", "画面とサウンド", "화면 및 소리", "显示与声音", "Hình & âm thanh",
};

// These are keyboard keys. The keys a player collects are a different word in most translations,
// such as "Schlüssel" against "Tasten" here, so the two sets of texts can't be swapped.
std::vector<std::string> AllLanguages::menuKeys = {
    "Keys", "Клавиши", "Touches", "Tasten", "Teclas", "Teclas", "المفاتيح", "キー", "키", "按键",
    "Phím",
};

// Names the setting, not one of its values. The other languages say "display" or "display mode"
// where English has "Window"; the value for running in a window is menuWindowed.
std::vector<std::string> AllLanguages::menuWindowMode = {
    "Window", "Режим экрана", "Affichage", "Anzeige", "Pantalla", "Exibição", "وضع العرض",
    "表示モード", "화면 모드", "显示模式", "Chế độ hiển thị",
};

std::vector<std::string> AllLanguages::menuWindowed = {
    "Windowed", "В окне", "Fenêtré", "Fenster", "Ventana", "Janela", "نافذة", "ウィンドウ", "창 모드",
    "窗口化", "Cửa sổ",
};

std::vector<std::string> AllLanguages::menuFullScreen = {
    "Full screen", "Весь экран", "Plein écran", "Vollbild", "Pantalla completa", "Tela cheia",
    "ملء الشاشة", "全画面", "전체 화면", "全屏", "Toàn màn hình",
};

std::vector<std::string> AllLanguages::menuVSync = {
    "VSync", "Верт. синхр.", "Synchro V.", "VSync", "Sincr. vertical", "Sincr. vertical",
    "المزامنة الرأسية", "垂直同期", "수직 동기화", "垂直同步", "Đồng bộ dọc",
};

// German says just "Bildrate", the frame rate, so that it also reads well beside a value such as
// "Unbegrenzt" from menuUnlimited.
std::vector<std::string> AllLanguages::menuFrameCap = {
    "Frame cap", "Предел кадров", "Limite d'images", "Bildrate", "Límite de FPS", "Limite de FPS",
    "حد الإطارات", "フレーム上限", "프레임 제한", "帧率上限", "Giới hạn khung",
};

std::vector<std::string> AllLanguages::menuUnlimited = {
    "Unlimited", "Без предела", "Illimité", "Unbegrenzt", "Sin límite", "Sem limite", "بلا حد",
    "無制限", "무제한", "无限制", "Không giới hạn",
};

// "Away" means that the game window isn't the active one, as the French "hors focus" and the
// German "im Hintergrund" make plain. menuFocusMute uses the same phrase, so change both together.
std::vector<std::string> AllLanguages::menuFocusPause = {
    "Pause when away", "Пауза вне окна", "Pause hors focus", "Pause im Hintergrund",
    "Pausa al salir", "Pausar ao sair", "إيقاف مؤقت عند المغادرة", "離れたら一時停止",
    "자리 비움 시 일시정지", "离开时暂停", "Dừng khi rời đi",
};

std::vector<std::string> AllLanguages::menuFocusMute = {
    "Mute when away", "Тишина вне окна", "Muet hors focus", "Stumm im Hintergrund",
    "Silencio al salir", "Mudo ao sair", "كتم الصوت عند المغادرة", "離れたら消音",
    "자리 비움 시 음소거", "离开时静音", "Tắt tiếng khi rời đi",
};

std::vector<std::string> AllLanguages::menuMasterVolume = {
    "Master volume", "Общая громкость", "Volume général", "Gesamtlautstärke", "Volumen general",
    "Volume geral", "مستوى الصوت العام", "全体音量", "전체 음량", "总音量", "Âm lượng chung",
};

std::vector<std::string> AllLanguages::menuMusicVolume = {
    "Music volume", "Громкость музыки", "Volume musique", "Musiklautstärke", "Volumen música",
    "Volume da música", "مستوى الموسيقى", "音楽の音量", "음악 음량", "音乐音量", "Âm lượng nhạc",
};

// Sound effects, as the Japanese 効果音 shows. The visual effects are named by menuLevelEffect.
std::vector<std::string> AllLanguages::menuEffectsVolume = {
    "Effects volume", "Громкость эффектов", "Volume effets", "Effektlautstärke",
    "Volumen efectos", "Volume dos efeitos", "مستوى المؤثرات", "効果音の音量", "효과음 음량",
    "音效音量", "Âm lượng hiệu ứng",
};

std::vector<std::string> AllLanguages::menuUiScale = {
    "Interface size", "Размер интерфейса", "Taille de l'interface", "Oberflächengröße",
    "Tamaño de interfaz", "Tamanho da interface", "حجم الواجهة", "画面表示サイズ", "인터페이스 크기",
    "界面大小", "Cỡ giao diện",
};

// The label is worded so that switching it on means less movement. A flag with the opposite sense
// would make the text misleading.
std::vector<std::string> AllLanguages::menuReducedMotion = {
    "Reduced motion", "Меньше движения", "Mouvement réduit", "Weniger Bewegung",
    "Menos movimiento", "Menos movimento", "حركة أقل", "動きを減らす", "동작 줄이기", "减少动态",
    "Giảm chuyển động",
};

std::vector<std::string> AllLanguages::menuColourAid = {
    "Colour aid", "Помощь с цветом", "Aide couleurs", "Farbhilfe", "Ayuda de color",
    "Ajuda de cor", "مساعدة الألوان", "色覚サポート", "색각 보조", "色觉辅助", "Hỗ trợ màu",
};

// Japanese and Chinese share 左 here, at indexes 7 and 9. Equal texts are normal in these lists, so
// never look up a language by its text or remove duplicates.
std::vector<std::string> AllLanguages::menuKeyLeft = {
    "Left", "Влево", "Gauche", "Links", "Izquierda", "Esquerda", "يسار", "左", "왼쪽", "左",
    "Trái",
};

std::vector<std::string> AllLanguages::menuKeyRight = {
    "Right", "Вправо", "Droite", "Rechts", "Derecha", "Direita", "يمين", "右", "오른쪽", "右",
    "Phải",
};

std::vector<std::string> AllLanguages::menuKeyJump = {
    "Jump", "Прыжок", "Saut", "Springen", "Saltar", "Pular", "قفز", "ジャンプ", "점프", "跳跃",
    "Nhảy",
};

std::vector<std::string> AllLanguages::menuKeyRoll = {
    "Roll", "Кувырок", "Roulade", "Rollen", "Rodar", "Rolar", "تدحرج", "ローリング", "구르기", "翻滚",
    "Lăn",
};

std::vector<std::string> AllLanguages::menuKeyBoard = {
    "Hoverboard", "Ховерборд", "Hoverboard", "Hoverboard", "Aeropatín", "Hoverboard",
    "لوح التزلج الطائر", "ホバーボード", "호버보드", "悬浮滑板", "Ván bay",
};

// One label for two uses of the same control, pausing and going back, so a translation has to keep
// both halves.
std::vector<std::string> AllLanguages::menuKeyBack = {
    "Pause / back", "Пауза / назад", "Pause / retour", "Pause / zurück", "Pausa / atrás",
    "Pausa / voltar", "إيقاف / رجوع", "一時停止/戻る", "일시정지/뒤로", "暂停/返回",
    "Dừng / quay lại",
};

// Resetting means going back to the defaults, as the French "par défaut" says, not leaving the
// actions without keys.
std::vector<std::string> AllLanguages::menuResetKeys = {
    "Reset keys", "Сбросить клавиши", "Touches par défaut", "Tasten zurücksetzen",
    "Restablecer teclas", "Restaurar teclas", "استعادة المفاتيح", "キーを初期化", "키 초기화",
    "重置按键", "Đặt lại phím",
};

std::vector<std::string> AllLanguages::menuPressKey = {
    "Press a key", "Нажмите клавишу", "Appuyez sur une touche", "Taste drücken",
    "Pulsa una tecla", "Pressione uma tecla", "اضغط مفتاحًا", "キーを押してください", "키를 누르세요",
    "请按一个键", "Nhấn một phím",
};

// Both placeholders must stay spelled exactly so in each translation, though their place in the
// sentence is free. With A and Jump the English reads "A is already used for Jump". Several
// languages put a colon before {action}, which lets a bare action label follow without being
// inflected.
std::vector<std::string> AllLanguages::menuKeyTaken = {
    "{key} is already used for {action}",
    "{key} уже занята: {action}",
    "{key} sert déjà à : {action}",
    "{key} ist schon belegt: {action}",
    "{key} ya se usa para: {action}",
    "{key} já é usada para: {action}",
    "{key} مستخدم بالفعل لـ {action}",
    "{key} は「{action}」で使用中です",
    "{key} 키는 이미 '{action}'에 쓰입니다",
    "{key} 已用于「{action}」",
    "{key} đã dùng cho {action}",
};

// Has {key} but no {action}, because the key belongs to the game and not to an action the player
// could rebind.
std::vector<std::string> AllLanguages::menuKeyReserved = {
    "{key} is kept by the game",
    "{key} занята игрой",
    "{key} est réservée au jeu",
    "{key} ist für das Spiel reserviert",
    "{key} está reservada por el juego",
    "{key} é reservada pelo jogo",
    "{key} محجوز للعبة",
    "{key} はゲームが使用します",
    "{key} 키는 게임 전용입니다",
    "{key} 由游戏保留",
    "{key} do trò chơi giữ",
};

}  // namespace game
