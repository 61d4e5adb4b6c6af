// The manual's window: every link and picture of the manual leads somewhere,
// every menu action is named in the manual of its language, F1 opens the
// section of the flow on screen, Find goes forward, back and round the end,
// and a language switch keeps the section.
#include "qt/language.h"
#include "flows/model.h"
#include "window/flow_panel.h"
#include "window/main_window.h"
#include "window/manual_window.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>

namespace {

const QStringList Languages{QStringLiteral("en"), QStringLiteral("ru")};

QString markdown(const QString& language)
{
    QFile f(QUrl(ManualWindow::sourceOf(language)).path().prepend(QLatin1Char(':')));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void collectTexts(const QList<QAction*>& actions, QStringList& texts)
{
    for (QAction* a : actions) {
        if (a->isSeparator())
            continue;
        texts << a->text().remove(QLatin1Char('&'));
        if (a->menu())
            collectTexts(a->menu()->actions(), texts);
    }
}

} // namespace

class ManualWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QSettings().clear(); }
    void cleanup() { vortan::useLanguage(QStringLiteral("ru")); }

    // Links within the manual land on an anchor; pictures and other links are in the resources.
    void linksAndPictures()
    {
        for (const QString& language : Languages) {
            vortan::useLanguage(language);
            ManualWindow m;
            const QString text = markdown(language);
            QVERIFY2(!text.isEmpty(), qPrintable(language));
            QVERIFY2(!text.contains(QLatin1Char('@')), "a @NAME@ of the build was left unfilled");
            static const QRegularExpression link(QStringLiteral("\\]\\(([^)\\s]+)\\)"));
            int links = 0, pictures = 0;
            for (auto it = link.globalMatch(text); it.hasNext();) {
                const QString target = it.next().captured(1);
                const QString where = language + QStringLiteral(": ") + target;
                if (target.startsWith(QLatin1Char('#'))) {
                    QVERIFY2(m.showSection(target.mid(1)), qPrintable(where));
                    ++links;
                    continue;
                }
                const QUrl url = QUrl(ManualWindow::sourceOf(language)).resolved(QUrl(target));
                QVERIFY2(url.scheme() == QLatin1String("qrc"), qPrintable(where));
                const QString file = QLatin1Char(':') + url.path();
                QVERIFY2(QFile::exists(file), qPrintable(where + QStringLiteral(" is not in the resources")));
                if (target.endsWith(QLatin1String(".png"))) {
                    QVERIFY2(!QImage(file).isNull(), qPrintable(where));
                    ++pictures;
                }
            }
            QVERIFY(links > 10 && pictures > 5);
            // Every picture fits the text's width.
            for (QTextBlock b = m.browser->document()->begin(); b.isValid(); b = b.next())
                for (auto f = b.begin(); !f.atEnd(); ++f)
                    if (f.fragment().charFormat().isImageFormat()) {
                        const QTextImageFormat image = f.fragment().charFormat().toImageFormat();
                        const QUrl url = QUrl(ManualWindow::sourceOf(language)).resolved(QUrl(image.name()));
                        const double shown = image.width() > 0 ? image.width() : QImage(QLatin1Char(':') + url.path()).width();
                        QVERIFY2(shown > 0 && shown <= 560, qPrintable(image.name()));
                    }
        }
    }

    // Both languages have the same sections, so that F1 and the links find theirs in either.
    void sameSectionsInBothLanguages()
    {
        static const QRegularExpression anchor(QStringLiteral("<a name=\"([^\"]+)\">"));
        QStringList names[2];
        for (int i = 0; i < 2; ++i)
            for (auto it = anchor.globalMatch(markdown(Languages[i])); it.hasNext();)
                names[i] << it.next().captured(1);
        QVERIFY(names[0].size() > 10);
        QCOMPARE(names[1], names[0]);
    }

    // Each action of the menus, by its text in the language shown, is in that language's manual.
    void everyMenuActionIsDescribed()
    {
        MainWindow w;
        for (const QString& language : Languages) {
            vortan::useLanguage(language);
            QCoreApplication::processEvents();
            QStringList texts;
            collectTexts(w.menuBar()->actions(), texts);
            QVERIFY(texts.size() > 15);
            const QString text = markdown(language);
            for (const QString& t : texts)
                QVERIFY2(text.contains(t), qPrintable(language + QStringLiteral(": ") + t));
        }
    }

    // The authors and the version come from the build, as the About box's do; no placeholder address.
    void authorsAndVersion()
    {
        MainWindow w;
        w.aboutAction->trigger();
        QVERIFY(w.lastMessage.contains(QStringLiteral(VORTAN_AUTHORS)));
        for (const QString& language : Languages) {
            const QString text = markdown(language);
            QVERIFY(text.contains(QStringLiteral(VORTAN_AUTHORS)));
            QVERIFY(text.contains(QStringLiteral(VORTAN_VERSION)));
            QVERIFY(!text.contains(QStringLiteral("example.")) && !text.contains(QStringLiteral("http")));
        }
    }

    // F1 opens the section of the flow on screen, with its heading at the top.
    void f1OpensTheFlowsSection()
    {
        MainWindow w;
        w.resize(1000, 760);
        w.show();
        for (std::size_t i = 0; i < w.flowActions.size(); ++i) {
            w.flowActions[i]->trigger();
            w.manualAction->trigger();
            QVERIFY(w.manual && w.manual->isVisible());
            QCoreApplication::processEvents();
            QCOMPARE(w.manual->currentSection(), QString::fromUtf8(w.currentPanel()->model().key()));
        }
        // A language switch keeps the section and changes the text.
        const QString russian = w.manual->browser->toPlainText();
        vortan::useLanguage(QStringLiteral("en"));
        QCoreApplication::processEvents();
        QCOMPARE(w.manual->currentSection(), QStringLiteral("airfoil"));
        QVERIFY(w.manual->browser->toPlainText() != russian);
        QVERIFY(w.manual->browser->toPlainText().contains(QStringLiteral("Wing sections")));
        QCOMPARE(w.manual->windowTitle(), QStringLiteral("Vortan 2 manual"));
    }

    // Ctrl+F opens the bar; Enter finds forward, Shift+Enter back, both round the end.
    void find()
    {
        vortan::useLanguage(QStringLiteral("en"));
        ManualWindow m;
        m.show();
        QVERIFY(QTest::qWaitForWindowActive(&m));
        QVERIFY(m.findBar->isHidden());
        QTest::keyClick(&m, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(m.findBar->isVisible());
        QVERIFY(m.findField->hasFocus());

        const QString doc = m.browser->toPlainText();
        const QString word = QStringLiteral("d'Alembert");
        QList<int> places;
        for (int at = doc.indexOf(word, 0, Qt::CaseInsensitive); at >= 0; at = doc.indexOf(word, at + 1, Qt::CaseInsensitive))
            places << at;
        QVERIFY(places.size() >= 2);
        auto at = [&] { return m.browser->textCursor().selectionStart(); };

        QTest::keyClicks(m.findField, word);
        QCOMPARE(at(), places[0]);
        QCOMPARE(m.browser->textCursor().selectedText(), word);
        QTest::keyClick(m.findField, Qt::Key_Return);
        QCOMPARE(at(), places[1]);
        QTest::keyClick(m.findField, Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(at(), places[0]);
        // Back from the first: round to the last.
        QTest::keyClick(m.findField, Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(at(), places.last());
        // Forward from the last: round to the first.
        QTest::keyClick(m.findField, Qt::Key_Return);
        QCOMPARE(at(), places[0]);
        QVERIFY(m.findStatus->text().isEmpty());

        // A word that is not there keeps the selection and says so.
        m.findField->setText(QStringLiteral("xyzzy"));
        QTest::keyClick(m.findField, Qt::Key_Return);
        QCOMPARE(at(), places[0]);
        QVERIFY(!m.findStatus->text().isEmpty());

        QTest::keyClick(m.findField, Qt::Key_Escape);
        QVERIFY(m.findBar->isHidden());

        // Ctrl++ and Ctrl+- make the text larger and smaller again.
        const qreal size = m.browser->font().pointSizeF();
        QTest::keyClick(m.browser, Qt::Key_Plus, Qt::ControlModifier);
        QVERIFY(m.browser->font().pointSizeF() > size);
        QTest::keyClick(m.browser, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(m.browser->font().pointSizeF(), size);
    }
};

QTEST_MAIN(ManualWindowTest)
#include "manual_window_test.moc"
