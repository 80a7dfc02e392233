#pragma once

#include "tagsortlistmodel.h"

#include "model/tagsortrequest.h"

#include "controller/basesearchappbarcontroller.h"

#include <QCoroTask>

namespace qorv::tag {

/// The ordering of the store's member-card kinds: the kinds in the order shown, moved by drag and
/// drop, and "Lưu", which sends ranks 1..N in that order. The first row (the default kind, rank
/// 1) cannot be moved and nothing can be put above it. The order is local until a save succeeds.
class TagSortCtrl : public BaseSearchAppbarController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the ordering sheet and its route make it")
    Q_PROPERTY(qorv::RecordListModelBase *kinds READ kindsModel CONSTANT)
    /// "Lưu" can be pressed: there is a kind to order and no save on its way.
    Q_PROPERTY(bool canSave READ canSave NOTIFY canSaveChanged)
    /// A save is on its way (the button shows its spinner).
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY savingChanged)

public:
    using BaseSearchAppbarController::BaseSearchAppbarController;

    [[nodiscard]] RecordListModelBase *kindsModel() { return &m_kinds; }
    [[nodiscard]] const QList<TagModel> &kinds() const { return m_kinds.items(); }
    [[nodiscard]] bool canSave() const { return !m_saving && m_kinds.count() > 0; }
    [[nodiscard]] bool isSaving() const { return m_saving; }

    /// The entry of `kind` at `rank`.
    [[nodiscard]] static TagSortRequest getTagSortRequest(const TagModel &kind, int rank);
    /// One entry per kind in the order shown, ranks from 1.
    [[nodiscard]] QList<TagSortRequest> sortRequests() const;

    /// Loads every kind; only a successful answer replaces the list.
    virtual QCoro::Task<> getAllTag() = 0;
    virtual QCoro::Task<> sendOrder() = 0;

    // What the view calls.
    /// A drop: the row at `oldPlace` goes to `newPlace`, both as the list reports them (the new
    /// place counted before the row is taken out). Nothing moves to or from the first place.
    Q_INVOKABLE void reOrder(int oldPlace, int newPlace);
    /// "Lưu": sends the order; nothing while the list is empty or a save is on its way.
    Q_INVOKABLE virtual void saveOrder() = 0;

Q_SIGNALS:
    void canSaveChanged();
    void savingChanged();
    /// The back-end took the order: the sheet that holds the view closes.
    void saved();

protected:
    void setKinds(QList<TagModel> kinds);
    void setSaving(bool on);

    TagSortListModel m_kinds;

private:
    bool m_saving = false;
};

} // namespace qorv::tag
