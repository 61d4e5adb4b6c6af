// Help, saving the visible picture (through the seams, no dialog), exit.
#include "window/picturebox.h"
#include "window/tform1.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtEndian>
#include <QtTest>

class WindowHelpSaveTest : public QObject {
    Q_OBJECT

private slots:
    void helpShowHide();
    void helpText();
    void helpAgainShowsTheMessageAgain();
    void saveWritesTheWholePicture();
    void saveKeepsAGivenEnding();
    void saveAsksBeforeReplacing();
    void saveReportsAnUnwritableFile();
    void saveCancelled();
    void savePressureArea();
    void saveRightAfterStart();
    void dialogKeepsTheLastName();
    void messageBoxIsNonBlocking();
};

namespace {

void drawMark(PictureBox* box, vortan::TColor colour)
{
    vortan::Canvas& c = box->canvas();
    c.setPenColor(colour);
    c.moveTo(10, 10);
    c.lineTo(700, 500);
    c.setPixel(799, 599, colour);
}

// The saved file equals the picture, pixel for pixel.
void compareFile(const QString& file, const vortan::Canvas& canvas)
{
    QImage saved(file, "BMP");
    QVERIFY2(!saved.isNull(), qPrintable(file));
    QCOMPARE(saved.size(), QSize(800, 600));
    const QImage expected = canvas.image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), expected);
}

} // namespace

void WindowHelpSaveTest::helpShowHide()
{
    TForm1 form;
    QVERIFY(form.Memo1->isHidden());
    QVERIFY(form.Button8->isHidden());
    QVERIFY(form.Memo1->isReadOnly());
    QCOMPARE(form.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(form.Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    form.N7->trigger();
    QVERIFY(!form.Memo1->isHidden());
    QVERIFY(!form.Button8->isHidden());
    QVERIFY(form.lastMessage.contains(QStringLiteral(VORTAN_VERSION)));
    QVERIFY(!form.lastMessage.contains(QLatin1Char('\n')));
    // A mode change leaves the help where it is.
    form.N3Click();
    QVERIFY(!form.Memo1->isHidden());
    // "Закрыть справку" hides both and changes nothing else.
    const bool image1 = form.Image1->isHidden(), button2 = form.Button2->isHidden();
    QTest::mouseClick(form.Button8, Qt::LeftButton);
    QVERIFY(form.Memo1->isHidden());
    QVERIFY(form.Button8->isHidden());
    QCOMPARE(form.Image1->isHidden(), image1);
    QCOMPARE(form.Button2->isHidden(), button2);
    QVERIFY(form.N3->isChecked());
}

void WindowHelpSaveTest::helpText()
{
    if (!QFile::exists(QStringLiteral(":/help/help.txt")))
        QSKIP("help text not built in");
    TForm1 form;
    const QString text = form.Memo1->toPlainText();
    const QStringList lines = text.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 103);
    QCOMPARE(lines.at(0), QString(7, QLatin1Char(' ')) + QString(59, QLatin1Char('-')));
    QCOMPARE(lines.at(1), QString(29, QLatin1Char(' ')) + QStringLiteral("Vortan README"));
    QCOMPARE(lines.at(8), QStringLiteral("ТРЕБОВАНИЯ К СИСТЕМЕ"));
    QCOMPARE(lines.at(13), QStringLiteral("- Pentim 2 300 или Celeron 333A или AMD K6-2 366 "));
    QCOMPARE(lines.at(19), QStringLiteral("\tMS Windows 95/98"));
    QCOMPARE(lines.at(31), QStringLiteral(">>>>> Обтекание эллипса"));
    QCOMPARE(lines.at(96), QStringLiteral("ОБРАЩЕНИЕ В СЛУЖБУ ТЕХНИЧЕСКОЙ ПОДДЕРЖКИ"));
    QCOMPARE(lines.at(102), QString());
    QCOMPARE(form.Memo1->font().pixelSize(), 11);
}

void WindowHelpSaveTest::helpAgainShowsTheMessageAgain()
{
    TForm1 form;
    form.N7Click();
    form.lastMessage.clear();
    form.N7Click();
    QVERIFY(!form.lastMessage.isEmpty());
    QVERIFY(!form.Memo1->isHidden());
}

void WindowHelpSaveTest::saveWritesTheWholePicture()
{
    QTemporaryDir dir;
    TForm1 form;
    form.N2Click();
    drawMark(form.Image1, vortan::clRed);
    int asked = 0;
    form.chooseSaveFileName = [&] {
        ++asked;
        return dir.filePath(QStringLiteral("plot"));
    };
    form.N9->trigger();
    QCOMPARE(asked, 1);
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("plot.bmp"))));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("plot"))));
    compareFile(dir.filePath(QStringLiteral("plot.bmp")), form.Image1->canvas());
    // A Windows bitmap: "BM" and 800 x 600 in its header.
    QFile f(dir.filePath(QStringLiteral("plot.bmp")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray head = f.read(26);
    QCOMPARE(head.left(2), QByteArray("BM"));
    QCOMPARE(qFromLittleEndian<qint32>(head.constData() + 18), 800);
    QCOMPARE(qAbs(qFromLittleEndian<qint32>(head.constData() + 22)), 600);
    QVERIFY(form.lastMessage.isEmpty());
}

void WindowHelpSaveTest::saveKeepsAGivenEnding()
{
    QTemporaryDir dir;
    TForm1 form;
    for (const QString& name : {QStringLiteral("x.BMP"), QStringLiteral("y.bmp"), QStringLiteral("z.Bmp")}) {
        form.chooseSaveFileName = [&] { return dir.filePath(name); };
        form.N9Click();
        QVERIFY2(QFile::exists(dir.filePath(name)), qPrintable(name));
        QVERIFY2(!QFile::exists(dir.filePath(name + QStringLiteral(".bmp"))), qPrintable(name));
    }
    // Other endings get ".bmp".
    form.chooseSaveFileName = [&] { return dir.filePath(QStringLiteral("w.bmpx")); };
    form.N9Click();
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("w.bmpx.bmp"))));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 4);
}

