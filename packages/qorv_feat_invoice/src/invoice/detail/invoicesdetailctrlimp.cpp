/*
 * Runs one invoice's detail page: it loads the invoice, then publishes it, e-mails it, opens its
 * PDF or hands it to the editor, depending on how far the invoice has come. The two button presses
 * choose the action. Work that waits for the back-end or a sheet is a coroutine, which may resume
 * after the page has closed, so it takes a guarded pointer or copies what it needs before the
 * first wait. The busy flag, the load ticket and the sheet id keep overlapping calls apart, and
 * InvoiceListLink leads back to the list.
 */
#include "invoicesdetailctrlimp.h"

#include "invoicelog.h"
#include "pdf/invoicefiles.h"
#include "pdf/invoiceviewcontrollerimp.h"

#include "platform/clock/clock.h"
#include "platform/connectivity/configtillora.h"
#include "platform/connectivity/connectivitysource.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/uibus/uibus.h"
#include "popup/showpopup.h"
#include "session/appinfor/appinfor.h"
#include "session/model/lastcompany.h"
#include "utils/appconfig.h"
#include "utils/keyboard.h"
#include "utils/validators.h"

#include <QCoroTimer>
#include <QPointer>

#include <chrono>

namespace qorv::invoice {

namespace {

/// What a failed load says: the back-end's reason, else its first message, else the plain text.
QString loadFailureText(const std::optional<BaseResponsePos<InvoiceResponse>> &answer)
{
    if (answer && !answer->reason.isEmpty())
        return answer->reason;
    if (answer && !answer->firstMessage().isEmpty())
        return answer->firstMessage();
    return QStringLiteral("label_loadFailed");
}

} // namespace

QUrl InvoicesDetailCtrlImp::page()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Invoice/qml/invoice/detail/InvoiceDetailPage.qml"));
}

QUrl InvoicesDetailCtrlImp::emailSheetPage()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Invoice/qml/invoice/detail/InvoiceEmailSheet.qml"));
}

// A controller already registered for the id is returned as it is, and the `email` and `list`
// passed now are dropped. The tag is the id in decimal, 42 as "42"; the editor looks the open
// detail up by the same text after a save, so the two must stay alike.
InvoicesDetailCtrl *InvoicesDetailCtrlImp::obtain(
    qint64 id, const Services &services, std::shared_ptr<InvoiceEmailState> email, InvoiceListLink list)
{
    const QString tag = QString::number(id);
    if (auto *found = services.registry->find<InvoicesDetailCtrl>(tag))
        return found;
    if (!email)
        email = sharedEmailState(*services.registry);
    return services.registry->put<InvoicesDetailCtrl>(
        makeShared<InvoicesDetailCtrlImp>(id, services, std::move(email), std::move(list)), tag);
}

std::shared_ptr<InvoiceEmailState> InvoicesDetailCtrlImp::sharedEmailState(Registry &registry)
{
    if (auto found = registry.findShared<InvoiceEmailState>())
        return found;
    auto state = std::make_shared<InvoiceEmailState>();
    registry.put(state, {}, true);
    return state;
}

// Goes through the argument's text: 15 and "15" both give 15, while "abc", "-3", "0" and an empty
// argument give 0.
qint64 InvoicesDetailCtrlImp::idOf(const QVariant &argument)
{
    bool ok = false;
    const qint64 id = argument.toString().toLongLong(&ok);
    return ok && id > 0 ? id : 0;
}

InvoicesDetailCtrlImp::InvoicesDetailCtrlImp(qint64 id, const Services &services,
    std::shared_ptr<InvoiceEmailState> email, InvoiceListLink list, QObject *parent)
    : InvoicesDetailCtrl(id, std::move(email), services, parent)
    , m_router(*services.router)
    , m_appInfor(*services.appInfor)
    , m_clock(*services.clock)
    , m_connectivity(*services.connectivity)
    , m_isTablet(services.appConfig->isTabletDevice())
    , m_list(std::move(list))
{
}

void InvoicesDetailCtrlImp::onInit()
{
    InvoicesDetailCtrl::onInit();
    showLoading();
    getDataInvoiceDetail();
}

// None as well when the store is known but has no method set.
std::optional<int> InvoicesDetailCtrlImp::invoiceMethod() const
{
    const auto company = m_appInfor.lastCompany();
    return company ? company->invoiceMethod : std::nullopt;
}

// ---- loading ----

QCoro::Task<> InvoicesDetailCtrlImp::getDataInvoiceDetail()
{
    const QPointer<InvoicesDetailCtrlImp> self(this);
    // An answer counts only while its number is the latest. If a save starts load 2 while load 1
    // is still out, answer 1 returns without touching the invoice or the spinner, and answer 2
    // settles both.
    const quint64 ticket = ++m_loadTicket;
    if (!hasInvoice()) {
        setLoadFailed(false);
        showLoading();
    }
    const auto answer = co_await m_repository.getInvoiceDetail(m_id);
    if (!self || ticket != m_loadTicket)
        co_return;
    hideLoading();
    if (answer && answer->data) {
        setLoadFailed(false);
        setInvoice(*answer->data);
        co_return;
    }
    qCWarning(lcInvoice) << "invoice" << m_id << "could not be loaded";
    // A reload after a save keeps the invoice on screen; a first load says why, with a retry,
    // and never stays on its spinner.
    if (hasInvoice()) {
        if (answer)
            showSnackBar(loadFailureText(answer), 2000, false);
        co_return;
    }
    setLoadFailed(true, loadFailureText(answer));
}

