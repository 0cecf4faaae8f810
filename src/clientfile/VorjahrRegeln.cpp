#include "VorjahrRegeln.h"

#include "FieldKeys.h"
#include "ImportFelder.h"
#include "MaskData.h"
#include "MaskDirectory.h"
#include "MaskKeys.h"
#include "MaskTree.h"
#include "SqlVerbindung.h"
#include "Conversion.h"
#include "VbError.h"
#include "modDaten.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace modImport {

namespace {

constexpr const char* kWarnung = "Warning in frmApplication.Mandant_Oeffnen: ";

void Warnung(const QString& text)
{
    modDaten::ErrorLog.AddToLog(QLatin1String(kWarnung) + text);
}

// The rule tables of data/imports, read once: they ship inside the program.
struct Regeln {
    QSet<QString> nieInstanz;             // instance nodes never imported, by name part
    QSet<QString> nieKnoten;              // single nodes never imported, by key
    QHash<QString, QString> werte;        // reset by whole key
    QStringList praefixe;                 // emptied by the key's beginning
};

const Regeln& Tabellen()
{
    static const Regeln r = [] {
        Regeln t;
        for (const QStringList& z : intern::Tabelle(QStringLiteral("vorjahr-masken.tsv")))
            if (z.size() == 2)
                (z[1] == QLatin1String("instance") ? t.nieInstanz : t.nieKnoten).insert(z[0]);
        for (const QStringList& z : intern::Tabelle(QStringLiteral("vorjahr-werte.tsv")))
            if (z.size() == 2)
                t.werte.insert(z[0], z[1]);
        for (const QStringList& z : intern::Tabelle(QStringLiteral("vorjahr-praefixe.tsv")))
            if (z.size() == 1 && !z[0].isEmpty())
                t.praefixe.append(z[0]);
        return t;
    }();
    return r;
}

// The two check boxes that are taken over when set, whatever their level.
bool ImmerWennGesetzt(const QString& key, const QString& wert)
{
    if (key != QLatin1String("EinkNSAE17") && key != QLatin1String("CheckDBAEK"))
        return false;
    try {
        return !wert.isEmpty() && vb::CBool(vb::Variant(wert));
    } catch (const vb::VbError&) {
        return false;
    }
}

// Childcare costs are no longer an extraordinary burden of the year: such burden instances are
// not taken over (the tree node "Belastung" and the instance's suffix).
QSet<QString> KinderbetreuungInstanzen(const clientfile::Mandant& quelle, const ImportListen& listen)
{
    QSet<QString> instanzen;
    if (!listen.felder.contains(QStringLiteral("ArtDerBelastung")))
        return instanzen;
    for (const clientfile::FeldZeile& f : quelle.Felder) {
        QString name;
        QString suffix;
        modMaske::ZerlegeKey(f.Feldkey, name, suffix);
        if (name == QLatin1String("ArtDerBelastung") && !suffix.isEmpty()
            && VorjahrWert(f.Feldkey, f.FeldInhalt) == QStringLiteral("Kosten für Kinderbetreuung"))
            instanzen.insert(QStringLiteral("Belastung") + suffix);
    }
    return instanzen;
}

bool InWeggelassenerInstanz(const QString& key, const QSet<QString>& weg)
{
    for (const QString& w : weg)
        if (key == w || key.startsWith(w + QLatin1Char('|')))
            return true;
    return false;
}

}  // namespace

