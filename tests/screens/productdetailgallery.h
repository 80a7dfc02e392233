#pragma once

#include <QObject>
#include <QQmlEngine>

/// The product form of the gallery over the café on the gallery's stand-in: a new product's form,
/// a saved product's form with its choices, and the form's group, topping and stock sheets.
class ProductDetailGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// A new product's form with `remembered` names offered under its name, and `name` typed.
    Q_INVOKABLE static QObject *newForm(const QStringList &remembered, const QString &name);
    /// The café's first coffee loaded into the form, with groups, toppings, tax and stock set.
    Q_INVOKABLE static QObject *savedForm();
    /// Opens the group sheet over the form with its first `ticked` groups ticked.
    Q_INVOKABLE static void openGroupPicker(int ticked);
    /// Opens the topping sheet over the form with its first entry ticked.
    Q_INVOKABLE static void openToppingPicker();
    /// Switches the stock on, which opens its warning.
    Q_INVOKABLE static void openInventoryWarning();
    /// The form goes with its page.
    Q_INVOKABLE static void release();
};
