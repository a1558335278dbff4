/*
 * Compresses a Pcm clip to a complete 16-bit FLAC file held in a string. EncodeFlac16 configures a
 * libFLAC encoder, attaches a seek table template, starts the stream and feeds it converted
 * samples block by block. The encoder answers through the Write, Seek and Tell callbacks, which
 * share one Sink passed as the client data pointer. The order is fixed: settings and metadata
 * before the stream starts, and finishing before the bytes are taken. Any refusal becomes an
 * exception, and the unique_ptr deleters release the encoder and the table.
 */
#include "audio/FlacEncoder.h"

#include <FLAC/metadata.h>
#include <FLAC/stream_encoder.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

namespace assetgen {

namespace {

// The encoder writes the file front to back, then seeks back to fill in
// STREAMINFO and the seek table: a byte buffer with a write position.
struct Sink {
  std::string bytes;
  // Stays at or below bytes.size(): Write moves it to the end of what it wrote, and Seek refuses
  // anything further.
  size_t at = 0;
};

FLAC__StreamEncoderWriteStatus Write(const FLAC__StreamEncoder*, const FLAC__byte buffer[], size_t count, uint32_t,
                                     uint32_t, void* data) {
  auto* sink = static_cast<Sink*>(data);
  // Grows only when the write passes the end. After a seek back, 34 bytes at offset 8 of a
  // 1000-byte file replace what is there and the size stays 1000.
  if (sink->at + count > sink->bytes.size()) sink->bytes.resize(sink->at + count);
  std::memcpy(sink->bytes.data() + sink->at, buffer, count);
  sink->at += count;
  return FLAC__STREAM_ENCODER_WRITE_STATUS_OK;
}

FLAC__StreamEncoderSeekStatus Seek(const FLAC__StreamEncoder*, FLAC__uint64 offset, void* data) {
  auto* sink = static_cast<Sink*>(data);
  // An offset equal to the size is allowed, as it is the append position; a larger one would leave
  // a gap.
  if (offset > sink->bytes.size()) return FLAC__STREAM_ENCODER_SEEK_STATUS_ERROR;
  sink->at = static_cast<size_t>(offset);
  return FLAC__STREAM_ENCODER_SEEK_STATUS_OK;
}

FLAC__StreamEncoderTellStatus Tell(const FLAC__StreamEncoder*, FLAC__uint64* offset, void* data) {
  *offset = static_cast<const Sink*>(data)->at;
  return FLAC__STREAM_ENCODER_TELL_STATUS_OK;
}

struct EncoderDeleter {
  void operator()(FLAC__StreamEncoder* e) const { FLAC__stream_encoder_delete(e); }
};
struct MetadataDeleter {
  void operator()(FLAC__StreamMetadata* m) const { FLAC__metadata_object_delete(m); }
};

// Returns the exception for the caller to throw. The state text is copied into the message while
// the encoder still exists, before unwinding deletes it.
std::runtime_error Failure(const FLAC__StreamEncoder* encoder, const std::string& what) {
  return std::runtime_error("FLAC encoder: " + what + " (" +
                            FLAC__StreamEncoderStateString[FLAC__stream_encoder_get_state(encoder)] + ")");
}

}  // namespace

std::string EncodeFlac16(const Pcm& pcm, unsigned level) {
  if (pcm.channels < 1 || pcm.channels > 8 || pcm.rate <= 0)
    throw std::runtime_error("FLAC encoder: " + std::to_string(pcm.channels) + " channels at " +
                             std::to_string(pcm.rate) + " Hz");
  const uint64_t frames = pcm.Frames();
  std::unique_ptr<FLAC__StreamEncoder, EncoderDeleter> encoder(FLAC__stream_encoder_new());
  if (!encoder) throw std::runtime_error("FLAC encoder: out of memory");
  FLAC__StreamEncoder* e = encoder.get();
  // The chain stops at the first refused setting, and the flag is checked once, after the
  // metadata. Levels above 8 are lowered to 8, the highest preset.
  bool set = FLAC__stream_encoder_set_channels(e, static_cast<uint32_t>(pcm.channels)) &&
             FLAC__stream_encoder_set_bits_per_sample(e, 16) &&
             FLAC__stream_encoder_set_sample_rate(e, static_cast<uint32_t>(pcm.rate)) &&
             FLAC__stream_encoder_set_compression_level(e, std::min(level, 8u)) &&
             FLAC__stream_encoder_set_total_samples_estimate(e, frames);

  // Seek points make a jump into the loop a short search; the encoder fills
  // them in when it finishes.
  std::unique_ptr<FLAC__StreamMetadata, MetadataDeleter> seekTable(
      FLAC__metadata_object_new(FLAC__METADATA_TYPE_SEEKTABLE));
  if (!seekTable) throw std::runtime_error("FLAC encoder: out of memory");
  // One point every ten seconds: 441000 samples apart at 44100 Hz. An empty clip keeps an empty
  // table.
  if (frames > 0) {
    set = set &&
          FLAC__metadata_object_seektable_template_append_spaced_points_by_samples(
              seekTable.get(), 10u * static_cast<uint32_t>(pcm.rate), frames) &&
          FLAC__metadata_object_seektable_template_sort(seekTable.get(), true);
  }
  // libFLAC keeps a pointer to the metadata object and does not copy it, so seekTable has to stay
  // alive until the encoder has finished.
  FLAC__StreamMetadata* blocks[] = {seekTable.get()};
  set = set && FLAC__stream_encoder_set_metadata(e, blocks, 1);
  if (!set) throw Failure(e, "settings refused");

  Sink sink;
  // A raw 16-bit stream compresses to about half; reserve that much.
  sink.bytes.reserve(static_cast<size_t>(frames) * static_cast<size_t>(pcm.channels));
  if (FLAC__stream_encoder_init_stream(e, &Write, &Seek, &Tell, nullptr, &sink) != FLAC__STREAM_ENCODER_INIT_STATUS_OK)
    throw Failure(e, "cannot start");

  // Interleaved 32-bit samples, a block of frames at a time.
  constexpr size_t kBlockFrames = 4096;
  std::vector<FLAC__int32> block(kBlockFrames * static_cast<size_t>(pcm.channels));
  // Drops an incomplete last frame: 7 stereo samples count as 6.
  const size_t values = pcm.samples.size() - pcm.samples.size() % static_cast<size_t>(pcm.channels);
  for (size_t from = 0; from < values; from += block.size()) {
    // The last block may be short. 10000 stereo frames are 20000 values in blocks of 8192, so the
    // counts are 8192, 8192 and 3616, the last passed on as 1808 frames.
    const size_t count = std::min(block.size(), values - from);
    for (size_t i = 0; i < count; ++i) block[i] = Sample16(pcm.samples[from + i]);
    if (!FLAC__stream_encoder_process_interleaved(e, block.data(),
                                                  static_cast<uint32_t>(count / static_cast<size_t>(pcm.channels))))
      throw Failure(e, "encoding failed");
  }
  // Finishing flushes the last frame and rewrites STREAMINFO (length, MD5).
  if (!FLAC__stream_encoder_finish(e)) throw Failure(e, "cannot finish");
  // Taken only after finishing, when the header has its final values. The string is a member of
  // sink, not a local variable, so without the move it would be copied.
  return std::move(sink.bytes);
}

}  // namespace assetgen
