// The children of the L1 writer: one record per child of the children annex, checked field by
// field as it is added.

#include "clsL1XML.h"

#include "CheckDigits.h"
#include "modKonstante.h"

#include <QDate>

namespace {

// This message covers both non-digit parts and dates that do not exist.
const QString kKeinDatum = QStringLiteral("Kein gültiges Datum. Datum muss im Format TTMMJJ erfasst werden.");

}  // namespace

bool clsL1XML::IsValidPLZ(const QString& s, QString& out, const QString& Feld)
{
    out.clear();
    const QString t = Trim(s);
    // out is cleared first, so any rejection leaves the field empty. An empty input returns false
    // without a message.
    if (t.isEmpty())
        return false;
    QString meldung;
    // The postcode needs 4 to 10 characters, each a digit or an upper-case A to Z. For example,
    // "1010" passes, while "ab12" fails on its lower-case letters.
    if (t.size() < 4)
        meldung = QStringLiteral("Postleitzahl zu kurz (min. 4 Zeichen).");
    else if (t.size() > 10)
        meldung = QStringLiteral("Postleitzahl zu lang (max. 10 Zeichen).");
    else
        for (const QChar c : t)
            if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))) {
                meldung = QStringLiteral("Postleitzahl darf nur die Buchstaben 'A' bis 'Z' und Ziffern enthalten.");
                break;
            }
    if (!meldung.isEmpty())
        return Ablehnen(Feld, meldung);
    out = t;
    return true;
}

bool clsL1XML::IsValidVersNr(const QString& s, QString& out, const QString& Feld)
{
    out.clear();
    const QString t = Trim(s);
    QString meldung;
    // The checks run in order: digits only, exactly ten digits, range, then CheckSVNummer. Only
    // the first failure's message is given.
    if (!IstZiffernString(t))
        meldung = QStringLiteral("Die Versicherungsnummer darf nur Ziffern enthalten.");
    else if (t.size() != 10)
        meldung = QStringLiteral("Die Versicherungsnummer muss aus genau 10 Ziffern bestehen.");
    else if (t.toLongLong() < 1)
        meldung = QStringLiteral("Die Versicherungsnummer muss größer gleich 0000000001 sein.");
    else if (t.toLongLong() > 9999311299LL)
        meldung = QStringLiteral("Die Versicherungsnummer muss kleiner gleich 9999311299 sein.");
    else if (!modFeldValidierung::CheckSVNummer(t))
        meldung = QStringLiteral("Die Versicherungsnummer ist ungültig.");
    if (!meldung.isEmpty())
        return Ablehnen(Feld, meldung);
    out = t;
    return true;
}

bool clsL1XML::IsValidGebDatum(const QString& s, QString& out, const QString& Feld)
{
    out.clear();
    const QString t = Trim(s);
    if (t.isEmpty())
        return false;
    auto fehler = [&](const QString& meldung) { return Ablehnen(Feld, meldung); };
    if (t.size() != 6)
        return fehler(QStringLiteral("Datum muss im Format TTMMJJ erfasst werden."));
    const QString tt = t.left(2), mm = t.mid(2, 2), jj = t.mid(4, 2);
    if (!IstZiffernString(tt) || !IstZiffernString(mm) || !IstZiffernString(jj))
        return fehler(kKeinDatum);
    const int steuerjahr = modKonstante::SteuerJahr();
    // A two-digit year up to the tax year minus 2000 is read as 20xx, anything higher as 19xx. For
    // example, with tax year 2023, "15" becomes 2015 and "45" becomes 1945.
    const int jahr = (jj.toInt() <= steuerjahr - 2000 ? 2000 : 1900) + jj.toInt();
    // Months 13 to 15 mark an insurance number without a real birth date: only the day is
    // checked, and the child gets no birth date.
    if (mm == QLatin1String("13") || mm == QLatin1String("14") || mm == QLatin1String("15")) {
        // The day is checked against January, so any day from 1 to 31 passes. The return is false
        // without a message, and out stays empty.
        if (!QDate(jahr, 1, tt.toInt()).isValid())
            return fehler(kKeinDatum);
        return false;
    }
    // QDate also rejects days the month lacks. For example, "290223" with tax year 2023 gives
    // 2023-02-29, which is invalid and produces the message.
    if (!QDate(jahr, mm.toInt(), tt.toInt()).isValid())
        return fehler(kKeinDatum);
    // Example: "150390" with tax year 2023 gives "1990-03-15".
    out = QString::number(jahr) + QLatin1Char('-') + mm + QLatin1Char('-') + tt;
    return true;
}

