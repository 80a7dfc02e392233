/*
 * Reads, saves and deletes one topping group and loads the product sheet's rows. Each read takes a
 * ticket, and a later read or a reset makes the older answer void. m_reading and m_changing keep a
 * save or delete from starting during a read or another change. After a successful change a phone
 * goes back one route, while a tablet refreshes the list and empties the form. The sheet's pages
 * run through m_paged, apart from the group's own read.
 */
#include "producttoppingdetailctrlimp.h"

#include "productlist/productmanagectrl.h"
#include "productlog.h"
#include "routeargument.h"
#include "toppinggroup/producttoppingctrl.h"

#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/tr/tr.h"
#include "platform/uibus/uibus.h"
#include "popup/showpopup.h"
#include "session/appinfor/appinfor.h"
#include "session/model/lastcompany.h"
#include "session/permission/permissions.h"
#include "utils/appconfig.h"
#include "utils/basicfunction.h"

#include <QPointer>

namespace qorv::product {

ProductToppingDetailCtrlImp::ProductToppingDetailCtrlImp(
    const QVariant &routeArgument, const Services &services, QObject *parent)
    : ProductToppingDetailCtrl(services, parent)
    , m_registry(*services.registry)
    , m_router(*services.router)
    , m_permissions(*services.permissions)
    , m_appInfor(*services.appInfor)
    , m_routeArgument(routeArgument)
    , m_isTablet(services.appConfig->isTabletDevice())
    , m_productRepo(this, *services.appInfor)
    , m_repository(this, *services.appInfor)
    , m_paged(
          *this,
          [this] {
              // Page and keyword are read when the request is sent, so a search only has to set
              // the text before it reloads.
              m_productRequest.page = page;
              m_productRequest.keyword = searchText();
              return m_productRepo.getListProduct(m_productRequest);
          },
          [this](const BaseResponseBoList<ProductItemResponseList> &answer, bool append) {
              // The rows' ticks follow the working choice by id, so a new page comes ticked.
              if (append)
                  m_pickRows.append(answer.data);
              else
                  m_pickRows.setItems(answer.data);
              return answer.data.size();
          })
{
    // Page size and topping filter are fixed for the controller's life; the request callback
    // changes only page and keyword.
    m_productRequest.size = m_isTablet ? 20 : 10;
    m_productRequest.isTopping = true;
}

ProductToppingDetailCtrl *ProductToppingDetailCtrlImp::obtain(const QVariant &routeArgument, const Services &services)
{
    // Each opening of the route has its own form; the pane of an open management page stays its own.
    Registry &registry = *services.registry;
    auto form = makeShared<ProductToppingDetailCtrlImp>(routeArgument, services);
    // A registered management controller means that the untagged place may belong to its pane, so
    // this form goes under kRouteTag.
    if (registry.find<ProductWindowManageCtrl>())
        return registry.put<ProductToppingDetailCtrl>(std::move(form), kRouteTag);
    return registry.put<ProductToppingDetailCtrl>(std::move(form));
}

QUrl ProductToppingDetailCtrlImp::pageUrl()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Product/qml/product/toppinggroup/ProductToppingDetailPage.qml"));
}

QUrl ProductToppingDetailCtrlImp::productSheetPage()
{
    return QUrl(QStringLiteral("qrc:/Qorv/Product/qml/product/toppinggroup/ToppingProductSheet.qml"));
}

bool ProductToppingDetailCtrlImp::isGasBusiness() const
{
    const auto company = m_appInfor.lastCompany();
    // A session without a company counts as no gas business.
    return company && company->businessType == 4;
}

void ProductToppingDetailCtrlImp::onInit()
{
    ProductToppingDetailCtrl::onInit();
    // A missing or textual argument starts no read and leaves the create form.
    if (const std::optional<qint64> id = integerArgument(m_routeArgument))
        getToppingDetail(id);
}

bool ProductToppingDetailCtrlImp::canDelete() const
{
    return isLoaded() && m_permissions.isGranted(kCodeDelete);
}

bool ProductToppingDetailCtrlImp::guarded(const QString &code) const
{
    // The guard reports nothing back, so the callback marks that it was let through. The flag is
    // read right after the call; a callback that has not run by then counts as a refusal.
    bool allowed = false;
    BasicFunction::basicComponentFunction([&allowed] { allowed = true; }, m_permissions.value(code));
    if (!allowed)
        qCWarning(lcProduct) << "a topping-group change was stopped by the guard of" << code;
    return allowed;
}

