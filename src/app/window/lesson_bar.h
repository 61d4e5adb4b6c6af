#pragma once
// The lesson beside the picture: the step's title and text in the window's
// language, Previous and Next, and what makes a lesson without a text editor
// (add the window's state as a step, edit a step's text, delete and reorder
// steps, save). The window shows each step it asks for.

#include "scenario/scenario.h"

#include <QDockWidget>

#include <functional>

class QAction;
class QLabel;
class QPushButton;
class QTextBrowser;
class QToolButton;

class LessonBar : public QDockWidget {
    Q_OBJECT

public:
    explicit LessonBar(QWidget* parent = nullptr);

    // A lesson read from `fileName` (a resource for the shipped ones), at its first step.
    void setLesson(const vortan::scenario::Document& lesson, const QString& fileName);
    const vortan::scenario::Document& lesson() const { return lesson_; }
    int stepIndex() const { return index_; }
    void goTo(int index);
    void next() { goTo(index_ + 1); }
    void previous() { goTo(index_ - 1); }

    // Editing.
    void addCurrentState();
    void editStep();
    void deleteStep();
    void moveStep(int by);
    void editTitle();
    bool saveLesson(const QString& fileName);
    void saveChosen();
    bool modified() const { return modified_; }
    // Before the window closes: a changed lesson saved, or let go; false keeps the window open.
    bool askToKeep();

    QLabel* countLabel = nullptr;
    QLabel* titleLabel = nullptr;
    QTextBrowser* text = nullptr;
    QPushButton* previousButton = nullptr;
    QPushButton* nextButton = nullptr;
    QToolButton* editButton = nullptr;
    QAction* addAction = nullptr;
    QAction* editAction = nullptr;
    QAction* deleteAction = nullptr;
    QAction* upAction = nullptr;
    QAction* downAction = nullptr;
    QAction* titleAction = nullptr;
    QAction* saveAction = nullptr;

    // The window's state as a step.
    std::function<vortan::scenario::Step()> currentStep;
    // Test seams instead of the dialogs: a file name (empty cancels); a
    // title and text to edit (false cancels).
    std::function<QString()> chooseSaveFileName;
    std::function<bool(QString& title, QString& text)> editText;
    // The lesson's title to edit (false cancels).
    std::function<bool(QString& title)> editLessonTitle;
    // QMessageBox::Save, Discard or Cancel for a changed lesson at the close.
    std::function<int()> askToSave;
    QString lastError;

signals:
    void stepChosen(const vortan::scenario::Step& step);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    // The step's words and the buttons; `show` also asks the window to show it.
    void refresh();
    std::string language() const;
    // Sets a title or text in the window's language where the lesson has one per language.
    void setText(vortan::scenario::Text& t, const QString& value) const;

    vortan::scenario::Document lesson_;
    QString fileName_;
    int index_ = -1;
    bool modified_ = false;
};
