// Whole-file saves: the old file survives every interrupted save, and unreadable files are
// moved aside, never deleted.
#include <gtest/gtest.h>

#include "FaultyFileOps.h"
#include "runtime/core/AtomicFile.h"
#include "runtime/core/Clock.h"
#include "runtime/core/GuardedFile.h"
#include "support/RecordFixture.h"

namespace recordtest {
namespace {

using AtomicFileTest = RecordFixture;

// The old content is longer on purpose. Writing over it in place without shortening the file would
// leave "newuch longer old content".
TEST_F(AtomicFileTest, ReplacesTheWholeFileAndLeavesNoTemporary) {
    const auto file = dataDir_ / "note.txt";
    WriteText(file, "a much longer old content");
    ASSERT_TRUE(rt::AtomicFile::Instance().Write(file, "new"));
    EXPECT_EQ(ReadText(file), "new");
    EXPECT_FALSE(std::filesystem::exists(rt::AtomicFile::TempPathOf(file)));
}

// A write may take fewer bytes than it was given, and the save must go on from there until all
// 1000 are stored. As every byte is the same, a lost or repeated piece shows as a wrong length.
TEST_F(AtomicFileTest, CompletesShortAndInterruptedWrites) {
    rt::AtomicFile::Instance().SetFileOps(std::make_shared<ShortWriteFileOps>());
    const auto file = dataDir_ / "note.txt";
    const std::string content(1000, 'x');
    ASSERT_TRUE(rt::AtomicFile::Instance().Write(file, content));
    EXPECT_EQ(ReadText(file), content);
}

TEST_F(AtomicFileTest, AFailureAtAnyStepBeforeTheRenameKeepsTheOldFile) {
    const auto file = dataDir_ / "note.txt";
    // The file is set back to "old" in each round, because the steps after the rename leave the
    // new content behind.
    for (const SaveStep step : kAllSaveSteps) {
        SCOPED_TRACE(StepName(step));
        WriteText(file, "old");
        rt::AtomicFile::Instance().SetFileOps(std::make_shared<FaultyFileOps>(step));
        EXPECT_FALSE(rt::AtomicFile::Instance().Write(file, "new content"));
        // These two steps come after the rename, so the new content is already in place when they
        // fail. The save still reports failure, since the folder's sync is what makes the rename
        // itself last through a power cut.
        const bool renamed = step == SaveStep::OpenFolder || step == SaveStep::SyncFolder;
        EXPECT_EQ(ReadText(file), renamed ? "new content" : "old");
        EXPECT_FALSE(std::filesystem::exists(rt::AtomicFile::TempPathOf(file)));
        EXPECT_TRUE(Logged(std::string("failed at ")));
    }
}

TEST_F(AtomicFileTest, MovesAsideUnderANameThatSaysWhyWithoutOverwriting) {
    // The clock stands still, so both moves get the same stamp and the second must find another
    // name. The time is in microseconds with an offset in seconds: 1'700'000'000 s is 22:13:20 UTC
    // on 14 November 2023, and 3600 s more gives the 231320 of the file names.
    rt::GetClock().SetWallClock([] { return rt::WallTime{1'700'000'000'000'000, 3600}; });
    const auto file = dataDir_ / "prefs.json";
    WriteText(file, "first");
    const auto first = rt::AtomicFile::Instance().MoveAside(file, "unreadable");
    WriteText(file, "second");
    const auto second = rt::AtomicFile::Instance().MoveAside(file, "unreadable");
    // Both results may be empty, so the test stops here before it looks into them.
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->filename(), "prefs.json.unreadable-20231114T231320");
    EXPECT_EQ(second->filename(), "prefs.json.unreadable-20231114T231320-1");
    EXPECT_EQ(ReadText(*first), "first");
    EXPECT_EQ(ReadText(*second), "second");
    EXPECT_FALSE(std::filesystem::exists(file));
}

// The loading rules shared by the preference file and the save file, on a file whose valid
// content is any text starting with "ok".
class GuardedFileTest : public RecordFixture {
  protected:
    // Loads with a bound of 1000 bytes and a check that gives its reason through why; the loader
    // passes that reason on to the log, where a test can look for it.
    rt::GuardedFile::Result Load() {
        return rt::GuardedFile::Load(file_, 1000, [](const std::string& text, std::string* why) {
            if (text.starts_with("ok")) return true;
            *why = "not ok";
            return false;
        });
    }
    std::filesystem::path file_;

    // The path can be set only after the base set-up, which provides the data folder. With the
    // file named "f", its copy is "f.bak", and files moved aside start with "f.unreadable-" or
    // "f.bak.unreadable-".
    void SetUp() override {
        RecordFixture::SetUp();
        file_ = dataDir_ / "f";
    }
};

TEST_F(GuardedFileTest, AGoodFileIsReadAndBecomesTheLastGoodCopy) {
    WriteText(file_, "ok 1");
    const auto result = Load();
    EXPECT_EQ(result.source, rt::GuardedFile::Source::Main);
    EXPECT_EQ(result.content, "ok 1");
    // The test never wrote this copy; loading a good file made it.
    EXPECT_EQ(ReadText(rt::GuardedFile::BackupPathOf(file_)), "ok 1");
}

TEST_F(GuardedFileTest, ABadFileIsMovedAsideAndTheLastGoodCopyTakesItsPlace) {
    WriteText(file_, "damaged");
    WriteText(rt::GuardedFile::BackupPathOf(file_), "ok old");
    const auto result = Load();
    EXPECT_EQ(result.source, rt::GuardedFile::Source::Backup);
    EXPECT_TRUE(result.mainWasUnreadable);
    EXPECT_EQ(result.content, "ok old");
    // The copy's text is written back as the main file, so the next load finds a good one there.
    // The damaged text stays readable under its new name.
    EXPECT_EQ(ReadText(file_), "ok old");
    const auto aside = FilesStartingWith(dataDir_, "f.unreadable-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadText(aside[0]), "damaged");
    EXPECT_TRUE(Logged("not ok"));
}

TEST_F(GuardedFileTest, WithABadCopyToo_BothAreKeptAsideAndNothingIsUsed) {
    WriteText(file_, "damaged");
    WriteText(rt::GuardedFile::BackupPathOf(file_), "damaged copy");
    const auto result = Load();
    EXPECT_EQ(result.source, rt::GuardedFile::Source::None);
    // The two prefixes do not overlap, so each count stands for one of the files.
    EXPECT_EQ(FilesStartingWith(dataDir_, "f.unreadable-").size(), 1u);
    EXPECT_EQ(FilesStartingWith(dataDir_, "f.bak.unreadable-").size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(file_));
}

// The steps build on each other: the first load leaves "ok current" as the last good copy, which
// the third one falls back on.
TEST_F(GuardedFileTest, ALeftoverTemporaryCountsOnlyWhenTheFileIsMissingAndItChecksOut) {
    const auto temp = rt::AtomicFile::TempPathOf(file_);
    WriteText(temp, "ok interrupted");
    WriteText(file_, "ok current");
    // Both texts pass the check, so it is the presence of the main file that decides, not the
    // content of the temporary.
    EXPECT_EQ(Load().content, "ok current");
    EXPECT_FALSE(std::filesystem::exists(temp)) << "a save that never reached its rename goes";

    std::filesystem::remove(file_);
    WriteText(temp, "ok interrupted");
    const auto recovered = Load();
    EXPECT_EQ(recovered.source, rt::GuardedFile::Source::Temp);
    EXPECT_EQ(ReadText(file_), "ok interrupted");

    // An incomplete one is passed over for the last good copy, which takes the file's place.
    std::filesystem::remove(file_);
    WriteText(temp, "half writ");
    const auto fallback = Load();
    EXPECT_EQ(fallback.source, rt::GuardedFile::Source::Backup);
    // Still the text of the first load: recovering "ok interrupted" from the temporary did not
    // renew the copy.
    EXPECT_EQ(fallback.content, "ok current");
    EXPECT_EQ(ReadText(file_), "ok current");

    EXPECT_FALSE(std::filesystem::exists(temp));

    std::filesystem::remove(file_);
    // With the copy gone too, the half-written temporary is all that is left, and it must not be
    // taken for the file.
    std::filesystem::remove(rt::GuardedFile::BackupPathOf(file_));
    WriteText(temp, "half writ");
    EXPECT_EQ(Load().source, rt::GuardedFile::Source::None);
    EXPECT_FALSE(std::filesystem::exists(file_));
}

TEST_F(GuardedFileTest, AnEmptyTemporaryOfASaveKilledAtOnceWarnsAtOneStartOnly) {
    const auto temp = rt::AtomicFile::TempPathOf(file_);
    WriteText(temp, "");
    EXPECT_EQ(Load().source, rt::GuardedFile::Source::None);
    EXPECT_TRUE(Logged("Removing the incomplete"));
    EXPECT_FALSE(std::filesystem::exists(temp));
    // Cleared so that the second load is judged by its own lines. Looking for the path catches a
    // warning about the temporary in whatever words.
    logLines_.clear();
    EXPECT_EQ(Load().source, rt::GuardedFile::Source::None);
    EXPECT_FALSE(Logged(temp.string()));
    // Something else under that name is not the game's to remove.
    std::filesystem::create_directory(temp);
    Load();
    EXPECT_TRUE(std::filesystem::is_directory(temp));
}

TEST_F(GuardedFileTest, ASymbolicLinkThatLeadsNowhereIsSaidForWhatItIsAndKeptAside) {
    struct Case {
        const char* name;
        // A relative target is resolved from the link's own folder. "f" is the link's own name, so
        // it leads back to itself, while "gone" is never created.
        std::filesystem::path target;  // of the link in the file's place
        const char* logged;
    };
    const Case cases[] = {
        {"a loop", "f", "is a loop of symbolic links"},
        {"a link to nothing", "gone", "is a symbolic link to nothing"},
    };
    for (const bool withCopy : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (withCopy ? " beside a good copy" : " alone"));
            // Each round needs an empty folder: a file left at the link's path would make
            // create_symlink fail, and an earlier link kept aside would spoil the count of one.
            std::filesystem::remove_all(dataDir_);
            std::filesystem::create_directories(dataDir_);
            logLines_.clear();
            std::filesystem::create_symlink(c.target, file_);
            if (withCopy) WriteText(rt::GuardedFile::BackupPathOf(file_), "ok old");
            const auto result = Load();
            EXPECT_TRUE(Logged(c.logged));
            // A check that follows links takes a dangling one for an absent file, so the log must
            // not call it missing.
            EXPECT_FALSE(Logged("missing"));
            EXPECT_TRUE(result.mainWasUnreadable);
            EXPECT_EQ(result.source,
                      withCopy ? rt::GuardedFile::Source::Backup : rt::GuardedFile::Source::None);
            // The link is kept aside, never replaced: whatever it once led to is the player's.
            const auto aside = FilesStartingWith(dataDir_, "f.unreadable-");
            ASSERT_EQ(aside.size(), 1u);
            // is_symlink looks at the entry itself, which shows that the link was renamed and not
            // followed or copied.
            EXPECT_TRUE(std::filesystem::is_symlink(aside[0]));
            if (withCopy) {
                EXPECT_EQ(ReadText(file_), "ok old");
            }
        }
    }
}

TEST_F(GuardedFileTest, AFileOverTheSizeBoundIsUnreadable) {
    // The text starts with "ok" and would pass the check, so only its 2002 bytes against the bound
    // of 1000 can be the reason for refusing it.
    WriteText(file_, "ok" + std::string(2000, ' '));
    EXPECT_EQ(Load().source, rt::GuardedFile::Source::None);
    EXPECT_TRUE(Logged("larger than 1000 bytes"));
}

}  // namespace
}  // namespace recordtest
