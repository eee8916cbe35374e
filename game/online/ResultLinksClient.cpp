/*
 * Turns the calls that the result pages make through ResultLinks into web requests, one coroutine
 * for each request sent. Awake fills three of the shared calls and OnDestroy empties them. Posts
 * and lists go through ScoreClient in a fixed order: send, wait, note whether the server was
 * reachable, then read the answer. Pictures are fetched from the web service directly.
 */
#include "game/online/ResultLinksClient.h"

#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "game/online/ScoreClient.h"
#include "game/online/protocol/ScoreProtocol.h"
#include "game/run/track/RivalAvatar.h"
#include "game/state/Modules.h"

namespace game {
namespace {

constexpr float kPicturePollSeconds = 0.1f;

// Must stay in step with ListForm below, since Listing sends the form of a list to the link of the
// same list. Multiplayer is the default case in both.
const std::string& ListLink(TypeListTop list) {
    switch (list) {
        case TypeListTop::country:
            return Modules::linkGetCountry;
        case TypeListTop::world:
            return Modules::linkGet;
        default:
            return Modules::linkGetDataMultiplayer;
    }
}

protocol::WebForm ListForm(TypeListTop list) {
    switch (list) {
        case TypeListTop::country:
            return ScoreClient::CountryListForm();
        case TypeListTop::world:
            return ScoreClient::WorldListForm();
        default:
            return ScoreClient::RaceListForm();
    }
}

}  // namespace

void ResultLinksClient::Awake() {
    ResultLinks& links = ResultLinks::Get();
    // The calls sit in a static object that can outlive this component, so they hold a Ref and
    // test it first. When it tests null the answer is not called at all.
    engine::Ref<ResultLinksClient> self(this);
    links.postScore = [self](std::function<void(bool)> answer) {
        if (self)
            self->PostScore(std::move(answer));
    };
    links.getList = [self](TypeListTop list, std::function<void(const std::string&)> answer) {
        if (self)
            self->GetList(list, std::move(answer));
    };
    links.loadPicture = [self](const std::string& address,
                               std::function<void(engine::Sprite)> answer) {
        if (self)
            self->LoadPicture(address, std::move(answer));
    };
}

void ResultLinksClient::OnDestroy() {
    ResultLinks& links = ResultLinks::Get();
    links.postScore = {};
    links.getList = {};
    links.loadPicture = {};
}

engine::Web& ResultLinksClient::web() {
    return scene().Service<engine::Web>();
}

void ResultLinksClient::PostScore(std::function<void(bool)> answer) {
    if (!ScoreClient::HasDevice()) {
        // Answered before PostScore returns and without a request, so the race tally stays as it
        // was.
        answer(true);
        return;
    }
    StartCoroutine(Posting(std::move(answer)));
}

void ResultLinksClient::GetList(TypeListTop list,
                                std::function<void(const std::string&)> answer) {
    StartCoroutine(Listing(list, std::move(answer)));
}

void ResultLinksClient::LoadPicture(const std::string& address,
                                    std::function<void(engine::Sprite)> answer) {
    // A row without a picture gets its empty sprite at once, before this method returns, and costs
    // no request.
    if (address.empty() || address == protocol::ScoreProtocol::none) {
        answer({});
        return;
    }
    StartCoroutine(Picture(address, std::move(answer)));
}

// The request pointer lives in the coroutine until AcceptPost has run, because ScoreClient finds
// the tally of a post through that very request.
engine::Routine ResultLinksClient::Posting(std::function<void(bool)> answer) {
    auto request = ScoreClient::Post(web(), Modules::linkPost, ScoreClient::PlayerForm());
    co_await ScoreClient::Wait(request, Modules::requestTime, Modules::maxTime);
    ScoreClient::NoteAnswer(*request);
    answer(ScoreClient::AcceptPost(*request));
}

engine::Routine ResultLinksClient::Listing(TypeListTop list,
                                           std::function<void(const std::string&)> answer) {
    auto request = ScoreClient::Post(web(), ListLink(list), ListForm(list));
    co_await ScoreClient::Wait(request, Modules::requestTime, Modules::maxTime);
    ScoreClient::NoteAnswer(*request);
    // Body gives a view into the request's text, so it is copied for the answer. A failed request
    // still answers, with an empty string.
    answer(std::string(ScoreClient::Body(*request)));
}

// Takes the address by value because the coroutine runs on after the caller's string may be gone.
// The loop has no time limit of its own and ends only when the request reports done.
engine::Routine ResultLinksClient::Picture(std::string address,
                                           std::function<void(engine::Sprite)> answer) {
    engine::WebRequestPtr request = web().GetPicture(std::move(address));
    while (!request->isDone)
        co_await engine::WaitForSeconds(kPicturePollSeconds);
    if (!request->ok() || !request->picture) {
        answer({});
        co_return;
    }
    answer(engine::Sprite::LowerLeft(request->picture, RivalAvatar::maxSide));
}

}  // namespace game
