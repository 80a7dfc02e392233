/*
 * Sets up the printer wizard and walks it to a given step. wizard() registers a controller itself,
 * while openSheet() lets the sheet be shown and then finds the controller in the registry; both
 * hand it to drive(). The Bluetooth options bring a pretend scan, so devices appear without a real
 * one.
 */
#include "printerwizardgallery.h"

#include "controller/createprinterctrlimp.h"
#include "createprinterpages.h"
#include "platform/registry/registry.h"

#include <QTimer>

using namespace qorv;

namespace {

/// A scan that finds two printers at once.
class TwoPrinters final : public BluetoothDiscovery
{
public:
    void start() override
    {
        // Emitted from the event loop, so listeners connected just after start() still hear it.
        // With `this` as context, nothing fires if the scan is deleted first.
        QTimer::singleShot(0, this, [this] {
            Q_EMIT deviceFound(QStringLiteral("XP-58 Bếp"), QStringLiteral("66:22:B3:4C:19:0A"));
            Q_EMIT deviceFound(QStringLiteral("RPP02N Quầy"), QStringLiteral("86:67:7A:11:22:33"));
        });
    }
};

CreatePrinterOptions optionsFor(bool bluetooth)
{
    CreatePrinterOptions options = CreatePrinterOptions::platform();
    if (bluetooth) {
        options.bluetoothOffered = true;
        options.discovery = [] { return std::unique_ptr<BluetoothDiscovery>(std::make_unique<TwoPrinters>()); };
    }
    return options;
}

void drive(CreatePrinterCtrl *c, int step, bool bluetooth)
{
    // Order matters: the type is chosen before the first next() and the LAN address before the
    // second. Step 0 calls next() not at all, step 1 once, step 2 or more twice.
    if (bluetooth)
        c->choosePrinterType(0);
    if (step >= 1)
        c->next();
    if (!bluetooth)
        c->setIpAddress(QStringLiteral("192.168.1.100"));
    if (step >= 2) {
        c->next();
        c->setPrintName(QStringLiteral("Máy in quầy"));
        c->choosePageSize(1);
    }
}

} // namespace

QObject *PrinterWizardGallery::wizard(int step, bool bluetooth)
{
    auto *c = Registry::instance().put<CreatePrinterCtrl>(makeShared<CreatePrinterCtrlImp>(optionsFor(bluetooth)));
    QJSEngine::setObjectOwnership(c, QJSEngine::CppOwnership);
    drive(c, step, bluetooth);
    return c;
}

void PrinterWizardGallery::openSheet(int step, bool bluetooth)
{
    CreatePrinterPages::showSheet(Services::process(), optionsFor(bluetooth));
    if (auto *c = Registry::instance().find<CreatePrinterCtrl>())
        drive(c, step, bluetooth);
}
