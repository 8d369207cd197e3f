// Starts the offer-wall plug-in of the host on a share of devices chosen at random: on a
// device's first start the remote switch file says which percentage of new devices keeps the
// offer wall off, a draw puts this device in or out, and the answer is kept in the preference
// store for good. A switch file that cannot be read (missing, slow, huge or not a number)
// leaves the offer wall off in this run and decides nothing: the next start asks again.
//
// Plug-in calls (static, no result): Connect(String key), then SetPrivacy(int subjectToGdpr,
// String userConsent, int belowConsentAge, String usPrivacy). The plug-in reports the
// connection through the host message "offerWall" (code 1, data: its version). The user
// consent is what the player answered the ad network's consent step ("1" given, "0" refused or
// not gathered), so the offer wall starts only once that step has ended.
#pragma once

#include <memory>
#include <string>

#include "runtime/core/Behaviour.h"
#include "runtime/core/Routine.h"
#include "runtime/net/HttpRequest.h"

namespace bingo {

class OfferWallController : public rt::Behaviour {
  public:
    static constexpr const char* kGroupKey = "OfferWallGroup";
    static constexpr const char* kEventTag = "offerWall";
    // The share that keeps the offer wall off when the switch file is not used.
    static constexpr int kShareWithoutWeb = 70;
    // The group values: the offer wall stays off, or starts.
    static constexpr int kGroupOff = 1;
    static constexpr int kGroupOn = 0;

    enum class State { Waiting, Fetching, AwaitingConsent, Off, Connecting, Connected };

    // Whether the device's share is chosen at random at all (else the offer wall always
    // starts), and whether the share comes from the switch file (else kShareWithoutWeb).
    bool usedCut = true;
    bool usedWeb = true;
    // The address of the switch file, and the limits of its request (the client's own: 5 s
    // to connect, 10 s in all, 64 KiB).
    std::string url;
    rt::HttpOptions limits;

    OfferWallController();
    State GetState() const { return state_; }
    // The switch file's request while it is under way, else nullptr.
    const std::shared_ptr<rt::HttpRequest>& SwitchRequest() const { return request_; }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    rt::Routine FetchShareAndLaunch();
    // Connects and sets the privacy once the player has answered the consent step.
    rt::Routine LaunchWithConsent();
    // Stores the device's group for a share of 0..100 and flushes the preferences.
    static void ChooseGroup(int share);
    void Launch();
    void Connect();

    State state_ = State::Waiting;
    std::shared_ptr<rt::HttpRequest> request_;
};

}  // namespace bingo
