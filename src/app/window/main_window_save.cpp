// Saving and copying the picture shown, and the Cp chart's numbers.

#include "window/main_window.h"
#include "qt/canvas_image.h"

#include "window/airfoil_chart.h"
#include "window/airfoil_panel.h"
#include "window/cp_chart.h"
#include "window/picture_area.h"
#include "window/plot_view.h"

#include "qt/surface_cp.h"
#include "flows/models.h"
#include "qt/picture_file.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>

#include <algorithm>
#include <vector>

namespace {

// As many samples as airfoil-cp takes unless told.
constexpr int AirfoilCpPoints = 360;

// What the save dialog offers: the smooth picture at twice the size first
// (crisp on a slide), the classic pixels, four times the size, SVG, PDF, BMP.
struct SaveKind {
    QString filter;
    vortan::PictureFormat format;
    double scale;  // 0: the classic pixels
    QString suffix;
};

std::vector<SaveKind> saveKinds()
{
    using F = vortan::PictureFormat;
    return {
        {MainWindow::tr("PNG picture, twice the size (*.png)"), F::Png, 2, QStringLiteral("png")},
        {MainWindow::tr("PNG picture (*.png)"), F::Png, 0, QStringLiteral("png")},
        {MainWindow::tr("PNG picture, four times the size (*.png)"), F::Png, 4, QStringLiteral("png")},
        {MainWindow::tr("SVG drawing (*.svg)"), F::Svg, 0, QStringLiteral("svg")},
        {MainWindow::tr("PDF document (*.pdf)"), F::Pdf, 0, QStringLiteral("pdf")},
        {MainWindow::tr("Windows bitmap (*.bmp)"), F::Bmp, 0, QStringLiteral("bmp")},
    };
}

// The kind a chosen name asks for: its ending where it names one of the
// offered types (the chosen filter's, when that has the same ending), else
// the chosen filter's, whose ending is then added.
int kindFor(const QString& name, int chosen, QString& fileName)
{
    const std::vector<SaveKind> kinds = saveKinds();
    const QString suffix = QFileInfo(name).suffix().toLower();
    fileName = name;
    if (suffix == kinds[std::size_t(chosen)].suffix)
        return chosen;
    for (std::size_t k = 0; k < kinds.size(); ++k)
        if (kinds[k].suffix == suffix)
            return int(k);
    fileName = name + QLatin1Char('.') + kinds[std::size_t(chosen)].suffix;
    return chosen;
}

} // namespace

QStringList MainWindow::saveFilters()
{
    QStringList filters;
    for (const SaveKind& k : saveKinds())
        filters << k.filter;
    return filters;
}

void MainWindow::savePicture() { saveOne(shownView()); }

void MainWindow::saveOne(PlotView* view)
{
    if (chooseSaveFileName) {
        const QString chosen = chooseSaveFileName();
        if (!chosen.isEmpty())
            saveChosen(view, chosen);
        return;
    }
    // Non-blocking: the answer comes through the event loop.
    auto* dialog = new QFileDialog(this);
    saveDialog = dialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilters(saveFilters());
    dialog->selectNameFilter(saveFilters().value(saveKind));
    // The question before replacing comes after the ending is added, about the final name.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    if (!lastSaveName_.isEmpty())
        dialog->selectFile(lastSaveName_);
    connect(dialog, &QFileDialog::fileSelected, this, [this, dialog, view](const QString& file) {
        saveKind = std::max(0, int(saveFilters().indexOf(dialog->selectedNameFilter())));
        QSettings().setValue(QStringLiteral("saveKind"), saveKind);
        saveChosen(view, file);
    });
    dialog->open();
}

void MainWindow::saveChosen(PlotView* view, const QString& chosen)
{
    lastSaveName_ = chosen;
    QString fileName;
    const int kind = kindFor(chosen, std::clamp(saveKind, 0, int(saveFilters().size()) - 1), fileName);
    if (!QFileInfo::exists(fileName)) {
        writePicture(view, fileName, kind);
        return;
    }
    // "No" goes back to the dialog, as the platform's dialogs do.
    askToReplace(fileName, [this, view, fileName, kind] { writePicture(view, fileName, kind); },
                 [this, view] { saveOne(view); });
}

