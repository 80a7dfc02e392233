#include "apppackages.h"

#include "printconfigregistration.h"
#include "registration/coreregistration.h"
#include "routepageaccount.h"
#include "routepageapp.h"
#include "routepagearea.h"
#include "routepagebill.h"
#include "routepagecompanymanage.h"
#include "routepagecustomer.h"
#include "routepageemployee.h"
#include "routepageinvoice.h"
#include "routepagekitchen.h"
#include "routepagenotification.h"
#include "routepageprocessingarea.h"
#include "routepageproduct.h"
#include "routepagereceiptpayment.h"
#include "routepagereport.h"
#include "routepagesetting.h"
#include "routepageshift.h"
#include "routepagetag.h"
#include "routepagevoucher.h"
#include "routepagewarehouse.h"
#include "routes/routepagedev.h"
#include "routes/routepagediolog.h"

namespace qorv {

const AppRegistration &AppPackages::registration()
{
    static const AppRegistration packages = [] {
        AppRegistration app;
        registerAll(app);
        return app;
    }();
    return packages;
}

void AppPackages::registerAll(AppRegistration &app)
{
    // Every package registers itself here: one call each, in the order their services start.
    // A new package adds its header above and its call below (its library is linked into
    // tillora_app and its QML plugin imported in startup/qmlmodules.h, as every package's). The
    // route table puts its routes in its package's place (RoutePage), over its pending routes.
    registerCore(app);
    registerApp(app);
    registerAccount(app);
    registerSetting(app);
    registerNotification(app);
    registerBill(app);
    registerArea(app);
    registerProduct(app);
    registerKitchen(app);
    registerProcessingArea(app);
    registerPrintConfig(app);
    registerVoucher(app);
    registerTag(app);
    registerCustomer(app);
    registerEmployee(app);
    registerRsInOutWard(app);
    registerInvoice(app);
    registerReport(app);
    registerShift(app);
    registerReceiptPayment(app);
    registerCompanyManage(app);
    registerDioLog(app);
    // The development entry "/", on a build that asks for it (TILLORA_DEV_ROUTES).
    registerDev(app);
}

} // namespace qorv
