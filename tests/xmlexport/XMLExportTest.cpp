// The export library: its document, its log and its schemas.

#include "Elementtabellen.h"
#include "Steuernummer.h"
#include "Werte.h"
#include "XMLExport.h"
#include "XsdPruefung.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

namespace {

// Program folder fixed at build time; the real schemas are found beneath it through SchemaPfad.
const QString kOrdner = QStringLiteral(PELLINOR_PROGRAM_DIR);

// A fixed clock makes the header's date and time predictable, a valid tax number fills the header,
// and one XMLExport writes into a temporary folder; each InitDll on it starts a new document.
class Bibliothek : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every document made under this fixture carries the date 2015-03-20 and the time
        // 09:07:02.
        XMLExport::SetzeUhr([] { return QDateTime(QDate(2015, 3, 20), QTime(9, 7, 2)); });
        // A tax number whose check digit fits office 09; the tests split it after its third
        // character for the boxes ST_NR1 and ST_NR2.
        stNr = GueltigeSteuernummer();
        ASSERT_FALSE(stNr.isEmpty());
    }
    // An empty function puts the clock back, so later tests see the real time.
    void TearDown() override { XMLExport::SetzeUhr({}); }

    // A U1 with a valid header; the test adds its own values.
    void Beginne()
    {
        // InitDll starts a new U1 document for the target path and year 2013; the expected header
        // shows ZR 2014 for that year.
        x.InitDll(dir.filePath(QStringLiteral("u1.xml")), QStringLiteral("U1"), 2013);
        x.AddValue(QStringLiteral("FaKuerzel"), QStringLiteral("09"), QStringLiteral("U1"), 0);
        x.AddValue(QStringLiteral("ST_NR1"), stNr.left(3), QStringLiteral("U1"), 0);
        x.AddValue(QStringLiteral("ST_NR2"), stNr.mid(3), QStringLiteral("U1"), 0);
        // The submitter gets the same office and number as the boxes, so neither the submitter nor
        // the taxpayer checks give a finding.
        x.SetSteuerlVertreter(QStringLiteral("09"), stNr.left(3) + QLatin1Char('/') + stNr.mid(3));
    }
    QString Text() const { return QString::fromUtf8(x.Dokument()); }
    // Validates the in-memory document against the U1 schema under the program folder; grund is
    // filled when validation fails.
    bool Gueltig(QString& grund) const
    {
        return XsdPruefung::PruefeDatei(x.Dokument(), xmlexport::SchemaPfad(kOrdner, QStringLiteral("U1")), grund);
    }

    QTemporaryDir dir;
    XMLExport x{kOrdner};
    QString stNr;
};

