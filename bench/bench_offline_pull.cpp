// The offline pull's catalogue answer: 20,000 products in one envelope read into the selling
// screen's product records (rec::fromJsonText), side by side with simdjson parsing the same bytes
// (a fresh parser each time, as the record reader uses), and for reference QJsonDocument alone and
// the records read through a QJsonDocument (the reader before the text parser). Prints the ratios
// to simdjson. What a run made is freed outside the timing: the caller keeps the records. Build in Release for
// numbers worth quoting:
//   cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release && cmake --build build-rel --target bench_offline_pull
#include "models/orderproductmb.h"
#include "platform/record/recordio.h"
#include "response/message.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "ratioreporter.h"

#include <simdjson.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace qorv;

namespace {

// Sets the number of products written into the text and the number each record read must return.
constexpr int ProductCount = 20000;

/// The envelope of the catalogue answer, read as a record.
struct CatalogueAnswer
{
    bool status = false;
    QList<Message> message;
    QList<std::shared_ptr<OrderProductMB>> data;

    // Ties each key of the envelope to its member. The keys must match those catalogueAnswer
    // writes, or the product count check in the benchmarks fails.
    static constexpr auto fields()
    {
        return std::tuple{rec::field("status", &CatalogueAnswer::status),
            rec::field("message", &CatalogueAnswer::message), rec::field("data", &CatalogueAnswer::data)};
    }
};

// These bytes go into the JSON text unconverted. The table lengths of 12, 5 and 4 are repeated as
// divisors in catalogueAnswer and have to change with the tables.
const char *const Names[] = {"Cà phê sữa đá", "Trà đào cam sả", "Bánh mì thịt nướng", "Phở bò tái chín",
    "Bún chả Hà Nội", "Sinh tố bơ", "Nước ép dưa hấu", "Cơm tấm sườn bì chả", "Trà sữa trân châu đường đen", "Bạc xỉu",
    "Chè khúc bạch", "Gỏi cuốn tôm thịt"};
const char *const Units[] = {"Ly", "Phần", "Tô", "Đĩa", "Chai"};
const char *const Groups[] = {"Đồ uống", "Món chính", "Tráng miệng", "Ăn vặt"};

// The value is written as it is, without escaping, so it must not contain quotes, backslashes or
// control characters. A comma is left at the end, so another key has to follow: unit and Ly give
// "unit":"Ly", with the comma.
void appendText(QByteArray &out, const char *key, const QByteArray &value)
{
    out += '"';
    out += key;
    out += "\":\"";
    out += value;
    out += "\",";
}

// Like appendText, this ends in a comma and relies on a further key coming after it.
void appendNumber(QByteArray &out, const char *key, qint64 value)
{
    out += '"';
    out += key;
    out += "\":";
    out += QByteArray::number(value);
    out += ',';
}

/// About twenty fields a product, a group list, toppings on every fourth product and a
/// processing area; the keys in the back end's order, with keys the record does not read.
QByteArray catalogueAnswer()
{
    QByteArray out;
    // Reserves 18,000,000 bytes at once so that the text need not be moved repeatedly as it grows.
    // Capacity left over at the end is what padded() looks for.
    out.reserve(ProductCount * 900);
    out += "{\"status\":true,\"message\":[],\"data\":[";
    for (int i = 0; i < ProductCount; ++i) {
        // The separator goes before every product but the first, so none is left hanging before
        // the closing bracket.
        if (i > 0)
            out += ',';
        out += '{';
        const QByteArray name = QByteArray(Names[i % 12]) + ' ' + QByteArray::number(i);
        appendNumber(out, "id", 100000 + i);
        appendNumber(out, "comId", 1024);
        appendNumber(out, "productId", 50000 + i / 2);
        appendNumber(out, "productProductUnitId", 200000 + i);
        appendText(out, "productCode", "SP" + QByteArray::number(i).rightJustified(6, '0'));
        appendText(out, "code2", "sp" + QByteArray::number(i));
        appendText(out, "productName", name);
        appendNumber(out, "unitId", 10 + i % 5);
        appendText(out, "unit", Units[i % 5]);
        appendNumber(out, "groupId", 1 + i % 4);
        appendNumber(out, "purchasePrice", 12000 + (i % 40) * 500);
        appendNumber(out, "salePrice", 25000 + (i % 40) * 1000);
        appendText(out, "barcode", "893" + QByteArray::number(4523000000LL + i));
        appendText(out, "barcode2", "");
        appendNumber(out, "vatRate", i % 3 == 0 ? -1 : 8);
        // The half is added as text: i = 100 gives 3.5, so the reader meets fractions as well as
        // whole numbers.
        out += "\"inventoryCount\":" + QByteArray::number(i % 97) + ".5,";
        out += "\"inventoryTracking\":" + QByteArray(i % 2 ? "true" : "false") + ',';
        appendText(out, "description", "Món " + name + " của quán");
        out += "\"active\":true,";
        appendText(out, "imageUrl", "https://cdn.example.vn/sp/" + QByteArray::number(i) + ".jpg");
        appendText(out, "updateTime", "2026-12-01T08:30:00.000+07:00");
        out += "\"haveTopping\":" + QByteArray(i % 4 == 0 ? "true" : "false") + ',';
        out += "\"groups\":[{\"id\":" + QByteArray::number(1 + i % 4) + ",\"comId\":1024,\"name\":\"" + Groups[i % 4]
            + "\",\"code\":\"N" + QByteArray::number(i % 4) + "\"}],";
        out += "\"toppings\":[";
        // The list has 1 + i % 3 entries: one for product 0, two for product 4, three for product
        // 8. Other products get an empty array, so the key is present in all of them.
        if (i % 4 == 0) {
            for (int k = 0; k < 1 + i % 3; ++k) {
                if (k > 0)
                    out += ',';
                out += "{\"id\":" + QByteArray::number(900 + k) + ",\"productProductUnitId\":"
                    + QByteArray::number(9000 + k) + ",\"productName\":\"Trân châu trắng " + QByteArray::number(k)
                    + "\",\"unit\":\"Phần\",\"unitPrice\":5000,\"quantity\":1,\"vatRate\":8}";
            }
        }
        out += "],";
        out += "\"processingArea\":{\"id\":" + QByteArray::number(1 + i % 2) + ",\"name\":\"Quầy pha chế\"},";
        // The last key is written by hand without a comma, because the closing brace follows it.
        out += "\"feature\":1";
        out += '}';
    }
    out += "]}";
    return out;
}

const QByteArray &answer()
{
    // Built on the first call and kept, so all benchmarks read the very same bytes. main asks for
    // its size first, which keeps the building out of the timings.
    static const QByteArray text = catalogueAnswer();
    return text;
}

// simdjson may read up to SIMDJSON_PADDING bytes past the end of its input, so that much room must
// lie within the allocation. The spare capacity of the byte array provides it if large enough; 10
// spare bytes, for instance, would be too few.
bool padded(const QByteArray &text)
{
    return text.capacity() - text.size() >= qsizetype(simdjson::SIMDJSON_PADDING);
}

void BM_PullSimdjson(benchmark::State &state)
{
    const QByteArray &text = answer();
    for (auto _ : state) {
        // The parser is made inside the timing, so allocating its buffers is part of the base
        // figure. It sits behind a pointer so that it can be freed at a chosen moment.
        auto parser = std::make_unique<simdjson::dom::parser>();
        simdjson::dom::element root;
        // The last argument lets the parser copy the text into a padded buffer of its own. It is
        // true only when the text lacks the room, so a padded text is parsed without that copy.
        if (parser->parse(text.constData(), std::size_t(text.size()), !padded(text)).get(root) != simdjson::SUCCESS)
            std::abort();
        benchmark::DoNotOptimize(root);
        state.PauseTiming();
        // The root element points into the parser's memory, so it must not be used after this.
        parser.reset();
        state.ResumeTiming();
    }
    // Adds a throughput figure to the report, comparable with that of BM_PullRecords since both
    // handle the same text.
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_PullSimdjson)->Unit(benchmark::kMillisecond);

/// For reference: simdjson at its best, one parser kept from run to run (its buffers made once).
void BM_PullSimdjsonKeptParser(benchmark::State &state)
{
    const QByteArray &text = answer();
    // Each parse overwrites the previous document in this parser, so an element is valid only
    // within its own iteration.
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root;
        if (parser.parse(text.constData(), std::size_t(text.size()), !padded(text)).get(root) != simdjson::SUCCESS)
            std::abort();
        benchmark::DoNotOptimize(root);
    }
}
BENCHMARK(BM_PullSimdjsonKeptParser)->Unit(benchmark::kMillisecond);

