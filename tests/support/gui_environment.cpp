// Canvas text goes through Qt's font engine, which needs a QGuiApplication:
// every core test program gets one for its whole run, destroyed at exit.
// The texts drawn are Russian, as vortan-render draws them by default.
#include "qt/language.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

class GuiEnvironment : public testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "vortan_test";
        static char* argv[] = {name, nullptr};
        static QGuiApplication app(argc, argv);
        vortan::useLanguage(QStringLiteral("ru"));
    }
};
testing::Environment* const gui = testing::AddGlobalTestEnvironment(new GuiEnvironment);

} // namespace
