// Help, saving the visible picture, leaving the program.

#include "window/main_window.h"

#include "window/plot_view.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QAbstractButton>
#include <QPushButton>
#include <QSaveFile>
#include <QStatusBar>

void MainWindow::showHelp()
{
    helpText->show();
    closeHelpButton->show();
    showMessage(tr("Vortan 2, version %1.").arg(QStringLiteral(VORTAN_VERSION)));
}

void MainWindow::closeHelp()
{
    helpText->hide();
    closeHelpButton->hide();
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
    dialog->setNameFilter(tr("Bitmap files (*.bmp)"));
    // The question before replacing comes after ".bmp" is added, about the final name.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    if (!lastSaveName_.isEmpty())
        dialog->selectFile(lastSaveName_);
    connect(dialog, &QFileDialog::fileSelected, this,
            [this, picture, next](const QString& file) { saveChosen(picture, file, next); });
    connect(dialog, &QFileDialog::rejected, this, [next] {
        if (next)
            next();
    });
    connect(dialog, &QObject::destroyed, this, [this, dialog] {
        if (saveDialog == dialog)
            saveDialog = nullptr;
    });
    dialog->open();
}

void MainWindow::saveChosen(PlotView* picture, const QString& chosen, std::function<void()> next)
{
    lastSaveName_ = chosen;
    // ".bmp" is added only when the name does not end in it already, so it never stands twice.
    const QString fileName =
        chosen.endsWith(QStringLiteral(".bmp"), Qt::CaseInsensitive) ? chosen : chosen + QStringLiteral(".bmp");
    auto finish = [next] {
        if (next)
            next();
    };
    if (!QFileInfo::exists(fileName)) {
        writePicture(picture, fileName);
        finish();
        return;
    }
    // Replacing a file asks first: the dialog saw the name before ".bmp" was added.
    if (confirmOverwrite) {
        if (confirmOverwrite(fileName))
            writePicture(picture, fileName);
        finish();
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
    connect(box, &QMessageBox::finished, this, [this, picture, fileName, finish, box](int) {
        if (box->clickedButton() == box->button(QMessageBox::Yes))
            writePicture(picture, fileName);
        finish();
    });
    box->open();
}

// The whole 800 x 600 picture as a Windows bitmap. Written to a temporary
// file first, so a failed write leaves an existing file as it was.
void MainWindow::writePicture(PlotView* picture, const QString& fileName)
{
    QSaveFile file(fileName);
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok) {
        QImageWriter writer(&file, "bmp");
        ok = writer.write(picture->canvas().image());
        if (ok)
            ok = file.commit();
        else
            file.cancelWriting();
    }
    if (ok)
        statusBar()->showMessage(tr("Picture saved to the file %1").arg(QDir::toNativeSeparators(fileName)));
    else
        showMessage(tr("Could not write the file \"%1\".").arg(QDir::toNativeSeparators(fileName)));
}
