#include "createprinterctrlimp.h"

#include "listprinterctrl.h"
#include "printerlog.h"

#include "session/appbox/appbox.h"

#include <QPointer>

namespace qorv {

void CreatePrinterCtrlImp::onInit()
{
    CreatePrinterCtrl::onInit();
    comId = AppBox::comId().value_or(0);
}

void CreatePrinterCtrlImp::nextStep()
{
    switch (step()) {
    case CreatePrinterStepEnum::step1: setStep(CreatePrinterStepEnum::step2); return;
    case CreatePrinterStepEnum::step2:
        if (!validatePrinter())
            return;
        // Printing over Bluetooth finds the device by the record's name, so the device's own name
        // replaces whatever was typed before.
        if (!isLan())
            setPrintName(bluetoothPrinter() ? bluetoothPrinter()->name : QString());
        setStep(CreatePrinterStepEnum::step3);
        return;
    case CreatePrinterStepEnum::step3: createPrinter(); return;
    }
}

void CreatePrinterCtrlImp::previousStep()
{
    switch (step()) {
    case CreatePrinterStepEnum::step1: closeWizard(); return;
    case CreatePrinterStepEnum::step2: setStep(CreatePrinterStepEnum::step1); return;
    case CreatePrinterStepEnum::step3: setStep(CreatePrinterStepEnum::step2); return;
    }
}

QCoro::Task<> CreatePrinterCtrlImp::createPrinter()
{
    if (isSending())
        co_return;
    if (!validateForm())
        co_return; // the name field says why
    setSending(true);
    const QPointer<CreatePrinterCtrlImp> self(this);
    const auto answer = co_await createPrinterRepository.createPrinter(createRequest());
    if (!self)
        co_return;
    setSending(false);
    if (!answer)
        co_return; // no answer: the wizard stays open, the request service has said why
    const QString message = answer->firstMessage();
    if (!answer->status)
        qCWarning(lcPrinter) << "the back-end refused the new printer:" << message;
    // Shown first: on a phone closing the page ends this controller.
    if (!message.isEmpty())
        showSnackBar(message, 2000, answer->status);
    if (!answer->status)
        co_return; // the wizard stays on its last step with everything typed
    ListPrinterCtrl::refreshRegistered(m_registry);
    closeWizard();
}

} // namespace qorv
