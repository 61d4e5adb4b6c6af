#pragma once
// The circle plane of a conformal wing section, under its picture: the
// circle and the flow past it that the map turns into the section's, in the
// picture's frame. The mouse over either plane marks the point's image in
// the other, so the map is seen at work.

#include "window/plot_view.h"

#include "flows/model.h"

#include <memory>

namespace vortan::airfoil {
class AirfoilFlow;
}
class OutlineMarker;

class CirclePlaneView : public PlotView {
    Q_OBJECT

public:
    // `section`: the section's picture, whose hover this one follows and marks.
    explicit CirclePlaneView(PlotView* section, QWidget* parent = nullptr);

    // The plane of a drawn wing section's state; false, and nothing drawn,
    // for a section with no map.
    bool setState(const vortan::flows::FlowState& drawn);
    bool hasPlane() const { return flow_ != nullptr; }

    // The mouse at a plot point of the section's picture: its image marked here.
    void sectionHovered(QPointF plot);
    // The mouse at a plot point of this plane: its image marked on the section.
    void planeHovered(QPointF plot);
    // The marks: here, and on the section's picture.
    OutlineMarker* mark = nullptr;
    OutlineMarker* sectionMark = nullptr;

protected:
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void retranslate();
    PlotView* section_ = nullptr;
    vortan::flows::FlowState state_;
    std::shared_ptr<const vortan::airfoil::AirfoilFlow> flow_;
};
