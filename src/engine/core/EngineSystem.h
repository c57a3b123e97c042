#pragma once
// A subsystem the frame loop drives (input, physics, drawing, sound, console scripts).

namespace engine {

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Before anything else in a frame: poll devices and injected events.
    virtual void BeginFrame() {}
    // After every component's FixedUpdate: step the simulation, dispatch its contacts.
    virtual void FixedStep(float /*dt*/) {}
    // After the frame's Update and LateUpdate calls.
    virtual void Draw() {}
    // After destruction and scene switching, last thing in a frame.
    virtual void EndFrame() {}
    // Lower runs first within each phase.
    virtual int order() const { return 0; }
};

}  // namespace engine
