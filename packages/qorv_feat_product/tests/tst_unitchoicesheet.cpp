// The unit choice sheet as the product form's main unit opens it, over the stand-in's catalogue,
// at phone and desktop sizes: the catalogue listed with the current unit chosen, the search both
// ways, a tap on the chosen row clearing it, "Xong" applying the choice, a conversion unit's name
// refused, and the "+" creating a unit that becomes the main unit. No QML warning is allowed.
#include "unit/unitrepository.h"

#include "utils/appconfig.h"

#include "pagesuite.h"
#include "productunittesthelpers.h"
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_ProductPlugin)

using namespace qorv;
using namespace qorv::product;
using namespace qorv::test;

namespace {
const QString kCard = QStringLiteral("qrc:/Qorv/Product/qml/product/productunit/ProductUnitsCard.qml");
} // namespace

class TestUnitChoiceSheet : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<UnitsSession> us;
    std::unique_ptr<PageHarness> ui;
    ProductDetailCtrlImp *form = nullptr;

    [[nodiscard]] QString rowName(int row) const { return ui->text(QStringLiteral("unitChoiceRow_%1_name").arg(row)); }
    [[nodiscard]] bool selected(int row) const
    {
        QQuickItem *i = ui->item(QStringLiteral("unitChoiceRow_%1").arg(row));
        return i && i->property("selected").toBool();
    }
    [[nodiscard]] int rowCount() const
    {
        QQuickItem *sheet = ui->item(QStringLiteral("unitChoiceSheet"));
        return sheet ? sheet->property("rowCount").toInt() : -1;
    }
    bool shown(const QString &name)
    {
        return QTest::qWaitFor([&] { return ui->isShown(name); }, 5000);
    }
    bool gone(const QString &name)
    {
        return QTest::qWaitFor([&] { return !ui->isShown(name); }, 5000);
    }

    /// A new product's form at `size` with its catalogue loaded and its units card shown; then a
    /// tap on the main unit's field, the sheet drawn.
    bool openSheet(QSize size, const QString &mainUnit = {}, qint64 mainUnitId = 0)
    {
        AppConfig::instance().setViewSize(size);
        form = &us->open();
        if (!mainUnit.isEmpty())
            form->setMainUnit(mainUnitId, mainUnit);
        const QVariantMap props{{QStringLiteral("ctrl"), QVariant::fromValue<QObject *>(form->unitOfProductCtrl())}};
        if (!ui->open(kCard, props, size) || !shown(QStringLiteral("productUnitsCard_mainUnit")))
            return false;
        return tapMainUnit();
    }
    bool tapMainUnit()
    {
        if (!ui->click(QStringLiteral("productUnitsCard_mainUnit")) || !shown(QStringLiteral("unitChoiceRow_0")))
            return false;
        QTest::qWait(300); // the sheet's entrance ends before a row is tapped
        return true;
    }
    bool search(const QString &text) { return ui->type(QStringLiteral("unitChoiceSheet_search"), text); }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(startPageCase(ui, &server));
        addPlaceholderRoutes({QStringLiteral("/splash_app")});
    }
    void init()
    {
        Registry::instance().reset();
        us = std::make_unique<UnitsSession>(server);
        QVERIFY(us->begin());
        beginPageTest(*ui);
    }
    void cleanup()
    {
        endPageTest(*ui);
        us->end();
        us.reset();
        form = nullptr;
        Registry::instance().reset();
    }

    // GIVEN a product sold by the Ly WHEN its main unit is tapped THEN the sheet lists the café's
    // catalogue in its order with Ly chosen (bold); WHEN Kg is tapped THEN it is the choice, and
    // a second tap clears it; WHEN Kg is chosen again and "Xong" pressed THEN Kg is the main unit.
    void theChoiceMovesAndXongAppliesIt_data() { addPhoneAndDesktopRows(); }
    void theChoiceMovesAndXongAppliesIt()
    {
        QFETCH(QSize, size);
        QVERIFY(openSheet(size, QStringLiteral("Ly"), 1));
        QCOMPARE(ui->text(QStringLiteral("bottomSheet_title")), QStringLiteral("Chọn đơn vị tính"));
        QCOMPARE(rowCount(), 15);
        QCOMPARE(rowName(0), QStringLiteral("Ly"));
        QCOMPARE(rowName(1), QStringLiteral("Chai"));
        QVERIFY(selected(0));
        QVERIFY(!selected(1));
        QVERIFY(ui->item(QStringLiteral("unitChoiceRow_0_name"))->property("font").value<QFont>().bold());

        QVERIFY(ui->click(QStringLiteral("unitChoiceRow_7_tap")));
        QTRY_VERIFY(selected(7));
        QCOMPARE(rowName(7), QStringLiteral("Kg"));
        QVERIFY(!selected(0));
        QVERIFY(ui->click(QStringLiteral("unitChoiceRow_7_tap")));
        QTRY_VERIFY(!selected(7));
        QVERIFY(ui->click(QStringLiteral("unitChoiceRow_7_tap")));
        QTRY_VERIFY(selected(7));
        QCOMPARE(form->unitText(), QStringLiteral("Ly"));

        QVERIFY(ui->tap(QStringLiteral("unitChoiceSheet_done")));
        QVERIFY(gone(QStringLiteral("unitChoiceSheet")));
        QTRY_COMPARE(ui->fieldText(QStringLiteral("productUnitsCard_mainUnit")), QStringLiteral("Kg"));
        QCOMPARE(form->unitText(), QStringLiteral("Kg"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN the sheet WHEN a text is searched THEN units whose name holds it, or which it holds,
    // are listed; WHEN the sheet is opened again THEN the whole catalogue shows while the search
    // field keeps the text.
    void theSearchListsBothWays_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("phone, a part of a name")
            << kPhone << QStringLiteral("hi") << QStringList{QStringLiteral("Chiếc")};
        QTest::newRow("desktop, a name inside the text")
            << kDesktop << QStringLiteral("kg da") << QStringList{QStringLiteral("Kg")};
        QTest::newRow("phone, capitals") << kPhone << QStringLiteral("BAO") << QStringList{QStringLiteral("Bao")};
    }
    void theSearchListsBothWays()
    {
        QFETCH(QSize, size);
        QFETCH(QString, text);
        QFETCH(QStringList, names);
        QVERIFY(openSheet(size));
        QVERIFY(search(text));
        QTRY_COMPARE(rowCount(), int(names.size()));
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(rowName(i), names[i]);

        UiBus::instance().closeTopSheet();
        QVERIFY(gone(QStringLiteral("unitChoiceSheet")));
        QVERIFY(tapMainUnit());
        QCOMPARE(rowCount(), 15);
        QCOMPARE(ui->text(QStringLiteral("unitChoiceSheet_search_field")), text);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN a product with the conversion unit Bao WHEN Bao is chosen as the main unit THEN
    // "Đã tồn tại đơn vị tính chuyển đổi" shows and the main unit stays as it was.
    void aConversionUnitsNameIsRefused_data() { addPhoneAndDesktopRows(); }
    void aConversionUnitsNameIsRefused()
    {
        QFETCH(QSize, size);
        AppConfig::instance().setViewSize(size);
        ConversionUnit bao;
        bao.unitName = QStringLiteral("Bao");
        bao.productUnitId = 15;
        bao.convertRate = 24;
        QVERIFY(openSheet(size, QStringLiteral("Kg"), 8));
        form->conversionUnits().append(bao);
        form->unitOfProductCtrl()->conversionUnitsChanged();
        QVERIFY(search(QStringLiteral("bao")));
        QTRY_COMPARE(rowName(0), QStringLiteral("Bao"));
        QVERIFY(ui->click(QStringLiteral("unitChoiceRow_0_tap")));
        QTRY_VERIFY(selected(0));
        UiBus::instance().clearHistory();
        QVERIFY(ui->tap(QStringLiteral("unitChoiceSheet_done")));
        QVERIFY(gone(QStringLiteral("unitChoiceSheet")));
        QTRY_COMPARE(countShown(QStringLiteral("snackbar")), 1);
        QCOMPARE(snackBars().last(),
            (std::pair<QString, QVariant>(QStringLiteral("productDetail_duplicateWithUnitMore"), false)));
        QTRY_COMPARE(ui->text(QStringLiteral("snackBar_text")), QStringLiteral("Đã tồn tại đơn vị tính chuyển đổi"));
        QCOMPARE(form->unitText(), QStringLiteral("Kg"));
        QCOMPARE(ui->fieldText(QStringLiteral("productUnitsCard_mainUnit")), QStringLiteral("Kg"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // GIVEN the sheet WHEN "+" is pressed and a new unit created THEN both sheets close and the
    // new unit is the main unit.
    void thePlusCreatesTheMainUnit_data() { addPhoneAndDesktopRows(); }
    void thePlusCreatesTheMainUnit()
    {
        QFETCH(QSize, size);
        QVERIFY(openSheet(size));
        QVERIFY(ui->tap(QStringLiteral("unitChoiceSheet_add")));
        QVERIFY(shown(QStringLiteral("unitDetail")));
        QTest::qWait(300);
        QVERIFY(ui->type(QStringLiteral("unitDetail_name"), QStringLiteral("Thùng")));
        QVERIFY(ui->tap(QStringLiteral("unitDetail_submit")));
        QVERIFY(gone(QStringLiteral("unitDetail")));
        QVERIFY(gone(QStringLiteral("unitChoiceSheet")));
        QTRY_COMPARE(form->unitText(), QStringLiteral("Thùng"));
        QTRY_COMPARE(ui->fieldText(QStringLiteral("productUnitsCard_mainUnit")), QStringLiteral("Thùng"));
        QCOMPARE(server.requestsTo(UnitRepository::kCreate).size(), 1);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

QTEST_MAIN(TestUnitChoiceSheet)
#include "tst_unitchoicesheet.moc"
