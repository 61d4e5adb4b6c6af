/*
 * Shows a lesson one step at a time in a dock and lets the user edit and save it. setLesson takes
 * a lesson and goTo picks a step, refreshes the bar and sends stepChosen with that step. The
 * editing methods change lesson_, mark it modified and call refresh, which only redraws the bar
 * and sends nothing. index_ is the step shown, or -1 when there is none. setLesson drops unsaved
 * changes without a question, so askToKeep has to come before it. Where a callback such as
 * editText or askToSave is set, it is called in place of the dialog.
 */
#include "window/lesson_bar.h"

#include "qt/language.h"
#include "flows/model.h"
#include "qt/picture_file.h"

#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QToolButton>

namespace sc = vortan::scenario;

LessonBar::LessonBar(QWidget* parent) : QDockWidget(parent)
{
    // QMainWindow saves and restores a dock's place by its object name, so changing it loses the
    // remembered place.
    setObjectName(QStringLiteral("lessonBar"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(6, 4, 6, 6);
    countLabel = new QLabel(body);
    countLabel->setObjectName(QStringLiteral("stepCount"));
    titleLabel = new QLabel(body);
    titleLabel->setObjectName(QStringLiteral("stepTitle"));
    titleLabel->setWordWrap(true);
    QFont bold = titleLabel->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.15);
    titleLabel->setFont(bold);
    text = new QTextBrowser(body);
    text->setObjectName(QStringLiteral("stepText"));
    // Web links in a step open in the system's browser instead of replacing the step's text.
    text->setOpenExternalLinks(true);
    column->addWidget(countLabel);
    column->addWidget(titleLabel);
    column->addWidget(text, 1);

    auto* row = new QHBoxLayout;
    previousButton = new QPushButton(body);
    nextButton = new QPushButton(body);
    editButton = new QToolButton(body);
    editButton->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(editButton);
    editButton->setMenu(menu);
    for (QPushButton* b : {previousButton, nextButton})
        b->setAutoDefault(false);
    row->addWidget(previousButton);
    row->addWidget(nextButton);
    row->addStretch(1);
    row->addWidget(editButton);
    column->addLayout(row);
    setWidget(body);
    setMinimumWidth(240);

    // The actions are made without words, which retranslate fills in, so a change of language
    // needs no new menu.
    addAction = menu->addAction(QString(), this, &LessonBar::addCurrentState);
    editAction = menu->addAction(QString(), this, &LessonBar::editStep);
    deleteAction = menu->addAction(QString(), this, &LessonBar::deleteStep);
    upAction = menu->addAction(QString(), this, [this] { moveStep(-1); });
    downAction = menu->addAction(QString(), this, [this] { moveStep(1); });
    menu->addSeparator();
    titleAction = menu->addAction(QString(), this, &LessonBar::editTitle);
    saveAction = menu->addAction(QString(), this, &LessonBar::saveChosen);

    connect(previousButton, &QPushButton::clicked, this, &LessonBar::previous);
    connect(nextButton, &QPushButton::clicked, this, &LessonBar::next);
    // Page Up and Down while the bar has the focus, the text's too.
    for (auto [key, forward] : {std::pair{Qt::Key_PageDown, true}, std::pair{Qt::Key_PageUp, false}}) {
        // The shortcut takes the key before the text view, which would otherwise scroll by a page.
        auto* shortcut = new QShortcut(QKeySequence(key), body, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, forward] { forward ? next() : previous(); });
    }
    retranslate();
    refresh();
}

// The key under which texts are looked up and stored, read afresh at each call so that it follows
// a change of language.
std::string LessonBar::language() const { return vortan::currentLanguage().toStdString(); }

void LessonBar::setLesson(const sc::Document& lesson, const QString& fileName)
{
    lesson_ = lesson;
    fileName_ = fileName;
    modified_ = false;
    // The old index may lie past the end of the new lesson, so it is dropped before goTo picks the
    // first step.
    index_ = -1;
    goTo(0);
}

// An index outside the steps changes nothing. The bar is refreshed before the signal, so a
// receiver finds it already showing the new step. Going to the current step again sends its state
// again.
void LessonBar::goTo(int index)
{
    if (index < 0 || index >= int(lesson_.steps.size()))
        return;
    index_ = index;
    refresh();
    emit stepChosen(lesson_.steps[std::size_t(index_)]);
}

