/*
 * Fronts a shared TweenPool: the manager creates records there and hands out handles made of the
 * pool, a slot and a generation. Handles watch the pool weakly, so they go dead with the manager.
 * Update passes the frame number along, by which the pool holds back tweens made in that same
 * frame.
 */
#include "runtime/core/TweenManager.h"

#include <algorithm>

#include "runtime/core/Clock.h"
#include "runtime/core/Engine.h"
#include "runtime/core/GameObject.h"
#include "runtime/core/Scene.h"
#include "runtime/core/TweenPool.h"

namespace rt {

TweenManager::TweenManager() : pool_(std::make_shared<TweenPool>()) {}

TweenManager::~TweenManager() = default;

void TweenManager::Update(float deltaTime) {
    // A negative step counts as 0, so time does not run backwards here.
    pool_->Step(std::max(0.0f, deltaTime), GetClock().FrameCount());
}

size_t TweenManager::ActiveCount() const {
    return pool_->ActiveCount();
}

TweenHandle TweenManager::Add(GameObject& target, std::unique_ptr<TweenDriver> driver,
                              float duration) {
    TweenRecord& record = pool_->Create(target, false);
    record.driver = std::move(driver);
    // The pool plays a duration of 0 as a single jump to the end.
    record.duration = std::max(0.0f, duration);
    TweenHandle handle;
    handle.pool_ = pool_;
    handle.slot_ = record.slot;
    handle.generation_ = record.generation;
    return handle;
}

Sequence TweenManager::CreateSequence(GameObject& owner) {
    TweenRecord& record = pool_->Create(owner, true);
    Sequence sequence;
    sequence.pool_ = pool_;
    sequence.slot_ = record.slot;
    sequence.generation_ = record.generation;
    return sequence;
}

int TweenManager::KillTweensOf(const GameObject& target, bool complete) {
    return pool_->KillLinkedTo(target.Handle(), complete);
}

void TweenManager::KillAll() {
    pool_->KillAll();
}

TweenManager* TweenManagerOf(const GameObject& object) {
    Engine* engine = object.GetScene().GetEngine();
    return engine ? &engine->Tweens() : nullptr;
}

}  // namespace rt
