/*
 * Builds the list of skin lines when the shop enters and keeps it in step with the record through
 * a single message subscription. OnEnter subscribes first and then makes the lines; a refresh
 * message makes each live line work out its state again. Leaving empties the list and ends the
 * subscription, and destruction ends it too if no exit did.
 */
#include "shop/SkinShopPanel.h"

#include <string>

#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Templates.h"
#include "tables/SysDefine.h"

namespace bingo {

void SkinShopPanel::OnEnter() {
    ShopPanel::OnEnter();
    // The callback captures this panel, so it must not outlive it; the check keeps a repeated
    // entry from subscribing twice.
    if (!freshListener_) {
        freshListener_ =
            DelMessageDelivery([this](const KeyValuesUpdate& kv) { Delegate_FreshItems(kv); });
        MessageCenter::AddMsgListener(SysDefine::MsgType_SkinShop, freshListener_);
    }
    CreateItems();
}

void SkinShopPanel::CreateItems() {
    rt::GameObject* container = uiTransAddto.Get();
    rt::Engine* engine = rt::Engine::Current();
    // A list that already has lines is left alone, so entering again adds no duplicates.
    if (!container || !engine || !_itemList.empty()) return;
    for (int32_t id = SysDefine::ShopSkinIndexStart; id <= SysDefine::ShopSkinIndexEnd; ++id) {
        rt::GameObject* line = engine->GetTemplates().Instantiate(
            engine->GetScene(), SysDefine::PrefabPath_SkinShopItem, container);
        if (!line) break;
        SkinShopItem* item = line->GetComponent<SkinShopItem>();
        if (!item) break;
        // One name per line, so that a script can tap it by its path.
        line->SetName("SkinShopItem_" + std::to_string(id));
        line->Transform().SetLocalPosition({0, 0, 0});
        line->Transform().SetLocalScale({1, 1, 1});
        item->FillWithData(id);
        _itemList.emplace_back(item);
    }
}

void SkinShopPanel::Delegate_FreshItems(const KeyValuesUpdate& kv) {
    if (kv.Key() != SysDefine::MsgInfo_SkinShop_Fresh) return;
    for (const auto& line : _itemList) {
        if (SkinShopItem* item = line.Get()) item->FreshState();
    }
}

void SkinShopPanel::OnExitAnimDidStart() {
    _itemList.clear();
    Unsubscribe();
    ShopPanel::OnExitAnimDidStart();
}

void SkinShopPanel::OnDestroy() {
    Unsubscribe();
}

void SkinShopPanel::Unsubscribe() {
    if (!freshListener_) return;
    MessageCenter::RemoveMsgListener(SysDefine::MsgType_SkinShop, freshListener_);
    // Emptied so that a second call returns early and a later OnEnter can subscribe again.
    freshListener_ = {};
}

}  // namespace bingo
