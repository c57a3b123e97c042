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
    if (!AudioDevice::Current()) return;
    clips.clear();
    pendingTracks = {"menu", "fight1", "fight2", "endless"};
    TakeReadyTracks();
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
    if (clips.empty()) return;
    playing = Random::Range(0, static_cast<int>(clips.size()));
    PlayTrack(true);
}

void GameMusicPlayer::TakeReadyTracks() {
    AudioDevice* device = AudioDevice::Current();
    if (!device) return;
    std::erase_if(pendingTracks, [&](const std::string& name) {
        ClipPtr c = device->Library().TryMusic(name);  // warns once about an unknown name
        if (c) clips.push_back(c);
        return c != nullptr || !device->Library().HasMusic(name);
    });
}

void GameMusicPlayer::Update() {
    if (!claimed_ || !source) return;
    if (!pendingTracks.empty()) {
        bool none = clips.empty();
        TakeReadyTracks();
        if (none && !clips.empty()) PlayTrack(true);  // the first track is ready
    }
    if (clips.empty()) return;
    if (!source->isPlaying()) NextClip();
}

void GameMusicPlayer::PlayTrack(bool atStartVolume) {
    if (!source || clips.empty()) return;
    if (atStartVolume) source->volume = MusicSetting() * 0.3f;
    source->clip = clips[static_cast<size_t>(playing)];
    source->loop = false;
    source->Play();
}

void GameMusicPlayer::NextClip() {
    if (clips.empty()) return;
    if (source) source->Stop();
    playing += 1;
    if (playing >= static_cast<int>(clips.size())) playing = 0;
    PlayTrack(false);
}

void GameMusicPlayer::PlayClip() {
    if (clips.empty()) return;
    playing = Random::Range(0, static_cast<int>(clips.size()));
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
