/*
 * Runs the SQLite-backed Prefs store on real files and checks what outlasts a flush, a killed
 * process, damage, a lock and missing write permission. Setters change values in memory, Flush
 * commits them, and opening the same file again shows what was kept; inner braces close one store
 * before the next opens. A damaged store is moved aside and replaced, while one that is merely
 * blocked stays where it is and the session goes on in memory. canSave, saveProblem and movedAside
 * tell these outcomes apart.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "support/TempDir.h"
#include "support/WithoutRoot.h"

using engine::Prefs;

TEST(Prefs, ValuesSurviveReopenOnlyOnceFlushed) {
    TempDir dir;
    {
        Prefs p(dir / "prefs.db");
        p.SetInt("coins", 120);
        p.SetString("name", "Ann; \"O'Neil\"");
        EXPECT_TRUE(p.Flush());
        // Left pending when the store is destroyed: closing does not flush, so the key must be
        // missing after the reopen.
        p.SetInt("unflushed", 1);
        EXPECT_EQ(p.GetInt("unflushed"), 1) << "reads see writes before the flush";
    }
    Prefs p(dir / "prefs.db");
    EXPECT_EQ(p.GetInt("coins"), 120);
    EXPECT_EQ(p.GetString("name"), "Ann; \"O'Neil\"");
    EXPECT_FALSE(p.HasKey("unflushed"));
    EXPECT_EQ(p.GetInt("missing", 7), 7);
    EXPECT_EQ(p.GetString("coins", "x"), "x") << "a value read as the wrong kind is the default";
}

TEST(Prefs, DeleteKeyAndDeleteAll) {
    TempDir dir;
    Prefs p(dir / "prefs.db");
    p.SetInt("a", 1);
    p.SetInt("b", 2);
    p.Flush();
    p.DeleteKey("a");
    EXPECT_FALSE(p.HasKey("a"));
    p.Flush();
    // The deletion and the later write of c share one flush, so their order matters: b must go and
    // c must stay.
    p.DeleteAll();
    EXPECT_FALSE(p.HasKey("b"));
    p.SetInt("c", 3);
    p.Flush();
    Prefs again(dir / "prefs2.db");
    Prefs reopened(dir / "prefs.db");
    EXPECT_FALSE(reopened.HasKey("a"));
    EXPECT_FALSE(reopened.HasKey("b"));
    EXPECT_EQ(reopened.GetInt("c"), 3);
}

// The child flushes 4242, reports through the pipe and waits to be killed, so none of its
// destructors or exit handlers run. What the parent then reads was made durable by Flush alone.
TEST(Prefs, FlushedValueSurvivesTheProcessBeingKilled) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    int pipeFd[2];
    ASSERT_EQ(pipe(pipeFd), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Prefs p(file);
        p.SetInt("score", 4242);
        p.Flush();
        p.SetInt("score", 1);  // not flushed: lost with the process
        char ready = 'r';
        (void)!write(pipeFd[1], &ready, 1);
        // Keeps the child alive, with its store open, until the signal arrives.
        pause();
        _exit(0);
    }
    char got = 0;
    // Blocks until the child has flushed; killing it sooner could lose the value under test.
    ASSERT_EQ(read(pipeFd[0], &got, 1), 1);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Confirms that the child died from the signal and did not exit by itself.
    ASSERT_TRUE(WIFSIGNALED(status));
    Prefs p(file);
    EXPECT_EQ(p.GetInt("score"), 4242);
}

TEST(Prefs, CorruptFileIsMovedAsideAndReplaced) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    {
        std::ofstream out(file, std::ios::binary);
        out << "this is not a database, just a damaged save file ....................";
    }
    Prefs p(file);
    // Stops the test here, since the next line dereferences the optional.
    ASSERT_TRUE(p.movedAside().has_value());
    EXPECT_TRUE(std::filesystem::exists(*p.movedAside())) << "the damaged file is kept aside";
    p.SetInt("fresh", 5);
    EXPECT_TRUE(p.Flush());
    Prefs reopened(file);
    EXPECT_EQ(reopened.GetInt("fresh"), 5);
    EXPECT_FALSE(reopened.movedAside().has_value());
}

namespace {

namespace fs = std::filesystem;

// Appends to the file name without a path separator, giving prefs.db-wal and prefs.db-shm, the
// names SQLite uses for its side files.
fs::path WithSuffix(fs::path file, const char* suffix) {
    file += suffix;
    return file;
}

// Sorted because a directory iterator has no fixed order, and the listings are compared with each
// other.
std::vector<std::string> FolderListing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Relies on a damaged store being renamed with .corrupt- in its name.
bool AnythingMovedAside(const fs::path& folder) {
    for (const auto& name : FolderListing(folder)) {
        if (name.find(".corrupt-") != std::string::npos)
            return true;
    }
    return false;
}

// Leaves "coins" = 250 committed in the WAL alone, over a main file that still holds 100.
void CommitOnlyInTheWal(const fs::path& file) {
    {
        Prefs p(file);
        p.SetInt("coins", 100);
        ASSERT_TRUE(p.Flush());
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // Without this, closing the last connection would copy the WAL into the main file and delete
    // it, leaving nothing to test.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    EXPECT_EQ(sqlite3_exec(db, "UPDATE prefs SET value = 250 WHERE key = 'coins'", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    ASSERT_GT(fs::file_size(WithSuffix(file, "-wal")), 0u) << "the commit must sit in the WAL";
}

// Something that keeps the store from being opened for writing until it is undone.
struct Obstacle {
    const char* name;
    // Sets up the obstacle and returns the action that removes it. What must live in between, such
    // as an open connection, is held by the returned function.
    std::function<std::function<void()>(const fs::path& file)> put;
};

}  // namespace

// Three values tell the outcomes apart on reopening: 250 is right, 100 would mean the WAL was
// lost, and 1 that the blocked store wrote after all.
TEST(Prefs, AStoreThatCannotBeOpenedKeepsTheCommitInItsWal) {
    const Obstacle obstacles[] = {
        {"locked by another connection",
         [](const fs::path& file) -> std::function<void()> {
             sqlite3* db = nullptr;
             sqlite3_open(file.c_str(), &db);
             // The locking connection must not fold the WAL into the main file when it closes
             // either, or the commit would no longer depend on the WAL being kept.
             sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
             // In exclusive locking mode a connection keeps its file lock after COMMIT, so the
             // store stays locked until the connection is closed.
             sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;", nullptr,
                          nullptr, nullptr);
             return [db] { sqlite3_close(db); };
         }},
        {"main file unreadable",
         [](const fs::path& file) -> std::function<void()> {
             fs::permissions(file, fs::perms::none);
             return [file] { fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write); };
         }},
    };
    for (const Obstacle& obstacle : obstacles) {
        SCOPED_TRACE(obstacle.name);
        TempDir dir;
        const fs::path file = dir / "prefs.db";
        // Root ignores permission bits, so the unreadable file would be no obstacle to it.
        RunWithoutRoot(dir.path(), [&] {
            CommitOnlyInTheWal(file);
            const auto undo = obstacle.put(file);
            {
                Prefs blocked(file);
                EXPECT_FALSE(blocked.canSave());
                EXPECT_FALSE(blocked.saveProblem().empty()) << "the player is told";
                EXPECT_FALSE(blocked.movedAside().has_value());
                blocked.SetInt("coins", 1);
                EXPECT_FALSE(blocked.Flush());
                EXPECT_EQ(blocked.GetInt("coins"), 1) << "the session goes on in memory";
            }
            // A store that cannot be opened is not a damaged one; moving it would take the
            // player's saves away.
            EXPECT_FALSE(AnythingMovedAside(dir.path()));
            EXPECT_TRUE(fs::exists(WithSuffix(file, "-wal"))) << "the WAL is kept";
            undo();
            Prefs reopened(file);
            EXPECT_TRUE(reopened.canSave());
            EXPECT_EQ(reopened.GetInt("coins"), 250) << "the commit in the WAL survived";
        });
    }
}

// The lock forbids saving, yet the flushed name must still be read and the reason must mention
// another program.
TEST(Prefs, ALockedStoreIsReadForTheSession) {
    TempDir dir;
    const fs::path file = dir / "prefs.db";
    {
        Prefs p(file);
        p.SetString("name", "Ann");
        ASSERT_TRUE(p.Flush());
    }
    sqlite3* locker = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &locker), SQLITE_OK);
    sqlite3_exec(locker, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;", nullptr,
                 nullptr, nullptr);
    Prefs p(file);
    EXPECT_FALSE(p.canSave());
    EXPECT_NE(p.saveProblem().find("another program"), std::string::npos) << p.saveProblem();
    EXPECT_EQ(p.GetString("name"), "Ann");
    sqlite3_close(locker);
}

// A second copy of the game on the same folder reads the saves but writes nothing back, so it
// cannot undo what the first copy banks; once the first has gone the store is writable again.
TEST(Prefs, ASecondProcessOnTheStoreOnlyReadsIt) {
    TempDir dir;
    const fs::path file = dir / "prefs.db";
    // Two pipes set the order: ready tells the parent that 5000 is flushed, and done tells the
    // child that the second store has come and gone.
    int ready[2], done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Prefs first(file);
        first.SetInt("coins", 5000);
        first.Flush();
        char c = 'r';
        (void)!write(ready[1], &c, 1);
        (void)!read(done[0], &c, 1);
        first.SetInt("coins", 5300);  // the first copy banks a run after the second has saved
        // The exit code carries the result of the flush to the parent, and _exit keeps the child
        // from running the test program's own exit handlers.
        _exit(first.Flush() ? 0 : 1);
    }
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    {
        Prefs second(file);
        EXPECT_FALSE(second.canSave());
        EXPECT_NE(second.saveProblem().find("another program"), std::string::npos);
        EXPECT_EQ(second.GetInt("coins"), 5000);
        second.SetInt("coins", 1);
        // The result is not checked; what counts is that the 1 never replaces the first copy's
        // value.
        second.Flush();
    }
    (void)!write(done[1], &c, 1);
    int status = 0;
    waitpid(child, &status, 0);
    // Exit code 0 means the first copy could still flush after the second had tried to.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    Prefs after(file);
    EXPECT_TRUE(after.canSave());
    EXPECT_EQ(after.GetInt("coins"), 5300);
}

TEST(Prefs, ReadOnlyStoreIsReadAndNothingIsWritten) {
    struct Case {
        const char* name;
        bool protectFolder;  // otherwise the file alone is write-protected
    };
    for (const Case& c : {Case{"read-only folder", true}, Case{"write-protected file", false}}) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path file = dir / "prefs.db";
        RunWithoutRoot(dir.path(), [&] {
            {
                Prefs p(file);
                p.SetInt("coins", 100);
                ASSERT_TRUE(p.Flush());
            }
            const auto before = FolderListing(dir.path());
            const std::string bytesBefore = ReadAll(file);
            if (c.protectFolder) {
                // Execute permission is kept so that files inside can be reached; without write
                // permission none can be created or removed.
                fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
            } else {
                fs::permissions(file, fs::perms::owner_read);
            }
            // The count covers the whole process, so only the difference is compared. Opening the
            // store and two failed flushes together may add just one problem.
            const int problemsBefore = engine::Log::problemCount();
            {
                Prefs p(file);
                EXPECT_EQ(p.GetInt("coins"), 100) << "what the store holds is used";
                EXPECT_FALSE(p.canSave());
                EXPECT_FALSE(p.saveProblem().empty());
                EXPECT_FALSE(p.movedAside().has_value());
                p.SetInt("coins", 120);
                EXPECT_FALSE(p.Flush());
                EXPECT_FALSE(p.Flush());
                EXPECT_EQ(p.GetInt("coins"), 120);
            }
            EXPECT_EQ(engine::Log::problemCount() - problemsBefore, 1) << "said once";
            EXPECT_EQ(ReadAll(file), bytesBefore);
            // With only the file protected, the folder is still writable and SQLite may put side
            // files there, so the listing is compared in the other case alone.
            if (c.protectFolder) {
                EXPECT_EQ(FolderListing(dir.path()), before);
            }
            // Both permissions are restored whichever was taken away, so that the store can be
            // opened normally again.
            fs::permissions(dir.path(), fs::perms::owner_all);
            fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
            EXPECT_EQ(Prefs(file).GetInt("coins"), 100);
        });
    }
}

// With no store to read and no way to create one, reads return the caller's default and the folder
// must stay empty.
TEST(Prefs, NewStoreInAReadOnlyFolderRunsFromDefaults) {
    TempDir dir;
    RunWithoutRoot(dir.path(), [&] {
        fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
        Prefs p(dir / "prefs.db");
        EXPECT_FALSE(p.canSave());
        EXPECT_EQ(p.GetInt("coins", 7), 7);
        EXPECT_TRUE(FolderListing(dir.path()).empty());
        fs::permissions(dir.path(), fs::perms::owner_all);
    });
}

TEST(Prefs, DamagedStoreIsMovedAsideWithItsJournalFiles) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& file)> damage;
    };
    // Opening for both reading and writing keeps the existing contents; an output stream alone
    // would truncate the file.
    const auto overwrite = [](const fs::path& file, std::uintmax_t at, std::size_t bytes) {
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(at));
        f << std::string(bytes, '\x5a');
    };
    // The two overwrites leave the 100-byte SQLite header intact, so the file still looks like a
    // database. Writing from 4096 on spares the first page, which holds the schema, and ruins the
    // rest; writing 3000 bytes from 100 on ends at 3100, inside the first page.
    const Case cases[] = {
        {"not a database",
         [](const fs::path& file) {
             std::ofstream(file, std::ios::binary | std::ios::trunc)
                 << "this is not a database, just a damaged save file ....................";
         }},
        {"damaged table pages",
         [&](const fs::path& file) { overwrite(file, 4096, fs::file_size(file) - 4096); }},
        {"damaged schema page", [&](const fs::path& file) { overwrite(file, 100, 3000); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path file = dir / "prefs.db";
        {
            Prefs p(file);
            // 200 values of 100 characters make 20,000 bytes, enough to fill several 4096-byte
            // pages, so the damage past the first page hits stored rows.
            for (int i = 0; i < 200; ++i)
                p.SetString("key" + std::to_string(i), std::string(100, 'v'));
            ASSERT_TRUE(p.Flush());
        }
        c.damage(file);
        // Added once the store is closed. They must move with the main file, or the new store
        // would start beside a journal that is not its own.
        std::ofstream(WithSuffix(file, "-wal"), std::ios::binary) << "old journal";
        std::ofstream(WithSuffix(file, "-shm"), std::ios::binary) << "old index";
        Prefs p(file);
        ASSERT_TRUE(p.movedAside().has_value());
        // The empty suffix stands for the main file.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            EXPECT_TRUE(fs::exists(WithSuffix(*p.movedAside(), suffix)))
                << "kept aside: " << WithSuffix(*p.movedAside(), suffix);
        }
        EXPECT_TRUE(p.canSave());
        EXPECT_FALSE(p.HasKey("key1"));
        p.SetInt("fresh", 5);
        EXPECT_TRUE(p.Flush());
        EXPECT_EQ(Prefs(file).GetInt("fresh"), 5);
    }
}

TEST(Prefs, EmptyFileIsAnEmptyStoreNotADamagedOne) {
    TempDir dir;
    const fs::path file = dir / "prefs.db";
    // Opening the stream creates the file and nothing is written to it. SQLite takes a file of
    // zero length as an empty database.
    std::ofstream(file, std::ios::binary).flush();
    Prefs p(file);
    EXPECT_FALSE(p.movedAside().has_value());
    EXPECT_TRUE(p.canSave());
    p.SetInt("coins", 3);
    EXPECT_TRUE(p.Flush());
}

TEST(Prefs, AJournalOtherThanWalIsReported) {
    // SQLite keeps an in-memory store in its own journal mode whatever is asked.
    const int problemsBefore = engine::Log::problemCount();
    // Missing WAL mode is logged as one problem but does not stop saving.
    Prefs p(":memory:");
    EXPECT_EQ(engine::Log::problemCount() - problemsBefore, 1);
    EXPECT_TRUE(p.canSave());
    p.SetInt("coins", 3);
    EXPECT_TRUE(p.Flush());
}