void MainWindow::askToReplace(const QString& fileName, std::function<void()> yes, std::function<void()> no)
{
    if (confirmOverwrite) {
        if (confirmOverwrite(fileName))
            yes();
        else if (no)
            no();
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Question, QStringLiteral("Vortan 2"),
                                tr("The file \"%1\" already exists. Replace it?").arg(QDir::toNativeSeparators(fileName)),
                                QMessageBox::Yes | QMessageBox::No, this);
    box->setDefaultButton(QMessageBox::No);
    box->button(QMessageBox::Yes)->setText(tr("Yes"));
    box->button(QMessageBox::No)->setText(tr("No"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    connect(box, &QMessageBox::finished, this, [box, yes, no](int) {
        if (box->clickedButton() == box->button(QMessageBox::Yes))
            yes();
        else if (no)
            no();
    });
    box->open();
}

// Written to a temporary file first, so a failed write leaves an existing file as it was.
void MainWindow::writePicture(PlotView* view, const QString& fileName, int kind)
{
    const SaveKind k = saveKinds()[std::size_t(kind)];
    QString error;
    const QByteArray bytes =
        vortan::encodePicture(view->picture(), view->canvas(), k.format, k.scale, &error, view->lineWidth());
    const bool ok = !bytes.isEmpty() && vortan::writeFileAtomically(fileName, bytes, &error);
    if (ok)
        statusBar()->showMessage(tr("Picture saved to the file %1").arg(QDir::toNativeSeparators(fileName)));
    else
        showMessage(tr("Could not write the file \"%1\": %2").arg(QDir::toNativeSeparators(fileName), error));
}

// As an image, and as SVG for the programs that take a drawing.
void MainWindow::copyPicture()
{
    const PlotView* shown = shownView();
    auto* data = new QMimeData;
    const double lineWidth = shown->lineWidth();
    data->setImageData(lineWidth == 1 ? canvasImage(shown->canvas()) : vortan::smoothImage(shown->picture(), 1, lineWidth));
    data->setData(QStringLiteral("image/svg+xml"), vortan::encodePicture(shown->picture(), shown->canvas(),
                                                                         vortan::PictureFormat::Svg, 0, nullptr, lineWidth));
    QGuiApplication::clipboard()->setMimeData(data);
    statusBar()->showMessage(tr("Picture copied to the clipboard"));
}

void MainWindow::saveCpCsv()
{
    const bool airfoil = currentPanel() == airfoilPanel && !pictureArea->airfoilChart->isHidden();
    if (!airfoil && (cpChart->isHidden() || cpChart->samples().empty())) {
        showMessage(tr("Show the pressure first: the chart has no data yet."));
        return;
    }
    if (chooseSaveFileName) {
        const QString chosen = chooseSaveFileName();
        if (!chosen.isEmpty())
            saveCpCsvAs(chosen);
        return;
    }
    auto* dialog = new QFileDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(tr("CSV files (*.csv)"));
    dialog->setDefaultSuffix(QStringLiteral("csv"));
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    connect(dialog, &QFileDialog::fileSelected, this, &MainWindow::saveCpCsvAs);
    dialog->open();
}

void MainWindow::saveCpCsvAs(const QString& fileName)
{
    // The numbers as they are now: a later drawing does not change what was chosen.
    QByteArray bytes;
    if (currentPanel() == airfoilPanel && !pictureArea->airfoilChart->isHidden()) {
        // A wing section's: airfoil-cp's rows for the picture's inputs, by its method.
        const vortan::flows::FlowState* drawn = drawnState(plotView);
        if (!drawn || &drawn->model() != &vortan::flows::airfoilModel())
            return;
        call([&] {
            if (const auto flow = vortan::flows::airfoilFlow(*drawn))
                bytes = QByteArray::fromStdString(vortan::airfoil::cpCsv(flow->surfaceCp(AirfoilCpPoints)));
        });
    } else {
        bytes = vortan::surfaceCpCsv(cpChart->samples());
    }
    auto write = [this, fileName, bytes] {
        QString error;
        if (vortan::writeFileAtomically(fileName, bytes, &error))
            statusBar()->showMessage(tr("Cp data saved to %1").arg(QDir::toNativeSeparators(fileName)));
        else
            showMessage(tr("Could not write the file \"%1\": %2").arg(QDir::toNativeSeparators(fileName), error));
    };
    if (!QFileInfo::exists(fileName)) {
        write();
        return;
    }
    askToReplace(fileName, write, {});
}
