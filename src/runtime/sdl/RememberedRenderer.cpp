/*
 * Keeps one renderer answer in the data folder, tied to a digest of the machine's state.
 * MachineFacts gathers that state as name=value lines, and Keep stores the answer under the digest
 * of those lines. Recall gives the answer back only when the facts it is handed have the same
 * digest. Keep and Recall both go through Parse, so what is written meets the same rules as what
 * is read.
 */
#include "runtime/sdl/RememberedRenderer.h"

#include <SDL.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "runtime/core/AtomicFile.h"
#include "runtime/core/DataFolder.h"
#include "runtime/core/Log.h"
#include "runtime/core/RegularFile.h"

namespace rt {
namespace {

// Parse's refusal and the fuzz target spell this line out again, so a change here has to be made
// there too.
constexpr std::string_view kHeader = "bingo-renderer 1";
// A 64-bit hash at four bits a digit.
constexpr size_t kDigestLength = 16;

// Settings that change which renderer SDL picks or which OpenGL it finds.
constexpr std::array<const char*, 12> kSteering = {"SDL_VIDEODRIVER",
                                                   "SDL_VIDEO_GL_DRIVER",
                                                   "SDL_RENDER_DRIVER",
                                                   "LIBGL_ALWAYS_SOFTWARE",
                                                   "LIBGL_DRIVERS_PATH",
                                                   "MESA_LOADER_DRIVER_OVERRIDE",
                                                   "GALLIUM_DRIVER",
                                                   "__GLX_VENDOR_LIBRARY_NAME",
                                                   "__EGL_VENDOR_LIBRARY_FILENAMES",
                                                   "LD_LIBRARY_PATH",
                                                   "DRI_PRIME",
                                                   "XDG_SESSION_TYPE"};

// An unset variable and an empty one read the same.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The identity of a file as this boot sees it: its device, its inode and when it was made.
std::optional<std::string> Identity(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    // The inode alone could be given again to a new file; the time tells the two apart. It also
    // moves when a file's owner or mode changes, which then changes the facts.
    return std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino) + ":" +
           std::to_string(info.st_ctim.tv_sec) + "." + std::to_string(info.st_ctim.tv_nsec);
}

// The socket of a local X display (":0", ":1.0", "unix:0"); nothing for one over the network.
std::optional<std::string> XSocket(const std::string& display) {
    // For ":1.0" the host is empty and the digits stop at the dot, giving /tmp/.X11-unix/X1; the
    // screen number plays no part. "somehost:10.0" is refused for its host.
    const size_t colon = display.rfind(':');
    if (colon == std::string::npos) return std::nullopt;
    const std::string host = display.substr(0, colon);
    if (!host.empty() && host != "unix") return std::nullopt;
    std::string number;
    for (size_t i = colon + 1; i < display.size() && display[i] >= '0' && display[i] <= '9'; ++i) {
        number += display[i];
    }
    if (number.empty()) return std::nullopt;
    return "/tmp/.X11-unix/X" + number;
}

std::optional<std::string> WaylandSocket(const std::string& name) {
    // The name must not be empty, or front() has nothing to read; MachineFacts calls this only
    // with a name that is set.
    if (name.front() == '/') return name;
    const std::string runtime = Environment("XDG_RUNTIME_DIR");
    if (runtime.empty()) return std::nullopt;
    return runtime + "/" + name;
}

// A file that cannot be opened gives an empty string, not an error.
std::string FirstLine(const char* file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

}  // namespace

std::optional<std::string> RememberedRenderer::MachineFacts() {
    std::string facts;
    auto add = [&facts](std::string_view name, std::string_view value) {
        facts += name;
        facts += '=';
        // A line break inside a value would look like the start of another fact, so it becomes a
        // space.
        for (char c : value) facts += c == '\n' ? ' ' : c;
        facts += '\n';
    };
    add("boot", FirstLine("/proc/sys/kernel/random/boot_id"));

    const std::string wayland = Environment("WAYLAND_DISPLAY");
    const std::string display = Environment("DISPLAY");
    if (wayland.empty() && display.empty()) return std::nullopt;
    // When both displays are set, both must be identified: one without a socket leaves the machine
    // without facts, even if the other has one.
    if (!wayland.empty()) {
        const auto socket = WaylandSocket(wayland);
        const auto identity = socket ? Identity(*socket) : std::nullopt;
        if (!identity) return std::nullopt;
        add("wayland", wayland + " " + *identity);
    }
    if (!display.empty()) {
        const auto socket = XSocket(display);
        const auto identity = socket ? Identity(*socket) : std::nullopt;
        if (!identity) return std::nullopt;
        add("x11", display + " " + *identity);
    }

    std::vector<std::string> devices;
    std::error_code ec;
    // With the error code, a missing /dev/dri gives an empty walk instead of an exception, and so
    // no device lines.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        const std::string path = entry.path().string();
        devices.push_back(path + " " + Identity(path).value_or("?"));
    }
    // The directory is listed in no set order, and the digest depends on order: unsorted, the same
    // devices could give another digest.
    std::sort(devices.begin(), devices.end());
    for (const std::string& device : devices) add("device", device);

