// The sandbox store's own file in the data folder, "SandboxStore.json": the orders it has
// approved and the game has not yet consumed (the list keeps its first name, "undelivered"),
// so that a purchase paid just before the game was killed is delivered at the next start.
// Written atomically; a file that cannot be read is moved aside, never deleted.
//
//   {"undelivered":[{"order":5190377841265239163,"productId":"com.example.bingo.11kcoins"}]}
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bingo {

struct SandboxPurchase {
    int64_t order = 0;  // positive, unique within the file
    std::string productId;
    bool operator==(const SandboxPurchase&) const = default;
};

class SandboxPurchaseFile {
  public:
    static constexpr const char* kFileName = "SandboxStore.json";
    static constexpr size_t kMaxBytes = 256 * 1024;
    static constexpr size_t kMaxPurchases = 1000;
    static constexpr size_t kMaxProductIdBytes = 200;

    // The file in the data folder.
    static std::filesystem::path Path();

    static std::string Serialize(const std::vector<SandboxPurchase>& purchases);
    // Reads the file's text strictly; nullopt, with the reason, when it is not such a file.
    static std::optional<std::vector<SandboxPurchase>> Parse(std::string_view text,
                                                             std::string* whyNot);

    struct Loaded {
        std::vector<SandboxPurchase> purchases;  // none when there is no readable file
        // False when an unreadable file could not even be moved aside: it is not overwritten.
        bool writable = true;
    };
    // The unconsumed orders on disk.
    static Loaded Load();
    // Replaces the file; false, logged, when it could not be written.
    static bool Save(const std::vector<SandboxPurchase>& purchases);
};

}  // namespace bingo
