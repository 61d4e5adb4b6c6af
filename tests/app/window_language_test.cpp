// The language switched at run time: every text of the window, its menus,
// tooltips, accessible names and descriptions, its help and the pictures on
// screen follow at once, and the choice is remembered. The language menu
// names itself and its languages in both languages on purpose.
#include "window/plot_view.h"
#include "window/spinedit.h"
#include "window/main_window.h"

#include "common/language.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QSlider>
#include <QStatusBar>
#include <QtTest>

namespace {

// Every text the user or a screen reader meets, by where it is.
QMap<QString, QString> textsOf(MainWindow& form)
{
    QMap<QString, QString> texts;
    int i = 0;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        // A message already shown keeps the language it was said in.
        if (qobject_cast<QMessageBox*>(w) || qobject_cast<QMessageBox*>(w->window()))
            continue;
        const QString key = QStringLiteral("%1 %2 #%3").arg(QLatin1String(w->metaObject()->className()),
                                                            w->objectName()).arg(i++);
        if (auto* label = qobject_cast<QLabel*>(w))
            texts[key + QStringLiteral(" text")] = label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts[key + QStringLiteral(" text")] = button->text();
        if (auto* group = qobject_cast<QGroupBox*>(w))
            texts[key + QStringLiteral(" title")] = group->title();
        if (auto* edit = qobject_cast<QPlainTextEdit*>(w))
            texts[key + QStringLiteral(" text")] = edit->toPlainText();
        texts[key + QStringLiteral(" tooltip")] = w->toolTip();
        if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w)) {
            texts[key + QStringLiteral(" name")] = a->text(QAccessible::Name);
            texts[key + QStringLiteral(" description")] = a->text(QAccessible::Description);
        }
    }
    for (QAction* a : form.mainMenuBar->actions()) {
        if (a->menu() == form.languageMenu)
            continue;
        texts[QStringLiteral("menu bar ") + a->text()] = a->text();
        if (a->menu())
            for (QAction* item : a->menu()->actions())
                texts[QStringLiteral("menu item ") + item->text()] = item->text() + item->toolTip();
    }
    texts[QStringLiteral("status bar")] = form.statusBar()->currentMessage();
    return texts;
}

// The change reaches the widgets as posted events, as in the running program.
void choose(QAction* language)
{
    language->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

QString accessibleName(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); }
QString accessibleDescription(QWidget* w)
{
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description);
}

} // namespace

class WindowLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void init() { vortan::useLanguage(QStringLiteral("ru")); }

    // Each mode with its picture drawn (and the help shown): English has no
    // Cyrillic letter left, and Russian again is the Russian of before.
    void switchingLeavesNothingInTheOtherLanguage_data()
    {
        QTest::addColumn<int>("mode");
        for (int mode = 0; mode < 5; ++mode)
            QTest::addRow("mode %d", mode) << mode;
    }
    void switchingLeavesNothingInTheOtherLanguage()
    {
        QFETCH(int, mode);
        MainWindow form;
        switch (mode) {
        case 0: form.showHelp(); break;
        case 1: form.chooseEllipseMode(); form.drawEllipse(); break;
        case 2: form.chooseFixedCylinderMode(); form.startFixedCylinder(); form.fixedCylinderTick(); break;
        case 3: form.chooseMovingCylinderMode(); form.startMovingCylinder(); form.movingCylinderTick(); break;
        case 4: form.chooseSphereMode(); form.drawSphere(); break;
        }
        const QImage russianPicture = form.plotArea->canvas().image();
        const QMap<QString, QString> russian = textsOf(form);

        choose(form.englishAction);
        const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
        const QMap<QString, QString> english = textsOf(form);
        for (auto it = english.cbegin(); it != english.cend(); ++it)
            QVERIFY2(!it.value().contains(cyrillic), qPrintable(it.key() + QStringLiteral(": ") + it.value()));
        QVERIFY(form.englishAction->isChecked());
        QVERIFY(!form.russianAction->isChecked());
        // The moving cylinder's frames have no text.
        if (mode != 0 && mode != 3)
            QVERIFY2(form.plotArea->canvas().image() != russianPicture, "the picture's texts are redrawn");

        choose(form.russianAction);
        QCOMPARE(textsOf(form), russian);
        QCOMPARE(form.plotArea->canvas().image(), russianPicture);
    }

    void theChoiceIsRemembered()
    {
        MainWindow form;
        choose(form.englishAction);
        QCOMPARE(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("en"));
        QCOMPARE(vortan::currentLanguage(), QStringLiteral("en"));
        choose(form.russianAction);
        QCOMPARE(QSettings().value(QStringLiteral("language")).toString(), QStringLiteral("ru"));
    }

    // What a screen reader hears: the controls say what they set, the
    // picture what it shows, in the current language.
    void controlsAndPicturesAreNamedForScreenReaders()
    {
        MainWindow form;
        choose(form.englishAction);
        const std::pair<QWidget*, const char*> names[] = {
            {form.aEdit, "Semi-axis a"},
            {form.bEdit, "Semi-axis b"},
            {form.lineCountEdit, "Number of streamlines n"},
            {form.radiusEdit, "Radius R"},
            {form.angleSlider, "Angle of attack"},
            {form.ellipsePInfSlider, "Pressure at infinity"},
            {form.spherePInfSlider, "Pressure at infinity"},
            {form.speedSlider, "Flow speed"},
            {form.fluidSlider, "Fluid"},
        };
        for (const auto& [widget, name] : names)
            QCOMPARE(accessibleName(widget), QLatin1String(name));
        QCOMPARE(accessibleDescription(form.plotArea), QStringLiteral("Empty"));

        form.chooseEllipseMode();
        form.angleSlider->setValue(-2);
        form.drawEllipse();
        QCOMPARE(accessibleDescription(form.plotArea),
                 QStringLiteral("Streamlines past an ellipse, a = 200, b = 100, 16 streamlines, angle of attack -10°"));
        choose(form.russianAction);
        QCOMPARE(accessibleName(form.angleSlider), QStringLiteral("Угол атаки"));
        QCOMPARE(accessibleDescription(form.plotArea),
                 QStringLiteral("Линии тока при обтекании эллипса, a = 200, b = 100, линий тока: 16, угол атаки -10°"));

        form.chooseSphereMode();
        QCOMPARE(accessibleDescription(form.plotArea), QStringLiteral("Пусто"));
        form.fluidSlider->setValue(2);
        form.drawSphere();
        QVERIFY2(accessibleDescription(form.plotArea).contains(QStringLiteral("вода")),
                 qPrintable(accessibleDescription(form.plotArea)));
    }
};

QTEST_MAIN(WindowLanguageTest)
#include "window_language_test.moc"
