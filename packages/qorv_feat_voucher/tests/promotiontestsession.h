#pragma once
// The session of the promotion controller tests: the café's owner in store 101 over the
// in-process stand-in on the fake clock (noon, 7 May 2024), on a phone or a desktop layout, the
// promotion pages' routes registered without pages, and the codes each test grants.

#include "voucherdetail/voucherdetailcontroller.h"
#include "voucherlist/voucherlistcontroller.h"

#include "model/voucherresponse.h"

#include "platform/router/router.h"
#include "platform/uibus/uibus.h"
#include "utils/appconfig.h"
#include "utils/basicfunction.h"

#include "storetestsession.h"
#include "uibusreader.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace qorv::test {

struct PromotionSession
{
    static constexpr qint64 kCafe = 101;
    static inline const QSize kPhone{390, 844};
    static inline const QSize kDesktop{1280, 800};
    static inline const QStringList kAllCodes{
        QStringLiteral("0901"), QStringLiteral("0903"), QStringLiteral("0904"), QStringLiteral("0905")};

    explicit PromotionSession(
        backend::StandInBackend &server, QSize layout = kPhone, const QStringList &codes = kAllCodes)
        : store(server, StoreTestSession::Time::FakeClock,
            {promotion::VoucherDetailController::kCreateRoute, promotion::VoucherListController::kDetailRoute})
    {
        UiBus::instance().reset();
        AppConfig::instance().setViewSize(layout);
        store.enterStore(kCafe, QStringLiteral("minhkhoa"));
        StoreTestSession::grant(codes);
    }
    ~PromotionSession()
    {
        while (UiBus::instance().closeTopSheet()) { }
        Router::instance().clear();
    }

    /// The body of the `n`th request to `path`, as sent.
    [[nodiscard]] QByteArray bodyOf(const QString &path, int n = 0) const
    {
        const auto sent = store.server.requestsTo(path);
        return n < sent.size() ? sent.at(n).body : QByteArray();
    }
    [[nodiscard]] int sentTo(const QString &path) const { return int(store.server.requestsTo(path).size()); }

    StoreTestSession store;
};

/// A promotion read from its JSON text, as the list hands it to its pages.
inline std::shared_ptr<const promotion::VoucherResponse> promotionOf(const QByteArray &json)
{
    QString error;
    auto read = promotion::VoucherResponse::fromJson(QJsonDocument::fromJson(json).object(), 101, &error);
    if (!read) {
        qWarning("the test's promotion could not be read: %s", qPrintable(error));
        return {};
    }
    return std::make_shared<const promotion::VoucherResponse>(std::move(*read));
}

/// An envelope of the back-end: {"status": …, "reason": …, "message": []} (with its data).
inline QByteArray envelope(bool status, const QString &reason = {}, const QByteArray &data = "null")
{
    return QByteArrayLiteral("{\"status\":") + (status ? "true" : "false") + ",\"reason\":\"" + reason.toUtf8()
        + "\",\"message\":[],\"data\":" + data + ",\"count\":0}";
}

} // namespace qorv::test
