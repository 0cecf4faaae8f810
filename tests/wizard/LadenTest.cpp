// Loading the client's answers into the wizard, over fixture clients. Every client runs twice: as
// entered, and with its instances numbered from 2 after instance 1 was deleted, so that a reader
// by position instead of by instance key would read the wrong instance.

#include "AssistentFixture.h"

#include <QRegularExpression>

namespace {

// One loading case: the test's name, the client text the wizard is loaded from, and the control
// states expected after opening.
struct LadeFall {
    // Used as the generated test name, with "_Luecke" appended for the run with the gap.
    const char* name;
    // Lines "key=value" or "key|n=value" separated by line feeds, read as UTF-8; an empty string
    // loads a client with no answers.
    const char* mandant;
    // "box=text" a text, "box:1" a value, "box!0" the enabled state, "box@2" a list position,
    // "box~A|B" a list's entries, "box?0" the visible state.
    QStringList erwartet;
};

// The client with every instance number raised by one, and instance 1 made as a copy of the first
// instance; the copy is deleted before the wizard opens.
QString MitLuecke(const QString& mandant)
{
    QString neu;
    QString kopien;
    // Matches a whole line only: a key of letters, digits and underscores, a pipe, a decimal
    // instance number, then the value. Lines without a pipe such as "Eheg=1" fail the match.
    static const QRegularExpression zeile(QStringLiteral("^([A-Za-z0-9_]+)\\|(\\d+)=(.*)$"));
    for (const QString& z : mandant.split(QLatin1Char('\n'))) {
        const auto m = zeile.match(z);
        // Lines without an instance number, including the empty piece after the last line feed,
        // pass through unchanged.
        if (!m.hasMatch()) {
            neu += z + QLatin1Char('\n');
            continue;
        }
        // Example: "NameKind|1=Anna" becomes "NameKind|2=Anna" and "NameKind|2=Ben" becomes
        // "NameKind|3=Ben".
        neu += QStringLiteral("%1|%2=%3\n").arg(m.captured(1)).arg(m.captured(2).toInt() + 1).arg(m.captured(3));
        // Compared as text, so only an instance written as "1" gets a copy. The copy keeps the
        // value, giving "NameKind|1=Anna" ahead of the renumbered lines.
        if (m.captured(2) == QLatin1String("1"))
            kopien += QStringLiteral("%1|1=%2\n").arg(m.captured(1), m.captured(3));
    }
    // The copies come first. For "NameKind|1=Anna\nNameKind|2=Ben\n" the result is
    // "NameKind|1=Anna\nNameKind|2=Anna\nNameKind|3=Ben\n" plus a blank line from the trailing
    // empty piece.
    return kopien + neu;
}

// The mask names whose instance 1 the gap run deletes in MaskenBaum before the wizard opens.
const char* const kMasken[] = {"Kind", "Arbeitsgeber", "Art", "Abschreibung", "PrivateVersi", "GesetzlPV",
                               "Wohnraum", "Darlehen", "Belastung"};

// Parameterised by one loading case and whether the gap variant from MitLuecke is used.
class Laden : public AssistentTest, public ::testing::WithParamInterface<std::tuple<LadeFall, bool>> {};

TEST_P(Laden, FuelltDieSteuerelemente)
{
    const auto& [f, luecke] = GetParam();
    const QString mandant = QString::fromUtf8(f.mandant);
    // The client text is passed either as given or renumbered, so both runs share the same
    // expectations.
    Mandant(luecke ? MitLuecke(mandant) : mandant);
    // Deletes "Maske|1" only when "Maske|2" also exists. A mask the client has no instances of is
    // left alone, so Loesche is never asked for a missing key.
    if (luecke)
        for (const char* maske : kMasken) {
            const QString key = QString::fromLatin1(maske) + QStringLiteral("|1");
            if (modDaten::MaskenBaum().Exists(key) && modDaten::MaskenBaum().Exists(QString::fromLatin1(maske) + QStringLiteral("|2")))
                Loesche(key);
        }
    // Cleared after the setup writes, so the check at the end sees only what opening the wizard
    // changed.
    F().Changed = false;
    Oeffne();
    for (const QString& e : f.erwartet) {
        // The first marker character splits the name from the expected value, so a value may
        // itself contain markers, as in "cboEinkLohnz~[Neuen Lohnzettel anlegen]|A|B". The
        // assertion rejects a missing marker (-1) and an empty name (0).
        const qsizetype i = e.indexOf(QRegularExpression(QStringLiteral("[=:!@~?]")));
        ASSERT_GT(i, 0) << e.toStdString();
        const QString name = e.left(i);
        const QString soll = e.mid(i + 1);
        const assistent::Steuerelement& s = M().S(name);
        // Each marker compares one field of the control. An unknown marker cannot occur, because
        // the search above only finds the six listed.
        switch (e[i].unicode()) {
        case '=': EXPECT_EQ(s.text, soll) << name.toStdString(); break;
        // toInt of an empty or non-numeric text gives 0, so "box:" would expect the value 0.
        case ':': EXPECT_EQ(s.wert, soll.toInt()) << name.toStdString(); break;
        case '!': EXPECT_EQ(s.aktiviert, soll == QLatin1String("1")) << name.toStdString(); break;
        case '?': EXPECT_EQ(s.sichtbar, soll == QLatin1String("1")) << name.toStdString(); break;
        case '@': EXPECT_EQ(s.position, soll.toInt()) << name.toStdString(); break;
        // Split on '|', so "A|B" expects exactly the two entries A and B in that order.
        case '~': EXPECT_EQ(s.eintraege, soll.split(QLatin1Char('|'))) << name.toStdString(); break;
        }
    }
    // Loading writes nothing.
    EXPECT_FALSE(F().Changed);
    // No calls were recorded on the target while the wizard loaded.
    EXPECT_TRUE(ziel->aufrufe.isEmpty());
}

// Cases that pin down choices. In ReisekostenErsterTelefonLetzter the travel costs show 100 from
// instance 1 and the phone costs 70 from instance 4. In ZweiKrankheitskosten the box shows 450
// from instance 2. In KreditFenster the bank text stops before the parenthesis, leaving "Bank ".
const LadeFall kLadeFaelle[] = {
    {"OhneEingaben", "",
     {"optPersHeiratNein:1", "optPersEinkJaMehr:1", "optPersKindNein:1", "optEinkNein:1", "optArbLosNein:1", "optWaffenuebNein:1",
      "chkAbsetzAV!0", "chkAbsetzAE!0", "chkAbsetzSonder!0", "chkAbsetzAV:0", "cboEinkLohnz~[Neuen Lohnzettel anlegen]",
      "cboEinkLohnz@-1"}},
    {"VerheiratetOhnePartnereinkommen", "Eheg=1\nkEinkEheg=1\nAVAB=1\n",
     {"optPersHeiratJa:1", "optPersEinkNein:1", "optPersEinkJaMehr:0", "chkAbsetzAV!1", "chkAbsetzAV:1", "lblPersEink?1"}},
    {"VerheiratetPartnerMehrAls6000", "Eheg=1\nAVAB=1\n", {"optPersEinkJaMehr:1", "chkAbsetzAV!0", "chkAbsetzAV:0"}},
    {"DreiKinderZweiBeihilfeEinAlimente",
     "NameKind|1=Anna\nFBBezug|1=1\nKinderFreiBAllein|1=1\nNameKind|2=Ben\nFBBezug|2=1\nNameKind|3=Cleo\nAlimBezahlt|3=1\n",
     {"optPersKindJa:1", "txtPersKindAnz=3", "txtPersFamBeihilfe=2", "txtPersAlimente=1", "chkPersAlimentKindKinderfreibetrag:1",
      "chkPersFBKindKinderfreibetrag:1", "chkAbsetzAE!1", "chkAbsetzSonder!0"}},
    {"KinderOhneBeihilfe", "NameKind|1=Anna\nKinderFreiBAllein|1=1\n",
     {"txtPersKindAnz=1", "txtPersFamBeihilfe=", "chkPersFBKindKinderfreibetrag:0", "chkAbsetzAE!0"}},
    {"ZweiArbeitgeber",
     "HabeEinkNsa=1\nEinkNsaAg|1=A\nHabeWBK|1=1\nEntfernung20|1=1\nKZ916|1=25\nwpbbberufsgruppe|1=Musiker\nEinkNsaAg|2=B\n",
     {"optEinkJa:1", "cboEinkLohnz~[Neuen Lohnzettel anlegen]|A|B", "cboEinkLohnz@1", "optEinkPendlerJa:1", "chkEink20KM:1",
      "txtKZ916=25", "cboEinkBerufGr=Musiker", "cboEinkBerufGr@4", "chkEink20KM?1"}},
    {"ArbeitslosNeinMitBetrag", "ArbeitslosUnt=0\nArbeitslosUntH=1200\n", {"optArbLosNein:1", "txtArbLosHoehe=1200", "txtArbLosHoehe?0"}},
    {"ReisekostenErsterTelefonLetzter",
     "HabeEinkNsa=1\nEinkNsaAg|1=A\nHabeSAW=1\nWbkArt|1=Reisekosten\nWBKAufwBrutto|1=100\nWbkArt|2=Telefongebühren\n"
     "WBKAufwBrutto|2=50\nWbkArt|3=Reisekosten\nWBKAufwBrutto|3=200\nWbkArt|4=Telefongebühren\nWBKAufwBrutto|4=70\n"
     "WbkArt|5=reisekosten\nWBKAufwBrutto|5=300\n",
     {"chkWerbReisek:1", "txtWerbReisek=100", "chkWerbTel:1", "txtWerbTel=70", "chkWerbInternet:0"}},
    {"AusgabenOhneEinkommen", "HabeSAW=1\nWbkArt|1=Reisekosten\nWBKAufwBrutto|1=100\nHabeKM=1\n",
     {"chkWerbReisek:0", "txtWerbReisek=", "chkWerbPrivatauto:0"}},
    {"KilometerLeer", "HabeEinkNsa=1\nEinkNsaAg|1=A\nHabeKM=1\n", {"chkWerbPrivatauto:1", "txtWerbPrivatKM=0"}},
    {"VierKaeufe",
     "HabeEinkNsa=1\nEinkNsaAg|1=A\nHabeAbsetz=1\nWirtschaftsgut|1=PC\nAnschaffungskosten|1=1200\nNutzungsdauer|1=3\n"
     "LoGePeProzentLoGePe|1=80\nWirtschaftsgut|2=Drucker\nAnschaffungskosten|2=450\nVerwendeLoGePe|2=1\nLoGePeProzentLoGePe|2=60\n"
     "Wirtschaftsgut|3=Schreibtisch\nAnschaffungskosten|3=700\nWirtschaftsgut|4=Lampe\nAnschaffungskosten|4=900\n",
     {"chkWerbKauf:1", "chkWerbKauf1:1", "txtWerbKauf1Preis=1200", "txtWerbKauf1Verw=3", "txtWerbKauf1Anteil=80",
      "txtWerbKauf2Preis=450", "chkWerbKauf3:1", "txtWerbKauf3Preis=700"}},
    {"KircheNullUndLeer", "HabeSoSonst=1\nSoAuKirch=0\n",
     {"chkSonderKirche:0", "txtSonderKirche=0", "chkSonderSteuer:0", "txtSonderSteuer="}},
    {"KreditFenster", "HabeSoWohnr=1\nDWohnrBank|1=Bank (Fenster)\nDWohnrRueckz|1=1500\n",
     {"chkSonderFenster:1", "chkSonderFensterKredit:1", "txtSonderFensterKredit=Bank ", "txtSonderFensterKreditHoehe=1500",
      "chkSonderFensterEigen:0", "chkSonderHaus:0"}},
    {"ZweiKrankheitskosten",
     "HabeKrankh=1\nArtDerBelastung|1=Krankheitskosten\nAgBelErs|1=300\nArtDerBelastung|2=Krankheitskosten\nAgBelErs|2=450\n",
     {"chkAussergew:1", "txtAussergew=450"}},
    {"VersicherungenNachArt",
     "HabeSoVers=1\nHabePrivPens=1\nVersAnst|1=Leben AG\nHabeFreiPens=1\nFreiwVersArt2|1=Nachkauf Versicherungszeiten\n"
     "FreiwVersZahl2|1=500\n",
     {"chkSonderVers:0", "txtSonderVers=Leben AG", "txtSonderVersPraemie=", "chkSonderVersZeit:1", "txtSonderVersZeit=500",
      "chkSonderFreiw:0"}},
};

// Combine pairs each of the 15 cases with false and true, giving 30 tests.
INSTANTIATE_TEST_SUITE_P(Faelle, Laden, ::testing::Combine(::testing::ValuesIn(kLadeFaelle), ::testing::Bool()),
                         [](const auto& info) {
                             // The name gets the "_Luecke" suffix for the renumbered run, e.g.
                             // "ZweiArbeitgeber_Luecke".
                             return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_Luecke" : "");
                         });

// The purchase whose VerwendeLoGePe holds True shows no share (a client file holds the Boolean).
TEST_F(AssistentTest, KaufMitLoGePeZeigtKeinenAnteil)
{
    // The client text deliberately has no VerwendeLoGePe line; the value is written below as a
    // Variant instead.
    Mandant(QStringLiteral("HabeEinkNsa=1\nEinkNsaAg|1=A\nHabeAbsetz=1\nWirtschaftsgut|1=PC\nLoGePeProzentLoGePe|1=80\n"));
    const vb::Variant k(QStringLiteral("|1"));
    // Writes a Boolean true under the instance key "|1", where the fixture text would hold digits.
    modMain::RegistryLet(QStringLiteral("VerwendeLoGePe"), QStringLiteral("Test"), &k, vb::Variant(true));
    Oeffne();
    // The purchase itself still loads as ticked; only its share box stays empty.
    EXPECT_EQ(W("chkWerbKauf1"), 1);
    EXPECT_EQ(T("txtWerbKauf1Anteil"), QString());
}

TEST_F(AssistentTest, WillkommenUndSchlussTexte)
{
    Oeffne();
    // Compares only the start and end of the long welcome text, so its middle can change without
    // breaking the test.
    EXPECT_TRUE(M().VorschaltText().startsWith(QStringLiteral("Sie möchten aus Ihrer Steuererklärung")));
    EXPECT_TRUE(M().VorschaltText().endsWith(QStringLiteral("\r\n\r\nWir wünschen viel Erfolg beim Steuern sparen!")));
    // Closing text 2 must name the online service. The missing space before "vom" is part of the
    // expected text.
    EXPECT_TRUE(M().NachschaltText(2).contains(QStringLiteral("\"FinanzOnline\"vom Finanzministerium")));
    EXPECT_TRUE(M().NachschaltText(1).endsWith(QStringLiteral("auf den Button \"Assistent\" klicken.")));
}

// --- the wage-slip list ------------------------------------------------------------------------

const char* const kZweiZettel =
    "HabeEinkNsa=1\nEinkNsaAg|1=A\nHabeWBK|1=1\nMassenverkehrsmittel|1=1\nEntfernung40|1=1\nKZ916|1=45\n"
    "wpbbberufsgruppe|1=Journalisten\nEinkNsaAg|2=B\nHabeWBK|2=0\nMassenverkehrsmittel|2=0\nEntfernung40|2=0\n";

// Decision: choosing another slip first resets the commuting answers, then loads that slip.
TEST_F(AssistentTest, AndererLohnzettelSetztDiePendlerantwortenZurueck)
{
    // Slip A has commuting answers and slip B has all of them set to 0. Opening selects slip A, as
    // the checks right after show.
    Mandant(QString::fromUtf8(kZweiZettel));
    Oeffne();
    EXPECT_EQ(W("optEinkPendlerJa"), 1);
    EXPECT_EQ(W("optEinkOeffentlJa"), 1);
    EXPECT_EQ(W("chkEink40KM"), 1);
    // List position 2 is slip B: position 0 is the new-slip entry and 1 is slip A.
    M().SetzeListenPosition(QStringLiteral("cboEinkLohnz"), 2, true);
    EXPECT_EQ(W("optEinkPendlerNein"), 1);
    EXPECT_EQ(W("optEinkOeffentlNein"), 1);
    EXPECT_EQ(W("chkEink40KM"), 0);
    EXPECT_FALSE(Sichtbar("chkEink40KM"));
    EXPECT_EQ(T("txtKZ916"), QString());
    // Position -1 means no occupation group is selected.
    EXPECT_EQ(M().S(QStringLiteral("cboEinkBerufGr")).position, -1);
    EXPECT_EQ(T("cboEinkBerufGr"), QString());
    // Back to A: its answers again.
    M().SetzeListenPosition(QStringLiteral("cboEinkLohnz"), 1, true);
    EXPECT_EQ(W("optEinkPendlerJa"), 1);
    EXPECT_EQ(W("chkEink40KM"), 1);
    EXPECT_EQ(T("txtKZ916"), QStringLiteral("45"));
    EXPECT_EQ(T("cboEinkBerufGr"), QStringLiteral("Journalisten"));
    // The entry of a new slip loads nothing and resets nothing.
    M().SetzeListenPosition(QStringLiteral("cboEinkLohnz"), 0, true);
    EXPECT_EQ(W("optEinkPendlerJa"), 1);
    EXPECT_EQ(T("txtKZ916"), QStringLiteral("45"));
}

}  // namespace
