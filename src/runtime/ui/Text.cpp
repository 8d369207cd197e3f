/*
 * Lays out a string in a font and draws it as one textured quad per segment. Setters mark the
 * layout stale, and the work is done when a draw or a query next asks for it. Parsed runs feed
 * LayoutAt, which also serves the trial sizes of best fit and the preferred sizes without touching
 * the stored layout. Render keeps its textures in a list parallel to the layout's segments, so the
 * two must be rebuilt together.
 */
#include "runtime/ui/Text.h"

#include <cmath>

#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Resources.h"
#include "runtime/core/Scene.h"

namespace rt {
namespace {

// Any text gives the font's line height; this one reaches both above and below the line.
constexpr std::string_view kLineSample = "Hg";

}  // namespace

// A negative size means not yet measured. The parsed runs have a flag of their own, because a
// change of font or alignment does not alter them.
void Text::Invalidate() {
    layoutDirty_ = true;
    preferredWidth_ = -1;
    preferredHeight_ = -1;
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    runsDirty_ = true;
    Invalidate();
}

void Text::SetFont(std::shared_ptr<Font> font) {
    if (font == font_) return;
    font_ = std::move(font);
    Invalidate();
}

bool Text::SetFont(const std::string& path) {
    Engine* engine = GetGameObject().GetScene().GetEngine();
    std::shared_ptr<Font> font = engine ? engine->GetResources().LoadFont(path) : nullptr;
    if (!font) return false;
    SetFont(std::move(font));
    return true;
}

void Text::SetFontSize(int size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    Invalidate();
}

void Text::SetAlignment(TextAnchor alignment) {
    alignment_ = alignment;
    Invalidate();
}

void Text::SetLineSpacing(float spacing) {
    lineSpacing_ = spacing;
    Invalidate();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
    horizontalOverflow_ = mode;
    Invalidate();
}

void Text::SetVerticalOverflow(VerticalWrapMode mode) {
    verticalOverflow_ = mode;
    Invalidate();
}

void Text::SetResizeTextForBestFit(bool on) {
    bestFit_ = on;
    Invalidate();
}

void Text::SetResizeTextMinSize(int size) {
    bestFitMin_ = size;
    Invalidate();
}

void Text::SetResizeTextMaxSize(int size) {
    bestFitMax_ = size;
    Invalidate();
}

void Text::SetSupportRichText(bool on) {
    richText_ = on;
    runsDirty_ = true;
    Invalidate();
}

IRenderer* Text::FindRenderer() const {
    Engine* engine = GetGameObject().GetScene().GetEngine();
    return engine ? engine->GetBackend().Renderer() : nullptr;
}

const std::vector<TextRun>& Text::Runs() {
    if (runsDirty_) {
        // With markup off the whole string is a single run, so tags are shown as typed.
        runs_ = richText_ ? ParseRichText(text_) : std::vector<TextRun>{{text_, std::nullopt}};
        runsDirty_ = false;
    }
    return runs_;
}

// Callers check the font first, since it is dereferenced here. Text is measured at the size passed
// in, not the one set on the component, which lets best fit try several.
TextLayoutResult Text::LayoutAt(int size, float width, float height, IRenderer& renderer,
                                HorizontalWrapMode wrap, VerticalWrapMode truncate) {
    TextLayoutSettings settings;
    settings.width = width;
    settings.height = height;
    settings.lineHeight = renderer.MeasureText(*font_, size, kLineSample).y;
    settings.lineSpacing = lineSpacing_;
    settings.alignment = alignment_;
    settings.horizontalOverflow = wrap;
    settings.verticalOverflow = truncate;
    const Font& font = *font_;
    return LayoutText(Runs(), settings, [&renderer, &font, size](std::string_view s) {
        return renderer.MeasureText(font, size, s).x;
    });
}

void Text::EnsureLayout(const Rect& rect) {
    // Only the size is compared: segments are placed relative to the rectangle, so moving the text
    // reuses the layout and its textures.
    if (!layoutDirty_ && rect.width == layoutRect_.width && rect.height == layoutRect_.height) {
        return;
    }
    layoutRect_ = rect;
    layoutDirty_ = false;
    pieces_.clear();
    layout_ = {};
    IRenderer* renderer = FindRenderer();
    if (!font_ || !renderer || text_.empty()) {
        appliedSize_ = fontSize_;
        return;
    }
    int size = fontSize_;
    if (bestFit_) {
        // The largest size that fits, by halving the range.
        int low = std::min(bestFitMin_, bestFitMax_), high = std::max(bestFitMin_, bestFitMax_);
        // The minimum stands if no size fits. From 10 to 40, where 30 is the largest that fits,
        // the trials are 25, 33, 29, 31 and 30.
        size = low;
        while (low <= high) {
            const int mid = (low + high) / 2;
            if (LayoutAt(mid, rect.width, rect.height, *renderer, horizontalOverflow_,
                         VerticalWrapMode::Overflow)
                    .fits) {
                size = mid;
                low = mid + 1;
            } else {
                high = mid - 1;
            }
        }
    }
    appliedSize_ = size;
    layout_ =
        LayoutAt(size, rect.width, rect.height, *renderer, horizontalOverflow_, verticalOverflow_);
    pieces_.resize(layout_.segments.size());
}

const TextLayoutResult& Text::Layout() {
    EnsureLayout(Transform().LocalRect());
    return layout_;
}

int Text::AppliedFontSize() {
    EnsureLayout(Transform().LocalRect());
    return appliedSize_;
}

float Text::MeasureWidth(std::string_view text) {
    IRenderer* renderer = FindRenderer();
    if (!font_ || !renderer || text.empty()) return 0;
    return renderer->MeasureText(*font_, AppliedFontSize(), text).x;
}

float Text::LineHeight() {
    IRenderer* renderer = FindRenderer();
    // Without a font or renderer the font size replaces the measured height: size 14 at spacing
    // 1.5 gives 21.
    if (!font_ || !renderer) return static_cast<float>(fontSize_) * lineSpacing_;
    return renderer->MeasureText(*font_, AppliedFontSize(), kLineSample).y * lineSpacing_;
}

float Text::PreferredWidth() {
    if (preferredWidth_ < 0) {
        IRenderer* renderer = FindRenderer();
        preferredWidth_ = 0;
        if (font_ && renderer && !text_.empty()) {
            // Uses the set font size, not the best-fit one, and horizontal overflow, so the width
            // is that of unwrapped lines.
            preferredWidth_ = LayoutAt(fontSize_, 0, 0, *renderer, HorizontalWrapMode::Overflow,
                                       VerticalWrapMode::Overflow)
                                  .contentWidth;
        }
    }
    return preferredWidth_;
}

float Text::PreferredHeight() {
    const float width = Transform().LocalRect().width;
    // Wrapping makes the height depend on the width, so the cached value holds for one width.
    if (preferredHeight_ < 0 || preferredHeightForWidth_ != width) {
        IRenderer* renderer = FindRenderer();
        preferredHeight_ = 0;
        preferredHeightForWidth_ = width;
        if (font_ && renderer && !text_.empty()) {
            preferredHeight_ = LayoutAt(fontSize_, width, 0, *renderer, horizontalOverflow_,
                                        VerticalWrapMode::Overflow)
                                   .contentHeight;
        }
    }
    return preferredHeight_;
}

float Text::PreferredSize(int axis) {
    return axis == 0 ? PreferredWidth() : PreferredHeight();
}

void Text::Render(UIDrawContext& context, const Rect& rect) {
    EnsureLayout(rect);
    if (layout_.segments.empty() || !font_) return;
    const float scale = context.PixelScale() > 0 ? context.PixelScale() : 1;
    // Glyphs are rendered at pixel size and the quad is scaled back: size 14 at scale 1.5 renders
    // at 21, and a texture 90 pixels wide is drawn 60 units wide.
    const int renderSize = std::max(1, static_cast<int>(std::lround(appliedSize_ * scale)));
    const Color base = DrawColor();
    const Color rendererTint = RendererColor();
    const float top = rect.y + rect.height;
    for (size_t i = 0; i < layout_.segments.size(); ++i) {
        const TextSegment& seg = layout_.segments[i];
        Piece& piece = pieces_[i];
        if (!piece.texture || piece.pixelScale != scale) {
            piece.texture = context.Renderer().RenderText(*font_, renderSize, seg.text);
            piece.pixelScale = scale;
        }
        // A segment without a texture is skipped and tried again on the next draw.
        if (!piece.texture) continue;
        const float w = static_cast<float>(piece.texture->Width()) / scale;
        const float h = static_cast<float>(piece.texture->Height()) / scale;
        const float x = rect.x + seg.x;
        // Segment offsets run down from the top while y runs up: a top of 60 and an offset of 12
        // put the quad's upper edge at 48.
        const float y = top - seg.y;
        pieceMesh_.Clear();
        pieceMesh_.AddQuad({x, y - h}, {x + w, y}, {0, 0}, {1, 1});
        Color tint = base;
        if (seg.color) {
            // A segment's own colour replaces the text's, but is still multiplied by the renderer
            // tint and the base alpha, so a tint set on the graphic reaches coloured words too.
            tint = {seg.color->r * rendererTint.r, seg.color->g * rendererTint.g,
                    seg.color->b * rendererTint.b, seg.color->a * base.a};
        }
        // Applied after the colour is chosen, so coloured segments fade with the group as well.
        tint.a *= context.GroupAlpha();
        if (IsGrey()) tint = Desaturate(tint);
        context.DrawMesh(piece.texture.get(), pieceMesh_, tint);
    }
}

}  // namespace rt
