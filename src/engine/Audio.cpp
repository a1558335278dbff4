/*
 * Plays clips through SDL_mixer while each player keeps its own clock, so play state does not
 * depend on a device being there. Loading turns a file into a decoded chunk, an in-memory stream
 * or, when silent, just a length, and the players branch on which of these they hold. The device
 * owns what the players share: the open flag, the channel numbers, the one stream holder and a
 * generation number that tells them a reopen has cut their sound. Update must be called with the
 * frame time for clocks to move, and Settle for the buffer size to change.
 */
#include "engine/Audio.h"

#include <FLAC/metadata.h>
#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/Log.h"
#include "engine/MixerLibrary.h"
#include "engine/OutputLimiter.h"

namespace engine {
namespace {

// The smallest channel table asked for; AcquireChannel grows it by doubling.
constexpr int kFirstChannels = 16;

// The mixer, once the device is open: every call below is made only then.
const MixerLibrary& M() { return *MixerLibrary::Get(); }

// Without a device SDL_mixer decodes nothing, so the length is read from the
// file itself: WAV through SDL, Ogg Vorbis through libvorbisfile, FLAC from
// its STREAMINFO block through libFLAC.
enum class Container { Wav, Ogg, Flac, Other };

// Goes by the first four bytes, not the extension. A file that cannot be opened or is shorter than
// four bytes reads too little and ends as Other.
Container Sniff(const std::filesystem::path& file) {
    char magic[4] = {};
    std::ifstream in(file, std::ios::binary);
    in.read(magic, sizeof magic);
    if (in.gcount() == 4 && std::string_view(magic, 4) == "RIFF") return Container::Wav;
    if (in.gcount() == 4 && std::string_view(magic, 4) == "OggS") return Container::Ogg;
    if (in.gcount() == 4 && std::string_view(magic, 4) == "fLaC") return Container::Flac;
    return Container::Other;
}

std::optional<double> WavLength(const std::filesystem::path& file, std::string& error) {
    SDL_AudioSpec wav;
    Uint8* buffer = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.c_str(), &wav, &buffer, &bytes)) {
        error = SDL_GetError();
        return std::nullopt;
    }
    // Only the byte count and the format are needed, so the samples go at once.
    SDL_FreeWAV(buffer);
    // SDL_AUDIO_BITSIZE gives bits per sample. At 44100 Hz, stereo, 16-bit this is 176400 bytes a
    // second, so 441000 bytes last 2.5 s.
    const double bytesPerSecond = double(wav.freq) * wav.channels * (SDL_AUDIO_BITSIZE(wav.format) / 8);
    if (bytesPerSecond <= 0) {
        error = "no sample rate";
        return std::nullopt;
    }
    return bytes / bytesPerSecond;
}

std::optional<double> OggLength(const std::filesystem::path& file, std::string& error) {
    OggVorbis_File vf;
    // After a failed open there is nothing to clear, so ov_clear is called only on the path below.
    if (int rc = ov_fopen(file.c_str(), &vf); rc != 0) {
        error = "not an Ogg Vorbis stream (" + std::to_string(rc) + ")";
        return std::nullopt;
    }
    // -1 asks for the whole file rather than one logical stream. An error comes back as a negative
    // number, hence the test after the handle is closed.
    const double seconds = ov_time_total(&vf, -1);
    ov_clear(&vf);
    if (seconds < 0) {
        error = "no length in the stream";
        return std::nullopt;
    }
    return seconds;
}

std::optional<double> FlacLength(const std::filesystem::path& file, std::string& error) {
    FLAC__StreamMetadata info;
    if (!FLAC__metadata_get_streaminfo(file.c_str(), &info)) {
        error = "not a FLAC stream (no STREAMINFO)";
        return std::nullopt;
    }
    const auto& s = info.data.stream_info;
    // FLAC writes a total of 0 when the encoder did not know the length, and a rate of 0 would
    // divide by zero below.
    if (s.sample_rate == 0 || s.total_samples == 0) {
        error = "no length in the stream";
        return std::nullopt;
    }
    // total_samples counts each moment once whatever the channel count: 441000 at 44100 Hz is 10 s
    // in mono and in stereo.
    return static_cast<double>(s.total_samples) / s.sample_rate;
}

// The length written in a compressed file's header: known before anything
// is decoded, so long clips can be streamed instead.
std::optional<double> HeaderLength(const std::filesystem::path& file, std::string& error) {
    // WAV and unknown files return nothing and leave the error untouched; Load then decodes them
    // whole.
    switch (Sniff(file)) {
        case Container::Ogg: return OggLength(file, error);
        case Container::Flac: return FlacLength(file, error);
        case Container::Wav:
        case Container::Other: break;
    }
    return std::nullopt;
}

