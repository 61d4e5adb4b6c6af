// The window in a lecture hall: at every zoom step and in the screens it is
// meant for, every control of each flow is in sight, none overlaps another,
// no text is cut; the zoom grows every text together and is remembered.
// Run once as it is and once at a scale factor of 2 (QT_SCALE_FACTOR=2),
// where the 1920 x 1080 screen is 960 x 540 to the window.
#include "window/airfoil_panel.h"
#include "window/cp_chart.h"
#include "window/ellipse_panel.h"
#include "window/fixed_cylinder_panel.h"
#include "window/input_control.h"
#include "window/main_window.h"
#include "window/manual_window.h"
#include "window/moving_cylinder_panel.h"
#include "window/picture_area.h"
#include "window/sphere_panel.h"
#include "window/svgpicture.h"
#include "window/zoom.h"

#include "qt/language.h"
#include "support/window_settled.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLegend>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

namespace {

// Title bar and frame that a window manager adds around the window.
constexpr int Decorations = 40;

bool atScaleTwo() { return qgetenv("QT_SCALE_FACTOR") == "2"; }

// What a user reads or works: the panel's leaves (a spin box or a list is one).
std::vector<QWidget*> controlsOf(QWidget* panel)
{
    std::vector<QWidget*> out;
    for (QWidget* w : panel->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(panel))
            continue;
        if (qobject_cast<QAbstractSpinBox*>(w->parentWidget()) || qobject_cast<QComboBox*>(w->parentWidget()))
            continue;
        const auto* label = qobject_cast<QLabel*>(w);
        if ((label && !label->text().isEmpty()) || qobject_cast<QAbstractSlider*>(w) ||
            qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractButton*>(w))
            out.push_back(w);
    }
    return out;
}

QString nameOf(const QWidget* w)
{
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return QStringLiteral("label \"%1\"").arg(l->text());
    // A list's item beside its arrow.
    if (const auto* c = qobject_cast<const QComboBox*>(w))
        if (c->fontMetrics().horizontalAdvance(c->currentText()) + 28 > c->width())
            return QStringLiteral("cut: list \"%1\"").arg(c->currentText());
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return QStringLiteral("button \"%1\"").arg(b->text());
    return QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName() + QLatin1Char(' ') +
           w->accessibleName();
}

// A text wider or taller than its widget is cut.
QString cut(const QWidget* w)
{
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->textFormat() != Qt::RichText && l->text().contains(QLatin1Char('<')))
            return {};
        const bool fits = l->wordWrap() ? l->heightForWidth(l->width()) <= l->height() + 1
                                        : l->sizeHint().width() <= l->width() + 1 && l->sizeHint().height() <= l->height() + 1;
        return fits ? QString() : QStringLiteral("cut: ") + nameOf(w);
    }
    // A list's item beside its arrow.
    if (const auto* c = qobject_cast<const QComboBox*>(w))
        if (c->fontMetrics().horizontalAdvance(c->currentText()) + 28 > c->width())
            return QStringLiteral("cut: list \"%1\"").arg(c->currentText());
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        if (b->minimumSizeHint().width() > b->width() + 1 ||
            b->fontMetrics().horizontalAdvance(b->text().remove(QLatin1Char('&'))) > b->width())
            return QStringLiteral("cut: ") + nameOf(w);
    return {};
}

// Everything wrong with the window as it stands: controls out of sight,
// overlapping or cut, a panel that scrolls, formulas and status text cut.
QStringList faults(MainWindow& w)
{
    QStringList out;
    FlowPanel* panel = w.currentPanel();
    const QString where = QString::fromLatin1(panel->model().key()) + QStringLiteral(" at ") +
                          QString::number(w.zoom->percent()) + QStringLiteral("% in ") +
                          QString::number(w.width()) + QLatin1Char('x') + QString::number(w.height()) +
                          QStringLiteral(": ");
    if (w.panelScroll->verticalScrollBar()->isVisible())
        out << where + QStringLiteral("the panel scrolls");
    const QRect sight = w.panelScroll->viewport()->rect();
    const std::vector<QWidget*> controls = controlsOf(panel);
    std::vector<QRect> rects;
    for (QWidget* c : controls) {
        const QRect r(c->mapTo(w.panelScroll->viewport(), QPoint(0, 0)), c->size());
        rects.push_back(r);
        if (!sight.contains(r))
            out << where + nameOf(c) + QStringLiteral(" out of sight");
        if (!QRect(QPoint(0, 0), w.size()).contains(QRect(c->mapTo(&w, QPoint(0, 0)), c->size())))
            out << where + nameOf(c) + QStringLiteral(" outside the window");
        if (const QString why = cut(c); !why.isEmpty())
            out << where + why;
    }
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            if (rects[i].intersects(rects[j]) && !controls[i]->isAncestorOf(controls[j]) &&
                !controls[j]->isAncestorOf(controls[i]))
                out << where + nameOf(controls[i]) + QStringLiteral(" overlaps ") + nameOf(controls[j]);
    // The formulas and their note inside the strip, the note whole.
    FormulaStrip* strip = w.formulaStrip;
    for (QWidget* part : strip->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (part->isHidden())
            continue;
        if (!strip->rect().contains(part->geometry()))
            out << where + QStringLiteral("formula strip: ") + nameOf(part) + QStringLiteral(" outside it: %1,%2 %3x%4 in %5x%6").arg(part->x()).arg(part->y()).arg(part->width()).arg(part->height()).arg(strip->width()).arg(strip->height());
        if (const QString why = cut(part); !why.isEmpty())
            out << where + QStringLiteral("formula strip: ") + why;
    }
    // The hint in the status bar whole.
    const QString hint = w.statusBar()->currentMessage();
    if (w.statusBar()->fontMetrics().horizontalAdvance(hint) > w.statusBar()->width() - 16)
        out << where + QStringLiteral("status bar cut: ") + hint;
    return out;
}

