/*
 * Plays the playlist track by track and the one-shot interface sounds. Start picks a random first
 * track, and Update moves to the next when the source falls silent. A track can be unavailable
 * when asked for, so PlayTrack notes that it is waiting and Update retries until TrackAt returns
 * one. Only the player that claimed the instance in Awake starts or advances music by itself.
 */
#include "gameplay/GameMusicPlayer.h"

#include "data/GameConfig.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Singleton.h"

namespace gameplay {
using namespace engine;

namespace {
float MusicSetting() {
    auto* config = data::GameConfig::instance();
    return config ? config->Music() : 1.0f;
}
}  // namespace

void GameMusicPlayer::Awake() { claimed_ = ClaimInstance(instance, this, true); }

void GameMusicPlayer::LoadDefaultClips() {
    AudioDevice* device = AudioDevice::Current();
    if (!device) return;
    // Ready clips take precedence over names in trackCount and TrackAt, so they must go for the
    // named tracks to be used.
    clips.clear();
    trackNames.clear();
    for (const char* name : {"menu", "fight1", "fight2", "endless"})
        if (device->Library().HasMusic(name)) trackNames.push_back(name);
    dailyClip = AudioSource::FindClip("reward");
    buttonClip = AudioSource::FindClip("button");
    noMoneyClip = AudioSource::FindClip("nomoney");
    boosterClip = AudioSource::FindClip("buy");
    unlockClip = AudioSource::FindClip("unlock");
    coinClip = AudioSource::FindClip("coin");
    dragWorldClip = AudioSource::FindClip("spintick");
    spinRewardClip = AudioSource::FindClip("reward");
}

void GameMusicPlayer::Start() {
    if (!claimed_) return;
    source = gameObject()->GetComponent<AudioSource>();
    if (source) source->music = true;
    if (auto* config = data::GameConfig::instance())
        config->OnChangeMusic.Add([this](float v) { ChangeVolume(v); }, this);
    if (trackCount() == 0) return;
    playing = Random::Range(0, trackCount());
    PlayTrack(true);
}

int GameMusicPlayer::trackCount() const {
    return static_cast<int>(clips.empty() ? trackNames.size() : clips.size());
}

GameMusicPlayer::ClipPtr GameMusicPlayer::TrackAt(int index) {
    if (!clips.empty()) return clips[static_cast<size_t>(index)];
    AudioDevice* device = AudioDevice::Current();
    if (!device || index < 0 || index >= static_cast<int>(trackNames.size())) return nullptr;
    return device->Library().TryMusic(trackNames[static_cast<size_t>(index)]);
}

void GameMusicPlayer::Update() {
    if (!claimed_ || !source) return;
    if (trackCount() == 0) return;
    // Checked before isPlaying, because a source still waiting for its track is silent and would
    // otherwise be taken as finished, skipping that track.
    if (waitingForTrack_) {
        PlayTrack(waitingAtStartVolume_);  // the track may be made by now
        return;
    }
    if (!source->isPlaying()) NextClip();
    else AskForNextNearTheEnd();
}

void GameMusicPlayer::AskForNextNearTheEnd() {
    // A track already held in next_ is not requested again. While TrackAt still returns null,
    // next_ stays empty and the request repeats on the following frame.
    if (next_ || !source->clip) return;
    if (source->clip->Duration() - source->time() > askNextSeconds) return;
    // Asking queues it on the sound library's worker; a later frame picks it up once made.
    next_ = TrackAt((playing + 1) % trackCount());
}

void GameMusicPlayer::PlayTrack(bool atStartVolume) {
    if (!source || trackCount() == 0) return;
    ClipPtr track = TrackAt(playing);
    waitingForTrack_ = track == nullptr;
    // Remembered so that the retry in Update starts the track the same way as the first attempt.
    waitingAtStartVolume_ = atStartVolume;
    if (!track) return;
    // Only a randomly picked track sets the volume; one reached through NextClip keeps the
    // source's current level.
    if (atStartVolume) source->volume = MusicSetting() * 0.3f;
    source->clip = track;
    source->loop = false;
    source->Play();
    // The source now holds the playing track, so the early reference is dropped and next_ is free
    // for the following one.
    next_ = nullptr;
    // A track no longer than askNextSeconds is already near its end when it starts.
    AskForNextNearTheEnd();
}

void GameMusicPlayer::NextClip() {
    if (trackCount() == 0) return;
    if (source) source->Stop();
    playing += 1;
    // After the last track the playlist wraps to the first.
    if (playing >= trackCount()) playing = 0;
    PlayTrack(false);
}

void GameMusicPlayer::PlayClip() {
    if (trackCount() == 0) return;
    playing = Random::Range(0, trackCount());
    PlayTrack(true);
}

void GameMusicPlayer::ChangeVolume(float value) {
    if (source) source->SetVolume(value * 0.5f);
}

void GameMusicPlayer::PlaySound(const ClipPtr& clip) {
    auto* config = data::GameConfig::instance();
    float sound = config ? config->Sound() : 1.0f;
    if (sound <= 0 || !soundSource || !clip) return;
    soundSource->PlayOneShot(clip);
}

}  // namespace gameplay
