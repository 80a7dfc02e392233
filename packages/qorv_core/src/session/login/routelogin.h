#pragma once

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace qorv {

/// One store of the store choice: its id and name.
struct CompanyChoice
{
    qint64 id = 0;
    QString name;

    friend bool operator==(const CompanyChoice &, const CompanyChoice &) = default;
};

/// Opens the store choice of the account package over the current page. The login opens it when
/// an account belongs to several stores; the settings screen opens it to change the store.
class RouteLogin
{
public:
    /// The route of the store-choice page; only this class navigates to it.
    static inline const QString selectCompanyRoute = QStringLiteral("/select_company");

    /// Pushes the store choice holding `companies` (in their order); `fromProfilePage` is its route
    /// argument, given by the settings screen. Completes with the page's result when it leaves.
    static QCoro::Task<QVariant> navToSelectCompanyPage(
        QList<CompanyChoice> companies, std::optional<bool> fromProfilePage = std::nullopt);

    /// The route arguments of the store choice, and what the page reads back from them.
    [[nodiscard]] static QVariantMap arguments(
        const QList<CompanyChoice> &companies, std::optional<bool> fromProfilePage);
    [[nodiscard]] static QList<CompanyChoice> companiesOf(const QVariant &arguments);
    [[nodiscard]] static std::optional<bool> fromProfilePageOf(const QVariant &arguments);
};

} // namespace qorv
