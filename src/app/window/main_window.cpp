// The main form: its components, creation, the mouse record, the
// dispatch of the plot area's click and the message box.

#include "window/main_window.h"

#include "window/cp_chart.h"
#include "window/plot_view.h"
#include "window/spinedit.h"
#include "window/svgpicture.h"

#include "common/language.h"
#include "sphere/numbers.h"
#include "sphere/stokes.h"
#include "surface/picture_file.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QMimeData>
#include <QFile>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSlider>
#include <QStatusBar>
#include <QTimer>

#include <cmath>
#include <functional>
#include <malloc.h>

#ifdef VORTAN_HAVE_RESOURCES
// A static library's resources must be asked for by name, outside any namespace.
static void initVortanResources() { Q_INIT_RESOURCE(resources); }
#else
static void initVortanResources() {}
#endif

namespace {

// The window allocates and frees many large blocks (smooth images at every
// size of the window, pictures, particles). glibc raises its threshold for
// giving a block its own pages each time such a block is freed, after which
// large blocks come from the heap and its freed gaps stay resident: the
// window grew by tens of megabytes over thousands of actions. A fixed
// threshold gives every large block back when it is freed.
void keepLargeBlocksApart()
{
    static const bool done = [] {
        mallopt(M_MMAP_THRESHOLD, 256 * 1024);
        return true;
    }();
    (void)done;
}

// The designed client area: the plot (800 x 600) with the panel to its
// right (from x = 808) and the formula strip under it.
constexpr int ClientWidth = 953;
constexpr int ClientHeight = 652;
constexpr int PanelLeft = 808;
constexpr int PanelWidth = ClientWidth - PanelLeft;
// The whole client's height: the particles' controls stand beside the strip.
constexpr int PanelHeight = ClientHeight;
constexpr int PlotWidth = 800;
constexpr int PlotHeight = 600;
// The strip's formulas and texts end before this x at the designed size.
constexpr int StripContentWidth = 640;

// The client area: opens at its designed size, may shrink to what a 640 x 480
// screen leaves, and tells the window when its size changes.
class ClientArea : public QWidget {
public:
    explicit ClientArea(QWidget* parent, std::function<void()> resized)
        : QWidget(parent), resized_(std::move(resized))
    {
        setMinimumSize(640, 410);
    }
    QSize sizeHint() const override { return {ClientWidth, ClientHeight}; }

protected:
    void resizeEvent(QResizeEvent*) override { resized_(); }

private:
    std::function<void()> resized_;
};

// "MS Sans Serif" (and "Arial Unicode MS") are Windows faces. Liberation Sans,
// metric-compatible with Arial, gives the texts about the widths the
// layout was designed for (the default sans, DejaVu Sans, is up to a third wider and
// runs "= 1,8E-5 Н*с/м^2" out of the window); the default sans where it is missing.
QString sansFamily()
{
    static const QString family = QFontDatabase::hasFamily(QStringLiteral("Liberation Sans"))
                                      ? QStringLiteral("Liberation Sans")
                                      : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    return family;
}

QFont sansFont(int pixelHeight, bool bold = false)
{
    QFont f(sansFamily());
    f.setPixelSize(pixelHeight);
    f.setBold(bold);
    return f;
}

// A named face, or what fontconfig offers in its place, at a pixel height.
QFont namedFont(const QString& family, int pixelHeight, bool bold = false, bool italic = false)
{
    QFont f(family);
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelHeight);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QLabel* makeLabel(QWidget* parent, const QString& text, int x, int y, const QFont& font, bool shown)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setTextFormat(Qt::PlainText);
    label->adjustSize();
    label->resize(label->width(), std::max(label->height(), label->fontMetrics().height()));
    label->move(x, y);
    label->setVisible(shown);
    return label;
}

// A label whose caption the program rewrites: as wide as the room to its
// right, so any caption shows in full (labels are transparent, so the extra
// width is not seen).
const char* const RightEdge = "rightEdge";

void widenToEdge(QLabel* label, int rightEdge)
{
    label->setProperty(RightEdge, rightEdge);
    label->resize(std::max(label->width(), rightEdge - label->x()), label->height());
}

QPushButton* makeButton(QWidget* parent, const QString& text, int x, int y, int w, int h, const QFont& font)
{
    auto* button = new QPushButton(text, parent);
    button->setFont(font);
    button->setGeometry(x, y, w, h);
    button->setAutoDefault(false);
    button->hide();
    return button;
}

SpinEdit* makeSpinEdit(QWidget* parent, int x, int y, int lo, int hi, int value, const QFont& font)
{
    auto* spin = new SpinEdit(parent);
    spin->setFont(font);
    spin->setGeometry(x, y, 65, 22);
    spin->setRange(lo, hi);
    spin->setValue(value);
    spin->setEnabled(false);
    return spin;
}

