/*
 * Draws the circle plane of a conformal section and links the mouse between it and the section's
 * picture. setState() builds flow_, which stays null for a section with no map. Both hover methods
 * send points through flow_, and without it they only hide the marks. Each hover hides the mark on
 * the mouse's own side and moves the other, so the two do not show together.
 */
#include "window/circle_plane_view.h"

#include "window/cp_chart.h"

#include "airfoil/picture.h"
#include "airfoil/streamlines.h"
#include "flows/models.h"

#include <QEvent>

CirclePlaneView::CirclePlaneView(PlotView* section, QWidget* parent) : PlotView(parent), section_(section)
{
    setObjectName(QStringLiteral("circlePlane"));
    mark = new OutlineMarker(this);
    mark->setObjectName(QStringLiteral("circleMark"));
    // Lives on the section's view, so hiding this view does not hide it; hideEvent() has to.
    sectionMark = new OutlineMarker(section);
    sectionMark->setObjectName(QStringLiteral("sectionMark"));
    connect(section, &PlotView::hovered, this, [this](QPointF plot) {
        if (!isHidden())
            sectionHovered(plot);
    });
    connect(this, &PlotView::hovered, this, &CirclePlaneView::planeHovered);
    retranslate();
}

bool CirclePlaneView::setState(const vortan::flows::FlowState& drawn)
{
    // For the same state with its plane already built, picture and marks stay. Without flow_ the
    // state is worked out again.
    if (flow_ && drawn == state_)
        return true;
    state_ = drawn;
    flow_ = vortan::flows::airfoilFlow(drawn);
    if (flow_ && !flow_->shape().conformal())
        flow_ = nullptr;
    mark->hide();
    sectionMark->hide();
    if (!flow_) {
        clearPicture();
        return false;
    }
    vortan::airfoil::describeCirclePlane(picture(), *flow_, drawn.whole("n"));
    pictureChanged();
    return true;
}

void CirclePlaneView::sectionHovered(QPointF plot)
{
    sectionMark->hide();
    vortan::airfoil::Complex c;
    if (flow_ && vortan::airfoil::pictureToCircle(*flow_, {plot.x(), plot.y()}, c))
        mark->showAt(viewPoint({c.real(), c.imag()}));
    else
        mark->hide();
}

void CirclePlaneView::planeHovered(QPointF plot)
{
    mark->hide();
    vortan::airfoil::Complex z;
    // The image is in the section's plot units, so the section's view must turn it into a
    // position.
    if (flow_ && vortan::airfoil::circleToPicture(*flow_, {plot.x(), plot.y()}, z))
        sectionMark->showAt(section_->viewPoint({z.real(), z.imag()}));
    else
        sectionMark->hide();
}

void CirclePlaneView::hideEvent(QHideEvent* event)
{
    mark->hide();
    sectionMark->hide();
    PlotView::hideEvent(event);
}

void CirclePlaneView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    PlotView::changeEvent(event);
}

void CirclePlaneView::retranslate()
{
    setAccessibleName(tr("Circle plane"));
    setAccessibleDescription(tr("The circle and the flow past it, which the map turns into the section's flow"));
}
