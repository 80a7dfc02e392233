#pragma once

#include "model/versionmodel.h"

#include "controller/basegetxcontroller.h"
#include "models/recordlistmodel.h"

#include <QCoroTask>

namespace qorv {

/// The version history page: the released versions read from the application's store page.
class VersionCtrl : public BaseGetxController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("controllers come from their route")
    /// The versions in the page's order (role "record": versionDisplay, releaseNotes, …).
    Q_PROPERTY(qorv::RecordListModelBase *versions READ versionsModel CONSTANT)

public:
    using BaseGetxController::BaseGetxController;

    [[nodiscard]] RecordListModelBase *versionsModel() { return &m_versions; }
    [[nodiscard]] const QList<VersionModel> &versions() const { return m_versions.items(); }

    /// Fills the version list from the store page.
    virtual QCoro::Task<> getVersionData() = 0;

    /// A release date as the page shows it ("dd/MM/yyyy"); empty when it is not a date.
    Q_INVOKABLE static QString displayDate(const QString &releaseDate);
    /// Release notes without their leading and trailing white space.
    Q_INVOKABLE static QString displayNotes(const QString &releaseNotes) { return releaseNotes.trimmed(); }

protected:
    RecordListModel<VersionModel> m_versions;
};

} // namespace qorv
