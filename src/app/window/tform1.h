#pragma once
// The main form of Vortan 2: every component under its designed
// name, every event handler as a public method named after the component and
// the event. The flows (ellipse, cylinders, sphere) add their own members in
// the sections marked for them below and implement their handlers in
// tform1_ellipse.cpp, tform1_cylinders.cpp and tform1_sphere.cpp.

#include "cylinders/frames.h"
#include "ellipse/kernel.h"
#include "ellipse/plot.h"

#include <QMainWindow>
#include <QString>
#include <functional>

class QAction;
class QFileDialog;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QTimer;

class PictureBox;
class SpinEdit;
class SvgPicture;

class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // ---- Components, in the form's creation order ----
    // Theory strip: formula pictures (drawn unscaled from the top left, clipped).
    SvgPicture* Image2 = nullptr;   // ellipse mode: complex potential
    SvgPicture* Image8 = nullptr;   // sphere mode: velocity
    SvgPicture* Image10 = nullptr;  // fixed-cylinder mode: pressure
    SvgPicture* Image11 = nullptr;  // moving-cylinder mode: pressure
    // The two drawing surfaces, 800 x 600, both at (0, 0).
    PictureBox* Image1 = nullptr;   // plot area
    PictureBox* Image4 = nullptr;   // pressure area (hidden at start)
    QLabel* Label1 = nullptr;       // "a  =  "
    QLabel* Label2 = nullptr;       // "b  =  "
    QLabel* Label5 = nullptr;       // "n  =  "
    QLabel* Label6 = nullptr;       // "R  =  "
    QLabel* Label8 = nullptr;       // "Vy  =  0"
    QLabel* Label7 = nullptr;       // "Vx  =  0"
    SvgPicture* Image3 = nullptr;   // P-inf beside TrackBar1 (stretched)
    QLabel* Label11 = nullptr;      // "= 7" after creation
    SvgPicture* Image5 = nullptr;   // P-inf under TrackBar4
    SvgPicture* Image6 = nullptr;   // upsilon under TrackBar2
    SvgPicture* Image7 = nullptr;   // eta under TrackBar3
    QLabel* Label9 = nullptr;       // "Проекция вектора скорости "
    QLabel* Label10 = nullptr;      // theory strip text of no mode
    SvgPicture* Image9 = nullptr;   // sphere mode: pressure
    QLabel* Label12 = nullptr;      // viscosity value
    SvgPicture* Image12 = nullptr;  // eta beside Label12
    SvgPicture* Image13 = nullptr;  // P-inf beside Label13
    QLabel* Label13 = nullptr;      // pressure value
    SvgPicture* Image14 = nullptr;  // upsilon beside Label14
    QLabel* Label14 = nullptr;      // speed value
    QLabel* Label4 = nullptr;       // fluid name
    QPlainTextEdit* Memo1 = nullptr;  // help text
    QPushButton* Button1 = nullptr;   // "Рисовать", ellipse
    QPushButton* Button2 = nullptr;   // "Рисовать", fixed cylinder
    QPushButton* Button3 = nullptr;   // "Рисовать", moving cylinder
    SpinEdit* SpinEdit1 = nullptr;    // a, 1..500
    SpinEdit* SpinEdit2 = nullptr;    // b, 1..400
    SpinEdit* SpinEdit5 = nullptr;    // n, 1..200
    SpinEdit* SpinEdit6 = nullptr;    // R, 50..200
    QPushButton* Button4 = nullptr;   // "Давление", ellipse
    QSlider* TrackBar1 = nullptr;     // pressure at infinity, ellipse, 1..40
    QSlider* TrackBar2 = nullptr;     // sphere speed, 1..100
    QSlider* TrackBar3 = nullptr;     // sphere fluid, 1..4
    QPushButton* Button5 = nullptr;   // "Рисовать", sphere
    QSlider* TrackBar4 = nullptr;     // sphere pressure at infinity, 1..10
    QPushButton* Button6 = nullptr;   // "Остановить/запустить"
    QPushButton* Button7 = nullptr;   // "Давление", moving cylinder
    QPushButton* Button8 = nullptr;   // "Закрыть справку"
    QGroupBox* GroupBox1 = nullptr;   // angle of attack
    QLabel* Label3 = nullptr;         // in GroupBox1: "А = 0"
    QSlider* TrackBar5 = nullptr;     // in GroupBox1: -18..18
    QFileDialog* SaveDialog1 = nullptr;  // made at the first save
    QMenuBar* MainMenu1 = nullptr;
    QAction* N1 = nullptr;   // "Главное меню" (the submenu's action)
    QAction* N2 = nullptr;   // "Обтекание эллипса", checkable
    QAction* N3 = nullptr;   // "Обтекание не подвижного цилиндра", checkable
    QAction* N4 = nullptr;   // "Движение цилиндра в покоящейся жидкости", checkable
    QAction* N5 = nullptr;   // "Обтекание не подвижного шара (вязкость)", checkable
    QAction* N9 = nullptr;   // "Сохранить рисунок как ..."
    QAction* N10 = nullptr;  // "Выход"
    QAction* N7 = nullptr;   // "О программе", on the menu bar itself
    QTimer* Timer1 = nullptr;  // fixed-cylinder animation, 16 ms, stopped
    QTimer* Timer2 = nullptr;  // moving-cylinder animation, 16 ms, stopped
    QTimer* Timer3 = nullptr;  // theory strip, 25 ms, running

    // The last mouse position over the plot area.
    int MouseX = 0;
    int MouseY = 0;

    // ---- Test seams ----
    // The text of the last message box shown by showMessage().
    QString lastMessage;
    // When set, N9Click asks this for the file name instead of showing the
    // dialog; an empty answer cancels.
    std::function<QString()> chooseSaveFileName;
    // When set, asked (with the final file name) before replacing an existing
    // file instead of the question box; false keeps the file.
    std::function<bool(const QString&)> confirmOverwrite;

    // A window-modal, non-blocking message box captioned "Vortan 2".
    void showMessage(const QString& text);