std::optional<ImportListen> ImportListenLesen(const QString& path, int stufe, QString& grund)
{
    clientfile::SqlVerbindung verbindung(path, true);
    if (!verbindung.offen()) {
        grund = verbindung.fehler();
        return std::nullopt;
    }
    // A table or column the query needs that the database lacks: SQLite's own text names only
    // the column, in English; the message names the database, the table and the column.
    for (const auto& [tabelle, spalten] :
         {std::pair{QStringLiteral("Explorerliste"), QStringList{"Index", "Name", "ImportArt"}},
          std::pair{QStringLiteral("Controls"),
                    QStringList{"Maske", "Bezeichnung", "LVisible", "ImportArt", "OverrideImportArt"}}}) {
        QSqlQuery info(verbindung.db());
        QStringList vorhanden;
        if (info.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(tabelle)))
            while (info.next())
                vorhanden.append(info.value(1).toString());
        if (vorhanden.isEmpty()) {
            grund = QStringLiteral("Der Maskendatenbank %1 fehlt die Tabelle %2.").arg(path, tabelle);
            return std::nullopt;
        }
        for (const QString& spalte : spalten) {
            if (!vorhanden.contains(spalte, Qt::CaseInsensitive)) {
                grund = QStringLiteral("Der Tabelle %1 der Maskendatenbank %2 fehlt die Spalte %3.").arg(tabelle, path, spalte);
                return std::nullopt;
            }
        }
    }
    QSqlQuery q(verbindung.db());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "SELECT Controls.Bezeichnung, Explorerliste.Name FROM Explorerliste "
        "INNER JOIN Controls ON Explorerliste.\"Index\" = Controls.Maske "
        "WHERE Controls.LVisible = 1 AND ((Explorerliste.ImportArt <= :stufe AND COALESCE(Controls.OverrideImportArt, 0) = 0) "
        "OR (Controls.ImportArt <= :stufe AND Controls.OverrideImportArt = 1))"));
    q.bindValue(QStringLiteral(":stufe"), stufe);
    if (!q.exec()) {
        grund = QStringLiteral("Die Maskendatenbank %1 lässt sich nicht lesen: ").arg(path) + q.lastError().text();
        return std::nullopt;
    }
    ImportListen l;
    while (q.next()) {
        l.felder.insert(q.value(0).isNull() ? QString() : q.value(0).toString());
        l.masken.insert(q.value(1).toString());
    }
    return l;
}

QString VorjahrWert(const QString& feldkey, const QString& wert)
{
    const Regeln& r = Tabellen();
    QString v = r.werte.value(feldkey, wert);
    for (const QString& p : r.praefixe)
        if (feldkey.startsWith(p))
            v.clear();
    return v;
}

VorjahrDaten VorjahrUmsetzen(const clientfile::Mandant& quelle, const ImportListen& listen)
{
    const Regeln& r = Tabellen();
    VorjahrDaten d;
    d.quelleHatMasken = !quelle.Masken.empty();
    d.mandant.AktuelleMaske = quelle.AktuelleMaske;
    d.mandant.version = quelle.version;

    // Known before the tree is built: no node, record or value of these instances is made.
    QSet<QString> weg = KinderbetreuungInstanzen(quelle, listen);
    for (const QString& w : weg)
        Warnung(QStringLiteral("die Belastung ") + w + QStringLiteral(" (Kosten für Kinderbetreuung) wird nicht importiert"));

    for (const clientfile::MaskenZeile& quellZeile : quelle.Masken) {
        clientfile::MaskenZeile z = quellZeile;
        if (z.MaskKey.startsWith(QLatin1String("UZweigst|")))
            ++d.zweigstellen;
        QString name;
        QString suffix;
        modMaske::ZerlegeKey(z.MaskKey, name, suffix);
        const int definition = modMaske::ErmittleBKArrInd(name);
        if (definition < 0) {
            Warnung(QStringLiteral("importierende Maske ") + z.MaskKey + QStringLiteral(" in masken.mdb nicht gefunden."));
            // A single mask of an earlier year that is gone is no loss to tell; an instance is a
            // part of the client (a child, a business) that does not arrive.
            if (!suffix.isEmpty())
                d.unbekannteInstanzen.append(z.MaskKey + (z.NodeText.isEmpty() ? QString()
                                                                               : QStringLiteral(" (") + z.NodeText.left(80)
                                                                                     + QLatin1Char(')')));
            continue;
        }
        if (!z.ParentKey.contains(QLatin1Char('|')))
            z.ParentKey = modDaten::Maskentabelle()[definition].Parent;
        // What hangs below an instance that is left out is left out with it.
        const bool ausgelassen = suffix.isEmpty()
                                     ? !listen.masken.contains(z.MaskKey) || r.nieKnoten.contains(z.MaskKey)
                                     : !listen.masken.contains(name) || r.nieInstanz.contains(name)
                                           || d.ausgelasseneInstanzen.contains(z.ParentKey);
        if (ausgelassen) {
            if (!suffix.isEmpty())
                d.ausgelasseneInstanzen.insert(z.MaskKey);
            continue;
        }
        if (InWeggelassenerInstanz(z.MaskKey, weg) || weg.contains(z.ParentKey)) {
            weg.insert(z.MaskKey);
            d.ausgelasseneInstanzen.insert(z.MaskKey);
            continue;
        }
        d.mandant.Masken.push_back(std::move(z));
    }

    for (const clientfile::FeldZeile& f : quelle.Felder) {
        const QString wert = VorjahrWert(f.Feldkey, f.FeldInhalt);
        QString name;
        QString suffix;
        modMaske::ZerlegeKey(f.Feldkey, name, suffix);
        // A field outside the level's list stays behind on purpose; a field no mask knows is a
        // key damaged inside its text, and went under "erfolgreich" without a word.
        if (!listen.felder.contains(name) && !f.FeldInhalt.isEmpty() && !modDaten::VariableControlType.Exists(name)) {
            Warnung(QStringLiteral("unbekanntes Feld ") + f.Feldkey + QStringLiteral(" wird nicht importiert"));
            d.unbekannteWerte.append(f.Feldkey + QStringLiteral(" („") + f.FeldInhalt.left(80) + QStringLiteral("“)"));
            continue;
        }
        if (suffix.isEmpty()) {
            if (!listen.felder.contains(f.Feldkey) && !ImmerWennGesetzt(f.Feldkey, wert))
                continue;
        } else {
            if (!listen.felder.contains(name))
                continue;
            const QString maske = MaskInstances::MaskOfField(name, Qt::CaseSensitive);
            if (!weg.isEmpty() && !maske.isEmpty() && InWeggelassenerInstanz(maske + suffix, weg))
                continue;
            // A value of a mask the import never takes has no node to come with, whether the
            // source holds one or not.
            if (!maske.isEmpty() && (!listen.masken.contains(maske) || r.nieInstanz.contains(maske)))
                d.ausgelasseneInstanzen.insert(maske + suffix);
        }
        d.mandant.Felder.push_back({f.Feldkey, wert});
    }
    return d;
}

