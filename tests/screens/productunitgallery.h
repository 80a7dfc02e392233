#pragma once

#include <QObject>
#include <QQmlEngine>

/// The units of a product in the gallery, over the café's catalogue on the gallery's stand-in:
/// the product form's units card, the main unit's choice sheet, the conversion-unit page (a page
/// of its own on a phone, a sheet on a wide screen) creating or editing, and the sheet of a
/// product's units with their stock and prices.
class ProductUnitGallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// A new product's units section, sold by the Kg at 25,000, with the conversion units Bao
    /// (in the kitchen) and Gói 250g (no area); `withUnits` false leaves the main unit empty too.
    Q_INVOKABLE static QObject *unitsSection(bool withUnits);
    /// Opens the main unit's choice sheet of a product sold by the Ly, after a search for `search`.
    Q_INVOKABLE static void openUnitChoice(const QString &search);
    /// The conversion-unit page of a product sold by the Kg at 25,000: creating (Bao chosen, rate
    /// 24) or editing a saved Bao of a saved product. On a wide screen it opens in its sheet and
    /// null comes back; on a phone the page's controller comes back for the page to show.
    Q_INVOKABLE static QObject *productUnit(bool edit);
    /// Opens the units sheet of a canned drink sold by the can, the six-pack and the crate.
    Q_INVOKABLE static void openUnitsSheet();
};
