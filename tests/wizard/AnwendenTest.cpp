// Applying the wizard's answers to the client: the fields written, the instances made or found
// and the rules and mask switches called, recorded through the main window's services.

#include "AssistentFixture.h"

#include "Betragstexte.h"
#include "Format.h"

#include "modMandant.h"

namespace {

// Clicks and typing as in the page tests: a control's name, or "name=text".
void Antworten(assistent::AssistentModell& m, const QStringList& schritte)
{
    for (const QString& s : schritte) {
        if (s.startsWith(QLatin1Char('#'))) {
            m.SetzeListenPosition(QStringLiteral("cboEinkLohnz"), s.mid(1).toInt(), true);
        } else if (s.startsWith(QLatin1String("Beruf="))) {
            m.SetzeListenText(QStringLiteral("cboEinkBerufGr"), s.mid(6));
        } else if (s.contains(QLatin1Char('='))) {
            m.SetzeText(s.section(QLatin1Char('='), 0, 0), s.section(QLatin1Char('='), 1));
        } else {
            ASSERT_TRUE(m.Klick(s)) << s.toStdString();
        }
    }
}

QString Feld(const char* name, const char* key = nullptr)
{
    const vb::Variant wert = key == nullptr ? modDaten::Eingabefelder->GetByName(QString::fromLatin1("ZZZ_") + QString::fromLatin1(name), {})
                                            : [&] {
                                                  const vb::Variant k(QString::fromLatin1(key));
                                                  return modDaten::Eingabefelder->GetByName(QString::fromLatin1("ZZZ_") + QString::fromLatin1(name),
                                                                                            byname::Args(&k, 1));
                                              }();
    if (wert.isEmpty())
        return QStringLiteral("<leer>");
    if (wert.type() == vb::VarType::Boolean)
        return vb::CBool(wert) ? QStringLiteral("Wahr") : QStringLiteral("Falsch");
    return vb::TextOf(wert) + (wert.type() == vb::VarType::String ? QStringLiteral("\"") : QString());
}

struct AnwendeFall {
    const char* name;
    const char* mandant;
    QStringList antworten;
    // "Feld=Wert" or "Feld|2=Wert": Wahr/Falsch for a Boolean, a text ends in '"', <leer> for none.
    QStringList felder;
    // The calls to the main window's Add procedures, in order.
    QStringList instanzen;
    // Further calls that must be among the recorded ones, in this order.
    QStringList aufrufe;
};

class Anwenden : public AssistentTest, public ::testing::WithParamInterface<AnwendeFall> {};

TEST_P(Anwenden, SchreibtFelderUndInstanzen)
{
    const AnwendeFall& f = GetParam();
    Mandant(QString::fromUtf8(f.mandant));
    Oeffne();
    Antworten(M(), f.antworten);
    ASSERT_TRUE(M().ApplyValues());
    for (const QString& e : f.felder) {
        const QString links = e.section(QLatin1Char('='), 0, 0);
        const QString soll = e.section(QLatin1Char('='), 1);
        const QString name = links.section(QLatin1Char('|'), 0, 0);
        const QString key = links.contains(QLatin1Char('|')) ? QLatin1Char('|') + links.section(QLatin1Char('|'), 1) : QString();
        const QByteArray n = name.toUtf8();
        const QByteArray k = key.toUtf8();
        EXPECT_EQ(Feld(n.constData(), key.isEmpty() ? nullptr : k.constData()), soll) << e.toStdString();
    }
    EXPECT_EQ(ziel->Nur({QStringLiteral("Add")}), f.instanzen);
    qsizetype ab = 0;
    for (const QString& a : f.aufrufe) {
        const qsizetype i = ziel->aufrufe.indexOf(a, ab);
        EXPECT_GE(i, 0) << a.toStdString() << " fehlt (oder steht zu früh)";
        ab = i < 0 ? ab : i + 1;
    }
    // Only a row that writes changes the client.
    EXPECT_EQ(modMandant::DatenGeaendert(), !f.felder.isEmpty());
}

const AnwendeFall kAnwendeFaelle[] = {
    {"PersonPartnerMehrAls6000", "", {"optPersHeiratJa", "optPersEinkJaMehr"},
     {"Eheg=Wahr", "kEinkEheg=Falsch", "hEinkEheg=Falsch", "ZBinAllein=Falsch", "AVAB=Falsch", "AEAB=Falsch", "SA3Kind=Falsch"},
     {},
     {"ValidateField Eheg"}},
    {"AbgewaehlterAbsetzbetragSenktDieFlaggen", "Eheg=1\nkEinkEheg=1\nZBinAllein=1\nAVAB=1\n", {"chkAbsetzAV"},
     {"Eheg=Wahr", "ZBinAllein=Falsch", "AVAB=Falsch", "kEinkEheg=Wahr"}, {}, {"ValidateField ZBinAllein", "ValidateField AVAB"}},
    {"DreiKinder", "", {"optPersKindJa", "txtPersKindAnz=3", "txtPersFamBeihilfe=2", "txtPersAlimente=1", "chkPersFBKindKinderfreibetrag"},
     {"NameKind|3=<leer>"}, {"AddKind 3 2 1 1 0 0"}, {}},
    {"KinderMitTextAlsAnzahl", "", {"optPersKindJa", "txtPersKindAnz=drei"}, {}, {"AddKind 0 0 0 0 0 0"}, {}},
    {"NeuerLohnzettel", "",
     {"optEinkJa", "#0", "optEinkPendlerJa", "chkEink20KM", "txtKZ916=30", "optEinkOeffentlJa", "Beruf=Vertreter"},
     {"HabeEinkNsa=Wahr", "HabeWBK|1=1", "KZ916|1=30\"", "Massenverkehrsmittel|1=1", "Entfernung2|1=0\"", "Entfernung20|1=1",
      "HabeWBKB|1=1", "wpbbberufsgruppe|1=Vertreter\""},
     {"AddLohnzettel -> |1"},
     {"ValidateField HabeEinkNsa", "Maskensichtbarkeit HabeEinkNsa 1", "ValidateField Habewbk|1", "Maskensichtbarkeit Habewbk|1 1",
      "ValidateField Massenverkehrsmittel|1", "Maskensichtbarkeit HabeWBKB|1 1"}},
    {"PendlerNeinLeertDieEntfernung", "HabeEinkNsa=1\nEinkNsaAg|1=A\nHabeWBK|1=1\nKZ916|1=25\n", {"optEinkPendlerNein"},
     {"HabeWBK|1=0", "KZ916|1=<leer>"}, {}, {"Maskensichtbarkeit Habewbk|1 0"}},
    {"ZweiterLohnzettelGewaehlt", "HabeEinkNsa=1\nEinkNsaAg|1=A\nEinkNsaAg|2=B\n", {"#2", "optEinkPendlerJa", "txtKZ916=12"},
     {"KZ916|2=12\"", "HabeWBK|2=1", "KZ916|1=<leer>"}, {}, {"ValidateField Habewbk|2"}},
    {"NurWaffenuebung", "", {"optWaffenuebJa", "txtWaffenuebTage=5", "txtWaffenuebHoehe=300", "txtArbLosTage=7"},
     {"CheckSonstSEEK=Wahr", "ArbeitslosUnt=Falsch", "EinkNsaBh=Wahr", "ZZ8EinkNsaBHTag=5\"", "EinkNsaBhH=300\"", "ArbeitslosUntTag=7\""},
     {}, {"Maskensichtbarkeit CheckSonstSEEK 1", "ValidateField EinkNsaBh"}},
    {"KilometerUndReisekosten", "",
     {"optEinkJa", "chkWerbPrivatauto", "txtWerbPrivatKM=1500", "chkWerbReisek", "txtWerbReisek=250", "txtWerbReisekAnteil=80"},
     {"HabeKM=Wahr", "Kmg08=1500", "HabeSAW=Wahr", "WbkArt|1=Reisekosten\"", "WBKAufwBrutto|1=250\"", "WBKAufwPrz|1=80\""},
     {"AddLohnzettel -> |1", "AddWerbekosten Reisekosten -> |1"}, {}},
    {"Kauf2Allein", "", {"optEinkJa", "chkWerbKauf", "chkWerbKauf2", "txtWerbKauf2Ab=01.03.2014", "txtWerbKauf2Preis=800"},
     {"HabeAbsetz=Wahr", "Anschaffungskosten|1=800\"", "Inbetriebnahme|1=01.03.2014\"", "VerwendeLoGePe|1=0\""},
     {"AddLohnzettel -> |1", "AddAbschreibung -> |1"}, {}},
    {"KaeufeUeberschreibenInstanzen", "HabeEinkNsa=1\nEinkNsaAg|1=A\nHabeAbsetz=1\nWirtschaftsgut|1=PC\nAnschaffungskosten|1=1200\n",
     {"txtWerbKauf1Preis=999", "chkWerbKauf2", "txtWerbKauf2Preis=500"},
     {"Anschaffungskosten|1=999\"", "Anschaffungskosten|2=500\""}, {"AddAbschreibung -> |2"}, {}},
    {"KircheUndSteuerberater", "", {"chkSonderKirche", "txtSonderKirche=120", "chkSonderSteuer", "txtSonderSteuer=300"},
     {"HabeSoSonst=Wahr", "SoAuKirch=120\"", "SoAuStB=300\""}, {},
     {"ValidateField HabeSoSonst", "Maskensichtbarkeit HabeSoSonst 1"}},
    {"VersicherungenBeideArten", "",
     {"chkSonderVers", "txtSonderVers=Leben AG", "txtSonderVersPraemie=600", "chkSonderFreiw", "txtSonderFreiw=100",
      "chkSonderVersZeit", "txtSonderVersZeit=500"},
     {"VersAnst|1=Leben AG\"", "FreiwVersArt2|1=freiwillige Weiterversicherung\"", "FreiwVersZahl2|1=100\"",
      "FreiwVersArt2|2=Nachkauf Versicherungszeiten\"", "FreiwVersZahl2|2=500\""},
     {"AddVersicherung 1  -> |1", "AddVersicherung 0 freiwillige Weiterversicherung -> |1",
      "AddVersicherung 0 Nachkauf Versicherungszeiten -> |2"},
     {}},
    {"FensterBeideTeile", "",
     {"chkSonderFenster", "chkSonderFensterEigen", "txtSonderFensterFirma=Glas AG", "txtSonderFensterHoehe=900",
      "chkSonderFensterKredit", "txtSonderFensterKreditHoehe=1500"},
     {"HabeSoWohnrAufw=Wahr", "HabeSoWohnrDarl=Wahr", "WohnrArt|1=Fenster\"", "WohnrFirma|1=Glas AG\"", "DWohnrBank|1= (Fenster)\"",
      "DWohnrRueckz|1=1500\""},
     {"AddWohnraum 1 -> |1", "AddWohnraum 0 -> |1"}, {}},
    {"ZweiWohnraumArtenJeEineInstanz", "",
     {"chkSonderHaus", "chkSonderHausEigen", "txtSonderHausFirma=Bau AG", "chkSonderIso", "chkSonderIsoEigen", "txtSonderIsoFirma=Iso AG"},
     {"WohnrArt|1=Hausbau\"", "WohnrArt|2=Außenisolierung\"", "WohnrFirma|2=Iso AG\""}, {"AddWohnraum 1 -> |1", "AddWohnraum 1 -> |2"}, {}},
    {"Krankheitskosten", "", {"chkAussergew", "txtAussergew=450"},
     {"HabeKrankh=Wahr", "ArtDerBelastung|1=Krankheitskosten\"", "AgBelErs|1=450\""}, {"AddAussergBel -> |1"}, {}},
};

INSTANTIATE_TEST_SUITE_P(Faelle, Anwenden, ::testing::ValuesIn(kAnwendeFaelle), [](const auto& info) { return std::string(info.param.name); });

// The wizard's amount box of the military exercise pay, typed with each text of the table: what
// the one amount rule reads is written to the client as that amount ("60.000,-" as 60.000,00,
// never negative); the rest keeps the page with the message and writes nothing.
TEST_F(AssistentTest, EinBetragWirdGeschriebenWieDieBetragsregelIhnLiest)
{
    for (const betragstexte::Zeile& z : betragstexte::kZeilen) {
        const QString text = QString::fromUtf8(z.text);
        // An empty box is the answer 0 in the wizard.
        if (text.isEmpty())
            continue;
        SCOPED_TRACE(z.text);
        prompts.clear();
        Oeffne();
        Antworten(M(), {"optWaffenuebJa", "txtWaffenuebTage=5"});
        Tippe("txtWaffenuebHoehe", text);
        const bool ok = M().PruefeSeite(3);
        if (z.ergebnis != betragstexte::Ergebnis::Betrag) {
            EXPECT_FALSE(ok);
            EXPECT_EQ(Meldungen(), QStringList{z.ergebnis == betragstexte::Ergebnis::ZuGross
                                                   ? QStringLiteral("Der Betrag ist zu groß: Ein Formular nimmt höchstens "
                                                                    "9.999.999.999.999,99 auf.")
                                                   : QStringLiteral("Sie müssen in diesem Feld eine Zahl eingeben.")});
            EXPECT_EQ(T("txtWaffenuebHoehe"), text);
            continue;
        }
        ASSERT_TRUE(ok) << Meldungen().join(u' ').toStdString();
        ASSERT_TRUE(M().ApplyValues());
        // The stored text reads, as every reader of the field reads it, as the amount typed.
        const vb::Variant gespeichert = F().EinkNsaBhH;
        ASSERT_TRUE(vb::IsNumeric(gespeichert)) << vb::TextOf(gespeichert).toStdString();
        EXPECT_EQ(vb::Format(vb::Variant(vb::CDbl(gespeichert)), u"##,##0.00"), vb::Format(vb::Variant(z.wert), u"##,##0.00"))
            << vb::TextOf(gespeichert).toStdString();
    }
}

// A second run over the same client finds the instances of the first: one per expense kind,
// purchases 1 to 3, one per housing kind.
TEST_F(AssistentTest, ZweiterLaufNutztDieInstanzenWieder)
{
    const QStringList antworten = {"optEinkJa", "chkWerbReisek", "txtWerbReisek=250", "chkWerbKauf", "chkWerbKauf1", "txtWerbKauf1Preis=900",
                                   "chkSonderFenster", "chkSonderFensterEigen", "txtSonderFensterHoehe=900", "chkSonderFensterKredit",
                                   "txtSonderFensterKredit=Bank", "chkSonderHeiz", "chkSonderHeizKredit", "txtSonderHeizKredit=Kasse"};
    Oeffne();
    Antworten(M(), antworten);
    ASSERT_TRUE(M().ApplyValues());
    ziel->aufrufe.clear();
    Oeffne();
    // The second run finds every answer again …
    EXPECT_EQ(W("chkWerbReisek"), 1);
    EXPECT_EQ(W("chkSonderFensterKredit"), 1);
    EXPECT_EQ(T("txtSonderFensterKredit"), QStringLiteral("Bank "));
    EXPECT_EQ(T("txtSonderHeizKredit"), QStringLiteral("Kasse "));
    Tippe("txtSonderFensterKredit", QStringLiteral("Bank"));
    Tippe("txtWerbReisek", QStringLiteral("300"));
    ASSERT_TRUE(M().ApplyValues());
    // … and writes into the same instances, those it showed.
    EXPECT_TRUE(ziel->Nur({QStringLiteral("Add")}).isEmpty());
    EXPECT_EQ(Feld("WBKAufwBrutto", "|1"), QStringLiteral("300\""));
    EXPECT_EQ(Feld("DWohnrBank", "|1"), QStringLiteral("Bank (Fenster)\""));
    // The lender shows with the blank before its marker; left alone, it stays as it was.
    EXPECT_EQ(Feld("DWohnrBank", "|2"), QStringLiteral("Kasse (Heizungsanlage)\""));
    EXPECT_EQ(F().DWohnrBank.Count(), 2);
    EXPECT_EQ(F().Wirtschaftsgut.Count(), 1);
    EXPECT_EQ(F().EinkNsaAg.Count(), 1);
}

// The wage slip chosen is written by its suffix, also when deleting slip 1 left a gap.
TEST_F(AssistentTest, LohnzettelNachLoeschungTrifftDieRichtigeInstanz)
{
    Mandant(QStringLiteral("HabeEinkNsa=1\nEinkNsaAg|1=A\nEinkNsaAg|2=B\nEinkNsaAg|3=C\n"));
    Loesche(QStringLiteral("Arbeitsgeber|1"));
    Oeffne();
    EXPECT_EQ(M().S(QStringLiteral("cboEinkLohnz")).eintraege,
              QStringList({QStringLiteral("[Neuen Lohnzettel anlegen]"), QStringLiteral("B"), QStringLiteral("C")}));
    Antworten(M(), {"#2", "optEinkPendlerJa", "txtKZ916=17"});
    ASSERT_TRUE(M().ApplyValues());
    EXPECT_EQ(Feld("KZ916", "|3"), QStringLiteral("17\""));
    EXPECT_EQ(Feld("KZ916", "|2"), QStringLiteral("<leer>"));
    EXPECT_TRUE(ziel->Nur({QStringLiteral("Add")}).isEmpty());
}

// Commuting answered "Nein" empties the slip's distance by the wizard's own write. Taking the
// commuter mask away clears it too, so here the mask switch is only recorded: the distance must
// go without it.
class OhneMaskenschalter : public Aufzeichnung {
public:
    using Aufzeichnung::Aufzeichnung;
    void Maskensichtbarkeit(const QString& key, bool wert) override { aufrufe << QStringLiteral("Maskensichtbarkeit %1 %2").arg(key).arg(wert); }
};

TEST_F(AssistentTest, PendlerNeinLeertDieEntfernungSelbst)
{
    Mandant(QStringLiteral("HabeEinkNsa=1\nEinkNsaAg|1=A\nHabeWBK|1=1\nKZ916|1=25\n"));
    OhneMaskenschalter ohne(*fenster);
    assistent::AssistentModell m(&ohne);
    m.Oeffnen();
    EXPECT_EQ(m.S(QStringLiteral("txtKZ916")).text, QStringLiteral("25"));
    Antworten(m, {"optEinkPendlerNein"});
    ASSERT_TRUE(m.ApplyValues());
    EXPECT_EQ(Feld("HabeWBK", "|1"), QStringLiteral("0"));
    EXPECT_EQ(Feld("KZ916", "|1"), QStringLiteral("<leer>"));
    EXPECT_TRUE(ohne.aufrufe.contains(QStringLiteral("Maskensichtbarkeit Habewbk|1 0")));
}

// An unexpected failure of a service: one line in the log, one message, the run stops there; what
// was written stays and the client counts as changed.
class Scheitert : public Aufzeichnung {
public:
    using Aufzeichnung::Aufzeichnung;
    QString AddLohnzettel() override { vb::Raise(91, QStringLiteral("Objektvariable nicht festgelegt")); }
};

TEST_F(AssistentTest, FehlerImDienstStopptDenLaufEinmal)
{
    Scheitert scheitert(*fenster);
    assistent::AssistentModell m(&scheitert);
    m.Oeffnen();
    Antworten(m, {"optPersHeiratJa", "optEinkJa", "#0", "chkSonderKirche", "txtSonderKirche=100"});
    EXPECT_FALSE(m.ApplyValues());
    EXPECT_EQ(Feld("Eheg"), QStringLiteral("Wahr"));
    EXPECT_EQ(Feld("SoAuKirch"), QStringLiteral("<leer>"));
    EXPECT_TRUE(modDaten::DatenGeaendert());
    EXPECT_EQ(Meldungen().size(), 1);
    EXPECT_TRUE(modDaten::ErrorLog.Entries().last().contains(QStringLiteral("Error in frmAssistent.ApplyValues: 91 - Objektvariable")));
}

TEST_F(AssistentTest, FertigstellenSchreibtUndSchliesst)
{
    Oeffne();
    Antworten(M(), {"chkAussergew", "txtAussergew=80"});
    EXPECT_FALSE(M().panSymbol_ButtonClick(QStringLiteral("schliessen")));
    EXPECT_TRUE(ziel->aufrufe.isEmpty());
    EXPECT_TRUE(M().panSymbol_ButtonClick(QStringLiteral("schliessen")));
    EXPECT_EQ(Feld("AgBelErs", "|1"), QStringLiteral("80\""));
    EXPECT_TRUE(modMandant::DatenGeaendert());
}

}  // namespace
