// The U30 driver over the boxes of the form on screen: the period it reads, the boxes it hands
// over as they stand, and the file or the message window.

#include "MwStTreiber.h"
#include "Exportlauf.h"
#include "Fehlerfenster.h"
#include "Formularquelle.h"
#include "Prompt.h"
#include "Steuernummer.h"
#include "XmlSchreiber.h"
#include "XsdPruefung.h"
#include "clsTaxFormsContent.h"
#include "clsU30XML.h"
#include "frmXMLok.h"
#include "modDaten.h"
#include "modKonstante.h"
#include "modMain.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class U30Treiber : public MwStTreiber {
protected:
    void SetUp() override
    {
        MwStTreiber::SetUp();
        inhalt.U30.AddKeyValue(QStringLiteral("FaKuerzel"), QStringLiteral("09"));
        inhalt.U30.AddKeyValue(QStringLiteral("SteuernummerSeite2"), GueltigeSteuernummer());
    }
    clsU30XML& Lauf(xmlexport::Treiberergebnis* e = nullptr)
    {
        q.GenericTaxFromClick(20, 0, false);
        const xmlexport::Treiberergebnis r = modXML::XMLExportU30(dir.filePath(QStringLiteral("u30.xml")), q);
        if (e)
            *e = r;
        return *dynamic_cast<clsU30XML*>(modDaten::U30XML.get());
    }
    void Kasten(const char* name, const char* wert) { inhalt.U30.AddKeyValue(QString::fromLatin1(name), QString::fromUtf8(wert)); }
};

struct PeriodenFall {
    const char* monat;
    const char* von;
    const char* bis;
    const char* vonErwartet;
    const char* bisErwartet;
    const char* flagge;
};

class U30Periode : public U30Treiber, public ::testing::WithParamInterface<PeriodenFall> {};

TEST_P(U30Periode, FallsBackToTheWholeYearWithItsFlag)
{
    const PeriodenFall& f = GetParam();
    Kasten("Kalendermonat", f.monat);
    Kasten("Kalendervierteljahr", f.von);
    Kasten("KalendervierteljahrBis", f.bis);
    clsU30XML& w = Lauf();
    const QString jahr = QString::number(modKonstante::SteuerJahr() + 1);
    EXPECT_EQ(w.ZRVON(), jahr + QLatin1Char('-') + QLatin1String(f.vonErwartet));
    EXPECT_EQ(w.ZRBIS(), jahr + QLatin1Char('-') + QLatin1String(f.bisErwartet));
    const QString flagge = QLatin1String(f.flagge);
    EXPECT_EQ(w.ErrMonatInvalid, flagge == QLatin1String("monat"));
    EXPECT_EQ(w.ErrVierteljahrInvalid, flagge == QLatin1String("quartal"));
    EXPECT_EQ(w.ErrZeitraumEmpty, flagge == QLatin1String("leer"));
}

INSTANTIATE_TEST_SUITE_P(Faelle, U30Periode,
                         ::testing::Values(PeriodenFall{"07", "", "", "07", "07", ""},
                                           PeriodenFall{"7", "04", "06", "01", "12", "monat"},
                                           PeriodenFall{"13", "", "", "01", "12", "monat"},
                                           PeriodenFall{"", "04", "06", "04", "06", ""},
                                           PeriodenFall{"", "04", "05", "01", "12", "quartal"},
                                           PeriodenFall{"", "04", "", "01", "12", "leer"}));

TEST_F(U30Treiber, ABalancedReturnIsWrittenValidAndConfirmed)
{
    Kasten("Kalendermonat", "03");
    Kasten("KZ000", "1.000,00");
    Kasten("KZ022BG", "1.000,00");
    Kasten("KZ060", "50,00");
    Kasten("ARE", "X");
    xmlexport::Treiberergebnis e;
    clsU30XML& w = Lauf(&e);
    EXPECT_FALSE(e.Meldungen);
    EXPECT_TRUE(e.Geschrieben);
    EXPECT_EQ(gezeigt, 0);
    EXPECT_EQ(fertig, QStringList{QStringLiteral("20")});
    EXPECT_EQ(vb::TextOf(w.KZ(QStringLiteral("KZ022"))), QStringLiteral("1000.00"));
    QFile f(dir.filePath(QStringLiteral("u30.xml")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QString grund;
    EXPECT_TRUE(XsdPruefung::PruefeDatei(bytes, QStringLiteral(PELLINOR_PROGRAM_DIR "/xmlexport/U30.xsd"), grund))
        << grund.toStdString();
    EXPECT_TRUE(bytes.contains("\t\t\t\t<KZ022 type=\"kz\">1000.00</KZ022>\r\n"));
    EXPECT_TRUE(bytes.contains("\t\t\t<ARE>J</ARE>\r\n"));
}

TEST_F(U30Treiber, ANegativeBaseReachesTheWriterAsTypedAndItsNoteOpensTheWindow)
{
    Kasten("Kalendermonat", "03");
    Kasten("KZ022BG", "-1.000,00");
    Kasten("KZ000", "-1.000,00");
    xmlexport::Treiberergebnis e;
    clsU30XML& w = Lauf(&e);
    EXPECT_EQ(w.KZ(QStringLiteral("KZ022")).type(), vb::VarType::Empty);
    EXPECT_EQ(vb::TextOf(w.KZ(QStringLiteral("KZ090"))), QStringLiteral("-200.00"));
    EXPECT_TRUE(e.Meldungen);
    EXPECT_EQ(gezeigt, 1);
    EXPECT_FALSE(e.Geschrieben);
    EXPECT_TRUE(fertig.isEmpty());
}

}  // namespace
