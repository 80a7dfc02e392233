#pragma once
// Test helpers of the shift screens: the fuel store's session on the in-process stand-in (the
// store works with shifts), the layout the test chooses, the controllers registered as their
// routes register them, and the shift money sheet answered as a user would.

#include "component/shiftinputmoneyctrl.h"
#include "employeepermission/employeepermissionctrlimp.h"
#include "shiftdetail/shiftdetailctrlimp.h"
#include "shiftmanagement/shiftmanagementctrlimp.h"

#include "testjson.h"

#include "datefilter/datefiltermanager.h"
#include "platform/router/router.h"
#include "platform/uibus/uibus.h"
#include "session/appbox/sessionkeys.h"
#include "session/appinfor/appinfor.h"
#include "storetestsession.h"
#include "tryverify.h"
#include "uibusreader.h"
#include "utils/appconfig.h"

#include <QJsonArray>
#include <QTest>

namespace qorv::test {

struct ShiftSession : StoreTestSession
{
    static inline const QString kList = QStringLiteral("/api/client/page/shift/get-with-paging");
    static inline const QString kOpen = QStringLiteral("/api/client/page/shift/open");
    static inline const QString kClose = QStringLiteral("/api/client/page/shift/close");
    static inline const QString kCheckOpen = QStringLiteral("/api/client/page/shift/check-open");
    static inline const QString kById = QStringLiteral("/api/client/page/shift/by-id/");
    static inline const QString kEmployees = QStringLiteral("/api/client/page/employee/config/get-with-paging");
    static inline const QString kPermission = QStringLiteral("/api/client/page/shift/update-permission");
    static inline const QString kDetailRouteName = shift::ShiftManagementCtrl::kDetailRoute;
    static inline const QSize kPhone{390, 844};
    static inline const QSize kTablet{1280, 800};
    static constexpr qint64 kFuelStore = 102;

    explicit ShiftSession(backend::StandInBackend &backendServer)
        : StoreTestSession(
            backendServer, Time::FakeClock, {shift::ShiftManagementCtrl::kDetailRoute, QStringLiteral("/asker")})
    {
        AppConfig::instance().setIsOffline(false);
        // The back-end's day is the tests' day.
        server.store().setTimeSource([] { return StoreTestSession::clock.now(); });
        DateFilterManager::instance().init();
    }
    ~ShiftSession()
    {
        closeAll();
        server.store().setTimeSource({});
        fx.reset();
    }

    /// Closes every controller, as their screens do, and lets their cancelled requests end.
    void closeAll()
    {
        UiBus::instance().reset();
        Router::instance().clear();
        Registry::instance().reset();
        QTest::qWait(50);
    }

    /// Logs `user` into the fuel store (gas business, shifts on) on a phone or a tablet; the
    /// banner shows when `canOpen`.
    void login(const QString &user = QStringLiteral("thungan.baichay"), QSize layout = kPhone, bool canOpen = false)
    {
        AppConfig::instance().setViewSize(layout);
        enterStore(kFuelStore, user, 4);
        if (QTest::currentTestFailed())
            return;
        fx->box->put(SessionKeys::shiftManagement, true);
        fx->box->put(SessionKeys::ownerId, 1);
        AppInfor::instance().setShowOpenShift(canOpen);
    }

    /// The shift list's controller as its route makes it, with its first page loaded.
    shift::ShiftManagementCtrl *openList()
    {
        const int before = int(server.requestsTo(kList).size());
        auto *c = shift::ShiftManagementCtrlImp::obtain();
        if (!AppConfig::instance().isOffline())
            tryVerify([&] { return int(server.requestsTo(kList).size()) > before; }, "the first load");
        waitIdle();
        return c;
    }
    /// The phone's detail route controller for `argument`, with its read done.
    shift::ShiftDetailCtrl *openDetail(const QVariant &argument)
    {
        auto *c = shift::ShiftDetailCtrlImp::obtain(argument);
        waitIdle();
        return c;
    }
    shift::EmployeePermissionCtrl *openPermissions()
    {
        auto *c = shift::EmployeePermissionCtrlImp::obtain();
        waitIdle();
        return c;
    }
    [[nodiscard]] static ShiftInputMoneyCtrl *moneySheet() { return Registry::instance().find<ShiftInputMoneyCtrl>(); }
    /// Types `digits` on the keypad of the open money sheet, writes `note` and confirms.
    static bool answerMoneySheet(const QString &digits, const QString &note)
    {
        auto *ctrl = moneySheet();
        if (!ctrl)
            return false;
        for (const QChar c : digits)
            ctrl->numericKeyboard()->insertText(QString(c));
        ctrl->noteModel()->setText(note);
        return ctrl->confirmFunc();
    }
    /// The ids of the rows shown.
    static QList<qint64> ids(const shift::ShiftManagementCtrl &c)
    {
        QList<qint64> out;
        for (const ShiftDetailModel &s : c.items())
            out << s.id;
        return out;
    }

    /// Lets the requests of the moment end.
    void waitIdle(int ms = 80)
    {
        int before = -1;
        while (before != int(server.requests().size())) {
            before = int(server.requests().size());
            QTest::qWait(ms);
        }
    }
};

} // namespace qorv::test
