#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QVariantList>
#include <QVariantMap>

/// The sample lines and the openers the gallery's pages of the shared order views use: lines as
/// the list models give them (the maps of their JSON keys), the money editor, the one-field sheet
/// and the calendar opened by their own C++ openers.
class OrderGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// A bowl of pho: two toppings, VAT 10 %, a tax reduction, counted by the kitchen.
    Q_INVOKABLE static QVariantMap sampleLine();
    /// Three gift lines of two promotions (ids 7 and 8).
    Q_INVOKABLE static QVariantList sampleGifts();
    /// The footer's lines of a sample bill: {discount, vat}.
    Q_INVOKABLE static QVariantMap sampleFooter();

    /// The order discount of a bill of 200,000 with VAT per line, named, in percent mode.
    Q_INVOKABLE static void openMoneyEditor();
    /// The one-field sheet asking a typed VAT rate.
    Q_INVOKABLE static void openUpdateText();
    /// The one-date calendar of a bill date.
    Q_INVOKABLE static void openCalendar();
};
