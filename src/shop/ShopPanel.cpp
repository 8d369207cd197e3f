/*
 * Builds the two scale tweens of a shop's content; z stays 1 in both.
 */
#include "shop/ShopPanel.h"

#include "runtime/core/RectTransform.h"
#include "runtime/core/TweenShortcuts.h"

namespace bingo {

rt::TweenHandle ShopPanel::EntryMotion(rt::RectTransform& content) {
    // The tween starts from the current scale, so the content is first set to nothing.
    content.SetLocalScale({0, 0, 1});
    return rt::DOScale(content, rt::Vec3{1, 1, 1}, kScaleSeconds).SetEase(rt::Ease::OutBack);
}

rt::TweenHandle ShopPanel::ExitMotion(rt::RectTransform& content) {
    return rt::DOScale(content, rt::Vec3{0, 0, 1}, kScaleSeconds).SetEase(rt::Ease::InBack);
}

}  // namespace bingo
