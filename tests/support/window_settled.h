#pragma once
// Events run until every drawing the window asked for is on screen; a
// drawing on the worker (the panel method) may take seconds on a busy machine.
#include "window/live_drawing.h"
#include "window/main_window.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QtTest>

inline bool settled(MainWindow& w)
{
    QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        w.live->flush();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (w.live->idle())
            return true;
        QTest::qWait(2);
    }
    return false;
}
