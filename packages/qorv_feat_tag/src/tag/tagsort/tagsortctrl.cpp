/*
 * Keeps the local order of the kinds, turns a drop into a move within the list, builds the ranks
 * to send, and signals when saving becomes possible or stops being so.
 */
#include "tagsortctrl.h"

namespace qorv::tag {

TagSortRequest TagSortCtrl::getTagSortRequest(const TagModel &kind, int rank)
{
    return TagSortRequest{kind.id, rank};
}

QList<TagSortRequest> TagSortCtrl::sortRequests() const
{
    QList<TagSortRequest> out;
    for (int i = 0; i < kinds().size(); ++i)
        out.append(getTagSortRequest(kinds().at(i), i + 1));
    return out;
}

void TagSortCtrl::reOrder(int oldPlace, int newPlace)
{
    // The first row stays where it is and no row goes above it.
    if (oldPlace == 0 || newPlace == 0)
        return;
    // Taking the row out shifts later places down by one: in A B C D, dropping B (1) at 3 moves it
    // to 2, giving A C B D.
    if (newPlace > oldPlace)
        newPlace -= 1;
    if (oldPlace < 0 || oldPlace >= m_kinds.count() || newPlace < 1 || newPlace >= m_kinds.count())
        return;
    m_kinds.move(oldPlace, newPlace);
}

void TagSortCtrl::setKinds(QList<TagModel> kinds)
{
    const bool could = canSave();
    m_kinds.setItems(std::move(kinds));
    if (could != canSave())
        Q_EMIT canSaveChanged();
}

void TagSortCtrl::setSaving(bool on)
{
    if (on == m_saving)
        return;
    // Taken before the change, so canSaveChanged fires only on a real difference.
    const bool could = canSave();
    m_saving = on;
    Q_EMIT savingChanged();
    if (could != canSave())
        Q_EMIT canSaveChanged();
}

} // namespace qorv::tag
