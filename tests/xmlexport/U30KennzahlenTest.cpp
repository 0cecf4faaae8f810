// The table of the U30 boxes: what the program ships, and what the reader refuses.

#include "U30Kennzahlen.h"

#include <QFile>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

using xmlexport::U30Kennzahl;

TEST(U30Kennzahlen, TheShippedTableHoldsEveryBoxOnce)
{
    const QList<U30Kennzahl>& t = xmlexport::U30Kennzahlen();
    // 56 rows, from KZ000 to KZ090, split by kind into 1 + 23 + 29 + 3. The counts array assumes
    // the four Art values are 0 to 3.
    ASSERT_EQ(t.size(), 56);
    EXPECT_EQ(t.first().kz, QStringLiteral("KZ000"));
    EXPECT_EQ(t.last().kz, QStringLiteral("KZ090"));
    int arten[4] = {};
    for (const U30Kennzahl& k : t)
        ++arten[static_cast<int>(k.art)];
    EXPECT_EQ(arten[static_cast<int>(U30Kennzahl::Art::Summe)], 1);
    EXPECT_EQ(arten[static_cast<int>(U30Kennzahl::Art::Betrag)], 23);
    EXPECT_EQ(arten[static_cast<int>(U30Kennzahl::Art::Text)], 29);
    EXPECT_EQ(arten[static_cast<int>(U30Kennzahl::Art::Vorzeichen)], 3);

    // Every place of a section is taken by exactly one box, or by the two boxes of a rate pair.
    QSet<QString> plaetze;
    // A place is the section plus its number, and place 0 means no place. A place may appear twice
    // only when the later box belongs to the Ab200707 period, which is the rate pair. That leaves
    // 44 distinct places.
    for (const U30Kennzahl& k : t) {
        if (k.platz == 0)
            continue;
        const QString platz = k.abschnitt + QString::number(k.platz);
        EXPECT_TRUE(!plaetze.contains(platz) || k.zeitraum == U30Kennzahl::Zeitraum::Ab200707) << k.kz.toStdString();
        plaetze.insert(platz);
    }
    EXPECT_EQ(plaetze.size(), 44);

    // KZ022 carries note N4 and feeds KZ090 with sign -1 at rate 0.20, and it also counts into
    // KZ000.
    const U30Kennzahl* kz022 = xmlexport::FindeU30Kennzahl(QStringLiteral("KZ022"));
    ASSERT_NE(kz022, nullptr);
    EXPECT_EQ(kz022->hinweis, QStringLiteral("N4"));
    EXPECT_EQ(kz022->topf, QStringLiteral("KZ090"));
    EXPECT_EQ(kz022->topfVorzeichen, -1);
    EXPECT_DOUBLE_EQ(kz022->satz, 0.20);
    EXPECT_EQ(kz022->summe, QStringLiteral("KZ000"));
    const U30Kennzahl* kz062 = xmlexport::FindeU30Kennzahl(QStringLiteral("KZ062"));
    ASSERT_NE(kz062, nullptr);
    EXPECT_EQ(kz062->topfVorzeichen, -1) << "non-deductible input tax is subtracted from KZ067";
    // KZ001 enters its sum negatively. KZ044 drops negative amounts and has no note, while KZ005
    // keeps them. An unknown box gives nullptr.
    EXPECT_EQ(xmlexport::FindeU30Kennzahl(QStringLiteral("KZ001"))->summenVorzeichen, -1);
    EXPECT_TRUE(xmlexport::FindeU30Kennzahl(QStringLiteral("KZ044"))->negativWeg);
    EXPECT_TRUE(xmlexport::FindeU30Kennzahl(QStringLiteral("KZ044"))->hinweis.isEmpty());
    EXPECT_FALSE(xmlexport::FindeU30Kennzahl(QStringLiteral("KZ005"))->negativWeg);
    EXPECT_EQ(xmlexport::FindeU30Kennzahl(QStringLiteral("KZ099")), nullptr);
}

struct Fehlerfall {
    const char* zeile;
    const char* grund;
};

