// The preference file: typed values that come back with their type, and a strict loader that
// moves a bad file aside and starts empty.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <limits>

#include "runtime/core/PrefStore.h"
#include "support/RecordFixture.h"

namespace recordtest {
namespace {

using PrefStoreTest = RecordFixture;

TEST_F(PrefStoreTest, ValuesKeepTheirTypeThroughTheFile) {
    // The reference stays good across ReopenPrefs, which loads the file into this same store.
    auto& prefs = rt::Prefs();
    prefs.SetInt("int", -7);
    // A whole number such as 3.0 must come back as a float and not as an integer. 0.1f has no
    // exact binary form, and the exact comparison below demands the very same float after the trip
    // through text.
    prefs.SetFloat("float", 3.0f);
    prefs.SetFloat("fraction", 0.1f);
    prefs.SetString("text", "VIP000042 \"quoted\" ünï");
    prefs.SetString("empty", "");
    ASSERT_TRUE(prefs.Save());
    ReopenPrefs();
    EXPECT_EQ(prefs.GetInt("int"), -7);
    EXPECT_EQ(prefs.GetFloat("float"), 3.0f);
    EXPECT_EQ(prefs.GetFloat("fraction"), 0.1f);
    EXPECT_EQ(prefs.GetString("text"), "VIP000042 \"quoted\" ünï");
    EXPECT_TRUE(prefs.HasKey("empty"));
    // A value of another type reads as the fallback.
    EXPECT_EQ(prefs.GetInt("float", 5), 5);
    EXPECT_EQ(prefs.GetString("int", "none"), "none");
}

TEST_F(PrefStoreTest, TheEdgesOfAPreferenceIntegerComeBackThroughTheFile) {
    auto& prefs = rt::Prefs();
    prefs.SetInt("max", std::numeric_limits<int32_t>::max());
    prefs.SetInt("min", std::numeric_limits<int32_t>::min());
    ASSERT_TRUE(prefs.Save());
    // Cleared so that the last check covers the load alone: the two limits must be accepted
    // without a complaint.
    logLines_.clear();
    EXPECT_TRUE(rt::Prefs().Open(PrefsFile()));
    EXPECT_EQ(prefs.GetInt("max"), 2147483647);
    // Written as a subtraction because 2147483648 does not fit a 32-bit int, so the plain negative
    // literal would have a wider type.
    EXPECT_EQ(prefs.GetInt("min"), -2147483647 - 1);
    EXPECT_TRUE(logLines_.empty());
}

TEST_F(PrefStoreTest, HeldSavesWriteNothingUntilReleased) {
    auto& prefs = rt::Prefs();
    prefs.SetInt("kept", 1);
    ASSERT_TRUE(prefs.Save());
    prefs.HoldSaves(true);
    prefs.SetInt("kept", 2);
    // A held Save reports success although it leaves the file as it was. Callers go on as usual,
    // and memory already holds 2 while the file keeps 1.
    EXPECT_TRUE(prefs.Save());
    EXPECT_EQ(prefs.GetInt("kept"), 2);
    ReopenPrefs();
    EXPECT_EQ(prefs.GetInt("kept"), 1);

    prefs.HoldSaves(true);
    prefs.SetInt("kept", 3);
    prefs.HoldSaves(false);
    // A value set under the hold is not lost: the first Save after the release writes the 3.
    ASSERT_TRUE(prefs.Save());
    ReopenPrefs();
    EXPECT_EQ(prefs.GetInt("kept"), 3);
}

TEST_F(PrefStoreTest, AMissingFileIsAnEmptyStore) {
    // A missing file is no failure, so Open returns true here, while a damaged file makes it
    // return false.
    EXPECT_TRUE(rt::Prefs().Open(dataDir_ / "absent.json"));
    EXPECT_TRUE(rt::Prefs().ToJson().empty());
}

TEST_F(PrefStoreTest, AnUnparsableFileIsMovedAsideLoggedAndTheStoreStartsEmpty) {
    // The control text: it must parse, so that the rejected texts below fail for their own defect
    // and not for the common frame.
    const std::string valid = R"({"format":"bingo-prefs","version":1,"values":{"a":{"int":1}}})";
    // After an empty text, a cut-off one and a wrong root type, each entry breaks one rule of the
    // frame: text after the end, a repeated key, another version, another format name, an extra
    // member, values as a list, and a trailing zero byte.
    const std::vector<std::string> bad = {
        "",
        "{",
        "[]",
        R"({"format":"bingo-prefs","version":1,"values":{"a":{"int":1}}} x)",
        R"({"format":"bingo-prefs","version":1,"values":{"a":{"int":1},"a":{"int":2}}})",
        R"({"format":"bingo-prefs","version":2,"values":{}})",
        R"({"format":"other","version":1,"values":{}})",
        R"({"format":"bingo-prefs","version":1,"values":{},"extra":0})",
        R"({"format":"bingo-prefs","version":1,"values":[]})",
        std::string(R"({"format":"bingo-prefs","version":1,"values":{}})") + '\0',
    };
    std::string whyNot;
    ASSERT_TRUE(rt::PrefStore::Parse(valid, &whyNot)) << whyNot;
    for (const auto& text : bad) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(rt::PrefStore::Parse(text, &whyNot));
        EXPECT_FALSE(whyNot.empty());
    }

