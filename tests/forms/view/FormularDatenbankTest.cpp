// The reader of the forms database: what it reads, how it replaces Nulls, and which broken
// databases it refuses as a whole.

#include "FormularDatenbank.h"
#include "TestDatenbank.h"
#include "modDaten.h"

#include <gtest/gtest.h>

namespace {

// Builds one Felder row of form L1 from a value list. In that list the third value is x, the
// fourth Y, the fifth Breite, the seventh the page, the thirteenth the tab order, and the last two
// maxLaenge and Schriftgroesse.
QString F(const QString& werte)
{
    return TestDatenbank::Feld(QStringLiteral("L1"), werte);
}

// Loads form number nummer from the test database with 0 as the third argument. Number 1 is L1 and
// number 2 is L1i.
std::optional<FormularDefinition> Lade(TestDatenbank& db, long nummer, formulardb::Fehler& f, int jahr = 2014)
{
    return formulardb::Lade(db.Pfad(), nummer, 0, jahr, f);
}

// The rows go in as KZ245 (tab 2), MandantName (tab 1) and Zweiter (tab 2, page 2), and come out
// as MandantName, KZ245, Zweiter. Every per-box list is 1-based, with an empty entry at index 0.
// The page elements of page 1 come from the ZweiSeiten rows.
TEST(FormularDatenbank, ReadsPagesInOrderAndBoxesInTabOrder)
{
    TestDatenbank db;
    QStringList s = TestDatenbank::ZweiSeiten();
    s << F(QStringLiteral("'KZ245', 'Textbox', 4700, 2000, 2304, 260, 1, 0, '', '', '', 'Geldbetrag', 2, '', 12, 8"))
      << F(QStringLiteral("'MandantName', 'Textbox', 4700, 1500, 4800, 260, 1, 1, NULL, NULL, NULL, 'Text', 1, NULL, 25, 12"))
      << F(QStringLiteral("'Zweiter', 'Checkbox', 4700, 2500, 240, 240, 2, 0, NULL, NULL, NULL, NULL, 2, NULL, NULL, NULL"));
    db.Baue(s);
    formulardb::Fehler f;
    const std::optional<FormularDefinition> d = Lade(db, 1, f);
    ASSERT_TRUE(d) << f.text.toStdString();
    EXPECT_EQ(d->Kuerzel, "L1");
    // Taken from the Formulare row, which is independent of the number of stored pages.
    EXPECT_EQ(d->AnzSeiten, 4);
    // The pages offered are the SpeicherOrt rows, whatever Anz_Seiten says.
    EXPECT_EQ(d->SeitenBilder, (QStringList{QString(), QStringLiteral("L1_a"), QStringLiteral("L1_b")}));
    ASSERT_EQ(d->AnzahlFelder(), 3);
    EXPECT_EQ(d->FeldName, (QStringList{QString(), QStringLiteral("MandantName"), QStringLiteral("KZ245"),
                                        QStringLiteral("Zweiter")}));
    EXPECT_EQ(d->Schriftgroesse[1], 12);
    EXPECT_EQ(d->Schriftgroesse[2], 8);
    // A Null font size is read as 10 points.
    EXPECT_EQ(d->Schriftgroesse[3], 10);   // Null
    EXPECT_TRUE(d->NullwertMoeglich[1]);
    EXPECT_EQ(d->WertIst[1], "");
    EXPECT_EQ(d->MaxLaenge[3], 0);
    EXPECT_EQ(d->Seite[3], 2);
    const Seitenbeschreibung& a = d->SeiteNr(1);
    EXPECT_TRUE(a.vorhanden);
    ASSERT_EQ(a.elemente.size(), 3u);
    EXPECT_EQ(a.elemente[0].art, Seitenelement::Art::Text);
    EXPECT_EQ(a.elemente[0].text, "Titel");
    EXPECT_TRUE(a.elemente[0].fett);
    EXPECT_EQ(a.elemente[1].linienstaerke, 20);
    EXPECT_EQ(a.elemente[2].grauwert, 200);
}

TEST(FormularDatenbank, NullsBecomeZeroEmptyAndTenPoints)
{
    TestDatenbank db;
    QStringList s = TestDatenbank::ZweiSeiten();
    s << F(QStringLiteral("NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0"))
      << F(QStringLiteral("'Bruch', 'Textbox', 100.5, 101.5, 10, 10, 1, 0, '', '', '', '', 3, '', 2, 9"));
    db.Baue(s);
    formulardb::Fehler f;
    const std::optional<FormularDefinition> d = Lade(db, 1, f);
    ASSERT_TRUE(d) << f.text.toStdString();
    ASSERT_EQ(d->AnzahlFelder(), 2);
    EXPECT_EQ(d->FeldName[1], "");
    EXPECT_EQ(d->FeldTyp[1], "");
    EXPECT_EQ(d->X[1], 0);
    EXPECT_EQ(d->Seite[1], 0);
    EXPECT_EQ(d->TabReihenfolge[1], 0);
    EXPECT_FALSE(d->NullwertMoeglich[1]);
    EXPECT_EQ(d->Schriftgroesse[1], 10);   // a stored 0 too
    // A fraction goes to the even neighbour.
    EXPECT_EQ(d->X[2], 100);
    EXPECT_EQ(d->Y[2], 102);
}

// Two boxes with tab order 5 both survive, in the order they were inserted. The second ZweiSeiten
// call adds form L1i without any box rows; it loads as form 2 with zero boxes, and its title is
// derived from the number alone.
TEST(FormularDatenbank, EqualTabOrderKeepsBothRowsAndAFormWithoutBoxesLoads)
{
    TestDatenbank db;
    QStringList s = TestDatenbank::ZweiSeiten();
    s << F(QStringLiteral("'A', 'Textbox', 0, 0, 10, 10, 1, 0, '', '', '', '', 5, '', 0, 8"))
      << F(QStringLiteral("'B', 'Textbox', 0, 20, 10, 10, 1, 0, '', '', '', '', 5, '', 0, 8"));
    s << TestDatenbank::ZweiSeiten(QStringLiteral("L1i"));
    db.Baue(s);
    formulardb::Fehler f;
    const std::optional<FormularDefinition> l1 = Lade(db, 1, f);
    ASSERT_TRUE(l1);
    EXPECT_EQ(l1->FeldName, (QStringList{QString(), QStringLiteral("A"), QStringLiteral("B")}));
    const std::optional<FormularDefinition> l1i = Lade(db, 2, f);
    ASSERT_TRUE(l1i);
    EXPECT_EQ(l1i->Kuerzel, "L1i");
    EXPECT_EQ(l1i->AnzahlFelder(), 0);
    EXPECT_EQ(formularnummern::Titel(2), "Beilage L1i zu L1 (Arbeitnehmerveranlagung)");
}

// The SpeicherOrt row names a page image with no description rows behind it. The load still
// succeeds and gives a page marked as missing, with the 11906 by 16838 size and one log line.
TEST(FormularDatenbank, APageWithoutDescriptionIsABlankA4WithALogLine)
{
    TestDatenbank db;
    db.Baue({QStringLiteral("INSERT INTO Formulare VALUES ('L1', 2014, 1)"),
             QStringLiteral("INSERT INTO SpeicherOrt VALUES ('L1', 2014, 1, 'fehlt')")});
    modDaten::ErrorLog.Clear();
    formulardb::Fehler f;
    const std::optional<FormularDefinition> d = Lade(db, 1, f);
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->SeiteNr(1).vorhanden);
    EXPECT_EQ(d->SeiteNr(1).breite, 11906);
    EXPECT_EQ(d->SeiteNr(1).hoehe, 16838);
    ASSERT_EQ(modDaten::ErrorLog.Count(), 1);
    EXPECT_TRUE(modDaten::ErrorLog.Entries()[0].contains(
        QStringLiteral("Error in frmFormulare.ImgSeitePictureLoadPicture: ")));
}

