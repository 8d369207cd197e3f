// A TrueType font file, opened once per pixel size on first use.
#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "runtime/core/Renderer.h"

struct _TTF_Font;

namespace rt {

class SdlContext;

class SdlFont final : public Font {
  public:
    // The font in a file; nullptr, with a log line, when it is not a readable font.
    static std::shared_ptr<SdlFont> Open(std::shared_ptr<SdlContext> context,
                                         const std::filesystem::path& file);
    SdlFont(const SdlFont&) = delete;
    SdlFont& operator=(const SdlFont&) = delete;
    ~SdlFont() override;

    // The font at a pixel size (clamped to a sane range); nullptr when it cannot be opened.
    _TTF_Font* AtSize(int pixelSize) const;

    static constexpr int kMinPixelSize = 1;
    static constexpr int kMaxPixelSize = 512;

  private:
    SdlFont(std::shared_ptr<SdlContext> context, std::filesystem::path file);

    std::shared_ptr<SdlContext> context_;
    std::filesystem::path file_;
    mutable std::map<int, _TTF_Font*> sizes_;
};

}  // namespace rt