    // Uses the text that gives key "a" twice. The loader does not choose between 1 and 2 but
    // refuses the whole file, so "a" is absent afterwards.
    WriteText(PrefsFile(), bad[4]);
    logLines_.clear();
    EXPECT_FALSE(rt::Prefs().Open(PrefsFile()));
    EXPECT_FALSE(rt::Prefs().HasKey("a"));
    EXPECT_TRUE(Logged("appears twice"));
    const auto aside = FilesStartingWith(dataDir_, "prefs.json.unreadable-");
    ASSERT_EQ(aside.size(), 1u);
    // The file set aside keeps its content unchanged, so nothing the player had is destroyed by
    // the failed load.
    EXPECT_EQ(ReadText(aside[0]), bad[4]);
}

TEST_F(PrefStoreTest, OneBadValueCostsOnlyItsOwnKey) {
    // Each entry becomes the value of Option_Level. The numbers lie outside their type: 5000000000
    // is above 2147483647, -2147483649 is one below the lowest 32-bit integer, and 1e300 is beyond
    // the range of a float.
    const std::vector<std::pair<std::string, std::string>> badEntries = {
        {"untyped", R"(1)"},
        {"int as text", R"({"int":"1"})"},
        {"int past 32 bits", R"({"int":5000000000})"},
        {"int below 32 bits", R"({"int":-2147483649})"},
        {"int with a fraction", R"({"int":1.5})"},
        {"float out of range", R"({"float":1e300})"},
        {"text as a number", R"({"text":3})"},
        {"two types", R"({"int":1,"text":"x"})"},
        {"unknown type", R"({"bool":true})"},
    };
    for (const auto& [what, entry] : badEntries) {
        SCOPED_TRACE(what);
        // The bad entry stands between two good keys, which shows that loading goes on past it and
        // keeps what came before.
        WriteText(PrefsFile(), R"({"format":"bingo-prefs","version":1,"values":{)"
                               R"("isAcceptPrivateKey":{"int":1},"Option_Level":)" +
                                   entry + R"(,"Option_UserId":{"text":"123456"}}})");
        logLines_.clear();
        // Open succeeds because the frame of the file is sound. The bad key is dropped and named
        // in the log, and the file is not moved aside.
        EXPECT_TRUE(rt::Prefs().Open(PrefsFile()));
        EXPECT_FALSE(rt::Prefs().HasKey("Option_Level"));
        EXPECT_EQ(rt::Prefs().GetInt("isAcceptPrivateKey"), 1);
        EXPECT_EQ(rt::Prefs().GetString("Option_UserId"), "123456");
        EXPECT_TRUE(Logged("\"Option_Level\""));
        EXPECT_TRUE(FilesStartingWith(dataDir_, "prefs.json.unreadable").empty());
    }
}

TEST_F(PrefStoreTest, AValueOfAnotherTypeThanTheGameReadsIsLoggedOnceAndReadsAsTheDefault) {
    struct Case {
        const char* what;
        const char* entry;
        const char* logged;
    };
    const Case cases[] = {
        {"text for an integer", R"({"text":"1"})", "holds a text, not an integer"},
        {"float for an integer", R"({"float":1.0})", "holds a float, not an integer"},
    };
    // These entries are well formed and load without trouble; the mismatch only shows when a
    // reader asks for an integer.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteText(PrefsFile(), std::string(R"({"format":"bingo-prefs","version":1,"values":{)"
                                           R"("isAcceptPrivateKey":)") +
                                   c.entry + "}}");
        logLines_.clear();
        EXPECT_TRUE(rt::Prefs().Open(PrefsFile()));
        // Read twice on purpose: a warning at each read would make the count below 2.
        EXPECT_EQ(rt::Prefs().GetInt("isAcceptPrivateKey", 0), 0);
        EXPECT_EQ(rt::Prefs().GetInt("isAcceptPrivateKey", 0), 0);
        const auto lines = std::count_if(logLines_.begin(), logLines_.end(), [&](const auto& l) {
            return l.find("\"isAcceptPrivateKey\" " + std::string(c.logged)) != std::string::npos;
        });
        EXPECT_EQ(lines, 1) << "said once, not at every read";
        // Setting the key replaces the value together with its type, so the next read gives the
        // integer.
        rt::Prefs().SetInt("isAcceptPrivateKey", 1);
        EXPECT_EQ(rt::Prefs().GetInt("isAcceptPrivateKey", 0), 1);
    }
}

