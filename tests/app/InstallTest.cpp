// `make install` into a prefix of the test's own: the bundle with its tool
// link, and a desktop entry that the system's validator accepts, whose Exec
// line names the installed executable (read back by the desktop-entry quoting
// rules) and whose MIME types cover the accepted media.

#include "engine/FileTypes1.h"
#include "platform/FileType.h"

#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The value of the key in the entry's group, its string escapes undone.
std::string Value(const QString& entry, const std::string& key) {
    QFile file(entry);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    while (!file.atEnd()) {
        const std::string line = file.readLine().trimmed().toStdString();
        if (!line.starts_with(key + "="))
            continue;
        std::string value;
        for (size_t i = key.size() + 1; i < line.size(); ++i) {
            if (line[i] == '\\' && i + 1 < line.size() && line[++i] == 's')
                value += ' ';
            else
                value += line[i];
        }
        return value;
    }
    return {};
}

// The Exec value split into arguments: double quotes group, and inside them
// a backslash takes the next character as it is.
std::vector<std::string> Arguments(const std::string& exec) {
    std::vector<std::string> arguments;
    std::string current;
    bool quoted = false;
    bool inArgument = false;
    for (size_t i = 0; i < exec.size(); ++i) {
        const char c = exec[i];
        if (quoted && c == '\\' && i + 1 < exec.size()) {
            current += exec[++i];
        } else if (c == '"') {
            quoted = !quoted;
            inArgument = true;
        } else if (c == ' ' && !quoted) {
            if (inArgument)
                arguments.push_back(current);
            current.clear();
            inArgument = false;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (inArgument)
        arguments.push_back(current);
    return arguments;
}

std::set<std::string> Split(const std::string& list) {
    std::set<std::string> items;
    size_t start = 0;
    for (size_t end; (end = list.find(';', start)) != std::string::npos; start = end + 1)
        items.insert(list.substr(start, end - start));
    return items;
}

// The media types that file managers give to the extensions of the accepted
// file types (text types that merely share an extension left out).
std::set<std::string> AcceptedMediaTypes() {
    FileTypes1::_Initialize();
    std::set<std::string> types;
    const QMimeDatabase database;
    for (const platform::FileType* type : platform::FileTypeRegistry::Registered()) {
        const QString extensions = QString::fromStdU32String(type->Extensions());
        for (const QString& extension : extensions.split(';', Qt::SkipEmptyParts))
            for (const QMimeType& mime : database.mimeTypesForFileName("x" + extension))
                if (!mime.name().startsWith("text/"))
                    types.insert(mime.name().toStdString());
    }
    FileTypes1::Release();
    return types;
}

class Install : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_root.isValid());
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(TARVIK_CMAKE, {"--install", TARVIK_BUILD_DIR, "--prefix", Prefix()});
        ASSERT_TRUE(install.waitForFinished(60000));
        ASSERT_EQ(install.exitCode(), 0) << install.readAll().toStdString();
    }

    // Characters that the Exec line must quote, in the prefix itself.
    QString Prefix() const { return m_root.filePath("my $HOME \"x\""); }
    QString Entry() const { return Prefix() + "/share/applications/TarvikHUD.desktop"; }
    fs::path Bundle() const { return fs::path(Prefix().toStdString()) / "lib/TarvikHUD.app"; }

  private:
    QTemporaryDir m_root;
};

TEST_F(Install, ExecLineStartsTheInstalledExecutableWithTheFiles) {
    const std::vector<std::string> arguments = Arguments(Value(Entry(), "Exec"));
    const fs::path executable = Bundle() / "Contents/MacOS/TarvikHUD";
    const std::vector<std::string> expected = {"env", "QT_QPA_PLATFORM=xcb;wayland",
                                               executable.string(), "%F"};
    EXPECT_EQ(arguments, expected);
    EXPECT_EQ(fs::status(executable).permissions() & fs::perms::owner_exec, fs::perms::owner_exec);
    EXPECT_TRUE(fs::is_symlink(Bundle() / "Contents/Resources/mediainfo"));
    EXPECT_TRUE(fs::exists(Bundle() / "Contents/Resources/dropzone.png"));
    EXPECT_FALSE(fs::exists(Bundle() / "Contents/.hidden")) << "a run's hidden list stays behind";
}

TEST_F(Install, EntryPassesTheDesktopEntryValidator) {
    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    ASSERT_FALSE(validator.isEmpty()) << "desktop-file-utils is not installed";
    QProcess validate;
    validate.setProcessChannelMode(QProcess::MergedChannels);
    validate.start(validator, {Entry()});
    ASSERT_TRUE(validate.waitForFinished(60000));
    const QByteArray report = validate.readAll();
    EXPECT_EQ(validate.exitCode(), 0) << report.toStdString();
    EXPECT_EQ(report, "") << "not even a hint";
}

TEST_F(Install, EntryOffersTheApplicationForEveryAcceptedMediaTypeAndFolders) {
    EXPECT_EQ(Value(Entry(), "Name"), "TarvikHUD");
    std::set<std::string> listed = Split(Value(Entry(), "MimeType"));
    EXPECT_EQ(listed.erase("inode/directory"), 1u);
    EXPECT_EQ(listed, AcceptedMediaTypes());
}

} // namespace
