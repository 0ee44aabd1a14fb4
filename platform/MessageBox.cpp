/*
 * Shows a modal box titled with the application name, unless a function set through
 * SubstituteMsgBox takes the text instead.
 */
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <utility>

namespace platform {

namespace {

MessageBoxStandIn& StandIn() {
    // Empty until substituted; function-local, so it exists before its first use.
    static MessageBoxStandIn standIn;
    return standIn;
}

} // namespace

void MsgBox(const String& text) {
    if (StandIn()) {
        StandIn()(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(),
                    QString::fromStdU32String(text), QMessageBox::Ok);
    box.exec();
}

void SubstituteMsgBox(MessageBoxStandIn standIn) {
    StandIn() = std::move(standIn);
}

} // namespace platform
