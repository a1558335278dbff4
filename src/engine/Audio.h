#pragma once
// Sound over SDL2_mixer: the device, decoded clips, and players that each own
// one mixer channel. Without a device (headless, or no sound card) everything
// runs silently but keeps time: clips still know their length and players
// still stop when a clip has played through. Main thread only; SDL_mixer's
// audio thread touches nothing of ours but the device's output limiter,
// which nothing else touches, and two counters it publishes atomically.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class AudioPlayer;
class OutputLimiter;

// SDL_mixer is process-wide: open one device at a time.
class AudioDevice {
public:
    static constexpr int kRate = 44100;
    // The device's buffer. While an instrument is up, 512 frames: the device
    // asks for sound every 11.6 ms, so a new note waits at most that long to
    // be mixed (1024 took 23 ms, which a child striking a key hears as lag).
    // Everywhere else 2048 (46 ms, as late as a tap's sound may come): the
    // mixer then wakes a quarter as often, which is most of what music costs
    // an idle screen.
    static constexpr int kPromptFrames = 512;
    static constexpr int kRelaxedFrames = 2048;
    // A switch to the small buffer waits for the channels to fall quiet, as
    // reopening the device cuts what they play, but no longer than this.
    static constexpr int kPromptWaitFrames = 30;

    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Opens 44.1 kHz stereo output. With `silent`, or when no device opens,
    // runs silently (one log line says which). True when sound is audible.
    bool Open(bool silent);
    // Opens as Open(silent) does, but later: at the first clip loaded, or
    // when OpenIfPending() is called, whichever comes first.
    void OpenLater(bool silent);
    void OpenIfPending();
    void Close();
    bool IsSilent() const { return !open_; }

    // Held (counted) while sound must follow a finger at once. Settle(),
    // once a frame, reopens the device with the buffer wanted: when no
    // channel plays, or, for the small buffer, after kPromptWaitFrames.
    // The music goes on from where its player's clock stands.
    void HoldPrompt() { ++promptHolds_; }
    void ReleasePrompt() {
        if (promptHolds_ > 0) --promptHolds_;
    }
    int WantedBufferFrames() const { return promptHolds_ > 0 ? kPromptFrames : kRelaxedFrames; }
    int BufferFrames() const { return open_ ? bufferFrames_ : 0; }  // 0 when silent
    // Counts the opens and reopens: a player whose channel a reopen cut sees it changed.
    int Generation() const { return generation_; }
    // Some channel (not the stream) is playing or paused mid-clip.
    bool ChannelsPlaying() const;
    void Settle();

    // Every sample the device plays stays below this level: a limiter on
    // the mixer's output (SDL_mixer's post-mix hook) turns peaks down.
    static constexpr double kCeilingDb = -1.0;
    // Frames mixed since the device opened, counted on the audio thread
    // (0 when silent): lets a capture be lined up with what was played.
    std::int64_t MixedFrames() const { return mixedFrames_.load(std::memory_order_acquire); }
    // The deepest cut the limiter has made since the device opened, dB
    // (0 when it never had to act).
    double DeepestLimitDb() const;

    // Channels stay with their player until it releases them; more are
    // allocated on demand.
    int AcquireChannel();
    void ReleaseChannel(int channel);
    int AllocatedChannels() const { return allocated_; }

    // The mixer streams one clip at a time: the player that started it last
    // holds it; an earlier holder goes on silently (its clock still runs).
    void TakeStream(AudioPlayer* player) { streamHolder_ = player; }
    void ReleaseStream(AudioPlayer* player) {
        if (streamHolder_ == player) streamHolder_ = nullptr;
    }
    bool HoldsStream(const AudioPlayer* player) const { return player && streamHolder_ == player; }

private:
    static void PostMix(void* device, std::uint8_t* stream, int bytes);
    bool OpenMixer(int frames);
    void Reopen(int frames);
    // Once the mixer's device is closed for good: the limiter, the stream's
    // player, the decoders and the audio subsystem go.
    void ShutMixer();