void InvoicesDetailCtrlImp::retry()
{
    if (isLoading())
        return;
    getDataInvoiceDetail();
}

// ---- the two buttons ----

void InvoicesDetailCtrlImp::pressOutlined()
{
    if (!hasInvoice() || isBusy() || !showOutlined())
        return;
    // With neither a tax check nor a number the invoice can still be edited. Once it was sent,
    // status 0 offers publishing again, and another status opens the e-mail sheet.
    if (isNotSent())
        editInvoice();
    else if (invoice()->status == 0)
        confirmPublish();
    else
        sendEmail();
}

void InvoicesDetailCtrlImp::pressFilled()
{
    if (!hasInvoice() || isBusy())
        return;
    if (isNotSent())
        confirmPublish();
    else
        viewInvoice();
}

void InvoicesDetailCtrlImp::confirmPublish()
{
    // The page may be gone when the dialog is answered, hence the guarded pointer;
    // publishInvoice() tests the busy flag itself, as time has passed since the press.
    const QPointer<InvoicesDetailCtrlImp> self(this);
    ShowPopup::showDialogConfirm(
        m_ui, QStringLiteral("invoice_messageConfirmPublishAInvoice"), QStringLiteral("invoice_release"), [self] {
            if (self)
                self->publishInvoice();
        });
}

// ---- publishing ----

QCoro::Task<> InvoicesDetailCtrlImp::publishInvoice()
{
    if (!hasInvoice() || isBusy())
        co_return;
    const QPointer<InvoicesDetailCtrlImp> self(this);
    UiBus &ui = m_ui;
    setBusy(true);
    showLoadingOverlay();
    InvoiceRequestPublish one;
    one.invoiceId = invoice()->id;
    one.invoiceIKey = invoice()->ikey;
    QList<InvoiceRequestPublish> list;
    list.append(one);
    const auto answer = co_await m_repository.publishInvoice(std::move(list));
    if (!self)
        co_return;
    hideLoadingOverlay();
    // No answer counts as not ok and gives no message in tell(). A false status skips the success
    // sign and the list's reload, but still leads the phone back.
    const bool ok = answer && answer->status;
    const QString reason = answer ? answer->reason : QString();
    const bool phone = !m_isTablet;
    Router &router = m_router;
    // The message shows whatever became of this controller (the list's reload closes the pane's).
    const auto tell = [&ui, answer, reason, ok] {
        if (answer)
            ui.showSnackBar(reason, BaseGetxController::snackBarDuration(reason, 2000), ok);
    };
    if (ok) {
        showIssueSuccess();
        // The success sign stays up for one second before the list is read again; the page can
        // close meanwhile, so the pointer is tested after the wait.
        co_await QCoro::sleepFor(std::chrono::seconds(1));
        if (!self)
            co_return;
        hideIssueSuccess();
        // This may close the detail pane and the controller with it; tell() then works from its
        // captured copies.
        co_await reloadData();
        if (!self) {
            tell();
            co_return;
        }
    }
    // Cleared before router.back(), since leaving the page may end the controller; from there on
    // only locals are used.
    setBusy(false);
    // The phone goes back to the list whatever came of it; the message shows over the list.
    if (phone)
        router.back();
    tell();
}

QCoro::Task<> InvoicesDetailCtrlImp::reloadData()
{
    // Copied into the coroutine, because a refresh or the closing pane may end the controller
    // while later steps still have to run. A callback that is not set is skipped. Loading is
    // switched off last, after the pane has closed.
    const InvoiceListLink list = m_list;
    if (list.setLoading)
        list.setLoading(true);
    if (list.onRefresh)
        co_await list.onRefresh();
    if (list.closeDetailPane)
        list.closeDetailPane();
    if (list.setLoading)
        list.setLoading(false);
}

// ---- the PDF ----

QString InvoicesDetailCtrlImp::pdfPath(const QString &folder) const
{
    // The name is made from the date alone, so PDFs opened on one day share a file and the later
    // one replaces the earlier. An empty result means there is no usable path, which viewInvoice()
    // reports as a failed save.
    return InvoiceFiles::pathIn(folder, InvoiceFiles::pdfFileName(m_clock.now().date())).value_or(QString());
}

