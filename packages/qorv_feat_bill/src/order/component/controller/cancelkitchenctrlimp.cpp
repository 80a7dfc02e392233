/*
 * Runs the kitchen-cancel sheet: onInit loads the store's settings and fills the field, each later
 * edit is turned into a quantity between 0 and the sent one, and submit closes the sheet with the
 * changed line or with nothing.
 */
#include "cancelkitchenctrlimp.h"

#include "session/appinfor/appinfor.h"
#include "topping/sellingsettings.h"
#include "utils/currencyutils.h"

#include <algorithm>
#include <cmath>

namespace qorv {

CancelKitchenCtrlImp::CancelKitchenCtrlImp(QVariantMap line, double quantity, const Services &services, QObject *parent)
    : CancelKitchenCtrl(std::move(line), quantity, services, parent)
    , m_appInfor(*services.appInfor)
{
}

// The order matters: the scale is set before quantityText formats with it, and the field is filled
// before the connection, so the "1" shown for a proposed 0 is not taken as typed.
void CancelKitchenCtrlImp::onInit()
{
    const SellingSettings settings = SellingSettings::fromCompany(m_appInfor.lastCompany().get());
    m_quantityScale = settings.scales.roundScaleQuantity;
    m_isGas = settings.isGas;
    Q_EMIT configChanged();
    setCancelQuantity(m_startQuantity);
    m_quantityController->setText(m_startQuantity == 0 ? QStringLiteral("1") : quantityText(m_startQuantity));
    // Every change counts, a typed 0 or an emptied box included: what is cancelled is always
    // what the field shows.
    connect(m_quantityController, &QORVInputTextModel::textChanged, this, &CancelKitchenCtrlImp::calculateQuantity,
        Qt::UniqueConnection);
}

void CancelKitchenCtrlImp::calculateQuantity()
{
    double typed = CurrencyUtils::formatNumberCurrency(m_quantityController->text());
    if (!std::isfinite(typed) || typed < 0)
        typed = 0;
    // With 5 sent, a typed 8 becomes 5 in the field. Setting the text can bring the call back in
    // here; the comparison with the capped text ends that second pass.
    if (typed >= m_notifiedQuantity) {
        typed = m_notifiedQuantity;
        const QString capped = quantityText(m_notifiedQuantity);
        if (m_quantityController->text() != capped)
            m_quantityController->setText(capped);
    }
    setCancelQuantity(typed);
}

void CancelKitchenCtrlImp::submit()
{
    // With 5 sent and 3 served, cancelling 2 leaves 3 and passes, while cancelling 3 leaves 2 and
    // is refused.
    const double rest = CurrencyUtils::roundSumToScale({m_notifiedQuantity, -cancelQuantity()}, m_quantityScale);
    if (rest >= m_deliveredQuantity) {
        QVariantMap changed = m_line;
        changed.insert(QStringLiteral("quantity"), rest);
        changed.insert(QStringLiteral("canceledQuantity"), cancelQuantity());
        Q_EMIT closeRequested(changed);
        return;
    }
    Q_EMIT closeRequested(QVariant());
    showSnackBar(QStringLiteral("order_cannot_cancel_delivered"), 2000, false);
}

} // namespace qorv
