/*
 * Derives what the line editor shows from the working copy and the store settings; nothing here
 * changes the line. Before getArguments has made the copy, the getters return empty, 0, false or
 * no bound.
 */
#include "orderproductdetailctrl.h"

#include "component/ordertexts.h"
#include "createorder/utils/rounding.h"

#include "models/vatmodel.h"
#include "platform/record/recordio.h"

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
    // With tax reduction on, totalDiscount takes the place of the VAT and is added with the sign
    // it holds.
    const double tax = m_settings.isTaxReductionProduct ? p.totalDiscount : p.vatAmount;
    return sumAtScale(m_settings.scales, p.totalPreTax, p.totalAmountTopping, tax);
}

QString OrderProductDetailCtrl::vatRateDetail() const
{
    if (!m_product || m_product->vatRate == VatModel::NoRateChosen)
        return {};
    return OrderTexts::vatBracket(m_product->vatRate);
}

bool OrderProductDetailCtrl::showTaxReduction() const
{
    return m_product && m_typeInv == 0 && m_settings.isTaxReductionProduct
        && m_product->vatRate != VatModel::NotSubjectToVat;
}

QVariant OrderProductDetailCtrl::quantityMax() const
{
    if (!m_product || !m_settings.isReturn || m_product->returnQuantity.value_or(0) == 0)
        return {};
    // updateQuantity clamps to this: a return quantity of 3 turns a typed 5 into 3.
    return *m_product->returnQuantity;
}

} // namespace qorv
