#include "Befehlszeile.h"

#include <cstdio>

namespace werkzeug {

Befehlszeile::Befehlszeile(QString werkzeug, QString aufruf) : werkzeug_(std::move(werkzeug)), aufruf_(std::move(aufruf))
{
    if (!aufruf_.endsWith(QLatin1Char('\n')))
        aufruf_ += QLatin1Char('\n');
}

Befehlszeile& Befehlszeile::Schalter(const QString& name)
{
    bekannt_.insert(name, false);
    return *this;
}

Befehlszeile& Befehlszeile::Option(const QString& name)
{
    bekannt_.insert(name, true);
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
    // Help wins over everything else on the line, a bad word included.
    for (const QString& w : worte) {
        if (w == QLatin1String("--"))
            break;
        if (w == QLatin1String("--help") || w == QLatin1String("-h")) {
            out << aufruf_;
            out.flush();
            return 0;
        }
    }
    werte_.clear();
    frei_.clear();
    bool nurFrei = false;
    for (qsizetype i = 0; i < worte.size(); ++i) {
        const QString& w = worte[i];
        if (nurFrei || w.size() < 2 || !w.startsWith(QLatin1Char('-'))) {
            frei_ << w;
            continue;
        }
        if (w == QLatin1String("--")) {
            nurFrei = true;
            continue;
        }
        const qsizetype gleich = w.indexOf(QLatin1Char('='));
        const QString name = w.mid(2, gleich < 0 ? -1 : gleich - 2);
        const auto it = w.startsWith(QLatin1String("--")) ? bekannt_.constFind(name) : bekannt_.constEnd();
        if (it == bekannt_.constEnd())
            return Falsch(err, QStringLiteral("unbekannte Option %1").arg(w.left(gleich < 0 ? w.size() : gleich)));
        if (!it.value()) {
            if (gleich >= 0)
                return Falsch(err, QStringLiteral("--%1 nimmt keinen Wert").arg(name));
            werte_[name];
        } else if (gleich >= 0) {
            werte_[name] << w.mid(gleich + 1);
        } else if (i + 1 < worte.size()) {
            werte_[name] << worte[++i];
        } else {
            return Falsch(err, QStringLiteral("--%1 braucht einen Wert").arg(name));
        }
    }
    return std::nullopt;
}

bool Befehlszeile::Hat(const QString& name) const
{
    return werte_.contains(name);
}

QString Befehlszeile::Wert(const QString& name, const QString& vorgabe) const
{
    const auto it = werte_.constFind(name);
    return it == werte_.constEnd() || it->isEmpty() ? vorgabe : it->last();
}

QStringList Befehlszeile::Werte(const QString& name) const
{
    return werte_.value(name);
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
