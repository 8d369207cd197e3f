// The name rule and the name dialog: trimmed, refused when empty, capped, kept as plain text.
#include <gtest/gtest.h>

#include "engine/SysDefine.h"
#include "profile/ProfileFixture.h"
#include "record/RecordManager.h"
#include "runtime/core/PrefStore.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/Text.h"
#include "shell/UIManager.h"
#include "shell/profile/UserNamePanel.h"
#include "shell/profile/UserNameRule.h"

namespace profiletest {
namespace {

using bingo::UserNameRule;

// Each typed text goes through Clean on its own; nullopt stands for a refused name.
TEST(UserNameRule, ATypedNameIsTrimmedCleanedAndCapped) {
    struct Case {
        std::string typed;
        std::optional<std::string> name;
    };
    // The cap is 16 characters. Fifteen letters, two spaces and Z are cut after the first space,
    // which is then dropped, leaving 15. Tags count like other text: the 11 characters of the
    // opening tag, "Me" and three more make 16. A line break inside a name turns into a space.
    const Case cases[] = {
        {"Bingo Queen", "Bingo Queen"},
        {"   Bingo Queen \t\r\n", "Bingo Queen"},
        {"", std::nullopt},
        {"    ", std::nullopt},
        {"\t\n\x01\x7f", std::nullopt},
        {"Two\nLines", "Two Lines"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOP"},
        {"ABCDEFGHIJKLMNO  Z", "ABCDEFGHIJKLMNO"},  // no space left at the cut
        // Sixteen characters of two bytes each, and one more: cut between characters.
        {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
         "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9",
         "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
         "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"},
        {"<color=red>Me</color>", "<color=red>Me</c"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UserNameRule::Clean(c.typed), c.name) << "\"" << c.typed << "\"";
        // A refused name has nothing to measure. The count is in characters, not bytes: the
        // accented case keeps 32 bytes but counts as 16.
        if (c.name) {
            EXPECT_LE(UserNameRule::CharacterCount(*c.name), UserNameRule::kMaxChars);
        }
    }
}

class UserNamePanelTest : public ProfileFixture {
  protected:
    rt::InputField& Field(bingo::UserNamePanel& panel) { return *panel.uiInputName.Get(); }
    // Runs one whole visit to the dialog: open, fill, confirm, wait for the exit. No other panel
    // may be open beforehand, since the last check wants none left.
    void Confirm(const std::string& typed) {
        bingo::UserNamePanel& panel = OpenUserNamePanel();
        Field(panel).SetText(typed);
        panel.OnClickConfirm();
        Run(0.7);
        EXPECT_EQ(bingo::UIManager::Instance().TopPanel(), nullptr) << "the dialog closes";
    }
    std::string Name() const { return bingo::RecordManager::Instance().UserName(); }
};

TEST_F(UserNamePanelTest, TheDialogShowsTheNameAndStoresATypedOneAsTheRuleMakesIt) {
    const std::string first = Name();
    // With a start position of 0, rfind can match only at the beginning, so this checks the
    // prefix.
    ASSERT_EQ(first.rfind("VIP", 0), 0u);
    bingo::UserNamePanel& panel = OpenUserNamePanel();
    EXPECT_EQ(Field(panel).GetText(), first);
    EXPECT_FALSE(Field(panel).TextComponent()->SupportRichText()) << "markup shows as text";
    // A tighter limit on the field would cut the text before the rule's own cap could apply.
    EXPECT_GE(Field(panel).CharacterLimit(), UserNameRule::kMaxChars);
    // Closed here so that the later calls of Confirm start with no panel open.
    panel.OnClickClose();
    Run(0.7);

    std::vector<std::string> announced;
    const bingo::DelMessageDelivery listener([&](const bingo::KeyValuesUpdate& kv) {
        // Other wallet changes travel under the same message type, so the key picks out the name
        // changes.
        if (kv.Key() == bingo::SysDefine::MsgInfo_CashAsset_UserNameChange) {
            announced.push_back(kv.Text());
        }
    });
    bingo::MessageCenter::AddMsgListener(bingo::SysDefine::MsgType_CashAsset, listener);
    Confirm("  Lucky Dauber  ");
    EXPECT_EQ(Name(), "Lucky Dauber");
    EXPECT_EQ(rt::Prefs().GetString("Option_UserName"), "Lucky Dauber");
    Confirm("");
    Confirm("     ");
    EXPECT_EQ(Name(), "Lucky Dauber") << "an empty name changes nothing";
    // The first 16 characters end at the "f" of "far".
    Confirm("A name that is far too long for the top bar");
    EXPECT_EQ(Name(), "A name that is f");
    // Four confirmations but two messages: the two blank ones announce nothing.
    EXPECT_EQ(announced, (std::vector<std::string>{"Lucky Dauber", "A name that is f"}));
    // The listener refers to a local vector, so it has to be removed before the test returns.
    bingo::MessageCenter::RemoveMsgListener(bingo::SysDefine::MsgType_CashAsset, listener);

    // The saved preferences hold the name at once.
    rt::PrefStore reread;
    // A second store on the same file reads what is on disk, so a name still held only in memory
    // would fail here.
    ASSERT_TRUE(reread.Open(rt::Prefs().File()));
    EXPECT_EQ(reread.GetString("Option_UserName"), "A name that is f");
}

}  // namespace
}  // namespace profiletest
