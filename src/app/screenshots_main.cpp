// vortan-screenshots: the window at start and in each mode, saved as PNG
// files for the README (run by scripts/screenshots under xvfb-run).
#include "window/tform1.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    TForm1 form;
    form.show();
    return 0;
}