// The mixer converts a chunk to its output format while loading, so alen is measured against the
// device's format, not the file's. With 44100 Hz 16-bit stereo output, 882000 bytes are 5 s.
double ChunkLength(const Mix_Chunk* chunk) {
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (!M().QuerySpec(&frequency, &format, &channels)) return 0.0;
    const double bytesPerSecond = double(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    return bytesPerSecond > 0 ? chunk->alen / bytesPerSecond : 0.0;
}

}  // namespace

// ---- AudioDevice ----

AudioDevice::AudioDevice() = default;
AudioDevice::~AudioDevice() { Close(); }

// Runs on the audio thread. The cast to 16-bit samples holds because OpenMixer installs this hook
// only for AUDIO_S16SYS.
void AudioDevice::PostMix(void* device, Uint8* stream, int bytes) {
    auto* self = static_cast<AudioDevice*>(device);
    auto* samples = reinterpret_cast<std::int16_t*>(stream);
    const std::size_t count = static_cast<std::size_t>(bytes) / sizeof(std::int16_t);
    self->limiter_->Process(samples, count);
    self->deepestLimitGain_.store(self->limiter_->DeepestGain(), std::memory_order_relaxed);
    // A frame is one sample per channel: 2048 bytes are 1024 samples, or 512 stereo frames. The
    // release order pairs with the acquire in MixedFrames, so whoever sees this count also sees
    // the gain stored before it.
    self->mixedFrames_.fetch_add(static_cast<std::int64_t>(count / static_cast<std::size_t>(self->outputChannels_)),
                                 std::memory_order_release);
}

double AudioDevice::DeepestLimitDb() const {
    // A gain of 1 gives 0 dB and 0.5 about -6 dB. The floor keeps the logarithm finite, at -120
    // dB.
    return 20.0 * std::log10(std::max(deepestLimitGain_.load(std::memory_order_relaxed), 1e-6f));
}

void AudioDevice::OpenLater(bool silent) { pending_ = silent; }

void AudioDevice::OpenIfPending() {
    if (!pending_) return;
    const bool silent = *pending_;
    pending_.reset();
    Open(silent);
}

bool AudioDevice::Open(bool silent) {
    // An explicit open cancels a deferred one, which would otherwise close and reopen the device
    // at the next clip loaded.
    pending_.reset();
    Close();
    // Players may have taken channels while there was no device; the table must cover their
    // numbers when OpenMixer allocates it.
    allocated_ = std::max({allocated_, next_, kFirstChannels});
    if (silent) {
        Log::Info("audio: running silent (no sound device asked for)");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("audio: no sound device (") + SDL_GetError() + "); running silent");
        return false;
    }
    if (!MixerLibrary::Get()) {
        // Each failure from here on undoes the steps that succeeded before it, in reverse order.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    M().Init(MIX_INIT_OGG | MIX_INIT_FLAC | MIX_INIT_MP3);  // a missing decoder only fails its own files
    // Reset before OpenMixer installs the hook, while no audio thread can be adding to them.
    // Dropping the limiter makes OpenMixer build a new one.
    mixedFrames_.store(0);
    deepestLimitGain_.store(1.0f);
    limiter_.reset();
    if (!OpenMixer(WantedBufferFrames())) {
        M().Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    Log::Info(std::string("audio: sound device open (") + (driver ? driver : "?") + ", " +
              std::to_string(bufferFrames_) + "-frame buffer)");
    return true;
}

// Shared by Open and Reopen. On failure open_ is left as the caller set it, and the caller decides
// whether to shut the library down.
bool AudioDevice::OpenMixer(int frames) {
    if (M().OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, frames) != 0) {
        Log::Warning(std::string("audio: cannot open the sound device (") + SDL_GetError() + "); running silent");
        return false;
    }
    open_ = true;
    bufferFrames_ = frames;
    // Players compare this with the number they last saw, and so learn that their channel was cut.
    ++generation_;
    waitedFrames_ = 0;
    allocated_ = M().AllocateChannels(allocated_);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    M().QuerySpec(&frequency, &format, &channels);
    // PostMix reads 16-bit samples and divides by the channel count, so both are checked before it
    // is installed. The limiter and outputChannels_ are set first, as the audio thread may use
    // them as soon as the hook is in.
    if (format == AUDIO_S16SYS && channels > 0) {
        outputChannels_ = channels;
        // A tenth of a decibel of margin, so no rounding reaches the level
        // promised. Kept over a reopen: its deepest cut counts from the open.
        if (!limiter_) limiter_ = std::make_unique<OutputLimiter>(frequency, channels, kCeilingDb - 0.1);
        M().SetPostMix(&AudioDevice::PostMix, this);
    } else {
        limiter_.reset();
        Log::Warning("audio: the mixer's output format is not 16-bit; its peaks are not limited");
    }
    return true;
}

