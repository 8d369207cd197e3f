/*
 * Edits a single line of text held in text_, with the caret counted in characters, not bytes.
 * Typed text and edit keys are read from the event system in OnUpdateSelected while the field has
 * focus. Those edits and the setters all end in ApplyText, which filters the text, clamps the
 * caret, refreshes the label and then tells listeners. Focus follows the event system's selection:
 * activating or deactivating changes the selection, and OnSelect and OnDeselect switch focused_.
 * DrawOverlay paints the caret where the label's own measurements put it.
 */
#include "runtime/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/UnicodeText.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/Text.h"

namespace rt {
namespace {

// Caret blinks per second, and its width in canvas units.
constexpr double kCaretBlinkRate = 0.85;
constexpr float kCaretWidth = 2;

// Byte offset of the character at `index` (clamped to the end).
size_t ByteOffset(const std::string& s, int index) {
    size_t offset = 0;
    int n = 0;
    for (const std::string_view character : UnicodeText::Characters(s)) {
        // In UTF-8 "aéb", index 2 gives offset 3, because the é takes two bytes. Index 0 stops
        // before anything is added.
        if (n++ == index) break;
        offset += character.size();
    }
    return offset;
}

int CountCharacters(std::string_view s) {
    return static_cast<int>(UnicodeText::CharacterCount(s));
}

}  // namespace

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    // The field shows exactly what was typed: no colour tags.
    if (text) text->SetSupportRichText(false);
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
    placeholder_ = placeholder;
    UpdateLabel();
}

void InputField::SetCharacterLimit(int limit) {
    // A negative limit becomes 0, which means no limit.
    characterLimit_ = std::max(0, limit);
    // Runs the current text through the filter again, so a lower limit cuts it at once and
    // listeners hear of it.
    ApplyText(text_, true);
}

void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    ApplyText(text_, true);
}

int InputField::CharacterCount() const {
    return CountCharacters(text_);
}

std::string InputField::Sanitize(std::string_view text, int limit) const {
    std::string out;
    int count = 0;
    // Characters as a reader counts them: the limit never cuts one, and a control or a broken
    // byte (one line, nothing unseen) is left out whole.
    for (const std::string_view ch : UnicodeText::Characters(text)) {
        // Counts kept characters only, so dropped ones use up none of the limit.
        if (limit > 0 && count >= limit) break;
        if (UnicodeText::IsControl(UnicodeText::Read(ch, 0).value)) continue;
        if (contentType_ == ContentType::IntegerNumber) {
            const bool digit = ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9';
            // A minus counts as leading when nothing has been kept yet, whatever was dropped
            // before it: "a-1b2" becomes "-12", while "1-2" becomes "12".
            const bool sign = ch == "-" && out.empty();
            if (!digit && !sign) continue;
        }
        out += ch;
        ++count;
    }
    return out;
}

void InputField::ApplyText(std::string text, bool notify) {
    text = Sanitize(text, characterLimit_);
    // Clamped before the comparison below, so the caret is in range on both paths.
    caret_ = std::clamp(caret_, 0, CountCharacters(text));
    if (text == text_) {
        UpdateLabel();
        return;
    }
    text_ = std::move(text);
    caret_ = std::min(caret_, CharacterCount());
    UpdateLabel();
    // Comes last, so listeners find the text, caret and label already up to date.
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(std::string text) {
    ApplyText(std::move(text), true);
}

void InputField::SetTextWithoutNotify(std::string text) {
    ApplyText(std::move(text), false);
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent_.Get()) label->SetText(text_);
    if (Graphic* placeholder = placeholder_.Get()) placeholder->SetEnabled(text_.empty());
}

void InputField::SetCaretPosition(int position) {
    caret_ = std::clamp(position, 0, CharacterCount());
    // Restarting the blink makes the caret show right after each move or edit.
    caretBlinkStart_ = GetEngine().GetClock().RealtimeSinceStartup();
}

void InputField::ActivateInputField() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    GetEngine().Events().SetSelectedGameObject(&GetGameObject());
}

void InputField::DeactivateInputField() {
    EventSystem& events = GetEngine().Events();
    if (events.CurrentSelected() == &GetGameObject()) {
        events.SetSelectedGameObject(nullptr);
    } else if (focused_) {
        BaseEventData data(events);
        OnDeselect(data);
    }
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    // A field that is not interactable can be selected without gaining focus; it then ignores
    // typing and raises no onEndEdit.
    if (!IsInteractable()) return;
    focused_ = true;
    SetCaretPosition(CharacterCount());
}

void InputField::OnDeselect(BaseEventData& eventData) {
    Selectable::OnDeselect(eventData);
    if (!focused_) return;
    // Cleared before the listeners run, so one that deactivates the field again does not end the
    // edit twice.
    focused_ = false;
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& /*eventData*/) {
    if (!focused_) ActivateInputField();
}

