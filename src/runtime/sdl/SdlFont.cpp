/*
 * Opens one font file at whatever pixel sizes are asked for and keeps each handle until the object
 * dies. Open tries one size first, and AtSize answers repeated requests from its map. The shared
 * context is held so that the font library outlives the handles closed in the destructor.
 */
#include "runtime/sdl/SdlFont.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "runtime/core/Log.h"

namespace rt {

SdlFont::SdlFont(std::shared_ptr<SdlContext> context, std::filesystem::path file)
    : context_(std::move(context)), file_(std::move(file)) {}

SdlFont::~SdlFont() {
    for (auto& [size, font] : sizes_) {
        if (font) TTF_CloseFont(font);
    }
}

std::shared_ptr<SdlFont> SdlFont::Open(std::shared_ptr<SdlContext> context,
                                       const std::filesystem::path& file) {
    std::shared_ptr<SdlFont> font(new SdlFont(std::move(context), file));
    // Opening one size proves the file is a font, so a broken one is reported at load time.
    if (!font->AtSize(16)) return nullptr;
    return font;
}

TTF_Font* SdlFont::AtSize(int pixelSize) const {
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    if (auto it = sizes_.find(pixelSize); it != sizes_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(file_.string().c_str(), pixelSize);
    if (!font) {
        Log::Error("font " + file_.string() + " cannot be opened: " + TTF_GetError());
    }
    // A failed size is stored as null, so it is logged once and not tried again.
    sizes_[pixelSize] = font;
    return font;
}

}  // namespace rt
