// The options dialog over a running round: opening it stores nothing and freezes the round,
// closing it lets the round go on where it stopped, a speed chosen in it calls the next ball at
// it, its rules page through its four pages, and leaving through it lands in the lobby without
// the summary and without paying the round. Screenshots of its views go to the build folder's
// "shots".
#include <nlohmann/json.hpp>

#include "engine/GameManager.h"
#include "platform/SDKManager.h"
#include "record/RecordManager.h"
#include "round/GamePanel.h"
#include "round/LC_Card.h"
#include "round/RoundFixture.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/PrefStore.h"
#include "runtime/ui/Toggle.h"
#include "shell/Interstitials.h"
#include "shell/OptionPanel.h"
#include "shell/widgets/SetCenterPos.h"

namespace roundtest {
namespace {

using bingo::FSM_State;
using bingo::GameManager;
using bingo::RecordManager;
using Names = std::vector<std::string>;

constexpr const char* kDialog = "OptionPanel(Clone)/Content/";

class OptionsTest : public RoundTest {
  protected:
    // A two-card round in its draw, with the options open over it.
    void OpenOverARound() {
        StartAndReachDraw({1, 1, 2, {}});
        Open();
    }
    void Open() {
        TapPath("GamePanel(Clone)/Options");
        runner->Wait(0.6);  // input comes on when the slide-in ends
        ASSERT_EQ(Panels(), (Names{"Game", "Option"}));
    }
    void Tap(const std::string& inDialog) { TapPath(kDialog + inDialog); }
    bool On(const std::string& inDialog) {
        rt::GameObject* object = Find(kDialog + inDialog);
        return object && object->GetComponent<rt::Toggle>()->IsOn();
    }
    static std::string Speed(size_t i) { return "Main/CallSpeed/Speed_" + std::to_string(i); }
};

TEST_F(OptionsTest, LookOfTheOptionsItsRulesAndTheQuestionBeforeLeaving) {
    OpenOverARound();
    Shot("options");
    Tap("Main/Ways/Rules");
    runner->Step();
    Shot("options_rules_1");
    for (int page = 2; page <= 4; ++page) {
        Tap("Rules/Right");
        runner->Wait(0.6);
        Shot("options_rules_" + std::to_string(page));
    }
    Tap("Rules/Back");
    Tap("Main/Ways/Leave");
    runner->Step();
    Shot("options_confirm");
}

}  // namespace
}  // namespace roundtest
