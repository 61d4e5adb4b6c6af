/*
 * Holds a wing section's inputs and shows the numbers of the section last drawn. Edits change
 * state_, while drawn_ is the state last handed to showDrawn(), kept so that retranslate() can
 * write the same numbers again in another language. A change of shape and each showDrawn() call
 * followShape(), which fits the controls to state_. A coordinates file goes from openFile() to
 * openCoordinates(), which tries it on a copy of the state and takes it over only if the model
 * accepts it.
 */
#include "window/airfoil_panel.h"
#include "qt/labels.h"

#include "window/input_control.h"

#include "surface/numbers.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStandardItemModel>

using vortan::flows::FlowState;

namespace {

// A coordinates file is small; a larger one is no section.
constexpr qint64 MostFileBytes = 1 << 20;

// The one test of whether the circle map and the exact method are available; the mx and my inputs,
// the circle button and the method list follow it.
bool conformal(const FlowState& s)
{
    const std::string& shape = s.text("shape");
    return shape == "joukowski" || shape == "karman-trefftz";
}

} // namespace

AirfoilPanel::AirfoilPanel(QWidget* parent) : FlowPanel(vortan::flows::airfoilModel(), parent)
{
    addInputs({"shape", "mx", "my", "tau", "naca"});
    auto* file = new QHBoxLayout;
    openButton = new QPushButton(this);
    openButton->setObjectName(QStringLiteral("openButton"));
    openButton->setAutoDefault(false);
    fileLabel = new QLabel(this);
    fileLabel->setObjectName(QStringLiteral("fileLabel"));
    file->addWidget(openButton);
    file->addWidget(fileLabel, 1);
    column()->addLayout(file);
    // The file's contents are the input; the panel shows its name instead.
    addInput("coordinates")->widget()->hide();
    addInputs({"angle", "method", "panels", "n"});
    chartButton = new QPushButton(this);
    chartButton->setObjectName(QStringLiteral("chartButton"));
    chartButton->setCheckable(true);
    chartButton->setAutoDefault(false);
    column()->addWidget(chartButton);
    connect(chartButton, &QPushButton::toggled, this, &AirfoilPanel::viewChanged);
    liftButton = new QPushButton(this);
    liftButton->setObjectName(QStringLiteral("liftButton"));
    liftButton->setCheckable(true);
    liftButton->setAutoDefault(false);
    column()->addWidget(liftButton);
    connect(liftButton, &QPushButton::toggled, this, &AirfoilPanel::viewChanged);
    circleButton = new QPushButton(this);
    circleButton->setObjectName(QStringLiteral("circleButton"));
    circleButton->setCheckable(true);
    circleButton->setAutoDefault(false);
    column()->addWidget(circleButton);
    connect(circleButton, &QPushButton::toggled, this, &AirfoilPanel::viewChanged);
    numbers = addNote();
    numbers->setObjectName(QStringLiteral("airfoilNumbers"));
    probe = new ProbeLabels(this);
    column()->addWidget(probe);
    addParticleControls();
    connect(openButton, &QPushButton::clicked, this, &AirfoilPanel::openFile);
    // retranslate() ends in showDrawn(drawn_), so drawn_ needs the panel's state first, and the
    // buttons and labels above must exist by then.
    drawn_ = state_;
    followShape();
    retranslate();
}

void AirfoilPanel::edited(const std::string& key)
{
    // A non-conformal section takes the panels, as the model settles it.
    if (!conformal(state_) && state_.text("method") == "exact")
        setValue("method", {0, "panel"});
    // An empty key is treated as a change that may include the shape.
    if (key == "shape" || key.empty())
        followShape();
}

// Shows and enables controls by state_ but sets no value, so hidden inputs keep their numbers and
// circleButton stays checked through a change of shape. The method and shape lists are addressed
// by position: item 0 must be the exact method and item 3 the coordinates file, so reordering the
// choices means changing the indices here.
void AirfoilPanel::followShape()
{
    const std::string& shape = state_.text("shape");
    control("mx")->widget()->setVisible(conformal(state_));
    control("my")->widget()->setVisible(conformal(state_));
    control("tau")->widget()->setVisible(shape == "karman-trefftz");
    control("naca")->widget()->setVisible(shape == "naca");
    openButton->setVisible(true);
    // Only a conformal section has a circle that maps onto it.
    circleButton->setVisible(conformal(state_));
    circleButton->setEnabled(conformal(state_));
    fileLabel->setVisible(shape == "coordinates");
    // The exact method exists for the conformal sections only.
    if (auto* items = qobject_cast<QStandardItemModel*>(control("method")->choice->model()))
        if (QStandardItem* exact = items->item(0))
            exact->setEnabled(conformal(state_));
    // A file's section needs its file: offered once one was opened.
    if (auto* items = qobject_cast<QStandardItemModel*>(control("shape")->choice->model()))
        if (QStandardItem* coordinates = items->item(3))
            coordinates->setEnabled(!state_.text("coordinates").empty());
}

