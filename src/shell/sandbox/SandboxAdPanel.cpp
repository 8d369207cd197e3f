/*
 * Builds a test ad as a tree of UI objects and drives it from a deadline on the engine clock. Show
 * creates the picture, texts, ring and hidden close button, then stores checked references to the
 * parts that change later. From then on Update ends the countdown once and redraws what is left of
 * it. The close button, a tap on a rewarded ad's ring and a self-closing run all leave through
 * Close, which reports the end at most once.
 */
#include "shell/sandbox/SandboxAdPanel.h"

#include <cmath>

#include "runtime/core/Clock.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"
#include "shell/startup/UiKit.h"

namespace bingo {
namespace {

using namespace uikit;

constexpr unsigned kSandboxYellow = 0xffd23f;
// Positions on the 1334 x 750 ad picture, from the screen's centre (y up).
constexpr rt::Vec2 kTitlePosition{0, 279};
constexpr rt::Vec2 kInfoPosition{0, -215};
constexpr rt::Vec2 kCornerPosition{569, 281};

// Rounds up, so the text reaches 0 only when the time is really over: 4.2 gives "5", 0.1 gives
// "1", and a negative value gives "0".
std::string WholeSeconds(double seconds) {
    return std::to_string(static_cast<int>(std::ceil(std::max(0.0, seconds))));
}

}  // namespace

// Without a canvas nothing is built and none of the events will ever run; the caller learns this
// only from the nullptr.
SandboxAdPanel* SandboxAdPanel::Show(Kind kind, Events events, bool closesItself) {
    rt::GameObject* parent = UIManager::Instance().CanvasTransformFix();
    if (!parent) return nullptr;
    const bool rewarded = kind == Kind::Rewarded;
    rt::GameObject& root = Stretched(*parent, kName);
    root.SetAsLastSibling();

    // The picture takes every touch meant for the game beneath; a tap on it is a click.
    rt::GameObject& picture = Stretched(root, "Picture");
    rt::Image& art = Picture(picture, rewarded ? "UI/Ads/rewarded" : "UI/Ads/interstitial");
    rt::Button& click = picture.AddComponent<rt::Button>();
    click.SetTargetGraphic(&art);
    Caption(Centered(root, "Title", {600, 80}, kTitlePosition), "TEST AD", 54, Hex(kSandboxYellow));
    rt::Text& info = Caption(Centered(root, "Info", {780, 60}, kInfoPosition), "", 26,
                             rt::Color::White(), rt::TextAnchor::MiddleCenter, kBodyFont);

    rt::GameObject& ring = Centered(root, "Countdown", {96, 96}, kCornerPosition);
    Picture(ring, "UI/Ads/countdown_bg");
    rt::Image& fill = Picture(Stretched(ring, "Fill"), "UI/Ads/countdown_fill");
    fill.SetType(rt::Image::Type::Filled);
    fill.SetFillMethod(rt::Image::FillMethod::Radial360);
    fill.SetFillOrigin(static_cast<int>(rt::Image::Origin360::Top));
    fill.SetRaycastTarget(false);
    rt::Text& seconds = Caption(Stretched(ring, "Seconds"), "", 36, Hex(kSandboxYellow));

    rt::Button& close = Button(root, "Close", {72, 72}, kCornerPosition, "UI/Ads/close", "", 0);
    // The cross sits at the same corner as the ring, so it stays hidden until CountdownOver swaps
    // the two.
    close.GetGameObject().SetActive(false);

    SandboxAdPanel& panel = root.AddComponent<SandboxAdPanel>();
    panel.kind_ = kind;
    panel.events_ = std::move(events);
    panel.closesItself_ = closesItself;
    // An absolute end time, so nothing has to be counted down per frame. Refresh picks the full
    // length by the same kinds; both choices must agree or the ring would not start full.
    panel.endsAt_ = rt::GetClock().Time() + (rewarded ? kRewardedSeconds : kInterstitialSeconds);
    panel.ringFill_ = rt::Ref<rt::Image>(&fill);
    panel.seconds_ = rt::Ref<rt::Text>(&seconds);
    panel.info_ = rt::Ref<rt::Text>(&info);
    panel.ring_ = ring.Handle();
    panel.closeButton_ = close.GetGameObject().Handle();

    // The listeners hold a checked reference instead of a raw pointer, so a tap that arrives after
    // the panel is gone does nothing.
    const rt::Ref<SandboxAdPanel> self(&panel);
    click.onClick.AddListener([self] {
        if (SandboxAdPanel* live = self.Get(); live && live->events_.clicked) {
            live->events_.clicked();
        }
    });
    close.onClick.AddListener([self] {
        if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayCloseEffect();
        if (SandboxAdPanel* live = self.Get()) live->Close();
    });
    if (rewarded) {
        // The ring of a video closes it before its reward.
        rt::Button& early = ring.AddComponent<rt::Button>();
        early.onClick.AddListener([self] {
            if (SandboxAdPanel* live = self.Get()) live->Close();
        });
    }
    // The texts were created empty; this fills them before the first Update.
    panel.Refresh();
    return &panel;
}

double SandboxAdPanel::SecondsLeft() const {
    return std::max(0.0, endsAt_ - rt::GetClock().Time());
}

void SandboxAdPanel::Update() {
    // over_ lets the countdown end only once, and doing it before Refresh puts the final wording
    // on screen in the same frame.
    if (!over_ && SecondsLeft() <= 0) CountdownOver();
    Refresh();
}

void SandboxAdPanel::CountdownOver() {
    over_ = true;
    // The reward comes before the possible Close below, so in a self-closing run the rewarded
    // event precedes the closed one. Closing early by the ring never gets here.
    if (kind_ == Kind::Rewarded && events_.rewarded) events_.rewarded();
    if (rt::GameObject* ring = ring_.Get()) ring->SetActive(false);
    if (rt::GameObject* close = closeButton_.Get()) close->SetActive(true);
    if (closesItself_) Close();
}

void SandboxAdPanel::Refresh() {
    const double left = SecondsLeft();
    const double length = kind_ == Kind::Rewarded ? kRewardedSeconds : kInterstitialSeconds;
    // The share of time left: 7.5 s of a 10 s video fills the ring to 0.75.
    if (rt::Image* fill = ringFill_.Get()) fill->SetFillAmount(static_cast<float>(left / length));
    if (rt::Text* seconds = seconds_.Get()) seconds->SetText(WholeSeconds(left));
    rt::Text* info = info_.Get();
    if (!info) return;
    if (kind_ == Kind::Interstitial) {
        info->SetText(over_
                          ? "Sandbox interstitial - tap the cross to close"
                          : "Sandbox interstitial - can be closed in " + WholeSeconds(left) + " s");
    } else {
        info->SetText(over_ ? "Sandbox rewarded video - reward earned, tap the cross"
                            : "Sandbox video - reward in " + WholeSeconds(left) +
                                  " s (tap the ring to skip it)");
    }
}

void SandboxAdPanel::Close() {
    // A second call, such as a double tap on the cross, must not report the end again.
    if (closed_) return;
    closed_ = true;
    GetGameObject().GetScene().Destroy(GetGameObject());
    // Runs from a local copy, so the function object stays alive for the whole call whatever
    // happens to the panel meanwhile.
    if (const auto closed = events_.closed) closed();
}

}  // namespace bingo
