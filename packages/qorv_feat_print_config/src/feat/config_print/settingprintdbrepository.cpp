/*
 * Keeps the template rows in a box, keyed by row id, and hands them out in printing order. Rows
 * come in three ways: from the back-end through importSettingPrintLocal, from the shipped defaults
 * through initSettingPrint, and from edits through updateSettingPrint. getSettingPrint reads them
 * back, leaving out other companies' rows and sorting the rest. setBox must have been called
 * before, since without a box the writes log a failure and return false. The settings are held by
 * reference and must outlive the repository.
 */
#include "settingprintdbrepository.h"

#include "configprintlog.h"
#include "platform/store/box.h"

#include <algorithm>

namespace qorv {

namespace {
/// What kitchen, cancel and serve tickets print.
const QStringList kTicketCodes{QStringLiteral("Title"), QStringLiteral("InvTime"), QStringLiteral("Area"),
    QStringLiteral("CustomerName"), QStringLiteral("Description"), QStringLiteral("ProductName"),
    QStringLiteral("ProductUnit")};

// Without a type this is false, so a request for all types is not narrowed to the ticket codes.
bool isTicketType(std::optional<int> type)
{
    return type && (*type == 2 || *type == 3 || *type == 4);
}

int flag(bool on)
{
    return on ? 1 : 0;
}
} // namespace

SettingPrintDBRepository::SettingPrintDBRepository(
    const AppSettings &settings, CompanyOf company, std::shared_ptr<Box> appBox)
    : m_settings(settings)
    , m_company(std::move(company))
    , m_appBox(std::move(appBox))
{
}

// Always returns false, so a caller can log and give up in one co_return.
bool SettingPrintDBRepository::failed(const char *what) const
{
    qCWarning(lcPrintTemplates) << what << "failed:" << (m_box ? m_box->lastError() : QStringLiteral("no box"));
    return false;
}

bool SettingPrintDBRepository::dbIsNotEmpty() const
{
    return m_box && m_box->isOpen() && m_box->length() > 0;
}

QCoro::Task<bool> SettingPrintDBRepository::dbClear()
{
    if (!m_box || !m_box->clear())
        co_return failed("emptying the template box");
    co_return true;
}

QCoro::Task<bool> SettingPrintDBRepository::dropOtherStores(qint64 companyId)
{
    if (!m_box || !m_box->isOpen())
        co_return failed("reading the template box");
    // The keys are collected first and removed in one call, so the box is not changed while its
    // keys are being walked.
    QList<BoxKey> others;
    for (const BoxKey &key : m_box->keys()) {
        const auto row = m_box->getRecord<LastPrintConfig>(key);
        // An entry that cannot be read as a template row is removed too, as its owner cannot be
        // told.
        if (!row || row->comId != companyId)
            others << key;
    }
    if (!others.isEmpty() && !m_box->removeAll(others))
        co_return failed("removing another store's templates");
    co_return true;
}

QCoro::Task<bool> SettingPrintDBRepository::importSettingPrintLocal(QList<PrintConfigResponse> rows)
{
    if (!m_box)
        co_return failed("storing the templates");
    // Rows with (type, position) of (1, 1), (0, 2), (0, 1) end up as (0, 1), (0, 2), (1, 1). Equal
    // pairs keep the back-end's order.
    std::stable_sort(rows.begin(), rows.end(), [](const PrintConfigResponse &a, const PrintConfigResponse &b) {
        return a.type != b.type ? a.type < b.type : a.value.position < b.value.position;
    });
    for (const PrintConfigResponse &row : rows) {
        // Several types may each have a PortalLink row; the last one put wins, which after the
        // sort is the one with the highest type.
        if (row.value.code == QLatin1String("PortalLink") && m_appBox)
            m_appBox->put(QString::fromLatin1(portalLinkKey), row.value.content);
        // Rows are put one by one, so a failure stops here with the earlier rows already stored.
        if (!m_box->put(row.id, QVariant::fromValue(row.toStored())))
            co_return failed("storing a template row");
    }
    co_return true;
}

QCoro::Task<QList<PrintConfigJson>> SettingPrintDBRepository::loadJsonData() const
{
    co_return DefaultPrintTemplates::rows(m_settings);
}

QCoro::Task<bool> SettingPrintDBRepository::initSettingPrint(qint64 companyId)
{
    // Any existing row is enough to skip the defaults, even one of another store, which is why
    // initPrintConfig calls dropOtherStores first.
    if (dbIsNotEmpty())
        co_return true;
    if (!m_box)
        co_return failed("writing the default templates");
    const QList<PrintConfigJson> defaults = co_await loadJsonData();
    QList<std::pair<BoxKey, QVariant>> entries;
    entries.reserve(defaults.size());
    for (qsizetype i = 0; i < defaults.size(); ++i) {
        const PrintConfigJson &d = defaults.at(i);
        auto detail = std::make_shared<LastPrintConfigDetail>();
        detail->code = d.code;
        detail->content = d.name;
        detail->fontSize = d.fontSize;
        detail->alignText = d.alignText;
        detail->position = d.position;
        detail->isBold = flag(d.isBold);
        detail->isPrint = flag(d.isPrint);
        detail->isHeader = flag(d.isHeader);
        detail->isEditable = flag(d.isEditable);
        detail->isBody = flag(d.isBody);
        auto row = std::make_shared<LastPrintConfig>();
        // The list index is both the id and the key: 0 is the first row of type 0, and 29 the
        // first row of type 1.
        row->id = i;
        row->comId = companyId;
        row->name = d.title;
        row->type = d.type;
        row->lastPrintConfigDetail = std::move(detail);
        entries.append({BoxKey(qint64(i)), QVariant::fromValue(std::move(row))});
    }
    // One transaction: a half-written default template is never left behind.
    if (!m_box->putAll(entries))
        co_return failed("writing the default templates");
    co_return true;
}

SettingPrintDBRepository::Rows SettingPrintDBRepository::filterListPrintConfig(Rows rows, std::optional<int> type)
{
    if (!isTicketType(type))
        return rows;
    // A row without a detail has no code to compare, so it is dropped for tickets. The pointers
    // themselves must not be null; getSettingPrint has already skipped null rows.
    rows.removeIf([](const std::shared_ptr<LastPrintConfig> &row) {
        return !row->lastPrintConfigDetail || !kTicketCodes.contains(row->lastPrintConfigDetail->code);
    });
    return rows;
}

BaseResponseHive<SettingPrintDBRepository::Rows> SettingPrintDBRepository::getSettingPrint(
    std::optional<int> type) const
{
    if (!m_box || !m_box->isOpen())
        return BaseResponseHive<Rows>::failure(QStringLiteral("the template box is not open"));
    const qint64 company = m_company ? m_company() : 0;
    Rows rows;
    for (const QVariant &v : m_box->values()) {
        auto row = v.value<std::shared_ptr<LastPrintConfig>>();
        // Another store's rows are never printed.
        if (!row || row->comId != company)
            continue;
        // Both sides are optionals, so a stored row without a type matches no requested type.
        if (type && row->type != type)
            continue;
        rows.append(std::move(row));
    }
    rows = filterListPrintConfig(std::move(rows), type);
    // Sort key of (isBody, position): Description at (0, 22) comes before ProductName at (1, 1). A
    // row without a detail counts as (0, 0) and goes to the front.
    const auto keyOf = [](const std::shared_ptr<LastPrintConfig> &row) {
        const auto &d = row->lastPrintConfigDetail;
        return std::pair{d ? d->isBody.value_or(0) : 0, d ? d->position.value_or(0) : 0};
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const auto &a, const auto &b) { return keyOf(a) < keyOf(b); });
    return BaseResponseHive<Rows>::success(std::move(rows));
}

QCoro::Task<bool> SettingPrintDBRepository::updateSettingPrint(Rows rows)
{
    if (!m_box)
        co_return failed("saving the templates");
    for (const auto &row : rows) {
        if (!row || !row->id)
            continue; // a row without an id has no key
        // Stores the caller's own shared row under its id. A failure ends the loop, and the rows
        // before it have already been put.
        if (!m_box->put(*row->id, QVariant::fromValue(row)))
            co_return failed("saving a template row");
    }
    co_return true;
}

} // namespace qorv