ProductToppingCtrl *ProductToppingDetailCtrlImp::toppingList() const
{
    // Null when no list is registered, so callers test it before refreshing.
    return m_registry.find<ProductToppingCtrl>();
}

QString ProductToppingDetailCtrlImp::answerText(const BaseResponsePos<> &answer, bool byMessage)
{
    // Saves prefer the first message and deletes the reason, each falling back to the other. With
    // both empty, a refused answer gives "error_errorSystem1" and an accepted one "label_success".
    QString text = byMessage ? answer.firstMessage() : answer.reason;
    if (text.isEmpty())
        text = byMessage ? answer.reason : answer.firstMessage();
    if (text.isEmpty())
        text = answer.status ? QStringLiteral("label_success") : QStringLiteral("error_errorSystem1");
    return text;
}

// ---- reading ----

QCoro::Task<> ProductToppingDetailCtrlImp::getToppingDetail(std::optional<qint64> id)
{
    if (!id)
        co_return;
    const QPointer<ProductToppingDetailCtrlImp> self(this);
    // If group 5 is read with ticket 1 and group 8 is then asked for with ticket 2, the answer for
    // 5 finds 1 != 2 and is dropped.
    const quint64 ticket = ++m_readTicket;
    // The form is for this group from now on, whatever the read brings.
    setAskedId(id);
    setLoaded(false);
    setLoadFailed(false);
    m_reading = true;
    showLoadingOverlay();
    const auto answer = co_await m_repository.getToppingGroupById(*id);
    // The pointer is tested first, since the ticket is a member of a controller that may be gone.
    // A stale answer must not touch m_reading or the overlay, which a newer read may be using.
    if (!self || ticket != m_readTicket)
        co_return;
    m_reading = false;
    hideLoadingOverlay();
    // No answer, a refusal and an accepted answer without data all count as a failed read.
    if (!answer || !answer->status || !answer->data) {
        // Never left as a blank form that would save a new group in its place or its products away.
        qCWarning(lcProduct) << "topping group" << *id
                             << "could not be read:" << (answer ? answer->reason : QStringLiteral("no answer"));
        setLoadFailed(true);
        showSnackBar(
            answer && !answer->reason.isEmpty() ? answer->reason : QStringLiteral("label_loadFailed"), 2000, false);
        co_return;
    }
    const ToppingGroupModelResponse &group = *answer->data;
    setNameText(group.name.value_or(QString()));
    // Cleared after the name is set, because setNameText checks it and a group without a name
    // would open with an error.
    setNameError(QString());
    setToppingProducts(group.products);
    setRequired(group.requiredOptional.value_or(false));
    setProductLinks(group.productLinks);
    // Set last, so modeChanged offers the bin and submit accepts the group only once every field
    // is filled.
    setLoaded(true);
}

void ProductToppingDetailCtrlImp::reload()
{
    // Asks again for the same group; in create mode there is no id and nothing is read.
    getToppingDetail(toppingGroupId());
}

void ProductToppingDetailCtrlImp::resetController()
{
    // A read still on its way belongs to the group left.
    ++m_readTicket;
    // The voided read returns before its own clean-up, so it is done here; otherwise m_reading
    // would stay set and block every later save and delete.
    if (m_reading) {
        m_reading = false;
        hideLoadingOverlay();
    }
    ProductToppingDetailCtrl::resetController();
}

// ---- saving and deleting ----

