/*
 * Turns a save file into its JSON text and back, driven by one command line. Run parses the
 * arguments into a CommandLine and hands it to Decode, Check or Encode. Decode and Check share
 * ReadSaveJson, so both accept the same files under the same key. Encode works the other way: it
 * parses its input before it looks at the target, and copies an old target aside before it writes.
 * Results go to out, complaints to err, and the returned number is the exit status.
 */
#include "record/SaveFileTool.h"

#include <filesystem>
#include <optional>

#include "record/IOHelper.h"
#include "runtime/core/AtomicFile.h"
#include "runtime/core/GuardedFile.h"

namespace bingo {
namespace {

// Printed when --key has no value and when the words match no command; a malformed key gets its
// own message instead.
constexpr const char* kUsageText =
    "usage: bingo-save [--key KEY] decode FILE\n"
    "       bingo-save [--key KEY] [--force] encode JSON_FILE OUT\n"
    "       bingo-save [--key KEY] check FILE\n"
    "KEY is 32 lowercase letters and digits; the build's key is used without it.\n"
    "encode replaces an existing OUT only with --force, and keeps the old one as OUT.bak.\n";

// words holds the command first and its file names after it. The commands index words without a
// check of their own, because Run has already matched the count.
struct CommandLine {
    std::string key;
    bool force = false;
    std::vector<std::string> words;
};

// Options may stand anywhere, and whatever is not an option becomes a word, in order: "encode
// a.json --force b.dat" gives force and the words encode, a.json, b.dat. An unknown option is kept
// as a word too.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::ostream& err) {
    // The build's key is only the starting value; each valid --key overwrites it, so the last one
    // given counts.
    CommandLine line{std::string(IOHelper::SecretKey()), false, {}};
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--force") {
            line.force = true;
            continue;
        }
        if (args[i] != "--key") {
            line.words.push_back(args[i]);
            continue;
        }
        // Tested before the step below moves past --key, which would otherwise read beyond the end
        // of args.
        if (i + 1 == args.size()) {
            err << "bingo-save: --key needs a value\n" << kUsageText;
            return std::nullopt;
        }
        line.key = args[++i];
        if (!IOHelper::IsValidKey(line.key)) {
            // The key itself is not echoed: it is a secret.
            err << "bingo-save: the key must be exactly 32 characters of lowercase letters a-z "
                   "and digits 0-9\n";
            return std::nullopt;
        }
    }
    return line;
}

// The save file's JSON text after every check a game start makes; nullopt with the reason.
std::optional<std::string> ReadSaveJson(const std::string& file, const std::string& key,
                                        std::string* whyNot) {
    const auto text = rt::AtomicFile::ReadAll(file, IOHelper::kMaxSaveFileSize, whyNot);
    if (!text) {
        *whyNot = "the file " + *whyNot;
        return std::nullopt;
    }
    // The outcome is used only as a yes or no. The text returned comes from the decryption below,
    // so decode prints the JSON as it was stored and not one written anew.
    if (!IOHelper::DecodeSaveText(*text, key, whyNot)) return std::nullopt;
    return IOHelper::RijndaelDecrypt(IOHelper::UnwrapSaveText(*text), key, whyNot);
}

int Decode(const CommandLine& line, std::ostream& out, std::ostream& err) {
    std::string whyNot;
    const auto json = ReadSaveJson(line.words[1], line.key, &whyNot);
    if (!json) {
        err << "bingo-save: " << line.words[1] << " is not readable: " << whyNot << "\n";
        return SaveFileTool::kFailed;
    }
    // The line break is added here and is not part of the stored text.
    out << *json << "\n";
    return SaveFileTool::kOk;
}

// Goes through the same reading as Decode, decryption included, and drops the text, so "readable"
// means that decode would succeed with this key.
int Check(const CommandLine& line, std::ostream& out, std::ostream& err) {
    std::string whyNot;
    if (!ReadSaveJson(line.words[1], line.key, &whyNot)) {
        err << "bingo-save: " << line.words[1] << " is not readable: " << whyNot << "\n";
        return SaveFileTool::kFailed;
    }
    out << line.words[1] << ": readable\n";
    return SaveFileTool::kOk;
}

