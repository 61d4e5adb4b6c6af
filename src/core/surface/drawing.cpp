#include "surface/drawing.h"

namespace vortan {

void clearSurface(Canvas& canvas, int X1, int Y1, int X2, int Y2)
{
    canvas.rectangle(X1, Y1, X2, Y2);
}

void drawAxes(Canvas& canvas)
{
    canvas.setPenColor(clBlack);
    canvas.setPenWidth(1);
    canvas.moveTo(400, 0);
    canvas.lineTo(400, 600);
    canvas.moveTo(0, 300);
    canvas.lineTo(800, 300);
}

void drawFooter(Canvas& canvas, int boxWidth, std::initializer_list<FooterText> texts)
{
    canvas.setPenColor(clBlack);
    canvas.setPenWidth(1);
    canvas.rectangle(0, 570, boxWidth, 600);
    for (const FooterText& t : texts)
        canvas.textOut(t.x, 573, t.text);
}

QString footerTitle() { return QStringLiteral("Параметры : "); }

} // namespace vortan
