/*
 * Shows the built-in Markdown manual in its own window and searches it. retranslate() drives the
 * loading: it refreshes the widget texts, and when the language differs from language_ it loads
 * that language's source, repairs the layout with fitPictures() and returns to the section read
 * before. Sections are anchors in the text, so one name finds the same place in either language.
 * The buttons, the keys and typing all search through findNext(), which keeps its place in the
 * browser's text cursor. ownZoom_ records the manual's own zoom steps so that changeEvent() can
 * lay them over a new window font.
 */
#include "window/manual_window.h"

#include "qt/language.h"

#include <QBoxLayout>
#include <QEvent>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QShortcut>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QUrl>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Screenshots are a whole window wide; wider than this they would need a scroll bar.
constexpr int PictureWidth = 560;

// The first anchor name in a block, "" where it has none.
QString anchorOf(const QTextBlock& block)
{
    // The iterator visits runs of equal formatting, and the anchor may sit on a later run than the
    // first.
    for (auto it = block.begin(); !it.atEnd(); ++it)
        if (const QStringList names = it.fragment().charFormat().anchorNames(); !names.isEmpty())
            return names.first();
    return {};
}

} // namespace

ManualWindow::ManualWindow(QWidget* parent) : QWidget(parent)
{
    // A widget with a parent would otherwise be drawn inside it; the flag makes it a separate
    // window that the parent still owns.
    setWindowFlag(Qt::Window);
    setObjectName(QStringLiteral("manual"));
    browser = new QTextBrowser(this);
    browser->setObjectName(QStringLiteral("manualText"));
    browser->setOpenExternalLinks(false);

    findBar = new QWidget(this);
    findField = new QLineEdit(findBar);
    findField->setObjectName(QStringLiteral("findField"));
    findField->setClearButtonEnabled(true);
    previousButton = new QToolButton(findBar);
    previousButton->setArrowType(Qt::UpArrow);
    nextButton = new QToolButton(findBar);
    nextButton->setArrowType(Qt::DownArrow);
    findStatus = new QLabel(findBar);
    closeButton = new QToolButton(findBar);
    closeButton->setText(QStringLiteral("×"));
    auto* bar = new QHBoxLayout(findBar);
    bar->setContentsMargins(4, 2, 4, 2);
    bar->addWidget(findField, 1);
    bar->addWidget(previousButton);
    bar->addWidget(nextButton);
    bar->addWidget(findStatus);
    bar->addWidget(closeButton);
    findBar->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(browser, 1);
    layout->addWidget(findBar);

    // Typing finds from where the last match began, so that the match grows with the word.
    connect(findField, &QLineEdit::textEdited, this, [this] {
        // A forward search starts at the selection's end, so the selection is first collapsed to
        // its start. With "cy" matched at 10 to 12, typing "l" searches from 10 and can select
        // "cyl" at the same place instead of skipping past it.
        QTextCursor c = browser->textCursor();
        c.setPosition(c.selectionStart());
        browser->setTextCursor(c);
        findNext();
    });
    connect(findField, &QLineEdit::returnPressed, this, [this] { findNext(); });
    connect(nextButton, &QToolButton::clicked, this, [this] { findNext(); });
    connect(previousButton, &QToolButton::clicked, this, [this] { findNext(true); });
    connect(closeButton, &QToolButton::clicked, findBar, &QWidget::hide);
    // The window context lets the keys work whether the focus is in the text or in the find field.
    auto shortcut = [this](const QKeySequence& keys, auto slot) {
        auto* s = new QShortcut(keys, this);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, slot);
    };
    shortcut(QKeySequence::Find, [this] { openFind(); });
    shortcut(QKeySequence::FindNext, [this] { findNext(); });
    shortcut(QKeySequence::FindPrevious, [this] { findNext(true); });
    shortcut(QKeySequence(Qt::SHIFT | Qt::Key_Return), [this] { findNext(true); });
    // Larger text for a projector; the pictures keep their size.
    shortcut(QKeySequence::ZoomIn, [this] {
        // Counted as well as applied, because changeEvent() rebuilds the size from the window's
        // font and needs the sum: two steps in and one out leave 2.
        ownZoom_ += 2;
        browser->zoomIn(2);
    });
    shortcut(QKeySequence::ZoomOut, [this] {
        ownZoom_ -= 2;
        browser->zoomOut(2);
    });
    shortcut(QKeySequence(Qt::Key_Escape), [this] {
        findBar->hide();
        browser->setFocus();
    });

    resize(720, 640);
    // Must come last: it sets texts on the widgets made above and, with language_ still empty,
    // loads the manual for the first time.
    retranslate();
}

// Any language but "ru" gets the English manual: "de" gives en.md.
QString ManualWindow::sourceOf(const QString& language)
{
    return QStringLiteral("qrc:/manual/%1.md").arg(language == QLatin1String("ru") ? language : QStringLiteral("en"));
}

void ManualWindow::retranslate()
{
    retranslateTexts();
    const QString language = vortan::currentLanguage();
    // The texts above are cheap to set again, but reloading an unchanged manual would lose the
    // reader's place and selection.
    if (language == language_)
        return;
    // Read before setSource(), which replaces the document and its scroll position.
    const QString section = currentSection();
    language_ = language;
    browser->clearHistory();
    browser->setSource(QUrl(sourceOf(language)), QTextDocument::MarkdownResource);
    // Before showSection(), since resized pictures and headings move everything below them.
    fitPictures();
    if (!section.isEmpty())
        showSection(section);
}