TEST_F(Bibliothek, CleanDocumentHasTheFrameAndTheLayout)
{
    Beginne();
    x.AddValue(QStringLiteral("KZ000"), QStringLiteral("5.000,00"), QStringLiteral("U1"), 0);
    x.AddValue(QStringLiteral("OrganNein"), QStringLiteral("X"), QStringLiteral("U1"), 0);
    // An empty box writes no element, so KZ001 does not appear in the expected text.
    x.AddValue(QStringLiteral("KZ001"), QString(), QStringLiteral("U1"), 0);
    x.AddValue(QStringLiteral("DatumUnterschrift"), QStringLiteral("20.03.2015"), QStringLiteral("U1"), 0);
    x.CreateXMLFile();
    EXPECT_EQ(x.GetLogStringLength(), 0) << x.GetLogString().toStdString();
    // The U1 block does not follow the order of the AddValue calls: OrganNein comes before KZ000
    // though it was added after it. Each line ends with CR LF and is indented by one tab per
    // level, amounts carry type="kz", dates type="datum", and the marked box "X" is written as
    // "J".
    const QString erwartet = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
        "<ERKLAERUNGS_UEBERMITTLUNG>\r\n"
        "\t<INFO_DATEN>\r\n"
        "\t\t<ART_IDENTIFIKATIONSBEGRIFF>FASTNR</ART_IDENTIFIKATIONSBEGRIFF>\r\n"
        "\t\t<IDENTIFIKATIONSBEGRIFF>09%1</IDENTIFIKATIONSBEGRIFF>\r\n"
        "\t\t<PAKET_NR>1</PAKET_NR>\r\n"
        "\t\t<DATUM_ERSTELLUNG type=\"datum\">2015-03-20</DATUM_ERSTELLUNG>\r\n"
        "\t\t<UHRZEIT_ERSTELLUNG type=\"uhrzeit\">09:07:02</UHRZEIT_ERSTELLUNG>\r\n"
        "\t\t<ANZAHL_ERKLAERUNGEN>1</ANZAHL_ERKLAERUNGEN>\r\n"
        "\t</INFO_DATEN>\r\n"
        "\t<ERKLAERUNG art=\"U1\">\r\n"
        "\t\t<SATZNR>1</SATZNR>\r\n"
        "\t\t<ALLGEMEINE_DATEN>\r\n"
        "\t\t\t<ANBRINGEN>U1</ANBRINGEN>\r\n"
        "\t\t\t<ZR>2014</ZR>\r\n"
        "\t\t\t<FASTNR>09%1</FASTNR>\r\n"
        "\t\t</ALLGEMEINE_DATEN>\r\n"
        "\t\t<U1 index=\"0\">\r\n"
        "\t\t\t<FaKuerzel>09</FaKuerzel>\r\n"
        "\t\t\t<ST_NR1>%2</ST_NR1>\r\n"
        "\t\t\t<ST_NR2>%3</ST_NR2>\r\n"
        "\t\t\t<OrganNein>J</OrganNein>\r\n"
        "\t\t\t<KZ000 type=\"kz\">5000.00</KZ000>\r\n"
        "\t\t\t<DatumUnterschrift type=\"datum\">2015-03-20</DatumUnterschrift>\r\n"
        "\t\t</U1>\r\n"
        "\t</ERKLAERUNG>\r\n"
        "</ERKLAERUNGS_UEBERMITTLUNG>\r\n").arg(stNr, stNr.left(3), stNr.mid(3));
    EXPECT_EQ(Text(), erwartet);
    QString grund;
    // The whole document must also pass the real U1 schema.
    EXPECT_TRUE(Gueltig(grund)) << grund.toStdString();
}

TEST_F(Bibliothek, MarkupCharactersAndUmlautsRoundTripThroughLibxml2)
{
    Beginne();
    // The name holds every markup character, an apostrophe, umlauts and ß, so reading it back with
    // libxml2 shows whether escaping and encoding fit together.
    const QString name = QStringLiteral("<&\"Größe' Ä>");
    x.AddValue(QStringLiteral("UnternehmerName"), name, QStringLiteral("U1"), 0);
    x.CreateXMLFile();
    ASSERT_EQ(x.GetLogStringLength(), 0) << x.GetLogString().toStdString();
    QString grund;
    EXPECT_TRUE(Gueltig(grund)) << grund.toStdString();

    const QByteArray bytes = x.Dokument();
    // XML_PARSE_NONET keeps libxml2 from loading anything over the network while it parses.
    xmlDocPtr doc = xmlReadMemory(bytes.constData(), static_cast<int>(bytes.size()), "u1.xml", nullptr, XML_PARSE_NONET);
    ASSERT_NE(doc, nullptr);
    QString gelesen;
    // root → ERKLAERUNG → U1 → UnternehmerName
    std::function<void(xmlNodePtr)> suche = [&](xmlNodePtr n) {
        for (; n; n = n->next) {
            if (n->type == XML_ELEMENT_NODE && xmlStrEqual(n->name, BAD_CAST "UnternehmerName")) {
                // xmlNodeGetContent returns the unescaped text in a buffer libxml2 allocates, so
                // it is freed right after the conversion.
                xmlChar* inhalt = xmlNodeGetContent(n);
                gelesen = QString::fromUtf8(reinterpret_cast<const char*>(inhalt));
                xmlFree(inhalt);
            }
            suche(n->children);
        }
    };
    suche(xmlDocGetRootElement(doc));
    xmlFreeDoc(doc);
    // Equality shows the writer escaped the markup and the parser restored every character.
    EXPECT_EQ(gelesen, name);
}

