/*
 * Runs the built game headless with timed input scripts and reads the JSON state it dumps on exit,
 * to check dialogs, buttons and pausing from outside. Launch does one run; Active and Button then
 * search its dump. Launches that share a folder also share saved data, which some tests rely on
 * and others avoid by taking a fresh folder. State at two moments is compared by repeating the
 * same script with a different end time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/Shell.h"
#include "support/TempDir.h"

namespace {

// One launch of the game on a data folder with an input script; the state dump at its end.
nlohmann::json Launch(const TempDir& dir, const std::string& script, const std::string& args) {
    const std::filesystem::path input = dir / "script.txt";
    std::ofstream(input) << script;
    const std::string dump = (dir / "s.json").string();
    // A folder may serve several launches. Without this, a run that wrote no dump would be judged
    // by the preceding one's.
    std::filesystem::remove(dump);
    const ShellRun run = Shell(std::string(VARNOLT_BIN_DIR) + "/varnolt --headless --data-dir " +
                               dir.path().string() + " --input " + input.string() + " " + args +
                               " --dump-state " + dump + " 2>&1");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::ifstream in(dump);
    // With exceptions off, a missing or broken dump gives a discarded value, for which is_object()
    // is false, instead of throwing.
    return nlohmann::json::parse(in, nullptr, false);
}

bool Active(const nlohmann::json& dump, const std::string& name) {
    for (const auto& page : dump["active"])
        if (page == name)
            return true;
    return false;
}

// The pointer leads into the dump passed in, so that dump must outlive it. Null means no button
// has this operation; with several, the first is taken.
const nlohmann::json* Button(const nlohmann::json& dump, const std::string& operation) {
    for (const auto& button : dump["buttons"])
        if (button["operation"] == operation)
            return &button;
    return nullptr;
}

TEST(HarnessDialogs, SkipGuideSkipsItForOneLaunchAndSavesNothing) {
    TempDir dir;
    // A script line is a time in seconds, an action and its arguments. This one taps at second 6
    // on the point where the menu shows its play button.
    const nlohmann::json skipped = Launch(dir, "6 tap 240 400\n", "--skip-guide --seconds 10");
    ASSERT_TRUE(skipped.is_object());
    EXPECT_EQ(skipped["modules"]["gameGuide"], "NO");
    EXPECT_EQ(skipped["modules"]["statusGame"], "play");
    // In the run: the pause button, and the run-start buy button with its item.
    EXPECT_TRUE(Button(skipped, "PageMainGame.ButtonPauseGameClick")) << skipped["buttons"];
    const nlohmann::json* buy = Button(skipped, "ButtonItemBuy.ClickButton");
    ASSERT_TRUE(buy) << skipped["buttons"];
    EXPECT_EQ((*buy)["item"], "headStart");
    // Same folder and no flag: had the skip been saved, the guide would be off here too.
    const nlohmann::json next = Launch(dir, "", "--seconds 2");
    EXPECT_EQ(next["modules"]["gameGuide"], "YES") << "the next launch has the guide again";
}

TEST(HarnessDialogs, ButtonsAreThoseAPressReachesWithPointsAScriptCanTap) {
    TempDir dir;
    const nlohmann::json menu = Launch(dir, "", "--seconds 5");
    ASSERT_TRUE(menu.is_object());
    const nlohmann::json* play = Button(menu, "PageMainGame.ClickPlayGame");
    ASSERT_TRUE(play) << menu["buttons"];
    EXPECT_EQ((*play)["x"], 240);
    EXPECT_EQ((*play)["y"], 400);
    EXPECT_TRUE((*play)["item"].is_null());
    ASSERT_TRUE(Button(menu, "PageMainGame.ButtonSettingClick"));

    // With the settings open, the menu's buttons under its shade take no press.
    const nlohmann::json open = Launch(dir, "5 key Escape\n", "--seconds 6");
    ASSERT_TRUE(Active(open, "MessageSetting"));
    EXPECT_FALSE(Button(open, "PageMainGame.ClickPlayGame"));
    const nlohmann::json* close = Button(open, "MessageSetting.ButtonCloseMessage");
    ASSERT_TRUE(close) << open["buttons"];

    // A tap where the dump says closes the dialog.
    const std::string tap = "5 key Escape\n6 tap " + std::to_string((*close)["x"].get<int>()) +
                            " " + std::to_string((*close)["y"].get<int>()) + "\n";
    const nlohmann::json closed = Launch(dir, tap, "--seconds 7");
    EXPECT_FALSE(Active(closed, "MessageSetting")) << closed["active"];
}

TEST(HarnessDialogs, EscapeFreezesTheScoreAndItGrowsOnlyAfterTheCountdown) {
    // A fresh folder each launch: from the third launch on the menu offers the rate dialog.
    const std::string pause = "6 tap 240 400\n10 key Escape\n";
    // The temporary folder lives to the end of the full expression, so it is still there while the
    // game runs.
    const nlohmann::json paused = Launch(TempDir(), pause, "--skip-guide --seconds 11");
    ASSERT_TRUE(Active(paused, "MessagePauseGame")) << paused["active"];
    ASSERT_TRUE(Button(paused, "MessagePauseGame.ButtonCloseClick"));
    const double frozen = paused["modules"]["scorePlayer"].get<double>();
    EXPECT_GT(frozen, 0);
    // Three more seconds under the pause dialog must not add to the score, hence the exact
    // comparison.
    EXPECT_EQ(Launch(TempDir(), pause, "--skip-guide --seconds 14")["modules"]["scorePlayer"], frozen);

    // The second Escape, at 12, leaves the pause and starts the countdown. It is still showing 2.5
    // seconds later with the score unchanged, and is gone by 17, when the score has grown.
    const std::string resume = pause + "12 key Escape\n";
    const nlohmann::json counting = Launch(TempDir(), resume, "--skip-guide --seconds 14.5");
    EXPECT_TRUE(Active(counting, "MessageTimeCount")) << counting["active"];
    EXPECT_EQ(counting["modules"]["scorePlayer"], frozen);
    const nlohmann::json resumed = Launch(TempDir(), resume, "--skip-guide --seconds 17");
    EXPECT_FALSE(Active(resumed, "MessageTimeCount"));
    EXPECT_GT(resumed["modules"]["scorePlayer"].get<double>(), frozen);
}

}  // namespace
