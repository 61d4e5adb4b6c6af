#pragma once
// A flow's panel: its controls made from the flow's model, the FlowState they
// set, and what the flow adds beside them. The window asks a panel what to
// draw and tells it what was drawn; a panel knows no other flow and no window.

#include "flows/field_picture.h"
#include "flows/model.h"
#include "flows/models.h"
#include "flows/pictures.h"
#include "particles/particles.h"
#include "window/columns_layout.h"

#include <QString>
#include <QStringList>
#include <QPalette>
#include <QWidget>

#include <memory>
#include <vector>

class InputControl;
class QAbstractButton;
class QBoxLayout;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

// A box of speeds ("×0.25" …) in the language's numbers, filled again when
// the language changes and keeping its choice (×1 at first) …
void fillSpeedBox(QComboBox* box, const std::vector<double>& speeds);
// … and the speed chosen in it, ×1 when none is.
double chosenSpeed(const QComboBox* box, const std::vector<double>& speeds);

class FlowPanel : public QWidget {
    Q_OBJECT

public:
    explicit FlowPanel(const vortan::flows::FlowModel& model, QWidget* parent = nullptr);
    ~FlowPanel() override;

    const vortan::flows::FlowModel& model() const { return model_; }
    // What the controls set.
    const vortan::flows::FlowState& state() const { return state_; }
    // Shows a state in the controls (a remembered one); one the model
    // refuses is not taken, and the answer says why.
    std::optional<vortan::flows::Refusal> setState(const vortan::flows::FlowState& state);
    InputControl* control(const std::string& key) const;
    const std::vector<InputControl*>& controls() const { return controls_; }

    // The picture the window shows for this flow now.
    virtual vortan::flows::PictureKind pictureKind() const { return vortan::flows::PictureKind::Streamlines; }
    // After a drawing of `drawn` is on screen: the numbers that belong to it.
    virtual void showDrawn(const vortan::flows::FlowState& drawn) { (void)drawn; }
    // What the status bar says while the flow is chosen.
    virtual QString hint() const = 0;
    // A picture's words for screen readers.
    virtual QString describe(const vortan::flows::FlowState& drawn, vortan::flows::PictureKind kind) const = 0;
    // A drawing known to take long before its first one is timed (the panel
    // method sums every panel for each step): made off the GUI thread.
    virtual bool slowToDraw() const { return false; }
    // The probe's numbers beside the picture (the sphere's are in m/s).
    virtual void showProbe(double vx, double vy);
    // F5: draw again; an animation starts over.
    virtual void restart() {}
    // Space: true when the panel had something to pause or resume.
    virtual bool pauseOrResume();
    // The flow is put away (another is chosen): what moves pauses.
    virtual void leave() {}
    virtual void retranslate();

    // Particles, for the flows that carry them.
    bool hasParticles() const { return particleButton_ != nullptr; }
    bool particlesOn() const;
    void setParticlesOn(bool on);
    double particleSpeed() const;
    vortan::ParticleKind particleKind() const;
    vortan::ParticleSystem& particles() { return particles_; }
    // True once the particles belong to a drawing of this flow.
    bool particlesDrawn() const { return particlesDrawn_; }
    // A new drawing's flow: the particles carry on in it (at the first, they start).
    void followFlow(const vortan::ParticleFlow& flow, const vortan::flows::FlowState& drawn);
    // The state whose flow the particles follow (finding where a flow's
    // streamlines enter takes a while: it is done only while they move).
    const vortan::flows::FlowState& particleState() const { return particleState_; }
    QPushButton* particleButton() const { return particleButton_; }
    QComboBox* particleSpeedBox() const { return particleSpeed_; }
    QComboBox* particleKindBox() const { return particleKindBox_; }

    // The field under the streamlines and the flow net, for the flows that have them.
    bool hasField() const { return fieldBox_ != nullptr; }
    vortan::flows::FieldView fieldView() const;
    void setFieldView(const vortan::flows::FieldView& view);
    QComboBox* fieldBox() const { return fieldBox_; }
    QAbstractButton* netToggle() const { return netToggle_; }
    QDoubleSpinBox* netLines() const { return netLines_; }
    // The grey map for printing: the window's choice, for every flow.
    void setGrey(bool grey);

    // The controls' columns: as many as the panel's height needs.
    ColumnsLayout* columns() const { return column_; }

signals:
    // An input changed: draw again.
    void changed();
    // The picture shown changed kind (the pressure view).
    void viewChanged();
    void particlesToggled(bool on);
    // An edit the model refused as a whole; the state stayed as it was.
    void refused(const QString& why);
    void particleKindChanged();

protected:
    // A control for each key, in order, added to the panel's column.
    void addInputs(std::initializer_list<const char*> keys, Qt::Orientation orientation = Qt::Horizontal);
    // One control, into `into` (the column when null).
    InputControl* addInput(const char* key, Qt::Orientation orientation = Qt::Horizontal, QBoxLayout* into = nullptr);
    // The particle controls (toggle, speed, kind), at the column's foot.
    void addParticleControls();
    // The field choice and the net toggle.
    void addFieldControls();
    ColumnsLayout* column() const { return column_; }
    QLabel* addNote();
    // A warning's dark red text.
    static QPalette warningPalette(QPalette palette);
    // After a control changed `key` in the state (every key: "" after a whole
    // new state): the panel's own rules (Kutta follows the angle); the ranges
    // that follow other inputs come after.
    virtual void edited(const std::string& key) { (void)key; }
    QString refusalText(const vortan::flows::Refusal& refusal) const;
    // One of the numbers a state derives (Γ, c_y, Re …), by its key; 0 where there is none.
    static double derivedNumber(const vortan::flows::FlowState& state, const char* key);
    // A number as the panels write it, with a true minus sign.
    static QString signedText(double value);
    // Sets one value as the panel's own rule does, shown in its control too.
    void setValue(const std::string& key, const vortan::flows::Value& value);
    // Ranges that follow other inputs, brought up to date; values clamped into them.
    void followRanges();
    void emitChanged() { emit changed(); }

    vortan::flows::FlowState state_;

private:
    void controlEdited(InputControl* control);

    const vortan::flows::FlowModel& model_;
    std::vector<InputControl*> controls_;
    ColumnsLayout* column_ = nullptr;
    QComboBox* fieldBox_ = nullptr;
    QAbstractButton* netToggle_ = nullptr;
    QDoubleSpinBox* netLines_ = nullptr;
    bool grey_ = false;
    QPushButton* particleButton_ = nullptr;
    QComboBox* particleSpeed_ = nullptr;
    QComboBox* particleKindBox_ = nullptr;
    vortan::ParticleSystem particles_;
    vortan::flows::FlowState particleState_;
    bool particlesDrawn_ = false;
};

// The flow's probe numbers beside its picture.
class ProbeLabels : public QWidget {
    Q_OBJECT

public:
    explicit ProbeLabels(QWidget* parent);
    void show(const QString& vx, const QString& vy);
    void retranslate();
    QLabel* caption;
    QLabel* vx;
    QLabel* vy;
};
