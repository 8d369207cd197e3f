// AES with a 256-bit key in ECB mode with PKCS#7 padding, the cipher of the save file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

class Aes256Ecb {
  public:
    static constexpr size_t kKeySize = 32;
    static constexpr size_t kBlockSize = 16;

    // The cipher bytes of plain (padded to whole blocks); nullopt, with the reason, for a key
    // that is not 32 bytes or a failure of the cipher library.
    static std::optional<std::string> Encrypt(std::string_view key, std::string_view plain,
                                              std::string* whyNot);
    // The plain bytes of cipher; nullopt, with the reason, for a wrong key size, a length that
    // is not a non-zero multiple of the block, or padding that does not check out.
    static std::optional<std::string> Decrypt(std::string_view key, std::string_view cipher,
                                              std::string* whyNot);
};

}  // namespace rt
