/*
 * Works out how long a sound lasts from two slices of its file, the first 4096 bytes and the last
 * 65536. SoundFileLength reads the slices and SoundLengthFromBytes picks the format by its opening
 * marker. WAV needs the head alone, while Ogg takes the sample rate from the head and the final
 * position from the tail. Whatever does not fit ends in nullopt.
 */
#include "runtime/headless/SoundFileLength.h"

#include <cstring>
#include <fstream>
#include <string_view>
#include <vector>

namespace rt {
namespace {

constexpr size_t kHeadBytes = 4096;
constexpr size_t kTailBytes = 65536;  // an Ogg page is at most 65,307 bytes

// Does no bounds check, so callers first make sure that at + count lies within bytes. The lowest
// byte comes first: 44 AC 00 00 (hex) gives 0xAC44, or 44100.
uint64_t ReadLE(std::span<const uint8_t> bytes, size_t at, size_t count) {
    uint64_t value = 0;
    for (size_t i = 0; i < count; ++i) value |= uint64_t{bytes[at + i]} << (8 * i);
    return value;
}

bool HasText(std::span<const uint8_t> bytes, size_t at, std::string_view text) {
    return at + text.size() <= bytes.size() &&
           std::memcmp(bytes.data() + at, text.data(), text.size()) == 0;
}

// Walks the chunks until "data" and divides its size by the byte rate: 352,800 bytes at 176,400 a
// second last 2 s. The size comes from the chunk's header, so the samples need not be in head, but
// that header must be.
std::optional<double> WavLength(std::span<const uint8_t> head) {
    uint64_t byteRate = 0;
    size_t at = 12;  // after "RIFF", the size and "WAVE"
    while (at + 8 <= head.size()) {
        const uint64_t size = ReadLE(head, at + 4, 4);
        if (HasText(head, at, "fmt ") && size >= 16 && at + 8 + 12 <= head.size()) {
            byteRate = ReadLE(head, at + 8 + 8, 4);
        } else if (HasText(head, at, "data")) {
            // Also reached when "data" comes before "fmt ", and keeps the division from having a
            // zero divisor.
            if (byteRate == 0) return std::nullopt;
            return static_cast<double>(size) / static_cast<double>(byteRate);
        }
        // A chunk of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);  // chunks are padded to an even size
    }
    return std::nullopt;
}

// The first Ogg page carries the codec's identification header.
struct OggStream {
    uint32_t serial = 0;
    uint64_t rate = 0;
    uint64_t preSkip = 0;
};

std::optional<OggStream> OggIdentification(std::span<const uint8_t> head) {
    if (head.size() < 27 || !HasText(head, 0, "OggS")) return std::nullopt;
    // Byte 26 counts the entries of the segment table, one byte each, which sits between the page
    // header and the packet. With one entry the packet starts at 28.
    const size_t segments = head[26];
    const size_t packet = 27 + segments;
    OggStream stream;
    stream.serial = static_cast<uint32_t>(ReadLE(head, 14, 4));
    if (HasText(head, packet, "\x01vorbis") && packet + 16 <= head.size()) {
        stream.rate = ReadLE(head, packet + 12, 4);
    } else if (HasText(head, packet, "OpusHead") && packet + 12 <= head.size()) {
        stream.preSkip = ReadLE(head, packet + 10, 2);
        stream.rate = 48000;  // Opus positions always count at 48 kHz
    } else {
        return std::nullopt;
    }
    if (stream.rate == 0) return std::nullopt;
    return stream;
}

std::optional<double> OggLength(std::span<const uint8_t> head, std::span<const uint8_t> tail) {
    const auto stream = OggIdentification(head);
    if (!stream) return std::nullopt;
    // The last page of the stream holds the position of its last sample.
    for (size_t at = tail.size() >= 27 ? tail.size() - 27 + 1 : 0; at-- > 0;) {
        if (!HasText(tail, at, "OggS") || at + 27 > tail.size()) continue;
        const uint64_t granule = ReadLE(tail, at + 6, 8);
        // Pages of other streams are passed over, as is a position of all ones, which marks a page
        // where no packet ends.
        if (ReadLE(tail, at + 14, 4) != stream->serial || granule == ~uint64_t{0}) continue;
        // Opus counts its skipped opening samples in the position: 96,312 less 312 is 96,000, or 2
        // s at 48 kHz. The comparison keeps the unsigned subtraction from wrapping.
        const uint64_t samples = granule > stream->preSkip ? granule - stream->preSkip : 0;
        return static_cast<double>(samples) / static_cast<double>(stream->rate);
    }
    return std::nullopt;
}

std::vector<uint8_t> ReadRange(std::ifstream& in, std::streamoff from, size_t count) {
    std::vector<uint8_t> bytes(count);
    // An earlier read that hit the end leaves the stream failed, and seekg would then do nothing.
    in.clear();
    in.seekg(from);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<size_t>(std::max<std::streamsize>(0, in.gcount())));
    return bytes;
}

}  // namespace

std::optional<double> SoundLengthFromBytes(std::span<const uint8_t> head,
                                           std::span<const uint8_t> tail) {
    if (HasText(head, 0, "RIFF") && HasText(head, 8, "WAVE")) return WavLength(head);
    if (HasText(head, 0, "OggS")) return OggLength(head, tail);
    return std::nullopt;
}

std::optional<double> SoundFileLength(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    // tellg gives -1 on failure, so this must come before the casts to size_t.
    if (size <= 0) return std::nullopt;
    const auto head = ReadRange(in, 0, std::min<size_t>(kHeadBytes, static_cast<size_t>(size)));
    // For a file shorter than the tail this is the whole file, and the offset below becomes 0.
    const size_t tailSize = std::min<size_t>(kTailBytes, static_cast<size_t>(size));
    const auto tail = ReadRange(in, size - static_cast<std::streamoff>(tailSize), tailSize);
    return SoundLengthFromBytes(head, tail);
}

}  // namespace rt
