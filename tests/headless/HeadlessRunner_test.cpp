/*
 * Plays short scripts and direct calls on a headless runner and checks what the engine received,
 * printed, logged and saved. A test starts a runner, often with a small canvas of boxes on the
 * 1334 x 750 screen, lets the commands run frame by frame, then compares pointer events, frame
 * counts, error text or the preferences file. Probes and frame hooks write into variables of the
 * test, so those must outlive the frames that are played. A script returns 0 when it ends in
 * order, also when the game itself quits, and 2 when a line is refused or fails.
 */
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <streambuf>

#include "runtime/core/Engine.h"
#include "runtime/core/PrefStore.h"
#include "runtime/core/Scene.h"
#include "runtime/sdl/Picture.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/Text.h"
#include "support/HeadlessFixture.h"

namespace headlesstest {
namespace {

using rt::PointerEvent;

// Positions are in canvas units with y counted upwards from the bottom edge, so the top left
// corner of the screen is (0, 750). The frame number lets a test prove that two events did not
// fall into the same frame.
struct SeenPointer {
    uint64_t frame;
    PointerEvent::Type type;
    rt::Vec2 position;
};

// Notes every pointer event as the engine receives it, with its frame.
class RunnerTest : public HeadlessFixture {
  protected:
    // The hook reads the engine's input once a frame and keeps references to the fixture and the
    // engine, so both have to live as long as frames run. It only reads the events and leaves them
    // for the scene.
    void Watch(rt::Engine& engine) {
        engine.AddFrameHook([this, &engine] {
            for (const auto& e : engine.Input().pointer) {
                seen_.push_back({engine.GetClock().FrameCount(), e.type, e.position});
            }
        });
    }
    // The watch is registered before the scene is built, so no pointer event of the run can come
    // before it. The builder is captured by value, but what it captures by reference still belongs
    // to the test.
    rt::HeadlessRunner& StartWithScene(std::function<void(rt::GameObject& canvas)> build) {
        return Start([this, build](rt::Engine& engine) {
            Watch(engine);
            build(MakeCanvas(engine));
        });
    }
    // Keeps growing when one test starts several runners, because each new hook appends to the
    // same vector. A test that counts events per run has to clear it in between.
    std::vector<SeenPointer> seen_;
};

// Records whether the back key was down in each frame it ran.
class BackProbe : public rt::Behaviour {
  public:
    // Borrows the vector of the test and adds one entry for each Update, so the index of an entry
    // is the number of frames the probe ran before it.
    explicit BackProbe(std::vector<bool>& frames) : frames_(frames) {}

  protected:
    void Update() override { frames_.push_back(GetEngine().BackPressedThisFrame()); }

  private:
    std::vector<bool>& frames_;
};

// Notes the quit notification, as the application root does.
class QuitProbe : public rt::Behaviour {
  public:
    explicit QuitProbe(int& quits) : quits_(quits) {}

  protected:
    void OnApplicationQuit() override { ++quits_; }

