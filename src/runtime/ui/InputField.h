// A text entry box: focused by a click, edited with typed text and the edit keys while
// focused, with a placeholder shown while empty, a character limit and an integer-only mode.
#pragma once

#include <string>

#include "runtime/ui/EventHandlers.h"
#include "runtime/ui/IUIOverlay.h"
#include "runtime/ui/Selectable.h"
#include "runtime/ui/UIEvent.h"

namespace rt {

class Text;

class InputField : public Selectable,
                   public IPointerClickHandler,
                   public IUpdateSelectedHandler,
                   public IUIOverlay {
  public:
    enum class ContentType { Standard, IntegerNumber };

    // Listeners of every change of the text, given the new text.
    UIEvent<const std::string&> onValueChanged;
    // Listeners of the end of an edit (submit key or focus lost), given the text.
    UIEvent<const std::string&> onEndEdit;

    const std::string& GetText() const { return text_; }
    // Sets the text (cut to the limit and the content type) and tells listeners on a change.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    // The text component showing the entry, and the graphic shown while it is empty.
    Text* TextComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* text);
    Graphic* Placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    // Most characters accepted (0: no limit), counted as a reader sees them (UnicodeText.h).
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    ContentType GetContentType() const { return contentType_; }
    void SetContentType(ContentType type);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool on) { readOnly_ = on; }

    bool IsFocused() const { return focused_; }
    // Takes the focus (selects this field in the event system).
    void ActivateInputField();
    // Gives the focus up, ending the edit.
    void DeactivateInputField();
    // Caret position in characters from the start (the caret and the edit keys step over whole
    // characters).
    int CaretPosition() const { return caret_; }
    void SetCaretPosition(int position);
    // Whether the blinking caret is drawn now.
    bool CaretVisible() const;
    // Where the caret stands in the text component's local space (bottom and top of a line).
    bool CaretLine(Vec2& bottom, Vec2& top);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    // Draws the caret over the field while focused.
    void DrawOverlay(UIDrawContext& context) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    // The text in one line of whole, seen characters, at most `limit` of them (0: any number).
    std::string Sanitize(std::string_view text, int limit) const;
    void ApplyText(std::string text, bool notify);
    void Insert(std::string_view typed);
    void UpdateLabel();
    int CharacterCount() const;

    std::string text_;
    Ref<Text> textComponent_;
    Ref<Graphic> placeholder_;
    int characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    bool readOnly_ = false;
    bool focused_ = false;
    int caret_ = 0;  // in characters
    double caretBlinkStart_ = 0;
    UIMesh caretMesh_;
};

}  // namespace rt
