#pragma once
// A picture of the window (the plot area, the pressure area): owns the
// classic 800 x 600 canvas that the flows draw into and shows it at whatever
// size the window gives it, keeping 800:600 (the margins take the window's
// colour). A click or a hover is mapped back to the classic picture, so it
// means the same at every size.
//
// The seam for pictures at any size: when the view is exactly 800 x 600
// device pixels the classic image is copied 1:1; otherwise paintScaled()
// draws the picture into `target`. Its default scales the classic image
// smoothly; a crisp drawing replaces it there and nowhere else.

#include "surface/canvas.h"

#include <QPointF>
#include <QRectF>
#include <QWidget>

class PlotView : public QWidget {
    Q_OBJECT

public:
    explicit PlotView(QWidget* parent = nullptr);

    vortan::Canvas& canvas() { return canvas_; }
    const vortan::Canvas& canvas() const { return canvas_; }

    // Where the picture lies in the view: 800:600, centred, as large as fits.
    QRectF pictureRect() const;
    // True when the classic image is shown pixel for pixel.
    bool showsClassicImage() const;
    // A point of the view as the classic picture's pixel (outside 0..799,
    // 0..599 in the margins) and as plot coordinates.
    QPoint classicPixel(QPointF viewPoint) const;
    QPointF plotPoint(QPointF viewPoint) const;
    // The inverse: where a plot point lies in the view.
    QPointF viewPoint(QPointF plot) const;

    QSize sizeHint() const override;

signals:
    // A left-button press and release on the view, at the classic pixel.
    void clicked(QPoint pixel);
    // The mouse over the view, in plot coordinates.
    void hovered(QPointF plot);

protected:
    virtual void paintScaled(QPainter& painter, const QRectF& target);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    vortan::Canvas canvas_;
    bool pressed_ = false;
};
