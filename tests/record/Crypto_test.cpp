// The save file's cipher and text encoding.
#include <gtest/gtest.h>

#include "runtime/crypto/Aes256Ecb.h"
#include "runtime/crypto/Base64.h"

namespace {

// Takes two digits at a time, so "8ea2" becomes the bytes 0x8e and 0xa2. An odd last digit is
// dropped, and a pair without any hex digit makes std::stoi throw.
std::string FromHex(const std::string& hex) {
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    }
    return bytes;
}

TEST(Base64, EncodesAndDecodesEveryTailLength) {
    // One byte left over ends in two '=', two bytes in one, three in none. The last case needs its
    // explicit length, or the string would end before the zero byte.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},        {"f", "Zg=="},          {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {std::string("\xff\xfe\x00", 3), "//4A"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(rt::Base64::Encode(bytes), text);
        std::string whyNot;
        // A refusal differs from an empty string here, so the first case also shows that empty
        // text is accepted.
        EXPECT_EQ(rt::Base64::Decode(text, &whyNot), bytes) << text << ": " << whyNot;
    }
}

TEST(Base64, RejectsAnythingButCanonicalStandardText) {
    // "Zh==" and "Zm9=" have a valid shape but set bits that belong to no byte: 'h' is 33, binary
    // 100001, and a single byte needs its last four bits zero, as in "Zg==".
    for (const std::string& text :
         std::vector<std::string>{"Zg=", "Zg", "Zm9v\n", "Zm9v Zm9v", "Zm-v", "Zm_v", "=Zm9",
                                  "Zg==Zm9v", "Zh==", "Zm9=", "====", std::string("Zm9\0", 4)}) {
        std::string whyNot;
        EXPECT_FALSE(rt::Base64::Decode(text, &whyNot)) << text;
        EXPECT_FALSE(whyNot.empty());
    }
}

TEST(Aes256Ecb, MatchesTheStandardTestVector) {
    // FIPS-197 C.3: AES-256 of 00112233... under the key 000102...1f.
    const std::string key =
        FromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    const std::string plain = FromHex("00112233445566778899aabbccddeeff");
    std::string whyNot;
    const auto cipher = rt::Aes256Ecb::Encrypt(key, plain, &whyNot);
    ASSERT_TRUE(cipher) << whyNot;
    // One block of data and one whole block of PKCS#7 padding.
    ASSERT_EQ(cipher->size(), 32u);
    // ECB encrypts each block by itself, so the padding block leaves these 16 bytes untouched.
    EXPECT_EQ(cipher->substr(0, 16), FromHex("8ea2b7ca516745bfeafc49904b496089"));
    EXPECT_EQ(rt::Aes256Ecb::Decrypt(key, *cipher, &whyNot), plain);
}

TEST(Aes256Ecb, RoundTripsEveryLengthAroundABlock) {
    const std::string key(32, 'k');
    // Covers empty data and one byte below, at and above both one block and two.
    for (size_t length = 0; length <= 33; ++length) {
        const std::string plain(length, 'p');
        std::string whyNot;
        const auto cipher = rt::Aes256Ecb::Encrypt(key, plain, &whyNot);
        ASSERT_TRUE(cipher);
        // Padding is added even to full blocks: 15 bytes give 16, 16 give 32 and 33 give 48.
        EXPECT_EQ(cipher->size(), (length / 16 + 1) * 16);
        EXPECT_EQ(rt::Aes256Ecb::Decrypt(key, *cipher, &whyNot), plain);
    }
}

TEST(Aes256Ecb, RefusesBadKeysLengthsAndPadding) {
    const std::string key(32, 'k');
    std::string whyNot;
    EXPECT_FALSE(rt::Aes256Ecb::Encrypt(std::string(31, 'k'), "x", &whyNot));
    // Even empty data encrypts to one block, so an empty cipher text cannot be genuine.
    EXPECT_FALSE(rt::Aes256Ecb::Decrypt(key, "", &whyNot));
    EXPECT_FALSE(rt::Aes256Ecb::Decrypt(key, std::string(17, 'c'), &whyNot));
    // Under another key the padding of the last block almost never checks out.
    const auto cipher = rt::Aes256Ecb::Encrypt(key, "a wallet", &whyNot);
    ASSERT_TRUE(cipher);
    EXPECT_FALSE(rt::Aes256Ecb::Decrypt(std::string(32, 'j'), *cipher, &whyNot));
    EXPECT_EQ(whyNot, "AES padding does not check out");
}

}  // namespace