void InputField::Insert(std::string_view typed) {
    const size_t at = ByteOffset(text_, caret_);
    const std::string before = text_.substr(0, at), after = text_.substr(at);
    const std::vector<std::string_view> characters = UnicodeText::Characters(typed);
    // As much of the typed text as the limit leaves room for, in whole characters counted in
    // the text they join; what is refused does not move the caret. (A mark typed after a
    // letter joins the letter's character: the text changes, the count does not.)
    for (size_t take = characters.size(); take > 0; --take) {
        const std::string_view last = characters[take - 1];
        const std::string head =
            before + std::string(typed.substr(
                         0, static_cast<size_t>(last.data() - typed.data()) + last.size()));
        // Filtered without a limit so that an overflow is seen and refused; cutting here would
        // drop text from behind the caret instead.
        const std::string next = Sanitize(head + after, 0);
        if (characterLimit_ > 0 && CountCharacters(next) > characterLimit_) continue;
        if (next == text_) return;
        // Counted from the filtered head, not by adding the typed count, since characters may be
        // dropped or joined. It is set before ApplyText so listeners see the new position.
        caret_ = CountCharacters(Sanitize(head, 0));
        ApplyText(next, true);
        return;
    }
}

void InputField::OnUpdateSelected(BaseEventData& eventData) {
    if (!focused_) return;
    eventData.Use();
    EventSystem& events = eventData.Events();
    if (!readOnly_ && !events.TypedText().empty()) {
        Insert(events.TypedText());
        SetCaretPosition(caret_);
    }
    for (EditKey key : events.EditKeys()) {
        switch (key) {
            case EditKey::Backspace:
                if (!readOnly_ && caret_ > 0) {
                    const size_t from = ByteOffset(text_, caret_ - 1);
                    const size_t to = ByteOffset(text_, caret_);
                    // Moved after both offsets are taken and before listeners run. In "añb" with
                    // the caret at 2, bytes 1 to 3 go, leaving "ab" and the caret at 1.
                    --caret_;
                    ApplyText(text_.substr(0, from) + text_.substr(to), true);
                }
                break;
            case EditKey::Delete:
                if (!readOnly_ && caret_ < CharacterCount()) {
                    const size_t from = ByteOffset(text_, caret_);
                    const size_t to = ByteOffset(text_, caret_ + 1);
                    ApplyText(text_.substr(0, from) + text_.substr(to), true);
                }
                break;
            case EditKey::Left:
                caret_ = std::max(0, caret_ - 1);
                break;
            case EditKey::Right:
                caret_ = std::min(CharacterCount(), caret_ + 1);
                break;
            case EditKey::Home:
                caret_ = 0;
                break;
            case EditKey::End:
                caret_ = CharacterCount();
                break;
            case EditKey::Submit:
                DeactivateInputField();
                // The edit is over, so keys queued after the submit are dropped.
                return;
        }
        SetCaretPosition(caret_);
    }
}

bool InputField::CaretVisible() const {
    if (!focused_ || readOnly_) return false;
    const double period = 1.0 / kCaretBlinkRate;
    const double t = GetEngine().GetClock().RealtimeSinceStartup() - caretBlinkStart_;
    // Shown for the first half of each period: at 0.85 blinks per second, about 0.59 of every 1.18
    // seconds.
    return std::fmod(std::max(0.0, t), period) < period / 2;
}

bool InputField::CaretLine(Vec2& bottom, Vec2& top) {
    Text* label = textComponent_.Get();
    if (!label) return false;
    const Rect rect = label->Transform().LocalRect();
    const float lineHeight = label->LineHeight();
    const float lineWidth = label->MeasureWidth(text_);
    const float prefix =
        label->MeasureWidth(std::string_view(text_).substr(0, ByteOffset(text_, caret_)));
    // The line's aligned start plus the width before the caret. In a rectangle 100 wide, a 40 wide
    // text at fraction 0.5 starts 30 in; a prefix of 10 puts the caret at 40.
    const float x =
        rect.x + (rect.width - lineWidth) * HorizontalFraction(label->Alignment()) + prefix;
    // Here y grows upwards: with height 50, line height 20 and fraction 0.5, the top is 15 below
    // the upper edge.
    const float lineTop = rect.y + rect.height -
                          (rect.height - lineHeight) * VerticalFractionFromTop(label->Alignment());
    top = {x, lineTop};
    bottom = {x, lineTop - lineHeight};
    return true;
}

void InputField::DrawOverlay(UIDrawContext& context) {
    Text* label = textComponent_.Get();
    if (!label || !CaretVisible() || !label->GetGameObject().ActiveInHierarchy()) return;
    Vec2 bottom, top;
    if (!CaretLine(bottom, top)) return;
    caretMesh_.Clear();
    caretMesh_.AddQuad({bottom.x - kCaretWidth / 2, bottom.y}, {top.x + kCaretWidth / 2, top.y},
                       {0, 0}, {1, 1});
    // CaretLine answers in the label's local space, so the label's matrix is used, not the
    // field's.
    context.Begin(label->Transform().WorldMatrix(), context.GroupAlpha());
    Color tint = label->DrawColor();
    tint.a *= context.GroupAlpha();
    context.DrawMesh(nullptr, caretMesh_, tint);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // Done before the base class is disabled, so a focused field ends its edit and tells onEndEdit
    // listeners.
    if (focused_) DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace rt
