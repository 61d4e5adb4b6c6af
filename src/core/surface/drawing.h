#pragma once
// The steps that every drawing shares: the clear, the axes, the footer, the
// probes' velocity arrow. Each describes itself in a Picture; the Canvas
// forms paint that description at once with the classic rules.

#include "surface/canvas.h"
#include "surface/picture.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace vortan {

// Fills the surface white with one rectangle larger than the picture, in the
// pen that the picture has now (its outline falls outside the picture).
void clearSurface(Picture& picture, int X1, int Y1, int X2, int Y2);
inline void clearPlot(Picture& picture) { clearSurface(picture, -10, -10, 810, 610); }
void clearSurface(Canvas& canvas, int X1, int Y1, int X2, int Y2);
inline void clearPlot(Canvas& canvas) { clearSurface(canvas, -10, -10, 810, 610); }

// Black pen of width 1; the two axes of the plot coordinates across the surface.
void drawAxes(Picture& picture);
void drawAxes(Canvas& canvas);

// A footer's text with the left of its box at column x.
struct FooterText {
    int x;
    std::string text;  // UTF-8
};
// The parameter footer: white box (0, 570)-(boxWidth, 600) in a black pen of
// width 1, then the texts with their top at y = 573. A text that would run
// into the one before it starts after it, with the footer's usual gap, and
// the box grows to hold the texts. Leaves the pen black, width 1.
void drawFooter(Picture& picture, int boxWidth, std::initializer_list<FooterText> texts);
// Where drawFooter puts the texts, and how wide it makes the box.
std::vector<FooterText> footerLayout(std::initializer_list<FooterText> texts, int& boxWidth);
void drawFooter(Canvas& canvas, int boxWidth, std::initializer_list<FooterText> texts);
// "Parameters : " (translated) at x = 10, the first text of every parameter footer.
std::string footerTitle();
// "Γ = −1636" (rounded, with a true minus sign), and " (Kutta)" (translated)
// when the Kutta condition set it: what a footer adds where Γ is not zero.
std::string circulationFooterText(double gamma, bool kutta);

// The probes' velocity arrow at pixel (X, Y): green pen of width 2; the
// horizontal projection, the vertical projection, the vector and two head
// strokes of 12 pixels at +-18 degrees about atan2(vy, vx). Each pixel offset
// is truncated toward zero on its own.
void drawVelocityArrow(Picture& picture, int X, int Y, double vx, double vy, double pixelsPerUnit);
void drawVelocityArrow(Canvas& canvas, int X, int Y, double vx, double vy, double pixelsPerUnit);

} // namespace vortan