// A slider with a tick at every position; vertical ones have their minimum
// at the top end.
QSlider* makeSlider(QWidget* parent, Qt::Orientation o, int x, int y, int w, int h, int lo, int hi, int pos)
{
    auto* slider = new QSlider(o, parent);
    slider->setGeometry(x, y, w, h);
    slider->setRange(lo, hi);
    slider->setValue(pos);
    slider->setSingleStep(1);
    slider->setPageStep(2);
    slider->setTickInterval(1);
    slider->setTickPosition(o == Qt::Vertical ? QSlider::TicksRight : QSlider::TicksBelow);
    if (o == Qt::Vertical) {
        slider->setInvertedAppearance(true);
        slider->setInvertedControls(true);
    }
    slider->hide();
    return slider;
}

SvgPicture* makeFormula(QWidget* parent, const QString& file, QSize picture, int x, int y, int w, int h)
{
    auto* image = new SvgPicture(QStringLiteral(":/formulas/") + file, picture, SvgPicture::Mode::Clip, parent);
    image->setGeometry(x, y, w, h);
    return image;
}

SvgPicture* makeSymbol(QWidget* parent, const QString& file, QSize picture, int x, int y, int w, int h)
{
    auto* image = new SvgPicture(QStringLiteral(":/symbols/") + file, picture, SvgPicture::Mode::Stretch, parent);
    image->setGeometry(x, y, w, h);
    image->hide();
    return image;
}

const QSize PInf(49, 37), Upsilon(29, 34), Eta(29, 40);

// A new caption for a label that makeLabel made: sized as makeLabel and
// widenToEdge size it.
void setCaption(QLabel* label, const QString& text)
{
    label->setText(text);
    label->adjustSize();
    int width = label->width();
    const QVariant edge = label->property(RightEdge);
    if (edge.isValid())
        width = std::max(width, edge.toInt() - label->x());
    label->resize(width, std::max(label->height(), label->fontMetrics().height()));
}

// What a widget of the strip is at the designed size, so the strip can scale it.
const char* const DesignedGeometry = "designedGeometry";
const char* const DesignedPixelSize = "designedPixelSize";

void rememberDesign(QWidget* w)
{
    w->setProperty(DesignedGeometry, w->geometry());
    if (auto* label = qobject_cast<QLabel*>(w))
        label->setProperty(DesignedPixelSize, label->font().pixelSize());
}

// A new caption for a label of the strip: sized at its designed font, which
// layoutClient then scales.
void setStripCaption(QLabel* label, const QString& text)
{
    QFont f = label->font();
    f.setPixelSize(label->property(DesignedPixelSize).toInt());
    label->setFont(f);
    const QRect designed = label->property(DesignedGeometry).toRect();
    label->move(designed.topLeft());
    setCaption(label, text);
    label->setProperty(DesignedGeometry, label->geometry());
}

} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    initVortanResources();
    keepLargeBlocksApart();

    setWindowTitle(QStringLiteral("Vortan 2"));
    setFont(sansFont(11));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);

    createComponents();
    createActions();
    retranslate();
    setupTabOrder();
    connectEvents();
    statusBar()->setSizeGripEnabled(true);

    initialiseState();
    updateFormulaStrip();
    followPauseButton();
    // Laid out at the designed size before the first show, so the widgets
    // stand where they belong even in a window never shown.
    client_->resize(ClientWidth, ClientHeight);
    layoutClient();
    // The designed size from the start (a window left to size itself opens
    // at two thirds of a small screen).
    resize(sizeHint());
}

// Qt's own teardown hides the widgets and moves the focus, which would run
// handlers (a field's editingFinished, the client's resize) on a window whose
// members are already gone: nothing reaches it from here on.
MainWindow::~MainWindow()
{
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
    delete client_;
}