TEST_F(PrefStoreTest, ADamagedFileFallsBackToTheLastGoodCopy) {
    rt::Prefs().SetInt("Option_Level", 7);
    ASSERT_TRUE(rt::Prefs().Save());
    ReopenPrefs();  // a good read keeps a copy
    WriteText(PrefsFile(), "garbage");
    // False reports the damaged file, not an empty store: the level is still there from the copy.
    EXPECT_FALSE(rt::Prefs().Open(PrefsFile()));
    EXPECT_EQ(rt::Prefs().GetInt("Option_Level"), 7);
}

TEST_F(PrefStoreTest, AStoreKeptOnlyInTheLastGoodCopyIsReadAndPutBack) {
    rt::Prefs().SetInt("Option_Level", 7);
    ASSERT_TRUE(rt::Prefs().Save());
    ReopenPrefs();  // a good read keeps a copy
    std::filesystem::remove(PrefsFile());
    // Unlike a damaged file, a missing one with a good copy counts as a successful open.
    EXPECT_TRUE(rt::Prefs().Open(PrefsFile()));
    EXPECT_EQ(rt::Prefs().GetInt("Option_Level"), 7);
    EXPECT_TRUE(Logged("is missing; using the last good copy"));
    // Open itself has written the file back, as no Save was called since the removal.
    EXPECT_NE(ReadText(PrefsFile()).find("Option_Level"), std::string::npos);
}

TEST_F(PrefStoreTest, AStoreThatIsNotARegularFileIsRefusedWithoutHangingAndLeftAlone) {
    for (const NotAFile kind : kAllNotAFiles) {
        SCOPED_TRACE(NotAFileName(kind));
        // Clears what the previous round placed; remove_all also copes with a folder that is not
        // empty.
        std::filesystem::remove_all(PrefsFile());
        PlaceNotAFile(PrefsFile(), kind);
        logLines_.clear();
        // Starts as true so that the check below passes only if Open really ran and returned
        // false.
        bool opened = true;
        ASSERT_TRUE(
            RunsWithoutHanging([&] { opened = rt::Prefs().Open(PrefsFile()); }, PrefsFile()));
        EXPECT_FALSE(opened);
        EXPECT_TRUE(Logged("not a regular file"));
        rt::Prefs().SetInt("Option_Level", 3);
        // Saving must refuse as well, since writing the store would replace or disturb the object
        // at that path.
        EXPECT_FALSE(rt::Prefs().Save());
        EXPECT_TRUE(IsStillNotAFile(PrefsFile(), kind));
        EXPECT_TRUE(FilesStartingWith(dataDir_, "prefs.json.unreadable").empty());
    }
}

TEST_F(PrefStoreTest, ToJsonGivesEveryKeyWithItsPlainValue) {
    rt::Prefs().SetInt("i", 1);
    rt::Prefs().SetString("s", "x");
    // The type tag of the file format is left out: the file holds {"int":1} where this gives 1.
    EXPECT_EQ(rt::Prefs().ToJson().dump(), R"({"i":1,"s":"x"})");
}

TEST_F(PrefStoreTest, KeysAddedDeletedAndReopenedAreFoundAsTheyStandAndListedInOrder) {
    auto& prefs = rt::Prefs();
    // Added out of order, so that the listing by name below differs from the order of insertion.
    for (const char* key : {"Option_B", "Option_A", "Option_C"}) prefs.SetInt(key, 1);
    prefs.SetInt("Option_A", 2);
    prefs.DeleteKey("Option_B");
    // Deleting a key that was never set does nothing.
    prefs.DeleteKey("Option_missing");
    EXPECT_EQ(prefs.GetInt("Option_A"), 2);
    EXPECT_FALSE(prefs.HasKey("Option_B"));
    EXPECT_EQ(prefs.Find("Option_B"), nullptr);
    // Option_B held an integer before it was deleted and comes back as a text, so nothing of the
    // old type may linger.
    prefs.SetString("Option_B", "again");
    EXPECT_EQ(prefs.GetString("Option_B"), "again");
    EXPECT_EQ(prefs.ToJson().dump(), R"({"Option_A":2,"Option_B":"again","Option_C":1})");
    ASSERT_TRUE(prefs.Save());
    // DeleteAll empties only the memory. The file saved just before still has A, B and C, so
    // reopening restores them and drops D, which was never saved.
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("Option_A"));
    prefs.SetInt("Option_D", 4);
    ReopenPrefs();
    EXPECT_EQ(prefs.GetInt("Option_A"), 2);
    EXPECT_EQ(prefs.GetInt("Option_C"), 1);
    EXPECT_FALSE(prefs.HasKey("Option_D"));
    prefs.SetInt("Option_C", 3);
    EXPECT_EQ(prefs.GetInt("Option_C"), 3);
    // Changing Option_C after the reload overwrites the loaded entry; a second entry would make
    // this 4.
    EXPECT_EQ(prefs.Values().size(), 3u);
}

}  // namespace
}  // namespace recordtest
