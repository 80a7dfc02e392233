/*
 * Drives the home screen: it builds the service tiles, starts the device and shift checks, and
 * runs the flows for selling and for opening or closing a shift. Start-up creates the repositories
 * that the flows later use without a null check. The flows are QCoro coroutines, which start at
 * once and go on when the caller drops the returned task. The controller can be destroyed while
 * one is suspended, so those that use members after an await hold a QPointer and test it first.
 * Opening and closing a shift meet in sendShiftAction, which returns to checkShiftStatus after an
 * accepted reply.
 */
#include "homepagectrlimp.h"

#include "frame/framelog.h"
#include "frame/frameneighbours.h"
#include "frame/frametabs.h"
#include "frame/pagebuildercontroller.h"
#include "platform/clock/clock.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/uibus/uibus.h"
#include "popup/showpopup.h"
#include "session/appbox/appbox.h"
#include "session/appinfor/appinfor.h"
#include "session/logout/configaccount.h"
#include "session/permission/permissions.h"
#include "utils/appconfig.h"
#include "utils/basicfunction.h"

#include <QPointer>
#include <QTimer>

namespace qorv {

namespace {
/// The value of one code: absent lets the action through.
std::function<std::optional<bool>()> code(const Permissions &permissions, const QString &c)
{
    // Holds a pointer and asks at each call, so a permission that changes after the tiles were
    // built still counts. The Permissions object must outlive the function.
    return [p = &permissions, c] { return p->value(c); };
}
/// Either of two codes: refused only when both are present and refused.
std::function<std::optional<bool>()> either(const Permissions &permissions, const QString &a, const QString &b)
{
    return [p = &permissions, a, b]() -> std::optional<bool> {
        // With the first code refused and the second absent the result is true; only refused plus
        // refused gives false. The result is never absent, unlike that of code().
        const auto va = p->value(a);
        const auto vb = p->value(b);
        return !(va && vb && !*va && !*vb);
    };
}
bool filled(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}
} // namespace

HomePageCtrlImp::HomePageCtrlImp(const Services &services, QObject *parent)
    : HomeCtrl(services, parent)
    , m_registry(*services.registry)
    , m_appConfig(*services.appConfig)
    , m_clock(*services.clock)
{
}

HomePageCtrlImp::~HomePageCtrlImp() = default;

void HomePageCtrlImp::onInit()
{
    m_appConfig.horizontalRotateScreen();
    // The first list is built directly because the listener connected below reports later changes
    // only.
    m_tiles->setItems(getListService(currentDisplayConfig()));
    listenDisplayConfig();
    // Both repositories must exist before onReady, whose two tasks dereference them.
    m_shiftRepository = std::make_unique<ShiftRepository>(this);
    m_deviceRepository = std::make_unique<DeviceRepository>(this);
    BaseGetxController::onInit();
}

void HomePageCtrlImp::onReady()
{
    // Both run interleaved: the device sheet and the overdue-shift offer may both open.
    initStoreConfig();
    checkShiftStatus(true);
}

QList<Choice> HomePageCtrlImp::getListService(const DisplayConfigMap &map)
{
    // Read once per build: the business kind decides the table icon, the booking tile and the
    // shift tile, so a change of kind shows only after the list is rebuilt.
    const bool gas = isGasBusiness();
    const Permissions &p = m_permissions;
    struct Tile
    {
        // Key into the display configuration. A tile without one cannot be renamed by it and keeps
        // its own label.
        std::optional<QString> code;
        QString label;
        QString icon;
        QString route;
        std::function<std::optional<bool>()> access;
        // True for pages after which the unread count is fetched again.
        bool refreshAfter = false;
        bool isNew = false;
    };
    const QString figma = QStringLiteral("packages/qorv_assets/icon_figma/");
    const QString svg = QStringLiteral("packages/qorv_assets/icons/icon_svg/");
    QList<Tile> table;
    // The order of the entries is the order on screen, since the loop below only leaves tiles out
    // and never sorts.
    table << Tile{QStringLiteral("PRODUCT_GROUP"), QStringLiteral("home_product"),
        figma + QStringLiteral("teenyicons_box-solid.svg"), QStringLiteral("/product_management"),
        code(p, QStringLiteral("0602"))}
          << Tile{QStringLiteral("CUSTOMER"), QStringLiteral("home_customer"),
                 figma + QStringLiteral("fluent_person-12-filled.svg"), QStringLiteral("/customer"),
                 code(p, QStringLiteral("0302"))}
          << Tile{QStringLiteral("QLB"), QStringLiteral("home_table"),
                 figma
                     + (gas ? QStringLiteral("ic_gas-cylinder.svg")
                            : QStringLiteral("material-symbols_table-restaurant.svg")),
                 QStringLiteral("/table"), code(p, QStringLiteral("1402")), true};
    if (!gas) {
        table << Tile{std::nullopt, QStringLiteral("home_labelTableBooking"),
            figma + QStringLiteral("ic_round-add-box.svg"), QStringLiteral("/reservation"),
            code(p, QStringLiteral("1602"))};
    }
    table << Tile{QStringLiteral("RECEIPT_PAYMENT"), QStringLiteral("receiptPayment_receiptPayment"),
        figma + QStringLiteral("uil_exchange.svg"), QStringLiteral("/receipt_payment"), code(p, QStringLiteral("2402"))}
          << Tile{QStringLiteral("REPORT"), QStringLiteral("home_report"),
                 figma + QStringLiteral("ph_file-text-fill.svg"), QStringLiteral("/report"),
                 code(p, QStringLiteral("2701"))}
          << Tile{QStringLiteral("RS_INOUT_WARD"), QStringLiteral("wareHouse_warehouse"),
                 svg + QStringLiteral("ph_warehouse-fill.svg"), QStringLiteral("/warehouse"),
                 either(p, QStringLiteral("2202"), QStringLiteral("2302"))}
          << Tile{QStringLiteral("KITCHEN"), QStringLiteral("home_kitchen"),
                 svg + QStringLiteral("Icon_processing_area.svg"), QStringLiteral("/kitchen_processing"),
                 code(p, QStringLiteral("1301")), true}
          << Tile{QStringLiteral("PROCESSING_AREA"), QStringLiteral("home_processing_area"),
                 svg + QStringLiteral("Icon_kitchen.svg"), QStringLiteral("/processing_area_list"),
                 code(p, QStringLiteral("1202"))}
          << Tile{QStringLiteral("NV/US"), QStringLiteral("home_staff"),
                 figma + QStringLiteral("fluent_notepad-person-24-filled.svg"), QStringLiteral("/staff"),
                 code(p, QStringLiteral("0102"))}
          << Tile{QStringLiteral("CARD"), QStringLiteral("home_tagManager"),
                 figma + QStringLiteral("fluent_card-ui-20-filled.svg"), QStringLiteral("/tag_setting"),
                 either(p, QStringLiteral("1002"), QStringLiteral("1101"))}
          << Tile{QStringLiteral("VOUCHER"), QStringLiteral("home_voucher"),
                 figma + QStringLiteral("mingcute_coupon-fill.svg"), QStringLiteral("/voucher_management"),
                 code(p, QStringLiteral("0902")), false, true};
    if (gas) {
        // Shift management is the store's own switch, not a permission: off refuses the tile.
        table << Tile{std::nullopt, QStringLiteral("home_manageShift"), svg + QStringLiteral("ic_shift.svg"),
            QStringLiteral("/shiftManagement"), [] { return std::optional<bool>(shiftManagement()); }};
    }

    QList<Choice> tiles;
    // as_const keeps the range loop from detaching the Qt list, which would copy it.
    for (const Tile &t : std::as_const(table)) {
        if (!checkEnableConfig(map, t.code))
            continue;
        QString label = t.label;
        if (t.code) {
            // The store's own name wins over the default label: an entry under CUSTOMER replaces
            // home_customer with its displayName, while a missing entry leaves the default.
            if (const auto it = map.constFind(*t.code); it != map.cend())
                label = it->displayName;
        }
        tiles.append({t.code, label, t.icon, tileAction(t.route, t.access, t.refreshAfter), t.isNew});
    }
    return tiles;
}

std::function<void()> HomePageCtrlImp::tileAction(
    const QString &route, const std::function<std::optional<bool>()> &access, bool refreshAfter)
{
    // The returned function is stored in the tile and may outlive the controller, hence the
    // QPointer instead of a plain this.
    const QPointer<HomePageCtrlImp> self(this);
    return [self, route, access, refreshAfter] {
        if (!self)
            return;
        // access() is evaluated here, at each tap, and not when the tile is made. The inner
        // function tests self again because it may run after the outer check has become stale.
        BasicFunction::basicComponentFunction(
            [self, route, refreshAfter] {
                if (self)
                    self->openTile(route, refreshAfter);
            },
            access());
    };
}

// The route is taken by value so that the coroutine owns it across the await; a reference could
// dangle once the caller returns.
QCoro::Task<> HomePageCtrlImp::openTile(QString route, bool refreshAfter)
{
    const QPointer<HomePageCtrlImp> self(this);
    co_await m_router.toNamed(route);
    if (self && refreshAfter)
        co_await getNotification();
}

void HomePageCtrlImp::listenDisplayConfig()
{
    // UniqueConnection makes a second call harmless: the slot would otherwise run twice per
    // change. It works only with a member function as the slot, not with a lambda.
    connect(&m_appInfor, &AppInfor::displayConfigMapChanged, this, &HomePageCtrlImp::onDisplayConfigChanged,
        Qt::UniqueConnection);
}

void HomePageCtrlImp::onDisplayConfigChanged()
{
    // An empty configuration leaves the tiles as they are.
    if (m_appInfor.listDisplayConfig().isEmpty())
        return;
    m_tiles->setItems(getListService(currentDisplayConfig()));
}

QCoro::Task<> HomePageCtrlImp::initStoreConfig()
{
    co_await initDeviceCode();
}

QCoro::Task<> HomePageCtrlImp::initDeviceCode()
{
    const QPointer<HomePageCtrlImp> self(this);
    // The shared pointer keeps this company alive while the request is under way.
    const std::shared_ptr<LastCompany> company = m_appInfor.lastCompany();
    // Without a known company, or while offline, nothing is asked and no sheet opens.
    if (!company || !company->id || m_appConfig.isOffline())
        co_return;
    const auto box = AppBox::box();
    // A machine that has no stored name yet cannot be looked up, so the user is asked for one and
    // no request is sent.
    if (!box || !box->containsKey(kDeviceNameKey)) {
        navToDeviceName();
        co_return;
    }
    DeviceRequest request{company->taxCode.value_or(QString()), box->get(kDeviceNameKey).toString()};
    const auto answer = co_await m_deviceRepository->getDeviceCode(std::move(request));
    if (!self || !answer || !answer->status)
        co_return; // no envelope (reported by the request service) or a refusal: nothing changes
    // An accepted answer without data leads to the same sheet as a missing name. A refusal has
    // already returned above and opens nothing.
    if (!answer->data) {
        navToDeviceName();
        co_return;
    }
    // Both fields are set before the save, which is handed no company of its own. If it fails, the
    // new values stay in this object and only a warning is logged.
    company->deviceName = answer->data->name;
    company->deviceCode = answer->data->deviceCode;
    if (!m_appInfor.saveLastCompany())
        qCWarning(lcFrame) << "the device code could not be stored";
}

void HomePageCtrlImp::navToDeviceName()
{
    SheetRequest request;
    request.component = deviceNameSheet();
    request.title = QStringLiteral("device_deviceInfo");
    // The resource is looked up first, so the sheet receives an empty string instead of an address
    // it could not load.
    request.properties
        = {{QStringLiteral("page"), FrameTabs::resourceExists(deviceNamePage()) ? deviceNamePage() : QString()}};
    m_ui.showSheet(std::move(request));
}

QCoro::Task<> HomePageCtrlImp::checkShiftStatus(bool checkOvertimeShift)
{
    const QPointer<HomePageCtrlImp> self(this);
    // Shifts apply only to a gas business with the store's switch on. Otherwise the banner flag is
    // cleared, so a value left from earlier settings cannot keep the banner up.
    if (!isGasBusiness() || !shiftManagement()) {
        m_appInfor.setShowOpenShift(false);
        co_return;
    }
    // Offline, and likewise on a missing or refused answer below, the banner flag keeps its last
    // value.
    if (m_appConfig.isOffline())
        co_return;
    const auto answer = co_await m_shiftRepository->checkShiftStatus();
    if (!self)
        co_return;
    if (!answer) {
        qCDebug(lcFrame) << "shift check: no answer";
        co_return;
    }
    if (!answer->status) {
        qCDebug(lcFrame) << "shift check refused:" << answer->reason;
        co_return;
    }
    // An accepted answer without data counts as "no shift can be opened" and also yields no
    // overdue shift.
    m_appInfor.setShowOpenShift(answer->data ? answer->data->canOpenShift : false);
    const std::optional<qint64> overtime = answer->data ? answer->data->overtimeShiftId : std::nullopt;
    if (checkOvertimeShift && overtime) {
        // Once the next frame is drawn.
        QTimer::singleShot(0, this, [this, id = *overtime] { showOvertimeShiftDialog(id); });
    }
}

void HomePageCtrlImp::showOvertimeShiftDialog(qint64 shiftId)
{
    // The dialog can stay open longer than the controller lives, so its callback checks self
    // before closing the shift.
    const QPointer<HomePageCtrlImp> self(this);
    ShowPopup::showDialogConfirm(
        m_ui, QStringLiteral("shift_longShiftWarningMessage"), QStringLiteral("shift_closeShift"),
        [self, shiftId] {
            if (self)
                self->closeOvertimeShift(shiftId);
        },
        {}, QStringLiteral("shift_later"), QStringLiteral("label_notification"));
}

QCoro::Task<> HomePageCtrlImp::closeOvertimeShift(qint64 shiftId)
{
    const QPointer<HomePageCtrlImp> self(this);
    const auto detail = co_await m_shiftRepository->getShiftDetail(shiftId);
    if (!self || !detail)
        co_return; // the shift cannot be fetched: the flow stops
    // Falls back to 0 when the detail has no data or no expected cash.
    const double expected = detail->data && detail->data->expectedCash ? *detail->data->expectedCash : 0.0;
    // Suspends until the sheet gives its result; an absent one ends the flow with nothing sent to
    // the server.
    const std::optional<ShiftInputModel> input = co_await showMoneyInput(ShiftActionEnum::close);
    if (!self || !input)
        co_return;
    // The expected cash and the counted amount travel separately: with 480 expected and 500
    // entered, the request carries both figures and no difference is worked out here.
    co_await closeShift(input->note, expected, input->amount, shiftId);
}

QCoro::Task<> HomePageCtrlImp::closeShift(QString note, double expectedCash, qint64 amount, qint64 shiftId)
{
    const CloseShiftRequest request = getCloseShiftRequest(note, expectedCash, amount, shiftId);
    // The lambda owns a copy of the request. Moved into sendShiftAction, it lives in that
    // coroutine's frame until the reply has arrived.
    ShiftSend send = [this, request] { return m_shiftRepository->closeShift(request); };
    co_await sendShiftAction(std::move(send));
}

QCoro::Task<> HomePageCtrlImp::openShift(QString note, qint64 amount)
{
    const OpenShiftRequest request = getOpenShiftRequest(note, amount);
    ShiftSend send = [this, request] { return m_shiftRepository->openShift(request); };
    co_await sendShiftAction(std::move(send));
}

QCoro::Task<> HomePageCtrlImp::sendShiftAction(ShiftSend send)
{
    const QPointer<HomePageCtrlImp> self(this);
    // Offline the action ends silently, with neither a request nor a snack bar.
    if (m_appConfig.isOffline())
        co_return;
    const auto answer = co_await send();
    if (!self || !answer)
        co_return;
    // The check hides the banner once the server says no shift can be opened.
    if (answer->status)
        checkShiftStatus(false);
    // The text is empty only for an accepted reply that says nothing, and then no snack bar
    // appears. The shift check started above is not awaited, so the reply shows without waiting
    // for it.
    const QString text = replyText(answer->reason, answer->message, answer->status);
    if (!text.isEmpty())
        showSnackBar(text, 2000, answer->status);
}

QString HomePageCtrlImp::replyText(const QString &reason, const QList<Message> &messages, bool status)
{
    if (!reason.isEmpty())
        return reason;
    // Only the first message is considered. A refusal with an empty reason and an empty first
    // message gives label_errorDio even if a second message has text.
    if (!messages.isEmpty() && !messages.first().message.isEmpty())
        return messages.first().message;
    return status ? QString() : QStringLiteral("label_errorDio");
}

OpenShiftRequest HomePageCtrlImp::getOpenShiftRequest(const QString &note, qint64 amount) const
{
    // Values are matched to fields by position. The explicit double is needed because brace
    // initialisation rejects narrowing a 64-bit integer; a missing company id is sent as 0.
    return OpenShiftRequest{double(amount), AppBox::comId().value_or(0), note};
}

CloseShiftRequest HomePageCtrlImp::getCloseShiftRequest(
    const QString &note, double expectedCash, qint64 amount, qint64 shiftId) const
{
    // The counted amount comes second and the expected cash last. Both are doubles, so swapping
    // them would still compile.
    return CloseShiftRequest{shiftId, double(amount), AppBox::comId().value_or(0), note, expectedCash};
}

void HomePageCtrlImp::tapOpenShift()
{
    // The task is dropped on purpose of the void signature; the flow carries on by itself.
    openShiftFromBanner();
}

QCoro::Task<> HomePageCtrlImp::openShiftFromBanner()
{
    const QPointer<HomePageCtrlImp> self(this);
    const std::optional<ShiftInputModel> input = co_await showMoneyInput(ShiftActionEnum::open);
    if (!self || !input)
        co_return;
    co_await openShift(input->note, input->amount);
}

bool HomePageCtrlImp::isConfigSuccess() const
{
    const auto company = m_appInfor.lastCompany();
    // All three values must be present and non-empty. No company at all also counts as not
    // configured.
    return company && filled(company->invoicePattern) && filled(company->deviceName)
        && filled(company->taxAuthCodePrefix);
}

void HomePageCtrlImp::gotoCreateBill()
{
    if (isConfigSuccess()) {
        funcCreateBill();
        return;
    }
    // An incomplete configuration does not block selling: the confirm button still creates the
    // bill, while the other button, labelled as setup, opens the store configuration.
    const QPointer<HomePageCtrlImp> self(this);
    ShowPopup::showDialogConfirm(
        m_ui, QStringLiteral("home_configNotSelectPattern"), QStringLiteral("home_createBill"),
        [self] {
            if (self)
                self->funcCreateBill();
        },
        [] { ConfigAccount::gotoStoreConfig(); }, QStringLiteral("home_btnLabelSetup"),
        QStringLiteral("label_notification"));
}

void HomePageCtrlImp::funcCreateBill()
{
    createBill();
}

QCoro::Task<> HomePageCtrlImp::createBill()
{
    const QPointer<HomePageCtrlImp> self(this);
    // The steps run strictly in turn, and self is tested after each await because the controller
    // may have gone while the selling page was open.
    co_await m_router.toNamed(QStringLiteral("/createorder"));
    if (!self)
        co_return;
    co_await getReport();
    if (!self)
        co_return;
    co_await getNotification();
}

QCoro::Task<> HomePageCtrlImp::getReport()
{
    // Does nothing until the chart area has handed over its reload function. The call is not
    // awaited, so the task may finish before the charts have reloaded.
    if (m_chartRefresh && m_chartRefresh->function)
        m_chartRefresh->function();
    co_return;
}

QCoro::Task<> HomePageCtrlImp::getNotification()
{
    // Without a registered frame controller there is no count to refresh and the task simply ends.
    if (auto *frame = m_registry.find<PageBuilderController>())
        co_await frame->notificationCount();
}

QCoro::Task<> HomePageCtrlImp::switchToBillPage()
{
    const QPointer<HomePageCtrlImp> self(this);
    auto *frame = m_registry.find<PageBuilderController>();
    if (!frame)
        co_return;
    if (!PageBuilderController::isActiveBill(m_appInfor)) {
        qCDebug(lcFrame) << "Bill page is not active";
        co_return;
    }
    // The frame pointer is not used after the pause below, since the frame may be destroyed
    // meanwhile.
    frame->changePage(1);
    co_await m_clock.sleep(200);
    if (!self)
        co_return;
    // Looked up only after the pause, so an order view that registers during it is still found. If
    // none has, the page stays switched and only the tab change is left out.
    const std::shared_ptr<FrameNeighbours> neighbours = FrameNeighbours::current();
    if (neighbours->isOrderViewRegistered())
        neighbours->changeOrderTab(0);
    else
        qCDebug(lcFrame) << "OrderViewCtrl is not registered";
}

} // namespace qorv
