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
    // the one playing is held, and the one after it once the end is near (a track is megabytes).
    std::vector<ClipPtr> clips;
    std::vector<std::string> trackNames;
    engine::Ref<engine::AudioSource> source;
    int playing = 0;
    ClipPtr dailyClip, buttonClip, noMoneyClip, boosterClip, unlockClip, coinClip, dragWorldClip, spinRewardClip;
    engine::Ref<engine::AudioSource> soundSource;
    // How long before the end of a track the next one is asked for. Making one takes a tenth of a
    // second on an idle core; asking at the start would hold two tracks all the time.
    float askNextSeconds = 8;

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
    ClipPtr next_;                  // the track after the playing one, asked for near the end
    void AskForNextNearTheEnd();
};

}  // namespace gameplay