QCoro::Task<> ProductToppingDetailCtrlImp::submit()
{
    // A second tap during a save is ignored, so one form is not created twice.
    if (m_changing || m_reading)
        co_return;
    if (toppingGroupId() && !isLoaded()) {
        // The group never arrived: an update would send it without its products.
        qCWarning(lcProduct) << "topping group" << *toppingGroupId() << "was not saved: it was never read";
        showSnackBar(QStringLiteral("label_loadFailed"), 2000, false);
        co_return;
    }
    // Checked again here because setNameText checks only on a change: an untouched blank form
    // shows no error until it is saved.
    setNameError(checkName());
    if (!nameError().isEmpty())
        co_return;
    // The mode is settled before the wait and picks both the permission code and the call.
    const bool creating = !toppingGroupId();
    if (!guarded(creating ? kCodeCreate : kCodeUpdate))
        co_return;
    const QPointer<ProductToppingDetailCtrlImp> self(this);
    // A snapshot of the form: edits made while the answer is awaited are not part of this save.
    const ToppingGroupModelRequest request = importData();
    m_changing = true;
    showLoadingOverlay();
    std::optional<BaseResponsePos<>> answer;
    if (creating)
        answer = co_await m_repository.createToppingGroup(request);
    else
        answer = co_await m_repository.editToppingGroup(request);
    if (!self)
        co_return;
    // Released before the answer is examined, so a failed or refused save can be tried again.
    m_changing = false;
    hideLoadingOverlay();
    if (!answer)
        co_return; // reported by the request framework; the form keeps its input
    if (!answer->status) {
        qCWarning(lcProduct) << "the back-end refused the topping group:" << answer->firstMessage();
        showSnackBar(answerText(*answer, true), 2000, false);
        co_return;
    }
    // Started but not awaited, so the message and the closing of the form do not wait for the
    // list.
    if (ProductToppingCtrl *list = toppingList())
        list->refresh();
    // The message first: on a phone going back closes this controller.
    showSnackBar(answerText(*answer, true), 2000, true);
    if (!m_isTablet) {
        m_router.back();
        co_return;
    }
    // The id is kept in a local because setSheetId(0) clears it before the sheet is closed. Zero
    // means a pane, which is only emptied and stays open.
    const quint64 sheet = sheetId();
    resetController();
    if (sheet != 0) {
        setSheetId(0);
        m_ui.closeSheet(sheet);
    }
}

void ProductToppingDetailCtrlImp::deleteToppingGroup()
{
    if (!isLoaded() || m_changing || m_reading || !guarded(kCodeDelete))
        return;
    // The dialog may outlive the form; its callback then does nothing.
    const QPointer<ProductToppingDetailCtrlImp> self(this);
    ShowPopup::showDialogConfirm(m_ui, m_tr.t(QStringLiteral("productTopping_confirmDelete")),
        m_tr.t(QStringLiteral("productTopping_delete")), [self] {
            if (self)
                self->deleteConfirmed();
        });
}

QCoro::Task<> ProductToppingDetailCtrlImp::deleteConfirmed()
{
    // Tested again because the form may have changed while the dialog was open, for example by a
    // reset that left no group.
    if (!isLoaded() || m_changing || m_reading || !toppingGroupId())
        co_return;
    const QPointer<ProductToppingDetailCtrlImp> self(this);
    // Copied before the wait, as a reset meanwhile would clear the form's id.
    const qint64 id = *toppingGroupId();
    m_changing = true;
    showLoadingOverlay();
    const auto answer = co_await m_repository.deleteToppingGroup(id);
    if (!self)
        co_return;
    m_changing = false;
    hideLoadingOverlay();
    if (!answer)
        co_return;
    if (!answer->status) {
        qCWarning(lcProduct) << "the back-end refused to delete topping group" << id << ":" << answer->reason;
        showSnackBar(answerText(*answer, false), 2000, false);
        co_return;
    }
    showSnackBar(answerText(*answer, false), 2000, true);
    if (!m_isTablet) {
        // The list reloads when its form route comes back.
        m_router.back();
        co_return;
    }
    if (ProductToppingCtrl *list = toppingList())
        list->refresh();
    // Leaves an empty create form, so the deleted group cannot be saved again from the pane.
    resetController();
}

// ---- the sheet of topping products ----

QCoro::Task<> ProductToppingDetailCtrlImp::getListProduct(bool append)
{
    co_await m_paged.load(append);
}

QCoro::Task<> ProductToppingDetailCtrlImp::openProductSheet()
{
    // Cleared before the reload below, whose request reads the search text; an old search would
    // otherwise filter the new sheet.
    setSearchText(QString());
    setSearching(false);
    // Rows of an earlier opening go at once instead of showing until the first page arrives.
    m_pickRows.clear();
    // Replaces a choice left over from a sheet closed without "Xong".
    mapToBottomSheet();
    SheetRequest request;
    request.component = productSheetPage();
    request.controller = this;
    request.title = QStringLiteral("productTopping_selectToppingGroup");
    // Not waited for: closing it without "Xong" leaves the group's products as they were.
    m_ui.showSheet(std::move(request));
    co_await m_paged.reload();
}

void ProductToppingDetailCtrlImp::functionSearch(const QString &text)
{
    setSearchText(text);
    setSearching(!text.trimmed().isEmpty());
    // The text is set first because the request reads it from searchText(). Products already
    // chosen stay chosen, even when the new rows do not include them.
    m_paged.reload();
}

void ProductToppingDetailCtrlImp::onRefresh()
{
    m_paged.refresh();
}

void ProductToppingDetailCtrlImp::onLoadMore()
{
    m_paged.loadMore();
}

} // namespace qorv::product
