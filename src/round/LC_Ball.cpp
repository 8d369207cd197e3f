/*
 * Prepares a pooled ball for either of its two uses and animates its drop. Both fills start with
 * PlaceAtHatch and then write the same views and tap action, because each must undo what the other
 * left on the ball. PlayDropAnim takes the ball's current height as its rest, so the ball has to
 * be placed before it is called.
 */
#include "round/LC_Ball.h"

#include "runtime/core/GameObject.h"
#include "runtime/core/Tween.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"
#include "shell/UT_Helper.h"
#include "tables/SysDefine.h"

namespace bingo {
namespace {

char ColumnLetter(int32_t number) {
    if (number < 16) return 'B';
    if (number < 31) return 'I';
    if (number < 46) return 'N';
    if (number <= 60) return 'G';
    return 'O';
}

}  // namespace

std::string LC_Ball::GetBallIcon(int32_t number) {
    if (number < 16) return SysDefine::Res_BallIcon_b;
    if (number < 31) return SysDefine::Res_BallIcon_i;
    if (number < 46) return SysDefine::Res_BallIcon_n;
    if (number <= 60) return SysDefine::Res_BallIcon_g;
    return SysDefine::Res_BallIcon_o;
}

void LC_Ball::PlaceAtHatch() {
    PositionIndex = 0;
    // A tween still running would write over the pose set below.
    rt::KillTweensOf(GetGameObject());
    rt::RectTransform& transform = GetGameObject().Transform();
    transform.SetLocalPosition({0, 0, 0});
    transform.SetLocalRotation(0);
    transform.SetLocalScale({kHatchScale, kHatchScale, 1});
}

void LC_Ball::ShowExtraLabel(bool show) {
    if (rt::Text* label = m_uiExtraLabel.Get()) label->GetGameObject().SetActive(show);
}

void LC_Ball::FillWithData(int32_t number) {
    PlaceAtHatch();
    // A reused ball may still hold the extra ball's action, which a tap would then run.
    DelegateOnClick = nullptr;
    if (rt::Text* text = m_uiText.Get()) text->SetText(std::to_string(number));
    if (rt::Text* letter = m_uiLetter.Get()) letter->SetText(std::string(1, ColumnLetter(number)));
    ShowExtraLabel(false);
    UT_Helper::ChangeSpriteOfImage(m_uiImage.Get(), GetBallIcon(number), true);
}

void LC_Ball::FillWithExtraData(std::function<void()> onClick) {
    PlaceAtHatch();
    if (rt::Text* text = m_uiText.Get()) text->SetText("");
    if (rt::Text* letter = m_uiLetter.Get()) letter->SetText("");
    ShowExtraLabel(true);
    UT_Helper::ChangeSpriteOfImage(m_uiImage.Get(), SysDefine::Res_BallIcon_extra, true);
    DelegateOnClick = std::move(onClick);
}

void LC_Ball::PlayDropAnim() {
    rt::RectTransform& transform = GetGameObject().Transform();
    // Read before the ball is raised, as every step is measured from it. With a rest of 0 the
    // heights run 50, 0, 25, 0, 8, 0.
    const float rest = transform.LocalPosition().y;
    rt::Vec3 raised = transform.LocalPosition();
    raised.y = rest + kDropHeight;
    transform.SetLocalPosition(raised);
    rt::CreateSequence(GetGameObject())
        .Append(rt::DOLocalMoveY(transform, rest, kDropStepSeconds))
        .Append(rt::DOLocalMoveY(transform, rest + 25, kDropStepSeconds))
        .Append(rt::DOLocalMoveY(transform, rest, kDropStepSeconds))
        .Append(rt::DOLocalMoveY(transform, rest + 8, kDropStepSeconds))
        .Append(rt::DOLocalMoveY(transform, rest, kDropStepSeconds));
}

void LC_Ball::OnClick() {
    // Copied first: the action may hand the ball back to the pool.
    if (std::function<void()> action = DelegateOnClick) action();
}

}  // namespace bingo
