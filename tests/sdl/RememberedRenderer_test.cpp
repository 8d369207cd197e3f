// The renderer's name kept for the machine as it runs now: read back only for the same facts,
// the facts change with the display server and are not kept for a display over the network,
// and a note that cannot be read is logged and asked again.
#include "runtime/sdl/RememberedRenderer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/DataFolder.h"
#include "runtime/core/Log.h"
#include "runtime/sdl/RememberedRendererFuzzTarget.h"
#include "support/FuzzCorpus.h"
#include "support/ResetTest.h"

namespace {

namespace fs = std::filesystem;
using rt::RememberedRenderer;

constexpr const char* kLlvmpipe = "opengl: llvmpipe (LLVM 15.0.6, 256 bits)";

// An environment variable set for one test and put back after it.
class ScopedEnvironment {
  public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

  private:
    const char* name_;
    std::optional<std::string> old_;
};

class RememberedRendererTest : public testsupport::ResetTest {
  protected:
    void SetUp() override {
        ResetTest::SetUp();
        folder_ = fs::temp_directory_path() /
                  ("remembered-renderer-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        rt::Data().path = folder_;
        rt::Log::SetSink(
            [this](rt::LogLevel, std::string_view line) { lines_.emplace_back(line); });
    }
    void TearDown() override {
        fs::remove_all(folder_);
        ResetTest::TearDown();
    }
    bool Logged(const std::string& text) const {
        for (const std::string& line : lines_) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
    // A stand-in for a display server's socket: a file whose identity changes when it is made
    // again, as a server started again makes its socket again.
    std::string MakeSocket() {
        const fs::path socket = folder_ / "wayland-0";
        fs::remove(socket);
        std::ofstream(socket) << "socket";
        return socket.string();
    }

    fs::path folder_;
    std::vector<std::string> lines_;
};

TEST_F(RememberedRendererTest, AnAnswerIsReadBackForTheSameFactsOnly) {
    EXPECT_FALSE(RememberedRenderer::Recall("facts of this machine"));
    ASSERT_TRUE(RememberedRenderer::Keep("facts of this machine", kLlvmpipe));
    EXPECT_EQ(RememberedRenderer::Recall("facts of this machine"), kLlvmpipe);
    EXPECT_FALSE(RememberedRenderer::Recall("facts of another machine"));
    // A later answer replaces the earlier one.
    ASSERT_TRUE(RememberedRenderer::Keep("facts of another machine", "opengl: AMD Radeon"));
    EXPECT_EQ(RememberedRenderer::Recall("facts of another machine"), "opengl: AMD Radeon");
    EXPECT_FALSE(RememberedRenderer::Recall("facts of this machine"));
    EXPECT_TRUE(lines_.empty());
}

TEST_F(RememberedRendererTest, ANoteThatCannotBeReadIsLoggedAndAskedAgain) {
    std::ofstream(folder_ / RememberedRenderer::kFileName) << "not a note";
    EXPECT_FALSE(RememberedRenderer::Recall("facts"));
    EXPECT_TRUE(Logged("the window asks again"));
    // The next answer is kept over it.
    ASSERT_TRUE(RememberedRenderer::Keep("facts", kLlvmpipe));
    EXPECT_EQ(RememberedRenderer::Recall("facts"), kLlvmpipe);

    // An answer that a note cannot hold is not kept.
    EXPECT_FALSE(RememberedRenderer::Keep("facts", "two\nlines"));
    EXPECT_EQ(RememberedRenderer::Recall("facts"), kLlvmpipe);
}

TEST_F(RememberedRendererTest, NotesAreReadStrictly) {
    struct Case {
        const char* text;
        bool accepted;
    };
    const Case cases[] = {
        {"bingo-renderer 1\n0123456789abcdef\nopengl\n", true},
        {"bingo-renderer 1\n0123456789abcdef\nopengl", true},
        {"bingo-renderer 2\n0123456789abcdef\nopengl\n", false},
        {"bingo-renderer 1\n0123456789ABCDEF\nopengl\n", false},
        {"bingo-renderer 1\n0123456789abcde\nopengl\n", false},
        {"bingo-renderer 1\n0123456789abcdef\n\n", false},
        {"bingo-renderer 1\n0123456789abcdef\nopen\tgl\n", false},
        {"bingo-renderer 1\n0123456789abcdef\nopengl\nmore\n", false},
        {"", false},
    };
    for (const Case& c : cases) {
        std::string whyNot;
        const auto note = RememberedRenderer::Parse(c.text, &whyNot);
        EXPECT_EQ(note.has_value(), c.accepted) << c.text;
        if (!c.accepted) {
            EXPECT_FALSE(whyNot.empty()) << c.text;
        }
    }
    std::string whyNot;
    EXPECT_FALSE(
        RememberedRenderer::Parse(std::string(RememberedRenderer::kMaxBytes + 1, 'a'), &whyNot));
    const auto kept =
        RememberedRenderer::Parse(RememberedRenderer::Serialize("f", kLlvmpipe), &whyNot);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->digest, RememberedRenderer::Digest("f"));
    EXPECT_EQ(kept->answer, kLlvmpipe);
}

TEST_F(RememberedRendererTest, TheFactsFollowTheDisplayServer) {
    const ScopedEnvironment noX("DISPLAY", nullptr);
    {
        const ScopedEnvironment noWayland("WAYLAND_DISPLAY", nullptr);
        EXPECT_FALSE(RememberedRenderer::MachineFacts()) << "no display, nothing to know it by";
    }
    const ScopedEnvironment wayland("WAYLAND_DISPLAY", MakeSocket().c_str());
    const auto facts = RememberedRenderer::MachineFacts();
    ASSERT_TRUE(facts);
    EXPECT_EQ(RememberedRenderer::MachineFacts(), facts) << "the same server, the same facts";
    {
        const ScopedEnvironment software("LIBGL_ALWAYS_SOFTWARE", "1");
        EXPECT_NE(RememberedRenderer::MachineFacts(), facts);
    }
    MakeSocket();
    EXPECT_NE(RememberedRenderer::MachineFacts(), facts) << "a server started again";
    fs::remove(folder_ / "wayland-0");
    EXPECT_FALSE(RememberedRenderer::MachineFacts()) << "a socket that is not there";
}

TEST_F(RememberedRendererTest, ADisplayOverTheNetworkIsAlwaysAsked) {
    const ScopedEnvironment noWayland("WAYLAND_DISPLAY", nullptr);
    for (const char* display : {"localhost:10.0", "otherhost:0", "not a display"}) {
        const ScopedEnvironment x("DISPLAY", display);
        EXPECT_FALSE(RememberedRenderer::MachineFacts()) << display;
    }
}

TEST(RememberedRendererFuzzCorpus, EveryKeptInputRunsCleanly) {
    EXPECT_GT(
        testsupport::ReplayCorpus("remembered_renderer", rt::RememberedRendererFuzzTarget::Run),
        0u);
}

}  // namespace
