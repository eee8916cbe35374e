/*
 * Feeds ParseServerAddress a table of texts and expects either the host and port around the colon
 * or no value at all.
 */
#include <gtest/gtest.h>

#include "engine/net/protocol/ServerAddress.h"

namespace {

using engine::net::ParseServerAddress;

TEST(ServerAddress, HostAndPortAreReadOrRefused) {
    struct Case {
        const char* text;
        bool ok;
        const char* host;
        int port;
    };
    // Ports 1 and 65535 pass, 0 and 65536 do not. The port must be digits to its end, so 77a is
    // not read as 77.
    const Case cases[] = {
        {"127.0.0.1:7777", true, "127.0.0.1", 7777},
        {"rooms.example-relay_1:1", true, "rooms.example-relay_1", 1},
        {"localhost:65535", true, "localhost", 65535},
        {"localhost:65536", false, "", 0},
        {"localhost:0", false, "", 0},
        {"localhost:", false, "", 0},
        {":7777", false, "", 0},
        {"localhost", false, "", 0},
        {"localhost:77a", false, "", 0},
        {"localhost:-1", false, "", 0},
        {"local host:7777", false, "", 0},
        {"host;rm:7777", false, "", 0},
        {"", false, "", 0},
    };
    for (const auto& c : cases) {
        const auto address = ParseServerAddress(c.text);
        // Stops on a mismatch; the host and port columns of refused cases are placeholders and are
        // not compared.
        ASSERT_EQ(address.has_value(), c.ok) << c.text;
        if (address) {
            EXPECT_EQ(address->host, c.host);
            EXPECT_EQ(address->port, c.port);
        }
    }
}

}  // namespace
