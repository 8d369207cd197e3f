// Uploads of the player's own head pictures, and the loading of those pictures. An upload asks
// the phone (through the host bridge) to store a picture as "avater_<n>.png" in the data
// folder; when the phone reports it stored, the picture is loaded, checked and scaled down to
// the head size (decoded without holding up the frames, rt::OutsidePictureLoads), and only
// then counted: the wallet's number of uploads goes up and "Avater" / "MsgInfo_Avater_Success"
// tells an open head list which upload it was. A request counts once, however many success
// reports arrive for it, and no new request is taken while its picture is loading; a picture
// the game refuses is not counted and the player is told why. Every message of the profile to
// the player goes through here.
//
// The phone may also report by result name (OnAvaterCallBack), through a host message with
// the tag "AvaterManager" and the name as its data.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/SingleObject.h"
#include "runtime/core/OutsidePicture.h"

namespace rt {
struct Sprite;
}

namespace bingo {

// The phone's result names.
enum class ENUM_AVATAR_RESULT {
    eResult_Failed = 0,
    eResult_Camera = 1,
    eResult_Picture = 2,
    eResult_Cancel = 3,
    eResult_Success = 4,
    eResult_Finish = 5
};

class AvaterManager : public SingleObject<AvaterManager> {
  public:
    static constexpr const char* kHostTag = "AvaterManager";
    // Uploaded heads are numbered from here: 1000 + k is the k-th upload.
    static constexpr int32_t kFirstCustomHead = 1000;
    // The side, in pixels, pictures are loaded at (the built-in heads' size).
    static constexpr int kHeadSide = 128;
    // The gallery, as the host's picker calls it.
    static constexpr int32_t kPickFromGallery = 2;

    static constexpr const char* kNothingSelected = "Nothing selected";

    // Asks the phone for a new head picture. False (nothing asked) without a phone to ask or
    // while an earlier request is still open.
    bool RequestUpload();
    // Whether an upload waits for the phone's answer or for its picture to load.
    bool UploadPending() const { return pendingUpload_.has_value() || loadingUpload_.has_value(); }
    // The phone's result by name: "eResult_Success" as a stored picture, "eResult_Failed"
    // tells the player "Nothing selected", the others do nothing.
    void OnAvaterCallBack(const std::string& strResult);

    // Given the picture of an uploaded head, or nullptr with the refusal when it cannot be had.
    using HeadArrived =
        std::function<void(std::shared_ptr<rt::Sprite>, rt::OutsidePicture::Refusal)>;
    // The picture of an uploaded head (index 1000 and above): from the cache at once, else
    // loaded from the data folder, checked, scaled down and cached, and given at a later frame.
    static void LoadCustomHead(int32_t index, HeadArrived arrived);
    // The path of an uploaded head's file in the data folder.
    static std::string CustomHeadPath(int32_t index);
    // Tells the player why a picture was refused (through the message box).
    static void ShowRefusal(rt::OutsidePicture::Refusal refusal);

  protected:
    void Start() override;

  private:
    void OnUploadStored();
    void OnUploadLoaded(int32_t upload, bool taken, rt::OutsidePicture::Refusal refusal);

    // The upload k a request is open for, and the one whose picture is loading.
    std::optional<int32_t> pendingUpload_;
    std::optional<int32_t> loadingUpload_;
};

}  // namespace bingo
