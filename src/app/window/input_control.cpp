/*
 * Builds the Qt widgets for one model input and keeps them showing the same value. For numbers,
 * the box holds the value and the slider follows it in whole steps. A change made by the user ends
 * in the edited signal: a slider move passes through fromSlider and a box change through fromBox,
 * and each updates the other widget with signals blocked, so one action reports once. setValue and
 * setRange block signals as well, so a panel can call them while it handles an edit without
 * starting another.
 */
#include "window/input_control.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>

#include <algorithm>
#include <cmath>

using vortan::flows::Input;
using vortan::flows::Kind;
using vortan::flows::Range;
using vortan::flows::Value;

namespace {

// The model's strings belong to the "Flows" translation context, not to this class's own, so tr()
// would not find them.
QString flowsText(const char* source) { return QCoreApplication::translate("Flows", source); }

// A typed number counts after this pause as after Enter.
constexpr int TypingPause = 600;

} // namespace

QString inputCaption(const Input& input)
{
    QString caption = flowsText(input.label);
    // An input without a unit has an empty string here, not a null pointer, because the first
    // character is read. A label "Speed" with the unit "m/s" gives "Speed, m/s".
    if (*input.unit)
        caption += QStringLiteral(", ") + flowsText(input.unit);
    return caption;
}

