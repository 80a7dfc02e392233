// The product records: what they read from the back-end's answers, the two written forms of a
// conversion unit, the form's copy of a product, and the query of the product list.
#include "model/conversionunit.h"
#include "model/productitemresponselist.h"
#include "model/productrequestlist.h"
#include "model/unitresponse.h"

#include "platform/record/recordio.h"
#include "testjson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace qorv;
using namespace qorv::product;

namespace {
// Text that does not parse, or is no object, gives an empty object, so a mistyped case reads as
// one with all its keys absent.
QJsonObject object(const QByteArray &text)
{
    return QJsonDocument::fromJson(text).object();
}

// A product of three units, the main one among them.
const QByteArray kThreeUnits = J("{'id':7,'comId':101,'code':'SP000007','name':'Gạo ST25','unitId':8,'unit':'Kg',"
                                 "'salePrice':25000,'discountVatRate':2,'isDefault':true,'conversionUnits':["
                                 "{'id':70,'productUnitId':8,'unitName':'Kg','convertRate':1,'isPrimary':true},"
                                 "{'id':71,'productUnitId':15,'unitName':'Bao','convertRate':'24','formula':0,"
                                 "'salePrice':600000,'isPrimary':false,'processingArea':{'id':2,'name':'Kho'}},"
                                 "{'id':72,'productUnitId':16,'unitName':'Lạng','convertRate':10,'formula':1,"
                                 "'isPrimary':false}],"
                                 "'groups':[{'id':3,'name':'Gạo'}],'toppings':[{'id':9,'isTopping':true}],"
                                 "'processingArea':{'id':2,'name':'Kho'}}");
} // namespace

