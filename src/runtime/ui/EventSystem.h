// Pointer dispatch: raycasts each pointer event to the topmost target and sends down, up,
// click and drag events.
#pragma once

namespace rt {

class Engine;
struct InputQueue;

class EventSystem {
  public:
    explicit EventSystem(Engine& engine) : engine_(engine) {}
    void Process(const InputQueue& input);

    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

  private:
    Engine& engine_;
    float dragThreshold_ = 10;
};

}  // namespace rt