// Widgets whose font is not the zoom's (none should be, but those that set their own and what they hold).
QStringList staleFonts(QWidget& window)
{
    QStringList out;
    const double size = QApplication::font().pointSizeF();
    auto ownFont = [&window](QWidget* w) {
        for (; w && w != &window; w = w->parentWidget())
            if (w->testAttribute(Qt::WA_SetFont))
                return true;
        return false;
    };
    for (QWidget* w : window.findChildren<QWidget*>())
        if (!ownFont(w) && std::abs(w->font().pointSizeF() - size) > 0.01)
            out << QStringLiteral("%1 %2: %3 pt, not %4").arg(w->metaObject()->className(), w->objectName()).arg(w->font().pointSizeF()).arg(size);
    return out;
}

// Every control a flow may show: the ellipse's pressure input and its
// stall note, the sphere's Stokes note, the moving cylinder's pressure, the
// wing section's charts.
void showEverything(MainWindow& w)
{
    w.ellipsePanel->pressureButton->setChecked(true);
    w.ellipsePanel->control("angle")->box->setValue(20);
    w.spherePanel->control("speed")->box->setValue(100);
    w.movingCylinderPanel->pressureButton->setChecked(true);
    w.airfoilPanel->chartButton->setChecked(true);
    w.airfoilPanel->liftButton->setChecked(true);
    w.airfoilPanel->circleButton->setChecked(true);
}

QStringList faultsInEveryFlow(MainWindow& w, QSize size)
{
    QStringList out;
    for (FlowPanel* p : w.panels()) {
        w.choosePanel(p);
        w.resize(size);
        if (!settled(w))
            return {QStringLiteral("never settled")};
        QTest::qWait(20);
        out += faults(w);
    }
    return out;
}

} // namespace

class WindowFitTest : public QObject {
    Q_OBJECT

private slots:
    // Settings of this run's own: the zoom is remembered, and another run
    // of these tests (another scale) must not read or clear it meanwhile.
    void initTestCase()
    {
        static QTemporaryDir settings;
        QVERIFY(settings.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    }

    void init() { QSettings().clear(); }

    // At 100 % in a 1280 x 720 screen, at 200 % in 1920 x 1080, and at a
    // scale factor of 2 in 1920 x 1080, in both languages.
    void everyControlInSightInTheScreensMeant_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QSize>("size");
        for (const char* lang : {"ru", "en"}) {
            if (atScaleTwo()) {
                QTest::addRow("%s, 1920x1080 at scale 2", lang) << QString::fromLatin1(lang) << 100 << QSize(960, 540 - Decorations / 2);
                continue;
            }
            QTest::addRow("%s, 1280x720", lang) << QString::fromLatin1(lang) << 100 << QSize(1280, 720 - Decorations);
            QTest::addRow("%s, 1920x1080 at 200%%", lang) << QString::fromLatin1(lang) << 200 << QSize(1920, 1080 - Decorations);
        }
    }