void MainWindow::createComponents()
{
    client_ = new ClientArea(this, [this] { layoutClient(); });
    auto* client = client_;
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    const QFont bold16 = sansFont(16, true);
    const QFont sans16 = sansFont(16);
    const QFont comic15 = namedFont(QStringLiteral("Comic Sans MS"), 15);

    // The formula strip: its children stand at their designed places, y
    // counted from the strip's top (600 in the designed client area).
    formulaStrip = new QWidget(client);
    formulaStrip->setObjectName(QStringLiteral("formulaStrip"));
    ellipseFormula = makeFormula(formulaStrip, QStringLiteral("ellipse_potential.svg"), {335, 45}, 8, 4, 441, 57);
    // With a circulation: its term in the potential and the Kutta-Joukowski lift.
    circulationFormula =
        makeFormula(formulaStrip, QStringLiteral("ellipse_circulation.svg"), {560, 45}, 8, 4, 641, 57);
    sphereVelocityFormula = makeFormula(formulaStrip, QStringLiteral("sphere_velocity.svg"), {439, 57}, 8, 0, 441, 49);
    fixedCylinderFormula = makeFormula(formulaStrip, QStringLiteral("fixed_pressure.svg"), {255, 45}, 8, 4, 257, 49);
    movingCylinderFormula = makeFormula(formulaStrip, QStringLiteral("moving_pressure.svg"), {256, 61}, 8, 2, 257, 49);
    // Set apart from the velocity, so the two do not read as one product.
    spherePressureFormula = makeFormula(formulaStrip, QStringLiteral("sphere_pressure.svg"), {160, 46}, 472, 8, 161, 49);
    movingAngleNote = makeLabel(formulaStrip, QString(), 280, 17,
                                sansFont(15), false);
    stripHint = makeLabel(formulaStrip, QString(), 8, 12,
                          namedFont(QStringLiteral("Comic Sans MS"), 16), true);
    for (QWidget* w : formulaStrip->findChildren<QWidget*>())
        rememberDesign(w);

    plotArea = new PlotView(client);
    plotArea->setObjectName(QStringLiteral("plotArea"));
    pressureArea = new PlotView(client);
    pressureArea->setObjectName(QStringLiteral("pressureArea"));
    pressureArea->hide();
    cpChart = new CpChart(client);
    cpChart->setObjectName(QStringLiteral("cpChart"));
    cpChart->hide();
    plotMarker = new OutlineMarker(plotArea);
    pressureMarker = new OutlineMarker(pressureArea);

    // The panel, in a scroll area for windows shorter than it.
    panelScroll = new QScrollArea(client);
    panelScroll->setFrameShape(QFrame::NoFrame);
    panelScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    panelScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    panelScroll->setFocusPolicy(Qt::NoFocus);
    panel = new QWidget;
    panel->setObjectName(QStringLiteral("panel"));
    panel->setFixedSize(PanelWidth, PanelHeight);
    panel->setAutoFillBackground(true);
    panelScroll->setWidget(panel);
    panelScroll->viewport()->setAutoFillBackground(false);
    // Panel widgets at their designed client coordinates, less the panel's left.
    auto at = [](int x) { return x - PanelLeft; };

    // Pictures and labels first: the windowed controls lie above them.
    aLabel = makeLabel(panel, QStringLiteral("a  =  "), at(808), 8, bold16, true);
    bLabel = makeLabel(panel, QStringLiteral("b  =  "), at(808), 40, bold16, true);
    nLabel = makeLabel(panel, QStringLiteral("n  =  "), at(808), 72, bold16, true);
    radiusLabel = makeLabel(panel, QStringLiteral("R  =  "), at(808), 104, bold16, true);
    const QFont narrow16 = namedFont(QStringLiteral("Arial Narrow"), 16);
    velocityYLabel = makeLabel(panel, QStringLiteral("Vy  =  0"), at(808), 288, narrow16, false);
    velocityXLabel = makeLabel(panel, QStringLiteral("Vx  =  0"), at(808), 266, narrow16, false);
    ellipsePInfSymbol = makeSymbol(panel, QStringLiteral("p_inf.svg"), PInf, at(840), 536, 33, 25);
    ellipsePInfLabel = makeLabel(panel, QString(), at(880), 538, sans16, false);
    spherePInfSliderSymbol = makeSymbol(panel, QStringLiteral("p_inf.svg"), PInf, at(888), 320, 33, 25);
    speedSliderSymbol = makeSymbol(panel, QStringLiteral("upsilon.svg"), Upsilon, at(808), 320, 25, 25);
    viscositySliderSymbol = makeSymbol(panel, QStringLiteral("eta.svg"), Eta, at(848), 320, 25, 25);
    velocityCaption = makeLabel(panel, QString(), at(808), 248,
                                namedFont(QStringLiteral("Arial Narrow"), 13), false);
    // The designed captions, with the user's decimal separator as the
    // sliders write them ("= 1,8E-5 Н*с/м^2" under Russian settings), so the
    // first move of a slider does not switch separators.
    viscosityLabel = makeLabel(panel, vortan::sphereViscosityLabel(1), at(824), 354, sansFont(15), false);
    viscositySymbol = makeSymbol(panel, QStringLiteral("eta.svg"), Eta, at(808), 352, 17, 25);
    spherePInfSymbol = makeSymbol(panel, QStringLiteral("p_inf.svg"), PInf, at(808), 374, 25, 25);
    spherePInfLabel = makeLabel(panel, vortan::spherePressureLabel(1), at(833), 378, sans16, false);
    speedSymbol = makeSymbol(panel, QStringLiteral("upsilon.svg"), Upsilon, at(808), 398, 17, 25);
    speedLabel = makeLabel(panel, vortan::sphereSpeedLabel(1), at(825), 400, sans16, false);
    fluidLabel = makeLabel(panel, QString(), at(808), 424, sans16, false);
    for (QLabel* l : {velocityXLabel, velocityYLabel, ellipsePInfLabel, viscosityLabel, spherePInfLabel, speedLabel,
                      fluidLabel})
        widenToEdge(l, PanelWidth);

    // The help lies over the pictures, its button under its corner.
    helpText = new QPlainTextEdit(client);
    helpText->setObjectName(QStringLiteral("helpText"));
    helpText->setReadOnly(true);
    helpText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    helpText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    helpText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab stops every 8 average characters, as in a Windows edit control.
    helpText->setTabStopDistance(8 * helpText->fontMetrics().averageCharWidth());
    helpText->hide();
    closeHelpButton = makeButton(client, QString(), 704, 608, 99, 25, font());

    drawEllipseButton = makeButton(panel, QString(), at(808), 216, 121, 25, comic15);
    drawFixedCylinderButton = makeButton(panel, QString(), at(808), 135, 121, 25, comic15);
    drawMovingCylinderButton = makeButton(panel, QString(), at(808), 135, 121, 25, comic15);
    aEdit = makeSpinEdit(panel, at(856), 8, 1, 500, 200, font());
    bEdit = makeSpinEdit(panel, at(856), 40, 1, 400, 100, font());
    lineCountEdit = makeSpinEdit(panel, at(856), 72, 1, 200, 16, font());
    radiusEdit = makeSpinEdit(panel, at(856), 104, 50, 200, 100, font());
    ellipsePressureButton = makeButton(panel, QString(), at(808), 464, 75, 25, font());
    // Ends above the strip, beside its P-inf symbol.
    ellipsePInfSlider = makeSlider(panel, Qt::Vertical, at(808), 494, 33, 104, 1, 40, 7);
    speedSlider = makeSlider(panel, Qt::Vertical, at(808), 168, 41, 150, 1, 100, 1);
    fluidSlider = makeSlider(panel, Qt::Vertical, at(848), 168, 41, 150, 1, 4, 1);
    drawSphereButton = makeButton(panel, QString(), at(808), 136, 121, 25, comic15);
    spherePInfSlider = makeSlider(panel, Qt::Vertical, at(888), 168, 41, 150, 1, 10, 1);
    // The form's own font: the caption fits the button and reads at a glance.
    pauseButton = makeButton(panel, QString(), at(808), 168, 121, 25, font());
    movingPressureButton = makeButton(panel, QString(), at(808), 200, 121, 25, font());

    angleGroup = new QGroupBox(panel);
    angleGroup->setGeometry(at(808), 136, 129, 73);
    angleLabel = makeLabel(angleGroup, QString(), 48, 48, sansFont(13), true);
    widenToEdge(angleLabel, angleGroup->width());
    angleSlider = makeSlider(angleGroup, Qt::Horizontal, 2, 16, 121, 33, -18, 18, 0);
    angleSlider->show();
    angleGroup->hide();

    // Circulation, under the probe's numbers.
    const QFont narrow13 = namedFont(QStringLiteral("Arial Narrow"), 13);
    circulationCaption = makeLabel(panel, tr("Circulation Γ/(4πV∞R)"), at(808), 314, narrow13, false);
    circulationSlider = makeSlider(panel, Qt::Horizontal, at(808), 332, 129, 26, -100, 100, 0);
    circulationSlider->setPageStep(10);
    circulationSlider->setTickInterval(50);
    circulationLabel = makeLabel(panel, QString(), at(808), 360, sansFont(13), false);
    kuttaButton = makeButton(panel, tr("Kutta"), at(808), 380, 75, 23, font());
    kuttaButton->setToolTip(tr("Circulation that puts the rear stagnation point on the trailing end"));
    liftLabel = makeLabel(panel, QString(), at(808), 408, sansFont(15), false);
    for (QLabel* l : {circulationCaption, circulationLabel, liftLabel})
        widenToEdge(l, PanelWidth);

    // The sphere's diameter and what follows from it, under the fluid.
    diameterLabel = makeLabel(panel, tr("d, mm ="), at(808), 449, sans16, false);
    diameterEdit = new QDoubleSpinBox(panel);
    diameterEdit->setFont(font());
    diameterEdit->setGeometry(at(872), 446, 65, 22);
    diameterEdit->setDecimals(2);
    diameterEdit->setRange(vortan::SphereDiameterMinMm, vortan::SphereDiameterMaxMm);
    diameterEdit->setSingleStep(0.1);
    diameterEdit->setValue(vortan::SphereDiameterDefaultMm);
    diameterEdit->setToolTip(tr("Diameter of the sphere"));
    diameterEdit->hide();
    reynoldsLabel = makeLabel(panel, QString(), at(808), 470, sans16, false);
    dragLabel = makeLabel(panel, QString(), at(808), 490, sans16, false);
    stokesNote = new QLabel(tr("Re > 1: no longer Stokes flow"), panel);
    stokesNote->setFont(sansFont(13));
    stokesNote->setWordWrap(true);
    stokesNote->setStyleSheet(QStringLiteral("color: #b00000"));
    stokesNote->setGeometry(at(808), 511, PanelWidth - 4, 30);
    stokesNote->setToolTip(tr("The Stokes solution describes the flow only for Re up to about 1"));
    stokesNote->hide();
    for (QLabel* l : {reynoldsLabel, dragLabel})
        widenToEdge(l, PanelWidth);
    // Labels lie under the windowed controls, as those made first do.
    for (QLabel* l : {circulationCaption, circulationLabel, liftLabel, diameterLabel, reynoldsLabel, dragLabel, stokesNote})
        l->lower();

    const std::pair<QObject*, const char*> names[] = {
        {aEdit, "aEdit"}, {bEdit, "bEdit"}, {lineCountEdit, "lineCountEdit"}, {radiusEdit, "radiusEdit"},
        {ellipsePInfSlider, "ellipsePInfSlider"}, {speedSlider, "speedSlider"}, {fluidSlider, "fluidSlider"},
        {spherePInfSlider, "spherePInfSlider"}, {angleSlider, "angleSlider"},
        {circulationSlider, "circulationSlider"}, {diameterEdit, "diameterEdit"}};
    for (const auto& [object, name] : names)
        object->setObjectName(QLatin1String(name));

    // Frames follow the display's pace: as fast as they can be drawn would
    // play a whole animation in a blink.
    fixedCylinderTimer = new QTimer(this);
    fixedCylinderTimer->setInterval(16);
    movingCylinderTimer = new QTimer(this);
    movingCylinderTimer->setInterval(16);
    createFlowControls();
}

