// The main form: its components, creation, the mouse record, the
// dispatch of the plot area's click and the message box.

#include "window/tform1.h"

#include "window/picturebox.h"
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

TForm1* Form1 = nullptr;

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
QSlider* makeTrackBar(QWidget* parent, Qt::Orientation o, int x, int y, int w, int h, int lo, int hi, int pos)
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

TForm1::TForm1(QWidget* parent) : QMainWindow(parent)
{
    Form1 = this;
    initVortanResources();

    setWindowTitle(QStringLiteral("Vortan 2"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint);
    setFont(sansFont(11));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);

    createComponents();
    createMenu();
    setupTabOrder();
    connectEvents();

    layout()->setSizeConstraint(QLayout::SetFixedSize);

    FormCreate();
    Timer3->start();
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::createComponents()
{
    auto* client = new QWidget(this);
    client->setFixedSize(ClientWidth, ClientHeight);
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    const QFont bold16 = sansFont(16, true);
    const QFont sans16 = sansFont(16);
    const QFont comic15 = namedFont(QStringLiteral("Comic Sans MS"), 15);

    // Pictures and labels in the creation order: a later one lies on top.
    Image2 = makeFormula(client, QStringLiteral("ellipse_potential.svg"), {335, 45}, 8, 604, 441, 57);
    Image8 = makeFormula(client, QStringLiteral("sphere_velocity.svg"), {439, 57}, 8, 600, 441, 49);
    Image10 = makeFormula(client, QStringLiteral("fixed_pressure.svg"), {255, 45}, 8, 604, 257, 49);
    Image11 = makeFormula(client, QStringLiteral("moving_pressure.svg"), {256, 61}, 8, 602, 257, 49);
    Image1 = new PictureBox(client);
    Image1->move(0, 0);
    Image4 = new PictureBox(client);
    Image4->move(0, 0);
    Image4->hide();
    Label1 = makeLabel(client, QStringLiteral("a  =  "), 808, 8, bold16, true);
    Label2 = makeLabel(client, QStringLiteral("b  =  "), 808, 40, bold16, true);
    Label5 = makeLabel(client, QStringLiteral("n  =  "), 808, 72, bold16, true);
    Label6 = makeLabel(client, QStringLiteral("R  =  "), 808, 104, bold16, true);
    const QFont narrow16 = namedFont(QStringLiteral("Arial Narrow"), 16);
    Label8 = makeLabel(client, QStringLiteral("Vy  =  0"), 808, 288, narrow16, false);
    Label7 = makeLabel(client, QStringLiteral("Vx  =  0"), 808, 266, narrow16, false);
    Image3 = makeSymbol(client, QStringLiteral("p_inf.svg"), PInf, 840, 536, 33, 25);
    Label11 = makeLabel(client, QString(), 880, 538, sans16, false);
    Image5 = makeSymbol(client, QStringLiteral("p_inf.svg"), PInf, 888, 320, 33, 25);
    Image6 = makeSymbol(client, QStringLiteral("upsilon.svg"), Upsilon, 808, 320, 25, 25);
    Image7 = makeSymbol(client, QStringLiteral("eta.svg"), Eta, 848, 320, 25, 25);
    Label9 = makeLabel(client, QStringLiteral("Проекция вектора скорости "), 808, 248,
                       namedFont(QStringLiteral("Arial Narrow"), 13), false);
    Label10 = makeLabel(client, QStringLiteral("Для отображения теории выбирите один из пунктов меню"), 8, 612,
                        namedFont(QStringLiteral("Comic Sans MS"), 16), true);
    Image9 = makeFormula(client, QStringLiteral("sphere_pressure.svg"), {160, 46}, 448, 608, 161, 49);
    // The designed captions, with the user's decimal separator as the
    // sliders write them ("= 1,8E-5 Н*с/м^2" under Russian settings), so the
    // first move of a slider does not switch separators.
    Label12 = makeLabel(client, vortan::sphereViscosityLabel(1), 824, 354, sansFont(15), false);
    Image12 = makeSymbol(client, QStringLiteral("eta.svg"), Eta, 808, 352, 17, 25);
    Image13 = makeSymbol(client, QStringLiteral("p_inf.svg"), PInf, 808, 374, 25, 25);
    Label13 = makeLabel(client, vortan::spherePressureLabel(1), 833, 378, sans16, false);
    Image14 = makeSymbol(client, QStringLiteral("upsilon.svg"), Upsilon, 808, 398, 17, 25);
    Label14 = makeLabel(client, vortan::sphereSpeedLabel(1), 825, 400, sans16, false);
    Label4 = makeLabel(client, QStringLiteral("Вещество - воздух"), 808, 424, sans16, false);
    for (QLabel* l : {Label7, Label8, Label11, Label12, Label13, Label14, Label4})
        widenToEdge(l, ClientWidth);

    // The windowed controls: above every picture and label.
    Memo1 = new QPlainTextEdit(client);
    Memo1->setGeometry(0, 0, 801, 601);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab stops every 8 average characters, as in a Windows edit control.
    Memo1->setTabStopDistance(8 * Memo1->fontMetrics().averageCharWidth());
    {
        QFile help(QStringLiteral(":/help/help.txt"));
        if (help.open(QIODevice::ReadOnly))
            Memo1->setPlainText(QString::fromUtf8(help.readAll()));
    }
    Memo1->hide();

    Button1 = makeButton(client, QStringLiteral("Рисовать"), 808, 216, 121, 25, comic15);
    Button2 = makeButton(client, QStringLiteral("Рисовать"), 808, 135, 121, 25, comic15);
    Button3 = makeButton(client, QStringLiteral("Рисовать"), 808, 135, 121, 25, comic15);
    SpinEdit1 = makeSpinEdit(client, 856, 8, 1, 500, 200, font());
    SpinEdit2 = makeSpinEdit(client, 856, 40, 1, 400, 100, font());
    SpinEdit5 = makeSpinEdit(client, 856, 72, 1, 200, 16, font());
    SpinEdit6 = makeSpinEdit(client, 856, 104, 50, 200, 100, font());
    Button4 = makeButton(client, QStringLiteral("Давление"), 808, 464, 75, 25, font());
    TrackBar1 = makeTrackBar(client, Qt::Vertical, 808, 496, 33, 113, 1, 40, 7);
    TrackBar2 = makeTrackBar(client, Qt::Vertical, 808, 168, 41, 150, 1, 100, 1);
    TrackBar3 = makeTrackBar(client, Qt::Vertical, 848, 168, 41, 150, 1, 4, 1);
    Button5 = makeButton(client, QStringLiteral("Рисовать"), 808, 136, 121, 25, comic15);
    TrackBar4 = makeTrackBar(client, Qt::Vertical, 888, 168, 41, 150, 1, 10, 1);
    Button6 = makeButton(client, QStringLiteral("Остановить/запустить"), 808, 168, 121, 25,
                         namedFont(sansFamily(), 9, true, true));
    Button7 = makeButton(client, QStringLiteral("Давление"), 808, 200, 121, 25, font());
    Button8 = makeButton(client, QStringLiteral("Закрыть справку"), 704, 608, 99, 25, font());

    GroupBox1 = new QGroupBox(QStringLiteral("Угол атаки А (альфа)"), client);
    GroupBox1->setGeometry(808, 136, 129, 73);
    Label3 = makeLabel(GroupBox1, QStringLiteral("А = 0"), 48, 48, sansFont(13), true);
    widenToEdge(Label3, GroupBox1->width());
    TrackBar5 = makeTrackBar(GroupBox1, Qt::Horizontal, 2, 16, 121, 33, -18, 18, 0);
    TrackBar5->show();
    GroupBox1->hide();

    // Frames follow the display's pace: as fast as they can be drawn would
    // play a whole animation in a blink.
    Timer1 = new QTimer(this);
    Timer1->setInterval(16);
    Timer2 = new QTimer(this);
    Timer2->setInterval(16);
    Timer3 = new QTimer(this);
    Timer3->setInterval(25);
}

void TForm1::createMenu()
{
    MainMenu1 = new QMenuBar(this);
    setMenuBar(MainMenu1);
    QMenu* main = MainMenu1->addMenu(QStringLiteral("Главное меню"));
    N1 = main->menuAction();
    N2 = main->addAction(QStringLiteral("Обтекание эллипса"));
    N3 = main->addAction(QStringLiteral("Обтекание не подвижного цилиндра"));
    N4 = main->addAction(QStringLiteral("Движение цилиндра в покоящейся жидкости"));
    N5 = main->addAction(QStringLiteral("Обтекание не подвижного шара (вязкость)"));
    for (QAction* a : {N2, N3, N4, N5})
        a->setCheckable(true);
    N9 = main->addAction(QStringLiteral("Сохранить рисунок как ..."));
    N10 = main->addAction(QStringLiteral("Выход"));
    N7 = MainMenu1->addAction(QStringLiteral("О программе"));
}

void TForm1::setupTabOrder()
{
    QWidget* order[] = {Button1, Button2, Button3, SpinEdit1, SpinEdit2, SpinEdit5, SpinEdit6, Button4,
                        TrackBar1, TrackBar2, TrackBar3, TrackBar4, Button5, Button6, Button7, Memo1,
                        Button8, TrackBar5};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

void TForm1::connectEvents()
{
    connect(Image1, &PictureBox::clicked, this, &TForm1::Image1Click);
    connect(Image1, &PictureBox::mouseMoved, this, &TForm1::Image1MouseMove);
    connect(Image4, &PictureBox::clicked, this, &TForm1::Image4Click);
    connect(N2, &QAction::triggered, this, &TForm1::N2Click);
    connect(N3, &QAction::triggered, this, &TForm1::N3Click);
    connect(N4, &QAction::triggered, this, &TForm1::N4Click);
    connect(N5, &QAction::triggered, this, &TForm1::N5Click);
    connect(N7, &QAction::triggered, this, &TForm1::N7Click);
    connect(N9, &QAction::triggered, this, &TForm1::N9Click);
    connect(N10, &QAction::triggered, this, &TForm1::N10Click);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &TForm1::Button8Click);
    connect(TrackBar1, &QSlider::valueChanged, this, &TForm1::TrackBar1Change);
    connect(TrackBar2, &QSlider::valueChanged, this, &TForm1::TrackBar2Change);
    connect(TrackBar3, &QSlider::valueChanged, this, &TForm1::TrackBar3Change);
    connect(TrackBar4, &QSlider::valueChanged, this, &TForm1::TrackBar4Change);
    connect(TrackBar5, &QSlider::valueChanged, this, &TForm1::TrackBar5Change);
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);
    connect(Timer3, &QTimer::timeout, this, &TForm1::Timer3Timer);
}

// Creation.
void TForm1::FormCreate()
{
    resetCylinderState();
    // The plot area white, with the canvas's initial pen and brush.
    Image1->canvas().rectangle(-1, -1, 1000, 1000);
    Image1->update();
    // Font size 14 on both canvases: the canvas's own default (19 px).
    Label11->setText(QStringLiteral("= ") + QString::number(TrackBar1->value()));
}

void TForm1::Image1MouseMove(int X, int Y)
{
    MouseX = X;
    MouseY = Y;
}

// The click on the plot area: the potential-flow probe, the statements every
// click runs, then the sphere probe.
void TForm1::Image1Click()
{
    if (N2->isChecked() || N3->isChecked())
        ellipseProbe();
    // Step 9, run on every click: X, Y and R are read again by the sphere probe.
    vortan::Canvas& canvas = Image1->canvas();
    canvas.setPenColor(vortan::clGreen);
    canvas.setPenWidth(2);
    if (N5->isChecked())
        sphereProbe();
}

void TForm1::showMessage(const QString& text)
{
    lastMessage = text;
    auto* box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Vortan 2"), text, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->open();
}
