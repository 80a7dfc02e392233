#pragma once
// Helpers of the print-selection and dish-cancellation tests: the kitchen switched on, kitchen
// lines with their counters, quantities written as "unit:quantity" lists, and the record of the
// print entry that stands in while nothing prints.

#include "createorder/controller/createorderctrlimp.h"
#include "print/printentry.h"

#include "env/envswitcher.h"
#include "models/processingareamodel.h"
#include "request/baserequest.h"
#include "session/appinfor/appinfor.h"
#include "standinbackend.h"

#include "createordertesthelpers.h"

namespace qorv::test {

/// The translations loaded and the stand-in back-end started, with the requests sent to it.
inline bool startStandIn(backend::StandInBackend &server)
{
    if (!Assets::loadTranslations() || !server.start())
        return false;
    EnvSwitcher::setBaseUrl(server.baseUrl());
    BaseRequest::setTimeoutMs(5000);
    return true;
}

/// A cashier of store 101 logged in at the stand-in, and the screen's controller (not started).
inline std::unique_ptr<CreateOrderCtrlImp> loggedInController(CartSession &session, backend::StandInBackend &server)
{
    session.fx->box->put(SessionKeys::token, server.login(QStringLiteral("minhkhoa"), 101));
    return session.controller();
}

/// The display configuration's "KITCHEN" entry on (or off), read by the controller.
inline void setKitchen(CreateOrderCtrlImp &c, bool on)
{
    DisplayConfigModel kitchen;
    kitchen.code = QStringLiteral("KITCHEN");
    kitchen.active = on;
    AppInfor::instance().updateDisplayConfig({kitchen});
    c.getConfig();
}

/// A cart line that goes to a processing area, `quantity` of it with `notified` told to the
/// kitchen, as a bill loaded for editing carries it (a non-zero idUpdateTopping).
inline CreateOrderState::Line kitchenLine(qint64 unitId, const QString &name, double quantity, double notified = 0)
{
    auto l = product(unitId, name, 10000);
    l->quantity = quantity;
    l->notifiedQuantity = notified;
    l->isSelected = true;
    l->idUpdateTopping = unitId * 10;
    l->processingArea = std::make_shared<ProcessingAreaModel>();
    l->processingArea->id = 1;
    return l;
}

/// "101:2,102:3" as lines of those units and quantities (kitchen lines, in that order).
inline QList<CreateOrderState::Line> kitchenLines(const QString &lines)
{
    QList<CreateOrderState::Line> out;
    for (const QString &entry : lines.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(QLatin1Char(':'));
        out.append(kitchenLine(parts.at(0).toLongLong(), QStringLiteral("Món ") + parts.at(0), parts.at(1).toDouble()));
    }
    return out;
}

/// "101:2,102:3" as a quantity map.
inline QuantityMap quantities(const QString &lines)
{
    QuantityMap map;
    for (const QString &entry : lines.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(QLatin1Char(':'));
        map.add(parts.at(0).toLongLong(), parts.at(1).toDouble());
    }
    return map;
}

/// A saved bill being edited: `old` as the kitchen quantities it was loaded with.
inline void editSavedBill(CreateOrderCtrlImp &c, const QString &old, bool fromTable = false)
{
    c.setModes(true, false, fromTable);
    c.setOrderJsonOld(QString(), quantities(old));
}

/// The record of the print entry the controller resolved (the stand-in when nothing prints).
inline RecordingPrintEntry *printRecord(CreateOrderCtrlImp &c)
{
    return dynamic_cast<RecordingPrintEntry *>(&c.printEntry());
}

/// The texts of the snack bars asked for, oldest first.
inline QStringList snackTexts()
{
    QStringList out;
    for (const auto &[text, success] : snackBars())
        out << text;
    return out;
}

} // namespace qorv::test
