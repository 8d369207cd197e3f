// The profile dialogs on a running engine over the game's assets: the screen layers, the
// profile's templates, the host bridge with a stand-in host (tests/support/BridgeFixture.h),
// pictures from outside decoded and kept as the game keeps them (by the SDL loader of a
// headless backend), and the texts the message box was asked to show.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "common/MessageCenter.h"
#include "runtime/core/GameObject.h"
#include "runtime/sdl/Picture.h"
#include "shell/UIPanelType.h"
#include "support/BridgeFixture.h"

namespace rt {
class Engine;
class Texture;
}  // namespace rt

namespace bingo {
class BasePanel;
class HeadPanel;
class UserNamePanel;
}  // namespace bingo

namespace profiletest {

class ProfileFixture : public testsupport::BridgeTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Pushes the kind's dialog and lets its entry finish; the panel in front then.
    bingo::BasePanel* Open(bingo::UIPanelType type);
    bingo::HeadPanel& OpenHeadPanel();
    bingo::UserNamePanel& OpenUserNamePanel();
    // A tap at the centre of the object at a path below the root canvas.
    void Tap(const std::string& path);
    // The phone stores `picture` (a file of tests/data/pictures, or any file) where the open
    // photo request asked, and reports success; the answer arrives at the next frame.
    void PhoneStores(const std::filesystem::path& picture);
    // A host message of the given tag, code and data, delivered at the next frame.
    void HostSends(const std::string& tag, int code, const std::string& data = {});
    // The file name of the last photo request, or "" without one.
    std::string RequestedFile() const;
    static std::filesystem::path TestPicture(const std::string& name);
    // A kept picture drawn at its size on a black screen, as a player would see it.
    static rt::Picture Drawn(const rt::Texture& texture);

    rt::GameObject* canvas = nullptr;
    std::vector<std::string> shownMessages;

  private:
    bingo::DelMessageDelivery msgBoxListener_;
};

}  // namespace profiletest