void ManualWindow::retranslateTexts()
{
    setWindowTitle(tr("Vortan 2 manual"));
    findField->setPlaceholderText(tr("Find in the manual"));
    findField->setAccessibleName(tr("Find in the manual"));
    previousButton->setToolTip(tr("Previous match (Shift+F3)"));
    previousButton->setAccessibleName(tr("Previous match"));
    nextButton->setToolTip(tr("Next match (F3)"));
    nextButton->setAccessibleName(tr("Next match"));
    closeButton->setToolTip(tr("Close the find bar (Esc)"));
    closeButton->setAccessibleName(tr("Close the find bar"));
    browser->setAccessibleName(tr("Vortan 2 manual"));
    // The label is either empty or "Not found", as findNext() writes nothing else to it, so a text
    // that is there can simply be set anew.
    if (!findStatus->text().isEmpty())
        findStatus->setText(tr("Not found"));
}

// Compares only the first anchor of each block, the same one currentSection() reports, so a name
// from there is found again here.
bool ManualWindow::showSection(const QString& anchor)
{
    for (QTextBlock b = browser->document()->begin(); b.isValid(); b = b.next()) {
        if (anchorOf(b) == anchor) {
            browser->scrollToAnchor(anchor);
            return true;
        }
    }
    return false;
}

// Walks the blocks from the top and keeps the last anchor met before the first block that begins
// below the view's top edge. One pixel of tolerance counts a heading just scrolled to: with the
// bar at 500 and anchors at 120, 501 and 900, the answer is the one at 501.
QString ManualWindow::currentSection() const
{
    const int top = browser->verticalScrollBar()->value();
    QString section;
    for (QTextBlock b = browser->document()->begin(); b.isValid(); b = b.next()) {
        const qreal y = browser->document()->documentLayout()->blockBoundingRect(b).top();
        if (y > top + 1)
            break;
        if (const QString a = anchorOf(b); !a.isEmpty())
            section = a;
    }
    return section;
}

void ManualWindow::openFind()
{
    findBar->show();
    findField->setFocus();
    findField->selectAll();
}

// A match becomes the browser's selection, and the next call goes on from there, so repeated calls
// step through the matches.
bool ManualWindow::findNext(bool backward)
{
    const QString text = findField->text();
    findStatus->clear();
    if (text.isEmpty())
        return false;
    const QTextDocument::FindFlags flags = backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    if (browser->find(text, flags))
        return true;
    // Round the end: from the other end once more.
    const QTextCursor kept = browser->textCursor();
    QTextCursor c(browser->document());
    c.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
    browser->setTextCursor(c);
    if (browser->find(text, flags))
        return true;
    // The second search began at an end of the document; without this a failed search would lose
    // the reader's cursor and selection.
    browser->setTextCursor(kept);
    findStatus->setText(tr("Not found"));
    return false;
}

// Pictures wider than the text are shown smaller, keeping their proportions;
// headings get their size back.
void ManualWindow::fitPictures()
{
    QTextDocument* doc = browser->document();
    // Collected first and applied at the end: changing a format while walking the fragments would
    // alter the very runs being iterated.
    std::vector<std::pair<int, QTextImageFormat>> fitted;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.charFormat().isImageFormat())
                continue;
            QTextImageFormat image = f.charFormat().toImageFormat();
            // The image name is relative to the manual's source, and QImage reads resources by a
            // ":" path, not by a qrc URL, so the resolved path gets that prefix.
            const QUrl url = browser->source().resolved(QUrl(image.name()));
            const QImage picture(QLatin1Char(':') + url.path());
            if (picture.isNull() || picture.width() <= PictureWidth)
                continue;
            image.setWidth(PictureWidth);
            // Multiplied as double to keep the fraction: a picture of 1120 by 700 becomes 560 by
            // 350.
            image.setHeight(double(PictureWidth) * picture.height() / picture.width());
            fitted.emplace_back(f.position(), image);
        }
    }
    // Headings holding an anchor lose their heading's font to the anchor's:
    // given back, relative to the text's, so that they follow a zoom.
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const int level = b.blockFormat().headingLevel();
        if (level < 1)
            continue;
        QTextCharFormat heading;
        heading.setFontWeight(QFont::Bold);
        // Size steps over the text's font: level 1 gets 3, level 2 gets 2, level 3 and deeper get
        // 1.
        heading.setProperty(QTextFormat::FontSizeAdjustment, std::max(1, 4 - level));
        QTextCursor c(b);
        c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        // Merged, not set: replacing the format would wipe the anchor names that showSection() and
        // currentSection() look for.
        c.mergeCharFormat(heading);
    }
    for (const auto& [position, image] : fitted) {
        QTextCursor c(doc);
        c.setPosition(position);
        // An image occupies one character in the document, so selecting one position is enough to
        // replace its format.
        c.setPosition(position + 1, QTextCursor::KeepAnchor);
        c.setCharFormat(image);
    }
}

void ManualWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // The window's zoom changed: the text follows it, with the manual's own steps over it.
    if (event->type() == QEvent::FontChange && ownZoom_ != 0) {
        // Starts again from the window's font so that steps do not pile up: with ownZoom_ at 4, a
        // window font going from 10 to 15 points takes the text from 14 to 19. A negative ownZoom_
        // makes zoomIn() shrink the text.
        browser->setFont(font());
        browser->zoomIn(ownZoom_);
    }
    QWidget::changeEvent(event);
}
