/*
 * Lays items out top to bottom in columns of equal width, starting a new column when the height
 * runs out. Items added after the first addStretch() form a foot that stays together at the bottom
 * of the last column. arrange() does the packing for both uses: given a list it records rectangles
 * for setGeometry(), given null it only counts columns for columnsFor() and minimumSize(). Empty
 * items, such as hidden widgets, take no room.
 */
#include "window/columns_layout.h"

#include <QWidget>

#include <algorithm>

ColumnsLayout::ColumnsLayout(QWidget* parent) : QLayout(parent) {}

ColumnsLayout::~ColumnsLayout()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void ColumnsLayout::addItem(QLayoutItem* item)
{
    items_.append(item);
    invalidate();
}

void ColumnsLayout::addLayout(QLayout* layout)
{
    addChildLayout(layout);
    addItem(layout);
}

void ColumnsLayout::addStretch(int)
{
    // Only the first call counts, and its stretch factor is ignored. foot_ is the index of the
    // first foot item, negative while there is no foot.
    if (foot_ < 0)
        foot_ = int(items_.size());
}

void ColumnsLayout::setColumnWidth(int width)
{
    if (width == columnWidth_)
        return;
    columnWidth_ = std::max(1, width);
    invalidate();
}

QLayoutItem* ColumnsLayout::itemAt(int index) const
{
    return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem* ColumnsLayout::takeAt(int index)
{
    if (index < 0 || index >= items_.size())
        return nullptr;
    // Keeps foot_ on the same item: with foot_ at 3, taking item 1 makes it 2. Taking item 3
    // itself leaves 3, where the next item moves in.
    if (foot_ > index)
        --foot_;
    invalidate();
    return items_.takeAt(index);
}

int ColumnsLayout::columnWidth() const
{
    // As wide as the widest control needs (a list shows its item whole).
    const QMargins m = contentsMargins();
    int widest = 0;
    for (QLayoutItem* item : items_)
        if (!item->isEmpty())
            widest = std::max(widest, item->minimumSize().width());
    return std::max(columnWidth_, widest + m.left() + m.right());
}

int ColumnsLayout::itemHeight(QLayoutItem* item, int inner) const
{
    const int h = item->hasHeightForWidth() ? item->heightForWidth(inner) : item->sizeHint().height();
    return std::max(h, item->minimumSize().height());
}

int ColumnsLayout::arrange(int height, QList<Placed>* placed) const
{
    const QMargins m = contentsMargins();
    const int room = std::max(0, height - m.top() - m.bottom());
    const int width = columnWidth();
    const int inner = std::max(1, width - m.left() - m.right());
    const int gap = std::max(0, spacing());
    int column = 0, y = 0;
    auto put = [&](QLayoutItem* item, int top, int h) {
        if (placed)
            placed->append({item, QRect(column * width + m.left(), m.top() + top, inner, h)});
    };
    const int footStart = foot_ < 0 ? int(items_.size()) : foot_;
    for (int i = 0; i < footStart; ++i) {
        QLayoutItem* item = items_.at(i);
        if (item->isEmpty())
            continue;
        const int h = itemHeight(item, inner);
        // An item taller than the whole column stands alone and overflows.
        if (y > 0 && y + h > room) {
            // y already includes the gap: in a room of 100 with gap 10, items of 40, 40 and 30
            // would start at 0, 50 and 100, so the third opens the next column.
            ++column;
            y = 0;
        }
        put(item, y, h);
        y += h + gap;
    }
    int footHeight = 0;
    QList<std::pair<QLayoutItem*, int>> foot;
    for (int i = footStart; i < items_.size(); ++i) {
        QLayoutItem* item = items_.at(i);
        if (item->isEmpty())
            continue;
        const int h = itemHeight(item, inner);
        footHeight += (foot.isEmpty() ? 0 : gap) + h;
        foot.append({item, h});
    }
    if (!foot.isEmpty()) {
        if (y > 0 && y + footHeight > room) {
            ++column;
            y = 0;
        }
        // Pushed to the bottom unless the column's items reach lower: in a room of 100, a foot of
        // 30 after y = 50 starts at 70. A foot taller than the room starts at 0 and overflows.
        int top = std::max(y, room - footHeight);
        for (const auto& [item, h] : foot) {
            put(item, top, h);
            top += h + gap;
        }
    }
    return column + 1;
}

void ColumnsLayout::setMaxColumns(int columns)
{
    maxColumns_ = std::max(1, columns);
    invalidate();
}

int ColumnsLayout::columnsFor(int height) const
{
    return std::min(maxColumns_, arrange(std::max(height, minimumSize().height()), nullptr));
}

int ColumnsLayout::widthFor(int height) const { return columnsFor(height) * columnWidth(); }

QSize ColumnsLayout::sizeHint() const
{
    // One column as tall as its items.
    const QMargins m = contentsMargins();
    const int width = columnWidth(), inner = std::max(1, width - m.left() - m.right());
    int h = 0, shown = 0;
    for (QLayoutItem* item : items_)
        if (!item->isEmpty()) {
            h += itemHeight(item, inner);
            ++shown;
        }
    return {width, h + std::max(0, shown - 1) * std::max(0, spacing()) + m.top() + m.bottom()};
}

QSize ColumnsLayout::minimumSize() const
{
    // As short as the most columns allowed take: below that, the panel scrolls.
    const QMargins m = contentsMargins();
    const int width = columnWidth(), inner = std::max(1, width - m.left() - m.right());
    int low = 0;
    for (QLayoutItem* item : items_)
        if (!item->isEmpty())
            low = std::max(low, itemHeight(item, inner));
    low += m.top() + m.bottom();
    // Binary search for the least height that needs no more than maxColumns_ columns; it works
    // because more height never needs more columns. It runs between the tallest item and the
    // one-column height. Items of 40, 40 and 30 with gap 10, no margins and two columns: between
    // 40 and 130 it settles on 80, where the last two just share a column.
    int high = std::max(low, sizeHint().height());
    while (low < high) {
        const int mid = (low + high) / 2;
        if (arrange(mid, nullptr) <= maxColumns_)
            high = mid;
        else
            low = mid + 1;
    }
    return {width, low};
}

void ColumnsLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    QList<Placed> placed;
    arrange(rect.height(), &placed);
    // arrange() works from the origin, so the rectangles are shifted to the layout's place.
    for (const Placed& p : placed)
        p.item->setGeometry(p.rect.translated(rect.topLeft()));
}
