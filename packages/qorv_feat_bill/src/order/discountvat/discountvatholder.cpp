/*
 * Turns the page's model map into a tax-reduction controller when the page is built, and closes
 * the page when that controller asks for it.
 */
#include "discountvatholder.h"

#include "discountvat/controller/discountvatctrlimp.h"

namespace qorv {

DiscountVatHolder::DiscountVatHolder(QObject *parent)
    : SheetHolder(parent)
{
}

void DiscountVatHolder::setModel(const QVariant &model)
{
    if (m_model == model)
        return;
    m_model = model;
    Q_EMIT modelChanged();
}

void DiscountVatHolder::build()
{
    std::shared_ptr<DiscountVatCtrl> controller
        = makeShared<DiscountVatCtrlImp>(DiscountVatModel::fromVariant(m_model), m_services);
    // m_controller is a plain pointer and owns nothing; the shared pointer is handed to keep().
    m_controller = keep(std::move(controller));
    connect(m_controller, &DiscountVatCtrl::closeRequested, this, &DiscountVatHolder::close);
}

} // namespace qorv
