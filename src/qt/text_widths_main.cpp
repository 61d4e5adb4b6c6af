// Writes surface/text_widths.inc, the browser's text widths, from Qt's
// metrics of the canvas face:
//   build/src/qt/vortan-text-widths > src/core/surface/text_widths.inc
// The desktop's tests hold the file to Qt's metrics (tests/qt/platform_test.cpp).
#include "qt/text_widths.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    std::fputs(vortan::textWidthsSource().c_str(), stdout);
    return 0;
}
