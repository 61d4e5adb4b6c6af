// The sphere's handlers: the Stokes drawing, its three sliders and its probe.

#include "window/tform1.h"

#include "sphere/stokes.h"
#include "window/picturebox.h"
#include "window/spinedit.h"

#include <QLabel>
#include <QSlider>

void TForm1::Button5Click()
{
    vortan::SphereInput in;
    in.radius = SpinEdit6->value();
    in.speed = TrackBar2->value();
    in.fluid = TrackBar3->value();
    in.p0 = TrackBar4->value();
    vortan::drawSphere(Image1->canvas(), in);
    Image1->update();
}

// The sliders only rewrite their labels; the picture follows at the next "Рисовать".
void TForm1::TrackBar2Change() { Label14->setText(vortan::sphereSpeedLabel(TrackBar2->value())); }

void TForm1::TrackBar3Change()
{
    Label12->setText(vortan::sphereViscosityLabel(TrackBar3->value()));
    Label4->setText(vortan::sphereFluidLabel(TrackBar3->value()));
}

void TForm1::TrackBar4Change() { Label13->setText(vortan::spherePressureLabel(TrackBar4->value())); }

// R is read at the click: a new radius counts before the next drawing.
void TForm1::sphereProbe()
{
    if (vortan::sphereProbe(Image1->canvas(), MouseX, MouseY, SpinEdit6->value()))
        Image1->update();
}