// Keeps the file about to be replaced as "NAME.bak"; a different copy already there is moved
// aside first, so nothing of the player's is lost. False, with the reason, when that failed.
bool KeepAsBackup(const std::string& target, std::ostream& err) {
    std::string whyNot;
    // The whole old content is held in memory before any file is moved or written. A target that
    // can't be read, or is over the size limit, stops the encode even with --force.
    const auto old = rt::AtomicFile::ReadAll(target, IOHelper::kMaxSaveFileSize, &whyNot);
    if (!old) {
        err << "bingo-save: " << target << " cannot be kept: the file " << whyNot << "\n";
        return false;
    }
    const std::filesystem::path backup = rt::GuardedFile::BackupPathOf(target);
    std::error_code error;
    if (std::filesystem::exists(backup, error)) {
        const auto kept = rt::AtomicFile::ReadAll(backup, IOHelper::kMaxSaveFileSize, &whyNot);
        // A backup with the same content stays where it is, so repeated runs don't pile up copies.
        // One that can't be read counts as different and is moved aside.
        if ((!kept || *kept != *old) && !rt::AtomicFile::Instance().MoveAside(backup, "replaced")) {
            err << "bingo-save: " << backup.string() << " could not be moved aside\n";
            return false;
        }
    }
    if (!rt::AtomicFile::Instance().Write(backup, *old)) {
        err << "bingo-save: could not write " << backup.string() << "\n";
        return false;
    }
    return true;
}

int Encode(const CommandLine& line, std::ostream& out, std::ostream& err) {
    const std::string& source = line.words[1];
    const std::string& target = line.words[2];
    std::string whyNot;
    const auto json = rt::AtomicFile::ReadAll(source, IOHelper::kMaxSaveFileSize, &whyNot);
    if (!json) {
        err << "bingo-save: " << source << ": the file " << whyNot << "\n";
        return SaveFileTool::kFailed;
    }
    // Parsed before the target is looked at, so bad input leaves both the target and its backup
    // untouched. A parse can succeed without a wallet, which is then written as the text null.
    const auto parsed = IOHelper::DeserializeObject(*json, &whyNot);
    if (!parsed) {
        err << "bingo-save: " << source << " is not a wallet: " << whyNot << "\n";
        return SaveFileTool::kFailed;
    }
    // The wallet is written in the game's own member order, whatever the input's order was.
    const std::string canonical =
        parsed->wallet ? IOHelper::SerializeObject(*parsed->wallet) : std::string("null");
    std::error_code error;
    if (std::filesystem::exists(target, error)) {
        if (!line.force) {
            err << "bingo-save: " << target
                << " exists; give --force to replace it (the old one is kept as " << target
                << ".bak)\n";
            return SaveFileTool::kFailed;
        }
        if (!KeepAsBackup(target, err)) return SaveFileTool::kFailed;
    }
    // An old target already has its copy in the backup by now, so a failure here still leaves the
    // former content on disk. The key used is the one needed to decode the file later.
    const auto text = IOHelper::RijndaelEncrypt(canonical, line.key);
    if (!text || !rt::AtomicFile::Instance().Write(target, *text)) {
        err << "bingo-save: could not write " << target << "\n";
        return SaveFileTool::kFailed;
    }
    out << "wrote " << target << "\n";
    return SaveFileTool::kOk;
}

}  // namespace

// The word count must match exactly: "decode a b" has three words, fits no command and ends with
// the usage text and kUsage.
int SaveFileTool::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const auto line = ParseCommandLine(args, err);
    if (!line) return kUsage;
    const auto& words = line->words;
    if (words.size() == 2 && words[0] == "decode") return Decode(*line, out, err);
    if (words.size() == 2 && words[0] == "check") return Check(*line, out, err);
    if (words.size() == 3 && words[0] == "encode") return Encode(*line, out, err);
    err << kUsageText;
    return kUsage;
}

}  // namespace bingo
