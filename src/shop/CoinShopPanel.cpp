/*
 * Opens the converter by pushing it on the panel stack, with or without a sound manager.
 */
#include "shop/CoinShopPanel.h"

#include "shell/SoundManager.h"
#include "shell/UIManager.h"

namespace bingo {

void CoinShopPanel::OnClickConvert() {
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayClickEffect();
    UIManager::Instance().PushPanel(UIPanelType::Convert);
}

}  // namespace bingo
