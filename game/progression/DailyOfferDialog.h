#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

/// What the missions and challenge dialogs share: the day's offer fetched from the score server,
/// taken on with Apply (or at once the first time), dropped with Cancel. Each dialog says where
/// its strings live and how one is shown.
class DailyOfferDialog : public engine::Component {
public:
    engine::Ref<engine::GameObject> messageBox;
    engine::Ref<engine::GameObject> parentContent;
    engine::Ref<engine::Image> imageButApplyCancel;
    engine::Color colorApply{0.2f, 0.7f, 0.3f, 1};
    engine::Color colorCancel{0.85f, 0.25f, 0.2f, 1};
    /// Seconds between polls of the server request, and of polling before the wait is left to
    /// the web client's own limits.
    float requestTime = 0.1f;
    float maxTime = 10;
    engine::Ref<engine::Text> textTitle, textInfo, textNote, textNoContent, textApplyCancel;

    void Awake() override;
    /// Refreshes the dialog; the main page calls it with false at every reset.
    void StartShowMessage(bool updateLanguages);
    void UpdateLanguage();
    void ButtonApplyCancelClick();
    void ButtonCloseClick();
    /// The no-content state: Apply on its colour, the no-content label shown.
    void HandleFailLoad();
    /// Fills the dialog from an offer string.
    virtual void SetValueContent(const std::string& dataString) = 0;

protected:
    /// Where this kind's strings, flags and texts live.
    struct Offer {
        std::string* use;
        std::string* received;
        std::string* completed;
        bool* newDay;
        bool* autoGet;
        void (*save)();
        void (*reset)();
        const std::string* url;
        std::string_view table;
        /// Empty when the game can take the string on; otherwise why not.
        std::string (*problem)(std::string_view text);
        const std::vector<std::string>* title;
        const std::vector<std::string>* info;
        const std::vector<std::string>* note;
        const std::vector<std::string>* noContent;
        const char* what;  // for the log
    };
    virtual Offer offer() const = 0;

    /// Takes the received offer on (Apply, or at once while autoGet holds).
    void TakeOn();
    /// Asks the server for the day's offer and shows what comes back.
    engine::Routine Fetch();

private:
    void SetButton(bool cancel);
    bool InCancelState() const;
    void ShowContent(const std::string& text);
};

}  // namespace game
