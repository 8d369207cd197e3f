/*
 * Compares each edge with the object's own text every frame and writes only on a difference, so an
 * unchanged caption is not set again.
 */
#include "shell/widgets/TextOutline.h"

#include "runtime/core/GameObject.h"
#include "runtime/ui/Text.h"

namespace bingo {

void TextOutline::Update() {
    const auto* words = GetGameObject().GetComponent<rt::Text>();
    if (!words) return;
    for (const rt::Ref<rt::Text>& ref : edges) {
        rt::Text* edge = ref.Get();
        if (edge && edge->GetText() != words->GetText()) edge->SetText(words->GetText());
    }
}

}  // namespace bingo
