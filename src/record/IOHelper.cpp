/*
 * Moves the wallet between memory and the save file. Writing goes from wallet to JSON to AES bytes
 * to Base64 text and then to an atomic file write; reading takes the same steps backwards and
 * stops at the first that fails, passing its reason up through whyNot. SetData joins the two
 * directions by decoding its own text before it touches the file. The class holds no state, and
 * both directions must use the same key.
 */
#include "record/IOHelper.h"

#include <filesystem>

#include "BuildSettings.h"
#include "runtime/core/AtomicFile.h"
#include "runtime/core/Log.h"
#include "runtime/crypto/Aes256Ecb.h"
#include "runtime/crypto/Base64.h"

namespace bingo {
namespace {

// Gives the failing readers one exit: it stores the reason and returns an empty result. T cannot
// be deduced from the arguments, so callers name it.
template <class T>
std::optional<T> Fail(std::string* whyNot, std::string reason) {
    // A caller that does not want the reason may pass null.
    if (whyNot) *whyNot = std::move(reason);
    return std::nullopt;
}

}  // namespace

// The result is a view into the caller's text, so that text has to outlive it. For example, a mark
// followed by " QUJD\r\n" gives "QUJD".
std::string_view IOHelper::UnwrapSaveText(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    constexpr std::string_view kBlanks = " \r\n";
    // The mark is looked for before blanks are trimmed, so it is removed only when it is the very
    // first thing in the text.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    const size_t first = text.find_first_not_of(kBlanks);
    // A text of nothing but blanks ends here with an empty view; past this point a last non-blank
    // character is certain to exist.
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

bool IOHelper::IsFileExists(const std::string& fileName) {
    if (fileName.empty()) return false;
    std::error_code error;
    // The overload with an error code returns false on failure where the other would throw; the
    // code itself is not needed.
    return std::filesystem::is_regular_file(fileName, error);
}

bool IOHelper::IsDirectoryExists(const std::string& fileName) {
    if (fileName.empty()) return false;
    std::error_code error;
    return std::filesystem::is_directory(fileName, error);
}

bool IOHelper::CreateFile(const std::string& fileName, std::string_view content) {
    return rt::AtomicFile::Instance().Write(fileName, content);
}

bool IOHelper::CreateDirectory(const std::string& fileName) {
    if (IsDirectoryExists(fileName)) return true;
    std::error_code error;
    std::filesystem::create_directories(fileName, error);
    // The error code decides, not the return value: create_directories also returns false when
    // there was simply nothing to create.
    if (error) {
        rt::Log::Error("Could not create the folder " + fileName + ": " + error.message());
        return false;
    }
    return true;
}

bool IOHelper::SetData(const std::string& fileName, const CashAsset& pObject) {
    const auto text = EncodeSaveText(pObject, SecretKey());
    if (!text) {
        rt::Log::Error("The wallet could not be encrypted; " + fileName + " is left as it was");
        return false;
    }
    // Never replace a good file with one the game could not read back.
    std::string whyNot;
    // DecodeSaveText applies the size limit too, so a wallet whose text exceeds kMaxSaveFileSize
    // is refused here instead of being written and then rejected on the next load.
    const auto check = DecodeSaveText(*text, SecretKey(), &whyNot);
    // When the text decodes but holds no wallet or a different one, whyNot has nothing to report
    // and the logged brackets can be empty.
    if (!check || !check->wallet || !(*check->wallet == pObject)) {
        rt::Log::Error("The wallet did not read back from its own save text (" + whyNot + "); " +
                       fileName + " is left as it was");
        return false;
    }
    return CreateFile(fileName, *text);
}

std::optional<CashAssetJson::Parsed> IOHelper::GetData(const std::string& fileName,
                                                       std::string* whyNot) {
    std::string reason;
    const auto text = rt::AtomicFile::ReadAll(fileName, kMaxSaveFileSize, &reason);
    if (!text) return Fail<CashAssetJson::Parsed>(whyNot, "the file " + reason);
    return DecodeSaveText(*text, SecretKey(), whyNot);
}

std::optional<std::string> IOHelper::EncodeSaveText(const CashAsset& wallet, std::string_view key) {
    return RijndaelEncrypt(SerializeObject(wallet), key);
}

std::optional<CashAssetJson::Parsed> IOHelper::DecodeSaveText(std::string_view text,
                                                              std::string_view key,
                                                              std::string* whyNot) {
    // The limit applies to the text as given, with any mark and blanks still on it; exactly
    // 1048576 bytes still pass.
    if (text.size() > kMaxSaveFileSize) {
        return Fail<CashAssetJson::Parsed>(whyNot, "the save text is too large");
    }
    std::string reason;
    const auto json = RijndaelDecrypt(UnwrapSaveText(text), key, &reason);
    if (!json) return Fail<CashAssetJson::Parsed>(whyNot, reason);
    return DeserializeObject(*json, whyNot);
}

std::optional<std::string> IOHelper::RijndaelEncrypt(std::string_view pString,
                                                     std::string_view pKey) {
    std::string reason;
    // The cipher takes the key first and the text second, the reverse of this function's own
    // parameters. Swapping them would still compile, as both are string views.
    const auto cipher = rt::Aes256Ecb::Encrypt(pKey, pString, &reason);
    if (!cipher) {
        rt::Log::Error("Encryption failed: " + reason);
        return std::nullopt;
    }
    // Padding always adds 1 to 16 bytes, so 5 bytes of JSON become one 16-byte block and 24 Base64
    // characters, while 16 bytes become two blocks.
    return rt::Base64::Encode(*cipher);
}

std::optional<std::string> IOHelper::RijndaelDecrypt(std::string_view pString,
                                                     std::string_view pKey, std::string* whyNot) {
    std::string reason;
    const auto cipher = rt::Base64::Decode(pString, &reason);
    if (!cipher) return Fail<std::string>(whyNot, reason);
    // A wrong key usually shows up here as bad padding; if the padding happens to fit, the JSON
    // parser is left to reject the bytes.
    auto plain = rt::Aes256Ecb::Decrypt(pKey, *cipher, &reason);
    if (!plain) return Fail<std::string>(whyNot, reason);
    return plain;
}

std::string IOHelper::SerializeObject(const CashAsset& pObject) {
    return CashAssetJson::Serialize(pObject);
}

std::optional<CashAssetJson::Parsed> IOHelper::DeserializeObject(std::string_view pString,
                                                                 std::string* whyNot) {
    return CashAssetJson::Parse(pString, whyNot);
}

bool IOHelper::IsValidKey(std::string_view key) {
    if (key.size() != rt::Aes256Ecb::kKeySize) return false;
    for (const char c : key) {
        // Comparing the ranges directly keeps the test independent of the locale; an uppercase
        // letter fails it.
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

std::string_view IOHelper::SecretKey() {
    // A build with another key cannot read save files written under this one.
    return settings::kSaveKey;
}

}  // namespace bingo
