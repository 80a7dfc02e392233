#pragma once

#include "choicecopy.h"
#include "model/conversionunit.h"
#include "model/productitemresponselist.h"
#include "model/productrequest.h"
#include "model/toppingofproduct.h"

#include "controller/basesearchappbarcontroller.h"
#include "models/processingareamodel.h"
#include "models/productgroups.h"

#include <QStringList>

namespace qorv::product {

/// The product form's state: the inputs, switches and choices of a product being created (no
/// product loaded) or edited. The form page binds to it; ProductDetailCtrlImp does the work.
class ProductDetailCtrl : public BaseSearchAppbarController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the product routes make their controllers")
    /// Create mode (true) or edit mode (a product is loaded).
    Q_PROPERTY(bool isCreate READ isCreate NOTIFY modeChanged)
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY inputsChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY inputsChanged)
    Q_PROPERTY(QString barcode READ barcode WRITE setBarcode NOTIFY inputsChanged)
    /// The main unit's text (its picker sets it with the unit's id).
    Q_PROPERTY(QString unitText READ unitText NOTIFY inputsChanged)
    Q_PROPERTY(QString inPrice READ inPrice WRITE setInPrice NOTIFY inputsChanged)
    Q_PROPERTY(QString outPrice READ outPrice WRITE setOutPrice NOTIFY inputsChanged)
    Q_PROPERTY(QString inventory READ inventory WRITE setInventory NOTIFY inputsChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY inputsChanged)
    Q_PROPERTY(bool isInventoryTracking READ isInventoryTracking NOTIFY switchesChanged)
    /// False once a loaded product tracks its stock: its tracking cannot be switched off.
    Q_PROPERTY(bool canChangeInventory READ canChangeInventory NOTIFY switchesChanged)
    Q_PROPERTY(bool isApplyTax READ isApplyTax WRITE setApplyTax NOTIFY switchesChanged)
    Q_PROPERTY(bool isApplyDeduction READ isApplyDeduction WRITE setApplyDeduction NOTIFY switchesChanged)
    Q_PROPERTY(bool isTopping READ isTopping WRITE setTopping NOTIFY switchesChanged)
    /// The chosen VAT rate (0, 5, 8, 10, -1, -2); null when none.
    Q_PROPERTY(QVariant vatRate READ vatRateValue WRITE setVatRateValue NOTIFY switchesChanged)
    /// The chosen deduction (1, 2, 3, 5); null when none.
    Q_PROPERTY(QVariant discountVatRate READ discountVatRateValue WRITE setDiscountVatRateValue NOTIFY switchesChanged)
    /// The tax and deduction chips, in their order: {value, text}. No other rate is taken.
    Q_PROPERTY(QVariantList vatChoices READ vatChoices CONSTANT)
    Q_PROPERTY(QVariantList deductionChoices READ deductionChoices CONSTANT)
    /// The do-not-show-again tick of the inventory warning.
    Q_PROPERTY(bool doNotShowAgain READ doNotShowAgain WRITE setDoNotShowAgain NOTIFY warningChanged)
    /// The inventory warning sheet is open.
    Q_PROPERTY(bool inventoryWarningOpen READ inventoryWarningOpen NOTIFY warningChanged)
    /// The remembered names offered under the name input.
    Q_PROPERTY(QStringList recommendNames READ recommendNames NOTIFY recommendNamesChanged)
    /// The names of the chosen groups and toppings, for the form's chips.
    Q_PROPERTY(QStringList groupNames READ groupNames NOTIFY choicesChanged)
    Q_PROPERTY(QStringList toppingNames READ toppingNames NOTIFY choicesChanged)
    Q_PROPERTY(QString processingAreaName READ processingAreaName NOTIFY choicesChanged)
    /// The picture the product is sent with; empty for none.
    Q_PROPERTY(QString imagePath READ imagePath NOTIFY imageChanged)

