/*
 * Puts messages and help in the user's language while the texts inside a picture keep their own.
 * useMessageLanguage installs a translator that answers first for all contexts but the picture's,
 * and gives the code that works with std::string a bridge to the same lookup. helpText assembles
 * its text from the tables of commands, flow models and extra options, so an entry added there
 * shows up without a change here. Its text is translated as it is built, so useMessageLanguage has
 * to run before it.
 */
#include "render/messages.h"

#include "common/format.h"
#include "qt/language.h"
#include "flows/models.h"
#include "render/words.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <cstring>

namespace vortan::render {

using flows::Input;
using flows::Kind;
using flows::Refusal;

namespace {

// Messages and help speak the user's language while the picture's texts
// speak --lang: this translator answers for the contexts of messages and
// inputs only, and is searched before the picture's.
class MessageTranslator : public QTranslator {
public:
    bool load(const QString& code)
    {
        // English is the language of the source texts, so it needs no table: load succeeds with
        // inner_ left empty, and translate then returns the source. For another language the
        // result tells whether its table was found in the resources.
        return code == QLatin1String("en") || inner_.load(QStringLiteral(":/i18n/vortan_") + code);
    }
    // The table sits in inner_, so the base class, which has nothing loaded itself, would report
    // this translator as empty.
    bool isEmpty() const override { return false; }
    // A null string makes Qt go on to the next installed translator, which is how the picture's
    // contexts are passed over. For the rest, a missing translation gives the source text instead
    // of null; otherwise the search would go on and a message could come out in the picture's
    // language.
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        // The picture's own texts speak --lang; everything else (Qt's file
        // errors too) the user's language.
        if (!std::strcmp(context, "Picture") || !std::strcmp(context, "Sphere"))
            return {};
        const QString t = inner_.isEmpty() ? QString() : inner_.translate(context, source, disambiguation, n);
        return t.isEmpty() ? QString::fromUtf8(source) : t;
    }

private:
    QTranslator inner_;
};

std::string qtTranslate(const char* context, const char* source)
{
    // toStdString gives UTF-8, whatever the locale's own encoding is.
    return QCoreApplication::translate(context, source).toStdString();
}

QString shortest(double v) { return QString::fromStdString(shortestNumber(v)); }
QString dashedKey(const std::string& key) { return QString::fromStdString(dashed(key)); }
// Inside this function the parameter shortest hides the function of the same name.
QString allowed(const Input& in, flows::Range range, bool formula, bool shortest = false)
{
    return QString::fromStdString(allowedValues(in, range, formula, shortest));
}

} // namespace

void useMessageLanguage()
{
    static MessageTranslator translator;
    static bool installed = false;
    // Taking the translator out first lets the install below put it back at the front of the
    // search, ahead of a picture translator installed in the meantime.
    if (installed)
        QCoreApplication::removeTranslator(&translator);
    // If no table loads for the user's language, nothing is installed and the flag stays false, so
    // the next call has nothing to remove.
    installed = translator.load(languageFor(QLocale::system().uiLanguages()));
    if (installed)
        QCoreApplication::installTranslator(&translator);
    setTranslator(qtTranslate);
}

QString describeProblem(const scenario::Problem& problem)
{
    return QString::fromStdString(problemText(problem));
}

namespace {

// Builds one help line: the padded name, then label, unit, allowed values, step, default and the
// option it excludes. Numbers show their default in shortest form, choices show the default key,
// and an empty default text is left out.
QString inputLine(const Input& in, const char* value)
{
    // The unit may be null or empty; the pointer is tested first because the second test reads
    // through it.
    const QString unit = in.unit && *in.unit ? QStringLiteral(", ") + QCoreApplication::translate("Flows", in.unit) : QString();
    QString what = QCoreApplication::translate("Flows", in.label) + unit + QStringLiteral(": ") + allowed(in, {in.min, in.max}, true, true);
    if (in.kind == Kind::Whole || in.kind == Kind::Real) {
        // A step of 0 or less means there is no step to show.
        if (in.step > 0)
            what += QCoreApplication::translate("Render", ", step %1").arg(shortest(in.step));
        what += QStringLiteral(" (%1)").arg(shortest(in.def));
    } else if (in.kind == Kind::Text && *in.text) {
        what += QStringLiteral(" (%1)").arg(QString::fromUtf8(in.text));
    } else if (in.kind == Kind::Bool) {
        // A switch keeps its default in the numeric field: 0 is off, anything else is on.
        what += QStringLiteral(" (%1)").arg(in.def != 0 ? QCoreApplication::translate("Render", "on")
                                                        : QCoreApplication::translate("Render", "off"));
    } else if (in.kind == Kind::Choice) {
        what += QStringLiteral(" (%1)").arg(QString::fromUtf8(in.defaultKey()));
    }
    if (in.excludes)
        what += QCoreApplication::translate("Render", "; not with %1").arg(dashedKey(in.excludes));
    QString name = dashedKey(in.key);
    if (*value)
        name += QLatin1Char(' ') + QString::fromUtf8(value);
    // A negative width pads on the right: a name of 11 characters gets 9 spaces, and one longer
    // than 20 is not cut but pushes its text along. The description is put in last, so a percent
    // sign in it is not taken for a placeholder.
    return QStringLiteral("  %1 %2\n").arg(name, -20).arg(what);
}

// Gives the placeholder shown after an option's name. A switch takes no value and gets an empty
// string, not null, because inputLine reads the first character.
const char* valueName(const Input& in)
{
    switch (in.kind) {
    case Kind::Whole: return "N";
    case Kind::Real: return "X";
    case Kind::Choice: return "K";
    case Kind::Text: return in.file ? "FILE" : "TEXT";
    case Kind::Bool: break;
    }
    return "";
}

} // namespace

