#include "platform/Shell.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace platform {

namespace {

QString ToQString(const String& text) { return QString::fromStdU32String(text); }

} // namespace

struct Shell::Impl {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

Shell::Shell() : m_impl(std::make_unique<Impl>()) {
    m_impl->process.setProcessChannelMode(QProcess::MergedChannels);
}

Shell::~Shell() = default;

void Shell::SetEnvironmentVariable(const String& name, const String& value) {
    m_impl->environment.insert(ToQString(name), ToQString(value));
}

void Shell::Execute(const String& program, const std::vector<String>& arguments) {
    QStringList argumentList;
    for (const String& argument : arguments)
        argumentList << ToQString(argument);
    m_impl->process.setProcessEnvironment(m_impl->environment);
    m_impl->process.start(ToQString(program), argumentList, QIODevice::ReadOnly);
    if (Mode == Synchronous)
        m_impl->process.waitForFinished(-1);
}

bool Shell::IsRunning() const { return m_impl->process.state() != QProcess::NotRunning; }

String Shell::ReadAll() { return FromUtf8(m_impl->process.readAll().toStdString()); }

} // namespace platform
