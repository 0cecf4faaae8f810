#include "Befehlszeile.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <optional>

namespace werkzeug {

namespace {

// The parser's reason for a refused call in German, from Qt's own translations. Qt translates
// through the application object, which most tools make only after their command line is read
// (the platform they need depends on it): a refused call gets a short-lived one.
QString DeutscherGrund(QCommandLineParser& parser, const QStringList& argumente)
{
    QTranslator deutsch;
    if (!deutsch.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return parser.errorText();
    int argc = 1;
    char name[] = "werkzeug";
    char* argv[] = {name, nullptr};
    std::optional<QCoreApplication> eigene;
    if (QCoreApplication::instance() == nullptr)
        eigene.emplace(argc, argv);
    QCoreApplication::installTranslator(&deutsch);
    parser.parse(argumente);
    const QString grund = parser.errorText();
    QCoreApplication::removeTranslator(&deutsch);
    return grund;
}

}  // namespace

Befehlszeile::Befehlszeile(QString werkzeug, QString aufruf)
    : werkzeug_(std::move(werkzeug)), aufruf_(std::move(aufruf)), parser_(std::make_unique<QCommandLineParser>())
{
    if (!aufruf_.endsWith(QLatin1Char('\n')))
        aufruf_ += QLatin1Char('\n');
    // Known, so that "-h" among other short switches is no unknown option; the usage itself is
    // the tool's own text.
    parser_->addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
}

Befehlszeile& Befehlszeile::Schalter(const QString& name)
{
    parser_->addOption(QCommandLineOption(name));
    return *this;
}

Befehlszeile& Befehlszeile::Option(const QString& name)
{
    parser_->addOption(QCommandLineOption(name, QString(), QStringLiteral("WERT")));
    return *this;
}

std::optional<int> Befehlszeile::Lies(int argc, char** argv)
{
    QStringList worte;
    for (int i = 1; i < argc; ++i)
        worte << QString::fromLocal8Bit(argv[i]);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return Lies(worte, out, err);
}

std::optional<int> Befehlszeile::Lies(int argc, char** argv, const std::function<QString()>& deute)
{
    if (const auto status = Lies(argc, argv))
        return status;
    if (const QString grund = deute(); !grund.isEmpty()) {
        QTextStream err(stderr);
        return Falsch(err, grund);
    }
    return std::nullopt;
}

std::optional<int> Befehlszeile::Lies(const QStringList& worte, QTextStream& out, QTextStream& err)
{
    // Help wins over everything else on the line, a bad word included; "--help=ja" is no help.
    for (const QString& w : worte) {
        if (w == QLatin1String("--"))
            break;
        if (w == QLatin1String("--help") || w == QLatin1String("-h")) {
            out << aufruf_;
            out.flush();
            return 0;
        }
    }
    const QStringList argumente = QStringList{werkzeug_} + worte;
    if (parser_->parse(argumente))
        return std::nullopt;
    return Falsch(err, DeutscherGrund(*parser_, argumente));
}

QString Befehlszeile::Wert(const QString& name, const QString& vorgabe) const
{
    const QStringList werte = parser_->values(name);
    return werte.isEmpty() ? vorgabe : werte.last();
}

int Befehlszeile::Falsch(QTextStream& err, const QString& grund) const
{
    if (!grund.isEmpty())
        err << werkzeug_ << ": " << grund << "\n";
    err << aufruf_;
    err.flush();
    return 2;
}

void OhneFenster()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

QString Programmordner(const QString& vorgabe)
{
    return qEnvironmentVariableIsSet("PELLINOR_PROGRAM_DIR") ? qEnvironmentVariable("PELLINOR_PROGRAM_DIR") : vorgabe;
}

}  // namespace werkzeug
