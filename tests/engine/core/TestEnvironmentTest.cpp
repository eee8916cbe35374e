#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

// Suites find their fixtures through the environment CTest gives them; every variable must arrive.
TEST(TestEnvironment, CTestPassesEveryVariable) {
    const char* log = std::getenv("VARNOLT_LOG");
    const char* source = std::getenv("VARNOLT_SOURCE_DIR");
    ASSERT_NE(log, nullptr);
    EXPECT_STREQ(log, "error");
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(source) / "CMakeLists.txt"));
}
