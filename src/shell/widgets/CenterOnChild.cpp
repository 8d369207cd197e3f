/*
 * Snaps a strip so that one cell stands in the middle. Prepare turns the grid's pitch and the
 * number of children into a table of places, and dragging, the wheel, ScrollTo and LocationTo all
 * pass through it before moving anything. Glide starts the tween and sets centering_, which makes
 * the wheel and both methods ignore requests until the tween completes or a drag begins. The table
 * is built once, so the children must be in place by the time Prepare succeeds.
 */
#include "shell/widgets/CenterOnChild.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "runtime/core/Tween.h"
#include "runtime/ui/GridLayoutGroup.h"
#include "runtime/ui/ScrollRect.h"

namespace bingo {

void CenterOnChild::Awake() {
    Prepare();
}

void CenterOnChild::Start() {
    // Parts set after the widget was added (in code rather than in a template) count too.
    Prepare();
}

bool CenterOnChild::Prepare() {
    if (ready_) return true;
    auto* scroll = GetGameObject().GetComponent<rt::ScrollRect>();
    rt::GridLayoutGroup* layout = grid.Get();
    rt::RectTransform* strip = Content();
    if (!scroll || !layout || !strip) {
        if (!reported_ && tried_) {
            reported_ = true;
            rt::Log::Error("CenterOnChild: " + GetGameObject().Name() +
                           (scroll ? " has no grid layout" : " has no scroll view"));
        }
        tried_ = true;
        return false;
    }
    scroll->SetMovementType(rt::ScrollRect::MovementType::Clamped);
    // Coasting after release would move the content at the same time as the glide.
    scroll->SetInertia(false);
    // The wheel steps whole cells here instead of moving the content freely.
    scroll->SetScrollSensitivity(0);
    const float w = layout->CellSize().x + layout->Spacing().x;
    const int count = static_cast<int>(strip->Owner().ChildCount());
    childrenPos_.clear();
    for (int i = 0; i < count; ++i) {
        // With 5 cells and w = 100 the steps are 0, 0, 1, 2, 2 and the places 0, 0, -100, -200,
        // -200. With fewer than three cells the upper limit is 0, so no cell moves the strip.
        const int step = std::clamp(i - 1, 0, std::max(count - 3, 0));
        childrenPos_.push_back(-static_cast<float>(step) * w);
    }
    ready_ = true;
    return true;
}

rt::RectTransform* CenterOnChild::Content() const {
    rt::GameObject* object = content.Get();
    return object ? &object->Transform() : nullptr;
}

float CenterOnChild::ContentX() const {
    rt::RectTransform* strip = Content();
    return strip ? strip->AnchoredPosition().x : 0;
}

float CenterOnChild::GetChildrenPos(int index) const {
    if (index < 0 || index >= static_cast<int>(childrenPos_.size())) return 0;
    return childrenPos_[static_cast<size_t>(index)];
}

int CenterOnChild::NearestIndex() const {
    const int count = static_cast<int>(childrenPos_.size());
    const float x = ContentX();
    int nearest = 0;
    float best = INFINITY;
    for (int i = 0; i < count; ++i) {
        // The margins are compared at the place of their neighbour.
        int at = i;
        if (count > 1 && i == 0) at = 1;
        if (count > 1 && i == count - 1) at = count - 2;
        const float distance = std::abs(GetChildrenPos(at) - x);
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

void CenterOnChild::Glide(int index, bool tellAtEnd) {
    rt::RectTransform* strip = Content();
    if (!strip) return;
    centering_ = true;
    if (onCenter) onCenter(index);
    glide_.Kill();
    glide_ = rt::DOAnchorPosX(*strip, GetChildrenPos(index), centerSpeed)
                 .OnComplete([self = rt::Ref<CenterOnChild>(this), index, tellAtEnd] {
                     CenterOnChild* live = self.Get();
                     if (!live) return;
                     // Cleared before the listener is told, so that the listener may itself call
                     // ScrollTo.
                     live->centering_ = false;
                     if (tellAtEnd && live->onCenter) live->onCenter(index);
                 });
}

void CenterOnChild::OnBeginDrag(rt::PointerEventData&) {
    // The finger takes over from a glide.
    glide_.Kill();
    // The killed glide no longer gets to its end, where the flag is otherwise cleared; left set,
    // it would keep blocking ScrollTo and LocationTo.
    centering_ = false;
}

void CenterOnChild::OnEndDrag(rt::PointerEventData&) {
    if (!Prepare() || childrenPos_.empty()) return;
    Glide(NearestIndex(), false);
}

void CenterOnChild::OnScroll(rt::PointerEventData& eventData) {
    // Three cells are the least that leave one between the margins; with fewer, `last` would fall
    // below 1 and the clamps would have crossed bounds.
    if (!Prepare() || centering_ || childrenPos_.size() < 3) return;
    const rt::Vec2 delta = eventData.scrollDelta;
    // Turning the wheel down, or right, shows the next cell.
    const float turn = delta.x != 0 ? delta.x : -delta.y;
    if (turn == 0) return;
    const int last = static_cast<int>(childrenPos_.size()) - 2;
    // At x = 0 cells 0 and 1 are equally near and NearestIndex gives the lower, 0. The clamp lifts
    // it to 1, so one turn leads to cell 2.
    const int from = std::clamp(NearestIndex(), 1, last);
    const int index = std::clamp(from + (turn > 0 ? 1 : -1), 1, last);
    if (index == from) return;
    ScrollTo(index);
}

void CenterOnChild::ScrollTo(int index) {
    if (!Prepare() || index < 0 || index >= static_cast<int>(childrenPos_.size()) || centering_) {
        return;
    }
    Glide(index, true);
}

void CenterOnChild::LocationTo(int index) {
    rt::RectTransform* strip = Content();
    if (!Prepare() || !strip || index < 0 || index >= static_cast<int>(childrenPos_.size()) ||
        centering_) {
        return;
    }
    strip->SetAnchoredPosition({GetChildrenPos(index), strip->AnchoredPosition().y});
    if (onCenter) onCenter(index);
}

}  // namespace bingo