TEST_F(Bibliothek, RefusedValuesLeaveOneRecordEachAndStayOut)
{
    Beginne();
    // Four refusals of different kinds: a control character, a point as decimal separator, an
    // element the tables lack, and a sub-form code the tables lack.
    x.AddValue(QStringLiteral("UnternehmerName"), QStringLiteral("Huber\x1B"), QStringLiteral("U1"), 0);
    x.AddValue(QStringLiteral("KZ000"), QStringLiteral("12.34"), QStringLiteral("U1"), 0);
    x.AddValue(QStringLiteral("GIBTSNICHT"), QStringLiteral("1"), QStringLiteral("U1"), 0);
    x.AddValue(QStringLiteral("KZ000"), QStringLiteral("1"), QStringLiteral("U9"), 0);
    x.CreateXMLFile();
    // Each refusal leaves three log lines: the sub-form code, the element name and the message;
    // for the unknown sub-form its code is quoted in the message.
    EXPECT_EQ(x.GetLogString(),
              QStringLiteral("U1\nUnternehmerName\n") + xmlexport::kMeldungZeichen + QStringLiteral("\n")
                  + QStringLiteral("U1\nKZ000\n„12.34“ ist kein gültiger Betrag (Dezimalkomma, Tausenderpunkte nur zwischen "
                                   "Dreiergruppen, Vorzeichen nur vorne, zum Beispiel 1.234,56 oder 60.000,-).\n")
                  + QStringLiteral("U1\nGIBTSNICHT\nUnbekanntes Element.\n")
                  + QStringLiteral("U9\nKZ000\nUnbekanntes Unterformular „U9“.\n"));
    // Refused values never reach the document, not even as empty elements.
    EXPECT_FALSE(Text().contains(QStringLiteral("UnternehmerName")));
    EXPECT_FALSE(Text().contains(QStringLiteral("KZ000")));
    QString grund;
    EXPECT_TRUE(Gueltig(grund)) << "the valid values alone make a valid file: " << grund.toStdString();
}

TEST_F(Bibliothek, EqualRepeatsGoOnceDifferentOnesAreAFinding)
{
    Beginne();
    // "1.000,00" and "1000" both read as 1000.00, so the repeat counts as equal: it gives no
    // finding and KZ011 is written once.
    x.AddValue(QStringLiteral("KZ011"), QStringLiteral("1.000,00"), QStringLiteral("U1"), 0);
    x.AddValue(QStringLiteral("KZ011"), QStringLiteral("1000"), QStringLiteral("U1"), 0);
    // The lower-case code "u1" lands on the same sub-form as "U1", so the two Hieraufentrichtet
    // values collide; the first, 100.00, is kept, and the log names the sub-form "U1".
    x.AddValue(QStringLiteral("Hieraufentrichtet"), QStringLiteral("100,00"), QStringLiteral("u1"), 0);
    x.AddValue(QStringLiteral("Hieraufentrichtet"), QStringLiteral("200,00"), QStringLiteral("U1"), 0);
    x.CreateXMLFile();
    EXPECT_EQ(x.GetLogString(),
              QStringLiteral("U1\nHieraufentrichtet\nDas Element wurde mehrmals mit verschiedenen Werten übergeben.\n"));
    EXPECT_EQ(Text().count(QStringLiteral("<KZ011 ")), 1);
    EXPECT_TRUE(Text().contains(QStringLiteral("<Hieraufentrichtet type=\"kz\">100.00<")));
}

