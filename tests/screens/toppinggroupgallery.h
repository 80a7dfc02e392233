#pragma once

#include <QObject>
#include <QQmlEngine>

/// The topping-group pages of the gallery over the café on the gallery's stand-in: the list, the
/// form of a new group and of a saved one (both tabs), and the sheet of topping products.
class ToppingGroupGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The café's topping groups, their first page loaded.
    Q_INVOKABLE static QObject *list();
    /// A new group's form with `name` typed and the café's first two topping products chosen.
    Q_INVOKABLE static QObject *newForm(const QString &name);
    /// The café's group `id` loaded into the form, showing its tab `tab` (0 the form, 1 the links).
    Q_INVOKABLE static QObject *savedForm(qint64 id, int tab);
    /// Opens the sheet of topping products over the form, its first page loaded.
    Q_INVOKABLE static void openProductSheet();
    /// The product form's quick add on a tablet or desktop: the form in its sheet.
    Q_INVOKABLE static void openQuickAdd();
    /// The controllers go with their page.
    Q_INVOKABLE static void release();
};