void BM_PullRecords(benchmark::State &state)
{
    const QByteArray &text = answer();
    for (auto _ : state) {
        QString error;
        auto read = rec::fromJsonText<CatalogueAnswer>(text, &error);
        // The result is tested before it is dereferenced. The count then catches an answer that
        // was read but lacks products, which would otherwise appear as a good time.
        if (!read || read->data.size() != ProductCount) {
            std::fprintf(stderr, "the answer did not read: %s\n", qPrintable(error));
            std::abort();
        }
        benchmark::DoNotOptimize(read->data.constData());
        state.PauseTiming();
        // Frees the 20,000 records with the clock stopped, as the parser is freed in
        // BM_PullSimdjson, so both sides of the ratio leave out the cleanup.
        read.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_PullRecords)->Unit(benchmark::kMillisecond);

void BM_PullQJsonDocument(benchmark::State &state)
{
    const QByteArray &text = answer();
    for (auto _ : state) {
        // Held by pointer so that the document can be destroyed inside the pause below.
        auto doc = std::make_unique<QJsonDocument>(QJsonDocument::fromJson(text));
        benchmark::DoNotOptimize(doc->isObject());
        state.PauseTiming();
        doc.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PullQJsonDocument)->Unit(benchmark::kMillisecond);

void BM_PullRecordsThroughQJsonDocument(benchmark::State &state)
{
    const QByteArray &text = answer();
    for (auto _ : state) {
        // The document and its object are temporaries that end with this statement, so freeing
        // them is timed; only the records are freed in the pause.
        auto read = rec::fromJson<CatalogueAnswer>(QJsonDocument::fromJson(text).object());
        if (!read || read->data.size() != ProductCount)
            std::abort();
        benchmark::DoNotOptimize(read->data.constData());
        state.PauseTiming();
        read.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PullRecordsThroughQJsonDocument)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Taking the size here builds the text before any benchmark runs.
    std::printf("catalogue answer: %d products, %lld bytes\n", ProductCount, qint64(answer().size()));
    RatioReporter reporter;
    reporter.runAll(&argc, argv);
    // Every ratio below divides by this time. If it is not positive, the program ends normally
    // without printing ratios.
    const double base = reporter.seconds("BM_PullSimdjson");
    if (base <= 0)
        return 0;
    // A benchmark without a positive time is passed over. A read of 60 ms against a base of 24 ms
    // would print 2.50x.
    const auto ratio = [&](const char *name, const char *what) {
        const double s = reporter.seconds(name);
        if (s > 0)
            std::printf("%-44s %6.2fx simdjson\n", what, s / base);
    };
    ratio("BM_PullRecords", "records from the text (target at most 3x):");
    // A value below 1 here shows how much of the base time goes into making a new parser's
    // buffers.
    ratio("BM_PullSimdjsonKeptParser", "simdjson with its parser kept:");
    ratio("BM_PullQJsonDocument", "QJsonDocument alone:");
    ratio("BM_PullRecordsThroughQJsonDocument", "records through a QJsonDocument:");
    return 0;
}
