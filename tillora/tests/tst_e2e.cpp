// The whole application in its window against the stand-in back-end: a first start, the owner's
// login with the store choice, the store and display configurations saved, the notifications,
// the logout, a cashier forced to change the default password who then sells four products, one
// with a topping, saves a bill, opens it again to raise a quantity and completes it paid by
// transfer; a member buys with a promotion, a voucher, a gift and card points; a fuel cashier
// sells fuel; a cashier sells two bills without a network, and after a restart they wait to be
// sent with their own numbers.

#include "applyvoucherctrlimp.h"
#include "areaendpoints.h"
#include "chart/flatchartcontroller.h"
#include "chart/linechartcontroller.h"
#include "controller/processingctrlimp.h"
#include "controller/tablectrl.h"
#include "createorder/controller/createorderctrl.h"
#include "createorder/controller/createorderctrlimp.h"
#include "createorder/controller/getdatactrl.h"
#include "createorder/subcontroller/producthandlingctrlimp.h"
#include "createorder/utils/voucherutils.h"
#include "customerdetail/customerdetailctrl.h"
#include "customerlist/customerctrl.h"
#include "data/boxdatahiveimp.h"
#include "data/offlineorderrecords.h"
#include "democompany.h"
#include "demostore.h"
#include "discountvat/controller/discountvatctrl.h"
#include "env/envswitcher.h"
#include "escposdecoder.h"
#include "escpospeer.h"
#include "feat/preview/controller/previewctrl.h"
#include "form/createimportwarehousectrl.h"
#include "home/homectrl.h"
#include "home/servicetilemodel.h"
#include "home/shiftinputmoneyctrl.h"
#include "lineeditor/editproductcontroller.h"
#include "login/loginctrl.h"
#include "model/moneyformat.h"
#include "models/argumentmodel.h"
#include "models/billconversions.h"
#include "mosquittobroker.h"
#include "mqtt/mqttnotificationservice.h"
#include "ordertexts.h"
#include "orderview/controller/orderviewctrl.h"
#include "orderview/repository/orderrepository.h"
#include "picker/selectproductwarehousectrl.h"
#include "platform/clock/clock.h"
#include "platform/connectivity/configtillora.h"
#include "platform/notifier/recordingnotifier.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/secure/fallbacksecurestore.h"
#include "platform/secure/memorysecurestore.h"
#include "platform/settings/appsettings.h"
#include "platform/store/box.h"
#include "platform/store/localstore.h"
#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"
#include "previewtesthelpers.h"
#include "productlist/productctrl.h"
#include "productlist/productmanagectrl.h"
#include "repository/storeconfig/storeconfigrepository.h"
#include "routes/routepagediolog.h"
#include "script.h"
#include "selectcompany/controller/selectcompanyctrl.h"
#include "session/appbox/appbox.h"
#include "session/appinfor/appinfor.h"
#include "session/logout/configaccount.h"
#include "session/permission/permissions.h"
#include "setting/settingctrl.h"
#include "sheets/bottomsheetlistsearchcontroller.h"
#include "splash/splashcontroller.h"
#include "standinbackend.h"
#include "startup/startup.h"
#include "storeconfig/controller/configctl.h"
#include "utils/appconfig.h"
#include "utils/currencyutils.h"
#include "utils/logpoolmanager.h"
#include "utils/tapguard.h"
#include "views/connectionbanner.h"
#include "voucher/management/vouchermanagementctrl.h"
#include "voucher/voucherctrl.h"

#include <QAbstractItemModel>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "startup/qmlmodules.h"

using namespace qorv;

namespace {

class FakeConnectivity final : public ConnectivitySource
{
public:
    QCoro::Task<ConnectivityKind> current() override { co_return kind; }
    void set(ConnectivityKind k)
    {
        kind = k;
        Q_EMIT changed(k);
    }
    ConnectivityKind kind = ConnectivityKind::Wifi;
};

class ReachableProbe final : public TcpProbe
{
public:
    QCoro::Task<bool> probe(QString, quint16, int) override { co_return true; }
};

QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name && root->isVisible())
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

/// The item a press at the scene point `point` would reach: the topmost enabled, visible item
/// there that takes mouse presses itself or through a pointer handler; clipping items hide
/// what lies outside them.
const QQuickItem *pressTargetAt(QQuickItem *item, QPointF point)
{
    if (!item->isVisible() || !item->isEnabled())
        return nullptr;
    const QPointF local = item->mapFromScene(point);
    if (item->clip() && !item->contains(local))
        return nullptr;
    QList<QQuickItem *> children = item->childItems();
    std::stable_sort(children.begin(), children.end(), [](QQuickItem *a, QQuickItem *b) { return a->z() < b->z(); });
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if (const QQuickItem *hit = pressTargetAt(*it, point))
            return hit;
    }
    if (!item->contains(local))
        return nullptr;
    const QObjectList data = item->children();
    const bool handler
        = std::any_of(data.cbegin(), data.cend(), [](const QObject *o) { return o->inherits("QQuickPointerHandler"); });
    return (item->acceptedMouseButtons() & Qt::LeftButton) || handler ? item : nullptr;
}

} // namespace

class TestEndToEnd : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    qorv::test::MosquittoBroker broker;
    std::shared_ptr<RecordingNotifier> notifier = std::make_shared<RecordingNotifier>();
    QTemporaryDir dir;
    QQmlApplicationEngine *engine = nullptr;
    QQuickWindow *window = nullptr;
    QStringList warnings;
    FakeConnectivity *network = nullptr; // owned by the connectivity watcher

    QQuickItem *item(const QString &name) const { return findItem(window->contentItem(), name); }

    /// Scrolls the lists around `target` until it is in view, as a user would.
    static void scrollIntoView(QQuickItem *target)
    {
        for (QQuickItem *p = target->parentItem(); p; p = p->parentItem()) {
            if (!p->property("contentY").isValid() || !p->property("contentHeight").isValid())
                continue;
            const qreal y = target->mapToItem(p, QPointF(0, 0)).y();
            const qreal bottom = y + target->height();
            if (bottom > p->height()) {
                const qreal maxY = qMax<qreal>(0, p->property("contentHeight").toReal() - p->height());
                p->setProperty("contentY", qMin(maxY, p->property("contentY").toReal() + bottom - p->height()));
            } else if (y < 0) {
                // Scrolled past it: back up to it.
                p->setProperty("contentY", qMax<qreal>(0, p->property("contentY").toReal() + y));
            }
        }
    }

    bool click(const QString &name)
    {
        QQuickItem *target = item(name + QStringLiteral("_button"));
        if (!target)
            target = item(name);
        if (!target)
            return false;
        scrollIntoView(target);
        const auto centre = [target] { return target->mapToScene(QPointF(target->width() / 2, target->height() / 2)); };
        // After a resize the layouts move on the next frame: wait until the target is on the window.
        if (!QTest::qWaitFor([&] { return QRectF(0, 0, window->width(), window->height()).contains(centre()); }, 2000))
            return false;
        // A view lays its delegates out when it is next polished: until then two of them can lie on
        // one spot, and a press lands on the one drawn on top. Wait until the point is the target's
        // (or its own tile's); if something else stays on top, the press goes as a user's would.
        const auto hitsTarget = [&] {
            const QQuickItem *hit = pressTargetAt(window->contentItem(), centre());
            const QQuickItem *own = target->parentItem() ? target->parentItem() : target;
            return hit && (hit == target || target->isAncestorOf(hit) || hit == own || own->isAncestorOf(hit));
        };
        (void)QTest::qWaitFor(hitsTarget, 2000);
        QTest::mouseClick(window, Qt::LeftButton, {}, centre().toPoint());
        return true;
    }

    /// Types into the text field of the shared input `name`, one key press per character.
    bool type(const QString &name, const QString &text)
    {
        QQuickItem *field = findItem(item(name), QStringLiteral("inputTextField"));
        if (!field)
            return false;
        field->forceActiveFocus();
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(c), Qt::NoModifier);
        return true;
    }

    /// Empties the text field of the shared input `name`, as a user does: all selected, deleted.
    bool clearField(const QString &name)
    {
        QQuickItem *field = findItem(item(name), QStringLiteral("inputTextField"));
        if (!field)
            return false;
        field->forceActiveFocus();
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(window, Qt::Key_Delete);
        return field->property("text").toString().isEmpty();
    }

    static QString route() { return Router::instance().currentRoute(); }

    /// Clicks the middle of `target`, as a user would.
    bool clickItem(QQuickItem *target)
    {
        if (!target)
            return false;
        scrollIntoView(target);
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
        return true;
    }

    /// Waits until `target` stays where it is (a sheet has finished sliding in).
    static bool settles(QQuickItem *target)
    {
        if (!target)
            return false;
        QPointF last = target->mapToScene(QPointF(0, 0));
        int still = 0;
        return QTest::qWaitFor(
            [&] {
                QTest::qWait(100);
                const QPointF now = target->mapToScene(QPointF(0, 0));
                still = now == last ? still + 1 : 0;
                last = now;
                return still >= 3;
            },
            5000);
    }

    /// The print preview the selling screens opened for a ticket, once its sheet is shown.
    PreviewCtrl *shownPreview()
    {
        PreviewCtrl *preview = nullptr;
        const bool shown = QTest::qWaitFor(
            [&] {
                preview = Registry::instance().find<PreviewCtrl>();
                return preview && item(QStringLiteral("previewPage"));
            },
            10000);
        return shown ? preview : nullptr;
    }
    /// With the kitchen on, paying is in the action bar's menu: opens it, chooses paying and
    /// confirms the payment sheet's cash; true once the confirm was tapped.
    bool payInCashFromTheMenu()
    {
        const auto shown = [this](const char *name, int ms) {
            return QTest::qWaitFor([&] { return item(QString::fromLatin1(name)) != nullptr; }, ms);
        };
        if (!shown("multiButton_more", 5000))
            return false;
        TapGuard::shared().reset();
        if (!click(QStringLiteral("multiButton_more_tap")) || !shown("createOrder_menuPay", 5000))
            return false;
        TapGuard::shared().reset();
        if (!click(QStringLiteral("createOrder_menuPay_tap")))
            return false;
        const bool sheetReady = QTest::qWaitFor(
            [this] {
                QQuickItem *sheet = item(QStringLiteral("payBottomSheet"));
                return sheet && sheet->property("ctrl").value<QObject *>();
            },
            10000);
        if (!sheetReady || !settles(item(QStringLiteral("pay_confirm"))))
            return false;
        TapGuard::shared().reset();
        return click(QStringLiteral("pay_confirm"));
    }
    /// Closes the preview's sheet by its close button, as the cashier does (no printer is chosen
    /// in these tests); true once it is gone.
    bool closePreview()
    {
        QQuickItem *sheet = item(QStringLiteral("previewSheet"));
        if (!sheet || !clickItem(findItem(sheet, QStringLiteral("bottomSheet_close"))))
            return false;
        return QTest::qWaitFor([this] { return !item(QStringLiteral("previewSheet")); }, 5000);
    }

    /// The home's "Tạo đơn" (a store whose invoice settings are not all made asks first).
    CreateOrderCtrl *openCreateOrder()
    {
        auto &bus = UiBus::instance();
        if (!QTest::qWaitFor([&] { return item(QStringLiteral("homeCreateOrder")) != nullptr; }, 10000))
            return nullptr;
        if (!click(QStringLiteral("homeCreateOrder")))
            return nullptr;
        (void)QTest::qWaitFor([&] { return route() == QLatin1String("/createorder") || bus.topDialog(); }, 10000);
        if (route() != QLatin1String("/createorder") && bus.topDialog())
            bus.pressDialogButton(bus.topDialogId(), QStringLiteral("confirm"));
        if (!QTest::qWaitFor([&] { return route() == QLatin1String("/createorder"); }, 10000))
            return nullptr;
        auto *sale = Registry::instance().find<CreateOrderCtrl>();
        if (!sale
            || !QTest::qWaitFor([&] { return !sale->isLoading() && sale->listProductModel()->count() > 1; }, 10000))
            return nullptr;
        return sale;
    }

    /// Taps the first two products of the grid that need no topping, as the cashier does; true
    /// once the cart holds both.
    bool pickTwoWithoutToppings(CreateOrderCtrl *sale)
    {
        OrderLineListModel *grid = sale->listProductModel();
        int picked = 0;
        for (int row = 1; row < grid->count() && picked < 2; ++row) {
            if (grid->lineAt(row)->haveTopping)
                continue;
            if (!QTest::qWaitFor([&] { return item(QStringLiteral("createOrder_tile_%1").arg(row)) != nullptr; }, 5000)
                || !click(QStringLiteral("createOrder_tile_%1_tap").arg(row)))
                return false;
            ++picked;
            if (!QTest::qWaitFor([&] { return sale->listProductOrderModel()->count() == picked; }, 5000))
                return false;
        }
        return picked == 2;
    }

    /// Opens the create-order screen on the stored bill `id`, read back from the bill endpoint, as
    /// the table page does.
    CreateOrderCtrl *openStoredBill(qint64 id)
    {
        OrderRepository bills(nullptr);
        const auto detail = QCoro::waitFor(bills.getBillDetail(id));
        if (!detail || !detail->status || !detail->data)
            return nullptr;
        ArgumentModel argument;
        argument.item = std::make_shared<OrderModelMB>(mapToOrderModelMB(*detail->data));
        argument.table = std::make_shared<AreaTableModel>();
        argument.table->areaUnitId = detail->data->areaUnitId;
        argument.isFromTable = true;
        Router::instance().push(QStringLiteral("/createorder"), QVariant::fromValue(argument));
        if (!QTest::qWaitFor([&] { return route() == QLatin1String("/createorder"); }, 10000))
            return nullptr;
        auto *sale = Registry::instance().find<CreateOrderCtrl>();
        if (!sale || !QTest::qWaitFor([&] { return !sale->isLoading() && sale->isUpdate(); }, 10000))
            return nullptr;
        return sale;
    }

    /// The offline store the application registered.
    static std::shared_ptr<BoxDataHiveImp> offlineStore()
    {
        return std::dynamic_pointer_cast<BoxDataHiveImp>(BoxDataHive::current());
    }

    /// The records of type T in `box` that belong to the bill.
    template<class T> static QList<std::shared_ptr<T>> ofBill(const std::shared_ptr<Box> &box, qint64 billId)
    {
        QList<std::shared_ptr<T>> out;
        for (const QVariant &v : box->values()) {
            auto r = v.value<std::shared_ptr<T>>();
            if (r && r->billId == billId)
                out.append(std::move(r));
        }
        return out;
    }

    /// Ends this run as quitting does (its pages go, the local store closes) and starts the next
    /// run from the splash on the same store folder; true once it has entered the home screen.
    bool restartTheApplication()
    {
        while (UiBus::instance().openSheetCount() > 0)
            UiBus::instance().closeTopSheet();
        Router::instance().offAllNamed(QStringLiteral("/splash_app"));
        // The splash starts on the next turn: by then the store of this run is closed.
        const std::shared_ptr<LocalStore> store = Registry::instance().findShared<LocalStore>();
        if (!store)
            return false;
        AppBox::setBox(nullptr);
        Registry::instance().remove<LocalStore>({}, true);
        store->close();
        if (!QTest::qWaitFor([] { return route() == QLatin1String("/page_builder"); }, 20000))
            return false;
        // The next run has a store of its own, opened anew on the same folder.
        const std::shared_ptr<LocalStore> next = Registry::instance().findShared<LocalStore>();
        return next && next != store && next->isOpen() && !store->isOpen();
    }

    /// On a login page that remembers its last user: "change user", confirmed, for an empty form.
    void forgetTheRememberedUser()
    {
        if (item(QStringLiteral("loginChangeUser"))) {
            QVERIFY(click(QStringLiteral("loginChangeUser")));
            QTRY_VERIFY_WITH_TIMEOUT(UiBus::instance().topDialog(), 5000);
            QCOMPARE(UiBus::instance().topDialog()->message, QStringLiteral("login_loginChangeUserHelp"));
            UiBus::instance().pressDialogButton(UiBus::instance().topDialogId(), QStringLiteral("confirm"));
        }
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("loginUserName")), 5000);
    }

    /// The settings tab's store configuration, in the pane beside the list, once the store's record
    /// has arrived (the page saves nothing before it has).
    ConfigCtl *openStoreConfiguration()
    {
        if (!QTest::qWaitFor([&] { return item(QStringLiteral("frameTab_settings")) != nullptr; }, 10000)
            || !click(QStringLiteral("frameTab_settings")))
            return nullptr;
        if (!QTest::qWaitFor([&] { return item(QStringLiteral("settingRow_storeConfig")) != nullptr; }, 10000)
            || !click(QStringLiteral("settingRow_storeConfig")))
            return nullptr;
        ConfigCtl *config = nullptr;
        const bool loaded = QTest::qWaitFor(
            [&] {
                config = Registry::instance().find<ConfigCtl>();
                return config && item(QStringLiteral("configSave")) && !config->property("isLoading").toBool()
                    && config->property("config").toMap().value(QStringLiteral("comId")).toLongLong() == 101;
            },
            10000);
        // The pane slides in: its rows take taps once it stands still.
        return loaded && settles(item(QStringLiteral("configSave"))) ? config : nullptr;
    }

    /// Taps the row `row` of the store configuration and, in the sheet it opens once the sheet has
    /// slid in, the entry `entry`; true once the sheet is gone.
    bool chooseInConfigSheet(const QString &row, const QString &entry)
    {
        // The section above may have just unfolded: the row is tapped where it comes to rest.
        if (!QTest::qWaitFor([&] { return item(row) != nullptr; }, 5000) || !settles(item(row)))
            return false;
        // A tap the busy machine did not take is tapped again, as the owner would.
        bool opened = false;
        for (int tap = 0; tap < 3 && !opened; ++tap) {
            TapGuard::shared().reset();
            if (!click(row))
                return false;
            opened = QTest::qWaitFor([&] { return item(entry) != nullptr; }, 3000);
        }
        if (!opened || !settles(item(entry)))
            return false;
        TapGuard::shared().reset();
        const int sheets = UiBus::instance().openSheetCount();
        return click(entry) && QTest::qWaitFor([&] { return UiBus::instance().openSheetCount() < sheets; }, 5000);
    }

    /// Logs `user` in from wherever the road before left the application (logging the last user
    /// out), into the store `company` when the account has more than one; true once the home
    /// screen shows with no sheet open.
    bool logIn(const QString &user, const QString &password, qint64 company)
    {
        auto &bus = UiBus::instance();
        while (bus.openSheetCount() > 0)
            bus.closeTopSheet();
        Router::instance().backUntil(QStringLiteral("/page_builder"));
        if (route() != QLatin1String("/login")) {
            ConfigAccount::funcLogout();
            if (!QTest::qWaitFor([&] { return bus.topDialog() != nullptr; }, 5000))
                return false;
            bus.pressDialogButton(bus.topDialogId(), QStringLiteral("confirm"));
        }
        if (!QTest::qWaitFor([&] { return item(QStringLiteral("loginButton")) != nullptr; }, 10000))
            return false;
        while (bus.topDialog())
            bus.dismissTopDialog();
        forgetTheRememberedUser();
        if (!clearField(QStringLiteral("loginUserName")) || !clearField(QStringLiteral("loginPassword"))
            || !type(QStringLiteral("loginUserName"), user) || !type(QStringLiteral("loginPassword"), password)
            || !click(QStringLiteral("loginButton")))
            return false;
        if (!QTest::qWaitFor(
                [&] {
                    return route() == QLatin1String("/page_builder") || item(QStringLiteral("selectCompanyContinue"));
                },
                10000))
            return false;
        if (route() != QLatin1String("/page_builder")) {
            auto *choice = Registry::instance().find<SelectCompanyCtrl>();
            if (!choice)
                return false;
            choice->selectCompany(company);
            if (!click(QStringLiteral("selectCompanyContinue")))
                return false;
        }
        if (!QTest::qWaitFor([] { return route() == QLatin1String("/page_builder"); }, 10000)
            || !QTest::qWaitFor([&] { return AppBox::comId() == std::optional<qint64>(company); }, 10000))
            return false;
        QTest::qWait(300); // what the home opens on entering (the device name, a notice) has opened
        while (bus.openSheetCount() > 0)
            bus.closeTopSheet();
        return true;
    }

    /// In the unit choice sheet that is opening: ticks the unit `name` and presses "Xong"; true
    /// once the sheet is gone.
    bool chooseUnitInSheet(const QString &name)
    {
        if (!QTest::qWaitFor([&] { return item(QStringLiteral("unitChoiceRow_0")) != nullptr; }, 5000)
            || !settles(item(QStringLiteral("unitChoiceSheet_done"))))
            return false;
        int row = -1;
        for (int r = 0; row < 0 && item(QStringLiteral("unitChoiceRow_%1").arg(r)); ++r) {
            QQuickItem *text = item(QStringLiteral("unitChoiceRow_%1_name").arg(r));
            if (text && text->property("text").toString() == name)
                row = r;
        }
        TapGuard::shared().reset();
        if (row < 0 || !click(QStringLiteral("unitChoiceRow_%1_tap").arg(row)))
            return false;
        TapGuard::shared().reset();
        return click(QStringLiteral("unitChoiceSheet_done"))
            && QTest::qWaitFor([this] { return item(QStringLiteral("unitChoiceSheet")) == nullptr; }, 5000);
    }

    /// The text of the field of the shared input `name`.
    QString fieldTextOf(const QString &name) const
    {
        QQuickItem *field = findItem(item(name), QStringLiteral("inputTextField"));
        return field ? field->property("text").toString() : QString();
    }

    /// Types `text` into the text field named `name` (a search field), one key press per character.
    bool typeInto(const QString &name, const QString &text)
    {
        QQuickItem *field = item(name);
        if (!field)
            return false;
        field->forceActiveFocus();
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(window, Qt::Key_Delete);
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(c), Qt::NoModifier);
        return true;
    }

    /// The home's products tile (the "PRODUCT_GROUP" entry): true once "/product_management" is on top.
    bool openProductManagement()
    {
        Router::instance().backUntil(QStringLiteral("/page_builder"));
        auto *home = Registry::instance().find<HomeCtrl>();
        if (!home || !QTest::qWaitFor([&] { return item(QStringLiteral("homeTile_0")) != nullptr; }, 10000))
            return false;
        auto *tiles = home->property("tiles").value<QAbstractItemModel *>();
        int row = -1;
        for (int r = 0; tiles && r < tiles->rowCount() && row < 0; ++r) {
            if (tiles->index(r, 0).data(ServiceTileModel::CodeRole).toString() == QLatin1String("PRODUCT_GROUP"))
                row = r;
        }
        if (row < 0)
            return false;
        TapGuard::shared().reset();
        // A phone's home pages its tiles sideways under its header: there the tile's own tap runs,
        // as the tile does when tapped; a desktop's tile is clicked.
        if (window->width() > 600) {
            if (!click(QStringLiteral("homeTile_%1").arg(row)))
                return false;
        } else {
            home->tapTile(row);
        }
        return QTest::qWaitFor([] { return route() == QLatin1String("/product_management"); }, 10000);
    }

    /// The primary unit record of the café's product `name` the stand-in holds (empty when none).
    QJsonObject storedProduct(const QString &name)
    {
        for (const QJsonObject &r : server.store().collection(QStringLiteral("product"))->records(101)) {
            if (r.value(QStringLiteral("productName")).toString() == name
                && r.value(QStringLiteral("isPrimary")).toBool())
                return r;
        }
        return {};
    }
    /// Whether the stand-in holds a record of `collection` named `name` for the café.
    bool storedNamed(const QString &collection, const QString &name)
    {
        const QList<QJsonObject> records = server.store().collection(collection)->records(101);
        return std::any_of(records.begin(), records.end(),
            [&name](const QJsonObject &r) { return r.value(QStringLiteral("name")).toString() == name; });
    }

    /// The name on the product tile `row` of the list shown.
    QString tileName(int row) const
    {
        QQuickItem *name = item(QStringLiteral("productTile_%1_name").arg(row));
        return name ? name->property("text").toString() : QString();
    }