void WindowHelpSaveTest::saveAsksBeforeReplacing()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("old.bmp"));
    {
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("previous content");
    }
    TForm1 form;
    drawMark(form.Image1, vortan::clBlue);
    form.chooseSaveFileName = [&] { return dir.filePath(QStringLiteral("old")); };
    QStringList asked;
    bool answer = false;
    form.confirmOverwrite = [&](const QString& name) {
        asked << name;
        return answer;
    };
    // Declined: the file stays as it was. The question names the final name.
    form.N9Click();
    QCOMPARE(asked, QStringList{target});
    QFile f(target);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("previous content"));
    f.close();
    // Accepted: replaced.
    answer = true;
    form.N9Click();
    QCOMPARE(asked.size(), 2);
    compareFile(target, form.Image1->canvas());
    // A new file asks nothing.
    form.chooseSaveFileName = [&] { return dir.filePath(QStringLiteral("new")); };
    form.N9Click();
    QCOMPARE(asked.size(), 2);
}

void WindowHelpSaveTest::saveReportsAnUnwritableFile()
{
    QTemporaryDir dir;
    const QString bad = dir.filePath(QStringLiteral("no/such/folder/pic"));
    TForm1 form;
    form.N2Click();
    drawMark(form.Image1, vortan::clRed);
    const QImage before = form.Image1->canvas().image().copy();
    form.chooseSaveFileName = [&] { return bad; };
    form.N9Click();
    QVERIFY(!form.lastMessage.isEmpty());
    QVERIFY2(form.lastMessage.contains(QDir::toNativeSeparators(bad + QStringLiteral(".bmp"))),
             qPrintable(form.lastMessage));
    QVERIFY(!QFile::exists(bad + QStringLiteral(".bmp")));
    // Nothing else changed.
    QCOMPARE(form.Image1->canvas().image(), before);
    QVERIFY(!form.Image1->isHidden());
    QVERIFY(form.Image4->isHidden());
    QVERIFY(form.N2->isChecked());
    QCOMPARE(form.Image1->canvas().penColor(), vortan::clRed);
    // A folder in the way of the name is reported the same way.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken.bmp")));
    form.lastMessage.clear();
    form.chooseSaveFileName = [&] { return dir.filePath(QStringLiteral("taken")); };
    form.confirmOverwrite = [](const QString&) { return true; };
    form.N9Click();
    QVERIFY(form.lastMessage.contains(QStringLiteral("taken.bmp")));
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("taken.bmp"))).isDir());
}

