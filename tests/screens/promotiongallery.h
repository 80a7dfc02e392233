#pragma once

#include <QObject>
#include <QQmlEngine>

/// The promotion screens in the gallery, over the café's session on the gallery's stand-in: the
/// promotion form new and filled for each kind (100, 102, 200) with its time sections, the kind
/// sheet, the product picker, the calendar and time sheets, and the promotion list with its
/// right half on a wide screen.
class PromotionGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// A form controller: `kind` 0 for a new empty promotion, else a promotion of that kind with
    /// two tiers (one rule for kind 200), its goods, and chosen months, days, weekdays, two time
    /// slots and two excluded dates.
    Q_INVOKABLE static QObject *form(int kind);
    /// The promotion list over three promotions of the café (one running, one not active, one
    /// without end); `pane` on a wide screen: "hint", "create" or "detail" (the first row).
    Q_INVOKABLE static QObject *list(const QString &pane);
    /// Opens the product picker of a kind-102 tier (its gift side), the groups listed.
    Q_INVOKABLE static void openPicker(bool products);
    /// Opens the calendar of several days (the excluded dates of May 2024, two chosen).
    Q_INVOKABLE static void openCalendar();
    /// Opens the time-of-day sheet on 08:30.
    Q_INVOKABLE static void openTimeSheet();
};