QString helpText()
{
    // The whole English paragraph is the key of its translation, so after an edit here the old
    // translation no longer matches and this part of the help appears in English.
    QString text = QCoreApplication::translate("Render", "usage: vortan-render PICTURE [OPTIONS] -o FILE.png|.bmp|.svg|.pdf [--scale S] [--bench N]\n"
                       "       vortan-render NUMBERS [OPTIONS] -o FILE.csv   (ellipse-cp, ellipse-field, sphere-field,\n"
                       "                                                    airfoil-cp, airfoil-polar)\n"
                       "       vortan-render --scenario FILE.vortan [--step K] [OPTIONS] -o FILE\n"
                       "       vortan-render --version | --help\n\n"
                       "Draws a picture of Vortan 2 to a file: a PNG or BMP pixel for pixel as the window draws it\n"
                       "at its designed size, or the smooth picture as a PNG at any scale, an SVG or a PDF.\n"
                       "Options left out take the window's defaults (in brackets).\n");
    text += QLatin1Char('\n') + QCoreApplication::translate("Render", "Commands:") + QLatin1Char('\n');
    for (const Command& c : commands()) {
        QStringList options;
        for (const std::string& k : c.inputs)
            options << dashedKey(k);
        for (const std::string& k : c.extras)
            options << dashedKey(k);
        // The empty argument padded to 18 lines the options up under the help text: 2 spaces, 18
        // for the name and 1 more put both at column 21, counted from 0.
        text += QStringLiteral("  %1 %2\n  %3 %4\n")
                    .arg(QString::fromUtf8(c.name), -18)
                    .arg(QCoreApplication::translate("Render", c.help))
                    .arg(QString(), -18)
                    .arg(options.join(QLatin1Char(' ')));
    }
    // Inputs are listed by model, not by command, so commands that share a model share one list,
    // headed by all their names.
    for (const flows::FlowModel* m : flows::allModels()) {
        QStringList names;
        for (const Command& c : commands())
            if (c.model == m)
                names << QString::fromUtf8(c.name);
        text += QStringLiteral("\n%1 (%2):\n").arg(QCoreApplication::translate("Flows", m->title()), names.join(QStringLiteral(", ")));
        for (const Input& in : m->inputs())
            text += inputLine(in, valueName(in));
    }
    text += QLatin1Char('\n') + QCoreApplication::translate("Render", "Other options:") + QLatin1Char('\n');
    // Texts and switches have no range to print. A default appears just for entries that ask for
    // it with shownDefault.
    for (const Extra& e : extraOptions())
        text += QStringLiteral("  %1 %2\n")
                    .arg(dashedKey(e.input.key) + (*e.value ? QLatin1Char(' ') + QString::fromUtf8(e.value) : QString()),
                         -20)
                    .arg(QCoreApplication::translate("Render", e.input.label) +
                         (e.input.kind == Kind::Text || e.input.kind == Kind::Bool
                              ? QString()
                              : QStringLiteral(": ") + allowed(e.input, {e.input.min, e.input.max}, false, true) +
                                    (e.shownDefault ? QStringLiteral(" (%1)").arg(shortest(e.input.def)) : QString())));
    // main handles --scenario and --lang itself, outside the loop over commands, so their help is
    // written out by hand.
    text += QStringLiteral("  %1 %2\n").arg(QStringLiteral("--scenario FILE"), -20).arg(
        QCoreApplication::translate("Render", "draw the scenario of a .vortan file (see docs/scenario.md); options given "
            "after it replace its inputs, probes and particles"));
    text += QStringLiteral("  %1 %2\n").arg(QStringLiteral("--step K"), -20).arg(
        QCoreApplication::translate("Render", "with --scenario and a lesson: draw its step K, counted from 1 (1)"));
    text += QStringLiteral("  %1 %2\n").arg(QStringLiteral("--lang ru|en"), -20).arg(
        QCoreApplication::translate("Render", "the language of the texts in the picture (ru); printed numbers always have a '.' whatever the "
            "language"));
    text += QLatin1Char('\n') +
            QCoreApplication::translate("Render", "The circulation and --kutta print 'circulation G' and 'cl CL' first. A bad or out-of-range value "
                "ends with status 2 and a line naming the option.") +
            QLatin1Char('\n') +
            QCoreApplication::translate("Render", "A scenario file that cannot be read ends with status 2 and a line naming the file and the key "
                "(or the line and column); unknown keys are skipped with a warning.") +
            QLatin1Char('\n');
    return text;
}

} // namespace vortan::render
