/*
 * Turns triangles, text and clip rectangles given in canvas units into SDL drawing calls.
 * BeginFrame fixes the canvas-to-pixel mapping for the frame and postpones the clear; DrawGeometry
 * converts its vertices with that mapping, settles the clear and then draws, through
 * SoftwareDrawing for textured triangles on a software renderer and through SDL_RenderGeometry
 * otherwise. The clip stack stays in canvas units, and ApplyClip turns its top into SDL's pixel
 * rectangle and the two flags that drawing reads. EndFrame settles a clear that is still pending
 * and lifts the clip.
 */
#include "runtime/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/core/Log.h"
#include "runtime/sdl/SdlContext.h"
#include "runtime/sdl/SdlFont.h"
#include "runtime/sdl/SdlTexture.h"
#include "runtime/sdl/SoftwareDrawing.h"

namespace rt {
namespace {

// Clamping comes first, so components outside 0 to 1 cannot wrap round in the byte: 1.2 gives 255,
// and 0.5 gives 127.5, which rounds to 128.
Uint8 ToByte(float component) {
    return static_cast<Uint8>(std::lround(std::clamp(component, 0.0f, 1.0f) * 255.0f));
}

// Rectangles that do not meet give a size of zero, not a negative one: x from 0 to 10 against 20
// to 30 yields left 20 and width max(0, 10 - 20) = 0.
Rect Intersect(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x);
    const float bottom = std::max(a.y, b.y);
    const float right = std::min(a.x + a.width, b.x + b.width);
    const float top = std::min(a.y + a.height, b.y + b.height);
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

// True when every pixel of the picture covers what is under it fully (read once, at load).
bool IsOpaque(SDL_Surface* surface) {
    const SDL_PixelFormat* format = surface->format;
    // A colour key makes some pixels see-through whatever their alpha bits say.
    if (SDL_HasColorKey(surface)) return false;
    // Without alpha bits a pixel covers fully, but palette colours can carry an alpha of their
    // own, so paletted pictures count as see-through.
    if (format->Amask == 0) return format->palette == nullptr;
    if (format->BytesPerPixel != 4) return false;  // rare formats: blend, to be safe
    if (SDL_LockSurface(surface) != 0) return false;
    bool opaque = true;
    const auto* bytes = static_cast<const Uint8*>(surface->pixels);
    for (int y = 0; y < surface->h && opaque; ++y) {
        // Rows are stepped by the pitch, since a row in memory may be longer than its pixels.
        const auto* row = reinterpret_cast<const Uint32*>(
            bytes + static_cast<size_t>(y) * static_cast<size_t>(surface->pitch));
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] & format->Amask) != format->Amask) {
                opaque = false;
                break;
            }
        }
    }
    SDL_UnlockSurface(surface);
    return opaque;
}

}  // namespace

SdlRenderer::SdlRenderer(std::shared_ptr<SdlContext> context) : context_(std::move(context)) {
    frameMapping_ = CurrentMapping();
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(context_->Renderer(), &info) == 0 &&
        (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
        // DrawGeometry chooses its path by whether this helper exists, so it is made for a
        // software renderer only.
        softwareDrawing_ = std::make_unique<SoftwareDrawing>();
    }
}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::SetCanvasSize(Vec2 size) {
    // CurrentMapping divides by both sides, so sizes that are not positive are ignored. Change the
    // size between frames: drawing combines it with the mapping BeginFrame fixed.
    if (size.x > 0 && size.y > 0) canvasSize_ = size;
}

