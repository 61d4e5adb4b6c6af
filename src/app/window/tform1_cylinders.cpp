// The cylinders' handlers: the fixed and the moving deforming cylinder, the
// pause button they share, the pressure on the paused moving body and the
// velocity probe in the fixed-cylinder mode. The physics and the pixels are
// the core's; this file reads the controls and shows the results.

#include "window/tform1.h"

#include "cylinders/moving_pressure.h"
#include "ellipse/probe.h"
#include "surface/numbers.h"
#include "window/picturebox.h"
#include "window/spinedit.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// The timer follows the animation's own on/off state.
void follow(QTimer* timer, bool running)
{
    if (!running)
        timer->stop();
    else if (!timer->isActive())
        timer->start();
}

} // namespace

void TForm1::Button2Click()
{
    fixedCylinder_.start(SpinEdit6->value());
    follow(Timer1, fixedCylinder_.running());
    Button6->show();
}

void TForm1::Button3Click()
{
    movingCylinder_.start(SpinEdit6->value());
    follow(Timer2, movingCylinder_.running());
    Button6->show();
    Button7->hide();
}

// Which animation the press is for is told by which start button is shown.
void TForm1::Button6Click()
{
    if (!Button2->isHidden()) {
        fixedCylinder_.toggle();
        follow(Timer1, fixedCylinder_.running());
    }
    if (!Button3->isHidden()) {
        movingCylinder_.toggle();
        follow(Timer2, movingCylinder_.running());
        Button7->setVisible(Button7->isHidden());
    }
}

void TForm1::Button7Click()
{
    if (!movingCylinder_.hasFrame())
        return;
    vortan::drawMovingPressure(Image1->canvas(), movingCylinder_.frame());
    Image1->update();
}

void TForm1::Timer1Timer()
{
    const vortan::Tick<vortan::FixedFrame> t = fixedCylinder_.tick();
    follow(Timer1, fixedCylinder_.running());
    if (t.draw) {
        vortan::drawFixedFrame(Image1->canvas(), t.frame, cylinderSegments_);
        Image1->update();
    }
    Button2->setEnabled(true);
    SpinEdit6->setEnabled(true);
}

void TForm1::Timer2Timer()
{
    const vortan::Tick<vortan::MovingFrame> t = movingCylinder_.tick();
    follow(Timer2, movingCylinder_.running());
    if (t.draw) {
        vortan::drawMovingFrame(Image1->canvas(), t.frame, cylinderSegments_);
        Image1->update();
    }
}

void TForm1::resetCylinderState()
{
    fixedCylinder_ = vortan::FixedCylinder();
    movingCylinder_ = vortan::MovingCylinder();
}

// The velocity of the flow that the frame on the screen draws: its body has
// the horizontal semi-axis b and the vertical one a, in a stream of 5 along +x.
void TForm1::fixedCylinderProbe()
{
    if (!fixedCylinder_.hasFrame())
        return;
    const vortan::FixedFrame& f = fixedCylinder_.lastFrame();
    probePotentialFlow({f.b, f.a, 0, 5});
}
