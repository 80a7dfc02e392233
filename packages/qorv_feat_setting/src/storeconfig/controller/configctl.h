#pragma once

#include "controller/basesearchappbarcontroller.h"
#include "models/recordlistmodel.h"
#include "repository/storeconfig/invoicepattern.h"
#include "repository/storeconfig/storeconfigresponse.h"
#include "storeconfig/model/settingconfigorder.h"

#include <QCoroTask>
#include <QVariantList>
#include <QVariantMap>

namespace qorv {

/// The store-configuration page's controller, registered by this type: the record being edited,
/// the owner's invoice patterns (the searchable item list), the sections to show and, as the page
/// shows them, the device code, the four switches of the selling section and the two folding
/// flags. The main frame and the settings screen reload a registered one with getConfig and
/// getListPattern.
class ConfigCtl : public BaseSearchAppbarController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("controllers come from their route")
    /// The record being edited, by its JSON keys. The values below derive from it.
    Q_PROPERTY(QVariantMap config READ configMap NOTIFY configChanged)
    /// Whether the record is the store's: it came from the back-end at least once. Until then the
    /// page shows none of its values and nothing can be saved.
    Q_PROPERTY(bool configLoaded READ configLoaded NOTIFY loadStateChanged)
    /// The configuration could not be fetched (and none was before): the page says so and offers
    /// a retry.
    Q_PROPERTY(bool loadFailed READ loadFailed NOTIFY loadStateChanged)
    Q_PROPERTY(QString patternString READ getPatternString NOTIFY configChanged)
    /// The chosen pattern as the pattern list compares it (its first "|"-piece, trimmed).
    Q_PROPERTY(QString selectedPattern READ selectedPattern NOTIFY configChanged)
    /// A sales-invoice pattern locks the invoice-type choice.
    Q_PROPERTY(bool invSale READ isInvSale NOTIFY configChanged)
    /// Translation keys of the labels of the current values (empty when a value has none).
    Q_PROPERTY(QString invoiceTypeLabel READ invoiceTypeLabel NOTIFY configChanged)
    Q_PROPERTY(QString invoiceMethodLabel READ invoiceMethodLabel NOTIFY configChanged)
    Q_PROPERTY(QString discountTypeLabel READ discountTypeLabel NOTIFY configChanged)
    Q_PROPERTY(QString discountVatLabel READ discountVatLabel NOTIFY configChanged)
    Q_PROPERTY(QString taxReductionTypeLabel READ taxReductionTypeLabel NOTIFY configChanged)
    /// Which options apply to the current values.
    Q_PROPERTY(bool showDiscountVat READ showDiscountVat NOTIFY configChanged)
    Q_PROPERTY(bool showTaxReductionType READ showTaxReductionType NOTIFY configChanged)
    Q_PROPERTY(bool isGasBusiness READ isGasBusiness NOTIFY configChanged)
    Q_PROPERTY(int defaultUser READ defaultUser NOTIFY configChanged)
    /// The store's tax-authority code prefix, from the session.
    Q_PROPERTY(QString taxAuthCodePrefix READ taxAuthCodePrefix NOTIFY sessionChanged)
    /// The sections in display order: a list of {type, position}.
    Q_PROPERTY(QVariantList settingOrders READ settingOrdersVariant NOTIFY settingOrdersChanged)
    /// Whether each section's display-configuration entry exists and is active, as it is now.
    Q_PROPERTY(bool showInvoiceSection READ showInvoiceSection NOTIFY sectionsChanged)
    Q_PROPERTY(bool showSellingSection READ showSellingSection NOTIFY sectionsChanged)
    Q_PROPERTY(bool showPrinterSection READ showPrinterSection NOTIFY sectionsChanged)
    /// The owner's invoice patterns, as the pattern list shows them.
    Q_PROPERTY(qorv::RecordListModelBase *patterns READ patterns CONSTANT)
    Q_PROPERTY(QString deviceCode READ deviceCode NOTIFY deviceCodeChanged)
    Q_PROPERTY(bool isOverStock READ isOverStock NOTIFY switchesChanged)
    Q_PROPERTY(bool isShowBuyer READ isShowBuyer NOTIFY switchesChanged)
    Q_PROPERTY(bool isVoucherApply READ isVoucherApply NOTIFY switchesChanged)
    Q_PROPERTY(bool isCombineVoucherApply READ isCombineVoucherApply NOTIFY switchesChanged)
    Q_PROPERTY(bool isExpandSelling READ isExpandSelling NOTIFY expandChanged)
    Q_PROPERTY(bool isExpandPrinter READ isExpandPrinter NOTIFY expandChanged)
    /// The print templates of the printer section: a list of {type, titleKey, helpKey}.
    Q_PROPERTY(QVariantList printTemplates READ printTemplates CONSTANT)

public:
    explicit ConfigCtl(const Services &services = Services::process(), QObject *parent = nullptr);

