// The form, its components at start, the menu, the mouse record.
#include "window/picturebox.h"
#include "window/spinedit.h"
#include "window/svgpicture.h"
#include "window/tform1.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QtTest>

class WindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void formProperties();
    void geometries_data();
    void geometries();
    void stateAtStart();
    void panelTexts();
    void spinEditsAtStart();
    void sliders();
    void timers();
    void menu();
    void stacking();
    void tabOrder();
    void canvasesWhite();
    void pictures();
    void mouseRecord();
    void clickSetsTheGreenPen();
    void exitCloses();
};

void WindowLayoutTest::formProperties()
{
    TForm1 form;
    QCOMPARE(Form1, &form);
    QCOMPARE(form.windowTitle(), QStringLiteral("Vortan 2"));
    QCOMPARE(form.centralWidget()->size(), QSize(953, 652));
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Fixed size: the client area and the menu bar above it.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QCOMPARE(form.centralWidget()->size(), QSize(953, 652));
    QCOMPARE(form.centralWidget()->y(), form.menuBar()->height());
    QCOMPARE(form.font().pixelSize(), 11);
    QCOMPARE(form.palette().color(QPalette::Window), form.palette().color(QPalette::Button));
}

void WindowLayoutTest::geometries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("Image1") << "Image1" << QRect(0, 0, 800, 600);
    QTest::newRow("Image4") << "Image4" << QRect(0, 0, 800, 600);
    QTest::newRow("Image2") << "Image2" << QRect(8, 604, 441, 57);
    QTest::newRow("Image8") << "Image8" << QRect(8, 600, 441, 49);
    QTest::newRow("Image9") << "Image9" << QRect(448, 608, 161, 49);
    QTest::newRow("Image10") << "Image10" << QRect(8, 604, 257, 49);
    QTest::newRow("Image11") << "Image11" << QRect(8, 602, 257, 49);
    QTest::newRow("Image3") << "Image3" << QRect(840, 536, 33, 25);
    QTest::newRow("Image5") << "Image5" << QRect(888, 320, 33, 25);
    QTest::newRow("Image6") << "Image6" << QRect(808, 320, 25, 25);
    QTest::newRow("Image7") << "Image7" << QRect(848, 320, 25, 25);
    QTest::newRow("Image12") << "Image12" << QRect(808, 352, 17, 25);
    QTest::newRow("Image13") << "Image13" << QRect(808, 374, 25, 25);
    QTest::newRow("Image14") << "Image14" << QRect(808, 398, 17, 25);
    QTest::newRow("Memo1") << "Memo1" << QRect(0, 0, 801, 601);
    QTest::newRow("Button1") << "Button1" << QRect(808, 216, 121, 25);
    QTest::newRow("Button2") << "Button2" << QRect(808, 135, 121, 25);
    QTest::newRow("Button3") << "Button3" << QRect(808, 135, 121, 25);
    QTest::newRow("Button4") << "Button4" << QRect(808, 464, 75, 25);
    QTest::newRow("Button5") << "Button5" << QRect(808, 136, 121, 25);
    QTest::newRow("Button6") << "Button6" << QRect(808, 168, 121, 25);
    QTest::newRow("Button7") << "Button7" << QRect(808, 200, 121, 25);
    QTest::newRow("Button8") << "Button8" << QRect(704, 608, 99, 25);
    QTest::newRow("SpinEdit1") << "SpinEdit1" << QRect(856, 8, 65, 22);
    QTest::newRow("SpinEdit2") << "SpinEdit2" << QRect(856, 40, 65, 22);
    QTest::newRow("SpinEdit5") << "SpinEdit5" << QRect(856, 72, 65, 22);
    QTest::newRow("SpinEdit6") << "SpinEdit6" << QRect(856, 104, 65, 22);
    QTest::newRow("TrackBar1") << "TrackBar1" << QRect(808, 496, 33, 113);
    QTest::newRow("TrackBar2") << "TrackBar2" << QRect(808, 168, 41, 150);
    QTest::newRow("TrackBar3") << "TrackBar3" << QRect(848, 168, 41, 150);
    QTest::newRow("TrackBar4") << "TrackBar4" << QRect(888, 168, 41, 150);
    QTest::newRow("GroupBox1") << "GroupBox1" << QRect(808, 136, 129, 73);
    QTest::newRow("TrackBar5 in GroupBox1") << "TrackBar5" << QRect(2, 16, 121, 33);
}

