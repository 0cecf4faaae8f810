// The walk over the update definitions and the version comparison.

#include "ScriptedPrompt.h"
#include "Versionen.h"
#include "clsUpdate.h"
#include "modDaten.h"

#include <QDomDocument>

#include <gtest/gtest.h>

namespace {

const QString kHash = QString(64, QLatin1Char('a'));

// An update entry: its name, newsid ("" leaves it out) and components, each "name=version"
// ("name=version-" leaves out regkey).
QString Eintrag(const QString& name, const QString& newsid, const QStringList& komponenten, bool paket = true)
{
    QString text = QStringLiteral("<") + name;
    if (!newsid.isEmpty())
        text += QStringLiteral(" newsid=\"") + newsid + QStringLiteral("\"");
    if (paket)
        text += QStringLiteral(" sha256=\"") + kHash + QStringLiteral("\" groesse=\"1234\"");
    text += QStringLiteral(">");
    for (const QString& k : komponenten) {
        const QString datei = k.section(QLatin1Char('='), 0, 0);
        QString version = k.section(QLatin1Char('='), 1);
        const bool ohneKey = version.endsWith(QLatin1Char('-'));
        version.remove(QLatin1Char('-'));
        text += QStringLiteral("<Datei name=\"") + datei + QStringLiteral("\" version=\"") + version +
                QStringLiteral("\" regpath=\"HKEY_LOCAL_MACHINE\\Software\\Pellinor\"") +
                (ohneKey ? QString() : QStringLiteral(" regkey=\"Pfad\"")) + QStringLiteral("/>");
    }
    return text + QStringLiteral("</") + name + QStringLiteral(">");
}

QString Produkt(const QString& name, const QStringList& eintraege)
{
    return QStringLiteral("<") + name + QStringLiteral(">") + eintraege.join(QString()) + QStringLiteral("</") + name +
           QStringLiteral(">");
}

struct Fall {
    const char* grund;
    QString produkte;  // the children of the document element
    bool gefunden;
    const char* sp;
    const char* newsid;
};

class Walk : public ::testing::TestWithParam<Fall> {};

TEST_P(Walk, FindsTheFirstNewerUpdateOfThisProduct)
{
    modDaten::Reset();
    prompt::ScriptedPrompt antworten;
    prompt::ScopedPrompt scope(antworten);
    QDomDocument dokument;
    ASSERT_TRUE(dokument.setContent(QStringLiteral("<Updates>") + GetParam().produkte + QStringLiteral("</Updates>")));
    // Installed: the program at 15.0.2.7; "Fehlt" is not installed here.
    const clsUpdate::InstallierteVersion installiert = [](const QString& name) -> std::optional<QString> {
        if (name == QLatin1String("Pelnor15"))
            return QStringLiteral("15.0.2.7");
        return std::nullopt;
    };
    clsUpdate u;
    EXPECT_EQ(u.Durchlaufen(dokument, QStringLiteral("Pellinor2015"), installiert, QStringLiteral("https://s/dl.asp")),
              GetParam().gefunden);
    EXPECT_EQ(u.SP(), QString::fromUtf8(GetParam().sp));
    if (GetParam().gefunden) {
        EXPECT_EQ(u.URL(), QStringLiteral("https://s/dl.asp?code=&newsID=") + QString::fromUtf8(GetParam().newsid) +
                               QStringLiteral("&mode=new"));
        EXPECT_EQ(u.Paket().groesse, 1234);
        EXPECT_EQ(u.Paket().sha256, kHash);
    }
    EXPECT_TRUE(antworten.asked().empty());
}

const QString P = QStringLiteral("Pellinor2015");

INSTANTIATE_TEST_SUITE_P(
    clsUpdate, Walk,
    ::testing::Values(
        Fall{"offered 15.0.3.0 against 15.0.2.7: newer, and the first entry is taken though more follow",
             Produkt(P, {Eintrag("SP3", "30", {"Pelnor15=15.0.3.0"}), Eintrag("SP4", "40", {"Pelnor15=15.0.4.0"})}),
             true, "SP3", "30"},
        Fall{"the first entry is not newer: it decides, the newer second one is not looked at",
             Produkt(P, {Eintrag("SP2", "20", {"Pelnor15=15.0.2.7"}), Eintrag("SP4", "40", {"Pelnor15=15.0.4.0"})}),
             false, "", ""},
        Fall{"15.0.1.12 is older than 15.0.2.7 part by part",
             Produkt(P, {Eintrag("SP1", "10", {"Pelnor15=15.0.1.12"})}), false, "", ""},
        Fall{"a component not installed here passes on to the next entry",
             Produkt(P, {Eintrag("Extra", "5", {"Fehlt=99.0"}), Eintrag("SP3", "30", {"Pelnor15=15.0.3.0"})}), true,
             "SP3", "30"},
        Fall{"an entry without newsid keeps the one read before it",
             Produkt(P, {Eintrag("Extra", "5", {"Fehlt=99.0"}), Eintrag("SP3", "", {"Pelnor15=15.0.3.0"})}), true,
             "SP3", "5"},
        Fall{"without any newsid the address carries none",
             Produkt(P, {Eintrag("SP3", "", {"Pelnor15=15.0.3.0"})}), true, "SP3", ""},
        Fall{"an incomplete component compares nothing and leaves nothing behind; the complete one after it counts",
             Produkt(P, {Eintrag("SP3", "30", {"Pelnor15=15.0.9.0-", "Pelnor15=15.0.3.0"})}), true, "SP3", "30"},
        Fall{"an entry with only an incomplete component decides: not newer",
             Produkt(P, {Eintrag("SP3", "30", {"Pelnor15=15.0.9.0-"}), Eintrag("SP4", "40", {"Pelnor15=15.0.4.0"})}),
             false, "", ""},
        Fall{"an entry without components is passed over",
             Produkt(P, {Eintrag("Leer", "1", {}), Eintrag("SP3", "30", {"Pelnor15=15.0.3.0"})}), true, "SP3", "30"},
        Fall{"a product named only \"Pellinor\" is not this program's",
             Produkt(QStringLiteral("Pellinor"), {Eintrag("SP3", "30", {"Pelnor15=15.0.3.0"})}), false, "", ""},
        Fall{"a product named \"_2015\" is not this program's either (no element name begins with a digit)",
             QStringLiteral("<_2015>") + Eintrag("SP3", "30", {"Pelnor15=15.0.3.0"}) + QStringLiteral("</_2015>"),
             false, "", ""},
        Fall{"no product at all", QString(), false, "", ""},
        Fall{"a newer entry without its package's size and hash offers nothing that could be checked",
             Produkt(P, {Eintrag("SP3", "30", {"Pelnor15=15.0.3.0"}, false)}), false, "", ""},
        Fall{"a later product of the same name that yields an update replaces the first one's",
             Produkt(P, {Eintrag("SP3", "30", {"Pelnor15=15.0.3.0"})}) +
                 Produkt(P, {Eintrag("SP5", "50", {"Pelnor15=15.0.5.0"})}),
             true, "SP5", "50"}));

TEST(clsUpdate, VersionsCompareByTheirParts)
{
    const struct {
        const char *a, *b;
        std::optional<int> ergebnis;
    } faelle[] = {
        {"15.0.3.0", "15.0.2.7", 1},  {"15.0.2.7", "15.0.1.12", 1}, {"15.0.1.12", "15.0.2.7", -1},
        {"15.0.2.7", "15.0.2.7", 0},  {"15.0.0", "15.0.0.0", 0},    {"15.1", "15.0.9.9", 1},
        {"15.0.x", "15.0.1", std::nullopt},
        {"15.0.2.7", "15.0.2.7.0.1", -1}, {" 15.0.2.7 ", "15.0.2.7", 0}, {"015.0", "15", 0},
        {"", "15.0", std::nullopt}, {"15..0", "15.0", std::nullopt}, {"15.0.", "15.0", std::nullopt},
        {"-1", "1", std::nullopt},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(updater::VergleicheVersionen(QString::fromLatin1(f.a), QString::fromLatin1(f.b)), f.ergebnis)
            << f.a << " / " << f.b;
}

TEST(clsUpdate, TheProductIsNamedAfterTheYearOfTheReturn)
{
    EXPECT_EQ(clsUpdate::ProduktKennung(), QStringLiteral("Pellinor2015"));
    // The starter refuses a package of any other product than the one the check asks for.
    EXPECT_EQ(updater::Produkt(), clsUpdate::ProduktKennung());
}

}  // namespace