    [[nodiscard]] const StoreConfigResponse &config() const { return m_config; }
    [[nodiscard]] QVariantMap configMap() const { return rec::toVariantMap(m_config); }
    [[nodiscard]] bool configLoaded() const { return m_configLoaded; }
    [[nodiscard]] bool loadFailed() const { return m_loadFailed; }
    [[nodiscard]] const QList<SettingConfigOrder> &settingOrders() const { return m_settingOrders; }
    [[nodiscard]] QVariantList settingOrdersVariant() const;
    [[nodiscard]] RecordListModel<InvoicePattern> *patternModel() { return &m_patterns; }
    [[nodiscard]] RecordListModelBase *patterns() { return &m_patterns; }

    [[nodiscard]] QString getPatternString() const;
    [[nodiscard]] QString selectedPattern() const;
    /// Whether `pattern` is the chosen one.
    Q_INVOKABLE bool isPatternSelect(const QString &pattern) const;
    [[nodiscard]] bool isInvSale() const;
    [[nodiscard]] QString invoiceTypeLabel() const;
    [[nodiscard]] QString invoiceMethodLabel() const;
    [[nodiscard]] QString discountTypeLabel() const;
    [[nodiscard]] QString discountVatLabel() const;
    [[nodiscard]] QString taxReductionTypeLabel() const;
    [[nodiscard]] bool showDiscountVat() const { return m_config.invoiceType == 0; }
    [[nodiscard]] bool showTaxReductionType() const { return m_config.discountVat == 1 && m_config.invoiceType == 0; }
    [[nodiscard]] bool isGasBusiness() const { return m_config.businessType == 4; }
    [[nodiscard]] int defaultUser() const { return m_config.defaultUser; }
    [[nodiscard]] QString taxAuthCodePrefix() const;
    [[nodiscard]] bool showInvoiceSection() const;
    [[nodiscard]] bool showSellingSection() const;
    [[nodiscard]] bool showPrinterSection() const;
    /// The invoice types the picker offers: 1 and 2 for a chosen pattern, all three without one.
    Q_INVOKABLE QVariantList invoiceTypeChoices() const;
    [[nodiscard]] QVariantList printTemplates() const;

    // ---- the page's display state ----
    [[nodiscard]] QString deviceCode() const { return m_deviceCode; }
    [[nodiscard]] bool isOverStock() const { return m_isOverStock; }
    [[nodiscard]] bool isShowBuyer() const { return m_isShowBuyer; }
    [[nodiscard]] bool isVoucherApply() const { return m_isVoucherApply; }
    [[nodiscard]] bool isCombineVoucherApply() const { return m_isCombineVoucherApply; }
    [[nodiscard]] bool isExpandSelling() const { return m_isExpandSelling; }
    [[nodiscard]] bool isExpandPrinter() const { return m_isExpandPrinter; }
    Q_INVOKABLE void toggleExpandSelling() { setExpand(!m_isExpandSelling, m_isExpandPrinter); }
    Q_INVOKABLE void toggleExpandPrinter() { setExpand(m_isExpandSelling, !m_isExpandPrinter); }

    /// Whether a page with this route argument is the one embedded in the settings screen's detail
    /// pane (the tablet-and-desktop layout of `appConfig` without an argument): it has no app bar
    /// and stays after a save.
    [[nodiscard]] static bool isEmbedded(const QVariant &routeArgument, const AppConfig &appConfig);
    /// The same for a page, in the window it is shown in (the process's layout).
    Q_INVOKABLE static bool isEmbedded(const QVariant &routeArgument);

