/*
 * Answers what was shown by scanning the UI bus's history afresh on each call, so nothing is
 * cached here and a reset of the bus empties the answers. Pressing a button is the one call that
 * acts on the bus.
 */
#include "uibusreader.h"

#include <QUrl>

namespace qorv::test {

// Searches from the newest entry back. The result points at the history's entry, not at a copy, so
// read it before the bus shows more or is reset.
const UiBus::Shown *lastShown(const QString &kind)
{
    const auto &h = UiBus::instance().history();
    for (auto it = h.rbegin(); it != h.rend(); ++it) {
        if (it->kind == kind)
            return &*it;
    }
    return nullptr;
}

int countShown(const QString &kind)
{
    int n = 0;
    for (const auto &s : UiBus::instance().history())
        n += s.kind == kind ? 1 : 0;
    return n;
}

QStringList shownTexts(const QString &kind)
{
    QStringList out;
    for (const auto &s : UiBus::instance().history()) {
        if (s.kind == kind)
            out << s.text;
    }
    return out;
}

QStringList dialogs()
{
    return shownTexts(QStringLiteral("dialog"));
}

QStringList sheets()
{
    QStringList out;
    for (const auto &s : UiBus::instance().history()) {
        if (s.kind == QLatin1String("sheet"))
            out << s.details.value(QStringLiteral("component")).toUrl().fileName();
    }
    return out;
}

QList<std::pair<QString, QVariant>> snackBars()
{
    QList<std::pair<QString, QVariant>> out;
    for (const auto &shown : UiBus::instance().history()) {
        // An entry without a "success" detail yields an invalid QVariant, which a test can tell
        // from false.
        if (shown.kind == QLatin1String("snackbar"))
            out.append({shown.text, shown.details.value(QStringLiteral("success"))});
    }
    return out;
}

bool pressDialogButton(const QString &buttonId)
{
    const quint64 id = UiBus::instance().topDialogId();
    // Id 0 means that no dialog is open.
    if (id == 0)
        return false;
    UiBus::instance().pressDialogButton(id, buttonId);
    return true;
}

} // namespace qorv::test