TEST_F(Bibliothek, RepresentativeAndTaxNumberAreChecked)
{
    // The boxes hold office 09 and "123" plus "45", five digits; the representative has a
    // one-digit office and seven digits.
    x.InitDll(dir.filePath(QStringLiteral("u1.xml")), QStringLiteral("U1"), 2013);
    x.AddValue(QStringLiteral("FaKuerzel"), QStringLiteral("09"), QStringLiteral("U1"), 0);
    x.AddValue(QStringLiteral("ST_NR1"), QStringLiteral("123"), QStringLiteral("U1"), 0);
    x.AddValue(QStringLiteral("ST_NR2"), QStringLiteral("45"), QStringLiteral("U1"), 0);
    x.SetSteuerlVertreter(QStringLiteral("7"), QStringLiteral("1234567"));
    x.CreateXMLFile();
    // One finding for the representative's office and one for the length of the boxes' number; the
    // document still passes the schema.
    EXPECT_EQ(x.GetLogString(),
              QStringLiteral("U1\nEinreicher Finanzamt\nDas Finanzamt des Einreichers muss aus zwei Ziffern bestehen.\n"
                             "U1\nSteuernummer\nFehler im Feld Steuernummer - muss genau 7 Ziffern enthalten, "
                             "eventuell getrennt mit '/' oder '-'.\n"));
    QString grund;
    EXPECT_TRUE(Gueltig(grund)) << grund.toStdString();

    // A check digit that does not fit.
    const QString falsch = stNr.left(6) + QString::number((stNr.right(1).toInt() + 1) % 10);
    x.InitDll(dir.filePath(QStringLiteral("u1.xml")), QStringLiteral("U1"), 2013);
    x.AddValue(QStringLiteral("FaKuerzel"), QStringLiteral("09"), QStringLiteral("U1"), 0);
    x.AddValue(QStringLiteral("ST_NR1"), falsch, QStringLiteral("U1"), 0);
    // "FA 09" gives no office finding here, so the office is read from the digits after "FA".
    x.SetSteuerlVertreter(QStringLiteral("FA 09"), falsch);
    x.CreateXMLFile();
    // With the check digit off, the only finding is the mismatch of office and number.
    EXPECT_EQ(x.GetLogString(), QStringLiteral("U1\nFinanzamt und Steuernummer\nFinanzamt und Steuernummer stimmen nicht überein.\n"));
}

TEST_F(Bibliothek, AnEmptyOfficeDoesNotHideAWrongNumber)
{
    // Every fault of office and number in one round, each once: without an adviser the
    // taxpayer submits, and the submitter's office and number are the boxes of the main form,
    // named by their own findings (they were once reported again as the submitter's).
    const QString amt = QStringLiteral("U1\nFinanzamt\nFehler im Feld Finanzamt - muss mit der Finanzamt-Nr. (zwei Ziffern) beginnen.\n");
    const QString nummer = QStringLiteral("U1\nSteuernummer\nFehler im Feld Steuernummer - muss genau 7 Ziffern enthalten, "
                                          "eventuell getrennt mit '/' oder '-'.\n");
    const struct {
        const char *fa, *vertreterFa, *vertreterStNr;
        QString log;
    } faelle[] = {
        {"", "", "12345", amt + nummer},
        {"", "", "123/45", amt + nummer},        // the same number with its separator
        {"7", "7", "123 45", amt + nummer},
        {"09", "09", "12345", nummer},
        // An adviser with faults of his own: two causes, two findings each.
        {"", "7", "12", QStringLiteral("U1\nEinreicher Finanzamt\nDas Finanzamt des Einreichers muss aus zwei Ziffern bestehen.\n"
                                       "U1\nEinreicher Steuernummer\nDie Steuernummer des Einreichers muss genau 7 Ziffern "
                                       "enthalten, eventuell getrennt mit '/' oder '-'.\n")
                            + amt + nummer},
    };
    // Each round begins with InitDll, and the log must equal that round's own findings, so nothing
    // carries over from the round before.
    for (const auto& f : faelle) {
        x.InitDll(dir.filePath(QStringLiteral("u1.xml")), QStringLiteral("U1"), 2013);
        x.AddValue(QStringLiteral("FaKuerzel"), QLatin1String(f.fa), QStringLiteral("U1"), 0);
        x.AddValue(QStringLiteral("ST_NR1"), QStringLiteral("123"), QStringLiteral("U1"), 0);
        x.AddValue(QStringLiteral("ST_NR2"), QStringLiteral("45"), QStringLiteral("U1"), 0);
        x.SetSteuerlVertreter(QLatin1String(f.vertreterFa), QLatin1String(f.vertreterStNr));
        x.CreateXMLFile();
        EXPECT_EQ(x.GetLogString(), f.log) << f.fa << " / " << f.vertreterFa << " " << f.vertreterStNr;
    }
}

