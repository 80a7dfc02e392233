/*
 * Runs the store-configuration page: loads the owner's patterns and the store's record, applies
 * the user's choices to that record, and saves it back. On start the sections are built first,
 * then patterns, record and invoice type follow one after the other. A choice changes only
 * m_config (and, for a switch, its flag); the session's company is updated from the record after
 * the back-end accepts a save. The coroutines can outlive the page, so they hold a QPointer to the
 * controller and stop after a wait when it is gone.
 */
#include "configctrlimp.h"

#include "platform/connectivity/configtillora.h"
#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "platform/uibus/uibus.h"
#include "session/appinfor/appinfor.h"
#include "storeconfig/storesettingslog.h"
#include "storeconfig/utils/configutils.h"
#include "storeconfig/values/configcollection.h"
#include "utils/appconfig.h"
#include "utils/basicfunction.h"

#include <QPointer>

#include <algorithm>

namespace qorv {

ConfigCtrlImp::ConfigCtrlImp(const Services &services, QObject *parent)
    : ConfigCtl(services, parent)
    , m_router(*services.router)
    , m_storeConfigRepository(this)
{
    // The store's id is taken once, here, and getListPattern uses this copy, while getConfigBE
    // reads the id from the session at each fetch. 0 stands for no company or a company without an
    // id.
    const auto company = m_appInfor.lastCompany();
    m_comId = company ? company->id.value_or(0) : 0;
}

ConfigCtl *ConfigCtrlImp::obtain(const Services &services)
{
    // Looked up and stored under the base type ConfigCtl, so a second call returns the controller
    // the first one made, with its loaded record and edits.
    auto &registry = *services.registry;
    if (auto *found = registry.find<ConfigCtl>())
        return found;
    return registry.put<ConfigCtl>(makeShared<ConfigCtrlImp>(services));
}

void ConfigCtrlImp::onInit()
{
    ConfigCtl::onInit();
    // The sections need only the session, so they are in place before the first request is sent.
    // start() is not awaited: it runs up to its first wait and continues later from the event
    // loop.
    checkSettingOrder();
    start();
}

QCoro::Task<> ConfigCtrlImp::start()
{
    const QPointer<ConfigCtrlImp> self(this);
    // The order matters: getListPattern refreshes the company in the session, getConfig brings the
    // record with its pattern, and checkPatternFunc derives the invoice type from both. Run
    // earlier, its result would be overwritten by the fetched record.
    co_await getListPattern();
    if (!self)
        co_return;
    co_await getConfig();
    if (!self)
        co_return;
    checkPatternFunc();
}

void ConfigCtrlImp::onReady()
{
    if (m_appConfig.isTabletDevice())
        listenDisplayConfig();
}

void ConfigCtrlImp::listenDisplayConfig()
{
    // Dropping the earlier connection first keeps a single listener however often this is called;
    // on the first call there is none and the disconnect does nothing.
    disconnect(m_displayListener);
    m_displayListener = connect(&m_appInfor, &AppInfor::displayConfigMapChanged, this, [this] {
        // An empty display configuration leaves the sections as they are, so the page does not
        // lose them all while the list has no entries.
        if (!m_appInfor.listDisplayConfig().isEmpty())
            checkSettingOrder();
    });
}

void ConfigCtrlImp::checkSettingOrder()
{
    static const std::pair<const char *, int> sections[] = {
        {"HD/CD", SettingConfigOrder::Invoice},
        {"BH/CD", SettingConfigOrder::Selling},
        {"CI/CD", SettingConfigOrder::Printer},
    };
    QList<SettingConfigOrder> orders;
    // With invoice at position 2, selling at 1 and printer at 2, the list is filled as invoice,
    // selling, printer and sorted to selling, invoice, printer.
    for (const auto &[code, type] : sections) {
        const auto entry = m_appInfor.displayConfig(QLatin1String(code));
        if (entry && entry->active)
            orders.append({type, entry->position});
    }
    // Stable: equal positions keep invoice, selling, printer.
    std::stable_sort(orders.begin(), orders.end(),
        [](const SettingConfigOrder &a, const SettingConfigOrder &b) { return a.position < b.position; });
    setSettingOrders(std::move(orders));
}

void ConfigCtrlImp::checkPatternFunc()
{
    const auto company = m_appInfor.lastCompany();
    // Works on a copy because setConfig compares it with m_config to decide whether to signal.
    // Without a company the type is derived from the pattern and the current type alone.
    StoreConfigResponse c = m_config;
    c.invoiceType = ConfigUtils::invoiceTypeForPattern(
        c.invoicePattern, c.invoiceType, company ? company->invoiceType : std::nullopt);
    setConfig(c);
}

QCoro::Task<> ConfigCtrlImp::getListPattern()
{
    const QPointer<ConfigCtrlImp> self(this);
    // Leaves before showLoading, so there is no loading indicator to take down on this path.
    if (m_comId == 0) {
        qCWarning(lcStoreSettings) << "no store in the session: the owner information is not fetched";
        co_return;
    }
    showLoading();
    const auto answer = co_await m_storeConfigRepository.getOwnerInfo(m_comId);
    if (!self)
        co_return;
    // An accepted answer without the record changes nothing: there is nothing to copy.
    if (answer && answer->status && answer->data) {
        const OwnerInfoResponse &owner = *answer->data;
        // Replaces the whole list, which also brings back the patterns that an earlier search
        // removed. This happens even when the session has no company to copy the other fields
        // into.
        m_patterns.setItems(owner.patterns);
        if (const auto company = m_appInfor.lastCompany()) {
            company->billexaUrl = owner.billexaUrl;
            company->billexaAccount = owner.billexaAccount;
            // As it comes: the stored (encrypted) form of the e-invoice password.
            company->billexaPass = owner.billexaPass;
            company->taxAuthCodePrefix = owner.taxRegisterCode;
            // The company is stored before the signal, so a view that reads taxAuthCodePrefix in
            // response gets the new code.
            m_appInfor.saveLastCompany();
            Q_EMIT sessionChanged();
        }
    }
    hideLoading();
}

QCoro::Task<> ConfigCtrlImp::getConfig()
{
    const QPointer<ConfigCtrlImp> self(this);
    std::function<QCoro::Task<>()> fetch = [this] { return getConfigBE(); };
    // What follows runs whether or not the fetch took place or succeeded; m_configLoaded tells the
    // outcome, since getConfigBE sets it only for an accepted answer with a record.
    co_await checkConnectivityFunction(std::move(fetch));
    if (!self)
        co_return;
    // Without the store's record the page has nothing to show: the defaults are not the store's.
    // A record fetched before stays (with its edits) when a later reload fails.
    if (!m_configLoaded)
        setLoadState(false, true);
    // The switches follow the session's values, not the fetched record.
    const auto company = m_appInfor.lastCompany();
    setDeviceCode(company ? company->deviceCode.value_or(QString()) : QString());
    // A switch is on only for the value 1: a missing company, an unset field and any other number
    // all read as off.
    const auto on = [&](const std::optional<int> LastCompany::*member) { return company && (*company.*member) == 1; };
    setSwitches(on(&LastCompany::overStock), on(&LastCompany::isBuyer), on(&LastCompany::voucherApply),
        on(&LastCompany::combineVoucherApply));
}

QCoro::Task<> ConfigCtrlImp::getConfigBE()
{
    const QPointer<ConfigCtrlImp> self(this);
    const auto company = m_appInfor.lastCompany();
    if (!company || !company->id) {
        qCWarning(lcStoreSettings) << "no store in the session: the configuration is not fetched";
        co_return;
    }
    const auto answer = co_await m_storeConfigRepository.getConfigStore(*company->id);
    if (!self)
        co_return;
    if (!answer)
        co_return; // no answer: the request framework reported it
    if (!answer->status || !answer->data) {
        qCWarning(lcStoreSettings) << "the store configuration was refused or came without its record:"
                                   << answer->reason;
        co_return;
    }
    // The fetched record replaces the one held, including choices not yet saved. The earlier exits
    // leave both the record and the load state alone, and getConfig then decides whether to report
    // a failure.
    setLoadedConfig(*answer->data);
}

QCoro::Task<> ConfigCtrlImp::functionSearch()
{
    // Both sides are put in upper case, so the case typed does not matter. An empty search text is
    // contained in every pattern and removes nothing.
    const QString text = searchText().toUpper();
    // Narrowed in place: a shorter search does not bring entries back until the next fetch.
    for (int row = m_patterns.count() - 1; row >= 0; --row) {
        const QString pattern = m_patterns.at(row).pattern;
        if (!pattern.isEmpty() && !pattern.toUpper().contains(text))
            m_patterns.removeAt(row);
    }
    co_return;
}

QCoro::Task<> ConfigCtrlImp::saveConfigToBE(bool closeAfterSave)
{
    if (!m_configLoaded) {
        // What the page holds is not the store's record: sending it would overwrite the store's.
        qCWarning(lcStoreSettings) << "save refused: the store configuration is not loaded";
        showSnackBar(QStringLiteral("label_loadFailed"), 2000, false);
        co_return;
    }
    // The flag is captured by value, so it is still there when the function is called after a
    // wait.
    std::function<QCoro::Task<>()> send = [this, closeAfterSave] { return sendSave(closeAfterSave); };
    co_await checkConnectivityFunction(std::move(send));
}

QCoro::Task<> ConfigCtrlImp::sendSave(bool closeAfterSave)
{
    const QPointer<ConfigCtrlImp> self(this);
    // The request gets its own copy of the record, so later choices on the page do not alter what
    // is being sent.
    StoreConfigResponse body = m_config;
    const auto answer = co_await m_storeConfigRepository.updateConfigStore(std::move(body));
    if (!self || !answer)
        co_return; // no answer: the request framework reported it; nothing changes
    if (!answer->status) {
        // The back-end's own reason is shown when it gives one, otherwise a general error label.
        // The page stays open with its choices, so the user can save again.
        showSnackBar(answer->reason.isEmpty() ? QStringLiteral("label_errorDio") : answer->reason, 2000, false);
        co_return;
    }
    // The session is brought in line only now, after acceptance; a refused save leaves it with the
    // earlier settings.
    co_await saveConfig();
    if (!self)
        co_return;
    if (closeAfterSave)
        leavePage();
    showSnackBar(QStringLiteral("config_configSuccess"), 2000, true);
}

QCoro::Task<> ConfigCtrlImp::saveConfig()
{
    const auto company = m_appInfor.lastCompany();
    if (!company) {
        qCWarning(lcStoreSettings) << "no store record in the session: the saved configuration is not copied";
        co_return;
    }
    // Writes into the session's company and then stores it. Nothing here waits, so a caller that
    // awaits this continues with the copy already made.
    m_config.applySettingsTo(*company);
    m_appInfor.saveLastCompany();
    co_return;
}

QCoro::Task<> ConfigCtrlImp::gotoDeviceInfo()
{
    const QPointer<ConfigCtrlImp> self(this);
    // Resumes when the device-name page closes. The code is then read from the session again,
    // however the page was left, and setDeviceCode signals only if it differs.
    co_await m_router.toNamed(QStringLiteral("/deviceName"));
    if (!self)
        co_return;
    const auto company = m_appInfor.lastCompany();
    setDeviceCode(company ? company->deviceCode.value_or(QString()) : QString());
}

void ConfigCtrlImp::selectPattern(int row)
{
    // The row comes from the view and counts in the list as narrowed by the search; a row outside
    // it changes nothing.
    if (row < 0 || row >= m_patterns.count())
        return;
    StoreConfigResponse c = m_config;
    c.invoicePattern = m_patterns.at(row).pattern;
    setConfig(c);
    // Must follow setConfig, because it reads the pattern from m_config; called before, it would
    // derive the type from the pattern chosen previously.
    checkPatternFunc();
}

void ConfigCtrlImp::setField(int StoreConfigResponse::*member, int value)
{
    // Changes a copy: written straight into m_config, the new value would compare equal in
    // setConfig and configChanged would not be sent.
    StoreConfigResponse c = m_config;
    c.*member = value;
    setConfig(c);
}

void ConfigCtrlImp::selectInvoiceType(int value)
{
    setField(&StoreConfigResponse::invoiceType, value);
}

void ConfigCtrlImp::selectInvMethod(int value)
{
    setField(&StoreConfigResponse::invoiceMethod, value);
}

void ConfigCtrlImp::selectDiscountType(int value)
{
    setField(&StoreConfigResponse::typeDiscount, value);
}

void ConfigCtrlImp::selectDiscountVat(int value)
{
    setField(&StoreConfigResponse::discountVat, value);
}

void ConfigCtrlImp::selectTaxReductionType(int value)
{
    setField(&StoreConfigResponse::taxReductionType, value);
}

void ConfigCtrlImp::selectDefaultUser(int value)
{
    setField(&StoreConfigResponse::defaultUser, value);
}

void ConfigCtrlImp::selectOverStockType(bool on)
{
    // The flag drives what the switch shows and the record's field is what a save sends, so both
    // are set: switching on gives true and 1. With only one of them, the page and the saved value
    // would differ. The three switches below work the same way.
    setSwitches(on, m_isShowBuyer, m_isVoucherApply, m_isCombineVoucherApply);
    setField(&StoreConfigResponse::overStock, on ? 1 : 0);
}

void ConfigCtrlImp::chooseShowBuyer(bool on)
{
    setSwitches(m_isOverStock, on, m_isVoucherApply, m_isCombineVoucherApply);
    setField(&StoreConfigResponse::isBuyer, on ? 1 : 0);
}

void ConfigCtrlImp::chooseVoucherApply(bool on)
{
    setSwitches(m_isOverStock, m_isShowBuyer, on, m_isCombineVoucherApply);
    setField(&StoreConfigResponse::voucherApply, on ? 1 : 0);
}

void ConfigCtrlImp::chooseCombineVoucherApply(bool on)
{
    setSwitches(m_isOverStock, m_isShowBuyer, m_isVoucherApply, on);
    setField(&StoreConfigResponse::combineVoucherApply, on ? 1 : 0);
}

QCoro::Task<> ConfigCtrlImp::openPicker(
    QString title, QVariantList choices, QVariant current, std::function<void(int)> apply)
{
    // The parameters are taken by value because the coroutine uses them across a wait, when
    // references to a caller's temporaries would be gone.
    const QPointer<ConfigCtrlImp> self(this);
    SheetRequest request;
    request.component = PickerSheet;
    request.title = std::move(title);
    request.properties
        = {{QStringLiteral("choices"), std::move(choices)}, {QStringLiteral("current"), std::move(current)}};
    const QVariant chosen = co_await m_ui.showSheet(std::move(request));
    // Validity is tested before the conversion because toInt() gives 0 for a dismissed sheet, and
    // 0 can be a real choice, such as an invoice type. The test of self also protects apply, whose
    // callers capture the controller by plain pointer.
    if (!self || !chosen.isValid())
        co_return; // dismissed, or the page went while the sheet was open
    apply(chosen.toInt());
}

QCoro::Task<> ConfigCtrlImp::openPatternList()
{
    const QPointer<ConfigCtrlImp> self(this);
    // The list is fetched anew each time the sheet opens, since a search removes entries from it
    // for good. If the fetch fails, the sheet shows the patterns still held.
    co_await getListPattern();
    if (!self)
        co_return;
    SheetRequest request;
    request.component = PatternSheet;
    request.title = QStringLiteral("config_filterSelectPattern");
    request.controller = this;
    // Typed for the view (a QML var property does not convert to a typed one on Qt 6.4).
    request.properties = {{QStringLiteral("config"), QVariant::fromValue<QObject *>(this)}};
    // The list closes with the row chosen.
    const QVariant row = co_await m_ui.showSheet(std::move(request));
    if (!self || !row.isValid())
        co_return;
    // The row is resolved against the list as the search left it, which is the one the user saw.
    selectPattern(row.toInt());
}

void ConfigCtrlImp::tapPattern()
{
    std::function<QCoro::Task<>()> open = [this] { return openPatternList(); };
    checkConnectivity(std::move(open), true);
}

void ConfigCtrlImp::tapInvoiceType()
{
    BasicFunction::basicComponentFunction([this] {
        if (isInvSale())
            return; // a sales-invoice pattern fixes the type
        // The choices depend on the pattern: without one type 0 is among them, with one it is left
        // out.
        openPicker(QStringLiteral("config_taxForm"), invoiceTypeChoices(), m_config.invoiceType,
            [this](int value) { selectInvoiceType(value); });
    });
}

void ConfigCtrlImp::tapDiscountType()
{
    BasicFunction::basicComponentFunction([this] {
        openPicker(QStringLiteral("config_discountForm"),
            ConfigCollection::toVariant(ConfigCollection::discountTypes()), m_config.typeDiscount,
            [this](int value) { selectDiscountType(value); });
    });
}

void ConfigCtrlImp::tapInvoiceMethod()
{
    openPicker(QStringLiteral("config_storeConfigPublishInvoiceType"),
        ConfigCollection::toVariant(ConfigCollection::invoiceMethods()), m_config.invoiceMethod,
        [this](int value) { selectInvMethod(value); });
}

void ConfigCtrlImp::tapDiscountVat()
{
    openPicker(QStringLiteral("order_discountVatDetail"), ConfigCollection::toVariant(ConfigCollection::discountVats()),
        m_config.discountVat, [this](int value) { selectDiscountVat(value); });
}

void ConfigCtrlImp::tapTaxReductionType()
{
    openPicker(QStringLiteral("config_showReductionType"),
        ConfigCollection::toVariant(ConfigCollection::taxReductionTypes()), m_config.taxReductionType,
        [this](int value) { selectTaxReductionType(value); });
}

void ConfigCtrlImp::tapDeviceCode()
{
    // The task is not awaited; the tap returns at once and the code is refreshed when the page
    // closes.
    gotoDeviceInfo();
}

void ConfigCtrlImp::tapTemplate(int type)
{
    // Captures the router and not the controller, as nothing of the page's state is needed to open
    // the template.
    BasicFunction::basicComponentFunction(
        [type, router = &m_router] { router->push(QStringLiteral("/adjust_model"), type); });
}

void ConfigCtrlImp::tapPrinterCard()
{
    m_router.push(QStringLiteral("/list_printer"));
}

void ConfigCtrlImp::tapSave(const QVariant &routeArgument)
{
    // The embedded page has no route of its own to leave, so it stays after a save: a tablet
    // layout without an argument passes false, a phone layout passes true.
    saveConfigToBE(!isEmbedded(routeArgument, m_appConfig));
}

void ConfigCtrlImp::searchPatterns(const QString &text)
{
    // The text is stored first because functionSearch reads it from there and not from an
    // argument.
    setSearchText(text);
    setHasSearchText(!text.isEmpty());
    functionSearch();
}

void ConfigCtrlImp::reloadConfig()
{
    // Fetches the record, device code and switches only; the patterns and the derived invoice type
    // are not renewed. A successful fetch discards unsaved choices.
    getConfig();
}

void ConfigCtrlImp::tapRetry()
{
    // Clears the failure before the new attempt, so the page stops showing it meanwhile and
    // another failure is signalled again. The loaded flag keeps its value.
    setLoadState(m_configLoaded, false);
    start();
}

void ConfigCtrlImp::leavePage()
{
    // The save is asynchronous, so another page may be on top by the time it succeeds. Going back
    // only when the top route belongs to this controller keeps that other page from being closed.
    const RouteEntry *top = m_router.top();
    if (top && top->controller() == this)
        m_router.back();
}

} // namespace qorv
