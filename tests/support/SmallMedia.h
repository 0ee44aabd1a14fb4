#pragma once

// Small media files made by ffmpeg on first use, once per test program: a
// fifth of a second of a 64 x 64 test picture and a tone. The name's
// extension picks the kind: "clip.mp4" (H.264 video, AAC audio), "tone.flac"
// (FLAC audio), "clip.mkv" (H.264 video, Vorbis audio).

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <string>

inline std::filesystem::path SmallMedia(const std::string& name) {
    static const QTemporaryDir folder;
    static std::map<std::string, std::filesystem::path> made;
    if (const auto file = made.find(name); file != made.end())
        return file->second;

    const QStringList picture = {"-f", "lavfi", "-i", "testsrc=size=64x64:rate=25"};
    const QStringList tone = {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100"};
    const QStringList h264 = {"-c:v", "libx264", "-pix_fmt", "yuv420p"};
    const std::string extension = std::filesystem::path(name).extension().string();
    QStringList arguments = {"-v", "error", "-y"};
    if (extension == ".mp4")
        arguments << picture << tone << h264 << QStringList{"-c:a", "aac"};
    else if (extension == ".mkv")
        arguments << picture << tone << h264 << QStringList{"-c:a", "libvorbis"};
    else if (extension == ".flac")
        arguments << tone << QStringList{"-c:a", "flac"};
    else
        ADD_FAILURE() << "no recipe for " << name;
    const std::filesystem::path file = std::filesystem::path(folder.path().toStdString()) / name;
    arguments << QStringList{"-t", "0.2", QString::fromStdString(file.string())};

    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", arguments);
    EXPECT_TRUE(ffmpeg.waitForFinished(60000)) << "ffmpeg making " << name;
    EXPECT_EQ(ffmpeg.exitCode(), 0) << ffmpeg.readAllStandardError().toStdString();
    made[name] = file;
    return file;
}
