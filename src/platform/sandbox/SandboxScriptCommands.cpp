/*
 * Registers the "store", "photo" and "ads" commands with the headless runner and turns their
 * argument text into settings in the shared SandboxScriptedAnswers. Each command is a pair of
 * functions: one that only judges the arguments and one that applies them. For "store" and "ads"
 * both go through the same reader, so what passes the check is also what can be applied. A setting
 * stays in force until a later command replaces it.
 */
#include "platform/sandbox/SandboxScriptCommands.h"

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/sandbox/SandboxScriptedAnswers.h"
#include "runtime/headless/HeadlessRunner.h"

namespace bingo {
namespace {

using Outcome = SandboxScriptedAnswers::StoreOutcome;

// The seconds argument of a command: 0 to the longest wait.
bool ReadSeconds(const std::string& number, double* seconds) {
    // The number must use up the whole word, so "1.5" is read and "1.5s" is refused. from_chars
    // also accepts "inf" and "nan", which is why isfinite is tested. The output may already be
    // changed when the result is false ("5x" stores 5), so callers must not use it then.
    const char* end = number.data() + number.size();
    const auto [stop, ec] = std::from_chars(number.data(), end, *seconds);
    return ec == std::errc() && stop == end && std::isfinite(*seconds) && *seconds >= 0 &&
           *seconds <= rt::kMaxScriptWaitSeconds;
}

// Splits at any run of whitespace, so extra spaces make no empty words and blank arguments give an
// empty list.
std::vector<std::string> Words(const std::string& arguments) {
    std::istringstream in(arguments);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// One parsed "store" line. The zero delay stands when no seconds are given, so a plain "store
// approve" also clears the delay of an earlier "store approve 5".
struct StoreSetting {
    Outcome outcome = Outcome::Approve;
    double delaySeconds = 0;
};

// Parses without touching the shared answers, which lets the check and the run share it. "decline
// 2.5" gives Decline after 2.5 seconds; "approve 1 2" has three words and is refused.
std::optional<StoreSetting> ReadStore(const std::string& arguments, std::string* whyNot) {
    const std::vector<std::string> words = Words(arguments);
    StoreSetting setting;
    // Has to be settled before words[0] is read, since the list may be empty.
    bool understood = !words.empty() && words.size() <= 2;
    if (understood) {
        if (words[0] == "approve") {
            setting.outcome = Outcome::Approve;
        } else if (words[0] == "decline") {
            setting.outcome = Outcome::Decline;
        } else if (words[0] == "fail") {
            setting.outcome = Outcome::Fail;
        } else {
            understood = false;
        }
    }
    // Skipped once the outcome word was not understood, so good seconds cannot rescue a bad
    // outcome.
    if (understood && words.size() == 2) understood = ReadSeconds(words[1], &setting.delaySeconds);
    if (!understood) {
        *whyNot =
            "store needs approve, decline or fail, and may take the seconds the answer "
            "takes (0 to 86400)";
        return std::nullopt;
    }
    return setting;
}

// Applies an `ads` line to the answers; false, with the reason, when it is not one.
bool ReadAds(const std::string& arguments, SandboxScriptedAnswers* answers, std::string* whyNot) {
    using Fill = SandboxScriptedAnswers::AdFill;
    using Consent = SandboxScriptedAnswers::AdConsent;
    const std::vector<std::string> words = Words(arguments);
    const std::map<std::string, Fill> fills{
        {"fill", Fill::Fill}, {"nofill", Fill::NoFill}, {"fail", Fill::Fail}};
    const std::map<std::string, Consent> consents{
        {"consent", Consent::Consent}, {"refuse", Consent::Refuse}, {"ask", Consent::Ask}};
    // Blank arguments map to end() in both tables, so words[0] is not read from an empty list and
    // the line falls through to the reason at the bottom.
    const auto fill = words.empty() ? fills.end() : fills.find(words[0]);
    const auto consent = words.empty() ? consents.end() : consents.find(words[0]);
    // Starts from the default of a fresh answers object, not from the current setting: "ads fill"
    // after "ads fill 5" goes back to 1 second.
    double seconds = SandboxScriptedAnswers().adLoadSeconds;
    // A fill word with unreadable seconds fails here and is not a consent word either, so it ends
    // in the error text with nothing changed.
    if (fill != fills.end() && words.size() <= 2 &&
        (words.size() == 1 || ReadSeconds(words[1], &seconds))) {
        // answers is null when the line is only being checked; the verdict is the same but nothing
        // is stored.
        if (answers) {
            answers->adFill = fill->second;
            answers->adLoadSeconds = seconds;
        }
        return true;
    }
    // Consent words take no seconds, so "ask 5" is refused.
    if (consent != consents.end() && words.size() == 1) {
        if (answers) answers->adConsent = consent->second;
        return true;
    }
    *whyNot =
        "ads needs fill, nofill or fail (and may take the seconds a load takes, 0 to 86400), "
        "or consent, refuse or ask";
    return false;
}

}  // namespace

// The answers object is shared by the whole run, so the commands look it up each time they run and
// capture nothing.
void AddSandboxScriptCommands(rt::HeadlessRunner& runner) {
    // Takes effect on registration, before any command has run: a script with no "store" line
    // still gets the default answers instead of dialogs.
    SandboxScriptedAnswers::Instance().scripted = true;
    runner.AddCommand({"store",
                       [](const std::string& arguments, std::string* whyNot) {
                           return ReadStore(arguments, whyNot).has_value();
                       },
                       [](const std::string& arguments, std::ostream&, std::string* whyNot) {
                           const auto setting = ReadStore(arguments, whyNot);
                           if (!setting) return false;
                           SandboxScriptedAnswers& answers = SandboxScriptedAnswers::Instance();
                           answers.store = setting->outcome;
                           answers.storeDelaySeconds = setting->delaySeconds;
                           return true;
                       }});
    runner.AddCommand({"photo",
                       [](const std::string& arguments, std::string* whyNot) {
                           // Any text passes, because a path is not opened or looked up here.
                           if (!arguments.empty()) return true;
                           *whyNot = "photo needs the path of a picture, or cancel";
                           return false;
                       },
                       [](const std::string& arguments, std::ostream&, std::string*) {
                           SandboxScriptedAnswers& answers = SandboxScriptedAnswers::Instance();
                           // The arguments are used whole and not split into words, so a path may
                           // contain spaces. The bare word "cancel" is taken first; a picture of
                           // that name has to be given as "./cancel".
                           if (arguments == "cancel") {
                               answers.photo.reset();
                           } else {
                               answers.photo = std::filesystem::path(arguments);
                           }
                           return true;
                       }});
    runner.AddCommand({"ads",
                       [](const std::string& arguments, std::string* whyNot) {
                           return ReadAds(arguments, nullptr, whyNot);
                       },
                       [](const std::string& arguments, std::ostream&, std::string* whyNot) {
                           return ReadAds(arguments, &SandboxScriptedAnswers::Instance(), whyNot);
                       }});
}

}  // namespace bingo