// One broken database. The name becomes the test's name. mitSchema tells Baue whether to create
// the usual tables first; it is false for the cases that create their own reduced tables. The last
// two fields give the expected error number and a piece of its text.
struct Kaputt {
    const char* name;
    QStringList statements;
    bool mitSchema;
    int nummer;
    const char* textTeil;
};

class FormularDatenbankKaputt : public ::testing::TestWithParam<Kaputt> {};

// Every case must fail as a whole: no definition, the given number, and a message containing the
// given piece.
TEST_P(FormularDatenbankKaputt, RefusesTheWholeForm)
{
    const Kaputt& k = GetParam();
    TestDatenbank db;
    db.Baue(k.statements, k.mitSchema);
    modDaten::ErrorLog.Clear();
    formulardb::Fehler f;
    EXPECT_FALSE(Lade(db, 1, f));
    EXPECT_EQ(f.nummer, k.nummer) << f.text.toStdString();
    EXPECT_TRUE(f.text.contains(QString::fromUtf8(k.textTeil))) << f.text.toStdString();
}

// Joins two statement lists, used to append broken rows to the ZweiSeiten statements.
QStringList Mit(const QStringList& a, const QStringList& b)
{
    return a + b;
}

const QString kFeldOk = TestDatenbank::Feld(QStringLiteral("L1"),
                                            QStringLiteral("'A', 'Textbox', 0, 0, 10, 10, 1, 0, '', '', '', '', 1, '', 0, 8"));

