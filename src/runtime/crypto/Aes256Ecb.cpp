/*
 * Encrypts and decrypts whole strings through OpenSSL's EVP interface. Both public methods lead
 * into Run, where the direction is a mode flag; Decrypt checks the length first. No state outlives
 * a call, and failures leave through Fail, which gives the empty result and writes the reason if
 * the caller passed a string for it.
 */
#include "runtime/crypto/Aes256Ecb.h"

#include <openssl/evp.h>

#include <memory>

namespace rt {
namespace {

// Frees the context on each way out of Run, the early returns included.
struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

std::nullopt_t Fail(std::string* whyNot, const char* reason) {
    if (whyNot) *whyNot = reason;
    return std::nullopt;
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// Runs the whole input through one encryption or decryption.
std::optional<std::string> Run(bool encrypt, std::string_view key, std::string_view input,
                               std::string* whyNot) {
    // OpenSSL gets only a pointer to the key and reads 32 bytes from it, so a shorter key would be
    // read past its end.
    if (key.size() != Aes256Ecb::kKeySize) return Fail(whyNot, "AES key is not 32 bytes");
    // EVP counts in int; leaving room for one block keeps the padded total within int as well.
    if (input.size() > static_cast<size_t>(INT32_MAX) - Aes256Ecb::kBlockSize) {
        return Fail(whyNot, "AES input is too large");
    }
    Context context(EVP_CIPHER_CTX_new());
    if (!context) return Fail(whyNot, "AES context could not be created");
    const int mode = encrypt ? 1 : 0;
    if (EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, Bytes(key), nullptr, mode) !=
        1) {
        return Fail(whyNot, "AES could not be initialised");
    }
    EVP_CIPHER_CTX_set_padding(context.get(), 1);
    // Padding adds 1 to 16 bytes, so 16 plain bytes become 32.
    std::string output(input.size() + Aes256Ecb::kBlockSize, '\0');
    int written = 0;
    if (EVP_CipherUpdate(context.get(), Bytes(output), &written, Bytes(input),
                         static_cast<int>(input.size())) != 1) {
        return Fail(whyNot, "AES failed");
    }
    int finalWritten = 0;
    // Encrypting, this writes the padded last block; decrypting, it checks the padding and strips
    // it.
    if (EVP_CipherFinal_ex(context.get(), Bytes(output) + written, &finalWritten) != 1) {
        return Fail(whyNot, encrypt ? "AES failed" : "AES padding does not check out");
    }
    // For 20 plain bytes the buffer has 36, Update writes 16 and Final 16, and the result is cut
    // to 32.
    output.resize(static_cast<size_t>(written + finalWritten));
    return output;
}

}  // namespace

std::optional<std::string> Aes256Ecb::Encrypt(std::string_view key, std::string_view plain,
                                              std::string* whyNot) {
    return Run(true, key, plain, whyNot);
}

std::optional<std::string> Aes256Ecb::Decrypt(std::string_view key, std::string_view cipher,
                                              std::string* whyNot) {
    if (cipher.empty() || cipher.size() % kBlockSize != 0) {
        return Fail(whyNot, "cipher length is not a non-zero multiple of 16");
    }
    return Run(false, key, cipher, whyNot);
}

}  // namespace rt
