#pragma once

// A small media file made on the spot: a tenth of a second of silent 8 kHz,
// 16-bit mono PCM in a WAV file.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

inline void WriteWav(const std::filesystem::path& file) {
    const std::uint32_t dataSize = 1600;
    std::ofstream out(file, std::ios::binary);
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + dataSize);
    out.write("WAVEfmt ", 8);
    u32(16);    // format chunk size
    u16(1);     // PCM
    u16(1);     // channels
    u32(8000);  // samples per second
    u32(16000); // bytes per second
    u16(2);     // bytes per frame
    u16(16);    // bits per sample
    out.write("data", 4);
    u32(dataSize);
    const std::string silence(dataSize, '\0');
    out.write(silence.data(), dataSize);
}
