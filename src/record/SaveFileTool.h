// The support tool for save files (bingo-save): decode a file to its JSON, encode JSON into a
// file, check that a file is readable. Kept in the game library so that tests run it directly.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace bingo {

class SaveFileTool {
  public:
    // Exit statuses of a run.
    static constexpr int kOk = 0;
    // A file could not be read, checked or written, or would have been replaced unasked.
    static constexpr int kFailed = 1;
    static constexpr int kUsage = 2;

    // Runs one command line (without the program name): "[--key KEY] decode FILE",
    // "[--key KEY] [--force] encode JSON_FILE OUT" or "[--key KEY] check FILE". Encode
    // replaces an existing OUT only with --force, keeping the old one as OUT.bak.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

}  // namespace bingo