QCoro::Task<> InvoicesDetailCtrlImp::viewInvoice()
{
    if (!hasInvoice() || isBusy())
        co_return;
    const QPointer<InvoicesDetailCtrlImp> self(this);
    setBusy(true);
    showLoadingOverlay();
    const auto answer = co_await m_repository.getInvoicePdf(*invoice());
    if (!self)
        co_return;
    hideLoadingOverlay();
    setBusy(false);
    // No PDF, or a text that is not Base64: nothing is written and the view does not open.
    const auto bytes = answer && answer->data ? InvoiceFiles::decodePdf(*answer->data) : std::nullopt;
    if (!bytes) {
        if (answer && answer->data)
            qCWarning(lcInvoice) << "the PDF of invoice" << m_id << "is not valid Base64";
        ShowPopup::showDialogNotification(m_ui, QStringLiteral("invoice_errorInvoiceNotFound"));
        co_return;
    }
    const QString path = pdfPath(InvoiceFiles::documentsFolder());
    // The file must be written before the route opens, because the view receives its path and the
    // invoice id, not the bytes.
    if (path.isEmpty() || !InvoiceFiles::writeReplacing(path, *bytes)) {
        showSnackBar(QStringLiteral("invoice_errorSavePdf"), 2000, false);
        co_return;
    }
    m_router.push(InvoiceViewControllerImp::kRoute,
        QVariantMap{{InvoiceViewControllerImp::kFilePathKey, path},
            {InvoiceViewControllerImp::kIdInvoiceKey, QString::number(invoice()->id)}});
}

// ---- editing ----

void InvoicesDetailCtrlImp::editInvoice()
{
    if (!hasInvoice())
        return;
    // The argument carries the whole invoice, not its id: the editor fills its form from exactly
    // this type.
    m_router.push(QStringLiteral("/edit_invoice"), QVariant::fromValue(*invoice()));
}

// ---- the e-mail sheet ----

QCoro::Task<> InvoicesDetailCtrlImp::sendEmail()
{
    if (!hasInvoice() || m_emailSheetId != 0)
        co_return;
    const QPointer<InvoicesDetailCtrlImp> self(this);
    const ConnectivityKind kind = co_await m_connectivity.source().current();
    // Two quick presses can both pass the first test while the network check is pending, so the
    // sheet id is tested again here. Without a network nothing opens.
    if (!self || !hasNetwork(kind) || m_emailSheetId != 0)
        co_return;
    SheetRequest request;
    request.component = emailSheetPage();
    request.controller = this;
    request.title = QStringLiteral("invoice_invoiceDetailMailInput");
    request.maxWidthFraction = 0.4;
    auto shown = m_ui.showSheet(std::move(request));
    // The last entry is taken as the sheet just opened, so no other sheet may be opened between
    // these lines. The id is needed before the wait, since closeEmailSheet() uses it while the
    // sheet is up.
    const QVariantList sheets = m_ui.sheets();
    m_emailSheetId = sheets.isEmpty() ? 0 : sheets.last().toMap().value(QStringLiteral("id")).toULongLong();
    co_await std::move(shown);
    if (self)
        m_emailSheetId = 0;
}

void InvoicesDetailCtrlImp::closeEmailSheet()
{
    // Only asks for the closing; the id returns to 0 when sendEmail() resumes.
    if (m_emailSheetId != 0)
        m_ui.closeSheet(m_emailSheetId);
}

bool InvoicesDetailCtrlImp::addEmail(const QString &text)
{
    const QString address = text.trimmed();
    if (address.isEmpty())
        return false;
    if (!Validators::isEmail(address)) {
        showSnackBar(QStringLiteral("invoice_errorEmail"), 2000, false);
        return false;
    }
    // Letter case counts: "A@b.vn" and "a@b.vn" are two chips.
    if (m_email->listResult().contains(address, Qt::CaseSensitive)) {
        showSnackBar(QStringLiteral("invoice_invoiceNotifyEmailExist"), 2000, false);
        return false;
    }
    m_email->append(address);
    m_email->setEmailText({});
    return true;
}

void InvoicesDetailCtrlImp::sendEmails()
{
    if (m_email->isLoadingEmail() || !hasInvoice())
        return;
    const QString typed = m_email->emailText().trimmed();
    if (!typed.isEmpty()) {
        if (!addEmail(typed))
            return;
    } else if (m_email->listResult().isEmpty()) {
        showSnackBar(QStringLiteral("invoice_customerNotifyEmailNull"), 2000, false);
        return;
    }
    sendToAddresses();
}

QCoro::Task<> InvoicesDetailCtrlImp::sendToAddresses()
{
    const QPointer<InvoicesDetailCtrlImp> self(this);
    // Holding the shared state itself lets the loading flag be reset after the controller is gone.
    // While the flag is on, sendEmails() ignores further presses.
    const std::shared_ptr<InvoiceEmailState> email = m_email;
    UiBus &ui = m_ui;
    KeyBoard::hide();
    email->setLoadingEmail(true);
    const auto answer = co_await m_repository.sendEmail(*invoice(), email->listResult());
    // The state outlives the controller: whatever happened, the sheet is usable again.
    email->setLoadingEmail(false);
    if (!answer)
        co_return;
    const bool ok = answer->status;
    if (ok && self)
        self->closeEmailSheet();
    const QString text = ok ? QStringLiteral("invoice_invoiceDetailMailSuccess") : answer->reason;
    ui.showSnackBar(text, BaseGetxController::snackBarDuration(text, 2000), ok);
}

} // namespace qorv::invoice
