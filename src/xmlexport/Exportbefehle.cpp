/*
 * Reads the shipped export table once, checks each row and answers lookups and the question of
 * whether a command is offered. LiesExportbefehle splits the text through LiesTabelle into the
 * seven fixed columns and builds an Exportbefehl per row. Pruefe tests each row while collecting
 * the codes and drivers already seen, and the first refused row empties the whole list.
 * Exportbefehle keeps the result in a function static; a refused table is logged and leaves the
 * list empty, so every lookup returns nullptr. Angeboten consults HatErklaerung, which checks the
 * input fields, only for forms the window cannot show.
 */
#include "Exportbefehle.h"

#include "ByName.h"
#include "Conversion.h"
#include "Exporttreiber.h"
#include "RegistryAccess.h"
#include "Tabellendatei.h"
#include "WWCol.h"
#include "modDaten.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace xmlexport {

namespace {

// The cells are indexed in this order: 0 code through 6 condition.
const QStringList kSpalten = {QStringLiteral("code"),   QStringLiteral("beschriftung"), QStringLiteral("formular"),
                              QStringLiteral("portalart"), QStringLiteral("schema"),   QStringLiteral("treiber"),
                              QStringLiteral("bedingung")};

// Why a row cannot stand; "" when it can.
QString Pruefe(const Exportbefehl& b, const QStringList& zellen, QSet<QString>& codes, QSet<const Exporttreiber*>& treiber)
{
    static const QRegularExpression name(QStringLiteral("^[A-Za-z][A-Za-z0-9]*$"));
    static const QRegularExpression art(QStringLiteral("^([A-Z][A-Z0-9_]*|-)$"));
    static const QRegularExpression bedingung(
        QStringLiteral("^(immer|nie|thema:[a-z0-9-]+|feld:[A-Za-z0-9_]+)$"));
    if (!name.match(b.Code).hasMatch())
        return QStringLiteral("der Code „%1“ ist kein einfacher Name").arg(b.Code);
    // Codes are kept upper-cased, so "L1" and "l1" count as the same code, in line with the
    // case-blind ExportbefehlZu.
    if (codes.contains(b.Code.toUpper()))
        return QStringLiteral("der Code „%1“ steht zweimal").arg(b.Code);
    bool zahl = false;
    // The raw cell is parsed here because b.Formular was built with toInt, which gives 0 for text
    // such as "x". Both "x" and "52" are refused.
    const int formular = zellen[2].toInt(&zahl);
    if (!zahl || formular < 1 || formular > 51)
        return QStringLiteral("die Formularnummer „%1“ liegt nicht zwischen 1 und 51").arg(zellen[2]);
    if (!art.match(zellen[3]).hasMatch())
        return QStringLiteral("die Portalart „%1“ ist kein Name und nicht „-“").arg(zellen[3]);
    if (!name.match(b.Schema).hasMatch())
        return QStringLiteral("das Schema „%1“ ist kein einfacher Name").arg(b.Schema);
    // TreiberNamens gave null for an unknown driver name.
    if (!b.Treiber)
        return QStringLiteral("einen Treiber „%1“ gibt es nicht").arg(zellen[5]);
    if (treiber.contains(b.Treiber))
        return QStringLiteral("der Treiber „%1“ steht zweimal").arg(zellen[5]);
    if (!bedingung.match(b.Bedingung).hasMatch())
        return QStringLiteral("die Bedingung „%1“ ist unbekannt").arg(b.Bedingung);
    // A code and driver are recorded only after every check has passed.
    codes.insert(b.Code.toUpper());
    treiber.insert(b.Treiber);
    return {};
}

// A value the user entered: not empty, no unticked box.
bool Eingegeben(const vb::Variant& v)
{
    // A ticked checkbox counts as entered. Text counts unless it is blank or "0" after trimming,
    // so " 0 " counts as not entered.
    if (v.type() == vb::VarType::Boolean)
        return v.boolValue();
    const QString t = vb::TextOf(v).trimmed();
    return !t.isEmpty() && t != QLatin1String("0");
}

// For "repeat", any stored entry of the collection counts; "plain" and "check" test one value; any
// other kind never counts.
bool FeldHatWert(byname::ByNameObject& ef, const RegistryField& f)
{
    const QLatin1String art(f.kind);
    const QString name = QString::fromLatin1(f.name);
    if (art == QLatin1String("repeat")) {
        const vb::Variant o = ef.GetByName(name, {});
        auto* feld = dynamic_cast<WWCol*>(o.objectValue());
        for (int i = 1; feld && i <= feld->StoredCount(); ++i)
            if (Eingegeben(*feld->Stored(feld->Index2Key(i))))
                return true;
        return false;
    }
    if (art == QLatin1String("plain") || art == QLatin1String("check"))
        return Eingegeben(ef.GetByName(name, {}));
    return false;
}

}  // namespace

