#include "shop/SkinShopItem.h"

#include "common/MessageCenter.h"
#include "record/RecordManager.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Resources.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"
#include "shell/UT_Helper.h"
#include "tables/CSVManager.h"
#include "tables/SysDefine.h"

namespace bingo {

void SkinShopItem::FillWithData(int32_t skinId) {
    _itemId = skinId;
    if (const auto* row = CSVManager::SkinShopEntry(skinId)) _price = row->Price();
    FreshState();
    if (rt::Image* icon = uiImgIcon.Get()) {
        // The mark is made at the size it shows, as on a card.
        rt::Engine* engine = rt::Engine::Current();
        const auto sprite =
            engine ? engine->GetResources().LoadSprite(UT_Helper::GetPathOfSkin(skinId),
                                                       icon->GetGameObject().Transform().Size())
                   : nullptr;
        if (sprite) icon->SetSprite(sprite);
    }
    // A skin found in rounds has no price.
    if (rt::Text* text = uiTextPrice.Get()) {
        text->SetText(_price < 0 ? kNotSold : UT_Helper::FormatKilo(_price));
    }
}

bool SkinShopItem::Owned() const {
    return _itemId == SysDefine::ShopSkinIndexDefault ||
           RecordManager::Instance().GetSkinData(_itemId);
}

void SkinShopItem::FreshState() {
    const RecordManager& record = RecordManager::Instance();
    if (_price < 0) {
        SetState(ESkinItemState::FindInGame);
    } else if (Owned()) {
        SetState(record.CurSelectedSkinIndex() == _itemId ? ESkinItemState::Selected
                                                          : ESkinItemState::ToActive);
    } else {
        SetState(ESkinItemState::ToBuy);
    }
}

void SkinShopItem::SetState(ESkinItemState state) {
    state_ = state;
    UT_Helper::SetActive(uiGmObj_buy.Get(), state == ESkinItemState::ToBuy);
    UT_Helper::SetActive(uiGmObj_active.Get(), state == ESkinItemState::ToActive);
    UT_Helper::SetActive(uiGmObj_selected.Get(), state == ESkinItemState::Selected);
    UT_Helper::SetActive(uiGmObj_findInGame.Get(), state == ESkinItemState::FindInGame);
}

void SkinShopItem::OnClickBuyBtn() {
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayClickEffect();
    // Only a skin for sale that is not yet owned is bought.
    if (_price < 0 || Owned()) return;
    RecordManager& record = RecordManager::Instance();
    if (!record.GetCashAsset().TryUseCoin(static_cast<uint64_t>(_price))) {
        UIManager::Instance().PushPanel(UIPanelType::CoinShop);
        return;
    }
    // The ownership below is flushed to disk at once: the coins must be there first, or a
    // kill in between would leave the skin owned and the coins unspent.
    record.WriteRecord();
    record.SetSkinData(_itemId, true);
    Choose();
}

void SkinShopItem::OnClickActiveBtn() {
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayClickEffect();
    if (!Owned()) return;
    Choose();
}

void SkinShopItem::Choose() {
    RecordManager& record = RecordManager::Instance();
    record.SetCurSelectedSkinIndex(_itemId);
    MessageCenter::SendMessage(SysDefine::MsgType_SkinShop,
                               KeyValuesUpdate(SysDefine::MsgInfo_SkinShop_Fresh, std::string()));
    record.WriteConfig_SkinShop(true);
}

}  // namespace bingo
