/*
 * Moves a scroll view's content frame by frame until a chosen child stands where the first one
 * stood when the strip was prepared. Prepare records a place for each child; the end of a drag or
 * a turn of the wheel picks an index, ScrollTo turns it into targetPos_, and Update closes the gap
 * while centering_ is set. A drag clears that flag and so hands the content to the finger.
 * Position and SetPosition pick x or y by axis_, which lets the same code serve rows and columns.
 */
#include "shell/widgets/LayoutCenterOnChild.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/core/Clock.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/ui/HorizontalOrVerticalLayoutGroup.h"
#include "runtime/ui/LayoutUtility.h"
#include "runtime/ui/ScrollRect.h"

namespace bingo {
namespace {

constexpr float kCloseEnough = 0.01f;

}  // namespace

void LayoutCenterOnChild::Awake() {
    Prepare();
}

void LayoutCenterOnChild::Start() {
    // Parts set after the widget was added (in code rather than in a template) count too.
    Prepare();
}

bool LayoutCenterOnChild::Prepare() {
    if (ready_) return true;
    auto* scroll = GetGameObject().GetComponent<rt::ScrollRect>();
    rt::RectTransform* content = scroll ? scroll->Content() : nullptr;
    rt::HorizontalOrVerticalLayoutGroup* layout = grid.Get();
    if (!scroll || !content || !layout) {
        if (!reported_ && tried_) {
            reported_ = true;
            rt::Log::Error(GetGameObject().Name() +
                           (scroll && content ? ": the strip has no layout of its children"
                                              : ": the strip has no scroll view"));
        }
        tried_ = true;
        return false;
    }
    scrollView_ = rt::Ref<rt::ScrollRect>(scroll);
    container_ = content->Owner().Handle();
    // The last children's places can lie beyond the scroll view's own limits, since each child has
    // to reach the place of the first; clamping would hold the content back.
    scroll->SetMovementType(rt::ScrollRect::MovementType::Unrestricted);
    // The strip settles by itself: no coasting after the finger lets go, and the wheel steps.
    scroll->SetInertia(false);
    scroll->SetScrollSensitivity(0);

    const rt::GameObject& strip = content->Owner();
    childrenPos_.clear();
    // The content's position at this moment becomes the place of child 0. Starting at 0 with a
    // pitch of 120 and sign_ -1, the places are 0, -120, -240 and so on.
    float place = Position();
    // Only the first child is measured, so the children must all have its size along the axis.
    const float pitch =
        strip.ChildCount() == 0
            ? 0
            : rt::LayoutUtility::GetPreferredSize(strip.Child(0), axis_) + layout->Spacing();
    for (size_t i = 0; i < strip.ChildCount(); ++i) {
        childrenPos_.push_back(place);
        place += sign_ * pitch;
    }
    targetPos_ = Position();
    ready_ = true;
    return true;
}

rt::RectTransform* LayoutCenterOnChild::Container() const {
    rt::GameObject* object = container_.Get();
    return object ? &object->Transform() : nullptr;
}

float LayoutCenterOnChild::Position() const {
    rt::RectTransform* content = Container();
    // Until Prepare has stored the container, the position is read from the scroll view's content
    // directly.
    if (!content) {
        auto* scroll = GetGameObject().GetComponent<rt::ScrollRect>();
        content = scroll ? scroll->Content() : nullptr;
    }
    if (!content) return 0;
    const rt::Vec2 position = content->AnchoredPosition();
    return axis_ == 0 ? position.x : position.y;
}

void LayoutCenterOnChild::SetPosition(float value) {
    rt::RectTransform* content = Container();
    if (!content) return;
    rt::Vec2 position = content->AnchoredPosition();
    (axis_ == 0 ? position.x : position.y) = value;
    content->SetAnchoredPosition(position);
}

int LayoutCenterOnChild::NearestIndex() const {
    const float at = Position();
    int nearest = 0;
    float best = INFINITY;
    for (size_t i = 0; i < childrenPos_.size(); ++i) {
        const float distance = std::abs(childrenPos_[i] - at);
        // On a tie the lower index stays, as only a strictly smaller distance replaces it.
        if (distance < best) {
            best = distance;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

void LayoutCenterOnChild::Update() {
    if (!centering_) return;
    const float at = Position();
    // centerSpeed is a rate per second, not a duration: at 10 with a frame of 0.02 s the share is
    // 0.2, so a gap of 100 shrinks to 80, then 64. The cap at 1 makes a very long frame land on
    // the target instead of passing it.
    const float share = std::min(1.0f, centerSpeed * rt::GetClock().DeltaTime());
    const float next = at + (targetPos_ - at) * share;
    // Each step covers only a share of what is left, so the gap would shrink without closing; once
    // it is this small the strip is set exactly on the target and stops.
    if (std::abs(targetPos_ - next) < kCloseEnough) {
        SetPosition(targetPos_);
        centering_ = false;
        return;
    }
    SetPosition(next);
}

void LayoutCenterOnChild::SettleOn(int index) {
    ScrollTo(index);
    rt::RectTransform* content = Container();
    if (!onCenter || !content) return;
    const rt::GameObject& strip = content->Owner();
    // The listener gets the child itself, when the glide starts and not on arrival. The count is
    // read afresh because children may have been removed since the places were computed.
    if (static_cast<size_t>(index) < strip.ChildCount())
        onCenter(strip.Child(static_cast<size_t>(index)));
}

void LayoutCenterOnChild::OnBeginDrag(rt::PointerEventData&) {
    centering_ = false;
}

void LayoutCenterOnChild::OnDrag(rt::PointerEventData&) {
    // Cleared on every move too, so a ScrollTo called in the middle of a drag does not pull
    // against the finger.
    centering_ = false;
}

void LayoutCenterOnChild::OnEndDrag(rt::PointerEventData&) {
    if (!Prepare() || childrenPos_.empty()) return;
    // Any speed left in the scroll view would otherwise work against the steps made in Update.
    if (rt::ScrollRect* scroll = scrollView_.Get()) scroll->StopMovement();
    SettleOn(NearestIndex());
}

void LayoutCenterOnChild::OnScroll(rt::PointerEventData& eventData) {
    if (!Prepare() || childrenPos_.empty()) return;
    const rt::Vec2 delta = eventData.scrollDelta;
    // Turning the wheel down, or right, shows the next child.
    const float turn = delta.x != 0 ? delta.x : -delta.y;
    if (turn == 0) return;
    // A turn while gliding counts from where the strip is going.
    const int from = centering_ ? targetIndex_ : NearestIndex();
    const int last = static_cast<int>(childrenPos_.size()) - 1;
    const int index = std::clamp(from + (turn > 0 ? 1 : -1), 0, last);
    // At either end the clamp gives back the same index, so the listener is not told again.
    if (index != from) SettleOn(index);
}

void LayoutCenterOnChild::ScrollTo(int index) {
    // A running glide is no obstacle here: the new target replaces the old one, and Update goes on
    // from wherever the strip is.
    if (!Prepare() || index < 0 || index >= static_cast<int>(childrenPos_.size())) return;
    targetIndex_ = index;
    targetPos_ = childrenPos_[static_cast<size_t>(index)];
    centering_ = true;
}

}  // namespace bingo
