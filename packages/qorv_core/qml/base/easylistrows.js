.pragma library

// The rows of an EasyListView: an optional header, the items (with a divider between each two
// when dividers are asked for, never before the first or after the last) and an optional
// footer. Each row is {kind, index}: kind "header", "footer", "data" (index: the item) or
// "divider" (index: the item above it).

function dataRowCount(itemCount, hasDivider) {
    if (itemCount <= 0)
        return 0
    return hasDivider ? 2 * itemCount - 1 : itemCount
}

function rowCount(itemCount, hasHeader, hasFooter, hasDivider) {
    return (hasHeader ? 1 : 0) + dataRowCount(itemCount, hasDivider) + (hasFooter ? 1 : 0)
}

function rowAt(row, itemCount, hasHeader, hasFooter, hasDivider) {
    const count = rowCount(itemCount, hasHeader, hasFooter, hasDivider)
    if (row < 0 || row >= count)
        return { kind: "none", index: -1 }
    if (hasHeader && row === 0)
        return { kind: "header", index: -1 }
    if (hasFooter && row === count - 1)
        return { kind: "footer", index: -1 }
    const k = row - (hasHeader ? 1 : 0)
    if (!hasDivider)
        return { kind: "data", index: k }
    return k % 2 === 0 ? { kind: "data", index: k / 2 } : { kind: "divider", index: (k - 1) / 2 }
}

function rows(itemCount, hasHeader, hasFooter, hasDivider) {
    const out = []
    const count = rowCount(itemCount, hasHeader, hasFooter, hasDivider)
    for (let r = 0; r < count; ++r)
        out.push(rowAt(r, itemCount, hasHeader, hasFooter, hasDivider))
    return out
}