Vec2 SdlRenderer::OutputSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(context_->Renderer(), &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

SdlRenderer::Mapping SdlRenderer::CurrentMapping() const {
    const Vec2 output = OutputSize();
    // The smaller ratio fits the whole canvas in, and the floor keeps later divisions by the scale
    // defined when the output has no size. A 1334 x 750 canvas on 2668 x 1600 pixels gives min(2,
    // 2.13) = 2 and the offset (0, 50).
    const float scale =
        std::max(1e-6f, std::min(output.x / canvasSize_.x, output.y / canvasSize_.y));
    return {scale,
            {(output.x - canvasSize_.x * scale) * 0.5f, (output.y - canvasSize_.y * scale) * 0.5f}};
}

float SdlRenderer::Scale() const {
    return CurrentMapping().scale;
}

Vec2 SdlRenderer::PixelToCanvas(Vec2 pixel) const {
    // The mapping is worked out afresh, not taken from the frame, so it follows a window resized
    // since. With scale 2, offset (0, 50) and a canvas 750 high, pixel (200, 50) becomes (100,
    // 750), on the top edge.
    const Mapping m = CurrentMapping();
    return {(pixel.x - m.offset.x) / m.scale, canvasSize_.y - (pixel.y - m.offset.y) / m.scale};
}

Vec2 SdlRenderer::CanvasToPixel(Vec2 canvas) const {
    const Mapping m = CurrentMapping();
    return {m.offset.x + canvas.x * m.scale, m.offset.y + (canvasSize_.y - canvas.y) * m.scale};
}

void SdlRenderer::BeginFrame(Color clear) {
    // The mapping must be set before ApplyClip, which reads it. It then holds for the whole frame,
    // so all its drawing agrees even if the output changes size meanwhile.
    frameMapping_ = CurrentMapping();
    clips_.clear();
    clipEmpty_ = false;
    ApplyClip();
    // Most screens open with an opaque full-screen background: clearing under it would cost
    // a whole screen of pixels for nothing, so the clear waits for the first drawing.
    clear_ = clear;
    clearPending_ = true;
}

bool SdlRenderer::CoversOutput(const SdlTexture* texture) const {
    // The test reads vertices_, so the caller must have converted them to pixels already. A false
    // answer merely costs a clear.
    if (!texture || !texture->Opaque() || !clipIsOutput_ || vertices_.size() != 4) return false;
    const Vec2 output = OutputSize();
    int corners = 0;  // one bit per output corner reached
    for (const SDL_Vertex& v : vertices_) {
        if (v.color.a != 255) return false;
        const bool left = v.position.x <= 0, right = v.position.x >= output.x;
        const bool top = v.position.y <= 0, bottom = v.position.y >= output.y;
        if ((!left && !right) || (!top && !bottom)) return false;
        // Left or right picks bit 0 or 1, and the bottom adds 2, so the bottom-right corner sets
        // bit 3. Four vertices on four different corners make 0xF; two on the same corner leave a
        // bit unset.
        corners |= 1 << ((left ? 0 : 1) + (top ? 0 : 2));
    }
    return corners == 0xF;
}

void SdlRenderer::ClearUnlessCovered(const SdlTexture* texture) {
    if (!clearPending_) return;
    // The flag drops whichever way the test goes, because only the frame's first drawing can stand
    // in for the clear.
    clearPending_ = false;
    if (CoversOutput(texture)) return;
    SDL_Renderer* renderer = context_->Renderer();
    // Letterbox bars are black whatever the scene's clear colour.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    // The clip goes back before the fill: the fill names no rectangle, and the clip is what keeps
    // it out of the bars.
    ApplyClip();
    if (clear_ == Color::Black()) return;  // already done: a second fill costs a whole screen
    SDL_SetRenderDrawColor(renderer, ToByte(clear_.r), ToByte(clear_.g), ToByte(clear_.b),
                           ToByte(clear_.a));
    // With blending off the colour replaces the black even when its alpha is below 255. Blending
    // is the state the context set up, so it is restored afterwards.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                               std::span<const int> indices) {
    // An empty clip has to stop the drawing here, because ApplyClip leaves SDL's previous clip in
    // place for it. A pending clear stays pending.
    if (clipEmpty_ || vertices.empty()) return;
    const auto* sdlTexture = dynamic_cast<const SdlTexture*>(texture);
    if (texture && !sdlTexture) return;  // made by another backend: nothing to draw with
    const Mapping& m = frameMapping_;
    vertices_.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        // The y axis is turned over: with scale 2, offset (0, 50) and a canvas 750 high, canvas
        // point (100, 700) lands on pixel (200, 150).
        vertices_[i].position = {m.offset.x + v.position.x * m.scale,
                                 m.offset.y + (canvasSize_.y - v.position.y) * m.scale};
        vertices_[i].tex_coord = {v.uv.x, v.uv.y};
        vertices_[i].color = {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b),
                              ToByte(v.color.a)};
    }
    const int vertexCount = static_cast<int>(vertices_.size());
    // One index out of range drops the whole call before anything is cleared or drawn.
    for (int index : indices) {
        if (index < 0 || index >= vertexCount) {
            Log::Error("a drawing call named a vertex that does not exist");
            return;
        }
    }
    // This needs the converted vertices and must come before the drawing, which a later clear
    // would wipe out.
    ClearUnlessCovered(sdlTexture);
    if (softwareDrawing_ && sdlTexture) {
        softwareDrawing_->Draw(context_->Renderer(), sdlTexture->Handle(), sdlTexture->Opaque(),
                               vertices_, indices);
        return;
    }
    // For an empty index list SDL gets a null pointer and takes the vertices in order, three to a
    // triangle.
    SDL_RenderGeometry(context_->Renderer(), sdlTexture ? sdlTexture->Handle() : nullptr,
                       vertices_.data(), vertexCount, indices.empty() ? nullptr : indices.data(),
                       static_cast<int>(indices.size()));
}

