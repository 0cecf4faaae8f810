// The table of typed amounts through pellinor-xml's client file, the door a client typed as text
// comes in by: the business's KZ9040 of an E1 as the amount rule reads it, in the written file
// as the portal gets it, or the line refused with the box and the text, and no file.

#include "Betragstexte.h"
#include "Decimal.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString Lies(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

class XmlToolBetrag : public ::testing::TestWithParam<betragstexte::Zeile> {};

TEST_P(XmlToolBetrag, WritesTheAmountOrRefusesTheLine)
{
    const betragstexte::Zeile& z = GetParam();
    const QString text = QString::fromUtf8(z.text);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The businesses' client, its first business's revenue typed anew.
    QString client = Lies(QStringLiteral(PELLINOR_SOURCE_DIR "/tests/forms/data/betriebe.txt"));
    ASSERT_TRUE(client.contains(QStringLiteral("\nKZ9040|1=60.000\n")));
    client.replace(QStringLiteral("\nKZ9040|1=60.000\n"), QStringLiteral("\nKZ9040|1=") + text + u'\n');
    const QString clientDatei = dir.filePath(QStringLiteral("client.txt"));
    QFile c(clientDatei);
    ASSERT_TRUE(c.open(QIODevice::WriteOnly));
    c.write(client.toUtf8());
    c.close();
    const QString datei = dir.filePath(QStringLiteral("e1.xml"));

    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PELLINOR_PROGRAM_DIR"), QStringLiteral(PELLINOR_PROGRAM_DIR));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(PELLINOR_XML_TOOL),
            {QStringLiteral("e1"), QStringLiteral("--client"), clientDatei, QStringLiteral("--zeit"),
             QStringLiteral("2015-03-20T09:07:02"), QStringLiteral("--datei"), datei});
    ASSERT_TRUE(p.waitForFinished(120000));
    const QString aus = QString::fromUtf8(p.readAllStandardOutput());
    const QString fehler = QString::fromUtf8(p.readAllStandardError());

    if (z.ergebnis != betragstexte::Ergebnis::Betrag) {
        EXPECT_EQ(p.exitCode(), 2) << aus.toStdString() << fehler.toStdString();
        EXPECT_TRUE(fehler.contains(QStringLiteral("\"") + text + QStringLiteral("\" wird für KZ9040|1 nicht angenommen")))
            << fehler.toStdString();
        EXPECT_FALSE(QFile::exists(datei));
        return;
    }
    ASSERT_EQ(p.exitCode(), 0) << aus.toStdString() << fehler.toStdString();
    const vb::decimal::Fixed f = vb::decimal::ToFixed(z.wert, 2);
    const QString betrag = (f.negative ? QStringLiteral("-") : QString()) + QString::fromStdString(f.integer)
                           + QLatin1Char('.') + QString::fromStdString(f.fraction);
    EXPECT_TRUE(Lies(datei).contains(QStringLiteral("<KZ9040 type=\"kz\">") + betrag + QStringLiteral("</KZ9040>")))
        << Lies(datei).toStdString();
}

// The rows typed at every door; a whole export per row.
std::vector<betragstexte::Zeile> JedeTuer()
{
    std::vector<betragstexte::Zeile> r;
    for (const betragstexte::Zeile& z : betragstexte::kZeilen)
        if (z.jedeTuer)
            r.push_back(z);
    return r;
}

INSTANTIATE_TEST_SUITE_P(Texte, XmlToolBetrag, ::testing::ValuesIn(JedeTuer()));

}  // namespace
