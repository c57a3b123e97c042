/*
 * Mixes the playing voices into interleaved stereo, resampling each clip by stepping a fractional
 * position through its frames. Public calls and the device thread meet at one mutex, and the
 * private helpers expect it to be held already. Stopping a voice only starts a short ramp: from
 * then on lookups treat it as gone, and Mix removes it when the ramp ends. The summed signal
 * passes through a limiter whose gain carries over from one call to the next.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {
namespace {
// Ids never repeat in a run, so a player holding an old id can't touch someone else's voice.
std::atomic<AudioMixer::VoiceId> gNextId{1};
// At 44100 Hz this ramp lasts about 5.8 ms.
constexpr int kStopFadeFrames = 256;
// The lower bound keeps every voice moving forward; at pitch 0 a one-shot would never end.
float ClampPitch(float p) { return std::clamp(p, 0.05f, 4.0f); }
float ClampVolume(float v) { return std::clamp(v, 0.0f, 4.0f); }
float SampleValue(float v) { return v; }
float SampleValue(std::int16_t v) { return float(v) * AudioClip::kS16Scale; }
}  // namespace

// The rate is a divisor in Step and MixVoice, so zero or less falls back to the clip rate.
AudioMixer::AudioMixer(int outputRate_) : outputRate(outputRate_ > 0 ? outputRate_ : AudioClip::kSampleRate) {
    voices.reserve(kMaxVoices);
}

AudioMixer::VoiceId AudioMixer::Start(std::shared_ptr<const AudioClip> clip, float volume, float pitch, bool loop,
                                      AudioBus bus) {
    // A clip without frames would make the wrap in MixVoice divide by zero.
    if (!clip || clip->Frames() == 0) return 0;
    VoiceId id = gNextId++;
    std::lock_guard lock(mutex);
    if (int(voices.size()) >= kMaxVoices) {
        // Voices are appended at the end and removals keep their order, so the first sound found
        // is the oldest. If music fills every place, the new voice is refused.
        auto victim = std::find_if(voices.begin(), voices.end(), [](const Voice& v) { return v.bus == AudioBus::Sound; });
        if (victim == voices.end()) return 0;
        voices.erase(victim);
    }
    voices.push_back({id, std::move(clip), 0.0, ClampVolume(volume), ClampPitch(pitch), loop, bus, 0});
    return id;
}

// Skipping fading voices makes IsPlaying false right after Stop and keeps a second Stop from
// restarting the ramp. The pointer is good only while the mutex is held, since erasing shifts the
// voices.
AudioMixer::Voice* AudioMixer::Find(VoiceId id) {
    for (Voice& v : voices)
        if (v.id == id && v.fadeOut == 0) return &v;
    return nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(VoiceId id) const {
    for (const Voice& v : voices)
        if (v.id == id && v.fadeOut == 0) return &v;
    return nullptr;
}

void AudioMixer::Stop(VoiceId id) {
    std::lock_guard lock(mutex);
    if (Voice* v = Find(id)) v->fadeOut = kStopFadeFrames;
}

void AudioMixer::StopAll() {
    std::lock_guard lock(mutex);
    for (Voice& v : voices)
        if (v.fadeOut == 0) v.fadeOut = kStopFadeFrames;
}

bool AudioMixer::IsPlaying(VoiceId id) const {
    std::lock_guard lock(mutex);
    return Find(id) != nullptr;
}

void AudioMixer::SetVolume(VoiceId id, float volume) {
    std::lock_guard lock(mutex);
    if (Voice* v = Find(id)) v->volume = ClampVolume(volume);
}

void AudioMixer::SetPitch(VoiceId id, float pitch) {
    std::lock_guard lock(mutex);
    if (Voice* v = Find(id)) v->pitch = ClampPitch(pitch);
}

void AudioMixer::SetLoop(VoiceId id, bool loop) {
    std::lock_guard lock(mutex);
    if (Voice* v = Find(id)) v->loop = loop;
}

double AudioMixer::Position(VoiceId id) const {
    std::lock_guard lock(mutex);
    const Voice* v = Find(id);
    // Clip frames over the clip's own rate, so at pitch 2 this advances two seconds per second of
    // output.
    return v ? v->position / v->clip->SampleRate() : 0.0;
}

int AudioMixer::VoiceCount() const {
    std::lock_guard lock(mutex);
    // Fading voices aren't counted here, though they still take up places in Start's limit.
    return int(std::count_if(voices.begin(), voices.end(), [](const Voice& v) { return v.fadeOut == 0; }));
}

void AudioMixer::SetMasterVolume(float volume) {
    std::lock_guard lock(mutex);
    master = std::clamp(volume, 0.0f, 1.0f);
}

float AudioMixer::MasterVolume() const {
    std::lock_guard lock(mutex);
    return master;
}

void AudioMixer::SetBusVolume(AudioBus bus, float volume) {
    std::lock_guard lock(mutex);
    busVolume[int(bus)] = std::clamp(volume, 0.0f, 1.0f);
}

float AudioMixer::BusVolume(AudioBus bus) const {
    std::lock_guard lock(mutex);
    return busVolume[int(bus)];
}

bool AudioMixer::Step(Voice& v, double frames) {
    double length = double(v.clip->Frames());
    // A 22050 Hz clip at pitch 1 on a 44100 Hz output moves 220.5 frames for 441 output frames.
    v.position += frames * v.pitch * v.clip->SampleRate() / outputRate;
    if (v.position < length) return true;
    if (!v.loop) return false;
    // One large step may pass the end several times: position 250 in a 100-frame loop becomes 50.
    v.position = std::fmod(v.position, length);
    return true;
}

// One body per sample type, chosen once per voice: the per-frame loop stays free of a branch on
// the store.
template <typename Sample>
bool AudioMixer::MixVoice(Voice& v, const Sample* s, float* out, int frames) {
    const AudioClip& clip = *v.clip;
    const std::size_t length = clip.Frames();
    const int ch = clip.Channels();
    const double step = double(v.pitch) * clip.SampleRate() / outputRate;
    // Read once per call, so a volume change is heard from the next Mix on.
    const float gain = master * busVolume[int(v.bus)] * v.volume;
    bool alive = true;
    for (int f = 0; f < frames && alive; ++f) {
        // Linear interpolation between neighbouring frames; past the end, a loop reads its
        // start and a one-shot reads silence.
        std::size_t i0 = std::size_t(v.position);
        std::size_t i1 = i0 + 1;
        float frac = float(v.position - double(i0));
        bool has1 = i1 < length || v.loop;
        // Wrapping keeps the index in range for a one-shot too, though has1 then replaces that
        // sample with silence. A one-frame clip wraps to frame 0.
        if (i1 >= length) i1 %= length;
        float g = gain;
        if (v.fadeOut > 0) {
            // The ramp runs from 256/256 on its first frame down to 1/256 on its last.
            g *= float(v.fadeOut) / kStopFadeFrames;
            if (--v.fadeOut == 0) alive = false;  // the stop ramp has ended
        }
        for (int c = 0; c < 2; ++c) {
            // A mono clip feeds the same sample to both sides.
            int sc = ch == 2 ? c : 0;
            float a = SampleValue(s[i0 * ch + sc]);
            float b = has1 ? SampleValue(s[i1 * ch + sc]) : 0.0f;
            out[2 * f + c] += (a + (b - a) * frac) * g;
        }
        v.position += step;
        if (v.position >= double(length)) {
            // Keeps the fraction past the end, so 100.5 in a 100-frame loop goes on at 0.5 and the
            // loop's timing doesn't drift.
            if (v.loop) v.position = std::fmod(v.position, double(length));
            else alive = false;
        }
    }
    return alive;
}

void AudioMixer::Mix(float* out, int frames) {
    std::lock_guard lock(mutex);
    for (Voice& v : voices) {
        const AudioClip& clip = *v.clip;
        if (clip.IsSilent()) {
            // Nothing to hear; it only keeps its time.
            if (v.fadeOut > 0 || !Step(v, double(frames))) v.clip = nullptr;
            continue;
        }
        bool alive = clip.Is16Bit() ? MixVoice(v, clip.Samples16().data(), out, frames)
                                    : MixVoice(v, clip.Samples().data(), out, frames);
        if (!alive) v.clip = nullptr;
    }
    voices.erase(std::remove_if(voices.begin(), voices.end(), [](const Voice& v) { return !v.clip; }), voices.end());
    Limit(out, frames);
}

// A peak limiter without look-ahead: the gain drops at once to keep every frame under the
// ceiling and recovers smoothly, so ten loud sounds at once get quieter instead of clipping.
void AudioMixer::Limit(float* out, int frames) {
    // The share of the remaining gap closed per frame, about 0.00019 at 44100 Hz; after 0.12 s
    // some 37% of the gap is left.
    const float release = 1.0f - std::exp(-1.0f / (kLimiterReleaseSeconds * float(outputRate)));
    for (int f = 0; f < frames; ++f) {
        // One peak for both sides gives them the same gain, so the stereo balance holds.
        float peak = std::max(std::fabs(out[2 * f]), std::fabs(out[2 * f + 1]));
        // A peak of 1.8 at gain 1 asks for 0.9 / 1.8 = 0.5. A zero peak fails the test, so it is
        // never a divisor.
        float wanted = peak * limiterGain > kLimiterCeiling ? kLimiterCeiling / peak : 1.0f;
        if (wanted < limiterGain) limiterGain = wanted;
        else limiterGain += (wanted - limiterGain) * release;
        out[2 * f] *= limiterGain;
        out[2 * f + 1] *= limiterGain;
        // The release may overshoot a rising peak by a hair; never past the ceiling.
        out[2 * f] = std::clamp(out[2 * f], -kLimiterCeiling, kLimiterCeiling);
        out[2 * f + 1] = std::clamp(out[2 * f + 1], -kLimiterCeiling, kLimiterCeiling);
    }
}

void AudioMixer::Advance(std::int64_t frames) {
    if (frames <= 0) return;
    std::lock_guard lock(mutex);
    voices.erase(std::remove_if(voices.begin(), voices.end(),
                                [&](Voice& v) { return v.fadeOut > 0 || !Step(v, double(frames)); }),
                 voices.end());
}

}  // namespace engine
