/*
 * Tests the checks the application's Open handler runs: a version gate, and a probe of the
 * scroll-bar setting run through a `defaults` command. Together these decide
 * GlobalProperties::isLion. The fixture points PATH at a temporary folder holding a shell script
 * that stands in for `defaults`, and substitutes the Gestalt query and the message box. TearDown
 * restores all three and runs the event loop once, so that a quit request made by a test is spent
 * there.
 */
#include "app/SystemChecks.h"

#include "app/TarvikHUD.h"
#include "engine/GlobalProperties.h"
#include "platform/MessageBox.h"
#include "platform/Runtime.h"
#include "platform/System.h"
#include "platform/Window.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using platform::String;

namespace {

// Notes in a flag that outlives it whether it closed for a quit.
class RecordingWindow : public platform::Window {
  public:
    // Shared so that the test can still read the flag after the window has been destroyed.
    std::shared_ptr<bool> closedForQuit = std::make_shared<bool>(false);

  protected:
    // Returning false lets the close go ahead; only the quit flag is recorded.
    bool Event_CancelClose(bool appQuitting) override {
        *closedForQuit = appQuitting;
        return false;
    }
};

// Runs the application's Open handler against a stand-in system: a version
// answer (none: the query fails) and a `defaults` command on PATH that
// prints the given output (none: there is no such command).
class SystemChecksTest : public testing::Test {
  protected:
    // PATH holds only the temporary folder, so the only `defaults` command that can be found is
    // the script written by Defaults(). isLion is reset so that no state carries over from another
    // test.
    void SetUp() override {
        ASSERT_TRUE(m_bin.isValid());
        m_savedPath = qgetenv("PATH");
        qputenv("PATH", m_bin.path().toLocal8Bit());
        m_app.RegisterAppObject();
        platform::SubstituteMsgBox([this](const String& text) { m_messages.push_back(text); });
        GlobalProperties::isLion = false;
    }
    void TearDown() override {
        qputenv("PATH", m_savedPath);
        platform::SubstituteMsgBox({});
        platform::System::SubstituteGestalt({});
        // Spends a quit request that a check made.
        platform::Quit(0);
        platform::_RuntimeRun();
        platform::_ReleaseFrameworkState();
        GlobalProperties::isLion = false;
    }

    // The substitute checks that the selector is "sysv", reports the version and returns true,
    // which means the query succeeded.
    void Version(int32_t version) {
        platform::System::SubstituteGestalt([version](const String& selector, int32_t& answer) {
            EXPECT_EQ(selector, U"sysv");
            answer = version;
            return true;
        });
    }

