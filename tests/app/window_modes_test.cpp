// The four mode commands, table-driven over the table of what each one does, and
// the theory strip after a tick in each mode. Also the spin edit's bounds.
#include "window/picturebox.h"
#include "window/spinedit.h"
#include "window/svgpicture.h"
#include "window/tform1.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QtTest>

namespace {

// What a handler does to one control: its column of the table.
enum Do { Show, Hide, Enable, Disable, Tick, Untick, Leave };

struct Row {
    const char* what;
    std::function<QObject*(TForm1&)> control;
    Do n2, n3, n4, n5;
};

bool visibleOf(QObject* o)
{
    if (auto* a = qobject_cast<QAction*>(o))
        return a->isChecked();
    return !static_cast<QWidget*>(o)->isHidden();
}

bool enabledOf(QObject* o) { return static_cast<QWidget*>(o)->isEnabled(); }

void setVisibleOf(QObject* o, bool on)
{
    if (auto* a = qobject_cast<QAction*>(o))
        a->setChecked(on);
    else
        static_cast<QWidget*>(o)->setVisible(on);
}

#define W(name) [](TForm1& f) -> QObject* { return f.name; }

// What each mode command does, row by row (the clear, TrackBar5, SpinEdit6's bound and the
// timers are tested on their own).
const std::vector<Row>& table()
{
    static const std::vector<Row> rows = {
        {"N2", W(N2), Tick, Untick, Untick, Untick},
        {"N3", W(N3), Untick, Tick, Untick, Untick},
        {"N4", W(N4), Untick, Untick, Tick, Untick},
        {"N5", W(N5), Untick, Untick, Untick, Tick},
        {"GroupBox1", W(GroupBox1), Show, Hide, Hide, Hide},
        {"Image1", W(Image1), Leave, Show, Show, Show},
        {"Image4", W(Image4), Leave, Hide, Hide, Hide},
        {"Image3", W(Image3), Leave, Hide, Hide, Hide},
        {"Label11", W(Label11), Leave, Hide, Hide, Hide},
        {"TrackBar1", W(TrackBar1), Leave, Hide, Hide, Hide},
        {"Button1", W(Button1), Show, Hide, Hide, Hide},
        {"Button2", W(Button2), Hide, Show, Hide, Hide},
        {"Button3", W(Button3), Hide, Hide, Show, Hide},
        {"Button5", W(Button5), Hide, Hide, Hide, Show},
        {"Button4", W(Button4), Show, Hide, Hide, Hide},
        {"Button6", W(Button6), Hide, Hide, Hide, Hide},
        {"Button7", W(Button7), Hide, Hide, Leave, Hide},
        {"TrackBar2", W(TrackBar2), Hide, Hide, Hide, Show},
        {"TrackBar3", W(TrackBar3), Hide, Hide, Hide, Show},
        {"TrackBar4", W(TrackBar4), Hide, Hide, Hide, Show},
        {"Image6", W(Image6), Hide, Hide, Hide, Show},
        {"Image7", W(Image7), Hide, Hide, Hide, Show},
        {"Image5", W(Image5), Hide, Hide, Hide, Show},
        {"Image12", W(Image12), Hide, Hide, Hide, Show},
        {"Image13", W(Image13), Hide, Hide, Hide, Show},
        {"Image14", W(Image14), Hide, Hide, Hide, Show},
        {"Label12", W(Label12), Hide, Hide, Hide, Show},
        {"Label13", W(Label13), Hide, Hide, Hide, Show},
        {"Label14", W(Label14), Hide, Hide, Hide, Show},
        {"Label4", W(Label4), Hide, Hide, Hide, Show},
        {"Label7", W(Label7), Show, Hide, Hide, Hide},
        {"Label8", W(Label8), Show, Hide, Hide, Hide},
        {"Label9", W(Label9), Show, Hide, Hide, Hide},
        {"SpinEdit1", W(SpinEdit1), Enable, Disable, Disable, Disable},
        {"SpinEdit2", W(SpinEdit2), Enable, Disable, Disable, Disable},
        {"SpinEdit5", W(SpinEdit5), Enable, Disable, Disable, Disable},
        {"SpinEdit6", W(SpinEdit6), Disable, Enable, Enable, Enable},
    };
    return rows;
}

using Handler = void (TForm1::*)();
const Handler handlers[4] = {&TForm1::N2Click, &TForm1::N3Click, &TForm1::N4Click, &TForm1::N5Click};

Do column(const Row& r, int mode)
{
    const Do d[4] = {r.n2, r.n3, r.n4, r.n5};
    return d[mode];
}

// Every state that a handler might leave alone, set one way or the other.
void presetAll(TForm1& form, bool on)
{
    for (const Row& r : table()) {
        QObject* o = r.control(form);
        if (column(r, 0) == Enable || column(r, 0) == Disable)
            static_cast<QWidget*>(o)->setEnabled(on);
        else
            setVisibleOf(o, on);
    }
}

} // namespace

