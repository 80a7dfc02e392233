/*
 * Holds the loading steps that product lists can share, with the screen's controller, rows and
 * repository passed in by the caller. The page reader turns an answer into rows, allGroups()
 * fetches the groups for a filter, and openUnits() leads from a row to its units. Refusals are
 * logged here and shown through the owner when the answer has a message.
 */
#include "productlistload.h"

#include "productlog.h"
#include "productunit/selectunitsheet.h"

#include "session/appinfor/appinfor.h"
#include "session/model/lastcompany.h"

#include <QPointer>

namespace qorv::product {

PagedLoad<ProductListLoad::Page>::Reader ProductListLoad::pageReader(BaseGetxController &owner,
    RecordListModel<ProductListModel> &rows, std::function<bool(const ProductItemResponseList &)> hidden)
{
    // The owner and the rows are held by reference, so both must outlive the reader; the hidden
    // test is moved in and belongs to it.
    return [&owner, &rows, hidden = std::move(hidden)](const Page &answer, bool append) {
        if (!answer.status) {
            qCWarning(lcProduct) << "the back-end refused a page of products";
            if (!answer.message.isEmpty())
                owner.showSnackBar(answer.message.first().message, 2000, false);
            return answer.data.size();
        }
        QList<ProductListModel> shown;
        for (const ProductItemResponseList &p : answer.data) {
            if (!hidden(p))
                shown.append(p.mapToProductListModel());
        }
        if (append)
            rows.append(shown);
        else
            rows.setItems(std::move(shown));
        // Counts what the back-end sent, not what is shown: of 10 products with one hidden, 9 rows
        // are added and 10 is returned, so hiding a row does not make the page look short.
        return answer.data.size();
    };
}

QCoro::Task<std::optional<QList<ProductGroupResponse>>> ProductListLoad::allGroups(
    BaseGetxController &owner, ProductGroupRepository &repository, bool refusalIsFailure)
{
    const QPointer<QObject> alive(&owner);
    const auto answer = co_await repository.getListAllProductGroup();
    // The owner may be gone after the wait, and the snack bar below needs it.
    if (!alive || !answer)
        co_return std::nullopt;
    if (!answer->status) {
        qCWarning(lcProduct) << "the back-end refused the groups of a product filter";
        if (!answer->message.isEmpty())
            owner.showSnackBar(
                answer->message.first().message, 2000, refusalIsFailure ? std::optional<bool>(false) : std::nullopt);
        // A refusal gives no value, so the caller can tell it from a store that has no groups,
        // which gives an empty list.
        co_return std::nullopt;
    }
    co_return answer->data;
}

bool ProductListLoad::isGasBusiness(const AppInfor &session)
{
    constexpr int kGasBusiness = 4;
    const auto company = session.lastCompany();
    // Without a last company the answer is false.
    return company && company->businessType == kGasBusiness;
}

void ProductListLoad::openUnits(const RecordListModel<ProductListModel> &rows, int row, UiBus &ui)
{
    if (row < 0 || row >= rows.count())
        return;
    const QList<ConversionUnit> &units = rows.items().at(row).conversionUnits;
    if (units.size() > 1)
        SelectUnitSheet::show(units, ui);
}

} // namespace qorv::product
