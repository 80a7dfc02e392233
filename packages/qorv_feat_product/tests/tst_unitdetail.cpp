// Creating a catalogue unit from the unit sheet: what the repository sends (path, key order), the
// name check and its text, a name the store already has refused as the back-end says, the
// permission guard, and the quick add that hands the created unit back to its opener.
#include "unit/unitdetailctrlimp.h"
#include "unit/unitdetailsheet.h"
#include "unit/unitrepository.h"

#include "assets.h"
#include "env/envswitcher.h"
#include "platform/registry/registry.h"
#include "productwriteendpoints.h"
#include "request/baserequest.h"
#include "session/model/lastcompany.h"
#include "session/model/lastuser.h"
#include "standinbackend.h"

#include "sessionfixture.h"
#include "uibusreader.h"
#include "unitsession.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace qorv;
using namespace qorv::product;
using namespace qorv::test;

namespace {
// The store id behind the session, the catalogue records and the comId sent; the expected JSON in
// wire() spells the same 101 out as a literal.
constexpr qint64 kCafe = 101;
// The finished text, not a translation key: nameError() is compared with it as it stands, so
// initTestCase() loads the translations first.
const QString kEmptyName = QStringLiteral("Đơn vị tính không được để trống!");
} // namespace

class TestUnitDetail : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<SessionFixture> fx;

    // Signs in on the current session, so fx has to exist already; std::nullopt signs in a user
    // without a store. A QVERIFY that fails here records the failure but returns from this helper
    // alone, not from its caller.
    void login(std::optional<qint64> userStore = kCafe) { QVERIFY(signInForUnits(server, *fx, userStore)); }

    // Create requests the server recorded in the running test; the counts below depend on the
    // reset in init().
    QList<backend::RecordedRequest> creations() const { return server.requestsTo(UnitRepository::kCreate); }

    QStringList catalogueNames()
    {
        QStringList names;
        for (const QJsonObject &u : server.collection(backend::ProductWriteEndpoints::unitCollection)->records(kCafe))
            names << u.value(QStringLiteral("name")).toString();
        return names;
    }

