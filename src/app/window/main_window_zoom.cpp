// The lecture hall: the zoom, and a panel that shows every control of the
// flow in columns rather than scrolling them out of sight.

#include "window/main_window.h"

#include "window/chart_view.h"
#include "window/columns_layout.h"
#include "window/flow_panel.h"
#include "window/picture_area.h"
#include "window/plot_view.h"
#include "window/zoom.h"

#include "surface/picture.h"

#include <algorithm>
#include <iterator>

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QSettings>
#include <QEvent>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>

namespace {

// A column of the panel at the designed zoom.
constexpr int PanelWidth = 260;

} // namespace

void MainWindow::createZoomActions()
{
    fitTimer_ = new QTimer(this);
    fitTimer_->setSingleShot(true);
    fitTimer_->setInterval(0);
    connect(fitTimer_, &QTimer::timeout, this, &MainWindow::fitPanel);
    zoomInAction = viewMenu->addAction(QString(), zoom, &Zoom::zoomIn);
    // Ctrl+= is Ctrl++ without Shift on most keyboards.
    zoomInAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence::ZoomIn});
    zoomOutAction = viewMenu->addAction(QString(), zoom, &Zoom::zoomOut);
    zoomOutAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Minus), QKeySequence::ZoomOut});
    actualSizeAction = viewMenu->addAction(QString(), zoom, [this] { zoom->setPercent(100); });
    actualSizeAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(zoom, &Zoom::changed, this, &MainWindow::followZoom);

    // Normal, bold, heavy: a preference of this machine, as the zoom.
    lineWidthMenu = viewMenu->addMenu(QString());
    auto* widths = new QActionGroup(this);
    for (double width : vortan::LineWidths) {
        QAction* a = lineWidthMenu->addAction(QString(), this, [this, width] { setLineWidth(width); });
        a->setCheckable(true);
        widths->addAction(a);
        lineWidthActions.push_back(a);
    }
    // A remembered width that is none of them (an edited file) is normal.
    const double remembered = QSettings().value(QStringLiteral("lineWidth"), 1.0).toDouble();
    const bool known = std::find(std::begin(vortan::LineWidths), std::end(vortan::LineWidths), remembered) !=
                       std::end(vortan::LineWidths);
    setLineWidth(known ? remembered : 1.0);
}

void MainWindow::setLineWidth(double width)
{
    QSettings().setValue(QStringLiteral("lineWidth"), width);
    for (std::size_t i = 0; i < lineWidthActions.size(); ++i)
        lineWidthActions[i]->setChecked(vortan::LineWidths[i] == width);
    for (PlotView* view : findChildren<PlotView*>())
        view->setLineWidth(width);
}

double MainWindow::lineWidth() const { return plotView->lineWidth(); }

void MainWindow::followZoom()
{
    zoomInAction->setEnabled(zoom->canZoomIn());
    zoomOutAction->setEnabled(zoom->canZoomOut());
    actualSizeAction->setEnabled(zoom->percent() != 100);
    for (FlowPanel* p : panels_)
        p->columns()->setColumnWidth(zoom->scaled(PanelWidth));
    pictureArea->setZoom(zoom->factor());
    for (QChartView* chart : findChildren<QChartView*>())
        followFont(*chart);
    fitTimer_->start();
    retranslateZoom();
}

void MainWindow::retranslateZoom()
{
    zoomInAction->setText(tr("Zoom in"));
    zoomOutAction->setText(tr("Zoom out"));
    actualSizeAction->setText(tr("Actual size"));
    zoomInAction->setToolTip(tr("Zoom: %1 %").arg(zoom->percent()));
    lineWidthMenu->setTitle(tr("Line width"));
    const QString names[] = {tr("Normal"), tr("Bold"), tr("Heavy")};
    for (std::size_t i = 0; i < lineWidthActions.size(); ++i)
        lineWidthActions[i]->setText(names[i]);
}

// As many columns as the panel's height needs; a scroll bar only where one
// control is taller than the whole height.
void MainWindow::fitPanel()
{
    FlowPanel* panel = currentPanel();
    if (!panel)
        return;
    // Before the window is laid out its height means nothing: one column, as designed.
    const int height = isVisible() ? panelScroll->height() : QWIDGETSIZE_MAX;
    int width = panel->columns()->widthFor(height);
    if (panel->columns()->minimumSize().height() > height)
        width += panelScroll->verticalScrollBar()->sizeHint().width();
    if (width != panelScroll->width())
        panelScroll->setFixedWidth(width);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The panel's height changed, or a control in it was shown or hidden.
    // After the events already waiting (a zoom's fonts reach every widget
    // first): a column counted from a passing height would widen the window
    // for good.
    if ((watched == panelScroll && event->type() == QEvent::Resize) ||
        (watched == currentPanel() && event->type() == QEvent::LayoutRequest))
        fitTimer_->start();
    return QMainWindow::eventFilter(watched, event);
}
