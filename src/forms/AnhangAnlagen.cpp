#include "AnhangAnlagen.h"

#include "Anhang.h"
#include "FillHelpers.h"
#include "clsBerechnung.h"
#include "clsEingabefelder.h"
#include "modFormulare.h"
#include "modMain.h"

namespace modFormulare {

namespace {

const QString kLinie = QString(85, QLatin1Char('_'));

QString Leer(int n)
{
    return QString(n, QLatin1Char(' '));
}

// The fields of a register and how its lines are laid out.
struct Register {
    const char* kosten;
    const char* inbetriebnahme;
    const char* nutzungsdauer;
    const char* prozent;
    const char* ustProzent;
    const char* bezeichnung;
    const char* anschaffungsdatum;
    const char* lieferant;
    const char* routine;        // the caller tag's name
    long breite;                // designation and supplier are cut to it
    bool aeltereKuerzen;        // also the designation of an asset that is no addition
};

const Register kArbeitsmittel{"Anschaffungskosten", "Inbetriebnahme", "Nutzungsdauer", "LoGePeProzentLoGePe",
                              "AnschaffungskostenUStProz", "Wirtschaftsgut", "Anschaffungsdatum", "Lieferant",
                              "AnhangWBK", 2900, false};
const Register kBetrieb{"BEAnschaffungskosten", "BEInbetriebnahme", "BENutzungsdauer", "BEProzentBE",
                        "BEAnschaffungskostenUStProz", "BEWirtschaftsgut", "BEAnschaffungsdatum", "BELieferant",
                        "AnhangEARechnungBE", 2200, true};

// Reads a field of the asset by name ("ZZZ_" + field, with the asset's key); a failed read is
// logged with the tag "<routine> <step>" and reads as empty.
vb::Variant Lies(FormBuildKontext& k, const Register& r, const char* feld, const QString& key, int schritt)
{
    const vb::Variant schluessel(key);
    return modMain::MyCallByName(&k.f, QStringLiteral("ZZZ_") + QLatin1String(feld), 2,
                                 QLatin1String(r.routine) + QLatin1Char(' ') + QString::number(schritt), &schluessel);
}

// The lines of one asset; returns its depreciation of the year (before the correction) and its
// outputs. Every asset starts from outputs of 0: one the engine leaves unset (no cost, date or
// useful life) never shows the book values, the "(z)" mark or the VAT of the asset before it.
double Anlage(FormBuildKontext& k, long id, const Register& r, const QString& key, clsBerechnung::AfAWerte& werte)
{
    AnhangTabulatoren(id, {3400, 1, 4600, 1, 5900, 1, 7000, 1, 8300, 0});
    const vb::Variant kosten = Lies(k, r, r.kosten, key, 1);
    const vb::Variant inbetriebnahme = Lies(k, r, r.inbetriebnahme, key, 2);
    const vb::Variant dauer = Lies(k, r, r.nutzungsdauer, key, 3);
    const vb::Variant prozent(formzeilen::Text(Lies(k, r, r.prozent, key, 4)));
    const double ustSatz = Variant2Double(Lies(k, r, r.ustProzent, key, 5));
    werte = clsBerechnung::AfAWerte{};
    const double afa =
        k.b.BerechneAfAWerte(kosten, inbetriebnahme, dauer, werte, prozent, ustSatz);

    AnhangZeile(id, 1, {kLinie + QStringLiteral("\r\n")});
    const auto t = [&](const char* feld, int schritt) { return formzeilen::Text(Lies(k, r, feld, key, schritt)); };
    if (werte.Zugang != 0) {
        AnhangZeile(id, 1,
                    {AnhangKuerzen(id, t(r.bezeichnung, 6), r.breite),
                     Leer(5) + t(r.nutzungsdauer, 7) + QStringLiteral(" Jahre") + QStringLiteral(" (z)"),
                     Leer(8) + t(r.anschaffungsdatum, 8), Leer(8) + t(r.inbetriebnahme, 9)});
    } else {
        const QString bezeichnung = t(r.bezeichnung, 10);
        AnhangZeile(id, 1,
                    {r.aeltereKuerzen ? AnhangKuerzen(id, bezeichnung, r.breite) : bezeichnung,
                     Leer(10) + t(r.nutzungsdauer, 11) + QStringLiteral(" Jahre"), Leer(8) + t(r.anschaffungsdatum, 12),
                     Leer(8) + t(r.inbetriebnahme, 13)});
    }
    AnhangZeile(id, 1,
                {AnhangKuerzen(id, t(r.lieferant, 14), r.breite), AnhangBetrag(Lies(k, r, r.kosten, key, 15)),
                 AnhangBetrag(werte.BuchBeginn), AnhangBetrag(werte.BuchEnde), AnhangBetrag(afa)});
    if (werte.AfAKorr != 0)
        AnhangZeile(id, 1,
                    {QStringLiteral("Davon ") + t(r.prozent, 16) + QStringLiteral("% betrieblich, daher AfA-Korrektur"),
                     Ausgelassen, Ausgelassen, AnhangBetrag(werte.AfAKorr)});
    return afa;
}

void Titel(long id)
{
    AnhangStilText(id);
    AnhangZeile(id, 2, {QStringLiteral("\r\nAnlagenverzeichnis")});
    AnhangStilKlein(id);
    AnhangZeile(id, 1, {QStringLiteral("(z = Zugänge)")});
    AnhangNeueZeile(id);
}

}  // namespace

double AnlagenverzeichnisArbeitsmittel(FormBuildKontext& k, long id)
{
    clsEingabefelder& ef = k.f;
    Titel(id);
    AnhangTabulatoren(id, {3400, 1, 4600, 1, 5800, 1, 7000, 1, 8200, 0});
    AnhangZeile(id, 2, {QStringLiteral("Wirtschaftsgut"), Leer(3) + QStringLiteral("Nutz.dauer"),
                        Leer(4) + QStringLiteral("Anschaff."), Leer(9) + QStringLiteral("Inbetr.")});
    AnhangZeile(id, 2, {QStringLiteral("Lieferant"), QStringLiteral("Ansch.kosten"), Leer(2) + QStringLiteral("BW-Beginn"),
                        Leer(5) + QStringLiteral("BW-Ende"), Leer(10) + QStringLiteral("AfA")});
    for (const QString& key : fill::Schluessel(ef.Wirtschaftsgut)) {
        clsBerechnung::AfAWerte werte;
        Anlage(k, id, kArbeitsmittel, key, werte);
    }
    AnhangZeile(id, 1, {kLinie});
    // The year's total is the engine's: each asset's depreciation times its share of work use,
    // rounded to cents.
    const auto gesamt = [&k](int schritt) {
        return modMain::MyCallByName(&k.b, QStringLiteral("AfAGesamt"), 2,
                                     QStringLiteral("AnhangWBK %1").arg(schritt));
    };
    AnhangTabulatoren(id, {8300, 1});
    AnhangZeile(id, 2, {QStringLiteral("JahresAfA"), AnhangBetrag(gesamt(17))});
    AnhangNeueZeile(id);
    AnhangNeueZeile(id);
    return Variant2Double(gesamt(18));
}

AnlagenSummen AnlagenverzeichnisBetrieb(FormBuildKontext& k, long id, const QString& betriebNr)
{
    clsEingabefelder& ef = k.f;
    // An asset belongs to the business whose number is the first part of its key (|2|1).
    QStringList anlagen;
    for (const QString& key : fill::Schluessel(ef.BEWirtschaftsgut))
        if (key.split(QLatin1Char('|')).value(1).trimmed() == betriebNr)
            anlagen.append(key);
    AnlagenSummen s;
    s.anzahl = static_cast<int>(anlagen.size());
    if (anlagen.isEmpty())
        return s;

    Titel(id);
    AnhangTabulatoren(id, {3400, 1, 4600, 1, 5800, 1, 7000, 1, 8300, 1});
    AnhangZeile(id, 2, {QStringLiteral("Wirtschaftsgut"), Leer(3) + QStringLiteral("Nutz.dauer"),
                        Leer(5) + QStringLiteral("Anschaff."), Leer(10) + QStringLiteral("Inbetr.")});
    AnhangZeile(id, 2, {QStringLiteral("Lieferant"), QStringLiteral("Ansch.kosten"), Leer(2) + QStringLiteral("BW-Beginn"),
                        Leer(6) + QStringLiteral("BW-Ende"), Leer(12) + QStringLiteral("AfA")});
    for (const QString& key : anlagen) {
        clsBerechnung::AfAWerte werte;
        const double afa = Anlage(k, id, kBetrieb, key, werte);
        s.vorsteuer += werte.USt;
        s.afa += afa + werte.AfAKorr;
    }
    AnhangZeile(id, 1, {kLinie});
    AnhangTabulatoren(id, {8300, 0});
    AnhangZeile(id, 2, {QStringLiteral("JahresAfA"), AnhangBetrag(s.afa)});
    AnhangNeueZeile(id);
    if (s.vorsteuer != 0)
        AnhangZeile(id, 2, {QStringLiteral("Auf Anschaffungen des Anlagevermögens entfallende Vorsteuern"),
                            AnhangBetrag(s.vorsteuer) + QStringLiteral("\r\n")});
    AnhangNeueZeile(id);
    AnhangNeueZeile(id);
    return s;
}

}  // namespace modFormulare
