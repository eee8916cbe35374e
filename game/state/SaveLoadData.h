#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The scrambled key-value store: every value is kept in plain text and, under the key followed
/// by "mh", scrambled with a keyed substitution; a value whose twin does not match reads as empty.
class SaveLoadData {
public:
    /// Number of characters in the scrambling alphabet.
    static constexpr int kAlphabetSize = 67;

    /// The scrambling key; the start-up load replaces the built-in one with the device's.
    static std::string khoaBiMat;
    /// The scrambling alphabet, one character per entry.
    static const std::array<char, kAlphabetSize> banKyTu;

    /// The key used before the device's key is known: the "scrambleKey" setting, or the default.
    static std::string BuiltInKey();

    /// Scrambles with this device's key from now on (the start-up load does so); the built-in
    /// key stays when the device has no identifier.
    static void UseDeviceKey();

    /// Stores data under varName (and its scrambled twin when MaHoa), then flushes the store.
    static void SaveData(std::string_view varName, std::string_view data, bool MaHoa);
    /// The plain value; empty when missing or (with MaHoa) when the twin does not match.
    static std::string LoadData(std::string_view varName, bool MaHoa);
    /// Deletes varName and its twin, then flushes.
    static void DeleteVar(std::string_view varName);
    /// Deletes every entry of the store (the argument is ignored), then flushes.
    static void DeleteAllVar(std::string_view varName);

    /// Scrambles banro with khoa; characters outside the alphabet are dropped.
    static std::string MaHoaVigenere(std::string_view banro, std::string_view khoa);
    /// Unscrambles banma with khoa; characters outside the alphabet are dropped.
    static std::string GiaiMaVigenere(std::string_view banma, std::string_view khoa);
    /// Per-position shifts of the running key for a text as long as chuoi.
    static std::vector<int> ViTriPhanTuKhoa(std::string_view chuoi, std::string_view khoa);

private:
    /// Position of c in the alphabet, or -1.
    static int IndexOf(char c);
};

}  // namespace game