    SDL_version linked{};
    // Asks the library in use at run time, not the version of the headers, so replacing the shared
    // library changes the facts.
    SDL_GetVersion(&linked);
    add("sdl", std::to_string(linked.major) + "." + std::to_string(linked.minor) + "." +
                   std::to_string(linked.patch));
    for (const char* name : kSteering) add(name, Environment(name));
    return facts;
}

std::string RememberedRenderer::Digest(std::string_view facts) {
    // FNV-1a: a change of any fact changes the digest.
    uint64_t hash = 0xcbf29ce484222325ULL;
    for (char c : facts) {
        // Without the cast, a char above 0x7F could be negative and flip the upper bits of the
        // hash as well.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string digest(kDigestLength, '0');
    for (size_t i = 0; i < kDigestLength; ++i) {
        // The lowest four bits go to the last place, so the digits read from the highest down: a
        // hash of 0x2a gives fourteen zeros and then "2a".
        digest[kDigestLength - 1 - i] = kHex[(hash >> (4 * i)) & 0xF];
    }
    return digest;
}

// An empty path means there is no data folder; Recall then finds nothing and Keep returns false.
std::filesystem::path RememberedRenderer::File() {
    const std::filesystem::path& folder = Data().path;
    return folder.empty() ? std::filesystem::path() : folder / kFileName;
}

std::optional<std::string> RememberedRenderer::Recall(std::string_view facts) {
    const std::filesystem::path file = File();
    std::error_code ec;
    // A file that does not exist yet is ordinary, so it is sorted out here, before the reading
    // that logs a warning.
    if (file.empty() || !std::filesystem::exists(file, ec)) return std::nullopt;
    std::string whyNot;
    std::optional<std::string> text = RegularFile::Read(file, kMaxBytes, &whyNot);
    std::optional<Note> note = text ? Parse(*text, &whyNot) : std::nullopt;
    if (!note) {
        Log::Warning("the renderer remembered in " + file.string() + " is not read (" + whyNot +
                     "): the window asks again");
        return std::nullopt;
    }
    // A note for other facts is well formed, only out of date, so it is passed over without a
    // warning.
    if (note->digest != Digest(facts)) return std::nullopt;
    return note->answer;
}

bool RememberedRenderer::Keep(std::string_view facts, std::string_view answer) {
    const std::filesystem::path file = File();
    if (file.empty()) return false;
    const std::string text = Serialize(facts, answer);
    std::string whyNot;
    // Parsing the text before it is written keeps out an answer Recall would refuse later. An
    // answer with a line break, for instance, makes four lines and is not kept.
    if (!Parse(text, &whyNot)) {
        Log::Warning("the renderer's name is not kept (" + whyNot + ")");
        return false;
    }
    return AtomicFile::Instance().Write(file, text);
}

std::string RememberedRenderer::Serialize(std::string_view facts, std::string_view answer) {
    return std::string(kHeader) + "\n" + Digest(facts) + "\n" + std::string(answer) + "\n";
}

std::optional<RememberedRenderer::Note> RememberedRenderer::Parse(std::string_view text,
                                                                  std::string* whyNot) {
    auto refuse = [whyNot](const char* why) -> std::optional<Note> {
        *whyNot = why;
        return std::nullopt;
    };
    if (text.size() > kMaxBytes) return refuse("it is too long");
    // Only one final line break is dropped; a second one leaves an empty fourth line, and the note
    // is refused.
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    std::vector<std::string_view> lines;
    // The last line has no line break after it and takes the rest of the text, so even an empty
    // text gives one empty line.
    for (size_t start = 0;;) {
        const size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    if (lines.size() != 3) return refuse("it does not have three lines");
    if (lines[0] != kHeader) return refuse("its first line is not \"bingo-renderer 1\"");
    const std::string_view digest = lines[1];
    // Capital digits are refused too: Digest writes lowercase, and Recall compares the two as
    // plain text.
    if (digest.size() != kDigestLength || !std::all_of(digest.begin(), digest.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        })) {
        return refuse("its second line is not a digest of 16 hexadecimal digits");
    }
    const std::string_view answer = lines[2];
    if (answer.empty() || answer.size() > kMaxAnswer) {
        return refuse("its answer is empty or too long");
    }
    if (!std::all_of(answer.begin(), answer.end(), [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            // Bytes from 0x80 up pass, so a name in UTF-8 is accepted.
            return byte >= 0x20 && byte != 0x7F;
        })) {
        return refuse("its answer holds a control character");
    }
    // Copied, because the lines are views into the caller's text and the note may outlive it.
    return Note{std::string(digest), std::string(answer)};
}

}  // namespace rt
