#pragma once
// A picture of the theory strip or a symbol picture: an SVG from
// the resources rendered into a bitmap of its designed picture size, fitted by
// its viewBox with the aspect ratio kept, white drawn transparent. A formula
// is drawn unscaled from the component's top left and cut off at its edges;
// a symbol is stretched to the component. A missing file shows nothing.

#include <QImage>
#include <QString>
#include <QWidget>

class SvgPicture : public QWidget {
    Q_OBJECT

public:
    enum class Mode { Clip, Stretch };

    SvgPicture(const QString& resource, QSize pictureSize, Mode mode, QWidget* parent = nullptr);

    // The rendered bitmap (null when the resource is missing).
    const QImage& picture() const { return picture_; }
    QString resource() const { return resource_; }
    Mode mode() const { return mode_; }

    // A formula drawn afresh at `scale` times its picture size (and at the
    // screen's pixel ratio), so it stays crisp as the strip grows.
    void setScale(double scale);

    static QImage render(const QString& resource, QSize pictureSize);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString resource_;
    Mode mode_;
    QSize pictureSize_;
    double scale_ = 1.0;
    QImage picture_;
    void renderAtScale();
};
