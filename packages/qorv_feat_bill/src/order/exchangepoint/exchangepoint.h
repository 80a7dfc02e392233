#pragma once

#include "controller/exchangepointctrl.h"

#include "createorder/repository/cardvoucherrepository.h"
#include "models/customerresponse.h"

#include "controller/basegetxcontroller.h"

#include <QCoroTask>
#include <QUrl>

namespace qorv {

class CreateOrderCtrlImp;

/// The create-order side of exchanging a member's card points for card money: it opens the
/// exchange sheet for the bill's customer, sends the exchange the sheet closes with, and on
/// success changes that customer's balances on the bill in place. One exchange at a time.
class ExchangePoint : public BaseGetxController
{
    Q_OBJECT
    /// The sheet is open or its exchange is being sent.
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY isBusyChanged)

public:
    /// `owner`: the create-order controller whose customer is exchanged; it outlives this.
    explicit ExchangePoint(CreateOrderCtrlImp &owner, const Services &services = Services::process());

    /// The sheet's page.
    static inline const QUrl sheetPage{QStringLiteral("qrc:/Qorv/Bill/qml/order/exchangepoint/ExchangePointPage.qml")};

    /// The sheet's argument for `customer`: its balances and its card.
    [[nodiscard]] static CardArgument cardArgumentOf(const CustomerResponse &customer);

    [[nodiscard]] bool isBusy() const { return m_sheetOpen || m_sending; }

    /// Opens the sheet titled "Quy đổi điểm" for `customer` and sends what it closes with; a sheet
    /// closed without a request sends nothing. Does nothing while another exchange is under way.
    QCoro::Task<> exchangePoint(CustomerResponse customer);
    /// Fills in the store ("key_com_id" of the session box, 0 when absent) and the customer, checks
    /// the request against the customer's balance and rate again, and sends it. Success: the snack
    /// bar "Quy đổi điểm thành công!" and the bill's customer, while it is still this customer,
    /// loses the points and gains the money. A refusal shows the answer's messages joined with
    /// ","; no answer shows what the request service reports. True when the exchange was made.
    QCoro::Task<bool> savePoint(SavePointRequest request, CustomerResponse customer);

Q_SIGNALS:
    void isBusyChanged();

private:
    void setSheetOpen(bool on);
    /// Why `request` may not go out for `customer` (a key or a text); empty when it may.
    [[nodiscard]] QString refusal(const SavePointRequest &request, const CustomerResponse &customer) const;

    CreateOrderCtrlImp &m_owner;
    const Services m_services;
    CardVoucherRepository m_cardVoucherRepository{this};
    bool m_sheetOpen = false;
    bool m_sending = false;
};

} // namespace qorv
