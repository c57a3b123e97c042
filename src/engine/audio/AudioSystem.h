#pragma once
// Keeps the sound device in step with the frame loop.
#include "engine/audio/AudioDevice.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class AudioSystem : public EngineSystem {
public:
    // Headless runs stay silent and never touch the audio driver.
    explicit AudioSystem(bool silent);
    AudioDevice& device() { return device_; }
    void EndFrame() override;

private:
    AudioDevice device_;
};

}  // namespace engine