    AudioPlayer* streamHolder_ = nullptr;
    // Touched only by the audio thread while the hook is installed.
    std::unique_ptr<OutputLimiter> limiter_;
    std::atomic<std::int64_t> mixedFrames_{0};
    std::atomic<float> deepestLimitGain_{1.0f};  // a factor: no logarithm on the audio thread
    int outputChannels_ = 2;
    bool open_ = false;
    int bufferFrames_ = 0;
    int generation_ = 0;
    int promptHolds_ = 0;
    int waitedFrames_ = 0;  // Settle() calls a wanted switch has waited
    std::optional<bool> pending_;  // OpenLater's `silent`, until it opens
    int allocated_ = 0;  // channels the mixer has (or would have, silent)
    int next_ = 0;       // channels handed out so far, free ones included
    std::vector<int> free_;
};

class AudioClip {
public:
    // nullptr and one log line when the file is missing or not audio. Clips
    // loaded while the device is silent stay silent.
    static std::shared_ptr<AudioClip> Load(AudioDevice& device, const std::filesystem::path& file);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Ogg Vorbis and FLAC clips this long or longer (music) are streamed
    // (decoded as they play, from the file's bytes in memory) rather than
    // decoded whole: a 40 s loop decoded takes 7 MB, its FLAC file 1.5 MB.
    static constexpr double kStreamFromSeconds = 10.0;

    double Length() const { return length_; }  // seconds
    Mix_Chunk* Chunk() const { return chunk_; }  // null when silent or streamed
    Mix_Music* Stream() const { return stream_; }  // null when silent or decoded
    bool Streamed() const { return stream_ != nullptr; }

    std::string name;  // file name without extension
    std::string path;  // resources path it was loaded by (empty for a file or bytes)
    std::filesystem::path file;  // where it was loaded from

private:
    AudioClip(Mix_Chunk* chunk, Mix_Music* stream, std::vector<std::uint8_t> bytes, double length)
        : chunk_(chunk), stream_(stream), bytes_(std::move(bytes)), length_(length) {}

    Mix_Chunk* chunk_;
    Mix_Music* stream_;
    // A streamed clip's file, read whole: the mixer decodes it from memory,
    // without the seeks and reads of a file on every buffer it fills.
    std::vector<std::uint8_t> bytes_;
    double length_;
};

// One mixer channel, playing one clip. Its clock runs on the dt given to
// Update, so play state is the same with and without a device and is
// repeatable in tests. The device must outlive its players.
class AudioPlayer {
public:
    explicit AudioPlayer(AudioDevice& device);
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    // Setting a clip stops the current one.
    void SetClip(std::shared_ptr<AudioClip> clip);
    const std::shared_ptr<AudioClip>& Clip() const { return clip_; }

    // Plays from the start (restarts when already playing).
    void Play();
    void Stop();
    // Fades to silence over `seconds`, then stops (at once when silent or
    // not playing). A fade in progress is not restarted.
    void FadeOut(double seconds);
    bool IsFading() const { return fadeEnd_ >= 0; }
    void Pause();
    void UnPause();
    // False when stopped, paused, or played through.
    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsPaused() const { return playing_ && paused_; }

    void SetLoop(bool loop);
    bool Loop() const { return loop_; }
    void SetVolume(float volume);  // clamped to 0..1
    float Volume() const { return volume_; }
    // Kept and read back only: SDL_mixer cannot shift the pitch of a channel.
    void SetPitch(float pitch) { pitch_ = pitch; }
    float Pitch() const { return pitch_; }

    // Position in the clip, seconds.
    double Time() const { return time_; }

    // Advances the play clock by dt seconds (unscaled frame time).
    void Update(double dt);

    int Channel() const { return channel_; }

private:
    friend class AudioDevice;
    bool Audible() const;
    bool Streaming() const;  // this player's clip is the one the mixer streams
    // After the device reopened: the stream from the clock's place, as it was.
    void ResumeStream();
    void StartMixer();
    void ApplyVolume();

    AudioDevice& device_;
    int channel_;
    std::shared_ptr<AudioClip> clip_;
    bool playing_ = false;
    bool paused_ = false;
    bool loop_ = false;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    double time_ = 0.0;
    double fadeEnd_ = -1.0;  // clip time at which a fade-out ends; -1 for none
    // The mixer is asked whether the channel still plays (under its lock)
    // this often, and at once after a reopen or a change of loop.
    static constexpr double kMixerCheckSeconds = 0.25;
    double sinceMixerCheck_ = 0.0;
    int checkedGeneration_ = -1;
    bool mixerLoops_ = false;  // what the mixer was started with: a loop switched on since is watched every frame
};

}  // namespace engine