void LessonBar::refresh()
{
    const bool has = index_ >= 0 && index_ < int(lesson_.steps.size());
    const std::string lang = language();
    const QString lessonTitle = QString::fromStdString(lesson_.title.in(lang));
    setWindowTitle(lessonTitle.isEmpty() ? tr("Lesson") : tr("Lesson: %1").arg(lessonTitle));
    if (has) {
        const sc::Step& step = lesson_.steps[std::size_t(index_)];
        countLabel->setText(tr("Step %1 of %2").arg(index_ + 1).arg(lesson_.steps.size()));
        titleLabel->setText(QString::fromStdString(step.title.in(lang)));
        text->setMarkdown(QString::fromStdString(step.text.in(lang)));
    } else {
        countLabel->setText(tr("No lesson is open"));
        titleLabel->clear();
        text->setMarkdown(tr("Open a lesson with File › Open, or start one here: "
                             "set a picture up and choose **Add this state as a step**."));
    }
    // With three steps and index_ 2 the count reads "Step 3 of 3", Previous is enabled and Next is
    // not. Moving a step up or down follows the same limits.
    previousButton->setEnabled(has && index_ > 0);
    nextButton->setEnabled(has && index_ + 1 < int(lesson_.steps.size()));
    editAction->setEnabled(has);
    deleteAction->setEnabled(has);
    upAction->setEnabled(has && index_ > 0);
    downAction->setEnabled(has && index_ + 1 < int(lesson_.steps.size()));
    titleAction->setEnabled(has);
    saveAction->setEnabled(has);
}

// A text that is empty or stored only under "" stays a single text under "", whatever the current
// language. Otherwise only the current language's entry changes: with "en" stored and "ru"
// current, a value adds "ru" and leaves "en" alone. An empty value removes the entry instead of
// storing an empty one.
void LessonBar::setText(sc::Text& t, const QString& value) const
{
    const std::string v = value.toStdString();
    if (t.byLanguage.empty() || (t.byLanguage.size() == 1 && t.byLanguage.count(""))) {
        t.byLanguage.clear();
        if (!v.empty())
            t.byLanguage[""] = v;
        return;
    }
    if (v.empty())
        t.byLanguage.erase(language());
    else
        t.byLanguage[language()] = v;
}

void LessonBar::addCurrentState()
{
    if (!currentStep)
        return;
    sc::Step step = currentStep();
    // The flow's title is translated now and stored as plain text, so a later change of language
    // does not alter it.
    step.title.byLanguage[""] = QCoreApplication::translate("Flows", step.state.model().title()).toStdString();
    // The first step starts a new lesson. Resetting it drops the title left by an earlier one, and
    // clearing the name keeps the save dialog from suggesting the old file.
    if (lesson_.steps.empty()) {
        lesson_ = {};
        lesson_.lesson = true;
        lesson_.title.byLanguage[""] = tr("New lesson").toStdString();
        fileName_.clear();
    }
    // The new step goes right after the one shown: at index 1 it becomes index 2 and later steps
    // move back by one. With no step shown it goes first.
    const int at = index_ < 0 ? 0 : index_ + 1;
    lesson_.steps.insert(lesson_.steps.begin() + at, step);
    index_ = at;
    modified_ = true;
    // Not goTo: the step holds the state currentStep has just given, so stepChosen would only send
    // it back.
    refresh();
}

void LessonBar::editStep()
{
    if (index_ < 0 || index_ >= int(lesson_.steps.size()))
        return;
    sc::Step& step = lesson_.steps[std::size_t(index_)];
    // Copies are edited, so cancelling leaves the step as it was.
    QString title = QString::fromStdString(step.title.in(language()));
    QString body = QString::fromStdString(step.text.in(language()));
    bool ok = false;
    // The callback changes both strings in place and answers whether to keep them, as OK does in
    // the dialog.
    if (editText) {
        ok = editText(title, body);
    } else {
        QDialog dialog(this);
        dialog.setWindowTitle(tr("Edit step"));
        auto* form = new QFormLayout(&dialog);
        auto* titleEdit = new QLineEdit(title, &dialog);
        auto* textEdit = new QPlainTextEdit(body, &dialog);
        textEdit->setPlaceholderText(tr("Markdown: **bold**, *italic*, lists with -"));
        form->addRow(tr("Title"), titleEdit);
        form->addRow(tr("Text"), textEdit);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        form->addRow(buttons);
        connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        dialog.resize(520, 360);
        ok = dialog.exec() == QDialog::Accepted;
        // Read while the dialog still exists: the edits are its children and go with it at the end
        // of this block.
        title = titleEdit->text();
        body = textEdit->toPlainText();
    }
    if (!ok)
        return;
    setText(step.title, title);
    setText(step.text, body);
    modified_ = true;
    refresh();
}

void LessonBar::deleteStep()
{
    if (index_ < 0 || index_ >= int(lesson_.steps.size()))
        return;
    lesson_.steps.erase(lesson_.steps.begin() + index_);
    // The index stays, so the following step takes the deleted one's place. After the last of
    // three, min(2, 1) shows index 1; after the only step, min(0, -1) gives -1, which means no
    // step.
    index_ = std::min(index_, int(lesson_.steps.size()) - 1);
    modified_ = true;
    refresh();
}