public slots:
    // ---- Window: tform1.cpp, tform1_modes.cpp, tform1_help.cpp ----
    void FormCreate();
    void Image1MouseMove(int X, int Y);
    void Image1Click();
    void N2Click();
    void N3Click();
    void N4Click();
    void N5Click();
    void N7Click();
    void N9Click();
    void N10Click();
    void Button8Click();
    void Timer3Timer();

    // ---- ellipse flow: tform1_ellipse.cpp ----
    void Button1Click();
    void Button4Click();
    void Image4Click();
    void TrackBar1Change();
    void TrackBar5Change();

    // ---- cylinders: tform1_cylinders.cpp ----
    void Button2Click();
    void Button3Click();
    void Button6Click();
    void Button7Click();
    void Timer1Timer();
    void Timer2Timer();

    // ---- sphere: tform1_sphere.cpp ----
    void Button5Click();
    void TrackBar2Change();
    void TrackBar3Change();
    void TrackBar4Change();

private:
    void createComponents();
    void createMenu();
    void setupTabOrder();
    void connectEvents();
    // The groups of controls that the mode commands show, hide and enable.
    void tickMode(QAction* item);
    void showDrawButton(QPushButton* button);
    void showPlotArea();
    void showSphereControls(bool shown);
    void showVelocityLabels(bool shown);
    void enableEllipseInputs(bool enabled);
    // Saving one picture, then (when `next` is set) the next one.
    void savePicture(PictureBox* picture, std::function<void()> next);
    void saveChosen(PictureBox* picture, const QString& chosen, std::function<void()> next);
    void writePicture(PictureBox* picture, const QString& fileName);
    QString lastSaveName_;

    // ---- ellipse flow ----
    // Image1Click, the potential-flow probe: runs when N2 or N3 is checked
    // (in the fixed-cylinder mode it calls fixedCylinderProbe()).
    void ellipseProbe();
    // The probe of a potential flow at the mouse: arrow, Label7 and Label8.
    void probePotentialFlow(const vortan::EllipseField& field);
    // The streamline plotter keeps its trace buffers from one press to the next.
    vortan::EllipsePlotter ellipsePlotter_;
    // |SpinEdit1| and |SpinEdit2| as the spin edits bring them into range.
    int ellipseA() const;
    int ellipseB() const;

    // ---- cylinders ----
    // Creation, first step: FixedTick := 0, MovingDeform := 0.
    void resetCylinderState();
    // The velocity probe in the fixed-cylinder mode.
    void fixedCylinderProbe();
    // The two animations' state (FixedTick ... MovingShift) and the tracer's
    // segment buffer, kept from one frame to the next.
    vortan::FixedCylinder fixedCylinder_;
    vortan::MovingCylinder movingCylinder_;
    vortan::SegmentList cylinderSegments_;

    // ---- sphere ----
    // The sphere probe: the rest of Image1Click when N5 is checked.
    void sphereProbe();
};

// The one main form (`Form1`), for code outside the form's methods.
extern TForm1* Form1;
