#pragma once

#include "invoicelistlink.h"
#include "invoicesdetailctrl.h"

#include "repository/invoicerepository.h"

#include <QUrl>

namespace qorv {
class AppInfor;
class Clock;
class ConfigTillora;
class Registry;
class Router;
} // namespace qorv

namespace qorv::invoice {

/// The invoice detail's controller. One publish or PDF fetch runs at a time, and one e-mail send;
/// a second press meanwhile does nothing. Only the answer of the latest load is applied.
class InvoicesDetailCtrlImp : public InvoicesDetailCtrl
{
    Q_OBJECT

public:
    /// The phone's detail page; its argument is the invoice id.
    static inline const QString kRoute = QStringLiteral("/invoice_detail");

    [[nodiscard]] static QUrl page();
    [[nodiscard]] static QUrl emailSheetPage();

    /// The controller of invoice `id`: the one registered under the id's text, else a new one
    /// registered so (for the life of the page scope that is current).
    static InvoicesDetailCtrl *obtain(qint64 id, const Services &services = Services::process(),
        std::shared_ptr<InvoiceEmailState> email = {}, InvoiceListLink list = {});
    /// The e-mail sheet's state of the run, made on first use.
    static std::shared_ptr<InvoiceEmailState> sharedEmailState(Registry &registry);
    /// The invoice id a route argument holds (a number, or a text of digits); 0 otherwise.
    [[nodiscard]] static qint64 idOf(const QVariant &argument);

    InvoicesDetailCtrlImp(qint64 id, const Services &services = Services::process(),
        std::shared_ptr<InvoiceEmailState> email = {}, InvoiceListLink list = {}, QObject *parent = nullptr);

    /// The base start, then the first load.
    void onInit() override;

    [[nodiscard]] bool isTabletLayout() const override { return m_isTablet; }
    QCoro::Task<> getDataInvoiceDetail() override;
    void retry() override;
    void pressOutlined() override;
    void pressFilled() override;
    bool addEmail(const QString &text) override;
    void sendEmails() override;
    void closeEmailSheet() override;

    /// Asks "Bạn có chắc chắn…", then publishes.
    void confirmPublish();
    QCoro::Task<> publishInvoice();
    /// The list's first page again, and its pane back to the hint.
    QCoro::Task<> reloadData();
    /// Opens the e-mail sheet when the machine has a network.
    QCoro::Task<> sendEmail();
    /// Sends the invoice to every chosen address.
    QCoro::Task<> sendToAddresses();
    /// Fetches the PDF, writes the day's file and opens the PDF view.
    QCoro::Task<> viewInvoice();
    /// Opens the editor with the invoice.
    void editInvoice();

    /// The day's PDF file in `folder`.
    [[nodiscard]] QString pdfPath(const QString &folder) const;

protected:
    [[nodiscard]] std::optional<int> invoiceMethod() const override;

private:
    // Services, resolved once.
    Router &m_router;
    AppInfor &m_appInfor;
    Clock &m_clock;
    ConfigTillora &m_connectivity;

    const bool m_isTablet;
    InvoiceListLink m_list;
    InvoiceRepository m_repository{this};
    quint64 m_loadTicket = 0;
    quint64 m_emailSheetId = 0;
};

} // namespace qorv::invoice