namespace {

QWidget* component(TForm1& f, const QString& name)
{
    const QHash<QString, QWidget*> all = {
        {"Image1", f.Image1},       {"Image2", f.Image2},       {"Image3", f.Image3},
        {"Image4", f.Image4},       {"Image5", f.Image5},       {"Image6", f.Image6},
        {"Image7", f.Image7},       {"Image8", f.Image8},       {"Image9", f.Image9},
        {"Image10", f.Image10},     {"Image11", f.Image11},     {"Image12", f.Image12},
        {"Image13", f.Image13},     {"Image14", f.Image14},     {"Label1", f.Label1},
        {"Label2", f.Label2},       {"Label3", f.Label3},       {"Label4", f.Label4},
        {"Label5", f.Label5},       {"Label6", f.Label6},       {"Label7", f.Label7},
        {"Label8", f.Label8},       {"Label9", f.Label9},       {"Label10", f.Label10},
        {"Label11", f.Label11},     {"Label12", f.Label12},     {"Label13", f.Label13},
        {"Label14", f.Label14},     {"Memo1", f.Memo1},         {"Button1", f.Button1},
        {"Button2", f.Button2},     {"Button3", f.Button3},     {"Button4", f.Button4},
        {"Button5", f.Button5},     {"Button6", f.Button6},     {"Button7", f.Button7},
        {"Button8", f.Button8},     {"SpinEdit1", f.SpinEdit1}, {"SpinEdit2", f.SpinEdit2},
        {"SpinEdit5", f.SpinEdit5}, {"SpinEdit6", f.SpinEdit6}, {"TrackBar1", f.TrackBar1},
        {"TrackBar2", f.TrackBar2}, {"TrackBar3", f.TrackBar3}, {"TrackBar4", f.TrackBar4},
        {"TrackBar5", f.TrackBar5}, {"GroupBox1", f.GroupBox1},
    };
    return all.value(name);
}

} // namespace

void WindowLayoutTest::geometries()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    TForm1 form;
    QWidget* w = component(form, name);
    QVERIFY(w);
    QCOMPARE(w->geometry(), rect);
}

void WindowLayoutTest::stateAtStart()
{
    TForm1 form;
    // Shown at start (the theory strip's pictures lie over each other until
    // the first tick of Timer3).
    for (const char* name : {"Image1", "Image2", "Image8", "Image9", "Image10", "Image11", "Label1", "Label2",
                             "Label5", "Label6", "Label10", "SpinEdit1", "SpinEdit2", "SpinEdit5", "SpinEdit6"})
        QVERIFY2(!component(form, name)->isHidden(), name);
    for (const char* name : {"Image3", "Image4", "Image5", "Image6", "Image7", "Image12", "Image13", "Image14",
                             "Label4", "Label7", "Label8", "Label9", "Label11", "Label12", "Label13", "Label14",
                             "Memo1", "Button1", "Button2", "Button3", "Button4", "Button5", "Button6", "Button7",
                             "Button8", "TrackBar1", "TrackBar2", "TrackBar3", "TrackBar4", "GroupBox1"})
        QVERIFY2(component(form, name)->isHidden(), name);
    // Inside the hidden group, Label3 and TrackBar5 are themselves shown.
    QVERIFY(!form.Label3->isHidden());
    QVERIFY(!form.TrackBar5->isHidden());
    for (SpinEdit* s : {form.SpinEdit1, form.SpinEdit2, form.SpinEdit5, form.SpinEdit6})
        QVERIFY(!s->isEnabled());
    for (QAction* a : {form.N2, form.N3, form.N4, form.N5})
        QVERIFY(!a->isChecked());
    QCOMPARE(form.MouseX, 0);
    QCOMPARE(form.MouseY, 0);
}

