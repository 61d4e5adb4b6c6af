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

void TForm1::N2Click()
{
    clearForMode(Image1);
    N2->setChecked(true);
    N3->setChecked(false);
    N4->setChecked(false);
    N5->setChecked(false);
    GroupBox1->show();
    Button1->show();
    Button2->hide();
    Button3->hide();
    Button5->hide();
    Button4->show();
    Button6->hide();
    Button7->hide();
    TrackBar2->hide();
    TrackBar3->hide();
    TrackBar4->hide();
    Image6->hide();
    Image7->hide();
    Image5->hide();
    Image12->hide();
    Image13->hide();
    Image14->hide();
    Label12->hide();
    Label13->hide();
    Label14->hide();
    Label4->hide();
    Label7->show();
    Label8->show();
    Label9->show();
    SpinEdit1->setEnabled(true);
    SpinEdit2->setEnabled(true);
    SpinEdit5->setEnabled(true);
    SpinEdit6->setEnabled(false);
}

void TForm1::N3Click()
{
    // First of all: a change of position runs TrackBar5Change at once.
    TrackBar5->setValue(0);
    clearForMode(Image1);
    N2->setChecked(false);
    N3->setChecked(true);
    N4->setChecked(false);
    N5->setChecked(false);
    GroupBox1->hide();
    Image1->show();
    Image4->hide();
    Image3->hide();
    Label11->hide();
    TrackBar1->hide();
    Button1->hide();
    Button2->show();
    Button3->hide();
    Button5->hide();
    Button4->hide();
    Button6->hide();
    Button7->hide();
    TrackBar2->hide();
    TrackBar3->hide();
    TrackBar4->hide();
    Image6->hide();
    Image7->hide();
    Image5->hide();
    Image12->hide();
    Image13->hide();
    Image14->hide();
    Label12->hide();
    Label13->hide();
    Label14->hide();
    Label4->hide();
    Label7->hide();
    Label8->hide();
    Label9->hide();
    SpinEdit1->setEnabled(false);
    SpinEdit2->setEnabled(false);
    SpinEdit5->setEnabled(false);
    SpinEdit6->setEnabled(true);
    SpinEdit6->setMaximum(200);
}

void TForm1::N4Click()
{
    clearForMode(Image1);
    N2->setChecked(false);
    N3->setChecked(false);
    N4->setChecked(true);
    N5->setChecked(false);
    GroupBox1->hide();
    // Right after hiding the group: a change runs TrackBar5Change at once.
    TrackBar5->setValue(18);
    Image1->show();
    Image4->hide();
    Image3->hide();
    Label11->hide();
    TrackBar1->hide();
    Button1->hide();
    Button2->hide();
    Button3->show();
    Button5->hide();
    Button4->hide();
    Button6->hide();
    // Button7 is left alone: the pause button shows and hides it in this mode.
    TrackBar2->hide();
    TrackBar3->hide();
    TrackBar4->hide();
    Image6->hide();
    Image7->hide();
    Image5->hide();
    Image12->hide();
    Image13->hide();
    Image14->hide();
    Label12->hide();
    Label13->hide();
    Label14->hide();
    Label4->hide();
    Label7->hide();
    Label8->hide();
    Label9->hide();
    SpinEdit1->setEnabled(false);
    SpinEdit2->setEnabled(false);
    SpinEdit5->setEnabled(false);
    SpinEdit6->setEnabled(true);
    SpinEdit6->setMaximum(150);
}

void TForm1::N5Click()
{
    clearForMode(Image1);
    N2->setChecked(false);
    N3->setChecked(false);
    N4->setChecked(false);
    N5->setChecked(true);
    GroupBox1->hide();
    Image1->show();
    Image4->hide();
    Image3->hide();
    Label11->hide();
    TrackBar1->hide();
    Button1->hide();
    Button2->hide();
    Button3->hide();
    Button5->show();
    Button4->hide();
    Button6->hide();
    Button7->hide();
    TrackBar2->show();
    TrackBar3->show();
    TrackBar4->show();
    Image6->show();
    Image7->show();
    Image5->show();
    Image12->show();
    Image13->show();
    Image14->show();
    Label12->show();
    Label13->show();
    Label14->show();
    Label4->show();
    Label7->hide();
    Label8->hide();
    Label9->hide();
    SpinEdit1->setEnabled(false);
    SpinEdit2->setEnabled(false);
    SpinEdit5->setEnabled(false);
    SpinEdit6->setEnabled(true);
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
