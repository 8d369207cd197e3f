/*
 * Mirrors the engine log into one text element. An observer registered in Awake tags each message
 * by level and passes it to a short queue, which is drawn again when a line arrives while the
 * object is active and whenever the object is enabled. The builder function creates the object
 * with its dark panel and its text.
 */
#include "shell/startup/DebugLogConsole.h"

#include "runtime/core/GameObject.h"
#include "runtime/core/Log.h"
#include "shell/startup/UiKit.h"

namespace bingo {

void DebugLogConsole::Awake() {
    // The console keeps collecting while hidden, so opening it shows what happened before.
    observer_ = rt::Log::AddObserver([this](rt::LogLevel level, std::string_view message) {
        const char* tag = level == rt::LogLevel::Error     ? "<color=#ff6b6b>E</color> "
                          : level == rt::LogLevel::Warning ? "<color=#ffd166>W</color> "
                                                           : "I ";
        Add(tag + std::string(message));
    });
}

void DebugLogConsole::OnDestroy() {
    // The observer captured this component, so it must go when the component does; a later log
    // line would otherwise call into a dead object.
    rt::Log::RemoveObserver(observer_);
}

void DebugLogConsole::Add(std::string line) {
    // With 24 lines held, the 25th goes in at the back and pushes out the first.
    lines_.push_back(std::move(line));
    while (lines_.size() > kMaxLines) lines_.pop_front();
    // Showing a line may itself log (a missing font): that line waits for the next refresh.
    if (refreshing_ || !GetGameObject().ActiveInHierarchy()) return;
    refreshing_ = true;
    Refresh();
    refreshing_ = false;
}

void DebugLogConsole::Refresh() {
    rt::Text* text = uiText.Get();
    if (!text) return;
    std::string all;
    // The lines are joined before SetText is called, so a line logged from inside it cannot change
    // the queue during this loop.
    for (const auto& line : lines_) all += line + "\n";
    text->SetText(all);
}

rt::GameObject& BuildDebugLogConsole(rt::GameObject& parent) {
    rt::GameObject& console = uikit::Stretched(parent, "DebugLogCanvas");
    uikit::Fill(console, rt::Color{0.02f, 0.02f, 0.06f, 0.85f});
    rt::GameObject& body = uikit::Stretched(console, "Lines");
    body.Transform().SetSizeDelta({-40, -40});
    rt::Text& text = uikit::Caption(body, "", 16, rt::Color::White(), rt::TextAnchor::LowerLeft,
                                    uikit::kBodyFont);
    text.SetHorizontalOverflow(rt::HorizontalWrapMode::Wrap);
    DebugLogConsole& component = console.AddComponent<DebugLogConsole>();
    // A Refresh that runs before this reference is set finds no text and returns.
    component.uiText = rt::Ref<rt::Text>(&text);
    return console;
}

}  // namespace bingo
