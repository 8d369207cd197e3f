/*
 * Pages a content object sideways by tweening its local x in steps of disUnit. Arrow clicks,
 * swipes and wheel turns all end in Step, which changes currIndex and calls Move. Move starts the
 * tween, and FinishMove stores the page, updates the arrows and clears moving. While moving is set
 * further input is dropped, so every path through Move has to lead to FinishMove.
 */
#include "shell/widgets/SetCenterPos.h"

#include <algorithm>
#include <cstdlib>

#include "runtime/core/GameObject.h"
#include "runtime/core/PrefStore.h"
#include "runtime/core/Tween.h"
#include "runtime/ui/Button.h"

namespace bingo {

void SetCenterPos::Start() {
    auto self = rt::Ref<SetCenterPos>(this);
    if (rt::Button* left = left_Btn.Get()) {
        leftListener_ = left->onClick.AddListener([self] {
            if (SetCenterPos* live = self.Get()) live->OnClickLeftBtn();
        });
    }
    if (rt::Button* right = right_Btn.Get()) {
        rightListener_ = right->onClick.AddListener([self] {
            if (SetCenterPos* live = self.Get()) live->OnClickRightBtn();
        });
    }
    // A hand-edited page out of range opens the nearest page.
    currIndex = std::clamp(rt::Prefs().GetInt(lastPos, 0), 0, kLastPage);
    if (rt::GameObject* content = toMove_Content.Get()) {
        rt::Vec3 place = content->Transform().LocalPosition();
        // The content is taken to stand at page 0 beforehand, so with the default disUnit a stored
        // page 2 shifts it 2 x 1478 = 2956 to the left.
        place.x -= disUnit * static_cast<float>(currIndex);
        content->Transform().SetLocalPosition(place);
    }
    ShowArrows();
}

void SetCenterPos::OnDestroy() {
    if (rt::Button* left = left_Btn.Get()) left->onClick.RemoveListener(leftListener_);
    if (rt::Button* right = right_Btn.Get()) right->onClick.RemoveListener(rightListener_);
}

void SetCenterPos::OnClickLeftBtn() {
    Step(DirMove::ToLeft);
}

void SetCenterPos::OnClickRightBtn() {
    Step(DirMove::ToRight);
}

void SetCenterPos::Step(DirMove direction) {
    if (moving) return;
    moving = true;
    if (direction == DirMove::ToLeft) {
        --currIndex;
        Move(-1, direction);
    } else {
        ++currIndex;
        Move(1, direction);
    }
}

void SetCenterPos::Move(int pages, DirMove direction) {
    dirMove = direction;
    // Step has already changed currIndex, so going right from page 3 arrives here with 4: it is
    // put back to 3, and zero pages finishes at once without a tween.
    if (direction == DirMove::ToRight && currIndex > kLastPage) {
        currIndex = kLastPage;
        pages = 0;
    }
    if (direction == DirMove::ToLeft && currIndex < 0) {
        currIndex = 0;
        pages = 0;
    }
    rt::GameObject* content = toMove_Content.Get();
    if (pages == 0 || !content) {
        FinishMove();
        return;
    }
    rt::RectTransform& place = content->Transform();
    // Going right has pages = 1 and lowers x by one disUnit, which brings in the page lying to the
    // right.
    const float to = place.LocalPosition().x - disUnit * static_cast<float>(pages);
    rt::DOLocalMoveX(place, to, kPageSeconds * static_cast<float>(std::abs(pages)))
        .SetEase(rt::Ease::OutQuint)
        .OnComplete([self = rt::Ref<SetCenterPos>(this)] {
            if (SetCenterPos* live = self.Get()) live->FinishMove();
        });
}

void SetCenterPos::FinishMove() {
    rt::Prefs().SetInt(lastPos, currIndex);
    ShowArrows();
    moving = false;
}

void SetCenterPos::ShowArrows() {
    if (rt::Button* left = left_Btn.Get()) left->GetGameObject().SetActive(currIndex != 0);
    if (rt::Button* right = right_Btn.Get()) {
        right->GetGameObject().SetActive(currIndex != kLastPage);
    }
}

void SetCenterPos::OnBeginDrag(rt::PointerEventData& eventData) {
    OnDrag(eventData);
}

void SetCenterPos::OnDrag(rt::PointerEventData& eventData) {
    // Only the first event of a drag sets startPos; taking later ones would shrink the measured
    // swipe.
    if (isGetFirstPos) return;
    isGetFirstPos = true;
    startPos = eventData.position.x;
}

void SetCenterPos::OnEndDrag(rt::PointerEventData& eventData) {
    // Cleared before the early return, so that a swipe made during a move does not leave its start
    // point to the next one.
    isGetFirstPos = false;
    endPos = eventData.position.x;
    if (moving || endPos == startPos) return;
    // A swipe to the right brings the page on the left.
    Step(endPos > startPos ? DirMove::ToLeft : DirMove::ToRight);
}

void SetCenterPos::OnScroll(rt::PointerEventData& eventData) {
    const rt::Vec2 delta = eventData.scrollDelta;
    // Turning the wheel down, or right, shows the next page.
    const float turn = delta.x != 0 ? delta.x : -delta.y;
    if (turn != 0) Step(turn > 0 ? DirMove::ToRight : DirMove::ToLeft);
}

}  // namespace bingo