void clsL1XML::Add_Kind(const KindAngaben& k)
{
    // The slot is appended first, so AnzahlKinder already counts this child and n is its number in
    // the labels. The slot is filled at the end.
    kinder_.emplace_back();
    const QString n = QString::number(AnzahlKinder());
    KindAngaben r;
    r.FAMNAME = k.FAMNAME;
    r.VORNAME = k.VORNAME;
    // The number is checked only when one was typed. It is joined to the typed birth date, for
    // example "1234" + "150390" into "1234150390".
    if (!Trim(k.VNRKIN_K).isEmpty())
        IsValidVersNr(k.VNRKIN_K + k.GEBKIN_K, r.VNRKIN_K, QStringLiteral("Versicherungsnr. Kind ") + n);
    // The birth date is checked on its own. A month of 13 to 15 leaves the child without a date
    // and without a message.
    IsValidGebDatum(k.GEBKIN_K, r.GEBKIN_K, QStringLiteral("Geburtsdatum Kind ") + n);
    r.EUROKV = k.EUROKV;
    r.KIF220 = k.KIF220;
    r.KIF132 = k.KIF132;
    r.KIFNHAUS = k.KIFNHAUS;

    using Pruefung = bool (clsL1XML::*)(const QString&, QString&, const QString&);
    const Pruefung monat = &clsL1XML::IsValidMonat, betrag = &clsL1XML::IsValidBetrag,
                   prozent = &clsL1XML::IsValidProzent, plz = &clsL1XML::IsValidPLZ,
                   staat = &clsL1XML::IsValidStaatenKuerzel;
    struct Schritt {
        Pruefung pruefung;   // nullptr: trimmed and stored
        const QString KindAngaben::*eingabe;
        QString KindAngaben::*feld;
        const char* label;
    };
    // In this order the child's entries reach the message list and the key lists.
    const Schritt schritte[] = {
        {monat, &KindAngaben::ALIM_K_A, &KindAngaben::ALIM_K_A, "Alimente VON-Monat Kind "},
        {monat, &KindAngaben::ALIM_K_E, &KindAngaben::ALIM_K_E, "Alimente BIS-Monat Kind "},
        {betrag, &KindAngaben::UNTAUSL, &KindAngaben::UNTAUSL, "Unterhaltsleistungen für Kinder im Ausland"},
        {monat, &KindAngaben::AUSL_K_A, &KindAngaben::AUSL_K_A, "Ausw. Alimente VON-Monat Kind "},
        {monat, &KindAngaben::AUSL_K_E, &KindAngaben::AUSL_K_E, "Ausw. Alimente BIS-Monat Kind "},
        {betrag, &KindAngaben::AUSKIB, &KindAngaben::AUSKIB, "Ausgaben für Kinderbetreuung"},
        {prozent, &KindAngaben::KOERPER_K, &KindAngaben::KOERPER_K, "Grad Behinderung Kind "},
        {prozent, &KindAngaben::KOSTRA_K, &KindAngaben::KOSTRA_K, "Kostentragung in Prozent Kind "},
        {betrag, &KindAngaben::AGBEL_K, &KindAngaben::AGBEL_K, "AGBEL_K Kind "},
        {nullptr, &KindAngaben::MMBERU_K, &KindAngaben::MMBERU_K, nullptr},
        {plz, &KindAngaben::PLZ_K, &KindAngaben::PLZ_K, "PLZ d. Ausbildungsorts Kind "},
        {nullptr, &KindAngaben::DIAET_K_G, &KindAngaben::DIAET_K_G, nullptr},
        {nullptr, &KindAngaben::DIAET_K_Z, &KindAngaben::DIAET_K_Z, nullptr},
        {nullptr, &KindAngaben::DIAET_K_M, &KindAngaben::DIAET_K_M, nullptr},
        {betrag, &KindAngaben::PFLEGE_K, &KindAngaben::PFLEGE_K, "Pflegegeld monatlich Kind "},
        {monat, &KindAngaben::PFLEGE_K_A, &KindAngaben::PFLEGE_K_A, "Pflegegeldbezug VON-Monat Kind "},
        {monat, &KindAngaben::PFLEGE_K_E, &KindAngaben::PFLEGE_K_E, "Pflegegeldbezug BIS-Monat Kind "},
        {monat, &KindAngaben::FBERH_K_A, &KindAngaben::FBERH_K_A, "Familienbeihilfe VON-Monat Kind "},
        {monat, &KindAngaben::FBERH_K_E, &KindAngaben::FBERH_K_E, "Familienbeihilfe BIS-Monat Kind "},
        {betrag, &KindAngaben::KZ28_K, &KindAngaben::KZ28_K, "KZ 28 Kind "},
        {betrag, &KindAngaben::KZ71_K, &KindAngaben::KZ71_K, "KZ 71 Kind "},
        {betrag, &KindAngaben::KZ29_K, &KindAngaben::KZ29_K, "KZ 29 Kind "},
        {staat, &KindAngaben::STAAT_K, &KindAngaben::STAAT_K, "Staat Kürzel Kind "},
        {nullptr, &KindAngaben::BEHINPAS_K, &KindAngaben::BEHINPAS_K, nullptr},
        {betrag, &KindAngaben::NVSTAGZ, &KindAngaben::NVSTAGZ, "Arbeitgeberzuschuss für Kinderbetreuung"},
    };
    for (const Schritt& s : schritte) {
        const QString& eingabe = k.*(s.eingabe);
        // A step without a check stores the trimmed input. A checked step stores its output only
        // when the check returns true; otherwise the field stays empty.
        if (!s.pruefung) {
            r.*(s.feld) = Trim(eingabe);
            continue;
        }
        QString out;
        // The postcode and the state are kept as they were checked: trimmed.
        if ((this->*(s.pruefung))(eingabe, out, QString::fromUtf8(s.label) + n))
            r.*(s.feld) = out;
    }
    // The finished record replaces the empty slot only after every check has run.
    kinder_.back() = r;
}

