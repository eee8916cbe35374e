/*
 * Fits the shared daily-offer dialog to challenges by supplying their state, functions, texts and
 * text check, and by showing one field of the received data.
 */
#include "game/progression/ChallengeController.h"

#include "game/online/protocol/ChallengeString.h"
#include "game/online/protocol/FieldText.h"
#include "game/online/protocol/ScoreProtocol.h"
#include "game/state/Modules.h"
#include "game/ui/languages/AllLanguages.h"

namespace game {

void ChallengeController::SetValueContent(const std::string& dataString) {
    // The third field is the one shown: "a;b;c" puts "c" on the label. With fewer than three
    // fields the label keeps its text.
    const auto fields = protocol::FieldText::Split(dataString, ';');
    if (textValueText && fields.size() >= 3)
        textValueText->SetText(std::string(fields[2]));
}

DailyOfferDialog::Offer ChallengeController::offer() const {
    // The addresses let the dialog work on the live variables rather than copies. The list is
    // positional, so its order must match the fields of Offer.
    return {&Modules::dataChallengeUse,
            &Modules::dataChallengeNew,
            &Modules::dataChallengeOld,
            &Modules::newChallenge,
            &Modules::autoGetChallenge,
            &Modules::SaveDataChallenge,
            &Modules::ResetChallenge,
            &Modules::linkGetChallenge,
            protocol::ScoreProtocol::tableChallenge,
            [](std::string_view text) { return protocol::ChallengeString::Problem(text); },
            &AllLanguages::menuChallenge,
            &AllLanguages::menuTitleChallenge,
            &AllLanguages::menuNoteChallenge,
            &AllLanguages::menuNoChallenge,
            "challenges"};
}

}  // namespace game
