/*
 * Feeds arbitrary text to the note's parser and aborts when an accepted note breaks its limits or
 * does not survive being written and read again. A refusal only has to come with a reason.
 */
#include "runtime/sdl/RememberedRendererFuzzTarget.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "runtime/sdl/RememberedRenderer.h"

namespace rt {
namespace {

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
    std::abort();
}

}  // namespace

void RememberedRendererFuzzTarget::Run(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string whyNot;
    const auto note = RememberedRenderer::Parse(text, &whyNot);
    if (!note) {
        Require(!whyNot.empty(), "a refused note has a reason");
        return;
    }
    // Parse is checked against the number itself, since its own length constant is private to its
    // source file.
    Require(note->digest.size() == 16, "an accepted note has a digest of 16 digits");
    Require(!note->answer.empty() && note->answer.size() <= RememberedRenderer::kMaxAnswer,
            "an accepted answer is within its length");
    Require(note->answer.find('\n') == std::string::npos, "an accepted answer is one line");
    // Put together by hand because Serialize works the digest out from the facts, and a parsed
    // note holds only the digest.
    const std::string again = "bingo-renderer 1\n" + note->digest + "\n" + note->answer + "\n";
    const auto reread = RememberedRenderer::Parse(again, &whyNot);
    Require(reread && reread->digest == note->digest && reread->answer == note->answer,
            "an accepted note, written again, reads back the same");
}

}  // namespace rt
