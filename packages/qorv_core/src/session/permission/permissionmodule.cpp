/*
 * Implements the shared helpers as static functions over one function-local state: the permission
 * requester, the last back press and the documents folder override. saveFile builds its target
 * through getPath, so an override set by setDocumentsFolder applies to both.
 */
#include "permissionmodule.h"

#include "platform/clock/clock.h"
#include "platform/uibus/uibus.h"
#include "session/appbox/sessionlog.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace qorv {

namespace {
struct ModuleState
{
    // Empty means no system prompt: checkPermission then answers Granted for each permission.
    PermissionModule::Requester requester;
    std::optional<qint64> lastBackPressMs;
    QString documentsFolder;
};

ModuleState &state()
{
    static ModuleState s;
    return s;
}
} // namespace

void PermissionModule::setRequester(Requester requester)
{
    state().requester = std::move(requester);
}

QCoro::Task<PermissionModule::PermissionStatus> PermissionModule::checkPermission(QStringList permissions)
{
    QList<PermissionStatus> answers;
    if (state().requester) {
        const Requester requester = state().requester; // the hook may change while we wait
        answers = co_await requester(permissions);
    } else {
        answers = QList<PermissionStatus>(permissions.size(), PermissionStatus::Granted);
    }
    // An empty answer list falls through to Granted. Granted, Denied, PermanentlyDenied returns
    // Denied, the first refusal.
    for (const PermissionStatus answer : std::as_const(answers)) {
        if (answer != PermissionStatus::Granted)
            co_return answer;
    }
    co_return PermissionStatus::Granted;
}

bool PermissionModule::isNumeric(const QString &text)
{
    bool ok = false;
    // Parses by C locale rules: "12.5" and "1e3" pass, "12,5" does not.
    text.trimmed().toDouble(&ok);
    return ok;
}

bool PermissionModule::onWillPop()
{
    const qint64 now = Clock::instance().nowMs();
    std::optional<qint64> &last = state().lastBackPressMs;
    // After a press at 10000 ms, one at 12000 leaves (2000 is not more than 2000); one at 12001
    // shows the toast again and restarts the window.
    if (!last || now - *last > ExitWindowMs) {
        last = now;
        UiBus::instance().showToast(QStringLiteral("label_exitApp"));
        return false;
    }
    return true;
}

QString PermissionModule::getPath(const QString &fileName)
{
    const QString folder = state().documentsFolder.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
        : state().documentsFolder;
    return folder + QDir::separator() + fileName;
}

std::optional<QString> PermissionModule::saveFile(const QString &fileName, const QByteArray &bytes)
{
    // The name comes from the caller; it must not lead the file out of the documents folder.
    if (fileName.isEmpty() || fileName == QLatin1String(".") || fileName == QLatin1String("..")
        || fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\'))) {
        qCWarning(lcSession) << "refused to save a file under the name" << fileName;
        return std::nullopt;
    }
    const QString path = getPath(fileName);
    // The result is not checked here; a folder that could not be created makes the open below
    // fail.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // write leaves an existing file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        qCWarning(lcSession) << "could not save" << path << file.errorString();
        return std::nullopt;
    }
    return path;
}

void PermissionModule::setDocumentsFolder(const QString &folder)
{
    state().documentsFolder = folder;
}

void PermissionModule::reset()
{
    state() = ModuleState{};
}

} // namespace qorv