// The caller keeps ownership of the surface and frees it, as RenderText does; only a converted
// copy is freed here.
std::shared_ptr<SdlTexture> SdlRenderer::MakeTexture(SDL_Surface* surface, Vec2 logicalSize) {
    // Pictures are kept in the off-screen picture's format (ARGB8888): SDL copies and blends
    // between equal formats with its fast blitters, and swizzles pixel by pixel otherwise.
    SDL_Surface* converted = nullptr;
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        // A failed conversion is not an error: the original surface becomes the texture instead.
        if (converted) surface = converted;
    }
    // Opacity is read after the conversion, when the pixels have the four-byte layout IsOpaque can
    // scan.
    const bool opaque = IsOpaque(surface);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(context_->Renderer(), surface);
    if (converted) SDL_FreeSurface(converted);
    if (!texture) {
        Log::Error(std::string("a picture could not become a texture: ") + SDL_GetError());
        return nullptr;
    }
    // Opaque pictures need blending too, when their vertices carry an alpha below 255.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return std::make_shared<SdlTexture>(context_, texture, logicalSize, opaque);
}

std::shared_ptr<Texture> SdlRenderer::RenderText(const Font& font, int pixelSize,
                                                 std::string_view utf8) {
    // The caller asks for the pixel size it will draw at (the UI multiplies by the output
    // scale), so the texture's size is its pixels.
    const auto* sdlFont = dynamic_cast<const SdlFont*>(&font);
    if (!sdlFont || utf8.empty()) return nullptr;
    TTF_Font* ttf = sdlFont->AtSize(pixelSize);
    if (!ttf) return nullptr;
    // A string_view need not end in a zero, which SDL_ttf relies on, so the text is copied.
    const std::string text(utf8);
    // The text is rendered white so that the vertex colours, which multiply it, give it its final
    // colour.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(ttf, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) {
        Log::Error(std::string("text could not be rendered: ") + TTF_GetError());
        return nullptr;
    }
    const Vec2 size{static_cast<float>(surface->w), static_cast<float>(surface->h)};
    std::shared_ptr<SdlTexture> texture = MakeTexture(surface, size);
    SDL_FreeSurface(surface);
    return texture;
}

