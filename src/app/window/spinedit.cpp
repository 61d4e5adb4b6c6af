#include "window/spinedit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

SpinEdit::SpinEdit(QWidget* parent) : QAbstractSpinBox(parent)
{
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(true);
    setAccelerated(false);
    lineEdit()->setText(QStringLiteral("0"));
}

int SpinEdit::value() const
{
    bool ok = false;
    const int v = text().toInt(&ok, 10);
    return ok ? v : min_;
}

int SpinEdit::checkValue(int v) const
{
    if (max_ != min_) {
        if (v < min_)
            return min_;
        if (v > max_)
            return max_;
    }
    return v;
}

void SpinEdit::bringIntoRange()
{
    const int v = value();
    if (checkValue(v) != v)
        setValue(v);
}

void SpinEdit::setValue(int v)
{
    lineEdit()->setText(QString::number(checkValue(v)));
}

void SpinEdit::setText(const QString& text)
{
    lineEdit()->setText(text);
}

void SpinEdit::stepBy(int steps)
{
    if (isReadOnly())
        return;
    setValue(static_cast<int>(qBound(qint64(INT_MIN), qint64(value()) + steps, qint64(INT_MAX))));
    selectAll();
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    if (isReadOnly() || !isEnabled())
        return StepNone;
    return StepUpEnabled | StepDownEnabled;
}

QValidator::State SpinEdit::validate(QString& input, int&) const
{
    const QString sep = QLocale().decimalPoint();
    for (const QChar c : input) {
        if (!(c.isDigit() && c.unicode() < 128) && c != u'+' && c != u'-' && !sep.contains(c))
            return QValidator::Invalid;
    }
    // Any text of those characters stands: its value is the lower bound
    // when it is no integer.
    return QValidator::Acceptable;
}

void SpinEdit::fixup(QString&) const {}

void SpinEdit::focusOutEvent(QFocusEvent* event)
{
    // The focus going to another control of the form, not to an opening menu
    // or to another window (the platform's edit sees neither as leaving).
    const bool leaves = event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason;
    if (leaves)
        bringIntoRange();
    QAbstractSpinBox::focusOutEvent(event);
}

void SpinEdit::keyPressEvent(QKeyEvent* event)
{
    QAbstractSpinBox::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit entered();
}

// Ctrl+C copies the field's selection; with nothing selected it is left to
// the window (which copies the picture).
bool SpinEdit::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy) && !lineEdit()->hasSelectedText()) {
            event->ignore();
            return true;
        }
    }
    return QAbstractSpinBox::event(event);
}