class WindowModesTest : public QObject {
    Q_OBJECT

private slots:
    void modeTable_data();
    void modeTable();
    void modeClearsOnlyThePlotArea_data();
    void modeClearsOnlyThePlotArea();
    void modeLeavesValuesAndCaptions();
    void angleOfAttack();
    void spinEditBound();
    void spinEditBehaviour();
    void theoryStrip_data();
    void theoryStrip();
    void stripBeforeTheFirstTick();
    void modeAgainOnlyClears();
    void modesDoNotStopAnimations();
    void ellipseModeFromStart();
};

void WindowModesTest::modeTable_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("preset");
    for (int m = 0; m < 4; ++m)
        for (bool preset : {false, true})
            QTest::addRow("N%dClick, preset %s", m + 2, preset ? "on" : "off") << m << preset;
}

void WindowModesTest::modeTable()
{
    QFETCH(int, mode);
    QFETCH(bool, preset);
    TForm1 form;
    presetAll(form, preset);
    (form.*handlers[mode])();
    for (const Row& r : table()) {
        QObject* o = r.control(form);
        const QString what = QStringLiteral("%1 after N%2Click").arg(QLatin1String(r.what)).arg(mode + 2);
        switch (column(r, mode)) {
        case Show:
        case Tick:
            QVERIFY2(visibleOf(o), qPrintable(what));
            break;
        case Hide:
        case Untick:
            QVERIFY2(!visibleOf(o), qPrintable(what));
            break;
        case Enable:
            QVERIFY2(enabledOf(o), qPrintable(what));
            break;
        case Disable:
            QVERIFY2(!enabledOf(o), qPrintable(what));
            break;
        case Leave:
            QVERIFY2(visibleOf(o) == preset, qPrintable(what + QStringLiteral(" (left alone)")));
            break;
        }
    }
    // TrackBar5 and SpinEdit6's upper bound.
    const int trackBar5[4] = {5, 0, 18, 5};
    const int bound[4] = {77, 200, 150, 77};
    TForm1 other;
    other.TrackBar5->setValue(5);
    other.SpinEdit6->setMaximum(77);
    (other.*handlers[mode])();
    QCOMPARE(other.TrackBar5->value(), trackBar5[mode]);
    QCOMPARE(other.SpinEdit6->maximum(), bound[mode]);
    QCOMPARE(other.SpinEdit6->minimum(), 50);
}

void WindowModesTest::modeClearsOnlyThePlotArea_data()
{
    QTest::addColumn<int>("mode");
    for (int m = 0; m < 4; ++m)
        QTest::addRow("N%dClick", m + 2) << m;
}

