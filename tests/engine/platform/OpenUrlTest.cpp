/*
 * Checks which addresses App agrees to open and how it hands them to the opener program.
 * IsWebAddress and IsOpenable only judge a string, while OpenURL starts a program, named by its
 * second argument or by the urlOpener setting. The fixture makes that program a script which
 * records its arguments. Settings, the recordings folder and the working folder belong to the
 * whole process, so they are put back after use.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/platform/App.h"
#include "engine/platform/Settings.h"
#include "support/TempDir.h"

namespace {

using engine::App;

struct AddressCase {
    const char* url;
    bool web;
};

class WebAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(WebAddress, OnlyHttpAndHttpsWithAHostAreOpened) {
    EXPECT_EQ(App::IsWebAddress(GetParam().url), GetParam().web) << GetParam().url;
}

INSTANTIATE_TEST_SUITE_P(Table, WebAddress,
                         ::testing::Values(AddressCase{"https://example.org/privacy", true},
                                           AddressCase{"http://127.0.0.1:8080/privacy.html", true},
                                           AddressCase{"HTTPS://Example.org", true},
                                           AddressCase{"file:///etc/passwd", false},
                                           AddressCase{"javascript:alert(1)", false},
                                           AddressCase{"http:///etc/passwd", false},
                                           AddressCase{"https://", false},
                                           AddressCase{"https://example.org/a b", false},
                                           AddressCase{"https://example.org/\n--new-window", false},
                                           AddressCase{"--help", false}, AddressCase{"", false}));

TEST(OpenUrl, TheAddressReachesTheOpenerAsOneArgumentAndNothingElse) {
    // "true" takes any arguments and exits 0: a stand-in browser that cannot run anything.
    EXPECT_TRUE(App::OpenURL("https://example.org/?q=1;touch$IFS/tmp/x&&y", "true"));
    // The opener itself would succeed, so false can only come from the check of the scheme.
    EXPECT_FALSE(App::OpenURL("ftp://example.org", "true"));
    // A good address still gives false when the opener cannot be started.
    EXPECT_FALSE(App::OpenURL("https://example.org", "/nowhere/no-such-opener"));
}

// A stand-in opener that writes how many arguments it got and the first, from a folder where a
// shell would have made "x".
class OpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        opener = dir / "opener";
        // $0 is the script's own path, so the output lands beside it as opener.args, whatever the
        // working folder.
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n%s\\n' \"$#\" \"$1\" > \"$0.args\"\n";
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        previous = std::filesystem::current_path();
        std::filesystem::current_path(dir.path());
        engine::Settings::Set("urlOpener", opener.string());
    }
    void TearDown() override {
        std::filesystem::current_path(previous);
        engine::Settings::Clear();
        App::SetRecordingsFolder({});
    }
    // What the opener wrote, once it has run (the game does not wait for it).
    std::string Args() {
        const auto file = dir / "opener.args";
        // Waits at most 500 * 10 ms = 5 s. If the file never appears, the result is an empty
        // string.
        for (int i = 0; i < 500 && !std::filesystem::exists(file); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // The shell creates the file before printf fills it, so its existence alone does not mean
        // the text is there.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    TempDir dir;
    std::filesystem::path opener, previous;
};

TEST_F(OpenerTest, AShellCommandInTheAddressIsOneArgumentAndRunsNothing) {
    ASSERT_TRUE(App::OpenURL("https://h/?a=$(touch x)"));
    // A space has no place in an address: it goes as %20, still one argument.
    EXPECT_EQ(Args(), "1\nhttps://h/?a=$(touch%20x)\n");
    // Means something only after Args, which has waited for the opener to run.
    EXPECT_FALSE(std::filesystem::exists(dir / "x"));
}

// The path with /../ begins with the recordings folder's text but leads out of it, so comparing
// prefixes is not enough.
TEST(OpenableTest, WebMailAndTheRecordingsFolderOnly) {
    TempDir dir;
    std::filesystem::create_directories(dir / "recordings");
    App::SetRecordingsFolder(dir / "recordings");
    const std::string recordings = (dir / "recordings").string();
    struct Case {
        std::string url;
        bool openable;
    };
    const Case cases[] = {
        {"https://example.org/", true},
        {"mailto:?subject=SUBJECT&body=Varnolt%20Game", true},
        {"mailto:", false},
        {"mailto:a@b c", false},
        {recordings, true},
        {recordings + "/run-1.webm", true},
        {recordings + "/../secret", false},
        {dir.path().string(), false},
        {"recordings", false},
        {"market://details?id=x", false},
        {"file://" + recordings, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(App::IsOpenable(c.url), c.openable) << c.url;
    // With no folder set, the same path that was openable above must be refused.
    App::SetRecordingsFolder({});
    EXPECT_FALSE(App::IsOpenable(recordings));
}

}  // namespace
