/*
 * Carries one head picture upload at a time from the request to the counted result, and loads
 * stored heads for whoever needs them. The upload's number passes through two members:
 * RequestUpload puts it in pendingUpload_, OnUploadStored moves it to loadingUpload_, and
 * OnUploadLoaded clears that and announces and counts the upload. Reports reach OnUploadStored
 * from the photo callback or, by name, through OnAvaterCallBack. LoadCustomHead and its cache
 * stand apart from this state, so the head list uses them without a request.
 */
#include "shell/profile/AvaterManager.h"

#include "common/Debuger.h"
#include "platform/CallAndroid.h"
#include "record/RecordManager.h"
#include "runtime/core/DataFolder.h"
#include "runtime/core/Engine.h"
#include "runtime/core/Log.h"
#include "runtime/core/OutsidePictureLoads.h"
#include "shell/UT_Helper.h"
#include "tables/SysDefine.h"

namespace bingo {

// The listener holds a Ref and looks the manager up at each message, so one that arrives after the
// manager is gone does nothing.
void AvaterManager::Start() {
    if (CallAndroid* bridge = CallAndroid::Instance()) {
        const rt::Ref<AvaterManager> self(this);
        bridge->AddEvent(kHostTag, [self](int32_t, const std::optional<std::string>& data) {
            if (AvaterManager* live = self.Get()) live->OnAvaterCallBack(data.value_or(""));
        });
    }
}

std::string AvaterManager::CustomHeadPath(int32_t index) {
    return (rt::Data().path / UT_Helper::GetCustomHeadImgName(index)).string();
}

bool AvaterManager::RequestUpload() {
    CallAndroid* bridge = CallAndroid::Instance();
    if (!bridge || !bridge->HasSdkManager()) return false;
    // pendingUpload_ alone does not block: a number left by a request that was never answered is
    // overwritten by the next one.
    if (bridge->TakingPhoto() || loadingUpload_) {
        Debuger::Log("an upload is already waiting for the phone or its picture");
        return false;
    }
    // The count doubles as the next free number: with 2 uploads counted (1000 and 1001), this one
    // is k = 2 and its file is that of head 1002.
    const int32_t upload = RecordManager::Instance().GetCashAsset().CustomHeadNum();
    // Set before the phone is asked, because OnUploadStored drops a report that finds no number
    // here.
    pendingUpload_ = upload;
    const rt::Ref<AvaterManager> self(this);
    bridge->TakePhoto(
        kPickFromGallery, CustomHeadPath(kFirstCustomHead + upload),
        [self] {
            if (AvaterManager* live = self.Get()) live->OnUploadStored();
        },
        GetGameObject().Handle());
    // No photo under way right after the call means there is nothing to wait for, so the number is
    // cleared and UploadPending does not stay true.
    if (!bridge->TakingPhoto()) {
        pendingUpload_.reset();
        return false;
    }
    return true;
}

void AvaterManager::OnAvaterCallBack(const std::string& strResult) {
    Debuger::Log("@@@ OnAvaterCallBack " + strResult);
    if (strResult == "eResult_Success") {
        OnUploadStored();
    } else if (strResult == "eResult_Failed") {
        pendingUpload_.reset();
        UT_Helper::ShowMsgBox(kNothingSelected);
    } else if (strResult == "eResult_Cancel") {
        // A cancel closes the request without a message; names not listed here leave it open.
        pendingUpload_.reset();
    }
}

void AvaterManager::OnUploadStored() {
    // One success per request: a second report of the same upload finds none open.
    if (!pendingUpload_) {
        rt::Log::Warning("avatar: a stored picture was reported with no upload waiting");
        return;
    }
    const int32_t upload = *std::exchange(pendingUpload_, std::nullopt);
    // The number dates from the request. Had the count gone from 2 to 5 since, finishing upload 2
    // would set it back to 3.
    if (upload != RecordManager::Instance().GetCashAsset().CustomHeadNum()) {
        rt::Log::Warning("avatar: the uploads were counted meanwhile; this one is dropped");
        return;
    }
    // Set before the load, which can call back before it returns (cached picture, no engine). Set
    // afterwards, it would stay set and block each later request.
    loadingUpload_ = upload;
    const rt::Ref<AvaterManager> self(this);
    LoadCustomHead(kFirstCustomHead + upload, [self, upload](std::shared_ptr<rt::Sprite> picture,
                                                             rt::OutsidePicture::Refusal refusal) {
        if (AvaterManager* live = self.Get())
            live->OnUploadLoaded(upload, picture != nullptr, refusal);
    });
}

void AvaterManager::OnUploadLoaded(int32_t upload, bool taken,
                                   rt::OutsidePicture::Refusal refusal) {
    // Cleared for a refused picture too. The count then stays as it was, so the next request takes
    // the same number and file path.
    loadingUpload_.reset();
    if (!taken) {
        ShowRefusal(refusal);
        return;
    }
    // Carries k, not the head index; HeadPanel adds kFirstCustomHead itself. LoadCustomHead has
    // put the picture in the cache by now, ready for a listener that asks for it.
    UT_Helper::SendMessage(SysDefine::MsgType_Avater, SysDefine::MsgInfo_Avater_Success, upload);
    RecordManager::Instance().GetCashAsset().SetCustomHeadNum(upload + 1);
}

// Callers must be ready for arrived to run before this returns.
void AvaterManager::LoadCustomHead(int32_t index, HeadArrived arrived) {
    const std::string name = UT_Helper::GetCustomHeadImgName(index);
    if (auto cached = UT_Helper::GetCustomAvater(name)) {
        arrived(std::move(cached), rt::OutsidePicture::Refusal::None);
        return;
    }
    rt::Engine* engine = rt::Engine::Current();
    if (!engine) {
        // The caller is answered even without an engine; HeadPanel::FillUploads waits for this
        // call before it goes on.
        arrived(nullptr, rt::OutsidePicture::Refusal::Missing);
        return;
    }
    const std::string path = CustomHeadPath(index);
    Debuger::Log("Path: file://" + path);
    engine->OutsidePictures().Load(
        path, kHeadSide, rt::OutsidePicture::Cut::Circle,
        [name, arrived = std::move(arrived)](const rt::OutsidePictureLoads::Result& result) {
            if (!result.sprite) {
                rt::Log::Warning("avatar " + name + " refused: " + result.whyNot);
            } else {
                // Cached before arrived runs, so a load started from there can find it. A refused
                // picture is not cached and is read again next time.
                UT_Helper::SetCustomAvater(name, result.sprite);
            }
            arrived(result.sprite, result.refusal);
        });
}

void AvaterManager::ShowRefusal(rt::OutsidePicture::Refusal refusal) {
    using Refusal = rt::OutsidePicture::Refusal;
    // There is no default case: a refusal added to the enum shows the player nothing until it gets
    // a case here.
    switch (refusal) {
        case Refusal::None:
            return;
        case Refusal::Missing:
            UT_Helper::ShowMsgBox(kNothingSelected);
            return;
        case Refusal::NotAPicture:
            UT_Helper::ShowMsgBox("That file is not a picture. Please choose a PNG or JPEG photo.");
            return;
        case Refusal::TooManyBytes:
            UT_Helper::ShowMsgBox("That picture is too big. Please choose one under 16 MB.");
            return;
        case Refusal::BadDimensions:
            UT_Helper::ShowMsgBox(
                "That picture is too large to use. Please choose a smaller photo.");
            return;
        case Refusal::Damaged:
            UT_Helper::ShowMsgBox("That picture could not be read. Please choose another one.");
            return;
        case Refusal::Incomplete:
            UT_Helper::ShowMsgBox(
                "That picture is incomplete: the file stops before its end. Please choose "
                "another one.");
            return;
    }
}

}  // namespace bingo
