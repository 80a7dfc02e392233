#pragma once

#include "model/displayconfiginfo.h"

#include "controller/basegetxcontroller.h"
#include "models/recordlistmodel.h"

#include <QCoroTask>

namespace qorv {

/// The display configuration list: the store's record and its top-level functions.
class DisplayConfigCtrl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("controllers come from their route")
    /// The top-level entries of the current record, by position (role "record": the entry's keys).
    Q_PROPERTY(qorv::RecordListModelBase *parents READ parentsModel CONSTANT)

public:
    using BaseGetxController::BaseGetxController;

    [[nodiscard]] RecordListModelBase *parentsModel() { return &m_parents; }
    [[nodiscard]] const QList<DisplayConfigModel> &parents() const { return m_parents.items(); }
    [[nodiscard]] const DisplayConfigInfo &record() const { return m_record; }

    /// Fetches the record, shows it and hands its entries to the session.
    virtual QCoro::Task<> getDisplayConfig() = 0;
    /// Opens the detail of a top-level entry.
    virtual void gotoDetail(const DisplayConfigModel &parent) = 0;
    /// The card of row `row` was tapped.
    Q_INVOKABLE void gotoDetailAt(int row)
    {
        if (row >= 0 && row < m_parents.count())
            gotoDetail(m_parents.at(row));
    }

protected:
    void setRecord(DisplayConfigInfo record)
    {
        m_record = std::move(record);
        m_parents.setItems(m_record.parents());
    }

private:
    DisplayConfigInfo m_record;
    RecordListModel<DisplayConfigModel> m_parents;
};

} // namespace qorv
