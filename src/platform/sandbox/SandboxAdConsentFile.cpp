/*
 * Stores one yes-or-no answer as a small JSON object and reads it back. Load passes Parse to the
 * guarded loader as its validity check, so what counts as a readable file is decided in Parse
 * alone.
 */
#include "platform/sandbox/SandboxAdConsentFile.h"

#include <nlohmann/json.hpp>

#include "runtime/core/AtomicFile.h"
#include "runtime/core/DataFolder.h"
#include "runtime/core/GuardedFile.h"
#include "runtime/core/StrictJson.h"

namespace bingo {

using Json = nlohmann::json;

std::filesystem::path SandboxAdConsentFile::Path() {
    return rt::Data().path / kFileName;
}

std::string SandboxAdConsentFile::Serialize(bool granted) {
    return Json{{"consent", granted ? "granted" : "refused"}}.dump();
}

std::optional<bool> SandboxAdConsentFile::Parse(std::string_view text, std::string* whyNot) {
    // The size is tested first, so an oversized text never reaches the JSON parser.
    if (text.size() > kMaxBytes) {
        *whyNot = "the file is larger than it can be";
        return std::nullopt;
    }
    const auto document = rt::ParseStrictJson<Json>(text, whyNot);
    if (!document) return std::nullopt;
    const auto consent = document->is_object() ? document->find("consent") : document->end();
    // The order matters: the iterator is dereferenced only after the object test and the
    // comparison with end() have passed.
    if (!document->is_object() || consent == document->end() || !consent->is_string() ||
        (*consent != "granted" && *consent != "refused")) {
        *whyNot = "the file is not {\"consent\": \"granted\" or \"refused\"}";
        return std::nullopt;
    }
    return *consent == "granted";
}

std::optional<bool> SandboxAdConsentFile::Load() {
    std::optional<bool> granted;
    const auto check = [&granted](const std::string& text, std::string* whyNot) {
        // The check also keeps the parsed answer, so Load need not parse the accepted text a
        // second time.
        granted = Parse(text, whyNot);
        return granted.has_value();
    };
    const auto loaded = rt::GuardedFile::Load(Path(), kMaxBytes, check);
    if (loaded.source == rt::GuardedFile::Source::None) return std::nullopt;
    return granted;
}

bool SandboxAdConsentFile::Save(bool granted) {
    return rt::AtomicFile::Instance().Write(Path(), Serialize(granted));
}

}  // namespace bingo