void WindowLayoutTest::panelTexts()
{
    // The designed captions are those of Russian regional settings.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    TForm1 form;
    QLocale::setDefault(QLocale::c());
    QCOMPARE(form.Label1->text(), QStringLiteral("a  =  "));
    QCOMPARE(form.Label2->text(), QStringLiteral("b  =  "));
    QCOMPARE(form.Label5->text(), QStringLiteral("n  =  "));
    QCOMPARE(form.Label6->text(), QStringLiteral("R  =  "));
    QCOMPARE(form.Label7->text(), QStringLiteral("Vx  =  0"));
    QCOMPARE(form.Label8->text(), QStringLiteral("Vy  =  0"));
    QCOMPARE(form.Label9->text(), QStringLiteral("Проекция вектора скорости "));
    QCOMPARE(form.Label10->text(), QStringLiteral("Для отображения теории выбирите один из пунктов меню"));
    QCOMPARE(form.Label11->text(), QStringLiteral("= 7"));  // FormCreate
    QCOMPARE(form.Label12->text(), QStringLiteral("= 1,8E-5 Н*с/м^2"));
    QCOMPARE(form.Label13->text(), QStringLiteral("= 0,01 МПа"));
    QCOMPARE(form.Label14->text(), QStringLiteral("= 0,01 м/с"));
    QCOMPARE(form.Label4->text(), QStringLiteral("Вещество - воздух"));
    QCOMPARE(form.Label3->text(), QStringLiteral("А = 0"));

    // Under a point locale the sliders write points, and so do the captions
    // from the start: moving a slider away and back gives the same text.
    TForm1 pointForm;
    const QStringList designed = {pointForm.Label12->text(), pointForm.Label13->text(), pointForm.Label14->text()};
    QCOMPARE(designed, (QStringList{QStringLiteral("= 1.8E-5 Н*с/м^2"), QStringLiteral("= 0.01 МПа"),
                                    QStringLiteral("= 0.01 м/с")}));
    for (QSlider* slider : {pointForm.TrackBar2, pointForm.TrackBar3, pointForm.TrackBar4}) {
        slider->setValue(2);
        slider->setValue(1);
    }
    QCOMPARE((QStringList{pointForm.Label12->text(), pointForm.Label13->text(), pointForm.Label14->text()}), designed);
    QCOMPARE(form.Label3->text().at(0), QChar(0x0410));  // Cyrillic А
    QCOMPARE(form.GroupBox1->title(), QStringLiteral("Угол атаки А (альфа)"));
    QCOMPARE(form.Button1->text(), QStringLiteral("Рисовать"));
    QCOMPARE(form.Button2->text(), QStringLiteral("Рисовать"));
    QCOMPARE(form.Button3->text(), QStringLiteral("Рисовать"));
    QCOMPARE(form.Button5->text(), QStringLiteral("Рисовать"));
    QCOMPARE(form.Button4->text(), QStringLiteral("Давление"));
    QCOMPARE(form.Button7->text(), QStringLiteral("Давление"));
    QCOMPARE(form.Button6->text(), QStringLiteral("Остановить/запустить"));
    QCOMPARE(form.Button8->text(), QStringLiteral("Закрыть справку"));
    // Pixel heights of the fonts as given.
    QCOMPARE(form.Label1->font().pixelSize(), 16);
    QVERIFY(form.Label1->font().bold());
    QCOMPARE(form.Label7->font().pixelSize(), 16);
    QCOMPARE(form.Label9->font().pixelSize(), 13);
    QCOMPARE(form.Label10->font().pixelSize(), 16);
    QCOMPARE(form.Label12->font().pixelSize(), 15);
    QCOMPARE(form.Label3->font().pixelSize(), 13);
    QCOMPARE(form.Button1->font().pixelSize(), 15);
    QCOMPARE(form.Button6->font().pixelSize(), 9);
    QVERIFY(form.Button6->font().bold() && form.Button6->font().italic());
    QCOMPARE(form.Button4->font().pixelSize(), 11);
    // Labels take at least the size of their text.
    for (QLabel* l : {form.Label1, form.Label4, form.Label9, form.Label10, form.Label12})
        QVERIFY2(l->width() >= l->sizeHint().width(), qPrintable(l->text()));
}