// The input is kept by reference and must outlive the control. The control and its row are both
// children of the parent, which deletes them.
InputControl::InputControl(const Input& input, QWidget* parent, Qt::Orientation orientation)
    : QObject(parent), input_(input), range_{input.min, input.max}
{
    row_ = new QWidget(parent);
    row_->setObjectName(QString::fromLatin1(input.key));
    auto* column = new QVBoxLayout(row_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    const QString name = QString::fromLatin1(input.key);

    switch (input.kind) {
    case Kind::Whole:
    case Kind::Real: {
        caption = new QLabel(row_);
        caption->setWordWrap(true);
        // An explicit minimum overrides the label's own, so a long word in a caption cannot hold
        // the column wide.
        caption->setMinimumWidth(1);
        column->addWidget(caption);
        slider = new QSlider(orientation, row_);
        slider->setObjectName(name + QStringLiteral("Slider"));
        box = new QDoubleSpinBox(row_);
        box->setObjectName(name + QStringLiteral("Box"));
        // Set before the range and the value: the box rounds both to its decimals, and setRange
        // reads them for its scale.
        box->setDecimals(input.kind == Kind::Whole ? 0 : input.decimals);
        box->setSingleStep(input.step);
        // The value counts at Enter, at an arrow, or after a pause in typing.
        box->setKeyboardTracking(false);
        box->setAccelerated(true);
        typing_ = new QTimer(this);
        typing_->setSingleShot(true);
        typing_->setInterval(TypingPause);
        connect(typing_, &QTimer::timeout, box, [this] { box->interpretText(); });
        // textEdited comes only from typing, not from setValue, and each keystroke starts the
        // pause again. When it runs out, interpretText commits the text and a changed value
        // arrives in fromBox.
        connect(box->findChild<QLineEdit*>(), &QLineEdit::textEdited, typing_, qOverload<>(&QTimer::start));
        if (orientation == Qt::Vertical) {
            auto* pair = new QHBoxLayout;
            pair->addWidget(slider);
            pair->addWidget(box, 0, Qt::AlignBottom);
            column->addLayout(pair);
            slider->setMinimumHeight(120);
        } else {
            auto* pair = new QHBoxLayout;
            pair->addWidget(slider, 1);
            pair->addWidget(box);
            column->addLayout(pair);
        }
        caption->setBuddy(box);
        // The range goes first, since the box would clamp the default into its initial 0 to 99.99.
        setRange(range_);
        setValue({input.def, {}});
        connect(slider, &QSlider::valueChanged, this, &InputControl::fromSlider);
        connect(box, &QDoubleSpinBox::valueChanged, this, &InputControl::fromBox);
        break;
    }
    case Kind::Bool: {
        auto* check = new QCheckBox(row_);
        check->setObjectName(name + QStringLiteral("Toggle"));
        check->setChecked(input.def != 0);
        toggle = check;
        column->addWidget(check);
        connect(check, &QCheckBox::toggled, this, &InputControl::edited);
        break;
    }
    case Kind::Choice: {
        caption = new QLabel(row_);
        column->addWidget(caption);
        choice = new QComboBox(row_);
        choice->setObjectName(name + QStringLiteral("Choice"));
        // Its longest item whole ("точный (конформное отображение)"): the panel's columns widen for it.
        choice->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // The key is stored as the item's data and the visible text stays empty until retranslate,
        // so value() does not depend on the language.
        for (const vortan::flows::Option& o : input.options)
            choice->addItem(QString(), QString::fromUtf8(o.key));
        choice->setCurrentIndex(int(input.def));
        caption->setBuddy(choice);
        column->addWidget(choice);
        connect(choice, &QComboBox::currentIndexChanged, this, &InputControl::edited);
        break;
    }
    case Kind::Text: {
        caption = new QLabel(row_);
        column->addWidget(caption);
        line = new QLineEdit(QString::fromUtf8(input.text), row_);
        line->setObjectName(name + QStringLiteral("Line"));
        caption->setBuddy(line);
        column->addWidget(line);
        connect(line, &QLineEdit::editingFinished, this, &InputControl::edited);
        break;
    }
    }
    retranslate();
}

void InputControl::retranslate()
{
    const QString text = inputCaption(input_);
    if (caption)
        caption->setText(text);
    if (toggle)
        toggle->setText(text);
    // Items were added in the order of the options, so the index matches. Renaming them in place
    // keeps the current choice.
    if (choice)
        for (int i = 0; i < choice->count() && i < int(input_.options.size()); ++i)
            choice->setItemText(i, flowsText(input_.options[std::size_t(i)].label));
    for (QWidget* w : {static_cast<QWidget*>(slider), static_cast<QWidget*>(box), static_cast<QWidget*>(toggle),
                       static_cast<QWidget*>(choice), static_cast<QWidget*>(line)})
        if (w)
            w->setAccessibleName(flowsText(input_.label));
}

Value InputControl::value() const
{
    switch (input_.kind) {
    case Kind::Whole:
    case Kind::Real: return {box->value(), {}};
    case Kind::Bool: return {toggle->isChecked() ? 1.0 : 0.0, {}};
    case Kind::Choice: return {0, choice->currentData().toString().toStdString()};
    case Kind::Text: return {0, line->text().toStdString()};
    }
    return {};
}

// A step of zero or less counts as 1, which avoids dividing by zero. With a step of 0.5, 7.3 gives
// 14.6 and so position 15.
int InputControl::position(double value) const
{
    const double step = input_.step > 0 ? input_.step : 1;
    return int(std::lround(value / step));
}

void InputControl::placeSlider(double value)
{
    // Without the block, fromSlider would write the rounded position back, and a typed 7.3 would
    // turn into 7.5.
    const QSignalBlocker block(slider);
    slider->setValue(position(value));
}

void InputControl::setValue(const Value& v)
{
    switch (input_.kind) {
    case Kind::Whole:
    case Kind::Real: {
        const QSignalBlocker block(box);
        box->setValue(v.number);
        // The slider follows what the box accepted, which may be clamped or rounded, not the
        // number passed in.
        placeSlider(box->value());
        break;
    }
    case Kind::Bool: {
        const QSignalBlocker block(toggle);
        toggle->setChecked(v.number != 0);
        break;
    }
    case Kind::Choice: {
        const QSignalBlocker block(choice);
        const int i = choice->findData(QString::fromStdString(v.text));
        // A key that is not in the list leaves the choice as it was.
        if (i >= 0)
            choice->setCurrentIndex(i);
        break;
    }
    case Kind::Text: {
        const QSignalBlocker block(line);
        line->setText(QString::fromStdString(v.text));
        break;
    }
    }
}

void InputControl::setRange(Range range)
{
    if (!box) {
        range_ = range;
        return;
    }
    // The bounds the box can show, inside the model's (a circulation limit
    // of 2199.11 offers 2199), so that the state and the control agree.
    // Divided, not multiplied by a tenth: 299 / 10 is 29.9 exactly as written.
    const double scale = std::pow(10.0, box->decimals());
    // The 1e-9 absorbs floating-point error: 0.29 * 100 is 28.999999999999996, and a plain floor
    // would give 0.28 as the upper bound.
    range_ = {std::ceil(range.min * scale - 1e-9) / scale, std::floor(range.max * scale + 1e-9) / scale};
    // Rounding inwards can cross the bounds of a narrow range: 2.3 to 2.7 without decimals becomes
    // 3 to 2. The range is then kept as given.
    if (range_.min > range_.max)
        range_ = range;
    // The box may clamp its value here without a signal, so a caller has to read value() to learn
    // of it.
    const QSignalBlocker b1(box), b2(slider);
    box->setRange(range_.min, range_.max);
    // Whole positions of the step: a bound off the step still reaches the slider's end.
    const double step = input_.step > 0 ? input_.step : 1;
    // With a step of 50 and bounds 0 to 2199 the positions are 0 to 43. The value 2199 rounds to
    // 44, which the slider holds at 43.
    slider->setRange(int(std::ceil(range_.min / step - 1e-9)), int(std::floor(range_.max / step + 1e-9)));
    slider->setSingleStep(1);
    // Page Up/Down: about a 36th of the range (5° of the angle's 180).
    slider->setPageStep(std::max(1, int(std::lround((range_.max - range_.min) / step / 36))));
    placeSlider(box->value());
}

void InputControl::fromSlider(int position)
{
    const double step = input_.step > 0 ? input_.step : 1;
    {
        const QSignalBlocker block(box);
        box->setValue(std::clamp(position * step, range_.min, range_.max));
    }
    emit edited();
}

void InputControl::fromBox(double value)
{
    // The value has been taken, so a pause still running has nothing left to commit.
    typing_->stop();
    placeSlider(value);
    emit edited();
}
