/*
 * Keeps the product form's values and tells the bound page when they change. The setters write a
 * member and then emit a signal shared by a family of properties, so one emission makes the page
 * read the whole family again. Tax rates and deductions are checked against the same AppCollection
 * lists that supply the chips, and the group and topping names come from the confirmed side of
 * their ChoiceCopy. Code that fills the form must set the tax and deduction switches before the
 * rates, because those switch setters drop the rate that belongs to them.
 */
#include "productdetailctrl.h"

#include "productlog.h"

#include "appcollection/appcollection.h"
#include "platform/record/recordio.h"

#include <QJsonObject>

namespace qorv::product {

// Shared by the text setters. An equal text returns without a signal, so an input that writes back
// the value it has just been given does not start another round of updates.
void ProductDetailCtrl::setText(QString &field, const QString &text)
{
    if (field == text)
        return;
    field = text;
    Q_EMIT inputsChanged();
}

// Id and text are stored before the one signal, so a handler cannot meet the new id beside the old
// name.
void ProductDetailCtrl::setMainUnit(std::optional<qint64> id, const QString &name)
{
    m_unitId = id;
    m_unitText = name;
    Q_EMIT inputsChanged();
}

// There is no early return for an unchanged value: calling this with the present state still
// clears the rate.
void ProductDetailCtrl::setApplyTax(bool on)
{
    m_applyTax = on;
    m_vatRate.reset();
    Q_EMIT switchesChanged();
}

void ProductDetailCtrl::setApplyDeduction(bool on)
{
    m_applyDeduction = on;
    m_discountVatRate.reset();
    Q_EMIT switchesChanged();
}

void ProductDetailCtrl::setTopping(bool on)
{
    if (m_topping == on)
        return;
    m_topping = on;
    Q_EMIT switchesChanged();
}

void ProductDetailCtrl::setVatRate(std::optional<int> rate)
{
    const auto &choices = AppCollection::listVATRate();
    // An empty rate skips the check, because clearing is allowed at any time. A rate missing from
    // the list is logged and dropped, and the earlier rate stays without a signal.
    if (rate && std::none_of(choices.begin(), choices.end(), [&rate](const VatModel &v) { return v.rate == *rate; })) {
        qCWarning(lcProduct) << "a VAT rate outside the choices was refused:" << *rate;
        return;
    }
    if (m_vatRate == rate)
        return;
    m_vatRate = rate;
    Q_EMIT switchesChanged();
}

void ProductDetailCtrl::setDiscountVatRate(std::optional<int> rate)
{
    const auto &choices = AppCollection::listTaxDeduction();
    if (rate && std::none_of(choices.begin(), choices.end(), [&rate](const AppCollection::Entry &e) {
            return e.key == *rate;
        })) {
        qCWarning(lcProduct) << "a deduction outside the choices was refused:" << *rate;
        return;
    }
    if (m_discountVatRate == rate)
        return;
    m_discountVatRate = rate;
    Q_EMIT switchesChanged();
}

QVariant ProductDetailCtrl::discountVatRateValue() const
{
    return m_discountVatRate ? QVariant(*m_discountVatRate) : QVariant();
}

// A null variant clears the deduction. Text that is no number converts to 0 and then has to pass
// the list check like any other key.
void ProductDetailCtrl::setDiscountVatRateValue(const QVariant &v)
{
    setDiscountVatRate(v.isNull() ? std::nullopt : std::optional<int>(v.toInt()));
}

void ProductDetailCtrl::setDoNotShowAgain(bool on)
{
    if (m_doNotShowAgain == on)
        return;
    m_doNotShowAgain = on;
    Q_EMIT warningChanged();
}

void ProductDetailCtrl::setProcessingAreaResult(const QVariant &result)
{
    const QString key = QStringLiteral("selectedArea");
    // A picker closed without an answer yields no map, so the present area stays.
    if (result.metaType() != QMetaType::fromType<QVariantMap>())
        return;
    const QVariantMap map = result.toMap();
    const QVariant area = map.value(key);
    // A map without the key counts as "none" and clears the area, just as a null value does.
    if (!area.isValid() || area.isNull()) {
        setProcessingArea(std::nullopt);
        return;
    }
    if (area.metaType() != QMetaType::fromType<QVariantMap>())
        return;
    // An area that cannot be read leaves the earlier one in place.
    if (auto read = rec::fromJson<ProcessingAreaModel>(QJsonObject::fromVariantMap(area.toMap())))
        setProcessingArea(std::move(*read));
}

void ProductDetailCtrl::setProcessingArea(std::optional<ProcessingAreaModel> area)
{
    m_processingArea = std::move(area);
    Q_EMIT choicesChanged();
}

QVariantList ProductDetailCtrl::vatChoices() const
{
    QVariantList choices;
    for (const VatModel &v : AppCollection::listVATRate())
        choices.append(QVariantMap{{QStringLiteral("value"), v.rate}, {QStringLiteral("text"), v.title}});
    return choices;
}

QVariantList ProductDetailCtrl::deductionChoices() const
{
    QVariantList choices;
    for (const AppCollection::Entry &e : AppCollection::listTaxDeduction())
        choices.append(QVariantMap{{QStringLiteral("value"), e.key}, {QStringLiteral("text"), e.text}});
    return choices;
}

// Gives one name for each chosen group, blank ones included: removeGroupAt takes a position in
// this list, so leaving an entry out would make later chips remove the wrong group.
QStringList ProductDetailCtrl::groupNames() const
{
    QStringList names;
    for (const ProductGroups &g : m_groups.chosen())
        names.append(g.name.trimmed());
    return names;
}

QStringList ProductDetailCtrl::toppingNames() const
{
    QStringList names;
    for (const ToppingOfProductResponseList &t : m_toppings.chosen())
        names.append(t.name.value_or(QString()));
    return names;
}

void ProductDetailCtrl::removeGroupAt(int index)
{
    // An index outside the list removes nothing and emits nothing.
    if (m_groups.removeChosenAt(index))
        Q_EMIT choicesChanged();
}

void ProductDetailCtrl::removeToppingAt(int index)
{
    if (m_toppings.removeChosenAt(index))
        Q_EMIT choicesChanged();
}

void ProductDetailCtrl::setCreate(bool on)
{
    if (m_isCreate == on)
        return;
    m_isCreate = on;
    Q_EMIT modeChanged();
}

void ProductDetailCtrl::setTracking(bool on)
{
    if (m_tracking == on)
        return;
    m_tracking = on;
    Q_EMIT switchesChanged();
}

void ProductDetailCtrl::setCanChangeInventory(bool on)
{
    if (m_canChangeInventory == on)
        return;
    m_canChangeInventory = on;
    Q_EMIT switchesChanged();
}

void ProductDetailCtrl::setWarningOpen(bool on)
{
    if (m_warningOpen == on)
        return;
    m_warningOpen = on;
    Q_EMIT warningChanged();
}

void ProductDetailCtrl::setRecommendNames(QStringList names)
{
    if (m_recommendNames == names)
        return;
    m_recommendNames = std::move(names);
    Q_EMIT recommendNamesChanged();
}

void ProductDetailCtrl::setImagePath(const QString &path)
{
    if (m_imagePath == path)
        return;
    m_imagePath = path;
    Q_EMIT imageChanged();
}

// Writes the members directly and emits at the end, so handlers see a form that is already empty.
// The remembered names and the state of the inventory warning are kept.
void ProductDetailCtrl::clearForm()
{
    m_product.reset();
    m_code.clear();
    m_name.clear();
    m_barcode.clear();
    m_unitText.clear();
    m_inPrice.clear();
    m_outPrice.clear();
    m_inventory.clear();
    m_description.clear();
    m_unitId.reset();
    // Unlocks the tracking switch, or the lock of a product that tracks its stock would pass to
    // the next one.
    m_canChangeInventory = true;
    m_applyTax = false;
    m_applyDeduction = false;
    m_tracking = false;
    m_topping = false;
    m_vatRate.reset();
    m_discountVatRate.reset();
    m_processingArea.reset();
    m_conversionUnits.clear();
    // Clears the picker's working copy together with the confirmed choice.
    m_groups.clear();
    m_toppings.clear();
    setImagePath(QString());
    Q_EMIT inputsChanged();
    Q_EMIT switchesChanged();
    Q_EMIT choicesChanged();
}

} // namespace qorv::product