void WindowModesTest::modeClearsOnlyThePlotArea()
{
    QFETCH(int, mode);
    TForm1 form;
    for (PictureBox* box : {form.Image1, form.Image4}) {
        vortan::Canvas& c = box->canvas();
        c.setPenColor(vortan::clRed);
        c.setPenWidth(2);
        c.moveTo(0, 0);
        c.lineTo(799, 599);
        c.setPixel(799, 599, vortan::clBlue);
    }
    (form.*handlers[mode])();
    // The plot area is white; the clear used the pen the canvas had (its
    // outline falls outside the picture) and changed no canvas state.
    const vortan::Canvas& plot = form.Image1->canvas();
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            if (plot.pixel(x, y) != vortan::clWhite)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 not white").arg(x).arg(y)));
    QCOMPARE(plot.penColor(), vortan::clRed);
    QCOMPARE(plot.penWidth(), 2);
    // The pressure area is left as it was.
    QCOMPARE(form.Image4->canvas().pixel(799, 599), vortan::clBlue);
    QCOMPARE(form.Image4->canvas().pixel(0, 0), vortan::clRed);
}

void WindowModesTest::modeLeavesValuesAndCaptions()
{
    TForm1 form;
    form.SpinEdit1->setValue(300);
    form.SpinEdit2->setValue(50);
    form.SpinEdit5->setValue(20);
    form.SpinEdit6->setValue(120);
    form.TrackBar1->setValue(12);
    form.TrackBar2->setValue(30);
    form.TrackBar3->setValue(3);
    form.TrackBar4->setValue(4);
    QList<QLabel*> labels = {form.Label1, form.Label2, form.Label4, form.Label5, form.Label6,
                             form.Label7, form.Label8, form.Label9, form.Label10, form.Label11,
                             form.Label12, form.Label13, form.Label14};
    for (QLabel* l : labels)
        l->setText(l->text() + QStringLiteral("!"));
    QStringList captions;
    for (QLabel* l : labels)
        captions << l->text();
    for (Handler h : handlers) {
        (form.*h)();
        QCOMPARE(form.SpinEdit1->value(), 300);
        QCOMPARE(form.SpinEdit2->value(), 50);
        QCOMPARE(form.SpinEdit5->value(), 20);
        QCOMPARE(form.SpinEdit6->value(), 120);
        QCOMPARE(form.TrackBar1->value(), 12);
        QCOMPARE(form.TrackBar2->value(), 30);
        QCOMPARE(form.TrackBar3->value(), 3);
        QCOMPARE(form.TrackBar4->value(), 4);
        for (int i = 0; i < labels.size(); ++i)
            QCOMPARE(labels[i]->text(), captions[i]);
    }
}

void WindowModesTest::angleOfAttack()
{
    TForm1 form;
    // Moving cylinder, then the ellipse: the slider at its right end, "А = 90".
    form.N4Click();
    QCOMPARE(form.TrackBar5->value(), 18);
    QCOMPARE(form.Label3->text(), QStringLiteral("А = 90"));
    form.N2Click();
    QCOMPARE(form.TrackBar5->value(), 18);
    QCOMPARE(form.Label3->text(), QStringLiteral("А = 90"));
    QVERIFY(!form.GroupBox1->isHidden());
    // Fixed cylinder: back to 0.
    form.N3Click();
    QCOMPARE(form.TrackBar5->value(), 0);
    QCOMPARE(form.Label3->text(), QStringLiteral("А = 0"));
    // The sphere and the ellipse leave the slider where it is.
    form.TrackBar5->setValue(-7);
    QCOMPARE(form.Label3->text(), QStringLiteral("А = -35"));
    form.N5Click();
    form.N2Click();
    QCOMPARE(form.TrackBar5->value(), -7);
    QCOMPARE(form.Label3->text(), QStringLiteral("А = -35"));
    // When the position does not change, the change handler does not run.
    form.N3Click();
    form.Label3->setText(QStringLiteral("unchanged"));
    form.N3Click();
    QCOMPARE(form.Label3->text(), QStringLiteral("unchanged"));
}

