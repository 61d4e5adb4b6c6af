// The keyboard: every shortcut does what its menu item does, Space pauses an
// animation without pressing the focused button, a text field keeps its
// keys, Ctrl+C copies a field's selection or else the picture. Also the
// status bar's messages and the P-inf slider keeping the focus.
#include "window/main_window.h"
#include "window/plot_view.h"
#include "window/spinedit.h"

#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

bool blank(const QImage& image)
{
    const QImage white = [&] {
        QImage w(image.size(), image.format());
        w.fill(Qt::white);
        return w;
    }();
    return image == white;
}

} // namespace

class WindowKeyboardTest : public QObject {
    Q_OBJECT

private:
    void open(MainWindow& form)
    {
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }

private slots:
    void modesAndDrawing();
    void enterInASpinEditDraws();
    void spacePausesWithoutPressingTheButton();
    void spacePausesTheParticles();
    void textFieldKeepsSpace();
    void copy();
    void saveHelpFullScreenQuit();
    void pressureKeepsTheSliderAndItsFocus();
    void pressureAreaSaysWhatAClickDoes();
};

void WindowKeyboardTest::modesAndDrawing()
{
    MainWindow form;
    open(form);
    const QList<QPair<Qt::Key, MainWindow::Mode>> modes = {{Qt::Key_1, MainWindow::Mode::Ellipse},
                                                           {Qt::Key_2, MainWindow::Mode::FixedCylinder},
                                                           {Qt::Key_3, MainWindow::Mode::MovingCylinder},
                                                           {Qt::Key_4, MainWindow::Mode::Sphere}};
    for (const auto& [key, mode] : modes) {
        QTest::keyClick(&form, key, Qt::ControlModifier);
        QCOMPARE(form.mode(), mode);
    }
    // F5 draws the sphere, then the ellipse.
    QTest::keyClick(&form, Qt::Key_F5);
    QVERIFY(!blank(form.plotArea->canvas().image()));
    QTest::keyClick(&form, Qt::Key_1, Qt::ControlModifier);
    QVERIFY(blank(form.plotArea->canvas().image()));
    QTest::keyClick(&form, Qt::Key_F5);
    QVERIFY(!blank(form.plotArea->canvas().image()));
    // F5 with the pressure area shown draws the pressure.
    form.ellipsePressureButton->click();
    QVERIFY(blank(form.pressureArea->canvas().image()));
    QTest::keyClick(&form, Qt::Key_F5);
    QVERIFY(!blank(form.pressureArea->canvas().image()));
}

void WindowKeyboardTest::enterInASpinEditDraws()
{
    MainWindow form;
    open(form);
    form.ellipseModeAction->trigger();
    form.lineCountEdit->setFocus();
    form.lineCountEdit->selectAll();
    QTest::keyClicks(form.lineCountEdit, QStringLiteral("5"));
    QTest::keyClick(form.lineCountEdit, Qt::Key_Return);
    QVERIFY(!blank(form.plotArea->canvas().image()));
    const QImage five = form.plotArea->canvas().image().copy();
    form.drawEllipse();
    QCOMPARE(form.plotArea->canvas().image(), five);

    // A value out of range is brought into it first, as a press of the
    // button would by taking the focus: R = 0 would divide by zero.
    form.fixedCylinderModeAction->trigger();
    form.radiusEdit->setFocus();
    form.radiusEdit->selectAll();
    QTest::keyClicks(form.radiusEdit, QStringLiteral("0"));
    QTest::keyClick(form.radiusEdit, Qt::Key_Return);
    QCOMPARE(form.radiusEdit->text(), QStringLiteral("50"));
    QCOMPARE(form.fixedCylinder().FixedRadius, 50);
    form.fixedCylinderTimer->stop();
}

void WindowKeyboardTest::spacePausesWithoutPressingTheButton()
{
    MainWindow form;
    open(form);
    // No animation: Space presses a focused button as usual.
    form.fixedCylinderModeAction->trigger();
    QVERIFY(!form.pauseAction->isEnabled());
    form.drawFixedCylinderButton->setFocus();
    QTest::keyClick(form.drawFixedCylinderButton, Qt::Key_Space);
    QVERIFY(form.fixedCylinderTimer->isActive());
    QVERIFY(form.pauseAction->isEnabled());
    for (int i = 0; i < 5; ++i)
        form.fixedCylinderTick();
    const int tick = form.fixedCylinder().FixedTick;
    // Now Space pauses, and the focused draw button does not restart.
    QTest::keyClick(form.drawFixedCylinderButton, Qt::Key_Space);
    QVERIFY(!form.fixedCylinderTimer->isActive());
    QCOMPARE(form.fixedCylinder().FixedTick, tick);
    QTest::keyClick(&form, Qt::Key_Space);
    QVERIFY(form.fixedCylinderTimer->isActive());
    QCOMPARE(form.fixedCylinder().FixedTick, tick);
    form.fixedCylinderTimer->stop();
}

