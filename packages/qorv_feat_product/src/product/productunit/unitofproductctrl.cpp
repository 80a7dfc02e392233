/*
 * Presents the form's main unit and conversion units without keeping a copy of the main unit:
 * reads and writes go to the form, and the form's signals are passed on as this object's own. The
 * list model is refreshed whenever the form's choices change.
 */
#include "unitofproductctrl.h"

#include "productdetail/productdetailctrl.h"

namespace qorv::product {

UnitOfProductCtrl::UnitOfProductCtrl(ProductDetailCtrl &form, UiBus &ui)
    : QObject(&form)
    , m_form(form)
    , m_choice(ui, this)
    , m_model(form.conversionUnits(), this)
{
    connect(&form, &ProductDetailCtrl::inputsChanged, this, &UnitOfProductCtrl::unitTextChanged);
    // Whether the text can be edited depends on the form's mode and shares this notification.
    connect(&form, &ProductDetailCtrl::modeChanged, this, &UnitOfProductCtrl::unitTextChanged);
    // A load or a reset of the form replaces its list.
    connect(&form, &ProductDetailCtrl::choicesChanged, this, &UnitOfProductCtrl::conversionUnitsChanged);
}

QString UnitOfProductCtrl::unitText() const
{
    return m_form.unitText();
}

void UnitOfProductCtrl::setUnitText(const QString &text)
{
    if (!unitTextEditable() || text == m_form.unitText())
        return;
    // Typing replaces the text alone; the catalogue id is passed back unchanged.
    m_form.setMainUnit(m_form.unitId(), text);
}

bool UnitOfProductCtrl::unitTextEditable() const
{
    return !m_form.isCreate();
}

bool UnitOfProductCtrl::canAddConversionUnit() const
{
    return !m_form.unitText().isEmpty();
}

std::optional<QString> UnitOfProductCtrl::getNameProductUnitItem(std::optional<qint64> productUnitId) const
{
    for (const ConversionUnit &u : m_form.conversionUnits()) {
        if (u.productUnitId == productUnitId)
            return u.unitName;
    }
    return std::nullopt;
}

void UnitOfProductCtrl::conversionUnitsChanged()
{
    m_model.refresh();
}

} // namespace qorv::product
