// The unit creation sheet as the quick add opens it, at phone and desktop sizes: its title, label,
// hint and button, a blank name refused under the field with nothing sent, a name already in the
// catalogue refused with the back-end's reason and the sheet left open with the typed name, and a
// new name closing the sheet with the created unit. No QML warning is allowed.
#include "unit/unitdetailsheet.h"
#include "unit/unitrepository.h"

#include "env/envswitcher.h"
#include "platform/uibus/uibus.h"
#include "request/baserequest.h"
#include "utils/tapguard.h"

#include "assets.h"
#include "pageharness.h"
#include "pagesuite.h"
#include "uibusreader.h"
#include "unitsession.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_ProductPlugin)

using namespace qorv;
using namespace qorv::product;
using namespace qorv::test;

namespace {
const QString kUnderPage = QStringLiteral("qrc:/Qorv/Shared/qml/components/QORVDivider.qml");
} // namespace

class TestUnitDetailPage : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<SessionFixture> fx;
    std::unique_ptr<PageHarness> ui;

    [[nodiscard]] QString labelOf(const QString &input) const
    {
        QQuickItem *label = PageHarness::inside(ui->item(input), QStringLiteral("inputLabel"));
        return label ? label->property("text").toString() : QString();
    }
    [[nodiscard]] QString buttonText(const QString &button) const
    {
        QQuickItem *label = PageHarness::inside(ui->item(button), button + QStringLiteral("_label"));
        if (label)
            return label->property("text").toString();
        QQuickItem *b = ui->item(button);
        return b ? b->property("text").toString() : QString();
    }
    /// Waits until the sheet is on the screen (it opens with an animation, so not at once).
    bool sheetShown(const QString &sheet)
    {
        return QTest::qWaitFor([&] {
            QQuickItem *i = ui->item(sheet);
            return i && ui->isShown(sheet) && i->width() > 0;
        });
    }
    /// Waits until the sheet has left the screen.
    bool gone(const QString &sheet)
    {
        return QTest::qWaitFor([&] { return !ui->isShown(sheet); });
    }
    QList<backend::RecordedRequest> creations() const { return server.requestsTo(UnitRepository::kCreate); }

    /// The quick add over a page, its sheet drawn.
    QCoro::Task<std::optional<UnitResponse>> open(QSize size)
    {
        if (!ui->open(kUnderPage, {}, size))
            qWarning("the page under the sheet did not open");
        UiBus::instance().clearHistory();
        return UnitDetailSheet::quickAdd();
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startPageCase(ui, &server)); }
    void init()
    {
        server.reset();
        UiBus::instance().reset();
        TapGuard::shared().reset();
        fx = std::make_unique<SessionFixture>();
        QVERIFY(signInForUnits(server, *fx));
        ui->warnings.clear();
    }
    void cleanup()
    {
        UiBus::instance().reset();
        ui->close();
        fx.reset();
    }
    void cleanupTestCase() { ui.reset(); }

    // GIVEN the quick add WHEN nothing is typed and the button pressed THEN the field says why and
    // nothing is sent; WHEN a new name is typed THEN the sheet closes with the created unit.
    void aUnitIsCreated_data() { addPhoneAndDesktopRows(); }
    void aUnitIsCreated()
    {
        QFETCH(QSize, size);
        QCoro::Task<std::optional<UnitResponse>> task = open(size);
        QVERIFY(sheetShown(QStringLiteral("unitDetail")));
        QCOMPARE(ui->text(QStringLiteral("bottomSheet_title")), QStringLiteral("Thêm đơn vị tính"));
        QCOMPARE(labelOf(QStringLiteral("unitDetail_name")), QStringLiteral("Đơn vị tính"));
        QVERIFY(ui->isShown(QStringLiteral("inputLabelStar")));
        QCOMPARE(buttonText(QStringLiteral("unitDetail_submit")), QStringLiteral("Thêm đơn vị tính"));
        QCOMPARE(ui->fieldText(QStringLiteral("unitDetail_name")), QString());

        QVERIFY(ui->tap(QStringLiteral("unitDetail_submit")));
        QTRY_COMPARE(
            ui->fieldError(QStringLiteral("unitDetail_name")), QStringLiteral("Đơn vị tính không được để trống!"));
        QTest::qWait(20);
        QVERIFY(creations().isEmpty());
        QVERIFY(ui->isShown(QStringLiteral("unitDetail")));

        QVERIFY(ui->type(QStringLiteral("unitDetail_name"), QStringLiteral(" Thùng ")));
        QVERIFY(ui->tap(QStringLiteral("unitDetail_submit")));
        const std::optional<UnitResponse> unit = finish(std::move(task));
        QVERIFY(unit);
        QCOMPARE(unit->name, QStringLiteral("Thùng"));
        QCOMPARE(creations().size(), 1);
        QCOMPARE(QJsonDocument::fromJson(creations().first().body).object().value("unitName").toString(),
            QStringLiteral("Thùng"));
        QVERIFY(gone(QStringLiteral("unitDetail")));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN the quick add WHEN a name the store has is sent THEN its reason shows and the sheet
    // stays with the typed name.
    void aNameTheStoreHasIsRefused_data() { addPhoneAndDesktopRows(); }
    void aNameTheStoreHasIsRefused()
    {
        QFETCH(QSize, size);
        QCoro::Task<std::optional<UnitResponse>> task = open(size);
        QVERIFY(sheetShown(QStringLiteral("unitDetail")));
        QVERIFY(ui->type(QStringLiteral("unitDetail_name"), QStringLiteral("Lon")));
        QVERIFY(ui->tap(QStringLiteral("unitDetail_submit")));
        QTRY_COMPARE(countShown(QStringLiteral("snackbar")), 1);
        QCOMPARE(
            snackBars().last(), (std::pair<QString, QVariant>(QStringLiteral("Đơn vị tính Lon đã tồn tại"), false)));
        QVERIFY(ui->isShown(QStringLiteral("unitDetail")));
        QCOMPARE(ui->fieldText(QStringLiteral("unitDetail_name")), QStringLiteral("Lon"));
        UiBus::instance().closeTopSheet();
        QVERIFY(!finish(std::move(task)));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

QTEST_MAIN(TestUnitDetailPage)
#include "tst_unitdetailpage.moc"
