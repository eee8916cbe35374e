/*
 * Builds a mono 16-bit WAV image in memory, then writes it to disk in one go. Samples are
 * quantised first, because the header needs the data size before any sample is appended. The put
 * helpers append to the same byte vector, so the order of calls is the file layout.
 */
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace sfx {

std::vector<int16_t> toPcm16(const std::vector<float>& samples) {
    std::vector<int16_t> pcm;
    pcm.reserve(samples.size());
    for (float s : samples) {
        // Clamping comes first so the cast cannot overflow. Scaling by 32767 keeps both polarities
        // symmetric: -1.0 gives -32767, and -32768 is never produced.
        const double v = std::clamp(static_cast<double>(s), -1.0, 1.0) * 32767.0;
        pcm.push_back(static_cast<int16_t>(std::lround(v)));
    }
    return pcm;
}

namespace {

// Shifts emit the low byte first, as WAV requires, whatever the host's byte order.
void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void put16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

// Copies exactly four characters without the terminator, hence the space in "fmt ".
void putTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::vector<uint8_t> encodeWav16(const std::vector<float>& samples, int sampleRate) {
    const std::vector<int16_t> pcm = toPcm16(samples);
    const uint16_t channels = 1;
    const uint16_t bits = 16;
    const uint16_t blockAlign = channels * bits / 8;
    const uint32_t dataBytes = static_cast<uint32_t>(pcm.size()) * blockAlign;

    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // Counts everything after this field: 4 for "WAVE", 24 for the fmt chunk, 8 for the data
    // header, plus the samples.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);  // fmt chunk size
    put16(out, 1);   // PCM
    put16(out, channels);
    put32(out, static_cast<uint32_t>(sampleRate));
    put32(out, static_cast<uint32_t>(sampleRate) * blockAlign);  // byte rate
    put16(out, blockAlign);
    put16(out, bits);
    putTag(out, "data");
    put32(out, dataBytes);
    for (int16_t s : pcm)
        put16(out, static_cast<uint16_t>(s));
    return out;
}

bool writeWav16(const std::string& path, const std::vector<float>& samples, int sampleRate) {
    const std::vector<uint8_t> bytes = encodeWav16(samples, sampleRate);
    // Binary mode prevents newline translation from altering sample bytes.
    std::ofstream f(path, std::ios::binary);
    if (!f)
        return false;
    f.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

}  // namespace sfx
