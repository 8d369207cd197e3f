// The desktop's camera and gallery: a photo request lets the player choose a picture file (in
// a small dialog: a path typed in, or a file dropped on the window; a script prepares the
// choice), which is stored under the requested file name, and answers "takephoto" with code 1
// when it was stored and 0 otherwise. Like a phone's picker it copies what was chosen as it
// is: whether the file is a picture the game can use is for the game to check.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/sandbox/SandboxOutbox.h"

namespace bingo {

class SandboxPhoto {
  public:
    static constexpr const char* kEventTag = "takephoto";
    // A chosen file larger than this is not copied (the game takes far smaller pictures).
    static constexpr size_t kMaxFileBytes = 64 * 1024 * 1024;

    explicit SandboxPhoto(SandboxOutbox& outbox);

    // Starts a photo request (type 1 camera, 2 gallery) for the file fileName.
    void TakePhoto(int32_t type, const std::string& fileName);

    // Copies a regular file to target atomically; false, with the reason, otherwise.
    static bool StorePicture(const std::filesystem::path& picture,
                             const std::filesystem::path& target, std::string* whyNot);

  private:
    void Finish(const std::optional<std::filesystem::path>& picture, const std::string& fileName);

    SandboxOutbox& outbox_;
    bool dialogOpen_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace bingo