bool LiesExportbefehle(const QByteArray& text, const QString& dateiname, std::vector<Exportbefehl>& befehle,
                       QString& fehler)
{
    // Cleared first so that any failure leaves the caller an empty list.
    befehle.clear();
    QList<Tabellenzeile> zeilen;
    if (!LiesTabelle(text, dateiname, kSpalten, zeilen, fehler))
        return false;
    QSet<QString> codes;
    QSet<const Exporttreiber*> treiber;
    for (const Tabellenzeile& z : zeilen) {
        Exportbefehl b;
        b.Code = z.zellen[0];
        b.Beschriftung = z.zellen[1];
        b.Formular = z.zellen[2].toInt();
        // "-" means no portal kind and becomes an empty string.
        b.Portalart = z.zellen[3] == QLatin1String("-") ? QString() : z.zellen[3];
        b.Schema = z.zellen[4];
        b.Treiber = TreiberNamens(z.zellen[5]);
        b.Bedingung = z.zellen[6];
        const QString warum = Pruefe(b, z.zellen, codes, treiber);
        if (!warum.isEmpty()) {
            fehler = dateiname + QStringLiteral(", Zeile ") + QString::number(z.nr) + QStringLiteral(": ") + warum;
            befehle.clear();
            return false;
        }
        befehle.push_back(b);
    }
    return true;
}

const std::vector<Exportbefehl>& Exportbefehle()
{
    // The lambda runs once; fehler starts with the open error, so a failed open logs that text.
    static const std::vector<Exportbefehl> befehle = [] {
        std::vector<Exportbefehl> gelesen;
        QFile datei(QStringLiteral(":/xmlexport/Befehle.tsv"));
        QString fehler = datei.fileName() + QStringLiteral(": ") + datei.errorString();
        if (!datei.open(QIODevice::ReadOnly)
            || !LiesExportbefehle(datei.readAll(), QStringLiteral("Befehle.tsv"), gelesen, fehler))
            modDaten::ErrorLog.AddToLog(QStringLiteral("Export table not loaded: ") + fehler);
        return gelesen;
    }();
    return befehle;
}

const Exportbefehl* ExportbefehlZu(const QString& code)
{
    // The first match wins. The pointer stays valid because the static vector is never changed.
    for (const Exportbefehl& b : Exportbefehle())
        if (code.compare(b.Code, Qt::CaseInsensitive) == 0)
            return &b;
    return nullptr;
}

const Exportbefehl* ExportbefehlDerNummer(long formNr)
{
    for (const Exportbefehl& b : Exportbefehle())
        if (b.Formular == formNr)
            return &b;
    return nullptr;
}

bool HatErklaerung(const Exportbefehl& befehl)
{
    const QString& bedingung = befehl.Bedingung;
    // "immer" holds even with no client open; "nie" or a missing field set gives false.
    if (bedingung == QLatin1String("immer"))
        return true;
    byname::ByNameObject* ef = modDaten::Eingabefelder;
    if (bedingung == QLatin1String("nie") || ef == nullptr)
        return false;
    // The text after the first colon: "thema:kinder" gives "kinder", which is compared with each
    // field's topic; "feld:KZ449" gives "KZ449", which is compared with its name. One field with a
    // value is enough.
    const QString wert = bedingung.section(QLatin1Char(':'), 1);
    const bool thema = bedingung.startsWith(QLatin1String("thema:"));
    for (const RegistryField& f : RegistryFields()) {
        if (thema ? wert != QLatin1String(f.topic) : wert != QLatin1String(f.name))
            continue;
        if (FeldHatWert(*ef, f))
            return true;
    }
    return false;
}

bool Angeboten(const Exportbefehl& befehl, long gezeigteNummer, bool formularZeigbar)
{
    // When the window can show the form, only the shown number decides and the condition is
    // ignored.
    if (formularZeigbar)
        return gezeigteNummer == befehl.Formular;
    return HatErklaerung(befehl);
}

}  // namespace xmlexport
