#include "engine/ReportRun.h"

#include "engine/GlobalProperties.h"
#include "engine/LineBuffer.h"
#include "engine/ReportRearrangement.h"
#include "platform/Application.h"
#include "platform/Runtime.h"
#include "platform/RuntimeException.h"
#include "platform/Shell.h"
#include "platform/SpecialFolder.h"
#include "platform/TextInputStream.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <locale>
#include <stdexcept>
#include <string>

using platform::FolderItem;
using platform::String;

namespace GlobalMethodes {

namespace {

const String kQuote = platform::Chr(34);

// A run that starts while others wait for their tools is nested inside their
// event-loop turns; its depth gives it a log of its own, so no run reads or
// deletes another's.
class NestedRun {
  public:
    NestedRun() : m_depth(s_running++) {}
    ~NestedRun() { --s_running; }
    NestedRun(const NestedRun&) = delete;
    NestedRun& operator=(const NestedRun&) = delete;

    String LogName() const {
        return m_depth == 0 ? String(U"TarvikLog.txt")
                            : U"TarvikLog-" + platform::Str(m_depth + 1) + U".txt";
    }

  private:
    static inline int s_running = 0;
    int m_depth;
};

platform::Application& App() {
    platform::Application* app = platform::Application::Registered();
    return *platform::Need(app, "no application object");
}

// The tool in the Resources folder of the bundle's Contents folder, the
// executable's parent's parent.
String ToolPath(const platform::Application& app) {
    FolderItem executable = app.ExecutableFile();
    FolderItem macOS = platform::Need(executable, "no executable file").Parent();
    FolderItem contents = platform::Need(macOS, "no MacOS folder").Parent();
    return platform::Need(contents, "no Contents folder").UnixpathMBS() + U"/Resources" +
           U"/mediainfo";
}

FolderItem TemporaryFolder() {
    FolderItem temporary = platform::SpecialFolder::Temporary();
    return platform::Need(temporary, "no temporary folder");
}

FolderItem LogFile(const String& name) {
    FolderItem log = TemporaryFolder().Child(name);
    return platform::Need(log, "no log file entry");
}

bool NamesUsableUtf8Locale(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (name.find("utf-8") == std::string::npos && name.find("utf8") == std::string::npos)
        return false;
    try {
        return !std::locale(name).name().empty();
    } catch (const std::runtime_error&) {
        return false;
    }
}

// The locale the tool would inherit for its character handling.
bool UserLocaleIsUtf8() {
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return NamesUsableUtf8Locale(value);
    return false;
}

void StartTool(platform::Shell& shell, const String& toolPath, const String& logPath,
               const String& path, bool extended) {
    shell.Mode = platform::Shell::Asynchronous;
    // Outside a UTF-8 locale the tool writes an empty report for a path
    // with non-ASCII characters.
    if (!UserLocaleIsUtf8())
        shell.SetEnvironmentVariable(U"LC_ALL", U"C.UTF-8");
    shell.Execute(toolPath, ToolArguments(logPath, path, extended));
}

// The log's text; empty when the tool left none (it crashed, is missing or
// could not start) or when it cannot be opened or read.
String ReadLog(const String& logName) {
    String text;
    try {
        platform::TextInputStream stream = platform::TextInputStream::Open(LogFile(logName));
        stream.Encoding = platform::TextEncoding::UTF8;
        text = stream.ReadAll();
        stream.Close();
    } catch (const platform::RuntimeException&) {
        // A log that cannot be read makes an empty report.
    }
    return text;
}

} // namespace

std::vector<String> ToolArguments(const String& logPath, const String& path, bool extended) {
    std::vector<String> arguments;
    if (extended)
        arguments.push_back(U"-f");
    arguments.push_back(U"--logfile=" + logPath);
    arguments.push_back(path);
    return arguments;
}

String ToolCommandLine(const String& toolPath, const String& logPath, const String& path,
                       bool extended) {
    const std::vector<String> arguments = ToolArguments(logPath, path, extended);
    String commandLine = kQuote + toolPath + kQuote;
    for (auto argument = arguments.begin(); argument + 1 != arguments.end(); ++argument)
        commandLine += U" " + *argument;
    return commandLine + U" " + kQuote + arguments.back() + kQuote;
}

bool ReadMediaFile(const String& path, bool extended) {
    const NestedRun run;
    platform::Application& app = App();
    const String toolPath = ToolPath(app);
    const String logPath = TemporaryFolder().UnixpathMBS() + U"/" + run.LogName();

    // A log left by a run that ended early must not pass for this run's.
    LogFile(run.LogName()).Delete();
    platform::Shell shell;
    StartTool(shell, toolPath, logPath, path, extended);
    do {
        app.DoEvents(5);
    } while (shell.IsRunning());

    // On the way out the line buffer's window may be gone, and asking for it
    // would make it anew; no one waits for this report any more.
    if (!platform::Quitting()) {
        LineBuffer().SetText(ReadLog(run.LogName()));
        GlobalProperties::DataTekst = RearrangeTekst();
        GlobalProperties::DataTitle = path;
    }
    LogFile(run.LogName()).Delete();
    return true;
}

} // namespace GlobalMethodes
