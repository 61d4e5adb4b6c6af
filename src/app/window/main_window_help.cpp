// Help, saving the visible picture, leaving the program.

#include "window/main_window.h"

#include "window/plot_view.h"

#include "surface/picture_file.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QAbstractButton>
#include <QPushButton>
#include <QStatusBar>
#include <algorithm>
#include <vector>

void MainWindow::showHelp()
{
    helpText->show();
    closeHelpButton->show();
    followFlow();
    showMessage(tr("Vortan 2, version %1.").arg(QStringLiteral(VORTAN_VERSION)));
}

void MainWindow::closeHelp()
{
    helpText->hide();
    closeHelpButton->hide();
    followFlow();
}

void MainWindow::quit()
{
    close();
}

// The plot area if it is visible, then the pressure area if it is visible:
// one dialog each (only one of them is visible at any time).
void MainWindow::savePicture()
{
    auto pressure = [this] {
        if (!pressureArea->isHidden())
            saveOne(pressureArea, {});
    };
    if (!plotArea->isHidden())
        saveOne(plotArea, pressure);
    else
        pressure();
}

namespace {

// What the save dialog offers: the classic picture as PNG or BMP, the smooth
// one as PNG at twice or four times the size, SVG and PDF.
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
        {MainWindow::tr("PNG picture (*.png)"), F::Png, 0, QStringLiteral("png")},
        {MainWindow::tr("PNG picture, twice the size (*.png)"), F::Png, 2, QStringLiteral("png")},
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
    if (suffix == kinds[chosen].suffix)
        return chosen;
    for (std::size_t k = 0; k < kinds.size(); ++k)
        if (kinds[k].suffix == suffix)
            return static_cast<int>(k);
    fileName = name + QLatin1Char('.') + kinds[chosen].suffix;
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

void MainWindow::saveOne(PlotView* picture, std::function<void()> next)
{
    if (chooseSaveFileName) {
        const QString chosen = chooseSaveFileName();
        if (chosen.isEmpty()) {
            if (next)
                next();
            return;
        }
        saveChosen(picture, chosen, next);
        return;
    }
    // Non-blocking: the handler ends here and the dialog's answer comes
    // through the event loop; no handler runs a loop of its own.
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
    connect(dialog, &QFileDialog::fileSelected, this, [this, dialog, picture, next](const QString& file) {
        saveKind = std::max(0, static_cast<int>(saveFilters().indexOf(dialog->selectedNameFilter())));
        saveChosen(picture, file, next);
    });
    connect(dialog, &QFileDialog::rejected, this, [next] {
        if (next)
            next();
    });
    dialog->open();
}

void MainWindow::saveChosen(PlotView* picture, const QString& chosen, std::function<void()> next)
{
    lastSaveName_ = chosen;
    // The ending is added only when the name has none of the offered types, so it never stands twice.
    QString fileName;
    const int kind = kindFor(chosen, std::clamp(saveKind, 0, static_cast<int>(saveFilters().size()) - 1), fileName);
    auto finish = [next] {
        if (next)
            next();
    };
    if (!QFileInfo::exists(fileName)) {
        writePicture(picture, fileName, kind);
        finish();
        return;
    }
    // Replacing a file asks first: the dialog saw the name before the ending
    // was added. "No" goes back to the dialog, as the platform's dialogs do.
    if (confirmOverwrite) {
        if (confirmOverwrite(fileName)) {
            writePicture(picture, fileName, kind);
            finish();
        } else {
            saveOne(picture, next);
        }
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Question, QStringLiteral("Vortan 2"),
                                tr("The file \"%1\" already exists. Replace it?")
                                    .arg(QDir::toNativeSeparators(fileName)),
                                QMessageBox::Yes | QMessageBox::No, this);
    box->setDefaultButton(QMessageBox::No);
    box->button(QMessageBox::Yes)->setText(tr("Yes"));
    box->button(QMessageBox::No)->setText(tr("No"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    connect(box, &QMessageBox::finished, this, [this, picture, fileName, kind, next, finish, box](int) {
        if (box->clickedButton() == box->button(QMessageBox::Yes)) {
            writePicture(picture, fileName, kind);
            finish();
        } else {
            saveOne(picture, next);
        }
    });
    box->open();
}

// The picture in the chosen kind, written to a temporary file first, so a
// failed write leaves an existing file as it was.
void MainWindow::writePicture(PlotView* picture, const QString& fileName, int kind)
{
    const SaveKind k = saveKinds()[kind];
    QString error;
    const QByteArray bytes = vortan::encodePicture(picture->picture(), picture->canvas(), k.format, k.scale, &error);
    const bool ok = !bytes.isEmpty() && vortan::writeFileAtomically(fileName, bytes, &error);
    if (ok)
        statusBar()->showMessage(tr("Picture saved to the file %1").arg(QDir::toNativeSeparators(fileName)));
    else
        showMessage(tr("Could not write the file \"%1\": %2").arg(QDir::toNativeSeparators(fileName), error));
}
