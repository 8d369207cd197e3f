/*
 * Builds the loading screen and the welcome gate as object trees in code and registers each
 * builder under a resource path. The builders create the pictures, texts and buttons first, then
 * attach the animations and the controlling component. For the loading screen they also fill in
 * the references through which LoadingPanel reaches its parts. Registration only stores the
 * functions; the trees are made when a template is used.
 */
#include "shell/startup/StartupTemplates.h"

#include <array>

#include "BuildSettings.h"
#include "runtime/core/Animator.h"
#include "runtime/core/Templates.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/CanvasGroup.h"
#include "shell/startup/LC_LoadingAnim.h"
#include "shell/startup/LoadingAnimations.h"
#include "shell/startup/LoadingPanel.h"
#include "shell/startup/UiKit.h"
#include "shell/startup/WelcomeUICtrl.h"
#include "shell/widgets/PointController.h"

namespace bingo {
namespace {

using namespace uikit;

// The column colours of the called-number board: B red, I yellow, N green, G blue, O magenta.
constexpr std::array<unsigned, 5> kColumnColours{0xe8343c, 0xf4b400, 0x2fb24c, 0x2f7de1, 0xc43bb4};

void BuildLoadingPanel(rt::GameObject& root) {
    root.Transform().StretchToParent();
    root.AddComponent<rt::CanvasGroup>();
    Picture(Stretched(root, "Background"), "UI/Loading/background");

    // The logo: five balls on a ribbon, each with its column letter; the intro grows it in.
    rt::GameObject& logo = Centered(root, "Logo", {800, 320}, {0, 120});
    Picture(logo, "UI/Loading/logo");
    // The centres mirror each other around x = 0 and rise from 10 at the ends to 42 in the middle,
    // following the ribbon in the picture. Replacing the picture means adjusting them.
    constexpr std::array<rt::Vec2, 5> ballCentres{rt::Vec2{-272, 10}, rt::Vec2{-136, 32},
                                                  rt::Vec2{0, 42}, rt::Vec2{136, 32},
                                                  rt::Vec2{272, 10}};
    constexpr std::array<const char*, 5> letters{"B", "I", "N", "G", "O"};
    // Letters, centres and column colours share one index, so the three arrays must keep the same
    // order and length. The letters are children of the logo, so the intro scales and fades them
    // with it.
    for (size_t i = 0; i < letters.size(); ++i) {
        rt::GameObject& letter =
            Centered(logo, std::string("Letter_") + letters[i], {72, 72}, ballCentres[i]);
        Caption(letter, letters[i], 52, Hex(kColumnColours[i]));
    }
    Caption(Centered(logo, "Title", {520, 60}, {0, -76}), settings::kProductName, 40);
    // The relay is made before the animator, since AddIntroAnimator needs it to forward its event.
    LC_LoadingAnim& intro = logo.AddComponent<LC_LoadingAnim>();

    // Progress: a bar with the percentage on it and the animated caption below.
    rt::GameObject& bar = Centered(root, "ProcessBar", {700, 40}, {0, -170});
    Picture(bar, "UI/Loading/progress_bar_bg");
    rt::GameObject& fill = Stretched(bar, "Fill");
    rt::Image& fillImage = Picture(fill, "UI/Loading/progress_bar_fill");
    // A filled image is revealed by its fill amount, so LoadingPanel can pass its 0..1 value
    // straight on without resizing anything.
    fillImage.SetType(rt::Image::Type::Filled);
    fillImage.SetFillMethod(rt::Image::FillMethod::Horizontal);
    fillImage.SetFillAmount(0);
    rt::Text& process = Caption(Stretched(bar, "ProcessText"), "", 26, rt::Color::White(),
                                rt::TextAnchor::MiddleCenter, kBodyFont);

    // The label and the dots share this parent, so LoadingPanel shows or hides them together
    // through one handle.
    rt::GameObject& caption = Centered(root, "LoadingText", {400, 50}, {0, -232});
    Caption(Centered(caption, "Label", {200, 50}, {-20, 0}), "Loading", 30, Hex(0xffe9a8),
            rt::TextAnchor::MiddleRight, kBodyFont);
    PointController& dots = caption.AddComponent<PointController>();
    for (int i = 0; i < 3; ++i) {
        // The dots stand 22 apart, at x = 96, 118 and 140, to the right of the label. They are
        // handed to the PointController from left to right.
        rt::GameObject& dot = Centered(caption, "Dot" + std::to_string(i), {16, 16},
                                       {static_cast<float>(96 + 22 * i), -8});
        Picture(dot, "UI/Loading/loading_dot");
        dots.ImageSource.push_back(dot.Handle());
    }

    // The rocket waits off screen until its fly-in is played; it skims over the bar.
    rt::GameObject& rocket = Centered(root, "Rocket", {240, 120}, {-900, -108});
    Picture(rocket, "UI/Loading/rocket");
    LC_LoadingAnim& rocketEvents = rocket.AddComponent<LC_LoadingAnim>();

    LoadingPanel& panel = root.AddComponent<LoadingPanel>();
    // LoadingPanel's Awake hooks its step handler to these two relays, so both must be set before
    // it runs. With one missing its step would never arrive, and the lobby would not open.
    panel.m_AnimBeforeLoading = rt::Ref<LC_LoadingAnim>(&intro);
    panel.m_RocketAnim = rt::Ref<LC_LoadingAnim>(&rocketEvents);
    // The rocket already has its place here, as AddRocketAnimator reads the position for the
    // clip's first key.
    panel.anim_rocket = rt::Ref<rt::Animator>(&AddRocketAnimator(rocket, rocketEvents));
    // The panel keeps no reference to this animator: the intro plays by itself and reports back
    // only through its event.
    AddIntroAnimator(logo, intro);
    panel.uiTransAnim_LoadingText = caption.Handle();
    panel.uiTextProcess = rt::Ref<rt::Text>(&process);
    panel.uiImgProcessBar = rt::Ref<rt::Image>(&fillImage);
}

void BuildWelcomeGate(rt::GameObject& root) {
    root.Transform().StretchToParent();
    // The dimmed backdrop takes every touch that misses the card.
    Fill(Stretched(root, "Backdrop"), rt::Color{0, 0, 0, 0.6f});

    // The card is a separate child, so its entry animation scales and fades the card alone while
    // the backdrop keeps its full size.
    rt::GameObject& content = Centered(root, "Content", {760, 520});
    Picture(content, "UI/Welcome/panel");
    Caption(Centered(content, "Title", {600, 80}, {0, 198}), "Welcome!", 48);
    rt::Text& body =
        Caption(Centered(content, "Body", {640, 130}, {0, 62}),
                "Thank you for playing! Before the first round, please read our Terms of Service "
                "and Privacy Policy. By tapping Accept you agree to both.",
                24, Hex(0xe9e0ff), rt::TextAnchor::MiddleCenter, kBodyFont);
    // The text is far longer than the 640 wide box, so it has to wrap.
    body.SetHorizontalOverflow(rt::HorizontalWrapMode::Wrap);
    Button(content, "Terms", {220, 60}, {-130, -46}, "UI/Welcome/button_link", "Terms of Service",
           20);
    // This child's name is lower case, unlike its neighbours; a lookup by name has to match it
    // exactly.
    Button(content, "privacy", {220, 60}, {130, -46}, "UI/Welcome/button_link", "Privacy Policy",
           20);
    Button(content, "Accept", {300, 90}, {0, -160}, "UI/Welcome/button_accept", "Accept", 34);
    // The picture alone marks this button, hence the empty label. Its edges reach 338 + 35 = 373
    // and 218 + 35 = 253, just inside the card's corner at 380 and 260.
    Button(content, "Close", {70, 70}, {338, 218}, "UI/Welcome/button_close", "", 0);
    AddWelcomeContentAnimation(content);

    root.AddComponent<WelcomeUICtrl>();
}

}  // namespace

void RegisterStartupTemplates(rt::Templates& templates) {
    templates.Register("Prefabs/LoadingPanel", "LoadingPanel", BuildLoadingPanel);
    // The path comes from the controller's own constant, so the key has a single definition.
    templates.Register(WelcomeUICtrl::resPath, "WelcomeUI", BuildWelcomeGate);
}

}  // namespace bingo
