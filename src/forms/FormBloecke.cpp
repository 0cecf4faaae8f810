/*
 * Fills the head and closing boxes shared by several forms from the build's registry k.f, or, for
 * the representative in adviser mode, from the adviser record k.Stb. Each block writes straight
 * through Setze and keeps no state of its own, so a form can call them in any order. Personalien
 * is Namen followed by Versicherungsnummer.
 */
#include "FormBloecke.h"

#include "FormZeilen.h"
#include "SteuernummerEingabe.h"
#include "clsEingabefelder.h"
#include "modFormulare.h"

namespace formbloecke {

namespace {
using vb::Variant;
using namespace formzeilen;

// Every box is text with the zero kept (last argument false). The box name becomes a QString
// before the call, so a pointer to a temporary buffer is enough.
void Setze(long formId, const char* box, const Variant& wert)
{
    modFormulare::SetFormValue(formId, QString::fromUtf8(box), wert, modFormulare::TypText, false);
}
}  // namespace

void Finanzamt(FormBuildKontext& k, long formId)
{
    if (!Text(k.f.FA).isEmpty())
        Setze(formId, "FaKuerzel", QStringLiteral("FA ") + Text(k.f.FA));
    // The address box is written even when no office is chosen, with whatever GetFAAdresse returns
    // for an empty text.
    Setze(formId, "FaAdresse", modFormulare::GetFAAdresse(Text(k.f.FA)));
}

void FaNr(FormBuildKontext& k, long formId)
{
    Setze(formId, "FaNr", modFormulare::GetFaNr(Text(k.f.FA)));
}

void SteuernummerSeite(FormBuildKontext& k, long formId, int seite)
{
    // The toUtf8 buffer lives until the end of this statement, which is long enough for Setze. For
    // example, seite 2 gives the box "SteuernummerSeite2".
    Setze(formId, QStringLiteral("SteuernummerSeite%1").arg(seite).toUtf8().constData(), k.f.StNr);
}

void Referat(FormBuildKontext& k, long formId)
{
    Setze(formId, "Referat", k.f.Ref);
}

void SteuernummerTeile(FormBuildKontext& k, long formId, const char* erster, const char* zweiter)
{
    const modPlausible::Steuernummer nr = modPlausible::LiesSteuernummer(Text(k.f.StNr));
    Setze(formId, erster, nr.teil1);
    Setze(formId, zweiter, nr.teil2);
}

void VersnummerKopf(FormBuildKontext& k, long formId)
{
    Setze(formId, "VersnummerSeite1", Links(Text(k.f.SVNr), 4));
    Setze(formId, "Geburtsdatum", Rechts(Text(k.f.SVNr), 6));
}

void VersnummerMitSteuernummer(FormBuildKontext& k, long formId, int seite)
{
    Setze(formId, QStringLiteral("VersnummerSeite%1").arg(seite).toUtf8().constData(),
          Text(k.f.SVNr) + QLatin1Char('/') + Text(k.f.StNr));
}

void VersnummerSeite(FormBuildKontext& k, long formId, int seite)
{
    Setze(formId, QStringLiteral("VersnummerSeite%1").arg(seite).toUtf8().constData(), k.f.SVNr);
}

void Personalien(FormBuildKontext& k, long formId, const Person& p)
{
    Namen(k, formId, p);
    Versicherungsnummer(k, formId, p);
}

void Namen(FormBuildKontext& k, long formId, const Person& p)
{
    // Getrimmt gives "" for Empty and Null, so a missing name still writes an empty box.
    const QString name = Getrimmt(p.partner ? k.f.NameEheg : k.f.Namestpfl);
    const QString vorname = Getrimmt(p.partner ? k.f.VornameEheg : k.f.Vornamestpfl);
    const QString titel = Getrimmt(p.partner ? k.f.TitelEheg : k.f.TitelStpfl);
    // reihenfolge changes only the order of the three writes, never which value goes into which
    // box.
    if (p.reihenfolge == Person::NameVornameTitel) {
        Setze(formId, p.name, name);
        Setze(formId, p.vorname, vorname);
        Setze(formId, p.titel, titel);
    } else {
        Setze(formId, p.titel, titel);
        Setze(formId, p.vorname, vorname);
        Setze(formId, p.name, name);
    }
}

void Versicherungsnummer(FormBuildKontext& k, long formId, const Person& p)
{
    const QString sv = Getrimmt(p.partner ? k.f.SVNrEheg : k.f.SVNr);
    const auto serie = [&] {
        // A nine-character number, for example, leaves the series box unwritten, while the date
        // box still gets its last six characters.
        if (p.versNr != nullptr && sv.size() == 10)
            Setze(formId, p.versNr, Links(sv, 4));
    };
    // Exactly one of the two calls to serie runs, either before or after the date.
    if (p.versNrVorGebDat)
        serie();
    if (p.gebDat != nullptr)
        Setze(formId, p.gebDat, Rechts(sv, 6));
    if (!p.versNrVorGebDat)
        serie();
}

void Berater1(FormBuildKontext& k, long formId)
{
    // The return keeps the registry fields below from overwriting the adviser record.
    if (k.IstStb) {
        Setze(formId, "StVName", k.Stb.StbName);
        Setze(formId, "StVStrNr", k.Stb.StbStrasse);
        Setze(formId, "StVPLZOrt", k.Stb.StbPlzOrt);
        Setze(formId, "StVTelNr", k.Stb.StbTelefon);
        return;
    }
    Setze(formId, "StVName", k.f.stb);
    Setze(formId, "StVStrNr", k.f.ZZ1SteuerVertretung1);
    Setze(formId, "StVPLZOrt", k.f.ZZ1SteuerVertretung2);
    Setze(formId, "StVTelNr", k.f.ZZ1SteuerVertretung3);
}

void Berater2(FormBuildKontext& k, long formId)
{
    if (k.IstStb) {
        Setze(formId, "StVName", k.Stb.StbName);
        Setze(formId, "StVStrNr", Text(Anschrift(k.Stb.StbStrasse, k.Stb.StbPlzOrt)));
        Setze(formId, "StVTelNr", k.Stb.StbTelefon);
        return;
    }
    Setze(formId, "StVName", k.f.stb);
    // Street and town, each only when given: no lone "," on the form when there is no address.
    Setze(formId, "StVStrNr", Text(Anschrift(Text(k.f.ZZ1SteuerVertretung1), Text(k.f.ZZ1SteuerVertretung2))));
    Setze(formId, "StVTelNr", k.f.ZZ1SteuerVertretung3);
}

void Berater3(FormBuildKontext& k, long formId)
{
    // Adviser mode is not consulted here, and only the name is trimmed.
    Setze(formId, "StVName", Getrimmt(k.f.stb));
    Setze(formId, "StVStrNr", k.f.ZZ1SteuerVertretung1);
    Setze(formId, "StVPLZOrt", k.f.ZZ1SteuerVertretung2);
    Setze(formId, "StVTelNr", k.f.ZZ1SteuerVertretung3);
}

void Datum(FormBuildKontext& k, long formId, const char* box)
{
    Setze(formId, box, k.f.Datum);
}

}  // namespace formbloecke
