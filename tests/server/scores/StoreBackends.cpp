/*
 * Gives store tests a database to open and a way to read back what was stored. The SQLite backend
 * keeps one file in a temporary folder of its own and deletes it afterwards. The PostgreSQL
 * backends share one server, which is started on first use and stopped when the program ends; each
 * new backend drops the players table to start empty. If that server cannot run, the reason is
 * kept as text and reported through Unavailable instead of being thrown.
 */
#include "StoreBackends.h"

#include <netinet/in.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <pqxx/pqxx>
#include <stdexcept>

#include "ChildProcess.h"

namespace tests {

namespace fs = std::filesystem;

namespace {

std::string TempFolder(const char* stem) {
    std::string pattern = (fs::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
    // mkdtemp replaces the X's in place, so pattern holds the real path afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    return pattern;
}

int FreePort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is still zero here, which makes the kernel choose a free one; getsockname then
    // reads it back.
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

std::string PostgresBin() {
    const fs::path root = "/usr/lib/postgresql";
    if (!fs::exists(root))
        return {};
    for (const auto& version : fs::directory_iterator(root)) {
        if (fs::exists(version.path() / "bin" / "initdb") && fs::exists(version.path() / "bin" / "pg_ctl"))
            return (version.path() / "bin").string();
    }
    return {};
}

// One throw-away cluster for the whole test program, on a free loopback port. PostgreSQL will
// not run as root, so as root it runs as the `postgres` user.
class Cluster {
public:
    static Cluster& Get() {
        static Cluster cluster;
        return cluster;
    }
    ~Cluster() {
        // After a failed start the folder stays, and with it the log that problem points to.
        if (!started)
            return;
        // An immediate stop skips the orderly shutdown, which is fine for data about to be
        // deleted. It has to come before the folder goes.
        ChildProcess::Run(AsOwner({bin + "/pg_ctl", "-D", data, "-m", "immediate", "-s", "stop"}));
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    // Empty only when the server is running; uri is filled in only then.
    std::string problem;
    std::string uri;

private:
    Cluster() {
        bin = PostgresBin();
        if (bin.empty()) {
            problem = "PostgreSQL is not installed (no initdb under /usr/lib/postgresql); "
                      "scripts/setup installs the postgresql package";
            return;
        }
        folder = TempFolder("varnolt-pg");
        data = folder + "/data";
        if (geteuid() == 0) {
            const passwd* owner = getpwnam("postgres");
            if (!owner) {
                problem = "running as root and there is no postgres user to run PostgreSQL as";
                return;
            }
            runAs = "postgres";
            // mkdtemp made the folder for root alone, so the postgres user could not create the
            // data directory in it without this.
            if (chown(folder.c_str(), owner->pw_uid, owner->pw_gid) != 0) {
                problem = "cannot hand " + folder + " to the postgres user";
                return;
            }
        }
        const int port = FreePort();
        if (ChildProcess::Run(AsOwner({bin + "/initdb", "-D", data, "-U", "postgres", "--auth=trust", "-E",
                                       "UTF8", "--no-sync"})) != 0) {
            problem = "initdb failed";
            return;
        }
        // The Unix socket goes into the temporary folder, as the default directory may not be
        // writable for this user. fsync is off for speed, since nothing must survive a crash.
        const std::string options = "-p " + std::to_string(port) + " -k " + folder +
                                    " -c listen_addresses=127.0.0.1 -c fsync=off";
        // -w waits until the server is up, so a backend can connect as soon as the constructor
        // returns.
        if (ChildProcess::Run(AsOwner({bin + "/pg_ctl", "-D", data, "-o", options, "-l", folder + "/log", "-w",
                                       "-s", "start"})) != 0) {
            problem = "pg_ctl could not start the test cluster (see " + folder + "/log)";
            return;
        }
        started = true;
        uri = "postgresql://postgres@127.0.0.1:" + std::to_string(port) + "/postgres";
    }

    std::vector<std::string> AsOwner(std::vector<std::string> argv) const {
        if (runAs.empty())
            return argv;
        // The "--" ends the options of runuser, so "-D" and the like reach the PostgreSQL command.
        argv.insert(argv.begin(), {"/usr/sbin/runuser", "-u", runAs, "--"});
        return argv;
    }

    std::string bin, folder, data, runAs;
    bool started = false;
};

}  // namespace

// path is built from folder, so folder must stay declared first in the class.
SqliteBackend::SqliteBackend() : folder(TempFolder("varnolt-scores")), path(folder + "/scores.db") {}

SqliteBackend::~SqliteBackend() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

std::string SqliteBackend::Dump() const {
    sqlite3* db = nullptr;
    std::string text;
    // Read-only, so a missing file is not created; the result is then an empty text.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            db, "SELECT * FROM players",
            [](void* out, int columns, char** values, char**) {
                for (int i = 0; i < columns; ++i)
                    *static_cast<std::string*>(out) += std::string(values[i] ? values[i] : "") + "|";
                *static_cast<std::string*>(out) += "\n";
                return 0;
            },
            &text, nullptr);
    }
    // Needed even when opening failed, since SQLite may still have handed out a handle.
    sqlite3_close(db);
    return text;
}

PostgresBackend::PostgresBackend() {
    if (!Unavailable().empty())
        return;
    pqxx::connection connection(Where());
    pqxx::work work(connection);
    work.exec("DROP TABLE IF EXISTS players");
    // Without the commit the drop would be rolled back when work is destroyed.
    work.commit();
}

std::string PostgresBackend::Unavailable() const { return Cluster::Get().problem; }

std::string PostgresBackend::Where() const { return Cluster::Get().uri; }

std::string PostgresBackend::Dump() const {
    pqxx::connection connection(Where());
    pqxx::read_transaction read(connection);
    std::string text;
    // Throws if no store has created the table since the constructor dropped it.
    for (const auto& row : read.exec("SELECT * FROM players")) {
        for (const auto& field : row)
            text += std::string(field.c_str()) + "|";
        text += "\n";
    }
    return text;
}

}  // namespace tests
