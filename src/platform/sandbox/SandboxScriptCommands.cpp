#include "platform/sandbox/SandboxScriptCommands.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/sandbox/SandboxScriptedAnswers.h"
#include "runtime/headless/HeadlessRunner.h"

namespace bingo {
namespace {

using Outcome = SandboxScriptedAnswers::StoreOutcome;

struct StoreSetting {
    Outcome outcome = Outcome::Approve;
    double delaySeconds = 0;
};

std::optional<StoreSetting> ReadStore(const std::string& arguments, std::string* whyNot) {
    std::istringstream in(arguments);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    StoreSetting setting;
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
    if (understood && words.size() == 2) {
        const std::string& number = words[1];
        const char* end = number.data() + number.size();
        const auto [stop, ec] = std::from_chars(number.data(), end, setting.delaySeconds);
        understood = ec == std::errc() && stop == end && std::isfinite(setting.delaySeconds) &&
                     setting.delaySeconds >= 0 && setting.delaySeconds <= rt::kMaxScriptWaitSeconds;
    }
    if (!understood) {
        *whyNot =
            "store needs approve, decline or fail, and may take the seconds the answer "
            "takes (0 to 86400)";
        return std::nullopt;
    }
    return setting;
}

}  // namespace

void AddSandboxScriptCommands(rt::HeadlessRunner& runner) {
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
                           if (!arguments.empty()) return true;
                           *whyNot = "photo needs the path of a picture, or cancel";
                           return false;
                       },
                       [](const std::string& arguments, std::ostream&, std::string*) {
                           SandboxScriptedAnswers& answers = SandboxScriptedAnswers::Instance();
                           if (arguments == "cancel") {
                               answers.photo.reset();
                           } else {
                               answers.photo = std::filesystem::path(arguments);
                           }
                           return true;
                       }});
}

}  // namespace bingo
