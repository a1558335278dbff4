/*
 * Produces the same 440 Hz sine as WAV, Ogg Vorbis or FLAC, so tests can compare decoders without
 * stored sound files. Each writer rounds the duration to whole frames, puts the same sample in
 * every channel and throws when the output fails. WAV is laid out by hand, while the other two
 * feed their library's encoder and close the stream properly, so that the length is known to a
 * reader.
 */
#include "support/AudioFiles.h"

#include <FLAC/stream_encoder.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace testsupport {
namespace {

// The 0.3 amplitude stays well clear of clipping: scaled by 32767, the 16-bit peak is about 9830.
float Sample(long frame, int rate) { return 0.3f * static_cast<float>(std::sin(2 * M_PI * 440.0 * frame / rate)); }

// Writes the value's bytes as they lie in memory, so the type given fixes the field width. The
// callers name it explicitly to keep the header layout exact.
template <class T>
void Put(std::ofstream& out, T value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof value);  // little-endian host
}

void WritePage(std::ofstream& out, const ogg_page& page) {
    out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out.write(reinterpret_cast<const char*>(page.body), page.body_len);
}

}  // namespace

void WriteWav(const std::filesystem::path& file, double seconds, int rate, int channels) {
    // At the default rate 0.25 s is 5512.5 frames, which lround takes to 5513; in mono that makes
    // 11026 data bytes.
    const auto frames = static_cast<uint32_t>(std::lround(seconds * rate));
    const uint32_t dataBytes = frames * static_cast<uint32_t>(channels) * 2;
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for
    // the data header make 36, plus the samples.
    Put<uint32_t>(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put<uint32_t>(out, 16);
    Put<uint16_t>(out, 1);  // PCM
    Put<uint16_t>(out, static_cast<uint16_t>(channels));
    Put<uint32_t>(out, static_cast<uint32_t>(rate));
    Put<uint32_t>(out, static_cast<uint32_t>(rate * channels * 2));
    Put<uint16_t>(out, static_cast<uint16_t>(channels * 2));
    Put<uint16_t>(out, 16);
    out.write("data", 4);
    Put<uint32_t>(out, dataBytes);
    for (uint32_t f = 0; f < frames; ++f) {
        for (int c = 0; c < channels; ++c) Put<int16_t>(out, static_cast<int16_t>(Sample(f, rate) * 32767));
    }
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

void WriteOggVorbis(const std::filesystem::path& file, double seconds, int rate, int channels) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, 0.1f) != 0) throw std::runtime_error("vorbis encoder");
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::ofstream out(file, std::ios::binary);
    ogg_packet id, comments, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &id, &comments, &codebooks);
    // The three header packets must go in first and in this order, or a decoder cannot set itself
    // up.
    ogg_stream_packetin(&stream, &id);
    ogg_stream_packetin(&stream, &comments);
    ogg_stream_packetin(&stream, &codebooks);
    // Flushing forces out a partly filled page, so the audio starts on a page of its own, as Ogg
    // Vorbis requires.
    ogg_page page;
    while (ogg_stream_flush(&stream, &page)) WritePage(out, page);

    const long frames = std::lround(seconds * rate);
    // The whole clip goes into one buffer, with one array per channel rather than interleaved
    // samples.
    float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(frames));
    for (long f = 0; f < frames; ++f) {
        for (int c = 0; c < channels; ++c) buffer[c][f] = Sample(f, rate);
    }
    vorbis_analysis_wrote(&dsp, static_cast<int>(frames));
    // A count of zero marks the end of the input; without it the encoder would hold back the last
    // blocks and never flag the end of the stream.
    vorbis_analysis_wrote(&dsp, 0);
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        ogg_packet packet;
        while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
            ogg_stream_packetin(&stream, &packet);
            while (ogg_stream_pageout(&stream, &page)) WritePage(out, page);
        }
    }
    while (ogg_stream_flush(&stream, &page)) WritePage(out, page);

    // Taken down in reverse order of setup, because the block and the analysis state refer to what
    // was initialised before them.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

void WriteFlac(const std::filesystem::path& file, double seconds, int rate, int channels) {
    FLAC__StreamEncoder* encoder = FLAC__stream_encoder_new();
    if (!encoder) throw std::runtime_error("FLAC encoder");
    FLAC__stream_encoder_set_channels(encoder, static_cast<uint32_t>(channels));
    FLAC__stream_encoder_set_bits_per_sample(encoder, 16);
    FLAC__stream_encoder_set_sample_rate(encoder, static_cast<uint32_t>(rate));
    bool ok = FLAC__stream_encoder_init_file(encoder, file.c_str(), nullptr, nullptr) ==
              FLAC__STREAM_ENCODER_INIT_STATUS_OK;
    const long frames = std::lround(seconds * rate);
    std::vector<FLAC__int32> block;
    // Feeds at most 4096 frames at a time: 5513 frames go in as 4096 and then 1417. The first
    // failure ends the loop.
    for (long from = 0; ok && from < frames; from += 4096) {
        const long count = std::min(4096L, frames - from);
        block.clear();
        for (long f = from; f < from + count; ++f) {
            for (int c = 0; c < channels; ++c) block.push_back(static_cast<FLAC__int32>(Sample(f, rate) * 32767));
        }
        // The count is in frames, not in samples over all channels.
        ok = FLAC__stream_encoder_process_interleaved(encoder, block.data(), static_cast<uint32_t>(count));
    }
    // finish stands on the left so that it runs even after an earlier failure.
    ok = FLAC__stream_encoder_finish(encoder) && ok;  // writes the length into STREAMINFO
    FLAC__stream_encoder_delete(encoder);
    if (!ok) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace testsupport
