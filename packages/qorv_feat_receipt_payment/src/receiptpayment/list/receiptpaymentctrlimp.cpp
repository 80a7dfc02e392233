#include "receiptpaymentctrlimp.h"

#include "receiptpaymentperiod.h"
#include "receiptpaymenttabs.h"

#include "form/createreceiptpaymentctrlimp.h"
#include "receiptpaymentlog.h"

#include "datefilter/datefiltermanager.h"
#include "platform/clock/clock.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/tr/tr.h"
#include "session/appinfor/appinfor.h"
#include "session/model/lastcompany.h"
#include "utils/appconfig.h"

namespace qorv::receiptpayment {

namespace {
/// Clears a flag when the frame that set it ends, however it ends.
struct FlagScope
{
    QPointer<QObject> owner;
    bool *flag;
    ~FlagScope()
    {
        if (owner)
            *flag = false;
    }
};
} // namespace

ReceiptPaymentCtrlImp::ReceiptPaymentCtrlImp(const Services &services, DateFilterManager *dates, QObject *parent)
    : ReceiptPaymentCtrl(services, parent)
    , m_registry(*services.registry)
    , m_router(*services.router)
    , m_appInfor(*services.appInfor)
    , m_clock(*services.clock)
    , m_dates(dates ? *dates : services.dates())
    , m_isTablet(services.appConfig->isTabletDevice())
    , m_paged(
          *this,
          [this] {
              m_request = currentRequest();
              return m_repository.getAllTransactions(m_request);
          },
          [this](const Answer &answer, bool append) { return readPage(answer, append); })
{
    connect(&m_appInfor, &AppInfor::displayConfigMapChanged, this, &ReceiptPaymentCtrl::titleChanged);
    // What the date-filter sheet opens with until a period is chosen. No period is chosen yet:
    // each request asks for the month of its own day.
    setSheetModel(thisMonth());
}

ReceiptPaymentCtrl *ReceiptPaymentCtrlImp::obtain(const Services &services)
{
    if (auto *found = services.registry->find<ReceiptPaymentCtrl>())
        return found;
    auto list = makeShared<ReceiptPaymentCtrlImp>(services);
    ReceiptPaymentCtrlImp *imp = list.get();
    ReceiptPaymentCtrl *put = services.registry->put<ReceiptPaymentCtrl>(std::move(list));
    // On a tablet or desktop the form lives beside the list for the route's life, made after it.
    if (services.appConfig->isTabletDevice())
        imp->attachForm(CreateReceiptPaymentCtrlImp::obtain(QVariant(), services));
    return put;
}

CreateReceiptPaymentCtrl *ReceiptPaymentCtrlImp::createReceiptPaymentCtrl() const
{
    return m_registry.find<CreateReceiptPaymentCtrl>();
}

void ReceiptPaymentCtrlImp::attachForm(CreateReceiptPaymentCtrl *form)
{
    if (!form)
        return;
    // A save or a deletion in the form: the list and its totals as the back-end holds them now.
    connect(form, &CreateReceiptPaymentCtrl::saved, this, [this] { refresh(); });
    connect(form, &CreateReceiptPaymentCtrl::deleted, this, [this] { refresh(); });
}

QUrl ReceiptPaymentCtrlImp::routePage()
{
    return QUrl(QStringLiteral("qrc:/Qorv/ReceiptPayment/qml/receiptpayment/list/ReceiptPaymentPage.qml"));
}

void ReceiptPaymentCtrlImp::onInit()
{
    ReceiptPaymentCtrl::onInit();
    initFilter();
    getAllTransactions();
}

QString ReceiptPaymentCtrlImp::title() const
{
    const auto entry = m_appInfor.displayConfig(kConfigCode);
    if (entry && !entry->displayName.isEmpty())
        return entry->displayName;
    return QStringLiteral("receiptPayment_receiptPayment");
}

void ReceiptPaymentCtrlImp::initFilter()
{
    setListFilterMode(
        ReceiptPaymentTabs::build([this](const QString &code) { return m_appInfor.displayConfig(code); }, m_tr));
}

DateFilterModel ReceiptPaymentCtrlImp::thisMonth() const
{
    const QList<DateFilterModel> presets = m_dates.suggestModels();
    if (presets.size() > 2)
        return presets.at(2).clone();
    // The presets are not made yet: the same month from the clock.
    const QDate today = m_clock.now().date();
    const QDate first(today.year(), today.month(), 1);
    return DateFilterModel(m_tr.t(QStringLiteral("receiptPayment_thisMonth")),
        first.toString(QStringLiteral("dd/MM/yyyy")),
        first.addMonths(1).addDays(-1).toString(QStringLiteral("dd/MM/yyyy")));
}

std::optional<qint64> ReceiptPaymentCtrlImp::comId() const
{
    const auto company = m_appInfor.lastCompany();
    return company ? company->id : std::nullopt;
}

ReceiptPaymentRequest ReceiptPaymentCtrlImp::currentRequest() const
{
    const ReceiptPaymentPeriod::Range range
        = ReceiptPaymentPeriod::requestRange(fromDateFilter(), toDateFilter(), m_clock.now().date());
    ReceiptPaymentRequest request = m_request;
    request.comId = comId();
    request.fromDate = range.from;
    request.toDate = range.to;
    request.page = page;
    request.size = kPageSize;
    return request;
}

qsizetype ReceiptPaymentCtrlImp::readPage(const Answer &answer, bool append)
{
    if (!answer.status) {
        qCDebug(lcReceiptPayment) << "the back-end refused the cash-book list:" << answer.reason;
        return 0;
    }
    const ReceiptPaymentModel model = answer.data.value_or(ReceiptPaymentModel{});
    // A page shorter than a full one is the last.
    m_hasMore = model.receiptPaymentList.size() >= kPageSize;
    takeAnswer(model, append);
    return model.receiptPaymentList.size();
}

QCoro::Task<> ReceiptPaymentCtrlImp::runLoad(bool append, bool pulled)
{
    const QPointer<ReceiptPaymentCtrlImp> self(this);
    ++m_loadsRunning;
    if (append)
        co_await m_paged.loadMore();
    else if (pulled)
        co_await m_paged.refresh();
    else
        co_await m_paged.reload();
    if (!self)
        co_return;
    --m_loadsRunning;
    setNoMoreData(!m_hasMore);
}

QCoro::Task<> ReceiptPaymentCtrlImp::getAllTransactions()
{
    co_await runLoad(false);
}

QCoro::Task<> ReceiptPaymentCtrlImp::refresh()
{
    setRefreshing(true);
    co_await runLoad(false, true);
}

QCoro::Task<> ReceiptPaymentCtrlImp::loadMore()
{
    // One page at a time and none while a reload runs: the running load ends its own indicator.
    if (m_loadsRunning > 0)
        co_return;
    // After the last page nothing more is asked.
    if (!m_hasMore) {
        loadMoreCompleted(true);
        co_return;
    }
    setLoadingMore(true);
    co_await runLoad(true);
}

QCoro::Task<> ReceiptPaymentCtrlImp::getFilter(std::optional<int> type)
{
    setType(type);
    co_await runLoad(false);
}

QCoro::Task<> ReceiptPaymentCtrlImp::functionSearch(QString text)
{
    setSearchText(text);
    setHasSearchText(!text.isEmpty());
    setSearching(!text.trimmed().isEmpty());
    // Blanks around the text are not part of what is looked for.
    m_request.keyword = text.trimmed();
    redraw();
    co_await runLoad(false);
}

void ReceiptPaymentCtrlImp::showFilterPage()
{
    if (m_sheetOpen)
        return;
    m_sheetOpen = true;
    const QPointer<ReceiptPaymentCtrlImp> self(this);
    m_dates.pickTime(
        {{DateFilterManager::kResultKey, QVariant::fromValue(dateFilterModel())}}, [self](const QVariant &result) {
            if (!self)
                return;
            self->m_sheetOpen = false;
            self->applyFilterResult(result);
        });
}

void ReceiptPaymentCtrlImp::applyFilterResult(const QVariant &result)
{
    const QVariantMap map = result.toMap();
    if (map.isEmpty())
        return;
    const QVariant value = map.value(DateFilterManager::kResultKey);
    if (value.typeId() == QMetaType::QString && value.toString() == DateFilterManager::kReset)
        getDataWithDateTime(thisMonth());
    else if (value.metaType() == QMetaType::fromType<DateFilterModel>())
        getDataWithDateTime(value.value<DateFilterModel>());
}

QCoro::Task<> ReceiptPaymentCtrlImp::getDataWithDateTime(DateFilterModel period)
{
    setPeriod(std::move(period));
    co_await runLoad(false);
}

QCoro::Task<> ReceiptPaymentCtrlImp::openFormPage(ReceiptPaymentByIdRequest request)
{
    if (m_formPageOpen)
        co_return;
    m_formPageOpen = true;
    const QPointer<ReceiptPaymentCtrlImp> self(this);
    {
        FlagScope scope{QPointer<QObject>(this), &m_formPageOpen};
        co_await m_router.toNamed(kFormRoute, QVariant::fromValue(request));
    }
    // Saved, deleted or only closed: the list as the back-end holds it now.
    if (self)
        co_await self->refresh();
}

QCoro::Task<> ReceiptPaymentCtrlImp::openInForm(ReceiptPaymentByIdRequest request)
{
    CreateReceiptPaymentCtrl *form = createReceiptPaymentCtrl();
    if (!form)
        co_return;
    const QPointer<CreateReceiptPaymentCtrl> target(form);
    if (!request.id) {
        form->resetData();
        co_await form->getReceiptPaymentDetail(request);
        co_return;
    }
    const std::optional<qint64> asked = request.id;
    co_await form->getReceiptPaymentDetail(request);
    // The fields follow only when the entry asked for is the one the form holds now (a later tap
    // may have handed it another).
    if (target && target->entry().id == asked)
        target->fillData();
}

QCoro::Task<> ReceiptPaymentCtrlImp::createReceiptPayment(int type)
{
    ReceiptPaymentByIdRequest request;
    request.type = type;
    if (m_isTablet)
        co_await openInForm(request);
    else
        co_await openFormPage(request);
}

QCoro::Task<> ReceiptPaymentCtrlImp::navToEditReceiptPayment(ReceiptPaymentItem item)
{
    ReceiptPaymentByIdRequest request;
    request.comId = comId();
    request.type = item.type;
    request.id = item.id;
    if (m_isTablet)
        co_await openInForm(request);
    else
        co_await openFormPage(request);
}

} // namespace qorv::receiptpayment
