#pragma once

#include "conversionunitlistmodel.h"
#include "unitchoice.h"

#include <QCoroTask>
#include <QObject>
#include <QtQmlIntegration>

namespace qorv {
class UiBus;
}

namespace qorv::product {

class ProductDetailCtrl;

/// The units section of the product form: the main unit (its text and catalogue id live in the
/// form and are mirrored here), the form's conversion units with their delete buttons, the
/// button that adds one, and the main unit's choice sheet over the store's unit catalogue.
/// UnitOfProductCtrlImp does the work; it lives exactly as long as the form.
class UnitOfProductCtrl : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the product form makes its units section")
    /// The main unit's text; typing is taken only while `unitTextEditable`.
    Q_PROPERTY(QString unitText READ unitText WRITE setUnitText NOTIFY unitTextChanged)
    /// The main unit's field takes typed text (a loaded product) or is read-only (a new product).
    Q_PROPERTY(bool unitTextEditable READ unitTextEditable NOTIFY unitTextChanged)
    /// The add button is strong (and works) only while the main unit is set.
    Q_PROPERTY(bool canAddConversionUnit READ canAddConversionUnit NOTIFY unitTextChanged)
    /// The product's conversion units (never the main one), in the form's order.
    Q_PROPERTY(qorv::product::ConversionUnitListModel *conversionUnits READ conversionUnitModel CONSTANT)
    /// The main unit's choice sheet.
    Q_PROPERTY(qorv::product::UnitChoice *unitChoice READ unitChoice CONSTANT)

public:
    UnitOfProductCtrl(ProductDetailCtrl &form, UiBus &ui);

    [[nodiscard]] ProductDetailCtrl &form() const { return m_form; }
    [[nodiscard]] QString unitText() const;
    void setUnitText(const QString &text);
    [[nodiscard]] bool unitTextEditable() const;
    [[nodiscard]] bool canAddConversionUnit() const;
    [[nodiscard]] ConversionUnitListModel *conversionUnitModel() { return &m_model; }
    [[nodiscard]] UnitChoice *unitChoice() { return &m_choice; }

    /// The form's catalogue: loaded when the form opens, after a saved conversion unit and after
    /// a quick add (the catalogue alone: the rest of the form is left as it is).
    virtual QCoro::Task<bool> getProductUnit() = 0;
    /// A tap on the main unit's field: nothing for a loaded product that has its main unit;
    /// otherwise the choice sheet over the whole catalogue, or, with an empty catalogue, the
    /// question that leads to a quick add.
    Q_INVOKABLE virtual void onTapTextUnit() = 0;
    /// The choice sheet's "Xong" (the sheet has closed): the working choice becomes the main
    /// unit, unless a conversion unit already has its name.
    Q_INVOKABLE virtual void selectedProdUnit() = 0;
    /// The choice sheet's "+": a unit created in the unit sheet is chosen and applied.
    Q_INVOKABLE virtual void quickAddUnit() = 0;
    /// Opens the conversion-unit page for the entry at `index` (-1: a new one). Offline, the
    /// no-internet dialog instead; nothing while the main unit is empty.
    Q_INVOKABLE virtual void goToProductUnit(int index = -1) = 0;
    /// The delete icon of the entry at `index`: an entry the back-end does not hold (or of a new
    /// product) goes at once; a saved one is asked about and deleted at the back-end first.
    Q_INVOKABLE virtual void deleteConversionUnit(int index) = 0;
    /// The name of the first conversion unit whose catalogue id is `productUnitId`.
    [[nodiscard]] std::optional<QString> getNameProductUnitItem(std::optional<qint64> productUnitId) const;
    /// The form's conversion-unit list changed (a load, a reset, the unit page): rows again.
    void conversionUnitsChanged();

Q_SIGNALS:
    void unitTextChanged();

protected:
    ProductDetailCtrl &m_form;
    UnitChoice m_choice;
    ConversionUnitListModel m_model;
};

} // namespace qorv::product
