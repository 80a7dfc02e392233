#pragma once

#include "model/tagmodel.h"

#include "controller/basesearchappbarcontroller.h"
#include "models/recordlistmodel.h"

#include <QCoroTask>

namespace qorv::tag {

class TagDetailCtrl;

/// The list of the store's member-card kinds: the back-end search by name, pull-to-refresh, the
/// action sheet (create, order) and the way into a kind (the detail pane on a tablet or desktop,
/// "/tag_detail" on a phone). `hasDefault` tells the detail whether the store already has its
/// default kind.
class TagCtrl : public BaseSearchAppbarController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the member-card management route makes its controllers")
    /// The kinds shown, in the answer's order; each row's record is a TagModel's keys.
    Q_PROPERTY(qorv::RecordListModelBase *tags READ tagsModel CONSTANT)
    /// The store holds a default kind (whatever the search shows).
    Q_PROPERTY(bool hasDefault READ hasDefault NOTIFY hasDefaultChanged)
    /// The search text the list was asked with.
    Q_PROPERTY(QString keyword READ keyword NOTIFY keywordChanged)
    /// The tablet-and-desktop layout: the list has its own app bar and the detail is a pane.
    Q_PROPERTY(bool isTabletLayout READ isTabletLayout CONSTANT)
    /// The action sheet offers the ordering (display entry "SXT" present and active).
    Q_PROPERTY(bool canSort READ canSort NOTIFY displayChanged)

public:
    using BaseSearchAppbarController::BaseSearchAppbarController;

    static inline const QString kListRoute = QStringLiteral("/tag");
    static inline const QString kDetailRoute = QStringLiteral("/tag_detail");
    /// Opening a kind (and the create entry, which opens an empty kind).
    static inline const QString kCodeView = QStringLiteral("1002");
    /// Ordering the kinds.
    static inline const QString kCodeSort = QStringLiteral("1005");
    /// What the action sheet closes with.
    static inline const QString kActionCreate = QStringLiteral("create");
    static inline const QString kActionSort = QStringLiteral("sort");

    [[nodiscard]] RecordListModelBase *tagsModel() { return &m_tags; }
    [[nodiscard]] const QList<TagModel> &tags() const { return m_tags.items(); }
    [[nodiscard]] bool hasDefault() const { return m_hasDefault; }
    [[nodiscard]] QString keyword() const { return m_keyword; }
    [[nodiscard]] virtual bool isTabletLayout() const = 0;
    [[nodiscard]] virtual bool canSort() const = 0;

    /// The registered detail controller, or none.
    [[nodiscard]] virtual TagDetailCtrl *tagDetailCtl() const = 0;

    /// Loads the kinds matching `keyword`; a success replaces the list and `hasDefault`, anything
    /// else changes nothing. An answer that a newer load overtook is dropped.
    virtual QCoro::Task<> getAllTag() = 0;
    /// Opens the kind `id` (0: a new one), behind "1002".
    virtual QCoro::Task<> goToDetailPage(qint64 id) = 0;
    /// The ordering sheet, behind "1005"; the list reloads when it closes.
    virtual QCoro::Task<> goToSortPage() = 0;
    /// The action sheet "Cập nhật thẻ"; what it closes with runs then.
    virtual QCoro::Task<> openActionSheet() = 0;

    // What the page calls.
    /// The search field's (debounced) text or its clear button: the search flag follows whether
    /// the text is empty, and the list loads again with it.
    Q_INVOKABLE void functionSearch(const QString &text);
    Q_INVOKABLE void onRefresh() { refresh(); }
    Q_INVOKABLE void manageCard() { openActionSheet(); }
    /// A tap on the row `row`.
    Q_INVOKABLE void openRow(int row);
    Q_INVOKABLE void openDetail(qint64 id) { goToDetailPage(id); }

    /// `getAllTag`, then the refresh indicator ends.
    virtual QCoro::Task<> refresh() = 0;

Q_SIGNALS:
    void hasDefaultChanged();
    void keywordChanged();
    void displayChanged();

protected:
    void setHasDefault(bool on);
    void setKeyword(const QString &text);

    RecordListModel<TagModel> m_tags;

private:
    bool m_hasDefault = false;
    QString m_keyword;
};

} // namespace qorv::tag
