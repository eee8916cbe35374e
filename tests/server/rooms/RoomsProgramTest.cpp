/*
 * Runs the varnolt-rooms binary in a child process and judges it from outside: by how a RoomClient
 * fares against it over loopback, by its exit code and by the text it leaves on stderr. A
 * connecting test picks a port, starts the relay on it, polls the client by hand until its state
 * changes, then stops the relay and only afterwards reads the log. The temporary directory is
 * declared before the relay, so it outlives the process writing into it.
 */
#include <gtest/gtest.h>

#include <enet/enet.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "engine/net/RoomClient.h"
#include "support/TempDir.h"

namespace {

const std::string kProgram = std::string(VARNOLT_BIN_DIR) + "/varnolt-rooms";

// A UDP port nobody held a moment ago.
std::uint16_t FreePort() {
    enet_initialize();
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    // Port 0 lets the system choose; ENet writes the port it really bound back into host->address,
    // which is read before the host is destroyed. Destroying it frees the port for the relay.
    address.port = 0;
    ENetHost* host = enet_host_create(&address, 1, 1, 0, 0);
    const auto port = host->address.port;
    enet_host_destroy(host);
    return port;
}

/// varnolt-rooms in a child process, its stderr in a file.
class RelayProcess {
public:
    RelayProcess(std::vector<std::string> args, const std::filesystem::path& log) {
        // The program path goes in front as argv[0]. The vector is taken by value because execv
        // wants mutable char pointers into its strings.
        args.insert(args.begin(), kProgram);
        pid_ = fork();
        if (pid_ == 0) {
            std::freopen(log.c_str(), "w", stderr);
            std::vector<char*> argv;
            for (auto& arg : args)
                argv.push_back(arg.data());
            argv.push_back(nullptr);
            setenv("VARNOLT_LOG", "info", 1);
            execv(argv[0], argv.data());
            // Reached only when execv fails. 127 differs from the 0 and 2 the tests expect, so a
            // missing binary cannot pass for either.
            _exit(127);
        }
    }
    ~RelayProcess() {
        // Covers a test that left early on a failed ASSERT. After a Wait() the pid may belong to
        // another process, so it must not be signalled again.
        if (pid_ > 0 && !waited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    /// Sends SIGTERM and returns the exit code (-1 when it did not exit normally).
    int Stop() {
        kill(pid_, SIGTERM);
        return Wait();
    }
    int Wait() {
        int status = 0;
        waitpid(pid_, &status, 0);
        waited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
    bool waited_ = false;
};

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Polls the client until it is in the lobby or disconnected (bounded by ENet's own timeouts).
engine::net::RoomClient::Status Settle(engine::net::RoomClient& client) {
    using Status = engine::net::RoomClient::Status;
    // 20000 rounds of at least 1 ms each give the client 20 seconds or more.
    for (int i = 0; i < 20000 && client.status() == Status::connecting; ++i) {
        client.Poll(0);
        usleep(1000);
    }
    return client.status();
}

TEST(RoomsProgram, ServesTheGameVersionAndStopsCleanlyOnSigterm) {
    TempDir dir;
    const auto port = FreePort();
    RelayProcess relay({"--bind", "127.0.0.1", "--port", std::to_string(port)}, dir / "relay.log");
    engine::net::RoomClient client;
    ASSERT_TRUE(client.Connect("127.0.0.1", port, "v1.0", "Ann"));
    // The relay may still be starting: the client's connection attempt retries meanwhile.
    EXPECT_EQ(Settle(client), engine::net::RoomClient::Status::lobby);
    client.CreateRoom("Fast lane", 2);
    for (int i = 0; i < 5000 && !client.inRoom(); ++i) {
        client.Poll(0);
        usleep(1000);
    }
    EXPECT_TRUE(client.inRoom());
    EXPECT_EQ(relay.Stop(), 0);
    // Stop() has waited for the exit, so the log is complete here.
    const auto log = ReadAll(dir / "relay.log");
    EXPECT_NE(log.find("listening on 127.0.0.1:" + std::to_string(port)), std::string::npos) << log;
    EXPECT_NE(log.find("Ann created room Fast lane"), std::string::npos) << log;
    EXPECT_NE(log.find("stopped"), std::string::npos) << log;
}

TEST(RoomsProgram, AnotherServedVersionRefusesTheGameWithTheReasonInTheLog) {
    TempDir dir;
    const auto port = FreePort();
    RelayProcess relay({"--bind", "127.0.0.1", "--port", std::to_string(port), "--versions", "v2.0"},
                       dir / "relay.log");
    engine::net::RoomClient client;
    ASSERT_TRUE(client.Connect("127.0.0.1", port, "v1.0", "Ann"));
    EXPECT_EQ(Settle(client), engine::net::RoomClient::Status::disconnected);
    EXPECT_NE(client.refusedReason().find("v1.0 is not served here"), std::string::npos)
        << client.refusedReason();
    EXPECT_EQ(relay.Stop(), 0);
    const auto log = ReadAll(dir / "relay.log");
    EXPECT_NE(log.find("refused Ann: game version v1.0"), std::string::npos) << log;
}

TEST(RoomsProgram, BadOptionValuesExitWithTwo) {
    TempDir dir;
    for (const char* value : {"--port=abc", "--port=70000", "--max-clients=0", "--max-rooms=-1",
                              "--no-such-option", "--redis=localhost", "--public-address=a:b"}) {
        RelayProcess relay({value}, dir / "relay.log");
        // No signal is sent: the program has to give up by itself, or this call blocks.
        EXPECT_EQ(relay.Wait(), 2) << value;
    }
}

}  // namespace
