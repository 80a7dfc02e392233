#include "printconfigregistration.h"

#include "routepageprint.h"

#include "controller/services.h"
#include "feat/config_print/printsettingimp.h"
#include "feat/preview/previewprintentry.h"
#include "feat/printer/printertransport.h"
#include "platform/registry/registry.h"
#include "platform/router/appregistration.h"
#include "platform/store/localstore.h"

namespace qorv {

void registerPrintConfig(AppRegistration &app)
{
    app.addService([] {
        Registry &registry = *Services::process().registry;
        // The splash puts the local store in the registry before it asks for the template box.
        auto print = std::make_shared<PrintSettingImp>([&registry] { return registry.find<LocalStore>(); });
        registry.put<PrintSetting>(std::move(print), {}, true);
        // Every ticket of the selling screens and the template editor goes through the preview.
        registry.put<PrinterTransports>(std::make_shared<DefaultPrinterTransports>(), {}, true);
        registry.put<PrintEntry>(std::make_shared<PreviewPrintEntry>(), {}, true);
    });
    app.addRoutes(RoutePagePrint::package, RoutePagePrint::route());
}

} // namespace qorv
