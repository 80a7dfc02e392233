/*
 * Sends the edited form or a delete request to the back-end and acts on the answer. Both
 * coroutines share m_sending, so an update also blocks a delete until its answer arrives, and the
 * reverse. After the wait they check that the controller still exists, release m_sending and pass
 * an answer, if there is one, to afterAnswer, which closes the detail only on success.
 */
#include "detailprinterctrlimp.h"

#include "listprinterctrl.h"
#include "printeraddress.h"
#include "printerlog.h"

#include "popup/showpopup.h"
#include "session/appbox/appbox.h"

#include <QPointer>

namespace qorv {

void DetailPrinterCtrlImp::onInit()
{
    DetailPrinterCtrl::onInit();
    comId = AppBox::comId().value_or(0);
    if (const auto printer = printerOf(m_arguments)) {
        setPrinter(*printer);
        mapPrinterModelToUi(*printer);
    }
}

QCoro::Task<> DetailPrinterCtrlImp::updatePrinter()
{
    if (m_sending)
        co_return;
    if (!validateForm()) {
        if (isLan() && !ipAddress().isEmpty() && !printeraddress::isPrinterIPv4(ipAddress()))
            qCWarning(lcPrinter) << "refused to save a LAN printer address that is not an IPv4 literal";
        co_return; // the fields show why
    }
    if (!hasPrinter()) {
        qCWarning(lcPrinter) << "no printer is shown to update";
        co_return;
    }
    m_sending = true;
    // The controller can be destroyed while the request is awaited, so no member is touched
    // afterwards until this pointer is checked.
    const QPointer<DetailPrinterCtrlImp> self(this);
    const auto answer = co_await detailPrinterRepository.updatePrinter(updateRequest());
    if (!self)
        co_return;
    m_sending = false;
    if (answer)
        afterAnswer(*answer); // no answer: the request service has said why
}

quint64 DetailPrinterCtrlImp::deletePrinter()
{
    // The dialog may outlast the controller; confirming then does nothing.
    const QPointer<DetailPrinterCtrlImp> self(this);
    return ShowPopup::showDialogConfirm(
        m_ui, QStringLiteral("printerSetting_messageDeletePrinter"), QStringLiteral("printerSetting_delete"), [self] {
            if (self)
                self->confirmDelete();
        });
}

QCoro::Task<> DetailPrinterCtrlImp::confirmDelete()
{
    // Checked here because deletePrinter opens the dialog without looking at either condition.
    if (m_sending || !hasPrinter())
        co_return;
    m_sending = true;
    const QPointer<DetailPrinterCtrlImp> self(this);
    const auto answer = co_await detailPrinterRepository.deletePrinter(printer()->id);
    if (!self)
        co_return;
    m_sending = false;
    if (answer)
        afterAnswer(*answer);
}

void DetailPrinterCtrlImp::afterAnswer(const BaseResponsePos<> &answer)
{
    const QString message = answer.firstMessage();
    if (!answer.status)
        qCWarning(lcPrinter) << "the back-end refused the printer change:" << message;
    // Shown first: on a phone closing the page ends this controller.
    if (!message.isEmpty())
        showSnackBar(message, 2000, answer.status);
    if (!answer.status)
        return; // the record and the edited texts stay
    // Must come before closeDetail, which can end this controller and with it m_registry.
    ListPrinterCtrl::refreshRegistered(m_registry);
    closeDetail();
}

} // namespace qorv