void WindowHelpSaveTest::saveCancelled()
{
    QTemporaryDir dir;
    TForm1 form;
    form.chooseSaveFileName = [] { return QString(); };
    form.N9Click();
    QVERIFY(form.lastMessage.isEmpty());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 0);
}

void WindowHelpSaveTest::savePressureArea()
{
    QTemporaryDir dir;
    TForm1 form;
    drawMark(form.Image1, vortan::clRed);
    drawMark(form.Image4, vortan::clGreen);
    form.Image1->hide();
    form.Image4->show();
    int asked = 0;
    form.chooseSaveFileName = [&] {
        ++asked;
        return dir.filePath(QStringLiteral("pressure"));
    };
    form.N9Click();
    QCOMPARE(asked, 1);
    compareFile(dir.filePath(QStringLiteral("pressure.bmp")), form.Image4->canvas());
    QImage saved(dir.filePath(QStringLiteral("pressure.bmp")));
    QCOMPARE(saved.pixel(799, 599), 0xFF008000u);
}

void WindowHelpSaveTest::saveRightAfterStart()
{
    QTemporaryDir dir;
    TForm1 form;
    form.chooseSaveFileName = [&] { return dir.filePath(QStringLiteral("start")); };
    form.N9Click();
    QImage saved(dir.filePath(QStringLiteral("start.bmp")));
    QCOMPARE(saved.size(), QSize(800, 600));
    for (int y = 0; y < 600; y += 5)
        for (int x = 0; x < 800; x += 5)
            QCOMPARE(saved.pixel(x, y), 0xFFFFFFFFu);
}

void WindowHelpSaveTest::dialogKeepsTheLastName()
{
    QTemporaryDir dir;
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The real dialog: opened without blocking, answered here.
    form.N9Click();
    QVERIFY(form.SaveDialog1);
    QCOMPARE(form.SaveDialog1->nameFilters(), QStringList{QStringLiteral("Bitmap files (*.bmp)")});
    QCOMPARE(form.SaveDialog1->acceptMode(), QFileDialog::AcceptSave);
    QCOMPARE(form.SaveDialog1->defaultSuffix(), QString());
    QCOMPARE(form.SaveDialog1->windowModality(), Qt::WindowModal);
    const QString chosen = dir.filePath(QStringLiteral("first"));
    form.SaveDialog1->selectFile(chosen);
    static_cast<QDialog*>(form.SaveDialog1)->accept();
    QTRY_VERIFY(!form.SaveDialog1);
    QVERIFY(QFile::exists(chosen + QStringLiteral(".bmp")));
    // Next time the dialog offers that name (without the added ending).
    form.N9Click();
    QTRY_VERIFY(form.SaveDialog1);
    QCOMPARE(form.SaveDialog1->selectedFiles().value(0), chosen);
    form.SaveDialog1->reject();
    QTRY_VERIFY(!form.SaveDialog1);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("first.bmp")});
}

void WindowHelpSaveTest::messageBoxIsNonBlocking()
{
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.showMessage(QStringLiteral("проверка"));  // returns at once
    QCOMPARE(form.lastMessage, QStringLiteral("проверка"));
    QMessageBox* box = form.findChild<QMessageBox*>();
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QStringLiteral("Vortan 2"));
    QCOMPARE(box->text(), QStringLiteral("проверка"));
    QCOMPARE(box->windowModality(), Qt::WindowModal);
    QTRY_VERIFY(box->isVisible());
    box->accept();
    QTRY_VERIFY(!form.findChild<QMessageBox*>());
}

QTEST_MAIN(WindowHelpSaveTest)
#include "window_help_save_test.moc"
