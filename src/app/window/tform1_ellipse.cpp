// The ellipse flow's handlers: the streamline plot, the velocity probe and the
// surface pressure. The drawings themselves live in the core.

#include "window/tform1.h"

#include "ellipse/pressure.h"
#include "ellipse/probe.h"
#include "surface/numbers.h"
#include "window/picturebox.h"
#include "window/spinedit.h"
#include "window/svgpicture.h"

#include <QAction>
#include <QLabel>
#include <QSlider>

#include <cstdlib>

// A click on a picture does not take the focus, so a typed value may not
// have been brought into range yet; do it here as the focus change would.
int TForm1::ellipseA() const { return SpinEdit1->checkValue(std::abs(SpinEdit1->value())); }
int TForm1::ellipseB() const { return SpinEdit2->checkValue(std::abs(SpinEdit2->value())); }

void TForm1::Button1Click()
{
    vortan::EllipsePlotInput in;
    in.a = ellipseA();
    in.b = ellipseB();
    in.n = SpinEdit5->checkValue(std::abs(SpinEdit5->value()));
    in.angle = 5 * TrackBar5->value();
    ellipsePlotter_.draw(Image1->canvas(), in);
    Image1->update();
}

// Swaps the plot area and the pressure area; the P-inf slider goes with the latter.
void TForm1::Button4Click()
{
    Image1->setVisible(Image1->isHidden());
    Image4->setVisible(Image4->isHidden());
    const bool pressure = !Image4->isHidden();
    Image3->setVisible(pressure);
    Label11->setVisible(pressure);
    TrackBar1->setVisible(pressure);
}

// The whole picture at once from the inputs read here, so one picture shows one ellipse.
void TForm1::Image4Click()
{
    if (!vortan::pressureAngleSupported(TrackBar5->value())) {
        showMessage(vortan::pressureAngleMessage());
        return;
    }
    TrackBar1->setEnabled(false);
    vortan::EllipsePressureInput in;
    in.a = ellipseA();
    in.b = ellipseB();
    in.angle = 5 * TrackBar5->value();
    in.pInf = TrackBar1->value();
    vortan::drawEllipsePressure(Image4->canvas(), in);
    TrackBar1->setEnabled(true);
    Image4->update();
}

void TForm1::TrackBar1Change()
{
    Label11->setText(QStringLiteral("= ") + QString::number(TrackBar1->value()));
}

// The angle of attack in degrees, A = 5 x position ("А" is Cyrillic).
void TForm1::TrackBar5Change()
{
    Label3->setText(QStringLiteral("А = ") + QString::number(TrackBar5->value() * 5));
}

// The probe is right at every angle: the click is turned into ellipse axes.
void TForm1::ellipseProbe()
{
    if (N3->isChecked()) {
        fixedCylinderProbe();
        return;
    }
    probePotentialFlow({ellipseA(), ellipseB(), vortan::attackRadians(5 * TrackBar5->value()), 5});
}

void TForm1::probePotentialFlow(const vortan::EllipseField& field)
{
    double vx, vy;
    if (!vortan::ellipseProbe(Image1->canvas(), MouseX, MouseY, field, vx, vy))
        return;
    Label7->setText(QStringLiteral("Vx = ") + vortan::formatGeneral(vx));
    Label8->setText(QStringLiteral("Vy = ") + vortan::formatGeneral(vy));
    Image1->update();
}
