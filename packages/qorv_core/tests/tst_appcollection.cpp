/*
 * Pins the content and order of the choice tables that AppCollection hands out, comparing keys and
 * displayed texts separately. Small helpers flatten entries into plain lists, so one comparison
 * covers size, order and values. The expected texts are the Vietnamese translations, so the cases
 * rely on initTestCase, which Qt Test runs before them.
 */
#include "appcollection/appcollection.h"
#include "assets.h"

#include <QTest>

using namespace qorv;
using Entry = AppCollection::Entry;

namespace {

QList<int> keys(const QList<Entry> &list)
{
    QList<int> out;
    for (const auto &e : list)
        out.append(e.key);
    return out;
}

QStringList texts(const QList<Entry> &list)
{
    QStringList out;
    for (const auto &e : list)
        out.append(e.text);
    return out;
}

} // namespace

class TestAppCollection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The tables are translated when first used: the table must be loaded before.
    void initTestCase() { QVERIFY(Assets::loadTranslations()); }

    void taxDeduction()
    {
        // The key equals the percentage here, so the list skips 4 just as the texts skip 4%.
        QCOMPARE(keys(AppCollection::listTaxDeduction()), QList<int>({1, 2, 3, 5}));
        QCOMPARE(texts(AppCollection::listTaxDeduction()), QStringList({"1%", "2%", "3%", "5%"}));
    }

    void customerKinds()
    {
        // "Both" has the key 2 but is offered last.
        QCOMPARE(keys(AppCollection::listTypeCustomer()), QList<int>({1, 3, 2}));
        QCOMPARE(texts(AppCollection::listTypeCustomer()),
            QStringList({"Khách hàng", "Nhà cung cấp", "Khách hàng và nhà cung cấp"}));
    }

    void vatRates()
    {
        // These entries carry rate, title and detail instead of key and text, so the helpers above
        // do not fit.
        const auto &list = AppCollection::listVATRate();
        // A failed QCOMPARE leaves the function, so a shorter list never reaches the fixed indexes
        // below.
        QCOMPARE(list.size(), 6);
        QList<int> rates;
        QStringList titles;
        for (const auto &v : list) {
            rates.append(v.rate);
            titles.append(v.title);
        }
        // The negative rates are markers, not percentages: -1 pairs with KCT and -2 with KTT.
        QCOMPARE(rates, QList<int>({0, 5, 8, 10, -1, -2}));
        QCOMPARE(titles, QStringList({"0%", "5%", "8%", "10%", "KCT", "KTT"}));
        QCOMPARE(list.at(3).detail, QStringLiteral("Thuế suất 10%"));
        QCOMPARE(list.at(4).detail, QStringLiteral("Không chịu thuế"));
        QCOMPARE(list.at(5).detail, QStringLiteral("Không tính thuế"));
    }

    void voucherStates()
    {
        const auto &list = AppCollection::listStatusVoucher();
        QCOMPARE(keys(list), QList<int>({1, 0, 2, 3}));
        // A new voucher offers the first two: running, then not running.
        QCOMPARE(texts(list.mid(0, 2)), QStringList({"Đang chạy", "Chưa chạy"}));
        QCOMPARE(texts(list.mid(2)), QStringList({"Tạm ngừng", "Đã xong"}));
    }

    void voucherKinds()
    {
        QCOMPARE(keys(AppCollection::listTypeVoucher()), QList<int>({0, 1}));
        QCOMPARE(texts(AppCollection::listTypeVoucher()), QStringList({"Theo phần trăm (%)", "Theo giá tiền"}));
        // Kept for the run: the same table every time.
        QCOMPARE(&AppCollection::listTypeVoucher(), &AppCollection::listTypeVoucher());
    }
};

QTEST_GUILESS_MAIN(TestAppCollection)
#include "tst_appcollection.moc"
