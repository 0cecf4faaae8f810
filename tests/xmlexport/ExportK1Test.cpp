// The K1 and Verf60 runs: the header before the representative, the element passed twice, the
// annexes' read rule and their renames, the K1g line numbers, and the Verf60 shares.

#include "Bibliothekslauf.h"

namespace {

// The K1 fixture fills two main forms: K1 with an office text and a two-part number, and Verf60
// with a bare office code and the number joined by a slash.
class K1Lauf : public Bibliothekslauf {
protected:
    void SetUp() override
    {
        Bibliothekslauf::SetUp();
        inhalt.K1.AddKeyValue(QStringLiteral("FaKuerzel"), QStringLiteral("FA 09 Wien"));
        inhalt.K1.AddKeyValue(QStringLiteral("Steuernummer1"), stNr.left(3));
        inhalt.K1.AddKeyValue(QStringLiteral("Steuernummer2"), stNr.mid(3));
        inhalt.Verf60.AddKeyValue(QStringLiteral("FaKuerzel"), QStringLiteral("09"));
        // A number "123456789" would become "123/456789" here.
        inhalt.Verf60.AddKeyValue(QStringLiteral("Steuernummer"), stNr.left(3) + QLatin1Char('/') + stNr.mid(3));
    }
    modXML::Exportergebnis K1() { return modXML::XMLExportK1(Pfad("k1.xml"), q, optionen); }
    modXML::Exportergebnis Verf60() { return modXML::XMLExportVerf60(Pfad("v.xml"), q, optionen); }
    // The AddValue calls of a code as "element=value", in order.
    QStringList Aufrufe(const QString& code) const
    {
        // Takes the index-0 calls of a code and rewrites them as element=value:
        // 'AddValue("K1KZ9370", "1.234,00", "K1", 0)' loses its ten-character prefix, then its
        // tail and the value's closing quote, which leaves 'K1KZ9370", "1.234,00' and gives
        // 'K1KZ9370=1.234,00'.
        QStringList r;
        const QString schluss = QStringLiteral(", \"%1\", 0)").arg(code);
        for (const QString& a : lib.Aufrufe())
            if (a.startsWith(QLatin1String("AddValue(\"")) && a.endsWith(schluss)) {
                const QString teil = a.mid(10).chopped(schluss.size() + 1);
                // Only the first '", "' splits the text, so a value that holds that sequence stays
                // whole.
                r << teil.section(QStringLiteral("\", \""), 0, 0) + QLatin1Char('=') + teil.section(QStringLiteral("\", \""), 1);
            }
        return r;
    }
};

TEST_F(K1Lauf, HeaderBeforeTheRepresentativeAndEveryBlockWhole)
{
    inhalt.K1.AddKeyValue(QStringLiteral("K1KZ9370"), QStringLiteral("1.234,00"));
    const modXML::Exportergebnis e = K1();
    EXPECT_TRUE(e.Geschrieben) << e.Befundtext.toStdString();
    EXPECT_EQ(fertig, QList<long>{47});
    const QStringList alle = lib.Aufrufe();
    // Calls 0 to 2 are not checked; the K1 office row must be call 3, and the representative must
    // follow it as call 4.
    EXPECT_TRUE(alle[3].startsWith(QLatin1String("AddValue(\"FaKuerzel\", \"09\", \"K1\", 0)")));
    EXPECT_EQ(alle[4], QStringLiteral("SetSteuerlVertreter(\"09\", \"%1\")").arg(stNr));
    EXPECT_EQ(Aufrufe(QStringLiteral("K1")).size(), 133);
    // K1KZ9370 is passed to the library twice, yet the document holds it only once.
    EXPECT_EQ(Aufrufe(QStringLiteral("K1")).filter(QStringLiteral("K1KZ9370=")).size(), 2);
    EXPECT_EQ(lib.Dokument().count("<K1KZ9370 type=\"kz\">1234.00</K1KZ9370>"), 1);
    // The annexes send their whole tables, although they hold nothing.
    EXPECT_EQ(Aufrufe(QStringLiteral("K10")).size(), 200);
    EXPECT_EQ(Aufrufe(QStringLiteral("K11")).size(), 71);
    EXPECT_EQ(Aufrufe(QStringLiteral("K12")).size(), 44);
    EXPECT_EQ(Aufrufe(QStringLiteral("K1g")).size(), 368);
    // The annexes' content holds nothing: no element, no empty instance.
    for (const char* anlage : {"<K10", "<K11", "<K12", "<K1G"})
        EXPECT_FALSE(lib.Dokument().contains(anlage)) << anlage;
}

TEST_F(K1Lauf, AnnexesReadTheKeptTextsWhenTheWindowLeftThemElseTheirContent)
{
    inhalt.K10.AddKeyValue(QStringLiteral("Beteiligung1"), QStringLiteral("aus dem Inhalt"));
    inhalt.K12.AddKeyValue(QStringLiteral("NAME_K12_3a"), QStringLiteral("aus dem Inhalt"));
    // Kept texts for form 50 stand for what the window left behind; they are matched to the boxes
    // without regard to case, so 'name_k12_3A' reaches the box NAME_K12_3a.
    q.SetzeGehalten(50, {{QStringLiteral("name_k12_3A"), QStringLiteral("Tochter AG")},
                         {QStringLiteral("BESTVBH_NEIN_4"), QStringLiteral("X")},
                         {QStringLiteral("BESTVBH_JA_2"), QStringLiteral("X")}});
    K1();
    // K10 has no kept texts, so its first row comes from the content.
    EXPECT_EQ(Aufrufe(QStringLiteral("K10")).first(), QStringLiteral("Beteiligung1=aus dem Inhalt"));
    const QStringList k12 = Aufrufe(QStringLiteral("K12"));
    // The kept text wins over the content; the renames drop the box's last letter and shorten NEIN
    // and JA to N and J.
    EXPECT_TRUE(k12.contains(QStringLiteral("NAME_K12_3=Tochter AG")));
    EXPECT_TRUE(k12.contains(QStringLiteral("BESTVBH_N_4=X")));
    EXPECT_TRUE(k12.contains(QStringLiteral("BESTVBH_J_2=X")));
    EXPECT_TRUE(lib.Dokument().contains("<NAME_K12_3>Tochter AG</NAME_K12_3>"));
    EXPECT_TRUE(lib.Dokument().contains("<Beteiligung1>aus dem Inhalt</Beteiligung1>"));
}

TEST_F(K1Lauf, NumbersOfTheAnnexesAsTheyHaveAlwaysGoneOut)
{
    // With own names on, each box answers with its own name, so each pair shows which box feeds
    // which element.
    q.SetzeEigennamen(true);
    K1();
    const QStringList k10 = Aufrufe(QStringLiteral("K10"));
    const qsizetype neun = k10.indexOf(QStringLiteral("AbgangZeit9=AbgangZeit9"));
    ASSERT_GE(neun, 0);
    // Beteiligung10 follows AbgangZeit9 directly.
    EXPECT_EQ(k10[neun + 1], QStringLiteral("Beteiligung10=Beteiligung10"));
    const QStringList k1g = Aufrufe(QStringLiteral("K1g"));
    const qsizetype gtb9 = k1g.indexOf(QStringLiteral("GTB_NAME_G_9=GTB_NAME_G_9"));
    ASSERT_GE(gtb9, 0);
    // In K1g the tenth FANR sits in the ninth line's block, between GTB_NAME_G_9 and GTB_STNR_G_9.
    EXPECT_EQ(k1g.mid(gtb9, 4), (QStringList{QStringLiteral("GTB_NAME_G_9=GTB_NAME_G_9"),
                                             QStringLiteral("GTB_FANR_G_10=GTB_FANR_G_10"),
                                             QStringLiteral("GTB_STNR_G_9=GTB_STNR_G_9"),
                                             QStringLiteral("GTB_BETR_G_9=GTB_BETR_G_9")}));
    // The K11 element KEST_b3 takes the box K11KEST_Bc.
    EXPECT_TRUE(Aufrufe(QStringLiteral("K11")).contains(QStringLiteral("KEST_b3=K11KEST_Bc")));
}

struct AnteilFall {
    const char* kasten;
    const char* imDokument;   // nullptr: no element; "!": a finding on Bet1Prozent
};

class Anteil : public K1Lauf, public ::testing::WithParamInterface<AnteilFall> {};

TEST_P(Anteil, SharesGoAsTypedAndAreCheckedAsShares)
{
    inhalt.Verf60.AddKeyValue(QStringLiteral("Bet1Prozent"), QString::fromUtf8(GetParam().kasten));
    const modXML::Exportergebnis e = Verf60();
    // The share is always passed as typed; only the document and the findings show the check.
    EXPECT_TRUE(Aufrufe(QStringLiteral("Verf60")).contains(QStringLiteral("Bet1Prozent=") + QString::fromUtf8(GetParam().kasten)));
    const QByteArray erwartet = GetParam().imDokument ? GetParam().imDokument : "";
    if (erwartet == "!") {
        // The finding quotes the input without its outer blanks.
        EXPECT_TRUE(e.Befundtext.startsWith(QStringLiteral("Verf60\nBet1Prozent\n„%1“ ist kein gültiger Anteil.").arg(QString::fromUtf8(GetParam().kasten).trimmed()))) << e.Befundtext.toStdString();
        EXPECT_FALSE(e.Geschrieben);
        return;
    }
    EXPECT_TRUE(e.Geschrieben) << e.Befundtext.toStdString();
    EXPECT_EQ(lib.Dokument().contains("<Bet1Prozent>" + erwartet + "</Bet1Prozent>"), !erwartet.isEmpty());
    // An empty box writes no Bet1Prozent element at all.
    EXPECT_EQ(lib.Dokument().contains("<Bet1Prozent"), !erwartet.isEmpty());
}

// Shares take a decimal comma and come out with two decimals, outer blanks dropped; a dot as
// decimal sign, a minus, letters or more than 100 are findings.
INSTANTIATE_TEST_SUITE_P(Tabelle, Anteil, ::testing::Values(
    AnteilFall{"", nullptr},
    AnteilFall{"25", "25.00"},
    AnteilFall{"25,5", "25.50"},
    AnteilFall{" 100 ", "100.00"},
    AnteilFall{"0,01", "0.01"},
    AnteilFall{"abc", "!"},
    AnteilFall{"-5", "!"},
    AnteilFall{"100,01", "!"},
    AnteilFall{"25.5", "!"}));

TEST_F(K1Lauf, Verf60SetsTheRepresentativeFirstAndEndsWithTheDoneDialogOf26)
{
    const modXML::Exportergebnis e = Verf60();
    EXPECT_TRUE(e.Geschrieben) << e.Befundtext.toStdString();
    EXPECT_EQ(fertig, QList<long>{26});
    const QStringList alle = lib.Aufrufe();
    // The representative is call 1, with the slashed number; the office row follows it as call 2.
    EXPECT_EQ(alle[1], QStringLiteral("SetSteuerlVertreter(\"09\", \"%1\")").arg(stNr.left(3) + QLatin1Char('/') + stNr.mid(3)));
    EXPECT_TRUE(alle[2].startsWith(QLatin1String("AddValue(\"FaKuerzel\", \"09\"")));
    EXPECT_EQ(Aufrufe(QStringLiteral("Verf60")).size(), 94);
    // FASTNR joins the office code to the number without its slash.
    EXPECT_TRUE(lib.Dokument().contains("<FASTNR>09" + stNr.toLatin1() + "</FASTNR>"));
}

}  // namespace