void ImportBeschriftungen()
{
    MaskTree& baum = modDaten::MaskenBaum();
    const QStringList keys = baum.Keys();
    for (const QString& key : keys) {
        // A child's node is named by the child's first name, whatever text the source kept for it
        // (a node whose child had no name yet reads "Kind").
        if (!baum.Exists(key)
            || !(baum.Text(key).startsWith(QLatin1String("Kind:")) || key.startsWith(QLatin1String("Kind|"))))
            continue;
        const qsizetype strich = key.indexOf(QLatin1Char('|'));
        const QString suffix = strich < 0 ? QString() : key.mid(strich);
        const QString vorname = vb::TextOf(intern::Hole(QStringLiteral("VornameKind"), suffix, QStringLiteral("Mandant_Oeffnen 9")));
        baum.SetText(key, QStringLiteral("Kind: ") + vorname);
        for (const QString& kind : baum.ChildKeys(key)) {
            const int i = modMaske::ErmittleBKArrInd(kind);
            if (i < 0)
                continue;
            const BaumKnoten& k = modDaten::Maskentabelle()[i];
            if (k.KindofMultipe)
                baum.SetText(kind, k.Caption + QStringLiteral(": ") + vorname);
        }
    }
    const QString betrieb = MaskInstances::MaskOfField(QStringLiteral("KZ9040"), Qt::CaseSensitive);
    const clsKeys instanzen = MaskInstances::InstanceKeys(betrieb);
    for (int i = 1; i <= instanzen.Count(); ++i) {
        const QString k = instanzen.getItem(i);
        const QString knoten = QStringLiteral("BetrEin") + k;
        if (baum.Exists(knoten))
            baum.SetText(knoten, QStringLiteral("Betriebseinnahmen: ")
                                     + vb::TextOf(intern::Hole(QStringLiteral("BetriebName"), k, QStringLiteral("Mandant_Oeffnen 10"))));
    }
}

QString ImportSchlussmeldung(const QString& nichtUebernommen)
{
    // A source with damage inside its texts (a node's key or parent) used to lose nodes and
    // values under "erfolgreich": the message then says what did not arrive.
    const QString anfang =
        nichtUebernommen.isEmpty()
            ? QStringLiteral("Der Import wurde erfolgreich durchgeführt. Bitte kontrollieren Sie die importierten Daten "
                             "sorgfältig.")
            : QStringLiteral("Der Import wurde durchgeführt, doch diese Angaben der Datei konnten nicht übernommen werden "
                             "(die Datei ist womöglich beschädigt):")
                  + QString(nichtUebernommen).replace(QLatin1Char('\n'), QLatin1String("\r\n"))
                  + QStringLiteral("\r\nBitte kontrollieren Sie die importierten Daten sorgfältig und tragen Sie "
                                   "Fehlendes nach.");
    return anfang + QStringLiteral("\r\n\r\nBeachten Sie bitte folgende Besonderheit beim Import:\r\n"
                          "- Die Werte auf der Maske 'Amtliche Angaben' wurden nicht importiert, bitte tragen Sie die "
                          "Daten nach.\r\n"
                          "- Die Werte auf der Maske 'Einkünfte ohne Lohnsteuerabzug' wurden nicht importiert, bitte "
                          "tragen Sie die Daten nach.");
}

}  // namespace modImport
