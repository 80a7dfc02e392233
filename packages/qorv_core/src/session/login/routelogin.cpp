/*
 * Packs the store choice into route arguments, unpacks them for the page and opens the page.
 * Writer and readers share the same keys, so a change to the argument layout has to be made on
 * both sides here.
 */
#include "routelogin.h"

#include "platform/router/router.h"

namespace qorv {

namespace {
const QString kCompanies = QStringLiteral("companies");
const QString kFromProfilePage = QStringLiteral("fromProfilePage");
} // namespace

QVariantMap RouteLogin::arguments(const QList<CompanyChoice> &companies, std::optional<bool> fromProfilePage)
{
    // A list of maps keeps the order of the stores: {7, "A"} becomes a map with id 7 and name "A".
    QVariantList list;
    for (const CompanyChoice &c : companies)
        list.append(QVariantMap{{QStringLiteral("id"), c.id}, {QStringLiteral("name"), c.name}});
    QVariantMap args{{kCompanies, list}};
    // Absent, not false, when not given: the page tells "opened from the settings" by its presence.
    if (fromProfilePage)
        args.insert(kFromProfilePage, *fromProfilePage);
    return args;
}

QList<CompanyChoice> RouteLogin::companiesOf(const QVariant &arguments)
{
    QList<CompanyChoice> out;
    // Missing or differently typed arguments convert to an empty map or list, so the result is
    // empty; an id that is no number reads as 0.
    for (const QVariant &v : arguments.toMap().value(kCompanies).toList()) {
        const QVariantMap m = v.toMap();
        out.append({m.value(QStringLiteral("id")).toLongLong(), m.value(QStringLiteral("name")).toString()});
    }
    return out;
}

std::optional<bool> RouteLogin::fromProfilePageOf(const QVariant &arguments)
{
    const QVariantMap m = arguments.toMap();
    // `value` alone would give false for a missing key and lose the difference between absent and
    // false.
    if (!m.contains(kFromProfilePage))
        return std::nullopt;
    return m.value(kFromProfilePage).toBool();
}

QCoro::Task<QVariant> RouteLogin::navToSelectCompanyPage(
    QList<CompanyChoice> companies, std::optional<bool> fromProfilePage)
{
    // Suspends until the page leaves, then passes its result on unchanged.
    QVariant result = co_await Router::instance().toNamed(selectCompanyRoute, arguments(companies, fromProfilePage));
    co_return result;
}

} // namespace qorv
