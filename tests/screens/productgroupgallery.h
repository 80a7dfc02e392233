#pragma once

#include <QObject>
#include <QQmlEngine>

/// The product-group pages of the gallery over the café's groups on the gallery's stand-in: the
/// list, the form of a new group and of a saved one, and the product form's quick-add sheet.
class ProductGroupGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The group list with its first page loaded; on a tablet or desktop with its form pane.
    Q_INVOKABLE static QObject *list();
    /// The form pane of that list (create mode), or none on a phone.
    Q_INVOKABLE static QObject *pane();
    /// A new group's form with `name` typed.
    Q_INVOKABLE static QObject *newForm(const QString &name);
    /// The café's group `id` loaded into a form.
    Q_INVOKABLE static QObject *savedForm(qint64 id);
    /// The quick add's sheet of the product form, with `name` typed into it.
    Q_INVOKABLE static void openSheet(const QString &name);
    /// The controllers go with their page.
    Q_INVOKABLE static void release();
};
