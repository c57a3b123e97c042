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

    // The playlist: tracks given ready, or else the sound library's tracks by name, of which only
    // the one playing and the one after it are held (a track is megabytes).
    std::vector<ClipPtr> clips;
    std::vector<std::string> trackNames;
    engine::Ref<engine::AudioSource> source;
    int playing = 0;
    ClipPtr dailyClip, buttonClip, noMoneyClip, boosterClip, unlockClip, coinClip, dragWorldClip, spinRewardClip;
    engine::Ref<engine::AudioSource> soundSource;

    // The synthesised tracks and clips of the game, where a sound device is open. A track still
    // being made in the background starts when it is ready; nothing waits.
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
    int trackCount() const;
    // The track at that place of the playlist, or null while it is being made.
    ClipPtr TrackAt(int index);
    bool claimed_ = false;
    bool waitingForTrack_ = false;  // PlayTrack found its track not made yet
    bool waitingAtStartVolume_ = false;
    ClipPtr next_;                  // the track after the playing one, asked for early
};

}  // namespace gameplay
