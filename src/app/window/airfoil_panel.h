#pragma once
// A wing section: its shape (Joukowski, Kármán–Trefftz, NACA digits, or a
// coordinates file opened here), its numbers, the angle of attack in tenths
// of a degree, the method and the panels; chord, Γ, c_y and c_m of the
// picture on screen; the probe's numbers; the particles.

#include "window/flow_panel.h"

#include <QFileDialog>
#include <QPointer>

#include <functional>

class AirfoilPanel : public FlowPanel {
    Q_OBJECT

public:
    explicit AirfoilPanel(QWidget* parent = nullptr);

    void showDrawn(const vortan::flows::FlowState& drawn) override;
    QString hint() const override;
    QString describe(const vortan::flows::FlowState& drawn, vortan::flows::PictureKind kind) const override;
    void showProbe(double vx, double vy) override;
    bool slowToDraw() const override { return state_.text("method") == "panel"; }
    void retranslate() override;

    // A coordinates file read as the section; false (and the reason) when it
    // cannot be read or names no section: the panel keeps its last shape.
    bool openCoordinates(const QString& fileName, QString* why);
    // When set, Open… asks this for the file name instead of the dialog.
    std::function<QString()> chooseFileName;

    QPushButton* openButton = nullptr;
    QPushButton* chartButton = nullptr;  // checkable: Cp along the section under the picture
    QPushButton* liftButton = nullptr;   // checkable: the lift curve
    QPushButton* circleButton = nullptr; // checkable: the circle plane (conformal sections only)
    QLabel* fileLabel = nullptr;
    QLabel* numbers = nullptr;  // chord, Γ, c_y, c_m
    ProbeLabels* probe = nullptr;

signals:
    // A file that could not be taken, with the reason (the window shows it in a box).
    void fileRefused(const QString& message);

protected:
    void edited(const std::string& key) override;

private:
    void openFile();
    // Only the shape's own numbers are shown; the exact method only for conformal shapes.
    void followShape();
    vortan::flows::FlowState drawn_;
    QString fileName_;
    QPointer<QFileDialog> dialog_;
};
