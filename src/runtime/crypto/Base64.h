// Standard Base64 (alphabet with "+" and "/", "=" padding, no line breaks).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rt {

class Base64 {
  public:
    // The Base64 text of bytes.
    static std::string Encode(std::string_view bytes);
    // The bytes of a Base64 text; nullopt, with the reason, unless the text is canonical
    // standard Base64 (length a multiple of 4, only alphabet characters, padding at the end).
    static std::optional<std::string> Decode(std::string_view text, std::string* whyNot);
};

}  // namespace rt
