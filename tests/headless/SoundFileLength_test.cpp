/*
 * Checks how long a sound lasts, as computed from the bytes of WAV and Ogg files that are
 * assembled in memory. The small builders nest: LE writes numbers, Chunk and OggPage frame a body,
 * and Wav, VorbisId and OpusId fill in the format headers. Length passes the result to the code
 * under test, which answers with seconds or with nothing.
 */
#include "runtime/headless/SoundFileLength.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Lowest byte first: LE(8000, 4) gives 40 1F 00 00 in hex.
std::string LE(uint64_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

// The stored size leaves out the padding byte: "abc" is stored as size 3 but takes four bytes
// after the chunk's header.
std::string Chunk(const std::string& id, const std::string& body) {
    return id + LE(body.size(), 4) + body + (body.size() % 2 ? std::string(1, '\0') : "");
}

// 16-bit samples, so a second takes rate * channels * 2 bytes. The before text must consist of
// whole chunks.
std::string Wav(uint32_t rate, uint16_t channels, uint32_t dataBytes, const std::string& before) {
    const uint32_t block = channels * 2u;
    const std::string fmt =
        LE(1, 2) + LE(channels, 2) + LE(rate, 4) + LE(rate * block, 4) + LE(block, 2) + LE(16, 2);
    const std::string body =
        "WAVE" + Chunk("fmt ", fmt) + before + Chunk("data", std::string(dataBytes, '\0'));
    return "RIFF" + LE(body.size(), 4) + body;
}

// One Ogg page holding one packet (no checksum: lengths are read without verifying it).
std::string OggPage(uint32_t serial, uint64_t granule, const std::string& packet) {
    // Lacing: as many 255s as fit, then the rest (a packet of 255 ends with a 0).
    std::string segments(packet.size() / 255, static_cast<char>(255));
    // 5000 bytes give nineteen 255s and a 155. The segment count is one byte, which limits a
    // packet to 65024 bytes.
    segments += static_cast<char>(packet.size() % 255);
    return "OggS" + std::string(1, '\0') + std::string(1, '\0') + LE(granule, 8) + LE(serial, 4) +
           LE(0, 4) + LE(0, 4) + static_cast<char>(segments.size()) + segments + packet;
}

std::string VorbisId(uint32_t rate) {
    return std::string("\x01vorbis", 7) + LE(0, 4) + static_cast<char>(2) + LE(rate, 4) + LE(0, 4) +
           LE(0, 4) + LE(0, 4) + std::string(1, '\xB8') + std::string(1, '\x01');
}

std::string OpusId(uint16_t preSkip) {
    return std::string("OpusHead") + static_cast<char>(1) + static_cast<char>(2) + LE(preSkip, 2) +
           LE(48000, 4) + LE(0, 2) + static_cast<char>(0);
}

std::optional<double> Length(const std::string& file) {
    // The span only views the string's bytes, which outlive the call. The whole file serves as
    // both arguments.
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(file.data()),
                                         file.size());
    return rt::SoundLengthFromBytes(bytes, bytes);
}

TEST(SoundFileLength, ReadsWavAndOggLengthsFromHeaders) {
    const std::string audio(5000, 'a');
    struct Case {
        const char* name;
        std::string file;
        double seconds;
    } cases[] = {
        {"mono wav", Wav(8000, 1, 8000, ""), 0.5},
        {"stereo wav with an odd chunk first", Wav(44100, 2, 44100 * 4 * 2, Chunk("LIST", "abc")),
         2.0},
        {"vorbis",
         OggPage(7, 0, VorbisId(44100)) + OggPage(7, 44100, audio) + OggPage(7, 88200, audio), 2.0},
        {"vorbis with a second stream's page last",
         OggPage(7, 0, VorbisId(22050)) + OggPage(7, 11025, audio) + OggPage(9, 999999, audio),
         0.5},
        {"opus counts from its pre-skip", OggPage(3, 0, OpusId(312)) + OggPage(3, 48312, audio),
         1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto seconds = Length(c.file);
        ASSERT_TRUE(seconds);
        EXPECT_NEAR(*seconds, c.seconds, 1e-9);
    }
}

TEST(SoundFileLength, RefusesWhatIsNotASoundFile) {
    const std::string wav = Wav(8000, 1, 8000, "");
    const std::string noFormat = "RIFF" + LE(20, 4) + "WAVE" + Chunk("data", "12345678");
    // 30 bytes hold the page header and just two bytes of the packet.
    const std::string vorbisWithoutEnd = OggPage(7, 0, VorbisId(44100)).substr(0, 30);
    const std::string oggOfAnotherCodec = OggPage(1, 0, "\x80theora") + OggPage(1, 100, "x");
    // A rate of zero must be refused rather than divided by.
    const std::string zeroRate = OggPage(7, 0, VorbisId(0)) + OggPage(7, 100, "x");
    for (const std::string& file : {std::string(), std::string("not a sound"), wav.substr(0, 30),
                                    noFormat, vorbisWithoutEnd, oggOfAnotherCodec, zeroRate}) {
        EXPECT_FALSE(Length(file)) << file.size();
    }
}

TEST(SoundFileLength, AMissingFileHasNoLength) {
    EXPECT_FALSE(rt::SoundFileLength("/nonexistent/click.ogg"));
}

}  // namespace
