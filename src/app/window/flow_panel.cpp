/*
 * Keeps a flow model's state and the controls that edit it in step, and announces each accepted
 * change. An edit goes into the state, then through the edited() hook and the ranges that depend
 * on it, and only then to the model's check; it ends in changed(), or in refused() with everything
 * put back. setState() brings in a whole state and checks it before touching anything. The field
 * and particle controls are optional: their pointers stay null in a panel that does not add them,
 * and the methods that use them allow for that.
 */
#include "window/flow_panel.h"
#include "qt/labels.h"

#include "window/columns_layout.h"
#include "window/input_control.h"

#include "scenario/scenario.h"
#include "surface/numbers.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <iterator>

using vortan::flows::FlowState;
using vortan::flows::Kind;
using vortan::flows::Value;

namespace {

// The speeds a scenario file may hold, x1 among them.
const std::vector<double>& particleSpeeds() { return vortan::scenario::particleSpeeds(); }

} // namespace

// Keeps the chosen position across a refill and picks ×1 the first time, when nothing is chosen.
// Signals are blocked because clear() and the refill move the current index about, which is no
// choice of the user's.
void fillSpeedBox(QComboBox* box, const std::vector<double>& speeds)
{
    const QSignalBlocker block(box);
    int chosen = box->currentIndex();
    if (chosen < 0)
        chosen = int(std::find(speeds.begin(), speeds.end(), 1.0) - speeds.begin());
    box->clear();
    for (double s : speeds)
        box->addItem(QStringLiteral("×") + QLocale().toString(s), s);
    box->setCurrentIndex(chosen);
}

// The box's positions are those of the list it was filled from, so both calls must get the same
// list. A missing or empty box gives ×1.
double chosenSpeed(const QComboBox* box, const std::vector<double>& speeds)
{
    const int i = box ? box->currentIndex() : -1;
    return i >= 0 && i < int(speeds.size()) ? speeds[std::size_t(i)] : 1.0;
}

FlowPanel::FlowPanel(const vortan::flows::FlowModel& model, QWidget* parent)
    : QWidget(parent), state_(model.defaults()), model_(model)
{
    setObjectName(QString::fromLatin1(model.key()));
    column_ = new ColumnsLayout(this);
    column_->setContentsMargins(4, 4, 4, 4);
    column_->setSpacing(6);
}

FlowPanel::~FlowPanel() = default;

InputControl* FlowPanel::addInput(const char* key, Qt::Orientation orientation, QBoxLayout* into)
{
    const vortan::flows::Input* input = model_.input(key);
    // The key must be one of the model's inputs; this is checked in debug builds only.
    Q_ASSERT(input);
    auto* control = new InputControl(*input, this, orientation);
    controls_.push_back(control);
    if (into)
        into->addWidget(control->widget());
    else
        column_->addWidget(control->widget());
    // Set before the signal is connected, so the first value cannot come back as an edit.
    control->setValue(state_.values().at(key));
    connect(control, &InputControl::edited, this, [this, control] { controlEdited(control); });
    return control;
}

void FlowPanel::addInputs(std::initializer_list<const char*> keys, Qt::Orientation orientation)
{
    for (const char* key : keys)
        addInput(key, orientation);
    // Once for the whole group. addInput() called by itself leaves the ranges as they are.
    followRanges();
}

QLabel* FlowPanel::addNote()
{
    auto* note = new QLabel(this);
    note->setWordWrap(true);
    // Wrapped to the panel's width rather than widening it.
    note->setMinimumWidth(1);
    // Text given to a note is read as HTML, so anything that is not markup has to be escaped.
    note->setTextFormat(Qt::RichText);
    column_->addWidget(note);
    return note;
}

QPalette FlowPanel::warningPalette(QPalette palette)
{
    palette.setColor(QPalette::WindowText, QColor(0xb0, 0, 0));
    return palette;
}

// Null when the panel has no control for the key, even if the model has such an input; setValue()
// relies on that.
InputControl* FlowPanel::control(const std::string& key) const
{
    for (InputControl* c : controls_)
        if (key == c->key())
            return c;
    return nullptr;
}

// For changes made by the program: it neither checks the whole state nor emits changed(), which is
// left to the caller. The control is given what the state then holds, not the value passed in.
void FlowPanel::setValue(const std::string& key, const Value& value)
{
    state_.set(key, value);
    if (InputControl* c = control(key))
        c->setValue(state_.values().at(key));
}