void WindowLayoutTest::spinEditsAtStart()
{
    TForm1 form;
    struct Expect {
        SpinEdit* spin;
        int lo, hi, value;
    };
    for (const Expect& e : {Expect{form.SpinEdit1, 1, 500, 200}, Expect{form.SpinEdit2, 1, 400, 100},
                            Expect{form.SpinEdit5, 1, 200, 16}, Expect{form.SpinEdit6, 50, 200, 100}}) {
        QCOMPARE(e.spin->minimum(), e.lo);
        QCOMPARE(e.spin->maximum(), e.hi);
        QCOMPARE(e.spin->value(), e.value);
        QCOMPARE(e.spin->text(), QString::number(e.value));
    }
}

void WindowLayoutTest::sliders()
{
    TForm1 form;
    struct Expect {
        QSlider* slider;
        Qt::Orientation o;
        int lo, hi, pos;
    };
    for (const Expect& e : {Expect{form.TrackBar1, Qt::Vertical, 1, 40, 7}, Expect{form.TrackBar2, Qt::Vertical, 1, 100, 1},
                            Expect{form.TrackBar3, Qt::Vertical, 1, 4, 1}, Expect{form.TrackBar4, Qt::Vertical, 1, 10, 1},
                            Expect{form.TrackBar5, Qt::Horizontal, -18, 18, 0}}) {
        QCOMPARE(e.slider->orientation(), e.o);
        QCOMPARE(e.slider->minimum(), e.lo);
        QCOMPARE(e.slider->maximum(), e.hi);
        QCOMPARE(e.slider->value(), e.pos);
        // A tick at every position, on the bottom or right side.
        QCOMPARE(e.slider->tickInterval(), 1);
        QCOMPARE(e.slider->tickPosition(), QSlider::TicksBelow);  // == TicksRight
        // The minimum of a vertical slider lies at the top end.
        QCOMPARE(e.slider->invertedAppearance(), e.o == Qt::Vertical);
    }
    QCOMPARE(form.TrackBar5->parentWidget(), form.GroupBox1);
    QCOMPARE(form.Label3->parentWidget(), form.GroupBox1);
    QCOMPARE(form.Label3->pos(), QPoint(48, 48));
}

void WindowLayoutTest::timers()
{
    TForm1 form;
    QVERIFY(!form.Timer1->isActive());
    QVERIFY(!form.Timer2->isActive());
    QVERIFY(form.Timer3->isActive());
    QCOMPARE(form.Timer3->interval(), 25);
    QCOMPARE(form.Timer1->interval(), 16);
    QCOMPARE(form.Timer2->interval(), 16);
    // Timer3 runs by itself: within a few intervals the strip shows only Label10.
    QTRY_VERIFY_WITH_TIMEOUT(form.Image2->isHidden(), 2000);
    QVERIFY(!form.Label10->isHidden());
}

