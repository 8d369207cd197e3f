/*
 * Builds three modal dialogs from the same parts: a root with a dark backdrop, a bannered card,
 * text lines and two buttons. Each Show function returns as soon as the dialog is built, and the
 * result arrives later through the callback. Once wraps that callback so that the buttons of a
 * dialog share a single answer, and whichever is used first also removes the dialog. If there is
 * no canvas, the function returns false and the callback is never run.
 */
#include "shell/sandbox/SandboxDialogs.h"

#include <memory>

#include "BuildSettings.h"
#include "platform/sandbox/SandboxDropTarget.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/ui/InputField.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"
#include "shell/startup/UiKit.h"

namespace bingo {
namespace {

using namespace uikit;

// Hazard yellow and black: the colours of a test rig, not of the game.
constexpr unsigned kSandboxYellow = 0xffd23f;
constexpr unsigned kSandboxInk = 0x1d1630;

// The dialog's root over everything else, with a backdrop that takes every touch.
rt::GameObject* DialogRoot(const char* name) {
    rt::GameObject* parent = UIManager::Instance().CanvasTransformFix();
    if (!parent) return nullptr;
    rt::GameObject& root = Stretched(*parent, name);
    Fill(Stretched(root, "Backdrop"), rt::Color{0, 0, 0, 0.7f});
    return &root;
}

// The card with its "SANDBOX" banner across the top.
rt::GameObject& Card(rt::GameObject& root, const std::string& banner) {
    // The banner lies flush with the card's top edge: the card reaches 460 / 2 = 230 above its
    // centre, and the 64 high stripe centred at 198 ends at 198 + 32 = 230.
    rt::GameObject& card = Centered(root, "Content", {760, 460});
    Picture(card, "UI/Common/panel_frame");
    rt::GameObject& stripe = Centered(card, "Banner", {760, 64}, {0, 198});
    Fill(stripe, Hex(kSandboxYellow));
    Caption(Stretched(stripe, "Label"), banner, 30, Hex(kSandboxInk));
    return card;
}

// Adds centred text at y from the card's middle, up positive. The 680 width leaves 40 free on both
// sides of the 760 card; longer text wraps, so a text of several lines needs a larger height than
// the default.
rt::Text& Line(rt::GameObject& card, const std::string& name, const std::string& text, int fontSize,
               float y, rt::Color color = rt::Color::White(), float height = 50) {
    rt::Text& line = Caption(Centered(card, name, {680, height}, {0, y}), text, fontSize, color,
                             rt::TextAnchor::MiddleCenter, kBodyFont);
    line.SetHorizontalOverflow(rt::HorizontalWrapMode::Wrap);
    return line;
}

// Runs the answer once and removes the dialog.
template <class Answer>
std::shared_ptr<Answer> Once(rt::GameObject& root, Answer answer) {
    // Shared ownership matters here: the listeners copy the pointer, not the function, so all of
    // them see the same spent or unspent answer.
    return std::make_shared<Answer>(
        [handle = root.Handle(), answer = std::move(answer)](auto... result) mutable {
            // If the dialog has already been removed in some other way, the call does nothing and
            // the answer stays unrun.
            if (rt::GameObject* live = handle.Get()) {
                live->GetScene().Destroy(*live);
                // The exchange empties the stored answer before running it, so a second call finds
                // nothing to run, even one made from inside the answer.
                if (answer) std::exchange(answer, nullptr)(result...);
            }
        });
}

void PlayClick() {
    // Sound is optional: without a sound manager the buttons still work silently.
    if (SoundManager* sound = SoundManager::Instance()) sound->TryPlayClickEffect();
}

}  // namespace

bool SandboxDialogs::ShowPurchase(const std::string& productId, const std::string& price,
                                  std::function<void(bool)> answer) {
    rt::GameObject* root = DialogRoot(kPurchaseName);
    if (!root) return false;
    rt::GameObject& card = Card(*root, "SANDBOX STORE - TEST PURCHASE");
    // Shortens the title to the part after the app id. With the app id "a.b", "a.b.chips" is shown
    // as "chips", while "x.chips" is shown whole, because the prefix counts only at the very
    // start.
    const std::string prefix = std::string(settings::kAppId) + ".";
    const std::string product =
        productId.rfind(prefix, 0) == 0 ? productId.substr(prefix.size()) : productId;
    Line(card, "Product", product, 44, 110);
    Line(card, "ProductId", productId, 20, 66, Hex(0xc9bfe8));
    Line(card, "Price", price, 56, 4, Hex(kSandboxYellow));
    Line(card, "Note", "No money is charged: this sheet stands in for the phone's store.", 22, -62,
         Hex(0xe9e0ff));

    // Once tests the answer for emptiness and resets it to nullptr, so it is given a std::function
    // and not a bare lambda.
    auto finish = Once(*root, std::function<void(bool)>(std::move(answer)));
    Button(card, "Buy", {260, 84}, {-150, -158}, "UI/Common/button_primary", "Buy", 34)
        .onClick.AddListener([finish] {
            PlayClick();
            (*finish)(true);
        });
    Button(card, "Cancel", {260, 84}, {150, -158}, "UI/Common/button_secondary", "Cancel", 34)
        .onClick.AddListener([finish] {
            PlayClick();
            (*finish)(false);
        });
    return true;
}

bool SandboxDialogs::ShowPhotoPicker(
    int32_t type, std::function<void(std::optional<std::filesystem::path>)> answer) {
    rt::GameObject* root = DialogRoot(kPhotoName);
    if (!root) return false;
    // The type changes only the banner; any value other than 1 is titled as the gallery.
    rt::GameObject& card = Card(*root, type == 1 ? "SANDBOX CAMERA" : "SANDBOX GALLERY");
    Line(card, "Hint", "Drop a PNG or JPEG picture on the window, or type its path:", 26, 104,
         rt::Color::White(), 90);

    rt::GameObject& box = Centered(card, "Path", {640, 64}, {0, 16});
    Fill(box, Hex(0xffffff, 0.92f));
    rt::Text& typed = Caption(Centered(box, "Text", {610, 56}), "", 24, Hex(kSandboxInk),
                              rt::TextAnchor::MiddleLeft, kBodyFont);
    rt::Text& hint = Caption(Centered(box, "Placeholder", {610, 56}), "/path/to/picture.png", 24,
                             Hex(0x8a82a6), rt::TextAnchor::MiddleLeft, kBodyFont);
    rt::InputField& field = box.AddComponent<rt::InputField>();
    // The field shows its content through these two texts, which overlap in the same box: the
    // typed path, and the hint for while it is empty.
    field.SetTextComponent(&typed);
    field.SetPlaceholder(&hint);

    using Answer = std::function<void(std::optional<std::filesystem::path>)>;
    // Shared by the drop target and both buttons, so a file dropped first makes later taps
    // harmless.
    auto finish = Once(*root, Answer(std::move(answer)));
    // A dropped file is the player's choice at once.
    root->AddComponent<SandboxDropTarget>().onDrop = [finish](const std::string& file) {
        (*finish)(std::filesystem::path(file));
    };
    const rt::Ref<rt::InputField> path(&field);
    Button(card, "Use", {260, 84}, {-150, -158}, "UI/Common/button_primary", "Use picture", 30)
        .onClick.AddListener([finish, path] {
            PlayClick();
            const rt::InputField* live = path.Get();
            // An empty field leaves the dialog open with its answer unspent, so the player can
            // still type, drop a file or cancel. Other text is passed on as typed, without looking
            // at the disk.
            if (!live || live->GetText().empty()) return;
            (*finish)(std::filesystem::path(live->GetText()));
        });
    Button(card, "Cancel", {260, 84}, {150, -158}, "UI/Common/button_secondary", "Cancel", 30)
        .onClick.AddListener([finish] {
            // Cancelling still answers, with nullopt, so the caller is not left waiting.
            PlayClick();
            (*finish)(std::nullopt);
        });
    return true;
}

bool SandboxDialogs::ShowConsent(std::function<void(bool)> answer) {
    rt::GameObject* root = DialogRoot(kConsentName);
    if (!root) return false;
    rt::GameObject& card = Card(*root, "SANDBOX AD NETWORK - CONSENT");
    Line(card, "Question", "May this test network show you ads?", 34, 104);
    Line(card, "Note",
         "It asks as a real network asks players in Europe. Without consent the game shows no "
         "ads. The answer is kept.",
         24, 14, Hex(0xe9e0ff), 100);

    // The choice is only passed on as a bool; nothing is stored here, so keeping it is up to the
    // receiver of the answer.
    auto finish = Once(*root, std::function<void(bool)>(std::move(answer)));
    Button(card, "Consent", {260, 84}, {-150, -158}, "UI/Common/button_primary", "Consent", 34)
        .onClick.AddListener([finish] {
            PlayClick();
            (*finish)(true);
        });
    Button(card, "Refuse", {260, 84}, {150, -158}, "UI/Common/button_secondary", "Do not consent",
           30)
        .onClick.AddListener([finish] {
            PlayClick();
            (*finish)(false);
        });
    return true;
}

}  // namespace bingo
