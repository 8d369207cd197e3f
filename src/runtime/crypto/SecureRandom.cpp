#include "runtime/crypto/SecureRandom.h"

#include <openssl/rand.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#include <random>

#include "runtime/core/Log.h"

namespace rt {

void SecureRandom::Fill(uint8_t* out, size_t size) {
    while (size > 0) {
        const int chunk = static_cast<int>(size > INT_MAX ? INT_MAX : size);
        if (RAND_bytes(out, chunk) != 1) {
            // The library could not seed itself; the operating system's device is the other
            // strong source we have, so the game goes on with it.
            Log::Error("secure random: RAND_bytes failed, reading the system random device");
            std::random_device device;
            for (int i = 0; i < chunk; ++i) out[i] = static_cast<uint8_t>(device());
        }
        out += chunk;
        size -= static_cast<size_t>(chunk);
    }
}

void SecureRandom::NextWords(uint32_t* out, size_t count) {
    if constexpr (std::endian::native == std::endian::little) {
        // Little-endian words are the buffer's bytes as they lie.
        while (count > 0) {
            if (pos_ + sizeof(uint32_t) > buffer_.size()) Refill();
            const size_t words = std::min(count, (buffer_.size() - pos_) / sizeof(uint32_t));
            std::memcpy(out, buffer_.data() + pos_, words * sizeof(uint32_t));
            pos_ += words * sizeof(uint32_t);
            out += words;
            count -= words;
        }
    } else {
        for (size_t i = 0; i < count; ++i) out[i] = NextU32();
    }
}

void SecureRandom::Refill() {
    Fill(buffer_.data(), buffer_.size());
    pos_ = 0;
}

}  // namespace rt
