// The income-tax return E1 with the children annex L1k, the annex L1i, the annexes E1a, E1b,
// E1c and E11 and the capital-income codes of E1kv. The rows, boxes and conversions come from
// the element tables; here stand the rules no table can say: the pre-step, the children test,
// the professional-group periods, the countries and the template checks.

#include "Exportrahmen.h"

#include "Formularquelle.h"
#include "VbError.h"
#include "XMLExport.h"
#include "clsLaenderList.h"
#include "clsTaxFormsContent.h"
#include "modDaten.h"
#include "modFormulare.h"
#include "modXML.h"
#include "Prompt.h"

namespace modXML {

namespace {

using xmlexport::ElementZeile;
using xmlexport::Lauf;

// The key of the empty instance the forms window appends to a repeated form.
const QString kVorlage = QStringLiteral("generic");

bool Ist(const char* feld, const char* wert)
{
    return QLatin1String(feld) == QLatin1String(wert);
}

// The professional-group periods: their own findings name the group and the end.
QString ZeitraumFeld(const QString& element)
{
    const QString gruppe = element.mid(2, 1);
    const bool beginn = element.endsWith(QLatin1String("VON"));
    return QStringLiteral("Berufsgruppenpauschale %1 Zeitraum (%2)")
        .arg(gruppe, beginn ? QStringLiteral("Beginn") : QStringLiteral("Ende"));
}

// The E1's own rows: the shown form, the kept codes of E1kv, the office code, the periods and
// the flat rates.
std::optional<QString> LeseE1(Lauf& l, const ElementZeile& z, std::optional<int>& pauschalen)
{
    const QString kasten = QString::fromLatin1(z.Kasten);
    if (Ist(z.Bedingung, "pauschalen")) {
        if (!pauschalen) {
            pauschalen = l.berufPauschAnz ? l.berufPauschAnz() : 0;
            if (*pauschalen > 2)
                l.Meldung(QStringLiteral("E1"), QStringLiteral("Berufsgruppenpauschale"),
                          QStringLiteral("Aufgrund der Spezifikation von ")
                              + QStringLiteral("FinanzOnline können nicht mehr als 2 Berufsgruppenpauschalen übermittelt werden."));
        }
        if (*pauschalen > 2)
            return std::nullopt;
    }
    if (Ist(z.Umwandlung, "finanzamtskuerzel")) {
        l.amtskuerzel = FinanzamtKuerzel(l.q.GetU30Value(kasten));
        return l.amtskuerzel;
    }
    if (Ist(z.Umwandlung, "e1kv"))
        return l.q.GetForeignValueSpecificForm(kasten, 13);
    if (Ist(z.Umwandlung, "zeitraum")) {
        const QString zeitraum = l.q.GetU30Value(kasten).left(6);
        if (zeitraum.isEmpty())
            return std::nullopt;
        if (zeitraum.size() == 6 && zeitraum.at(2) == QLatin1Char('.') && zeitraum.at(5) == QLatin1Char('.'))
            return zeitraum;
        l.Meldung(QStringLiteral("E1"), ZeitraumFeld(QString::fromLatin1(z.Element)),
                  QStringLiteral("Eingabe entspricht nicht dem vorgeschriebenen Format: TT.MM."));
        return std::nullopt;
    }
    return l.q.GetU30Value(kasten);
}

// One instance of an annex: its kept texts when the window left it, else its content.
struct Instanz {
    int nummer = 0;     // in the list, from 1
    int index = 0;      // the form-content index
    bool gezeigt = false;
    const clsTaxFormSpecific* inhalt = nullptr;
};

QString Lese(Lauf& l, const Instanz& i, const QString& kasten)
{
    return l.q.GetForeignValue(i.gezeigt, kasten, i.index, i.gezeigt ? nullptr : i.inhalt);
}

// The instances of a repeated form without its template, in list order.
std::vector<Instanz> Instanzen(Lauf& l, long formNr)
{
    std::vector<Instanz> liste;
    clsTaxFormsContent& inhalt = l.q.Inhalt();
    clsTaxFromMultiple* multi = inhalt.ListeDerNummer(formNr);
    for (int n = 1; multi && n <= multi->Count(); ++n) {
        if (multi->GetKeyByIndex(n).compare(kVorlage, Qt::CaseInsensitive) == 0)
            continue;
        Instanz i;
        i.nummer = n;
        i.index = inhalt.GetFormDataIndex(formNr, n);
        i.gezeigt = l.q.FormularAngezeigt(i.index);
        if (!i.gezeigt)
            i.inhalt = inhalt.GetSpecificFormObject(formNr, n);
        liste.push_back(i);
    }
    return liste;
}

// Values typed into the empty template are never sent; the user is told so.
void VorlagePruefen(Lauf& l, long formNr, const QString& code)
{
    clsTaxFormsContent& inhalt = l.q.Inhalt();
    clsTaxFromMultiple* multi = inhalt.ListeDerNummer(formNr);
    for (int n = 1; multi && n <= multi->Count(); ++n) {
        if (multi->GetKeyByIndex(n).compare(kVorlage, Qt::CaseInsensitive) != 0)
            continue;
        const int index = inhalt.GetFormDataIndex(formNr, n);
        if (l.q.FormularAngezeigt(index) && !l.q.FormIsEmpty(index))
            vb::MsgBox(QStringLiteral("Es wurden Werte im vorgegebenen leeren ") + code
                           + QStringLiteral(" Formular erfasst.\r\n")
                           + QStringLiteral("Dieses Unterformular wird jedoch beim Erstellen der Finanzonline-Datei\r\n")
                           + QStringLiteral("nicht berücksichtigt.\r\n"),
                       prompt::vbInformation);
        return;
    }
}

void Kinder(Lauf& l)
{
    const xmlexport::Unterformular& u = l.Tabelle(xmlexport::abschnitt::E1_L1k.Unterformular);
    for (const Instanz& kind : Instanzen(l, 3)) {
        bool gefuellt = false;
        for (const ElementZeile& z : u.Zeilen)
            if (Ist(z.Bedingung, "kindtest") && !Lese(l, kind, QString::fromLatin1(z.Kasten)).trimmed().isEmpty())
                gefuellt = true;
        if (!gefuellt)
            continue;
        l.Sende(xmlexport::abschnitt::E1_L1k, kind.nummer - 1, [&](const ElementZeile& z) -> std::optional<QString> {
            return Lese(l, kind, QString::fromLatin1(z.Kasten));
        });
    }
}

QString StaatMeldung(const QString& bisher)
{
    if (bisher.isEmpty())
        return QStringLiteral("Der eingegebene Staat ")
               + QStringLiteral("entspricht keinem Staat der vorgegebenen Länderliste (siehe Hilfe für eine Liste der gültigen ")
               + QStringLiteral("Länderbezeichungen).");
    return QStringLiteral("Der eingebene Staat entspricht keinem Staat der vorgegebenen Länderliste (siehe Hilfe für eine "
                          "Liste der gültigen Länderbezeichungen).");
}

// The rows of one annex instance, with the country and date conversions.
void Anlage(Lauf& l, long formNr, const xmlexport::Abschnitt& teil)
{
    const QString name = QString::fromLatin1(teil.Unterformular);
    const clsLaenderList& laender = modDaten::LaenderList();
    for (const Instanz& inst : Instanzen(l, formNr)) {
        l.Sende(teil, inst.nummer - 1, [&](const ElementZeile& z) -> std::optional<QString> {
            const QString text = Lese(l, inst, QString::fromLatin1(z.Kasten));
            if (Ist(z.Umwandlung, "datumddmmyyyy")) {
                // A text that is no date goes as typed: the library names it in a finding,
                // where an empty value would leave the date out of a clean file.
                const QString ziffern = modFormulare::DateDDMMYYYY(vb::Variant(text));
                return ziffern.isEmpty() ? text : ziffern;
            }
            const bool code_ = Ist(z.Umwandlung, "landescode");
            if (!code_ && !Ist(z.Umwandlung, "landesname"))
                return text;
            const QString staat = text.trimmed();
            if (staat.isEmpty())
                return std::nullopt;
            if (laender.ExistsLangbez(staat))
                return laender.GetKuerzelByLangbez(staat);
            if (code_ && laender.ExistsKuerzel(staat))
                return staat;
            const QString meldung = code_ ? StaatMeldung(l.EigeneMeldungen) : StaatMeldung(QStringLiteral("-"));
            l.Meldung(name + QStringLiteral(" - ") + QString::number(inst.nummer), QStringLiteral("Staat"), meldung);
            return std::nullopt;
        });
    }
    VorlagePruefen(l, formNr, name);
}

void E1Sektionen(Lauf& l)
{
    namespace teil = xmlexport::abschnitt;
    std::optional<int> pauschalen;
    auto lese = [&](const ElementZeile& z) { return LeseE1(l, z, pauschalen); };

    // Header and personal data; the submitter after the tax office.
    l.Sende(teil::E1_Kopf, 0, lese);
    l.Vertreter();
    l.Sende(teil::E1_Person, 0, lese);
    Kinder(l);
    // Income, deductions, representative and signature.
    l.Sende(teil::E1_Einkuenfte, 0, lese);
    // The annex L1i from its content, the E1's marks and options between its two parts.
    clsTaxFormsContent& inhalt = l.q.Inhalt();
    const int l1iIndex = inhalt.GetFormDataIndex(2, 0);
    const clsTaxFormSpecific* l1iInhalt = inhalt.GetSpecificFormObject(2, 0);
    auto leseL1i = [&](const ElementZeile& z) -> std::optional<QString> {
        return l.q.GetForeignValue(false, QString::fromLatin1(z.Kasten), l1iIndex, l1iInhalt);
    };
    l.Sende(teil::E1_L1i, 0, leseL1i);
    l.Sende(teil::E1_Optionen, 0, lese);
    l.Sende(teil::E1_L1iSchluss, 0, leseL1i);
    Anlage(l, 8, teil::E1_E1a);
    Anlage(l, 9, teil::E1_E1b);
    Anlage(l, 10, teil::E1_E1c);
    Anlage(l, 11, teil::E1_E11);
    // The capital-income codes of E1kv come last.
    l.Sende(teil::E1_E1kv, 0, lese);
}

}  // namespace

void CalcWertformelSubForm(Formularquelle& q, long FormNumber)
{
    if (!q.HatDefinition(FormNumber))
        return;
    const Formularquelle::Instanzmenue m = q.InstanzMenue(FormNumber);
    for (int i = m.Erster; i <= m.Letzter; ++i) {
        int j = i;
        bool korrigiert = false;
        // The last item stands for the empty instance, as does the separator before it.
        if (m.Anzahl > 1 && i == m.Letzter) {
            j = i - 1;
            korrigiert = true;
        }
        if (!q.FormularAngezeigt(q.Inhalt().GetFormDataIndex(FormNumber, j)))
            q.GenericTaxFromClick(FormNumber, j, korrigiert);
    }
}

void CalcWertformelE1Subs(Formularquelle& q)
{
    auto schritt = [](const std::function<void()>& f) { xmlexport::Vorschritt("CalcWertformelE1Subs", f); };
    // E11 too: its kept texts are what the user last saw.
    for (const long n : {8L, 9L, 10L, 11L, 13L})
        schritt([&] { CalcWertformelSubForm(q, n); });
    schritt([&] { q.GenericTaxFromClick(7, 0, false); });
}

Exportergebnis XMLExportE1(const QString& FileName, Formularquelle& q, const Exportoptionen& o)
{
    xmlexport::Rahmen r;
    r.formCode = QStringLiteral("E1");
    r.formNr = 7;
    r.formName = QStringLiteral("Einkommensteuererklärung");
    r.vorschritt = CalcWertformelE1Subs;
    r.sektionen = E1Sektionen;
    return xmlexport::Exportiere(FileName, q, o, r);
}

}  // namespace modXML
