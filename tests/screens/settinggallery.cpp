/*
 * Provides the settings pages with controllers whose values are set in code instead of being
 * loaded. Small subclasses of the real controllers fill themselves in their constructors through
 * the setters they inherit. The gallery creates each one on first request, keeps it as a child and
 * returns the same object afterwards, so changes made on a page are still there when it is opened
 * again. The display settings in AppInfor are shared, and are written before the first
 * configuration controller is made.
 */
#include "settinggallery.h"

#include "configaccount/controller/configaccountctrlimp.h"
#include "platform/uibus/uibus.h"
#include "session/appinfor/appinfor.h"
#include "storeconfig/controller/configctrlimp.h"

using namespace qorv;

namespace {

/// The configuration page's controller with the demo store's values put in directly.
class GalleryConfigCtrl : public ConfigCtrlImp
{
public:
    explicit GalleryConfigCtrl(QObject *parent)
        : ConfigCtrlImp(Services::process(), parent)
    {
        StoreConfigResponse c;
        c.comId = 102;
        c.invoicePattern = QStringLiteral("1C24MBC");
        c.invoiceType = 1;
        c.typeDiscount = 2;
        c.invoiceMethod = 0;
        c.discountVat = 0;
        c.voucherApply = 1;
        c.combineVoucherApply = 1;
        c.businessType = 4;
        setLoadedConfig(c);
        // The first pattern equals the invoicePattern set above, so the current choice is found in
        // the list. The third is far longer than the others and has no date, which shows how a row
        // copes with both.
        m_patterns.setItems({{QStringLiteral("1C24MBC"), QStringLiteral("2024-01-15"), 1},
            {QStringLiteral("2C24MBC"), QStringLiteral("2024-03-01"), 1},
            {QStringLiteral("1C24TAA|01GTKT0/001-KYHIEU-RAT-DAI-CUA-MAU-SO-HOA-DON"), QString(), 1}});
        setDeviceCode(QStringLiteral("007"));
        setSwitches(true, false, true, true);
        setExpand(true, true);
        setSettingOrders(
            {{SettingConfigOrder::Invoice, 1}, {SettingConfigOrder::Selling, 2}, {SettingConfigOrder::Printer, 3}});
    }
    // Replaces the order set in the constructor and leaves the invoice section out, so selling
    // comes first and printer second.
    void showSellingFirst() { setSettingOrders({{SettingConfigOrder::Selling, 1}, {SettingConfigOrder::Printer, 2}}); }
    void openPatterns()
    {
        SheetRequest request;
        request.component = PatternSheet;
        request.title = QStringLiteral("config_filterSelectPattern");
        request.controller = this;
        // The cast to QObject * fixes the type held in the variant, so the sheet receives a plain
        // object pointer and not one of this local class.
        request.properties = {{QStringLiteral("config"), QVariant::fromValue<QObject *>(this)}};
        UiBus::instance().showSheet(std::move(request));
    }
};

/// The configuration page's controller of a store whose configuration did not load.
class GalleryConfigFailedCtrl : public ConfigCtrlImp
{
public:
    explicit GalleryConfigFailedCtrl(QObject *parent)
        : ConfigCtrlImp(Services::process(), parent)
    {
        // Only the load state is set; no configuration values are put in.
        setLoadState(false, true);
    }
};

/// The link page's controller with a linked account put in directly.
class GalleryConfigAccountCtrl : public ConfigAccountCtrlImp
{
public:
    explicit GalleryConfigAccountCtrl(QObject *parent)
        : ConfigAccountCtrlImp(true, Services::process(), parent)
    {
        setService(QStringLiteral("BILLEXA"));
        // The stored address and the current one get the same text, so the two agree when the page
        // opens.
        setStoredUrl(QStringLiteral("https://einvoice.example.vn"));
        setUrl(QStringLiteral("https://einvoice.example.vn"));
        setAccount(QStringLiteral("8888000001-001"));
        setPassword(QStringLiteral("HoaDon@2024"));
    }
};

} // namespace

SettingGallery &SettingGallery::instance()
{
    // Created on first use and not deleted, so it stays valid until the process ends, whichever
    // engine asks for it.
    static SettingGallery *g = new SettingGallery;
    return *g;
}

SettingGallery *SettingGallery::create(QQmlEngine *, QJSEngine *)
{
    // An engine normally owns what a singleton's create() returns. C++ ownership stops it from
    // deleting the object that instance() goes on handing out.
    QJSEngine::setObjectOwnership(&instance(), QJSEngine::CppOwnership);
    return &instance();
}

QObject *SettingGallery::configController()
{
    if (!m_config) {
        auto entry = [](const char *code, int position) {
            DisplayConfigModel m;
            m.code = QLatin1String(code);
            m.position = position;
            m.active = true;
            return m;
        };
        // Runs only with the first creation and has to come before it, so that the controller is
        // built with these sections active.
        AppInfor::instance().updateDisplayConfig({entry("HD/CD", 1), entry("BH/CD", 2), entry("CI/CD", 3)});
        m_config = new GalleryConfigCtrl(this);
        QJSEngine::setObjectOwnership(m_config, QJSEngine::CppOwnership);
    }
    return m_config;
}

QObject *SettingGallery::configSellingController()
{
    if (!m_selling) {
        // Called for its effect on the shared display settings; the returned controller is not
        // used. A separate one is made below so that the changed order does not reach the normal
        // page.
        configController();
        auto *c = new GalleryConfigCtrl(this);
        c->showSellingFirst();
        m_selling = c;
        QJSEngine::setObjectOwnership(m_selling, QJSEngine::CppOwnership);
    }
    return m_selling;
}

QObject *SettingGallery::configFailedController()
{
    if (!m_failed) {
        m_failed = new GalleryConfigFailedCtrl(this);
        QJSEngine::setObjectOwnership(m_failed, QJSEngine::CppOwnership);
    }
    return m_failed;
}

QObject *SettingGallery::configAccountController()
{
    if (!m_account) {
        m_account = new GalleryConfigAccountCtrl(this);
        QJSEngine::setObjectOwnership(m_account, QJSEngine::CppOwnership);
    }
    return m_account;
}

void SettingGallery::showPatternList()
{
    // The cast holds because configController() creates nothing but a GalleryConfigCtrl. The call
    // also creates the controller if no page has asked for it yet.
    static_cast<GalleryConfigCtrl *>(configController())->openPatterns();
}
