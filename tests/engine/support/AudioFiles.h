#pragma once
// Writes short sine-tone clips for audio tests.
#include <filesystem>

namespace testsupport {

// 16-bit PCM WAV.
void WriteWav(const std::filesystem::path& file, double seconds, int rate = 22050, int channels = 1);
// Ogg Vorbis, through libvorbisenc.
void WriteOggVorbis(const std::filesystem::path& file, double seconds, int rate = 22050, int channels = 1);
// 16-bit FLAC, through libFLAC's file encoder.
void WriteFlac(const std::filesystem::path& file, double seconds, int rate = 22050, int channels = 1);

}  // namespace testsupport
