#pragma once
// Test helpers of the invoice screens: a session of the café (store 101) on the in-process
// stand-in, on the fake clock (7 May 2024, noon) that the stand-in shares, the invoices the test
// seeds, and the list's controller registered as its page registers it.

#include "list/invoicesctrlimp.h"

#include "invoiceendpoints.h"
#include "testjson.h"

#include "datefilter/datefiltermanager.h"
#include "platform/clock/clock.h"
#include "platform/registry/registry.h"
#include "session/appinfor/appinfor.h"
#include "storetestsession.h"
#include "tryverify.h"
#include "uibusreader.h"
#include "utils/appconfig.h"

#include <QJsonArray>
#include <QTest>

namespace qorv::test {

struct InvoiceSession : StoreTestSession
{
    static inline const QString kList = QStringLiteral("/api/client/page/invoice/get-with-paging");
    static inline const QString kPublish = QStringLiteral("/api/client/page/invoice/publish");
    static inline const QString kModify = QStringLiteral("/api/client/page/invoice/modify/");
    static inline const QSize kPhone{390, 844};
    static inline const QSize kTablet{1280, 800};
    /// The fake clock's day, as the invoices carry it.
    static inline const QString kToday = QStringLiteral("07/05/2024");
    static inline const QString kYesterday = QStringLiteral("06/05/2024");

    explicit InvoiceSession(backend::StandInBackend &backendServer)
        : StoreTestSession(backendServer, Time::FakeClock, {invoice::InvoicesCtrlImp::kDetailRoute})
    {
        AppConfig::instance().setIsOffline(false);
        server.setTimeSource([] { return Clock::instance().now(); });
        dates.init();
    }
    ~InvoiceSession()
    {
        if (auto *c = Registry::instance().find<invoice::InvoicesCtrl>())
            c->onClose();
        fx.reset();
    }

    /// The café's manager logged in on a phone or a tablet.
    void login(QSize layout = kPhone)
    {
        AppConfig::instance().setViewSize(layout);
        enterStore(101, QStringLiteral("minhkhoa"));
    }

    /// An unpublished invoice of the café dated `day`, with `more` over it; its id.
    qint64 seed(const QString &name, const QString &day, const QJsonObject &more = {})
    {
        QJsonObject fields{{"customerName", name}, {"arisingDate", day}, {"totalAmount", 108000.0},
            {"totalPreTax", 100000.0}, {"vatRate", 8}, {"vatAmount", 8000.0}, {"amount", 100000.0},
            {"paymentMethod", QStringLiteral("Tiền mặt")}, {"customerId", 3}};
        for (auto it = more.begin(); it != more.end(); ++it)
            fields.insert(it.key(), it.value());
        return backend::InvoiceEndpoints::seed(server.store(), 101, fields).value("id").toInteger();
    }
    [[nodiscard]] QJsonObject stored(qint64 id)
    {
        return server.collection(backend::InvoiceEndpoints::invoiceCollection)->get(101, id).value_or(QJsonObject());
    }

    /// The list's controller, registered as its page registers it, with its first load done.
    invoice::InvoicesCtrlImp *openList(invoice::InvoiceDetailPane pane = {})
    {
        const int before = int(server.requestsTo(kList).size());
        auto *c = static_cast<invoice::InvoicesCtrlImp *>(
            invoice::InvoicesCtrlImp::obtain(dates, Services::process(), std::move(pane)));
        tryVerify([&] { return int(server.requestsTo(kList).size()) > before; }, "the first load");
        waitIdle();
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

    DateFilterManager dates;
};

} // namespace qorv::test
