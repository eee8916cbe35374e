#include <gtest/gtest.h>

#include <string>

#include "engine/platform/App.h"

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
    EXPECT_FALSE(App::OpenURL("ftp://example.org", "true"));
    EXPECT_FALSE(App::OpenURL("https://example.org", "/nowhere/no-such-opener"));
}

}  // namespace