  private:
    int& quits_;
};

// Accept sits at (50, -25) inside a dialog scaled by 2, so its centre lies (100, -50) from the
// middle of the screen: 667 + 100 = 767 and 375 - 50 = 325. Its tail and its full path must lead
// to the same point, which gives two taps of two events each.
TEST_F(RunnerTest, TapByTailPressesAndReleasesAtTheObjectsCentre) {
    StartWithScene([](rt::GameObject& canvas) {
        rt::GameObject& dialog = AddBox(canvas, "Dialog", {0, 0}, {600, 400});
        dialog.Transform().SetLocalScale({2, 2, 1});  // the centre follows the parents' scale
        rt::GameObject& content = AddBox(dialog, "Content", {0, 0}, {300, 200});
        AddBox(content, "Accept", {50, -25}, {80, 40});
    });
    std::string whyNot;
    ASSERT_TRUE(runner_->Tap("Content/Accept", &whyNot)) << whyNot;
    ASSERT_TRUE(runner_->Tap("Canvas/Dialog/Content/Accept", &whyNot)) << whyNot;

    ASSERT_EQ(seen_.size(), 4u);
    EXPECT_EQ(seen_[0].type, PointerEvent::Type::Down);
    EXPECT_EQ(seen_[1].type, PointerEvent::Type::Up);
    EXPECT_EQ(seen_[1].frame, seen_[0].frame + 1);  // released in the next frame
    for (const auto& e : seen_) {
        EXPECT_FLOAT_EQ(e.position.x, 667 + 100);
        EXPECT_FLOAT_EQ(e.position.y, 375 - 50);
    }
}

// Three scenes with the same button: free, covered and not interactable. A tap that reaches no
// handler is still a played command, so the script ends with 0 in all three and only the click
// count and the log tell them apart.
TEST_F(RunnerTest, TapGoesThroughTheEventSystemSoACoveredOrDisabledButtonDoesNotReact) {
    int clicks = 0;
    rt::Button* button = nullptr;
    rt::GameObject* blocker = nullptr;
    StartWithScene([&](rt::GameObject& canvas) {
        rt::GameObject& ok = AddBox(AddBox(canvas, "Dialog", {0, 0}, {600, 400}), "Ok", {100, 0});
        ok.AddComponent<rt::Image>();
        button = &ok.AddComponent<rt::Button>();
        button->onClick.AddListener([&clicks] { ++clicks; });
        blocker = &AddBox(canvas, "Blocker", {0, 0}, {1334, 750});  // drawn over the dialog
        blocker->AddComponent<rt::Image>();
        // The blocker covers the whole screen and would take the tap if it were active. Switched
        // off it must not count, although it comes later in the drawing order.
        blocker->SetActive(false);
    });
    EXPECT_EQ(RunScript("wait 0.1\ntap Dialog/Ok\n"), 0) << err_;
    EXPECT_EQ(clicks, 1);

    runner_.reset();
    clicks = 0;
    StartWithScene([&](rt::GameObject& canvas) {
        rt::GameObject& ok = AddBox(AddBox(canvas, "Dialog", {0, 0}, {600, 400}), "Ok", {100, 0});
        ok.AddComponent<rt::Image>();
        button = &ok.AddComponent<rt::Button>();
        button->onClick.AddListener([&clicks] { ++clicks; });
        AddBox(canvas, "Blocker", {0, 0}, {1334, 750}).AddComponent<rt::Image>();
    });
    EXPECT_EQ(RunScript("wait 0.1\ntap Ok\n"), 0) << err_;
    EXPECT_EQ(clicks, 0);
    // The log names the object that was really hit, which is how a script's writer learns why a
    // successful tap changed nothing.
    EXPECT_TRUE(Logged("tap Canvas/Dialog/Ok: the pointer lands on Canvas/Blocker"));

    runner_.reset();
    StartWithScene([&](rt::GameObject& canvas) {
        rt::GameObject& ok = AddBox(canvas, "Ok", {100, 0});
        ok.AddComponent<rt::Image>();
        button = &ok.AddComponent<rt::Button>();
        button->onClick.AddListener([&clicks] { ++clicks; });
        button->SetInteractable(false);
    });
    EXPECT_EQ(RunScript("wait 0.1\ntap Ok\n"), 0) << err_;
    EXPECT_EQ(clicks, 0);
}

// Two objects end with "Close", but the one under the inactive Shop does not count, so the name is
// unambiguous and the tap lands at 667 + 300 = 967, the place of the Gate.
TEST_F(RunnerTest, TapMatchesOnlyActiveObjectsAtNameBoundaries) {
    StartWithScene([](rt::GameObject& canvas) {
        AddBox(AddBox(canvas, "Shop", {-300, 0}), "Close", {0, 0});
        AddBox(AddBox(canvas, "Gate", {300, 0}), "Close", {0, 0});
        canvas.Find("Shop")->SetActive(false);
    });
    std::string whyNot;
    EXPECT_TRUE(runner_->Tap("Close", &whyNot)) << whyNot;
    ASSERT_EQ(seen_.size(), 2u);
    EXPECT_FLOAT_EQ(seen_[0].position.x, 667 + 300);
    EXPECT_FALSE(runner_->Tap("lose", &whyNot));  // "lose" is not a whole name
    EXPECT_NE(whyNot.find("no active object has the path \"lose\""), std::string::npos);
}

// Script coordinates run down from the top and engine coordinates up from the bottom, so y becomes
// 750 - y. Each tap gives a press and a release, which puts the presses at the indices 0, 2 and 4.
// The corner 1334 750 shows that the far edges still belong to the screen.
TEST_F(RunnerTest, TapAtTakesScreenPixelsWithYFromTheTop) {
    StartWithScene([](rt::GameObject&) {});
    EXPECT_EQ(RunScript("tap-at 0 0\ntap-at 667 375\ntap-at 1334 750\n"), 0) << err_;
    ASSERT_EQ(seen_.size(), 6u);
    EXPECT_EQ(seen_[0].position, (rt::Vec2{0, 750}));
    EXPECT_EQ(seen_[2].position, (rt::Vec2{667, 375}));
    EXPECT_EQ(seen_[4].position, (rt::Vec2{1334, 0}));
}

TEST_F(RunnerTest, SwipeDragsAFingerOverFramesAndWheelTurnsAtAPoint) {
    std::vector<std::pair<rt::Vec2, rt::Vec2>> wheels;
    rt::HeadlessRunner& runner = StartWithScene([](rt::GameObject&) {});
    runner.GetEngine().AddFrameHook([&wheels, &runner] {
        for (const auto& e : runner.GetEngine().Input().scroll)
            wheels.emplace_back(e.position, e.delta);
    });
    // The swipe runs along y = 375, the middle, where flipping y changes nothing. The wheel's
    // point does show it: 75 from the top is 675 from the bottom.
    EXPECT_EQ(RunScript("swipe 100 375 400 375\nwheel 667 75 -2\n"), 0) << err_;
    ASSERT_EQ(seen_.size(), 2u + rt::HeadlessRunner::kSwipeFrames);
    EXPECT_EQ(seen_.front().type, PointerEvent::Type::Down);
    EXPECT_EQ(seen_.front().position, (rt::Vec2{100, 375}));
    EXPECT_EQ(seen_[1].type, PointerEvent::Type::Move);
    EXPECT_EQ(seen_.back().type, PointerEvent::Type::Up);
    EXPECT_EQ(seen_.back().position, (rt::Vec2{400, 375}));
    // The press, the kSwipeFrames moves and the release each take a frame of their own, so the
    // last event comes kSwipeFrames + 1 frames after the first. Packed into one frame, they would
    // not look like a drag to code that follows a finger.
    EXPECT_EQ(seen_.back().frame - seen_.front().frame, 1u + rt::HeadlessRunner::kSwipeFrames);
    ASSERT_EQ(wheels.size(), 1u);
    EXPECT_EQ(wheels[0].first, (rt::Vec2{667, 675}));
    EXPECT_EQ(wheels[0].second, (rt::Vec2{0, -2}));
}

// One script that must stop with status 2. The line counts from 1 and includes comments and empty
// lines: in "# comment", an empty line and "wait -1" the failing line is 3.
struct BadScript {
    const char* script;
    int line;
    const char* reason;
    bool refused;  // refused as a whole, before its first command ran
};

TEST_F(RunnerTest, ABadLineStopsTheRunWithItsLineNumberAndStatusTwo) {
    // What can be judged from the text alone is refused before anything runs. What depends on the
    // running game fails only when its line is reached: "tap-at 10 -1" is refused at once because
    // no screen has a negative pixel, while "tap-at 2000 10" has to be held against the screen's
    // width.
    const BadScript cases[] = {
        {"wait 1\nfly away\n", 2, "unknown command \"fly\"", true},
        {"# comment\n\nwait -1\n", 3, "wait needs one number", true},
        {"wait 1s\n", 1, "wait needs one number", true},
        {"wait 100000\n", 1, "wait needs one number", true},
        {"tap\n", 1, "tap needs an object path", true},
        {"tap-at 10\n", 1, "tap-at needs two screen coordinates", true},
        {"tap-at 10 -1\n", 1, "tap-at needs two screen coordinates", true},
        {"swipe 1 2 3\n", 1, "swipe needs two screen points", true},
        {"swipe 1 2 3 -4\n", 1, "swipe needs two screen points", true},
        {"wheel 10 10\n", 1, "wheel needs a screen point X Y and the notches", true},
        {"wheel 10 10 up\n", 1, "wheel needs a screen point X Y and the notches", true},
        {"key home 2 3\n", 1, "the keys are: key back", true},
        {"key escape\n", 1, "the keys are: key back", true},
        {"key back 2\n", 1, "the keys are: key back", true},
        {"key backspace 0\n", 1, "the keys are: key back", true},
        {"key backspace 1.5\n", 1, "the keys are: key back", true},
        {"key backspace 1001\n", 1, "the keys are: key back", true},
        {"type\n", 1, "type needs the text", true},
        {"screenshot shot.jpg\n", 1, "ending in .png", true},
        {"dump now\n", 1, "dump takes no arguments", true},
        {"clock\n", 1, "clock needs one number of seconds", true},
        {"clock 4h\n", 1, "clock needs one number of seconds", true},
        {"clock -400000000\n", 1, "at most ten years", true},
        {"wait 0.5\ntap Nowhere\nwait 1\n", 2, "no active object has the path \"Nowhere\"", false},
        {"tap Button\n", 1, "2 active objects end with \"Button\": Canvas/A/Button Canvas/B/Button",
         false},
        {"tap-at 2000 10\n", 1, "outside the 1334 x 750 screen", false},
        {"swipe 10 10 10 900\n", 1, "outside the 1334 x 750 screen", false},
        {"wheel 1400 10 1\n", 1, "outside the 1334 x 750 screen", false},
        {"type hello\n", 1, "no input field has the focus", false},
        {"key backspace\n", 1, "no input field has the focus", false},
    };
    // Each case gets a fresh registry, store and runner, since frame counts and saved files of an
    // earlier case would otherwise spoil the checks of the next.
    for (const BadScript& c : cases) {
        SCOPED_TRACE(c.script);
        rt::Registry::Global().Reset();
        rt::Prefs().Open(PrefsFile());
        // Removed after opening, so that a file found at the end can only have been written by
        // this case's quit.
        std::filesystem::remove(PrefsFile());
        StartWithScene([](rt::GameObject& canvas) {
            AddBox(AddBox(canvas, "A", {-200, 0}), "Button", {0, 0});
            AddBox(AddBox(canvas, "B", {200, 0}), "Button", {0, 0});
        });
        EXPECT_EQ(RunScript(c.script), 2);
        // A find that may only match at position 0 is a test for the beginning: the message has to
        // open with the file name and line, not just contain them.
        EXPECT_EQ(err_.rfind("script.txt:" + std::to_string(c.line) + ": ", 0), 0u) << err_;
        EXPECT_NE(err_.find(c.reason), std::string::npos) << err_;
        // Nothing after the failing line runs (the longest wait before one is 0.5 s).
        EXPECT_LE(runner_->GetEngine().GetClock().FrameCount(), c.refused ? 0u : 30u);
        // A script that was played ends with the orderly quit (the store is saved) even when a
        // line fails; a refused one changes nothing.
        EXPECT_EQ(std::filesystem::exists(PrefsFile()), !c.refused);
        // The old runner goes before the loop resets the global registry and store for the next
        // case, so no engine is alive while they change under it.
        runner_.reset();
        seen_.clear();
    }
}

TEST_F(RunnerTest, AHugeLineIsCutInTheMessageNotEchoedWhole) {
    // Four MiB of one letter, once as an unknown command, once as an object path and once as a
    // file name, because each of these puts the script's own text into its message.
    const std::string huge(4 * 1024 * 1024, 'x');
    const std::string cases[] = {huge, "tap " + huge, "screenshot " + huge + ".png"};
    for (const std::string& line : cases) {
        SCOPED_TRACE(line.substr(0, 12));
        rt::Registry::Global().Reset();
        rt::Prefs().Open(PrefsFile());
        StartWithScene([](rt::GameObject&) {});
        EXPECT_EQ(RunScript(line + "\n"), 2);
        // The 100 bytes on top leave room for what surrounds the message, such as the script's
        // name and line number. The failure text is cut as well, or a failing test would print
        // megabytes.
        EXPECT_LT(err_.size(), rt::kMostScriptMessageBytes + 100) << err_.substr(0, 300);
        EXPECT_NE(err_.find("xxx... ("), std::string::npos) << err_.substr(0, 300);
        EXPECT_NE(err_.find(" bytes in all)"), std::string::npos) << err_.substr(0, 300);
        runner_.reset();
    }
}

// The runner steps at 60 frames a second: 60 frames for one second, 15 for a quarter and none for
// 0 make 75 frames and 1.25 seconds of game time.
TEST_F(RunnerTest, WaitRunsWholeFramesOfGameTime) {
    Start();
    EXPECT_EQ(RunScript("wait 1\nwait 0.25\nwait 0\n"), 0) << err_;
    const rt::Clock& clock = runner_->GetEngine().GetClock();
    EXPECT_EQ(clock.FrameCount(), 75u);
    EXPECT_NEAR(clock.Time(), 1.25, 1e-9);
}

// The wall clock moves by 2 + 14400 - 86400.5 = -71998.5 seconds, while game time shows only the 2
// seconds waited. The offset from UTC stays as it was, so a clock command is a change of time and
// not of time zone.
TEST_F(RunnerTest, TheDevicesClockMovesWithGameTimeAndWithTheClockCommand) {
    Start();
    const rt::Clock& clock = runner_->GetEngine().GetClock();
    const rt::WallTime start = clock.LocalNow();
    EXPECT_EQ(RunScript("wait 2\nclock 14400\nclock -86400.5\n"), 0) << err_;
    const int64_t moved = clock.LocalNow().unixMicros - start.unixMicros;
    EXPECT_NEAR(static_cast<double>(moved) / 1e6, 2 + 14400 - 86400.5, 1e-3);
    EXPECT_EQ(clock.LocalNow().utcOffsetSeconds, start.utcOffsetSeconds);
    EXPECT_NEAR(clock.Time(), 2, 1e-9);
}

TEST_F(RunnerTest, CommentsAndLinesOfAnyWhitespaceAreSkipped) {
    Start();
    // Form feeds and vertical tabs once passed for a command of no words.
    EXPECT_EQ(RunScript("\f\v\n  # a note\n\t\r\nwait\f0.5\n"), 0) << err_;
    EXPECT_EQ(runner_->GetEngine().GetClock().FrameCount(), 30u);
}

// At 60 frames a second 0.05 seconds are 3 frames, and the key takes one more: three times false,
// once true, three times false. A key held longer would show a second true, and one that took no
// frame would leave six entries.
TEST_F(RunnerTest, BackKeyIsDownForExactlyOneFrame) {
    std::vector<bool> frames;
    Start([&frames](rt::Engine& engine) {
        engine.GetScene().CreateObject("Probe").AddComponent<BackProbe>(frames);
    });
    EXPECT_EQ(RunScript("wait 0.05\nkey back\nwait 0.05\n"), 0) << err_;
    EXPECT_EQ(frames, (std::vector<bool>{false, false, false, true, false, false, false}));
}

// The text goes from "Bingo Queen" to "Bingo " after five backspaces, then "Bingo Déuber". Home
// and delete take the B, and six steps left from the end stop before the D, where the L goes in.
// The é is two bytes in UTF-8 but a single step of the caret, so counting bytes would put the L
// after the D.
TEST_F(RunnerTest, TypeAndTheEditKeysReachTheFocusedFieldAsAKeyboardWould) {
    rt::InputField* field = nullptr;
    StartWithScene([&field](rt::GameObject& canvas) {
        rt::GameObject& box = AddBox(canvas, "Field", {0, 0}, {300, 60});
        box.AddComponent<rt::Image>();
        field = &box.AddComponent<rt::InputField>();
        field->SetTextComponent(&AddBox(box, "Text", {0, 0}, {280, 50}).AddComponent<rt::Text>());
    });
    std::vector<std::string> ends;
    // Added before the script, so the list proves that enter reports the end of the edit exactly
    // once, with the final text.
    field->onEndEdit.AddListener([&ends](const std::string& text) { ends.push_back(text); });
    EXPECT_EQ(RunScript("tap Field\n"
                        "type  Bingo Queen  \n"
                        "key backspace 5\n"
                        "type D\xc3\xa9uber\n"
                        "key home\n"
                        "key delete\n"
                        "key end\n"
                        "key left 6\n"
                        "type L\n"
                        "key enter\n"),
              0)
        << err_;
    EXPECT_EQ(field->GetText(), "ingo LD\xc3\xa9uber")
        << "spaces inside a line are typed, not those at its ends";
    EXPECT_FALSE(field->IsFocused()) << "enter ends the edit";
    EXPECT_EQ(ends, std::vector<std::string>{"ingo LD\xc3\xa9uber"});
}

TEST_F(RunnerTest, DumpPrintsTheGameStateAndThePreferencesAsJsonLines) {
    // The second function supplies the game's part of the dump. The runner adds "tappable" to it,
    // an empty array here because the scene has no buttons.
    Start([](rt::Engine&) { rt::Prefs().SetInt("isAcceptPrivateKey", 1); },
          [] {
              return nlohmann::json{{"panels", {"Lobby"}}};
          });
    EXPECT_EQ(RunScript("dump\ndump-prefs\n"), 0) << err_;
    std::istringstream lines(out_);
    std::string dump, prefs, extra;
    std::getline(lines, dump);
    std::getline(lines, prefs);
    EXPECT_FALSE(std::getline(lines, extra));
    EXPECT_EQ(nlohmann::json::parse(dump),
              (nlohmann::json{{"panels", {"Lobby"}}, {"tappable", nlohmann::json::array()}}));
    EXPECT_EQ(nlohmann::json::parse(prefs)["isAcceptPrivateKey"], 1);
}

// Five objects, each but the first missing one condition: Locked is not interactable, Hidden is
// inactive, Picture has no button, and Covered lies under a picture that its own panel draws
// later. Only Play would react to a tap.
TEST_F(RunnerTest, TheDumpNamesWhatATapWouldClickNow) {
    StartWithScene([](rt::GameObject& canvas) {
        auto button = [&canvas](const char* name, rt::Vec2 at) -> rt::Button& {
            rt::GameObject& box = AddBox(canvas, name, at);
            box.AddComponent<rt::Image>();
            return box.AddComponent<rt::Button>();
        };
        button("Play", {-400, 0});
        button("Locked", {-200, 0}).SetInteractable(false);
        button("Hidden", {0, 0}).GetGameObject().SetActive(false);
        AddBox(canvas, "Picture", {200, 0}).AddComponent<rt::Image>();
        // A button inside a panel whose cover lies over it.
        rt::GameObject& panel = AddBox(canvas, "Panel", {400, 0}, {300, 300});
        rt::GameObject& covered = AddBox(panel, "Covered", {0, 0});
        covered.AddComponent<rt::Image>();
        covered.AddComponent<rt::Button>();
        AddBox(panel, "Cover", {0, 0}, {300, 300}).AddComponent<rt::Image>();
    });
    runner_->Step();
    EXPECT_EQ(runner_->Dump()["tappable"], (nlohmann::json{"Canvas/Play"}));
}

// Plays one line each time the reader asks for more, noting first what the run has printed
// so far: a live script must carry out a line before it reads the next.
class LineByLine : public std::streambuf {
  public:
    // The stream is borrowed and read each time a line is asked for, so it has to be declared
    // before this buffer and be the same one the run prints to.
    LineByLine(std::vector<std::string> lines, const std::ostringstream& out)
        : lines_(std::move(lines)), out_(out) {}
    // Has one entry for each line handed out. Asking again at the end of the input adds none, so
    // its size equals the number of lines.
    std::vector<std::string> printedBeforeLine;  // what was printed when line i was asked for

