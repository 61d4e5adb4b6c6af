#pragma once
// One input of a flow's model as controls, made from its description alone:
// a caption, and a slider with a number box beside it (numbers), a toggle (a
// switch), a list (a choice) or a line (a text). The range, the step, the
// default and the caption come from the model; nothing here knows a flow.

#include "flows/model.h"

#include <QObject>
#include <QString>

class QAbstractButton;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QSlider;
class QTimer;
class QWidget;

class InputControl : public QObject {
    Q_OBJECT

public:
    // Numbers get a slider of this orientation (vertical ones have their
    // smallest value at the bottom).
    InputControl(const vortan::flows::Input& input, QWidget* parent, Qt::Orientation orientation = Qt::Horizontal);

    const vortan::flows::Input& input() const { return input_; }
    const char* key() const { return input_.key; }
    // The caption and the controls in one widget, for a panel's layout.
    QWidget* widget() const { return row_; }

    vortan::flows::Value value() const;
    // Shows a value without reporting it as an edit.
    void setValue(const vortan::flows::Value& value);
    // A range that follows other inputs; the value is brought into it.
    void setRange(vortan::flows::Range range);
    vortan::flows::Range range() const { return range_; }
    void retranslate();

    // What there is of it (null where the kind has none).
    QLabel* caption = nullptr;
    QSlider* slider = nullptr;
    QDoubleSpinBox* box = nullptr;
    QAbstractButton* toggle = nullptr;
    QComboBox* choice = nullptr;
    QLineEdit* line = nullptr;

signals:
    // The user changed the value (a slider step, an arrow, a typed number
    // after Enter or a short pause, a toggle, a choice).
    void edited();

private:
    void fromSlider(int position);
    void fromBox(double value);
    int position(double value) const;
    void placeSlider(double value);

    const vortan::flows::Input& input_;
    vortan::flows::Range range_;
    QWidget* row_ = nullptr;
    QTimer* typing_ = nullptr;
};

// The caption of an input in the current language: its label, and its unit after a comma.
QString inputCaption(const vortan::flows::Input& input);
