#include "shell/startup/FadeTransitionPanel.h"

#include "runtime/core/Sequence.h"
#include "runtime/core/Tween.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"
#include "shell/Debuger.h"
#include "shell/UT_Helper.h"
#include "shell/startup/UiKit.h"

namespace bingo {
namespace {

// A fade of a graphic's alpha, as a tween on the overlay.
template <class G>
rt::TweenHandle FadeAlpha(rt::GameObject& owner, G& graphic, float to, float duration,
                          rt::Ease ease) {
    rt::Ref<G> ref(&graphic);
    return rt::To<float>(
               owner, [ref] { return ref ? ref->GetColor().a : 0.0f; },
               [ref](float a) {
                   if (ref) ref->SetAlpha(a);
               },
               to, duration)
        .SetEase(ease);
}

}  // namespace

void FadeTransitionPanel::Show() {
    Debuger::Log("@@@ --> Show");
    rt::CanvasGroup* group = canvasGroup.Get();
    rt::Image* black = uiImgBlack.Get();
    rt::Text* info = uiTextInfo.Get();
    if (!group || !black || !info) return;
    group->SetBlocksRaycasts(true);
    group->SetAlpha(1);
    black->SetColor(rt::Color{0, 0, 0, 0});
    info->SetColor(rt::Color{1, 1, 1, 0});
    rt::GameObject& owner = GetGameObject();
    rt::CreateSequence(owner)
        .Append(FadeAlpha(owner, *black, 1, 1.3f, rt::Ease::InOutCirc))
        .Append(FadeAlpha(owner, *info, 1, 0.4f, rt::Ease::InCirc))
        .AppendInterval(0.7f)
        .Append(FadeAlpha(owner, *info, 0, 0.6f, rt::Ease::OutCirc))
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
