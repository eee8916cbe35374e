/*
 * Shows the dialog for an opponent who left in every language, checks its wording and that its
 * three labels fit, and closes it by its own button. The language is set before each showing and
 * the next round starts only once the dialog has hidden itself, so every pass goes through a
 * complete opening and closing.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/online/MessageOpponentLeft.h"
#include "game/ui/languages/AllLanguages.h"
#include "support/MainScene.h"
#include "support/TextFit.h"

namespace {

using game::AllLanguages;
using game::Modules;

class OpponentLeftDialogTest : public MainScene {
protected:
    void TearDown() override {
        // The language is static and would carry over into the next test.
        Modules::indexLanguage = 0;
        MainScene::TearDown();
    }
};

TEST_F(OpponentLeftDialogTest, TheMessageFitsItsBoxAndSpeaksEachLanguage) {
    ASSERT_TRUE(page->opponentLeftBox);
    auto* message = page->opponentLeftBox->GetComponent<game::MessageOpponentLeft>();
    ASSERT_NE(message, nullptr);
    for (int language = 0; language < AllLanguages::Count(); ++language) {
        SCOPED_TRACE(AllLanguages::listLangShort[language]);
        Modules::indexLanguage = language;
        message->ShowMessageBox();
        // Gives the opening animation time to finish, so the labels are measured at rest.
        Frames(40);
        ASSERT_TRUE(page->opponentLeftBox->activeSelf());
        EXPECT_EQ(message->textMessage->text(), AllLanguages::playOpponentLeft[language]);
        for (engine::Text* text : {message->textTitle.get(), message->textMessage.get(),
                                   message->textButOkay.get()}) {
            // Checked first because the lines below dereference the label.
            ASSERT_NE(text, nullptr);
            EXPECT_FALSE(text->text().empty()) << text->gameObject().name;
            EXPECT_EQ(Overflow(*text), "") << text->gameObject().name << ": " << text->text();
        }
        message->ButtonOkayClick();
        Frames(40);
        EXPECT_FALSE(page->opponentLeftBox->activeSelf()) << "its close clip hides it";
    }
}

}  // namespace
