// The "mailto:" address of a mail with subject and body. Each part is percent-encoded, so that
// a "&", "?" or "#" in a subject or body stays text and cannot start another field.
#pragma once

#include <string>

namespace bingo {

std::string MailtoAddress(const std::string& to, const std::string& subject,
                          const std::string& body);

}  // namespace bingo
