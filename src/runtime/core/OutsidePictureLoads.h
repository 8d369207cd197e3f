// Pictures from outside the game (a player's photo) loaded without holding up the frames. The
// file is read, its structure checked (OutsidePicture.h) and the picture decoded, which takes
// up to about half a second for the largest picture the game takes, on a worker thread where
// the backend decodes in the background (the window), else at the start of the next frame
// (headless runs, whose frames are game time, so that what a script or a test sees does not
// depend on the machine's speed). The sprite is made on the main thread and handed to the
// caller's `done` at the start of a frame, never inside the call that asked for it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/OutsidePicture.h"

namespace rt {

class AssetLoader;
struct Sprite;

class OutsidePictureLoads {
  public:
    // A loaded picture, or why it was refused (sprite nullptr).
    struct Result {
        std::shared_ptr<Sprite> sprite;
        OutsidePicture::Refusal refusal = OutsidePicture::Refusal::None;
        std::string whyNot;  // for the log: the file and the reason
    };
    using Done = std::function<void(const Result&)>;

    explicit OutsidePictureLoads(AssetLoader* loader) : loader_(loader) {}
    OutsidePictureLoads(const OutsidePictureLoads&) = delete;
    OutsidePictureLoads& operator=(const OutsidePictureLoads&) = delete;
    // Waits for the decodes under way; their `done` is not run.
    ~OutsidePictureLoads();

    // Loads a picture file at any path: cut to its middle square or that square's circle and
    // scaled down to at most side x side pixels. Not cached.
    void Load(const std::filesystem::path& file, int side, OutsidePicture::Cut cut, Done done);
    // Called by the engine at the start of each frame: makes the sprites of the pictures that
    // are decoded (decoding those that wait for the frame) and runs their `done`.
    void Deliver();
    // Loads not yet delivered.
    size_t Pending() const { return loads_.size(); }

    // What a worker hands back: the picture, or why it was refused.
    struct Decoded {
        std::optional<OutsidePicture::Square> square;
        OutsidePicture::Refusal refusal = OutsidePicture::Refusal::None;
        std::string whyNot;
    };

  private:
    struct Waiting {
        std::string file;
        std::future<Decoded> decoding;
        Done done;
    };

    Result Finish(Waiting& load);

    AssetLoader* loader_;
    std::vector<Waiting> loads_;
};

}  // namespace rt