Vec2 SdlRenderer::MeasureText(const Font& font, int pixelSize, std::string_view utf8) {
    const auto* sdlFont = dynamic_cast<const SdlFont*>(&font);
    if (!sdlFont) return {};
    TTF_Font* ttf = sdlFont->AtSize(pixelSize);
    if (!ttf) return {};
    int width = 0;
    // Empty text measures zero wide but one line high.
    int height = TTF_FontHeight(ttf);
    if (!utf8.empty()) {
        const std::string text(utf8);
        TTF_SizeUTF8(ttf, text.c_str(), &width, &height);
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

void SdlRenderer::PushClip(Rect canvasRect) {
    // Each entry is already cut by the one beneath it, so the top alone is the clip in force and a
    // pop restores the previous one without recomputing.
    clips_.push_back(clips_.empty() ? canvasRect : Intersect(clips_.back(), canvasRect));
    ApplyClip();
}

void SdlRenderer::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

void SdlRenderer::ApplyClip() {
    // Drawing never spills into the letterbox bars: the canvas itself is the outermost clip.
    const Rect canvas{0, 0, canvasSize_.x, canvasSize_.y};
    const Rect clip = clips_.empty() ? canvas : Intersect(canvas, clips_.back());
    const Mapping& m = frameMapping_;
    // Edges are rounded, not sizes, so clips that share a canvas edge share a pixel edge: at scale
    // 1.5 and offset 0, an edge at x 101 becomes 152 for both neighbours.
    const float left = std::round(m.offset.x + clip.x * m.scale);
    const float right = std::round(m.offset.x + (clip.x + clip.width) * m.scale);
    const float top = std::round(m.offset.y + (canvasSize_.y - clip.y - clip.height) * m.scale);
    const float bottom = std::round(m.offset.y + (canvasSize_.y - clip.y) * m.scale);
    const SDL_Rect pixels{static_cast<int>(left), static_cast<int>(top),
                          static_cast<int>(right - left), static_cast<int>(bottom - top)};
    // SDL turns clipping off for an empty rectangle, so an empty clip draws nothing instead.
    clipEmpty_ = pixels.w <= 0 || pixels.h <= 0;
    const Vec2 output = OutputSize();
    // Letterbox bars make this false even with no clip pushed: a canvas that starts at pixel row
    // 50 leaves the rows above it undrawable.
    clipIsOutput_ = pixels.x <= 0 && pixels.y <= 0 && pixels.x + pixels.w >= output.x &&
                    pixels.y + pixels.h >= output.y;
    if (!clipEmpty_) SDL_RenderSetClipRect(context_->Renderer(), &pixels);
}

void SdlRenderer::EndFrame() {
    ClearUnlessCovered(nullptr);  // a frame with nothing drawn is still cleared
    SDL_RenderSetClipRect(context_->Renderer(), nullptr);
}

Picture SdlRenderer::Capture() {
    const Vec2 output = OutputSize();
    Picture picture;
    picture.width = static_cast<int>(output.x);
    picture.height = static_cast<int>(output.y);
    picture.rgba.resize(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) *
                        4);
    // The empty buffer is tested first, so SDL is never asked to read into no memory. Rows are
    // packed at four bytes a pixel: 2 x 3 pixels take 24 bytes.
    if (picture.rgba.empty() ||
        SDL_RenderReadPixels(context_->Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32,
                             picture.rgba.data(), picture.width * 4) != 0) {
        Log::Error(std::string("the screen could not be read: ") + SDL_GetError());
        return {};
    }
    return picture;
}

bool SdlRenderer::SaveScreenshot(const std::filesystem::path& file) {
    Picture picture = Capture();
    if (picture.rgba.empty()) return false;
    // The surface borrows the picture's memory without copying it, so the picture must outlive it,
    // and freeing the surface leaves the pixels alone.
    SDL_Surface* shot =
        SDL_CreateRGBSurfaceWithFormatFrom(picture.rgba.data(), picture.width, picture.height, 32,
                                           picture.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!shot) {
        Log::Error(std::string("no picture for the screenshot: ") + SDL_GetError());
        return false;
    }
    const bool saved = IMG_SavePNG(shot, file.string().c_str()) == 0;
    if (!saved) {
        Log::Error("the screenshot " + file.string() + " could not be written: " + IMG_GetError());
    }
    SDL_FreeSurface(shot);
    return saved;
}

}  // namespace rt
