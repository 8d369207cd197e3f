// An input-blocking and alpha group: its alpha multiplies into everything beneath it; with
// interactable off the widgets beneath cannot be used; with blocksRaycasts off the pointer
// passes through everything beneath. ignoreParentGroups stops the groups above from counting.
#pragma once

#include "runtime/core/Behaviour.h"

namespace rt {

class CanvasGroup final : public Behaviour {
  public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

  private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace rt
