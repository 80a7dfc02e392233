/*
 * Loads a warehouse document, shows it, deletes it or passes it on to the form. Each load goes
 * through `load`, which hands an accepted answer to the base class's `setShown`. Deletion runs in
 * two steps, the confirmation dialog and then `deleteConfirmed`, which refreshes the list and
 * clears the pane or leaves the page. The network calls are coroutines, so the controller may be
 * gone or show another document when they resume.
 */
#include "warehousedetailctrlimp.h"

#include "list/warehousectrl.h"
#include "list/warehousetabs.h"
#include "model/warehousearguments.h"
#include "routepagewarehouse.h"
#include "warehouselog.h"

#include "platform/clock/clock.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"
#include "popup/showpopup.h"
#include "session/appinfor/appinfor.h"
#include "session/permission/permissions.h"
#include "utils/appconfig.h"
#include "utils/basicfunction.h"
#include "utils/currencyutils.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>

namespace qorv::warehouse {

WarehouseDetailCtrlImp::WarehouseDetailCtrlImp(const QVariant &routeArgument, const Services &services, QObject *parent)
    : WarehouseDetailCtrl(services, parent)
    , m_registry(*services.registry)
    , m_router(*services.router)
    , m_appConfig(*services.appConfig)
    , m_appInfor(*services.appInfor)
    , m_permissions(*services.permissions)
    , m_clock(*services.clock)
    , m_routeArgument(routeArgument)
    , m_isTablet(services.appConfig->isTabletDevice())
{
}

WarehouseDetailCtrl *WarehouseDetailCtrlImp::obtain(const QVariant &routeArgument, const Services &services)
{
    // A registered controller is returned as it is, and `routeArgument` then goes unused.
    if (auto *found = services.registry->find<WarehouseDetailCtrl>())
        return found;
    return services.registry->put<WarehouseDetailCtrl>(makeShared<WarehouseDetailCtrlImp>(routeArgument, services));
}

QUrl WarehouseDetailCtrlImp::routePage()
{
    return QUrl(QStringLiteral("qrc:/Qorv/RsInoutward/qml/warehouse/detail/WarehouseDetailPage.qml"));
}

void WarehouseDetailCtrlImp::onInit()
{
    // The base start runs before the first load. A tablet starts empty and waits for
    // `getArguments`.
    WarehouseDetailCtrl::onInit();
    if (!m_isTablet)
        getArguments(m_routeArgument);
}

QString WarehouseDetailCtrlImp::timeText() const
{
    const QDateTime when = m_document.date.isValid() ? m_document.date : m_clock.now();
    return when.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

bool WarehouseDetailCtrlImp::isGas() const
{
    const auto company = m_appInfor.lastCompany();
    return company && company->businessType == 4;
}

QCoro::Task<> WarehouseDetailCtrlImp::getArguments(QVariant arguments)
{
    const std::optional<DetailWarehouseArguments> args = DetailWarehouseArguments::fromVariant(arguments);
    if (!args)
        co_return;
    co_await load(args->id, args->businessTypeCode);
}

QCoro::Task<> WarehouseDetailCtrlImp::getWarehouseDetail(qint64 id)
{
    // Keeps the current code, since the caller gives just an id.
    co_await load(id, m_businessTypeCode);
}

// `code` is taken by value: the coroutine keeps its own copy across the wait, whatever happens to
// `m_businessTypeCode` meanwhile.
QCoro::Task<> WarehouseDetailCtrlImp::load(qint64 id, QString code)
{
    const QPointer<WarehouseDetailCtrlImp> self(this);
    // Two quick loads take tickets 1 and 2. When the first answer arrives, 1 no longer equals
    // `m_loadTicket` and it is dropped, whichever order the answers come in.
    const quint64 ticket = ++m_loadTicket;
    showLoadingOverlay();
    const std::optional<BaseResponsePos<WarehouseDetailModel>> answer = co_await m_repository.getWarehouseDetail(id);
    // `self` is tested first, because reading `m_loadTicket` on a destroyed controller would be
    // invalid.
    if (!self || ticket != m_loadTicket)
        co_return;
    hideLoadingOverlay();
    if (!answer) {
        qCWarning(lcWarehouse) << "the document" << id << "got no answer";
        co_return;
    }
    // A positive status without data counts as a refusal too, so `setShown` never gets an empty
    // answer.
    if (answer->status && answer->data) {
        setShown(*answer->data, id, code);
        co_return;
    }
    qCWarning(lcWarehouse) << "the back-end refused the document" << id;
    showSnackBar(answer->reason, 2000, false);
}

bool WarehouseDetailCtrlImp::guarded() const
{
    const QString code = isReceipt() ? WarehouseTabs::kReceiptPermission : WarehouseTabs::kIssuePermission;
    return BasicFunction::basicComponentFunction({}, m_permissions.value(code).value_or(true))
        == BasicFunction::Outcome::Ran;
}

void WarehouseDetailCtrlImp::copyNumber()
{
    if (m_document.no.isEmpty())
        return;
    // The cast gives null when the application is a plain QCoreApplication, which has no
    // clipboard.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        app->clipboard()->setText(m_document.no);
    showSnackBar(m_tr.t(QStringLiteral("wareHouse_copied")), 2000, true);
}

void WarehouseDetailCtrlImp::deleteInOutWard()
{
    if (!hasDocument() || !canEditDelete() || isDeleting() || !guarded())
        return;
    const QPointer<WarehouseDetailCtrlImp> self(this);
    // The dialog can outlive this controller, so the callback holds a QPointer rather than `this`.
    ShowPopup::showDialogConfirm(
        m_ui, QStringLiteral("rsInoutward_wardDeleteNoti"), QStringLiteral("rsInoutward_accept"), [self] {
            if (self)
                self->deleteConfirmed();
        });
}

QCoro::Task<> WarehouseDetailCtrlImp::deleteConfirmed()
{
    // Checked again because the state may have changed while the dialog was open.
    if (!hasDocument() || isDeleting())
        co_return;
    const QPointer<WarehouseDetailCtrlImp> self(this);
    setDeleting(true);
    const auto company = m_appInfor.lastCompany();
    // Copied before the wait: `m_documentId` may name another document by the time the answer is
    // logged.
    const qint64 id = m_documentId;
    const std::optional<BaseResponsePos<>> answer
        = co_await m_repository.deleteWarehouseDetail(id, company ? company->id.value_or(0) : 0);
    if (!self)
        co_return;
    // Cleared before the answer is examined, so a failed deletion can be tried again.
    setDeleting(false);
    if (!answer) {
        qCWarning(lcWarehouse) << "the deletion of the document" << id << "got no answer";
        co_return;
    }
    if (answer->status) {
        // The pane stays open on a tablet, so it is emptied; a phone goes back below instead.
        if (m_isTablet)
            setShown(WarehouseDetailModel(), 0, QString());
        // The list may not be registered, in which case there is nothing to refresh.
        if (WarehouseCtrl *list = m_registry.find<WarehouseCtrl>())
            list->onRefresh();
        showSnackBar(answer->reason, 2000, true);
        if (!m_isTablet)
            m_router.back();
        co_return;
    }
    qCWarning(lcWarehouse) << "the back-end refused to delete the document" << id;
    showSnackBar(answer->reason, 2000, false);
}

WarehouseArguments WarehouseDetailCtrlImp::editArguments() const
{
    WarehouseArguments args;
    args.isImportGoods = isReceipt();
    args.idWard = m_documentId;
    for (const ProductWarehouseModel &line : m_document.detail) {
        // Each line is copied, so changes made through the argument's pointers don't reach the
        // shown document.
        auto copy = std::make_shared<ProductWarehouseModel>(line);
        copy->inventoryTracking = true;
        copy->isSelect = true;
        args.inOutWardList.append(copy);
    }
    // The document's own discount and other costs go with it: a save must not wipe them.
    args.discountAmount = m_document.discountAmount;
    args.otherAmount = CurrencyUtils::formatCurrencyForeign(m_document.costAmount);
    // One field carries either party: with `customerId` 0 and `supplierId` 7 the form gets 7. With
    // both 0 the field keeps its default.
    const qint64 customer = m_document.customerId != 0 ? m_document.customerId : m_document.supplierId;
    if (customer != 0)
        args.customerId = customer;
    args.document = m_document;
    return args;
}

void WarehouseDetailCtrlImp::goToCreateWarehouse()
{
    if (!hasDocument() || !canEditDelete() || !guarded())
        return;
    // The tablet opens the product picker and the phone the document form, both with the same
    // argument.
    const QString route = m_isTablet ? RoutePageRsInOutWard::selectProductImportWarehouseRoute
                                     : RoutePageRsInOutWard::createImportWarehouseRoute;
    m_router.push(route, QVariant::fromValue(editArguments()));
}

void WarehouseDetailCtrlImp::goBack()
{
    m_router.back();
}

} // namespace qorv::warehouse