    // The fake command notes its arguments, then prints to the stream given.
    void Defaults(const std::string& output, const std::string& stream = "1") {
        QFile script(m_bin.filePath("defaults"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(("#!/bin/sh\necho \"$@\" > \"" + CallsFile() + "\"\nprintf '%s' '" + output +
                      "' >&" + stream + "\n")
                         .c_str());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // nullopt when the script never ran, since there is then no calls file. trimmed() drops the
    // newline that echo adds.
    std::optional<std::string> DefaultsArguments() const {
        QFile calls(QString::fromStdString(CallsFile()));
        if (!calls.open(QIODevice::ReadOnly))
            return std::nullopt;
        return calls.readAll().trimmed().toStdString();
    }

    void Open() { static_cast<platform::Application&>(m_app).Event_Open(); }

    std::string CallsFile() const { return m_bin.filePath("calls").toStdString(); }

    QTemporaryDir m_bin;
    QByteArray m_savedPath;
    TarvikHUD m_app;
    std::vector<String> m_messages;
};

const char* const kGateMessage = "TarvikHUD only works with Mac OS X 10.6 or later";

} // namespace

// 0x1059 is below the gate. The message is shown and the RecordingWindow sees a close for a quit,
// yet the probe still runs with its arguments and isLion stays false.
TEST_F(SystemChecksTest, TooOldASystemIsToldAndQuitsButTheProbeStillRuns) {
    const auto closedForQuit = platform::Window::Create<RecordingWindow>()->closedForQuit;
    Version(0x1059);
    Defaults("WhenScrolling");
    Open();
    EXPECT_EQ(m_messages, std::vector<String>{platform::FromUtf8(kGateMessage)});
    EXPECT_TRUE(*closedForQuit) << "the gate asks the application to quit";
    EXPECT_EQ(DefaultsArguments(), "read NSGlobalDomain AppleShowScrollBars");
    EXPECT_FALSE(GlobalProperties::isLion);
}

// Traced from the cases: below 0x1070 isLion is false, and so it is when the version query fails.
// From 0x1070, isLion is true unless the output contains "always" in any letter case. Empty output
// and a missing command both count as no such setting.
TEST_F(SystemChecksTest, VersionAndScrollBarSettingDecideIsLion) {
    struct Case {
        std::optional<int32_t> version;
        std::optional<std::string> probeOutput;
        bool isLion;
    };
    const Case cases[] = {
        {0x1060, "WhenScrolling", false},
        {0x106F, "WhenScrolling", false},
        {0x1070, "WhenScrolling", true},
        {0x1070, "Automatic", true},
        {0x1070, "always", false},
        {0x1070, "Always", false},
        {0x1070, "ALWAYS", false},
        {0x1070, "", true},
        {0x1070, std::nullopt, true},
        {0x10A0, "WhenScrolling", true},
        {std::nullopt, "WhenScrolling", false},
    };
    const auto closedForQuit = platform::Window::Create<RecordingWindow>()->closedForQuit;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.version.value_or(0) << " "
                                        << c.probeOutput.value_or("<no defaults command>"));
        if (c.version)
            Version(*c.version);
        else
            platform::System::SubstituteGestalt({});
        // Removes the script from the previous case, so a nullopt case finds no command.
        QFile::remove(m_bin.filePath("defaults"));
        if (c.probeOutput)
            Defaults(*c.probeOutput);
        // isLion is set to the opposite of the expected value, so an Open that leaves it unchanged
        // fails the check.
        GlobalProperties::isLion = !c.isLion;
        Open();
        EXPECT_EQ(GlobalProperties::isLion, c.isLion);
    }
    EXPECT_TRUE(m_messages.empty());
    EXPECT_FALSE(*closedForQuit);
}

// Output on stderr is read too. checkScrollbarsAllways returns true when the text lacks "always"
// and false when it contains it.
TEST_F(SystemChecksTest, AnErrorTextFromTheProbeCountsAsNoSetting) {
    Defaults("The domain/default pair of (NSGlobalDomain, AppleShowScrollBars) does not exist",
             "2");
    EXPECT_TRUE(GlobalMethodes::checkScrollbarsAllways());
    Defaults("2014-01-01 defaults[1]: always unreadable", "2");
    EXPECT_FALSE(GlobalMethodes::checkScrollbarsAllways())
        << "only the presence of \"always\" counts";
}

// The zero-delay timer fires while the probe turns the event loop, and it sees isLion still false.
// isLion is set only after the probe returns.
TEST_F(SystemChecksTest, IsLionChangesOnlyOnceTheProbeHasEnded) {
    Version(0x1070);
    Defaults("WhenScrolling");
    std::vector<bool> seenWhileProbing;
    QObject test;
    QTimer::singleShot(0, &test, [&] { seenWhileProbing.push_back(GlobalProperties::isLion); });
    Open();
    EXPECT_EQ(seenWhileProbing, std::vector<bool>{false}) << "the probe turns the event loop once";
    EXPECT_TRUE(GlobalProperties::isLion);
}

// A TarvikHUD registered and then destroyed leaves App() null, and the probe then throws
// NilObjectException.
TEST_F(SystemChecksTest, TheProbeNeedsTheApplicationObject) {
    Defaults("WhenScrolling");
    {
        TarvikHUD gone;
        gone.RegisterAppObject();
    }
    ASSERT_EQ(App(), nullptr);
    EXPECT_THROW(GlobalMethodes::checkScrollbarsAllways(), platform::NilObjectException);
}
