#pragma once
// Test helper: counts every warning Qt and QML print, so a test fails on any QML warning or
// error. The handler still prints each message, so the failure shows what went wrong.

#include <QString>
#include <QtGlobal>

#include <atomic>
#include <cstdio>

namespace qorvtest {

inline std::atomic<int> &qmlWarningCount()
{
    static std::atomic<int> count{0};
    return count;
}

inline bool isIgnorable(const QString &msg)
{
    // Messages of the environment, not of our code.
    return msg.startsWith(QLatin1String("QStandardPaths:")) || msg.contains(QLatin1String("XDG_RUNTIME_DIR"))
        || msg.contains(QLatin1String("propagateSizeHints"));
}

inline void qmlWarningHandler(QtMsgType type, const QMessageLogContext &ctx, const QString &msg)
{
    if (type != QtDebugMsg && type != QtInfoMsg && !isIgnorable(msg))
        ++qmlWarningCount();
    const QByteArray text = msg.toLocal8Bit();
    std::fprintf(
        stderr, "%s%s\n", type == QtDebugMsg ? "" : (type == QtInfoMsg ? "INFO: " : "WARNING: "), text.constData());
    (void)ctx;
    if (type == QtFatalMsg)
        std::abort();
}

inline void installQmlWarningGuard()
{
    qInstallMessageHandler(qmlWarningHandler);
}

} // namespace qorvtest
