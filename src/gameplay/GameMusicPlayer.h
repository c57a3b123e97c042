#pragma once
// Background music, one track after another across scenes, and the interface sounds.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace gameplay {

class GameMusicPlayer : public engine::Component {
public:
    using ClipPtr = engine::AudioSource::ClipPtr;
    static inline engine::Ref<GameMusicPlayer> instance;

    std::vector<ClipPtr> clips;
    engine::Ref<engine::AudioSource> source;
    int playing = 0;
    ClipPtr dailyClip, buttonClip, noMoneyClip, boosterClip, unlockClip, coinClip, dragWorldClip, spinRewardClip;
    engine::Ref<engine::AudioSource> soundSource;
    std::vector<std::string> pendingTracks;

    // The synthesised tracks and clips of the game, where a sound device is open. Tracks still
    // being made in the background join the playlist when they are ready; nothing waits.
    void LoadDefaultClips();

    void NextClip();
    void PlayClip();
    void ChangeVolume(float value);
    void PlayDailyBonusSound() { PlaySound(dailyClip); }
    void PlayButtonSound() { PlaySound(buttonClip); }
    void PlayNotEnoughMoneySound() { PlaySound(noMoneyClip); }
    void PlayBuyBoosterSound() { PlaySound(boosterClip); }
    void PlayUnlockSound() { PlaySound(unlockClip); }
    void PlayCoinSound() { PlaySound(coinClip); }
    void PlayDragSound() { PlaySound(dragWorldClip); }
    void PlaySpinReward() { PlaySound(spinRewardClip); }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void PlaySound(const ClipPtr& clip);
    void PlayTrack(bool atStartVolume);
    void TakeReadyTracks();
    bool claimed_ = false;
};

}  // namespace gameplay
