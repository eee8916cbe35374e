/*
 * Plays a whole online race between two real processes of the program, joined by a relay that runs
 * on a thread of the test. Each process gets its own data folder and writes a state dump on exit.
 * The test then compares exit codes, printed race results and dumped counters from both sides.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <future>
#include <thread>

#include <nlohmann/json.hpp>

#include "server/rooms/RoomRelay.h"
#include "support/Shell.h"
#include "support/TempDir.h"

namespace {

// A file that cannot be opened gives a null value and malformed text gives a discarded one, since
// the parser is told not to throw.
nlohmann::json ReadDump(const std::filesystem::path& file) {
    std::ifstream in(file);
    return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
}

bool Active(const nlohmann::json& dump, const std::string& name) {
    const auto& active = dump["active"];
    return active.is_array() && std::find(active.begin(), active.end(), name) != active.end();
}

// Two programs race through a relay: one with the built-in player, one that taps online and
// never steers, so it crashes first and loses.
TEST(TwoPrograms, TheOneWhoCrashesLosesAndEachSeesTheOthersRun) {
    server::RelayOptions options;
    options.bind = "127.0.0.1";
    // Port 0 lets the system pick a free port; relay.port() reports it once Start has succeeded.
    options.port = 0;
    server::RoomRelay relay(options);
    std::string error;
    ASSERT_TRUE(relay.Start(error)) << error;
    std::atomic<bool> stop{false};
    std::thread relayThread([&] { relay.Run(stop); });

    TempDir dir;
    const std::string common = std::string(VARNOLT_BIN_DIR) +
                               "/varnolt --headless --realtime --seconds 45 --room-server 127.0.0.1:" +
                               std::to_string(relay.port());
    const std::string winner = common + " --data-dir " + (dir / "A").string() +
                               " --autoplay=online --dump-state " + (dir / "a.json").string() + " 2>&1";
    const std::string loser = common + " --data-dir " + (dir / "B").string() + " --input " +
                              VARNOLT_SOURCE + "/tests/fixtures/input/online-crash.txt --dump-state " +
                              (dir / "b.json").string() + " 2>&1";
    // Both must run at the same time, as they race each other; running one after the other would
    // leave the first without an opponent.
    auto a = std::async(std::launch::async, [&] { return Shell(winner); });
    auto b = std::async(std::launch::async, [&] { return Shell(loser); });
    const ShellRun ranA = a.get(), ranB = b.get();
    // The relay stops once both programs have ended, and its thread is joined before the first
    // ASSERT below: an early return with a joinable thread would terminate the test program.
    stop = true;
    relayThread.join();

    ASSERT_EQ(ranA.exitCode, 0) << ranA.output;
    ASSERT_EQ(ranB.exitCode, 0) << ranB.output;
    EXPECT_NE(ranA.output.find("race=win"), std::string::npos) << ranA.output;
    EXPECT_NE(ranB.output.find("race=lose"), std::string::npos) << ranB.output;
    for (const auto* out : {&ranA.output, &ranB.output}) {
        // The trailing space makes this match a count of exactly zero; the next line makes sure
        // the field was printed at all.
        EXPECT_EQ(out->find("viewShown=0 "), std::string::npos) << *out;
        EXPECT_NE(out->find("viewShown="), std::string::npos) << *out;
    }
    const auto dumpA = ReadDump(dir / "a.json"), dumpB = ReadDump(dir / "b.json");
    EXPECT_EQ(dumpA["modules"]["winNow"], 1);
    EXPECT_EQ(dumpA["modules"]["totalWin"], 1);
    EXPECT_EQ(dumpB["modules"]["loseNow"], 1);
    EXPECT_EQ(dumpB["modules"]["winNow"], 0);
    EXPECT_TRUE(Active(dumpA, "MessageResultOnline")) << dumpA["active"];
    EXPECT_TRUE(Active(dumpB, "MessageResultOnline")) << dumpB["active"];
}

}  // namespace
