/*
 * Shows a canvas at its own fixed size, repainting just the rectangle asked for, and turns the
 * mouse into signals: a left press and release over the box become a click, and a move reports its
 * place in the box's pixels.
 */
#include "window/picturebox.h"

#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    setFixedSize(vortan::Canvas::Width, vortan::Canvas::Height);
    setMouseTracking(true);
    // paintEvent() covers the asked rectangle with opaque pixels, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), canvas_.image(), event->rect());
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    pressed_ = false;
    // As a click of the platform: released over the box it was pressed on.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    emit mouseMoved(p.x(), p.y());
}
