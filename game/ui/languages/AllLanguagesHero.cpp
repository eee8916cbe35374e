/*
 * Holds the texts for choosing a character or a hoverboard, in English alone. Each list that other
 * pages would index by language has a single entry here, so index 0 is the one valid language
 * index. The two info tables add an outer level, one entry per character or board.
 */
#include "game/ui/languages/AllLanguages.h"

namespace game {

std::vector<std::string> AllLanguages::heroCharacters = {"CHARACTERS"};
std::vector<std::string> AllLanguages::heroHoverboard = {"HOVERBOARD"};
std::vector<std::string> AllLanguages::heroNotEnough = {"NOT ENOUGH"};
std::vector<std::string> AllLanguages::heroSelected = {"SELECTED"};
std::vector<std::string> AllLanguages::heroUnlocked = {"UNLOCKED"};
std::vector<std::vector<std::string>> AllLanguages::heroInfoHero = {
    {"Blue"},
    {"Red"},
    {"Black"},
    {"Willie"},
    {"Name: Runubis\nOrigin Egypt\nHeight: 150 cm\nWeight: 48 kg\nHobbies: Mystical Adventures"},
    {"Katy"},
    {"Name: Kiki\nAmerican\nHeight: 145 cm\nWeight: 42 kg\nHobbies: Loves to Party"},
};
// Ten boards, each with one text whose lines are split by \n. Entry [1][0] is the "Outspace SL"
// card. Reordering the outer list gives boards the wrong card.
std::vector<std::vector<std::string>> AllLanguages::heroInfoHoverboard = {
    {"Tourister 2000\nLength: 75 cm\nWidth: 24 cm\nWeight: 2.0 kg"},
    {"Outspace SL\nLength: 70 cm\nWidth: 22 cm\nWeight: 2.5 kg"},
    {"Splitex G Force\nLength: 65 cm\nWidth: 20 cm\nWeight: 1.5 kg"},
    {"Speedster\nLength: 80 cm\nWidth: 26 cm\nWeight: 2.2 kg"},
    {"Impedus Magnus\nLength: 82 cm\nWidth: 30 cm\nWeight: 2.5 kg"},
    {"Hunny Bunny\nLength: 78 cm\nWidth: 25 cm\nWeight: 1.8 kg"},
    {"Rock Guitar\nLength: 88 cm\nWidth: 23 cm\nWeight: 2.1 kg"},
    {"Gold Wings of Horus\nLength: 80 cm\nWidth: 28 cm\nWeight: 0.5 kg"},
    {"Kareta\nLength: 75 cm\nWidth: 40 cm\nWeight: 3.5 kg"},
    {"Turbo GX Sport\nLength: 80 cm\nWidth: 50 cm\nWeight: 3.8 kg"},
};

}  // namespace game