  protected:
    // Called by the stream when its buffer is used up, that is, when the reader wants the next
    // line. A reader that looked ahead would come here too early, and the text noted would lack
    // the output of the line before.
    int_type underflow() override {
        if (next_ == lines_.size()) return traits_type::eof();
        printedBeforeLine.push_back(out_.str());
        // The line is kept in a member because the stream reads straight from its memory until the
        // next call. The line break ends the reader's line without making it ask for more input.
        current_ = lines_[next_++] + "\n";
        setg(current_.data(), current_.data(), current_.data() + current_.size());
        return traits_type::to_int_type(current_.front());
    }

  private:
    std::vector<std::string> lines_;
    const std::ostringstream& out_;
    size_t next_ = 0;
    std::string current_;
};

TEST_F(RunnerTest, ALiveScriptCarriesOutEachLineBeforeItReadsTheNext) {
    int frames = 0;
    Start([&frames](rt::Engine& engine) { engine.AddFrameHook([&frames] { ++frames; }); },
          [&frames] {
              return nlohmann::json{{"frames", frames}};
          });
    std::ostringstream out, err;
    LineByLine feed({"dump", "wait 0.5", "# a note", "dump"}, out);
    std::istream script(&feed);
    EXPECT_EQ(runner_->RunLiveScript(script, "<stdin>", out, err), 0) << err.str();
    ASSERT_EQ(feed.printedBeforeLine.size(), 4u);
    EXPECT_EQ(feed.printedBeforeLine[0], "");
    // The first dump had already been printed when the second line was asked for, and it shows 0
    // frames, so a dump takes no game time. The later one shows the 30 frames of the half second.
    EXPECT_NE(feed.printedBeforeLine[1].find("\"frames\":0"), std::string::npos)
        << feed.printedBeforeLine[1];
    EXPECT_NE(out.str().find("\"frames\":30"), std::string::npos) << out.str();
    EXPECT_TRUE(std::filesystem::exists(PrefsFile())) << "the end of the input is an orderly quit";
}

// Unlike a script from a file, a live one cannot be checked as a whole first. The half second
// before the bad line is therefore played, 30 frames, and the quit still saves the store.
TEST_F(RunnerTest, ABadLineOfALiveScriptStopsTheRunAfterWhatWasPlayed) {
    Start();
    std::istringstream script("wait 0.5\nfly away\nwait 1\n");
    std::ostringstream out, err;
    EXPECT_EQ(runner_->RunLiveScript(script, "<stdin>", out, err), 2);
    EXPECT_EQ(err.str().rfind("<stdin>:2: unknown command \"fly\"", 0), 0u) << err.str();
    EXPECT_EQ(runner_->GetEngine().GetClock().FrameCount(), 30u);
    EXPECT_TRUE(std::filesystem::exists(PrefsFile()));
}

TEST_F(RunnerTest, TheGamesOwnQuitEndsTheRunInOrder) {
    // A close button that quits the game, as the welcome gate's does; it quits on the tap's
    // release, and nothing of the script after it plays.
    for (const bool live : {false, true}) {
        SCOPED_TRACE(live ? "live" : "from a file");
        int quits = 0;
        StartWithScene([&quits](rt::GameObject& canvas) {
            rt::GameObject& close = AddBox(canvas, "Close", {0, 0});
            close.AddComponent<rt::Image>();
            close.AddComponent<QuitProbe>(quits);
            rt::Button& button = close.AddComponent<rt::Button>();
            button.onClick.AddListener([&button] { button.GetEngine().RequestQuit(); });
        });
        // Emptied so that the message of the first pass cannot satisfy the check of the second.
        log_.clear();
        const uint64_t framesBefore = runner_->GetEngine().GetClock().FrameCount();
        std::istringstream script("wait 0.1\ntap Close\nwait 5\ndump\n");
        std::ostringstream out, err;
        const int status = live ? runner_->RunLiveScript(script, "<stdin>", out, err)
                                : runner_->RunScript(script, "script.txt", out, err);
        EXPECT_EQ(status, 0) << err.str();
        // Six frames for the wait, one for the press and one for the release that quits. The 300
        // frames of "wait 5" are missing, and so is the dump's output.
        EXPECT_EQ(runner_->GetEngine().GetClock().FrameCount() - framesBefore, 8u);
        EXPECT_TRUE(out.str().empty()) << out.str();
        EXPECT_EQ(quits, 1);
        EXPECT_TRUE(Logged(":2: the game quit; the script ends here"));
        // Destroyed inside the loop, while the counter that the probe refers to still exists.
        runner_.reset();
    }
}

TEST_F(RunnerTest, TheEndOfTheScriptIsAnOrderlyQuit) {
    int quits = 0;
    Start([&quits](rt::Engine& engine) {
        engine.GetScene().CreateObject("ClientAPP").AddComponent<QuitProbe>(quits);
        // The value is set during the quit itself, so it reaches the file only if the store is
        // saved after the handlers have run.
        engine.AddQuitHandler([] { rt::Prefs().SetString("savedAtQuit", "yes"); });
    });
    EXPECT_EQ(RunScript("wait 0.1\n"), 0) << err_;
    EXPECT_EQ(quits, 1);
    runner_->Shutdown();  // a second quit does nothing more
    EXPECT_EQ(quits, 1);

    // A second store reads the file afresh, since the global one would also answer from memory.
    rt::PrefStore reread;
    ASSERT_TRUE(reread.Open(PrefsFile()));
    EXPECT_EQ(reread.GetString("savedAtQuit"), "yes");
}

TEST_F(RunnerTest, ScreenshotWritesTheWholeScreenAsAPng) {
    StartWithScene([](rt::GameObject& canvas) {
        // A red box 200 x 100 whose lower-left corner is 100 above and right of the centre.
        AddBox(canvas, "Box", {200, 100}, {200, 100})
            .AddComponent<rt::Image>()
            .SetColor(rt::Color::Red());
    });
    // The test does not create these folders, so the screenshot command has to.
    const auto file = dir_ / "shots" / "first" / "start.png";
    EXPECT_EQ(RunScript("wait 0.1\nscreenshot " + file.string() + "\n"), 0) << err_;
    const auto picture = rt::ReadPicture(file);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 1334);
    EXPECT_EQ(picture->height, 750);
    EXPECT_EQ(picture->At(667, 375), rt::Color::Black());
    EXPECT_EQ(picture->At(667 + 200, 375 - 100), rt::Color::Red());  // y grows downwards
    // The mirror image of the red point about the middle row. It would be red instead of black if
    // the rows were written upside down.
    EXPECT_EQ(picture->At(667 + 200, 375 + 100), rt::Color::Black());
}

TEST_F(RunnerTest, AScreenshotThatCannotBeWrittenFailsTheScript) {
    Start();
    // With an ordinary file in the place of the folder, the path cannot be created on any
    // platform, whatever rights the test runs with.
    WriteFile(dir_ / "taken", "a file where a folder should be");
    EXPECT_EQ(RunScript("screenshot " + (dir_ / "taken" / "x.png").string() + "\n"), 2);
    EXPECT_NE(err_.find("script.txt:1: the screenshot"), std::string::npos) << err_;
}

}  // namespace
}  // namespace headlesstest