// The pictures keep 800:600 and take what the panel leaves; the strip below
// them grows with them, its formulas drawn afresh at the new size.
void MainWindow::layoutClient()
{
    const QSize room = client_->size();
    // A window shorter than the panel scrolls the panel.
    const int scrollBar = room.height() < PanelHeight ? panelScroll->verticalScrollBar()->sizeHint().width() : 0;
    const int reserved = ClientWidth - PlotWidth + scrollBar;  // the panel and the gap before it
    const double scale = std::max(0.05, std::min(double(room.width() - reserved) / PlotWidth,
                                                 double(room.height()) / ClientHeight));
    const int plotW = int(std::lround(PlotWidth * scale));
    const int plotH = int(std::lround(PlotHeight * scale));
    const int left = std::max(0, (room.width() - plotW - reserved) / 2);
    const QRect plot(left, 0, plotW, plotH);
    // The Cp chart takes the lower third of the pictures' place.
    QRect picture = plot;
    if (!cpChart->isHidden()) {
        const int chartH = plotH / 3;
        picture.setHeight(plotH - chartH);
        cpChart->setGeometry(left, picture.bottom() + 1, plotW, chartH);
    }
    plotArea->setGeometry(picture);
    pressureArea->setGeometry(picture);
    helpText->setGeometry(plot.adjusted(0, 0, 1, 1));
    closeHelpButton->move(plot.right() + 1 - (PlotWidth - 704), plot.bottom() + 1 + 8);
    panelScroll->setGeometry(plot.right() + 1 + (PanelLeft - PlotWidth), 0, PanelWidth + scrollBar, room.height());

    // The formulas take the strip's height, as far as its width allows.
    const int stripHeight = room.height() - plotH;
    formulaStrip->setGeometry(left, plotH, plotW, stripHeight);
    const double stripScale = std::max(0.05, std::min(double(stripHeight) / (ClientHeight - PlotHeight),
                                                      double(plotW) / StripContentWidth));
    for (QWidget* w : formulaStrip->findChildren<QWidget*>()) {
        const QRect d = w->property(DesignedGeometry).toRect();
        w->setGeometry(int(std::lround(d.x() * stripScale)), int(std::lround(d.y() * stripScale)),
                       int(std::lround(d.width() * stripScale)), int(std::lround(d.height() * stripScale)));
        if (auto* svg = qobject_cast<SvgPicture*>(w))
            svg->setScale(stripScale);
        else if (auto* label = qobject_cast<QLabel*>(w)) {
            QFont f = label->font();
            f.setPixelSize(std::max(1, int(std::lround(label->property(DesignedPixelSize).toInt() * stripScale))));
            label->setFont(f);
        }
    }
}

