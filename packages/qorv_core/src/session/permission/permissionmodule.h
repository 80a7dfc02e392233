#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace qorv {

/// The small shared operations that live beside the permission map: the operating system's
/// permission request, the numeric test, the main frame's double back-press guard and saving
/// bytes as a file of the documents folder.
class PermissionModule
{
public:
    /// An operating-system permission's answer.
    enum class PermissionStatus { Granted, Denied, PermanentlyDenied };
    /// Asks the system for every permission at once; one answer per permission, in order.
    using Requester = std::function<QCoro::Task<QList<PermissionStatus>>(QStringList permissions)>;

    /// Requests `permissions` together and returns the first refusal (denied or permanently
    /// denied) in the list's order, or Granted when there is none.
    static QCoro::Task<PermissionStatus> checkPermission(QStringList permissions);
    /// Test hook, and the seam for platforms that ask: the desktop grants everything.
    static void setRequester(Requester requester);

    /// True when `text` reads as a floating-point number ("12.5"); "" and "1a" do not.
    [[nodiscard]] static bool isNumeric(const QString &text);

    /// The main frame's back press: the first press (or one more than 2 s after the previous
    /// one) shows the exit toast and answers false (stay); a press within 2 s answers true (leave).
    static bool onWillPop();
    static constexpr qint64 ExitWindowMs = 2000;

    /// Writes `bytes` to getPath(`fileName`) and returns that path once written; nothing when the
    /// name is not a plain file name (a path, "." or "..") or the file cannot be written.
    static std::optional<QString> saveFile(const QString &fileName, const QByteArray &bytes);
    /// The documents folder, the path separator and `fileName`.
    [[nodiscard]] static QString getPath(const QString &fileName);
    /// Test hook: another documents folder (empty restores the system's).
    static void setDocumentsFolder(const QString &folder);

    /// Test hook: forgets the last back press and the requester.
    static void reset();
};

} // namespace qorv
