/*
 * Answers the catalogue queries of the selling screens from the local boxes, each inside
 * baseRepositoryHive. List searches run over the folded text entries kept per record type, while
 * lookups by code, unit or barcode scan the records themselves. Both paths keep only records of
 * the current store, so without a store they find nothing, and both throw when the box is absent
 * or closed. Single lookups answer a blank product, not null, when nothing matches.
 */
#include "offlinerepository.h"

#include "boxdatahiveimp.h"
#include "utils/stringutils.h"

#include <algorithm>
#include <stdexcept>

namespace qorv {

namespace {
// Gives box() something to return by reference when there is no hive; it has to outlive the call.
const std::shared_ptr<Box> kNoBox;

// Absent and invalid times both become nullopt, so the customer sort has a single "no time" case.
std::optional<qint64> updateMsecs(const std::optional<QDateTime> &time)
{
    return time && time->isValid() ? std::optional<qint64>(time->toMSecsSinceEpoch()) : std::nullopt;
}
} // namespace

OfflineRepository::OfflineRepository(std::shared_ptr<const BoxDataHiveImp> hive)
    : m_hive(std::move(hive))
{
}

// The member pointer picks which box to fetch. Without a hive the result is null, so the callers'
// box check throws before they reach m_hive->comId(). Keep that check first.
const std::shared_ptr<Box> &OfflineRepository::box(const std::shared_ptr<Box> &(BoxDataHiveImp::*which)() const) const
{
    return m_hive ? ((*m_hive).*which)() : kNoBox;
}

template<class T> QList<std::shared_ptr<T>> OfflineRepository::ofStore(const std::shared_ptr<Box> &box) const
{
    if (!box || !box->isOpen())
        throw std::runtime_error("the offline box is not open");
    // The boxes keep another store's records until the purge of a change of store: never sell them.
    const std::optional<qint64> company = m_hive->comId();
    QList<std::shared_ptr<T>> out;
    // No current store is an empty answer, not an error.
    if (!company)
        return out;
    const QVariantList values = box->values();
    out.reserve(values.size());
    for (const QVariant &v : values) {
        auto record = v.value<std::shared_ptr<T>>();
        // A value of another type converts to a null pointer and is skipped.
        if (record && record->comId == *company)
            out.append(std::move(record));
    }
    return out;
}

// Like ofStore, but over the search entries. The pointers refer to entries held by `texts`, so use
// them within the query and don't store them.
template<class T>
std::vector<const typename OfflineSearchText<T>::Entry *> OfflineRepository::entriesOfStore(
    OfflineSearchText<T> &texts, const std::shared_ptr<Box> &box) const
{
    if (!box || !box->isOpen())
        throw std::runtime_error("the offline box is not open");
    const std::optional<qint64> company = m_hive->comId();
    std::vector<const typename OfflineSearchText<T>::Entry *> out;
    if (!company)
        return out;
    const auto &all = texts.entries(box);
    out.reserve(all.size());
    for (const auto &entry : all) {
        if (entry.comId == *company)
            out.push_back(&entry);
    }
    return out;
}

// Returns every match in entry order: unlike the group and customer lists, pageSize is not applied
// here.
BaseResponseHive<OfflineRepository::Products> OfflineRepository::getListProduct(const BaseRequestWithItem &request)
{
    return baseRepositoryHive<Products>([&] {
        const OfflineSearchText<ProductOffline>::Query key(request.key);
        Products found;
        const std::shared_ptr<Box> &products = box(&BoxDataHiveImp::productBox);
        if (!products || !products->isOpen())
            throw std::runtime_error("the offline box is not open");
        const std::optional<qint64> company = m_hive->comId();
        const qint64 groupId = request.groupId;
        // One pass over the folded entries, without a copy: this runs at each keystroke.
        for (const auto &entry : m_productTexts.entries(products)) {
            // The store comparison comes before the text match, so other stores' entries cost no
            // text search.
            if (!company || entry.comId != *company || !key.matches(entry))
                continue;
            const auto &p = entry.record;
            // Group 0 means no group filter. Otherwise one matching group is enough: a product in
            // groups 3 and 5 passes for 5 and is dropped for 4.
            if (groupId != 0 && std::none_of(p->groups.begin(), p->groups.end(), [&](const auto &g) {
                    return g && g->id == groupId;
                }))
                continue;
            found.listResult.append(p);
        }
        return found;
    });
}

BaseResponseHive<OfflineRepository::Groups> OfflineRepository::getListProductGroup(const BaseRequestWithItem &request)
{
    return baseRepositoryHive<Groups>([&] {
        const auto all = entriesOfStore(m_groupTexts, box(&BoxDataHiveImp::productGroupBox));
        QList<std::pair<QString, const OfflineSearchText<ProductGroupOffline>::Entry *>> keyed;
        keyed.reserve(qsizetype(all.size()));
        // The sort key is computed once per group rather than at each comparison. Lower case
        // without diacritics places "Éclair" among the names in e.
        for (const auto *g : all)
            keyed.append({StringUtils::removeDiacritics(g->record->name.toLower()), g});
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        const OfflineSearchText<ProductGroupOffline>::Query key(request.key);
        Groups found;
        for (const auto &[name, g] : keyed) {
            // Sorting comes before this cut, so the page holds the first matching names. The test
            // precedes the append, so a page size of 0 gives an empty list.
            if (found.listResult.size() >= request.pageSize)
                break;
            if (key.matches(*g))
                found.listResult.append(g->record);
        }
        return found;
    });
}

BaseResponseHive<OfflineRepository::Customers> OfflineRepository::getListCustomer(const BaseRequestWithItem &request)
{
    return baseRepositoryHive<Customers>([&] {
        auto all = entriesOfStore(m_customerTexts, box(&BoxDataHiveImp::customerBox));
        // A customer without an update time goes last instead of failing the whole list.
        std::stable_sort(all.begin(), all.end(), [](const auto &a, const auto &b) {
            const std::optional<qint64> ta = updateMsecs(a->record->updateTime);
            const std::optional<qint64> tb = updateMsecs(b->record->updateTime);
            // Two customers without a time compare as equal, which keeps the ordering consistent
            // as stable_sort requires. Times 200, none and 500 come out as 500, 200, none.
            if (!ta || !tb)
                return ta.has_value() && !tb.has_value();
            return *ta > *tb;
        });
        const OfflineSearchText<CustomerBo>::Query key(request.key);
        Customers found;
        for (const auto *c : all) {
            if (found.listResult.size() >= request.pageSize)
                break;
            if (key.matches(*c))
                found.listResult.append(c->record);
        }
        return found;
    });
}

// Compares the code exactly, case included, and stops at the first hit. Callers must recognise a
// miss by the blank product's fields, since the pointer is never null.
BaseResponseHive<OfflineRepository::Product> OfflineRepository::firstWithCode(const QString &code)
{
    return baseRepositoryHive<Product>([&] {
        for (const auto &p : ofStore<ProductOffline>(box(&BoxDataHiveImp::productBox))) {
            if (p->productCode == code)
                return p;
        }
        return std::make_shared<ProductOffline>();
    });
}

BaseResponseHive<OfflineRepository::Product> OfflineRepository::getProductNote()
{
    return firstWithCode(NoteCode);
}

// The default product is found by VoucherCode, not by the isDefault flag.
BaseResponseHive<OfflineRepository::Product> OfflineRepository::getProductDefault()
{
    return firstWithCode(VoucherCode);
}

BaseResponseHive<OfflineRepository::Product> OfflineRepository::getProductDiscountOrder()
{
    return firstWithCode(OrderDiscountCode);
}

// Only units with toppings are found: an existing id whose haveTopping is false also gives the
// blank product.
BaseResponseHive<OfflineRepository::Product> OfflineRepository::getProductOffline(qint64 productProductUnitId)
{
    return baseRepositoryHive<Product>([&] {
        for (const auto &p : ofStore<ProductOffline>(box(&BoxDataHiveImp::productBox))) {
            if (p->productProductUnitId == productProductUnitId && p->haveTopping)
                return p;
        }
        return std::make_shared<ProductOffline>();
    });
}

// Prefers an exact barcode and falls back to the first one containing the folded code. For "123"
// with barcodes "91234" and then "123", the second wins; without it "91234" is returned. An empty
// code skips the search, as it would be contained in every barcode.
BaseResponseHive<OfflineRepository::Product> OfflineRepository::getProductByBarcode(const QString &code)
{
    return baseRepositoryHive<Product>([&] {
        const auto all = ofStore<ProductOffline>(box(&BoxDataHiveImp::productBox));
        Product partial;
        if (!code.isEmpty()) {
            const QString folded = OfflineSearchText<ProductOffline>::fold(code);
            for (const auto &p : all) {
                // Default products can't be reached by barcode, even on an exact match.
                if (p->isDefault.value_or(false) || p->barcode.isEmpty())
                    continue;
                if (p->barcode == code)
                    return p; // an exact match wins over any earlier partial one
                // The fallback is set once, but the loop goes on because an exact match may still
                // follow.
                if (!partial && OfflineSearchText<ProductOffline>::fold(p->barcode).contains(folded))
                    partial = p;
            }
        }
        return partial ? partial : std::make_shared<ProductOffline>();
    });
}

} // namespace qorv
