// The wizard changes only what the user answered. A family's client with a disabled child whose
// allowance runs from March, an employer with commuting, expenses, special expenses and a burden
// goes through the wizard as the user walks it ("Weiter", "Weiter", "Abschließen",
// "Fertigstellen"); the client as it is saved (every node, every stored value) is compared before
// and after. Unchanged answers leave it as it was; a changed answer changes its own fields.

#include "AssistentFixture.h"

#include "ClientFile.h"
#include "modMandant.h"

#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Typed as the masks take it, and stored as their boxes store it: dates with dots, amounts with
// thousands points and a comma, shares as amounts ("80,00", "33,33").
const char* const kFamilie = R"(Namestpfl=Huber
Vornamestpfl=Maria
StNr=12 345/6789
famstand=Verheiratet/Eingetragene Partnerschaft
Eheg=1
ZBinAllein=1
AVAB=1
kEinkEheg=1
NameKind|1=Huber
VornameKind|1=Lena
GebJahrKind|1=14.05.2006
FBBezug|1=1
FBVon|1=Jänner
FBBis|1=Dezember
KinderFreiBStpfl|1=1
NameKind|2=Huber
VornameKind|2=Paul
GebJahrKind|2=02.11.2009
FBBezug|2=1
FBVon|2=März
FBBis|2=Dezember
KinderFreiBAllein|2=1
HabeKindBehinderung|2=1
AgBelKiPassNr|2=4711
AgBelKiGrad|2=60
AgBelKiPau|2=1
HabeEinkNsa=1
EinkNsaAg|1=Muster GmbH
EinkNsaVon|1=01.01.2014
EinkNsaBis|1=31.12.2014
EinkNsa210|1=42.500,00
EinkNsa230|1=7.420,00
ZZ3Lohnsteuer|1=6.350,00
HabeWBK|1=1
Massenverkehrsmittel|1=0
Entfernung20|1=1
Pendlerpauschmonate|1=12
KZ916|1=28
HabeKM=1
Kmg08=1500
HabeSAW=1
WbkArt|1=Reisekosten
WBKAufwBrutto|1=250
WBKAufwPrz|1=80
WbkArt|2=Fachliteratur und Fachzeitschriften
WBKAufwBrutto|2=120
WBKAufwPrz|2=100
WbkArt|3=Telefongebühren
WBKAufwBrutto|3=480
WBKAufwPrz|3=33,33
HabeAbsetz=1
Wirtschaftsgut|1=Notebook
Anschaffungsdatum|1=01.03.2014
Inbetriebnahme|1=01.03.2014
Anschaffungskosten|1=1.200,00
Nutzungsdauer|1=3
LoGePeProzentLoGePe|1=60
HabeSoSonst=1
SoAuKirch=180,00
SoAuStB=320,00
HabeSoVers=1
HabePrivPens=1
VersAnst|1=Versicherung AG
VersPraem|1=1.450,00
HabeFreiPens=1
FreiwVersArt2|1=freiwillige Weiterversicherung
FreiwVersZahl2|1=300
HabeSoWohnr=1
HabeSoWohnrAufw=1
WohnrFirma|1=Glas AG
WohnrArt|1=Fenster
WohnrZahl|1=2.400,00
HabeSoWohnrDarl=1
DWohnrBank|1=Bank (Fenster)
DWohnrRueckz|1=1.500,00
HabeKrankh=1
ArtDerBelastung|1=Krankheitskosten
AgBelErs|1=450
)";

// The client as a save writes it: the tree's rows and the stored values, by key.
struct Gespeichert {
    QMap<QString, QString> knoten;
    QMap<QString, QString> felder;
};

