/*
 * Moves the player's name between the record and the input field. OnEnter fills the field from the
 * record, and OnClickConfirm reads it back, tests it for the debug code and otherwise stores what
 * UserNameRule makes of it. Closing by the other button stores nothing.
 */
#include "shell/profile/UserNamePanel.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "BuildSettings.h"
#include "record/RecordManager.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/Text.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"
#include "shell/profile/UserNameRule.h"
#include "shell/startup/ClientAPP.h"

namespace bingo {

int UserNamePanel::FieldCharacterLimit() {
    // Never below 16: a code of 20 characters gives 20, a shorter one leaves 16.
    return std::max(UserNameRule::kMaxChars,
                    UserNameRule::CharacterCount(settings::kDebugConsoleCode));
}

void UserNamePanel::OnEnter() {
    if (rt::InputField* field = uiInputName.Get()) {
        field->SetTextWithoutNotify(RecordManager::Instance().UserName());
    }
    DialogPanel::OnEnter();
}

void UserNamePanel::OnClickClose() {
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayCloseEffect();
    UIManager::Instance().PopPanel();
}

void UserNamePanel::OnClickConfirm() {
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayClickEffect();
    const rt::InputField* field = uiInputName.Get();
    const std::string typed = field ? field->GetText() : std::string();
    const std::optional<std::string> name = UserNameRule::Clean(typed);
    const std::string_view code = settings::kDebugConsoleCode;
    const size_t first = typed.find_first_not_of(' ');
    // The code is compared with the typed text less its outer spaces, not with the cleaned name,
    // which is cut at 16 characters.
    const std::string bare = first == std::string::npos
                                 ? ""
                                 : typed.substr(first, typed.find_last_not_of(' ') - first + 1);
    // Tested before the name, so a typed code is not stored as one.
    if (!code.empty() && bare == code) {
        if (ClientAPP* app = ClientAPP::Instance()) app->OpenDebugLogCanvas();
    } else if (name) {
        RecordManager& record = RecordManager::Instance();
        record.SetUserName(*name);
        record.WriteConfig();
    }
    UIManager::Instance().PopPanel();
}

}  // namespace bingo
