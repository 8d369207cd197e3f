#include "shell/profile/AvaterManager.h"

#include "engine/SysDefine.h"
#include "platform/CallAndroid.h"
#include "record/RecordManager.h"
#include "runtime/core/DataFolder.h"
#include "runtime/core/Engine.h"
#include "runtime/core/Log.h"
#include "runtime/core/Resources.h"
#include "shell/Debuger.h"
#include "shell/UT_Helper.h"

namespace bingo {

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
    if (bridge->TakingPhoto()) {
        Debuger::Log("an upload is already waiting for the phone");
        return false;
    }
    const int32_t upload = RecordManager::Instance().GetCashAsset().CustomHeadNum();
    pendingUpload_ = upload;
    const rt::Ref<AvaterManager> self(this);
    bridge->TakePhoto(
        kPickFromGallery, CustomHeadPath(kFirstCustomHead + upload),
        [self] {
            if (AvaterManager* live = self.Get()) live->OnUploadStored();
        },
        GetGameObject().Handle());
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
    CashAsset& wallet = RecordManager::Instance().GetCashAsset();
    if (upload != wallet.CustomHeadNum()) {
        rt::Log::Warning("avatar: the uploads were counted meanwhile; this one is dropped");
        return;
    }
    rt::OutsidePicture::Refusal refusal = rt::OutsidePicture::Refusal::None;
    if (!LoadCustomHead(kFirstCustomHead + upload, &refusal)) {
        ShowRefusal(refusal);
        return;
    }
    UT_Helper::SendMessage(SysDefine::MsgType_Avater, SysDefine::MsgInfo_Avater_Success, upload);
    wallet.SetCustomHeadNum(upload + 1);
}

std::shared_ptr<rt::Sprite> AvaterManager::LoadCustomHead(int32_t index,
                                                          rt::OutsidePicture::Refusal* refusal) {
    const std::string name = UT_Helper::GetCustomHeadImgName(index);
    if (auto cached = UT_Helper::GetCustomAvater(name)) return cached;
    rt::Engine* engine = rt::Engine::Current();
    if (!engine) return nullptr;
    const std::string path = CustomHeadPath(index);
    Debuger::Log("Path: file://" + path);
    rt::OutsidePicture::Refusal why = rt::OutsidePicture::Refusal::None;
    std::string reason;
    auto picture = engine->GetResources().LoadOutsidePicture(
        path, kHeadSide, rt::OutsidePicture::Cut::Circle, &why, &reason);
    if (refusal) *refusal = why;
    if (!picture) {
        rt::Log::Warning("avatar " + name + " refused: " + reason);
        return nullptr;
    }
    UT_Helper::SetCustomAvater(name, picture);
    return picture;
}

void AvaterManager::ShowRefusal(rt::OutsidePicture::Refusal refusal) {
    using Refusal = rt::OutsidePicture::Refusal;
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
