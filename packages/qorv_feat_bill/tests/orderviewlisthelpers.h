#pragma once
// Helpers of the bills list tests: a cashier of store 101 logged in against the stand-in, bills
// seeded there, the list controller registered as the frame registers it, and what it sent.

#include "orderview/controller/orderviewctrlimp.h"
#include "orderview/controller/orderviewofflinectrl.h"

#include "env/envswitcher.h"
#include "platform/clock/clock.h"
#include "request/baserequest.h"
#include "session/appinfor/displayconfigmodel.h"
#include "standinbackend.h"

#include <QJsonObject>
#include <QUrlQuery>

#include "createordertesthelpers.h"
#include "savetesthelpers.h"
#include "testjson.h"

namespace qorv::test {

/// A display-configuration entry.
inline DisplayConfigModel displayEntry(const QString &code, bool active, int position = 0, const QString &name = {})
{
    DisplayConfigModel e;
    e.code = code;
    e.active = active;
    e.position = position;
    e.displayName = name;
    return e;
}

/// The names of a list of tabs, in their order.
inline QStringList tabNames(const QList<StatusBill> &tabs)
{
    QStringList names;
    for (const StatusBill &t : tabs)
        names << t.name;
    return names;
}

/// The keys of a request's query in the order they were sent.
inline QStringList sentQueryKeys(const backend::RecordedRequest &request)
{
    QStringList keys;
    for (const auto &item : request.query.queryItems())
        keys << item.first;
    return keys;
}

/// The bills list over the stand-in: the session of store 101, the fake clock, bills seeded.
class ListFixture
{
public:
    static inline const QString kPage = QStringLiteral("/api/client/page/bill/get-with-paging");
    static inline const QString kCheckUpdate = QStringLiteral("/api/client/page/bill/check-bill-update");
    static inline const QString kDone = QStringLiteral("/api/client/page/bill/done-by-id");
    static inline const QString kCancel = QStringLiteral("/api/client/page/bill/cancel-by-id");
    static inline const QString kCheckValid = QStringLiteral("/api/client/page/voucher/check-valid");
    static inline const QString kUnread = QStringLiteral("/api/client/page/notification/count-unread");

    backend::StandInBackend server;
    std::unique_ptr<CartSession> s;
    std::unique_ptr<FakeClock> clock;

    /// The list registered as the frame registers it, its first page loaded.
    OrderViewCtrlImp *opened()
    {
        auto *c = static_cast<OrderViewCtrlImp *>(OrderViewCtrlImp::findOrRegister());
        c->setPageCheck([](const QUrl &) { return true; }); // the test closes the sheets
        tryVerify([&] { return !c->isLoadingOverlay(); }, "!c->isLoadingOverlay()");
        return c;
    }

    /// A saved bill of store 101 at `billDate` ("yyyy-MM-dd HH:mm:ss"), stored as a create would.
    QJsonObject seed(int status = 0, const QString &billDate = QStringLiteral("2024-05-07 09:00:00"),
        double totalAmount = 50000, const QJsonObject &more = {})
    {
        QJsonObject fields = more;
        fields.insert(QStringLiteral("status"), status);
        fields.insert(QStringLiteral("billDate"), billDate);
        fields.insert(QStringLiteral("totalAmount"), totalAmount);
        return server.seedBill(101, fields);
    }

    [[nodiscard]] QList<backend::RecordedRequest> pages() const { return server.requestsTo(kPage); }
    [[nodiscard]] backend::RecordedRequest lastPage() const { return pages().last(); }
    [[nodiscard]] static QString value(const backend::RecordedRequest &r, const char *key)
    {
        return r.queryValue(QLatin1String(key));
    }

    /// The kitchen flow on or off in the store's display configuration, with the three tabs shown.
    static void setKitchen(bool on)
    {
        AppInfor::instance().updateDisplayConfig(
            {displayEntry(QStringLiteral("KITCHEN"), on), displayEntry(QStringLiteral("DC/DH"), true),
                displayEntry(QStringLiteral("HT/DH"), true), displayEntry(QStringLiteral("DH/DH"), true)});
    }

    // The test's initTestCase, init and cleanup.
    bool startCase()
    {
        if (!Assets::loadTranslations() || !server.start())
            return false;
        EnvSwitcher::setBaseUrl(server.baseUrl());
        BaseRequest::setTimeoutMs(5000);
        return true;
    }
    void startTest(QSizeF viewSize = QSizeF(390, 844))
    {
        server.reset();
        clock = std::make_unique<FakeClock>(QDateTime(QDate(2024, 5, 8), QTime(14, 30, 15)));
        Clock::setInstance(clock.get());
        s = std::make_unique<CartSession>();
        s->fx->box->put(SessionKeys::token, server.login(QStringLiteral("minhkhoa"), 101));
        s->fx->box->put(SessionKeys::comId, 101);
        AppConfig::instance().setViewSize(viewSize);
        SessionFixture::setNetwork(true);
    }
    void endTest()
    {
        s.reset();
        // What the closed list cancelled reports its end now, not into the next test's list.
        QTest::qWait(30);
        Clock::setInstance(nullptr);
        clock.reset();
        AppConfig::instance().setIsOffline(false);
    }
};

} // namespace qorv::test
