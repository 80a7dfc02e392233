// What the product repository sends: the multipart forms of a create and of an update (field
// order, repeated groups, the "no rate" value, the JSON texts, the picture part), the store id
// of the session in every write, the delete's path, the barcode check's query, and the picture
// taken from the user's file without touching that file.
#include "form/productpicture.h"
#include "repository/productrepository.h"

#include "controller/basegetxcontroller.h"
#include "env/envswitcher.h"
#include "multipartform.h"
#include "platform/registry/registry.h"
#include "request/baserequest.h"
#include "standinbackend.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

using namespace qorv;
using namespace qorv::product;
using backend::MultipartForm;

namespace {
// Store id that the session starts with in each test. createForm expects it back as the text
// "101", and conversionUnitDeleteBody as a JSON number.
constexpr qint64 kCafe = 101;

// Builds a fresh request on each call, so a test may change its copy freely. The id, vatRate,
// discountVatRate, inventoryCount and imagePath are left at their defaults on purpose: the tests
// rely on what an unset value sends, so setting one here changes the expected field list or texts.
ProductRequest sampleRequest()
{
    ProductRequest r;
    r.comId = 999; // whatever the form held, the session's store is sent
    r.code2 = QStringLiteral("BIA01");
    r.name = QStringLiteral("Bia Sài Gòn");
    r.unit = QStringLiteral("Lon");
    r.unitId = 13;
    // A whole and a fractional price, since both must go out as decimals: 12000 is expected as
    // "12000.0" and 21000.5 as "21000.5".
    r.purchasePrice = 12000;
    r.salePrice = 21000.5;
    r.barcode = QStringLiteral("8930000000017");
    r.description = QStringLiteral("Lon 330ml");
    // Two ids make two "groups" fields, which is why kCreateFields names that field twice.
    r.groups = {3, 7};
    ConversionUnit crate;
    crate.unitName = QStringLiteral("Thùng");
    crate.productUnitId = 4;
    crate.convertRate = 24;
    crate.formula = 0;
    crate.salePrice = 480000;
    crate.directSale = true;
    // The trailing space belongs to the data: productById compares the text read back exactly, so
    // trimming it anywhere on the way would fail there.
    crate.description = QStringLiteral("1 Thùng = 24 Lon ");
    crate.isPrimary = false;
    // The request holds the whole area, but only its id, 2, is expected in the unit's JSON.
    crate.processingArea = ProcessingAreaModel{2, QStringLiteral("Quầy bar")};
    r.conversionUnits = {crate};
    ToppingOfProductResponseList ice;
    ice.id = 66;
    ice.name = QStringLiteral("Đá");
    ice.isTopping = true;
    r.toppings = {ice};
    r.processingArea = 2;
    return r;
}

// Compared as a whole list, so order and repeats count as well as presence. It fits
// sampleRequest() as it stands; the update test puts "id" in front and "images" at the end.
const QStringList kCreateFields{"comId", "code2", "name", "unit", "unitId", "purchasePrice", "salePrice", "vatRate",
    "barcode", "description", "groups", "groups", "conversionUnits", "inventoryTracking", "isTopping", "toppings",
    "processingArea"};
} // namespace

class TestProductWire : public QObject
{
    Q_OBJECT

    backend::StandInBackend server;
    // Repositories get this as a raw pointer, so it has to outlive them. init() creates it and
    // cleanup() drops it.
    std::shared_ptr<BaseGetxController> owner;
    // The repository reads this through a lambda, so a change made in a test reaches it without
    // rebuilding anything. An empty value means that no store is chosen.
    std::optional<qint64> store = kCafe;
    QTemporaryDir scratch;

    // Meant to be used inside wait(): the temporary repository lives to the end of that full
    // expression, by which time the task has finished. Keeping the task in a variable and waiting
    // for it on a later line would leave it running on a destroyed repository.
    std::unique_ptr<ProductRepository> repository()
    {
        return std::make_unique<ProductRepository>(owner.get(), [this] { return store; });
    }

    // Runs an event loop until the coroutine ends, so that a plain test slot can use its result on
    // the next line.
    template<class T> T wait(QCoro::Task<T> task) { return QCoro::waitFor(std::move(task)); }

