/*
 * Drives the invoice editor: it fills the form from the route's invoice, opens the pickers for
 * date, customer and payment method, and sends the result to the back-end. The methods the page
 * calls start coroutines and return at once, except for the payment sheet, which writes its choice
 * straight into this controller. A successful save closes the page, then has the list and an open
 * detail read the invoice again. By then the controller may be gone, so these last steps use
 * locals only.
 */
#include "invoiceseditctrlimp.h"

#include "selectcustomerinvoicecontroller.h"

#include "detail/invoicesdetailctrl.h"
#include "invoicelog.h"

#include "platform/clock/clock.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/uibus/uibus.h"
#include "utils/dateutils.h"
#include "views/datetimepicker.h"

#include <QPointer>

namespace qorv::invoice {

QUrl InvoicesEditCtrlImp::page()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Invoice/qml/invoice/edit/InvoiceEditPage.qml"));
}

QUrl InvoicesEditCtrlImp::paymentMethodSheet()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Invoice/qml/invoice/edit/PaymentMethodSheet.qml"));
}

InvoicesEditCtrl *InvoicesEditCtrlImp::obtain(
    const QVariant &routeArgument, const Services &services, InvoiceListLink list)
{
    return services.registry->put<InvoicesEditCtrl>(
        makeShared<InvoicesEditCtrlImp>(routeArgument, services, std::move(list)));
}

std::optional<InvoiceResponse> InvoicesEditCtrlImp::invoiceOf(const QVariant &argument)
{
    // The type must match exactly; a value that could merely be converted, or an empty argument,
    // gives none, and onInit() then leaves the form at its defaults.
    if (argument.canConvert<InvoiceResponse>() && argument.metaType() == QMetaType::fromType<InvoiceResponse>())
        return argument.value<InvoiceResponse>();
    return std::nullopt;
}

InvoicesEditCtrlImp::InvoicesEditCtrlImp(
    const QVariant &routeArgument, const Services &services, InvoiceListLink list, QObject *parent)
    : InvoicesEditCtrl(services, parent)
    , m_registry(*services.registry)
    , m_router(*services.router)
    , m_clock(*services.clock)
    , m_services(services)
    , m_routeArgument(routeArgument)
    , m_list(std::move(list))
{
}

void InvoicesEditCtrlImp::onInit()
{
    if (const auto invoice = invoiceOf(m_routeArgument))
        importInvoice(*invoice);
    else
        qCWarning(lcInvoice) << "the invoice editor was opened without an invoice";
    InvoicesEditCtrl::onInit();
}

// ---- the arising date ----

void InvoicesEditCtrlImp::pickArisingDate()
{
    chooseArisingDate();
}

QCoro::Task<> InvoicesEditCtrlImp::chooseArisingDate()
{
    const QPointer<InvoicesEditCtrlImp> self(this);
    // The picker opens on today, not on the invoice's date, and offers any later day.
    const QDate today = m_clock.now().date();
    const std::optional<QDate> chosen
        = co_await DateTimePicker::buildDateTimePicker(today, std::nullopt, today.addYears(100));
    // A dismissed picker gives no date and the old one stays. The fifth of March 2025 is stored as
    // "05/03/2025".
    if (self && chosen && chosen->isValid())
        setArisingDate(chosen->toString(QStringLiteral("dd/MM/yyyy")));
}

// ---- the customer ----

void InvoicesEditCtrlImp::getCustomerItem()
{
    chooseCustomer();
}

QCoro::Task<> InvoicesEditCtrlImp::chooseCustomer()
{
    // One customer sheet at a time: the flag is set before the first wait, so a second press
    // returns here until the sheet has closed.
    if (m_pickingCustomer)
        co_return;
    m_pickingCustomer = true;
    const QPointer<InvoicesEditCtrlImp> self(this);
    Registry &registry = m_registry;
    auto *picker
        = registry.put<SelectCustomerInvoiceController>(makeShared<SelectCustomerInvoiceController>(m_services));
    SheetRequest request;
    request.component = SelectCustomerInvoiceController::page();
    request.controller = picker;
    request.title = QStringLiteral("invoiceEdit_selectCustommer");
    request.maxWidthFraction = 0.5;
    const QVariant chosen = co_await m_ui.showSheet(std::move(request));
    // Done before the pointer test, so that the picker leaves the registry even when the editor
    // closed first. It must stay registered until then, because the open sheet uses it through a
    // plain pointer.
    registry.remove<SelectCustomerInvoiceController>();
    if (!self)
        co_return;
    m_pickingCustomer = false;
    // A sheet closed without a choice returns no customer, and the present one is kept.
    if (chosen.metaType() == QMetaType::fromType<CustomerResponse>())
        setCustomer(chosen.value<CustomerResponse>());
}

// ---- the payment method ----

void InvoicesEditCtrlImp::openPaymentMethod()
{
    SheetRequest request;
    request.component = paymentMethodSheet();
    request.controller = this;
    request.title = QStringLiteral("invoiceEdit_paymentMethod");
    request.maxWidthFraction = 0.4;
    // The result is not awaited, because the sheet reports through choosePaymentMethod() on this
    // controller.
    m_ui.showSheet(std::move(request));
}

// ---- saving ----

void InvoicesEditCtrlImp::editInvoice()
{
    save();
}

QCoro::Task<> InvoicesEditCtrlImp::save()
{
    if (isSaving())
        co_return;
    const QPointer<InvoicesEditCtrlImp> self(this);
    saveData();
    // A copy in the coroutine: its id is still needed after the page has closed.
    const InvoiceEditRequest body = editRequest();
    setSaving(true);
    showLoading();
    const auto answer = co_await m_repository.editInvoice(body);
    if (!self)
        co_return;
    hideLoading();
    setSaving(false);
    // Without an answer the form stays open with its values, and as the saving flag is already
    // off, the user can try again.
    if (!answer)
        co_return;
    const bool ok = answer->status;
    UiBus &ui = m_ui;
    if (!ok) {
        // The form stays with its values.
        showSnackBar(answer->reason, 2000, false);
        co_return;
    }
    // The page closes first; the list and the open detail then read the invoice again.
    Registry &registry = m_registry;
    // Copied before router.back(), which may end this controller; the list's callback has to
    // remain callable after that.
    const InvoiceListLink list = m_list;
    m_router.back();
    const QString text = QStringLiteral("invoiceEdit_updateStaffSuccess");
    ui.showSnackBar(text, BaseGetxController::snackBarDuration(text, 2000), true);
    if (list.onRefresh)
        co_await list.onRefresh();
    // Looked up after the refresh, so a detail that closed meanwhile is not called. The tag is the
    // same id text InvoicesDetailCtrlImp::obtain() registers under; with no detail open, nothing
    // more is loaded.
    const QPointer<InvoicesDetailCtrl> detail = registry.find<InvoicesDetailCtrl>(QString::number(body.id));
    if (detail)
        co_await detail->getDataInvoiceDetail();
}

} // namespace qorv::invoice
