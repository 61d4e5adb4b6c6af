#pragma once
// A drawing surface of the form (plotArea, pressureArea): a fixed 800 x 600 widget
// that owns a canvas and shows its picture. Flows draw into canvas() and call
// update() on the box.

#include "surface/canvas.h"

#include <QWidget>

class PlotView : public QWidget {
    Q_OBJECT

public:
    explicit PlotView(QWidget* parent = nullptr);

    vortan::Canvas& canvas() { return canvas_; }
    const vortan::Canvas& canvas() const { return canvas_; }

signals:
    // A left-button press and release on the box (the click carries no position).
    void clicked();
    // The mouse position in the picture's pixels, with or without a button held.
    void mouseMoved(int X, int Y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    vortan::Canvas canvas_;
    bool pressed_ = false;
};
