#pragma once
// The bills page tests: the café (store 101) logged in against the stand-in with its offline
// boxes, bills seeded on the back-end and offline, the bills list registered as the frame
// registers it, and its page drawn in the test window.

#include "orderview/controller/orderviewctrlimp.h"
#include "orderview/controller/orderviewofflinectrl.h"

#include "createorder/controller/getdatactrl.h"
#include "platform/router/router.h"
#include "utils/tapguard.h"

#include <QElapsedTimer>

#include "componentwindow.h"
#include "orderviewlisthelpers.h"
#include "orderviewtesthelpers-offlinesync.h"

namespace qorv::test {

class BillsPageFixture : public OfflineSyncFixture
{
public:
    static inline const QString kOrderPage = QStringLiteral("qrc:/Qorv/Bill/qml/order/orderview/OrderPage.qml");

    comptest::ComponentWindow window;
    PageHarness *ui = nullptr;
    std::unique_ptr<FakeClock> clock;

    bool startCase()
    {
        if (!window.start())
            return false;
        ui = window.ui.get();
        if (!server.start())
            return false;
        EnvSwitcher::setBaseUrl(server.baseUrl());
        BaseRequest::setTimeoutMs(5000);
        return true;
    }
    bool startPageTest()
    {
        clock = std::make_unique<FakeClock>(QDateTime(QDate(2024, 5, 8), QTime(14, 30, 15)));
        Clock::setInstance(clock.get());
        if (!startTest())
            return false;
        window.clear();
        TapGuard::shared().reset();
        SessionFixture::setNetwork(true);
        AppConfig::instance().setShowOnline(true);
        ListFixture::setKitchen(false);
        return true;
    }
    void endPageTest()
    {
        // The offline copies the list pulls after a page end before the session goes.
        if (auto *c = Registry::instance().find<OrderViewCtrl>()) {
            auto *bills = static_cast<OrderViewCtrlImp *>(c);
            (void)QTest::qWaitFor([bills] { return !bills->offlineDataCtrl().isPulling(); }, 5000);
        }
        window.close();
        endTest();
        QTest::qWait(30); // what the closed list cancelled ends here, not in the next case
        Clock::setInstance(nullptr);
        clock.reset();
        AppConfig::instance().setIsOffline(false);
    }

    /// The bills list as the frame registers it, before its page is shown.
    static OrderViewCtrlImp *registeredList()
    {
        return static_cast<OrderViewCtrlImp *>(OrderViewCtrlImp::findOrRegister());
    }
    /// The page of the frame's bills tab at `size` (no controller given: it finds the registered
    /// one), its first rows loaded.
    OrderViewCtrlImp *openPage(QSize size)
    {
        AppConfig::instance().setViewSize(size);
        OrderViewCtrlImp *c = registeredList();
        if (!ui->open(kOrderPage, {}, size))
            return nullptr;
        return settle(c) ? c : nullptr;
    }
    /// Waits until the list has loaded what its start and its views asked for (online, the first
    /// page twice: the start's and the list view's own choice of rows) and its rows and offline
    /// rows have stood still for a moment, so that the rows a case reads are not remade under it.
    bool settle(OrderViewCtrlImp *c, qsizetype pagesAsked = 2)
    {
        QElapsedTimer quiet;
        quiet.start();
        QList<QMetaObject::Connection> links;
        QList<QAbstractItemModel *> models{c->rowsModel()};
        if (c->offlineCtrl())
            models << c->offlineCtrl()->offlineListModel();
        for (QAbstractItemModel *m : models) {
            const auto touch = [&quiet] { quiet.restart(); };
            links << QObject::connect(m, &QAbstractItemModel::modelReset, touch)
                  << QObject::connect(m, &QAbstractItemModel::rowsInserted, touch)
                  << QObject::connect(m, &QAbstractItemModel::rowsRemoved, touch)
                  << QObject::connect(m, &QAbstractItemModel::dataChanged, touch);
        }
        const bool settled = QTest::qWaitFor(
            [&] {
                const bool asked = AppConfig::instance().isOffline() || pages().size() >= pagesAsked;
                return asked && !c->isLoadingOverlay() && !c->isRefreshing() && quiet.elapsed() > 200;
            },
            10000);
        for (const auto &link : std::as_const(links))
            QObject::disconnect(link);
        return settled;
    }

    /// A bill of the café on the back-end.
    QJsonObject seed(int status, const QString &billDate, double totalAmount = 50000, const QString &customer = {})
    {
        QJsonObject fields;
        fields.insert(QStringLiteral("status"), status);
        fields.insert(QStringLiteral("billDate"), billDate);
        fields.insert(QStringLiteral("totalAmount"), totalAmount);
        if (!customer.isEmpty())
            fields.insert(QStringLiteral("customerName"), customer);
        return server.seedBill(kCafe, fields);
    }
    [[nodiscard]] QList<backend::RecordedRequest> pages() const { return server.requestsTo(ListFixture::kPage); }

    /// The row `row` of the list `list` ("orderList", "orderOfflineList") as drawn.
    [[nodiscard]] QQuickItem *row(const QString &view, int at) const
    {
        return ui->item(QStringLiteral("%1_row_%2").arg(view).arg(at));
    }
    /// The item `name` inside the row.
    [[nodiscard]] QQuickItem *inRow(const QString &view, int r, const QString &name) const
    {
        return PageHarness::inside(row(view, r), name);
    }
    /// The "text" of `item`, or "<none>" (unlike PageHarness::textOf's "", a missing item never
    /// passes for an empty text).
    [[nodiscard]] static QString textOf(QQuickItem *item)
    {
        return item ? item->property("text").toString() : QStringLiteral("<none>");
    }
    [[nodiscard]] static bool shown(QQuickItem *item)
    {
        return item && item->isVisible() && item->width() > 0 && item->height() > 0;
    }
    /// The outlined and filled buttons of a row: shown, and their texts.
    [[nodiscard]] QStringList buttonsOf(const QString &view, int r) const
    {
        QQuickItem *actions = ui->item(QStringLiteral("%1_row_%2_actions").arg(view).arg(r));
        QStringList out;
        if (!shown(actions))
            return out;
        for (const char *name : {"backConfirmButton_skip", "backConfirmButton_apply"}) {
            QQuickItem *b = PageHarness::inside(actions, QLatin1String(name));
            if (shown(b))
                out << Tr::instance().t(b->property("text").toString());
        }
        return out;
    }
    [[nodiscard]] int rowsShown(const QString &view) const
    {
        QQuickItem *listView = ui->item(view + QStringLiteral("_listView"));
        return listView && listView->isVisible() ? listView->property("count").toInt() : 0;
    }
    /// An offline bill's id by its number.
    [[nodiscard]] qint64 idOf(const QString &code2) const
    {
        const auto b = stored(code2);
        return b ? b->id.value_or(0) : 0;
    }
};

} // namespace qorv::test
