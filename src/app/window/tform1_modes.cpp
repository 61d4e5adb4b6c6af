// The four mode commands and the theory strip.

#include "window/tform1.h"

#include "window/picturebox.h"
#include "window/spinedit.h"
#include "window/svgpicture.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace {

// The clear of a mode choice: one rectangle with the canvas's pen and brush.
void clearForMode(PictureBox* box)
{
    box->canvas().rectangle(-1, -1, 1000, 1000);
    box->update();
}

} // namespace

void TForm1::tickMode(QAction* item)
{
    for (QAction* mode : {N2, N3, N4, N5})
        mode->setChecked(mode == item);
}

void TForm1::showDrawButton(QPushButton* button)
{
    for (QPushButton* draw : {Button1, Button2, Button3, Button5})
        draw->setVisible(draw == button);
}

// The plot area in front; the pressure area and its slider away.
void TForm1::showPlotArea()
{
    Image1->show();
    Image4->hide();
    Image3->hide();
    Label11->hide();
    TrackBar1->hide();
}

void TForm1::showSphereControls(bool shown)
{
    for (QWidget* w : std::initializer_list<QWidget*>{TrackBar2, TrackBar3, TrackBar4, Image6, Image7, Image5, Image12,
                                                     Image13, Image14, Label12, Label13, Label14, Label4})
        w->setVisible(shown);
}

void TForm1::showVelocityLabels(bool shown)
{
    for (QLabel* label : {Label7, Label8, Label9})
        label->setVisible(shown);
}

// a, b and n belong to the ellipse; R to the other three modes.
void TForm1::enableEllipseInputs(bool enabled)
{
    for (SpinEdit* spin : {SpinEdit1, SpinEdit2, SpinEdit5})
        spin->setEnabled(enabled);
    SpinEdit6->setEnabled(!enabled);
}

// The ellipse mode leaves the areas and the pressure slider as they are: the
// pressure area may be in front.
void TForm1::N2Click()
{
    clearForMode(Image1);
    tickMode(N2);
    GroupBox1->show();
    showDrawButton(Button1);
    Button4->show();
    Button6->hide();
    Button7->hide();
    showSphereControls(false);
    showVelocityLabels(true);
    enableEllipseInputs(true);
}

void TForm1::N3Click()
{
    // First of all: a change of position runs TrackBar5Change at once.
    TrackBar5->setValue(0);
    clearForMode(Image1);
    tickMode(N3);
    GroupBox1->hide();
    showPlotArea();
    showDrawButton(Button2);
    Button4->hide();
    Button6->hide();
    Button7->hide();
    showSphereControls(false);
    showVelocityLabels(false);
    enableEllipseInputs(false);
    SpinEdit6->setMaximum(200);
}

void TForm1::N4Click()
{
    clearForMode(Image1);
    tickMode(N4);
    GroupBox1->hide();
    // Right after hiding the group: a change runs TrackBar5Change at once.
    TrackBar5->setValue(18);
    showPlotArea();
    showDrawButton(Button3);
    Button4->hide();
    Button6->hide();
    // Button7 is left alone: the pause button shows and hides it in this mode.
    showSphereControls(false);
    showVelocityLabels(false);
    enableEllipseInputs(false);
    SpinEdit6->setMaximum(150);
}

// The bound of R stays as the last cylinder mode left it.
void TForm1::N5Click()
{
    clearForMode(Image1);
    tickMode(N5);
    GroupBox1->hide();
    showPlotArea();
    showDrawButton(Button5);
    Button4->hide();
    Button6->hide();
    Button7->hide();
    showSphereControls(true);
    showVelocityLabels(false);
    enableEllipseInputs(false);
}

// The theory strip follows the ticked item: five tests, each on its own.
void TForm1::Timer3Timer()
{
    if (!N2->isChecked() && !N3->isChecked() && !N4->isChecked() && !N5->isChecked()) {
        Label10->show();
        Image2->hide();
        Image8->hide();
        Image9->hide();
        Image10->hide();
        Image11->hide();
    }
    if (N2->isChecked()) {
        Label10->hide();
        Image2->show();
        Image8->hide();
        Image9->hide();
        Image10->hide();
        Image11->hide();
    }
    if (N3->isChecked()) {
        Label10->hide();
        Image2->hide();
        Image8->hide();
        Image9->hide();
        Image10->show();
        Image11->hide();
    }
    if (N4->isChecked()) {
        Label10->hide();
        Image2->hide();
        Image8->hide();
        Image9->hide();
        Image10->hide();
        Image11->show();
    }
    if (N5->isChecked()) {
        Label10->hide();
        Image2->hide();
        Image8->show();
        Image9->show();
        Image10->hide();
        Image11->hide();
    }
}
