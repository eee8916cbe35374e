#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/platform/Web.h"
#include "game/online/protocol/PlayerListBody.h"
#include "game/online/protocol/WebForm.h"

namespace game {

/// The score server as the game speaks to it: the forms it posts, the way it waits for an
/// answer and how it reads one. Shared by the rival loader, the result pages and the missions
/// and challenge dialogs.
class ScoreClient {
public:
    /// The player record of a score post: device, name and picture ("Null" until the player
    /// logs in), best score rounded halves to even, saved country, race tally.
    static protocol::WebForm PlayerForm();
    /// The country list request, for the saved country ("Null": the whole world).
    static protocol::WebForm CountryListForm();
    static protocol::WebForm RaceListForm();
    static protocol::WebForm WorldListForm();
    /// `table` alone, for the mission and challenge scripts.
    static protocol::WebForm TableForm(std::string_view table);

    /// The country saved under "CodeCountry"; "Null" when none is.
    static std::string SavedCountry();
    /// Whether the device has an identifier to post under.
    static bool HasDevice();

    /// Waits as the game waits for its server: polls every `requestTime` seconds for up to
    /// `maxTime`, then until the request ends (the web client's limits end it).
    static engine::Routine Wait(engine::WebRequestPtr request, float requestTime, float maxTime);
    /// Sends a form to a script address; the request belongs to `chain` when given.
    static engine::WebRequestPtr Post(engine::Web& web, const std::string& url,
                                      const protocol::WebForm& form,
                                      engine::WebChain* chain = nullptr);
    /// A post accepted with exactly "Done" clears the race tally it carried; anything else
    /// leaves it to be sent again.
    static bool AcceptPost(const engine::WebRequest& request);
    /// Rows of a list answer whose score is at least the best score, in the server's order.
    static std::vector<protocol::PlayerRow> Rivals(std::string_view body, float bestScore);
    /// The text of an answer when it arrived whole; empty for a failed request.
    static std::string_view Body(const engine::WebRequest& request);

    /// Logs one line when the server cannot be reached, and again only after it has answered.
    static void NoteAnswer(const engine::WebRequest& request);
    /// Seconds a chain of requests may take in all ("webChainSeconds", 30).
    static double ChainSeconds();

private:
    struct Tally {
        int win = 0, lose = 0, fail = 0;
    };
    // A player post still unanswered and the race tally it carries: a second post made meanwhile
    // (the menu's and the leaderboard's can overlap) must not send the same wins again.
    struct TallyPost {
        std::weak_ptr<engine::WebRequest> request;
        Tally carried;
    };
    static Tally InFlight();
    static inline std::vector<TallyPost> tallyPosts;
    static inline bool unreachableLogged = false;
};

}  // namespace game
