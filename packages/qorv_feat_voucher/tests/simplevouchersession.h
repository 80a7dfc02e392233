#pragma once
// The session of the simple-voucher tests: the café's owner in store 101 over the in-process
// stand-in on the fake clock (noon, 7 May 2024), on a phone or a desktop layout, the routes the
// list and the form open registered without pages, and the codes each test grants.

#include "voucher/create/createvoucherctrl.h"
#include "voucher/management/vouchermanagementctrl.h"

#include "platform/router/router.h"
#include "platform/uibus/uibus.h"
#include "utils/appconfig.h"

#include "storetestsession.h"
#include "uibusreader.h"

namespace qorv::test {

struct SimpleVoucherSession
{
    static constexpr qint64 kCafe = 101;
    static inline const QSize kPhone{390, 844};
    static inline const QSize kDesktop{1280, 800};
    static inline const QStringList kAllCodes{
        QStringLiteral("0901"), QStringLiteral("0903"), QStringLiteral("0904"), QStringLiteral("0905")};

    explicit SimpleVoucherSession(
        backend::StandInBackend &server, QSize layout = kPhone, const QStringList &codes = kAllCodes)
        : store(server, StoreTestSession::Time::FakeClock,
            {voucher::VoucherManagementCtrl::kCreateRoute, voucher::CreateVoucherCtrl::kApplyRoute})
    {
        UiBus::instance().reset();
        AppConfig::instance().setIsOffline(false);
        AppConfig::instance().setViewSize(layout);
        store.enterStore(kCafe, QStringLiteral("minhkhoa"));
        StoreTestSession::grant(codes);
    }
    ~SimpleVoucherSession()
    {
        while (UiBus::instance().closeTopSheet()) { }
        AppConfig::instance().setIsOffline(false);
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

} // namespace qorv::test
