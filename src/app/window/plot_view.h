#pragma once
// A picture of the window (the plot area, the pressure area): owns the
// classic 800 x 600 canvas that the flows draw into and shows it at whatever
// size the window gives it, keeping 800:600 (the margins take the window's
// colour). A click or a hover is mapped back to the classic picture, so it
// means the same at every size.
//
// The flows describe what the view shows in its picture; the view paints
// that description into the canvas with the classic rules and, when it is
// not exactly 800 x 600 device pixels, shows the smooth picture instead:
// drawn again only when the picture or the size changes, never traced again.

#include "surface/canvas.h"
#include "surface/picture.h"

#include <QImage>

#include <QPointF>
#include <QRectF>
#include <QWidget>

class PlotView : public QWidget {
    Q_OBJECT

public:
    explicit PlotView(QWidget* parent = nullptr);

    vortan::Canvas& canvas() { return canvas_; }
    const vortan::Canvas& canvas() const { return canvas_; }
    vortan::Picture& picture() { return picture_; }
    const vortan::Picture& picture() const { return picture_; }

    // After the picture was described anew: paints it into the canvas and
    // shows it.
    void pictureChanged();
    // After items were added to the picture and painted into the canvas (a probe's arrow).
    void pictureExtended();
    // Everything white, as at the start and at a mode's choice.
    void clearPicture();

    // Drawn over the picture and never into it (the moving particles): a
    // saved or copied picture has none of it, and the picture under it is
    // not drawn again for each frame.
    vortan::Picture& overlay() { return overlay_; }
    const vortan::Picture& overlay() const { return overlay_; }
    // After the overlay was described anew (or cleared): repaints only the
    // tiles its dots covered or cover now.
    void overlayChanged();

    // Where the picture lies in the view: 800:600, centred, as large as fits.
    QRectF pictureRect() const;
    // True when the classic image is shown pixel for pixel (at the normal line width only).
    bool showsClassicImage() const;
    // The smooth picture's pens this many times as wide (one of LineWidths).
    void setLineWidth(double width);
    double lineWidth() const { return lineWidth_; }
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
    // Paints what `region` needs of the picture at `target` and the margins round it.
    void paintScaled(QPainter& painter, const QRectF& target, const QRegion& region);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The smooth picture at the target's device pixels, drawn when missing.
    const QImage* smoothImage(const QRectF& target);
    // The frame: the picture shown with the overlay over it, whole.
    void buildFrame(bool classic);
    QPoint frameOrigin() const;
    // The overlay's tiles: which ones its dots touch, in view pixels.
    void markOverlayTiles(std::vector<unsigned char>& marks) const;
    // Paints the overlay into the frame after the base came back in `tiles`.
    void paintOverlay();

    vortan::Canvas canvas_;
    vortan::Picture picture_;
    vortan::Picture overlay_;
    QImage smooth_;  // the picture at the view's size, kept between drawings
    bool smoothDrawn_ = false;  // smooth_ shows the picture as it is
    double lineWidth_ = 1;
    // The frame of the overlay: the classic canvas or the smooth image with
    // the overlay painted over; stale when the picture or the size changed.
    vortan::Canvas classicFrame_;
    QImage smoothFrame_;
    bool frameStale_ = true;
    bool frameClassic_ = false;
    QRectF frameTarget_;
    // Tiles of the view (TileSize pixels, row by row) under the overlay's dots.
    std::vector<unsigned char> inkedTiles_;
    int tileColumns_ = 0;
    bool pressed_ = false;
};
