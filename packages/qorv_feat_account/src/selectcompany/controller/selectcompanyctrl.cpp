/*
 * Holds the stores of the account and the chosen id, and turns both into variants that QML can
 * read.
 */
#include "selectcompanyctrl.h"

namespace qorv {

SelectCompanyCtrl::SelectCompanyCtrl(
    QList<CompanyChoice> companies, bool fromProfilePage, const Services &services, QObject *parent)
    : BaseGetxController(services, parent)
    , m_companies(std::move(companies))
    , m_fromProfilePage(fromProfilePage)
{
}

QVariantList SelectCompanyCtrl::companiesList() const
{
    QVariantList list;
    for (const CompanyChoice &c : m_companies)
        list.append(QVariantMap{{QStringLiteral("id"), c.id}, {QStringLiteral("name"), c.name}});
    return list;
}

QVariant SelectCompanyCtrl::selectedCompanyIdValue() const
{
    // An invalid QVariant stands for no choice, so it stays distinct from an id of 0.
    return m_selectedCompanyId ? QVariant(*m_selectedCompanyId) : QVariant();
}

void SelectCompanyCtrl::setSelectedCompanyId(std::optional<qint64> id)
{
    // Choosing the same store again emits nothing.
    if (m_selectedCompanyId == id)
        return;
    m_selectedCompanyId = id;
    Q_EMIT selectedCompanyIdChanged();
}

} // namespace qorv