TEST(U30Kennzahlen, TheReaderRefusesABrokenRowNamingItsLine)
{
    // Header of the nine columns; "-" leaves a column unset in the rows below.
    const QByteArray kopf = "kz\tkastenart\tnegativ\ttopf\tsatz\tsumme\tzeitraum\tabschnitt\tplatz\n";
    const Fehlerfall faelle[] = {
        {"KZ22\tC\t-\t-\t-\t-\t-\t-\t-", "keine Kennzahl"},
        {"KZ022\tX\t-\t-\t-\t-\t-\t-\t-", "unbekannte Art X"},
        {"KZ022\tC\tN8\t-\t-\t-\t-\t-\t-", "unbekannter Hinweis N8"},
        {"KZ063\tS\tohne\t-\t-\t-\t-\t-\t-", "KZ063 nimmt negative Beträge an"},
        {"KZ022\tC\tN4\t-KZ091\t0.20\t-\t-\t-\t-", "unbekannter Topf"},
        {"KZ022\tC\t-\t-KZ090\t0.20\t-\t-\t-\t-", "lässt negative Beträge aber nicht weg"},
        {"KZ022\tC\tN4\t-KZ090\t20\t-\t-\t-\t-", "Satz 20 ist kein Anteil"},
        {"KZ022\tC\tN4\t+KZ067\t0.20\t-\t-\t-\t-", "ein Satz gilt nur für KZ090"},
        {"KZ022\tC\tN4\t-\t-\tKZ000\t-\t-\t-", "unbekannte Summe"},
        {"KZ022\tC\tN4\t-\t-\t-\t2007\t-\t-", "unbekannter Zeitraum"},
        {"KZ022\tC\tN4\t-\t-\t-\t-\tVERSTEUERT\t-", "Abschnitt und Platz"},
        {"KZ022\tC\tN4\t-\t-\t-\t-\t-\t-\nKZ022\tC\tN4\t-\t-\t-\t-\t-\t-", "Zeile 3: KZ022 steht doppelt"},
    };
    for (const Fehlerfall& f : faelle) {
        QList<U30Kennzahl> k;
        QString fehler;
        EXPECT_FALSE(xmlexport::LiesU30Kennzahlen(kopf + f.zeile, k, fehler)) << f.zeile;
        EXPECT_TRUE(fehler.startsWith(QStringLiteral("u30-kennzahlen.tsv, Zeile "))) << fehler.toStdString();
        EXPECT_TRUE(fehler.contains(QString::fromUtf8(f.grund))) << f.zeile << " -> " << fehler.toStdString();
    }
}

}  // namespace

namespace {

// Our U30 schema holds every box of the table in its section and place, and no other box.
TEST(U30Kennzahlen, TheSchemaFollowsTheTable)
{
    // The schema is read from the source tree, not from the resources.
    QFile xsd(QStringLiteral(PELLINOR_SOURCE_DIR "/data/xmlexport/xsd/U30.xsd"));
    ASSERT_TRUE(xsd.open(QIODevice::ReadOnly));
    QXmlStreamReader r(&xsd);
    // A stack of the names of enclosing elements; unnamed elements push an empty name, so each end
    // tag pops its own entry.
    QStringList offen;   // the named elements around the reader
    QHash<QString, QStringList> imSchema;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("element")) {
            const QString name = r.attributes().value(QLatin1String("name")).toString();
            // Each KZ element is filed under its innermost enclosing element, which must be named
            // like the table's section.
            if (name.startsWith(QLatin1String("KZ")) && !offen.isEmpty())
                imSchema[offen.last()] << name;
            offen << name;
        } else if (r.isEndElement() && r.name() == QLatin1String("element")) {
            offen.removeLast();
        }
    }
    ASSERT_FALSE(r.hasError()) << r.errorString().toStdString();
    // Section, then place, then boxes. QMap keeps the places in ascending order, so the schema
    // must list the boxes in place order.
    QHash<QString, QMap<int, QStringList>> tabelle;
    for (const U30Kennzahl& k : xmlexport::U30Kennzahlen())
        if (k.platz > 0)
            tabelle[k.abschnitt][k.platz] << k.kz;
    // The schema and the table must have the same number of sections; each section's box list is
    // then compared.
    ASSERT_EQ(imSchema.keys().size(), tabelle.keys().size());
    for (auto it = tabelle.cbegin(); it != tabelle.cend(); ++it) {
        QStringList erwartet;
        for (QStringList paar : it.value()) {
            // The two boxes of a rate pair are sorted, so the schema must hold them in
            // alphabetical order.
            paar.sort();
            erwartet << paar;
        }
        EXPECT_EQ(imSchema.value(it.key()), erwartet) << it.key().toStdString();
    }
}

}  // namespace
