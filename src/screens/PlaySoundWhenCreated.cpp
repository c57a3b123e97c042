/*
 * Awake looks up the audio source and sets its volume before playing; with no source, no config or
 * a volume of zero, nothing plays.
 */
#include "screens/PlaySoundWhenCreated.h"

#include "data/GameConfig.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace screens {

void PlaySoundWhenCreated::Awake() {
    au = gameObject()->GetComponent<engine::AudioSource>();
    auto* cfg = data::GameConfig::instance();
    if (!au || !cfg || cfg->Sound() <= 0) return;
    au->volume = cfg->Sound();
    au->Play();
}

}  // namespace screens
