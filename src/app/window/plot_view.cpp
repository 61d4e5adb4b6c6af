#include "window/plot_view.h"

#include <QMouseEvent>
#include <QPainter>

PlotView::PlotView(QWidget* parent) : QWidget(parent)
{
    setFixedSize(vortan::Canvas::Width, vortan::Canvas::Height);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PlotView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), canvas_.image(), event->rect());
}

void PlotView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
}

void PlotView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    pressed_ = false;
    // As a click of the platform: released over the box it was pressed on.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

void PlotView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    emit mouseMoved(p.x(), p.y());
}