void MainWindow::createActions()
{
    mainMenuBar = new QMenuBar(this);
    setMenuBar(mainMenuBar);
    QMenu* main = mainMenuBar->addMenu(QString());
    mainMenuAction = main->menuAction();
    ellipseModeAction = main->addAction(QString());
    fixedCylinderModeAction = main->addAction(QString());
    movingCylinderModeAction = main->addAction(QString());
    sphereModeAction = main->addAction(QString());
    int key = Qt::Key_1;
    for (QAction* a : {ellipseModeAction, fixedCylinderModeAction, movingCylinderModeAction, sphereModeAction}) {
        a->setCheckable(true);
        a->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(key++)));
    }
    main->addSeparator();
    drawAction = main->addAction(QString());
    drawAction->setShortcut(Qt::Key_F5);
    pauseAction = main->addAction(QString());
    pauseAction->setShortcut(Qt::Key_Space);
    flowAction = main->addAction(QString());
    flowAction->setCheckable(true);
    flowAction->setEnabled(false);
    flowAction->setShortcut(Qt::Key_F6);
    main->addSeparator();
    saveAction = main->addAction(QString());
    saveAction->setShortcut(QKeySequence::Save);
    copyAction = main->addAction(QString());
    copyAction->setShortcut(QKeySequence::Copy);
    main->addSeparator();
    fullScreenAction = main->addAction(QString());
    fullScreenAction->setCheckable(true);
    fullScreenAction->setShortcut(Qt::Key_F11);
    main->addSeparator();
    quitAction = main->addAction(QString());
    quitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // One click on the bar shows the help; the main menu names its key.
    helpAction = mainMenuBar->addAction(QString());
    helpAction->setShortcut(Qt::Key_F1);
    main->insertAction(quitAction, helpAction);
    main->insertSeparator(quitAction);
    languageMenu = mainMenuBar->addMenu(QStringLiteral("Language / Язык"));
    englishAction = languageMenu->addAction(QStringLiteral("English"));
    russianAction = languageMenu->addAction(QStringLiteral("Русский"));
    for (QAction* a : {englishAction, russianAction})
        a->setCheckable(true);
    connect(englishAction, &QAction::triggered, this, [this] { chooseLanguage(QStringLiteral("en")); });
    connect(russianAction, &QAction::triggered, this, [this] { chooseLanguage(QStringLiteral("ru")); });

    connect(ellipseModeAction, &QAction::triggered, this, &MainWindow::chooseEllipseMode);
    connect(fixedCylinderModeAction, &QAction::triggered, this, &MainWindow::chooseFixedCylinderMode);
    connect(movingCylinderModeAction, &QAction::triggered, this, &MainWindow::chooseMovingCylinderMode);
    connect(sphereModeAction, &QAction::triggered, this, &MainWindow::chooseSphereMode);
    connect(drawAction, &QAction::triggered, this, &MainWindow::drawCurrent);
    connect(pauseAction, &QAction::triggered, this, &MainWindow::pauseOrResume);
    connect(saveAction, &QAction::triggered, this, &MainWindow::savePicture);
    connect(copyAction, &QAction::triggered, this, &MainWindow::copyPicture);
    connect(flowAction, &QAction::toggled, this, &MainWindow::toggleFlow);
    connect(fullScreenAction, &QAction::triggered, this, &MainWindow::toggleFullScreen);
    connect(helpAction, &QAction::triggered, this, &MainWindow::showHelp);
    connect(quitAction, &QAction::triggered, this, &MainWindow::quit);
}

