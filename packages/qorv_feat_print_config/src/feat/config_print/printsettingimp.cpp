/*
 * Prepares the print templates at start-up and keeps them in step with the current company.
 * initPrint() has to run first: it registers the record adapters and opens the template box.
 * initPrintConfig() then removes other stores' rows, asks the back-end for this store's and
 * replaces the box contents with them. When offline, without an answer or without usable rows, it
 * keeps what the box holds and writes the defaults only if the box is empty.
 */
#include "printsettingimp.h"

#include "configprintlog.h"
#include "controller/basegetxcontroller.h"
#include "platform/registry/registry.h"
#include "platform/store/localstore.h"
#include "platform/tr/tr.h"
#include "session/appbox/appbox.h"
#include "session/appinfor/appinfor.h"
#include "session/model/lastcompany.h"
#include "utils/appconfig.h"

namespace qorv {

// The local repository keeps a reference to the settings, so they must outlive this object. It
// asks for the company through the callback each time, so a later change of company is seen.
PrintSettingImp::PrintSettingImp(StoreOf store, const Services &services)
    : m_store(std::move(store))
    , m_services(services)
    , m_local(*services.settings, [this] { return companyId(); })
{
}

PrintSettingImp::~PrintSettingImp() = default;

qint64 PrintSettingImp::companyId() const
{
    const auto company = m_services.appInfor ? m_services.appInfor->lastCompany() : nullptr;
    // 0 stands for no company, or one without an id.
    return company && company->id ? *company->id : 0;
}

QString PrintSettingImp::boxName() const
{
    return QStringLiteral("LastPrintConfigAdapter") + m_services.tr->t(QStringLiteral("label_appName"));
}

bool PrintSettingImp::registerAdapters()
{
    LocalStore *store = m_store ? m_store() : nullptr;
    if (!store)
        return false;
    // A second start of the splash (a retry) finds them registered.
    bool ok = true;
    if (!store->isAdapterRegistered(53))
        ok = store->registerAdapter(std::make_shared<LastPrintConfigDetailAdapter>()) && ok;
    if (!store->isAdapterRegistered(52))
        ok = store->registerAdapter(std::make_shared<LastPrintConfigAdapter>()) && ok;
    return ok;
}

QCoro::Task<bool> PrintSettingImp::openBox()
{
    LocalStore *store = m_store ? m_store() : nullptr;
    if (!store) {
        qCWarning(lcPrintTemplates) << "the template box cannot open: the local store is not open";
        co_return false;
    }
    // A failed open leaves m_templateBox null, which is what makes initPrintConfig return early.
    m_templateBox = store->openBox(boxName());
    if (!m_templateBox) {
        qCWarning(lcPrintTemplates) << "the template box did not open:" << store->lastError();
        co_return false;
    }
    m_local.setBox(m_templateBox);
    co_return true;
}

QCoro::Task<bool> PrintSettingImp::initPrint()
{
    if (!registerAdapters()) {
        qCWarning(lcPrintTemplates) << "the template record adapters could not be registered";
        co_return false;
    }
    co_return co_await openBox();
}

QCoro::Task<> PrintSettingImp::defaults(qint64 company)
{
    co_await m_local.initSettingPrint(company);
}

QCoro::Task<> PrintSettingImp::initPrintConfig()
{
    if (!m_templateBox)
        co_return; // initPrint did not open it: nothing to load into
    // Set before any import, because importSettingPrintLocal writes the portal link to this box.
    m_local.setAppBox(AppBox::box());
    // Made once and kept for later calls. The repository holds a raw pointer to the controller;
    // m_remote is declared after m_controller and so is destroyed before it.
    if (!m_remote) {
        m_controller = makeShared<BaseGetxController>(m_services);
        m_remote = std::make_unique<PrintConfigRepository>(m_controller.get());
    }
    // Read once, so the request, the check of the reply and the defaults all use the same company
    // even if it changes during an await.
    const qint64 company = companyId();
    // Templates belong to a store: another store's rows go, so this one prints its own or the
    // defaults until its own arrive.
    co_await m_local.dropOtherStores(company);
    if (m_services.appConfig->isOffline()) {
        co_await defaults(company);
        co_return;
    }
    const auto reply = co_await m_remote->getPrintConfig(company);
    if (!reply) {
        // No answer: the store's rows stay; a store without any prints the defaults.
        co_await defaults(company);
        co_return;
    }
    QList<PrintConfigResponse> rows;
    for (const PrintConfigResponse &row : reply->data) {
        if (row.comId == company)
            rows << row;
        else
            qCWarning(lcPrintTemplates) << "a template row of another store was left out:" << row.id;
    }
    // Tested before the box is emptied, so a reply without rows for this store does not wipe the
    // stored ones.
    if (rows.isEmpty()) {
        co_await defaults(company);
        co_return;
    }
    // Emptying first removes rows the back-end no longer sends, as well as defaults under keys 0
    // to 57 that would otherwise stay beside the new ids. If it fails, nothing is imported.
    if (co_await m_local.dbClear())
        co_await m_local.importSettingPrintLocal(std::move(rows));
}

} // namespace qorv
