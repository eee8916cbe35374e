#pragma once

#include <cstddef>
#include <string_view>

namespace game::protocol {

/// Script names, table names and limits the score server and the game agree on.
struct ScoreProtocol {
    static constexpr std::string_view scriptPost = "PostScoreZQ.php";
    static constexpr std::string_view scriptCountry = "GetScoreCountryZQ.php";
    static constexpr std::string_view scriptMultiplayer = "GetDataMultiplayerZQ.php";
    static constexpr std::string_view scriptWorld = "GetScoreZQ.php";
    static constexpr std::string_view scriptMissions = "GetMissions.php";
    static constexpr std::string_view scriptChallenge = "GetChallenge.php";

    static constexpr std::string_view tablePlayers = "useKorlap";
    static constexpr std::string_view tableMissions = "MissionsDelvo";
    static constexpr std::string_view tableChallenge = "ChallengeDelvo";

    /// The exact answer of an accepted score post.
    static constexpr std::string_view answerDone = "Done";
    /// The list body that means "no list"; also the placeholder of an absent name or picture.
    static constexpr std::string_view answerEmpty = "null";
    static constexpr std::string_view none = "Null";

    static constexpr int listLimitMin = 1;
    static constexpr int listLimitMax = 30;
    /// Name length in characters (code points), picture address length in bytes.
    static constexpr std::size_t nameMaxChars = 64;
    static constexpr std::size_t avatarMaxBytes = 512;
    static constexpr std::size_t bodyMaxBytes = 4096;

    /// What the game can show: mission item kinds, reward kinds and the letters of a word.
    static constexpr int missionItemKinds = 6;
    static constexpr int rewardKinds = 5;
    static constexpr std::string_view challengeLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
};

}  // namespace game::protocol