TEST_F(Bibliothek, ANumberTypedWithItsOfficeInFrontIsRead)
{
    // Verf60 keeps its number in one box, as typed.
    auto lauf = [this](const char* fa, const char* nummer) {
        x.InitDll(dir.filePath(QStringLiteral("v.xml")), QStringLiteral("Verf60"), 2013);
        x.AddValue(QStringLiteral("FaKuerzel"), QLatin1String(fa), QStringLiteral("Verf60"), 0);
        x.AddValue(QStringLiteral("Steuernummer"), QString::fromUtf8(nummer), QStringLiteral("Verf60"), 0);
        x.SetSteuerlVertreter(QLatin1String(fa), QString::fromUtf8(nummer));
        x.CreateXMLFile();
        return x.GetLogString();
    };
    // The leading "03" matches office 03 and is dropped, and the separators go, leaving 3456781,
    // whose check digit fits office 03.
    EXPECT_EQ(lauf("03", "03 345/6781"), QString()) << "03/3456781: check digit 1";
    // The header joins office and number without separators.
    EXPECT_TRUE(Text().contains(QStringLiteral("<FASTNR>033456781</FASTNR>"))) << Text().toStdString();
    EXPECT_TRUE(Text().contains(QStringLiteral("<IDENTIFIKATIONSBEGRIFF>033456781</IDENTIFIKATIONSBEGRIFF>")));
    const QString andere = QStringLiteral("Das Finanzamt 12 vor der Steuernummer stimmt nicht mit dem gewählten Finanzamt 03 überein.");
    // One cause, one finding: the taxpayer submits, so the submitter's number is the box's.
    EXPECT_EQ(lauf("03", "12 345/6781"), QStringLiteral("Verf60\nSteuernummer\n") + andere + QStringLiteral("\n"));
}

TEST_F(Bibliothek, WriteChecksFirstAndKeepsTheOldFileOnFailure)
{
    Beginne();
    x.CreateXMLFile();
    QString grund;
    ASSERT_TRUE(x.WriteXMLFile(grund)) << grund.toStdString();
    // The written file equals the in-memory document byte for byte.
    const QByteArray erste = x.Dokument();
    QFile f(dir.filePath(QStringLiteral("u1.xml")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), erste);
    f.close();

    // A target in a folder that does not exist: the reason, no file.
    x.InitDll(dir.filePath(QStringLiteral("fehlt/u1.xml")), QStringLiteral("U1"), 2013);
    x.CreateXMLFile();
    EXPECT_FALSE(x.WriteXMLFile(grund));
    EXPECT_FALSE(grund.isEmpty());

    // A schema that refuses the document: the old file stays as it was.
    QTemporaryDir ohneSchema;
    QDir(ohneSchema.path()).mkdir(QStringLiteral("xmlexport"));
    QFile kaputt(ohneSchema.filePath(QStringLiteral("xmlexport/U1.xsd")));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:element name=\"ANDERS\"/></xs:schema>");
    kaputt.close();
    XMLExport y(ohneSchema.path());
    // Same target path as the file written first.
    y.InitDll(dir.filePath(QStringLiteral("u1.xml")), QStringLiteral("U1"), 2013);
    y.SetSteuerlVertreter(QStringLiteral("09"), stNr);
    y.CreateXMLFile();
    // Validation comes before the file is touched: the write fails with the schema reason and the
    // first file's bytes stay unchanged.
    EXPECT_FALSE(y.WriteXMLFile(grund));
    EXPECT_TRUE(grund.startsWith(QStringLiteral("Das Dokument entspricht nicht dem Schema"))) << grund.toStdString();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), erste);
}

