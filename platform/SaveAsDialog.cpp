#include "platform/SaveAsDialog.h"

#include "platform/Window.h"
#include "platform/WindowWidget.h"

#include <QFile>
#include <QFileDialog>
#include <utility>

namespace platform {

namespace {

SaveAsDialog::StandIn& Answer() {
    static SaveAsDialog::StandIn standIn;
    return standIn;
}

} // namespace

FolderItem SaveAsDialog::ShowModalWithin(Window& parent) {
    if (Answer())
        return Answer()(parent);
    QFileDialog dialog(&parent.Widget());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setWindowModality(Qt::WindowModal);
    // A cancelled dialog, or one accepted with no file chosen, gives an empty FolderItem.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // The path is passed as bytes in the local file-name encoding, not as UTF-8.
    return FolderItem(QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString());
}

void SaveAsDialog::Substitute(StandIn standIn) {
    Answer() = std::move(standIn);
}

} // namespace platform
