#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// Each suite's environment comes from its build (VARNOLT_TEST_ENV, "NAME=VALUE" entries joined by
// '|') rather than from CTest properties, so running a test program by hand behaves the same.
int main(int argc, char** argv) {
    const std::string entries = VARNOLT_TEST_ENV;
    std::size_t start = 0;
    while (start < entries.size()) {
        const std::size_t end = std::min(entries.find('|', start), entries.size());
        const std::string entry = entries.substr(start, end - start);
        const std::size_t eq = entry.find('=');
        if (eq != std::string::npos) {
            setenv(entry.substr(0, eq).c_str(), entry.substr(eq + 1).c_str(), 0);
        }
        start = end + 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
