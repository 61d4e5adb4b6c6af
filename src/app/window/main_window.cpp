// The main form: its components, creation, the mouse record, the
// dispatch of the plot area's click and the message box.

#include "window/main_window.h"

#include "window/plot_view.h"
#include "window/spinedit.h"
#include "window/svgpicture.h"

#include "sphere/stokes.h"

#include <QApplication>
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
#include <QScrollBar>
#include <QSlider>
#include <QTimer>

#ifdef VORTAN_HAVE_RESOURCES
// A static library's resources must be asked for by name, outside any namespace.
static void initVortanResources() { Q_INIT_RESOURCE(resources); }
#else
static void initVortanResources() {}
#endif

namespace {

// The client area of the form.
constexpr int ClientWidth = 953;
constexpr int ClientHeight = 652;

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
void widenToEdge(QLabel* label, int rightEdge)
{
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

} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent)
{
    initVortanResources();

    setWindowTitle(QStringLiteral("Vortan 2"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(sansFont(11));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);

    createComponents();
    createActions();
    setupTabOrder();
    connectEvents();

    layout()->setSizeConstraint(QLayout::SetFixedSize);

    initialiseState();
    stripTimer->start();
}

MainWindow::~MainWindow() = default;

void MainWindow::createComponents()
{
    auto* client = new QWidget(this);
    client->setFixedSize(ClientWidth, ClientHeight);
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    const QFont bold16 = sansFont(16, true);
    const QFont sans16 = sansFont(16);
    const QFont comic15 = namedFont(QStringLiteral("Comic Sans MS"), 15);

    // Pictures and labels in the creation order: a later one lies on top.
    ellipseFormula = makeFormula(client, QStringLiteral("ellipse_potential.svg"), {335, 45}, 8, 604, 441, 57);
    sphereVelocityFormula = makeFormula(client, QStringLiteral("sphere_velocity.svg"), {439, 57}, 8, 600, 441, 49);
    fixedCylinderFormula = makeFormula(client, QStringLiteral("fixed_pressure.svg"), {255, 45}, 8, 604, 257, 49);
    movingCylinderFormula = makeFormula(client, QStringLiteral("moving_pressure.svg"), {256, 61}, 8, 602, 257, 49);
    plotArea = new PlotView(client);
    plotArea->move(0, 0);
    pressureArea = new PlotView(client);
    pressureArea->move(0, 0);
    pressureArea->hide();
    aLabel = makeLabel(client, QStringLiteral("a  =  "), 808, 8, bold16, true);
    bLabel = makeLabel(client, QStringLiteral("b  =  "), 808, 40, bold16, true);
    nLabel = makeLabel(client, QStringLiteral("n  =  "), 808, 72, bold16, true);
    radiusLabel = makeLabel(client, QStringLiteral("R  =  "), 808, 104, bold16, true);
    const QFont narrow16 = namedFont(QStringLiteral("Arial Narrow"), 16);
    velocityYLabel = makeLabel(client, QStringLiteral("Vy  =  0"), 808, 288, narrow16, false);
    velocityXLabel = makeLabel(client, QStringLiteral("Vx  =  0"), 808, 266, narrow16, false);
    ellipsePInfSymbol = makeSymbol(client, QStringLiteral("p_inf.svg"), PInf, 840, 536, 33, 25);
    ellipsePInfLabel = makeLabel(client, QString(), 880, 538, sans16, false);
    spherePInfSliderSymbol = makeSymbol(client, QStringLiteral("p_inf.svg"), PInf, 888, 320, 33, 25);
    speedSliderSymbol = makeSymbol(client, QStringLiteral("upsilon.svg"), Upsilon, 808, 320, 25, 25);
    viscositySliderSymbol = makeSymbol(client, QStringLiteral("eta.svg"), Eta, 848, 320, 25, 25);
    velocityCaption = makeLabel(client, QStringLiteral("Проекция вектора скорости "), 808, 248,
                       namedFont(QStringLiteral("Arial Narrow"), 13), false);
    stripHint = makeLabel(client, QStringLiteral("Для отображения теории выбирите один из пунктов меню"), 8, 612,
                        namedFont(QStringLiteral("Comic Sans MS"), 16), true);
    spherePressureFormula = makeFormula(client, QStringLiteral("sphere_pressure.svg"), {160, 46}, 448, 608, 161, 49);
    // The designed captions, with the user's decimal separator as the
    // sliders write them ("= 1,8E-5 Н*с/м^2" under Russian settings), so the
    // first move of a slider does not switch separators.
    viscosityLabel = makeLabel(client, vortan::sphereViscosityLabel(1), 824, 354, sansFont(15), false);
    viscositySymbol = makeSymbol(client, QStringLiteral("eta.svg"), Eta, 808, 352, 17, 25);
    spherePInfSymbol = makeSymbol(client, QStringLiteral("p_inf.svg"), PInf, 808, 374, 25, 25);
    spherePInfLabel = makeLabel(client, vortan::spherePressureLabel(1), 833, 378, sans16, false);
    speedSymbol = makeSymbol(client, QStringLiteral("upsilon.svg"), Upsilon, 808, 398, 17, 25);
    speedLabel = makeLabel(client, vortan::sphereSpeedLabel(1), 825, 400, sans16, false);
    fluidLabel = makeLabel(client, QStringLiteral("Вещество - воздух"), 808, 424, sans16, false);
    for (QLabel* l : {velocityXLabel, velocityYLabel, ellipsePInfLabel, viscosityLabel, spherePInfLabel, speedLabel, fluidLabel})
        widenToEdge(l, ClientWidth);

    // The windowed controls: above every picture and label.
    helpText = new QPlainTextEdit(client);
    helpText->setGeometry(0, 0, 801, 601);
    helpText->setReadOnly(true);
    helpText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    helpText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    helpText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab stops every 8 average characters, as in a Windows edit control.
    helpText->setTabStopDistance(8 * helpText->fontMetrics().averageCharWidth());
    {
        QFile help(QStringLiteral(":/help/help.txt"));
        if (help.open(QIODevice::ReadOnly))
            helpText->setPlainText(QString::fromUtf8(help.readAll()));
    }
    helpText->hide();

    drawEllipseButton = makeButton(client, QStringLiteral("Рисовать"), 808, 216, 121, 25, comic15);
    drawFixedCylinderButton = makeButton(client, QStringLiteral("Рисовать"), 808, 135, 121, 25, comic15);
    drawMovingCylinderButton = makeButton(client, QStringLiteral("Рисовать"), 808, 135, 121, 25, comic15);
    aEdit = makeSpinEdit(client, 856, 8, 1, 500, 200, font());
    bEdit = makeSpinEdit(client, 856, 40, 1, 400, 100, font());
    lineCountEdit = makeSpinEdit(client, 856, 72, 1, 200, 16, font());
    radiusEdit = makeSpinEdit(client, 856, 104, 50, 200, 100, font());
    ellipsePressureButton = makeButton(client, QStringLiteral("Давление"), 808, 464, 75, 25, font());
    ellipsePInfSlider = makeSlider(client, Qt::Vertical, 808, 496, 33, 113, 1, 40, 7);
    speedSlider = makeSlider(client, Qt::Vertical, 808, 168, 41, 150, 1, 100, 1);
    fluidSlider = makeSlider(client, Qt::Vertical, 848, 168, 41, 150, 1, 4, 1);
    drawSphereButton = makeButton(client, QStringLiteral("Рисовать"), 808, 136, 121, 25, comic15);
    spherePInfSlider = makeSlider(client, Qt::Vertical, 888, 168, 41, 150, 1, 10, 1);
    pauseButton = makeButton(client, QStringLiteral("Остановить/запустить"), 808, 168, 121, 25,
                         namedFont(sansFamily(), 9, true, true));
    movingPressureButton = makeButton(client, QStringLiteral("Давление"), 808, 200, 121, 25, font());
    closeHelpButton = makeButton(client, QStringLiteral("Закрыть справку"), 704, 608, 99, 25, font());

    angleGroup = new QGroupBox(QStringLiteral("Угол атаки А (альфа)"), client);
    angleGroup->setGeometry(808, 136, 129, 73);
    angleLabel = makeLabel(angleGroup, QStringLiteral("А = 0"), 48, 48, sansFont(13), true);
    widenToEdge(angleLabel, angleGroup->width());
    angleSlider = makeSlider(angleGroup, Qt::Horizontal, 2, 16, 121, 33, -18, 18, 0);
    angleSlider->show();
    angleGroup->hide();

    // Frames follow the display's pace: as fast as they can be drawn would
    // play a whole animation in a blink.
    fixedCylinderTimer = new QTimer(this);
    fixedCylinderTimer->setInterval(16);
    movingCylinderTimer = new QTimer(this);
    movingCylinderTimer->setInterval(16);
    stripTimer = new QTimer(this);
    stripTimer->setInterval(25);
}

void MainWindow::createActions()
{
    mainMenuBar = new QMenuBar(this);
    setMenuBar(mainMenuBar);
    QMenu* main = mainMenuBar->addMenu(QStringLiteral("Главное меню"));
    mainMenuAction = main->menuAction();
    ellipseModeAction = main->addAction(QStringLiteral("Обтекание эллипса"));
    fixedCylinderModeAction = main->addAction(QStringLiteral("Обтекание не подвижного цилиндра"));
    movingCylinderModeAction = main->addAction(QStringLiteral("Движение цилиндра в покоящейся жидкости"));
    sphereModeAction = main->addAction(QStringLiteral("Обтекание не подвижного шара (вязкость)"));
    for (QAction* a : {ellipseModeAction, fixedCylinderModeAction, movingCylinderModeAction, sphereModeAction})
        a->setCheckable(true);
    saveAction = main->addAction(QStringLiteral("Сохранить рисунок как ..."));
    quitAction = main->addAction(QStringLiteral("Выход"));
    helpAction = mainMenuBar->addAction(QStringLiteral("О программе"));

    connect(ellipseModeAction, &QAction::triggered, this, &MainWindow::chooseEllipseMode);
    connect(fixedCylinderModeAction, &QAction::triggered, this, &MainWindow::chooseFixedCylinderMode);
    connect(movingCylinderModeAction, &QAction::triggered, this, &MainWindow::chooseMovingCylinderMode);
    connect(sphereModeAction, &QAction::triggered, this, &MainWindow::chooseSphereMode);
    connect(helpAction, &QAction::triggered, this, &MainWindow::showHelp);
    connect(saveAction, &QAction::triggered, this, &MainWindow::savePicture);
    connect(quitAction, &QAction::triggered, this, &MainWindow::quit);
}

void MainWindow::setupTabOrder()
{
    QWidget* order[] = {drawEllipseButton, drawFixedCylinderButton, drawMovingCylinderButton, aEdit, bEdit, lineCountEdit, radiusEdit, ellipsePressureButton,
                        ellipsePInfSlider, speedSlider, fluidSlider, spherePInfSlider, drawSphereButton, pauseButton, movingPressureButton, helpText,
                        closeHelpButton, angleSlider};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

void MainWindow::connectEvents()
{
    connect(plotArea, &PlotView::clicked, this, &MainWindow::plotClicked);
    connect(plotArea, &PlotView::mouseMoved, this, &MainWindow::recordMouse);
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
    connect(fixedCylinderTimer, &QTimer::timeout, this, &MainWindow::fixedCylinderTick);
    connect(movingCylinderTimer, &QTimer::timeout, this, &MainWindow::movingCylinderTick);
    connect(stripTimer, &QTimer::timeout, this, &MainWindow::updateFormulaStrip);
}

// Creation.
void MainWindow::initialiseState()
{
    resetCylinderState();
    // The plot area white, with the canvas's initial pen and brush.
    plotArea->canvas().rectangle(-1, -1, 1000, 1000);
    plotArea->update();
    // Font size 14 on both canvases: the canvas's own default (19 px).
    ellipsePInfLabel->setText(QStringLiteral("= ") + QString::number(ellipsePInfSlider->value()));
}

void MainWindow::recordMouse(int X, int Y)
{
    mouseX = X;
    mouseY = Y;
}

// The click on the plot area: the potential-flow probe, the statements every
// click runs, then the sphere probe.
void MainWindow::plotClicked()
{
    if (mode_ == Mode::Ellipse || mode_ == Mode::FixedCylinder)
        ellipseProbe();
    // Step 9, run on every click: X, Y and R are read again by the sphere probe.
    vortan::Canvas& canvas = plotArea->canvas();
    canvas.setPenColor(vortan::clGreen);
    canvas.setPenWidth(2);
    if (mode_ == Mode::Sphere)
        sphereProbe();
}

void MainWindow::showMessage(const QString& text)
{
    lastMessage = text;
    auto* box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Vortan 2"), text, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->open();
}
