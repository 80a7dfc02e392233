// The printer record as the back-end sends it (forgiving readers: unknown type, size or template
// still list), its exact JSON text, the request bodies, and the connection input a chosen printer
// gives (a LAN address re-checked as an IPv4 literal before it is offered for printing).

#include "model/printerinput.h"
#include "model/printermodel.h"
#include "model/printerrequests.h"

#include "platform/record/recordio.h"

#include <QTest>

#include "testjson.h"

using namespace qorv;

// QTest columns and QFETCH store their values as meta types, so the types used as columns are
// declared here. The macro has to stand at global scope, hence the qualified names.
Q_DECLARE_METATYPE(qorv::PrinterTypeEnum)
Q_DECLARE_METATYPE(qorv::PageSizeEnum)
Q_DECLARE_METATYPE(std::optional<qorv::TypeTemplateEnum>)

namespace {
// Leaves pageSize and typeTemplate at their defaults, since the input tests depend on kind, name
// and address alone. An empty optional gives a record without an address.
PrinterModel printer(PrinterTypeEnum type, std::optional<QString> address)
{
    PrinterModel p;
    p.id = 4;
    p.printName = QStringLiteral("Máy in quầy");
    p.ipAddress = std::move(address);
    p.type = type;
    return p;
}
} // namespace

