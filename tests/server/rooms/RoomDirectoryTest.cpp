/*
 * Runs two relays against one private redis-server and checks, with real clients over loopback,
 * that a room hosted on one relay can be listed, joined and kept unique by name from the other.
 * SetUp starts redis first and waits for it, because both relays get its address in their options.
 * Relays and clients are polled on the test's own thread, so a result shows up only after
 * PumpUntil has run. Waiting is bounded by real time, since the relays are given no clock of the
 * test's own.
 */
#include <gtest/gtest.h>

#include <hiredis/hiredis.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "engine/net/RoomClient.h"
#include "server/rooms/RoomRelay.h"

namespace {

using engine::net::RoomClient;

constexpr const char* kRedisServer = "/usr/bin/redis-server";

// A TCP port nobody held a moment ago.
std::uint16_t FreeTcpPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is still zero here, so the system picks a free one and getsockname reads back
    // which.
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    close(fd);
    return ntohs(address.sin_port);
}

/// A redis-server of the test's own on a free port, without persistence.
class RedisServer {
public:
    // The port is chosen before the fork, so the child can pass it on and the parent can build
    // address() from the same number.
    RedisServer() : port_(FreeTcpPort()) {
        pid_ = fork();
        if (pid_ == 0) {
            std::freopen("/dev/null", "w", stdout);
            const auto port = std::to_string(port_);
            execl(kRedisServer, kRedisServer, "--port", port.c_str(), "--bind", "127.0.0.1",
                  "--save", "", "--appendonly", "no", static_cast<char*>(nullptr));
            // Reached only when execl fails. _exit ends the child at once, so it neither runs the
            // parent's exit handlers nor goes on through the tests as a second process.
            _exit(127);
        }
    }
    ~RedisServer() { Stop(); }
    /// True once it answers (bounded: about five seconds of attempts).
    bool WaitReady() const {
        // fork returns long before the server listens, so early refusals are expected; 500 tries
        // with 10 ms between them make the five seconds.
        for (int i = 0; i < 500; ++i) {
            redisContext* context = redisConnect("127.0.0.1", port_);
            // hiredis reports failure either by a null context or by one with err set. The result
            // is read before the context is freed, and a failed context needs freeing too.
            const bool ok = context && !context->err;
            if (context)
                redisFree(context);
            if (ok)
                return true;
            usleep(10000);
        }
        return false;
    }
    // May be called more than once: a test stops redis early and the destructor calls this again.
    // The guard also covers a failed fork, where pid_ is -1 and kill would signal every process it
    // may reach.
    void Stop() {
        if (pid_ <= 0)
            return;
        kill(pid_, SIGKILL);
        // Waits until the process has really gone, so no later step can still reach this server,
        // and leaves no zombie.
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }

private:
    std::uint16_t port_;
    pid_t pid_ = -1;
};

class RoomDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(kRedisServer))
            GTEST_SKIP() << "redis-server is not installed (scripts/setup installs it)";
        redis = std::make_unique<RedisServer>();
        ASSERT_TRUE(redis->WaitReady()) << "redis-server did not start";
        // Both relays get the same redis address, which is what joins them; each takes its own
        // free port, read later through port().
        for (auto* relay : {&east, &west}) {
            server::RelayOptions options;
            options.bind = "127.0.0.1";
            options.port = 0;
            options.redis = redis->address();
            options.directoryTtl = 1;  // seconds; short so a lost relay's rooms go quickly
            // Well below the time to live: with 0.3 against 1, three refreshes fit before an entry
            // would lapse.
            options.directoryRefresh = 0.3;
            *relay = std::make_unique<server::RoomRelay>(options);
            std::string error;
            ASSERT_TRUE((*relay)->Start(error)) << error;
        }
    }

    /// Pumps relays and clients until `done`, for at most `seconds` of real time.
    bool PumpUntil(const std::function<bool()>& done, double seconds = 5) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // The condition is tested before the deadline, so a result that arrives in the last round
        // still counts.
        while (!done()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            for (auto* relay : {&east, &west})
                if (*relay)
                    (*relay)->Poll(1);
            for (auto& client : clients)
                client->Poll(0);
        }
        return true;
    }
    // The reference stays good while more clients are added, because the vector holds pointers and
    // only those move.
    RoomClient& InLobby(server::RoomRelay& relay, const std::string& name) {
        clients.push_back(std::make_unique<RoomClient>());
        auto& client = *clients.back();
        EXPECT_TRUE(client.Connect("127.0.0.1", relay.port(), "v1.0", name));
        EXPECT_TRUE(PumpUntil([&] { return client.inLobby(); }));
        return client;
    }
    RoomClient& Host(server::RoomRelay& relay, const std::string& name, const std::string& room) {
        auto& client = InLobby(relay, name);
        client.CreateRoom(room, 2);
        EXPECT_TRUE(PumpUntil([&] { return client.inRoom(); }));
        return client;
    }

    // Members are destroyed in reverse order, so the clients go first, then the relays, and redis
    // last.
    std::unique_ptr<RedisServer> redis;
    std::unique_ptr<server::RoomRelay> east, west;
    std::vector<std::unique_ptr<RoomClient>> clients;
};

