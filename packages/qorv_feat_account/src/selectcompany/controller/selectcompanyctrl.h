#pragma once

#include "controller/basegetxcontroller.h"
#include "session/login/routelogin.h"

#include <QVariantList>

#include <optional>

namespace qorv {

/// The store choice: the stores of the account, the chosen one, and the login into it.
class SelectCompanyCtrl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("controllers come from their route")
    /// The stores, in the order the login answer listed them: {id, name} each.
    Q_PROPERTY(QVariantList companies READ companiesList CONSTANT)
    /// The chosen store's id; null before the start.
    Q_PROPERTY(QVariant selectedCompanyId READ selectedCompanyIdValue NOTIFY selectedCompanyIdChanged)
    /// The page was opened from the settings screen (with a route argument): no back button.
    Q_PROPERTY(bool changeCompanyFromProfilePage READ changeCompanyFromProfilePage CONSTANT)

public:
    explicit SelectCompanyCtrl(QList<CompanyChoice> companies, bool fromProfilePage,
        const Services &services = Services::process(), QObject *parent = nullptr);

    /// A name chosen in the drop-down.
    Q_INVOKABLE virtual void selectCompany(qint64 id) = 0;
    /// The Continue button.
    Q_INVOKABLE virtual void continuePressed() = 0;

    [[nodiscard]] const QList<CompanyChoice> &companies() const { return m_companies; }
    [[nodiscard]] QVariantList companiesList() const;
    [[nodiscard]] std::optional<qint64> selectedCompanyId() const { return m_selectedCompanyId; }
    [[nodiscard]] QVariant selectedCompanyIdValue() const;
    [[nodiscard]] bool changeCompanyFromProfilePage() const { return m_fromProfilePage; }

Q_SIGNALS:
    void selectedCompanyIdChanged();

protected:
    void setSelectedCompanyId(std::optional<qint64> id);

private:
    QList<CompanyChoice> m_companies;
    bool m_fromProfilePage = false;
    std::optional<qint64> m_selectedCompanyId;
};

} // namespace qorv
