/*
 * Turns picture files into sprites in two stages. Load queues a ReadAndDecode job as a future,
 * either on a worker thread or deferred. Deliver later takes the finished and deferred jobs out of
 * `loads_`, and Finish turns each result into a sprite or a refusal for its `done`. The jobs touch
 * no member of the class, so `loads_` needs no lock as long as its methods are called from one
 * thread.
 */
#include "runtime/core/OutsidePictureLoads.h"

#include "runtime/core/Backend.h"
#include "runtime/core/RegularFile.h"
#include "runtime/core/Resources.h"

namespace rt {
namespace {

using Refusal = OutsidePicture::Refusal;

// Reads, checks and decodes a picture file: what a worker does. It holds only what it is given.
OutsidePictureLoads::Decoded ReadAndDecode(const AssetLoader* loader,
                                           const std::filesystem::path& file, int side,
                                           OutsidePicture::Cut cut) {
    OutsidePictureLoads::Decoded decoded;
    const auto refuse = [&](Refusal why, std::string reason) {
        decoded.refusal = why;
        decoded.whyNot = std::move(reason);
        return std::move(decoded);
    };
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (ec || !std::filesystem::exists(status)) return refuse(Refusal::Missing, "no such file");
    // On failure file_size returns the largest possible value, which would pass for an oversized
    // file; `!ec` rules that out. A directory skips this test and is refused by the read below as
    // NotAPicture.
    if (std::filesystem::is_regular_file(status) &&
        std::filesystem::file_size(file, ec) > OutsidePicture::kMaxBytes && !ec) {
        return refuse(Refusal::TooManyBytes,
                      "more than " + std::to_string(OutsidePicture::kMaxBytes) + " bytes");
    }
    std::string reason;
    // The read applies the same limit again, since the file may have grown after the size was
    // asked.
    const std::optional<std::string> bytes =
        RegularFile::Read(file, OutsidePicture::kMaxBytes, &reason);
    if (!bytes) return refuse(Refusal::NotAPicture, reason);
    const OutsidePicture::Reading reading = OutsidePicture::CheckStructure(*bytes);
    if (!reading.header) return refuse(reading.refusal, reading.reason);
    // Checked after the structure, so a malformed file gets its own reason even without a loader.
    // It also means that a filled `square` implies a loader, on which Finish relies.
    if (!loader) return refuse(Refusal::Damaged, "no picture decoder");
    decoded.square = loader->DecodeOutside(*bytes, side, cut, &reason);
    if (!decoded.square) return refuse(Refusal::Damaged, reason);
    return decoded;
}

}  // namespace

OutsidePictureLoads::~OutsidePictureLoads() {
    // A future of std::async waits for its worker when it goes; the others decode nothing.
    loads_.clear();
}

void OutsidePictureLoads::Load(const std::filesystem::path& file, int side, OutsidePicture::Cut cut,
                               Done done) {
    // Without a loader the job is deferred and ends as a refusal in Deliver.
    const bool background = loader_ && loader_->DecodesInTheBackground();
    Waiting load;
    load.file = file.string();
    load.done = std::move(done);
    // std::async copies the path, side and cut into the job, but the loader goes as a bare pointer
    // and must outlive the decode.
    load.decoding =
        std::async(background ? std::launch::async : std::launch::deferred, ReadAndDecode,
                   static_cast<const AssetLoader*>(loader_), file, side, cut);
    loads_.push_back(std::move(load));
}

OutsidePictureLoads::Result OutsidePictureLoads::Finish(Waiting& load) {
    // A deferred job runs here, inside get(). The call also empties the future, so a load can be
    // finished only once.
    Decoded decoded = load.decoding.get();
    if (!decoded.square) return {nullptr, decoded.refusal, load.file + ": " + decoded.whyNot};
    std::string whyNot;
    std::shared_ptr<Texture> texture = loader_->MakeOutsideTexture(*decoded.square, &whyNot);
    if (!texture) return {nullptr, Refusal::Damaged, load.file + ": " + whyNot};
    auto sprite = std::make_shared<Sprite>();
    sprite->path = load.file;
    sprite->texture = texture;
    sprite->nativeSize = {static_cast<float>(texture->Width()),
                          static_cast<float>(texture->Height())};
    return {std::move(sprite), Refusal::None, {}};
}

void OutsidePictureLoads::Deliver() {
    // The loads ready now are taken out first: a `done` may start another load, which waits
    // for a later frame.
    std::vector<Waiting> ready;
    // Erasing hands back the next position, so the step forward is taken only for loads that stay.
    // Both lists keep the order of the requests.
    for (auto it = loads_.begin(); it != loads_.end();) {
        // A decode that waits for the frame (deferred) is done now, in Finish.
        const bool decoded =
            it->decoding.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
        if (decoded) {
            ready.push_back(std::move(*it));
            it = loads_.erase(it);
        } else {
            ++it;
        }
    }
    for (Waiting& load : ready) {
        const Result result = Finish(load);
        // Calling an empty std::function would throw, so a load without a `done` is just dropped.
        if (load.done) load.done(result);
    }
}

}  // namespace rt