bool AudioDevice::ChannelsPlaying() const { return open_ && M().Playing(-1) > 0; }

void AudioDevice::Settle() {
    // Also reached when the wish is withdrawn before the switch was made, so the next wait counts
    // from zero.
    if (!open_ || bufferFrames_ == WantedBufferFrames()) {
        waitedFrames_ = 0;
        return;
    }
    const bool prompt = WantedBufferFrames() == kPromptFrames;
    // With channels playing, a switch to the small buffer returns here 29 times and goes ahead on
    // the 30th call. A switch to the large one is not urgent and waits for quiet however long that
    // takes. The stream does not count as playing here, since Reopen resumes it.
    if (ChannelsPlaying() && !(prompt && ++waitedFrames_ >= kPromptWaitFrames)) return;
    Reopen(WantedBufferFrames());
}

void AudioDevice::Reopen(int frames) {
    const int was = bufferFrames_;
    // Closing halts every channel and the stream; the clips stay valid, as
    // the format does not change, and so do the decoders (no Mix_Quit).
    M().SetPostMix(nullptr, nullptr);
    M().CloseAudio();
    open_ = false;
    // The old size is tried only if the new one fails. If both fail, the device stays closed and
    // everything goes on silently.
    if (!OpenMixer(frames) && !OpenMixer(was)) {
        ShutMixer();
        return;
    }
    Log::Info("audio: sound device reopened with a " + std::to_string(bufferFrames_) + "-frame buffer");
    // Only the stream is restarted here. Players on channels see the new generation in their next
    // Update, where a looping clip starts again and any other ends.
    if (streamHolder_) streamHolder_->ResumeStream();
}

void AudioDevice::Close() {
    // Keeps ShutMixer from running twice for one open, as its quit calls must match the init calls
    // in Open.
    if (!open_) return;
    M().HaltChannel(-1);
    M().HaltMusic();
    M().SetPostMix(nullptr, nullptr);  // under the mixer's lock: the hook is not running after this
    M().CloseAudio();
    open_ = false;
    ShutMixer();
}

void AudioDevice::ShutMixer() {
    // The audio thread uses the limiter through the hook, so the hook must be gone and the device
    // closed before this.
    limiter_.reset();
    streamHolder_ = nullptr;
    M().Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Released channels are reused first, the latest one foremost.
int AudioDevice::AcquireChannel() {
    if (!free_.empty()) {
        int channel = free_.back();
        free_.pop_back();
        return channel;
    }
    const int channel = next_++;
    if (channel >= allocated_) {
        // With 16 allocated, the 17th player gets channel 16 and the table grows to 32. While
        // silent only the number grows, and Open hands it to the mixer later.
        const int wanted = std::max({allocated_ * 2, channel + 1, kFirstChannels});
        allocated_ = open_ ? M().AllocateChannels(wanted) : wanted;
    }
    return channel;
}

// Halted before it joins the free list, so the next owner does not inherit a playing sound.
// Negative numbers are ignored.
void AudioDevice::ReleaseChannel(int channel) {
    if (channel < 0) return;
    if (open_) M().HaltChannel(channel);
    free_.push_back(channel);
}

// ---- AudioClip ----

std::shared_ptr<AudioClip> AudioClip::Load(AudioDevice& device, const std::filesystem::path& file) {
    device.OpenIfPending();  // how a clip is loaded depends on the device
    // The error_code overloads report a failure through their result instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        Log::Error("audio: no clip at " + file.string());
        return nullptr;
    }
    if (std::filesystem::file_size(file, ec) == 0) {
        // Refused the same with or without a device (the mixer would refuse it).
        Log::Error("audio: cannot decode " + file.string() + ": the file is empty");
        return nullptr;
    }
    Mix_Chunk* chunk = nullptr;
    Mix_Music* stream = nullptr;
    std::vector<std::uint8_t> bytes;
    double length = 0.0;
    std::string ignored;
    std::optional<double> headerSeconds;
    // A header that cannot be read is no error yet: the clip takes the decoding branch below,
    // which reports its own failure.
    if (!device.IsSilent()) headerSeconds = HeaderLength(file, ignored);
    // A 40 s FLAC file is streamed and a 3 s Ogg file decoded whole. A WAV file has no header
    // length here, so it is decoded whatever its size.
    if (headerSeconds && *headerSeconds >= kStreamFromSeconds) {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (!in.good() && !in.eof()) {
            Log::Error("audio: cannot read " + file.string());
            return nullptr;
        }
        // SDL_RWFromConstMem does not copy, so bytes must live as long as the stream. The final 1
        // hands the SDL_RWops to the mixer to free.
        stream = M().LoadMUS_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
        if (!stream) {
            Log::Error("audio: cannot open " + file.string() + ": " + SDL_GetError());
            return nullptr;
        }
        length = *headerSeconds;
    } else if (!device.IsSilent()) {
        chunk = M().LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
        if (!chunk) {
            Log::Error("audio: cannot decode " + file.string() + ": " + SDL_GetError());
            return nullptr;
        }
        length = ChunkLength(chunk);
    } else {
        std::string error;
        std::optional<double> seconds;
        switch (Sniff(file)) {
            case Container::Wav: seconds = WavLength(file, error); break;
            case Container::Ogg: seconds = OggLength(file, error); break;
            case Container::Flac: seconds = FlacLength(file, error); break;
            case Container::Other:
                Log::Warning("audio: length of " + file.string() + " is unknown without a sound device");
                // With length 0, a player ends such a clip at its first Update, even when looping.
                seconds = 0.0;
                break;
        }
        if (!seconds) {
            Log::Error("audio: cannot decode " + file.string() + ": " + error);
            return nullptr;
        }
        length = *seconds;
    }
    // Moving the vector keeps its heap buffer where it is, so the stream's pointer into it stays
    // valid. The constructor is private, which rules out make_shared.
    auto clip = std::shared_ptr<AudioClip>(new AudioClip(chunk, stream, std::move(bytes), length));
    clip->name = file.stem().string();
    clip->file = file;
    return clip;
}