void WindowLayoutTest::menu()
{
    TForm1 form;
    QCOMPARE(form.menuBar(), form.MainMenu1);
    const QList<QAction*> bar = form.MainMenu1->actions();
    QCOMPARE(bar.size(), 2);
    QCOMPARE(bar.at(0), form.N1);
    QCOMPARE(bar.at(1), form.N7);
    QCOMPARE(form.N1->text(), QStringLiteral("Главное меню"));
    QCOMPARE(form.N7->text(), QStringLiteral("О программе"));
    QVERIFY(form.N1->menu());
    QVERIFY(!form.N7->menu());  // a single click runs it
    const QList<QAction*> items = form.N1->menu()->actions();
    const QList<QAction*> expected = {form.N2, form.N3, form.N4, form.N5, form.N9, form.N10};
    QCOMPARE(items, expected);
    QCOMPARE(form.N2->text(), QStringLiteral("Обтекание эллипса"));
    QCOMPARE(form.N3->text(), QStringLiteral("Обтекание не подвижного цилиндра"));
    QCOMPARE(form.N4->text(), QStringLiteral("Движение цилиндра в покоящейся жидкости"));
    QCOMPARE(form.N5->text(), QStringLiteral("Обтекание не подвижного шара (вязкость)"));
    QCOMPARE(form.N9->text(), QStringLiteral("Сохранить рисунок как ..."));
    QCOMPARE(form.N10->text(), QStringLiteral("Выход"));
    for (QAction* a : {form.N2, form.N3, form.N4, form.N5})
        QVERIFY(a->isCheckable());
    for (QAction* a : {form.N9, form.N10, form.N7})
        QVERIFY(!a->isCheckable());
    // Triggering an item runs its handler.
    form.N3->trigger();
    QVERIFY(form.N3->isChecked());
    QVERIFY(!form.Button2->isHidden());
}

void WindowLayoutTest::stacking()
{
    TForm1 form;
    const QObjectList order = form.centralWidget()->children();
    auto at = [&order](QObject* o) { return order.indexOf(o); };
    // Among pictures and labels a later one lies on top.
    QVERIFY(at(form.Image2) < at(form.Image8));
    QVERIFY(at(form.Image11) < at(form.Image1));
    QVERIFY(at(form.Image1) < at(form.Image4));
    QVERIFY(at(form.Image3) < at(form.Label11));
    QVERIFY(at(form.Label10) < at(form.Image9));
    QVERIFY(at(form.Image12) < at(form.Image13));
    // Windowed controls above every picture and label.
    int lastGraphic = 0;
    for (QWidget* w : {(QWidget*)form.Image1, (QWidget*)form.Image4, (QWidget*)form.Image9, (QWidget*)form.Image14,
                       (QWidget*)form.Label4, (QWidget*)form.Label10, (QWidget*)form.Label12})
        lastGraphic = std::max(lastGraphic, int(at(w)));
    for (QWidget* w : {(QWidget*)form.Memo1, (QWidget*)form.Button1, (QWidget*)form.SpinEdit1, (QWidget*)form.TrackBar1,
                       (QWidget*)form.Button8, (QWidget*)form.GroupBox1})
        QVERIFY(at(w) > lastGraphic);
}

void WindowLayoutTest::tabOrder()
{
    TForm1 form;
    const QList<QWidget*> expected = {form.Button1,   form.Button2,   form.Button3,   form.SpinEdit1, form.SpinEdit2,
                                      form.SpinEdit5, form.SpinEdit6, form.Button4,   form.TrackBar1, form.TrackBar2,
                                      form.TrackBar3, form.TrackBar4, form.Button5,   form.Button6,   form.Button7,
                                      form.Memo1,     form.Button8,   form.TrackBar5};
    // Walk the focus chain from Button1 and keep the components in the list.
    QList<QWidget*> seen;
    QWidget* w = form.Button1;
    for (int guard = 0; guard < 500 && seen.size() < expected.size(); ++guard) {
        for (QWidget* e : expected)
            if ((w == e || w->focusProxy() == e || e->focusProxy() == w) && !seen.contains(e))
                seen.append(e);
        w = w->nextInFocusChain();
    }
    QCOMPARE(seen, expected);
    // Pictures and labels take no focus.
    QCOMPARE(form.Image1->focusPolicy(), Qt::NoFocus);
    QCOMPARE(form.Label1->focusPolicy(), Qt::NoFocus);
}

void WindowLayoutTest::canvasesWhite()
{
    TForm1 form;
    for (PictureBox* box : {form.Image1, form.Image4}) {
        const QImage& img = box->canvas().image();
        QCOMPARE(img.size(), QSize(800, 600));
        for (int y = 0; y < 600; y += 7)
            for (int x = 0; x < 800; x += 7)
                QCOMPARE(box->canvas().pixel(x, y), vortan::clWhite);
        QCOMPARE(box->canvas().penColor(), vortan::clBlack);
        QCOMPARE(box->canvas().penWidth(), 1);
        QCOMPARE(box->canvas().font().pixelSize(), 19);
    }
}

