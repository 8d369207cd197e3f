// The name rule and the name dialog: trimmed, refused when empty, capped, kept as plain text.
#include <gtest/gtest.h>

#include "profile/ProfileFixture.h"
#include "record/RecordManager.h"
#include "runtime/core/PrefStore.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/Text.h"
#include "shell/UIManager.h"
#include "shell/profile/UserNamePanel.h"
#include "shell/profile/UserNameRule.h"
#include "tables/SysDefine.h"

namespace profiletest {
namespace {

using bingo::UserNameRule;

// Takes a string rather than a char, so that a character of several bytes is repeated whole.
std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

TEST(UserNameRule, ATypedNameIsTrimmedCleanedAndCapped) {
    // Four sequences of 4 bytes with three 3-byte joiners between them: 25 bytes that the rule
    // must count as one character.
    const std::string family =
        "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F"
        "\x91\xA7\xE2\x80\x8D\xF0\x9F\x91\xA6";
    const std::string france = "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7";
    const std::string eAcute = "e\xCC\x81";
    const std::string noBreak = "\xC2\xA0", ideographic = "\xE3\x80\x80",
                      zeroWidth = "\xE2\x80\x8B", joiner = "\xE2\x80\x8D",
                      hangulFiller = "\xE3\x85\xA4", nextLine = "\xC2\x85",
                      rightToLeft = "\xE2\x80\xAE", byteOrder = "\xEF\xBB\xBF";
    // The name is nullopt where the rule must find no name at all, which is not the same as an
    // empty one.
    struct Case {
        const char* what;
        std::string typed;
        std::optional<std::string> name;
    };
    // The expected names follow from a cap of sixteen characters, counted after cleaning. In "a
    // space at the cut", fifteen letters and the first space make sixteen, and the space left at
    // the end is then trimmed away. Markup gets no special treatment: "<color=red>" is 11
    // characters, "Me" makes 13 and "</c" makes 16. The C1 control case splits its literal because
    // the a would otherwise be read as another hex digit of the escape.
    const Case cases[] = {
        {"a name", "Bingo Queen", "Bingo Queen"},
        {"spaces and line ends around it", "   Bingo Queen \t\r\n", "Bingo Queen"},
        {"nothing", "", std::nullopt},
        {"spaces", "    ", std::nullopt},
        {"controls", "\t\n\x01\x7f", std::nullopt},
        {"a line end inside", "Two\nLines", "Two Lines"},
        {"too long", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOP"},
        {"a space at the cut", "ABCDEFGHIJKLMNO  Z", "ABCDEFGHIJKLMNO"},
        {"sixteen accented letters and one more", Repeat("\xc3\xa9", 17), Repeat("\xc3\xa9", 16)},
        {"letters with combining accents", Repeat(eAcute, 17), Repeat(eAcute, 16)},
        {"markup", "<color=red>Me</color>", "<color=red>Me</c"},
        // Nothing to see: no name.
        {"no-break, ideographic and zero-width spaces", noBreak + ideographic + zeroWidth,
         std::nullopt},
        {"joiners and fillers", joiner + hangulFiller + byteOrder + joiner, std::nullopt},
        {"spaces of every kind inside", "A" + noBreak + "B" + ideographic + "C", "A B C"},
        // Controls and overrides are taken out.
        {"a C1 control",
         "Ann\xC2\x80"
         "a",
         "Anna"},
        {"a next-line control, a line end", "Ann" + nextLine + "a", "Ann a"},
        {"a direction override", rightToLeft + "evil" + rightToLeft, "evil"},
        {"a zero-width space inside", "Bin" + zeroWidth + "go", "Bingo"},
        {"private use", "Me\xEE\x80\x80", "Me"},
        // Broken UTF-8 counts for nothing.
        {"stray continuation bytes", Repeat("A" + std::string(100, '\x80'), 17), Repeat("A", 16)},
        {"a cut sequence", "Name\xE2\x82", "Name"},
        // The cap never cuts inside a character.
        {"an emoji sequence at the cut", "ABCDEFGHIJKLMNO" + family + "Z",
         "ABCDEFGHIJKLMNO" + family},
        {"an emoji sequence past the cut", "ABCDEFGHIJKLMNOP" + family, "ABCDEFGHIJKLMNOP"},
        {"flags at the cut", Repeat(france, 17), Repeat(france, 16)},
        {"a letter under a hundred accents", "a" + Repeat("\xCC\x81", 100) + "b", "b"},
    };
    // Expectations rather than assertions, so one failing case does not hide the others; the label
    // tells which it was.
    for (const Case& c : cases) {
        EXPECT_EQ(UserNameRule::Clean(c.typed), c.name) << c.what;
        if (c.name) {
            EXPECT_LE(UserNameRule::CharacterCount(*c.name), UserNameRule::kMaxChars) << c.what;
        }
    }
    // 25, 8 and 3 bytes, 36 in all, are three characters.
    EXPECT_EQ(UserNameRule::CharacterCount(family + france + eAcute), 3);
}

class UserNamePanelTest : public ProfileFixture {
  protected:
    rt::InputField& Field(bingo::UserNamePanel& panel) { return *panel.uiInputName.Get(); }
    // Opens a fresh dialog, puts the text straight into the field and calls the button's handler.
    // The dialog has to close whether or not the name was accepted, and no other panel may be open
    // beneath it, or the last check fails.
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
    // rfind with position 0 can match only at the very start, so 0 means that the name begins with
    // VIP; the rest of it is not fixed here.
    ASSERT_EQ(first.rfind("VIP", 0), 0u);
    bingo::UserNamePanel& panel = OpenUserNamePanel();
    EXPECT_EQ(Field(panel).GetText(), first);
    EXPECT_FALSE(Field(panel).TextComponent()->SupportRichText()) << "markup shows as text";
    // The field may let in more than the rule keeps, but not less, or it would cut a name before
    // the rule saw it.
    EXPECT_GE(Field(panel).CharacterLimit(), UserNameRule::kMaxChars);
    panel.OnClickClose();
    Run(0.7);

    // The listener writes into this local list, so it is removed before the test ends. No ASSERT
    // stands between adding and removing it, so an early return cannot leave it registered. It
    // filters by key because the message type may carry other changes too.
    std::vector<std::string> announced;
    const bingo::DelMessageDelivery listener([&](const bingo::KeyValuesUpdate& kv) {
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
    Confirm("A name that is far too long for the top bar");
    // The sixteenth character is the f of "far", so the cut falls inside the word.
    EXPECT_EQ(Name(), "A name that is f");
    // Four confirmations but two announcements: the empty name and the blank one must not be sent
    // out as changes.
    EXPECT_EQ(announced, (std::vector<std::string>{"Lucky Dauber", "A name that is f"}));
    bingo::MessageCenter::RemoveMsgListener(bingo::SysDefine::MsgType_CashAsset, listener);

    // The saved preferences hold the name at once.
    rt::PrefStore reread;
    // A second store opened on the same file reads what is on disk, not what the running store
    // holds in memory. The test itself never saves.
    ASSERT_TRUE(reread.Open(rt::Prefs().File()));
    EXPECT_EQ(reread.GetString("Option_UserName"), "A name that is f");
}

}  // namespace
}  // namespace profiletest