// In the steady modes what moves is the particles: Space stops and resumes
// them as F6 does, once they have been set going, and the focused draw
// button is not pressed meanwhile.
void WindowKeyboardTest::spacePausesTheParticles()
{
    for (QAction* MainWindow::*mode : {&MainWindow::ellipseModeAction, &MainWindow::sphereModeAction}) {
        MainWindow form;
        open(form);
        (form.*mode)->trigger();
        form.drawAction->trigger();
        QVERIFY(!form.pauseAction->isEnabled());
        QTest::keyClick(&form, Qt::Key_F6);
        QVERIFY(form.flowTimer->isActive());
        QVERIFY(form.pauseAction->isEnabled());
        for (int i = 0; i < 5; ++i)
            form.flowTick();
        const double t = form.particles().time();
        const std::size_t drawn = form.plotArea->picture().size();
        QPushButton* draw = (form.*mode == form.ellipseModeAction) ? form.drawEllipseButton : form.drawSphereButton;
        draw->setFocus();
        QTest::keyClick(draw, Qt::Key_Space);
        QVERIFY(!form.flowTimer->isActive());
        QVERIFY(!form.flowAction->isChecked());
        QCOMPARE(form.particles().time(), t);
        QVERIFY(form.plotArea->overlay().size() > 0);  // they stay where they stopped
        QCOMPARE(form.plotArea->picture().size(), drawn);
        QVERIFY(form.pauseAction->isEnabled());
        QTest::keyClick(&form, Qt::Key_Space);
        QVERIFY(form.flowTimer->isActive());
        QVERIFY(form.flowButton->isChecked());
        QCOMPARE(form.particles().time(), t);
        form.flowTimer->stop();
    }
}

void WindowKeyboardTest::textFieldKeepsSpace()
{
    MainWindow form;
    open(form);
    form.fixedCylinderModeAction->trigger();
    form.drawAction->trigger();
    QVERIFY(form.fixedCylinderTimer->isActive());
    form.radiusEdit->setFocus();
    QTest::keyClick(form.radiusEdit, Qt::Key_Space);
    QVERIFY(form.fixedCylinderTimer->isActive());
    form.fixedCylinderTimer->stop();
}

void WindowKeyboardTest::copy()
{
    MainWindow form;
    open(form);
    form.ellipseModeAction->trigger();
    form.drawAction->trigger();
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    QTest::keyClick(&form, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->image().convertToFormat(QImage::Format_RGB32),
             form.plotArea->canvas().image().convertToFormat(QImage::Format_RGB32));
    // A field with a selection copies its text.
    clipboard->clear();
    form.aEdit->setFocus();
    form.aEdit->selectAll();
    QTest::keyClick(form.aEdit, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("200"));
    QVERIFY(clipboard->image().isNull());
    // The field without a selection leaves Ctrl+C to the window.
    form.aEdit->findChild<QLineEdit*>()->deselect();
    QTest::keyClick(form.aEdit, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(!clipboard->image().isNull());
    // So does the help text, with a selection.
    form.helpAction->trigger();
    clipboard->clear();
    form.helpText->setFocus();
    form.helpText->selectAll();
    QTest::keyClick(form.helpText, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(clipboard->text().startsWith(form.helpText->toPlainText().left(20)));
}

void WindowKeyboardTest::saveHelpFullScreenQuit()
{
    QTemporaryDir dir;
    MainWindow form;
    QString chosen = dir.filePath(QStringLiteral("plot"));
    int asked = 0;
    form.chooseSaveFileName = [&] {
        ++asked;
        return chosen;
    };
    open(form);
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(asked, 1);
    QVERIFY(QFile::exists(chosen + QStringLiteral(".bmp")));
    QVERIFY(form.statusBar()->currentMessage().contains(QStringLiteral("plot.bmp")));

    QTest::keyClick(&form, Qt::Key_F1);
    QVERIFY(!form.helpText->isHidden());
    // Its message box is window-modal: closed before the next key.
    for (QMessageBox* box : form.findChildren<QMessageBox*>())
        box->done(QMessageBox::Ok);
    form.closeHelp();

    QTest::keyClick(&form, Qt::Key_F11);
    QTRY_VERIFY(form.isFullScreen());
    QVERIFY(form.fullScreenAction->isChecked());
    QTest::keyClick(&form, Qt::Key_F11);
    QTRY_VERIFY(!form.isFullScreen());
    QVERIFY(!form.fullScreenAction->isChecked());

    QTest::keyClick(&form, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!form.isVisible());
}

// The slider is not disabled while the pressure is drawn, so it keeps the
// focus: the next arrow key changes P-inf, not the angle.
void WindowKeyboardTest::pressureKeepsTheSliderAndItsFocus()
{
    MainWindow form;
    open(form);
    form.ellipseModeAction->trigger();
    form.ellipsePressureButton->click();
    form.ellipsePInfSlider->setFocus();
    bool enabledWhileDrawing = false;
    form.runCore = [&](const std::function<void()>& call) {
        enabledWhileDrawing = form.ellipsePInfSlider->isEnabled();
        call();
    };
    QTest::mouseClick(form.pressureArea, Qt::LeftButton, {}, QPoint(400, 300));
    QVERIFY(enabledWhileDrawing);
    QCOMPARE(QApplication::focusWidget(), form.ellipsePInfSlider);
    const int angle = form.angleSlider->value();
    const int pInf = form.ellipsePInfSlider->value();
    QTest::keyClick(form.ellipsePInfSlider, Qt::Key_Down);
    QCOMPARE(form.angleSlider->value(), angle);
    QVERIFY(form.ellipsePInfSlider->value() != pInf);
}

void WindowKeyboardTest::pressureAreaSaysWhatAClickDoes()
{
    MainWindow form;
    form.ellipseModeAction->trigger();
    form.ellipsePressureButton->click();
    QVERIFY(!form.pressureArea->toolTip().isEmpty());
    QCOMPARE(form.statusBar()->currentMessage(), form.pressureArea->toolTip());
    // Nothing of it in the picture.
    QVERIFY(blank(form.pressureArea->canvas().image()));
}

QTEST_MAIN(WindowKeyboardTest)
#include "window_keyboard_test.moc"