// A value outside its new range moves to the nearest end: 80 becomes 50 when the maximum falls to
// 50. One pass in the order the inputs were added, so a range sees the values clamped before it.
void FlowPanel::followRanges()
{
    for (InputControl* c : controls_) {
        if (!c->input().range)
            continue;
        c->setRange(c->input().range(state_));
        const vortan::flows::Range r = c->range();
        const double v = state_.number(c->key());
        if (v < r.min || v > r.max)
            setValue(c->key(), {std::clamp(v, r.min, r.max), {}});
    }
}

void FlowPanel::controlEdited(InputControl* control)
{
    const std::string key = control->key();
    // Taken before anything is written, because edited() and followRanges() may change other
    // inputs as well.
    const FlowState before = state_;
    if (state_.set(key, control->value())) {
        // The control offers only what its input takes; show the state's value back.
        control->setValue(state_.values().at(key));
        return;
    }
    // Both run before the check, so the model judges the state with its dependent values already
    // brought into line.
    edited(key);
    followRanges();
    // A state the model refuses as a whole (digits that name no section) is
    // not taken: the controls go back to the last one, and the panel says why.
    if (const auto refusal = model_.check(state_)) {
        state_ = before;
        for (InputControl* c : controls_)
            c->setValue(state_.values().at(c->key()));
        // The ranges were fitted to the refused state and have to be fitted again to the restored
        // one.
        followRanges();
        emit refused(refusalText(*refusal));
        return;
    }
    emit changed();
}

// Computes all the derived numbers anew at each call and picks one. A key the model does not
// derive gives 0, not an error.
double FlowPanel::derivedNumber(const FlowState& s, const char* key)
{
    for (const vortan::flows::Derived& d : s.model().derive(s))
        if (std::string(d.key) == key)
            return d.value;
    return 0;
}

// Writes -1.5 with a true minus sign, U+2212, in place of the hyphen.
QString FlowPanel::signedText(double value)
{
    return vortan::formatGeneral(value).replace(QLatin1Char('-'), QChar(0x2212));
}

QString FlowPanel::refusalText(const vortan::flows::Refusal& r) const
{
    // The model's fixed sentence comes first and is translated; a detail is shown as it stands;
    // failing both, the message names the input by its label, or by its key if the model does not
    // know it.
    if (r.reason)
        return QCoreApplication::translate("Flows", r.reason);
    if (!r.detail.empty())
        return QString::fromStdString(r.detail);
    const vortan::flows::Input* input = model_.input(r.key);
    return tr("%1: this value is not accepted").arg(input ? QCoreApplication::translate("Flows", input->label)
                                                          : QString::fromStdString(r.key));
}

std::optional<vortan::flows::Refusal> FlowPanel::setState(const FlowState& state)
{
    // The very same model object is required, not just an equal one. The refusal returned carries
    // nothing to explain itself.
    if (!state.valid() || &state.model() != &model_)
        return vortan::flows::Refusal{};
    if (auto refusal = model_.check(state))
        return refusal;
    state_ = state;
    for (InputControl* c : controls_)
        c->setValue(state_.values().at(c->key()));
    // An empty key matches no input, so a panel renews what depends on the state without taking
    // this for an edit by hand: an ellipse with Kutta on keeps it on.
    edited({});
    followRanges();
    emit changed();
    return std::nullopt;
}

void FlowPanel::showProbe(double vx, double vy) { (void)vx, (void)vy; }

bool FlowPanel::pauseOrResume()
{
    // False means there was nothing to pause: no particles in this panel, or no flow handed to
    // followFlow() yet.
    if (!hasParticles() || !particlesDrawn_)
        return false;
    setParticlesOn(!particlesOn());
    return true;
}

