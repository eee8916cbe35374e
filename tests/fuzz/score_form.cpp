// The form bodies the score server receives (a score post and the list requests).
#include "FuzzInput.h"
#include "game/online/protocol/PlayerRecord.h"
#include "game/online/protocol/PlayerText.h"
#include "game/online/protocol/WebForm.h"

using game::protocol::PlayerRecord;
using game::protocol::PlayerText;
using game::protocol::WebForm;

// Runs one body through three stages: the text cleaners, the form decoder and the player record
// built from the form. The cleaners see the raw bytes whether or not they decode as a form, while
// a body that does not decode ends the run before the record stage. Forms and records that are
// accepted must come through a round trip unchanged.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body = fuzz::Text(data, size);

    // Cleaning a name, picture or country twice changes nothing more.
    const std::string name = PlayerText::SanitizeName(body);
    FUZZ_CHECK(PlayerText::SanitizeName(name) == name);
    const std::string avatar = PlayerText::SanitizeAvatar(body);
    FUZZ_CHECK(PlayerText::SanitizeAvatar(avatar) == avatar);
    const std::string country = PlayerText::SanitizeCountry(body);
    FUZZ_CHECK(PlayerText::SanitizeCountry(country) == country);

    const auto form = WebForm::Decode(body);
    if (!form)
        return 0;
    const auto again = WebForm::Decode(form->Encode());
    FUZZ_CHECK(again && again->Fields() == form->Fields());

    std::string problem;
    const auto record = PlayerRecord::FromForm(*form, &problem);
    // A refusal must name its problem, and an accepted record must leave the text empty.
    FUZZ_CHECK(record.has_value() == problem.empty());
    if (record) {
        FUZZ_CHECK(record->win >= 0 && record->lose >= 0 && record->fail >= 0);
        const auto back = PlayerRecord::FromForm(record->ToForm());
        // The first check on back keeps the field comparisons from reading an empty result.
        FUZZ_CHECK(back && back->idUser == record->idUser && back->name == record->name &&
                   back->avatar == record->avatar && back->score == record->score &&
                   back->country == record->country && back->win == record->win &&
                   back->lose == record->lose && back->fail == record->fail);
    }
    return 0;
}
