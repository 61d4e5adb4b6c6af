#pragma once
// The manual in a window of its own: the Markdown of the current language
// from the resources, its own table of contents with links, a find bar
// (Ctrl+F) and a section per flow, so that F1 opens the flow on screen.

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QTextBrowser;
class QToolButton;

class ManualWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ManualWindow(QWidget* parent = nullptr);

    // The manual's source in the resources for a language ("en", "ru").
    static QString sourceOf(const QString& language);

    // Loads the manual in the current language, at the section shown before.
    void retranslate();
    // Scrolls to the section with this anchor ("ellipse", "sphere", …); false where there is none.
    bool showSection(const QString& anchor);
    // The anchor of the section at the top of the view ("" above the first).
    QString currentSection() const;

    // Opens the find bar with the focus in its field.
    void openFind();
    // The field's text, forward or backward from the selection, round the end; false when absent.
    bool findNext(bool backward = false);

    QTextBrowser* browser = nullptr;
    QWidget* findBar = nullptr;
    QLineEdit* findField = nullptr;
    QToolButton* nextButton = nullptr;
    QToolButton* previousButton = nullptr;
    QToolButton* closeButton = nullptr;
    QLabel* findStatus = nullptr;

protected:
    void changeEvent(QEvent* event) override;

private:
    int ownZoom_ = 0;  // the manual's own Ctrl++ and Ctrl+−, in points over the window's zoom
    void fitPictures();
    void retranslateTexts();
    QString language_;
};