void WindowModesTest::spinEditBound()
{
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.N3Click();
    QCOMPARE(form.SpinEdit6->maximum(), 200);
    // The user types 200 into R.
    form.SpinEdit6->setFocus();
    form.SpinEdit6->selectAll();
    QTest::keyClicks(form.SpinEdit6, QStringLiteral("200"));
    QCOMPARE(form.SpinEdit6->text(), QStringLiteral("200"));
    // The menu opening takes the focus only for a moment: no clamp.
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QApplication::sendEvent(form.SpinEdit6, &popup);
    form.N4Click();
    QCOMPARE(form.SpinEdit6->maximum(), 150);
    QCOMPARE(form.SpinEdit6->value(), 200);
    QCOMPARE(form.SpinEdit6->text(), QStringLiteral("200"));
    form.N5Click();  // leaves the bound as N4Click set it
    QCOMPARE(form.SpinEdit6->maximum(), 150);
    QCOMPARE(form.SpinEdit6->value(), 200);
    // Losing the focus to another control brings the value into the range.
    form.Button5->setFocus();
    QTRY_COMPARE(form.SpinEdit6->value(), 150);
    QCOMPARE(form.SpinEdit6->text(), QStringLiteral("150"));
}

void WindowModesTest::spinEditBehaviour()
{
    SpinEdit spin;
    spin.setRange(50, 150);
    spin.setValue(100);
    spin.show();
    QVERIFY(QTest::qWaitForWindowExposed(&spin));
    // Setting a bound changes neither text nor value.
    spin.setMaximum(80);
    QCOMPARE(spin.text(), QStringLiteral("100"));
    QCOMPARE(spin.value(), 100);
    spin.setMinimum(120);
    QCOMPARE(spin.value(), 100);
    spin.setRange(50, 80);
    // The arrows bring the value into the range: 100 + 1 -> 80.
    spin.stepBy(1);
    QCOMPARE(spin.value(), 80);
    spin.stepBy(-1);
    QCOMPARE(spin.value(), 79);
    // setValue brings its argument into the range.
    spin.setValue(10);
    QCOMPARE(spin.value(), 50);
    QCOMPARE(spin.text(), QStringLiteral("50"));
    // Only digits, signs and the decimal separator can be typed.
    spin.setText(QString());
    QTest::keyClicks(&spin, QStringLiteral("7x a"));
    QCOMPARE(spin.text(), QStringLiteral("7"));
    spin.setText(QString());
    QTest::keyClicks(&spin, QStringLiteral("-12"));
    QCOMPARE(spin.text(), QStringLiteral("-12"));
    QCOMPARE(spin.value(), -12);
    // A text that is no integer has the lower bound as its value.
    const QString sep = QLocale().decimalPoint();
    spin.setText(QStringLiteral("7") + sep + QStringLiteral("5"));
    QCOMPARE(spin.value(), 50);
    spin.setText(QString());
    QCOMPARE(spin.value(), 50);
    spin.setText(QStringLiteral("+-"));
    QCOMPARE(spin.value(), 50);
    // Losing the focus: a value outside the range is replaced by the nearer bound.
    spin.setText(QStringLiteral("-12"));
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&spin, &out);
    QCOMPARE(spin.text(), QStringLiteral("50"));
    spin.setText(QStringLiteral("999"));
    QApplication::sendEvent(&spin, &out);
    QCOMPARE(spin.text(), QStringLiteral("80"));
    // Inside the range nothing changes, not even a text like "+60".
    spin.setText(QStringLiteral("+60"));
    QApplication::sendEvent(&spin, &out);
    QCOMPARE(spin.text(), QStringLiteral("+60"));
    QCOMPARE(spin.value(), 60);
}

void WindowModesTest::theoryStrip_data()
{
    QTest::addColumn<int>("mode");  // -1: no mode
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("no mode") << -1 << QStringList{"Label10"};
    QTest::newRow("ellipse") << 0 << QStringList{"Image2"};
    QTest::newRow("fixed cylinder") << 1 << QStringList{"Image10"};
    QTest::newRow("moving cylinder") << 2 << QStringList{"Image11"};
    QTest::newRow("sphere") << 3 << QStringList{"Image8", "Image9"};
}

