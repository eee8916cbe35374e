#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "engine/platform/Prefs.h"
#include "support/TempDir.h"

using engine::Prefs;

TEST(Prefs, ValuesSurviveReopenOnlyOnceFlushed) {
    TempDir dir;
    {
        Prefs p(dir / "prefs.db");
        p.SetInt("coins", 120);
        p.SetString("name", "Ann; \"O'Neil\"");
        EXPECT_TRUE(p.Flush());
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
        pause();
        _exit(0);
    }
    char got = 0;
    ASSERT_EQ(read(pipeFd[0], &got, 1), 1);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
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
    ASSERT_TRUE(p.movedAside().has_value());
    EXPECT_TRUE(std::filesystem::exists(*p.movedAside())) << "the damaged file is kept aside";
    p.SetInt("fresh", 5);
    EXPECT_TRUE(p.Flush());
    Prefs reopened(file);
    EXPECT_EQ(reopened.GetInt("fresh"), 5);
    EXPECT_FALSE(reopened.movedAside().has_value());
}
