#pragma once

#include "lastprintconfig.h"
#include "printconfigjson.h"
#include "printconfigresponse.h"
#include "repository/hive/baserepositoryhive.h"

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

namespace qorv {

class AppSettings;
class Box;

/// The template box: the store's template rows under their ids. Only the rows of the current
/// store are ever listed; another store's rows are removed when the templates are loaded.
class SettingPrintDBRepository : public BaseRepositoryHive
{
public:
    using Rows = RecordList<LastPrintConfig>;
    /// The store whose rows are in use (0 when there is none).
    using CompanyOf = std::function<qint64()>;

    SettingPrintDBRepository(const AppSettings &settings, CompanyOf company, std::shared_ptr<Box> appBox = {});

    void setBox(std::shared_ptr<Box> box) { m_box = std::move(box); }
    [[nodiscard]] const std::shared_ptr<Box> &box() const { return m_box; }
    /// The box where "portal_link" goes (the application box).
    void setAppBox(std::shared_ptr<Box> appBox) { m_appBox = std::move(appBox); }

    [[nodiscard]] bool dbIsNotEmpty() const;
    QCoro::Task<bool> dbClear();
    /// Removes every row that belongs to another store than `companyId`.
    QCoro::Task<bool> dropOtherStores(qint64 companyId);
    /// Stores the back-end's rows: by type, then position; each under its id.
    QCoro::Task<bool> importSettingPrintLocal(QList<PrintConfigResponse> rows);
    /// Writes the default rows under keys 0 to 57 when the box is empty.
    QCoro::Task<bool> initSettingPrint(qint64 companyId);
    QCoro::Task<QList<PrintConfigJson>> loadJsonData() const;
    /// The current store's rows of `type` (all types without one), header and footer rows first,
    /// each block by position.
    [[nodiscard]] BaseResponseHive<Rows> getSettingPrint(std::optional<int> type = std::nullopt) const;
    /// For kitchen, cancel and serve tickets only the rows those tickets print.
    [[nodiscard]] static Rows filterListPrintConfig(Rows rows, std::optional<int> type);
    /// Stores each row under its id, in list order.
    QCoro::Task<bool> updateSettingPrint(Rows rows);

    static constexpr const char *portalLinkKey = "portal_link";

private:
    bool failed(const char *what) const;

    const AppSettings &m_settings;
    CompanyOf m_company;
    std::shared_ptr<Box> m_box;
    std::shared_ptr<Box> m_appBox;
};

} // namespace qorv
