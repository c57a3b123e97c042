#pragma once
// Plays its object's audio source once when the object is made, at the configured sound
// volume; silent while sound is off.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace screens {

class PlaySoundWhenCreated : public engine::Component {
public:
    engine::Ref<engine::AudioSource> au;
    void Awake() override;
};

}  // namespace screens
