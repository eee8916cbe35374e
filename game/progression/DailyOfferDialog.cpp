/*
 * Moves an offer string from received to in use, in whatever storage the subclass names through
 * offer(). StartShowMessage shows the offer already in use or starts Fetch, a coroutine that waits
 * for the server and puts an acceptable answer up under an Apply button. TakeOn copies the
 * received string over the one in use and turns the button to Cancel. The button has no state
 * variable: its label is the state, and ButtonApplyCancelClick reads it back to decide what a tap
 * does.
 */
#include "game/progression/DailyOfferDialog.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Web.h"
#include "game/online/ScoreClient.h"
#include "game/online/protocol/ScoreProtocol.h"
#include "game/state/Modules.h"
#include "game/ui/languages/AllLanguages.h"

namespace game {

void DailyOfferDialog::Awake() {
    RegisterOperation("ButtonApplyCancelClick", [this] { ButtonApplyCancelClick(); });
    RegisterOperation("ButtonCloseClick", [this] { ButtonCloseClick(); });
    RegisterOperation("UpdateLanguage", [this] { UpdateLanguage(); });
}

void DailyOfferDialog::StartShowMessage(bool updateLanguages) {
    if (updateLanguages)
        UpdateLanguage();
    // The empty state comes first, so the dialog shows no content and Apply while Fetch is still
    // waiting.
    HandleFailLoad();
    const Offer o = offer();
    if (o.use->empty()) {
        StartCoroutine(Fetch());
        return;
    }
    *o.autoGet = false;
    ShowContent(*o.use);
    SetButton(true);
    o.reset();
}

void DailyOfferDialog::UpdateLanguage() {
    const Offer o = offer();
    const int lang = Modules::indexLanguage;
    const auto label = [lang](const engine::Ref<engine::Text>& text,
                              const std::vector<std::string>& table, bool fontB) {
        if (text)
            AllLanguages::SetLabel(*text, AllLanguages::Text(table, lang), lang, fontB);
    };
    label(textTitle, *o.title, false);
    label(textInfo, *o.info, true);
    label(textNote, *o.note, true);
    label(textNoContent, *o.noContent, false);
    // This word has to agree with the offer's state, because InCancelState reads the label back.
    label(textApplyCancel, o.use->empty() ? AllLanguages::menuApply : AllLanguages::menuCancel,
          false);
}

void DailyOfferDialog::ButtonApplyCancelClick() {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    const Offer o = offer();
    if (InCancelState()) {
        SetButton(false);
        // The dropped offer is cleared and saved before the new request starts, so the
        // cancellation does not depend on an answer.
        o.use->clear();
        o.save();
        StartCoroutine(Fetch());
        return;
    }
    // A hidden no-content label means an offer is on show, so the tap takes it on; otherwise the
    // tap only closes the dialog.
    if (textNoContent && !textNoContent->gameObject().activeSelf()) {
        TakeOn();
        return;
    }
    ButtonCloseClick();
}

void DailyOfferDialog::ButtonCloseClick() {
    offer().save();
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    engine::GameObject* box = messageBox ? messageBox.get() : &gameObject();
    if (auto* animator = box->GetComponent<engine::Animator>())
        animator->SetTrigger("TriClose");
    else
        box->SetActive(false);
}

void DailyOfferDialog::HandleFailLoad() {
    SetButton(false);
    if (textNoContent)
        textNoContent->gameObject().SetActive(true);
}

void DailyOfferDialog::TakeOn() {
    const Offer o = offer();
    SetButton(true);
    *o.use = *o.received;
    o.save();
    // autoGet is cleared after reset(), so it ends up false whatever reset() does to it.
    o.reset();
    *o.autoGet = false;
}

engine::Routine DailyOfferDialog::Fetch() {
    // The struct holds pointers, so reads after the wait see the flags and strings as they stand
    // then, not as they were at the request.
    const Offer o = offer();
    auto request = ScoreClient::Post(scene().Service<engine::Web>(), *o.url,
                                     ScoreClient::TableForm(o.table));
    co_await ScoreClient::Wait(request, requestTime, maxTime);
    ScoreClient::NoteAnswer(*request);
    const std::string text(ScoreClient::Body(*request));
    if (text.empty() || text == protocol::ScoreProtocol::answerEmpty) {
        HandleFailLoad();
        co_return;
    }
    if (const std::string why = o.problem(text); !why.empty()) {
        engine::Log::Info(o.what, ": the server's offer is refused (", why, ")");
        HandleFailLoad();
        co_return;
    }
    // An answer equal to the completed offer counts as no content, unless newDay is set; then the
    // same string may be offered again.
    if (!*o.newDay && text == *o.completed) {
        HandleFailLoad();
        co_return;
    }
    *o.received = text;
    ShowContent(text);
    // Apply is set before autoGet is looked at, since TakeOn switches the button on to Cancel.
    SetButton(false);
    if (*o.autoGet)
        TakeOn();
}

void DailyOfferDialog::SetButton(bool cancel) {
    const int lang = Modules::indexLanguage;
    if (textApplyCancel)
        AllLanguages::SetLabel(*textApplyCancel,
                               AllLanguages::Text(cancel ? AllLanguages::menuCancel
                                                         : AllLanguages::menuApply,
                                                  lang),
                               lang);
    if (imageButApplyCancel)
        imageButApplyCancel->SetColor(cancel ? colorCancel : colorApply);
}

bool DailyOfferDialog::InCancelState() const {
    if (!textApplyCancel)
        return false;
    // Every language's word is tried, so a label written before a language change is still
    // recognised.
    const auto& words = AllLanguages::menuCancel;
    return std::find(words.begin(), words.end(), textApplyCancel->text()) != words.end();
}

void DailyOfferDialog::ShowContent(const std::string& text) {
    if (textNoContent)
        textNoContent->gameObject().SetActive(false);
    if (parentContent)
        parentContent->SetActive(true);
    SetValueContent(text);
}

}  // namespace game
