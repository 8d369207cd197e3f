#include "platform/MailtoAddress.h"

#include <cstdio>
#include <string_view>

namespace bingo {
namespace {

bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// Every byte but the unreserved ones (and those in keep) as %XX.
std::string PercentEncoded(const std::string& text, std::string_view keep = {}) {
    std::string encoded;
    for (const char byte : text) {
        const auto c = static_cast<unsigned char>(byte);
        if (Unreserved(c) || keep.find(byte) != std::string_view::npos) {
            encoded += byte;
        } else {
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", c);
            encoded += escape;
        }
    }
    return encoded;
}

}  // namespace

std::string MailtoAddress(const std::string& to, const std::string& subject,
                          const std::string& body) {
    // The "@" of the address is its own separator and stays as it is.
    return "mailto:" + PercentEncoded(to, "@") + "?subject=" + PercentEncoded(subject) +
           "&body=" + PercentEncoded(body);
}

}  // namespace bingo