class Unveraendert : public AssistentTest {
protected:
    Gespeichert Speichern()
    {
        const QString pfad = dir.filePath(QStringLiteral("stand%1.qdr").arg(++nummer));
        EXPECT_TRUE(modMandant::SpeichernUnter(pfad));
        const clientfile::Leseergebnis r = clientfile::Lesen(pfad);
        EXPECT_EQ(r.fehler, clientfile::Lesefehler::Keiner);
        Gespeichert g;
        for (const auto& z : r.mandant.Masken)
            g.knoten.insert(z.MaskKey, QStringLiteral("%1 | %2 | %3 | %4").arg(z.ParentKey, z.NodeText).arg(z.Expanded).arg(z.WasSeen));
        for (const auto& f : r.mandant.Felder)
            g.felder.insert(f.Feldkey, f.FeldInhalt);
        return g;
    }
    // Walks the wizard as the user did: two pages on, the jump to the end, finishing.
    void Durchlaufen()
    {
        for (const char* knopf : {"vor", "vor", "schliessen"})
            ASSERT_FALSE(M().panSymbol_ButtonClick(QString::fromLatin1(knopf))) << knopf << ": " << Meldungen().join(u'|').toStdString();
        ASSERT_TRUE(M().panSymbol_ButtonClick(QStringLiteral("schliessen"))) << Meldungen().join(u'|').toStdString();
        EXPECT_EQ(Meldungen().filter(QStringLiteral("gespeichert")).size(), Meldungen().size())
            << "a message besides the saves': " << Meldungen().join(u'|').toStdString();
    }

    QTemporaryDir dir;
    int nummer = 0;
};

// Rows whose key is not among the allowed ones must be equal; the allowed ones are described.
QStringList Unterschiede(const QMap<QString, QString>& vorher, const QMap<QString, QString>& nachher, const QRegularExpression& erlaubt)
{
    QStringList r;
    QStringList keys = vorher.keys() + nachher.keys();
    keys.removeDuplicates();
    keys.sort();
    for (const QString& k : keys) {
        if (vorher.value(k, QStringLiteral("<fehlt>")) == nachher.value(k, QStringLiteral("<fehlt>")))
            continue;
        if (!erlaubt.pattern().isEmpty() && erlaubt.match(k).hasMatch())
            continue;
        r << QStringLiteral("%1: %2 -> %3").arg(k, vorher.value(k, QStringLiteral("<fehlt>")), nachher.value(k, QStringLiteral("<fehlt>")));
    }
    return r;
}

struct AntwortFall {
    const char* name;
    // Clicks and typing: a control's name, or "name=text".
    QStringList antworten;
    // The values that change, "Feldkey=Inhalt" ("<fehlt>" for a value no longer stored).
    QStringList felder;
    // Keys of nodes and fields that may change besides (a new instance's own rows).
    const char* auch = "";
};

class EineAntwort : public Unveraendert, public ::testing::WithParamInterface<AntwortFall> {};

TEST_P(EineAntwort, AendertNurIhreFelder)
{
    const AntwortFall& fall = GetParam();
    Mandant(QString::fromUtf8(kFamilie), calc::Eingabe::Getippt);
    // The client as the user has it, opened from its file: the fields' states follow its data.
    const QString datei = dir.filePath(QStringLiteral("familie.qdr"));
    ASSERT_TRUE(modMandant::SpeichernUnter(datei));
    modMandant::Freigeben();
    ASSERT_TRUE(modMandant::Mandant_Oeffnen(datei));
    // The disabled child's mask is in the tree under its child.
    ASSERT_TRUE(modDaten::MaskenBaum().Exists(QStringLiteral("KindBehinder|2")));
    const Gespeichert vorher = Speichern();
    ASSERT_EQ(vorher.felder.value(QStringLiteral("FBVon|2")), QStringLiteral("März"));
    modDaten::SetzeDatenGeaendert(false);
    F().Changed = false;

    Oeffne();
    for (const QString& a : fall.antworten) {
        if (a.startsWith(QLatin1String("cbo")))
            M().SetzeListenText(a.section(QLatin1Char('='), 0, 0), a.section(QLatin1Char('='), 1));
        else if (a.contains(QLatin1Char('=')))
            M().SetzeText(a.section(QLatin1Char('='), 0, 0), a.section(QLatin1Char('='), 1));
        else
            ASSERT_TRUE(M().Klick(a)) << a.toStdString();
    }
    Durchlaufen();
    EXPECT_EQ(modMandant::DatenGeaendert(), !fall.felder.isEmpty());
    const Gespeichert nachher = Speichern();
    modMandant::Freigeben();

    QString muster;
    for (const QString& e : fall.felder) {
        const QString key = e.section(QLatin1Char('='), 0, 0);
        EXPECT_EQ(nachher.felder.value(key, QStringLiteral("<fehlt>")), e.section(QLatin1Char('='), 1)) << key.toStdString();
        muster += (muster.isEmpty() ? QString() : QStringLiteral("|")) + QRegularExpression::escape(key);
    }
    if (*fall.auch != '\0')
        muster += (muster.isEmpty() ? QString() : QStringLiteral("|")) + QString::fromUtf8(fall.auch);
    const QRegularExpression erlaubt(muster.isEmpty() ? QString() : QStringLiteral("^(") + muster + QStringLiteral(")$"));
    EXPECT_EQ(Unterschiede(vorher.felder, nachher.felder, erlaubt).join(u'\n').toStdString(), "") << "Felder";
    EXPECT_EQ(Unterschiede(vorher.knoten, nachher.knoten, erlaubt).join(u'\n').toStdString(), "") << "Knoten";
}

