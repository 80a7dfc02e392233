#pragma once

#include "invoiceseditctrl.h"

#include "detail/invoicelistlink.h"
#include "repository/invoicerepository.h"

#include <QUrl>
#include <QVariant>

namespace qorv {
class Clock;
class Registry;
class Router;
} // namespace qorv

namespace qorv::invoice {

/// The invoice editor's controller ("/edit_invoice", its argument the InvoiceResponse to edit).
/// One save runs at a time. After a save it closes, then reloads the list and the open detail.
class InvoicesEditCtrlImp : public InvoicesEditCtrl
{
    Q_OBJECT

public:
    static inline const QString kRoute = QStringLiteral("/edit_invoice");

    [[nodiscard]] static QUrl page();
    [[nodiscard]] static QUrl paymentMethodSheet();
    static InvoicesEditCtrl *obtain(
        const QVariant &routeArgument, const Services &services = Services::process(), InvoiceListLink list = {});
    /// The invoice a route argument holds, if it holds one.
    [[nodiscard]] static std::optional<InvoiceResponse> invoiceOf(const QVariant &argument);

    explicit InvoicesEditCtrlImp(const QVariant &routeArgument, const Services &services = Services::process(),
        InvoiceListLink list = {}, QObject *parent = nullptr);

    /// Fills the form from the argument, then the base start.
    void onInit() override;

    void pickArisingDate() override;
    void getCustomerItem() override;
    void openPaymentMethod() override;
    void editInvoice() override;

    QCoro::Task<> chooseArisingDate();
    QCoro::Task<> chooseCustomer();
    QCoro::Task<> save();

private:
    Registry &m_registry;
    Router &m_router;
    Clock &m_clock;
    const Services m_services;
    const QVariant m_routeArgument;
    InvoiceListLink m_list;
    InvoiceRepository m_repository{this};
    bool m_pickingCustomer = false;
};

} // namespace qorv::invoice
