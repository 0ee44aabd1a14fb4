#pragma once

// A fifth of a second of a tone as FLAC, made by ffmpeg, with a comment tag
// of the file's own; and a comment that a report must survive.

#include <QProcess>
#include <QStringList>
#include <filesystem>
#include <string>

// False when ffmpeg fails. One argument carries the comment: at most 128 KiB.
inline bool WriteTaggedFlac(const std::filesystem::path& file, const std::string& comment) {
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", "sine=d=0.2", "-metadata",
                            QString::fromStdString("comment=" + comment), "-c:a", "flac",
                            QString::fromStdString(file.string())});
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitStatus() == QProcess::NormalExit &&
           ffmpeg.exitCode() == 0;
}

// A paragraph separator, which starts a line of its own in a text area, then
// a word and 100,000 TABs: in the report a line that looks like a label with
// a run of TABs no alignment gives.
inline std::string CommentWithALineOfTabs() {
    return "a\xE2\x80\xA9Xlabel" + std::string(100'000, '\t');
}