const AntwortFall kAntwortFaelle[] = {
    // The walk of the user who found the fault: nothing answered, nothing changed. The disabled
    // child keeps its allowance from March and its mask, and no instance is made or found anew.
    {"NichtsGeaendert", {}, {}},
    {"Kilometer", {"txtKZ916=35"}, {"KZ916|1=35"}},
    {"PendlerNein", {"optEinkPendlerNein"},
     {"HabeWBK|1=0", "KZ916|1=<fehlt>", "Entfernung20|1=0"},
     // The commuter mask goes with its switch, and its values with it.
     "Arbeitsgeber\\|1|Pendlerpausc\\|1|Pendlerpauschmonate\\|1|Massenverkehrsmittel\\|1|PPAG\\|1|EinkNsaPendlereuro\\|1|[A-Za-z0-9]*Pendler[A-Za-z0-9]*\\|1|Entfernung[0-9]+\\|1|KZ916Summe\\|1|davonMonatePPalt\\|1"},
    {"Berufsgruppe", {"cboEinkBerufGr=Vertreter"}, {"HabeWBKB|1=1", "wpbbberufsgruppe|1=Vertreter"}, "WBKPauschale\\|1|[A-Za-z0-9]*\\|1"},
    {"Reisekosten", {"txtWerbReisek=300"}, {"WBKAufwBrutto|1=300"}},
    {"Fachliteratur", {"txtWerbFachlitAnteil=50"}, {"WBKAufwPrz|2=50"}},
    {"Kaufpreis", {"txtWerbKauf1Preis=1.500,00"}, {"Anschaffungskosten|1=1.500,00"}},
    {"Kilometergeld", {"txtWerbPrivatKM=2000"}, {"Kmg08=2000"}},
    {"Kirchenbeitrag", {"txtSonderKirche=200"}, {"SoAuKirch=200"}},
    {"Versicherungspraemie", {"txtSonderVersPraemie=1.600,00"}, {"VersPraem|1=1.600,00"}},
    {"Weiterversicherung", {"txtSonderFreiw=350"}, {"FreiwVersZahl2|1=350"}},
    {"FensterKredit", {"txtSonderFensterKreditHoehe=1.700,00"}, {"DWohnrRueckz|1=1.700,00"}},
    {"Krankheitskosten", {"txtAussergew=500"}, {"AgBelErs|1=500"}},
    // Unemployment pay answered: its values and the income page's switch with its mask.
    {"Arbeitslosengeld", {"optArbLosJa", "txtArbLosTage=30", "txtArbLosHoehe=900"},
     {"ArbeitslosUnt=1", "ArbeitslosUntTag=30", "ArbeitslosUntH=900", "CheckSonstSEEK=1"},
     "LohnGehaltPe"},
    // A third child: it is added with its flags, the two children there keep theirs.
    {"DrittesKind", {"txtPersKindAnz=3", "txtPersFamBeihilfe=3"},
     {"FBBezug|3=1"},
     "Kind\\|3|[A-Za-z0-9_]+\\|3"},
};