void FlowPanel::addParticleControls()
{
    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("particles"));
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    particleButton_ = new QPushButton(box);
    particleButton_->setObjectName(QStringLiteral("flowButton"));
    particleButton_->setCheckable(true);
    particleButton_->setAutoDefault(false);
    particleSpeed_ = new QComboBox(box);
    particleSpeed_->setObjectName(QStringLiteral("flowSpeedBox"));
    particleKindBox_ = new QComboBox(box);
    particleKindBox_->setObjectName(QStringLiteral("flowKindBox"));
    // Sized for ten characters, not for its longest item, so that a long translation does not
    // widen the column.
    particleKindBox_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    particleKindBox_->setMinimumContentsLength(10);
    // Without text until retranslate(), which words the items by position, so the order here must
    // match the one there. The kind itself is read from the item's data.
    particleKindBox_->addItem(QString(), int(vortan::ParticleKind::Dots));
    particleKindBox_->addItem(QString(), int(vortan::ParticleKind::Timelines));
    grid->addWidget(particleButton_, 0, 0);
    grid->addWidget(particleSpeed_, 0, 1);
    grid->addWidget(particleKindBox_, 1, 0, 1, 2);
    // What is added from here on stands at the foot of the last column, so a panel adds its other
    // controls first.
    column_->addStretch(1);
    column_->addWidget(box);
    connect(particleButton_, &QPushButton::toggled, this, &FlowPanel::particlesToggled);
    // Connected after the items are in, so filling the box raises nothing. A new kind starts the
    // particles afresh on the flow they have; before the first flow there is nothing to restart.
    connect(particleKindBox_, &QComboBox::currentIndexChanged, this, [this] {
        if (particlesDrawn_)
            particles_.reset(particles_.flow(), particleKind());
        emit particleKindChanged();
    });
}

// Under the inputs, above the particles: what is shown beside the flow itself.
void FlowPanel::addFieldControls()
{
    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("field"));
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    fieldBox_ = new QComboBox(box);
    fieldBox_->setObjectName(QStringLiteral("fieldBox"));
    fieldBox_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    fieldBox_->setMinimumContentsLength(10);
    // The order must match the texts in retranslate(). No field comes first, which also makes it
    // the choice at the start and the fallback in setFieldView().
    for (vortan::FieldQuantity q : {vortan::FieldQuantity::None, vortan::FieldQuantity::Speed,
                                    vortan::FieldQuantity::Pressure})
        fieldBox_->addItem(QString(), int(q));
    auto* net = new QCheckBox(box);
    net->setObjectName(QStringLiteral("netToggle"));
    netToggle_ = net;
    netLines_ = new QDoubleSpinBox(box);
    netLines_->setObjectName(QStringLiteral("netLines"));
    netLines_->setDecimals(0);
    netLines_->setRange(2, 100);
    netLines_->setValue(20);
    // Typing 35 reports 35 when the entry is finished, and does not first draw a net for 3.
    netLines_->setKeyboardTracking(false);
    netLines_->setEnabled(false);
    // The net's count under its toggle: «Гидродинамическая сетка» takes the row.
    grid->addWidget(fieldBox_, 0, 0, 1, 2);
    grid->addWidget(netToggle_, 1, 0, 1, 2);
    grid->addWidget(netLines_, 2, 1);
    grid->setColumnStretch(0, 1);
    column_->addWidget(box);
    connect(fieldBox_, &QComboBox::currentIndexChanged, this, &FlowPanel::changed);
    connect(netToggle_, &QAbstractButton::toggled, this, [this](bool on) {
        netLines_->setEnabled(on);
        emit changed();
    });
    connect(netLines_, &QDoubleSpinBox::valueChanged, this, [this] {
        // The count changes the picture only while the net is shown.
        if (netToggle_->isChecked())
            emit changed();
    });
}

// A net of 0 means it is switched off; otherwise it is the number of lines. Without field controls
// the default view is returned.
vortan::flows::FieldView FlowPanel::fieldView() const
{
    vortan::flows::FieldView view;
    if (!fieldBox_)
        return view;
    view.quantity = vortan::FieldQuantity(fieldBox_->currentData().toInt());
    view.net = netToggle_->isChecked() ? int(netLines_->value()) : 0;
    view.grey = grey_;
    return view;
}

void FlowPanel::setFieldView(const vortan::flows::FieldView& view)
{
    if (!fieldBox_)
        return;
    {
        // Blocked so that three changed widgets cause one changed() at the end. The toggle's own
        // handler is silenced with them, so the count is enabled by hand below.
        const QSignalBlocker b1(fieldBox_), b2(netToggle_), b3(netLines_);
        // A quantity the box does not have is found at -1 and becomes the first item.
        fieldBox_->setCurrentIndex(std::max(0, fieldBox_->findData(int(view.quantity))));
        netToggle_->setChecked(view.net > 0);
        netLines_->setEnabled(view.net > 0);
        // A view without a net leaves the last count in place for when the net is switched on
        // again. The box holds the count to 2 to 100.
        if (view.net > 0)
            netLines_->setValue(view.net);
    }
    emit changed();
}

