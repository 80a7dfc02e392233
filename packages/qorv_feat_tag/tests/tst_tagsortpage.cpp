// The ordering view and sheet as a manager uses them, over the stand-in, at phone and desktop
// sizes: the kinds with their default mark and ranks, a row dragged below another with the mouse
// (the first row staying put), "Lưu" sending the order and closing the sheet, and "Lưu" disabled
// on an empty list. No QML warning is allowed.
#include <QJsonArray>
#include <QtQml/QQmlExtensionPlugin>

#include "pagesuite.h"
#include "tagpolicytesthelpers.h"

Q_IMPORT_QML_PLUGIN(Qorv_CorePlugin)
Q_IMPORT_QML_PLUGIN(Qorv_SharedPlugin)
Q_IMPORT_QML_PLUGIN(Qorv_TagPlugin)

using namespace qorv;
using namespace qorv::test;
using namespace qorv::tag;
using backend::CardPolicyEndpoints;

namespace {
const QString kPage = QStringLiteral("qrc:/Qorv/Tag/qml/tag/tagsort/TagSortPage.qml");

/// Drags `item` by `dy` with the mouse, in steps, as a hand would.
void drag(QQuickWindow *window, QQuickItem *item, qreal dy)
{
    const QPoint start = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    const int steps = 12;
    for (int i = 1; i <= steps; ++i) {
        QTest::mouseMove(window, start + QPoint(0, int(dy * i / steps)), 10);
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, start + QPoint(0, int(dy)), 10);
    QTest::qWait(30);
}
} // namespace

class TestTagSortPage : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    std::unique_ptr<TagPolicySession> s;
    std::unique_ptr<PageHarness> ui;

    QStringList rowNames()
    {
        QStringList out;
        for (int row = 0; row < 4; ++row)
            out << ui->text(QStringLiteral("tagSortRow_%1_name").arg(row));
        return out;
    }
    QStringList rowRanks()
    {
        QStringList out;
        for (int row = 0; row < 4; ++row)
            out << ui->text(QStringLiteral("tagSortRow_%1_rank").arg(row));
        return out;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(startPageCase(ui, &server)); }
    void init()
    {
        s = std::make_unique<TagPolicySession>(server);
        beginPageTest(*ui);
    }
    void cleanup()
    {
        endPageTest(*ui);
        s.reset();
    }
    void cleanupTestCase() { ui.reset(); }

    void theKindsShowWithTheirRanks_data() { addPhoneAndDesktopRows(); }
    void theKindsShowWithTheirRanks()
    {
        QFETCH(QSize, size);
        s->login(101, size);
        s->answerKinds();
        TagSortCtrl *c = s->openSort();
        QVERIFY(ui->open(kPage, {{"controller", QVariant::fromValue(c)}}, size));
        QVERIFY(ui->drawn());
        QCOMPARE(rowNames(), (QStringList{"Thẻ Thân thiết (Thẻ mặc định)", "Thẻ Đồng", "Thẻ Bạc", "Thẻ Vàng"}));
        QCOMPARE(rowRanks(), (QStringList{"Hạng: 1", "Hạng: 2", "Hạng: 3", "Hạng: 4"}));
        QVERIFY(ui->item(QStringLiteral("tagSortPage_save"))->isEnabled());
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // Đồng dragged below Vàng: Thân thiết, Bạc, Vàng, Đồng with ranks 1 to 4, and "Lưu" sends
    // that order. The first row does not move.
    void aDraggedRowTakesItsNewPlace()
    {
        s->login();
        s->answerKinds();
        TagSortCtrl *c = s->openSort();
        QVERIFY(ui->open(kPage, {{"controller", QVariant::fromValue(c)}}, TagPolicySession::kPhone));
        QVERIFY(ui->drawn());
        QQuickItem *second = ui->item(QStringLiteral("tagSortRow_1_drag"));
        QVERIFY(second);
        drag(ui->window, second, 72 * 2.6);
        QTRY_COMPARE(rowNames(), (QStringList{"Thẻ Thân thiết (Thẻ mặc định)", "Thẻ Bạc", "Thẻ Vàng", "Thẻ Đồng"}));
        QCOMPARE(rowRanks(), (QStringList{"Hạng: 1", "Hạng: 2", "Hạng: 3", "Hạng: 4"}));
        // The first row stays where it is, whatever the drag.
        drag(ui->window, ui->item(QStringLiteral("tagSortRow_0_drag")), 72 * 2);
        // A row dropped above the first goes back to its place.
        drag(ui->window, ui->item(QStringLiteral("tagSortRow_2_drag")), -72 * 2.4);
        QTRY_COMPARE(rowNames(), (QStringList{"Thẻ Thân thiết (Thẻ mặc định)", "Thẻ Bạc", "Thẻ Vàng", "Thẻ Đồng"}));
        QVERIFY(ui->tap(QStringLiteral("tagSortPage_save")));
        QTRY_COMPARE(server.requestsTo(CardPolicyEndpoints::sortPath).size(), 1);
        QCOMPARE(server.requestsTo(CardPolicyEndpoints::sortPath).first().body,
            QByteArray(R"([{"id":3,"rank":1},{"id":2,"rank":2},{"id":1,"rank":3},{"id":5,"rank":4}])"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    // The sheet: its note, and a successful "Lưu" closes it with the back-end's message.
    void theSheetClosesWhenSaved_data() { addPhoneAndDesktopRows(); }
    void theSheetClosesWhenSaved()
    {
        QFETCH(QSize, size);
        s->login(101, size);
        s->answerKinds();
        QVERIFY(ui->showWindow(size));
        TagSortCtrlImp::showSortSheet();
        QTRY_VERIFY(ui->isShown(QStringLiteral("tagSortSheet")));
        QTRY_VERIFY(ui->isShown(QStringLiteral("tagSortRow_3")));
        QVERIFY(ui->drawn());
        QCOMPARE(ui->text(QStringLiteral("tagSortSheet_note")), QStringLiteral("Lưu ý: Thẻ mặc định luôn là hạng 1"));
        QVERIFY(ui->tap(QStringLiteral("tagSortPage_save")));
        QTRY_COMPARE(UiBus::instance().openSheetCount(), 0);
        QCOMPARE(server.requestsTo(CardPolicyEndpoints::sortPath).size(), 1);
        QCOMPARE(snackBars().last().first, QStringLiteral("Sắp xếp thẻ thành công"));
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }

    void saveIsDisabledOnAnEmptyList()
    {
        s->login();
        s->answerKinds(QJsonArray());
        TagSortCtrl *c = s->openSort();
        QVERIFY(ui->open(kPage, {{"controller", QVariant::fromValue(c)}}, TagPolicySession::kPhone));
        QVERIFY(ui->drawn());
        QVERIFY(!ui->item(QStringLiteral("tagSortPage_save"))->isEnabled());
        ui->tap(QStringLiteral("tagSortPage_save"));
        s->waitIdle();
        QCOMPARE(server.requestsTo(CardPolicyEndpoints::sortPath).size(), 0);
        QORV_VERIFY_NO_WARNINGS(ui->warnings);
    }
};

QTEST_MAIN(TestTagSortPage)
#include "tst_tagsortpage.moc"