    void everyControlInSightInTheScreensMeant()
    {
        QFETCH(QString, language);
        QFETCH(int, zoom);
        QFETCH(QSize, size);
        vortan::useLanguage(language);
        MainWindow w;
        w.zoom->setPercent(zoom);
        showEverything(w);
        w.show();
        const QStringList found = faultsInEveryFlow(w, size);
        vortan::useLanguage(QStringLiteral("ru"));
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    // Every zoom step in a screen that grows with it (a 4K projector at
    // 300 %): the panel never scrolls, nothing overlaps or is cut.
    void everyZoomStepFits()
    {
        if (atScaleTwo())
            QSKIP("the steps are the same at any scale");
        MainWindow w;
        showEverything(w);
        w.show();
        QStringList found;
        for (int step : Zoom::steps()) {
            w.zoom->setPercent(step);
            found += faultsInEveryFlow(w, QSize(1280, 720 - Decorations) * (step / 100.0));
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    }

    // The window can be made as small as a 960 x 540 screen holds, and a
    // short window shows its panel in columns rather than scrolling it.
    void smallestWindow()
    {
        MainWindow w;
        w.show();
        for (FlowPanel* p : w.panels()) {
            w.choosePanel(p);
            w.resize(960, 540);
            QVERIFY(settled(w));
            QTest::qWait(20);
            QVERIFY2(w.width() <= 960 && w.height() <= 540,
                     qPrintable(QStringLiteral("%1: %2x%3").arg(p->model().key()).arg(w.width()).arg(w.height())));
            QVERIFY(!w.panelScroll->verticalScrollBar()->isVisible());
        }
        // Tall again: one column, as designed.
        w.choosePanel(w.ellipsePanel);
        w.resize(1280, 1000);
        QVERIFY(settled(w));
        QTest::qWait(20);
        QCOMPARE(w.panelScroll->width(), w.ellipsePanel->columns()->columnWidth());
    }

    // The zoom grows the panels, the status bar, the charts and the formulas
    // together; Ctrl+0 goes back; the choice is this machine's, remembered.
    void zoomGrowsEveryTextAndIsRemembered()
    {
        const double designed = QApplication::font().pointSizeF();
        {
            MainWindow w;
            w.show();
            QVERIFY(settled(w));
            const int stripBefore = w.formulaStrip->findChildren<SvgPicture*>().constFirst()->height();
            QCOMPARE(w.zoomOutAction->isEnabled(), false);
            w.showManual();
            QCOMPARE(w.zoomInAction->shortcuts().constFirst(), QKeySequence(Qt::CTRL | Qt::Key_Equal));
            QCOMPARE(w.zoomOutAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Minus));
            QCOMPARE(w.actualSizeAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
            for (int i = 0; i < 4; ++i)
                w.zoomInAction->trigger();
            QCOMPARE(w.zoom->percent(), 200);
            w.resize(1920, 1040);
            QVERIFY(settled(w));
            QTest::qWait(20);
            for (QWidget* text : std::initializer_list<QWidget*>{w.ellipsePanel->probe->caption, w.statusBar(), w.menuBar()})
                QCOMPARE(text->font().pointSizeF(), 2 * designed);
            QCOMPARE(w.cpChart->chart()->legend()->font().pointSizeF(), 2 * designed);
            QCOMPARE(w.manual->browser->font().pointSizeF(), 2 * designed);  // the help grows too
            // The manual's own Ctrl++ stays a step over the window's zoom.
            QTest::keyClick(w.manual->browser, Qt::Key_Plus, Qt::ControlModifier);
            QCOMPARE(w.manual->browser->font().pointSizeF(), 2 * designed + 2);
            w.zoomOutAction->trigger();
            QCoreApplication::processEvents();
            QCOMPARE(w.manual->browser->font().pointSizeF(), 1.75 * designed + 2);
            w.zoomInAction->trigger();
            QCoreApplication::processEvents();
            QVERIFY(w.formulaStrip->findChildren<SvgPicture*>().constFirst()->height() >= 2 * stripBefore - 2);
            QCOMPARE(w.ellipsePanel->columns()->columnWidth(), 520);
            w.spherePanel->control("speed")->box->setValue(100);  // its red Stokes note
            QVERIFY(settled(w));
            QCOMPARE(staleFonts(w).join(QLatin1Char('\n')), QString());
            w.zoomInAction->trigger();
            w.zoomInAction->trigger();
            QCOMPARE(w.zoom->percent(), 300);
            QCoreApplication::processEvents();
            QCOMPARE(staleFonts(w).join(QLatin1Char('\n')), QString());
            QVERIFY(!w.zoomInAction->isEnabled());
        }
        QCOMPARE(QSettings().value(QStringLiteral("zoom")).toInt(), 300);
        {
            MainWindow w;
            QCOMPARE(w.zoom->percent(), 300);
            QCOMPARE(QApplication::font().pointSizeF(), 3 * designed);
            w.spherePanel->control("speed")->box->setValue(100);
            w.actualSizeAction->trigger();
            QCOMPARE(QApplication::font().pointSizeF(), designed);
            QCoreApplication::processEvents();
            QCOMPARE(staleFonts(w).join(QLatin1Char('\n')), QString());
        }
        // What is not a step takes the nearest.
        QSettings().setValue(QStringLiteral("zoom"), 190);
        MainWindow w;
        QCOMPARE(w.zoom->percent(), 200);
        w.actualSizeAction->trigger();
    }
};

QTEST_MAIN(WindowFitTest)
#include "window_fit_test.moc"
