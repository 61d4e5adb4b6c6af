#pragma once
// Text goes through Qt's font engine, which needs an application object;
// benchmarks that draw call app() first (app<QApplication>() for widgets).

#include <QGuiApplication>

namespace vortan::bench {

template <class Application = QGuiApplication>
Application& app()
{
    static int argc = 1;
    static char name[] = "vortan_bench";
    static char* argv[] = {name, nullptr};
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static Application instance(argc, argv);
    return instance;
}

} // namespace vortan::bench
