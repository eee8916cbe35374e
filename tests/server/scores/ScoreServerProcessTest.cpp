/*
 * Runs the varnolt-scores program as a child process and talks to it over HTTP on loopback, as the
 * game would. ServerProcess starts the program, learns its port from the first line on stdout and
 * keeps its stderr in a log file that the tests search. The typed tests repeat against SQLite and
 * PostgreSQL, each with a fresh backend and server; the option tests use SQLite and pass extra
 * arguments. Several tests depend on order: wait for the process or for a log event first, and
 * only then look at the database, the log or the new answers.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ChildProcess.h"
#include "StoreBackends.h"
#include "game/online/protocol/ChallengeString.h"
#include "game/online/protocol/MissionString.h"
#include "server/scores/DailyPool.h"

namespace {

namespace fs = std::filesystem;

const std::string kPost = "/PostScoreZQ.php";
const std::string kCountry = "/GetScoreCountryZQ.php";
const std::string kRace = "/GetDataMultiplayerZQ.php";
const std::string kWorld = "/GetScoreZQ.php";
const std::string kForm = "application/x-www-form-urlencoded";

// The values go into the form body without any escaping, so a test can pass percent sequences such
// as %3B in the name and have the server decode them.
std::string PlayerPost(const std::string& device, const std::string& name, int score, int win = 0,
                       const std::string& country = "FR") {
    return "table=useKorlap&idUser=" + device + "&name=" + name + "&avatar=Null&score=" + std::to_string(score) +
           "&country=" + country + "&win=" + std::to_string(win) + "&lose=0&fail=0";
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The real server program on a free loopback port.
class ServerProcess {
public:
    // The process id and a running counter make the log name unique, both among servers of one
    // test and among test programs running side by side.
    ServerProcess(const std::string& db, std::vector<std::string> extra = {})
        : errorFile(fs::temp_directory_path() / ("varnolt-scores-" + std::to_string(getpid()) + "-" +
                                                  std::to_string(counter++) + ".log")) {
        std::vector<std::string> argv = {std::string(VARNOLT_BIN_DIR) + "/varnolt-scores", "--db", db};
        // Port 0 leaves the choice to the system, so that tests do not collide. A test that brings
        // its own --port keeps it.
        if (std::find(extra.begin(), extra.end(), "--port") == extra.end())
            argv.insert(argv.end(), {"--port", "0"});
        argv.insert(argv.end(), extra.begin(), extra.end());
        child = std::make_unique<tests::ChildProcess>(argv, errorFile.string());
        // Blocks until the program prints a line or closes its stdout, so a port above 0 means the
        // server has announced that it listens. If the program gives up first, no such line comes
        // and port stays 0, which the tests for refused options rely on.
        const std::string line = child->ReadLine();
        // The port is whatever follows the last colon: a line ending in ":41234" gives 41234.
        const std::size_t colon = line.rfind(':');
        if (line.find("listening on") != std::string::npos && colon != std::string::npos)
            port = std::stoi(line.substr(colon + 1));
    }
    // The child member is destroyed only after this body, so the program may still be running when
    // its log is removed. On POSIX it can go on writing to the open file. The error_code overload
    // keeps a failed removal from throwing out of a destructor.
    ~ServerProcess() {
        std::error_code ignored;
        fs::remove(errorFile, ignored);
    }

    httplib::Result Post(const std::string& script, const std::string& body) {
        // A new client for each call, so every request made this way comes over its own
        // connection.
        httplib::Client client("127.0.0.1", port);
        return client.Post(script.c_str(), body, kForm.c_str());
    }
    std::string Body(const std::string& script, const std::string& body) {
        auto result = Post(script, body);
        // The marker keeps a failed connection apart from an answer with an empty body.
        return result ? result->body : "<no answer>";
    }
    int Status(const std::string& script, const std::string& body) {
        auto result = Post(script, body);
        return result ? result->status : -1;
    }
    std::string Log() const { return ReadFile(errorFile.string()); }

    std::unique_ptr<tests::ChildProcess> child;
    int port = 0;
    fs::path errorFile;
    static inline int counter = 0;
};

}  // namespace

template <typename Backend>
class ScoreServerProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp also skips the test body, so the body never meets a null server when
        // the database is unavailable.
        if (const std::string why = backend.Unavailable(); !why.empty())
            GTEST_SKIP() << why;
        server = std::make_unique<ServerProcess>(backend.Where());
        // A fatal failure here keeps the test body from running against port 0, and the log tells
        // why the server did not start.
        ASSERT_GT(server->port, 0) << server->Log();
    }
    Backend backend;
    std::unique_ptr<ServerProcess> server;
};

using Backends = ::testing::Types<tests::SqliteBackend, tests::PostgresBackend>;
TYPED_TEST_SUITE(ScoreServerProcessTest, Backends);

TYPED_TEST(ScoreServerProcessTest, PostsAndListsAnswerAsTheGameReadsThem) {
    // The fixture is a dependent base class in a typed test, so its members are found only through
    // this->.
    auto& server = *this->server;
    // A list without rows is answered with the word null, not with an empty body.
    EXPECT_EQ(server.Body(kCountry, "table=useKorlap&limit=30&country=FR"), "null");
    EXPECT_EQ(server.Body(kRace, "table=useKorlap&limit=30"), "null");
    EXPECT_EQ(server.Body(kPost, "table=useKorlap&idUser=0123abcd&name=Ann&avatar=Null&score=5000&country=FR&win=2"
                                 "&lose=1&fail=0"),
              "Done");
    // The same device again with a lower score: the best stays at 5000 while the wins add up, 2 +
    // 1 = 3. The race list shows those wins in the place where the other lists show the score.
    EXPECT_EQ(server.Body(kPost, "table=useKorlap&idUser=0123abcd&name=Ann&avatar=Null&score=100&country=FR&win=1"
                                 "&lose=0&fail=0"),
              "Done");
    EXPECT_EQ(server.Body(kCountry, "table=useKorlap&limit=30&country=FR"), "Ann;Null;5000");
    EXPECT_EQ(server.Body(kRace, "table=useKorlap&limit=30"), "Ann;Null;3");
    EXPECT_EQ(server.Body(kWorld, "table=useKorlap&limit=30"), "Ann;Null;5000");
    // Null as the country selects the list of all countries.
    EXPECT_EQ(server.Body(kCountry, "table=useKorlap&limit=30&country=Null"), "Ann;Null;5000");

    const std::string stored = this->backend.Dump();
    EXPECT_NE(stored.find("Ann"), std::string::npos);
    // The dump must hold the name but not the raw device id. The log may hold neither.
    EXPECT_EQ(stored.find("0123abcd"), std::string::npos) << "the device id must only be kept hashed";
    EXPECT_EQ(server.Log().find("0123abcd"), std::string::npos);
    EXPECT_EQ(server.Log().find("Ann"), std::string::npos);
}

TYPED_TEST(ScoreServerProcessTest, ANewPostShowsInTheNextList) {
    auto& server = *this->server;
    ASSERT_EQ(server.Body(kPost, PlayerPost("d1", "Bo", 10)), "Done");
    // Asking between the two posts matters: an answer remembered from this request would lack Cy
    // in the next one.
    ASSERT_EQ(server.Body(kCountry, "table=useKorlap&limit=30&country=FR"), "Bo;Null;10");
    ASSERT_EQ(server.Body(kPost, PlayerPost("d2", "Cy", 20)), "Done");
    EXPECT_EQ(server.Body(kCountry, "table=useKorlap&limit=30&country=FR"), "Cy;Null;20\nBo;Null;10");
}

TYPED_TEST(ScoreServerProcessTest, APlayerWhoMovesLeavesTheOldCountrysList) {
    auto& server = *this->server;
    ASSERT_EQ(server.Body(kPost, PlayerPost("d1", "Bo", 10, 0, "FR")), "Done");
    ASSERT_EQ(server.Body(kPost, PlayerPost("d2", "Cy", 20, 0, "DE")), "Done");
    ASSERT_EQ(server.Body(kCountry, "table=useKorlap&limit=30&country=FR"), "Bo;Null;10");
    ASSERT_EQ(server.Body(kCountry, "table=useKorlap&limit=30&country=DE"), "Cy;Null;20");
    // Asked while still empty, so the move below has to show up in a list that was already
    // answered once.
    ASSERT_EQ(server.Body(kCountry, "table=useKorlap&limit=30&country=JP"), "null");
    // The move brings a new name and a lower score. The name is replaced and the best score
    // travels along, hence Bob with 10 and not 5.
    ASSERT_EQ(server.Body(kPost, PlayerPost("d1", "Bob", 5, 0, "JP")), "Done");
    EXPECT_EQ(server.Body(kCountry, "table=useKorlap&limit=30&country=FR"), "null");
    EXPECT_EQ(server.Body(kCountry, "table=useKorlap&limit=30&country=JP"), "Bob;Null;10");
    EXPECT_EQ(server.Body(kCountry, "table=useKorlap&limit=30&country=DE"), "Cy;Null;20");
    EXPECT_EQ(server.Body(kWorld, "table=useKorlap&limit=30"), "Cy;Null;20\nBob;Null;10");
}

TYPED_TEST(ScoreServerProcessTest, RefusalsAreNotDoneAndStoreNothing) {
    auto& server = *this->server;
    // Every row breaks one thing: an unknown or manipulated table, a missing field, a number in
    // the wrong form, a broken percent escape, a body too long, a table that belongs to another
    // script, or a script that does not exist. The expected status separates bad input (400) from
    // too much of it (413) and an unknown path (404).
    struct Case {
        std::string script, body;
        int status;
    } cases[] = {
        {kPost, "table=useKorlapX&idUser=d&name=A&avatar=Null&score=1&country=FR&win=0&lose=0&fail=0", 400},
        {kPost, "table=useKorlap'--&idUser=d&name=A&avatar=Null&score=1&country=FR&win=0&lose=0&fail=0", 400},
        {kPost, "table=useKorlap&name=A&avatar=Null&score=1&country=FR&win=0&lose=0&fail=0", 400},
        {kPost, "table=useKorlap&idUser=d&name=A&avatar=Null&score=1e3&country=FR&win=0&lose=0&fail=0", 400},
        {kPost, "table=useKorlap&idUser=d&name=%zz&avatar=Null&score=1&country=FR&win=0&lose=0&fail=0", 400},
        {kPost, PlayerPost("d", std::string(5000, 'a'), 1), 413},
        {kCountry, "table=players&limit=30&country=FR", 400},
        {kCountry, "table=useKorlap&limit=ten&country=FR", 400},
        {kCountry, "table=useKorlap&limit=30&country=FR'%20OR%201=1", 400},
        {kRace, "limit=30", 400},
        {"/GetMissions.php", "table=ChallengeDelvo", 400},
        {"/GetChallenge.php", "table=MissionsDelvo", 400},
        {"/NoSuchScript.php", "table=useKorlap", 404},
    };
    for (const auto& c : cases) {
        auto result = server.Post(c.script, c.body);
        ASSERT_TRUE(result) << c.script;
        EXPECT_EQ(result->status, c.status) << c.script << " " << c.body.substr(0, 80);
        // Done is what an accepted post answers, so a refusal must not carry it whatever its
        // status.
        EXPECT_NE(result->body, "Done");
    }
    // The list of all countries is still empty, so none of the refused posts left a player behind.
    EXPECT_EQ(server.Body(kWorld, "table=useKorlap&limit=30"), "null");
}

TYPED_TEST(ScoreServerProcessTest, LimitIsClampedAndFreeTextCannotBreakAList) {
    auto& server = *this->server;
    // 32 players and the one added below make 33, more than the 30 a list may hold, so the upper
    // clamp becomes visible. Their scores run from 100 to 131.
    for (int i = 0; i < 32; ++i) {
        const std::string number = std::to_string(i);
        ASSERT_EQ(server.Body(kPost, PlayerPost(std::string("p").append(number), std::string("P").append(number), 100 + i)),
                  "Done");
    }
    // %3B decodes to a semicolon and %0A to a line feed, the two separators of a list. Kept as
    // they are, they would forge extra fields and a second row. The score of 1000 puts this player
    // first.
    ASSERT_EQ(server.Body(kPost, PlayerPost("evil", "Eve%3BNull%3B999999%0AMal", 1000)), "Done");
    auto lines = [&](const std::string& limit) {
        const std::string body = server.Body(kWorld, "table=useKorlap&limit=" + limit);
        // Rows are separated by line feeds with none after the last, so 29 line feeds mean 30
        // rows.
        return std::count(body.begin(), body.end(), '\n') + 1;
    };
    // A limit of 100 is cut to 30, while 0 and -5 are raised to 1.
    EXPECT_EQ(lines("100"), 30);
    EXPECT_EQ(lines("0"), 1);
    EXPECT_EQ(lines("-5"), 1);
    // The separators are gone and the rest of the name stays together in one field.
    EXPECT_EQ(server.Body(kWorld, "table=useKorlap&limit=1"), "EveNull999999Mal;Null;1000");
}

TYPED_TEST(ScoreServerProcessTest, HandsOutTodaysMissionAndChallengeFromThePool) {
    auto& server = *this->server;
    auto today = [] {
        return server::scores::DailyPool::DateText(
            std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
    };
    // The date is taken before and after the requests, because midnight may pass in between;
    // either day is then right.
    const std::string before = today();
    const std::string mission = server.Body("/GetMissions.php", "table=MissionsDelvo");
    const std::string challenge = server.Body("/GetChallenge.php", "table=ChallengeDelvo");
    const std::string after = today();
    const auto parsedMission = game::protocol::MissionString::Parse(mission);
    const auto parsedChallenge = game::protocol::ChallengeString::Parse(challenge);
    ASSERT_TRUE(parsedMission) << mission;
    ASSERT_TRUE(parsedChallenge) << challenge;
    EXPECT_TRUE(parsedMission->date == before || parsedMission->date == after) << mission;
    EXPECT_TRUE(parsedChallenge->date == before || parsedChallenge->date == after) << challenge;
    EXPECT_EQ(mission, server.Body("/GetMissions.php", "table=MissionsDelvo"));
    EXPECT_EQ(challenge, server.Body("/GetChallenge.php", "table=ChallengeDelvo"));
    httplib::Client client("127.0.0.1", server.port);
    auto health = client.Get("/health");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->body, "ok");
}

// A post whose body is still on its way when SIGTERM arrives is answered and kept, and the
// server then exits 0.
TYPED_TEST(ScoreServerProcessTest, SigtermFinishesTheRequestInFlightAndExitsZero) {
    auto& server = *this->server;
    const std::string body = PlayerPost("late", "Late", 77);
    // A plain socket instead of the HTTP client, because the head and the body have to be sent
    // apart with the signal between them.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(server.port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Asking to continue makes the server say when it has taken the request up.
    const std::string head = "POST " + kPost + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: " + kForm +
                             "\r\nContent-Length: " + std::to_string(body.size()) +
                             "\r\nExpect: 100-continue\r\n\r\n";
    ASSERT_EQ(write(fd, head.data(), head.size()), static_cast<ssize_t>(head.size()));
    char buffer[4096];
    // Blocks until the server answers the head. Without this wait the signal could arrive before
    // the request was taken up, and the test would no longer be about a request in flight.
    const ssize_t got = read(fd, buffer, sizeof buffer);
    ASSERT_GT(got, 0);
    ASSERT_NE(std::string(buffer, static_cast<std::size_t>(got)).find("100 Continue"), std::string::npos);

    server.child->Signal(SIGTERM);
    // Exactly Content-Length bytes, so the server knows that the request is complete.
    ASSERT_EQ(write(fd, body.data(), body.size()), static_cast<ssize_t>(body.size()));
    std::string answer;
    ssize_t n = 0;
    // The head did not ask for the connection to be closed, so this loop ends when the stopping
    // server closes it.
    while ((n = read(fd, buffer, sizeof buffer)) > 0)
        answer.append(buffer, static_cast<std::size_t>(n));
    close(fd);
    EXPECT_NE(answer.find("200 OK"), std::string::npos) << answer;
    EXPECT_EQ(answer.substr(answer.size() - 4), "Done");
    // Waiting comes before the dump: once the process has ended, what the dump shows was really
    // stored and not just held in memory.
    EXPECT_EQ(server.child->Wait(), 0) << server.Log();
    EXPECT_NE(this->backend.Dump().find("Late"), std::string::npos);
}

TEST(ScoreServerOptionsTest, RateLimitAnswers429) {
    tests::SqliteBackend backend;
    // The rate is so low that the first request uses up the allowance and nothing noticeable comes
    // back during the test.
    ServerProcess server(backend.Where(), {"--rate", "0.001"});
    ASSERT_GT(server.port, 0);
    EXPECT_EQ(server.Status(kWorld, "table=useKorlap&limit=30"), 200);
    EXPECT_EQ(server.Status(kWorld, "table=useKorlap&limit=30"), 429);
    // A post is refused as well after two list requests, so the scripts draw on the same
    // allowance.
    EXPECT_EQ(server.Status(kPost, PlayerPost("d", "A", 1)), 429);
}

TEST(ScoreServerOptionsTest, BehindATrustedProxyTheForwardedAddressIsCounted) {
    tests::SqliteBackend backend;
    ServerProcess server(backend.Where(), {"--rate", "0.001", "--trusted-proxy", "127.0.0.1"});
    ASSERT_GT(server.port, 0);
    httplib::Client client("127.0.0.1", server.port);
    auto statusFrom = [&](const std::string& forwarded) {
        auto result = client.Post("/GetScoreZQ.php", {{"X-Forwarded-For", forwarded}}, "table=useKorlap&limit=30",
                                  kForm.c_str());
        return result ? result->status : -1;
    };
    EXPECT_EQ(statusFrom("10.0.0.1"), 200);
    // A second address still gets its own first request. Counted by the connection's address, this
    // would already be 429.
    EXPECT_EQ(statusFrom("10.0.0.2"), 200);
    EXPECT_EQ(statusFrom("10.0.0.1"), 429);
    // Only the address the proxy added counts; what the client wrote before it does not.
    EXPECT_EQ(statusFrom("10.9.9.9, 10.0.0.2"), 429);
}

TEST(ScoreServerOptionsTest, ATakenPortIsRefused) {
    tests::SqliteBackend backend;
    ServerProcess first(backend.Where());
    ASSERT_GT(first.port, 0);
    tests::SqliteBackend other;
    // The second server has its own database, so the port is the only thing the two compete for.
    ServerProcess second(other.Where(), {"--port", std::to_string(first.port)});
    EXPECT_EQ(second.child->Wait(), 1);
    EXPECT_NE(second.Log().find("cannot listen"), std::string::npos) << second.Log();
}

TEST(ScoreServerOptionsTest, ABadPoolIsRefusedNamingTheEntry) {
    tests::SqliteBackend backend;
    // For SQLite Where() is a file path, so the pool file lands in the same directory as the
    // database.
    const fs::path pool = fs::path(backend.Where()).parent_path() / "pool.json";
    // The count of 0 is the fault the server must name. The stream is a temporary that closes at
    // the end of this statement, so the file is complete before the server starts.
    std::ofstream(pool) << R"({"missions":[{"id":"M01","item":1,"count":0,"reward":0,"amount":5}],)"
                        << R"("challenges":[{"id":"C01","word":"RUN","reward":0,"low":1,"high":2}]})";
    ServerProcess server(backend.Where(), {"--pool", pool.string()});
    // No listening line was printed: the pool is checked before the server announces itself.
    EXPECT_EQ(server.port, 0);
    EXPECT_EQ(server.child->Wait(), 1);
    EXPECT_NE(server.Log().find("missions[0] \"M01\""), std::string::npos) << server.Log();
}

TEST(ScoreServerOptionsTest, SighupReloadsThePoolAndABadFileKeepsTheOld) {
    tests::SqliteBackend backend;
    const fs::path pool = fs::path(backend.Where()).parent_path() / "pool.json";
    auto writePool = [&](const std::string& id, const std::string& word) {
        // Rewrites the whole file and closes it at the end of the statement, so a signal sent
        // afterwards finds the full text.
        std::ofstream(pool) << R"({"missions":[{"id":")" << id
                            << R"(","item":1,"count":3,"reward":0,"amount":5}],"challenges":[{"id":"C01","word":")"
                            << word << R"(","reward":0,"low":1,"high":2}]})";
    };
    writePool("M01", "RUN");
    ServerProcess server(backend.Where(), {"--pool", pool.string()});
    ASSERT_GT(server.port, 0);
    auto challengeWord = [&] {
        const auto challenge = game::protocol::ChallengeString::Parse(
            server.Body("/GetChallenge.php", "table=ChallengeDelvo"));
        // An answer that does not parse becomes a marker no pool word equals, so the comparison
        // fails readably.
        return challenge ? challenge->word : std::string("<bad>");
    };
    ASSERT_EQ(challengeWord(), "RUN");

    // Waits (bounded) for the server to report having read the file.
    auto waitForLog = [&](const std::string& event, std::size_t times) {
        // 200 rounds of 50 ms give the server about ten seconds. The signal is handled at some
        // later moment, so the log is the only sign that the file has been read.
        for (int i = 0; i < 200; ++i) {
            const std::string log = server.Log();
            std::size_t count = 0;
            for (std::size_t at = log.find(event); at != std::string::npos; at = log.find(event, at + 1))
                ++count;
            if (count >= times)
                return true;
            usleep(50000);
        }
        return false;
    };
    writePool("M01", "run");  // lower case: no such blocks
    server.child->Signal(SIGHUP);
    ASSERT_TRUE(waitForLog("event=pool-refused", 1)) << server.Log();
    EXPECT_NE(server.Log().find("challenges[0] \"C01\""), std::string::npos);
    // Asked only after the refusal was logged, so RUN shows that the old pool was kept and not
    // merely that the new one had not been read yet.
    EXPECT_EQ(challengeWord(), "RUN");

    writePool("M01", "JUMP");
    server.child->Signal(SIGHUP);
    ASSERT_TRUE(waitForLog("event=pool-reloaded", 1)) << server.Log();
    // After the earlier refusal a good file is still taken up, without a restart.
    EXPECT_EQ(challengeWord(), "JUMP");
}
