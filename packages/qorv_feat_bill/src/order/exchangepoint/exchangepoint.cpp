/*
 * Runs one exchange from the sheet to the bill: exchangePoint opens the sheet and waits, then
 * passes a returned request to savePoint, which completes it, has refusal check it, sends it and
 * moves the balances of the bill's customer. Two flags, one for the open sheet and one for the
 * sending, together make up isBusy. Both coroutines hold a QPointer to this object and stop after
 * a wait if it is gone.
 */
#include "exchangepoint.h"

#include "controller/exchangepointctrlimp.h"
#include "createorder/controller/createorderctrlimp.h"
#include "exchangepointlog.h"
#include "topping/controllersheet.h"
#include "utils/orderutils.h"

#include "platform/store/box.h"
#include "session/appbox/appbox.h"
#include "session/appbox/sessionkeys.h"

#include <QPointer>

namespace qorv {

ExchangePoint::ExchangePoint(CreateOrderCtrlImp &owner, const Services &services)
    : BaseGetxController(services)
    , m_owner(owner)
    , m_services(services)
{
}

CardArgument ExchangePoint::cardArgumentOf(const CustomerResponse &customer)
{
    CardArgument argument;
    argument.pointBalance = customer.pointBalance;
    argument.moneyBalance = customer.moneyBalance;
    argument.cardInformation = customer.cardInformation;
    return argument;
}

void ExchangePoint::setSheetOpen(bool on)
{
    if (m_sheetOpen == on)
        return;
    m_sheetOpen = on;
    Q_EMIT isBusyChanged();
}

QCoro::Task<> ExchangePoint::exchangePoint(CustomerResponse customer)
{
    if (isBusy()) {
        qCInfo(lcExchangePoint) << "an exchange is already under way: this one is ignored";
        co_return;
    }
    const QPointer<ExchangePoint> self(this);
    // Set before the wait, so a second call made while the sheet is open stops at isBusy.
    setSheetOpen(true);
    auto sheet = makeShared<ExchangePointCtrlImp>(cardArgumentOf(customer), m_services);
    const QVariant result = co_await showControllerSheet<ExchangePointCtrl>(
        std::move(sheet), sheetPage, QStringLiteral("order_exchangePoint"), {}, m_services);
    if (!self)
        co_return; // the screen went while the sheet was open
    // A sheet closed without an exchange gives an invalid QVariant, whose type does not match, so
    // nothing is sent. The sheet flag stays set until the sending ends.
    if (result.metaType() == QMetaType::fromType<SavePointRequest>())
        co_await savePoint(result.value<SavePointRequest>(), std::move(customer));
    if (self)
        setSheetOpen(false);
}

QString ExchangePoint::refusal(const SavePointRequest &request, const CustomerResponse &customer) const
{
    const CardArgument card = cardArgumentOf(customer);
    // Comes first because redeemValue is also 0 without a card, and the next branch reads the
    // card's name.
    if (!card.cardInformation)
        return QStringLiteral("order_noMemberCard");
    if (ExchangePointCtrl::redeemValue(card) <= 0) {
        return m_tr.t(
            QStringLiteral("order_noExchangePolicy"), {{QStringLiteral("cardName"), card.cardInformation->cardName}});
    }
    // Needed before the money check: moneyFor caps the points at the balance, so with balance 150
    // and rate 100 a request for 200 points and 15000 would match.
    if (request.point > customer.pointBalance)
        return QStringLiteral("order_pointOverBalance");
    if (request.point <= 0 || request.amount <= 0 || request.amount != ExchangePointCtrl::moneyFor(request.point, card))
        return QStringLiteral("order_validatePoint");
    return {};
}

QCoro::Task<bool> ExchangePoint::savePoint(SavePointRequest request, CustomerResponse customer)
{
    // Tests m_sending and not isBusy, which is already true when exchangePoint calls this with its
    // sheet flag set.
    if (m_sending) {
        qCInfo(lcExchangePoint) << "an exchange is being sent: this one is ignored";
        co_return false;
    }
    const QPointer<ExchangePoint> self(this);
    const std::shared_ptr<Box> &box = m_owner.box();
    request.comId = box ? AppBox::integer(box->get(SessionKeys::comId)).value_or(0) : 0;
    request.customerIds = {customer.id};
    request.type = SavePointRequest::typeExchange;
    // The sheet computed the money from the points; it is checked once more against the customer
    // as the bill holds it, so nothing but points × rate within the balance is ever sent.
    if (const QString why = refusal(request, customer); !why.isEmpty()) {
        qCWarning(lcExchangePoint) << "exchange not sent:" << why;
        showSnackBar(why, 2000, false);
        co_return false;
    }
    // Set only after the check has passed, so a refused request leaves nothing to reset.
    m_sending = true;
    Q_EMIT isBusyChanged();
    const auto answer = co_await m_cardVoucherRepository.exchangePoint(request);
    if (!self)
        co_return false;
    m_sending = false;
    Q_EMIT isBusyChanged();
    if (!answer) {
        // The request service has shown what went wrong; the balances stay.
        qCWarning(lcExchangePoint) << "the point exchange got no answer";
        co_return false;
    }
    if (!answer->status) {
        const QString text = messageNotification(answer->message);
        qCWarning(lcExchangePoint) << "the back-end refused the point exchange:" << text;
        showSnackBar(text.isEmpty() ? answer->reason : text, 2000, false);
        co_return false;
    }
    // The bill's customer may have been changed meanwhile: only the one exchanged is updated.
    if (m_owner.customer().id == customer.id) {
        // Exchanging 150 points at rate 100 takes 150 off the points and adds 15000 to the money.
        CustomerResponse updated = m_owner.customer();
        updated.pointBalance -= request.point;
        updated.moneyBalance += request.amount;
        m_owner.setCustomer(updated);
    }
    showSnackBar(QStringLiteral("order_pointExchangeSuccess"), 2000, true);
    co_return true;
}

} // namespace qorv
