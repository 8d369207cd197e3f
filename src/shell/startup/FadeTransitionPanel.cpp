/*
 * Runs a timed fade on one overlay that stays in the scene and is hidden through its canvas group.
 * Show makes the group visible and touch-blocking, plays the sequence and schedules Hide, which
 * undoes only the group's settings.
 */
#include "shell/startup/FadeTransitionPanel.h"

#include "common/Debuger.h"
#include "runtime/core/Sequence.h"
#include "runtime/core/Tween.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"
#include "runtime/ui/UITweens.h"
#include "shell/UT_Helper.h"
#include "shell/startup/UiKit.h"

namespace bingo {
void FadeTransitionPanel::Show() {
    Debuger::Log("@@@ --> Show");
    rt::CanvasGroup* group = canvasGroup.Get();
    rt::Image* black = uiImgBlack.Get();
    rt::Text* info = uiTextInfo.Get();
    // All three parts are needed; if one is gone, nothing changes and touches are not blocked.
    if (!group || !black || !info) return;
    group->SetBlocksRaycasts(true);
    group->SetAlpha(1);
    // Hide leaves the colours as they are, so after an earlier run the black is still opaque; both
    // start again from transparent.
    black->SetColor(rt::Color{0, 0, 0, 0});
    info->SetColor(rt::Color{1, 1, 1, 0});
    // The steps take 1.3 + 0.4 + 0.7 + 0.6 = 3 s. With the 1.8 s delay the screen is released
    // after about 4.8 s, staying black in between.
    rt::CreateSequence(GetGameObject())
        .Append(rt::DOFade(*black, 1, 1.3f).SetEase(rt::Ease::InOutCirc))
        .Append(rt::DOFade(*info, 1, 0.4f).SetEase(rt::Ease::InCirc))
        .AppendInterval(0.7f)
        .Append(rt::DOFade(*info, 0, 0.6f).SetEase(rt::Ease::OutCirc))
        .OnComplete([this] {
            Debuger::Log("显示广告哟");
            UT_Helper::DelayToInvokeDo(
                *this, [this] { Hide(); }, kHideDelaySeconds);
        });
}

void FadeTransitionPanel::Hide() {
    Debuger::Log("@@@ --> Hide");
    if (rt::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(0);
        group->SetBlocksRaycasts(false);
    }
}

FadeTransitionPanel& BuildFadeOverlay(rt::GameObject& fixLayer) {
    rt::GameObject& root = uikit::Stretched(fixLayer, "FadeTransitionPanel");
    rt::CanvasGroup& group = root.AddComponent<rt::CanvasGroup>();
    // Hidden by alpha, not by deactivating the object; raycasts must be off too, or the invisible
    // overlay would swallow touches.
    group.SetAlpha(0);
    group.SetBlocksRaycasts(false);
    rt::Image& black = uikit::Fill(uikit::Stretched(root, "Black"), rt::Color{0, 0, 0, 0});
    rt::Text& info = uikit::Caption(uikit::Centered(root, "Info", {900, 80}), "Please wait…", 36,
                                    rt::Color{1, 1, 1, 0});
    FadeTransitionPanel& panel = root.AddComponent<FadeTransitionPanel>();
    panel.Init(UIPanelType::FadeTransition);
    panel.canvasGroup = rt::Ref<rt::CanvasGroup>(&group);
    panel.uiImgBlack = rt::Ref<rt::Image>(&black);
    panel.uiTextInfo = rt::Ref<rt::Text>(&info);
    return panel;
}

}  // namespace bingo
