#pragma once

#include "configctl.h"
#include "repository/storeconfig/storeconfigrepository.h"

#include <QMetaObject>

#include <functional>

namespace qorv {

/// The store-configuration page's controller: loads the configuration and the owner's patterns,
/// applies the pattern rule, opens the pickers and saves to the back-end, then into the session.
class ConfigCtrlImp : public ConfigCtl
{
    Q_OBJECT

public:
    explicit ConfigCtrlImp(const Services &services = Services::process(), QObject *parent = nullptr);

    /// The registered controller, or a new one (made with `services`) registered in the
    /// registry's current scope (the route's page, or the screen that embeds the page).
    static ConfigCtl *obtain(const Services &services = Services::process());

    /// Base start; sections; then the owner information, the configuration and the pattern rule.
    void onInit() override;
    /// On the tablet-and-desktop layout, follows the display configuration.
    void onReady() override;
    /// Rebuilds the sections on every change of the display configuration that leaves it not empty.
    void listenDisplayConfig();

    void checkSettingOrder() override;
    void checkPatternFunc() override;
    QCoro::Task<> getListPattern() override;
    QCoro::Task<> getConfig() override;
    QCoro::Task<> getConfigBE() override;
    QCoro::Task<> functionSearch() override;
    QCoro::Task<> saveConfigToBE(bool closeAfterSave) override;
    QCoro::Task<> saveConfig() override;
    QCoro::Task<> gotoDeviceInfo() override;

    void selectPattern(int row) override;
    void selectInvoiceType(int value) override;
    void selectInvMethod(int value) override;
    void selectDiscountType(int value) override;
    void selectDiscountVat(int value) override;
    void selectTaxReductionType(int value) override;
    void selectDefaultUser(int value) override;
    void selectOverStockType(bool on) override;
    void chooseShowBuyer(bool on) override;
    void chooseVoucherApply(bool on) override;
    void chooseCombineVoucherApply(bool on) override;

    void tapPattern() override;
    void tapInvoiceType() override;
    void tapDiscountType() override;
    void tapInvoiceMethod() override;
    void tapDiscountVat() override;
    void tapTaxReductionType() override;
    void tapDeviceCode() override;
    void tapTemplate(int type) override;
    void tapPrinterCard() override;
    void tapSave(const QVariant &routeArgument) override;
    void searchPatterns(const QString &text) override;
    void reloadConfig() override;
    void tapRetry() override;

    /// Where the pickers and the pattern list are drawn.
    static inline const QUrl PickerSheet
        = QUrl(QStringLiteral("qrc:/Qorv/Setting/qml/storeconfig/ConfigPickerSheet.qml"));
    static inline const QUrl PatternSheet = QUrl(QStringLiteral("qrc:/Qorv/Setting/qml/storeconfig/PatternPage.qml"));

private:
    Router &m_router;

    QCoro::Task<> start();
    QCoro::Task<> sendSave(bool closeAfterSave);
    QCoro::Task<> openPatternList();
    /// A picker of `choices` titled `title`: the sheet closes with the value chosen, which goes to
    /// `apply` (nothing when the sheet is dismissed or the controller has gone).
    QCoro::Task<> openPicker(QString title, QVariantList choices, QVariant current, std::function<void(int)> apply);
    /// Changes one whole-number field of the configuration shown.
    void setField(int StoreConfigResponse::*member, int value);
    /// Leaves the page when it is the top route (never the screen that embeds it).
    void leavePage();

    StoreConfigRepository m_storeConfigRepository;
    qint64 m_comId = 0;
    QMetaObject::Connection m_displayListener;
};

} // namespace qorv
