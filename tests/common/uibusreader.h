#pragma once
// What the UI bus was asked to show, read back by tests: snack bars, dialogs, sheets.

#include "platform/uibus/uibus.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>

namespace qorv::test {

/// The last thing of `kind` ("snackbar", "dialog", "sheet") the UI bus was asked to show, or null.
[[nodiscard]] const UiBus::Shown *lastShown(const QString &kind);
/// How many things of `kind` it was asked to show.
[[nodiscard]] int countShown(const QString &kind);
/// The texts of the things of `kind`, oldest first.
[[nodiscard]] QStringList shownTexts(const QString &kind);
/// The texts of the dialogs asked for, oldest first.
[[nodiscard]] QStringList dialogs();
/// The file names of the components of the sheets asked for, oldest first.
[[nodiscard]] QStringList sheets();
/// The snack bars asked for, as (text, success) pairs, oldest first.
[[nodiscard]] QList<std::pair<QString, QVariant>> snackBars();
/// Presses `buttonId` on the top dialog; false when none is open.
bool pressDialogButton(const QString &buttonId);

} // namespace qorv::test
