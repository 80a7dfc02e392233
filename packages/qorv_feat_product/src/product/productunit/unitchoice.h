#pragma once

#include "model/unitresponse.h"

#include <QCoroTask>
#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <QtQmlIntegration>

#include <optional>

namespace qorv {
class UiBus;
}

namespace qorv::product {

class ProductRepository;

/// The unit choice sheet's state, held once by each owner (the product form's main unit and the
/// conversion-unit page): the store's unit catalogue, the search result the sheet lists and the
/// working choice. The owner applies the choice with its own duplicate checks; the sheet's "Xong"
/// and "+" are handed to it by doneRequested and quickAddRequested.
class UnitChoice : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("each unit owner makes its own")
    /// The search result as the sheet's rows: {id, name, selected}.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    /// The working choice: its catalogue id (null: none) and name ("" when none).
    Q_PROPERTY(QVariant chosenId READ chosenIdValue NOTIFY choiceChanged)
    Q_PROPERTY(QString chosenName READ chosenName NOTIFY choiceChanged)
    /// The number of units last loaded (0 until loaded).
    Q_PROPERTY(int count READ count NOTIFY catalogueChanged)
    /// The sheet's search text, kept between openings of the sheet.
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)

public:
    explicit UnitChoice(UiBus &ui, QObject *parent = nullptr);

    [[nodiscard]] const QList<UnitResponse> &catalogue() const { return m_catalogue; }
    [[nodiscard]] const QList<UnitResponse> &results() const { return m_results; }
    [[nodiscard]] QVariantList rows() const;
    [[nodiscard]] int count() const { return m_count; }
    [[nodiscard]] std::optional<qint64> chosenId() const { return m_chosenId; }
    [[nodiscard]] QVariant chosenIdValue() const { return m_chosenId ? QVariant(*m_chosenId) : QVariant(); }
    [[nodiscard]] QString chosenName() const { return m_chosenName; }
    [[nodiscard]] QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);

    /// Loads the catalogue: emptied first on a refresh, the answer appended, the count set. A
    /// failed load leaves it as it was; false then.
    QCoro::Task<bool> load(ProductRepository &repository, bool isRefresh);
    /// The search result becomes the whole catalogue (the search text stays).
    void showAll();
    /// The working choice, set from the owner's current unit when its sheet is built.
    void setChoice(std::optional<qint64> id, const QString &name);

    /// Every catalogue unit whose lower-case name contains the lower-case text or is contained in
    /// it, in catalogue order; an empty text lists all. The text is not trimmed.
    Q_INVOKABLE void searchUnit(const QString &text);
    /// A radio row: null (the chosen row switched off) clears the choice, otherwise the row
    /// `index` of the search result becomes it.
    Q_INVOKABLE void selectUnit(const QVariant &value, int index);
    /// A tap on row `index`: chooses it, or clears the choice when it is the chosen one.
    Q_INVOKABLE void tapRow(int index);
    /// The sheet's "Xong" and "+".
    Q_INVOKABLE void done();
    Q_INVOKABLE void quickAdd();

    /// Shows the choice sheet over this choice, titled "choose a unit"; true when "Xong" closed it.
    QCoro::Task<bool> openSheet();
    /// The sheet's component.
    [[nodiscard]] static QUrl sheetPage();

    /// The sheet this choice is shown in, while it is open (0: none).
    void setSheetId(quint64 id) { m_sheetId = id; }
    [[nodiscard]] quint64 sheetId() const { return m_sheetId; }
    /// Closes the sheet, when one is open, with `result`.
    void closeSheet(const QVariant &result = {});

    /// What a sheet closed by "Xong" returns.
    static inline const QString kDone = QStringLiteral("done");

Q_SIGNALS:
    void rowsChanged();
    void choiceChanged();
    void catalogueChanged();
    void searchTextChanged();
    void doneRequested();
    void quickAddRequested();

private:
    UiBus &m_ui;
    QList<UnitResponse> m_catalogue;
    QList<UnitResponse> m_results;
    int m_count = 0;
    std::optional<qint64> m_chosenId;
    QString m_chosenName;
    QString m_searchText;
    quint64 m_sheetId = 0;
};

} // namespace qorv::product
