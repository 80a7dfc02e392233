/*
 * Runs a point or money change from typing to the closed sheet. onInit sets up the keypads; each
 * change of the point text is capped and, for an exchange, recomputes the money. Confirming checks
 * the inputs and opens a dialog, whose acceptance calls savePoint. That passes the permission
 * guard, sends the request and, on success, hands it to passData, which updates the record and
 * asks to close. The dialog's text and the request sent both come from request(), so they follow
 * the same limits.
 */
#include "changepointcontrollerimp.h"

#include "customerlog.h"

#include "platform/tr/tr.h"
#include "popup/showpopup.h"
#include "session/permission/permissions.h"
#include "utils/basicfunction.h"
#include "utils/currencyutils.h"

#include <QPointer>

namespace qorv::customer {

ChangePointControllerImp::ChangePointControllerImp(
    CustomerResponse customer, qint64 comId, const Services &services, QObject *parent)
    : ChangePointController(std::move(customer), services, parent)
    , m_permissions(*services.permissions)
    , m_comId(comId)
    , m_repository(this)
{
}

void ChangePointControllerImp::onInit()
{
    // The sheet's own requests only: the detail under it stays the failure listener.
    initKeyboard();
}

void ChangePointControllerImp::initKeyboard()
{
    for (NumericKeyboard *pad : {m_pointField, m_moneyField}) {
        pad->setLastDecimal(0);
        pad->setTypeFormatInput(0);
        pad->setVisibilityRecommend(false);
    }
    // For changes that take no points maxPoint() is empty, which leaves the keypad without a
    // balance limit.
    m_pointField->setCustomMaxValue(maxPoint());
    m_moneyField->setIsReadOnly(moneyReadOnly());
    // This method may run again for a rebuilt sheet. Connecting twice would call confirmBtn twice
    // for one press, so the settings are repeated but the connections are not.
    if (!m_keyboardsConnected) {
        m_keyboardsConnected = true;
        connect(m_pointField, &NumericKeyboard::textChanged, this, &ChangePointControllerImp::onPointText);
        connect(m_pointField, &NumericKeyboard::confirmed, this, &ChangePointControllerImp::confirmBtn);
        connect(m_moneyField, &NumericKeyboard::confirmed, this, &ChangePointControllerImp::confirmBtn);
    }
    updateAmount();
}

void ChangePointControllerImp::onPointText()
{
    // Rewriting the text below can signal another text change while this one is still being
    // handled. The flag drops that inner call, and the money is computed once, from the capped
    // text.
    if (m_capping)
        return;
    if (takesPoints()) {
        // Whatever typed it (the keypad, a physical keyboard, a paste), more than the balance
        // becomes the balance.
        const qint64 balance = balanceOf(m_customer);
        if (wholeOf(m_pointField->text()) > balance) {
            m_capping = true;
            m_pointField->setText(CurrencyUtils::formatCurrencyForeign(balance, 0));
            m_capping = false;
        }
    }
    updateAmount();
}

void ChangePointControllerImp::updateAmount()
{
    if (change() != PointChange::ExchangePoint)
        return;
    const qint64 rate = redeemValueOf(m_customer);
    if (rate <= 0)
        return; // no exchange is possible: the sheet says so
    // Capped here as well, so the money shown never exceeds what the balance is worth. With a rate
    // of 1000, 30 points show 30,000; the product is taken in doubles, which avoids integer
    // overflow.
    const qint64 points = wholeOf(m_pointField->text(), balanceOf(m_customer));
    m_moneyField->setText(CurrencyUtils::formatCurrencyForeign(double(points) * double(rate), 0));
}

SavePointRequest ChangePointControllerImp::request(int type) const
{
    // Only the fields that belong to the type are filled below; the others keep the request's
    // defaults.
    SavePointRequest r;
    r.comId = m_comId;
    r.customerIds = {m_customer.id};
    r.type = type;
    r.description = note();
    const qint64 balance = balanceOf(m_customer);
    switch (type) {
    case int(PointChange::RechargeMoney): r.amount = double(wholeOf(m_moneyField->text())); break;
    case int(PointChange::AddPoint): r.point = wholeOf(m_pointField->text()); break;
    case int(PointChange::SubtractPoint): r.point = wholeOf(m_pointField->text(), balance); break;
    case int(PointChange::ExchangePoint):
        // The money is the points' worth, never what a field says.
        r.point = wholeOf(m_pointField->text(), balance);
        r.amount = double(r.point) * double(redeemValueOf(m_customer));
        break;
    default: break;
    }
    return r;
}

QString ChangePointControllerImp::confirmText() const
{
    // Taking the numbers from the request, not from the fields, makes the dialog show the capped
    // values.
    const SavePointRequest r = request(typeAction());
    const QString points = CurrencyUtils::formatCurrencyForeign(r.point, 0);
    const QString money = CurrencyUtils::formatCurrencyForeign(r.amount, 0);
    QString action;
    switch (typeAction()) {
    case int(PointChange::RechargeMoney):
        action = m_tr.t(QStringLiteral("customerDetail_rechargeMessage"), {{QStringLiteral("amount"), money}});
        break;
    case int(PointChange::AddPoint):
        action = m_tr.t(QStringLiteral("customerDetail_addPointMessage"), {{QStringLiteral("point"), points}});
        break;
    case int(PointChange::SubtractPoint):
        action = m_tr.t(QStringLiteral("customerDetail_minusPointMessage"), {{QStringLiteral("point"), points}});
        break;
    case int(PointChange::ExchangePoint):
        action = m_tr.t(QStringLiteral("customerDetail_exchangeMessage"),
            {{QStringLiteral("point"), points}, {QStringLiteral("amount"), money}});
        break;
    default: break;
    }
    // The finished phrase about the change, not a number, fills the outer text's "amount"
    // placeholder.
    return m_tr.t(QStringLiteral("customerDetail_messegeConfirmSavePoint"), {{QStringLiteral("amount"), action}});
}

void ChangePointControllerImp::confirmBtn()
{
    if (isSaving() || !change())
        return;
    // Comes before the input checks: without a card or rate updateAmount leaves the money field
    // alone, so an exchange could otherwise report a money error instead of the real reason.
    if (const QString why = notice(); !why.isEmpty()) {
        showSnackBar(why, 2000, false);
        return;
    }
    if (!inputError(QStringLiteral("point"), m_pointField->text()).isEmpty()
        || !inputError(QStringLiteral("money"), m_moneyField->text()).isEmpty()) {
        Q_EMIT validationFailed();
        return;
    }
    // The dialog can outlive the sheet, so its callback holds a guarded pointer and does nothing
    // once the controller is gone.
    const QPointer<ChangePointControllerImp> self(this);
    const int type = typeAction();
    ShowPopup::showDialogConfirm(m_ui, confirmText(), QStringLiteral("customer_confirmCustomer"), [self, type] {
        if (self)
            self->savePoint(type);
    });
}

QCoro::Task<> ChangePointControllerImp::savePoint(int type)
{
    // Checked again because time passes between opening the dialog and accepting it, and a change
    // may have started meanwhile.
    if (isSaving())
        co_return;
    // The flag turns true only when the guard runs the callback, so a refusal leads to the return
    // below. It is read right after, so the callback has to run within the call.
    bool allowed = false;
    BasicFunction::basicComponentFunction([&allowed] { allowed = true; }, m_permissions.value(kChangeCode));
    if (!allowed) {
        qCWarning(lcCustomer) << "a point or money change was stopped by the guard of" << kChangeCode;
        co_return;
    }
    const QPointer<ChangePointControllerImp> self(this);
    // Built before waiting and kept: passData must apply what was sent, even if the fields change
    // while the request runs.
    const SavePointRequest sent = request(type);
    setSaving(true);
    showLoading();
    const auto answer = co_await m_repository.getCardPolicy(sent);
    // The controller may be destroyed during the wait, so no member may be touched before this
    // check.
    if (!self)
        co_return;
    // Cleared ahead of all the outcomes below, so that after a missing answer or a refusal the
    // user can confirm again.
    setSaving(false);
    hideLoading();
    if (!answer) {
        // The request service has said what went wrong; the sheet keeps what was typed.
        qCWarning(lcCustomer) << "the point or money change got no answer";
        co_return;
    }
    if (!answer->status) {
        qCWarning(lcCustomer) << "the back-end refused the point or money change:" << answer->reason;
        QString why = answer->reason;
        // The reason is preferred; the first entry of the message list is used only when the
        // reason is empty and the list is not.
        if (why.isEmpty() && !answer->message.isEmpty())
            why = answer->message.first().message;
        showSnackBar(why, 2000, false);
        co_return;
    }
    passData(sent, answer->reason);
}

void ChangePointControllerImp::passData(const SavePointRequest &request, const QString &message)
{
    // Indexed by the request's type, so the order here must follow the PointChange values. A type
    // outside the list falls back to the server's message, even an empty one.
    static const QStringList done{QStringLiteral("customerDetail_rechargeSuccess"),
        QStringLiteral("customerDetail_addPointSuccess"), QStringLiteral("customerDetail_minusPointSuccess"),
        QStringLiteral("customerDetail_exchangeSuccess")};
    // Changes the stored record itself, so it must run once per accepted request; a second call
    // would move the balances again.
    m_customer = applied(m_customer, request);
    // The detail shows the server's message; an answer without one still says what was done.
    m_customer.reason = message.isEmpty() && request.type >= 0 && request.type < done.size()
        ? m_tr.t(done.at(request.type))
        : message;
    Q_EMIT closeRequested(QVariant::fromValue(m_customer));
}

} // namespace qorv::customer