void WindowLayoutTest::pictures()
{
    TForm1 form;
    struct Expect {
        SvgPicture* p;
        QString resource;
        QSize size;
        SvgPicture::Mode mode;
    };
    using M = SvgPicture::Mode;
    const QList<Expect> all = {
        {form.Image2, ":/formulas/ellipse_potential.svg", {335, 45}, M::Clip},
        {form.Image8, ":/formulas/sphere_velocity.svg", {439, 57}, M::Clip},
        {form.Image9, ":/formulas/sphere_pressure.svg", {160, 46}, M::Clip},
        {form.Image10, ":/formulas/fixed_pressure.svg", {255, 45}, M::Clip},
        {form.Image11, ":/formulas/moving_pressure.svg", {256, 61}, M::Clip},
        {form.Image3, ":/symbols/p_inf.svg", {49, 37}, M::Stretch},
        {form.Image5, ":/symbols/p_inf.svg", {49, 37}, M::Stretch},
        {form.Image13, ":/symbols/p_inf.svg", {49, 37}, M::Stretch},
        {form.Image6, ":/symbols/upsilon.svg", {29, 34}, M::Stretch},
        {form.Image14, ":/symbols/upsilon.svg", {29, 34}, M::Stretch},
        {form.Image7, ":/symbols/eta.svg", {29, 40}, M::Stretch},
        {form.Image12, ":/symbols/eta.svg", {29, 40}, M::Stretch},
    };
    for (const Expect& e : all) {
        QCOMPARE(e.p->resource(), e.resource);
        QCOMPARE(e.p->mode(), e.mode);
        if (!QFile::exists(e.resource))
            continue;  // resources not built in: the picture shows nothing
        const QImage& img = e.p->picture();
        QCOMPARE(img.size(), e.size);
        // Black ink on transparent ground: no opaque white anywhere.
        int ink = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb c = img.pixel(x, y);
                QVERIFY(c != 0xFFFFFFFFu);
                ink += qAlpha(c) > 128;
            }
        QVERIFY2(ink > 20, qPrintable(e.resource));
    }
    // A missing file shows nothing.
    SvgPicture missing(QStringLiteral(":/formulas/none.svg"), {10, 10}, SvgPicture::Mode::Clip);
    QVERIFY(missing.picture().isNull());
}

void WindowLayoutTest::mouseRecord()
{
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseMove(form.Image1, QPoint(123, 45));
    QTRY_COMPARE(form.MouseX, 123);
    QCOMPARE(form.MouseY, 45);
    form.Image1MouseMove(10, 20);
    QCOMPARE(form.MouseX, 10);
    QCOMPARE(form.MouseY, 20);
    // No range test: whatever the position.
    form.Image1MouseMove(-5, 700);
    QCOMPARE(form.MouseX, -5);
    QCOMPARE(form.MouseY, 700);
    // A move over the panel changes nothing.
    form.Image1MouseMove(10, 20);
    QTest::mouseMove(form.Label1, QPoint(2, 2));
    QTest::qWait(20);
    QCOMPARE(form.MouseX, 10);
    QCOMPARE(form.MouseY, 20);
}

void WindowLayoutTest::clickSetsTheGreenPen()
{
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // No mode: a click runs only the statements of every click.
    QTest::mouseClick(form.Image1, Qt::LeftButton, {}, QPoint(100, 100));
    QCOMPARE(form.Image1->canvas().penColor(), vortan::clGreen);
    QCOMPARE(form.Image1->canvas().penWidth(), 2);
    QCOMPARE(form.Image1->canvas().pixel(100, 100), vortan::clWhite);
}

void WindowLayoutTest::exitCloses()
{
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.N10Click();
    QVERIFY(!form.isVisible());
}

QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
