// The sphere's handlers (Parts 4.1 and 4.2).

#include "window/tform1.h"

void TForm1::Button5Click() {}

void TForm1::TrackBar2Change() {}

void TForm1::TrackBar3Change() {}

void TForm1::TrackBar4Change() {}

void TForm1::sphereProbe() {}