// The expected numbers group the failures. 0 means no matching form, whether the year differs or
// no page is stored. 94 means a Null where a value is needed. 13 means text in a number column.
// 3001 means an unknown element kind or a value out of range, e.g. a maxLaenge beyond 0 to 1000.
// 3265 means a missing column and 3078 a missing table. The lambda at the end gives each case its
// name as the gtest name.
INSTANTIATE_TEST_SUITE_P(
    Faelle, FormularDatenbankKaputt,
    ::testing::Values(
        Kaputt{"KeinFormular", {}, true, 0, ""},
        Kaputt{"AnderesJahr",
               {QStringLiteral("INSERT INTO Formulare VALUES ('L1', 2013, 1)"),
                QStringLiteral("INSERT INTO SpeicherOrt VALUES ('L1', 2013, 1, 'x')")},
               true, 0, ""},
        Kaputt{"KeineSeite", {QStringLiteral("INSERT INTO Formulare VALUES ('L1', 2014, 1)")}, true, 0, ""},
        Kaputt{"NullSeiten", Mit({QStringLiteral("DELETE FROM Formulare"),
                                  QStringLiteral("INSERT INTO Formulare VALUES ('L1', 2014, NULL)")},
                                 {}) , true, 94, "Null"},
        Kaputt{"NullSpeicherOrt",
               {QStringLiteral("INSERT INTO Formulare VALUES ('L1', 2014, 1)"),
                QStringLiteral("INSERT INTO SpeicherOrt VALUES ('L1', 2014, 1, NULL)")},
               true, 94, "SpeicherOrt"},
        Kaputt{"TextInZahlenspalte",
               Mit(TestDatenbank::ZweiSeiten(),
                   {TestDatenbank::Feld(QStringLiteral("L1"),
                                        QStringLiteral("'A', 'Textbox', 'links', 0, 10, 10, 1, 0, '', '', '', '', 1, '', 0, 8"))}),
               true, 13, "Spalte x"},
        Kaputt{"UnbekannteElementart",
               Mit(TestDatenbank::ZweiSeiten(),
                   {QStringLiteral("INSERT INTO Seitenelement VALUES ('L1_b', 1, 'Kreis', 0, 0, 10, 10, NULL, NULL, NULL, NULL, NULL, NULL)")}),
               true, 3001, "Kreis"},
        // Values beyond any page or box: a box of 2^31 - 1 characters froze the forms window.
        Kaputt{"BoxLaengeZweiHoch31",
               Mit(TestDatenbank::ZweiSeiten(),
                   {TestDatenbank::Feld(QStringLiteral("L1"),
                                        QStringLiteral("'A', 'Textbox', 0, 0, 10, 10, 1, 0, '', '', '', '', 1, '', 2147483647, 8"))}),
               true, 3001, "Der Wert 2147483647 liegt nicht zwischen 0 und 1000 (Felder, Zeile 1, Spalte maxLaenge)"},
        Kaputt{"BoxBreiterAlsJedeSeite",
               Mit(TestDatenbank::ZweiSeiten(),
                   {TestDatenbank::Feld(QStringLiteral("L1"),
                                        QStringLiteral("'A', 'Textbox', 0, 0, 2000000000, 10, 1, 0, '', '', '', '', 1, '', 0, 8"))}),
               true, 3001, "(Felder, Zeile 1, Spalte Breite)"},
        Kaputt{"NegativesY",
               Mit(TestDatenbank::ZweiSeiten(),
                   {TestDatenbank::Feld(QStringLiteral("L1"),
                                        QStringLiteral("'A', 'Textbox', 0, -5, 10, 10, 1, 0, '', '', '', '', 1, '', 0, 8"))}),
               true, 3001, "(Felder, Zeile 1, Spalte Y)"},
        Kaputt{"RiesenSchrift",
               Mit(TestDatenbank::ZweiSeiten(),
                   {TestDatenbank::Feld(QStringLiteral("L1"),
                                        QStringLiteral("'A', 'Textbox', 0, 0, 10, 10, 1, 0, '', '', '', '', 1, '', 0, 100000"))}),
               true, 3001, "(Felder, Zeile 1, Spalte Schriftgroesse)"},
        Kaputt{"ElementWeitDraussen",
               Mit(TestDatenbank::ZweiSeiten(),
                   {QStringLiteral("INSERT INTO Seitenelement VALUES ('L1_b', 1, 'Linie', 2147483647, 0, 10, 10, NULL, NULL, NULL, NULL, NULL, NULL)")}),
               true, 3001, "Spalte x)"},
        Kaputt{"SpalteFehlt",
               {QStringLiteral("CREATE TABLE Formulare (FormularKuerzel TEXT, Jahr INTEGER)"),
                QStringLiteral("INSERT INTO Formulare VALUES ('L1', 2014)")},
               false, 3265, "Anz_Seiten"},
        Kaputt{"TabelleFehlt",
               {QStringLiteral("CREATE TABLE Formulare (FormularKuerzel TEXT, Jahr INTEGER, Anz_Seiten INTEGER)"),
                QStringLiteral("INSERT INTO Formulare VALUES ('L1', 2014, 1)")},
               false, 3078, "SpeicherOrt"}),
    [](const ::testing::TestParamInfo<Kaputt>& i) { return std::string(i.param.name); });

// Opening a path where no file exists ends the load with number 3024 before any table is read.
TEST(FormularDatenbank, AMissingFileIsAnErrorOfTheLoad)
{
    formulardb::Fehler f;
    EXPECT_FALSE(formulardb::Lade(QStringLiteral("/nicht/da/mfaurrlo.dll"), 1, 0, 2014, f));
    EXPECT_EQ(f.nummer, 3024);
}

// With only the empty tables there is no L1. The load fails and writes exactly one log line, which
// reports 0 pages.
TEST(FormularDatenbank, TheFormWithoutPagesLogsItsLine)
{
    TestDatenbank db;
    db.Baue({});
    modDaten::ErrorLog.Clear();
    formulardb::Fehler f;
    EXPECT_FALSE(Lade(db, 1, f));
    ASSERT_EQ(modDaten::ErrorLog.Count(), 1);
    EXPECT_TRUE(modDaten::ErrorLog.Entries()[0].endsWith(QStringLiteral("Fehler in GetFormularMDB: Formular hat 0 Seiten!")));
}

}  // namespace
