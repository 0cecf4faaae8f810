// The printed L1, L1i and L1k as the built forms database lays them out: every code number stands
// on the line of the caption that describes it, and the box of that code sits on the same line.
// The table is the list of code and caption pairs of the 2014 forms as this program fills them;
// a code number printed on a page that the table does not know fails too.

#include "FormularDatenbank.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

struct Paar {
    long formular;   // 1 L1, 2 L1i, 3 L1k
    int seite;
    const char* kennzahl;
    const char* beschriftung;
    const char* feld;   // the box that receives the code's amount
};

const Paar kPaare[] = {
    {1, 1, "725", "Werbungskosten zu Einkünften ohne Lohnsteuerabzug", "KZ725"},
    {1, 2, "455", "Versicherungsprämien", "KZ455"},
    {1, 2, "456", "Wohnraumschaffung und -sanierung", "KZ456"},
    {1, 2, "450", "Freiw. Weiterversicherung, Nachkauf", "KZ450"},
    {1, 2, "458", "Kirchenbeitrag", "KZ458"},
    {1, 2, "459", "Spenden", "KZ459"},
    {1, 2, "460", "Steuerberatungskosten", "KZ460"},
    {1, 2, "451", "Renten oder dauernde Lasten", "KZ451"},
    {1, 2, "562", "Sonderausgaben laut E1, Kennzahl 562", "KZ562"},
    {1, 2, "563", "Sonderausgaben laut E1, Kennzahl 563", "KZ563"},
    {1, 2, "717", "Gewerkschaftsbeiträge", "KZ717"},
    {1, 2, "718", "Pendlerpauschale (Jahresbetrag)", "KZ718"},
    {1, 2, "279", "Werbungskosten ohne Anrechnung auf das Pauschale", "KZ279"},
    {1, 2, "274", "SV-Beiträge geringf. Beschäftigung", "KZ274"},
    {1, 2, "719", "Arbeitsmittel", "KZ719"},
    {1, 2, "720", "Fachliteratur", "KZ720"},
    {1, 2, "721", "Reisekosten", "KZ721"},
    {1, 2, "722", "Fortbildungs- und Ausbildungskosten", "KZ722"},
    {1, 2, "300", "Familienheimfahrten", "KZ300"},
    {1, 2, "723", "Doppelte Haushaltsführung", "KZ723"},
    {1, 2, "724", "Sonstige Werbungskosten", "KZ724"},
    {1, 2, "277", "Werbungskosten gesamt (nach Pauschalen)", "KZ277"},
    {1, 2, "730", "Krankheitskosten", "KZ730"},
    {1, 2, "731", "Begräbniskosten", "KZ731"},
    {1, 2, "733", "Kosten für Alters- und Pflegeheim", "KZ733"},
    {1, 2, "734", "Kurkosten", "KZ734"},
    {1, 2, "735", "Sonstige außergewöhnliche Belastungen", "KZ735"},
    {1, 2, "475", "Katastrophenschäden", "KZ475"},
    {1, 3, "435", "Taxikosten", "KZ435"},
    {1, 3, "476", "Hilfsmittel (abzüglich Ersätze)", "KZ476"},
    {1, 3, "439", "Kosten der Heilbehandlung (abzüglich Pflegegeld)", "KZ439"},
    {1, 3, "436", "Taxikosten (Ehe-)Partner/in", "KZ436"},
    {1, 3, "417", "Hilfsmittel (abzüglich Ersätze)", "KZ417"},
    {1, 3, "418", "Kosten der Heilbehandlung (abzüglich Pflegegeld)", "KZ418"},
    {1, 4, "449", "Freibetrag laut Bescheid", "KZ449"},
    {1, 4, "916", "Pendlereuro", "KZ916"},
    {2, 1, "493", "Ausländische Steuer", "KZ493"},
    {2, 1, "791", "Ausländische Pensionen", "KZ791"},
    {2, 2, "775", "Entlastungsbetrag", "KZ775"},
    {2, 2, "377", "Progressionsvorbehalt", "KZ377"},
    {3, 3, "428", "Schulgeld (Kind mit Behinderung)", "KZ428"},
    {3, 3, "471", "Hilfsmittel (abzüglich Ersätze)", "KZ471"},
    {3, 3, "429", "Kosten der Heilbehandlung (abzüglich Pflegegeld)", "KZ429"},
};

// A code number is printed bold and right-aligned, left of the box column; a caption starts at
// the left margin. Both stand on the line they describe, so their tops are equal.
bool IstKennzahl(const Seitenelement& e)
{
    return e.art == Seitenelement::Art::Text && e.fett && (e.ausrichtung & Qt::AlignRight)
           && e.text.size() == 3 && e.text.toInt() > 0;
}

class KennzahlBeschriftung : public ::testing::TestWithParam<long> {};

TEST_P(KennzahlBeschriftung, EachCodeStandsBesideItsCaptionAndItsBox)
{
    const long formular = GetParam();
    formulardb::Fehler f;
    const std::optional<FormularDefinition> d =
        formulardb::Lade(QStringLiteral(PELLINOR_PROGRAM_DIR "/mfaurrlo.dll"), formular, 0, 2014, f);
    ASSERT_TRUE(d) << f.text.toStdString();

    std::map<std::pair<int, QString>, const Paar*> erwartet;
    for (const Paar& p : kPaare)
        if (p.formular == formular)
            erwartet[{p.seite, QString::fromUtf8(p.kennzahl)}] = &p;

    std::set<std::pair<int, QString>> gesehen;
    for (int seite = 1; seite <= d->AnzahlSeitenbilder(); ++seite) {
        const Seitenbeschreibung& s = d->SeiteNr(seite);
        for (const Seitenelement& kz : s.elemente) {
            if (!IstKennzahl(kz))
                continue;
            const auto it = erwartet.find({seite, kz.text});
            ASSERT_NE(it, erwartet.end()) << d->Kuerzel.toStdString() << " Seite " << seite << ": Kennzahl "
                                          << kz.text.toStdString() << " ist nicht in der Liste";
            const Paar& p = *it->second;
            gesehen.insert(it->first);

            QStringList zeile;   // the captions at the left margin on the code's line
            for (const Seitenelement& e : s.elemente)
                if (e.art == Seitenelement::Art::Text && !e.fett && e.y == kz.y && e.x < kz.x)
                    zeile << e.text;
            EXPECT_EQ(zeile, QStringList{QString::fromUtf8(p.beschriftung)})
                << d->Kuerzel.toStdString() << " Seite " << seite << ", Kennzahl " << p.kennzahl;

            // The box of the code: on this page, right of the number, its line starting where the
            // caption's line starts (the texts sit 30 twips below the line's top).
            int box = 0;
            for (int i = 1; i <= d->AnzahlFelder(); ++i)
                if (d->FeldName[i] == QString::fromUtf8(p.feld))
                    box = i;
            ASSERT_GT(box, 0) << p.feld;
            EXPECT_EQ(d->Seite[box], seite) << p.feld;
            EXPECT_EQ(d->Y[box] + 30, kz.y) << p.feld;
            EXPECT_GT(d->X[box], kz.x) << p.feld;
        }
    }
    for (const auto& [schluessel, p] : erwartet)
        EXPECT_TRUE(gesehen.count(schluessel)) << "Kennzahl " << p->kennzahl << " fehlt auf Seite " << p->seite;
}

INSTANTIATE_TEST_SUITE_P(L1L1iL1k, KennzahlBeschriftung, ::testing::Values(1L, 2L, 3L));

}  // namespace
