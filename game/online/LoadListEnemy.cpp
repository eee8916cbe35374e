/*
 * Fills the three rival lists in Modules along one of two paths, which CallStart picks by
 * countryEnemy. Both post the player's score first and check every second until that is done
 * before they ask for the list: the country path watches statusPost, the friends path asks the
 * social hooks. The request chain's generation ties a server answer to the CallStart that asked
 * for it.
 */
#include "game/online/LoadListEnemy.h"

#include "engine/core/Scene.h"
#include "game/online/ScoreClient.h"
#include "game/state/Modules.h"

namespace game {
namespace {

constexpr float kCheckSeconds = 1.0f;

bool Ask(const std::function<bool()>& hook) {
    // An unset hook answers false, so the checks that use it go on waiting.
    return hook && hook();
}

void Run(const std::function<void()>& hook) {
    if (hook)
        hook();
}

}  // namespace

void LoadListEnemy::Awake() {
    RegisterOperation("CallStart", [this] { CallStart(); });
}

engine::Web& LoadListEnemy::web() {
    return scene().Service<engine::Web>();
}

void LoadListEnemy::CallStart() {
    // Reset before the new post, or PostScoreWorld would go ahead on the strength of the previous
    // chain's post.
    statusPost = false;
    Modules::fbAvatarEnemy.clear();
    Modules::fbNameEnemy.clear();
    Modules::fbHighScore.clear();
    if (!fbController)
        fbController = Modules::facebookController;
    // The older chain's checks and answers would land in the new lists as duplicates.
    CancelInvoke();
    chain_.SetLimit(ScoreClient::ChainSeconds());
    chain_.Restart(web());
    if (Modules::countryEnemy == 1) {
        StartCoroutine(PostScore());
        Invoke("PostScoreWorld", 0, [this] { PostScoreWorld(); });
        return;
    }
    Run(social.beginRivals);
    Invoke("PostScoreFBNew", 0, [this] { PostScoreFBNew(); });
    Invoke("GetScoreFBNew", 0, [this] { GetScoreFBNew(); });
}

engine::Routine LoadListEnemy::PostScore() {
    const std::uint64_t generation = chain_.generation();
    // Without a device nothing is posted, yet the flag is set so that PostScoreWorld still moves
    // on to fetch the list.
    if (!ScoreClient::HasDevice()) {
        statusPost = true;
        co_return;
    }
    auto request = ScoreClient::Post(web(), Modules::linkPost, ScoreClient::PlayerForm(), &chain_);
    co_await ScoreClient::Wait(request, Modules::requestTime, Modules::maxTime);
    // A new CallStart may have run during the wait. Setting statusPost for the old chain would
    // then release the new chain's check too early.
    if (!Current(generation))
        co_return;
    ScoreClient::NoteAnswer(*request);
    statusPost = ScoreClient::AcceptPost(*request);
}

void LoadListEnemy::PostScoreWorld() {
    if (!statusPost) {
        Invoke("PostScoreWorld", kCheckSeconds, [this] { PostScoreWorld(); });
        return;
    }
    StartCoroutine(GetScoreCountry());
}

engine::Routine LoadListEnemy::GetScoreCountry() {
    const std::uint64_t generation = chain_.generation();
    auto request = ScoreClient::Post(web(), Modules::linkGetCountry, ScoreClient::CountryListForm(),
                                     &chain_);
    co_await ScoreClient::Wait(request, Modules::requestTime, Modules::maxTime);
    if (!Current(generation))
        co_return;
    ScoreClient::NoteAnswer(*request);
    // The lists are parallel: one index means one rival in all three, so each row is added to them
    // together.
    for (auto& row : ScoreClient::Rivals(ScoreClient::Body(*request), Modules::totalScore)) {
        Modules::fbNameEnemy.push_back(std::move(row.name));
        Modules::fbHighScore.push_back(static_cast<float>(row.score));
        Modules::fbAvatarEnemy.push_back(std::move(row.avatar));
    }
}

void LoadListEnemy::PostScoreFBNew() {
    if (Ask(social.isLoggedIn)) {
        Run(social.postScore);
        return;
    }
    Invoke("PostScoreFBNew", kCheckSeconds, [this] { PostScoreFBNew(); });
}

void LoadListEnemy::GetScoreFBNew() {
    if (Ask(social.isPostDone)) {
        Run(social.getScores);
        // Cleared once the scores are asked for, so that one finished post leads to one fetch.
        Run(social.clearPostDone);
        return;
    }
    Invoke("GetScoreFBNew", kCheckSeconds, [this] { GetScoreFBNew(); });
}

}  // namespace game
