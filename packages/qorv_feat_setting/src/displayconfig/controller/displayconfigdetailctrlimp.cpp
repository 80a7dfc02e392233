/*
 * Edits one top-level function and its sub-functions in memory and writes the whole record back on
 * save. initData must run before anything can be saved: it keeps the loaded parent and record and
 * fills the child list, and the edit methods then change names, switches and order beside those
 * loaded values. save wraps submit in an action, and submit checks isDataValid, builds the request
 * from the loaded record plus the edits, and awaits the repository. The controller may be
 * destroyed during that wait, so a guarded pointer is tested before members are used again.
 */
#include "displayconfigdetailctrlimp.h"

#include "displayconfigctrl.h"

#include "platform/registry/registry.h"
#include "platform/router/router.h"
#include "session/permission/permissions.h"
#include "utils/basicfunction.h"

#include <QPointer>

namespace qorv {

// The service pointers are dereferenced here and kept as references, so they must not be null and
// must outlive this controller. The argument is only stored; onInit applies it.
DisplayConfigDetailCtrlImp::DisplayConfigDetailCtrlImp(
    std::optional<DisplayConfigArgument> argument, bool openedByRoute, const Services &services, QObject *parent)
    : DisplayConfigDetailCtrl(services, parent)
    , m_registry(*services.registry)
    , m_router(*services.router)
    , m_permissions(*services.permissions)
    , m_argument(std::move(argument))
    , m_openedByRoute(openedByRoute)
{
}

void DisplayConfigDetailCtrlImp::onInit()
{
    DisplayConfigDetailCtrl::onInit();
    // Without an argument nothing is loaded, and isDataValid stays false until initData is called.
    if (m_argument)
        initData(*m_argument);
}

void DisplayConfigDetailCtrlImp::initData(const DisplayConfigArgument &argument)
{
    m_parent = argument.parent;
    m_record = argument.record;
    // An open edit belongs to the rows being replaced, so it is closed before the new ones come
    // in.
    setEditingIndex(NoRow);
    setParentName(argument.parent.displayName);
    setParentActive(argument.parent.active);
    const QList<DisplayConfigModel> children = argument.record.getSortedChildren(argument.parent.code);
    // The children are sorted, so the first one holds the lowest position. It is remembered before
    // any reordering, because buildRequest numbers the rows from it.
    m_startPosition = children.isEmpty() ? std::nullopt : std::optional<int>(children.first().position);
    m_children.reset(children);
    Q_EMIT parentChanged();
}

void DisplayConfigDetailCtrlImp::reorder(int oldIndex, int newIndex)
{
    // The target index is counted with the moved row still in its old place. Dragging row 0 of
    // three to the end arrives as (0, 3); once the row is taken out, the end is index 2. Moving up
    // needs no correction.
    if (oldIndex < newIndex)
        newIndex -= 1;
    m_children.move(oldIndex, newIndex);
}

void DisplayConfigDetailCtrlImp::updateChildActiveStatus(bool on, int index)
{
    if (index < 0 || index >= m_children.count())
        return;
    m_children.setActive(index, on);
    // The parent follows its children: one child switched on switches it on, and it may go off
    // only when the last active child does.
    if (on) {
        setParentActive(true);
    } else if (!m_children.anyActive()) {
        // A function that may not be hidden stays on without any sub-function.
        if (!m_parent || m_parent->isHiddenAble)
            setParentActive(false);
    }
}

void DisplayConfigDetailCtrlImp::updateParentActiveStatus(bool on)
{
    setParentActive(on);
    const auto &entries = m_children.entries();
    for (int i = 0; i < entries.size(); ++i) {
        // Sub-functions that may not be hidden keep their state, whichever way the parent is
        // switched.
        if (entries.at(i).isHiddenAble)
            m_children.setActive(i, on);
    }
}

void DisplayConfigDetailCtrlImp::setChildName(int index, const QString &text)
{
    m_children.setName(index, text);
}

void DisplayConfigDetailCtrlImp::startEditing(int index)
{
    // The parent row is told apart first, because it is not an index into the children; any other
    // index is range checked before at() reads it.
    const bool renamable = index == ParentRow
        ? parentRenameAble()
        : (index >= 0 && index < m_children.count() && m_children.entries().at(index).isRenameAble);
    if (renamable)
        setEditingIndex(index);
}

void DisplayConfigDetailCtrlImp::finishEditing(int index)
{
    // A blank name (not only an empty one) goes back to the loaded name: a row shown as text is
    // not checked again on saving, so a blank left there would be saved.
    if (index == ParentRow) {
        // validateName returns an error text, so a non-empty result means the name is rejected.
        if (m_parent && validateName(m_parentName).size() > 0)
            setParentName(m_parent->displayName);
    } else if (index >= 0 && index < m_children.count()) {
        if (!validateName(m_children.names().at(index)).isEmpty())
            m_children.setName(index, m_children.entries().at(index).displayName);
    }
    // Another row may already have entered editing when this one is left; closing only the
    // matching index keeps that newer edit open.
    if (editingIndex() == index)
        setEditingIndex(NoRow);
}

bool DisplayConfigDetailCtrlImp::isDataValid() const
{
    if (!m_record || !m_parent)
        return false;
    // Only the row being edited is an input; every other name was checked when it was left.
    const int row = editingIndex();
    if (row == ParentRow)
        return validateName(m_parentName).isEmpty();
    if (row >= 0 && row < m_children.count())
        return validateName(m_children.names().at(row)).isEmpty();
    // No row is being edited, or the index lies outside the list, so there is no input left to
    // check.
    return true;
}

// Works only on its arguments, so it can be called without a controller. Entries are matched by
// code, and the result holds just the entries of the record: a child whose code is not in it is
// dropped.
DisplayConfigInfo DisplayConfigDetailCtrlImp::buildRequest(const DisplayConfigInfo &record,
    const DisplayConfigModel &parent, bool parentActive, const QString &parentName,
    const QList<DisplayConfigModel> &children, const QList<QString> &childNames, const QList<bool> &childActives,
    std::optional<int> startPosition)
{
    const DisplayConfigModel editedParent = parent.copyWith(parentActive, parentName);
    QList<DisplayConfigModel> editedChildren;
    for (int i = 0; i < children.size(); ++i) {
        const DisplayConfigModel &child = children.at(i);
        // With a start of 4, three children get 4, 5 and 6 in their shown order, even if they were
        // loaded with 4, 7 and 9.
        const int position = startPosition ? *startPosition + i : child.position;
        // value() falls back to the loaded state or name when the edited lists are shorter than
        // the children.
        editedChildren.append(child.copyWith(
            childActives.value(i, child.active), childNames.value(i, child.displayName).trimmed(), position));
    }

    QList<DisplayConfigModel> entries;
    entries.reserve(record.entries().size());
    for (const DisplayConfigModel &entry : record.entries()) {
        if (entry.code == parent.code) {
            entries.append(editedParent);
            continue;
        }
        const auto child = std::find_if(editedChildren.cbegin(), editedChildren.cend(),
            [&entry](const DisplayConfigModel &c) { return c.code == entry.code; });
        entries.append(child != editedChildren.cend() ? *child : entry);
    }
    // The entries still stand in the record's old order here, while the children may carry new
    // positions.
    DisplayConfigInfo::sortByPosition(entries);

    DisplayConfigInfo out;
    out.id = record.id;
    out.companyId = record.companyId;
    out.description = record.description;
    out.value.items = std::move(entries);
    return out;
}

DisplayConfigInfo DisplayConfigDetailCtrlImp::getRequest() const
{
    if (!m_record || !m_parent)
        return {};
    return buildRequest(*m_record, *m_parent, parentActive(), m_parentName, m_children.entries(), m_children.names(),
        m_children.actives(), m_startPosition);
}

QCoro::Task<> DisplayConfigDetailCtrlImp::submit()
{
    // The overlay doubles as the busy mark: a second save during a running one ends here.
    if (isLoadingOverlay() || !isDataValid())
        co_return;
    // Built before the wait, so edits made while the request runs do not change what is sent.
    const DisplayConfigInfo request = getRequest();
    const QPointer<DisplayConfigDetailCtrlImp> self(this);
    showLoadingOverlay();
    const auto answer = co_await m_displayConfigRepo.updateDisplayConfig(request);
    // The controller can be gone after the wait; no member may be touched before this test.
    if (!self)
        co_return;
    hideLoadingOverlay();
    // No answer ends the save without a message from here; the overlay is already down by then.
    if (!answer)
        co_return;
    if (answer->status) {
        // The list and the session pick the saved record up in the background.
        if (auto *list = m_registry.find<DisplayConfigCtrl>())
            list->getDisplayConfig();
        // Going back may destroy this controller. The text below is therefore made from the local
        // answer alone, and the pointer is tested once more before the snack bar.
        if (m_openedByRoute)
            m_router.back();
    }
    QString text = answer->firstMessage();
    if (text.isEmpty()) // an answer without a message still gets a plain one
        text = answer->status ? QStringLiteral("config_configSuccess") : QStringLiteral("error_errorSystem1");
    if (self)
        showSnackBar(text, 2000, answer->status);
}

void DisplayConfigDetailCtrlImp::save()
{
    const QPointer<DisplayConfigDetailCtrlImp> self(this);
    BasicFunction::basicComponentFunction(
        [self] {
            // The action may outlive the controller, in which case it does nothing. The task is
            // not awaited, as a QCoro coroutine starts running when it is called.
            if (self)
                self->submit();
        },
        m_permissions.value(QStringLiteral("3002")));
}

} // namespace qorv