public:
    using BaseSearchAppbarController::BaseSearchAppbarController;

    [[nodiscard]] bool isCreate() const { return m_isCreate; }
    [[nodiscard]] const std::optional<ProductListModel> &product() const { return m_product; }
    [[nodiscard]] QString code() const { return m_code; }
    void setCode(const QString &t) { setText(m_code, t); }
    [[nodiscard]] QString name() const { return m_name; }
    void setName(const QString &t) { setText(m_name, t); }
    [[nodiscard]] QString barcode() const { return m_barcode; }
    void setBarcode(const QString &t) { setText(m_barcode, t); }
    [[nodiscard]] QString unitText() const { return m_unitText; }
    [[nodiscard]] std::optional<qint64> unitId() const { return m_unitId; }
    /// The main unit's picker confirmed a unit (none clears it).
    void setMainUnit(std::optional<qint64> id, const QString &name);
    [[nodiscard]] QString inPrice() const { return m_inPrice; }
    void setInPrice(const QString &t) { setText(m_inPrice, t); }
    [[nodiscard]] QString outPrice() const { return m_outPrice; }
    void setOutPrice(const QString &t) { setText(m_outPrice, t); }
    [[nodiscard]] QString inventory() const { return m_inventory; }
    void setInventory(const QString &t) { setText(m_inventory, t); }
    [[nodiscard]] QString description() const { return m_description; }
    void setDescription(const QString &t) { setText(m_description, t); }

    [[nodiscard]] bool isInventoryTracking() const { return m_tracking; }
    [[nodiscard]] bool canChangeInventory() const { return m_canChangeInventory; }
    [[nodiscard]] bool isApplyTax() const { return m_applyTax; }
    /// Either way the chosen rate goes: with the switch off the product carries "no rate".
    void setApplyTax(bool on);
    [[nodiscard]] bool isApplyDeduction() const { return m_applyDeduction; }
    void setApplyDeduction(bool on);
    [[nodiscard]] bool isTopping() const { return m_topping; }
    void setTopping(bool on);
    [[nodiscard]] std::optional<int> vatRate() const { return m_vatRate; }
    void setVatRate(std::optional<int> rate);
    [[nodiscard]] std::optional<int> discountVatRate() const { return m_discountVatRate; }
    void setDiscountVatRate(std::optional<int> rate);
    [[nodiscard]] QVariant vatRateValue() const { return m_vatRate ? QVariant(*m_vatRate) : QVariant(); }
    void setVatRateValue(const QVariant &v) { setVatRate(v.isNull() ? std::nullopt : std::optional<int>(v.toInt())); }
    [[nodiscard]] QVariant discountVatRateValue() const;
    void setDiscountVatRateValue(const QVariant &v);

    [[nodiscard]] QVariantList vatChoices() const;
    [[nodiscard]] QVariantList deductionChoices() const;
    [[nodiscard]] bool doNotShowAgain() const { return m_doNotShowAgain; }
    void setDoNotShowAgain(bool on);
    [[nodiscard]] bool inventoryWarningOpen() const { return m_warningOpen; }

    [[nodiscard]] QStringList recommendNames() const { return m_recommendNames; }
    [[nodiscard]] const QStringList &storedRecommendNames() const { return m_storedNames; }

    [[nodiscard]] const std::optional<ProcessingAreaModel> &processingArea() const { return m_processingArea; }
    /// The processing-area picker's answer: {"selectedArea": an area or none}; anything else
    /// changes nothing.
    Q_INVOKABLE void setProcessingAreaResult(const QVariant &result);
    void setProcessingArea(std::optional<ProcessingAreaModel> area);
    [[nodiscard]] QString processingAreaName() const { return m_processingArea ? m_processingArea->name : QString(); }
    [[nodiscard]] QString imagePath() const { return m_imagePath; }

    /// The further units (never the main one), edited in place by the unit form.
    [[nodiscard]] QList<ConversionUnit> &conversionUnits() { return m_conversionUnits; }
    [[nodiscard]] const QList<ConversionUnit> &conversionUnits() const { return m_conversionUnits; }
    ChoiceCopy<ProductGroups> &groups() { return m_groups; }
    const ChoiceCopy<ProductGroups> &groups() const { return m_groups; }
    ChoiceCopy<ToppingOfProductResponseList> &toppings() { return m_toppings; }
    const ChoiceCopy<ToppingOfProductResponseList> &toppings() const { return m_toppings; }
    [[nodiscard]] QStringList groupNames() const;
    [[nodiscard]] QStringList toppingNames() const;
    /// A chip of the form removes its group or topping, found by the chip's place in groupNames /
    /// toppingNames (so an entry without an id goes too).
    Q_INVOKABLE void removeGroupAt(int index);
    Q_INVOKABLE void removeToppingAt(int index);
    /// The pickers' done buttons changed a choice.
    void notifyChoicesChanged() { Q_EMIT choicesChanged(); }

Q_SIGNALS:
    void modeChanged();
    void inputsChanged();
    void switchesChanged();
    void warningChanged();
    void recommendNamesChanged();
    void choicesChanged();
    void imageChanged();

protected:
    void setText(QString &field, const QString &text);
    void setCreate(bool on);
    void setProduct(std::optional<ProductListModel> product) { m_product = std::move(product); }
    void setTracking(bool on);
    void setCanChangeInventory(bool on);
    void setWarningOpen(bool on);
    void setRecommendNames(QStringList names);
    void setStoredRecommendNames(QStringList names) { m_storedNames = std::move(names); }
    void setImagePath(const QString &path);
    /// Empties the form (the mode stays: callers set it).
    void clearForm();

private:
    bool m_isCreate = true;
    std::optional<ProductListModel> m_product;
    QString m_code, m_name, m_barcode, m_unitText, m_inPrice, m_outPrice, m_inventory, m_description;
    std::optional<qint64> m_unitId;
    bool m_tracking = false;
    bool m_canChangeInventory = true;
    bool m_applyTax = false;
    bool m_applyDeduction = false;
    bool m_topping = false;
    std::optional<int> m_vatRate;
    std::optional<int> m_discountVatRate;
    bool m_doNotShowAgain = false;
    bool m_warningOpen = false;
    QStringList m_storedNames;    ///< as read when the form opened, less the names removed since
    QStringList m_recommendNames; ///< shown under the name input
    std::optional<ProcessingAreaModel> m_processingArea;
    QString m_imagePath;
    QList<ConversionUnit> m_conversionUnits;
    ChoiceCopy<ProductGroups> m_groups;
    ChoiceCopy<ToppingOfProductResponseList> m_toppings;
};

} // namespace qorv::product