// Splits what was typed into the four-digit number and the six-digit date that Add_Kind joins
// again. The label uses AnzahlKinder() + 1 because this child has not been added yet.
void clsL1XML::Add_KindWieEingegeben(KindAngaben k)
{
    const QString feld = QStringLiteral("Versicherungsnr. Kind ") + QString::number(AnzahlKinder() + 1);
    QString nummer = k.VNRKIN_K;
    nummer.remove(QLatin1Char(' '));
    const QString geburt = Trim(k.GEBKIN_K);
    const bool geburtLesbar = geburt.size() == 6 && IstZiffernString(geburt);
    // A ten-digit number is split into the first four digits and a six-digit date part. For
    // example, "1234 150390" gives "1234" and "150390" with month 3.
    if (nummer.size() == 10 && IstZiffernString(nummer)) {
        const QString datumsteil = nummer.mid(4);
        const int monat = datumsteil.mid(2, 2).toInt();
        k.VNRKIN_K = nummer.left(4);
        if (geburt.isEmpty() || (monat >= 13 && monat <= 15)) {
            // The date part stands in the birth date's place, as on the paper form: a number
            // without a birth date carries it, and one whose month is 13 to 15 was given when the
            // day's numbers ran out, so its date part is no date (the child then goes without
            // one).
            k.GEBKIN_K = datumsteil;
        } else if (!geburtLesbar) {
            // The birth date's own check says what is wrong; a number joined to it would only
            // add a second message.
            k.VNRKIN_K.clear();
        } else if (datumsteil != geburt) {
            // On a mismatch the number is dropped and the typed birth date is kept.
            Ablehnen(feld, QStringLiteral("Die letzten sechs Ziffern der Versicherungsnummer (%1) stimmen nicht mit dem "
                                          "Geburtsdatum des Kindes (%2) überein.")
                               .arg(datumsteil, geburt));
            k.VNRKIN_K.clear();
        }
    } else if (nummer.size() == 6 && IstZiffernString(nummer)) {
        // Six digits are taken as a birth date typed in the number's place. The number is always
        // dropped, and the six digits fill only a missing birth date.
        k.VNRKIN_K.clear();
        if (geburt.isEmpty())
            k.GEBKIN_K = nummer;
        else if (geburtLesbar && nummer != geburt)
            Ablehnen(feld, QStringLiteral("Das Geburtsdatum anstelle der Versicherungsnummer (%1) stimmt nicht mit dem "
                                          "Geburtsdatum des Kindes (%2) überein.")
                               .arg(nummer, geburt));
    } else {
        // Anything else goes as typed, so that the number's check names its fault.
        k.VNRKIN_K = nummer;
    }
    Add_Kind(k);
}

clsL1XML::KindAngaben clsL1XML::Get_KIND_AUSBILDUNG_BEHINDERUNG(int Index) const
{
    // The conversion of the yes/no flags through JaNeinWert works on a copy, so the stored record
    // keeps the values as entered.
    KindAngaben k = kinder_.at(static_cast<std::size_t>(Index));
    for (QString KindAngaben::*flagge : {&KindAngaben::KIF220, &KindAngaben::KIF132, &KindAngaben::KIFNHAUS,
                                         &KindAngaben::DIAET_K_Z, &KindAngaben::DIAET_K_G, &KindAngaben::DIAET_K_M})
        k.*flagge = JaNeinWert(k.*flagge);
    return k;
}
