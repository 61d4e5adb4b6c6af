// The ellipse flow's handlers (Parts 2.1 to 2.4).

#include "window/tform1.h"

#include <QLabel>
#include <QSlider>

void TForm1::Button1Click() {}

void TForm1::Button4Click() {}

void TForm1::Image4Click() {}

void TForm1::TrackBar1Change() {}

// Part 2.1: the angle of attack in degrees, A = 5 x position ("А" is Cyrillic).
void TForm1::TrackBar5Change()
{
    Label3->setText(QStringLiteral("А = ") + QString::number(TrackBar5->value() * 5));
}

void TForm1::ellipseProbe() {}
