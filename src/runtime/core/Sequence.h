// Sequences: tweens, pauses and callbacks laid out on one timeline that plays as a single
// tween. A sequence owns the tweens put in it (they stop running on their own and follow the
// sequence's clock); each nested tween captures its start value when the timeline reaches it.
// The layout and the settings lock once the sequence has started.
//
//   rt::CreateSequence(owner)
//       .Append(fadeIn)                    // 0.0 .. 1.3
//       .Join(rt::DOScale(tr, 1.1f, 0.4f)) // 0.0 .. 0.4, beside the previous one
//       .AppendInterval(0.7f)              // 1.3 .. 2.0
//       .Append(fadeOut)                   // 2.0 .. 2.6
//       .AppendCallback([] { /* at 2.6 */ })
//       .OnComplete(done);
#pragma once

#include <functional>
#include <memory>

#include "runtime/core/TweenHandle.h"

namespace rt {

class GameObject;
struct TweenRecord;

class Sequence : public TweenSettings<Sequence> {
  public:
    // Adds the tween at the end of the timeline.
    Sequence& Append(const TweenRef& tween);
    // Adds the tween at the start, moving everything else later by its length.
    Sequence& Prepend(const TweenRef& tween);
    // Adds the tween at the start time of the one added last (to run beside it).
    Sequence& Join(const TweenRef& tween);
    // Adds the tween at the given time; the timeline grows when it ends later.
    Sequence& Insert(float atPosition, const TweenRef& tween);
    // A pause at the end of the timeline.
    Sequence& AppendInterval(float seconds);
    // A pause at the start, moving everything else later.
    Sequence& PrependInterval(float seconds);
    // A call at the end of the timeline as it is now.
    Sequence& AppendCallback(std::function<void()> callback);
    // A call at the start, moving nothing.
    Sequence& PrependCallback(std::function<void()> callback);
    // A call at the given time.
    Sequence& InsertCallback(float atPosition, std::function<void()> callback);

  private:
    // The tween's record when it may join this sequence; a refusal is logged.
    static TweenRecord* Nestable(const std::shared_ptr<TweenPool>& pool, TweenRecord& sequence,
                                 const TweenRef& tween);
};

// A new, empty sequence owned by `owner`; it dies with it without running its completion, and
// starts playing on the first tween step after the frame in which it was made.
Sequence CreateSequence(GameObject& owner);

}  // namespace rt
