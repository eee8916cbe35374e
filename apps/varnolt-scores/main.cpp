// varnolt-scores: the game's score server.
#include <CLI/CLI.hpp>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <pthread.h>
#include <thread>

#include "engine/platform/AssetLocator.h"
#include "server/scores/DailyPool.h"
#include "server/scores/ScoreServer.h"
#include "server/scores/ScoreStore.h"

namespace {

using server::scores::DailyPool;
using server::scores::ScoreServer;

// The one list behind both the mask set in main and the wait in WatchSignals. sigtimedwait only
// works reliably on blocked signals, so the two sets have to stay the same.
sigset_t HandledSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGHUP);
    return signals;
}

// Runs on its own thread: SIGTERM/SIGINT stop the server gently, SIGHUP re-reads the pool.
// The log is flushed about once a second, so request lines cost no write each.
void WatchSignals(ScoreServer& server, const std::string& poolPath, const std::atomic<bool>& done) {
    const sigset_t signals = HandledSignals();
    const timespec second{1, 0};
    while (!done) {
        // Gives -1 when a second passes without a signal. That matches no branch below, so the
        // loop just flushes the log and looks at done again.
        const int signal = sigtimedwait(&signals, nullptr, &second);
        std::fflush(stderr);
        if (signal == SIGTERM || signal == SIGINT) {
            std::fprintf(stderr, "event=stopping\n");
            server.Stop();
            return;
        }
        if (signal == SIGHUP) {
            try {
                // Load throws before SetPool is reached, so a file that cannot be read leaves the
                // server on the pool it already has.
                server.SetPool(DailyPool::Load(poolPath));
                std::fprintf(stderr, "event=pool-reloaded\n");
            } catch (const std::exception& error) {
                std::fprintf(stderr, "event=pool-refused keeping=old error=\"%s\"\n", error.what());
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"varnolt-scores: scores, rankings and daily missions for Varnolt Run"};
    server::scores::ScoreServerOptions options;
    std::string db = "scores.db";
    std::string poolPath;
    cli.add_option("--port", options.port, "port to listen on; 0 picks a free one (printed)")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    cli.add_option("--bind", options.bind, "address to listen on")->capture_default_str();
    cli.add_option("--threads", options.threads, "worker threads (each open connection holds one)")
        ->check(CLI::Range(1, 1024))
        ->capture_default_str();
    cli.add_option("--rate", options.rate, "requests per second allowed per address; 0 = no limit")
        ->check(CLI::Range(0.0, 1e9))
        ->capture_default_str();
    cli.add_option("--trusted-proxy", options.trustedProxy,
                   "address of the proxy whose X-Forwarded-For names the client");
    cli.add_option("--db", db, "SQLite file, or postgresql://… for a shared PostgreSQL store")
        ->capture_default_str();
    cli.add_option("--pool", poolPath,
                   "JSON file of the missions and challenges handed out (default: pool.json in "
                   "the assets folder)");
    // Returns from main by itself on --help or a bad option, with the status CLI11 chooses.
    CLI11_PARSE(cli, argc, argv);
    if (poolPath.empty()) {
        // Found like every other asset: the VARNOLT_ASSETS folder, ../share/varnolt beside the
        // program, then the checkout's assets.
        const engine::AssetSearch assets = engine::AssetLocator::Search(engine::AssetLocator::ProcessPlaces());
        if (!assets.ok()) {
            std::fprintf(stderr, "varnolt-scores: no pool given and %s\n", assets.error.c_str());
            return 2;
        }
        poolPath = (assets.folder / "pool.json").string();
    }

    // Blocked before any thread starts, so only the watcher ever receives them.
    const sigset_t signals = HandledSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // Writing to a connection the other side has closed then fails with an error instead of ending
    // the process.
    std::signal(SIGPIPE, SIG_IGN);
    // Static because stderr keeps using the buffer until the process has exited. With 65536 bytes
    // and full buffering, text appears only when the buffer fills or someone flushes, hence the
    // explicit flushes here and in WatchSignals.
    static char logBuffer[1 << 16];
    std::setvbuf(stderr, logBuffer, _IOFBF, sizeof logBuffer);

    try {
        DailyPool pool = DailyPool::Load(poolPath);
        // Declared before the server, which is handed a reference to it, so it is destroyed after
        // the server.
        auto store = server::scores::ScoreStore::Open(db);
        ScoreServer server(*store, std::move(pool), options);
        // With --port 0 this is the port really taken, so the line printed next is how a caller
        // learns it. The flush gets it out even when stdout is a pipe.
        const int port = server.Bind();
        std::printf("varnolt-scores listening on http://%s:%d/\n", options.bind.c_str(), port);
        std::fflush(stdout);
        std::atomic<bool> done{false};
        std::thread watcher([&] { WatchSignals(server, poolPath, done); });
        server.Serve();
        // Needed when Serve returns without a signal: the watcher sees the flag after its current
        // wait, within about a second, and the join can finish.
        done = true;
        watcher.join();
        std::fprintf(stderr, "event=stopped\n");
        std::fflush(stderr);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "varnolt-scores: %s\n", error.what());
        std::fflush(stderr);
        return 1;
    }
    return 0;
}