// Swaps the shown step with the one `by` places away and follows it, so the same step stays in
// view. A move past either end does nothing.
void LessonBar::moveStep(int by)
{
    const int to = index_ + by;
    if (index_ < 0 || to < 0 || to >= int(lesson_.steps.size()))
        return;
    std::swap(lesson_.steps[std::size_t(index_)], lesson_.steps[std::size_t(to)]);
    index_ = to;
    modified_ = true;
    refresh();
}

void LessonBar::editTitle()
{
    bool ok = false;
    QString title = QString::fromStdString(lesson_.title.in(language()));
    if (editLessonTitle)
        ok = editLessonTitle(title);
    else
        title = QInputDialog::getText(this, tr("Lesson title"), tr("Title"), QLineEdit::Normal, title, &ok);
    // Cancel is told by ok, not by an empty title, so a title can be cleared on purpose.
    if (!ok)
        return;
    setText(lesson_.title, title);
    modified_ = true;
    refresh();
}

// Returns true only when the file was written. Otherwise the lesson keeps its modified mark and
// its old file name, so it still counts as unsaved.
bool LessonBar::saveLesson(const QString& fileName)
{
    if (lesson_.steps.empty())
        return false;
    QString error;
    if (!vortan::writeFileAtomically(fileName, QByteArray::fromStdString(sc::write(lesson_)), &error)) {
        lastError = tr("Could not write the file \"%1\": %2").arg(QDir::toNativeSeparators(fileName), error);
        // open() returns at once, so the message does not hold up the caller, and the box deletes
        // itself when closed.
        auto* box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Vortan 2"), lastError, QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
        return false;
    }
    fileName_ = fileName;
    modified_ = false;
    return true;
}

// A name beginning with ':' is a Qt resource path, which cannot be written to, so only its last
// part is suggested: ":/lessons/wing.vortan" becomes "wing.vortan".
void LessonBar::saveChosen()
{
    QString name;
    // A shipped lesson is saved as a new file.
    const QString suggested = fileName_.startsWith(QLatin1Char(':')) ? QFileInfo(fileName_).fileName() : fileName_;
    if (chooseSaveFileName)
        name = chooseSaveFileName();
    else
        name = QFileDialog::getSaveFileName(this, tr("Save lesson"), suggested, tr("Vortan lessons (*.vortan)"));
    if (name.isEmpty())
        return;
    // "wing" becomes "wing.vortan", while a name that already has an ending, such as "wing.txt",
    // is kept as typed.
    if (QFileInfo(name).suffix().isEmpty())
        name += QLatin1String(".vortan");
    saveLesson(name);
}

// Answers whether the caller may go on and drop the lesson. An unchanged lesson, or one without
// steps, needs no question.
bool LessonBar::askToKeep()
{
    if (!modified_ || lesson_.steps.empty())
        return true;
    int answer = QMessageBox::Discard;
    if (askToSave)
        answer = askToSave();
    else
        answer = QMessageBox::question(this, QStringLiteral("Vortan 2"), tr("The lesson has changed. Save it?"),
                                       QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Cancel)
        return false;
    if (answer == QMessageBox::Save) {
        saveChosen();
        // saveChosen returns nothing, so the modified mark tells the outcome. It stays set when
        // the file dialog was cancelled or the write failed, and the caller is then told to stop.
        return !modified_;
    }
    return true;
}

void LessonBar::changeEvent(QEvent* event)
{
    // Qt sends this event when a translator is installed or removed. refresh is needed too, since
    // the step's title and text are chosen by language.
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        refresh();
    }
    QDockWidget::changeEvent(event);
}

// Sets the words that do not depend on the step; refresh writes the others. The keys named in the
// tooltips must match the shortcuts made in the constructor.
void LessonBar::retranslate()
{
    previousButton->setText(tr("Previous"));
    previousButton->setToolTip(tr("The previous step (Page Up)"));
    nextButton->setText(tr("Next"));
    nextButton->setToolTip(tr("The next step (Page Down)"));
    editButton->setText(tr("Edit"));
    editButton->setToolTip(tr("Make or change the lesson"));
    addAction->setText(tr("Add this state as a step"));
    editAction->setText(tr("Edit the step's text ..."));
    deleteAction->setText(tr("Delete the step"));
    upAction->setText(tr("Move the step up"));
    downAction->setText(tr("Move the step down"));
    titleAction->setText(tr("Lesson title ..."));
    saveAction->setText(tr("Save lesson ..."));
}
