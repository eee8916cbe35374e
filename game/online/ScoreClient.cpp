/*
 * Builds the score server's forms, sends them, waits and reads the answers. A player post runs
 * PlayerForm, Post, Wait, NoteAnswer and AcceptPost in that order. The race counters in Modules
 * hold results not yet accepted, while tallyPosts remembers what unanswered posts already carry,
 * so overlapping posts do not count a race twice. Lists take the same road but carry no tally.
 */
#include "game/online/ScoreClient.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "game/online/protocol/PlayerRecord.h"
#include "game/online/protocol/ScoreProtocol.h"
#include "game/state/Modules.h"
#include "game/state/SaveLoadData.h"

namespace game {
namespace {

using protocol::ScoreProtocol;
using protocol::WebForm;

constexpr const char* kLimit = "30";

// The country list differs from the others only by its extra field, which reads "Null" when no
// country is saved.
WebForm ListForm(bool withCountry) {
    WebForm form = ScoreClient::TableForm(ScoreProtocol::tablePlayers);
    form.Add("limit", kLimit);
    if (withCountry)
        form.Add("country", ScoreClient::SavedCountry());
    return form;
}

// The address without its query, so nothing a form or a link carries reaches the log.
std::string_view Where(std::string_view url) {
    // With neither mark present the search gives npos and the whole address is kept; "a/b?c=1"
    // becomes "a/b". The result is a view, valid only as long as the address.
    return url.substr(0, url.find_first_of("?#"));
}

}  // namespace

WebForm ScoreClient::PlayerForm() {
    protocol::PlayerRecord record;
    record.idUser = engine::Device::UniqueIdentifier();
    // Until the player logs in the start-up load shows a localised no-name in fbName; the
    // server is told "Null".
    const bool loggedIn = Modules::fbID != ScoreProtocol::none && !Modules::fbID.empty();
    record.name = loggedIn ? Modules::fbName : std::string(ScoreProtocol::none);
    record.avatar = Modules::fbLinkAvatar.empty() ? std::string(ScoreProtocol::none)
                                                  : Modules::fbLinkAvatar;
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    record.score = engine::Mathf::RoundHalfEven(Modules::totalScore);
    record.country = SavedCountry();
    // Sends only what no open post carries: with winNow at 5 and 3 wins in flight, this form says
    // 2. Post the form right after building it, because its wins count as in flight only from Post
    // on. The floor at zero matters when AcceptPost has zeroed the counters while another post is
    // still open.
    const Tally sent = InFlight();
    record.win = std::max(0, Modules::winNow - sent.win);
    record.lose = std::max(0, Modules::loseNow - sent.lose);
    record.fail = std::max(0, Modules::failNow - sent.fail);
    return record.ToForm();
}

WebForm ScoreClient::CountryListForm() {
    return ListForm(true);
}

// Has the same fields as the world list; only the link it is posted to tells them apart.
WebForm ScoreClient::RaceListForm() {
    return ListForm(false);
}

WebForm ScoreClient::WorldListForm() {
    return ListForm(false);
}

WebForm ScoreClient::TableForm(std::string_view table) {
    WebForm form;
    form.Add("table", std::string(table));
    return form;
}

std::string ScoreClient::SavedCountry() {
    std::string code = SaveLoadData::LoadData("CodeCountry", true);
    return code.empty() ? std::string(ScoreProtocol::none) : code;
}

bool ScoreClient::HasDevice() {
    const std::string id = engine::Device::UniqueIdentifier();
    return !id.empty() && id != ScoreProtocol::none;
}

// Counts the waits asked for, not measured time: with 0.5 and 2 it polls at most four times.
// Passing maxTime cancels nothing; the last await still holds until the request ends.
engine::Routine ScoreClient::Wait(engine::WebRequestPtr request, float requestTime, float maxTime) {
    float polled = 0;
    while (!request->isDone && polled < maxTime) {
        co_await engine::WaitForSeconds(requestTime);
        polled += requestTime;
    }
    co_await request;
}

ScoreClient::Tally ScoreClient::InFlight() {
    // A post whose request is gone was dropped unanswered: its tally is still to be sent.
    std::erase_if(tallyPosts, [](const TallyPost& post) { return post.request.expired(); });
    Tally sum;
    for (const TallyPost& post : tallyPosts) {
        sum.win += post.carried.win;
        sum.lose += post.carried.lose;
        sum.fail += post.carried.fail;
    }
    return sum;
}

engine::WebRequestPtr ScoreClient::Post(engine::Web& web, const std::string& url,
                                        const WebForm& form, engine::WebChain* chain) {
    engine::WebRequestPtr request = web.PostForm(url, form.Encode(), chain);
    // Only a form with a "win" field is a player post, so list requests are not tracked. The
    // numbers are read back from the form, so the entry matches what was sent even if the counters
    // change later.
    if (form.Get("win")) {
        const auto count = [&form](std::string_view name) {
            const auto value = form.Get(name);
            return value ? std::atoi(std::string(*value).c_str()) : 0;
        };
        // Held weakly, so this entry does not keep the request alive; the sender must hold the
        // pointer until AcceptPost.
        tallyPosts.push_back({request, {count("win"), count("lose"), count("fail")}});
    }
    return request;
}

// Call it once per post. The entry is removed whatever the answer, so after a refusal the next
// PlayerForm includes those races again, while a second call on an accepted post would take the
// branch that zeroes the counters.
bool ScoreClient::AcceptPost(const engine::WebRequest& request) {
    const bool accepted = Body(request) == ScoreProtocol::answerDone;
    const auto post = std::find_if(tallyPosts.begin(), tallyPosts.end(), [&](const TallyPost& p) {
        return p.request.lock().get() == &request;
    });
    if (post == tallyPosts.end()) {
        // Not one of ours: an accepted post took the whole tally.
        if (accepted)
            Modules::winNow = Modules::loseNow = Modules::failNow = 0;
        return accepted;
    }
    // Copied out first, because erasing the entry invalidates the iterator.
    const Tally carried = post->carried;
    tallyPosts.erase(post);
    // Subtracts instead of zeroing, so races finished while the post was under way survive: 3 wins
    // sent and a fourth won meanwhile leave 1.
    if (accepted) {
        Modules::winNow = std::max(0, Modules::winNow - carried.win);
        Modules::loseNow = std::max(0, Modules::loseNow - carried.lose);
        Modules::failNow = std::max(0, Modules::failNow - carried.fail);
    }
    return accepted;
}

std::vector<protocol::PlayerRow> ScoreClient::Rivals(std::string_view body, float bestScore) {
    std::vector<protocol::PlayerRow> rivals;
    for (auto& row : protocol::PlayerListBody::Read(body)) {
        // A tie counts as a rival: with a best score of 100, rows of 100 and 120 stay and 99 goes.
        if (static_cast<float>(row.score) >= bestScore)
            rivals.push_back(std::move(row));
    }
    return rivals;
}

// The view points into the request's text, so the request must outlive it.
std::string_view ScoreClient::Body(const engine::WebRequest& request) {
    return request.ok() ? std::string_view(request.text) : std::string_view();
}

void ScoreClient::NoteAnswer(const engine::WebRequest& request) {
    // No HTTP status at all: nothing answered. A refusal with a status is the server's word.
    if (request.isDone && request.status == 0 && !request.error.empty()) {
        // A dropped request says nothing about the server, so it neither logs nor touches the
        // flag.
        if (request.error.starts_with("dropped"))
            return;
        if (!unreachableLogged)
            engine::Log::Warn("score server unreachable at ", Where(request.url), ": ",
                              request.error, "; playing on without it");
        unreachableLogged = true;
        return;
    }
    // Any status counts as an answer, even an error such as 500, and allows the next outage to be
    // logged.
    if (request.status != 0)
        unreachableLogged = false;
}

double ScoreClient::ChainSeconds() {
    return engine::Settings::GetDouble("webChainSeconds", 30);
}

}  // namespace game
