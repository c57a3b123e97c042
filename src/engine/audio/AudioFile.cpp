/*
 * Moves clips between memory and disk. Writing lays down a 44-byte WAV header field by field and
 * follows it with 16-bit samples; loading picks a decoder by file extension and passes its output
 * through one conversion step. SDL reads WAV itself, while other files go to SDL_mixer, whose
 * chunks match the open device, so that format is queried before converting. Either way the
 * samples are copied out before the library's buffer is freed.
 */
#include "engine/audio/AudioFile.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Low byte first, as WAV requires, whatever the host's byte order: 0x1234 goes out as 34 12.
void Put16(std::ofstream& f, std::uint16_t v) {
    const char b[2] = {char(v & 0xff), char(v >> 8)};
    f.write(b, 2);
}
void Put32(std::ofstream& f, std::uint32_t v) {
    const char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char(v >> 24)};
    f.write(b, 4);
}

bool EndsWithWav(const std::string& path) {
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    // tolower needs a non-negative value, hence the unsigned char parameter; Boom.WAV counts as
    // WAV too.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ext == ".wav";
}

// Converts any SDL audio buffer to float at our rate, keeping 1 or 2 channels.
std::optional<AudioClip> Convert(const std::string& name, const Uint8* data, Uint32 bytes, SDL_AudioFormat format,
                                 int channels, int rate) {
    int outChannels = channels >= 2 ? 2 : 1;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format, Uint8(channels), rate, AUDIO_F32SYS, Uint8(outChannels),
                          AudioClip::kSampleRate) < 0)
        return std::nullopt;
    // SDL converts in place, so the buffer needs room for the largest intermediate size, len_mult
    // times the input.
    std::vector<Uint8> buffer(std::size_t(bytes) * std::size_t(std::max(cvt.len_mult, 1)));
    std::memcpy(buffer.data(), data, bytes);
    cvt.buf = buffer.data();
    cvt.len = int(bytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return std::nullopt;
    // For mono 16-bit input already at the target rate, 1000 bytes are 500 samples, which become
    // 2000 bytes and so 500 floats.
    int outBytes = cvt.needed ? cvt.len_cvt : int(bytes);
    std::vector<float> samples(std::size_t(outBytes) / sizeof(float));
    std::memcpy(samples.data(), buffer.data(), samples.size() * sizeof(float));
    return AudioClip(name, outChannels, std::move(samples));
}

}  // namespace

bool WriteWav(const std::string& path, const AudioClip& clip) {
    std::ofstream f(path, std::ios::binary);
    if (!f) {
        Log::Warning("audio: can't write ", path);
        return false;
    }
    const std::uint32_t channels = std::uint32_t(clip.Channels()), rate = std::uint32_t(clip.SampleRate());
    const std::uint32_t dataBytes = std::uint32_t((clip.Samples().size() + clip.Samples16().size()) * 2);
    f.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for
    // the data header make 36.
    Put32(f, 36 + dataBytes);
    f.write("WAVEfmt ", 8);
    Put32(f, 16);
    Put16(f, 1);  // PCM
    Put16(f, std::uint16_t(channels));
    Put32(f, rate);
    Put32(f, rate * channels * 2);
    Put16(f, std::uint16_t(channels * 2));
    Put16(f, 16);
    f.write("data", 4);
    Put32(f, dataBytes);
    for (float v : clip.Samples()) {
        // Clamping first keeps a loud sample from wrapping to the opposite sign; 0.5 gives 16383.5
        // and rounds to 16384.
        long s = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
        Put16(f, std::uint16_t(std::int16_t(s)));
    }
    // A 16-bit clip goes out exactly as held.
    for (std::int16_t s : clip.Samples16()) Put16(f, std::uint16_t(s));
    if (!f) {
        Log::Warning("audio: can't write ", path);
        return false;
    }
    return true;
}

std::optional<AudioClip> LoadAudioFile(const std::string& path, const std::string& name) {
    std::optional<AudioClip> clip;
    if (EndsWithWav(path)) {
        // SDL reads WAV (PCM, float, ADPCM) without any device.
        SDL_AudioSpec wav;
        Uint8* data = nullptr;
        Uint32 bytes = 0;
        if (SDL_LoadWAV(path.c_str(), &wav, &data, &bytes)) {
            clip = Convert(name, data, bytes, wav.format, wav.channels, wav.freq);
            SDL_FreeWAV(data);
        }
    } else {
        int rate = 0, channels = 0;
        Uint16 format = 0;
        if (!Mix_QuerySpec(&rate, &format, &channels)) {
            Log::Warning("audio: ", path, " needs an open audio device to decode");
            return std::nullopt;
        }
        // A chunk comes back already in the device's format.
        if (Mix_Chunk* chunk = Mix_LoadWAV(path.c_str())) {
            clip = Convert(name, chunk->abuf, chunk->alen, format, channels, rate);
            Mix_FreeChunk(chunk);
        }
    }
    if (!clip) Log::Warning("audio: can't load ", path, " (", SDL_GetError(), ")");
    return clip;
}

}  // namespace engine
