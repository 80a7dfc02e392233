#pragma once
// Test helpers of the receipt-and-payment form and its business-type picker: a session of the
// café on the in-process stand-in at a fixed time (seconds not 0, so the 00 seconds a save
// sends show), the layout the test chooses, the back-end's answers the test scripts, and what
// the form and the picker sent.

#include "businesstype/picker/typereceiptpaymentctrlimp.h"
#include "form/createreceiptpaymentctrlimp.h"
#include "routepagereceiptpayment.h"

#include "testjson.h"

#include "multipartform.h"
#include "platform/uibus/uibus.h"
#include "script.h"
#include "storetestsession.h"
#include "uibusreader.h"
#include "utils/appconfig.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace qorv::test {

using receiptpayment::ReceiptPaymentRepository;

struct FormSession : StoreTestSession
{
    static inline const QSize kPhone{390, 844};
    static inline const QSize kTablet{1280, 800};
    /// Now, for the whole test: 7 May 2024, 12:00:37.
    static inline const QDateTime kNow{QDate(2024, 5, 7), QTime(12, 0, 37)};
    static inline const QString kAsker = QStringLiteral("/asker");

    explicit FormSession(backend::StandInBackend &backendServer)
        : StoreTestSession(backendServer, Time::FakeClock, {RoutePageReceiptPayment::createReceiptPaymentRoute, kAsker})
    {
        clock.setNow(kNow);
        AppConfig::instance().setIsOffline(false);
    }
    ~FormSession()
    {
        closeAll();
        clock.setNow(kNoon);
        fx.reset();
    }

    /// The owner in the café (store 101) on a phone or a tablet.
    void login(QSize layout = kPhone)
    {
        AppConfig::instance().setViewSize(layout);
        enterStore(101, QStringLiteral("minhkhoa"));
    }

    /// The form's controller as its route (a phone) or the wide page (no argument) makes it,
    /// its first read done. On a phone the form's page is on top of the asking page.
    receiptpayment::CreateReceiptPaymentCtrl *openForm(const QVariant &routeArgument = {})
    {
        if (!AppConfig::instance().isTabletDevice()) {
            Router::instance().push(kAsker);
            Router::instance().push(RoutePageReceiptPayment::createReceiptPaymentRoute, routeArgument);
        }
        auto *c = receiptpayment::CreateReceiptPaymentCtrlImp::obtain(routeArgument);
        waitIdle();
        return c;
    }
    /// The route argument of an existing entry, or of a new one of `type` (`id` none).
    static QVariant argument(int type, std::optional<qint64> id = std::nullopt)
    {
        receiptpayment::ReceiptPaymentByIdRequest r;
        r.type = type;
        if (id) {
            r.comId = 101;
            r.id = id;
        }
        return QVariant::fromValue(r);
    }

    /// The picker the form opened, its first load done.
    receiptpayment::TypeReceiptPaymentCtrlImp *picker()
    {
        waitIdle();
        return static_cast<receiptpayment::TypeReceiptPaymentCtrlImp *>(
            Registry::instance().find<receiptpayment::TypeReceiptPaymentCtrl>());
    }

    // ---- the back-end's answers ----

    /// An envelope: the status, the reason and one message (none when `message` is empty).
    static QJsonObject envelope(
        bool status, const QString &reason, const QString &message = {}, const QJsonValue &data = QJsonValue::Null)
    {
        QJsonArray messages;
        if (!message.isEmpty())
            messages.append(QJsonObject{{"code", status ? "200" : "400"}, {"message", message}});
        return QJsonObject{{"message", messages}, {"reason", reason}, {"status", status}, {"data", data}};
    }
    /// The next answer of `method path`.
    int answer(const QByteArray &method, const QString &path, const QJsonObject &body, int delayMs = 0)
    {
        auto script = backend::Script::on(method, path).json(body);
        if (delayMs)
            script.delay(delayMs);
        return server.addScript(script);
    }
    /// The by-id answer: the entry `entry` (its keys as the back-end writes them).
    int answerEntry(const QByteArray &entry, int delayMs = 0)
    {
        return answer("GET", ReceiptPaymentRepository::kById,
            envelope(true, {}, {}, QJsonDocument::fromJson(entry).object()), delayMs);
    }
    /// Every list of business types: `types` (a JSON array).
    int answerTypes(const QByteArray &types)
    {
        QJsonObject body{{"message", QJsonArray()}, {"status", true}, {"data", QJsonDocument::fromJson(types).array()},
            {"count", 0}};
        return server.addScript(backend::Script::on("GET", ReceiptPaymentRepository::kTypeGetAll).json(body).always());
    }

    // ---- what was sent ----

    [[nodiscard]] int sent(const QString &path) const { return int(server.requestsTo(path).size()); }
    [[nodiscard]] QByteArray lastBody(const QString &path) const { return server.requestsTo(path).last().body; }
    [[nodiscard]] QByteArray lastMethod(const QString &path) const { return server.requestsTo(path).last().method; }
    [[nodiscard]] QString lastQuery(const QString &path, const QString &key) const
    {
        return server.requestsTo(path).last().queryValue(key);
    }
    /// The multipart form of the last request to `path`.
    [[nodiscard]] std::optional<backend::MultipartForm> lastForm(const QString &path) const
    {
        const auto &r = server.requestsTo(path).last();
        return backend::MultipartForm::parse(r.header("Content-Type"), r.body);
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

    /// Closes every controller, as their screens do, and lets their cancelled requests end.
    void closeAll()
    {
        UiBus::instance().reset();
        Router::instance().clear();
        Registry::instance().reset();
        server.clearScripts();
        QTest::qWait(50);
    }
};

/// The café's business types as the list answers them.
inline QByteArray cafeTypes()
{
    return J("[{'id':3,'comId':101,'businessTypeCode':'BT3','businessTypeName':'Tiền điện','type':'1'},"
             "{'id':4,'comId':101,'businessTypeCode':'BT4','businessTypeName':'Lãi tiền gửi','type':'0'},"
             "{'id':5,'comId':101,'businessTypeCode':'BT5','businessTypeName':'Thu khác','type':'0'}]");
}

} // namespace qorv::test
