/*
 * Carries a player's record to and from the form of a score post. ToForm writes the members
 * unchanged; FromForm refuses the form over a bad table, id or number, but swaps an unusable name,
 * picture or country for a placeholder. A record can therefore come back different from what was
 * sent.
 */
#include "game/online/protocol/PlayerRecord.h"

#include "game/online/protocol/FieldText.h"
#include "game/online/protocol/PlayerText.h"
#include "game/online/protocol/ScoreProtocol.h"

namespace game::protocol {

namespace {

constexpr std::size_t kIdMaxBytes = 256;

// Sets the reason and yields nullopt in one statement; with a null `problem` the reason is
// dropped.
std::optional<PlayerRecord> Refuse(std::string* problem, std::string why) {
    if (problem)
        *problem = std::move(why);
    return std::nullopt;
}

}  // namespace

WebForm PlayerRecord::ToForm() const {
    WebForm form;
    form.Add("table", std::string(ScoreProtocol::tablePlayers));
    form.Add("idUser", idUser);
    form.Add("name", name);
    form.Add("avatar", avatar);
    form.Add("score", std::to_string(score));
    form.Add("country", country);
    form.Add("win", std::to_string(win));
    form.Add("lose", std::to_string(lose));
    form.Add("fail", std::to_string(fail));
    return form;
}

std::optional<PlayerRecord> PlayerRecord::FromForm(const WebForm& form, std::string* problem) {
    // An absent table is an empty optional, which never equals the name, so it is refused as well.
    if (form.Get("table") != ScoreProtocol::tablePlayers)
        return Refuse(problem, "unknown table");
    const auto id = form.Get("idUser");
    if (!id || id->empty() || id->size() > kIdMaxBytes || *id == ScoreProtocol::none)
        return Refuse(problem, "missing or oversized idUser");
    // A missing number becomes empty text, which the parsers refuse, so absent and malformed
    // numbers share one message. The score may be negative and up to 18 digits long; the tallies
    // take 1 to 9 digits without a sign.
    const auto score = FieldText::ParseInteger(form.Get("score").value_or(""));
    const auto win = FieldText::ParseCount(form.Get("win").value_or(""));
    const auto lose = FieldText::ParseCount(form.Get("lose").value_or(""));
    const auto fail = FieldText::ParseCount(form.Get("fail").value_or(""));
    if (!score || !win || !lose || !fail)
        return Refuse(problem, "score, win, lose and fail must be decimal integers");
    PlayerRecord record;
    record.idUser = std::string(*id);
    record.name = PlayerText::SanitizeName(form.Get("name").value_or(""));
    record.avatar = PlayerText::SanitizeAvatar(form.Get("avatar").value_or(""));
    record.score = *score;
    record.country = PlayerText::SanitizeCountry(form.Get("country").value_or(""));
    record.win = *win;
    record.lose = *lose;
    record.fail = *fail;
    return record;
}

}  // namespace game::protocol
