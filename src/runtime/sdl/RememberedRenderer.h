// The accelerated renderer's name (AcceleratedRendererProbe::Ask), remembered for the machine as
// it runs now, so that a window opens without asking a child process each time. What the
// answer depends on is summed up as the machine's facts: this boot of the system, the display
// and the display server's own socket (a server started again is another one), the drawing
// devices, the SDL library and the settings that steer SDL and OpenGL. Any change of them, and
// any display reached over the network, makes the window ask again.
//
// The answer is kept in "RendererProbe.txt" in the data folder, written atomically:
//
//   bingo-renderer 1
//   <the facts' digest, 16 lowercase hexadecimal digits>
//   <the answer>
//
// It is only a note: a file that cannot be read is logged and written over with a new answer.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

class RememberedRenderer {
  public:
    static constexpr const char* kFileName = "RendererProbe.txt";
    static constexpr size_t kMaxBytes = 1024;
    static constexpr size_t kMaxAnswer = 256;

    // The facts of this machine as it runs now; nothing when its answer is not to be kept
    // (a display over the network, or no display server socket to know it by).
    static std::optional<std::string> MachineFacts();
    // The facts' digest, as the file keeps it.
    static std::string Digest(std::string_view facts);

    // The answer kept in the data folder for these facts; nothing when there is none, it is
    // for other facts, or the file cannot be read (logged).
    static std::optional<std::string> Recall(std::string_view facts);
    // Keeps the answer for these facts; false, logged, when it could not be written.
    static bool Keep(std::string_view facts, std::string_view answer);

    // The text of a kept answer and the digest it was kept for; nullopt, with the reason,
    // when the text is not such a note.
    struct Note {
        std::string digest;
        std::string answer;
    };
    static std::optional<Note> Parse(std::string_view text, std::string* whyNot);
    static std::string Serialize(std::string_view facts, std::string_view answer);

  private:
    static std::filesystem::path File();
};

}  // namespace rt
