// 16-bit PCM mono WAV writer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sfx {

// Float samples (-1..1, clamped) to 16-bit PCM, rounded.
std::vector<int16_t> toPcm16(const std::vector<float>& samples);

// Complete WAV file image: RIFF header, "fmt " chunk (PCM, mono, 16 bit), "data" chunk.
std::vector<uint8_t> encodeWav16(const std::vector<float>& samples, int sampleRate);

// Writes encodeWav16() to `path`; returns false on an I/O error.
bool writeWav16(const std::string& path, const std::vector<float>& samples, int sampleRate);

}  // namespace sfx
