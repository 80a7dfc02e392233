#include "orderproductdetailctrl.h"

#include "createorder/utils/rounding.h"
#include "topping/toppingtext.h"

#include "appcollection/appcollection.h"
#include "platform/record/recordio.h"
#include "platform/tr/tr.h"
#include "utils/currencyutils.h"

namespace qorv {

OrderProductDetailCtrl::OrderProductDetailCtrl(const Services &services, QObject *parent)
    : BaseGetxController(services, parent)
{
    m_quantityController.setText(QStringLiteral("1"));
}

QVariantMap OrderProductDetailCtrl::productMap() const
{
    return m_product ? rec::toVariantMap(*m_product) : QVariantMap();
}

double OrderProductDetailCtrl::finalMoney() const
{
    if (!m_product)
        return 0;
    const OrderProductMB &p = *m_product;
    const double tax = m_settings.isTaxReductionProduct ? p.totalDiscount : p.vatAmount;
    return sumAtScale(m_settings.scales, p.totalPreTax, p.totalAmountTopping, tax);
}

QString OrderProductDetailCtrl::vatRateDetail() const
{
    if (!m_product || m_product->vatRate == VatModel::NoRateChosen)
        return {};
    const int rate = m_product->vatRate;
    QString name = CurrencyUtils::formatCurrencyForeign(rate) + m_tr.t(QStringLiteral("order_percentSpace"));
    for (const VatModel &v : AppCollection::listVATRate()) {
        if (v.rate == rate) {
            name = m_tr.t(v.title);
            break;
        }
    }
    return QStringLiteral(" (") + name + QLatin1Char(')');
}

bool OrderProductDetailCtrl::showTaxReduction() const
{
    return m_product && m_typeInv == 0 && m_settings.isTaxReductionProduct
        && m_product->vatRate != VatModel::NotSubjectToVat;
}

QString OrderProductDetailCtrl::taxReductionDetail() const
{
    if (!m_product || !m_product->toppings.isEmpty())
        return {};
    return QStringLiteral(" (") + QString::number(m_product->discountVatRate)
        + m_tr.t(QStringLiteral("order_percentSpace")) + QLatin1Char(')');
}

QString OrderProductDetailCtrl::toppingText() const
{
    return m_product ? toppingTextOf(*m_product) : QString();
}

QVariant OrderProductDetailCtrl::quantityMax() const
{
    if (!m_product || !m_settings.isReturn || m_product->returnQuantity.value_or(0) == 0)
        return {};
    return *m_product->returnQuantity;
}

} // namespace qorv
