#pragma once
// Test helpers of the cash-book list: a session of the demo café on the in-process stand-in with
// the display entries the test gives, the layout it chooses, entries put straight into the
// stand-in, and the list's controller registered as its route registers it.

#include "list/receiptpaymentctrlimp.h"
#include "repository/receiptpaymentrepository.h"

#include "standinbackend.h"
#include "storetestsession.h"
#include "tryverify.h"
#include "uibusreader.h"

#include "datefilter/datefiltermanager.h"
#include "session/appinfor/appinfor.h"
#include "utils/appconfig.h"

#include <QHash>
#include <QJsonObject>
#include <QTest>
#include <QUrlQuery>

namespace qorv::test {

struct CashBookSession : StoreTestSession
{
    static inline const QSize kPhone{390, 844};
    static inline const QSize kTablet{1280, 800};
    static inline const QString kCollection = QStringLiteral("receipt_payment");

    explicit CashBookSession(backend::StandInBackend &backendServer)
        : StoreTestSession(backendServer, Time::FakeClock, {QStringLiteral("/create_receipt_payment")})
    {
        AppConfig::instance().setIsOffline(false);
        DateFilterManager::instance().init();
    }
    ~CashBookSession()
    {
        closeAll();
        fx.reset();
    }

    static DisplayConfigModel entry(const QString &code, bool active, int position = 0, const QString &name = {})
    {
        DisplayConfigModel d;
        d.code = code;
        d.displayName = name;
        d.position = position;
        d.active = active;
        d.parentCode = QStringLiteral("RECEIPT_PAYMENT");
        return d;
    }
    static QList<DisplayConfigModel> bothEntries()
    {
        return {entry(QStringLiteral("TT"), true, 1), entry(QStringLiteral("TC"), true, 2)};
    }

    /// Logs the café's owner in on a phone or a tablet, with the cash book's right.
    void login(QSize layout = kPhone, const QList<DisplayConfigModel> &entries = bothEntries())
    {
        AppConfig::instance().setViewSize(layout);
        enterStore(101, QStringLiteral("minhkhoa"));
        if (QTest::currentTestFailed())
            return;
        grant({QStringLiteral("2402")});
        AppInfor::instance().updateDisplayConfig(entries);
    }

    /// The café's business types as the stand-in seeds them.
    static std::optional<qint64> businessTypeId(const QString &name)
    {
        static const QHash<QString, qint64> ids{{QStringLiteral("Lãi tiền gửi"), 1}, {QStringLiteral("Thu khác"), 2},
            {QStringLiteral("Tiền điện"), 3}, {QStringLiteral("Tiền nước"), 4}};
        return ids.contains(name) ? std::optional<qint64>(ids.value(name)) : std::nullopt;
    }

    /// An entry of the café put straight into the stand-in, of one of its business types.
    QJsonObject addEntry(qint64 id, int type, const QString &date, double amount, const QString &businessType = {},
        const QString &note = {})
    {
        QJsonObject e{{"id", id}, {"comId", 101}, {"type", type}, {"typeDesc", type == 0 ? "Phiếu thu" : "Phiếu chi"},
            {"date", date}, {"no", (type == 0 ? QStringLiteral("PT") : QStringLiteral("PC")) + QString::number(id)},
            {"amount", amount}, {"customerName", ""}, {"customerId", 0}, {"note", note}};
        if (const auto typeId = businessTypeId(businessType)) {
            e.insert("businessTypeId", *typeId);
            e.insert("businessTypeName", businessType);
        }
        return server.collection(kCollection)->insert(e);
    }

    /// The list's controller, registered as its route registers it, with its first page loaded.
    receiptpayment::ReceiptPaymentCtrl *openList()
    {
        const int before = listRequests();
        auto *c = receiptpayment::ReceiptPaymentCtrlImp::obtain();
        tryVerify([&] { return listRequests() > before; }, "the first load");
        waitIdle();
        return c;
    }
    [[nodiscard]] int listRequests() const
    {
        return int(server.requestsTo(receiptpayment::ReceiptPaymentRepository::kGetAll).size());
    }
    /// The query of the last list request.
    [[nodiscard]] QUrlQuery lastListQuery() const
    {
        const auto requests = server.requestsTo(receiptpayment::ReceiptPaymentRepository::kGetAll);
        return requests.isEmpty() ? QUrlQuery() : requests.last().query;
    }
    [[nodiscard]] QString lastQueried(const QString &key) const
    {
        return lastListQuery().queryItemValue(key, QUrl::FullyDecoded);
    }

    /// Until the stand-in has had no new request for a while (what a step sent has come back).
    void waitIdle(int ms = 60)
    {
        int before = -1;
        while (before != int(server.requests().size())) {
            before = int(server.requests().size());
            QTest::qWait(ms);
        }
    }

    void closeAll()
    {
        UiBus::instance().reset();
        Router::instance().clear();
        Registry::instance().reset();
        QTest::qWait(50);
    }
};

} // namespace qorv::test
