#pragma once
// The session of the group and topping-group tests: the café's owner in store 101 over the
// in-process stand-in, on a phone or a desktop layout, the form routes registered without pages,
// and the codes each test grants.

#include "productgroup/productgroupctrl.h"
#include "toppinggroup/producttoppingctrl.h"

#include "platform/router/router.h"
#include "platform/uibus/uibus.h"
#include "utils/appconfig.h"

#include "storetestsession.h"
#include "uibusreader.h"

#include <QJsonDocument>

namespace qorv::test {

struct GroupsSession
{
    static constexpr qint64 kCafe = 101;
    static inline const QSize kPhone{390, 844};
    static inline const QSize kDesktop{1280, 800};

    explicit GroupsSession(backend::StandInBackend &server, QSize layout = kPhone)
        : store(server, StoreTestSession::Time::Real,
            {product::ProductGroupCtrl::kDetailRoute, product::ProductToppingCtrl::kDetailRoute})
    {
        UiBus::instance().reset();
        AppConfig::instance().setViewSize(layout);
        store.enterStore(kCafe, QStringLiteral("minhkhoa"));
    }
    ~GroupsSession()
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

/// A record's JSON as the record writer writes it.
inline QByteArray compact(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).toJson(QJsonDocument::Compact);
}

} // namespace qorv::test