    // ---- operations ----
    /// Rebuilds the sections from the display configuration: invoice, selling, printer, each when
    /// its entry exists and is active, ordered by position (ties keep that order).
    Q_INVOKABLE virtual void checkSettingOrder() = 0;
    /// Sets the invoice type from the pattern (ConfigUtils::invoiceTypeForPattern).
    Q_INVOKABLE virtual void checkPatternFunc() = 0;
    /// Fetches the owner information: the patterns, and the e-invoice account and tax-authority
    /// code into the session.
    virtual QCoro::Task<> getListPattern() = 0;
    /// Fetches the configuration when connected; then the device code and the switches from the
    /// session.
    virtual QCoro::Task<> getConfig() = 0;
    virtual QCoro::Task<> getConfigBE() = 0;
    /// Narrows the pattern list to the patterns that contain the search text (upper case).
    virtual QCoro::Task<> functionSearch() = 0;
    /// Saves to the back-end when connected; on success copies into the session and, when
    /// `closeAfterSave`, leaves the page. Refused while the store's configuration is not loaded.
    virtual QCoro::Task<> saveConfigToBE(bool closeAfterSave) = 0;
    /// Copies the saved record into the session and stores it.
    virtual QCoro::Task<> saveConfig() = 0;
    /// Opens the device-name page and shows the session's device code when it closes.
    virtual QCoro::Task<> gotoDeviceInfo() = 0;

    /// Chooses the pattern of the pattern list's row `row` (the row the list closed with).
    Q_INVOKABLE virtual void selectPattern(int row) = 0;
    /// Each sets its value of the record (the value its picker closed with).
    Q_INVOKABLE virtual void selectInvoiceType(int value) = 0;
    Q_INVOKABLE virtual void selectInvMethod(int value) = 0;
    Q_INVOKABLE virtual void selectDiscountType(int value) = 0;
    Q_INVOKABLE virtual void selectDiscountVat(int value) = 0;
    Q_INVOKABLE virtual void selectTaxReductionType(int value) = 0;
    /// Sets the gas accounts' assignment.
    Q_INVOKABLE virtual void selectDefaultUser(int value) = 0;
    /// The switches: the flag and the record's value (1 on, 0 off).
    Q_INVOKABLE virtual void selectOverStockType(bool on) = 0;
    Q_INVOKABLE virtual void chooseShowBuyer(bool on) = 0;
    Q_INVOKABLE virtual void chooseVoucherApply(bool on) = 0;
    Q_INVOKABLE virtual void chooseCombineVoucherApply(bool on) = 0;

    // ---- what the page's rows start (the view only forwards taps) ----
    Q_INVOKABLE virtual void tapPattern() = 0;
    Q_INVOKABLE virtual void tapInvoiceType() = 0;
    Q_INVOKABLE virtual void tapDiscountType() = 0;
    Q_INVOKABLE virtual void tapInvoiceMethod() = 0;
    Q_INVOKABLE virtual void tapDiscountVat() = 0;
    Q_INVOKABLE virtual void tapTaxReductionType() = 0;
    Q_INVOKABLE virtual void tapDeviceCode() = 0;
    Q_INVOKABLE virtual void tapTemplate(int type) = 0;
    Q_INVOKABLE virtual void tapPrinterCard() = 0;
    /// The Save button of a page with this route argument.
    Q_INVOKABLE virtual void tapSave(const QVariant &routeArgument) = 0;
    /// A change of the pattern search text (debounced by the view) or its clearing.
    Q_INVOKABLE virtual void searchPatterns(const QString &text) = 0;
    /// Reloads from the back-end, as the main frame and the settings screen do.
    Q_INVOKABLE virtual void reloadConfig() = 0;
    /// The retry of a page whose configuration did not load: the whole start again.
    Q_INVOKABLE virtual void tapRetry() = 0;

Q_SIGNALS:
    void configChanged();
    void loadStateChanged();
    void sessionChanged();
    void settingOrdersChanged();
    void sectionsChanged();
    void deviceCodeChanged();
    void switchesChanged();
    void expandChanged();

protected:
    AppInfor &m_appInfor;
    AppConfig &m_appConfig;

    /// Every change of the record goes through here, so the view redraws.
    void setConfig(const StoreConfigResponse &config);
    /// The store's record as the back-end sent it: shown, and from now on savable.
    void setLoadedConfig(const StoreConfigResponse &config);
    void setLoadState(bool loaded, bool failed);
    void setSettingOrders(QList<SettingConfigOrder> orders);
    void setDeviceCode(const QString &code);
    void setSwitches(bool overStock, bool showBuyer, bool voucherApply, bool combineVoucherApply);
    void setExpand(bool selling, bool printer);

    StoreConfigResponse m_config;
    bool m_configLoaded = false;
    bool m_loadFailed = false;
    QList<SettingConfigOrder> m_settingOrders;
    RecordListModel<InvoicePattern> m_patterns;
    QString m_deviceCode;
    bool m_isOverStock = false;
    bool m_isShowBuyer = false;
    bool m_isVoucherApply = false;
    bool m_isCombineVoucherApply = false;
    bool m_isExpandSelling = false;
    bool m_isExpandPrinter = false;
};

} // namespace qorv