INSTANTIATE_TEST_SUITE_P(Faelle, EineAntwort, ::testing::ValuesIn(kAntwortFaelle), [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// Numbers the wizard loads into its whole-number boxes, from a client typed into the masks: a
// share is kept as an amount ("80,00"), and a share with decimals is one the mask takes. The box
// shows the number as the wizard asks for it, "Abschließen" passes without a message, and the
// client stays as it was.
struct ZahlFall {
    const char* name;
    const char* mandant;   // besides an employment with its wage slip, typed as on the masks
    const char* box;
    const char* angezeigt;
};

class GeladeneZahl : public Unveraendert, public ::testing::WithParamInterface<ZahlFall> {};

TEST_P(GeladeneZahl, ZeigtSieGanzUndSchliesstOhneAenderung)
{
    const ZahlFall& fall = GetParam();
    Mandant(QStringLiteral("HabeEinkNsa=1\nEinkNsaAg|1=Muster GmbH\n") + QString::fromUtf8(fall.mandant), calc::Eingabe::Getippt);
    const Gespeichert vorher = Speichern();
    modDaten::SetzeDatenGeaendert(false);
    F().Changed = false;

    Oeffne();
    EXPECT_EQ(T(fall.box), QString::fromUtf8(fall.angezeigt));
    Durchlaufen();
    EXPECT_FALSE(modMandant::DatenGeaendert());
    const Gespeichert nachher = Speichern();
    modMandant::Freigeben();
    EXPECT_EQ(Unterschiede(vorher.felder, nachher.felder, QRegularExpression()).join(u'\n').toStdString(), "") << "Felder";
    EXPECT_EQ(Unterschiede(vorher.knoten, nachher.knoten, QRegularExpression()).join(u'\n').toStdString(), "") << "Knoten";
}

const ZahlFall kZahlFaelle[] = {
    {"ReiseanteilNull", "HabeSAW=1\nWbkArt|1=Reisekosten\nWBKAufwBrutto|1=250\nWBKAufwPrz|1=0\n", "txtWerbReisekAnteil", "0"},
    {"Reiseanteil80", "HabeSAW=1\nWbkArt|1=Reisekosten\nWBKAufwBrutto|1=250\nWBKAufwPrz|1=80\n", "txtWerbReisekAnteil", "80"},
    {"Reiseanteil100", "HabeSAW=1\nWbkArt|1=Reisekosten\nWBKAufwBrutto|1=250\nWBKAufwPrz|1=100\n", "txtWerbReisekAnteil", "100"},
    {"ReiseanteilMitKomma", "HabeSAW=1\nWbkArt|1=Reisekosten\nWBKAufwBrutto|1=250\nWBKAufwPrz|1=33,33\n", "txtWerbReisekAnteil", "33,33"},
    {"Telefonanteil", "HabeSAW=1\nWbkArt|1=Telefongebühren\nWBKAufwBrutto|1=480\nWBKAufwPrz|1=60\n", "txtWerbTelAnteil", "60"},
    {"Internetanteil", "HabeSAW=1\nWbkArt|1=Internetkosten\nWBKAufwBrutto|1=360\nWBKAufwPrz|1=50\n", "txtWerbInternetAnteil", "50"},
    {"Geringwertig", "HabeSAW=1\nWbkArt|1=Geringwertige Wirtschaftsgüter\nWBKAufwBrutto|1=300\nWBKAufwPrz|1=75\n", "txtWerbGeringwAnteil", "75"},
    {"Fachliteratur", "HabeSAW=1\nWbkArt|1=Fachliteratur und Fachzeitschriften\nWBKAufwBrutto|1=120\nWBKAufwPrz|1=100\n",
     "txtWerbFachlitAnteil", "100"},
    {"Bueromaterial", "HabeSAW=1\nWbkArt|1=Büromaterial und Porti\nWBKAufwBrutto|1=90\nWBKAufwPrz|1=12,5\n", "txtWerbBueromatAnteil",
     "12,50"},
    {"Fortbildung", "HabeSAW=1\nWbkArt|1=Fortbildungsaufwand\nWBKAufwBrutto|1=900\nWBKAufwPrz|1=90\n", "txtWerbFortbAnteil", "90"},
    {"Kaufanteil", "HabeAbsetz=1\nWirtschaftsgut|1=Notebook\nAnschaffungsdatum|1=01.03.2014\nAnschaffungskosten|1=1.200,00\n"
                   "Nutzungsdauer|1=3\nVerwendeLoGePe|1=0\nLoGePeProzentLoGePe|1=80\n",
     "txtWerbKauf1Anteil", "80"},
    {"KaufanteilMitKomma", "HabeAbsetz=1\nWirtschaftsgut|1=Notebook\nAnschaffungsdatum|1=01.03.2014\nAnschaffungskosten|1=1.200,00\n"
                           "Nutzungsdauer|1=3\nVerwendeLoGePe|1=0\nLoGePeProzentLoGePe|1=66,67\n",
     "txtWerbKauf1Anteil", "66,67"},
    {"Nutzungsdauer", "HabeAbsetz=1\nWirtschaftsgut|1=Notebook\nAnschaffungsdatum|1=01.03.2014\nAnschaffungskosten|1=1.200,00\n"
                      "Nutzungsdauer|1=4\n",
     "txtWerbKauf1Verw", "4"},
    {"Arbeitslosentage", "CheckSonstSEEK=1\nArbeitslosUnt=1\nArbeitslosUntTag=120\nArbeitslosUntH=1.800,00\n", "txtArbLosTage", "120"},
    {"Waffenuebungstage", "CheckSonstSEEK=1\nEinkNsaBh=1\nZZ8EinkNsaBHTag=0\nEinkNsaBhH=0\n", "txtWaffenuebTage", "0"},
    // Unemployment pay kept while its switch on the income page is off: the switch stays off.
    {"ArbeitslosOhneSchalter", "ArbeitslosUnt=1\nArbeitslosUntTag=120\n", "txtArbLosTage", "120"},
    {"Kilometer", "HabeKM=1\nKmg08=1500\n", "txtWerbPrivatKM", "1500"},
    {"Pendlerkilometer", "HabeWBK|1=1\nEntfernung20|1=1\nKZ916|1=28\n", "txtKZ916", "28"},
};

INSTANTIATE_TEST_SUITE_P(Faelle, GeladeneZahl, ::testing::ValuesIn(kZahlFaelle), [](const auto& info) { return std::string(info.param.name); });

// What the user types is asked as a whole number: a share with decimals is refused, also over a
// loaded one; put back as loaded, it passes again.
TEST_F(Unveraendert, GetippterAnteilMitKommaBleibtAbgelehnt)
{
    Mandant(QStringLiteral("HabeEinkNsa=1\nEinkNsaAg|1=Muster GmbH\nHabeSAW=1\nWbkArt|1=Reisekosten\nWBKAufwBrutto|1=250\n"
                           "WBKAufwPrz|1=33,33\n"),
            calc::Eingabe::Getippt);
    Oeffne();
    GeheZu(4);
    for (const char* getippt : {"33,5", "33,330"}) {
        Tippe("txtWerbReisekAnteil", QString::fromLatin1(getippt));
        prompts.clear();
        M().panSymbol_ButtonClick(QStringLiteral("vor"));
        EXPECT_EQ(M().Seite(), 4) << getippt;
        EXPECT_EQ(Meldungen().join(u'|').toStdString(), "Sie müssen in diesem Feld eine Ganzzahl eingeben.") << getippt;
    }
    Tippe("txtWerbReisekAnteil", QStringLiteral("33,33"));
    prompts.clear();
    M().panSymbol_ButtonClick(QStringLiteral("vor"));
    EXPECT_EQ(M().Seite(), 5);
    EXPECT_EQ(Meldungen().join(u'|').toStdString(), "");
}
