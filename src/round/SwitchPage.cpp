/*
 * Keeps the current page between 0 and the page count, and sends both taps and swipes through
 * MoveTo, which tells the panel and then updates the text.
 */
#include "round/SwitchPage.h"

#include <string>

#include "round/GamePanel.h"
#include "round/SwinpCard.h"
#include "runtime/core/GameObject.h"
#include "runtime/ui/Text.h"

namespace bingo {

void SwitchPage::InitSwitchPage(GamePanel* panel, int32_t pages) {
    panel_ = rt::Ref<GamePanel>(panel);
    // At least one page, so the modulo in OnClickSwitch never divides by zero.
    pages_ = pages < 1 ? 1 : pages;
    page_ = 0;
    FreshText();
    const bool several = pages_ > 1;
    if (rt::GameObject* button = uiSwitchButton.Get()) button->SetActive(several);
    if (SwinpCard* swipe = uiSwipe.Get()) {
        if (several) {
            swipe->Arm([self = rt::Ref<SwitchPage>(this)](int32_t direction) {
                if (SwitchPage* switcher = self.Get()) switcher->OnSwipe(direction);
            });
        } else {
            swipe->Disarm();
        }
    }
}

void SwitchPage::OnClickSwitch() {
    MoveTo((page_ + 1) % pages_);
}

void SwitchPage::OnSwipe(int32_t direction) {
    const GamePanel* panel = panel_.Get();
    // Only swipes ask the panel for leave; a tap goes straight to MoveTo.
    if (panel && !panel->AcceptsSwipe()) return;
    const int32_t target = page_ + direction;
    if (target < 0 || target >= pages_) return;
    MoveTo(target);
}

void SwitchPage::MoveTo(int32_t target) {
    if (GamePanel* panel = panel_.Get()) panel->OnSwitchNextCardPage(target);
    // Changed after the panel's call, so page_ still holds the old page during it.
    page_ = target;
    FreshText();
}

void SwitchPage::FreshText() {
    if (rt::Text* text = uiTextPage.Get()) {
        text->SetText(std::to_string(page_ + 1) + "/" + std::to_string(pages_));
    }
}

}  // namespace bingo
