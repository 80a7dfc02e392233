/*
 * Holds the state behind the store-configuration page and turns it into what the view binds to.
 * Labels, pattern texts and type choices are computed from m_config on each read, so configChanged
 * is what makes the view read them again; the section flags read the session's display
 * configuration instead. The protected setters assign before they signal, so a handler sees the
 * new values, and except for the section order they stay silent when nothing changes.
 */
#include "configctl.h"

#include "platform/record/recordio.h"
#include "session/appinfor/appinfor.h"
#include "storeconfig/utils/configutils.h"
#include "storeconfig/values/configcollection.h"
#include "utils/appconfig.h"

namespace qorv {

namespace {
// A code without an entry counts as inactive, so its section stays hidden.
bool entryActive(const AppInfor &appInfor, const QString &code)
{
    const auto entry = appInfor.displayConfig(code);
    return entry && entry->active;
}
} // namespace

ConfigCtl::ConfigCtl(const Services &services, QObject *parent)
    : BaseSearchAppbarController(services, parent)
    , m_appInfor(*services.appInfor)
    , m_appConfig(*services.appConfig)
    , m_patterns(this)
{
    // The sections follow the display configuration while the controller lives.
    connect(&m_appInfor, &AppInfor::displayConfigMapChanged, this, &ConfigCtl::sectionsChanged);
}

QVariantList ConfigCtl::settingOrdersVariant() const
{
    QVariantList out;
    for (const auto &o : m_settingOrders)
        out.append(rec::toVariantMap(o));
    return out;
}

QString ConfigCtl::getPatternString() const
{
    return ConfigUtils::patternString(m_config.invoicePattern);
}

// An empty pattern gives an empty text: split still returns one piece, so first() has something to
// return. "A1 | B2" gives "A1".
QString ConfigCtl::selectedPattern() const
{
    return m_config.invoicePattern.split(QLatin1Char('|')).first().trimmed();
}

bool ConfigCtl::isPatternSelect(const QString &pattern) const
{
    return ConfigUtils::isPatternSelect(pattern, m_config.invoicePattern);
}

bool ConfigCtl::isInvSale() const
{
    return ConfigUtils::isSaleInv(m_config.invoicePattern);
}

QString ConfigCtl::invoiceTypeLabel() const
{
    return ConfigCollection::labelOf(ConfigCollection::invoiceTypes(), m_config.invoiceType);
}

QString ConfigCtl::invoiceMethodLabel() const
{
    return ConfigCollection::labelOf(ConfigCollection::invoiceMethods(), m_config.invoiceMethod);
}

QString ConfigCtl::discountTypeLabel() const
{
    return ConfigCollection::labelOf(ConfigCollection::discountTypes(), m_config.typeDiscount);
}

QString ConfigCtl::discountVatLabel() const
{
    return ConfigCollection::labelOf(ConfigCollection::discountVats(), m_config.discountVat);
}

QString ConfigCtl::taxReductionTypeLabel() const
{
    return ConfigCollection::labelOf(ConfigCollection::taxReductionTypes(), m_config.taxReductionType);
}

// Read from the session at each call and not kept here, so whoever changes the company's prefix
// has to emit sessionChanged.
QString ConfigCtl::taxAuthCodePrefix() const
{
    const auto company = m_appInfor.lastCompany();
    return company ? company->taxAuthCodePrefix.value_or(QString()) : QString();
}

bool ConfigCtl::showInvoiceSection() const
{
    return entryActive(m_appInfor, QStringLiteral("HD/CD"));
}

bool ConfigCtl::showSellingSection() const
{
    return entryActive(m_appInfor, QStringLiteral("BH/CD"));
}

bool ConfigCtl::showPrinterSection() const
{
    return entryActive(m_appInfor, QStringLiteral("CI/CD"));
}

QVariantList ConfigCtl::invoiceTypeChoices() const
{
    QList<ConfigChoice> offered;
    for (const auto &c : ConfigCollection::invoiceTypes()) {
        // Type 0 is offered only while no pattern is chosen; with one, the values other than 0
        // remain.
        if (m_config.invoicePattern.isEmpty() || c.value != 0)
            offered.append(c);
    }
    return ConfigCollection::toVariant(offered);
}

QVariantList ConfigCtl::printTemplates() const
{
    QVariantList out;
    for (const auto &t : ConfigCollection::printTemplates())
        out.append(QVariantMap{{QStringLiteral("type"), t.type}, {QStringLiteral("titleKey"), t.titleKey},
            {QStringLiteral("helpKey"), t.helpKey}});
    return out;
}

bool ConfigCtl::isEmbedded(const QVariant &routeArgument, const AppConfig &appConfig)
{
    // Only an invalid variant counts as no argument: a valid one holding 0 or an empty text still
    // makes the page a routed one.
    return appConfig.isTabletDevice() && !routeArgument.isValid();
}

bool ConfigCtl::isEmbedded(const QVariant &routeArgument)
{
    return isEmbedded(routeArgument, *Services::process().appConfig);
}

void ConfigCtl::setConfig(const StoreConfigResponse &config)
{
    // An equal record ends here without a signal, which lets checkPatternFunc run again without
    // redrawing the view.
    if (m_config == config)
        return;
    m_config = config;
    Q_EMIT configChanged();
}

void ConfigCtl::setLoadedConfig(const StoreConfigResponse &config)
{
    // The record goes in before the load state, so a view that reacts to loadStateChanged already
    // finds the store's values. The state is set even when the record equals the one held.
    setConfig(config);
    setLoadState(true, false);
}

void ConfigCtl::setLoadState(bool loaded, bool failed)
{
    if (m_configLoaded == loaded && m_loadFailed == failed)
        return;
    m_configLoaded = loaded;
    m_loadFailed = failed;
    Q_EMIT loadStateChanged();
}

void ConfigCtl::setSettingOrders(QList<SettingConfigOrder> orders)
{
    // No comparison here: each rebuild of the sections signals, even with the same order.
    m_settingOrders = std::move(orders);
    Q_EMIT settingOrdersChanged();
}

void ConfigCtl::setDeviceCode(const QString &code)
{
    if (m_deviceCode == code)
        return;
    m_deviceCode = code;
    Q_EMIT deviceCodeChanged();
}

void ConfigCtl::setSwitches(bool overStock, bool showBuyer, bool voucherApply, bool combineVoucherApply)
{
    // The four flags share one signal, so they are compared together and all assigned before it is
    // sent; callers pass the current value for the flags they leave alone.
    if (m_isOverStock == overStock && m_isShowBuyer == showBuyer && m_isVoucherApply == voucherApply
        && m_isCombineVoucherApply == combineVoucherApply)
        return;
    m_isOverStock = overStock;
    m_isShowBuyer = showBuyer;
    m_isVoucherApply = voucherApply;
    m_isCombineVoucherApply = combineVoucherApply;
    Q_EMIT switchesChanged();
}

void ConfigCtl::setExpand(bool selling, bool printer)
{
    if (m_isExpandSelling == selling && m_isExpandPrinter == printer)
        return;
    m_isExpandSelling = selling;
    m_isExpandPrinter = printer;
    Q_EMIT expandChanged();
}

} // namespace qorv
