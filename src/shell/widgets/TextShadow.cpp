/*
 * Polls the object's own text each frame and copies it to the shadow only when the two differ.
 */
#include "shell/widgets/TextShadow.h"

#include "runtime/core/GameObject.h"
#include "runtime/ui/Text.h"

namespace bingo {

void TextShadow::Update() {
    const auto* face = GetGameObject().GetComponent<rt::Text>();
    rt::Text* copy = shadow.Get();
    if (face && copy && copy->GetText() != face->GetText()) copy->SetText(face->GetText());
}

}  // namespace bingo