private Q_SLOTS:
    // Each step is a later moment of use: the double-tap guard of the step before is over.
    void init() { TapGuard::shared().reset(); }

    void initTestCase()
    {
        QVERIFY(server.start());
        SplashController::setStoreFolderForTests(dir.path() + QStringLiteral("/QORV Tillora"));
        SplashController::setSecureStoreForTests(
            std::make_shared<FallbackSecureStore>(std::make_unique<MemorySecureStore>()));
        auto &watcher = ConfigTillora::instance();
        auto source = std::make_unique<FakeConnectivity>();
        network = source.get();
        watcher.setSource(std::move(source));
        watcher.setProbe(std::make_unique<ReachableProbe>());
        // The store's events come from a loopback broker; they are shown through a recording notifier.
        if (!qorv::test::MosquittoBroker::installed())
            QFAIL("mosquitto and mosquitto_pub are needed (scripts/setup installs them)");
        QVERIFY(broker.start());
        AppSettings::instance().setOverride(QStringLiteral("mqtt/host"), QStringLiteral("127.0.0.1"));
        AppSettings::instance().setOverride(QStringLiteral("mqtt/port"), broker.wsPort());
        AppSettings::instance().setOverride(QStringLiteral("mqtt/scheme"), QStringLiteral("ws"));
        AppSettings::instance().setOverride(QStringLiteral("mqtt/path"), QStringLiteral("/mqtt"));
        Startup::useNotifier(notifier);
        // The version history reads the stand-in's store page.
        AppSettings::instance().setOverride(
            QStringLiteral("links/versionPage"), server.url(QStringLiteral("/store/apps/tillora-pos")).toString());
        Startup::registerApplication();
        EnvSwitcher::setBaseUrl(server.baseUrl());

        engine = new QQmlApplicationEngine(this);
        Startup::prepareEngine(*engine);
        connect(engine, &QQmlEngine::warnings, this, [this](const QList<QQmlError> &errors) {
            for (const auto &e : errors)
                warnings << e.toString();
        });
        engine->load(QUrl(QStringLiteral("qrc:/Tillora/App/qml/Main.qml")));
        QVERIFY(!engine->rootObjects().isEmpty());
        window = qobject_cast<QQuickWindow *>(engine->rootObjects().first());
        QVERIFY(window);
        window->resize(1280, 800);
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }

    void firstStartOpensTheLoginPage()
    {
        Router::instance().offAllNamed(QStringLiteral("/splash_app"));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/login"), 10000);
        QTRY_VERIFY(item(QStringLiteral("loginUserName")));
    }

    void ownerChoosesAStoreAndEnters()
    {
        QVERIFY(type(QStringLiteral("loginUserName"), QStringLiteral("minhkhoa")));
        QVERIFY(type(QStringLiteral("loginPassword"), QStringLiteral("GioBien@2024")));
        QVERIFY(click(QStringLiteral("loginButton")));
        // The owner has two stores: the store choice opens.
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("selectCompanyContinue")), 10000);
        auto *choice = Registry::instance().find<SelectCompanyCtrl>();
        QVERIFY(choice);
        choice->selectCompany(101);
        QVERIFY(click(QStringLiteral("selectCompanyContinue")));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 10000);
        QCOMPARE(AppBox::comId(), std::optional<qint64>(101));
        QVERIFY(AppInfor::instance().lastCompany());
        // The company id went as a text.
        const auto logins = server.requestsTo(QStringLiteral("/api/client/common/authenticate"));
        QCOMPARE(logins.last().jsonObject().value(QStringLiteral("companyId")), QJsonValue(QStringLiteral("101")));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    // An order event of the store, published by the back-end, shows as a notification titled
    // with its reason.
    void ownerIsToldOfANewOrder()
    {
        auto *mqtt = Registry::instance().find<MqttNotificationService>();
        QVERIFY(mqtt);
        const QString topic = MqttNotificationService::orderTopic(101);
        // Published until the frame's subscription is up (a message before it is not kept).
        QTRY_VERIFY_WITH_TIMEOUT(notifier->shown().size() > 0
                || (broker.publish(topic, QByteArray("{\"reason\":\"Đơn hàng mới tại Bàn 3\"}")) && false),
            10000);
        QCOMPARE(notifier->shown().first().title, QStringLiteral("Đơn hàng mới tại Bàn 3"));
        // Another store's topic is not listened to.
        const int before = int(notifier->shown().size());
        QVERIFY(broker.publish(MqttNotificationService::orderTopic(102), QByteArray("{\"reason\":\"Cửa hàng khác\"}")));
        QTest::qWait(500);
        for (int i = before; i < notifier->shown().size(); ++i)
            QVERIFY(notifier->shown().at(i).title != QStringLiteral("Cửa hàng khác"));
    }

    void ownerSavesTheStoreConfiguration()
    {
        // A machine without a device name: the home screen asks for one first; later.
        QTRY_VERIFY_WITH_TIMEOUT(UiBus::instance().openSheetCount() > 0, 5000);
        UiBus::instance().closeTopSheet();
        Router::instance().push(QStringLiteral("/storeConfig"), true);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("configSave")), 10000);
        // Wait for the configuration to arrive (the store's id in it) before saving it.
        QTRY_VERIFY_WITH_TIMEOUT(
            !server.requestsTo(QStringLiteral("/api/client/page/config/get-company-configs/101")).isEmpty(), 10000);
        auto *config = Registry::instance().find<ConfigCtl>();
        QVERIFY(config);
        QTRY_VERIFY_WITH_TIMEOUT(!config->property("isLoading").toBool()
                && config->property("config").toMap().value(QStringLiteral("comId")).toLongLong() == 101,
            10000);
        server.clearRequests();
        QVERIFY(click(QStringLiteral("configSave")));
        QTRY_VERIFY_WITH_TIMEOUT(
            !server.requestsTo(QStringLiteral("/api/client/page/config/update-invoice-config")).isEmpty(), 10000);
        // Opened with the argument true: a successful save goes back to the page that opened it.
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 10000);
    }

    void ownerSavesTheDisplayConfiguration()
    {
        Router::instance().push(QStringLiteral("/displayConfig"));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("displayConfigList_item_HOME_tap")), 10000);
        QVERIFY(click(QStringLiteral("displayConfigList_item_HOME_tap")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("displayConfigDetail_save")), 10000);
        server.clearRequests();
        QVERIFY(click(QStringLiteral("displayConfigDetail_save")));
        QTRY_VERIFY_WITH_TIMEOUT(
            !server.requestsTo(QStringLiteral("/api/client/page/config/update-display_config")).isEmpty(), 10000);
        Router::instance().backUntil(QStringLiteral("/page_builder"));
        QCOMPARE(route(), QStringLiteral("/page_builder"));
        // The save moved the frame to its settings tab while the editor was on top: that tab's
        // controller belongs to the frame and outlives the editor.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(Registry::instance().find<SettingCtrl>());
        QVERIFY(item(QStringLiteral("settingPage")));
    }

    void ownerReadsTheNotifications()
    {
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("frameTab_notification")), 10000);
        QVERIFY(click(QStringLiteral("frameTab_notification")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("notification_title")), 10000);
        QVERIFY(!item(QStringLiteral("notification_title"))->property("text").toString().isEmpty());
        // Three unread: read all clears the count and the tab's badge.
        QVERIFY(item(QStringLiteral("frameTab_notification_badge")));
        server.clearRequests();
        QVERIFY(click(QStringLiteral("notification_readAll")));
        QTRY_VERIFY_WITH_TIMEOUT(
            !server.requestsTo(QStringLiteral("/api/client/page/notification/update-status")).isEmpty(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(AppInfor::instance().countNoti(), 0, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!item(QStringLiteral("frameTab_notification_badge")), 10000);
        QVERIFY(click(QStringLiteral("frameTab_home")));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    void ownerOpensEverySettingsPane_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("paneRoute");
        QTest::newRow("e-invoice link") << "configAccount"
                                        << "/configAccount";
        QTest::newRow("password") << "changePassword"
                                  << "/changePassword";
        QTest::newRow("store configuration") << "storeConfig"
                                             << "/storeConfig";
        QTest::newRow("display configuration") << "displaySetting"
                                               << "/displayConfig";
        QTest::newRow("version history") << "history"
                                         << "/historyVersion";
    }

    // On the desktop each row shows its page in the pane beside the list, with its own controller.
    void ownerOpensEverySettingsPane()
    {
        QFETCH(QString, row);
        QFETCH(QString, paneRoute);
        QVERIFY(click(QStringLiteral("frameTab_settings")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("settingPageW")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("settingRow_") + row), 10000);
        QVERIFY(click(QStringLiteral("settingRow_") + row));
        auto *ctl = Registry::instance().find<SettingCtrl>();
        QVERIFY(ctl);
        QTRY_COMPARE_WITH_TIMEOUT(
            ctl->property("paneEntry").toMap().value(QStringLiteral("name")).toString(), paneRoute, 5000);
        QVERIFY(ctl->property("paneController").value<QObject *>());
        QQuickItem *pane = item(QStringLiteral("settingDetailPane_loader"));
        QVERIFY(pane);
        QTRY_VERIFY_WITH_TIMEOUT(pane->property("status").toInt() == 1 /* Loader.Ready */, 5000);
        if (row == QLatin1String("history")) {
            // The versions come from the stand-in's store page.
            auto *versions
                = ctl->property("paneController").value<QObject *>()->property("versions").value<QObject *>();
            QVERIFY(versions);
            QTRY_VERIFY_WITH_TIMEOUT(versions->property("count").toInt() > 0, 5000);
        }
        // Let the page's first requests answer before looking for warnings.
        QTest::qWait(300);
        QCOMPARE(route(), QStringLiteral("/page_builder"));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    void ownerLinksTheEInvoiceAccount()
    {
        QVERIFY(click(QStringLiteral("frameTab_settings")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("settingRow_configAccount")), 10000);
        QVERIFY(click(QStringLiteral("settingRow_configAccount")));
        // The store's account comes filled in from its owner information.
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("configAccount_update")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(
            !findItem(item(QStringLiteral("configAccount_account")), QStringLiteral("inputTextField"))
                 ->property("text")
                 .toString()
                 .isEmpty(),
            10000);
        // The demo store keeps no password for it: the owner types it.
        QVERIFY(type(QStringLiteral("configAccount_password"), QStringLiteral("HoaDon@2024")));
        server.clearRequests();
        QVERIFY(click(QStringLiteral("configAccount_update")));
        QTRY_VERIFY_WITH_TIMEOUT(
            !server.requestsTo(QStringLiteral("/api/client/common/config/login/billexa")).isEmpty(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(
            !server.requestsTo(QStringLiteral("/api/client/common/change-session")).isEmpty(), 10000);
        // The password went to the provider as typed; the session keeps it only in its stored form.
        const auto link
            = server.requestsTo(QStringLiteral("/api/client/common/config/login/billexa")).last().jsonObject();
        QCOMPARE(link.value(QStringLiteral("password")).toString(), QStringLiteral("HoaDon@2024"));
        QTRY_VERIFY_WITH_TIMEOUT(AppInfor::instance().lastCompany()->billexaPass.has_value(), 10000);
        QVERIFY(*AppInfor::instance().lastCompany()->billexaPass != QLatin1String("HoaDon@2024"));
        QTest::qWait(300);
        QCOMPARE(route(), QStringLiteral("/page_builder"));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    // The back-end failing: the pane says so in Vietnamese and the window goes on.
    void aServerFailureIsSaid()
    {
        server.addScript(backend::Script::on("GET", QStringLiteral("/api/client/page/config/get-company-configs/101"))
                             .status(500)
                             .json(QByteArray("{\"message\":\"Internal Server Error\"}")));
        UiBus::instance().clearHistory();
        QVERIFY(click(QStringLiteral("frameTab_settings")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("settingRow_history")), 10000);
        QVERIFY(click(QStringLiteral("settingRow_history")));
        QVERIFY(click(QStringLiteral("settingRow_storeConfig")));
        QTRY_VERIFY_WITH_TIMEOUT(!UiBus::instance().history().isEmpty(), 10000);
        const auto shown = UiBus::instance().history().last();
        const QString text = Tr::instance().t(shown.text);
        QVERIFY2(!text.isEmpty() && !text.contains(QLatin1String("Internal Server Error")), qPrintable(text));
        QCOMPARE(shown.kind, QStringLiteral("dialog"));
        QTest::qWait(300);
        QCOMPARE(route(), QStringLiteral("/page_builder"));
        QVERIFY(UiBus::instance().dismissTopDialog());
        QCOMPARE(UiBus::instance().openDialogCount(), 0);
        QVERIFY(item(QStringLiteral("settingPageW")));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
        server.clearScripts();
    }

    // Every row of the owner's settings does its thing without an error in the window.
    void ownerTapsEverySettingsRow()
    {
        QVERIFY(click(QStringLiteral("frameTab_settings")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("settingPageW")), 10000);
        auto *ctl = Registry::instance().find<SettingCtrl>();
        QVERIFY(ctl);
        QStringList ids;
        for (const auto &list : {ctl->property("storeRows").toList(), ctl->property("appRows").toList()})
            for (const QVariant &row : list)
                ids << row.toMap().value(QStringLiteral("id")).toString();
        // The owner's store rows and the application's rows, and the two rows beside them.
        ids << QStringLiteral("companyManage") << QStringLiteral("version");
        QVERIFY2(ids.size() >= 8, qPrintable(ids.join(QLatin1Char(','))));
        auto &bus = UiBus::instance();
        for (const QString &id : std::as_const(ids)) {
            TapGuard::shared().reset();
            QMetaObject::invokeMethod(ctl, "tapRow", Q_ARG(QString, id));
            QTest::qWait(150);
            while (bus.openDialogCount() > 0)
                bus.dismissTopDialog();
            while (bus.openSheetCount() > 0)
                bus.closeTopSheet();
            if (route() != QLatin1String("/page_builder"))
                Router::instance().backUntil(QStringLiteral("/page_builder"));
            QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 5000);
            QVERIFY2(warnings.isEmpty(), qPrintable(id + QStringLiteral(": ") + warnings.join(QLatin1Char('\n'))));
        }
    }

    void ownerChangesToTheOtherStore()
    {
        QVERIFY(click(QStringLiteral("frameTab_settings")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("settingRow_changeCompany")), 10000);
        QVERIFY(click(QStringLiteral("settingRow_changeCompany")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("selectCompanyContinue")), 10000);
        auto *choice = Registry::instance().find<SelectCompanyCtrl>();
        QVERIFY(choice);
        choice->selectCompany(102);
        QVERIFY(click(QStringLiteral("selectCompanyContinue")));
        QTRY_COMPARE_WITH_TIMEOUT(AppBox::comId(), std::optional<qint64>(102), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 10000);
        QCOMPARE(Router::instance().depth(), 1);
        // The home screen of the fuel station: its tiles, under its name.
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("homeTileGrid")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(
            AppInfor::instance().lastCompany() && AppInfor::instance().lastCompany()->id == std::optional<qint64>(102),
            10000);
        // The previous frame's controllers are gone, the new frame's stay.
        QTest::qWait(300);
        QVERIFY(Registry::instance().find<HomeCtrl>());
        // This machine has no device name in the fuel station: its home asks for one (left open).
        QTRY_VERIFY_WITH_TIMEOUT(UiBus::instance().openSheetCount() > 0, 10000);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    void logoutReturnsToTheLoginPage()
    {
        auto &bus = UiBus::instance();
        const bool sheetOpen = bus.openSheetCount() > 0;
        ConfigAccount::funcLogout();
        QVERIFY(bus.topDialog());
        bus.pressDialogButton(bus.topDialogId(), QStringLiteral("confirm"));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/login"), 10000);
        QVERIFY(AppBox::token().isEmpty());
        // The sheet the last store's home had open went with its pages: the login page is free.
        QVERIFY(sheetOpen);
        QCOMPARE(bus.openSheetCount(), 0);
    }

    void cashierMustChangeTheDefaultPassword()
    {
        QTRY_VERIFY(item(QStringLiteral("loginUserName")));
        // The remembered user is gone with the logout: type the cashier's account.
        forgetTheRememberedUser();
        QVERIFY(type(QStringLiteral("loginUserName"), QStringLiteral("thungan.giobien")));
        QVERIFY(type(QStringLiteral("loginPassword"), QStringLiteral("Kant@907")));
        QVERIFY(click(QStringLiteral("loginButton")));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/changePassword"), 10000);
        QCOMPARE(Router::instance().top()->arguments().toBool(), true);
        QTRY_VERIFY(item(QStringLiteral("changePassword_new")));
        QVERIFY(type(QStringLiteral("changePassword_current"), QStringLiteral("Kant@907")));
        QVERIFY(type(QStringLiteral("changePassword_new"), QStringLiteral("CaPhe@2025")));
        QVERIFY(type(QStringLiteral("changePassword_confirm"), QStringLiteral("CaPhe@2025")));
        QVERIFY(click(QStringLiteral("changePassword_submit")));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 10000);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    void cashierNamesThisDevice()
    {
        // The machine has no name in this store yet: the home asks for one in a sheet.
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("deviceName_name")), 10000);
        server.clearRequests();
        QVERIFY(type(QStringLiteral("deviceName_name"), QStringLiteral("Quầy thu ngân 3")));
        QVERIFY(click(QStringLiteral("deviceName_submit")));
        // A name the store does not know: the page asks whether to register this machine.
        QTRY_VERIFY_WITH_TIMEOUT(UiBus::instance().topDialog(), 10000);
        QCOMPARE(UiBus::instance().topDialog()->message, QStringLiteral("device_newDeviceNoti"));
        UiBus::instance().pressDialogButton(UiBus::instance().topDialogId(), QStringLiteral("confirm"));
        QTRY_VERIFY_WITH_TIMEOUT(
            !server.requestsTo(QStringLiteral("/api/client/common/register-owner-device")).isEmpty(), 10000);
        // The code the store gave it is shown; closing that leaves the sheet.
        QTRY_VERIFY_WITH_TIMEOUT(
            UiBus::instance().topDialog() && UiBus::instance().topDialog()->kind == QLatin1String("notification"),
            10000);
        UiBus::instance().pressDialogButton(UiBus::instance().topDialogId(), QStringLiteral("close"));
        QTRY_COMPARE_WITH_TIMEOUT(UiBus::instance().openSheetCount(), 0, 10000);
        QVERIFY(AppInfor::instance().lastCompany()->deviceCode.has_value());
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    // The cashier sells: the home's "Tạo đơn" opens the create-order screen; one product is
    // tapped, one picked from a group, a milk tea with a topping from the picker, one found by
    // search; the cart lists them and the total is theirs. Leaving with products picked asks first.
    void cashierSellsFourProducts()
    {
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("homeCreateOrder")), 10000);
        auto &bus = UiBus::instance();
        QVERIFY(click(QStringLiteral("homeCreateOrder")));
        // A store whose invoice settings are not all made asks first; the cashier sells anyway.
        QTRY_VERIFY_WITH_TIMEOUT(route() == QLatin1String("/createorder") || bus.topDialog(), 10000);
        if (route() != QLatin1String("/createorder"))
            bus.pressDialogButton(bus.topDialogId(), QStringLiteral("confirm"));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/createorder"), 10000);
        auto *sale = Registry::instance().find<CreateOrderCtrl>();
        QVERIFY(sale);
        OrderLineListModel *grid = sale->listProductModel();
        QTRY_VERIFY_WITH_TIMEOUT(!sale->isLoading() && grid->count() > 3, 10000);
        QStringList picked;
        double goods = 0;
        const auto pick = [&](int row) {
            const auto product = grid->lineAt(row);
            picked << product->productName;
            goods += product->salePrice;
            return click(QStringLiteral("createOrder_tile_%1_tap").arg(row));
        };
        // The first product of a row that goes straight into the cart (one with toppings opens
        // the topping picker), not picked yet.
        const auto plainRow = [&] {
            for (int r = 1; r < grid->count(); ++r) {
                const auto line = grid->lineAt(r);
                if (!line->haveTopping && !picked.contains(line->productName))
                    return r;
            }
            return -1;
        };
        // By tap.
        const int first = plainRow();
        QVERIFY(first > 0);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("createOrder_tile_%1").arg(first)), 10000);
        QVERIFY(pick(first));
        QTRY_COMPARE_WITH_TIMEOUT(sale->listProductOrderModel()->count(), 1, 5000);
        // From the last group of the list.
        const int group = int(sale->listCategory().size()) - 1;
        QVERIFY(group > 0);
        QVERIFY(click(QStringLiteral("createOrder_groupRow_%1_tap").arg(group)));
        QTRY_COMPARE_WITH_TIMEOUT(sale->selectedGroupIndex(), group, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(
            !sale->isLoading() && grid->count() > 1 && grid->lineAt(1)->groupId == sale->listCategory().at(group).id,
            10000);
        const int row = plainRow();
        QVERIFY(row > 0);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("createOrder_tile_%1").arg(row)), 5000);
        QVERIFY(pick(row));
        QTRY_COMPARE_WITH_TIMEOUT(sale->listProductOrderModel()->count(), 2, 5000);
        // From the milk teas, with a topping chosen in the topping picker's sheet.
        int teas = -1;
        for (int g = 0; g < sale->listCategory().size() && teas < 0; ++g)
            teas = sale->listCategory().at(g).name == QStringLiteral("Trà & Trà sữa") ? g : -1;
        QVERIFY(teas > 0);
        QVERIFY(click(QStringLiteral("createOrder_groupRow_%1_tap").arg(teas)));
        // The first product of the page is one of that group (a product may be in two).
        const auto ofTeas = [&] {
            if (grid->count() < 2)
                return false;
            for (const ProductGroups &g : grid->lineAt(1)->groups) {
                if (g.id == sale->listCategory().at(teas).id)
                    return true;
            }
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(sale->selectedGroupIndex() == teas && !sale->isLoading() && ofTeas(), 10000);
        int tea = -1;
        for (int r = 1; r < grid->count() && tea < 0; ++r)
            tea = grid->lineAt(r)->haveTopping ? r : -1;
        QVERIFY(tea > 0);
        picked << grid->lineAt(tea)->productName;
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("createOrder_tile_%1").arg(tea)), 5000);
        QVERIFY(click(QStringLiteral("createOrder_tile_%1_tap").arg(tea)));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("pickTopping_topping_0_0_tap")), 10000);
        QVERIFY(click(QStringLiteral("pickTopping_topping_0_0_tap")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("pickTopping_topping_0_0_quantity")), 5000);
        QVERIFY(click(QStringLiteral("pickTopping_confirm")));
        QTRY_COMPARE_WITH_TIMEOUT(sale->listProductOrderModel()->count(), 3, 5000);
        const auto withTopping = sale->listProductOrderModel()->lineAt(2);
        QCOMPARE(withTopping->toppings.size(), 1);
        goods += withTopping->salePrice + withTopping->toppings.first().amount;
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("createOrder_line_2_toppings")), 5000);
        // By search, among all the groups again.
        QVERIFY(click(QStringLiteral("createOrder_groupRow_0_tap")));
        QTRY_VERIFY_WITH_TIMEOUT(sale->selectedGroupIndex() == 0 && !sale->isLoading(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!sale->isLoading() && plainRow() > 0, 10000);
        const QString wanted = grid->lineAt(plainRow())->productName;
        QQuickItem *search = item(QStringLiteral("createOrder_searchWide_input_field"));
        QVERIFY(search);
        search->forceActiveFocus();
        for (const QChar c : wanted)
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTRY_VERIFY_WITH_TIMEOUT(grid->count() > 1 && grid->lineAt(1)->productName == wanted, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("createOrder_tile_1")), 5000);
        QVERIFY(pick(1));
        QTRY_COMPARE_WITH_TIMEOUT(sale->listProductOrderModel()->count(), 4, 5000);
        // The cart and the totals.
        for (int line = 0; line < 4; ++line)
            QCOMPARE(sale->listProductOrderModel()->lineAt(line)->productName, picked.at(line));
        QTRY_COMPARE_WITH_TIMEOUT(sale->amountSum(), goods, 5000);
        QVERIFY(sale->totalAmount() > 0);
        QTRY_COMPARE_WITH_TIMEOUT(item(QStringLiteral("createOrder_finalAmount_value"))->property("text").toString(),
            CurrencyUtils::formatCurrencyForeign(sale->totalAmount()) + QStringLiteral(" ₫"), 5000);
        // Leaving with products picked asks first; confirmed, the home screen is back.
        QVERIFY(click(QStringLiteral("createOrder_home")));
        QTRY_VERIFY_WITH_TIMEOUT(bus.topDialog(), 5000);
        bus.pressDialogButton(bus.topDialogId(), QStringLiteral("confirm"));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 10000);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    // A café cashier opens the barcode sheet from the selling screen and a hand scanner types
    // three products' codes into its field, each with Enter (one twice); "Tiếp tục" puts them in
    // the cart, and the bill stored by "Thông báo" carries them.
    void cashierScansThreeProducts()
    {
        const qsizetype billsBefore = server.bills(101).size();
        CreateOrderCtrl *sale = openCreateOrder();
        QVERIFY(sale);
        QTRY_VERIFY_WITH_TIMEOUT(!sale->isLoading(), 10000);
        QString barcodeButton = QStringLiteral("createOrder_barcodeWide_tap");
        if (!item(barcodeButton))
            barcodeButton = QStringLiteral("createOrder_barcode_tap");
        QTRY_VERIFY_WITH_TIMEOUT(item(barcodeButton), 5000);
        QVERIFY(click(barcodeButton));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("barcodePage_code")), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("barcodePage_code"))->hasActiveFocus(), 5000);
        const QStringList codes{
            QStringLiteral("8935049500308"), QStringLiteral("8938505970021"), QStringLiteral("8938505970137")};
        int lines = 0;
        for (const QString &code : codes + QStringList{codes.first()}) {
            for (const QChar c : code)
                QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::keyClick(window, Qt::Key_Return);
            lines = std::min<int>(lines + 1, 3);
            QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("barcodePage_line_%1").arg(lines - 1)), 5000);
        }
        QTRY_COMPARE_WITH_TIMEOUT(item(QStringLiteral("barcodePage_line_0_quantity"))->property("text").toString(),
            QStringLiteral("2"), 5000);
        QVERIFY(click(QStringLiteral("barcodePage_continue")));
        QTRY_COMPARE_WITH_TIMEOUT(sale->listProductOrderModel()->count(), 3, 5000);
        // The cart keeps the grid's order; each scanned product is there once, the cola twice.
        QMap<qint64, double> inCart;
        for (int l = 0; l < 3; ++l) {
            const auto line = sale->listProductOrderModel()->lineAt(l);
            inCart.insert(line->productProductUnitId, line->quantity);
        }
        const QMap<qint64, double> scanned{{321, 2.0}, {22, 1.0}, {132, 1.0}};
        QCOMPARE(inCart, scanned);

        // "Thông báo": the bill is stored with the scanned lines.
        auto &bus = UiBus::instance();
        QTRY_COMPARE_WITH_TIMEOUT(bus.openSheetCount(), 0, 5000);
        QVERIFY(click(QStringLiteral("multiButton_main_button")));
        QTRY_COMPARE_WITH_TIMEOUT(server.bills(101).size(), billsBefore + 1, 10000);
        if (shownPreview())
            QVERIFY(closePreview());
        const OrderModelMB stored = mapToOrderModelMB(*rec::fromJson<OrderModelBE>(server.bills(101).last()));
        QMap<qint64, double> inBill;
        for (const auto &line : stored.products)
            inBill.insert(line->productProductUnitId, line->quantity);
        QCOMPARE(inBill, scanned);
        QCOMPARE(stored.products.size(), 3);
        QTRY_VERIFY_WITH_TIMEOUT(sale->listProductOrderModel()->count() == 0 && !sale->isSaving(), 10000);
        QVERIFY(click(QStringLiteral("createOrder_home")));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 10000);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    // The cashier saves a bill: its drinks go to the bar. Opened again from its table, one
    // quantity is raised and sent: the bar gets a second ticket. Opened once more, the bill is
    // completed, paid by bank transfer.
    void cashierSavesReopensAndPaysABill()
    {
        auto &bus = UiBus::instance();
        const qsizetype billsBefore = server.bills(101).size();
        const qsizetype createsBefore = server.requestsTo(QStringLiteral("/api/client/page/bill/create")).size();
        CreateOrderCtrl *sale = openCreateOrder();
        QVERIFY(sale);
        QVERIFY(sale->isKitchen());
        QVERIFY(pickTwoWithoutToppings(sale));

        // "Thông báo": the bill is stored and its drinks go to the bar.
        QVERIFY(click(QStringLiteral("multiButton_main_button")));
        QTRY_COMPARE_WITH_TIMEOUT(server.bills(101).size(), billsBefore + 1, 10000);
        // The kitchen ticket's preview lists the bar, the drinks' area.
        PreviewCtrl *preview = shownPreview();
        QVERIFY(preview);
        QCOMPARE(preview->type(), 2);
        QVERIFY(preview->isPrintByArea());
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("preview_area_0_name")), 10000);
        QCOMPARE(preview->areas()->count(), 1);
        QCOMPARE(item(QStringLiteral("preview_area_0_name"))->property("text").toString(), QStringLiteral("Quầy bar"));
        QVERIFY(closePreview());
        QTRY_VERIFY_WITH_TIMEOUT(sale->listProductOrderModel()->count() == 0 && !sale->isSaving(), 10000);
        const QJsonObject stored = server.bills(101).last();
        const qint64 id = stored.value(QStringLiteral("id")).toInteger();
        QCOMPARE(stored.value(QStringLiteral("status")).toInt(), 0);
        QVERIFY(click(QStringLiteral("createOrder_home")));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 10000);

        // Opened again: one more of the first drink, sent to the bar.
        sale = openStoredBill(id);
        QVERIFY(sale);
        QCOMPARE(sale->listProductOrderModel()->count(), 2);
        const double before = sale->listProductOrderModel()->lineAt(0)->quantity;
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("createOrder_line_0_stepper")), 5000);
        QVERIFY(
            clickItem(findItem(item(QStringLiteral("createOrder_line_0_stepper")), QStringLiteral("quantityPlus"))));
        QTRY_COMPARE_WITH_TIMEOUT(sale->listProductOrderModel()->lineAt(0)->quantity, before + 1, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(sale->isChanged(), 5000);
        QVERIFY(click(QStringLiteral("multiButton_main_button")));
        QTRY_COMPARE_WITH_TIMEOUT(server.requestsTo(QStringLiteral("/api/client/page/bill/update")).size(), 1, 10000);
        // The bar gets a second ticket.
        preview = shownPreview();
        QVERIFY(preview);
        QCOMPARE(preview->type(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("preview_area_0_name")), 10000);
        QVERIFY(closePreview());
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 10000);
        QCOMPARE(server.bills(101).size(), billsBefore + 1);
        const OrderModelMB updated = mapToOrderModelMB(*rec::fromJson<OrderModelBE>(server.bills(101).last()));
        QCOMPARE(updated.products.first()->quantity, before + 1);

        // Opened once more: "Hoàn thành", paid by transfer.
        sale = openStoredBill(id);
        QVERIFY(sale);
        const double total = sale->totalAmount();
        QVERIFY(total > 0);
        QTRY_COMPARE_WITH_TIMEOUT(item(QStringLiteral("multiButton_more"))->width(), 70.0, 5000);
        QVERIFY(click(QStringLiteral("multiButton_more_tap")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("createOrder_menuDone")), 5000);
        QVERIFY(click(QStringLiteral("createOrder_menuDone_tap")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("pay_method_1")), 10000);
        // The sheet is made and has slid in.
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("payBottomSheet"))->property("ctrl").value<QObject *>(), 10000);
        QVERIFY(settles(item(QStringLiteral("pay_confirm"))));
        // Each tap of the sheet is a moment after the one before: the double-tap guard is over.
        // A tap the busy machine did not take is tapped again, as the cashier would.
        bool transfer = false;
        for (int tap = 0; tap < 3 && !transfer; ++tap) {
            TapGuard::shared().reset();
            QVERIFY(click(QStringLiteral("pay_method_1")));
            transfer = QTest::qWaitFor(
                [&] { return item(QStringLiteral("pay_method_1"))->property("selected").toBool(); }, 2000);
        }
        QVERIFY(transfer);
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("pay_confirm")));
        QTRY_COMPARE_WITH_TIMEOUT(
            server.requestsTo(QStringLiteral("/api/client/page/bill/done-by-id")).size(), 1, 10000);
        const QJsonObject done
            = server.requestsTo(QStringLiteral("/api/client/page/bill/done-by-id")).last().jsonObject();
        QCOMPARE(done.value(QStringLiteral("billId")).toInteger(), id);
        QCOMPARE(done.value(QStringLiteral("paymentMethod")).toString(), QStringLiteral("Chuyển khoản"));
        QCOMPARE(done.value(QStringLiteral("amount")).toDouble(), total);
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 10000);
        QCOMPARE(server.bills(101).last().value(QStringLiteral("status")).toInt(), 1);
        // This road stored its bill once.
        QCOMPARE(server.requestsTo(QStringLiteral("/api/client/page/bill/create")).size(), createsBefore + 1);
        QTRY_COMPARE_WITH_TIMEOUT(bus.openSheetCount(), 0, 5000);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    // The bill just paid becomes an electronic invoice: the owner opens "Hóa đơn điện tử", opens
    // the newest invoice beside the list, publishes it after the confirmation, opens it again and
    // looks at it as a PDF, which is written to the documents folder and drawn.
    void ownerPublishesAPaidBillsInvoiceAndOpensItsPdf()
    {
        auto &bus = UiBus::instance();
        const QString publish = QStringLiteral("/api/client/page/invoice/publish");
        const qsizetype publishedBefore = server.requestsTo(publish).size();
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 10000);
        if (item(QStringLiteral("homeInvoice")))
            QVERIFY(click(QStringLiteral("homeInvoice")));
        else
            Router::instance().push(QStringLiteral("/invoices"));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/invoices"), 10000);
        // The newest invoice (today's paid bill) heads the list. A tap that lands while the list is
        // still being refilled finds its card gone: the card is tapped again.
        const auto openNewest = [this] {
            for (int attempt = 0; attempt < 4; ++attempt) {
                TapGuard::shared().reset();
                if (!QTest::qWaitFor([this] { return item(QStringLiteral("invoiceCard_tap")) != nullptr; }, 10000))
                    return false;
                clickItem(item(QStringLiteral("invoiceCard_tap")));
                if (QTest::qWaitFor([this] { return item(QStringLiteral("invoiceDetail_body")) != nullptr; }, 5000))
                    return true;
            }
            return false;
        };
        QVERIFY(openNewest());
        QQuickItem *buttons = item(QStringLiteral("invoiceDetail_buttons"));
        QVERIFY(buttons);
        QQuickItem *main = findItem(buttons, QStringLiteral("backConfirmButton_apply"));
        QVERIFY(main);
        QCOMPARE(findItem(main, QStringLiteral("backConfirmButton_apply_label"))->property("text").toString(),
            QStringLiteral("Phát hành"));
        QVERIFY(clickItem(main));
        QTRY_VERIFY_WITH_TIMEOUT(bus.openDialogCount() > 0, 5000);
        bus.pressDialogButton(bus.topDialogId(), QStringLiteral("confirm"));
        QTRY_COMPARE_WITH_TIMEOUT(server.requestsTo(publish).size(), publishedBefore + 1, 10000);
        const QJsonArray sent = QJsonDocument::fromJson(server.requestsTo(publish).last().body).array();
        QCOMPARE(sent.size(), 1);
        const qint64 invoiceId = sent.first().toObject().value(QStringLiteral("invoiceId")).toInteger();
        // Published: numbered, being checked; the pane goes back to the list's hint.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const auto stored = server.collection(QStringLiteral("invoice"))->get(101, invoiceId);
                return stored && !stored->value(QStringLiteral("no")).isNull();
            }(),
            10000);
        QTRY_VERIFY_WITH_TIMEOUT(!item(QStringLiteral("invoiceDetail_body")), 10000);

        // Opened again: "Xem hóa đơn" writes the day's PDF and shows it.
        QVERIFY(openNewest());
        main = findItem(item(QStringLiteral("invoiceDetail_buttons")), QStringLiteral("backConfirmButton_apply"));
        QVERIFY(main);
        QTRY_COMPARE_WITH_TIMEOUT(
            findItem(main, QStringLiteral("backConfirmButton_apply_label"))->property("text").toString(),
            QStringLiteral("Xem hóa đơn"), 5000);
        TapGuard::shared().reset();
        QVERIFY(clickItem(main));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/invoice_pdf"), 10000);
        const QString pdf
            = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                  .filePath(QStringLiteral("INV_") + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))
                      + QStringLiteral(".pdf"));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("%PDF"));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("pdfViewer_view")), 10000);
        // The document the viewer reads has the invoice's page.
        QQuickItem *view = item(QStringLiteral("pdfViewer_view"));
        QObject *document = view->property("document").value<QObject *>();
        QVERIFY(document);
        QTRY_VERIFY_WITH_TIMEOUT(document->property("pageCount").toInt() >= 1, 10000);
        QVERIFY(item(QStringLiteral("pdfViewer_share")));
        // Back to the home screen.
        Router::instance().backUntil(QStringLiteral("/page_builder"));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 10000);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    // The cashier pays a new bill in cash: its receipt's preview opens, "In hóa đơn" asks for the
    // printer, the café's LAN printer is chosen and the receipt comes out of the loopback receipt
    // printer as one raster ticket of the drawn receipt.
    void cashierPaysABillAndItsReceiptPrints()
    {
        auto &bus = UiBus::instance();
        tillora::escpos::EscPosPeer printer;
        QVERIFY(printer.listen());
        QTemporaryDir printed;
        printer.setOutputDir(printed.path());
        // The demo printer is 127.0.0.1 on the printers' port; here the loopback printer's port.
        const std::shared_ptr<PrinterTransports> machine = Registry::instance().findShared<PrinterTransports>();
        Registry::instance().put<PrinterTransports>(
            std::make_shared<qorv::test::LoopbackTransports>(printer.port()), {}, true);
        const auto restore
            = qScopeGuard([&machine] { Registry::instance().put<PrinterTransports>(machine, {}, true); });

        const qsizetype billsBefore = server.bills(101).size();
        CreateOrderCtrl *sale = openCreateOrder();
        QVERIFY(sale);
        OrderLineListModel *grid = sale->listProductModel();
        int row = 1;
        while (row < grid->count() && grid->lineAt(row)->haveTopping)
            ++row;
        QVERIFY(row < grid->count());
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("createOrder_tile_%1").arg(row)), 5000);
        QVERIFY(click(QStringLiteral("createOrder_tile_%1_tap").arg(row)));
        QTRY_COMPARE_WITH_TIMEOUT(sale->listProductOrderModel()->count(), 1, 5000);

        // With the kitchen on, paying is in the action bar's menu.
        QVERIFY(sale->isKitchen());
        QVERIFY(payInCashFromTheMenu());
        QTRY_COMPARE_WITH_TIMEOUT(server.bills(101).size(), billsBefore + 1, 10000);
        QCOMPARE(server.bills(101).last().value(QStringLiteral("status")).toInt(), 1);

        // The previews follow one another; the payment receipt is printed, any other is closed.
        bool receiptPrinted = false;
        for (int shown = 0; shown < 3 && !receiptPrinted; ++shown) {
            PreviewCtrl *preview = shownPreview();
            QVERIFY(preview);
            if (preview->type() != 1) {
                QVERIFY(closePreview());
                continue;
            }
            QQuickItem *page = item(QStringLiteral("previewPage"));
            QTRY_VERIFY_WITH_TIMEOUT(findItem(page, QStringLiteral("multiButton_main_button")), 10000);
            QVERIFY(settles(findItem(page, QStringLiteral("multiButton_main_button"))));
            QCOMPARE(printer.ticketCount(), 0);
            TapGuard::shared().reset();
            QVERIFY(clickItem(findItem(page, QStringLiteral("multiButton_main_button"))));
            QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("printerList_item_0_tap")), 10000);
            QCOMPARE(item(QStringLiteral("printerList_item_0_name"))->property("text").toString(),
                QStringLiteral("Máy in quầy"));
            QVERIFY(settles(item(QStringLiteral("printerList_item_0_tap"))));
            TapGuard::shared().reset();
            QVERIFY(click(QStringLiteral("printerList_item_0_tap")));
            QTRY_COMPARE_WITH_TIMEOUT(printer.ticketCount(), 1, 15000);
            receiptPrinted = true;
        }
        QVERIFY(receiptPrinted);
        // One well-formed ticket, as wide as an 80 mm printer prints, written as a PNG to look at.
        const auto &connection = printer.connections().first();
        QVERIFY2(connection.decoded.ok(), qPrintable(connection.decoded.error));
        QCOMPARE(connection.decoded.tickets.size(), 1);
        const QImage ticket = connection.decoded.tickets.first().image;
        QVERIFY(ticket.width() >= 500);
        QVERIFY(ticket.height() > ticket.width());
        QCOMPARE(connection.files.size(), 1);
        QCOMPARE(QImage(connection.files.first()).size(),
            tillora::escpos::asPrinted(connection.decoded.tickets.first()).size());
        // The preview closes after the print and the screen is ready for the next sale.
        QTRY_VERIFY_WITH_TIMEOUT(!item(QStringLiteral("previewSheet")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(sale->listProductOrderModel()->count() == 0 && !sale->isSaving(), 10000);
        QVERIFY(click(QStringLiteral("createOrder_home")));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(bus.openSheetCount(), 0, 5000);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    // A member buys in a store that combines promotions: the cashier logs in again, attaches
    // Nguyễn Thị Lan (the café's member 2, 120 points at 1,000 ₫ a point), sells five Americanos
    // (175,000 ₫) and the tiered bill discount applies itself at its best tier (20,000 ₫). The
    // 30,000 ₫ voucher and the gift promotion (two flans from 100,000 ₫) are ticked, two flans
    // picked in the gift picker and applied; 40 points are exchanged for 40,000 ₫ of card money;
    // the bill is paid in cash. The request of the stored bill carries the vouchers' values the
    // cart showed, the free flans and 125,000 ₫ to pay.
    void memberBuysWithAPromotionAVoucherAGiftAndPoints()
    {
        auto &bus = UiBus::instance();
        const QString offer = QStringLiteral("/api/client/page/voucher/get-for-bill");
        const QString savePoint = QStringLiteral("/api/client/page/card/save-point");
        const QString create = QStringLiteral("/api/client/page/bill/create");
        // GIVEN the café combining promotions from the next login on (the seed gives one per bill).
        backend::DemoCompany *cafe = server.store().company(101);
        QVERIFY(cafe);
        const QJsonValue combineBefore = cafe->config.value(QStringLiteral("combineVoucherApply"));
        cafe->config.insert(QStringLiteral("combineVoucherApply"), 1);
        const auto restore = qScopeGuard(
            [cafe, combineBefore] { cafe->config.insert(QStringLiteral("combineVoucherApply"), combineBefore); });

        // The cashier logs out and in again: the login reads the store's rules.
        ConfigAccount::funcLogout();
        QTRY_VERIFY_WITH_TIMEOUT(bus.topDialog(), 5000);
        bus.pressDialogButton(bus.topDialogId(), QStringLiteral("confirm"));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/login"), 10000);
        forgetTheRememberedUser();
        QVERIFY(type(QStringLiteral("loginUserName"), QStringLiteral("thungan.giobien")));
        QVERIFY(type(QStringLiteral("loginPassword"), QStringLiteral("CaPhe@2025")));
        QVERIFY(click(QStringLiteral("loginButton")));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(AppInfor::instance().lastCompany()
                && AppInfor::instance().lastCompany()->combineVoucherApply == std::optional<int>(1),
            10000);

        const qsizetype billsBefore = server.bills(101).size();
        CreateOrderCtrl *sale = openCreateOrder();
        QVERIFY(sale);
        auto *imp = qobject_cast<CreateOrderCtrlImp *>(sale);
        QVERIFY(imp);

        // WHEN the member is picked from the customer list
        server.clearRequests();
        QVERIFY(click(QStringLiteral("createOrder_selectCustomer_tap")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("selectCustomerPage_customer_0")), 10000);
        QQuickItem *customerSearch = item(QStringLiteral("selectCustomerPage_search_input_field"));
        QVERIFY(customerSearch);
        customerSearch->forceActiveFocus();
        for (const QChar c : QStringLiteral("Lan"))
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("selectCustomerPage_customer_0_name"))
                && item(QStringLiteral("selectCustomerPage_customer_0_name"))->property("text").toString()
                    == QStringLiteral("Nguyễn Thị Lan")
                && !item(QStringLiteral("selectCustomerPage_customer_1")),
            10000);
        QVERIFY(click(QStringLiteral("selectCustomerPage_customer_0_tap")));
        QTRY_COMPARE_WITH_TIMEOUT(sale->customer().id, qint64(2), 10000);
        // THEN the member's offer is asked for and the panel shows the card's balances
        QTRY_VERIFY_WITH_TIMEOUT(!server.requestsTo(offer).isEmpty()
                && server.requestsTo(offer).last().queryValue(QStringLiteral("customerId")) == QLatin1String("2"),
            10000);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("createOrder_pointsText")), 10000);
        QCOMPARE(
            item(QStringLiteral("createOrder_pointsText"))->property("text").toString(), QStringLiteral("120 điểm"));
        QCOMPARE(
            item(QStringLiteral("createOrder_cardMoney"))->property("text").toString(), QStringLiteral("150,000 ₫"));

        // WHEN five Americanos are sold: one found by search, four more by the line's plus
        OrderLineListModel *grid = sale->listProductModel();
        QQuickItem *search = item(QStringLiteral("createOrder_searchWide_input_field"));
        QVERIFY(search);
        search->forceActiveFocus();
        for (const QChar c : QStringLiteral("Americano"))
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTRY_VERIFY_WITH_TIMEOUT(
            !sale->isLoading() && grid->count() > 1 && grid->lineAt(1)->productName == QStringLiteral("Americano"),
            10000);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("createOrder_tile_1")), 5000);
        QVERIFY(click(QStringLiteral("createOrder_tile_1_tap")));
        QTRY_COMPARE_WITH_TIMEOUT(sale->listProductOrderModel()->count(), 1, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("createOrder_line_0_stepper")), 5000);
        for (int more = 1; more < 5; ++more) {
            TapGuard::shared().reset();
            QVERIFY(clickItem(
                findItem(item(QStringLiteral("createOrder_line_0_stepper")), QStringLiteral("quantityPlus"))));
            QTRY_COMPARE_WITH_TIMEOUT(sale->listProductOrderModel()->lineAt(0)->quantity, double(more + 1), 5000);
        }
        // THEN the tiered discount applies itself at its best tier: 20,000 ₫ rather than 5 %
        QTRY_COMPARE_WITH_TIMEOUT(sale->amountSum(), 175000.0, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(imp->state().listVoucher.size(), qsizetype(1), 5000);
        QCOMPARE(imp->state().listVoucher.first().id, qint64(7));
        QTRY_COMPARE_WITH_TIMEOUT(sale->totalAmount(), 155000.0, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(item(QStringLiteral("createOrder_finalAmount_value"))->property("text").toString(),
            QStringLiteral("155,000 ₫"), 5000);

        // The promotion row of the payment details names it and shows what it takes off.
        if (!sale->isExpandPayment())
            QVERIFY(click(QStringLiteral("createOrder_paymentBlock_tap")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("voucherWidget_names")), 5000);
        QCOMPARE(item(QStringLiteral("voucherWidget_names"))->property("text").toString(),
            QStringLiteral("Giảm theo tổng tiền cho hội viên"));
        QTRY_COMPARE_WITH_TIMEOUT(item(QStringLiteral("voucherWidget_discount"))->property("valueText").toString(),
            QStringLiteral("- 20,000 ₫"), 5000);

        // WHEN the promotion row opens the voucher page: the 30,000 ₫ voucher and the gift
        // promotion are ticked beside the tiered discount, two flans are picked through the
        // gift link, and the choice is applied
        QVERIFY(settles(item(QStringLiteral("voucherWidget_tap"))));
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("voucherWidget_tap")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("voucherPage")), 10000);
        auto *page = Registry::instance().find<VoucherCtrl>();
        QVERIFY(page);
        QVERIFY(page->isCombine());
        QCOMPARE(page->amount(), 175000.0);
        // One card per tier of each offered promotion.
        const auto cardOf = [page](qint64 id) {
            const QList<VoucherCard> &cards = page->cards()->cards();
            for (int row = 0; row < cards.size(); ++row) {
                if (cards[row].voucher.value(QStringLiteral("id")).toLongLong() == id)
                    return row;
            }
            return -1;
        };
        QTRY_VERIFY_WITH_TIMEOUT(cardOf(13) >= 0 && cardOf(10) >= 0, 10000);
        QVERIFY(settles(item(QStringLiteral("voucherPage_list"))));
        // Brings the card into the list's view and taps `what` of it, as a finger does.
        const auto tapCard = [this](int row, const QString &what) {
            QQuickItem *list = item(QStringLiteral("voucherPage_list"));
            if (!list || row < 0)
                return false;
            QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 4 /* Contain */));
            const QString name = QStringLiteral("voucherPage_card_%1_%2").arg(row).arg(what);
            if (!QTest::qWaitFor([&] { return item(name) != nullptr; }, 3000))
                return false;
            TapGuard::shared().reset();
            return click(name);
        };
        // The tiered discount the bill holds is ticked already.
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("voucherPage_card_%1").arg(cardOf(7)))
                && item(QStringLiteral("voucherPage_card_%1").arg(cardOf(7)))->property("ticked").toBool(),
            5000);
        QVERIFY(tapCard(cardOf(13), QStringLiteral("tick_tap")));
        QVERIFY(tapCard(cardOf(10), QStringLiteral("tick_tap")));
        QTRY_COMPARE_WITH_TIMEOUT(page->selectedVoucherId(), qint64(10), 5000);
        QVERIFY(tapCard(cardOf(10), QStringLiteral("linkTap")));
        // The gift picker's sheet: the flan, tapped, then its plus up to the promotion's 2.
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("pickProductPromotion_row_1")), 10000);
        int flan = -1;
        for (int row = 0; row < 2 && flan < 0; ++row) {
            const QString name
                = item(QStringLiteral("pickProductPromotion_row_%1_name").arg(row))->property("text").toString();
            flan = name == QStringLiteral("Bánh flan") ? row : -1;
        }
        QVERIFY(flan >= 0);
        const QString flanRow = QStringLiteral("pickProductPromotion_row_%1").arg(flan);
        QVERIFY(settles(item(flanRow + QStringLiteral("_tap"))));
        TapGuard::shared().reset();
        QVERIFY(click(flanRow + QStringLiteral("_tap")));
        QTRY_VERIFY_WITH_TIMEOUT(item(flanRow + QStringLiteral("_quantity")), 5000);
        TapGuard::shared().reset();
        QVERIFY(clickItem(findItem(item(flanRow + QStringLiteral("_quantity")), QStringLiteral("quantityPlus"))));
        QTRY_COMPARE_WITH_TIMEOUT(item(QStringLiteral("pickProductPromotion_limit"))->property("text").toString(),
            QStringLiteral("Đã chọn 2/2"), 5000);
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("pickProductPromotion_save")));
        QTRY_VERIFY_WITH_TIMEOUT(!item(QStringLiteral("pickProductPromotionPage")), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(page->listPromotion().size(), qsizetype(1), 5000);
        // The page's total: both money promotions at the bill's goods amount.
        QCOMPARE(page->discountTotal(), 50000.0);
        QTRY_COMPARE_WITH_TIMEOUT(item(QStringLiteral("voucherPage_apply_label"))->property("text").toString(),
            QStringLiteral("Áp dụng | Đã giảm 50,000 ₫"), 5000);
        QVERIFY(settles(item(QStringLiteral("voucherPage_apply"))));
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("voucherPage_apply")));
        QTRY_VERIFY_WITH_TIMEOUT(!item(QStringLiteral("voucherPage")), 10000);

        // THEN the bill holds the three promotions and the two free flans, and takes 50,000 ₫ off
        QList<qint64> applied;
        QTRY_COMPARE_WITH_TIMEOUT(imp->state().listVoucher.size(), qsizetype(3), 5000);
        for (const Voucher &v : imp->state().listVoucher)
            applied << v.id;
        std::sort(applied.begin(), applied.end());
        QCOMPARE(applied, (QList<qint64>{7, 10, 13}));
        QList<std::shared_ptr<OrderProductMB>> gifts;
        for (const auto &line : imp->state().listProductOrder) {
            if (line->isPromotion)
                gifts << line;
        }
        QCOMPARE(gifts.size(), qsizetype(1));
        QCOMPARE(gifts.first()->idOld, qint64(381));
        QCOMPARE(gifts.first()->productName, QStringLiteral("Bánh flan"));
        QCOMPARE(gifts.first()->quantity, 2.0);
        const double shownVouchers = amountVoucher(imp->state());
        QCOMPARE(shownVouchers, 50000.0);
        QTRY_COMPARE_WITH_TIMEOUT(sale->totalAmount(), 125000.0, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(item(QStringLiteral("createOrder_finalAmount_value"))->property("text").toString(),
            QStringLiteral("125,000 ₫"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(item(QStringLiteral("voucherWidget_discount"))->property("valueText").toString(),
            QStringLiteral("- 50,000 ₫"), 5000);

        // WHEN 40 of the member's points are exchanged on the points sheet
        QVERIFY(click(QStringLiteral("createOrder_exchangePoint_tap")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("exchangePointSheet")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("keypadKey_4")), 10000);
        QVERIFY(settles(item(QStringLiteral("keypadKey_4"))));
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("keypadKey_4")));
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("keypadKey_0")));
        QTRY_COMPARE_WITH_TIMEOUT(
            findItem(item(QStringLiteral("exchangePoint_money")), QStringLiteral("inputTextField"))
                ->property("text")
                .toString(),
            QStringLiteral("40,000"), 5000);
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("keypadDone")));
        // THEN the back-end is asked to take 40 points for 40,000 ₫, in its keys' order, and the
        // panel and the stand-in's customer show the new balances
        QTRY_COMPARE_WITH_TIMEOUT(server.requestsTo(savePoint).size(), 1, 10000);
        QCOMPARE(server.requestsTo(savePoint).first().body,
            QByteArray(R"({"comId":101,"customerIds":[2],"type":3,"amount":40000.0,"point":40})"));
        QTRY_VERIFY_WITH_TIMEOUT(!item(QStringLiteral("exchangePointSheet")), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(item(QStringLiteral("createOrder_pointsText"))->property("text").toString(),
            QStringLiteral("80 điểm"), 5000);
        QCOMPARE(
            item(QStringLiteral("createOrder_cardMoney"))->property("text").toString(), QStringLiteral("190,000 ₫"));
        const std::optional<QJsonObject> member = server.collection(QStringLiteral("customer"))->get(101, 2);
        QVERIFY(member);
        QCOMPARE(member->value(QStringLiteral("pointBalance")).toInteger(), 80);
        QCOMPARE(member->value(QStringLiteral("moneyBalance")).toDouble(), 190000.0);
        // The exchange is the card's: the bill is unchanged.
        QCOMPARE(sale->totalAmount(), 125000.0);

        // WHEN the bill is paid in cash through the payment sheet
        QVERIFY(payInCashFromTheMenu());
        QTRY_COMPARE_WITH_TIMEOUT(server.bills(101).size(), billsBefore + 1, 10000);
        QCOMPARE(server.bills(101).last().value(QStringLiteral("status")).toInt(), 1);

        // THEN the request carries what the cart showed: the vouchers' values, the gift line, the totals
        const QJsonObject sent = server.requestsTo(create).last().jsonObject();
        QCOMPARE(sent.value(QStringLiteral("customerId")).toInteger(), 2);
        QMap<qint64, double> values;
        for (const QJsonValue &v : sent.value(QStringLiteral("vouchers")).toArray())
            values.insert(v.toObject().value(QStringLiteral("id")).toInteger(),
                v.toObject().value(QStringLiteral("voucherValue")).toDouble());
        QCOMPARE(values.keys(), (QList<qint64>{7, 10, 13}));
        QCOMPARE(values.value(7), 20000.0);
        QCOMPARE(values.value(13), 30000.0);
        QCOMPARE(values.value(7) + values.value(13), shownVouchers);
        // The flans go as a promotion line of their own product at their price (the line's kind
        // says they are given); the voucher carrier line holds the caption and the money taken off.
        QJsonObject giftLine;
        QJsonObject voucherLine;
        for (const QJsonValue &l : sent.value(QStringLiteral("products")).toArray()) {
            const QJsonObject line = l.toObject();
            if (line.value(QStringLiteral("productProductUnitId")).toInteger() == 381)
                giftLine = line;
            else if (line.value(QStringLiteral("productCode")).toString() == QLatin1String("SP1"))
                voucherLine = line;
        }
        QCOMPARE(giftLine.value(QStringLiteral("productName")).toString(), QStringLiteral("Bánh flan"));
        QCOMPARE(giftLine.value(QStringLiteral("feature")).toInt(), int(OrderProductMB::PromotionLine));
        QCOMPARE(giftLine.value(QStringLiteral("quantity")).toDouble(), 2.0);
        QCOMPARE(giftLine.value(QStringLiteral("amount")).toDouble(), 36000.0);
        QCOMPARE(giftLine.value(QStringLiteral("discountAmount")).toDouble(), 0.0);
        QCOMPARE(voucherLine.value(QStringLiteral("productName")).toString(),
            QStringLiteral("Giảm 20.000 đơn từ 150.000 + Giảm 30.000"));
        QCOMPARE(voucherLine.value(QStringLiteral("amount")).toDouble(), shownVouchers);
        // The totals: 175,000 of goods (the gifts are not sold), 50,000 off, no VAT at the bill's rate 0.
        QCOMPARE(sent.value(QStringLiteral("quantity")).toDouble(), 7.0);
        QCOMPARE(sent.value(QStringLiteral("amount")).toDouble(), 175000.0);
        QCOMPARE(sent.value(QStringLiteral("discountAmount")).toDouble(), 50000.0);
        QCOMPARE(sent.value(QStringLiteral("totalPreTax")).toDouble(), 125000.0);
        QCOMPARE(sent.value(QStringLiteral("vatAmount")).toDouble(), 0.0);
        QCOMPARE(sent.value(QStringLiteral("totalAmount")).toDouble(), 125000.0);
        QCOMPARE(sent.value(QStringLiteral("payment")).toObject().value(QStringLiteral("amount")).toDouble(), 125000.0);

        // The previews follow one another; each is closed, the receipt's last.
        for (int shown = 0; shown < 3; ++shown) {
            PreviewCtrl *preview = shownPreview();
            QVERIFY(preview);
            const bool receipt = preview->type() == 1;
            QVERIFY(closePreview());
            if (receipt)
                break;
        }
        QTRY_VERIFY_WITH_TIMEOUT(sale->listProductOrderModel()->count() == 0 && !sale->isSaving(), 10000);
        QVERIFY(click(QStringLiteral("createOrder_home")));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(bus.openSheetCount(), 0, 5000);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    /// Types a one-time code into the PIN boxes, one key press per digit.
    void typePin(const QString &code)
    {
        QQuickItem *first = findItem(item(QStringLiteral("otpPin")), QStringLiteral("pinBox0"));
        QVERIFY(first);
        first->forceActiveFocus();
        for (const QChar c : code)
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key(Qt::Key_0 + c.digitValue()), QString(c), Qt::NoModifier);
    }

    void aNewOwnerSignsUp()
    {
        Router::instance().offAllNamed(QStringLiteral("/login"));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("loginRegister")), 10000);
        QVERIFY(click(QStringLiteral("loginRegister")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("registerFullName")), 10000);
        QVERIFY(type(QStringLiteral("registerFullName"), QStringLiteral("Nguyễn Thị Lan")));
        QVERIFY(type(QStringLiteral("registerStoreName"), QStringLiteral("Tiệm bánh Hoa Sen")));
        QVERIFY(type(QStringLiteral("registerTaxCode"), QStringLiteral("0312345678")));
        QVERIFY(type(QStringLiteral("registerEmail"), QStringLiteral("lan@hoasen.vn")));
        QVERIFY(type(QStringLiteral("registerPhone"), QStringLiteral("0909123456")));
        QVERIFY(click(QStringLiteral("registerButton")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("otpPin")), 10000);
        typePin(QStringLiteral("246810"));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("registerSuccessLogin")), 10000);
        QVERIFY(click(QStringLiteral("registerSuccessLogin")));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/login"), 10000);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    void ownerResetsThePasswordAndLogsIn()
    {
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("loginForgotPassword")), 10000);
        QVERIFY(click(QStringLiteral("loginForgotPassword")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("forgotPasswordAccount")), 10000);
        QVERIFY(type(QStringLiteral("forgotPasswordAccount"), QStringLiteral("0912345678")));
        QVERIFY(click(QStringLiteral("forgotPasswordContinue")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("otpPin")), 10000);
        typePin(QStringLiteral("246810"));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("setNewPasswordFirst")), 10000);
        QVERIFY(type(QStringLiteral("setNewPasswordFirst"), QStringLiteral("GioBien@2025")));
        QVERIFY(type(QStringLiteral("setNewPasswordSecond"), QStringLiteral("GioBien@2025")));
        QVERIFY(click(QStringLiteral("setNewPasswordUpdate")));
        // The new password works: the owner reaches the store choice with it.
        QTRY_VERIFY_WITH_TIMEOUT(route() == QLatin1String("/select_company")
                || route() == QLatin1String("/page_builder") || route() == QLatin1String("/login"),
            10000);
        if (route() == QLatin1String("/login")) {
            forgetTheRememberedUser();
            QVERIFY(type(QStringLiteral("loginUserName"), QStringLiteral("minhkhoa")));
            QVERIFY(type(QStringLiteral("loginPassword"), QStringLiteral("GioBien@2025")));
            QVERIFY(click(QStringLiteral("loginButton")));
        }
        QTRY_VERIFY_WITH_TIMEOUT(
            route() == QLatin1String("/select_company") || route() == QLatin1String("/page_builder"), 10000);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    // Every tile of the waiter's home either opens its screen or says it is refused.
    void waiterTriesEveryHomeTile()
    {
        Router::instance().offAllNamed(QStringLiteral("/login"));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("loginButton")), 10000);
        forgetTheRememberedUser();
        QVERIFY(type(QStringLiteral("loginUserName"), QStringLiteral("phucvu.giobien")));
        QVERIFY(type(QStringLiteral("loginPassword"), QStringLiteral("PhucVu@2024")));
        QVERIFY(click(QStringLiteral("loginButton")));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("homeTile_0")), 10000);
        auto &bus = UiBus::instance();
        // The device is named already in this store (by the cashier): no sheet.
        QTRY_COMPARE_WITH_TIMEOUT(bus.openSheetCount(), 0, 3000);
        auto *home = Registry::instance().find<HomeCtrl>();
        QVERIFY(home);
        const int tiles = home->property("tiles").value<QAbstractItemModel *>()->rowCount();
        QVERIFY(tiles > 0);
        int refused = 0;
        int opened = 0;
        for (int i = 0; i < tiles; ++i) {
            home->tapTile(i);
            QTest::qWait(50);
            if (bus.topDialog()) {
                QCOMPARE(bus.topDialog()->message, QStringLiteral("Bạn không có quyền truy cập chức năng này"));
                bus.dismissTopDialog();
                ++refused;
            } else if (route() != QLatin1String("/page_builder")) {
                ++opened;
                Router::instance().backUntil(QStringLiteral("/page_builder"));
            }
            QTest::qWait(50);
            QCOMPARE(route(), QStringLiteral("/page_builder"));
        }
        // The waiter has no products, reports or cash book codes.
        QVERIFY(refused >= 3);
        QVERIFY(opened > 0);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    void onAPhoneEverySettingsRowOpensItsPage_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("pageRoute");
        QTest::newRow("e-invoice link") << "configAccount"
                                        << "/configAccount";
        QTest::newRow("password") << "changePassword"
                                  << "/changePassword";
        QTest::newRow("store configuration") << "storeConfig"
                                             << "/storeConfig";
        QTest::newRow("display configuration") << "displaySetting"
                                               << "/displayConfig";
        QTest::newRow("version history") << "history"
                                         << "/historyVersion";
    }

    // On a phone-sized window the same rows open their pages as routes over the frame.
    void onAPhoneEverySettingsRowOpensItsPage()
    {
        QFETCH(QString, row);
        QFETCH(QString, pageRoute);
        if (window->width() != 390) {
            // The owner again, on a phone-sized window.
            Router::instance().offAllNamed(QStringLiteral("/login"));
            QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("loginButton")), 10000);
            forgetTheRememberedUser();
            QVERIFY(type(QStringLiteral("loginUserName"), QStringLiteral("minhkhoa")));
            QVERIFY(type(QStringLiteral("loginPassword"), QStringLiteral("GioBien@2025")));
            QVERIFY(click(QStringLiteral("loginButton")));
            QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("selectCompanyContinue")), 10000);
            Registry::instance().find<SelectCompanyCtrl>()->selectCompany(101);
            QVERIFY(click(QStringLiteral("selectCompanyContinue")));
            QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 10000);
            window->resize(390, 844);
            QTRY_COMPARE(window->width(), 390);
        }
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("frameTab_settings")), 10000);
        QVERIFY(click(QStringLiteral("frameTab_settings")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("settingRow_") + row), 10000);
        QVERIFY(click(QStringLiteral("settingRow_") + row));
        QTRY_COMPARE_WITH_TIMEOUT(route(), pageRoute, 10000);
        QTest::qWait(300);
        QVERIFY(Router::instance().back());
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 5000);
        QTest::qWait(100);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    // The fuel station manages shifts: its home offers to open one, with the opening money.
    void ownerOpensAShiftInTheFuelStation()
    {
        window->resize(1280, 800);
        QTRY_COMPARE(window->width(), 1280);
        // Clicked once the bar has moved to the new window's bottom.
        QTRY_VERIFY(item(QStringLiteral("frameTab_settings"))
            && item(QStringLiteral("frameTab_settings"))->mapToScene(QPointF(0, 0)).y() < window->height());
        QVERIFY(click(QStringLiteral("frameTab_settings")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("settingRow_changeCompany")), 10000);
        QVERIFY(click(QStringLiteral("settingRow_changeCompany")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("selectCompanyContinue")), 10000);
        Registry::instance().find<SelectCompanyCtrl>()->selectCompany(102);
        QVERIFY(click(QStringLiteral("selectCompanyContinue")));
        QTRY_COMPARE_WITH_TIMEOUT(AppBox::comId(), std::optional<qint64>(102), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 10000);
        // No device name here yet: later.
        QTRY_VERIFY_WITH_TIMEOUT(UiBus::instance().openSheetCount() > 0, 10000);
        UiBus::instance().closeTopSheet();
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("homeOpenShiftBanner")), 10000);
        QVERIFY(click(QStringLiteral("homeOpenShiftBanner")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("shiftInputMoneyAmount")), 10000);
        QVERIFY(type(QStringLiteral("shiftInputMoneyAmount"), QStringLiteral("500000")));
        auto *money = Registry::instance().find<ShiftInputMoneyCtrl>();
        QVERIFY(money);
        server.clearRequests();
        QVERIFY(money->confirmFunc());
        QTRY_VERIFY_WITH_TIMEOUT(!server.requestsTo(QStringLiteral("/api/client/page/shift/open")).isEmpty(), 10000);
        const auto opened = server.requestsTo(QStringLiteral("/api/client/page/shift/open")).last().jsonObject();
        QCOMPARE(opened.value(QStringLiteral("money")).toDouble(), 500000.0);
        QCOMPARE(opened.value(QStringLiteral("comId")).toInteger(), 102);
        // The shift is open: the sheet closes and the banner goes.
        QTRY_COMPARE_WITH_TIMEOUT(UiBus::instance().openSheetCount(), 0, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!item(QStringLiteral("homeOpenShiftBanner")), 10000);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    void fuelCashierClosesAnOverdueShift()
    {
        Router::instance().offAllNamed(QStringLiteral("/login"));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("loginButton")), 10000);
        forgetTheRememberedUser();
        UiBus::instance().clearHistory();
        QVERIFY(type(QStringLiteral("loginUserName"), QStringLiteral("thungan.baichay")));
        QVERIFY(type(QStringLiteral("loginPassword"), QStringLiteral("BaiChay@2024")));
        QVERIFY(click(QStringLiteral("loginButton")));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 10000);
        // Shift 2 has been open since yesterday morning: the home says so and offers to close it.
        auto &bus = UiBus::instance();
        QTRY_VERIFY_WITH_TIMEOUT(
            bus.topDialog() && bus.topDialog()->message == QLatin1String("shift_longShiftWarningMessage"), 10000);
        const int sheetsBefore = bus.openSheetCount();
        bus.pressDialogButton(bus.topDialogId(), QStringLiteral("confirm"));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("shiftInputMoneyAmount")), 10000);
        QVERIFY(type(QStringLiteral("shiftInputMoneyAmount"), QStringLiteral("1500000")));
        auto *money = Registry::instance().find<ShiftInputMoneyCtrl>();
        QVERIFY(money);
        server.clearRequests();
        QVERIFY(money->confirmFunc());
        QTRY_VERIFY_WITH_TIMEOUT(!server.requestsTo(QStringLiteral("/api/client/page/shift/close")).isEmpty(), 10000);
        const auto closed = server.requestsTo(QStringLiteral("/api/client/page/shift/close")).last().jsonObject();
        QCOMPARE(closed.value(QStringLiteral("id")).toInteger(), 2);
        QCOMPARE(closed.value(QStringLiteral("money")).toDouble(), 1500000.0);
        QTRY_COMPARE_WITH_TIMEOUT(bus.openSheetCount(), sheetsBefore, 10000);
        QTest::qWait(300);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    // The fuel cashier sells fuel by money: the pump's fuel tapped, the fuel panel's 200 000, then
    // "Thanh toán" stores the bill at once, paid in cash, without a payment sheet.
    void fuelCashierSellsByMoney()
    {
        server.clearRequests();
        // The device has no name in this store yet: the home's sheet asks; later.
        while (UiBus::instance().openSheetCount() > 0)
            UiBus::instance().closeTopSheet();
        CreateOrderCtrl *sale = openCreateOrder();
        QVERIFY(sale);
        QVERIFY(sale->isGas());
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("createOrder_tile_1")), 5000);
        QVERIFY(click(QStringLiteral("createOrder_tile_1_tap")));
        auto *ctrl = static_cast<CreateOrderCtrlImp *>(sale);
        QTRY_VERIFY_WITH_TIMEOUT(ctrl->table().product, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("sellTypeGas_suggestion_4")), 5000);
        QVERIFY(click(QStringLiteral("sellTypeGas_suggestion_4")));
        QTRY_COMPARE_WITH_TIMEOUT(sale->totalAmount(), 200000.0, 5000);
        const double total = sale->totalAmount();
        QVERIFY(total > 0);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("multiButton_main_button")), 5000);
        QVERIFY(click(QStringLiteral("multiButton_main_button")));
        QTRY_COMPARE_WITH_TIMEOUT(server.requestsTo(QStringLiteral("/api/client/page/bill/create")).size(), 1, 10000);
        const QJsonObject bill = server.requestsTo(QStringLiteral("/api/client/page/bill/create")).last().jsonObject();
        QCOMPARE(bill.value(QStringLiteral("deliveryType")).toInt(), 2);
        QCOMPARE(bill.value(QStringLiteral("vatRate")).toInt(), 10);
        const QJsonObject payment = bill.value(QStringLiteral("payment")).toObject();
        QCOMPARE(payment.value(QStringLiteral("paymentMethod")).toString(), QStringLiteral("Tiền mặt"));
        QCOMPARE(payment.value(QStringLiteral("amount")).toDouble(), total);
        QCOMPARE(payment.value(QStringLiteral("debt")).toDouble(), 0.0);
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(sale->listProductOrderModel()->count() == 0 && !sale->isSaving(), 10000);
        QCOMPARE(server.bills(102).last().value(QStringLiteral("totalAmount")).toDouble(), total);
        Router::instance().backUntil(QStringLiteral("/page_builder"));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 10000);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    // The fuel cashier of pump 9002 picks the second hose, sells 10 litres, then 100 000 by money
    // paid by transfer; the stand-in keeps each bill with the fuel panel's figures.
    void fuelCashierSellsByLitreAndByMoneyOnAHose()
    {
        server.clearRequests();
        while (UiBus::instance().openSheetCount() > 0)
            UiBus::instance().closeTopSheet();
        CreateOrderCtrl *sale = openCreateOrder();
        QVERIFY(sale);
        QTRY_COMPARE_WITH_TIMEOUT(sale->listTableModel()->rowCount(), 4, 5000);
        // The hose picker from the pump line: the second hose.
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("createOrder_pump")), 5000);
        QVERIFY(click(QStringLiteral("createOrder_pump")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("switchFaucet_row_1")), 5000);
        QVERIFY(click(QStringLiteral("switchFaucet_row_1")));
        QTRY_COMPARE_WITH_TIMEOUT(sale->tableMap().value(QStringLiteral("id")).toLongLong(), 9102, 5000);
        const int billsBefore = int(server.bills(102).size());

        // 10 litres of the hose's 22 380 fuel: 223 800 before tax, 22 380 VAT, 246 180.
        QVERIFY(click(QStringLiteral("sellTypeGas_mode_1")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("sellTypeGas_suggestion_2")), 5000);
        QVERIFY(click(QStringLiteral("sellTypeGas_suggestion_2")));
        QTRY_COMPARE_WITH_TIMEOUT(sale->totalAmount(), 246180.0, 5000);
        QVERIFY(click(QStringLiteral("multiButton_main_button")));
        QTRY_COMPARE_WITH_TIMEOUT(server.bills(102).size(), billsBefore + 1, 10000);
        const QJsonObject byLitre = server.bills(102).last();
        QCOMPARE(byLitre.value(QStringLiteral("totalAmount")).toDouble(), 246180.0);
        QCOMPARE(byLitre.value(QStringLiteral("totalPreTax")).toDouble(), 223800.0);
        QCOMPARE(byLitre.value(QStringLiteral("vatAmount")).toDouble(), 22380.0);
        const QJsonObject litreLine = byLitre.value(QStringLiteral("products")).toArray().first().toObject();
        QCOMPARE(litreLine.value(QStringLiteral("productProductUnitId")).toInteger(), 621);
        QCOMPARE(litreLine.value(QStringLiteral("quantity")).toDouble(), 10.0);
        QTRY_VERIFY_WITH_TIMEOUT(sale->listProductOrderModel()->count() == 0 && !sale->isSaving(), 10000);

        // 100 000 by money on the same hose, paid by transfer: 90 909 before tax, 9 091 VAT.
        QVERIFY(click(QStringLiteral("sellTypeGas_mode_0")));
        QVERIFY(click(QStringLiteral("sellTypeGas_suggestion_2")));
        QTRY_COMPARE_WITH_TIMEOUT(sale->totalAmount(), 100000.0, 5000);
        QVERIFY(click(QStringLiteral("gasPayment_method_1")));
        QVERIFY(click(QStringLiteral("multiButton_main_button")));
        QTRY_COMPARE_WITH_TIMEOUT(server.bills(102).size(), billsBefore + 2, 10000);
        const QJsonObject byMoney = server.bills(102).last();
        QCOMPARE(byMoney.value(QStringLiteral("totalAmount")).toDouble(), 100000.0);
        QCOMPARE(byMoney.value(QStringLiteral("totalPreTax")).toDouble(), 90909.0);
        QCOMPARE(byMoney.value(QStringLiteral("vatAmount")).toDouble(), 9091.0);
        const QJsonObject moneyLine = byMoney.value(QStringLiteral("products")).toArray().first().toObject();
        QCOMPARE(moneyLine.value(QStringLiteral("productProductUnitId")).toInteger(), 621);
        const QJsonObject paid = server.requestsTo(QStringLiteral("/api/client/page/bill/create"))
                                     .last()
                                     .jsonObject()
                                     .value(QStringLiteral("payment"))
                                     .toObject();
        QCOMPARE(paid.value(QStringLiteral("paymentMethod")).toString(), QStringLiteral("Chuyển khoản"));
        QCOMPARE(paid.value(QStringLiteral("amount")).toDouble(), 100000.0);
        QTRY_VERIFY_WITH_TIMEOUT(sale->listProductOrderModel()->count() == 0 && !sale->isSaving(), 10000);
        Router::instance().backUntil(QStringLiteral("/page_builder"));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 10000);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    // The network goes: the banner says so and what needs the back-end says it cannot; it comes
    // back: the banner says connected again.
    void theNetworkGoesAndComesBack()
    {
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("frameTab_home")), 10000);
        QVERIFY(click(QStringLiteral("frameTab_home")));
        network->set(ConnectivityKind::None);
        QTRY_VERIFY_WITH_TIMEOUT(AppConfig::instance().isOffline(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("noInternetBanner_text")), 5000);
        const QString offline = item(QStringLiteral("noInternetBanner_text"))->property("text").toString();
        auto &bus = UiBus::instance();
        auto *home = Registry::instance().find<HomeCtrl>();
        QVERIFY(home);
        const int dialogs = bus.openDialogCount();
        const int sheets = bus.openSheetCount();
        home->tapInvoice();
        QTRY_VERIFY_WITH_TIMEOUT(bus.openDialogCount() > dialogs || bus.openSheetCount() > sheets, 5000);
        QCOMPARE(route(), QStringLiteral("/page_builder"));
        if (bus.openDialogCount() > dialogs)
            bus.dismissTopDialog();
        else
            bus.closeTopSheet();
        network->set(ConnectivityKind::Wifi);
        QTRY_VERIFY_WITH_TIMEOUT(!AppConfig::instance().isOffline(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("noInternetBanner_text"))
                && item(QStringLiteral("noInternetBanner_text"))->property("text").toString() != offline,
            5000);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    // The hidden log viewer opens with its code on the clipboard and a double tap on the version
    // line; what it holds has every secret masked.
    void logViewerShowsOnlyMaskedExchanges()
    {
        QGuiApplication::clipboard()->setText(AppSettings::instance().text(QStringLiteral("tools/logViewerCode")));
        while (UiBus::instance().openSheetCount() > 0)
            UiBus::instance().closeTopSheet();
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("frameTab_settings")), 10000);
        QVERIFY(click(QStringLiteral("frameTab_settings")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("settingRow_version_area")), 10000);
        QQuickItem *version = item(QStringLiteral("settingRow_version_area"));
        const QPoint centre = version->mapToScene(QPointF(version->width() / 2, version->height() / 2)).toPoint();
        QTest::mouseDClick(window, Qt::LeftButton, {}, centre);
        QTRY_COMPARE_WITH_TIMEOUT(route(), RoutePageDioLog::listRoute, 5000);

        const LogPoolManager *pool = LogPoolManager::getInstance();
        QVERIFY(pool->size() > 0);
        const QStringList secrets{QStringLiteral("BaiChay@2024"), QStringLiteral("GioBien@2025"),
            QStringLiteral("Kant@907"), QStringLiteral("CaPhe@2025"), QStringLiteral("HoaDon@2024"),
            QStringLiteral("PhucVu@2024"), QStringLiteral("246810"), AppBox::token()};
        int authorised = 0;
        bool sawLogin = false;
        for (const QString &key : pool->keys()) {
            const auto e = pool->entry(key);
            sawLogin = sawLogin || e->reqOptions.url.contains(QLatin1String("/authenticate"));
            QString text = e->reqOptions.url
                + QString::fromUtf8(
                    QJsonDocument::fromVariant(QVariantMap{{QStringLiteral("params"), e->reqOptions.params},
                                                   {QStringLiteral("data"), e->reqOptions.data},
                                                   {QStringLiteral("headers"), e->reqOptions.headers}})
                        .toJson());
            if (e->resOptions)
                text += QString::fromUtf8(
                    QJsonDocument::fromVariant(QVariantMap{{QStringLiteral("data"), e->resOptions->data},
                                                   {QStringLiteral("headers"), e->resOptions->headers}})
                        .toJson());
            for (const QString &secret : secrets)
                QVERIFY2(secret.isEmpty() || !text.contains(secret),
                    qPrintable(e->reqOptions.url + QStringLiteral(": ") + secret));
            const QString auth = e->reqOptions.headers.value(QStringLiteral("Authorization")).toString();
            // A token keeps its scheme; the bare "Bearer" of a request without one is masked whole.
            QVERIFY2(auth.isEmpty() || auth == QLatin1String("Bearer ***") || auth == QLatin1String("***"),
                qPrintable(auth));
            authorised += auth == QLatin1String("Bearer ***") ? 1 : 0;
        }
        QVERIFY(authorised > 0);
        QVERIFY(sawLogin); // the fuel cashier's login, password and token included
        QVERIFY(Router::instance().back());
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    // The hidden environment selector: its code on the clipboard and seven taps on the login
    // logo; choosing another back-end logs out and the next login goes there.
    void theEnvironmentSelectorSwitchesTheBackEnd()
    {
        AppSettings::instance().setOverride(QStringLiteral("backend/test"), server.baseUrl());
        ConfigAccount::funcLogout();
        UiBus::instance().pressDialogButton(UiBus::instance().topDialogId(), QStringLiteral("confirm"));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("loginLogoTaps")), 10000);
        QGuiApplication::clipboard()->setText(AppSettings::instance().text(QStringLiteral("tools/environmentCode")));
        for (int i = 0; i < 7; ++i)
            QVERIFY(click(QStringLiteral("loginLogoTaps")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("envSwitcher_Test")), 5000);
        QVERIFY(click(QStringLiteral("envSwitcher_Test")));
        QTRY_COMPARE_WITH_TIMEOUT(EnvSwitcher::currentEnv(), QStringLiteral("Test"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(UiBus::instance().openSheetCount(), 0, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/login"), 5000);
        forgetTheRememberedUser();
        server.clearRequests();
        QVERIFY(type(QStringLiteral("loginUserName"), QStringLiteral("thungan.baichay")));
        QVERIFY(type(QStringLiteral("loginPassword"), QStringLiteral("BaiChay@2024")));
        QVERIFY(click(QStringLiteral("loginButton")));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 10000);
        QVERIFY(!server.requestsTo(QStringLiteral("/api/client/common/authenticate")).isEmpty());
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    // A wrong password is said on the login page, in Vietnamese, and nothing else happens.
    void aWrongPasswordIsSaid()
    {
        ConfigAccount::funcLogout();
        UiBus::instance().pressDialogButton(UiBus::instance().topDialogId(), QStringLiteral("confirm"));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("loginButton")), 10000);
        forgetTheRememberedUser();
        UiBus::instance().clearHistory();
        QVERIFY(type(QStringLiteral("loginUserName"), QStringLiteral("minhkhoa")));
        QVERIFY(type(QStringLiteral("loginPassword"), QStringLiteral("SaiMatKhau@1")));
        QVERIFY(click(QStringLiteral("loginButton")));
        auto *login = Registry::instance().find<LoginCtrl>();
        QVERIFY(login);
        auto said = [&] {
            QString text = login->property("passwordError").toString() + login->property("userNameError").toString();
            for (const auto &shown : UiBus::instance().history())
                text += Tr::instance().t(shown.text);
            return text;
        };
        QTRY_VERIFY_WITH_TIMEOUT(!said().isEmpty(), 10000);
        const QString text = said();
        QVERIFY2(text.contains(QStringLiteral("mật khẩu không đúng")), qPrintable(text));
        QVERIFY2(
            !text.contains(QLatin1Char('_')) && !text.contains(QLatin1String("BAD_CREDENTIALS")), qPrintable(text));
        QCOMPARE(route(), QStringLiteral("/login"));
        QVERIFY(AppBox::token().isEmpty());
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    // GIVEN a cashier logged in online, whose create-order screen pulled the offline copy
    // WHEN the network goes and two bills are sold on the screen (one sent to the kitchen, one
    // paid), then the application is restarted
    // THEN both wait to be sent as "DH1" and "DH2" with their lines and payments, the next one is
    // "DH3", and nothing reached the back-end meanwhile
    void cashierSellsOfflineAndTheBillsOutliveARestart()
    {
        auto &bus = UiBus::instance();
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("loginButton")), 10000);
        // What the last login said is read and closed.
        while (bus.topDialog())
            bus.dismissTopDialog();
        forgetTheRememberedUser();
        // The form may still hold what was typed last.
        QVERIFY(clearField(QStringLiteral("loginUserName")));
        QVERIFY(clearField(QStringLiteral("loginPassword")));
        QVERIFY(type(QStringLiteral("loginUserName"), QStringLiteral("thungan.giobien")));
        QVERIFY(type(QStringLiteral("loginPassword"), QStringLiteral("CaPhe@2025")));
        QVERIFY(click(QStringLiteral("loginButton")));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 10000);
        while (bus.openSheetCount() > 0)
            bus.closeTopSheet();

        // Online, the create-order screen keeps the offline copy up to date.
        const std::shared_ptr<BoxDataHiveImp> hive = offlineStore();
        QVERIFY(hive);
        QVERIFY(openCreateOrder());
        QTRY_VERIFY_WITH_TIMEOUT(Registry::instance().find<GetDataCtrl>(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!Registry::instance().find<GetDataCtrl>()->isPulling()
                && hive->productBox()->length() > 0 && hive->productGroupBox()->length() > 0
                && hive->customerBox()->length() > 0,
            10000);
        QVERIFY(click(QStringLiteral("createOrder_home")));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 10000);

        // The network goes.
        network->set(ConnectivityKind::None);
        QTRY_VERIFY_WITH_TIMEOUT(AppConfig::instance().isOffline(), 5000);
        const qsizetype billsBefore = server.bills(101).size();
        server.clearRequests();

        // The first bill: two products, sent to the kitchen ("Thông báo").
        // Offline the home's "Tạo đơn" says there is no network and offers selling anyway.
        TapGuard::shared().reset();
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("homeCreateOrder")), 10000);
        QVERIFY(click(QStringLiteral("homeCreateOrder")));
        QTRY_VERIFY_WITH_TIMEOUT(bus.topDialog() && bus.topDialog()->kind == QLatin1String("noInternet"), 5000);
        bus.pressDialogButton(bus.topDialogId(), QStringLiteral("createOrder"));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/createorder"), 10000);
        CreateOrderCtrl *sale = Registry::instance().find<CreateOrderCtrl>();
        QVERIFY(sale);
        QTRY_VERIFY_WITH_TIMEOUT(!sale->isLoading() && sale->listProductModel()->count() > 1, 10000);
        QVERIFY(sale->isOffline());
        OrderLineListModel *grid = sale->listProductModel();
        for (int row = 0; row < grid->count(); ++row)
            QVERIFY(!grid->lineAt(row)->isAddProduct); // no "Thêm sản phẩm" offline
        QStringList firstNames;
        for (int row = 0; row < grid->count() && firstNames.size() < 2; ++row) {
            if (grid->lineAt(row)->haveTopping)
                continue;
            firstNames << grid->lineAt(row)->productName;
            QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("createOrder_tile_%1").arg(row)), 5000);
            QVERIFY(click(QStringLiteral("createOrder_tile_%1_tap").arg(row)));
            QTRY_COMPARE_WITH_TIMEOUT(sale->listProductOrderModel()->count(), firstNames.size(), 5000);
        }
        QCOMPARE(firstNames.size(), 2);
        const double firstTotal = sale->totalAmount();
        QVERIFY(firstTotal > 0);
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("multiButton_main_button")));
        QTRY_VERIFY_WITH_TIMEOUT(hive->orderBox()->length() == 1, 10000);
        // A kitchen ticket's preview may follow: the cashier closes it.
        if (QTest::qWaitFor([this] { return item(QStringLiteral("previewSheet")) != nullptr; }, 2000))
            QVERIFY(closePreview());
        QTRY_VERIFY_WITH_TIMEOUT(sale->listProductOrderModel()->count() == 0 && !sale->isSaving(), 10000);

        // The second bill: one product, paid in cash through the menu.
        QTRY_VERIFY_WITH_TIMEOUT(grid->count() > 0, 10000);
        int row = 0;
        while (row < grid->count() && grid->lineAt(row)->haveTopping)
            ++row;
        QVERIFY(row < grid->count());
        const QString secondName = grid->lineAt(row)->productName;
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("createOrder_tile_%1").arg(row)), 5000);
        QVERIFY(click(QStringLiteral("createOrder_tile_%1_tap").arg(row)));
        QTRY_COMPARE_WITH_TIMEOUT(sale->listProductOrderModel()->count(), 1, 5000);
        const double secondTotal = sale->totalAmount();
        QVERIFY(payInCashFromTheMenu());
        QTRY_VERIFY_WITH_TIMEOUT(hive->orderBox()->length() == 2, 10000);
        // The receipt's preview may follow: closed unprinted.
        for (int shown = 0; shown < 3; ++shown) {
            if (!QTest::qWaitFor([this] { return item(QStringLiteral("previewSheet")) != nullptr; }, 2000))
                break;
            QVERIFY(closePreview());
        }
        QTRY_VERIFY_WITH_TIMEOUT(sale->listProductOrderModel()->count() == 0 && !sale->isSaving(), 10000);
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("createOrder_home")));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 10000);

        // Nothing reached the back-end while offline.
        QCOMPARE(server.bills(101).size(), billsBefore);
        QVERIFY(server.requestsTo(QStringLiteral("/api/client/page/bill/create")).isEmpty());
        QVERIFY(server.requestsTo(QStringLiteral("/api/client/page/product/get-with-paging")).isEmpty());
        for (const backend::RecordedRequest &r : server.requests())
            QVERIFY2(r.method == "GET", qPrintable(r.path)); // nothing was written to the back-end

        // The application is restarted, still without a network.
        QVERIFY(restartTheApplication());
        QVERIFY(AppConfig::instance().isOffline());
        const std::shared_ptr<BoxDataHiveImp> reopened = offlineStore();
        QVERIFY(reopened);
        QVERIFY(reopened->orderBox() && reopened->orderBox()->isOpen());
        QList<std::shared_ptr<OrderModelOffline>> bills;
        for (const QVariant &v : reopened->orderBox()->values())
            bills << v.value<std::shared_ptr<OrderModelOffline>>();
        std::sort(bills.begin(), bills.end(), [](const auto &a, const auto &b) { return a->code2 < b->code2; });
        QCOMPARE(bills.size(), 2);
        QCOMPARE(bills.at(0)->code2, QStringLiteral("DH1"));
        QCOMPARE(bills.at(1)->code2, QStringLiteral("DH2"));
        const QList<double> totals{bills.at(0)->totalAmount, bills.at(1)->totalAmount};
        QCOMPARE(totals, QList<double>({firstTotal, secondTotal}));
        const QList<qint64> statuses{bills.at(0)->status, bills.at(1)->status};
        QCOMPARE(statuses, QList<qint64>({0, 1})); // sent to the kitchen, paid
        const QList<QStringList> names{firstNames, {secondName}};
        for (int i = 0; i < 2; ++i) {
            const auto &bill = bills.at(i);
            QVERIFY(bill->id);
            QCOMPARE(bill->active, qint64(1)); // waiting to be sent
            QCOMPARE(bill->comId, qint64(101));
            QStringList lineNames;
            for (const auto &line : ofBill<OrderProductOffline>(reopened->orderProductBox(), *bill->id))
                lineNames << line->productName;
            lineNames.sort();
            QStringList wanted = names.at(i);
            wanted.sort();
            QCOMPARE(lineNames, wanted);
            const auto payments = ofBill<PaymentOffline>(reopened->orderPaymentBox(), *bill->id);
            QCOMPARE(payments.size(), 1);
            QCOMPARE(payments.first()->totalBill, bill->totalAmount);
        }
        const auto paid = ofBill<PaymentOffline>(reopened->orderPaymentBox(), *bills.at(1)->id);
        QCOMPARE(paid.first()->paymentMethod, std::optional<QString>(QStringLiteral("Tiền mặt")));
        QCOMPARE(paid.first()->amount, secondTotal);

        // The next offline bill of the restarted application goes on from there: "DH3".
        while (bus.openSheetCount() > 0)
            bus.closeTopSheet();
        TapGuard::shared().reset();
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("homeCreateOrder")), 10000);
        QVERIFY(click(QStringLiteral("homeCreateOrder")));
        QTRY_VERIFY_WITH_TIMEOUT(bus.topDialog() && bus.topDialog()->kind == QLatin1String("noInternet"), 5000);
        bus.pressDialogButton(bus.topDialogId(), QStringLiteral("createOrder"));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/createorder"), 10000);
        sale = Registry::instance().find<CreateOrderCtrl>();
        QVERIFY(sale);
        QTRY_VERIFY_WITH_TIMEOUT(!sale->isLoading() && sale->listProductModel()->count() > 1, 10000);
        grid = sale->listProductModel();
        row = 0;
        while (row < grid->count() && grid->lineAt(row)->haveTopping)
            ++row;
        QVERIFY(row < grid->count());
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("createOrder_tile_%1").arg(row)), 5000);
        QVERIFY(click(QStringLiteral("createOrder_tile_%1_tap").arg(row)));
        QTRY_COMPARE_WITH_TIMEOUT(sale->listProductOrderModel()->count(), 1, 5000);
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("multiButton_main_button")));
        QTRY_VERIFY_WITH_TIMEOUT(reopened->orderBox()->length() == 3, 10000);
        if (QTest::qWaitFor([this] { return item(QStringLiteral("previewSheet")) != nullptr; }, 2000))
            QVERIFY(closePreview());
        QTRY_VERIFY_WITH_TIMEOUT(sale->listProductOrderModel()->count() == 0 && !sale->isSaving(), 10000);
        QStringList numbers;
        for (const QVariant &v : reopened->orderBox()->values())
            numbers << v.value<std::shared_ptr<OrderModelOffline>>()->code2;
        numbers.sort();
        QCOMPARE(numbers, (QStringList{"DH1", "DH2", "DH3"}));
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("createOrder_home")));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 10000);
        QCOMPARE(server.bills(101).size(), billsBefore);
        QVERIFY(server.requestsTo(QStringLiteral("/api/client/page/product/get-with-paging")).isEmpty());
        for (const backend::RecordedRequest &r : server.requests())
            QVERIFY2(r.method == "GET", qPrintable(r.path));

        network->set(ConnectivityKind::Wifi);
        QTRY_VERIFY_WITH_TIMEOUT(!AppConfig::instance().isOffline(), 5000);

        // Back online, the bills tab says three bills wait; its "Đồng bộ tất cả" sends each of them
        // once and the list then shows them with the codes the back-end gave them.
        while (bus.openSheetCount() > 0)
            bus.closeTopSheet();
        TapGuard::shared().reset();
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("frameTab_bill")), 10000);
        QVERIFY(click(QStringLiteral("frameTab_bill")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("orderOfflineBanner_title"))
                && item(QStringLiteral("orderOfflineBanner_title"))->isVisible(),
            10000);
        QCOMPARE(item(QStringLiteral("orderOfflineBanner_title"))->property("text").toString(),
            QStringLiteral("Bạn có 3 đơn hàng chưa đồng bộ"));
        // The connection's "back online" line stands over the top of the page for a moment.
        QTRY_VERIFY_WITH_TIMEOUT(!ConnectionBanner::instance().shown(), 10000);
        QVERIFY2(bus.openDialogCount() == 0, qPrintable(bus.topDialog() ? bus.topDialog()->message : QString()));
        QVERIFY(click(QStringLiteral("orderOfflineBanner_toggle_tap")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("orderOfflineBanner_actions"))
                && item(QStringLiteral("orderOfflineBanner_actions"))->isVisible(),
            5000);
        const QString syncPath = QStringLiteral("/api/client/page/offline-bill/sync");
        QVERIFY(clickItem(
            findItem(item(QStringLiteral("orderOfflineBanner_actions")), QStringLiteral("backConfirmButton_apply"))));
        QTRY_COMPARE_WITH_TIMEOUT(server.requestsTo(syncPath).size(), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(server.bills(101).size(), billsBefore + 3, 10000);
        QStringList sent;
        for (const QJsonObject &b : server.bills(101)) {
            const QString code2 = b.value(QLatin1String("code2")).toString();
            if (!code2.isEmpty())
                sent << code2;
        }
        sent.sort();
        QCOMPARE(sent, (QStringList{"DH1", "DH2", "DH3"}));
        // The box is read again each time: a state change replaces its record with a new one.
        const auto allSent = [&] {
            const QVariantList values = reopened->orderBox()->values();
            return std::all_of(values.cbegin(), values.cend(),
                [](const QVariant &v) { return v.value<std::shared_ptr<OrderModelOffline>>()->active == 0; });
        };
        QTRY_VERIFY_WITH_TIMEOUT(allSent(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!item(QStringLiteral("orderOfflineBanner_title"))
                || !item(QStringLiteral("orderOfflineBanner_title"))->isVisible(),
            10000);
        // The list: the three bills of the back-end, under the codes it gave them.
        QStringList listed;
        auto *list = Registry::instance().find<OrderViewCtrl>();
        QVERIFY(list);
        QTRY_VERIFY_WITH_TIMEOUT(list->items().count() >= 3, 10000);
        for (const QJsonObject &b : server.bills(101)) {
            if (b.value(QLatin1String("code2")).toString().isEmpty())
                continue;
            const QString code = b.value(QLatin1String("code")).toString();
            QVERIFY(!code.isEmpty());
            const auto listedAsSent = [list, &code] {
                const auto &rows = list->items().items();
                return std::any_of(rows.begin(), rows.end(), [&code](const OrderResponse &r) {
                    return r.code == code && r.active == OrderResponse::FromBackEnd;
                });
            };
            const auto codesListed = [list] {
                QStringList codes;
                for (const OrderResponse &r : list->items().items())
                    codes << r.code + QLatin1Char('/') + QString::number(r.active);
                return codes.join(QLatin1Char(' '));
            };
            QTRY_VERIFY2_WITH_TIMEOUT(listedAsSent(), qPrintable(code + QStringLiteral(" in ") + codesListed()), 10000);
        }
        QVERIFY(server.requestsTo(syncPath).size() == 1);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }
    // GIVEN the café's owner, whose store sells with VAT invoices
    // WHEN the store configuration is switched to the sales invoice (its sales-invoice pattern)
    // with the tax reduction and saved, then four Americanos (4 × 35,000 ₫) are sold, the footer's
    // tax-reduction line is tapped, 5 % is chosen and accepted, and the bill is paid in cash
    // THEN the footer reads "Giảm trừ thuế (5%)" and 1,400 ₫ off (20 % of 5 % of 140,000 ₫), the
    // total is 138,600 ₫, and the stand-in's bill carries the reduction and that total; the
    // configuration is then put back as it was.
    void ownerSellsWithTheTaxReduction()
    {
        auto &bus = UiBus::instance();
        backend::DemoCompany *cafe = server.store().company(101);
        QVERIFY(cafe);
        const QJsonObject configBefore = cafe->config;
        // Should the road stop half-way, the stand-in keeps the store as it was for what follows.
        const auto restore = qScopeGuard([cafe, configBefore] { cafe->config = configBefore; });
        const auto configKey = [cafe](const char *key) { return cafe->config.value(QLatin1String(key)); };
        window->resize(1280, 800);
        QTRY_COMPARE(window->width(), 1280);

        // The owner logs in to the café (the road before left its cashier in).
        while (bus.openSheetCount() > 0)
            bus.closeTopSheet();
        if (route() != QLatin1String("/login")) {
            ConfigAccount::funcLogout();
            QTRY_VERIFY_WITH_TIMEOUT(bus.topDialog(), 5000);
            bus.pressDialogButton(bus.topDialogId(), QStringLiteral("confirm"));
        }
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("loginButton")), 10000);
        while (bus.topDialog())
            bus.dismissTopDialog();
        forgetTheRememberedUser();
        QVERIFY(clearField(QStringLiteral("loginUserName")));
        QVERIFY(clearField(QStringLiteral("loginPassword")));
        QVERIFY(type(QStringLiteral("loginUserName"), QStringLiteral("minhkhoa")));
        QVERIFY(type(QStringLiteral("loginPassword"), QStringLiteral("GioBien@2025")));
        QVERIFY(click(QStringLiteral("loginButton")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("selectCompanyContinue")), 10000);
        auto *choice = Registry::instance().find<SelectCompanyCtrl>();
        QVERIFY(choice);
        choice->selectCompany(101);
        QVERIFY(click(QStringLiteral("selectCompanyContinue")));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(AppBox::comId(), std::optional<qint64>(101), 10000);
        QTest::qWait(300);
        while (bus.openSheetCount() > 0)
            bus.closeTopSheet();
        const std::shared_ptr<LastCompany> session = AppInfor::instance().lastCompany();
        QVERIFY(session);
        QCOMPARE(session->invoiceType, std::optional<int>(1));

        // The store configuration: the sales-invoice pattern fixes the sales invoice, which
        // offers the tax reduction; it is turned on, for the whole bill.
        ConfigCtl *config = openStoreConfiguration();
        QVERIFY(config);
        const QString invSale = Tr::instance().t(QStringLiteral("config_invSale"));
        const QString invVat = Tr::instance().t(QStringLiteral("config_invVAT"));
        QCOMPARE(item(QStringLiteral("configRow_invoiceType_value"))->property("text").toString(), invVat);
        QVERIFY(chooseInConfigSheet(QStringLiteral("configRow_pattern_tap"), QStringLiteral("patternPage_tap_1")));
        QTRY_COMPARE_WITH_TIMEOUT(config->property("config").toMap().value(QStringLiteral("invoicePattern")).toString(),
            QStringLiteral("2C24MGB"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(
            item(QStringLiteral("configRow_invoiceType_value"))->property("text").toString(), invSale, 5000);
        if (!config->property("isExpandSelling").toBool())
            QVERIFY(click(QStringLiteral("configRow_selling_tap")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("configRow_discountVat")), 5000);
        QVERIFY(chooseInConfigSheet(
            QStringLiteral("configRow_discountVat_tap"), QStringLiteral("configPickerSheet_choice_1")));
        QTRY_COMPARE_WITH_TIMEOUT(item(QStringLiteral("configRow_discountVat_value"))->property("text").toString(),
            Tr::instance().t(QStringLiteral("config_reduce")), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("configRow_taxReductionType")), 5000);
        QCOMPARE(item(QStringLiteral("configRow_taxReductionType_value"))->property("text").toString(),
            Tr::instance().t(QStringLiteral("config_general")));

        // Saved: the stand-in stores it and says so, and the session's store record follows.
        server.clearRequests();
        bus.clearHistory();
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("configSave")));
        const QString updatePath = QStringLiteral("/api/client/page/config/update-invoice-config");
        QTRY_COMPARE_WITH_TIMEOUT(server.requestsTo(updatePath).size(), 1, 10000);
        const QJsonObject sent = server.requestsTo(updatePath).last().jsonObject();
        QCOMPARE(sent.value(QStringLiteral("comId")).toInteger(), 101);
        QCOMPARE(sent.value(QStringLiteral("invoiceType")).toInt(-1), 0);
        QCOMPARE(sent.value(QStringLiteral("invoicePattern")).toString(), QStringLiteral("2C24MGB"));
        QCOMPARE(sent.value(QStringLiteral("discountVat")).toInt(-1), 1);
        QCOMPARE(sent.value(QStringLiteral("taxReductionType")).toInt(-1), 0);
        const auto saidSaved = [&bus] {
            return std::any_of(bus.history().cbegin(), bus.history().cend(), [](const UiBus::Shown &shown) {
                return shown.kind == QLatin1String("snackbar") && shown.text == QLatin1String("config_configSuccess");
            });
        };
        QTRY_VERIFY_WITH_TIMEOUT(saidSaved(), 10000);
        QCOMPARE(configKey("invoiceType").toInt(-1), 0);
        QCOMPARE(configKey("invoicePattern").toString(), QStringLiteral("2C24MGB"));
        QCOMPARE(configKey("discountVat").toInt(-1), 1);
        {
            // What the stand-in answers for the store from now on.
            StoreConfigRepository configs(nullptr);
            const auto answer = QCoro::waitFor(configs.getConfigStore(101));
            QVERIFY(answer && answer->status && answer->data);
            QCOMPARE(answer->data->invoiceType, 0);
            QCOMPARE(answer->data->discountVat, 1);
            QCOMPARE(answer->data->invoicePattern, QStringLiteral("2C24MGB"));
        }
        QVERIFY(AppInfor::instance().lastCompany() == session);
        QCOMPARE(session->invoiceType, std::optional<int>(0));
        QCOMPARE(session->discountVat, std::optional<int>(1));
        QCOMPARE(session->taxReductionType, std::optional<int>(0));
        QCOMPARE(session->invoicePattern, std::optional<QString>(QStringLiteral("2C24MGB")));
        QCOMPARE(route(), QStringLiteral("/page_builder"));

        // "Tạo đơn", with no new login: the footer has the tax-reduction line.
        QVERIFY(click(QStringLiteral("frameTab_home")));
        CreateOrderCtrl *sale = openCreateOrder();
        QVERIFY(sale);
        QVERIFY(sale->isTaxReduction());
        QVERIFY(!sale->isTaxReductionProduct());
        const QString americano = QStringLiteral("Americano");
        QQuickItem *search = item(QStringLiteral("createOrder_searchWide_input_field"));
        QVERIFY(search);
        search->forceActiveFocus();
        for (const QChar c : americano)
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(c), Qt::NoModifier);
        OrderLineListModel *grid = sale->listProductModel();
        QTRY_VERIFY_WITH_TIMEOUT(grid->count() > 1 && grid->lineAt(1)->productName == americano, 10000);
        QCOMPARE(grid->lineAt(1)->salePrice, 35000.0);
        QVERIFY(!grid->lineAt(1)->haveTopping);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("createOrder_tile_1")), 5000);
        QVERIFY(settles(item(QStringLiteral("createOrder_tile_1"))));
        OrderLineListModel *cart = sale->listProductOrderModel();
        const auto cupsInCart = [cart] { return cart->count() > 0 ? cart->lineAt(0)->quantity : 0.0; };
        for (int cups = 1; cups <= 4; ++cups) {
            // A tap the busy machine did not take is tapped again, as the cashier would.
            bool taken = false;
            for (int tap = 0; tap < 3 && !taken; ++tap) {
                TapGuard::shared().reset();
                QVERIFY(click(QStringLiteral("createOrder_tile_1_tap")));
                taken = QTest::qWaitFor([&] { return cupsInCart() >= cups; }, 2000);
            }
            QCOMPARE(cupsInCart(), double(cups));
        }
        QCOMPARE(cart->count(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(sale->amountSum(), 140000.0, 5000);
        QCOMPARE(sale->totalPreTax(), 140000.0);
        QCOMPARE(sale->totalAmount(), 140000.0);

        // The footer's line, tapped: the page, switched on, 5 %, "Đồng ý".
        if (!sale->property("isShowPaymentDetail").toBool()) {
            TapGuard::shared().reset();
            QVERIFY(click(QStringLiteral("createOrder_paymentBlock_tap")));
        }
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("createOrder_taxReduction")), 5000);
        QQuickItem *footerLine = item(QStringLiteral("createOrder_taxReduction"));
        QCOMPARE(item(QStringLiteral("createOrder_taxReduction_label"))->property("text").toString(),
            QStringLiteral("Giảm trừ thuế"));
        QCOMPARE(
            item(QStringLiteral("createOrder_taxReduction_value"))->property("text").toString(), QStringLiteral("0 ₫"));
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("createOrder_taxReduction_tap")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("discountVat_switch_toggle")), 10000);
        QVERIFY(settles(item(QStringLiteral("discountVat_switch_toggle"))));
        auto *page = Registry::instance().find<DiscountVatCtrl>();
        QVERIFY(page);
        QVERIFY(!page->haveDiscountVat());
        QVERIFY(click(QStringLiteral("discountVat_switch_toggle")));
        QTRY_VERIFY_WITH_TIMEOUT(page->haveDiscountVat(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("discountVat_rate_5")), 5000);
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("discountVat_rate_5")));
        QTRY_COMPARE_WITH_TIMEOUT(page->selectedRateKey(), 5, 5000);
        QCOMPARE(page->vatAmountNotifier()->text(), QStringLiteral("1,400"));
        QVERIFY(item(QStringLiteral("discountVat_result"))
                    ->property("text")
                    .toString()
                    .startsWith(QStringLiteral("Đã giảm 1,400 đồng")));
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("discountVat_accept")));
        QTRY_VERIFY_WITH_TIMEOUT(!item(QStringLiteral("discountVatPage")), 5000);

        // The footer names the rate and takes the amount off the total.
        QTRY_COMPARE_WITH_TIMEOUT(item(QStringLiteral("createOrder_taxReduction_value"))->property("text").toString(),
            QStringLiteral("- 1,400 ₫"), 5000);
        QCOMPARE(item(QStringLiteral("createOrder_taxReduction_label"))->property("text").toString()
                + footerLine->property("labelDetail").toString(),
            QStringLiteral("Giảm trừ thuế (5%)"));
        QVERIFY(sale->haveDiscountVat());
        QCOMPARE(sale->discountVatAmount(), 1400.0);
        QCOMPARE(sale->totalAmount(), 138600.0);
        QTRY_COMPARE_WITH_TIMEOUT(item(QStringLiteral("createOrder_finalAmount_value"))->property("text").toString(),
            QStringLiteral("138,600 ₫"), 5000);

        // Paid in cash through the action bar's menu (the café's kitchen is on).
        const qsizetype billsBefore = server.bills(101).size();
        QVERIFY(payInCashFromTheMenu());
        QTRY_COMPARE_WITH_TIMEOUT(server.bills(101).size(), billsBefore + 1, 10000);
        const QJsonObject created
            = server.requestsTo(QStringLiteral("/api/client/page/bill/create")).last().jsonObject();
        const QJsonObject payment = created.value(QStringLiteral("payment")).toObject();
        QCOMPARE(payment.value(QStringLiteral("paymentMethod")).toString(), QStringLiteral("Tiền mặt"));
        QCOMPARE(payment.value(QStringLiteral("amount")).toDouble(), 138600.0);
        const QJsonObject bill = server.bills(101).last();
        QCOMPARE(bill.value(QStringLiteral("status")).toInt(), 1);
        QCOMPARE(bill.value(QStringLiteral("haveDiscountVat")).toBool(), true);
        QCOMPARE(bill.value(QStringLiteral("discountVatRate")).toInt(), 5);
        QCOMPARE(bill.value(QStringLiteral("discountVatAmount")).toDouble(), 1400.0);
        QCOMPARE(bill.value(QStringLiteral("totalPreTax")).toDouble(), 140000.0);
        QCOMPARE(bill.value(QStringLiteral("totalAmount")).toDouble(), 138600.0);
        // The receipt's preview may follow: closed unprinted.
        for (int shown = 0; shown < 3; ++shown) {
            if (!QTest::qWaitFor([this] { return item(QStringLiteral("previewSheet")) != nullptr; }, 2000))
                break;
            QVERIFY(closePreview());
        }
        QTRY_VERIFY_WITH_TIMEOUT(cart->count() == 0 && !sale->isSaving(), 10000);
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("createOrder_home")));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 10000);

        // The configuration is put back: the VAT pattern brings the VAT invoice back.
        config = openStoreConfiguration();
        QVERIFY(config);
        QCOMPARE(item(QStringLiteral("configRow_invoiceType_value"))->property("text").toString(), invSale);
        QVERIFY(chooseInConfigSheet(QStringLiteral("configRow_pattern_tap"), QStringLiteral("patternPage_tap_0")));
        QTRY_COMPARE_WITH_TIMEOUT(
            item(QStringLiteral("configRow_invoiceType_value"))->property("text").toString(), invVat, 5000);
        server.clearRequests();
        bus.clearHistory();
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("configSave")));
        QTRY_COMPARE_WITH_TIMEOUT(server.requestsTo(updatePath).size(), 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(saidSaved(), 10000);
        for (const char *key : {"invoiceType", "invoicePattern", "discountVat", "taxReductionType"})
            QVERIFY2(configKey(key) == configBefore.value(QLatin1String(key)), key);
        QCOMPARE(session->invoiceType, std::optional<int>(1));
        QCOMPARE(session->invoicePattern, std::optional<QString>(QStringLiteral("1C24MGB")));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }
    // A waiter works from the table page, its guests at Bàn 1, 3 and 5 as scripts/run seeds them:
    // a new order of two products at the free Bàn 2, saved; the tile shows it busy with its bill
    // count and sum; the bill reopened from the tile's dialog gets a third line and is saved
    // again; then it is carried to the free Bàn 4, which takes the whole bill while Bàn 2 is free.
    void waiterServesFromTheTables()
    {
        auto &bus = UiBus::instance();
        backend::AreaEndpoints::seedOpenBills(server.store(), server.store().now());
        // The selling screen shows the way of serving, and with it "another table", where the
        // store's display configuration has its region: the café's seed has it active.
        backend::DemoCompany *cafe = server.store().company(101);
        QVERIFY(cafe);
        const QJsonArray display
            = QJsonDocument::fromJson(cafe->config.value(QStringLiteral("displayConfig")).toString().toUtf8()).array();
        QVERIFY(std::any_of(display.cbegin(), display.cend(), [](const QJsonValue &entry) {
            return entry.toObject().value(QStringLiteral("code")) == QLatin1String("KG/BH")
                && entry.toObject().value(QStringLiteral("active")).toBool();
        }));
        window->resize(1280, 800);
        QTRY_COMPARE(window->width(), 1280);
        const auto openAt = [this](qint64 table) {
            QList<QJsonObject> out;
            for (const QJsonObject &bill : server.bills(101)) {
                if (bill.value(QStringLiteral("areaUnitId")).toInteger() == table
                    && bill.value(QStringLiteral("status")).toInt() == 0)
                    out << bill;
            }
            return out;
        };
        const auto namesOf = [](const QJsonObject &bill) {
            QStringList out;
            for (const QJsonValue &v : bill.value(QStringLiteral("products")).toArray())
                out << v.toObject().value(QStringLiteral("productName")).toString();
            return out;
        };
        const auto tileText = [this](qint64 table, const char *line) {
            QQuickItem *text = item(QStringLiteral("tableTile_%1_%2").arg(table).arg(QLatin1String(line)));
            return text ? text->property("text").toString() : QString();
        };
        // The selling screen opened from a table, once it has started.
        const auto sellingScreen = [this](bool saved) -> CreateOrderCtrl * {
            if (!QTest::qWaitFor([] { return route() == QLatin1String("/createorder"); }, 10000))
                return nullptr;
            auto *sale = Registry::instance().find<CreateOrderCtrl>();
            const bool ready = sale
                && QTest::qWaitFor(
                    [&] {
                        return !sale->isLoading() && sale->listProductModel()->count() > 1 && sale->isUpdate() == saved
                            && (!saved || sale->listProductOrderModel()->count() > 0);
                    },
                    10000);
            return ready ? sale : nullptr;
        };
        // Taps the first plain product of the grid that is not in the cart yet.
        const auto addProduct = [this](CreateOrderCtrl *sale) {
            OrderLineListModel *grid = sale->listProductModel();
            OrderLineListModel *cart = sale->listProductOrderModel();
            QStringList inCart;
            for (int i = 0; i < cart->count(); ++i)
                inCart << cart->lineAt(i)->productName;
            for (int row = 1; row < grid->count(); ++row) {
                const auto line = grid->lineAt(row);
                if (line->haveTopping || inCart.contains(line->productName))
                    continue;
                const int before = cart->count();
                return QTest::qWaitFor([&] { return item(QStringLiteral("createOrder_tile_%1").arg(row)); }, 5000)
                    && click(QStringLiteral("createOrder_tile_%1_tap").arg(row))
                    && QTest::qWaitFor([&] { return cart->count() == before + 1; }, 5000);
            }
            return false;
        };
        // Saves the bill as the action bar offers it and lets its tickets' previews go unprinted;
        // true once the screen has closed onto the table page.
        const auto saveToTheTable = [this](CreateOrderCtrl *sale) {
            TapGuard::shared().reset();
            const bool main = sale->isKitchen() || sale->isUpdate();
            if (!click(main ? QStringLiteral("multiButton_main") : QStringLiteral("multiButton_second")))
                return false;
            for (int shown = 0; shown < 3 && route() != QLatin1String("/table"); ++shown) {
                if (!QTest::qWaitFor([this] { return item(QStringLiteral("previewSheet")) != nullptr; }, 2000))
                    break;
                if (!closePreview())
                    return false;
            }
            return QTest::qWaitFor([] { return route() == QLatin1String("/table"); }, 10000);
        };
        // Taps the busy table's tile and continues its first bill from the dialog.
        const auto continueBillAt = [this](qint64 table) {
            TapGuard::shared().reset();
            if (!click(QStringLiteral("tableTile_%1_tap").arg(table))
                || !QTest::qWaitFor([this] { return item(QStringLiteral("tableBill_0_tap")) != nullptr; }, 10000))
                return false;
            TapGuard::shared().reset();
            return click(QStringLiteral("tableBill_0_tap"));
        };

        // The waiter logs in (the road before left the owner in).
        while (bus.openSheetCount() > 0)
            bus.closeTopSheet();
        if (route() != QLatin1String("/login")) {
            ConfigAccount::funcLogout();
            QTRY_VERIFY_WITH_TIMEOUT(bus.topDialog(), 5000);
            bus.pressDialogButton(bus.topDialogId(), QStringLiteral("confirm"));
        }
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("loginButton")), 10000);
        forgetTheRememberedUser();
        QVERIFY(type(QStringLiteral("loginUserName"), QStringLiteral("phucvu.giobien")));
        QVERIFY(type(QStringLiteral("loginPassword"), QStringLiteral("PhucVu@2024")));
        QVERIFY(click(QStringLiteral("loginButton")));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("homeTile_0")), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(bus.openSheetCount(), 0, 3000);

        // From home, the table tile.
        auto *home = Registry::instance().find<HomeCtrl>();
        QVERIFY(home);
        auto *tiles = home->property("tiles").value<QAbstractItemModel *>();
        QVERIFY(tiles);
        const int codeRole = tiles->roleNames().key("code", -1);
        int tableTile = -1;
        for (int i = 0; i < tiles->rowCount() && tableTile < 0; ++i) {
            if (tiles->index(i, 0).data(codeRole).toString() == QLatin1String("QLB"))
                tableTile = i;
        }
        QVERIFY(tableTile >= 0);
        QVERIFY(click(QStringLiteral("homeTile_%1").arg(tableTile)));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/table"), 10000);
        auto *tables = Registry::instance().find<TableCtrl>();
        QVERIFY(tables);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("tableTile_1102_icon")), 10000);
        QVERIFY(item(QStringLiteral("tableTile_1101_busy")));

        // A new order of two products at the free Bàn 2, saved.
        QVERIFY(click(QStringLiteral("tableTile_1102_tap")));
        CreateOrderCtrl *sale = sellingScreen(false);
        QVERIFY(sale);
        QCOMPARE(sale->deliveryType(), 1);
        QVERIFY(addProduct(sale));
        QVERIFY(addProduct(sale));
        QVERIFY(saveToTheTable(sale));
        QTRY_COMPARE_WITH_TIMEOUT(openAt(1102).size(), 1, 10000);
        const qint64 id = openAt(1102).first().value(QStringLiteral("id")).toInteger();
        QCOMPARE(namesOf(openAt(1102).first()).size(), 2);

        // Bàn 2 shows one bill and its sum.
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("tableTile_1102_busy")), 10000);
        QCOMPARE(tileText(1102, "billCount"), QStringLiteral("1 đơn"));
        QCOMPARE(tileText(1102, "sum"),
            CurrencyUtils::formatCurrency(openAt(1102).first().value(QStringLiteral("totalAmount")).toDouble()));

        // Reopened from the tile's dialog: a third line, saved to the same bill.
        QVERIFY(continueBillAt(1102));
        sale = sellingScreen(true);
        QVERIFY(sale);
        QCOMPARE(sale->listProductOrderModel()->count(), 2);
        QVERIFY(addProduct(sale));
        QTRY_VERIFY_WITH_TIMEOUT(sale->isChanged(), 5000);
        QVERIFY(saveToTheTable(sale));
        QTRY_COMPARE_WITH_TIMEOUT(namesOf(openAt(1102).value(0)).size(), 3, 10000);
        QCOMPARE(openAt(1102).first().value(QStringLiteral("id")).toInteger(), id);
        const QStringList lines = namesOf(openAt(1102).first());
        const double total = openAt(1102).first().value(QStringLiteral("totalAmount")).toDouble();
        QTRY_COMPARE_WITH_TIMEOUT(tileText(1102, "sum"), CurrencyUtils::formatCurrency(total), 10000);

        // Carried to the free Bàn 4: the selling screen asks for another table, Bàn 4 is tapped.
        QVERIFY(continueBillAt(1102));
        sale = sellingScreen(true);
        QVERIFY(sale);
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("createOrder_tableLine")));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/table"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(tables->hasCarriedOrder(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("tableTile_1104_icon")), 10000);
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("tableTile_1104_tap")));
        sale = sellingScreen(true);
        QVERIFY(sale);
        QCOMPARE(sale->listProductOrderModel()->count(), 3);
        QTRY_VERIFY_WITH_TIMEOUT(sale->isChanged(), 5000);
        QVERIFY(saveToTheTable(sale));

        // Bàn 2 is free again; Bàn 4 holds the whole bill, the same one.
        QTRY_COMPARE_WITH_TIMEOUT(openAt(1104).size(), 1, 10000);
        QCOMPARE(openAt(1104).first().value(QStringLiteral("id")).toInteger(), id);
        QCOMPARE(namesOf(openAt(1104).first()), lines);
        QCOMPARE(openAt(1104).first().value(QStringLiteral("totalAmount")).toDouble(), total);
        QVERIFY(openAt(1102).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("tableTile_1102_icon")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("tableTile_1104_busy")), 10000);
        QCOMPARE(tileText(1104, "billCount"), QStringLiteral("1 đơn"));
        QCOMPARE(tileText(1104, "sum"), CurrencyUtils::formatCurrency(total));
        QVERIFY(!tables->hasCarriedOrder());
        QTRY_COMPARE_WITH_TIMEOUT(bus.openSheetCount(), 0, 5000);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    // An order at a table reaches the bar and is made: at the café's Bàn 2 two drinks are saved
    // with the kitchen on (by the owner the road before left in); the kitchen page lists them,
    // "Xong một" prepares one of the first drink and "Xong <n> món" then prepares what is left at
    // the table; the bill's lines carry what the bar made, as the selling screens show it.
    void theBarPreparesATablesDrinks()
    {
        auto &bus = UiBus::instance();
        window->resize(1280, 800);
        QTRY_COMPARE(window->width(), 1280);
        while (bus.openSheetCount() > 0)
            bus.closeTopSheet();
        Router::instance().backUntil(QStringLiteral("/page_builder"));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 10000);

        // The table page: Bàn 2 is free, a tap starts its order.
        const qsizetype billsBefore = server.bills(101).size();
        Router::instance().push(QStringLiteral("/table"));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("tableTile_1102_tap")), 10000);
        QTest::qWait(150); // the tiles are laid out before one is tapped
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("tableTile_1102_tap")));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/createorder"), 10000);
        auto *sale = Registry::instance().find<CreateOrderCtrl>();
        QVERIFY(sale);
        QTRY_VERIFY_WITH_TIMEOUT(!sale->isLoading() && sale->listProductModel()->count() > 1, 10000);
        QVERIFY(sale->isKitchen());
        QVERIFY(pickTwoWithoutToppings(sale));
        // "Thông báo": the bill is stored at the table and its drinks go to the bar.
        QVERIFY(click(QStringLiteral("multiButton_main_button")));
        QTRY_COMPARE_WITH_TIMEOUT(server.bills(101).size(), billsBefore + 1, 10000);
        for (int shown = 0; shown < 3; ++shown) {
            if (!QTest::qWaitFor([this] { return item(QStringLiteral("previewSheet")) != nullptr; }, 2000))
                break;
            QVERIFY(closePreview());
        }
        const QJsonObject stored = server.bills(101).last();
        const qint64 billId = stored.value(QStringLiteral("id")).toInteger();
        QCOMPARE(stored.value(QStringLiteral("areaUnitId")).toInteger(), 1102);
        const QJsonArray lines = stored.value(QStringLiteral("products")).toArray();
        QCOMPARE(lines.size(), 2);
        const QString firstDrink = lines.at(0).toObject().value(QStringLiteral("productName")).toString();
        double ordered = 0;
        for (const QJsonValue &line : lines)
            ordered += line.toObject().value(QStringLiteral("quantity")).toDouble();
        QTRY_VERIFY_WITH_TIMEOUT(!sale->isSaving(), 10000);
        Router::instance().backUntil(QStringLiteral("/page_builder"));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 10000);

        // The kitchen page, as its home tile opens it: the table's drinks wait to be prepared.
        const QString queue = QStringLiteral("/api/client/page/processing-area/get-for-processing");
        const QString update = QStringLiteral("/api/client/page/processing-area/update-status");
        Router::instance().push(ProcessingCtrlImp::kRoute);
        QTRY_COMPARE_WITH_TIMEOUT(route(), ProcessingCtrlImp::kRoute, 10000);
        auto *kitchen = Registry::instance().find<ProcessingCtrl>();
        QVERIFY(kitchen);
        const auto rowOf = [kitchen, billId](bool table) {
            const QList<ProcessingModel> &entries = kitchen->listProcessing().items();
            for (int row = 0; row < entries.size(); ++row) {
                const ProcessingModel &e = entries.at(row);
                if (table ? e.type == std::optional<int>(3) && e.areaUnitId == 1102 : e.billId == billId)
                    return row;
            }
            return -1;
        };
        // Earlier roads left drinks at the bar too: the list is scrolled to the row, as the
        // kitchen staff would.
        const auto showRow = [this](int row) {
            QQuickItem *list = item(QStringLiteral("preparationList_list"));
            return list && QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, row), Q_ARG(int, 0));
        };
        QTRY_VERIFY_WITH_TIMEOUT(rowOf(false) >= 0, 10000);
        const QString card = QStringLiteral("preparationList_entry_%1_card").arg(rowOf(false));
        QTRY_VERIFY_WITH_TIMEOUT(showRow(rowOf(false)) && item(card + QStringLiteral("_button_1")), 5000);
        QCOMPARE(item(card + QStringLiteral("_name"))->property("text").toString(), firstDrink);
        QCOMPARE(
            item(card + QStringLiteral("_order"))->property("text").toString(), QStringLiteral("Hình thức: Bàn 2"));

        // "Xong một": one of the first drink is prepared, the lists reload, the bar is told so.
        const qsizetype updates = server.requestsTo(update).size();
        bus.clearHistory();
        TapGuard::shared().reset();
        QVERIFY(click(card + QStringLiteral("_button_1")));
        QTRY_COMPARE_WITH_TIMEOUT(server.requestsTo(update).size(), updates + 1, 10000);
        const QString preparedOne = QStringLiteral("Đã chế biến xong 1 món %1").arg(firstDrink);
        QTRY_VERIFY_WITH_TIMEOUT(
            std::any_of(bus.history().begin(), bus.history().end(),
                [&](const UiBus::Shown &s) { return s.kind == "snackbar" && s.text == preparedOne; }),
            10000);
        const QJsonObject one = server.requestsTo(update).last().jsonObject();
        QCOMPARE(one.value(QStringLiteral("quantity")).toDouble(), 1.0);
        QCOMPARE(one.value(QStringLiteral("billId")).toInteger(), billId);

        // By table: Bàn 2 has what is left, and its button prepares all of it.
        const qsizetype loads = server.requestsTo(queue).size();
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("kitchenViewType_3")));
        QTRY_COMPARE_WITH_TIMEOUT(kitchen->indexTab(), 3, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(server.requestsTo(queue).size() > loads && rowOf(true) >= 0, 10000);
        const QString table = QStringLiteral("preparationList_entry_%1_header").arg(rowOf(true));
        QTRY_VERIFY_WITH_TIMEOUT(showRow(rowOf(true)) && item(table + QStringLiteral("_completeTable")), 5000);
        QCOMPARE(item(table + QStringLiteral("_name"))->property("text").toString(), QStringLiteral("Bàn 2"));
        QCOMPARE(item(table + QStringLiteral("_completeTable"))->property("text").toString(),
            QStringLiteral("Xong %1 món").arg(ordered - 1));
        TapGuard::shared().reset();
        QVERIFY(click(table + QStringLiteral("_completeTable")));
        QTRY_COMPARE_WITH_TIMEOUT(server.requestsTo(update).size(), updates + 2, 10000);
        const QJsonObject whole = server.requestsTo(update).last().jsonObject();
        QCOMPARE(whole.value(QStringLiteral("doneWithTable")), QJsonValue(true));
        QCOMPARE(whole.value(QStringLiteral("quantity")).toDouble(), ordered - 1);
        QTRY_VERIFY_WITH_TIMEOUT(rowOf(true) < 0, 10000);

        // The bill's lines: all prepared, nothing served yet, as the selling screens show it.
        OrderRepository bills(nullptr);
        const auto detail = QCoro::waitFor(bills.getBillDetail(billId));
        QVERIFY(detail && detail->status && detail->data);
        const OrderModelMB read = mapToOrderModelMB(*detail->data);
        QCOMPARE(read.products.size(), 2);
        for (const auto &line : read.products) {
            QCOMPARE(line->processedQuantity, line->quantity);
            QCOMPARE(OrderTexts::kitchenProgress(line->processedQuantity, line->deliveredQuantity),
                OrderTexts::KitchenProgress::Processed);
        }
        Router::instance().backUntil(QStringLiteral("/page_builder"));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 10000);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }
    // The owner creates a product of two units with a topping through the product form: its
    // main unit "Ly" chosen from the store's units, a conversion unit "Chai" of 3 Ly whose price
    // the form suggests (3 × 25,000), and the topping "Trân châu đen" ticked in the topping
    // picker. A cashier then sells it by the bottle with that topping; the stored bill carries
    // the line in that unit with its topping.
    void ownerCreatesAProductThatACashierSellsInItsOtherUnit()
    {
        auto &bus = UiBus::instance();
        window->resize(1280, 800);
        QTRY_COMPARE(window->width(), 1280);
        QVERIFY(logIn(QStringLiteral("minhkhoa"), QStringLiteral("GioBien@2025"), 101));

        // The product form, where the create-order screen's add tile leads.
        const QString create = QStringLiteral("/api/client/page/product/create1");
        const qsizetype createsBefore = server.requestsTo(create).size();
        Router::instance().push(QStringLiteral("/prod_detail"));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/prod_detail"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("productUnitsCard_mainUnit")) && !bus.loading(), 10000);
        QVERIFY(settles(item(QStringLiteral("productDetail_name"))));
        QVERIFY(type(QStringLiteral("productDetail_name"), QStringLiteral("Trà sữa nhà làm")));
        QVERIFY(type(QStringLiteral("productDetail_outPrice"), QStringLiteral("25000")));
        const auto fieldText = [this](const QString &name) {
            QQuickItem *field = findItem(item(name), QStringLiteral("inputTextField"));
            return field ? field->property("text").toString() : QString();
        };
        QTRY_COMPARE_WITH_TIMEOUT(fieldText(QStringLiteral("productDetail_outPrice")), QStringLiteral("25,000"), 5000);

        // The main unit, from the store's units.
        QVERIFY(click(QStringLiteral("productUnitsCard_mainUnit")));
        QVERIFY(chooseUnitInSheet(QStringLiteral("Ly")));
        QTRY_COMPARE_WITH_TIMEOUT(fieldText(QStringLiteral("productUnitsCard_mainUnit")), QStringLiteral("Ly"), 5000);

        // A conversion unit: Chai, 3 Ly, its price suggested from the main unit's.
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("productUnitsCard_add")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("productUnit_done")), 10000);
        QVERIFY(settles(item(QStringLiteral("productUnit_done"))));
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("productUnit_name")));
        QVERIFY(chooseUnitInSheet(QStringLiteral("Chai")));
        QTRY_COMPARE_WITH_TIMEOUT(fieldText(QStringLiteral("productUnit_name")), QStringLiteral("Chai"), 5000);
        QVERIFY(type(QStringLiteral("productUnit_rate"), QStringLiteral("3")));
        QTRY_COMPARE_WITH_TIMEOUT(item(QStringLiteral("productUnit_description"))->property("text").toString(),
            QStringLiteral("1 Chai = 3 Ly "), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(fieldText(QStringLiteral("productUnit_salePrice")), QStringLiteral("75,000"), 5000);
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("productUnit_done")));
        QTRY_VERIFY_WITH_TIMEOUT(!item(QStringLiteral("productUnit_done")), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("productUnitsCard_row_0_name")), 5000);
        QCOMPARE(
            item(QStringLiteral("productUnitsCard_row_0_name"))->property("text").toString(), QStringLiteral("Chai"));

        // The topping, ticked in the topping picker.
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("productDetail_toppings_tap")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("toppingPicker_done")), 10000);
        QVERIFY(settles(item(QStringLiteral("toppingPicker_done"))));
        // Found by the sheet's search, as the owner types it.
        QQuickItem *toppingSearch = item(QStringLiteral("toppingPicker_search_field"));
        QVERIFY(toppingSearch);
        toppingSearch->forceActiveFocus();
        for (const QChar c : QStringLiteral("trân châu đen"))
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(c), Qt::NoModifier);
        const auto firstToppingRow = [this] {
            QQuickItem *name = item(QStringLiteral("toppingPicker_row_0_name"));
            return name ? name->property("text").toString() : QString();
        };
        QTRY_COMPARE_WITH_TIMEOUT(firstToppingRow(), QStringLiteral("Trân châu đen"), 10000);
        QVERIFY(!item(QStringLiteral("toppingPicker_row_1")));
        const int pearls = 0;
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("toppingPicker_row_%1_tap").arg(pearls)));
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("toppingPicker_done")));
        QTRY_VERIFY_WITH_TIMEOUT(!item(QStringLiteral("toppingPicker_done")), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("productDetail_toppings_chip_0")), 5000);

        // "Lưu": the product is stored with both units and the topping.
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("productDetail_save")));
        QTRY_COMPARE_WITH_TIMEOUT(server.requestsTo(create).size(), createsBefore + 1, 10000);
        // On a desktop the form stays for the next product, emptied.
        QTRY_VERIFY_WITH_TIMEOUT(fieldText(QStringLiteral("productDetail_name")).isEmpty(), 10000);
        QVERIFY(!item(QStringLiteral("productUnitsCard_row_0")));
        QList<QJsonObject> units;
        for (const QJsonObject &r : server.store().collection(QStringLiteral("product"))->records(101)) {
            if (r.value(QStringLiteral("productName")).toString() == QStringLiteral("Trà sữa nhà làm"))
                units << r;
        }
        QCOMPARE(units.size(), 2);
        const auto unitNamed = [&units](const QString &name) {
            for (const QJsonObject &u : units) {
                if (u.value(QStringLiteral("unit")).toString() == name)
                    return u;
            }
            return QJsonObject();
        };
        const QJsonObject bottle = unitNamed(QStringLiteral("Chai"));
        QCOMPARE(unitNamed(QStringLiteral("Ly")).value(QStringLiteral("salePrice")).toDouble(), 25000.0);
        QCOMPARE(bottle.value(QStringLiteral("salePrice")).toDouble(), 75000.0);
        QCOMPARE(bottle.value(QStringLiteral("convertRate")).toDouble(), 3.0);
        const qint64 bottleLine = bottle.value(QStringLiteral("id")).toInteger();
        QVERIFY(bottleLine > 0);

        // A cashier sells it by the bottle with the topping.
        QVERIFY(logIn(QStringLiteral("thungan.giobien"), QStringLiteral("CaPhe@2025"), 101));
        const qsizetype billsBefore = server.bills(101).size();
        CreateOrderCtrl *sale = openCreateOrder();
        QVERIFY(sale);
        OrderLineListModel *grid = sale->listProductModel();
        QQuickItem *search = item(QStringLiteral("createOrder_searchWide_input_field"));
        QVERIFY(search);
        search->forceActiveFocus();
        for (const QChar c : QStringLiteral("nhà làm"))
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(c), Qt::NoModifier);
        const auto rowOfBottle = [&] {
            for (int r = 1; r < grid->count(); ++r) {
                if (grid->lineAt(r)->productProductUnitId == bottleLine)
                    return r;
            }
            return -1;
        };
        // Both of its units are sold, each as a tile of its own.
        const auto tilesOfIt = [&] {
            int n = 0;
            for (int r = 1; r < grid->count(); ++r)
                n += grid->lineAt(r)->productName == QStringLiteral("Trà sữa nhà làm") ? 1 : 0;
            return n;
        };
        QTRY_VERIFY_WITH_TIMEOUT(!sale->isLoading() && tilesOfIt() == 2 && rowOfBottle() > 0, 10000);
        const int row = rowOfBottle();
        QVERIFY(grid->lineAt(row)->haveTopping);
        QCOMPARE(grid->lineAt(row)->unit.value_or(QString()), QStringLiteral("Chai"));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("createOrder_tile_%1").arg(row)), 5000);
        QVERIFY(click(QStringLiteral("createOrder_tile_%1_tap").arg(row)));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("pickTopping_topping_0_0_tap")), 10000);
        QVERIFY(click(QStringLiteral("pickTopping_topping_0_0_tap")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("pickTopping_topping_0_0_quantity")), 5000);
        QVERIFY(click(QStringLiteral("pickTopping_confirm")));
        QTRY_COMPARE_WITH_TIMEOUT(sale->listProductOrderModel()->count(), 1, 5000);
        const auto inCart = sale->listProductOrderModel()->lineAt(0);
        QCOMPARE(inCart->productProductUnitId, bottleLine);
        QCOMPARE(inCart->toppings.size(), 1);
        QCOMPARE(inCart->toppings.first().productName, QStringLiteral("Trân châu đen"));

        // "Thông báo": the bill is stored with the bottle and its topping.
        QTRY_COMPARE_WITH_TIMEOUT(bus.openSheetCount(), 0, 5000);
        QVERIFY(click(QStringLiteral("multiButton_main_button")));
        QTRY_COMPARE_WITH_TIMEOUT(server.bills(101).size(), billsBefore + 1, 10000);
        if (shownPreview())
            QVERIFY(closePreview());
        const OrderModelMB stored = mapToOrderModelMB(*rec::fromJson<OrderModelBE>(server.bills(101).last()));
        QCOMPARE(stored.products.size(), 1);
        const auto &line = stored.products.first();
        QCOMPARE(line->productProductUnitId, bottleLine);
        QCOMPARE(line->productName, QStringLiteral("Trà sữa nhà làm"));
        QCOMPARE(line->unit.value_or(QString()), QStringLiteral("Chai"));
        QCOMPARE(line->quantity, 1.0);
        QCOMPARE(line->salePrice, 75000.0);
        QCOMPARE(line->toppings.size(), 1);
        QCOMPARE(line->toppings.first().productProductUnitId, qint64(451));
        QCOMPARE(line->toppings.first().productName, QStringLiteral("Trân châu đen"));
        QTRY_VERIFY_WITH_TIMEOUT(sale->listProductOrderModel()->count() == 0 && !sale->isSaving(), 10000);
        QVERIFY(click(QStringLiteral("createOrder_home")));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 10000);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }
    // The owner keeps the catalogue on a phone. The home's products tile opens product management
    // with the café's three sections as tabs; a product group and a topping group are made from
    // their tabs' "+"; a product's barcode is set and its price typed on the keypad, and the
    // scanner then finds it by that barcode; another product is deleted. The stand-in holds each.
    void ownerManagesTheCatalogueOnAPhone()
    {
        auto &bus = UiBus::instance();
        window->resize(390, 844);
        QTRY_COMPARE(window->width(), 390);
        QVERIFY(logIn(QStringLiteral("minhkhoa"), QStringLiteral("GioBien@2025"), 101));
        QVERIFY(openProductManagement());
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("productManagementPageM")), 10000);
        QCOMPARE(
            item(QStringLiteral("productManagement_appBar"))->property("title").toString(), QStringLiteral("Thực đơn"));
        QStringList tabs;
        for (int i = 0; item(QStringLiteral("productManagement_tab_%1_label").arg(i)); ++i)
            tabs << item(QStringLiteral("productManagement_tab_%1_label").arg(i))->property("text").toString();
        QCOMPARE(tabs, (QStringList{"Sản phẩm", "Nhóm sản phẩm", "Nhóm topping"}));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("productPage")) && !tileName(0).isEmpty(), 10000);

        // A product group, from the groups tab.
        QVERIFY(click(QStringLiteral("productManagement_tab_1")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("productGroupPage_add")), 10000);
        QVERIFY(settles(item(QStringLiteral("productGroupPage_add"))));
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("productGroupPage_add")));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/library_detail"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("productGroupDetail_save")), 10000);
        QVERIFY(settles(item(QStringLiteral("productGroupDetail_name"))));
        QVERIFY(type(QStringLiteral("productGroupDetail_name"), QStringLiteral("Bánh mì que")));
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("productGroupDetail_save")));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/product_management"), 10000);
        QVERIFY(storedNamed(QStringLiteral("product_group"), QStringLiteral("Bánh mì que")));

        // A topping group, from the toppings tab.
        QVERIFY(click(QStringLiteral("productManagement_tab_2")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("productToppingPage_add")), 10000);
        QVERIFY(settles(item(QStringLiteral("productToppingPage_add"))));
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("productToppingPage_add")));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/product_topping_detail"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("toppingGroupForm_submit")), 10000);
        QVERIFY(settles(item(QStringLiteral("toppingGroupForm_name"))));
        QVERIFY(type(QStringLiteral("toppingGroupForm_name"), QStringLiteral("Sốt phô mai")));
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("toppingGroupForm_submit")));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/product_management"), 10000);
        QVERIFY(storedNamed(QStringLiteral("topping_group"), QStringLiteral("Sốt phô mai")));

        // A product found by its name: its barcode, and its price on the keypad.
        QVERIFY(click(QStringLiteral("productManagement_tab_0")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("productPage_search_field")), 10000);
        QVERIFY(settles(item(QStringLiteral("productPage_search_field"))));
        QVERIFY(typeInto(QStringLiteral("productPage_search_field"), QStringLiteral("dừa tươi")));
        QTRY_VERIFY_WITH_TIMEOUT(
            tileName(0) == QStringLiteral("Nước dừa tươi") && !item(QStringLiteral("productTile_1")), 10000);
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("productTile_0_tap")));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/prod_detail"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(
            fieldTextOf(QStringLiteral("productDetail_name")), QStringLiteral("Nước dừa tươi"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!bus.loading(), 10000);
        const QString barcode = QStringLiteral("8934588063091");
        QVERIFY(type(QStringLiteral("productDetail_barcode"), barcode));
        QTRY_COMPARE_WITH_TIMEOUT(fieldTextOf(QStringLiteral("productDetail_barcode")), barcode, 5000);
        QQuickItem *price = findItem(item(QStringLiteral("productDetail_outPrice")), QStringLiteral("inputTextField"));
        QVERIFY(clickItem(price));
        QTRY_VERIFY_WITH_TIMEOUT(
            item(QStringLiteral("keypadPanel")) && item(QStringLiteral("keypadPanel"))->isVisible(), 5000);
        QVERIFY(settles(item(QStringLiteral("keypadClear"))));
        for (const char *key : {"keypadClear", "keypadKey_3", "keypadKey_2", "keypadKey_000"})
            QVERIFY(click(QString::fromLatin1(key)));
        QTRY_COMPARE_WITH_TIMEOUT(
            fieldTextOf(QStringLiteral("productDetail_outPrice")), QStringLiteral("32,000"), 5000);
        const QString update = QStringLiteral("/api/client/page/product/update1");
        const qsizetype updatesBefore = server.requestsTo(update).size();
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("productDetail_keypadSave_tap")));
        QTRY_COMPARE_WITH_TIMEOUT(server.requestsTo(update).size(), updatesBefore + 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/product_management"), 10000);
        const QJsonObject edited = storedProduct(QStringLiteral("Nước dừa tươi"));
        QCOMPARE(edited.value(QStringLiteral("barcode")).toString(), barcode);
        QCOMPARE(edited.value(QStringLiteral("salePrice")).toDouble(), 32000.0);

        // The scanner's barcode finds it, alone in the list.
        auto *list = Registry::instance().find<product::ProductCtrl>();
        QVERIFY(list);
        const QString byBarcode = QStringLiteral("/api/client/page/product/find-by-barcode/") + barcode;
        list->onBarcodeScanned(barcode);
        QTRY_COMPARE_WITH_TIMEOUT(server.requestsTo(byBarcode).size(), qsizetype(1), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(
            tileName(0) == QStringLiteral("Nước dừa tươi") && !item(QStringLiteral("productTile_1")), 10000);

        // Another product deleted from its form.
        QVERIFY(typeInto(QStringLiteral("productPage_search_field"), QStringLiteral("khô gà")));
        QTRY_VERIFY_WITH_TIMEOUT(tileName(0) == QStringLiteral("Khô gà lá chanh"), 10000);
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("productTile_0_tap")));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/prod_detail"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("productDetail_delete_tap")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!bus.loading(), 10000);
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("productDetail_delete_tap")));
        QTRY_VERIFY_WITH_TIMEOUT(bus.topDialog(), 5000);
        QCOMPARE(bus.topDialog()->message, QStringLiteral("product_messageDeleteProduct"));
        bus.pressDialogButton(bus.topDialogId(), QStringLiteral("confirm"));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/product_management"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(storedProduct(QStringLiteral("Khô gà lá chanh")).isEmpty(), 10000);

        QVERIFY(Router::instance().back());
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 5000);
        // The page's controllers went with it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Registry::instance().find<product::ProductManageCtrl>());
        QVERIFY(!Registry::instance().find<product::ProductCtrl>());
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    // The same on a desktop: the sections, the list and the form side by side. A group and a
    // topping group are made in the form column; a tapped product fills the form, is renamed and
    // saved, and the form empties; another product is deleted from the form column.
    void ownerManagesTheCatalogueOnADesktop()
    {
        auto &bus = UiBus::instance();
        window->resize(1280, 800);
        QTRY_COMPARE(window->width(), 1280);
        QVERIFY(logIn(QStringLiteral("minhkhoa"), QStringLiteral("GioBien@2025"), 101));
        QVERIFY(openProductManagement());
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("productManagementPageW")), 10000);
        auto *panes = Registry::instance().find<product::ProductWindowManageCtrl>();
        QVERIFY(panes);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("productWindowsPage")) && !tileName(0).isEmpty(), 10000);
        QVERIFY(item(QStringLiteral("productManagement_section_0"))->property("isSelected").toBool());

        // A product group, typed into the form beside the groups.
        QVERIFY(click(QStringLiteral("productManagement_section_1_tap")));
        QTRY_VERIFY_WITH_TIMEOUT(
            item(QStringLiteral("productGroupPage")) && item(QStringLiteral("productGroupDetail_save")), 10000);
        QVERIFY(settles(item(QStringLiteral("productGroupDetail_name"))));
        QVERIFY(type(QStringLiteral("productGroupDetail_name"), QStringLiteral("Bánh bao")));
        const QString groupPage = QStringLiteral("/api/client/page/product-group/get-with-paging");
        const qsizetype groupLoads = server.requestsTo(groupPage).size();
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("productGroupDetail_save")));
        QTRY_VERIFY_WITH_TIMEOUT(storedNamed(QStringLiteral("product_group"), QStringLiteral("Bánh bao")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(fieldTextOf(QStringLiteral("productGroupDetail_name")).isEmpty(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(server.requestsTo(groupPage).size() > groupLoads, 10000);
        QCOMPARE(route(), QStringLiteral("/product_management"));

        // A topping group, in the form beside the topping groups.
        QVERIFY(click(QStringLiteral("productManagement_section_2_tap")));
        QTRY_VERIFY_WITH_TIMEOUT(
            item(QStringLiteral("productToppingPage")) && item(QStringLiteral("toppingGroupForm_submit")), 10000);
        QVERIFY(settles(item(QStringLiteral("toppingGroupForm_name"))));
        QVERIFY(type(QStringLiteral("toppingGroupForm_name"), QStringLiteral("Thạch dừa")));
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("toppingGroupForm_submit")));
        QTRY_VERIFY_WITH_TIMEOUT(storedNamed(QStringLiteral("topping_group"), QStringLiteral("Thạch dừa")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(fieldTextOf(QStringLiteral("toppingGroupForm_name")).isEmpty(), 10000);
        QCOMPARE(route(), QStringLiteral("/product_management"));

        // A product tapped in the list fills the form; renamed and saved, the form empties.
        QVERIFY(click(QStringLiteral("productManagement_section_0_tap")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("productWindowsPage_search_field")), 10000);
        QVERIFY(typeInto(QStringLiteral("productWindowsPage_search_field"), QStringLiteral("su kem")));
        QTRY_VERIFY_WITH_TIMEOUT(tileName(0) == QStringLiteral("Bánh su kem"), 10000);
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("productTile_0_tap")));
        QTRY_COMPARE_WITH_TIMEOUT(
            fieldTextOf(QStringLiteral("productDetail_name")), QStringLiteral("Bánh su kem"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!bus.loading(), 10000);
        QVERIFY(type(QStringLiteral("productDetail_name"), QStringLiteral(" nhân dừa")));
        const QString update = QStringLiteral("/api/client/page/product/update1");
        const qsizetype updatesBefore = server.requestsTo(update).size();
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("productDetail_save")));
        QTRY_COMPARE_WITH_TIMEOUT(server.requestsTo(update).size(), updatesBefore + 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(fieldTextOf(QStringLiteral("productDetail_name")).isEmpty(), 10000);
        QVERIFY(panes->productDetailCtrl()->isCreate());
        QCOMPARE(route(), QStringLiteral("/product_management"));
        QVERIFY(!storedProduct(QStringLiteral("Bánh su kem nhân dừa")).isEmpty());
        QVERIFY(storedProduct(QStringLiteral("Bánh su kem")).isEmpty());

        // Another product deleted from the form column.
        QVERIFY(typeInto(QStringLiteral("productWindowsPage_search_field"), QStringLiteral("hạt điều")));
        QTRY_VERIFY_WITH_TIMEOUT(tileName(0) == QStringLiteral("Hạt điều rang muối"), 10000);
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("productTile_0_tap")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("productDetail_delete_tap")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!bus.loading(), 10000);
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("productDetail_delete_tap")));
        QTRY_VERIFY_WITH_TIMEOUT(bus.topDialog(), 5000);
        bus.pressDialogButton(bus.topDialogId(), QStringLiteral("confirm"));
        QTRY_VERIFY_WITH_TIMEOUT(storedProduct(QStringLiteral("Hạt điều rang muối")).isEmpty(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(panes->productDetailCtrl()->isCreate(), 10000);
        QCOMPARE(route(), QStringLiteral("/product_management"));

        QVERIFY(Router::instance().back());
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 5000);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    // The owner adds a member from the home's customer tile on a desktop: the list, the blank form
    // beside it, the card's opening points; the list shows her, and her card is recharged from the
    // detail's menu. A cashier then picks her at the counter and exchanges part of her points for
    // card money.
    void ownerAddsAMemberWhoseCardACashierUsesAtTheCounter()
    {
        auto &bus = UiBus::instance();
        const QString create = QStringLiteral("/api/client/page/customer/create");
        const QString savePoint = QStringLiteral("/api/client/page/card/save-point");
        const QString name = QStringLiteral("Hoàng Minh Châu");
        // Only this road's requests are counted.
        server.clearRequests();
        window->resize(1280, 800);
        QTRY_COMPARE(window->width(), 1280);
        QVERIFY(logIn(QStringLiteral("minhkhoa"), QStringLiteral("GioBien@2025"), 101));

        // GIVEN the home's "CUSTOMER" tile
        Router::instance().backUntil(QStringLiteral("/page_builder"));
        auto *home = Registry::instance().find<HomeCtrl>();
        QVERIFY(home);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("homeTile_0")), 10000);
        auto *tiles = home->property("tiles").value<QAbstractItemModel *>();
        int tile = -1;
        for (int r = 0; tiles && r < tiles->rowCount() && tile < 0; ++r) {
            if (tiles->index(r, 0).data(ServiceTileModel::CodeRole).toString() == QLatin1String("CUSTOMER"))
                tile = r;
        }
        QVERIFY(tile >= 0);
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("homeTile_%1").arg(tile)));
        // THEN the customer screen shows the tabs, the list and the detail column side by side
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/customer"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(
            item(QStringLiteral("customerWindowsPage")) && item(QStringLiteral("listCustomer_row_0")), 10000);
        QVERIFY(item(QStringLiteral("filterPage")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("customerDetail_emptyPane")), 10000);
        auto *list = Registry::instance().find<customer::CustomerCtrl>();
        QVERIFY(list);
        auto *detail = qobject_cast<customer::CustomerDetailCtrl *>(list->detailController());
        QVERIFY(detail);
        // The walk-in customer is not listed.
        for (const customer::CustomerResponse &c : list->customers())
            QVERIFY(c.code != QLatin1String("KH1"));

        // WHEN the add button opens the blank form beside the list and the member is typed in,
        // with 60 opening points on her card
        QVERIFY(settles(item(QStringLiteral("customersMobilePage_add"))));
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("customersMobilePage_add")));
        QTRY_VERIFY_WITH_TIMEOUT(
            !item(QStringLiteral("customerDetail_emptyPane")) && item(QStringLiteral("customerDetail_name")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!bus.loading(), 10000);
        QVERIFY(settles(item(QStringLiteral("customerDetail_name"))));
        QVERIFY(type(QStringLiteral("customerDetail_name"), name));
        QVERIFY(type(QStringLiteral("customerDetail_phone"), QStringLiteral("0934567890")));
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("customerDetail_tab_1")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("customerDetail_point")), 5000);
        QVERIFY(settles(item(QStringLiteral("customerDetail_point"))));
        QVERIFY(type(QStringLiteral("customerDetail_point"), QStringLiteral("60")));
        QTRY_COMPARE_WITH_TIMEOUT(detail->point(), QStringLiteral("60"), 5000);
        const qsizetype pagesBefore
            = server.requestsTo(QStringLiteral("/api/client/page/customer/get-all-with-paging")).size();
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("multiButton_main")));
        // THEN the create body names her, her phone and her card's points, and the stand-in holds her
        QTRY_COMPARE_WITH_TIMEOUT(server.requestsTo(create).size(), qsizetype(1), 10000);
        const QJsonObject sent = server.requestsTo(create).last().jsonObject();
        QCOMPARE(sent.value(QStringLiteral("name")).toString(), name);
        QCOMPARE(sent.value(QStringLiteral("phoneNumber")).toString(), QStringLiteral("0934567890"));
        QCOMPARE(
            sent.value(QStringLiteral("cardInformation")).toObject().value(QStringLiteral("point")).toInteger(), 60);
        QVERIFY(!sent.contains(QStringLiteral("id")));
        qint64 memberId = 0;
        for (const QJsonObject &r : server.store().collection(QStringLiteral("customer"))->records(101)) {
            if (r.value(QStringLiteral("name")).toString() == name)
                memberId = r.value(QStringLiteral("id")).toInteger();
        }
        QVERIFY(memberId > 0);
        // AND the list beside the form asks its first page again
        QTRY_VERIFY_WITH_TIMEOUT(
            server.requestsTo(QStringLiteral("/api/client/page/customer/get-all-with-paging")).size() > pagesBefore,
            10000);

        // WHEN the list is searched for her and her row is tapped
        QVERIFY(typeInto(QStringLiteral("customersMobilePage_search_field"), QStringLiteral("Minh Châu")));
        QTRY_VERIFY_WITH_TIMEOUT(list->customers().size() == 1 && list->customers().first().id == memberId, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("listCustomer_row_0_name"))
                && item(QStringLiteral("listCustomer_row_0_name"))->property("text").toString() == name
                && !item(QStringLiteral("listCustomer_row_1")),
            10000);
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("listCustomer_row_0_tap")));
        QTRY_COMPARE_WITH_TIMEOUT(detail->customerId(), memberId, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!bus.loading(), 10000);

        // WHEN her card is recharged with 200,000 ₫ from the detail's menu
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("customerDetail_more")), 10000);
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("customerDetail_more")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("customerDetailMenu_recharge")), 5000);
        QVERIFY(settles(item(QStringLiteral("customerDetailMenu_recharge"))));
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("customerDetailMenu_recharge")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("changePoint_money")), 10000);
        QVERIFY(settles(item(QStringLiteral("changePoint_money"))));
        QVERIFY(type(QStringLiteral("changePoint_money"), QStringLiteral("200000")));
        QTRY_COMPARE_WITH_TIMEOUT(fieldTextOf(QStringLiteral("changePoint_money")), QStringLiteral("200,000"), 5000);
        // The sheet's keypad is up: its done key confirms.
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("keypadDone")), 5000);
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("keypadDone")));
        QTRY_VERIFY_WITH_TIMEOUT(bus.topDialog(), 5000);
        bus.pressDialogButton(bus.topDialogId(), QStringLiteral("confirm"));
        // THEN a recharge of 200,000 ₫ for her alone is sent, and the stand-in's card holds it
        QTRY_COMPARE_WITH_TIMEOUT(server.requestsTo(savePoint).size(), qsizetype(1), 10000);
        const QJsonObject recharge = server.requestsTo(savePoint).last().jsonObject();
        QCOMPARE(recharge.value(QStringLiteral("type")).toInt(), 0);
        QCOMPARE(recharge.value(QStringLiteral("amount")).toDouble(), 200000.0);
        QCOMPARE(recharge.value(QStringLiteral("customerIds")).toArray(), QJsonArray{memberId});
        QTRY_COMPARE_WITH_TIMEOUT(bus.openSheetCount(), 0, 10000);
        std::optional<QJsonObject> member = server.collection(QStringLiteral("customer"))->get(101, memberId);
        QVERIFY(member);
        QCOMPARE(member->value(QStringLiteral("moneyBalance")).toDouble(), 200000.0);
        QCOMPARE(member->value(QStringLiteral("pointBalance")).toInteger(), 60);
        QVERIFY(Router::instance().back());
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 5000);

        // AND her card is of the store's default kind, whose policy values one point at 1,000 ₫
        const QJsonObject card = member->value(QStringLiteral("cardInformation")).toObject();
        QCOMPARE(card.value(QStringLiteral("cardName")).toString(), QStringLiteral("Thẻ Thân thiết"));
        QCOMPARE(card.value(QStringLiteral("redeemValue")).toInteger(), 1000);

        // WHEN a cashier picks her at the counter and exchanges 25 of her points
        QVERIFY(logIn(QStringLiteral("thungan.giobien"), QStringLiteral("CaPhe@2025"), 101));
        CreateOrderCtrl *sale = openCreateOrder();
        QVERIFY(sale);
        QVERIFY(click(QStringLiteral("createOrder_selectCustomer_tap")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("selectCustomerPage_customer_0")), 10000);
        QQuickItem *customerSearch = item(QStringLiteral("selectCustomerPage_search_input_field"));
        QVERIFY(customerSearch);
        customerSearch->forceActiveFocus();
        for (const QChar c : QStringLiteral("Minh Châu"))
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("selectCustomerPage_customer_0_name"))
                && item(QStringLiteral("selectCustomerPage_customer_0_name"))->property("text").toString() == name
                && !item(QStringLiteral("selectCustomerPage_customer_1")),
            10000);
        QVERIFY(click(QStringLiteral("selectCustomerPage_customer_0_tap")));
        QTRY_COMPARE_WITH_TIMEOUT(sale->customer().id, memberId, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("createOrder_pointsText")), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(item(QStringLiteral("createOrder_pointsText"))->property("text").toString(),
            QStringLiteral("60 điểm"), 10000);
        QCOMPARE(
            item(QStringLiteral("createOrder_cardMoney"))->property("text").toString(), QStringLiteral("200,000 ₫"));
        QVERIFY(click(QStringLiteral("createOrder_exchangePoint_tap")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("exchangePointSheet")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("keypadKey_2")), 10000);
        QVERIFY(settles(item(QStringLiteral("keypadKey_2"))));
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("keypadKey_2")));
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("keypadKey_5")));
        QTRY_COMPARE_WITH_TIMEOUT(
            findItem(item(QStringLiteral("exchangePoint_money")), QStringLiteral("inputTextField"))
                ->property("text")
                .toString(),
            QStringLiteral("25,000"), 5000);
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("keypadDone")));
        // THEN 25 points are taken for 25,000 ₫ on her card, and the counter shows what is left
        QTRY_COMPARE_WITH_TIMEOUT(server.requestsTo(savePoint).size(), qsizetype(2), 10000);
        QCOMPARE(server.requestsTo(savePoint).last().body,
            QStringLiteral(R"({"comId":101,"customerIds":[%1],"type":3,"amount":25000.0,"point":25})")
                .arg(memberId)
                .toUtf8());
        QTRY_VERIFY_WITH_TIMEOUT(!item(QStringLiteral("exchangePointSheet")), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(item(QStringLiteral("createOrder_pointsText"))->property("text").toString(),
            QStringLiteral("35 điểm"), 5000);
        QCOMPARE(
            item(QStringLiteral("createOrder_cardMoney"))->property("text").toString(), QStringLiteral("225,000 ₫"));
        member = server.collection(QStringLiteral("customer"))->get(101, memberId);
        QVERIFY(member);
        QCOMPARE(member->value(QStringLiteral("pointBalance")).toInteger(), 35);
        QCOMPARE(member->value(QStringLiteral("moneyBalance")).toDouble(), 225000.0);

        QVERIFY(click(QStringLiteral("createOrder_home")));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(bus.openSheetCount(), 0, 5000);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    // The owner runs a promotion and a simple voucher from the voucher tile, on a desktop: a
    // tiered bill discount (two tiers, today's weekday, applied by itself) typed into the
    // promotion list's right half; a cashier's bill of that weekday gets it; then the owner
    // applies the promotion to one member-card kind and a simple voucher to two customers.
    void ownerRunsAPromotionAndAppliesAVoucher()
    {
        auto &bus = UiBus::instance();
        window->resize(1280, 800);
        QTRY_COMPARE(window->width(), 1280);
        const QString links = QStringLiteral("voucher_apply");
        const QString name = QStringLiteral("Giảm theo bậc ngày trong tuần");
        // The home's voucher tile: true once the management page is on top.
        const auto openVouchers = [this] {
            Router::instance().backUntil(QStringLiteral("/page_builder"));
            auto *home = Registry::instance().find<HomeCtrl>();
            if (!home || !QTest::qWaitFor([&] { return item(QStringLiteral("homeTile_0")) != nullptr; }, 10000))
                return false;
            auto *tiles = home->property("tiles").value<QAbstractItemModel *>();
            int row = -1;
            for (int r = 0; tiles && r < tiles->rowCount() && row < 0; ++r) {
                if (tiles->index(r, 0).data(ServiceTileModel::CodeRole).toString() == QLatin1String("VOUCHER"))
                    row = r;
            }
            TapGuard::shared().reset();
            if (row < 0 || !click(QStringLiteral("homeTile_%1").arg(row)))
                return false;
            return QTest::qWaitFor([] { return route() == QLatin1String("/voucher_management"); }, 10000);
        };
        // The stand-in's record of the café's promotion `promotion`, empty when none.
        const auto stored = [this](const QString &promotion) {
            for (const QJsonObject &v : server.store().collection(QStringLiteral("voucher"))->records(101)) {
                if (v.value(QStringLiteral("name")).toString() == promotion)
                    return v;
            }
            return QJsonObject();
        };
        // The targets of `applyType` linked to voucher `id`.
        const auto linkedTo = [this, &links](qint64 id, qint64 applyType) {
            QList<qint64> out;
            for (const QJsonObject &l : server.store().collection(links)->records(101)) {
                if (l.value(QStringLiteral("voucherId")).toInteger() == id
                    && l.value(QStringLiteral("applyType")).toInteger() == applyType)
                    out << l.value(QStringLiteral("applyId")).toInteger();
            }
            std::sort(out.begin(), out.end());
            return out;
        };

        // GIVEN the owner on the voucher management page: the simple vouchers first.
        QVERIFY(logIn(QStringLiteral("minhkhoa"), QStringLiteral("GioBien@2025"), 101));
        QVERIFY(openVouchers());
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("voucherManagementPageW")), 10000);
        QVERIFY(!item(QStringLiteral("voucherListPage")));

        // WHEN the promotions entry is tapped and "+" opens the form in the right half
        QVERIFY(click(QStringLiteral("managementVoucher_entry_1_tap")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("voucherList_add")), 10000);
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("voucherList_add")));
        QQuickItem *pane = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            (pane = item(QStringLiteral("voucherPane_page"))) && pane->property("item").value<QObject *>(), 10000);
        QObject *form = pane->property("item").value<QObject *>()->property("form").value<QObject *>();
        QVERIFY(form);
        // The form filled as its sections do: code and name, kind 100, from today, two tiers
        // (5 % from 10,000 ₫ to 49,999 ₫, 10 % from 50,000 ₫), applied by itself, today's weekday.
        form->setProperty("codeText", QStringLiteral("KM-TUAN"));
        form->setProperty("nameText", name);
        QVERIFY(QMetaObject::invokeMethod(form, "chooseType", Q_ARG(int, 100)));
        const QDate today = QDate::currentDate();
        QVERIFY(QMetaObject::invokeMethod(form, "chooseStartDate", Q_ARG(QDate, today)));
        QVERIFY(QMetaObject::invokeMethod(form, "chooseEndDate", Q_ARG(QDate, today.addDays(30))));
        const auto tier = [form](int index, const QString &field, const QString &text) {
            return QMetaObject::invokeMethod(
                form, "setTierNumber", Q_ARG(int, index), Q_ARG(QString, field), Q_ARG(QString, text));
        };
        QString shown;
        QVERIFY(tier(0, QStringLiteral("minValue"), QStringLiteral("10000")));
        QVERIFY(tier(0, QStringLiteral("maxValue"), QStringLiteral("49999")));
        QVERIFY(QMetaObject::invokeMethod(
            form, "setDiscountText", Q_RETURN_ARG(QString, shown), Q_ARG(int, 0), Q_ARG(QString, QStringLiteral("5"))));
        bool added = false;
        QVERIFY(QMetaObject::invokeMethod(form, "addTier", Q_RETURN_ARG(bool, added)));
        QVERIFY(added);
        QVERIFY(tier(1, QStringLiteral("minValue"), QStringLiteral("50000")));
        QVERIFY(QMetaObject::invokeMethod(form, "setDiscountText", Q_RETURN_ARG(QString, shown), Q_ARG(int, 1),
            Q_ARG(QString, QStringLiteral("10"))));
        form->setProperty("autoApply", true);
        // Today's weekday ticked in the weekday sheet.
        const QString weekday = (today.dayOfWeek() == 7 ? QStringLiteral("Chủ nhật")
                                                        : QStringLiteral("Thứ %1").arg(today.dayOfWeek() + 1))
                                    .normalized(QString::NormalizationForm_C);
        QVERIFY(QMetaObject::invokeMethod(form, "openWeekdayChoice"));
        auto *choices = form->property("choices").value<QAbstractItemModel *>();
        QVERIFY(choices);
        int weekdayRow = -1;
        for (int r = 0; r < choices->rowCount() && weekdayRow < 0; ++r) {
            const QHash<int, QByteArray> roles = choices->roleNames();
            for (auto it = roles.cbegin(); it != roles.cend(); ++it) {
                if (choices->index(r, 0).data(it.key()).toString().normalized(QString::NormalizationForm_C) == weekday)
                    weekdayRow = r;
            }
        }
        QVERIFY2(weekdayRow >= 0, qPrintable(weekday));
        QVERIFY(QMetaObject::invokeMethod(form, "toggleChoice", Q_ARG(int, weekdayRow)));
        QVERIFY(QMetaObject::invokeMethod(form, "confirmChoice"));
        QTRY_COMPARE_WITH_TIMEOUT(bus.openSheetCount(), 0, 5000);
        QCOMPARE(form->property("weekdays").toStringList().size(), 1);
        // and saved with the form's own button
        TapGuard::shared().reset();
        QVERIFY(clickItem(
            findItem(item(QStringLiteral("voucherCreateForm_buttons")), QStringLiteral("backConfirmButton_apply"))));
        // THEN the stand-in holds the promotion with its two tiers and its weekday
        const auto said = [&bus] {
            QStringList texts;
            for (const auto &shownThing : bus.history())
                texts << shownThing.kind + QLatin1Char(':') + shownThing.text;
            return texts.join(QLatin1Char('\n'));
        };
        QVERIFY2(QTest::qWaitFor([&] { return !stored(name).isEmpty(); }, 10000), qPrintable(said()));
        const QJsonObject promotion = stored(name);
        const qint64 promotionId = promotion.value(QStringLiteral("id")).toInteger();
        QCOMPARE(promotion.value(QStringLiteral("type")).toInteger(), 100);
        QCOMPARE(promotion.value(QStringLiteral("conditions")).toArray().size(), 2);
        const QJsonArray times = promotion.value(QStringLiteral("extTimeConditions")).toArray();
        QVERIFY(std::any_of(times.begin(), times.end(), [](const QJsonValue &c) {
            return c.toObject().value(QStringLiteral("type")).toString() == QLatin1String("days_of_the_week")
                && c.toObject().value(QStringLiteral("values")).toArray().size() == 1;
        }));

        // WHEN a cashier sells two products on this weekday
        ConfigAccount::funcLogout();
        QTRY_VERIFY_WITH_TIMEOUT(bus.topDialog(), 5000);
        bus.pressDialogButton(bus.topDialogId(), QStringLiteral("confirm"));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/login"), 10000);
        QVERIFY(logIn(QStringLiteral("thungan.giobien"), QStringLiteral("CaPhe@2025"), 101));
        CreateOrderCtrl *sale = openCreateOrder();
        QVERIFY(sale);
        auto *imp = qobject_cast<CreateOrderCtrlImp *>(sale);
        QVERIFY(imp);
        QVERIFY(pickTwoWithoutToppings(sale));
        // THEN the promotion applies itself at the tier the bill reaches
        const auto applied = [imp, promotionId] {
            const auto &list = imp->state().listVoucher;
            return std::any_of(
                list.begin(), list.end(), [promotionId](const Voucher &v) { return v.id == promotionId; });
        };
        QTRY_VERIFY_WITH_TIMEOUT(applied(), 10000);
        const double goods = sale->amountSum();
        const double rate = goods >= 50000 ? 0.10 : 0.05;
        QTRY_COMPARE_WITH_TIMEOUT(sale->totalAmount(), goods - goods * rate, 5000);
        Router::instance().backUntil(QStringLiteral("/page_builder"));

        // WHEN the owner, back on the voucher tile, opens the promotion's detail and applies it
        // to one member-card kind
        ConfigAccount::funcLogout();
        QTRY_VERIFY_WITH_TIMEOUT(bus.topDialog(), 5000);
        bus.pressDialogButton(bus.topDialogId(), QStringLiteral("confirm"));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/login"), 10000);
        QVERIFY(logIn(QStringLiteral("minhkhoa"), QStringLiteral("GioBien@2025"), 101));
        QVERIFY(openVouchers());
        QVERIFY(click(QStringLiteral("managementVoucher_entry_1_tap")));
        int card = -1;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (int r = 0; r < 20 && card < 0; ++r) {
                    QQuickItem *title = item(QStringLiteral("voucherCard_%1_name").arg(r));
                    if (title && title->property("text").toString() == name)
                        card = r;
                }
                return card >= 0;
            }(),
            10000);
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("voucherCard_%1").arg(card)));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("voucherDetail_floatingMenu")), 10000);
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("voucherDetail_floatingMenu")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("promotionMenu_apply")), 5000);
        QVERIFY(settles(item(QStringLiteral("promotionMenu_apply"))));
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("promotionMenu_apply")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("promotionApply_row_0_tap")), 10000);
        QVERIFY(settles(item(QStringLiteral("promotionApply_row_0_tap"))));
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("promotionApply_row_0_tap")));
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("promotionApply_buttons")));
        // THEN the promotion is linked to that one card kind
        QTRY_COMPARE_WITH_TIMEOUT(linkedTo(promotionId, 1).size(), qsizetype(1), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(bus.openSheetCount(), 0, 5000);

        // WHEN the simple-voucher entry is tapped, a voucher opened in the right half, and its
        // menu's "Áp dụng" leads to the apply page, where two customers are ticked and saved
        QVERIFY(click(QStringLiteral("managementVoucher_entry_0_tap")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("voucherCoupon_0")), 10000);
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("voucherCoupon_0")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("createVoucher_floatingMenu")), 10000);
        auto *vouchers = Registry::instance().find<voucher::VoucherManagementCtrl>();
        QVERIFY(vouchers);
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("createVoucher_floatingMenu")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("createVoucher_apply")), 5000);
        QVERIFY(settles(item(QStringLiteral("createVoucher_apply"))));
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("createVoucher_apply")));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/voucher_apply"), 10000);
        auto *apply = Registry::instance().find<voucher::ApplyVoucherCtrl>();
        QVERIFY(apply);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("applyVoucher_row_0")), 10000);
        QVERIFY(settles(item(QStringLiteral("applyVoucher_customers"))));
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("applyVoucher_customers_tap")));
        QTRY_COMPARE_WITH_TIMEOUT(apply->applyForType(), 2, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("applyVoucher_row_1_title")) && !apply->isLoading(), 10000);
        auto *applyImp = static_cast<voucher::ApplyVoucherCtrlImp *>(apply);
        const qint64 voucherId = applyImp->voucherId().value_or(0);
        QVERIFY(voucherId > 0);
        const QList<qint64> before = linkedTo(voucherId, 2);
        QList<qint64> chosen;
        for (int r = 0; r < applyImp->rows().size() && chosen.size() < 2; ++r) {
            if (applyImp->rows().at(r).selected)
                continue;
            TapGuard::shared().reset();
            QVERIFY(click(QStringLiteral("applyVoucher_row_%1_title").arg(r)));
            QTRY_VERIFY_WITH_TIMEOUT(applyImp->rows().at(r).selected, 5000);
            chosen << applyImp->rows().at(r).customerId;
        }
        QCOMPARE(chosen.size(), qsizetype(2));
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("applyVoucher_save")));
        // THEN both customers are linked to the voucher, the list reloads and, on a desktop, only
        // the apply page goes
        QList<qint64> expected = before + chosen;
        std::sort(expected.begin(), expected.end());
        QTRY_COMPARE_WITH_TIMEOUT(linkedTo(voucherId, 2), expected, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/voucher_management"), 10000);
        QVERIFY(bus.history().size() > 0);

        Router::instance().backUntil(QStringLiteral("/page_builder"));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 5000);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    // The owner receives 10 cans on a desktop: the warehouse list, "Nhập hàng", the product
    // found by the picker's search, its quantity and purchase price in the line sheet, the
    // supplier, then the payment sheet; the stand-in holds the receipt and the can's stock rises
    // by 10. A cashier then sells the cans: the selling screen shows the new stock and the bill
    // is stored.
    void ownerReceivesTenUnitsThatACashierSells()
    {
        auto &bus = UiBus::instance();
        window->resize(1280, 800);
        QTRY_COMPARE(window->width(), 1280);
        QVERIFY(logIn(QStringLiteral("minhkhoa"), QStringLiteral("GioBien@2025"), 101));
        const auto canRecord = [this] {
            for (const QJsonObject &r : server.store().collection(QStringLiteral("product"))->records(101)) {
                if (r.value(QStringLiteral("productName")).toString() == QStringLiteral("Coca-Cola lon"))
                    return r;
            }
            return QJsonObject();
        };
        const double stockBefore = canRecord().value(QStringLiteral("inventoryCount")).toDouble();
        QVERIFY(canRecord().value(QStringLiteral("inventoryTracking")).toBool());

        // GIVEN the warehouse list, which the home's warehouse tile opens (the demo store keeps that
        // tile switched off in its display configuration, so the list is opened as the tile does)
        Router::instance().backUntil(QStringLiteral("/page_builder"));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 10000);
        Router::instance().push(QStringLiteral("/warehouse"));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/warehouse"), 10000);
        // WHEN the owner starts a receipt
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("multiButton_second")), 10000);
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("multiButton_second")));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/selectProductImportWarehouse"), 10000);
        auto *picker = Registry::instance().find<warehouse::SelectProductWarehouseCtrl>();
        QVERIFY(picker);
        QVERIFY(picker->isImportGoods());
        QTRY_VERIFY_WITH_TIMEOUT(!picker->isLoading() && picker->products().count() > 0, 10000);
        // finds the can by the search
        QQuickItem *search = item(QStringLiteral("selectProduct_search_field"));
        QVERIFY(search);
        search->forceActiveFocus();
        for (const QChar c : QStringLiteral("Coca"))
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTRY_VERIFY_WITH_TIMEOUT(
            picker->products().count() > 0 && picker->products().at(0)->productName == QStringLiteral("Coca-Cola lon"),
            10000);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("productTile_0_tap")), 5000);
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("productTile_0_tap")));
        // types 10 cans at 8,000 in the line sheet
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("editProduct_update")), 10000);
        QVERIFY(settles(item(QStringLiteral("editProduct_update"))));
        const QList<QVariant> open = bus.sheets();
        QVERIFY(!open.isEmpty());
        auto *editor = qobject_cast<warehouse::EditProductController *>(
            open.last().toMap().value(QStringLiteral("controller")).value<QObject *>());
        QVERIFY(editor);
        editor->updateQuantity(QStringLiteral("10"));
        QQuickItem *price = item(QStringLiteral("editProduct_price_input"));
        QVERIFY(price);
        price->forceActiveFocus();
        price->setProperty("text", QString());
        for (const QChar c : QStringLiteral("8000"))
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTRY_COMPARE_WITH_TIMEOUT(editor->amountText(), QStringLiteral("80,000"), 5000);
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("editProduct_update")));
        QTRY_COMPARE_WITH_TIMEOUT(bus.openSheetCount(), 0, 5000);
        // the form beside the grid holds the line
        auto *form = picker->formCtrl();
        QVERIFY(form);
        QTRY_COMPARE_WITH_TIMEOUT(form->listProduct().size(), qsizetype(1), 5000);
        QCOMPARE(form->totalQuantity(), 10.0);
        QCOMPARE(form->finalPrice(), 80000.0);
        // chooses the supplier in the customer sheet
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("createImportWarehouse_supplier_tap")));
        QTRY_VERIFY_WITH_TIMEOUT(bus.openSheetCount() == 1, 10000);
        auto *suppliers = qobject_cast<BottomSheetListSearchController *>(
            bus.sheets().last().toMap().value(QStringLiteral("controller")).value<QObject *>());
        QVERIFY(suppliers);
        QTRY_VERIFY_WITH_TIMEOUT(suppliers->customerModel().count() > 0, 10000);
        suppliers->choose(0);
        QTRY_VERIFY_WITH_TIMEOUT(form->supplier().id != 0, 5000);
        // and saves through the payment sheet
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("createImportWarehouse_submit")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("payment_accept")), 10000);
        QVERIFY(settles(item(QStringLiteral("payment_accept"))));
        const qsizetype created = server.requestsTo(QStringLiteral("/api/page/rs-inoutward/create")).size();
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("payment_accept")));
        // THEN the receipt is stored and the can's stock rose by 10
        QTRY_COMPARE_WITH_TIMEOUT(
            server.requestsTo(QStringLiteral("/api/page/rs-inoutward/create")).size(), created + 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(
            canRecord().value(QStringLiteral("inventoryCount")).toDouble(), stockBefore + 10, 10000);
        const QJsonObject sent = server.requestsTo(QStringLiteral("/api/page/rs-inoutward/create")).last().jsonObject();
        QCOMPARE(sent.value(QStringLiteral("type")).toInt(), 1);
        QCOMPARE(sent.value(QStringLiteral("totalAmount")).toDouble(), 80000.0);
        // and the picker page closed back to the list
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/warehouse"), 10000);

        // A cashier sells a can, the new stock shown with it.
        QVERIFY(logIn(QStringLiteral("thungan.giobien"), QStringLiteral("CaPhe@2025"), 101));
        const qsizetype billsBefore = server.bills(101).size();
        CreateOrderCtrl *sale = openCreateOrder();
        QVERIFY(sale);
        OrderLineListModel *grid = sale->listProductModel();
        QQuickItem *sellSearch = item(QStringLiteral("createOrder_searchWide_input_field"));
        QVERIFY(sellSearch);
        sellSearch->forceActiveFocus();
        for (const QChar c : QStringLiteral("Coca"))
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(c), Qt::NoModifier);
        const auto rowOfCan = [&] {
            for (int r = 1; r < grid->count(); ++r) {
                if (grid->lineAt(r)->productName == QStringLiteral("Coca-Cola lon"))
                    return r;
            }
            return -1;
        };
        QTRY_VERIFY_WITH_TIMEOUT(!sale->isLoading() && rowOfCan() > 0, 10000);
        const int row = rowOfCan();
        QVERIFY(grid->lineAt(row)->inventoryTracking);
        QCOMPARE(grid->lineAt(row)->inventoryCount, stockBefore + 10);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("createOrder_tile_%1").arg(row)), 5000);
        QVERIFY(click(QStringLiteral("createOrder_tile_%1_tap").arg(row)));
        QTRY_COMPARE_WITH_TIMEOUT(sale->listProductOrderModel()->count(), 1, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(bus.openSheetCount(), 0, 5000);
        QVERIFY(click(QStringLiteral("multiButton_main_button")));
        QTRY_COMPARE_WITH_TIMEOUT(server.bills(101).size(), billsBefore + 1, 10000);
        if (shownPreview())
            QVERIFY(closePreview());
        const OrderModelMB stored = mapToOrderModelMB(*rec::fromJson<OrderModelBE>(server.bills(101).last()));
        // The can is on the bill (a promotion of the store may add its gift beside it).
        std::shared_ptr<OrderProductMB> can;
        for (const auto &l : stored.products) {
            if (l->productName == QStringLiteral("Coca-Cola lon") && !l->isPromotion)
                can = l;
        }
        QVERIFY(can);
        QCOMPARE(can->quantity, 1.0);
        QTRY_VERIFY_WITH_TIMEOUT(sale->listProductOrderModel()->count() == 0 && !sale->isSaving(), 10000);
        QVERIFY(click(QStringLiteral("createOrder_home")));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 10000);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    // The owner looks at the home dashboard, a cashier of the café sells two bills paid in cash,
    // and when the owner logs in again the dashboard's orders card counts two more orders and the
    // finance card's revenue has grown by what the two bills came to, as the stand-in computes
    // them from its stored bills.
    void ownersDashboardShowsTheBillsACashierSold()
    {
        using qorv::report::FlatChartController;
        using qorv::report::LineChartController;
        const auto figure = [](const QVariantList &list, int i) {
            return i < list.size() ? list.at(i).toMap().value(QStringLiteral("yValue")).toDouble() : 0.0;
        };
        const auto loaded
            = [](BaseGetxController *c) { return QTest::qWaitFor([c] { return c && !c->isLoading(); }, 10000); };
        // GIVEN the owner's home with its dashboard
        QVERIFY(logIn(QStringLiteral("minhkhoa"), QStringLiteral("GioBien@2025"), 101));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("homeChartArea")), 10000);
        auto *orders = Registry::instance().find<FlatChartController>();
        auto *finance = Registry::instance().find<LineChartController>();
        QVERIFY(orders && finance);
        QVERIFY(loaded(orders) && loaded(finance));
        const double ordersBefore = figure(orders->dataVariant(), 0);
        const double revenueBefore = figure(finance->summariesVariant(), 0);

        // WHEN a cashier sells two bills, each paid in cash
        QVERIFY(logIn(QStringLiteral("thungan.giobien"), QStringLiteral("CaPhe@2025"), 101));
        double sold = 0;
        for (int sale = 0; sale < 2; ++sale) {
            const qsizetype billsBefore = server.bills(101).size();
            CreateOrderCtrl *order = openCreateOrder();
            QVERIFY(order);
            QVERIFY(pickTwoWithoutToppings(order));
            QVERIFY(payInCashFromTheMenu());
            QTRY_COMPARE_WITH_TIMEOUT(server.bills(101).size(), billsBefore + 1, 10000);
            QCOMPARE(server.bills(101).last().value(QStringLiteral("status")).toInt(), 1);
            sold += server.bills(101).last().value(QStringLiteral("totalAmount")).toDouble();
            // The tickets' previews are closed unprinted.
            while (QTest::qWaitFor([this] { return item(QStringLiteral("previewSheet")) != nullptr; }, 3000))
                QVERIFY(closePreview());
            QTRY_VERIFY_WITH_TIMEOUT(order->listProductOrderModel()->count() == 0 && !order->isSaving(), 10000);
            QVERIFY(click(QStringLiteral("createOrder_home")));
            QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 10000);
        }
        QVERIFY(sold > 0);

        // THEN the owner's dashboard shows them
        QVERIFY(logIn(QStringLiteral("minhkhoa"), QStringLiteral("GioBien@2025"), 101));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("homeChartArea")), 10000);
        orders = Registry::instance().find<FlatChartController>();
        finance = Registry::instance().find<LineChartController>();
        QVERIFY(orders && finance);
        QTRY_COMPARE_WITH_TIMEOUT(figure(orders->dataVariant(), 0), ordersBefore + 2, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(figure(finance->summariesVariant(), 0), revenueBefore + sold, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(item(QStringLiteral("homeBillChart_total"))->property("text").toString(),
            qorv::report::MoneyFormat::toMoneyFormat(ordersBefore + 2), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(item(QStringLiteral("homeLineChart_summary_0_value"))->property("text").toString(),
            qorv::report::MoneyFormat::toMoneyFormat(revenueBefore + sold), 10000);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    // A fuel cashier closes a running shift from the shift list, which the home's shift tile
    // opens; the back-end works out the expected cash and the variance, and the list shows them.
    void fuelCashierClosesAShiftFromTheList()
    {
        // The text of a row's item, "" while the list reloads.
        const auto textAt = [this](const QString &name) {
            QQuickItem *found = item(name);
            return found ? found->property("text").toString() : QString();
        };
        // GIVEN the fuel cashier's one running shift, opened just now with 800 000
        window->resize(1280, 800);
        QTRY_COMPARE(window->width(), 1280);
        backend::Collection *shifts = server.collection(QStringLiteral("shift"));
        for (const QJsonObject &s : shifts->records(102)) {
            if (s.value(QStringLiteral("status")).toInt() == 1)
                shifts->update(
                    102, QJsonObject{{"id", s.value(QStringLiteral("id"))}, {"status", 0}}, server.store().now());
        }
        const qint64 shiftId
            = shifts
                  ->insert(
                      QJsonObject{{"comId", 102}, {"startTime", backend::Collection::timeText(server.store().now())},
                          {"endTime", QJsonValue::Null}, {"status", 1}, {"employeeId", 4},
                          {"employeeName", QStringLiteral("Phạm Quốc Bảo")}, {"openingCash", 800000.0},
                          {"receiveAmount", 0.0}, {"otherPaymentAmount", 0.0}, {"otherReceiptAmount", 0.0}})
                  .value(QStringLiteral("id"))
                  .toInteger();
        auto &bus = UiBus::instance();
        QVERIFY(logIn(QStringLiteral("thungan.baichay"), QStringLiteral("BaiChay@2024"), 102));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 10000);
        auto *home = Registry::instance().find<HomeCtrl>();
        QVERIFY(home);
        QTest::qWait(300);
        while (bus.openSheetCount() > 0)
            bus.closeTopSheet();

        // WHEN the shift tile opens the list and the running shift's row is closed with 790 000
        int tile = -1;
        const auto &tiles = home->tiles()->items();
        for (int i = 0; i < int(tiles.size()); ++i) {
            if (tiles.at(i).label == QLatin1String("home_manageShift"))
                tile = i;
        }
        QVERIFY(tile >= 0);
        const QString tileName = QStringLiteral("homeTile_%1").arg(tile);
        // Clicked once the grid is laid out in the window.
        QTRY_VERIFY_WITH_TIMEOUT(
            item(tileName) && item(tileName)->mapToScene(QPointF(0, item(tileName)->height())).y() < window->height(),
            10000);
        QVERIFY(click(tileName));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/shiftManagement"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("shiftRow_0_close")), 10000);
        QCOMPARE(textAt(QStringLiteral("shiftRow_0_summary_opening_value")), QStringLiteral("800,000"));
        QCOMPARE(textAt(QStringLiteral("shiftRow_0_summary_expected_value")), QStringLiteral("800,000"));
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("shiftRow_0_close")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("shiftInputMoneyAmount")), 10000);
        QVERIFY(type(QStringLiteral("shiftInputMoneyAmount"), QStringLiteral("790000")));
        auto *money = Registry::instance().find<ShiftInputMoneyCtrl>();
        QVERIFY(money);
        server.clearRequests();
        QVERIFY(money->confirmFunc());

        // THEN the close carries the shift's figures, the back-end keeps its own variance, and the
        // reloaded row shows the shift finished with them
        QTRY_VERIFY_WITH_TIMEOUT(!server.requestsTo(QStringLiteral("/api/client/page/shift/close")).isEmpty(), 10000);
        const auto closed = server.requestsTo(QStringLiteral("/api/client/page/shift/close")).last().jsonObject();
        QCOMPARE(closed.value(QStringLiteral("id")).toInteger(), shiftId);
        QCOMPARE(closed.value(QStringLiteral("money")).toDouble(), 790000.0);
        QCOMPARE(closed.value(QStringLiteral("expectedCash")).toDouble(), 800000.0);
        QCOMPARE(shifts->get(102, shiftId)->value(QStringLiteral("cashVariance")).toDouble(), -10000.0);
        QTRY_VERIFY_WITH_TIMEOUT(!item(QStringLiteral("shiftRow_0_close")), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(
            textAt(QStringLiteral("shiftRow_0_summary_variance_value")), QStringLiteral("-10,000"), 10000);
        QCOMPARE(textAt(QStringLiteral("shiftRow_0_status_text")), QStringLiteral("Kết thúc"));
        QTRY_VERIFY_WITH_TIMEOUT(AppInfor::instance().showOpenShift(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("shiftManagement_openBanner")), 10000);

        Router::instance().backUntil(QStringLiteral("/page_builder"));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 5000);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    // The owner makes a role without the reports right in the role editor, gives it to a new
    // cashier on the staff pages and logs out; the cashier logs in with his phone number, changes
    // the password he was given, may sell and is refused the reports tile.
    void ownerGivesANewCashierARoleWithoutTheReports()
    {
        auto &bus = UiBus::instance();
        const QString roleName = QStringLiteral("Thu ngân ca tối");
        const QString phone = QStringLiteral("0977123456");
        // The text of `name`, "" while it is not drawn.
        const auto textOf = [this](const QString &name) {
            QQuickItem *found = item(name);
            return found ? found->property("text").toString() : QString();
        };
        // The property `key` of `name`, invalid while it is not drawn.
        const auto propertyOf = [this](const QString &name, const char *key) {
            QQuickItem *found = item(name);
            return found ? found->property(key) : QVariant();
        };
        // Taps `name` once it is drawn and stands still; true once tapped.
        const auto tapWhenShown = [this](const QString &name) {
            if (!QTest::qWaitFor([&] { return item(name) != nullptr; }, 10000) || !settles(item(name)))
                return false;
            TapGuard::shared().reset();
            return click(name);
        };
        // The index of the group of the role editor's tree that reads `text`, scrolling the tree
        // down as the owner does until it is drawn; -1 when it is not there.
        const auto groupIndex = [this](const QString &text) {
            QQuickItem *tree = item(QStringLiteral("permissionDetail_tree"));
            if (!tree)
                return -1;
            tree->setProperty("contentY", 0);
            for (int step = 0; step < 60; ++step) {
                for (int i = 0; i < 60; ++i) {
                    QQuickItem *label = item(QStringLiteral("permissionItem_%1_text").arg(i));
                    if (label && label->property("text").toString() == text)
                        return i;
                }
                if (tree->property("atYEnd").toBool())
                    return -1;
                tree->setProperty("contentY", tree->property("contentY").toReal() + tree->height() / 2);
                QTest::qWait(50);
            }
            return -1;
        };

        // The row of the home's tile whose display-configuration code is `code`, -1 when none.
        const auto tileCoded = [](HomeCtrl *home, const QString &code) {
            auto *tiles = home->property("tiles").value<QAbstractItemModel *>();
            for (int r = 0; tiles && r < tiles->rowCount(); ++r) {
                if (tiles->index(r, 0).data(ServiceTileModel::CodeRole).toString() == code)
                    return r;
            }
            return -1;
        };

        // GIVEN the owner in the staff-and-roles frame of the café, on a desktop
        window->resize(1280, 800);
        QTRY_COMPARE(window->width(), 1280);
        QVERIFY(logIn(QStringLiteral("minhkhoa"), QStringLiteral("GioBien@2025"), 101));
        auto *home = Registry::instance().find<HomeCtrl>();
        QVERIFY(home);
        const int staffTile = tileCoded(home, QStringLiteral("NV/US"));
        QVERIFY(staffTile >= 0);
        const QString staffTileName = QStringLiteral("homeTile_%1").arg(staffTile);
        QTRY_VERIFY_WITH_TIMEOUT(item(staffTileName)
                && item(staffTileName)->mapToScene(QPointF(0, item(staffTileName)->height())).y() < window->height(),
            10000);
        QVERIFY(click(staffTileName));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/staff"), 10000);

        // WHEN he makes a role that sells but lacks "2701": the orders group, and the reports
        // group with its first right unticked
        QVERIFY(tapWhenShown(QStringLiteral("staffManageW_tab_1")));
        QVERIFY(tapWhenShown(QStringLiteral("permissionList_add")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("permissionDetail_code")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("permissionItem_0_text")), 10000);
        QVERIFY(type(QStringLiteral("permissionDetail_code"), QStringLiteral("TNCT")));
        QVERIFY(type(QStringLiteral("permissionDetail_name"), roleName));
        const int orders = groupIndex(QStringLiteral("Đơn hàng"));
        QVERIFY(orders >= 0);
        QVERIFY(tapWhenShown(QStringLiteral("permissionItem_%1_tick").arg(orders)));
        QTRY_COMPARE_WITH_TIMEOUT(propertyOf(QStringLiteral("permissionItem_%1_box").arg(orders), "checkState").toInt(),
            int(Qt::Checked), 5000);
        const int reports = groupIndex(QStringLiteral("Báo cáo"));
        QVERIFY(reports >= 0);
        QVERIFY(tapWhenShown(QStringLiteral("permissionItem_%1_tick").arg(reports)));
        QVERIFY(tapWhenShown(QStringLiteral("permissionItem_%1_row").arg(reports)));
        QVERIFY(tapWhenShown(QStringLiteral("permissionItem_%1_child_0_tick").arg(reports)));
        QTRY_COMPARE_WITH_TIMEOUT(
            propertyOf(QStringLiteral("permissionItem_%1_box").arg(reports), "checkState").toInt(),
            int(Qt::PartiallyChecked), 5000);
        server.clearRequests();
        QVERIFY(tapWhenShown(QStringLiteral("permissionDetail_save")));
        QTRY_COMPARE_WITH_TIMEOUT(server.requestsTo(QStringLiteral("/api/client/page/role/create")).size(), 1, 10000);
        const QJsonArray sent = server.requestsTo(QStringLiteral("/api/client/page/role/create"))
                                    .first()
                                    .jsonObject()
                                    .value(QStringLiteral("permissions"))
                                    .toArray();
        QVERIFY(sent.contains(701) && sent.contains(707) && sent.contains(2702) && sent.contains(2703));
        QVERIFY(!sent.contains(2701) && !sent.contains(27));
        qint64 roleId = 0;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const QJsonObject &r : server.collection(QStringLiteral("employee_role"))->records()) {
                    if (r.value(QStringLiteral("name")).toString() == roleName)
                        roleId = r.value(QStringLiteral("id")).toInteger();
                }
                return roleId > 0;
            }(),
            10000);
        // The editor goes back to its prompt.
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("permissionDetail_empty")), 10000);

        // AND he adds a cashier with that role on the staff tab
        QVERIFY(tapWhenShown(QStringLiteral("staffManageW_tab_0")));
        QVERIFY(tapWhenShown(QStringLiteral("staffList_add")));
        QTRY_VERIFY_WITH_TIMEOUT(
            item(QStringLiteral("staffDetail_name")) && item(QStringLiteral("staffDetail_save")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(fieldTextOf(QStringLiteral("staffDetail_phone")).isEmpty(), 10000);
        QVERIFY(type(QStringLiteral("staffDetail_name"), QStringLiteral("Vũ Thị Lan")));
        QVERIFY(type(QStringLiteral("staffDetail_phone"), phone));
        QVERIFY(tapWhenShown(QStringLiteral("staffDetail_pickRole")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("rolesPage_confirm")), 10000);
        int pick = -1;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (int r = 0; r < 40 && pick < 0; ++r) {
                    if (textOf(QStringLiteral("rolesPage_roleName_%1").arg(r)) == roleName)
                        pick = r;
                }
                return pick >= 0;
            }(),
            10000);
        QVERIFY(tapWhenShown(QStringLiteral("rolesPage_role_%1_tap").arg(pick)));
        QTRY_VERIFY_WITH_TIMEOUT(propertyOf(QStringLiteral("rolesPage_check_%1").arg(pick), "checked").toBool(), 5000);
        const int sheets = bus.openSheetCount();
        QVERIFY(tapWhenShown(QStringLiteral("rolesPage_confirm")));
        QTRY_VERIFY_WITH_TIMEOUT(bus.openSheetCount() < sheets, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(textOf(QStringLiteral("staffRole_roles_0")), roleName, 5000);
        server.clearRequests();
        QVERIFY(tapWhenShown(QStringLiteral("staffDetail_save")));
        QTRY_COMPARE_WITH_TIMEOUT(
            server.requestsTo(QStringLiteral("/api/client/page/employee/create")).size(), 1, 10000);
        const QJsonObject made
            = server.requestsTo(QStringLiteral("/api/client/page/employee/create")).first().jsonObject();
        QCOMPARE(made.value(QStringLiteral("username")).toString(), phone);
        QCOMPARE(made.value(QStringLiteral("companies")).toArray().size(), 1);
        QCOMPARE(made.value(QStringLiteral("companies")).toArray().first().toObject().value(QStringLiteral("roleIds")),
            QJsonValue(QJsonArray{roleId}));
        QTRY_VERIFY_WITH_TIMEOUT(server.store().user(phone) != nullptr, 10000);
        // The form is emptied for the next one.
        QTRY_VERIFY_WITH_TIMEOUT(fieldTextOf(QStringLiteral("staffDetail_name")).isEmpty(), 10000);

        // AND he logs out
        Router::instance().backUntil(QStringLiteral("/page_builder"));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 10000);
        while (bus.openSheetCount() > 0)
            bus.closeTopSheet();
        ConfigAccount::funcLogout();
        QTRY_VERIFY_WITH_TIMEOUT(bus.topDialog(), 5000);
        bus.pressDialogButton(bus.topDialogId(), QStringLiteral("confirm"));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("loginButton")), 10000);
        while (bus.topDialog())
            bus.dismissTopDialog();

        // THEN the cashier logs in with his phone number and the password he was given, is asked
        // for a password of his own, and enters the café
        forgetTheRememberedUser();
        QVERIFY(clearField(QStringLiteral("loginUserName")) && clearField(QStringLiteral("loginPassword")));
        QVERIFY(type(QStringLiteral("loginUserName"), phone));
        QVERIFY(type(QStringLiteral("loginPassword"), QStringLiteral("Kant@907")));
        QVERIFY(click(QStringLiteral("loginButton")));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/changePassword"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("changePassword_new")), 10000);
        QVERIFY(type(QStringLiteral("changePassword_current"), QStringLiteral("Kant@907")));
        QVERIFY(type(QStringLiteral("changePassword_new"), QStringLiteral("Lan@2025")));
        QVERIFY(type(QStringLiteral("changePassword_confirm"), QStringLiteral("Lan@2025")));
        QVERIFY(click(QStringLiteral("changePassword_submit")));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(AppBox::comId() == std::optional<qint64>(101), 10000);
        QTest::qWait(300); // what the home opens on entering (the device name, a notice) has opened
        while (bus.openSheetCount() > 0)
            bus.closeTopSheet();
        while (bus.topDialog())
            bus.dismissTopDialog();
        // His codes are his role's.
        QTRY_VERIFY_WITH_TIMEOUT(Permissions::instance().isGranted(QStringLiteral("0701")), 10000);
        QVERIFY(Permissions::instance().isGranted(QStringLiteral("2702")));
        QVERIFY(!Permissions::instance().isGranted(QStringLiteral("2701")));
        QVERIFY(!Permissions::instance().isGranted(QStringLiteral("0102")));

        // AND he may sell
        CreateOrderCtrl *order = openCreateOrder();
        QVERIFY(order);
        QVERIFY(click(QStringLiteral("createOrder_home")));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 10000);

        // AND the reports tile is refused with the home's message
        home = Registry::instance().find<HomeCtrl>();
        QVERIFY(home);
        const int reportTile = tileCoded(home, QStringLiteral("REPORT"));
        QVERIFY(reportTile >= 0);
        const QString reportTileName = QStringLiteral("homeTile_%1").arg(reportTile);
        QTRY_VERIFY_WITH_TIMEOUT(item(reportTileName)
                && item(reportTileName)->mapToScene(QPointF(0, item(reportTileName)->height())).y() < window->height(),
            10000);
        TapGuard::shared().reset();
        QVERIFY(click(reportTileName));
        QTRY_VERIFY_WITH_TIMEOUT(bus.topDialog(), 5000);
        QCOMPARE(bus.topDialog()->message, QStringLiteral("Bạn không có quyền truy cập chức năng này"));
        bus.dismissTopDialog();
        QCOMPARE(route(), QStringLiteral("/page_builder"));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    // The cash book follows the sales: the owner opens "Thu chi" from the home screen and reads the
    // month's balance; a cashier of the café sells a bill paid in cash; when the owner opens the
    // cash book again, the back-end holds a receipt linked to that bill, today's entries show it,
    // and the balance and the receipts' total have grown by what the bill came to.
    void ownersCashBookShowsTheBillACashierSold()
    {
        const auto money
            = [](double value) { return CurrencyUtils::formatCurrencyForeign(value) + QStringLiteral("₫"); };
        const auto textOf = [this](const QString &name) {
            QQuickItem *found = item(name);
            return found ? found->property("text").toString() : QString();
        };
        // The home's cash-book tile (the "RECEIPT_PAYMENT" entry); the list's controller once its
        // first page has come.
        const auto openCashBook = [this]() -> QObject * {
            Router::instance().backUntil(QStringLiteral("/page_builder"));
            auto *home = Registry::instance().find<HomeCtrl>();
            if (!home || !QTest::qWaitFor([&] { return item(QStringLiteral("homeTile_0")) != nullptr; }, 10000))
                return nullptr;
            int tile = -1;
            const auto &tiles = home->tiles()->items();
            for (int i = 0; i < int(tiles.size()); ++i) {
                if (tiles.at(i).code == std::optional<QString>(QStringLiteral("RECEIPT_PAYMENT")))
                    tile = i;
            }
            if (tile < 0)
                return nullptr;
            const QString name = QStringLiteral("homeTile_%1").arg(tile);
            if (!QTest::qWaitFor(
                    [&] {
                        return item(name)
                            && item(name)->mapToScene(QPointF(0, item(name)->height())).y() < window->height();
                    },
                    10000))
                return nullptr;
            TapGuard::shared().reset();
            if (!click(name) || !QTest::qWaitFor([] { return route() == QLatin1String("/receipt_payment"); }, 10000))
                return nullptr;
            QObject *book = Router::instance().top() ? Router::instance().top()->controller() : nullptr;
            // The month holds the bills sold earlier today: the first page has come once it shows
            // entries.
            const bool loaded = book
                && QTest::qWaitFor(
                    [&] {
                        return item(QStringLiteral("receiptPaymentPage_balance"))
                            && book->property("hasEntries").toBool();
                    },
                    10000);
            return loaded ? book : nullptr;
        };
        const auto receiptsOfBill = [this](qint64 billId) {
            int n = 0;
            for (const QJsonObject &e : server.collection(QStringLiteral("receipt_payment"))->records(101)) {
                if (e.value(QStringLiteral("billId")).toInteger(-1) == billId
                    && e.value(QStringLiteral("type")).toInt() == 0)
                    ++n;
            }
            return n;
        };

        // GIVEN the owner's cash book of this month
        window->resize(1280, 800);
        QTRY_COMPARE(window->width(), 1280);
        QVERIFY(logIn(QStringLiteral("minhkhoa"), QStringLiteral("GioBien@2025"), 101));
        QObject *book = openCashBook();
        QVERIFY(book);
        // What the page shows is the back-end's answer.
        const QString balanceShown = textOf(QStringLiteral("receiptPaymentPage_balance"));
        QCOMPARE(balanceShown, book->property("balance").toString());
        const double receiptsBefore
            = CurrencyUtils::formatNumberCurrency(book->property("totalReceive").toString().chopped(1));
        const double paymentsBefore
            = CurrencyUtils::formatNumberCurrency(book->property("totalPayment").toString().chopped(1));
        Router::instance().backUntil(QStringLiteral("/page_builder"));

        // WHEN a cashier of the café sells a bill paid in cash
        QVERIFY(logIn(QStringLiteral("thungan.giobien"), QStringLiteral("CaPhe@2025"), 101));
        const qsizetype billsBefore = server.bills(101).size();
        CreateOrderCtrl *order = openCreateOrder();
        QVERIFY(order);
        QVERIFY(pickTwoWithoutToppings(order));
        QVERIFY(payInCashFromTheMenu());
        QTRY_COMPARE_WITH_TIMEOUT(server.bills(101).size(), billsBefore + 1, 10000);
        const QJsonObject bill = server.bills(101).last();
        QCOMPARE(bill.value(QStringLiteral("status")).toInt(), 1);
        const qint64 billId = bill.value(QStringLiteral("id")).toInteger();
        const double sold = bill.value(QStringLiteral("totalAmount")).toDouble();
        QVERIFY(sold > 0);
        while (QTest::qWaitFor([this] { return item(QStringLiteral("previewSheet")) != nullptr; }, 3000))
            QVERIFY(closePreview());
        QTRY_VERIFY_WITH_TIMEOUT(order->listProductOrderModel()->count() == 0 && !order->isSaving(), 10000);
        QVERIFY(click(QStringLiteral("createOrder_home")));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 10000);

        // THEN the owner's cash book shows it and its balance has moved by the bill's amount
        QVERIFY(logIn(QStringLiteral("minhkhoa"), QStringLiteral("GioBien@2025"), 101));
        book = openCashBook();
        QVERIFY(book);
        QTRY_COMPARE_WITH_TIMEOUT(
            textOf(QStringLiteral("receiptPaymentPage_balance")), money(receiptsBefore + sold - paymentsBefore), 10000);
        QCOMPARE(textOf(QStringLiteral("receiptPaymentPage_totalReceive")), money(receiptsBefore + sold));
        QCOMPARE(textOf(QStringLiteral("receiptPaymentPage_totalPayment")), money(paymentsBefore));
        // The back-end keeps one receipt for the bill, linked to it.
        QCOMPARE(receiptsOfBill(billId), 1);
        // Today's day, opened by a tap, holds a receipt card of the bill's amount.
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("receiptPaymentDay_0_tap")), 10000);
        QCOMPARE(textOf(QStringLiteral("receiptPaymentDay_0_label")), QStringLiteral("Hôm nay"));
        TapGuard::shared().reset();
        QVERIFY(click(QStringLiteral("receiptPaymentDay_0_tap")));
        const QString card
            = QStringLiteral("Tổng thu: ") + CurrencyUtils::formatCurrencyForeign(sold) + QStringLiteral(" ₫");
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (int row = 1; item(QStringLiteral("receiptPaymentEntry_%1").arg(row)); ++row) {
                    if (textOf(QStringLiteral("receiptPaymentEntry_%1_amount").arg(row)) == card)
                        return true;
                }
                return false;
            }(),
            10000);
        Router::instance().backUntil(QStringLiteral("/page_builder"));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 5000);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    // The owner adds a branch from the settings' company line: the window shows the owner
    // company's stores beside the form, the plus button's form sends the store under the owner
    // company, the new store joins the list and the panel is empty again.
    void ownerAddsAStoreFromTheCompanyLine()
    {
        // GIVEN the owner in the café on a desktop
        window->resize(1280, 800);
        QTRY_COMPARE(window->width(), 1280);
        auto &bus = UiBus::instance();
        QVERIFY(logIn(QStringLiteral("minhkhoa"), QStringLiteral("GioBien@2025"), 101));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 10000);
        QTest::qWait(300);
        while (bus.openSheetCount() > 0)
            bus.closeTopSheet();

        // WHEN the company line opens the stores and the plus button a form that is filled in
        QVERIFY(click(QStringLiteral("frameTab_settings")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("settingRow_companyManage")), 10000);
        QVERIFY(click(QStringLiteral("settingRow_companyManage")));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/company_manage"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("companyGroup_501")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("detailCompany_empty")), 10000);
        QVERIFY(click(QStringLiteral("companyGroup_501_tap")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("companyRow_102")), 10000);
        QVERIFY(click(QStringLiteral("companyList_add")));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("detailCompany_form")), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("detailCompany_ownerPicker")), 10000);
        QVERIFY(type(QStringLiteral("detailCompany_name"), QStringLiteral("Cà phê Gió Biển - Cột Đồng Hồ")));
        QVERIFY(type(QStringLiteral("detailCompany_address"), QStringLiteral("2 Cột Đồng Hồ, TP. Hạ Long")));
        server.clearRequests();
        QVERIFY(click(QStringLiteral("ConfirmBtn")));
        QTRY_COMPARE_WITH_TIMEOUT(bus.openDialogCount(), 1, 10000);
        bus.pressDialogButton(bus.topDialogId(), QStringLiteral("confirm"));

        // THEN the store is sent under the owner company, without an id or a phone
        QTRY_VERIFY_WITH_TIMEOUT(!server.requestsTo(QStringLiteral("/api/page/company/create")).isEmpty(), 10000);
        const auto created = server.requestsTo(QStringLiteral("/api/page/company/create")).last().jsonObject();
        QCOMPARE(created.value(QStringLiteral("comOwnerId")).toInteger(), 501);
        QVERIFY(created.value(QStringLiteral("comId")).isNull());
        QVERIFY(created.value(QStringLiteral("phone")).isNull());

        // AND the stand-in keeps it as the owner's store (the road's sign-up made a store before,
        // so its id is found by its name), the list shows it and the panel is empty again
        const auto newStore = [this]() -> const backend::DemoCompany * {
            for (const backend::DemoCompany &c : server.store().companies()) {
                if (c.name == QStringLiteral("Cà phê Gió Biển - Cột Đồng Hồ"))
                    return &c;
            }
            return nullptr;
        };
        QTRY_VERIFY_WITH_TIMEOUT(newStore(), 10000);
        const qint64 storeId = newStore()->id;
        QVERIFY(server.store().userById(1)->belongsTo(storeId));
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("companyRow_%1").arg(storeId)), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("detailCompany_empty")), 10000);

        Router::instance().backUntil(QStringLiteral("/page_builder"));
        QTRY_COMPARE_WITH_TIMEOUT(route(), QStringLiteral("/page_builder"), 5000);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestEndToEnd)
#include "tst_e2e.moc"
