#pragma once
// Test helpers of the invoice detail, PDF view and editor: a session of a demo store on the
// in-process stand-in, the invoice endpoints scripted with the invoices a test describes, a
// small PDF made on the spot, and the controllers registered as their routes register them.

#include "detail/invoicesdetailctrlimp.h"
#include "edit/invoiceseditctrlimp.h"
#include "edit/selectcustomerinvoicecontroller.h"
#include "pdf/invoicefiles.h"
#include "pdf/invoiceviewcontrollerimp.h"
#include "repository/invoiceurl.h"

#include "script.h"
#include "session/model/lastcompany.h"
#include "sessionfixture.h"
#include "storetestsession.h"
#include "tryverify.h"
#include "uibusreader.h"
#include "utils/appconfig.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStandardPaths>
#include <QTest>

namespace qorv::test {

struct InvoiceSession : StoreTestSession
{
    static inline const QSize kPhone{390, 844};
    static inline const QSize kTablet{1280, 800};

    explicit InvoiceSession(backend::StandInBackend &backendServer)
        : StoreTestSession(backendServer, Time::Real,
            {invoice::InvoiceViewControllerImp::kRoute, invoice::InvoicesEditCtrlImp::kRoute,
                invoice::SelectCustomerInvoiceController::kCustomerRoute,
                invoice::SelectCustomerInvoiceController::kCustomerDetailRoute, QStringLiteral("/asker")})
    {
        AppConfig::instance().setIsOffline(false);
        SessionFixture::setNetwork(true);
        QStandardPaths::setTestModeEnabled(true);
    }
    ~InvoiceSession()
    {
        UiBus::instance().reset();
        Router::instance().clear();
        Registry::instance().reset();
        fx.reset();
    }

    /// Logs the café's manager in on a phone or a tablet; the store's invoice method is `method`.
    void login(QSize layout = kPhone, std::optional<int> method = 1, qint64 companyId = 101)
    {
        AppConfig::instance().setViewSize(layout);
        enterStore(companyId, QStringLiteral("minhkhoa"));
        if (QTest::currentTestFailed())
            return;
        if (auto company = AppInfor::instance().lastCompany())
            company->invoiceMethod = method;
    }

    /// An invoice as the back-end sends it: two goods lines, one note line and the default line.
    static QJsonObject invoiceJson(qint64 id = 7)
    {
        QJsonArray lines{
            QJsonObject{{"id", 1}, {"code", "SP1"}, {"name", "Hàng hoá mặc định"}, {"quantity", 1}, {"totalAmount", 0}},
            QJsonObject{{"id", 2}, {"code", "CF01"}, {"name", "Cà phê sữa đá"}, {"quantity", 2}, {"unit", "Ly"},
                {"totalAmount", 58000.4}},
            QJsonObject{{"id", 3}, {"code", "GC"}, {"feature", 4}, {"name", "Ít đường"}},
            QJsonObject{{"id", 4}, {"code", "BM02"}, {"name", "Bánh mì"}, {"quantity", 1.5}, {"unit", ""},
                {"totalAmount", 30000}},
        };
        return QJsonObject{{"id", id}, {"billCode", "HD000123"}, {"customerId", 55}, {"customerName", "Nguyễn Văn An"},
            {"pattern", "1C24TAA"}, {"arisingDate", "07/05/2024"}, {"paymentMethod", "Tiền mặt"},
            {"discountAmount", 12500.7}, {"totalPreTax", 75500}, {"vatRate", 8}, {"vatAmount", 990.9},
            {"totalAmount", 76490.9}, {"amount", 88000.4}, {"ikey", "IK-7"}, {"taxAuthorityCode", ""},
            {"invoiceProducts", lines}};
    }
    static QJsonObject envelope(const QJsonValue &data, bool status = true, const QString &reason = {})
    {
        return QJsonObject{{"message", QJsonArray()}, {"reason", reason}, {"status", status}, {"data", data}};
    }
    /// The detail of `invoice` answers every read.
    void serveInvoice(const QJsonObject &invoice)
    {
        server.addScript(backend::Script::on("GET", invoice::InvoiceUrl::byId(invoice.value("id").toInteger()))
                             .json(envelope(invoice))
                             .always());
    }
    /// A PDF of one page with `text` on it.
    static QByteArray pdfBytes(const QString &text = QStringLiteral("Hóa đơn giá trị gia tăng"))
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A5));
        QPainter painter(&writer);
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 18));
        painter.drawText(QRect(200, 200, 4000, 600), text);
        painter.end();
        return bytes;
    }

    /// The detail of invoice `id`, registered as its route registers it, with its first load done.
    invoice::InvoicesDetailCtrl *openDetail(qint64 id = 7, invoice::InvoiceListLink list = {})
    {
        auto *c = invoice::InvoicesDetailCtrlImp::obtain(
            id, Services::process(), invoice::InvoicesDetailCtrlImp::sharedEmailState(Registry::instance()), list);
        tryVerify([c] { return !c->isLoading(); }, "the detail's first load");
        return c;
    }

    /// Lets the requests of the moment end.
    void waitIdle(int ms = 60)
    {
        int before = -1;
        while (before != int(server.requests().size())) {
            before = int(server.requests().size());
            QTest::qWait(ms);
        }
    }
    [[nodiscard]] QByteArray lastBody(const QString &path) const { return server.requestsTo(path).last().body; }
};

} // namespace qorv::test
