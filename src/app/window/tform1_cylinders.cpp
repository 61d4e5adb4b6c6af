// The cylinders' handlers (Parts 3.1 to 3.3).

#include "window/tform1.h"

void TForm1::Button2Click() {}

void TForm1::Button3Click() {}

void TForm1::Button6Click() {}

void TForm1::Button7Click() {}

void TForm1::Timer1Timer() {}

void TForm1::Timer2Timer() {}

void TForm1::resetCylinderState() {}

void TForm1::fixedCylinderProbe() {}
