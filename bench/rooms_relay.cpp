// The room relay on loopback: how fast rooms are made and joined, and how many streaming rooms
// one relay thread carries (streams at 20 ticks a second plus a 2-KB view frame at 10 Hz) with
// the latency from the sender's write to the receiver's read.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include <pthread.h>
#include <signal.h>
#include <time.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/net/RoomClient.h"
#include "server/rooms/RoomRelay.h"

namespace {

using engine::net::RoomClient;
using Clock = std::chrono::steady_clock;

// Counted from the steady clock's own epoch, so only differences mean anything. Deadlines and
// RoomClient::Poll share this time base.
double Seconds() { return std::chrono::duration<double>(Clock::now().time_since_epoch()).count(); }

/// A relay on its own thread, as in production: one core for all rooms.
struct RelayThread {
    // Start runs on the calling thread, so a failure throws before any thread exists, and the port
    // can be read as soon as the constructor returns.
    explicit RelayThread(std::size_t maxClients, std::string redis = {}) {
        server::RelayOptions options;
        options.bind = "127.0.0.1";
        // Port 0 lets the system pick a free port; the benchmarks read the real one back through
        // port().
        options.port = 0;
        options.maxClients = maxClients;
        options.maxRooms = maxClients;
        options.connectionsPerAddress = maxClients;
        options.redis = std::move(redis);
        // The bench measures the relay's capacity, not its per-client limits.
        options.messagesPerSecond = 1e9;
        options.messageBurst = 1e9;
        engine::Log::SetLevel(engine::Log::Level::warning);
        relay = std::make_unique<server::RoomRelay>(options);
        std::string error;
        if (!relay->Start(error))
            throw std::runtime_error(error);
        // The lambda holds this, so the struct has to stay where it is while the thread runs.
        thread = std::thread([this] { relay->Run(stop); });
    }
    /// Seconds of CPU the relay thread has used.
    double CpuSeconds() {
        clockid_t clock;
        timespec spent{};
        // Reads the relay thread's clock from the caller's thread. The value is a running total,
        // so a caller subtracts two readings; a failed call gives 0.
        if (pthread_getcpuclockid(thread.native_handle(), &clock) != 0 ||
            clock_gettime(clock, &spent) != 0)
            return 0;
        return double(spent.tv_sec) + double(spent.tv_nsec) / 1e9;
    }
    // The join must finish before the members go: the loop still uses relay and stop, and
    // destroying a joinable std::thread ends the program.
    ~RelayThread() {
        stop = true;
        thread.join();
    }
    std::unique_ptr<server::RoomRelay> relay;
    std::atomic<bool> stop{false};
    std::thread thread;
};

// Tests the condition before polling, so one that already holds returns at once. Each round polls
// every client on the calling thread without sleeping; pass both sides of an exchange, or the one
// left out makes no progress. Returns false once the timeout has passed.
template <class Pred>
bool PollUntil(std::vector<std::unique_ptr<RoomClient>>& clients, Pred done, double timeout = 20) {
    const double end = Seconds() + timeout;
    while (!done()) {
        if (Seconds() > end)
            return false;
        for (auto& client : clients)
            client->Poll(Seconds());
    }
    return true;
}

// Starts all connections first and then waits for them together. The clients are held by pointer,
// so references to them stay valid when the vector grows or is returned.
std::vector<std::unique_ptr<RoomClient>> ConnectClients(std::uint16_t port, std::size_t count) {
    std::vector<std::unique_ptr<RoomClient>> clients;
    for (std::size_t i = 0; i < count; ++i) {
        clients.push_back(std::make_unique<RoomClient>());
        clients.back()->Connect("127.0.0.1", port, "v1.0", "p" + std::to_string(i));
    }
    PollUntil(clients, [&] {
        return std::all_of(clients.begin(), clients.end(), [](auto& c) { return c->inLobby(); });
    });
    return clients;
}

// One iteration is a full cycle of create, join and leave under a fresh name. It ends with both
// clients back in the lobby, the state the next CreateRoom starts from.
void RoomsCreatedAndJoined(benchmark::State& state) {
    RelayThread relay(64);
    auto clients = ConnectClients(relay.relay->port(), 2);
    auto& host = *clients[0];
    auto& guest = *clients[1];
    std::int64_t serial = 0;
    for (auto _ : state) {
        const auto name = "r" + std::to_string(++serial);
        host.CreateRoom(name, 2);
        PollUntil(clients, [&] { return host.inRoom(); });
        guest.JoinRoom(name);
        // Waits for the host's view too: the join counts as done only when the host lists both
        // actors.
        PollUntil(clients, [&] { return guest.inRoom() && host.actors().size() == 2; });
        host.LeaveRoom();
        guest.LeaveRoom();
        PollUntil(clients, [&] { return host.inLobby() && guest.inLobby(); });
    }
    state.counters["rooms/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(RoomsCreatedAndJoined)->UseRealTime()->Unit(benchmark::kMicrosecond);

/// A redis-server of the bench's own on a free port, stopped at the end.
struct RedisProcess {
    explicit RedisProcess(std::uint16_t port) {
        pid = fork();
        if (pid == 0) {
            // Keeps the server's output out of the benchmark report.
            std::freopen("/dev/null", "w", stdout);
            const auto text = std::to_string(port);
            execl("/usr/bin/redis-server", "redis-server", "--port", text.c_str(), "--bind",
                  "127.0.0.1", "--save", "", "--appendonly", "no", static_cast<char*>(nullptr));
            // Reached only if execl fails. _exit leaves without running the exit handlers or
            // flushing the buffers copied from the parent.
            _exit(127);
        }
    }
    ~RedisProcess() {
        kill(pid, SIGKILL);
        // Collects the killed child so that it does not linger as a zombie.
        waitpid(pid, nullptr, 0);
    }
    pid_t pid;
};

// A join by name on one relay for a room another holds: the redirect and the reconnect.
void JoinThroughASecondRelay(benchmark::State& state) {
    if (!std::filesystem::exists("/usr/bin/redis-server")) {
        state.SkipWithError("redis-server is not installed");
        return;
    }
    // Derived from the process id and always within 20000 to 39999: pid 45123 gives 20000 + 5123 =
    // 25123.
    const std::uint16_t redisPort = 20000 + getpid() % 20000;
    RedisProcess redis(redisPort);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // let it open its port
    const auto redisAddress = "127.0.0.1:" + std::to_string(redisPort);
    // Both relays share one Redis, which is how they can learn of each other's rooms. They are
    // declared after it, so they stop before it is killed.
    RelayThread east(64, redisAddress), west(64, redisAddress);
    auto clients = ConnectClients(east.relay->port(), 1);
    auto& host = *clients[0];
    clients.push_back(std::make_unique<RoomClient>());
    auto& guest = *clients[1];
    std::int64_t serial = 0;
    for (auto _ : state) {
        const auto name = "far" + std::to_string(++serial);
        host.CreateRoom(name, 2);
        PollUntil(clients, [&] { return host.inRoom(); });
        // The host stays on east while the guest starts anew on west each time, because the join
        // may have moved it and the last iteration disconnected it.
        guest.Connect("127.0.0.1", west.relay->port(), "v1.0", "guest");
        PollUntil(clients, [&] { return guest.inLobby(); });
        guest.JoinRoom(name);
        if (!PollUntil(clients, [&] { return guest.inRoom() && host.actors().size() == 2; })) {
            state.SkipWithError("the join never crossed to the other relay");
            return;
        }
        guest.Disconnect();
        host.LeaveRoom();
        // Only the host is awaited here, since the guest has already disconnected.
        PollUntil(clients, [&] { return host.inLobby(); });
    }
    state.counters["joins/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(JoinThroughASecondRelay)->UseRealTime()->Unit(benchmark::kMicrosecond);

constexpr std::size_t kFrameBytes = 2048;
constexpr std::size_t kStateBytes = 48;
constexpr int kClientThreads = 4;

// Every item starts with the sender's clock in nanoseconds.
std::string Stamped(std::size_t size) {
    std::string item(size, 'v');
    const std::int64_t now = Clock::now().time_since_epoch().count();
    // Copied bytewise because the string's data need not be aligned for a 64-bit integer. The size
    // must be at least 8. Sender and receiver share one process and clock, so the stamps compare
    // directly.
    std::memcpy(item.data(), &now, sizeof now);
    return item;
}

void StreamingRooms(benchmark::State& state) {
    const auto rooms = static_cast<std::size_t>(state.range(0));
    // Two clients per room and 8 to spare: 100 rooms allow 208.
    RelayThread relay(rooms * 2 + 8);
    auto clients = ConnectClients(relay.relay->port(), rooms * 2);
    for (std::size_t r = 0; r < rooms; ++r) {
        auto& host = *clients[2 * r];
        host.CreateRoom("room" + std::to_string(r), 2);
        // The room must exist before its guest asks for it; the joins themselves are awaited
        // together below.
        PollUntil(clients, [&] { return host.inRoom(); });
        clients[2 * r + 1]->JoinRoom(host.roomName());
    }
    PollUntil(clients, [&] {
        return std::all_of(clients.begin(), clients.end(), [](auto& c) { return c->inRoom(); });
    });
    // One vector per client thread, so the callbacks need no lock: client 6 writes to vector 6 % 4
    // = 2, and thread 2 is the one that polls clients 2, 6, 10 and so on.
    std::vector<std::vector<double>> latencies(kClientThreads);
    std::atomic<std::int64_t> received{0};
    std::atomic<bool> measuring{false};
    for (std::size_t i = 0; i < clients.size(); ++i) {
        auto& client = *clients[i];
        const auto view = client.Instantiate(i % 2 ? "PreSyncClient" : "PreSyncServer");
        auto tick = std::make_shared<int>(0);
        client.SetStreamWriter(view, [tick](std::vector<std::string>& items) {
            items.push_back(Stamped(kStateBytes));
            // Even ticks add the large frame, so a client sends 48 and 2,096 bytes in turn, 1,072
            // a tick on average.
            if ((*tick)++ % 2 == 0)
                items.push_back(Stamped(kFrameBytes));
        });
        auto& mine = latencies[i % kClientThreads];
        client.onStream = [&mine, &received, &measuring](std::int32_t, std::int32_t,
                                                          const std::vector<std::string>& items) {
            if (!measuring)
                return;
            const std::int64_t now = Clock::now().time_since_epoch().count();
            // Counts stream calls, whereas the latencies below are taken per item, in
            // milliseconds.
            ++received;
            for (const auto& item : items) {
                std::int64_t sent = 0;
                std::memcpy(&sent, item.data(), sizeof sent);
                mine.push_back(double(now - sent) / 1e6);
            }
        };
    }
    const double seconds = 3;
    for (auto _ : state) {
        std::atomic<bool> done{false};
        std::vector<std::thread> threads;
        // The stride gives each client to exactly one thread, matching the choice of latency
        // vector above.
        for (int t = 0; t < kClientThreads; ++t)
            threads.emplace_back([&, t] {
                while (!done)
                    for (std::size_t i = t; i < clients.size(); i += kClientThreads)
                        clients[i]->Poll(Seconds());
            });
        std::this_thread::sleep_for(std::chrono::milliseconds(500));  // warm-up
        const auto before = relay.relay->relayedCount();
        const double cpuBefore = relay.CpuSeconds();
        measuring = true;
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        measuring = false;
        const double relayCpu = relay.CpuSeconds() - cpuBefore;
        const auto relayed = relay.relay->relayedCount() - before;
        // The threads have to be joined before the latencies are merged, as they write to them
        // without a lock.
        done = true;
        for (auto& thread : threads)
            thread.join();
        std::vector<double> all;
        for (auto& part : latencies)
            all.insert(all.end(), part.begin(), part.end());
        std::sort(all.begin(), all.end());
        // Rounds down to an existing element: four latencies at q = 0.5 give index 1.
        const auto at = [&](double q) { return all.empty() ? 0.0 : all[std::size_t(q * (all.size() - 1))]; };
        state.counters["relayed/s"] = double(relayed) / seconds;
        state.counters["received/s"] = double(received) / seconds;
        state.counters["median_ms"] = at(0.5);
        state.counters["p99_ms"] = at(0.99);
        // 100 means one core fully used; 1.5 s of CPU over the 3 s gives 50.
        state.counters["relay_core_%"] = 100 * relayCpu / seconds;
    }
}
// A single iteration matters: received and latencies are not cleared inside the loop, so a second
// pass would add to the first one's totals.
BENCHMARK(StreamingRooms)->Arg(100)->Arg(500)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
