#pragma once
// A panel's controls top to bottom in columns of one width, a new column
// begun where the height runs out, so that a short window (a projector, a
// large zoom) shows every control side by side instead of scrolling them
// away. What follows addStretch() stands at the foot of the last column.

#include <QLayout>
#include <QList>

class ColumnsLayout : public QLayout {
public:
    explicit ColumnsLayout(QWidget* parent = nullptr);
    ~ColumnsLayout() override;

    void addLayout(QLayout* layout);
    // The items after it stand at the foot of the last column.
    void addStretch(int = 0);
    // The designed width of a column; a control that needs more widens them all.
    void setColumnWidth(int width);
    int columnWidth() const;
    // Beyond this many columns the panel is taller than its room, and scrolls.
    void setMaxColumns(int columns);
    // How many columns the items need in a height (margins included).
    int columnsFor(int height) const;
    // The width those columns take.
    int widthFor(int height) const;

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override { return int(items_.size()); }
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;
    Qt::Orientations expandingDirections() const override { return {}; }

private:
    struct Placed {
        QLayoutItem* item;
        QRect rect;
    };
    // Where each shown item goes in a height; the number of columns used.
    int arrange(int height, QList<Placed>* placed) const;
    // Its height in a column `inner` wide (a wrapped text grows with less).
    int itemHeight(QLayoutItem* item, int inner) const;

    QList<QLayoutItem*> items_;
    int foot_ = -1;  // the first item of the foot, -1 for none
    int columnWidth_ = 260;
    int maxColumns_ = 3;
};
