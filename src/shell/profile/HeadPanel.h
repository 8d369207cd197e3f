// The head picture dialog: the 16 built-in heads and the player's uploaded ones in a list, the
// current one switched on; choosing one makes it the player's head, and the upload tile asks
// the phone for a new picture, which joins the list switched on when it has been stored and
// checked.
//
//   template "Prefabs/HeadPanel": root (CanvasGroup) > "Content" (the card) > "List" (the
//   scroll view) > "Grid" (upload tile "UploadBtn", then the heads), "Close"
#pragma once

#include <cstdint>
#include <memory>

#include "common/MessageCenter.h"
#include "runtime/core/Handle.h"
#include "runtime/core/Routine.h"
#include "shell/DialogPanel.h"

namespace rt {
class ScrollRect;
class ToggleGroup;
struct Sprite;
}  // namespace rt

namespace bingo {

class HeadToggleItem;

class HeadPanel : public DialogPanel {
  public:
    void OnExitAnimDidStart() override;

    void OnClosePanel();
    void OnClickUploadBtn();

    // The heads in the list, in list order.
    std::vector<HeadToggleItem*> Items() const;

    rt::ObjectHandle uiTransList;  // the grid the heads go in
    rt::Ref<rt::ToggleGroup> toggleGroup;
    rt::Ref<rt::ScrollRect> uiScroll;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    HeadToggleItem* AddItem();
    rt::Routine FillUploads(int32_t uploads, int32_t current);
    void AddUpload(std::shared_ptr<rt::Sprite> picture, int32_t index, bool isOn, bool scrollTo);
    rt::Routine ScrollToEnd();
    void Unsubscribe();

    DelMessageDelivery avaterHandler_;
    bool subscribed_ = false;
};

}  // namespace bingo