// The order of the panel, top to bottom; hidden and disabled controls are
// passed over, so Tab walks the current mode's controls.
void MainWindow::setupTabOrder()
{
    QWidget* order[] = {aEdit,
                        bEdit,
                        lineCountEdit,
                        radiusEdit,
                        drawFixedCylinderButton,
                        drawMovingCylinderButton,
                        drawSphereButton,
                        angleSlider,
                        pauseButton,
                        speedSlider,
                        fluidSlider,
                        spherePInfSlider,
                        diameterEdit,
                        movingPressureButton,
                        drawEllipseButton,
                        circulationSlider,
                        kuttaButton,
                        ellipsePressureButton,
                        ellipsePInfSlider,
                        flowButton,
                        flowSpeedBox,
                        flowKindBox,
                        helpText,
                        closeHelpButton};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

void MainWindow::connectEvents()
{
    connect(plotArea, &PlotView::clicked, this, &MainWindow::plotClicked);
    connect(pressureArea, &PlotView::clicked, this, &MainWindow::drawPressure);
    connect(drawEllipseButton, &QPushButton::clicked, this, &MainWindow::drawEllipse);
    connect(drawFixedCylinderButton, &QPushButton::clicked, this, &MainWindow::startFixedCylinder);
    connect(drawMovingCylinderButton, &QPushButton::clicked, this, &MainWindow::startMovingCylinder);
    connect(ellipsePressureButton, &QPushButton::clicked, this, &MainWindow::togglePressureArea);
    connect(drawSphereButton, &QPushButton::clicked, this, &MainWindow::drawSphere);
    connect(pauseButton, &QPushButton::clicked, this, &MainWindow::pauseOrResume);
    connect(movingPressureButton, &QPushButton::clicked, this, &MainWindow::drawMovingPressure);
    connect(closeHelpButton, &QPushButton::clicked, this, &MainWindow::closeHelp);
    connect(ellipsePInfSlider, &QSlider::valueChanged, this, &MainWindow::ellipsePInfChanged);
    connect(speedSlider, &QSlider::valueChanged, this, &MainWindow::sphereSpeedChanged);
    connect(fluidSlider, &QSlider::valueChanged, this, &MainWindow::fluidChanged);
    connect(spherePInfSlider, &QSlider::valueChanged, this, &MainWindow::spherePInfChanged);
    connect(angleSlider, &QSlider::valueChanged, this, &MainWindow::angleChanged);
    connect(circulationSlider, &QSlider::valueChanged, this, &MainWindow::circulationMoved);
    connect(kuttaButton, &QPushButton::clicked, this, &MainWindow::applyKutta);
    for (SpinEdit* edit : {aEdit, bEdit})
        connect(edit, &SpinEdit::editingFinished, this, &MainWindow::updateCirculation);
    connect(diameterEdit, &QDoubleSpinBox::valueChanged, this, &MainWindow::sphereNumbersChanged);
    connect(plotArea, &PlotView::hovered, this, &MainWindow::showReadout);
    connect(pressureArea, &PlotView::hovered, this, &MainWindow::showReadout);
    connect(cpChart, &CpChart::sampleHovered, this, &MainWindow::chartHovered);
    connect(cpChart->saveCsvAction, &QAction::triggered, this, &MainWindow::saveCpCsv);
    for (SpinEdit* edit : {aEdit, bEdit, lineCountEdit, radiusEdit})
        connect(edit, &SpinEdit::entered, this, &MainWindow::drawCurrent);
    connect(fixedCylinderTimer, &QTimer::timeout, this, &MainWindow::fixedCylinderTick);
    connect(movingCylinderTimer, &QTimer::timeout, this, &MainWindow::movingCylinderTick);
    connect(flowButton, &QPushButton::toggled, this, &MainWindow::toggleFlow);
    connect(flowKindBox, &QComboBox::currentIndexChanged, this, &MainWindow::flowKindChanged);
    connect(flowTimer, &QTimer::timeout, this, &MainWindow::flowTick);
    // Connected after the controls' own handlers, so that the drawing sees their values.
    connect(angleSlider, &QSlider::valueChanged, this, &MainWindow::flowInputChanged);
    connect(circulationSlider, &QSlider::valueChanged, this, &MainWindow::flowInputChanged);
    connect(kuttaButton, &QPushButton::clicked, this, &MainWindow::flowInputChanged);
    for (SpinEdit* edit : {aEdit, bEdit, lineCountEdit, radiusEdit})
        connect(edit, &SpinEdit::editingFinished, this, &MainWindow::flowInputChanged);
}

void MainWindow::initialiseState()
{
    resetCylinderState();
    // The plot area white, with the canvas's initial pen and brush.
    plotArea->clearPicture();
    // Font size 14 on both canvases: the canvas's own default (19 px).
    ellipsePInfLabel->setText(QStringLiteral("= ") + QString::number(ellipsePInfSlider->value()));
    updateCirculation();
    sphereNumbersChanged();
}

void MainWindow::call(const std::function<void()>& core)
{
    if (runCore)
        runCore(core);
    else
        core();
}

// The click on the plot area: the potential-flow probe, the statements every
// click runs, then the sphere probe.
void MainWindow::plotClicked(QPoint pixel)
{
    // On a picture larger than the classic one the smooth line is not exactly
    // where the classic one is: a click within a pixel of a line counts as on it.
    if (!plotArea->showsClassicImage()) {
        int X = pixel.x(), Y = pixel.y();
        vortan::nearestPixelOf(plotArea->canvas(), mode_ == Mode::Sphere ? vortan::clBlack : vortan::clRed, 1, X, Y);
        pixel = {X, Y};
    }
    if (mode_ == Mode::Ellipse || mode_ == Mode::FixedCylinder)
        ellipseProbe(pixel);
    // Run on every click: the sphere probe draws with this pen.
    vortan::Canvas& canvas = plotArea->canvas();
    canvas.setPenColor(vortan::clGreen);
    canvas.setPenWidth(2);
    if (mode_ == Mode::Sphere)
        sphereProbe(pixel);
}

PlotView* MainWindow::shownPicture() const { return pressureArea->isHidden() ? plotArea : pressureArea; }

// As an image, and as SVG for the programs that take a drawing.
void MainWindow::copyPicture()
{
    const PlotView* shown = shownPicture();
    auto* data = new QMimeData;
    data->setImageData(shown->canvas().image());
    data->setData(QStringLiteral("image/svg+xml"),
                  vortan::encodePicture(shown->picture(), shown->canvas(), vortan::PictureFormat::Svg, 0, nullptr));
    QGuiApplication::clipboard()->setMimeData(data);
    statusBar()->showMessage(tr("Picture copied to the clipboard"));
}

void MainWindow::toggleFullScreen()
{
    if (isFullScreen()) {
        if (wasMaximized_)
            showMaximized();
        else
            showNormal();
    } else {
        wasMaximized_ = isMaximized();
        showFullScreen();
    }
    fullScreenAction->setChecked(isFullScreen());
}

void MainWindow::drawCurrent()
{
    // A key draws without the focus leaving the field being typed in: bring
    // its value into range as a press of the button would.
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (auto* edit = qobject_cast<SpinEdit*>(w)) {
            edit->bringIntoRange();
            break;
        }
    switch (mode_) {
    case Mode::Ellipse:
        if (pressureArea->isHidden())
            drawEllipse();
        else
            drawPressure();
        break;
    case Mode::FixedCylinder:
        startFixedCylinder();
        break;
    case Mode::MovingCylinder:
        startMovingCylinder();
        break;
    case Mode::Sphere:
        drawSphere();
        break;
    case Mode::None:
        break;
    }
}

void MainWindow::showMessage(const QString& text)
{
    lastMessage = text;
    auto* box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Vortan 2"), text, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->open();
}

void MainWindow::retranslate()
{
    setStripCaption(movingAngleNote, tr("θ is measured from the direction of motion"));
    setStripCaption(stripHint, tr("Choose one of the menu items to see the theory"));
    pressureArea->setToolTip(tr("Click the area to draw the pressure distribution"));
    setCaption(velocityCaption, tr("Velocity vector components "));
    closeHelpButton->setText(tr("Close help"));
    for (QPushButton* draw : {drawEllipseButton, drawFixedCylinderButton, drawMovingCylinderButton, drawSphereButton})
        draw->setText(tr("Draw"));
    ellipsePressureButton->setText(tr("Pressure"));
    movingPressureButton->setText(tr("Pressure"));
    pauseButton->setText(tr("Stop/start"));
    angleGroup->setTitle(tr("Angle of attack A (alpha)"));
    circulationCaption->setText(tr("Circulation Γ/(4πV∞R)"));
    kuttaButton->setText(tr("Kutta"));
    kuttaButton->setToolTip(tr("Circulation that puts the rear stagnation point on the trailing end"));
    diameterLabel->setText(tr("d, mm ="));
    diameterEdit->setToolTip(tr("Diameter of the sphere"));
    stokesNote->setText(tr("Re > 1: no longer Stokes flow"));
    stokesNote->setToolTip(tr("The Stokes solution describes the flow only for Re up to about 1"));
    retranslateFlow();
    updateCirculation();
    sphereNumbersChanged();
    angleChanged();
    sphereSpeedChanged();
    fluidChanged();
    spherePInfChanged();
    {
        QFile help(QStringLiteral(":/help/help_%1.txt").arg(vortan::currentLanguage()));
        if (help.open(QIODevice::ReadOnly))
            helpText->setPlainText(QString::fromUtf8(help.readAll()));
    }

    mainMenuAction->setText(tr("Main menu"));
    ellipseModeAction->setText(tr("Flow past an ellipse"));
    fixedCylinderModeAction->setText(tr("Flow past a fixed cylinder"));
    movingCylinderModeAction->setText(tr("Cylinder moving through fluid at rest"));
    sphereModeAction->setText(tr("Flow past a fixed sphere (viscosity)"));
    drawAction->setText(tr("Draw"));
    pauseAction->setText(tr("Stop/start"));
    saveAction->setText(tr("Save picture as ..."));
    copyAction->setText(tr("Copy picture"));
    fullScreenAction->setText(tr("Full screen"));
    quitAction->setText(tr("Quit"));
    helpAction->setText(tr("About"));
    englishAction->setChecked(vortan::currentLanguage() == QLatin1String("en"));
    russianAction->setChecked(vortan::currentLanguage() == QLatin1String("ru"));

    // What each control sets, for screen readers.
    const std::pair<QWidget*, const char*> names[] = {
        {aEdit, QT_TR_NOOP("Semi-axis a")},
        {bEdit, QT_TR_NOOP("Semi-axis b")},
        {lineCountEdit, QT_TR_NOOP("Number of streamlines n")},
        {radiusEdit, QT_TR_NOOP("Radius R")},
        {angleSlider, QT_TR_NOOP("Angle of attack")},
        {ellipsePInfSlider, QT_TR_NOOP("Pressure at infinity")},
        {speedSlider, QT_TR_NOOP("Flow speed")},
        {fluidSlider, QT_TR_NOOP("Fluid")},
        {spherePInfSlider, QT_TR_NOOP("Pressure at infinity")},
        {circulationSlider, QT_TR_NOOP("Circulation Γ/(4πV∞R)")},
        {diameterEdit, QT_TR_NOOP("Diameter of the sphere")},
        {plotArea, QT_TR_NOOP("Streamline picture")},
        {pressureArea, QT_TR_NOOP("Pressure picture")},
        {helpText, QT_TR_NOOP("Help")},
        {ellipseFormula, QT_TR_NOOP("Complex potential of the flow past an ellipse")},
        {circulationFormula, QT_TR_NOOP("Complex potential with the circulation, and the Kutta-Joukowski lift")},
        {fixedCylinderFormula, QT_TR_NOOP("Pressure on the surface of the fixed cylinder")},
        {movingCylinderFormula, QT_TR_NOOP("Pressure on the surface of the moving cylinder")},
        {sphereVelocityFormula, QT_TR_NOOP("Velocity of the Stokes flow past a sphere")},
        {spherePressureFormula, QT_TR_NOOP("Pressure of the Stokes flow past a sphere")},
    };
    for (const auto& [widget, name] : names)
        widget->setAccessibleName(tr(name));
    if (mode_ != Mode::None)
        statusBar()->showMessage(modeHint());

    if (redrawPlot_)
        redrawPlot_();
    else
        plotArea->setAccessibleDescription(tr("Empty"));
    if (redrawPressure_)
        redrawPressure_();
    else
        pressureArea->setAccessibleDescription(tr("Empty"));
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        layoutClient();
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::chooseLanguage(const QString& code)
{
    if (!vortan::useLanguage(code))
        return;
    QSettings().setValue(QStringLiteral("language"), code);
    // useLanguage sends the change to every widget; the actions follow here
    // too, in case the language was already the current one.
    englishAction->setChecked(code == QLatin1String("en"));
    russianAction->setChecked(code == QLatin1String("ru"));
}

void MainWindow::drawKept(PlotView* view, std::function<void()> draw, std::function<QString()> describe)
{
    auto& kept = view == plotArea ? redrawPlot_ : redrawPressure_;
    kept = [this, view, draw = std::move(draw), describe = std::move(describe)] {
        call(draw);
        view->setAccessibleDescription(describe());
    };
    kept();
}

void MainWindow::forgetDrawing(PlotView* view)
{
    (view == plotArea ? redrawPlot_ : redrawPressure_) = nullptr;
    view->setAccessibleDescription(tr("Empty"));
}
