#pragma once
// The lecture hall's zoom: every text and control of the window grows
// together, in steps, from the application's font. A preference of this
// machine, remembered between runs; never part of a scenario.

#include <QFont>
#include <QObject>

#include <vector>

class Zoom : public QObject {
    Q_OBJECT

public:
    explicit Zoom(QObject* parent = nullptr);

    static const std::vector<int>& steps();  // per cent
    int percent() const { return percent_; }
    double factor() const { return percent_ / 100.0; }
    // A size at the designed zoom, at this one.
    int scaled(int designed) const { return int(designed * factor() + 0.5); }

    bool canZoomIn() const;
    bool canZoomOut() const;
    void zoomIn();
    void zoomOut();
    // A step, remembered; another value takes the nearest step.
    void setPercent(int percent);

signals:
    void changed();

private:
    void apply();
    int percent_ = 100;
};
