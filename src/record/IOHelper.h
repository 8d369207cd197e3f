// File and cipher helpers of the save file. The file holds the wallet as compact JSON, as UTF-8,
// encrypted with AES-256-ECB (PKCS#7) under SecretKey, written as one line of standard Base64.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "record/CashAssetJson.h"

namespace bingo {

class IOHelper {
  public:
    // A save file is a few kilobytes; anything past this bound is not one.
    static constexpr size_t kMaxSaveFileSize = 1024 * 1024;

    // Whether a file (a directory) exists at the path; false for an empty or malformed path.
    static bool IsFileExists(const std::string& fileName);
    static bool IsDirectoryExists(const std::string& fileName);
    // Replaces the file with content (UTF-8, no byte-order mark) atomically; false, logged, on
    // failure, with the old file left as it was.
    static bool CreateFile(const std::string& fileName, std::string_view content);
    // Creates the directory and its missing parents unless it exists.
    static bool CreateDirectory(const std::string& fileName);

    // Encodes the wallet, checks that the text decodes back to it, and writes it as the file.
    static bool SetData(const std::string& fileName, const CashAsset& pObject);
    // Reads and decodes the file; nullopt, with the reason, when it is not a readable save file.
    static std::optional<CashAssetJson::Parsed> GetData(const std::string& fileName,
                                                        std::string* whyNot);

    // The save text of the wallet under key; nullopt when the key is not 32 bytes.
    static std::optional<std::string> EncodeSaveText(const CashAsset& wallet, std::string_view key);
    // Checks a save text strictly (size, Base64, block length, padding, JSON, every member) and
    // returns its content; nullopt, with the reason, otherwise. A byte-order mark in front and
    // blanks or line ends around the Base64 text are no damage.
    static std::optional<CashAssetJson::Parsed> DecodeSaveText(std::string_view text,
                                                               std::string_view key,
                                                               std::string* whyNot);

    // The Base64 text without what an editor or a file transfer adds around it: a UTF-8
    // byte-order mark in front, blanks and line ends at either end.
    static std::string_view UnwrapSaveText(std::string_view text);

    // AES encryption of the bytes of pString, as Base64 text.
    static std::optional<std::string> RijndaelEncrypt(std::string_view pString,
                                                      std::string_view pKey);
    // The bytes behind a Base64 AES text; nullopt, with the reason, when it does not decode.
    static std::optional<std::string> RijndaelDecrypt(std::string_view pString,
                                                      std::string_view pKey, std::string* whyNot);

    // Compact JSON of the wallet, and the wallet (or null) read from JSON text.
    static std::string SerializeObject(const CashAsset& pObject);
    static std::optional<CashAssetJson::Parsed> DeserializeObject(std::string_view pString,
                                                                  std::string* whyNot);

    // Whether key is a usable save key: 32 characters of lowercase letters and digits.
    static bool IsValidKey(std::string_view key);
    // The save key of this build.
    static std::string_view SecretKey();
};

}  // namespace bingo
