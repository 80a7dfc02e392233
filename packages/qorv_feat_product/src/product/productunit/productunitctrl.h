#pragma once

#include "unitchoice.h"

#include "controller/basesearchappbarcontroller.h"
#include "models/processingareamodel.h"

#include <QCoroTask>
#include <QtQmlIntegration>

namespace qorv::product {

/// The conversion-unit page: one further unit of a product, created or edited on the product
/// form's own list (nothing reaches the back-end before the product is saved). Its inputs, the
/// description and suggested sale price they make, the processing area and the page's own unit
/// choice sheet. ProductUnitCtrlImp does the work.
class ProductUnitCtrl : public BaseSearchAppbarController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the conversion-unit route makes its controller")
    /// Creating (true) or editing an entry; decided once, at setup.
    Q_PROPERTY(bool isCreate READ isCreate NOTIFY setupChanged)
    /// The page's title key: "productDetail_addUnitMore" or "productDetail_editUnit".
    Q_PROPERTY(QString titleKey READ titleKey NOTIFY setupChanged)
    /// The unit's name; typing is taken only while `unitNameEditable` (a saved entry of a saved
    /// product), otherwise a tap opens the unit choice.
    Q_PROPERTY(QString unitName READ unitName WRITE setUnitName NOTIFY inputsChanged)
    Q_PROPERTY(bool unitNameEditable READ unitNameEditable NOTIFY setupChanged)
    /// Every change of the rate recomputes the description and the suggested sale price.
    Q_PROPERTY(QString convertRate READ convertRate WRITE setConvertRate NOTIFY inputsChanged)
    Q_PROPERTY(QString salePrice READ salePrice WRITE setSalePrice NOTIFY inputsChanged)
    Q_PROPERTY(QString barcode READ barcode WRITE setBarcode NOTIFY inputsChanged)
    Q_PROPERTY(bool isDirectSale READ isDirectSale WRITE setDirectSale NOTIFY inputsChanged)
    /// 0 multiply, 1 divide; no control changes it (a new unit multiplies, an edited one keeps its own).
    Q_PROPERTY(int formula READ formula NOTIFY inputsChanged)
    /// The conversion text, e.g. "1 Bao = 24 Kg " (with its trailing blank).
    Q_PROPERTY(QString description READ description NOTIFY inputsChanged)
    /// The sale price's field refusal (its label and "must not be empty"), "" while none.
    Q_PROPERTY(QString salePriceError READ salePriceError NOTIFY inputsChanged)
    /// The chosen processing area's name, "" for none.
    Q_PROPERTY(QString processingAreaName READ processingAreaName NOTIFY inputsChanged)
    /// The store's unit-price decimals, for the numeric keypads.
    Q_PROPERTY(int priceDecimals READ priceDecimals NOTIFY setupChanged)
    /// The phone layout: a page of its own with the scan button; otherwise a sheet without it.
    Q_PROPERTY(bool isTabletLayout READ isTabletLayout CONSTANT)
    /// The page's unit choice sheet.
    Q_PROPERTY(qorv::product::UnitChoice *unitChoice READ unitChoice CONSTANT)

public:
    ProductUnitCtrl(const Services &services, QObject *parent = nullptr);

    static inline const QString kTitleCreate = QStringLiteral("productDetail_addUnitMore");
    static inline const QString kTitleEdit = QStringLiteral("productDetail_editUnit");

    [[nodiscard]] bool isCreate() const { return m_isCreate; }
    [[nodiscard]] QString titleKey() const { return m_isCreate ? kTitleCreate : kTitleEdit; }
    [[nodiscard]] QString unitName() const { return m_unitName; }
    void setUnitName(const QString &text);
    [[nodiscard]] virtual bool unitNameEditable() const = 0;
    [[nodiscard]] QString convertRate() const { return m_convertRate; }
    void setConvertRate(const QString &text);
    [[nodiscard]] QString salePrice() const { return m_salePrice; }
    void setSalePrice(const QString &text);
    [[nodiscard]] QString barcode() const { return m_barcode; }
    void setBarcode(const QString &text);
    [[nodiscard]] bool isDirectSale() const { return m_directSale; }
    void setDirectSale(bool on);
    [[nodiscard]] int formula() const { return m_formula; }
    [[nodiscard]] QString description() const { return m_description; }
    [[nodiscard]] QString salePriceError() const { return m_salePriceError; }
    [[nodiscard]] const std::optional<ProcessingAreaModel> &processingArea() const { return m_processingArea; }
    [[nodiscard]] QString processingAreaName() const { return m_processingArea ? m_processingArea->name : QString(); }
    [[nodiscard]] virtual int priceDecimals() const = 0;
    [[nodiscard]] virtual bool isTabletLayout() const = 0;
    [[nodiscard]] UnitChoice *unitChoice() { return &m_choice; }
    [[nodiscard]] std::optional<qint64> productUnitId() const { return m_productUnitId; }

    /// The sheet it closes when saved; 0 when it is a page of its own (or in tests).
    void setSheetId(quint64 id) { m_sheetId = id; }
    [[nodiscard]] quint64 sheetId() const { return m_sheetId; }

    /// "Xong": every check in its order; the entry goes into the form's list and the page closes.
    Q_INVOKABLE virtual void saveProductUnit() = 0;
    /// A tap on the read-only unit name: the unit choice sheet, or with an empty catalogue the
    /// question that leads to a quick add.
    Q_INVOKABLE virtual void onTapUnitName() = 0;
    /// The choice sheet's "Xong" (the sheet has closed): the working choice becomes the unit,
    /// unless it is the main unit or another conversion unit.
    Q_INVOKABLE virtual void showUnitChooseFromBottomSheet() = 0;
    /// The choice sheet's "+": a unit created in the unit sheet is chosen and applied.
    Q_INVOKABLE virtual void quickAddUnit() = 0;
    /// The processing-area picker, with the current area chosen.
    Q_INVOKABLE virtual void onTapProcessingArea() = 0;
    /// What the scanner read; "-1" (a cancelled scan) empties the barcode.
    Q_INVOKABLE void onBarcodeScanned(const QString &text);

Q_SIGNALS:
    void setupChanged();
    void inputsChanged();

protected:
    /// The rate, a typeable name or the chosen unit changed: description and suggested price.
    virtual void recalculate() = 0;
    void setCreate(bool on);
    void setFormula(int formula);
    void setDescriptionText(const QString &text);
    void setSalePriceError(const QString &error);
    void setProcessingArea(std::optional<ProcessingAreaModel> area);
    void setUnitNameQuietly(const QString &text);
    void setConvertRateQuietly(const QString &text);
    void setProductUnitId(std::optional<qint64> id) { m_productUnitId = id; }

    UnitChoice m_choice;
    quint64 m_sheetId = 0;

private:
    bool m_isCreate = true;
    QString m_unitName;
    QString m_convertRate;
    QString m_salePrice;
    QString m_barcode;
    bool m_directSale = true;
    int m_formula = 0;
    QString m_description;
    QString m_salePriceError;
    std::optional<ProcessingAreaModel> m_processingArea;
    std::optional<qint64> m_productUnitId;
};

} // namespace qorv::product