void WindowModesTest::theoryStrip()
{
    QFETCH(int, mode);
    QFETCH(QStringList, shown);
    TForm1 form;
    form.Timer3->stop();  // ticks by hand
    // From every other mode into this one.
    for (int from = -1; from < 4; ++from) {
        if (from >= 0)
            (form.*handlers[from])();
        form.Timer3Timer();
        if (mode >= 0)
            (form.*handlers[mode])();
        else
            for (QAction* a : {form.N2, form.N3, form.N4, form.N5})
                a->setChecked(false);
        form.Timer3Timer();
        const QList<QPair<QString, QWidget*>> strip = {{"Label10", form.Label10}, {"Image2", form.Image2},
                                                       {"Image8", form.Image8},   {"Image9", form.Image9},
                                                       {"Image10", form.Image10}, {"Image11", form.Image11}};
        for (const auto& [name, w] : strip)
            QVERIFY2(w->isHidden() != shown.contains(name),
                     qPrintable(QStringLiteral("%1 from mode %2").arg(name).arg(from)));
    }
}

void WindowModesTest::stripBeforeTheFirstTick()
{
    TForm1 form;
    for (QWidget* w : {(QWidget*)form.Label10, (QWidget*)form.Image2, (QWidget*)form.Image8, (QWidget*)form.Image9,
                       (QWidget*)form.Image10, (QWidget*)form.Image11})
        QVERIFY(!w->isHidden());
    // Within 25 ms (plus the test machine's slack) only Label10 is left.
    form.N2Click();
    QTRY_VERIFY_WITH_TIMEOUT(form.Label10->isHidden() && !form.Image2->isHidden() && form.Image8->isHidden(), 1000);
}

void WindowModesTest::modeAgainOnlyClears()
{
    for (Handler h : handlers) {
        TForm1 form;
        (form.*h)();
        form.Timer3Timer();
        QHash<QWidget*, QPair<bool, bool>> before;
        for (QWidget* w : form.centralWidget()->findChildren<QWidget*>())
            before.insert(w, {w->isHidden(), w->isEnabled()});
        form.Image1->canvas().setPixel(5, 5, vortan::clRed);
        (form.*h)();
        form.Timer3Timer();
        for (QWidget* w : form.centralWidget()->findChildren<QWidget*>())
            QCOMPARE((QPair<bool, bool>{w->isHidden(), w->isEnabled()}), before.value(w));
        QCOMPARE(form.Image1->canvas().pixel(5, 5), vortan::clWhite);
    }
}

void WindowModesTest::modesDoNotStopAnimations()
{
    TForm1 form;
    form.Timer1->start();
    form.Timer2->start();
    for (Handler h : handlers) {
        (form.*h)();
        QVERIFY(form.Timer1->isActive());
        QVERIFY(form.Timer2->isActive());
    }
    form.Timer1->stop();
    form.Timer2->stop();
    for (Handler h : handlers) {
        (form.*h)();
        QVERIFY(!form.Timer1->isActive());
        QVERIFY(!form.Timer2->isActive());
    }
}

// Start, then "Обтекание эллипса".
void WindowModesTest::ellipseModeFromStart()
{
    TForm1 form;
    form.N2->trigger();
    QCOMPARE(form.Label3->text(), QStringLiteral("А = 0"));
    QVERIFY(!form.GroupBox1->isHidden());
    QVERIFY(form.SpinEdit1->isEnabled() && form.SpinEdit2->isEnabled() && form.SpinEdit5->isEnabled());
    QVERIFY(!form.SpinEdit6->isEnabled());
    QVERIFY(!form.Button1->isHidden() && !form.Button4->isHidden());
    QCOMPARE(form.Label7->text(), QStringLiteral("Vx  =  0"));
    QCOMPARE(form.Label8->text(), QStringLiteral("Vy  =  0"));
    QVERIFY(!form.Label7->isHidden() && !form.Label8->isHidden() && !form.Label9->isHidden());
    QTRY_VERIFY_WITH_TIMEOUT(!form.Image2->isHidden() && form.Label10->isHidden(), 1000);
}

QTEST_MAIN(WindowModesTest)
#include "window_modes_test.moc"
