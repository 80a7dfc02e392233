#pragma once

#include "demostore.h"
#include "routetable.h"

namespace qorv::backend {

/// The printers of the token's store ("print setting" records), behind the token:
///   GET  "/api/client/page/print-setting/get-with-paging" (page, size, keyword on printName):
///        a page envelope of {id, comId, printName, ipAddress, type, pageSize, typeTemplate}.
///   POST "/api/client/page/print-setting/create" {comId, printName, ipAddress, type, pageSize,
///        typeTemplate}: a new record; answers one message without data.
///   POST "/api/client/page/print-setting/update" the same with its "id".
///   PUT  "/api/client/page/print-setting/delete/{id}", no body.
/// A body is checked as the back-end does: a value of the wrong kind is a 400; a blank name or
/// address, a type other than 0 or 1, a size other than "K58" or "K80", a template type outside
/// 0 to 4 or another store's comId (0 is "not set") answer status false. The records are the
/// collection "print_setting" (seed data/print_settings.json: the café's LAN printer at 127.0.0.1
/// on 80 mm paper and its Bluetooth printer 66:22:B3:4C:19:0A on 58 mm paper).
class PrinterEndpoints
{
public:
    static inline const QString printerCollection = QStringLiteral("print_setting");

    static void add(RouteTable &routes, DemoStore &store);

private:
    static Reply page(DemoStore &store, const Call &call);
    static Reply create(DemoStore &store, const Call &call);
    static Reply update(DemoStore &store, const Call &call);
    static Reply remove(DemoStore &store, const Call &call);
};

} // namespace qorv::backend
