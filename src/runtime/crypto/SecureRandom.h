// Cryptographically strong random numbers from OpenSSL, read in blocks: asking the library for
// four bytes at a time costs far more than handing out words from a buffer.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace rt {

class SecureRandom {
  public:
    // The next four bytes of the stream as a little-endian unsigned word.
    uint32_t NextU32() {
        if (pos_ + sizeof(uint32_t) > buffer_.size()) Refill();
        const uint32_t value = static_cast<uint32_t>(buffer_[pos_]) |
                               static_cast<uint32_t>(buffer_[pos_ + 1]) << 8 |
                               static_cast<uint32_t>(buffer_[pos_ + 2]) << 16 |
                               static_cast<uint32_t>(buffer_[pos_ + 3]) << 24;
        pos_ += sizeof(uint32_t);
        return value;
    }

    // The next count words of the stream, as NextU32 would give them.
    void NextWords(uint32_t* out, size_t count);

    // Fills the buffer with fresh random bytes.
    void Fill(uint8_t* out, size_t size);

  private:
    void Refill();

    static constexpr size_t kBlockSize = 4096;
    std::array<uint8_t, kBlockSize> buffer_{};
    size_t pos_ = kBlockSize;
};

}  // namespace rt
