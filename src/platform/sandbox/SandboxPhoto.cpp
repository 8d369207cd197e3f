/*
 * Turns a photo request into a file copy and one "takephoto" answer. The picture comes from the
 * script or the picker, and Finish stores it and posts the result; a request made while the picker
 * is open is answered at once without reaching Finish.
 */
#include "platform/sandbox/SandboxPhoto.h"

#include "platform/sandbox/SandboxScreens.h"
#include "platform/sandbox/SandboxScriptedAnswers.h"
#include "runtime/core/AtomicFile.h"
#include "runtime/core/Log.h"

namespace bingo {

SandboxPhoto::SandboxPhoto(SandboxOutbox& outbox) : outbox_(outbox) {}

void SandboxPhoto::TakePhoto(int32_t type, const std::string& fileName) {
    const SandboxScriptedAnswers& script = SandboxScriptedAnswers::Instance();
    if (script.scripted) {
        // The copy is made inside this call, but its answer still goes through the outbox. Without
        // a scripted picture this counts as a cancel and gives code 0.
        Finish(script.photo, fileName);
        return;
    }
    if (dialogOpen_) {
        outbox_.Post(SandboxOutbox::Message(kEventTag, 0, ""), 0);
        return;
    }
    dialogOpen_ = true;
    const std::weak_ptr<bool> alive = alive_;
    SandboxScreens* screens = SandboxScreens::Installed();
    const bool shown =
        screens && screens->ShowPhotoPicker(
                       type, [this, alive, fileName](std::optional<std::filesystem::path> picture) {
                           if (alive.expired()) return;
                           dialogOpen_ = false;
                           Finish(picture, fileName);
                       });
    if (!shown) {
        // The picker will not call back, so the flag is cleared here; otherwise later requests
        // would be refused.
        dialogOpen_ = false;
        Finish(std::nullopt, fileName);
    }
}

void SandboxPhoto::Finish(const std::optional<std::filesystem::path>& picture,
                          const std::string& fileName) {
    std::string whyNot;
    bool stored = false;
    if (picture) {
        stored = StorePicture(*picture, fileName, &whyNot);
        if (!stored) rt::Log::Warning("sandbox photo: " + whyNot);
    }
    // A cancel and a failed copy both give code 0; only the failed copy is logged.
    outbox_.Post(SandboxOutbox::Message(kEventTag, stored ? 1 : 0, ""), 0);
}

bool SandboxPhoto::StorePicture(const std::filesystem::path& picture,
                                const std::filesystem::path& target, std::string* whyNot) {
    const auto bytes = rt::AtomicFile::ReadAll(picture, kMaxFileBytes, whyNot);
    // The picture is read completely before target is touched, so a failed read leaves an earlier
    // file there as it was.
    if (!bytes) return false;
    if (!rt::AtomicFile::Instance().Write(target, *bytes)) {
        *whyNot = "the picture could not be stored as " + target.string();
        return false;
    }
    return true;
}

}  // namespace bingo
