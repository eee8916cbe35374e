#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace engine {

/// Key-value preference store on SQLite: writes are held until Flush commits them.
class Prefs {
public:
    /// Opens (or creates) the store. A file SQLite reports as corrupt is moved aside with its
    /// journal files and replaced; any other failure keeps the files, reads what it can and
    /// runs the session without saving (see canSave).
    explicit Prefs(std::filesystem::path file);
    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    int GetInt(std::string_view key, int fallback = 0) const;
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    /// Commits every write since the last flush; true if it reached the disk.
    bool Flush();

    const std::filesystem::path& file() const { return file_; }
    /// Where a corrupt store was moved when it was opened, if that happened.
    const std::optional<std::filesystem::path>& movedAside() const { return movedAside_; }
    /// False when nothing of this session can reach the disk (the store could not be opened
    /// for writing); the game tells the player with saveProblem.
    bool canSave() const { return saveProblem_.empty(); }
    /// A sentence for the player when progress cannot be saved; "" when it can.
    const std::string& saveProblem() const { return saveProblem_; }

    /// The store the game's static helpers use; set by the program at start-up.
    static Prefs* Main();
    static void SetMain(Prefs* prefs);

private:
    struct Value {
        bool isInt = false;
        int intValue = 0;
        std::string text;
    };
    int Open();
    int LockAgainstOtherCopies();
    int Configure();
    int QuickCheck();
    bool MoveAside();
    bool ReadWhatCanBeRead();
    void RunWithoutSaving(int why);
    void Close();
    int Load();
    bool Exec(const char* sql);
    bool Commit();

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    int lockFd_ = -1;  // held while this store may write: one writing copy of the game a folder
    std::map<std::string, Value, std::less<>> committed_;               // what the file holds
    std::map<std::string, std::optional<Value>, std::less<>> pending_;  // nullopt: delete
    bool pendingDeleteAll_ = false;
    bool writeFailureLogged_ = false;
    std::optional<std::filesystem::path> movedAside_;
    std::string saveProblem_;
};

}  // namespace engine