void AirfoilPanel::openFile()
{
    // An empty name means no file was chosen and changes nothing; a refusal goes out through
    // fileRefused with its reason.
    auto take = [this](const QString& name) {
        QString why;
        if (!name.isEmpty() && !openCoordinates(name, &why))
            emit fileRefused(why);
    };
    if (chooseFileName) {
        take(chooseFileName());
        return;
    }
    // Non-blocking: the answer comes through the event loop.
    if (dialog_) {
        // One dialog at a time: a second click brings the open one forward. dialog_ is a QPointer,
        // so it turns null once WA_DeleteOnClose has deleted the dialog, and the next click makes
        // a new one.
        dialog_->raise();
        return;
    }
    dialog_ = new QFileDialog(this, tr("Open a section's coordinates"), QString(),
                              tr("Coordinates (*.dat *.txt);;All files (*)"));
    dialog_->setAttribute(Qt::WA_DeleteOnClose);
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setFileMode(QFileDialog::ExistingFile);
    connect(dialog_, &QFileDialog::fileSelected, this, take);
    dialog_->open();
}

bool AirfoilPanel::openCoordinates(const QString& fileName, QString* why)
{
    QFile file(fileName);
    QString reason;
    QByteArray bytes;
    // Each step runs only if the one before passed, so an oversized file is turned away before it
    // is read. The limit itself is allowed: 1048576 bytes pass, 1048577 do not.
    if (!file.open(QIODevice::ReadOnly))
        reason = file.errorString();
    else if (file.size() > MostFileBytes)
        reason = tr("larger than 1 MiB");
    else
        bytes = file.readAll();
    // The three keys are set on a copy and checked together, so a refusal leaves state_ as it was.
    // The method goes to panel in the same step because a coordinates section is not conformal,
    // and edited() would not let it keep the exact one.
    FlowState next = state_;
    if (reason.isEmpty()) {
        next.set("coordinates", {0, bytes.toStdString()});
        next.set("shape", {0, "coordinates"});
        next.set("method", {0, "panel"});
        if (const auto refusal = model().check(next))
            reason = refusalText(*refusal);
    }
    if (!reason.isEmpty()) {
        if (why)
            *why = tr("Cannot open %1: %2").arg(QFileInfo(fileName).fileName(), reason);
        return false;
    }
    // Set only after acceptance, so a refused file leaves the shown name alone, and before
    // setState(), so a showDrawn() that follows finds the new name.
    fileName_ = QFileInfo(fileName).fileName();
    setState(next);
    return true;
}

// Takes the numbers from `drawn`, not from state_, so they match the picture even when an input
// has moved on; followShape() at the end still goes by state_.
void AirfoilPanel::showDrawn(const FlowState& drawn)
{
    drawn_ = drawn;
    const QStringList lines = {
        tr("chord c = %1").arg(signedText(derivedNumber(drawn, "chord"))),
        tr("Γ = %1").arg(signedText(derivedNumber(drawn, "circulation"))),
        tr("c<sub>y</sub> = %1").arg(signedText(derivedNumber(drawn, "cl"))),
        tr("c<sub>m</sub> = %1 (quarter chord)").arg(signedText(derivedNumber(drawn, "cm"))),
    };
    numbers->setText(lines.join(QStringLiteral("<br>")));
    fileLabel->setText(fileName_.isEmpty() ? QString() : fileName_.toHtmlEscaped());
    followShape();
}

QString AirfoilPanel::hint() const
{
    return tr("The picture follows the section, the angle and the method as they change; "
              "a click on a streamline shows the velocity there");
}

QString AirfoilPanel::describe(const FlowState& s, vortan::flows::PictureKind) const
{
    return tr("Streamlines past a wing section at an angle of attack of %1°").arg(s.number("angle"));
}

void AirfoilPanel::showProbe(double vx, double vy)
{
    probe->show(QStringLiteral("Vx = ") + vortan::formatGeneral(vx), QStringLiteral("Vy = ") + vortan::formatGeneral(vy));
}

void AirfoilPanel::retranslate()
{
    FlowPanel::retranslate();
    probe->retranslate();
    openButton->setText(tr("Open…"));
    chartButton->setText(tr("Cp chart"));
    chartButton->setToolTip(tr("Cp along the section by both methods, under the picture"));
    liftButton->setText(tr("Lift curve"));
    liftButton->setToolTip(tr("c_y from −10° to 15°, this angle marked, beside the thin airfoil's 2π(α − α₀)"));
    circleButton->setText(tr("Circle plane"));
    circleButton->setToolTip(tr("The circle and its streamlines that the map turns into the section's; "
                                "the mouse over either plane marks its image in the other"));
    openButton->setToolTip(tr("A section's coordinates, in Selig's or Lednicer's format"));
    showDrawn(drawn_);
}
