#pragma once
// An integer spin edit that behaves as the old platform's did: the value is
// the text read as a decimal integer, or the lower bound when the text is no
// integer; only digits, signs and the decimal separator can be typed; setting
// a bound changes neither text nor value; losing the focus or using the
// arrows brings the value into the range. (QSpinBox clamps at once.)

#include <QAbstractSpinBox>

class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT

public:
    explicit SpinEdit(QWidget* parent = nullptr);

    int value() const;
    // Writes the value, brought into the range, as the text.
    void setValue(int v);
    // The text as it stands, without any check (the platform's Text).
    void setText(const QString& text);
    int minimum() const { return min_; }
    int maximum() const { return max_; }
    // Only the bound changes: the text and the value stay as they are.
    void setMinimum(int v) { min_ = v; }
    void setMaximum(int v) { max_ = v; }
    void setRange(int lo, int hi) { min_ = lo; max_ = hi; }

    // The value brought into [minimum, maximum] (no bounds when they are equal).
    int checkValue(int v) const;
    // What losing the focus does: a value outside the range becomes the nearer bound.
    void bringIntoRange();

    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

signals:
    // Enter or Return pressed in the field.
    void entered();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int min_ = 0;
    int max_ = 100;
};