TEST(Verfuegbarkeit, NamesTheMissingOrBrokenFile)
{
    QString grund;
    EXPECT_TRUE(XMLExport::Verfuegbar(kOrdner, QStringLiteral("U1"), grund)) << grund.toStdString();
    QTemporaryDir leer;
    // The empty folder has no xmlexport/U1.xsd, which gives the missing-file reason.
    EXPECT_FALSE(XMLExport::Verfuegbar(leer.path(), QStringLiteral("U1"), grund));
    EXPECT_EQ(grund, QStringLiteral("Die Schemadatei U1.xsd fehlt oder kann nicht gelesen werden."));
    QDir(leer.path()).mkdir(QStringLiteral("xmlexport"));
    QFile f(leer.filePath(QStringLiteral("xmlexport/U1.xsd")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A truncated schema that does not parse gives the reason for a broken file.
    f.write("<xs:schema");
    f.close();
    EXPECT_FALSE(XMLExport::Verfuegbar(leer.path(), QStringLiteral("U1"), grund));
    EXPECT_TRUE(grund.startsWith(QStringLiteral("Die Schemadatei U1.xsd ist fehlerhaft"))) << grund.toStdString();
    // An unknown form code is refused even in the real program folder.
    EXPECT_FALSE(XMLExport::Verfuegbar(kOrdner, QStringLiteral("X9"), grund));
}

// A valid sample text of each type, as a box shows it.
QString Muster(const xmlexport::ElementZeile& z)
{
    // Amounts are negative with a thousands point; Zahl, Code and Text fill their full maximum
    // length with 9, A or ä, so every length limit is reached exactly.
    switch (z.Typ) {
    case xmlexport::Werttyp::Betrag:
    case xmlexport::Werttyp::Betrag0: return QStringLiteral("-1.234,56");
    case xmlexport::Werttyp::Kennzeichen: return QStringLiteral("X");
    case xmlexport::Werttyp::Datum: return QStringLiteral("31.12.2014");
    case xmlexport::Werttyp::TagMonat: return QStringLiteral("01.03.");
    case xmlexport::Werttyp::Zahl: return QString(z.MaxLaenge, QLatin1Char('9'));
    case xmlexport::Werttyp::Jahr: return QStringLiteral("2014");
    case xmlexport::Werttyp::Code: return QString(z.MaxLaenge, QLatin1Char('A'));
    case xmlexport::Werttyp::Prozent: return QStringLiteral("25,5");
    case xmlexport::Werttyp::Text: return QString(z.MaxLaenge, QChar(0x00E4));
    case xmlexport::Werttyp::Aktenzeichen: return QStringLiteral("12 345-6-7890/1");
    }
    // Reached only for a type value outside the enumerators; the empty text writes no element.
    return {};
}

TEST_F(Bibliothek, EveryReturnWithEveryElementFilledIsValidAgainstItsSchema)
{
    // For each form code a new document is started, and every sub-form of that form is filled with
    // a sample for each element name at index 0 and index 1.
    for (const QString& form : xmlexport::Formularcodes()) {
        x.InitDll(dir.filePath(form + QStringLiteral(".xml")), form, 2013);
        x.SetSteuerlVertreter(QStringLiteral("09"), stNr);
        for (const xmlexport::Unterformular& u : xmlexport::Unterformulare()) {
            if (QLatin1String(u.Formular) != form)
                continue;
            // A sub-form passed under several codes is one instance per index whatever the code.
            const QString code = QString::fromLatin1(u.Code).section(QLatin1Char('|'), 0, 0);
            for (int index = 0; index < 2; ++index) {
                for (const xmlexport::ElementZeile& z : u.Zeilen)
                    for (const QString& name : xmlexport::Elementnamen(z))
                        x.AddValue(name, Muster(z), code, index);
            }
        }
        // The sub-form loop matches forms by plain comparison with u.Formular, so sub-forms of
        // other forms are skipped.
        x.CreateXMLFile();
        // The tax number of the main form is a sample too; only its findings may show.
        const QStringList zeilen = x.GetLogString().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (int i = 1; i < zeilen.size(); i += 3)
            EXPECT_TRUE(zeilen[i] == QLatin1String("Finanzamt") || zeilen[i] == QLatin1String("Steuernummer")
                        || zeilen[i] == QLatin1String("Finanzamt und Steuernummer"))
                << form.toStdString() << ": " << x.GetLogString().toStdString();
        QString grund;
        // The filled document must pass the schema of its own form.
        EXPECT_TRUE(XsdPruefung::PruefeDatei(x.Dokument(), xmlexport::SchemaPfad(kOrdner, form), grund))
            << form.toStdString() << ": " << grund.toStdString();
    }
}

}  // namespace