TEST_F(RoomDirectoryTest, TheLobbyListsEveryRelayAndAJoinByNameCrossesUnseen) {
    auto& ann = Host(*east, "Ann", "Far");
    auto& bo = InLobby(*west, "Bo");
    ASSERT_EQ(bo.roomList().size(), 1u);
    EXPECT_EQ(bo.roomList()[0].name, "Far");
    int lobbies = 0, disconnects = 0, joins = 0;
    // Set only once Bo is in the lobby, so his first arrival there is not counted and any count
    // comes from the move.
    bo.onConnectedToLobby = [&] { ++lobbies; };
    bo.onDisconnected = [&] { ++disconnects; };
    bo.onJoinedRoom = [&] { ++joins; };
    bo.JoinRoom("Far");
    ASSERT_TRUE(PumpUntil([&] { return bo.inRoom() && ann.actors().size() == 2; }));
    EXPECT_EQ(bo.roomName(), "Far");
    EXPECT_EQ(bo.masterActor(), ann.actorNumber());
    EXPECT_EQ(joins, 1);
    EXPECT_EQ(lobbies, 0) << "the move to the other relay showed";
    EXPECT_EQ(disconnects, 0) << "the move to the other relay showed";
    // Bo's connection itself has moved: the relay he first connected to no longer has a client.
    EXPECT_EQ(west->clientCount(), 0u);
}

TEST_F(RoomDirectoryTest, ARandomJoinFindsARoomOnAnotherRelay) {
    auto& ann = Host(*east, "Ann", "");
    auto& bo = InLobby(*west, "Bo");
    bo.JoinRandomRoom();
    ASSERT_TRUE(PumpUntil([&] { return bo.inRoom(); }));
    EXPECT_EQ(bo.roomName(), ann.roomName());
    auto& cy = InLobby(*west, "Cy");
    std::string reason;
    cy.onRandomJoinFailed = [&](const std::string& why) { reason = why; };
    cy.JoinRandomRoom();  // the only room is full, though the directory may not know yet
    ASSERT_TRUE(PumpUntil([&] { return !reason.empty(); }));
    EXPECT_FALSE(cy.inRoom());
}

TEST_F(RoomDirectoryTest, ANameIsUniqueAcrossRelays) {
    Host(*east, "Ann", "Only");
    auto& bo = InLobby(*west, "Bo");
    std::string reason;
    bo.onCreateFailed = [&](const std::string& why) { reason = why; };
    bo.CreateRoom("Only", 2);
    ASSERT_TRUE(PumpUntil([&] { return !reason.empty(); }));
    EXPECT_EQ(reason, "a room of that name exists");
}

TEST_F(RoomDirectoryTest, ALostRelaysRoomsLeaveTheDirectoryWithinTheTimeToLive) {
    Host(*east, "Ann", "Doomed");
    auto& bo = InLobby(*west, "Bo");
    ASSERT_EQ(bo.roomList().size(), 1u);
    // Ann was added first, so this removes her client. Bo's reference survives, since only the
    // pointer to him shifts.
    clients.erase(clients.begin());
    east.reset();  // gone without a word, as a killed process
    ASSERT_TRUE(PumpUntil(
        [&] {
            // The list has to be asked for again each round; the polls after it give the answer
            // time to arrive before the list is checked.
            bo.RequestRoomList();
            for (int i = 0; i < 20; ++i) {
                west->Poll(1);
                bo.Poll(0);
            }
            return bo.roomList().empty();
        },
        5));
    bo.CreateRoom("Doomed", 2);
    EXPECT_TRUE(PumpUntil([&] { return bo.inRoom(); })) << "the lost relay's name stayed taken";
}

TEST_F(RoomDirectoryTest, WithRedisGoneLocalRoomsAreStillServed) {
    // Stopped after both relays have started, so this covers losing redis while running, not
    // starting without it.
    redis->Stop();
    auto& ann = Host(*east, "Ann", "Local");
    auto& bo = InLobby(*east, "Bo");
    ASSERT_EQ(bo.roomList().size(), 1u);
    bo.JoinRoom("Local");
    ASSERT_TRUE(PumpUntil([&] { return bo.inRoom() && ann.actors().size() == 2; }));
    // Cy is on the other relay, which has no way to learn of the room now, so he must get an
    // ordinary refusal rather than wait without an answer.
    auto& cy = InLobby(*west, "Cy");
    std::string reason;
    cy.onJoinFailed = [&](const std::string& why) { reason = why; };
    cy.JoinRoom("Local");
    ASSERT_TRUE(PumpUntil([&] { return !reason.empty(); }));
    EXPECT_EQ(reason, "no room of that name");
}

}  // namespace