AudioClip::~AudioClip() {
    // Mix_FreeChunk also halts any channel still playing it, Mix_FreeMusic
    // the stream.
    if (chunk_) M().FreeChunk(chunk_);
    // Must happen in the destructor's body, before bytes_ is destroyed, as the stream decodes out
    // of it.
    if (stream_) M().FreeMusic(stream_);
}

// ---- AudioPlayer ----

AudioPlayer::AudioPlayer(AudioDevice& device) : device_(device), channel_(device.AcquireChannel()) {
    // A reused channel still carries its last owner's volume.
    ApplyVolume();
}

AudioPlayer::~AudioPlayer() {
    // Stop also gives up the stream, so the device is not left pointing to a destroyed player.
    Stop();
    device_.ReleaseChannel(channel_);
}

// A clip loaded while silent has neither chunk nor stream, so it stays inaudible even if a device
// opens later.
bool AudioPlayer::Audible() const { return !device_.IsSilent() && clip_ && (clip_->Chunk() || clip_->Stream()); }

// The mixer has one music stream for all players. Asking for the holder keeps a player that lost
// it from pausing, halting or fading another's music.
bool AudioPlayer::Streaming() const { return Audible() && clip_->Streamed() && device_.HoldsStream(this); }

void AudioPlayer::StartMixer() {
    // The two calls count differently: PlayMusic takes the number of plays, so 1 is once, while
    // PlayChannelTimed takes the number of repeats, so 0 is once. -1 loops without end in both.
    // Success differs too: 0 for one, the channel number for the other.
    const bool ok = clip_->Streamed() ? M().PlayMusic(clip_->Stream(), loop_ ? -1 : 1) == 0
                                      : M().PlayChannelTimed(channel_, clip_->Chunk(), loop_ ? -1 : 0, -1) >= 0;
    // Update compares these with the present state to decide when to ask the mixer again.
    mixerLoops_ = loop_;
    sinceMixerCheck_ = 0;
    checkedGeneration_ = device_.Generation();
    // The clock still runs, so the game sees the same play state.
    if (!ok) Log::Warning("audio: cannot play " + clip_->name + ": " + SDL_GetError());
}

void AudioPlayer::ResumeStream() {
    // playing_ stays true during a pause, so a paused stream is restored too.
    if (!playing_ || !Streaming()) return;
    ApplyVolume();
    StartMixer();
    // Close enough to the place: the clock follows the frames, not the mixer.
    if (time_ > 0) M().SetMusicPosition(time_);
    // StartMixer always sets the music running, so a pause has to be put back.
    if (paused_) M().PauseMusic();
}