private Q_SLOTS:
    // The order matters: the server has a base URL to hand out once it is started, and requests go
    // to whatever URL was set last.
    void initTestCase()
    {
        QVERIFY(Assets::loadTranslations());
        QVERIFY(server.start());
        EnvSwitcher::setBaseUrl(server.baseUrl());
        BaseRequest::setTimeoutMs(5000);
    }

    // The server and the UI bus are emptied before the sign-in, so nothing left from the previous
    // test is counted in this one.
    void init()
    {
        server.reset();
        UiBus::instance().reset();
        fx = std::make_unique<SessionFixture>();
        login();
    }

    void cleanup() { fx.reset(); }

    // Drives the repository without the unit controller, to pin the request itself. The repository
    // hangs on a bare controller, which is why the call sits between that controller's onInit()
    // and onClose().
    void wire()
    {
        BaseGetxController owner;
        owner.onInit();
        UnitRepository repository(&owner);
        const auto answer = finish(repository.createUnit(UnitRequest{kCafe, QStringLiteral("Xô")}));
        // Closed before the checks, because a failing QVERIFY returns from the function and would
        // skip it.
        owner.onClose();
        QVERIFY(answer);
        // The checks go from the outside in: an answer came, it reports success, it carries a
        // unit. The lines below dereference data and rely on that order.
        QVERIFY(answer->status);
        QVERIFY(answer->data);
        QCOMPARE(answer->data->name, QStringLiteral("Xô"));
        QCOMPARE(answer->data->comId, kCafe);
        QVERIFY(answer->data->id > 0);
        const auto sent = creations();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().method, QByteArray("POST"));
        // The path is written out although creations() already filters by kCreate: a changed
        // constant would still match itself, but not this literal.
        QCOMPARE(sent.first().path, QStringLiteral("/api/client/page/product/create-product-unit"));
        // Keys in the record's order, nothing else.
        QCOMPARE(sent.first().body, QStringLiteral(R"({"comId":101,"unitName":"Xô"})").toUtf8());
    }

    void create_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("sentName"); ///< the name on the wire
        QTest::addColumn<bool>("created");
        QTest::addColumn<QString>("nameError");
        QTest::addColumn<QString>("snackBar"); ///< the answer's reason shown, "" for none
        QTest::newRow("a new name") << "Két" << true << "Két" << true << ""
                                    << "";
        // Blanks and tabs at the ends are cut before sending: "  Bao tải \t" goes out as "Bao
        // tải", with the inner blank kept.
        QTest::newRow("blanks around go") << "  Bao tải \t" << true << "Bao tải" << true << ""
                                          << "";
        QTest::newRow("empty") << "" << false << "" << false << kEmptyName << "";
        QTest::newRow("blank") << "   " << false << "" << false << kEmptyName << "";
        // Names the store has pass the local check and are sent; the refusal comes from the
        // back-end.
        QTest::newRow("the store has it")
            << "Ly" << true << "Ly" << false << "" << QStringLiteral("Đơn vị tính Ly đã tồn tại");
        // " chai " is sent as "chai" and still collides with the stored "Chai", so the store
        // ignores case. Its reason quotes the name as sent, in lower case.
        QTest::newRow("the store has it, another case")
            << " chai " << true << "chai" << false << "" << QStringLiteral("Đơn vị tính chai đã tồn tại");
    }

    void create()
    {
        QFETCH(QString, typed);
        QFETCH(bool, sent);
        QFETCH(QString, sentName);
        QFETCH(bool, created);
        QFETCH(QString, nameError);
        QFETCH(QString, snackBar);

        const QStringList before = catalogueNames();
        UnitDetailCtrlImp ctrl;
        ctrl.onInit();
        // Both spies are attached before the call, since a blank name is refused inside
        // createUnit() itself.
        QSignalSpy made(&ctrl, &UnitDetailCtrl::created);
        QSignalSpy refused(&ctrl, &UnitDetailCtrl::nameErrorChanged);
        ctrl.setUnitName(typed);
        QVERIFY(ctrl.isCreate());

        // The request is built for blank names too, with an empty unitName. The blank check
        // belongs to createUnit(), which is why the "empty" and "blank" rows still expect a
        // request here.
        const std::optional<UnitRequest> request = ctrl.createUnitRequest();
        QVERIFY(request);
        QCOMPARE(request->comId, kCafe);
        QCOMPARE(request->unitName, typed.trimmed());

        ctrl.createUnit();
        // The server records a request before the controller has handled the answer, so the wait
        // also needs the loading overlay to be gone.
        if (sent)
            QVERIFY(QTest::qWaitFor([&] { return !creations().isEmpty() && !ctrl.isLoadingOverlay(); }, 5000));
        // Waits for a sign of the outcome: a created signal or a snackbar. For the blank rows the
        // expected error already makes the sum 1, so nothing is awaited and the next line needs
        // the refusal to be there at once.
        QTRY_COMPARE(made.size() + countShown(QStringLiteral("snackbar")) + int(!nameError.isEmpty()) > 0, true);
        QCOMPARE(ctrl.nameError(), nameError);
        QCOMPARE(refused.size(), nameError.isEmpty() ? 0 : 1);
        QCOMPARE(creations().size(), sent ? 1 : 0);
        if (sent) {
            const QJsonObject body = QJsonDocument::fromJson(creations().first().body).object();
            QCOMPARE(body.value("unitName").toString(), sentName);
            QCOMPARE(body.value("comId").toInteger(), kCafe);
        }
        QCOMPARE(made.size(), created ? 1 : 0);
        if (created) {
            // The signal's first argument is the unit as a map, the form in which a sheet can be
            // closed with it.
            const QVariantMap unit = made.first().first().toMap();
            QCOMPARE(unit.value("name").toString(), sentName);
            QVERIFY(unit.value("id").toLongLong() > 0);
            QCOMPARE(catalogueNames().size(), before.size() + 1);
            // The flag beside a snackbar's text is true for a success and false for a refusal.
            QCOMPARE(snackBars().last().second, QVariant(true));
        } else {
            QCOMPARE(catalogueNames(), before);
            // A refusal keeps what was typed.
            QCOMPARE(ctrl.unitName(), typed);
        }
        if (!snackBar.isEmpty())
            QCOMPARE(snackBars().last(), std::make_pair(snackBar, QVariant(false)));
        ctrl.onClose();
    }

    // The first createUnit() runs with no name set, which raises the error without any request;
    // one typed character is enough to drop it.
    void typingClearsTheRefusal()
    {
        UnitDetailCtrlImp ctrl;
        ctrl.onInit();
        ctrl.createUnit();
        QCOMPARE(ctrl.nameError(), kEmptyName);
        ctrl.setUnitName(QStringLiteral("B"));
        QCOMPARE(ctrl.nameError(), QString());
        ctrl.onClose();
    }

    void guard_data()
    {
        QTest::addColumn<QStringList>("granted");
        QTest::addColumn<bool>("sent");
        QTest::newRow("with the create code") << QStringList{UnitDetailCtrlImp::kCodeCreate} << true;
        QTest::newRow("products viewed only") << QStringList{QStringLiteral("0602")} << false;
        QTest::newRow("product update and delete only")
            << QStringList{QStringLiteral("0603"), QStringLiteral("0604")} << false;
    }

    void guard()
    {
        QFETCH(QStringList, granted);
        QFETCH(bool, sent);
        // Pins the constant to its literal, since the first data row uses the constant and would
        // follow any change of it.
        QCOMPARE(UnitDetailCtrlImp::kCodeCreate, QStringLiteral("0601"));
        // The sign-in in init() may have granted codes of its own; they are dropped so that the
        // row's codes alone decide.
        Permissions::instance().reset();
        Permissions::instance().apply(granted);
        UnitDetailCtrlImp ctrl;
        ctrl.onInit();
        QSignalSpy made(&ctrl, &UnitDetailCtrl::created);
        ctrl.setUnitName(QStringLiteral("Thùng"));
        ctrl.createUnit();
        // A stopped call gives no signal to wait for, so the event loop runs for 50 ms to let a
        // wrongly sent request show up.
        if (sent)
            QTRY_COMPARE(made.size(), 1);
        else
            QTest::qWait(50);
        QCOMPARE(creations().size(), sent ? 1 : 0);
        QCOMPARE(made.size(), sent ? 1 : 0);
        ctrl.onClose();
    }

    void noStoreSendsNothing()
    {
        // Signs in again over the session from init(), this time without a store. The name is
        // valid, so the missing store is what leaves createUnitRequest() empty.
        login(std::nullopt);
        UnitDetailCtrlImp ctrl;
        ctrl.onInit();
        ctrl.setUnitName(QStringLiteral("Thùng"));
        QVERIFY(!ctrl.createUnitRequest());
        ctrl.createUnit();
        QTest::qWait(50);
        QVERIFY(creations().isEmpty());
        ctrl.onClose();
    }

    void quickAddReturnsTheUnit()
    {
        // GIVEN the quick add opened as a unit choice sheet opens it
        QCoro::Task<std::optional<UnitResponse>> task = UnitDetailSheet::quickAdd();
        // quickAdd() runs up to its first wait when called, so the sheet is open before finish()
        // is reached.
        QCOMPARE(UiBus::instance().openSheetCount(), 1);
        QCOMPARE(sheets().last(), QStringLiteral("UnitDetailPage.qml"));
        QCOMPARE(lastShown(QStringLiteral("sheet"))->text, QStringLiteral("productDetail_addUnit"));
        // quickAdd() hands out no controller; the registry is where the sheet's page and this test
        // get it.
        UnitDetailCtrl *ctrl = Registry::instance().find<UnitDetailCtrl>();
        QVERIFY(ctrl);
        QVERIFY(ctrl->sheetId() != 0);

        // WHEN a blank name is pressed, then a real one
        ctrl->createUnit();
        // The blank press is refused and must not close the sheet, or the task would end without a
        // unit.
        QCOMPARE(UiBus::instance().openSheetCount(), 1);
        ctrl->setUnitName(QStringLiteral(" Thùng "));
        ctrl->createUnit();

        // THEN the sheet closes with the new unit and its controller goes
        const std::optional<UnitResponse> unit = finish(std::move(task));
        QVERIFY(unit);
        QCOMPARE(unit->name, QStringLiteral("Thùng"));
        QCOMPARE(unit->comId, kCafe);
        QVERIFY(unit->id > 0);
        QCOMPARE(UiBus::instance().openSheetCount(), 0);
        QVERIFY(!Registry::instance().find<UnitDetailCtrl>());
        QCOMPARE(creations().size(), 1);
    }

    void quickAddClosedOtherwise()
    {
        QCoro::Task<std::optional<UnitResponse>> task = UnitDetailSheet::quickAdd();
        QCOMPARE(UiBus::instance().openSheetCount(), 1);
        // Closing this way passes no unit, so the task ends with an empty optional and the
        // controller is removed as after a success.
        UiBus::instance().closeTopSheet();
        QVERIFY(!finish(std::move(task)));
        QVERIFY(creations().isEmpty());
        QVERIFY(!Registry::instance().find<UnitDetailCtrl>());
    }

    void createdUnitReadsOnlyAUnit_data()
    {
        QTest::addColumn<QVariant>("closedWith");
        QTest::addColumn<bool>("unit");
        QTest::newRow("dismissed") << QVariant() << false;
        QTest::newRow("a unit") << QVariant(QVariantMap{{"id", 12}, {"comId", 101}, {"name", "Bao"}}) << true;
        QTest::newRow("no id") << QVariant(QVariantMap{{"name", "Bao"}}) << false;
        QTest::newRow("not a map") << QVariant(QStringLiteral("productDetail_done")) << false;
        // An id that is no number gives no unit, and also a warning, unlike the row whose id is
        // absent.
        QTest::newRow("unreadable") << QVariant(QVariantMap{{"id", "twelve"}}) << false;
    }

    void createdUnitReadsOnlyAUnit()
    {
        QFETCH(QVariant, closedWith);
        QFETCH(bool, unit);
        // QtTest fails a test whose ignored message never arrives, so the expectation is set for
        // the text id alone. For a value that is not a map, toMap() is empty and the branch is
        // skipped.
        if (closedWith.toMap().value("id").typeId() == QMetaType::QString)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unreadable"));
        QCOMPARE(UnitDetailSheet::createdUnit(closedWith).has_value(), unit);
    }
};

// The Q_OBJECT class is declared in a .cpp, so moc's output has to be included here, after the
// class.
QTEST_MAIN(TestUnitDetail)
#include "tst_unitdetail.moc"
