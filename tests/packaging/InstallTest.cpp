/*
 * Installs the build into a temporary folder and checks the result as a user would meet it: files
 * in place, desktop data accepted by the validators, and the three programs starting from the
 * installed copy. The installation runs once for the suite and the cases share its folder, where
 * they also write their own data and logs. The game is run to its end, while the two servers are
 * started, awaited until they listen, and then told to stop.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "ChildProcess.h"
#include "support/Shell.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kAppId = "run.varnolt.VarnoltRun";

// One install into a throw-away DESTDIR, shared by the cases: the build's own install rules,
// exactly what the package holds.
class Installed : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        root = new TempDir;
        // CMake puts DESTDIR in front of the install prefix, so nothing is written to the real
        // system folders. Error output is merged in to keep the log complete.
        const ShellRun run = Shell("DESTDIR=" + root->path().string() + " cmake --install " +
                                   VARNOLT_BUILD_DIR + " 2>&1");
        installLog = run.output;
        // Only recorded here; SetUp asserts it before each case, so a failed installation fails
        // them all and shows the log.
        installed = run.exitCode == 0;
    }
    static void TearDownTestSuite() {
        delete root;
        root = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(installed) << installLog; }

    // The leading slash has to go, because joining an absolute path replaces what stands before
    // it. With a prefix of /usr/local the result is <root>/usr/local and not /usr/local.
    static fs::path Prefix() { return root->path() / fs::path(VARNOLT_INSTALL_PREFIX).relative_path(); }
    static fs::path Share(const std::string& relative) { return Prefix() / "share" / relative; }
    // Starts from an unrelated folder with no hint where the data lives.
    static std::string FromElsewhere(const std::string& command) {
        // The folder must exist already, or cd fails and the command after && never runs. Cases
        // that use this create it first.
        return "cd " + (root->path() / "elsewhere").string() + " && env -u VARNOLT_ASSETS " + command;
    }

    static inline TempDir* root = nullptr;
    static inline bool installed = false;
    static inline std::string installLog;
};

TEST_F(Installed, LaysDownProgramsDataMenuEntryIconsManPagesAndServices) {
    for (const char* path :
         {"bin/varnolt", "bin/varnolt-scores", "bin/varnolt-rooms", "share/varnolt/pool.json",
          "share/varnolt/fonts.json", "share/varnolt/sounds", "share/man/man6/varnolt.6",
          "share/man/man6/varnolt-scores.6", "share/man/man6/varnolt-rooms.6",
          "lib/systemd/system/varnolt-scores.service", "lib/systemd/system/varnolt-rooms.service"})
        EXPECT_TRUE(fs::exists(Prefix() / path)) << path;
    for (const char* size : {"48x48", "128x128", "256x256"})
        EXPECT_TRUE(fs::exists(Share("icons/hicolor/") / size / "apps" / (std::string(kAppId) + ".png")))
            << size;
    EXPECT_TRUE(fs::exists(Share("icons/hicolor/scalable/apps/") / (std::string(kAppId) + ".svg")));
}

TEST_F(Installed, MenuEntryAndMetainfoPassTheDesktopValidators) {
    const ShellRun desktop = Shell("desktop-file-validate " +
                                   Share("applications/" + std::string(kAppId) + ".desktop").string() +
                                   " 2>&1");
    EXPECT_EQ(desktop.exitCode, 0) << desktop.output;
    // The validator can print warnings and still exit with 0, so the output has to be empty as
    // well.
    EXPECT_EQ(desktop.output, "") << "warnings count as faults";
    const ShellRun metainfo = Shell("appstreamcli validate --no-net " +
                                    Share("metainfo/" + std::string(kAppId) + ".metainfo.xml").string() +
                                    " 2>&1");
    EXPECT_EQ(metainfo.exitCode, 0) << metainfo.output;
}

TEST_F(Installed, MetainfoScreenshotsAreTheInstalledPictures) {
    const ShellRun metainfo =
        Shell("cat " + Share("metainfo/" + std::string(kAppId) + ".metainfo.xml").string());
    for (const char* name : {"menu.png", "run.png"}) {
        // Matches only the end of each image address, so the file name is tied to the installed
        // picture whatever host serves it.
        EXPECT_NE(metainfo.output.find(std::string("/") + name + "</image>"), std::string::npos) << name;
        // The size limit rules out an empty or cut-off picture; a missing one makes file_size
        // throw, which also fails the case.
        EXPECT_GT(fs::file_size(Share("varnolt/screenshots/") / name), 1000u) << name;
    }
}

TEST_F(Installed, GameFromAnotherFolderFindsItsInstalledDataAndRuns) {
    fs::create_directories(root->path() / "elsewhere");
    const ShellRun run = Shell(FromElsewhere("VARNOLT_LOG=info " + (Prefix() / "bin/varnolt").string() +
                                             " --headless --autoplay --seconds 10 --data-dir " +
                                             (root->path() / "player").string() + " 2>&1"));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("assets: using " + Share("varnolt").string() + " (installed)"),
              std::string::npos)
        << run.output;
    // Ten seconds at 60 frames each make 600. The space after the number keeps 6000 from matching.
    EXPECT_NE(run.output.find("frames=600 "), std::string::npos) << run.output;
}

TEST_F(Installed, ScoreServerTakesTheInstalledPoolAndStopsGentlyOnSigterm) {
    fs::create_directories(root->path() / "elsewhere");
    // The server inherits this process's folder and environment, so both are changed here before
    // it starts. They stay changed for later cases in the same process.
    fs::current_path(root->path() / "elsewhere");
    unsetenv("VARNOLT_ASSETS");
    tests::ChildProcess server({(Prefix() / "bin/varnolt-scores").string(), "--port", "0", "--db",
                                (root->path() / "scores.db").string()});
    // Port 0 lets the system choose a free port, so only the text before the number is compared.
    // Reading this line first also means the signal is sent once the server is up.
    EXPECT_EQ(server.ReadLine().rfind("varnolt-scores listening on http://127.0.0.1:", 0), 0u);
    server.Signal(SIGTERM);
    // SIGTERM left to its default would kill the process; an exit code of 0 shows that it shut
    // down by itself.
    EXPECT_EQ(server.Wait(), 0);
}

TEST_F(Installed, RoomRelayStartsAndStopsGentlyOnSigterm) {
    const fs::path log = root->path() / "rooms.log";
    setenv("VARNOLT_LOG", "info", 1);  // the relay says where it listens at info level
    tests::ChildProcess relay({(Prefix() / "bin/varnolt-rooms").string(), "--bind", "127.0.0.1",
                               "--port", "0"},
                              log.string());
    bool listening = false;
    // The relay writes to a log file, so the file is polled: up to 100 tries with pauses of 0.05
    // s, at least five seconds before giving up.
    for (int i = 0; i < 100 && !listening; ++i) {
        Shell("sleep 0.05");
        listening = Shell("grep -q 'listening on 127.0.0.1:' " + log.string()).exitCode == 0;
    }
    // An expectation and not an assertion, so a silent relay is still signalled and waited for
    // below.
    EXPECT_TRUE(listening) << Shell("cat " + log.string()).output;
    relay.Signal(SIGTERM);
    EXPECT_EQ(relay.Wait(), 0);
}

}  // namespace
