#pragma once
// Runs vortan-render as a program of its own, as a user would, and reads
// back what it printed.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace vortan::test {

struct Outcome {
    int status = -1;  // -1 when it crashed or hung
    QString out;
    QString err;
};

inline Outcome runRender(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(VORTAN_RENDER), args);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace vortan::test
