#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <filesystem>

#include <gtest/gtest.h>

/// Runs `body` in a child process that file permissions bind: root reads and writes through
/// them, so a root test process runs it as "nobody", and `folder` is handed to that user
/// first. The child's failed checks fail the calling test.
template <class Body>
void RunWithoutRoot(const std::filesystem::path& folder, Body body) {
    constexpr uid_t kNobody = 65534;
    const bool root = geteuid() == 0;
    if (root) {
        ASSERT_EQ(chown(folder.c_str(), kNobody, kNobody), 0);
    }
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (root && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
            _exit(3);
        try {
            body();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "exception in the child: " << e.what();
        }
        std::fflush(nullptr);
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child process died";
    ASSERT_NE(WEXITSTATUS(status), 3) << "the child could not give up root";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "checks failed in the child (its output is above)";
}