// The reading cases turn JSON into records and look at the fields; the writing cases compare the
// whole text, so key order, nulls and the form of a number (24.0, not 24) are part of what they
// fix. No server or window takes part.
class TestProductRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rate may come as a number or as text with blanks around it, and both end as a double: '
    // 12 ' reads as 12.0. An absent key and a null both mean no rate, while a value of another
    // kind fails the record instead of passing for none.
    void convertRate_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<QVariant>("rate"); ///< invalid: none

        QTest::newRow("a number") << J("{'convertRate':2.5}") << true << QVariant(2.5);
        QTest::newRow("a whole number") << J("{'convertRate':24}") << true << QVariant(24.0);
        QTest::newRow("a numeric text") << J("{'convertRate':'2.5'}") << true << QVariant(2.5);
        QTest::newRow("a text with blanks") << J("{'convertRate':' 12 '}") << true << QVariant(12.0);
        QTest::newRow("absent") << J("{}") << true << QVariant();
        QTest::newRow("null") << J("{'convertRate':null}") << true << QVariant();
        QTest::newRow("a text that is no number fails") << J("{'convertRate':'abc'}") << false << QVariant();
        QTest::newRow("a truth value fails") << J("{'convertRate':true}") << false << QVariant();
    }

    // Reads each row twice, from a parsed object and straight from the text, and expects the same
    // rate from both ways.
    void convertRate()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, reads);
        QFETCH(QVariant, rate);
        QString error;
        const auto unit = rec::fromJson<ConversionUnit>(object(json), &error);
        QCOMPARE(unit.has_value(), reads);
        if (!reads) {
            // The error must name the key, so that a refused answer can be traced to its field.
            QVERIFY(error.contains(QStringLiteral("convertRate")));
            return;
        }
        // Checks presence apart from value, so that a missing rate is not taken for a rate of 0.
        QCOMPARE(unit->convertRate.has_value(), rate.isValid());
        if (rate.isValid())
            QCOMPARE(*unit->convertRate, rate.toDouble());
        // Read from its text as well, to the same value.
        const auto fromText = rec::fromJsonText<ConversionUnit>(json);
        QVERIFY(fromText);
        // Compares the optionals themselves, so the rows without a rate must have none here too.
        QCOMPARE(fromText->convertRate, unit->convertRate);
    }

    // `full` is the record written as it is; `request` is the form made by toRequest. The request
    // leaves out isPrimary, writes the area as its bare id and has its own key order, with
    // productUnitId after description. In both forms a missing price becomes 0.0, while other
    // missing values are written as null.
    void conversionUnitWrittenForms_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("full");
        QTest::addColumn<QByteArray>("request");

        // The area {'id':2,'name':'Bếp'} stays an object in the full form and becomes 2 in the
        // request.
        QTest::newRow("no prices, an area")
            << J("{'id':5,'unitName':'Thùng','convertRate':24,'isPrimary':false,'processingArea':{'id':2,'name':'Bếp'}"
                 "}")
            << J("{'id':5,'productUnitId':null,'unitName':'Thùng','convertRate':24.0,'formula':null,'barcode':null,"
                 "'purchasePrice':0.0,'salePrice':0.0,'directSale':null,'description':null,'isPrimary':false,"
                 "'onHand':null,'processingArea':{'id':2,'name':'Bếp'}}")
            << J("{'id':5,'unitName':'Thùng','convertRate':24.0,'formula':null,'purchasePrice':0.0,'barcode':null,"
                 "'salePrice':0.0,'directSale':null,'description':null,'productUnitId':null,'onHand':null,"
                 "'processingArea':2}");
        // With no id read, both forms write 'id':null. The text rate '2.5' goes out as the number
        // 2.5, the empty barcode stays an empty text instead of null, and the blank at the end of
        // the description is kept.
        QTest::newRow("a unit not saved yet, no area")
            << J("{'productUnitId':15,'unitName':'Bao','convertRate':'2.5','formula':1,'salePrice':600000,"
                 "'directSale':true,'description':'1 Bao = 1/2.5 Kg ','barcode':''}")
            << J("{'id':null,'productUnitId':15,'unitName':'Bao','convertRate':2.5,'formula':1,'barcode':'',"
                 "'purchasePrice':0.0,'salePrice':600000.0,'directSale':true,'description':'1 Bao = 1/2.5 Kg ',"
                 "'isPrimary':null,'onHand':null,'processingArea':null}")
            << J("{'id':null,'unitName':'Bao','convertRate':2.5,'formula':1,'purchasePrice':0.0,'barcode':'',"
                 "'salePrice':600000.0,'directSale':true,'description':'1 Bao = 1/2.5 Kg ','productUnitId':15,"
                 "'onHand':null,'processingArea':null}");
    }

    void conversionUnitWrittenForms()
    {
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, full);
        QFETCH(QByteArray, request);
        QString error;
        const auto unit = rec::fromJson<ConversionUnit>(object(json), &error);
        QVERIFY2(unit, qPrintable(error));
        // Compared as bytes: a key that moves, or 24 in place of 24.0, fails here.
        QCOMPARE(rec::toJsonText(*unit), full);
        QCOMPARE(rec::toJsonText(unit->toRequest()), request);
    }

    // The answer's record keeps a missing unit as none, but the form's copy has plain fields:
    // there it becomes unit id 0 with an empty name, so code that uses the copy meets 0 where the
    // answer had nothing.
    void productWithoutMainUnit()
    {
        const auto product = rec::fromJson<ProductItemResponseList>(object(J("{'id':3,'name':'Nước'}")));
        QVERIFY(product);
        QVERIFY(!product->unitId);
        QVERIFY(!product->unit);
        const ProductListModel model = product->mapToProductListModel();
        QCOMPARE(model.id, 3);
        QCOMPARE(model.unitId, 0);
        QCOMPARE(model.unit, QString());
    }

    // Follows one product from the answer's record to the form's copy, then to the JSON the copy
    // writes. The three units must arrive in their order with their own flags, formula and area.
    void productToFormCopyKeepsUnits()
    {
        QString error;
        const auto product = rec::fromJson<ProductItemResponseList>(object(kThreeUnits), &error);
        QVERIFY2(product, qPrintable(error));
        QCOMPARE(product->conversionUnits.size(), 3);
        // This unit's rate came as the text '24', so the conversion also holds inside a list of
        // units.
        QCOMPARE(product->conversionUnits[1].convertRate, std::optional<double>(24));
        QVERIFY(product->isDefault);

        const ProductListModel model = product->mapToProductListModel();
        QCOMPARE(model.conversionUnits.size(), 3);
        QCOMPARE(model.conversionUnits[0].isPrimary, std::optional<bool>(true));
        QCOMPARE(model.conversionUnits[1].isPrimary, std::optional<bool>(false));
        // value_or turns a missing area into an empty one, so its loss shows as a failed
        // comparison and not as a read of an empty optional.
        QCOMPARE(model.conversionUnits[1].processingArea.value_or(ProcessingAreaModel{}).name, QStringLiteral("Kho"));
        QCOMPARE(model.conversionUnits[2].formula, std::optional<int>(1));
        QCOMPARE(model.discountVatRate, std::optional<int>(2));
        QCOMPARE(model.groups.size(), 1);
        QCOMPARE(model.groups[0].name, QStringLiteral("Gạo"));
        QCOMPARE(model.toppings.size(), 1);
        QCOMPARE(model.processingArea.value_or(ProcessingAreaModel{}).id, 2);
        // The further units are the two that are not the main one.
        const QList<ConversionUnit> further = model.furtherUnits();
        // Three units less the primary one leave two, in the order they had: "Bao", then "Lạng".
        QCOMPARE(further.size(), 2);
        QCOMPARE(further[0].unitName.value_or(QString()), QStringLiteral("Bao"));

        // The copy writes no deduction rate and no default flag back.
        const QJsonObject written = rec::toJsonObject(model);
        // Looks for the key itself, as a null would still be a written key. The copy does hold the
        // rate, 2 as checked above, and only leaves it out when written.
        QVERIFY(!written.contains(QStringLiteral("discountVatRate")));
        QVERIFY(!written.contains(QStringLiteral("isDefault")));
    }

    // Works on the written text because a QJsonObject sorts its keys by name and would hide the
    // order.
    void productKeyOrder()
    {
        const auto product = rec::fromJson<ProductItemResponseList>(object(kThreeUnits));
        QVERIFY(product);
        // Makes sure that the text is valid JSON before it is searched as plain text.
        const QJsonDocument doc = QJsonDocument::fromJson(rec::toJsonText(*product));
        QVERIFY(doc.isObject());
        const QByteArray text = rec::toJsonText(*product);
        QStringList keys;
        qsizetype at = 0;
        for (const char *key : {"\"id\"", "\"comId\"", "\"code\"", "\"code2\"", "\"name\"", "\"barcode\"", "\"unitId\"",
                 "\"unit\"", "\"purchasePrice\"", "\"salePrice\"", "\"vatRate\"", "\"discountVatRate\"",
                 "\"inventoryTracking\"", "\"inventoryCount\"", "\"groups\"", "\"description\"", "\"updateTime\"",
                 "\"createTime\"", "\"imageUrl\"", "\"conversionUnits\"", "\"isTopping\"", "\"toppings\"",
                 "\"processingArea\"", "\"isDefault\""}) {
            // Searches on from the key found before. A key that is absent, or stands only earlier
            // in the text, gives -1, which is below `at` and fails with the key's name. The quotes
            // in the pattern keep "code" from matching "code2".
            const qsizetype next = text.indexOf(key, at);
            QVERIFY2(next >= at, key);
            at = next;
        }
    }

    // Unlike the conversion unit, this record has no nulls: a key that is absent is written back
    // as 0 or as an empty text.
    void unitResponse_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("all keys") << J("{'id':15,'comId':101,'name':'Bao','description':'50 kg'}")
                                  << J("{'id':15,'comId':101,'name':'Bao','description':'50 kg'}");
        QTest::newRow("every key absent") << J("{}") << J("{'id':0,'comId':0,'name':'','description':''}");
    }

    void unitResponse()
    {
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, written);
        const auto unit = rec::fromJson<UnitResponse>(object(json));
        QVERIFY(unit);
        QCOMPARE(rec::toJsonText(*unit), written);
    }

    // A new query asks for page 0 with 10 products, so pages count from 0. A filter that is not
    // set is still written, as null, instead of being left out.
    void productRequestList()
    {
        ProductRequestList query;
        QCOMPARE(
            rec::toJsonText(query), J("{'page':0,'size':10,'groupId':null,'sort':'','keyword':'','isTopping':null}"));
        query.groupId = 4;
        query.isTopping = true;
        query.page = 2;
        QCOMPARE(rec::toJsonText(query), J("{'page':2,'size':10,'groupId':4,'sort':'','keyword':'','isTopping':true}"));
    }

    // The request keeps only the id and the topping flag; name, picture and price stay behind. The
    // full form writes the missing picture as null and the price 5000 as 5000.0.
    void toppingRequest()
    {
        const auto topping = rec::fromJson<ToppingOfProductResponseList>(
            object(J("{'id':9,'name':'Trân châu','salePrice':5000,'isTopping':true}")));
        QVERIFY(topping);
        QCOMPARE(rec::toJsonText(topping->mapToToppingOfProductRequest()), J("{'id':9,'isTopping':true}"));
        QCOMPARE(rec::toJsonText(*topping),
            J("{'id':9,'name':'Trân châu','imageUrl':null,'salePrice':5000.0,'isTopping':true}"));
    }
};

// No window is needed to read and write records, so the test runs on a QCoreApplication.
QTEST_GUILESS_MAIN(TestProductRecords)
#include "tst_productrecords.moc"