    // Parses the newest request recorded for `path`. With no request, or a body that can't be
    // parsed, it returns an empty form, on which every "has no such field" check would pass; a
    // test should also check a field that must be there.
    MultipartForm lastForm(const QString &path)
    {
        const auto received = server.requestsTo(path);
        if (received.isEmpty())
            return {};
        QString error;
        // The Content-Type header is needed with the body because it carries the boundary that
        // separates the parts.
        auto form = MultipartForm::parse(received.last().header("Content-Type"), received.last().body, &error);
        if (!form)
            qWarning() << "not a form:" << error;
        return form.value_or(MultipartForm{});
    }

    /// A picture file of `size`, written with an orientation tag when `transform` is given.
    QString writePicture(const QString &name, QSize size, QImageIOHandler::Transformations transform = {})
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString path = scratch.filePath(name);
        QImageWriter writer(path);
        // The transform is stored as a tag and the pixels are written as they are: an 8x4 image
        // tagged with a quarter turn is still 8x4 in the file and becomes 4x8 only when the tag is
        // applied.
        writer.setTransformation(transform);
        if (!writer.write(image))
            qWarning() << writer.errorString();
        return path;
    }

private Q_SLOTS:
    // Runs once before all tests. The server is started first, since the base URL given to the
    // client is taken from it.
    void initTestCase()
    {
        QVERIFY(scratch.isValid());
        QVERIFY(server.start());
        EnvSwitcher::setBaseUrl(server.baseUrl());
        Registry::instance().put(std::make_shared<BaseRequest>(), {}, true);
        BaseRequest::setTimeoutMs(3000);
    }

    // Runs before each test and each data row, so no recorded request, created product or changed
    // store carries over from the one before.
    void init()
    {
        server.reset();
        store = kCafe;
        // Logs in after the reset, so the token belongs to the server's fresh state. The provider
        // below holds its own copy, as this local is gone when init() returns.
        const QString token = server.login(QStringLiteral("minhkhoa"), kCafe);
        BaseRequest::setTokenProvider([token] { return token; });
        owner = std::make_shared<BaseGetxController>();
        owner->onInit();
    }

    // Runs after a failed check too, so each onInit() is matched by an onClose().
    void cleanup()
    {
        owner->onClose();
        owner.reset();
    }

    void createForm()
    {
        ProductRequest request = sampleRequest();
        const auto answer = wait(repository()->createProductFull(request));
        QVERIFY(answer);
        QVERIFY2(answer->status, qPrintable(answer->reason));

        const MultipartForm form = lastForm(ProductRepository::kCreate);
        QCOMPARE(form.names(), kCreateFields);
        // The request said 999; the session's store replaced it.
        QCOMPARE(form.text("comId"), QStringLiteral("101"));
        QCOMPARE(form.text("name"), QStringLiteral("Bia Sài Gòn"));
        QCOMPARE(form.text("purchasePrice"), QStringLiteral("12000.0"));
        QCOMPARE(form.text("salePrice"), QStringLiteral("21000.5"));
        // sampleRequest() never sets the rate, yet the field is sent with this value, unlike the
        // unset fields below, which are left out altogether.
        QCOMPARE(form.text("vatRate"), QStringLiteral("-4"));
        QCOMPARE(form.texts("groups"), (QStringList{"3", "7"}));
        QVERIFY(!form.has("discountVatRate"));
        QVERIFY(!form.has("inventoryCount"));
        QVERIFY(!form.has("images"));
        QVERIFY(!form.has("id"));
        // A false flag is still written out, not dropped like an absent value.
        QCOMPARE(form.text("inventoryTracking"), QStringLiteral("false"));
        QCOMPARE(form.text("processingArea"), QStringLiteral("2"));

        // The units and the toppings are compact JSON texts.
        const QString units = form.text("conversionUnits").value_or(QString());
        // The description has spaces of its own, so finding a space does not prove that the JSON
        // is indented. Spaces are accepted when the description has arrived whole.
        QVERIFY(!units.contains(QLatin1Char(' ')) || units.contains(QStringLiteral("1 Thùng = 24 Lon ")));
        const QJsonArray unitList = QJsonDocument::fromJson(units.toUtf8()).array();
        QCOMPARE(unitList.size(), 1);
        QCOMPARE(unitList[0]["unitName"].toString(), QStringLiteral("Thùng"));
        QCOMPARE(unitList[0]["convertRate"].toDouble(), 24.0);
        QCOMPARE(unitList[0]["processingArea"].toInteger(), 2);
        QVERIFY(!unitList[0].toObject().contains("isPrimary"));
        // Checked on the raw text because a parsed object no longer shows the order of its keys. A
        // new unit has no id and sends an explicit null in first place.
        QVERIFY(units.startsWith(QStringLiteral("[{\"id\":null,\"unitName\"")));
        // The topping's name is in the request but not in the text sent.
        QCOMPARE(form.text("toppings"), QStringLiteral("[{\"id\":66,\"isTopping\":true}]"));
    }

    void absentValuesSendNoField_data()
    {
        QTest::addColumn<bool>("withDeduction");
        QTest::addColumn<bool>("withStock");
        QTest::addColumn<bool>("withPrices");
        QTest::newRow("a deduction rate, stock tracked") << true << true << true;
        QTest::newRow("no prices typed") << false << false << false;
    }

    void absentValuesSendNoField()
    {
        QFETCH(bool, withDeduction);
        QFETCH(bool, withStock);
        QFETCH(bool, withPrices);
        ProductRequest request = sampleRequest();
        request.vatRate = 8;
        // An empty list gives no "groups" field at all, not one with an empty value.
        request.groups.clear();
        if (withDeduction)
            request.discountVatRate = 2;
        if (withStock) {
            request.inventoryTracking = true;
            // Zero is a value, not an absence: it must arrive as "0.0", while an unset count sends
            // nothing.
            request.inventoryCount = 0;
        }
        if (!withPrices) {
            request.purchasePrice.reset();
            request.salePrice.reset();
        }
        QVERIFY(wait(repository()->createProductFull(request)));
        const MultipartForm form = lastForm(ProductRepository::kCreate);
        QCOMPARE(form.text("vatRate"), QStringLiteral("8"));
        QVERIFY(!form.has("groups"));
        // text() gives an empty optional for a missing field, so one comparison covers both rows.
        QCOMPARE(form.text("discountVatRate"), withDeduction ? std::optional<QString>("2") : std::nullopt);
        QCOMPARE(form.text("inventoryCount"), withStock ? std::optional<QString>("0.0") : std::nullopt);
        QCOMPARE(form.text("inventoryTracking"), withStock ? QStringLiteral("true") : QStringLiteral("false"));
        QCOMPARE(form.has("purchasePrice"), withPrices);
        QCOMPARE(form.has("salePrice"), withPrices);
    }

    void pictureIsTheLastPartNamedByItsFile()
    {
        ProductPicture picture;
        // The name has accents and a space, to show that both survive in the part's header. The
        // source is a PNG while the part is expected as .jpg: the picture keeps the base name and
        // changes the suffix.
        const QString source = writePicture(QStringLiteral("cà phê.png"), QSize(8, 4));
        QVERIFY(picture.setFromFile(source));
        ProductRequest request = sampleRequest();
        request.imagePath = picture.path();
        QVERIFY(wait(repository()->createProductFull(request)));

        const MultipartForm form = lastForm(ProductRepository::kCreate);
        QCOMPARE(form.names().last(), QStringLiteral("images"));
        const MultipartForm::Part *part = form.part("images");
        QVERIFY(part);
        // The file's own name, never the folders it sits in.
        QCOMPARE(part->fileName, std::optional<QString>(QStringLiteral("cà phê.jpg")));
        QCOMPARE(part->contentType, QByteArray("application/octet-stream"));
        QFile sent(picture.path());
        QVERIFY(sent.open(QIODevice::ReadOnly));
        // The part must equal the prepared copy byte for byte, so `picture` has to keep that file
        // until it is read here.
        QCOMPARE(part->data, sent.readAll());
        QVERIFY(part->data.startsWith("\xff\xd8")); // a JPEG
    }

    void updateFormStartsWithIdAndResendsThePicture()
    {
        ProductPicture picture;
        QVERIFY(picture.setFromFile(writePicture(QStringLiteral("old.jpg"), QSize(4, 4))));
        ProductRequest request = sampleRequest();
        // The names compared below still include "barcode", so a cleared barcode is sent as an
        // empty field, whereas an empty group list sends none.
        request.barcode.clear();
        request.id = 999999; // not the store's: refused, but sent as built
        request.imagePath = picture.path();
        const auto answer = wait(repository()->editProductFull(request));
        // Only the presence of an answer is checked, not its status, since this id is refused.
        QVERIFY(answer);
        const MultipartForm form = lastForm(ProductRepository::kUpdate);
        QStringList expected = kCreateFields;
        expected.prepend(QStringLiteral("id"));
        expected.append(QStringLiteral("images"));
        QCOMPARE(form.names(), expected);
        QCOMPARE(form.text("id"), QStringLiteral("999999"));
        // The names were compared first, and a failed comparison leaves the test, so the part is
        // known to exist here.
        QCOMPARE(form.part("images")->fileName, std::optional<QString>(QStringLiteral("old.jpg")));
        QCOMPARE(server.requestsTo(ProductRepository::kUpdate).last().method, QByteArray("PUT"));
    }

    void barcodeOfACreatedProductIsTaken()
    {
        QVERIFY(wait(repository()->createProductFull(sampleRequest())));
        const auto check = wait(repository()->checkBarcode(QStringLiteral("8930000000017")));
        QVERIFY(check);
        // A false status is the reply for a barcode already in use. init() emptied the server, so
        // it is the product created above that holds it.
        QVERIFY(!check->status);
    }

    void noStoreSendsNothing()
    {
        store.reset();
        // With no store each write gives an empty result. The checks below show that it stopped
        // before any request, not that the server refused it.
        QVERIFY(!wait(repository()->createProductFull(sampleRequest())));
        QVERIFY(!wait(repository()->editProductFull(sampleRequest())));
        QVERIFY(!wait(repository()->deleteConversionUnit(5)));
        QVERIFY(server.requestsTo(ProductRepository::kCreate).isEmpty());
        QVERIFY(server.requestsTo(ProductRepository::kUpdate).isEmpty());
        QVERIFY(server.requestsTo(ProductRepository::kDeleteConversionUnit).isEmpty());
    }

    void deletePath()
    {
        const auto answer = wait(repository()->deleteListProduct(42));
        QVERIFY(answer);
        // The id is the last segment of the path, and the call is a PUT, not a DELETE.
        const auto received = server.requestsTo(QStringLiteral("/api/client/page/product/delete/42"));
        QCOMPARE(received.size(), 1);
        QCOMPARE(received[0].method, QByteArray("PUT"));
    }

    void conversionUnitDeleteBody()
    {
        QVERIFY(wait(repository()->deleteConversionUnit(71)));
        const auto received = server.requestsTo(ProductRepository::kDeleteConversionUnit);
        QCOMPARE(received.size(), 1);
        QCOMPARE(received[0].method, QByteArray("PUT"));
        // Compared as raw bytes, which fixes the key order and the compact form as well as the
        // values; 101 comes from the session.
        QCOMPARE(received[0].body, QByteArray("{\"comId\":101,\"id\":71}"));
    }

    void barcodeGoesAsOneSegmentAndAsAQuery_data()
    {
        QTest::addColumn<QString>("barcode");
        QTest::addColumn<QString>("encodedPath");
        QTest::newRow("digits") << "8938505970021"
                                << "/api/client/page/product/find-by-barcode/8938505970021";
        // Left unencoded, this barcode would climb out of find-by-barcode and name the delete path
        // for product 1. Each slash must become %2F, so the barcode stays one segment.
        QTest::newRow("a slash stays in its segment") << "../delete/1"
                                                      << "/api/client/page/product/find-by-barcode/..%2Fdelete%2F1";
    }

    void barcodeGoesAsOneSegmentAndAsAQuery()
    {
        QFETCH(QString, barcode);
        QFETCH(QString, encodedPath);
        // The results are ignored here, as only the two recorded requests matter.
        wait(repository()->getProductByBarCode(barcode));
        wait(repository()->checkBarcode(barcode));
        bool found = false;
        for (const auto &r : server.requests()) {
            // The encoded path is compared because, once decoded, an escaped slash looks the same
            // as a real separator.
            if (r.encodedPath == encodedPath)
                found = true;
        }
        QVERIFY(found);
        const auto checks = server.requestsTo(ProductRepository::kCheckBarcode);
        QCOMPARE(checks.size(), 1);
        QCOMPARE(checks[0].queryValue(QStringLiteral("barcode")), barcode);
    }

    void pictureNeverTouchesTheSource_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("transform");
        QTest::addColumn<QSize>("sent");
        // The last column is the size seen once orientation is applied. The 8x4 source stays 8x4
        // without a tag and becomes 4x8 with the quarter turn.
        QTest::newRow("a PNG") << "shelf.png" << int(QImageIOHandler::TransformationNone) << QSize(8, 4);
        QTest::newRow("a JPEG turned by its tag")
            << "phone.jpg" << int(QImageIOHandler::TransformationRotate90) << QSize(4, 8);
    }

    void pictureNeverTouchesTheSource()
    {
        QFETCH(QString, name);
        QFETCH(int, transform);
        QFETCH(QSize, sent);
        const QString source = writePicture(name, QSize(8, 4), QImageIOHandler::Transformations(transform));
        QFile file(source);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Content and modification time are both taken before the picture is made, so even a
        // rewrite with the same bytes would show if it moved the time.
        const QByteArray before = file.readAll();
        file.close();
        const QDateTime modified = QFileInfo(source).lastModified();

        QString folder;
        {
            ProductPicture picture;
            QVERIFY(picture.setFromFile(source));
            QVERIFY(picture.path() != source);
            QCOMPARE(QFileInfo(picture.path()).suffix(), QStringLiteral("jpg"));
            QImageReader reader(picture.path());
            QCOMPARE(reader.format(), QByteArray("jpeg"));
            // Applies any orientation tag left in the copy, so the size check holds whether the
            // copy's pixels were turned or the tag was kept.
            reader.setAutoTransform(true);
            QCOMPARE(reader.read().size(), sent);
            // Noted before clear(), after which the picture no longer has a path to take it from.
            // clear() must remove the folder as well as the file.
            folder = QFileInfo(picture.path()).absolutePath();
            picture.clear();
            QVERIFY(picture.isEmpty());
            QVERIFY(!QFileInfo::exists(folder));
        }
        // Read again only after the inner block has ended, so the picture's destructor is covered
        // as well as its clear().
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        QCOMPARE(QFileInfo(source).lastModified(), modified);
    }

    // A failed setFromFile() must leave the earlier picture as it was, both its path and the file
    // behind it, and fill in the error text.
    void unreadablePictureKeepsTheOne()
    {
        ProductPicture picture;
        QVERIFY(picture.setFromFile(writePicture(QStringLiteral("good.png"), QSize(2, 2))));
        const QString held = picture.path();
        QFile junk(scratch.filePath(QStringLiteral("junk.png")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        // Plain text under a .png name, so the suffix alone must not be enough for it to be
        // accepted.
        junk.write("not a picture");
        junk.close();
        QString error;
        QVERIFY(!picture.setFromFile(junk.fileName(), &error));
        QVERIFY(!error.isEmpty());
        QCOMPARE(picture.path(), held);
        QVERIFY(QFileInfo::exists(held));
    }

    void units()
    {
        const auto units = wait(repository()->getAllProductUnit());
        QVERIFY(units);
        QVERIFY(units->status);
        QVERIFY(!units->data.isEmpty());
        bool bao = false;
        for (const UnitResponse &u : units->data)
            bao = bao || u.name == QStringLiteral("Bao");
        QVERIFY(bao);
    }

    void productById()
    {
        QVERIFY(wait(repository()->createProductFull(sampleRequest())));
        // The created product found in the list by its name, then read back by its id.
        ProductRequestList query;
        // The outer spaces must be trimmed before sending, as the query check below shows. The
        // missing accents are sent as typed, so matching "Bia Sài Gòn" is left to the server.
        query.keyword = QStringLiteral("  bia sai gon ");
        const auto list = wait(repository()->getListProduct(query));
        QVERIFY(list);
        QVERIFY(list->status);
        // Exactly one match is needed, since the first entry's id is used for the next call.
        QCOMPARE(list->data.size(), 1);
        QCOMPARE(server.requestsTo(ProductRepository::kPage).last().queryValue(QStringLiteral("keyword")),
            QStringLiteral("bia sai gon"));
        const auto found = wait(repository()->getProductById(list->data[0].id));
        QVERIFY(found);
        QVERIFY(found->status);
        QVERIFY(found->data);
        QCOMPARE(found->data->name, QStringLiteral("Bia Sài Gòn"));
        QCOMPARE(found->data->code, QStringLiteral("BIA01"));
        // One conversion unit was sent but two come back, with the sent one second. The list model
        // then counts just one of them as a further unit.
        QCOMPARE(found->data->conversionUnits.size(), 2);
        QCOMPARE(found->data->conversionUnits[1].unitName.value_or(QString()), QStringLiteral("Thùng"));
        QCOMPARE(found->data->conversionUnits[1].description.value_or(QString()), QStringLiteral("1 Thùng = 24 Lon "));
        QCOMPARE(found->data->mapToProductListModel().furtherUnits().size(), 1);
        // And by the barcode of its main unit.
        const auto byBarcode = wait(repository()->getProductByBarCode(QStringLiteral("8930000000017")));
        QVERIFY(byBarcode && byBarcode->status && byBarcode->data);
        QCOMPARE(byBarcode->data->id, list->data[0].id);
    }
};

// Supplies main() with the application object that the event loop in wait() needs. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestProductWire)
#include "tst_productwire.moc"
