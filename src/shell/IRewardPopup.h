// The gift popup that UIManager::OpenReciveRewardPanel opens from its template and fills: the
// shop's gift panel implements it, so the panel stack needs no shop header.
#pragma once

namespace bingo {

class IRewardPopup {
  public:
    virtual ~IRewardPopup() = default;
    // Pays and shows the gift: kind 0 coins, any other kind chips.
    virtual void InitRewardPanel(float kind, float amount) = 0;
};

}  // namespace bingo
