/*
 * Turns a value into text once, then gives that one text to both the snack bar and the clipboard.
 */
#include "logclipboard.h"

#include "platform/uibus/uibus.h"

#include <QClipboard>
#include <QGuiApplication>

namespace qorv {

QString LogClipboard::textOf(const QVariant &text)
{
    if (!text.isValid() || text.isNull())
        return QStringLiteral("null");
    return text.toString();
}

QString LogClipboard::feedback(const QString &copied)
{
    return copied + QStringLiteral("\n\n copy success to clipboard");
}

void LogClipboard::copyClipboard(UiBus &bus, const QVariant &text)
{
    const QString copied = textOf(text);
    bus.showSnackBar(feedback(copied), 2000, std::nullopt);
    // The cast yields null when the process runs without a GUI application, and the clipboard is
    // then left alone.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::clipboard()->setText(copied);
}

} // namespace qorv