void AudioPlayer::ApplyVolume() {
    if (device_.IsSilent()) return;
    // Maps 0..1 to the mixer's 0..128, so 0.5 becomes 64.
    const int volume = static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME));
    M().Volume(channel_, volume);
    if (Streaming()) M().VolumeMusic(volume);
}

void AudioPlayer::SetClip(std::shared_ptr<AudioClip> clip) {
    // Stop comes before the swap because it looks at the old clip to know whether the stream must
    // be halted.
    Stop();
    clip_ = std::move(clip);
}

void AudioPlayer::Play() {
    if (!clip_) return;
    playing_ = true;
    paused_ = false;
    time_ = 0.0;
    fadeEnd_ = -1.0;
    // The state above is set first, so a silent player counts as playing and its clock runs.
    if (!Audible()) return;
    // Taken before ApplyVolume, which sets the music volume only for the stream's holder.
    if (clip_->Streamed()) device_.TakeStream(this);
    ApplyVolume();
    StartMixer();
}

void AudioPlayer::FadeOut(double seconds) {
    if (!playing_ || paused_ || IsFading()) return;
    if (seconds <= 0) {
        Stop();
        return;
    }
    fadeEnd_ = time_ + seconds;
    // The mixer takes whole milliseconds: 1.5 s becomes 1500.
    if (Audible() && !clip_->Streamed()) M().FadeOutChannel(channel_, static_cast<int>(seconds * 1000.0));
    if (Streaming()) M().FadeOutMusic(static_cast<int>(seconds * 1000.0));
}

void AudioPlayer::Stop() {
    fadeEnd_ = -1.0;
    if (playing_ && !device_.IsSilent()) M().HaltChannel(channel_);
    // Has to precede ReleaseStream, after which Streaming() is false and the music would play on.
    if (Streaming()) M().HaltMusic();
    device_.ReleaseStream(this);
    playing_ = false;
    paused_ = false;
    time_ = 0.0;
}

void AudioPlayer::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    if (!device_.IsSilent()) M().Pause(channel_);
    if (Streaming()) M().PauseMusic();
}

void AudioPlayer::UnPause() {
    if (!playing_ || !paused_) return;
    paused_ = false;
    if (!device_.IsSilent()) M().Resume(channel_);
    if (Streaming()) M().ResumeMusic();
}

// The mixer is not told. If looping is switched on mid-play, Update restarts the clip when the
// mixer runs out; if switched off, Update stops it at the clip's end although the mixer would go
// on.
void AudioPlayer::SetLoop(bool loop) { loop_ = loop; }

void AudioPlayer::SetVolume(float volume) {
    const float clamped = std::clamp(volume, 0.0f, 1.0f);
    // Set every frame by some callers; the mixer's lock is taken only for a change.
    if (clamped == volume_) return;
    volume_ = clamped;
    ApplyVolume();
}

void AudioPlayer::Update(double dt) {
    if (!playing_ || paused_) return;
    // A zero or negative dt never moves the clock back.
    if (dt > 0) time_ += dt;
    if (IsFading() && time_ >= fadeEnd_) {
        Stop();
        return;
    }
    const double length = clip_->Length();
    if (time_ >= length) {
        if (!loop_ || length <= 0) {
            Stop();
            return;
        }
        // Keeps the overshoot and copes with steps longer than the clip: with a length of 4 s, 4.1
        // becomes 0.1 and 9 becomes 1.
        time_ = std::fmod(time_, length);
    }
    if (clip_->Streamed() && !Streaming()) return;  // another player took the stream
    sinceMixerCheck_ += dt > 0 ? dt : 0;
    // Saves taking the mixer's lock each frame: at 60 frames a second the mixer is asked about
    // every fifteenth one, unless a reopen or a loop change calls for it at once.
    if (sinceMixerCheck_ < kMixerCheckSeconds && checkedGeneration_ == device_.Generation() && mixerLoops_ == loop_)
        return;
    sinceMixerCheck_ = 0;
    checkedGeneration_ = device_.Generation();
    if (Audible() && !(clip_->Streamed() ? M().PlayingMusic() : M().Playing(channel_))) {
        // The mixer ran out first: the loop was switched on mid-play, or the
        // channel was halted from outside (a reopened device also forgot
        // the channel's volume).
        if (loop_) {
            ApplyVolume();
            StartMixer();
        } else {
            // The sound is over though the clock has not reached the length, so the player counts
            // as played through.
            playing_ = false;
            time_ = 0.0;
        }
    }
}

}  // namespace engine
