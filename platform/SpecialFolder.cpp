#include "platform/SpecialFolder.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace platform::SpecialFolder {

FolderItem Temporary() {
    // QTemporaryDir makes the folder with mode 0700 and removes it when the
    // process ends, so no other user can plant or link a file inside it.
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/TarvikHUD-XXXXXX"));
    if (!folder.isValid())
        return {};
    return FolderItem(folder.path().toStdString());
}

FolderItem Preferences() {
    // Every user has one, as on the Mac: made when it is not there yet.
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (path.isEmpty() || !QDir().mkpath(path))
        return {};
    return FolderItem(path.toStdString());
}

} // namespace platform::SpecialFolder