// Works on values alone, with no server, session or screen. Most tests are a table in the _data
// slot, whose rows Qt Test feeds one by one to the slot of the same name.
class TestPrinterModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readingRules_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<PrinterTypeEnum>("type");
        QTest::addColumn<PageSizeEnum>("pageSize");
        QTest::addColumn<std::optional<TypeTemplateEnum>>("typeTemplate");
        using T = PrinterTypeEnum;
        using S = PageSizeEnum;
        using TT = TypeTemplateEnum;
        // The fallbacks are lan, size58 and no template. A row that expects them for a present
        // field shows that the value was not understood and did not make the whole record fail.
        const std::optional<TT> none;
        QTest::newRow("bluetooth") << J("{'id':1,'printName':'a','type':0,'pageSize':'K58'}") << T::bluetooth
                                   << S::size58 << none;
        QTest::newRow("lan") << J("{'id':1,'printName':'a','type':1,'pageSize':'K80'}") << T::lan << S::size80 << none;
        QTest::newRow("no type") << J("{'id':1,'printName':'a'}") << T::lan << S::size58 << none;
        QTest::newRow("type 5") << J("{'id':1,'printName':'a','type':5}") << T::lan << S::size58 << none;
        QTest::newRow("type null") << J("{'id':1,'printName':'a','type':null}") << T::lan << S::size58 << none;
        // The text '0' is not taken as the number 0: the row reads as the default lan and not as
        // bluetooth.
        QTest::newRow("type as text") << J("{'id':1,'printName':'a','type':'0'}") << T::lan << S::size58 << none;
        QTest::newRow("k80 lower case") << J("{'id':1,'printName':'a','pageSize':'k80'}") << T::lan << S::size80
                                        << none;
        QTest::newRow("k58 lower case") << J("{'id':1,'printName':'a','pageSize':'k58'}") << T::lan << S::size58
                                        << none;
        QTest::newRow("other size") << J("{'id':1,'printName':'a','pageSize':'A4'}") << T::lan << S::size58 << none;
        // The size has to be text; the number 80 falls back to size58 although it looks like K80.
        QTest::newRow("size as number") << J("{'id':1,'printName':'a','pageSize':80}") << T::lan << S::size58 << none;
        // 0 is a real template, so the reader has to keep it apart from an absent one.
        QTest::newRow("template 0") << J("{'id':1,'printName':'a','typeTemplate':0}") << T::lan << S::size58
                                    << std::optional<TT>(TT::temporaryPrintForm);
        QTest::newRow("template 1") << J("{'id':1,'printName':'a','typeTemplate':1}") << T::lan << S::size58
                                    << std::optional<TT>(TT::paymentPrintingForm);
        QTest::newRow("template 2") << J("{'id':1,'printName':'a','typeTemplate':2}") << T::lan << S::size58
                                    << std::optional<TT>(TT::processing);
        QTest::newRow("template 3") << J("{'id':1,'printName':'a','typeTemplate':3}") << T::lan << S::size58
                                    << std::optional<TT>(TT::cancel);
        QTest::newRow("template 4") << J("{'id':1,'printName':'a','typeTemplate':4}") << T::lan << S::size58
                                    << std::optional<TT>(TT::serve);
        QTest::newRow("template 7") << J("{'id':1,'printName':'a','typeTemplate':7}") << T::lan << S::size58 << none;
        QTest::newRow("template -1") << J("{'id':1,'printName':'a','typeTemplate':-1}") << T::lan << S::size58 << none;
        // A fraction is not cut down to a whole number: 1.5 gives no template rather than template
        // 1.
        QTest::newRow("template 1.5") << J("{'id':1,'printName':'a','typeTemplate':1.5}") << T::lan << S::size58
                                      << none;
        QTest::newRow("template as text")
            << J("{'id':1,'printName':'a','typeTemplate':'2'}") << T::lan << S::size58 << none;
    }
    void readingRules()
    {
        QFETCH(QByteArray, json);
        QFETCH(PrinterTypeEnum, type);
        QFETCH(PageSizeEnum, pageSize);
        QFETCH(std::optional<TypeTemplateEnum>, typeTemplate);
        QString error;
        // The error text is taken along so that a failing row prints why the record was not read.
        const auto p = rec::fromJsonText<PrinterModel>(json, &error);
        QVERIFY2(p, qPrintable(error));
        QCOMPARE(p->id, 1);
        QCOMPARE(p->printName, QStringLiteral("a"));
        QCOMPARE(p->type, type);
        QCOMPARE(p->pageSize, pageSize);
        QCOMPARE(p->typeTemplate, typeTemplate);
    }

    void idAndNameAreRequired_data()
    {
        QTest::addColumn<QByteArray>("json");
        // The only fields without a fallback. A record lacking its id or name is not read at all,
        // and a null name counts as a missing one, whereas a null type just becomes lan.
        QTest::newRow("no id") << J("{'printName':'a'}");
        QTest::newRow("no name") << J("{'id':1}");
        QTest::newRow("null name") << J("{'id':1,'printName':null}");
    }
    void idAndNameAreRequired()
    {
        QFETCH(QByteArray, json);
        QVERIFY(!rec::fromJsonText<PrinterModel>(json));
    }

    void toJsonText_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("text");
        // The input has its keys in reverse order and a lower-case size. Writing puts the keys in
        // a fixed order and turns 'k80' into 'K80'.
        QTest::newRow("lan on 80 mm")
            << J("{'typeTemplate':2,'pageSize':'k80','type':1,'ipAddress':'192.168.1.50','printName':'Quầy','id':7}")
            << J("{'id':7,'printName':'Quầy','ipAddress':'192.168.1.50','type':1,'pageSize':'K80','typeTemplate':2}");
        QTest::newRow("bluetooth")
            << J("{'id':8,'printName':'Bếp','ipAddress':'66:22:B3:4C:19:0A','type':0,'pageSize':'K58'}")
            << J("{'id':8,'printName':'Bếp','ipAddress':'66:22:B3:4C:19:0A','type':0,'pageSize':'K58','typeTemplate':"
                 "null}");
        // Fallbacks are written out as if they had been sent: the missing type becomes 1, the
        // missing size K58 and the missing address null. The unknown template 7 comes out as null,
        // so reading and writing a record does not preserve it.
        QTest::newRow("template 7 and no address")
            << J("{'id':9,'printName':'x','typeTemplate':7}")
            << J("{'id':9,'printName':'x','ipAddress':null,'type':1,'pageSize':'K58','typeTemplate':null}");
    }
    void toJsonText()
    {
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, text);
        const auto p = rec::fromJsonText<PrinterModel>(json);
        QVERIFY(p);
        QCOMPARE(rec::toJsonText(*p), text);
        // Reading the written text gives an equal record, so the changes made by the first pass do
        // not go on with further passes.
        QCOMPARE(rec::fromJsonText<PrinterModel>(text), p); // and back
    }

    void parseString_data()
    {
        QTest::addColumn<std::optional<QString>>("text");
        // -1 marks the rows where parseString() gives nothing. It has no default of its own; the
        // fallback to size58 shows up when a whole record is read.
        QTest::addColumn<int>("size"); // -1 none, 58, 80
        QTest::newRow("none") << std::optional<QString>() << -1;
        QTest::newRow("K58") << std::optional<QString>(QStringLiteral("K58")) << 58;
        QTest::newRow("K80") << std::optional<QString>(QStringLiteral("K80")) << 80;
        QTest::newRow("k80") << std::optional<QString>(QStringLiteral("k80")) << 80;
        // Case is ignored but blanks are not trimmed, so " K80" is not a size.
        QTest::newRow("blank around") << std::optional<QString>(QStringLiteral(" K80")) << -1;
        // An optional that holds an empty string, unlike the first row, which holds no string at
        // all. Both give nothing.
        QTest::newRow("empty") << std::optional<QString>(QString()) << -1;
        QTest::newRow("80") << std::optional<QString>(QStringLiteral("80")) << -1;
    }
    void parseString()
    {
        QFETCH(std::optional<QString>, text);
        QFETCH(int, size);
        const auto got = PageSizeEnumExt::parseString(text);
        if (size < 0)
            QVERIFY(!got);
        else
            QCOMPARE(got, std::optional<PageSizeEnum>(size == 80 ? PageSizeEnum::size80 : PageSizeEnum::size58));
    }

    void titles()
    {
        // These are translation keys, not texts for the screen; whoever shows them has to
        // translate them first.
        QCOMPARE(PrinterTypeEnumExt::title(PrinterTypeEnum::lan), QStringLiteral("printerSetting_lan"));
        QCOMPARE(PrinterTypeEnumExt::title(PrinterTypeEnum::bluetooth), QStringLiteral("printerSetting_bluetooth"));
        QCOMPARE(PageSizeEnumExt::title(PageSizeEnum::size58), QStringLiteral("printerSetting_k58"));
        QCOMPARE(PageSizeEnumExt::title(PageSizeEnum::size80), QStringLiteral("printerSetting_k80"));
    }

    void requestBodies()
    {
        // The bodies are compared as exact text, so a renamed field, another key order or a
        // dropped null is caught without a server.
        QCOMPARE(rec::toJsonText(ListPrinterRequest{2, 10, QStringLiteral("bếp")}),
            J("{'page':2,'size':10,'keyword':'bếp'}"));
        CreatePrinterRequest create;
        create.comId = 101;
        create.printName = QStringLiteral("Máy in bếp");
        create.ipAddress = QStringLiteral("192.168.1.60");
        create.type = PrinterTypeEnum::lan;
        create.pageSize = PageSizeEnum::size80;
        QCOMPARE(rec::toJsonText(create),
            J("{'comId':101,'printName':'Máy in bếp','ipAddress':'192.168.1.60','type':1,'pageSize':'K80',"
              "'typeTemplate':null}"));
        UpdatePrinterRequest update;
        update.id = 5;
        update.comId = 101;
        update.printName = QStringLiteral("BT");
        update.ipAddress = QStringLiteral("66:22:B3:4C:19:0A");
        // pageSize is left unset here, and the expected body shows its default, K58.
        update.type = PrinterTypeEnum::bluetooth;
        QCOMPARE(rec::toJsonText(update),
            J("{'id':5,'comId':101,'printName':'BT','ipAddress':'66:22:B3:4C:19:0A','type':0,'pageSize':'K58',"
              "'typeTemplate':null}"));
    }

    // ---- the input a chosen printer gives ----

    void inputOfAPrinter_data()
    {
        QTest::addColumn<PrinterTypeEnum>("type");
        QTest::addColumn<std::optional<QString>>("address");
        QTest::addColumn<bool>("offered");
        using T = PrinterTypeEnum;
        // Builds an optional that holds a string, so a("") is an empty address and differs from
        // the rows with no address.
        const auto a = [](const char *s) { return std::optional<QString>(QString::fromLatin1(s)); };
        QTest::newRow("lan") << T::lan << a("192.168.1.50") << true;
        QTest::newRow("lan loopback") << T::lan << a("127.0.0.1") << true;
        QTest::newRow("lan without address") << T::lan << std::optional<QString>() << false;
        QTest::newRow("lan empty") << T::lan << a("") << false;
        QTest::newRow("lan host name") << T::lan << a("printer.local") << false;
        QTest::newRow("lan with port") << T::lan << a("192.168.1.50:80") << false;
        QTest::newRow("lan with blank") << T::lan << a(" 192.168.1.50") << false;
        // Many address parsers read "10.1" as 10.0.0.1. Here a LAN address needs all four parts,
        // so the short form is refused.
        QTest::newRow("lan short form") << T::lan << a("10.1") << false;
        // Well formed as an IPv4 literal and still refused, because a broadcast address does not
        // name one printer.
        QTest::newRow("lan broadcast") << T::lan << a("255.255.255.255") << false;
        QTest::newRow("lan holding a device address") << T::lan << a("66:22:B3:4C:19:0A") << false;
        QTest::newRow("bluetooth") << T::bluetooth << a("66:22:B3:4C:19:0A") << true;
        QTest::newRow("bluetooth without address") << T::bluetooth << std::optional<QString>() << false;
        // The check follows the record's kind: an IP address is no more use to a Bluetooth printer
        // than a device address is to a LAN one.
        QTest::newRow("bluetooth holding an ip") << T::bluetooth << a("192.168.1.50") << false;
    }
    void inputOfAPrinter()
    {
        QFETCH(PrinterTypeEnum, type);
        QFETCH(std::optional<QString>, address);
        QFETCH(bool, offered);
        const PrinterModel p = printer(type, address);
        const auto input = PrinterInputs::of(p);
        QCOMPARE(bool(input), offered);
        // For the refused rows the comparison above is the whole test, and there is no input to
        // look into.
        if (!input)
            return;
        if (type == PrinterTypeEnum::lan) {
            // get_if gives null when the variant holds the other kind, so the next check proves
            // the kind before the fields are read.
            const auto *tcp = std::get_if<CustomTcpPrinterInput>(&*input);
            QVERIFY(tcp);
            QCOMPARE(tcp->host, *address);
            // A printer record has neither a port nor a timeout; PrinterInputs::of() adds 9100 and
            // 5000 itself.
            QCOMPARE(tcp->port, quint16(9100));
            QCOMPARE(tcp->timeoutMs, 5000);
            QCOMPARE(tcp->printerName, p.printName);
            const PrinterTarget target = PrinterInputs::target(*input);
            QCOMPARE(target.kind, PrinterKind::Lan);
            QCOMPARE(target.address, *address);
        } else {
            const auto *bt = std::get_if<BluetoothPrinterInput>(&*input);
            QVERIFY(bt);
            QCOMPARE(bt->address, *address);
            QCOMPARE(bt->name, p.printName);
            QVERIFY(!bt->isBle);
            QVERIFY(!bt->autoConnect);
            QCOMPARE(PrinterInputs::target(*input).kind, PrinterKind::Bluetooth);
        }
        // Closes the circle: an input made from a printer has to be recognised as reaching that
        // same printer, or the list could not mark the printer it has just offered.
        QVERIFY(PrinterInputs::reaches(*input, p));
    }

    void inputReachesOnlyItsKindAndAddress_data()
    {
        QTest::addColumn<bool>("lanInput");
        QTest::addColumn<PrinterTypeEnum>("type");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("reaches");
        using T = PrinterTypeEnum;
        // The same text serves as the address of both kinds, so the mixed rows can differ from the
        // matching ones in kind alone. It also shows that reaches() compares addresses without
        // checking their form: an IP counts as a match between two Bluetooth sides.
        const QString ip = QStringLiteral("192.168.1.50");
        QTest::newRow("lan, same host") << true << T::lan << ip << true;
        QTest::newRow("lan, other host") << true << T::lan << QStringLiteral("192.168.1.51") << false;
        QTest::newRow("lan input, bluetooth record of that address") << true << T::bluetooth << ip << false;
        QTest::newRow("bluetooth, same address") << false << T::bluetooth << ip << true;
        QTest::newRow("bluetooth input, lan record of that address") << false << T::lan << ip << false;
    }
    void inputReachesOnlyItsKindAndAddress()
    {
        QFETCH(bool, lanInput);
        QFETCH(PrinterTypeEnum, type);
        QFETCH(QString, address);
        QFETCH(bool, reaches);
        const QString ip = QStringLiteral("192.168.1.50");
        const PrinterInput input = lanInput ? PrinterInput(CustomTcpPrinterInput{ip, 9100, 5000, QStringLiteral("x")})
                                            : PrinterInput(BluetoothPrinterInput{ip, QStringLiteral("x")});
        QCOMPARE(PrinterInputs::reaches(input, printer(type, address)), reaches);
        // A record without an address is not reached by either kind, even where the kinds agree.
        QVERIFY(!PrinterInputs::reaches(input, printer(type, std::nullopt)));
    }
};

// Nothing here needs a window, so the guiless main with a core application is enough, and the test
// can run without a display.
QTEST_GUILESS_MAIN(TestPrinterModel)
#include "tst_printermodel.moc"
