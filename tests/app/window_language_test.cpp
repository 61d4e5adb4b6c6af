// The language switched at run time: every text of the window, its panels,
// menus, tooltips, accessible names and descriptions, and the picture on
// screen follow at once, and the choice is remembered. The language menu
// names itself and its languages in both languages on purpose.
#include "qt/language.h"
#include "qt/canvas_image.h"
#include "window/flow_panel.h"
#include "window/live_drawing.h"
#include "window/main_window.h"
#include "window/plot_view.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QLineEdit>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSettings>
#include <QStatusBar>
#include <QDeadlineTimer>
#include <QtTest>

#include "support/window_settled.h"

namespace {

// Every text the user or a screen reader meets, by where it is.
QMap<QString, QString> textsOf(MainWindow& form)
{
    QMap<QString, QString> texts;
    int i = 0;
    for (QWidget* w : form.findChildren<QWidget*>()) {
        // A message already shown keeps the language it was said in; Qt's own
        // parts (a dock's buttons) speak Qt's translations, set at the start.
        if (qobject_cast<QMessageBox*>(w) || qobject_cast<QMessageBox*>(w->window()) ||
            w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QString key = QStringLiteral("%1 %2 #%3").arg(QLatin1String(w->metaObject()->className()),
                                                            w->objectName()).arg(i++);
        if (auto* label = qobject_cast<QLabel*>(w))
            texts[key + QStringLiteral(" text")] = label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts[key + QStringLiteral(" text")] = button->text();
        if (auto* box = qobject_cast<QComboBox*>(w))
            for (int k = 0; k < box->count(); ++k)
                texts[key + QStringLiteral(" item %1").arg(k)] = box->itemText(k);
        texts[key + QStringLiteral(" tooltip")] = w->toolTip();
        if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w)) {
            texts[key + QStringLiteral(" name")] = a->text(QAccessible::Name);
            texts[key + QStringLiteral(" description")] = a->text(QAccessible::Description);
        }
    }
    for (QAction* a : form.menuBar()->actions()) {
        if (a->menu() == form.languageMenu)
            continue;
        texts[QStringLiteral("menu bar ") + a->text()] = a->text();
        if (a->menu())
            for (QAction* item : a->menu()->actions()) {
                texts[QStringLiteral("menu item ") + item->text()] = item->text() + item->toolTip();
                if (item->menu())
                    for (QAction* sub : item->menu()->actions())
                        texts[QStringLiteral("menu item ") + sub->text()] = sub->text();
            }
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

} // namespace

class WindowLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void init() { vortan::useLanguage(QStringLiteral("ru")); }

    // Each flow with its picture drawn: English has no Cyrillic letter left,
    // and Russian again is the Russian of before, the picture too.
    void switchingLeavesNothingInTheOtherLanguage_data()
    {
        QTest::addColumn<int>("flow");
        for (int flow = 0; flow < 5; ++flow)
            QTest::addRow("flow %d", flow) << flow;
    }
    void switchingLeavesNothingInTheOtherLanguage()
    {
        QFETCH(int, flow);
        MainWindow form;
        form.flowActions[std::size_t(flow)]->trigger();
        form.manualAction->trigger();
        QVERIFY(settled(form));
        const QImage russianPicture = canvasImage(form.plotView->canvas());
        const QMap<QString, QString> russian = textsOf(form);
        choose(form.englishAction);
        QVERIFY(settled(form));
        const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
        const QMap<QString, QString> english = textsOf(form);
        for (auto it = english.cbegin(); it != english.cend(); ++it)
            QVERIFY2(!it.value().contains(cyrillic), qPrintable(it.key() + QStringLiteral(": ") + it.value()));
        QVERIFY(form.englishAction->isChecked() && !form.russianAction->isChecked());
        // The moving cylinder's frames have no text.
        if (flow != 2)
            QVERIFY2(canvasImage(form.plotView->canvas()) != russianPicture, "the picture's texts are drawn again");
        choose(form.russianAction);
        QVERIFY(settled(form));
        QCOMPARE(textsOf(form), russian);
        QCOMPARE(canvasImage(form.plotView->canvas()), russianPicture);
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

    // What a screen reader hears: every control of every panel says what it sets.
    void everyControlHasAName()
    {
        MainWindow form;
        for (FlowPanel* panel : form.panels())
            for (QWidget* w : panel->findChildren<QWidget*>()) {
                const bool control = qobject_cast<QAbstractSlider*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
                                     qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractButton*>(w) ||
                                     qobject_cast<QLineEdit*>(w);
                // The line inside a number box is the box's; a list's popup is the list's.
                if (!control || (w->parentWidget() && qobject_cast<QAbstractSpinBox*>(w->parentWidget())) ||
                    w->window() != panel->window())
                    continue;
                QVERIFY2(!QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).isEmpty(),
                         qPrintable(QStringLiteral("%1 %2 in %3")
                                        .arg(QLatin1String(w->metaObject()->className()), w->objectName(),
                                             QLatin1String(panel->model().key()))));
            }
    }
};

QTEST_MAIN(WindowLanguageTest)
#include "window_language_test.moc"
