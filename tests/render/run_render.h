#pragma once
// Runs vortan-render as a program of its own, as a user would, and reads
// back what it printed.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace vortan::test {

struct Outcome {
    int status = -1;  // -1 when it crashed or hung
    QString out;
    QString err;
};

// Messages follow the user's language: the tests pin it to C (English)
// unless they ask for another.
inline Outcome runRender(const QStringList& args, const QString& language = QStringLiteral("C"))
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LANGUAGE"));
    env.insert(QStringLiteral("LC_ALL"), language);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(VORTAN_RENDER), args);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace vortan::test
