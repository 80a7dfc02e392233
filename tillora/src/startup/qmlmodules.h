#pragma once

// The static QML modules of the application's window. Each program that loads the window (the
// application, its gallery, the tests of whole screens) includes this once, so none misses one.
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_AccountPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SettingPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_NotificationPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_BillPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_AreaPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_ProductPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_KitchenPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_ProcessingAreaPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_PrintConfigPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_VoucherPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_TagPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_CustomerPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_EmployeePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_RsInoutwardPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_InvoicePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_ReportPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_ShiftPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_ReceiptPaymentPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_CompanyManagePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_DioLogPlugin)
Q_IMPORT_QML_PLUGIN(Tillora_AppPlugin)
