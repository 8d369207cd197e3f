// A text on the UI: font, pixel size, colour, alignment, line spacing, wrapping, best fit and
// rich-text colour tags. Each coloured piece is rendered once by the backend and kept until
// the text, the font, the size or the rectangle changes.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Renderer.h"
#include "runtime/ui/Graphic.h"
#include "runtime/ui/ILayoutElement.h"
#include "runtime/ui/TextAnchor.h"
#include "runtime/ui/TextLayout.h"

namespace rt {

class Text : public Graphic, public ILayoutElement {
  public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text);

    const std::shared_ptr<Font>& GetFont() const { return font_; }
    void SetFont(std::shared_ptr<Font> font);
    void SetFont(std::nullptr_t) { SetFont(std::shared_ptr<Font>{}); }
    // Loads the font at a resource path ("fonts/Display") through the engine's cache; false
    // when missing (nothing is drawn until a font is set).
    bool SetFont(const std::string& path);

    // Size in canvas pixels.
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size);
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment);
    // Multiplies the distance between lines (1 = the font's own).
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    HorizontalWrapMode HorizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode VerticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode);
    // Best fit: the largest size from max down to min at which the text fits the rectangle.
    bool ResizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool on);
    int ResizeTextMinSize() const { return bestFitMin_; }
    int ResizeTextMaxSize() const { return bestFitMax_; }
    void SetResizeTextMinSize(int size);
    void SetResizeTextMaxSize(int size);
    // Colour tags on (default) or shown as typed.
    bool SupportRichText() const { return richText_; }
    void SetSupportRichText(bool on);

    // Width of the text on one line, and height when wrapped to the current width.
    float PreferredWidth();
    float PreferredHeight();
    float PreferredSize(int axis) override;

    // The lines as last laid out for the rectangle (for tests and the input field's caret).
    const TextLayoutResult& Layout();
    // The font size in use after best fit.
    int AppliedFontSize();
    // Width of a piece of plain text at the applied size; 0 without font or renderer.
    float MeasureWidth(std::string_view text);
    // Height of one line at the applied size, spacing included.
    float LineHeight();

  protected:
    void Render(UIDrawContext& context, const Rect& rect) override;

  private:
    struct Piece {
        std::shared_ptr<Texture> texture;
        float pixelScale = 0;  // density the texture was rendered at
    };

    IRenderer* FindRenderer() const;
    void Invalidate();
    void EnsureLayout(const Rect& rect);
    TextLayoutResult LayoutAt(int size, float width, float height, IRenderer& renderer,
                              HorizontalWrapMode wrap, VerticalWrapMode truncate);
    const std::vector<TextRun>& Runs();

    std::string text_;
    std::shared_ptr<Font> font_;
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool bestFit_ = false;
    int bestFitMin_ = 10;
    int bestFitMax_ = 40;
    bool richText_ = true;

    // Cache of the last layout and its rendered pieces.
    std::vector<TextRun> runs_;
    bool runsDirty_ = true;
    bool layoutDirty_ = true;
    Rect layoutRect_;
    int appliedSize_ = 0;
    TextLayoutResult layout_;
    std::vector<Piece> pieces_;
    UIMesh pieceMesh_;
    // Preferred sizes, kept until the text changes (the height also depends on the width).
    float preferredWidth_ = -1;
    float preferredHeight_ = -1;
    float preferredHeightForWidth_ = -1;
};

}  // namespace rt