void FlowPanel::setGrey(bool grey)
{
    if (grey == grey_)
        return;
    grey_ = grey;
    // Grey is remembered in any case, but a picture without a field need not be drawn again for
    // it.
    if (fieldBox_ && fieldView().quantity != vortan::FieldQuantity::None)
        emit changed();
}

bool FlowPanel::particlesOn() const { return particleButton_ && particleButton_->isChecked(); }

void FlowPanel::setParticlesOn(bool on)
{
    // The button holds the state: particlesToggled() follows from it, and only when it really
    // changes.
    if (particleButton_)
        particleButton_->setChecked(on);
}

double FlowPanel::particleSpeed() const
{
    return chosenSpeed(particleSpeed_, particleSpeeds());
}

vortan::ParticleKind FlowPanel::particleKind() const
{
    return particleKindBox_ ? vortan::ParticleKind(particleKindBox_->currentData().toInt()) : vortan::ParticleKind::Dots;
}

void FlowPanel::followFlow(const vortan::ParticleFlow& flow, const FlowState& drawn)
{
    particleState_ = drawn;
    // Only the first flow starts the particles with reset(); later ones go through changeFlow(),
    // so an edit does not start them over. particlesDrawn_ also lets pauseOrResume() and a change
    // of kind act.
    if (particlesDrawn_) {
        particles_.changeFlow(flow);
    } else {
        particles_.reset(flow, particleKind());
        particlesDrawn_ = true;
    }
}

// Gives the controls their first texts as well as new ones after a change of language, so it has
// to run once after they are built.
void FlowPanel::retranslate()
{
    for (InputControl* c : controls_)
        c->retranslate();
    if (fieldBox_) {
        fieldBox_->setItemText(0, tr("No field"));
        fieldBox_->setItemText(1, tr("Speed |V|"));
        fieldBox_->setItemText(2, tr("Pressure"));
        fieldBox_->setToolTip(tr("The whole field in colour under the streamlines, with its colour bar"));
        fieldBox_->setAccessibleName(tr("Field"));
        netToggle_->setText(tr("Flow net"));
        netToggle_->setToolTip(tr("Lines of constant stream function and potential, crossing at right angles"));
        netLines_->setAccessibleName(tr("Lines of the flow net"));
        netLines_->setToolTip(tr("Lines of the flow net"));
    }
    // The rest concerns the particle controls, which are made together, so one pointer stands for
    // them all.
    if (!particleButton_)
        return;
    particleButton_->setText(tr("Flow"));
    particleButton_->setToolTip(tr("Particles move with the flow over the picture (F6)"));
    particleButton_->setAccessibleName(tr("Flow"));
    particleSpeed_->setToolTip(tr("Speed of the particles"));
    particleSpeed_->setAccessibleName(tr("Speed of the particles"));
    particleKindBox_->setToolTip(tr("Dots released along the streamlines, or lines of particles released together"));
    particleKindBox_->setAccessibleName(tr("Particles"));
    particleKindBox_->setItemText(0, tr("Dots"));
    particleKindBox_->setItemText(1, tr("Timelines"));
    fillSpeedBox(particleSpeed_, particleSpeeds());
}

ProbeLabels::ProbeLabels(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("probe"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    caption = new QLabel(this);
    caption->setWordWrap(true);
    vx = new QLabel(QStringLiteral("Vx = 0"), this);
    vy = new QLabel(QStringLiteral("Vy = 0"), this);
    vx->setObjectName(QStringLiteral("velocityX"));
    vy->setObjectName(QStringLiteral("velocityY"));
    for (QLabel* l : {caption, vx, vy})
        column->addWidget(l);
}

// Takes finished texts, names and units of writing included, and shows them as they are.
void ProbeLabels::show(const QString& x, const QString& y)
{
    vx->setText(x);
    vy->setText(y);
}

// Only the caption is worded again; the last velocity shown stays.
void ProbeLabels::retranslate() { caption->setText(tr("Velocity at the point clicked")); }
