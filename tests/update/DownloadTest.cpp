// The package download: size first, data into "<target>.part", in place only when whole.

#include "Programmordner.h"
#include "Pruefung.h"
#include "Testserver.h"
#include "VbError.h"
#include "clDownload.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Records every state and progress value the download reports, in order. With abbrechenBeimErsten
// set, it asks to cancel at the first progress report through the bool passed by reference.
struct Beobachter {
    QList<int> zustaende;
    QList<double> fortschritte;
    bool abbrechenBeimErsten = false;
    void Verbinden(clDownload& dl)
    {
        QObject::connect(&dl, &clDownload::StateChanged, [this](int s) { zustaende << s; });
        QObject::connect(&dl, &clDownload::ProgressChanged, [this](double p, bool& cancel) {
            fortschritte << p;
            if (abbrechenBeimErsten)
                cancel = true;
        });
    }
};

class Download : public ::testing::Test {
protected:
    Programmordner ordner;
    Testserver server;
    QTemporaryDir ziel;
    // 200 KiB plus 17 bytes is 204817, not a multiple of 64 KiB: three full steps of 65536 make
    // 196608, which leaves 8209 bytes for the last report.
    QByteArray daten = QByteArray(200 * 1024 + 17, 'd');
    QString Ziel() const { return ziel.filePath(QStringLiteral("Pelnor_SP3.tar.gz")); }
    // Each test starts with the same payload served under "paket".
    void SetUp() override { server.Lege(QStringLiteral("paket"), daten); }
};

TEST_F(Download, WholeFileReplacesTheTargetWithProgressEvery64KiB)
{
    // A target that already exists with other content shows that the finished download replaces
    // it.
    QFile alt(Ziel());
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("alt");
    alt.close();
    clDownload dl(TestCa());
    // The expected size and hash are those of the served data, so the check after the transfer
    // passes.
    dl.Erwarte(daten.size(), updater::Sha256(daten));
    Beobachter b;
    b.Verbinden(dl);
    // The 1024-byte buffer does not set the reporting steps; progress still comes every 64 KiB.
    EXPECT_TRUE(dl.DownloadFile_2(server.Adresse(QStringLiteral("paket")), Ziel(), 1024, QString()));
    EXPECT_EQ(LiesDatei(Ziel()), daten);
    EXPECT_FALSE(QFileInfo::exists(Ziel() + QStringLiteral(".part")));
    EXPECT_EQ(b.zustaende, (QList<int>{1, 2, 0}));
    // Three full 64-KiB steps and the end.
    ASSERT_EQ(b.fortschritte.size(), 4);
    // The first report comes at 65536 of 204817 bytes: 65536 * 100 / 204817 is about 32.0 %.
    EXPECT_NEAR(b.fortschritte[0], 65536.0 * 100 / daten.size(), 1e-9);
    EXPECT_DOUBLE_EQ(b.fortschritte.last(), 100.0);
    // An empty user agent announces the program.
    EXPECT_TRUE(server.Anfragen().first().endsWith(QStringLiteral(" Pelnor15")));
}

TEST_F(Download, FaultsAreRaisedWithTheirNumbersAndLeaveNoFile)
{
    // Each case names a server path, a buffer size, the expected size and hash, and the error
    // number and text. groesse -1 sets no expectation at all, and -2 sets the true size together
    // with the given hash.
    const struct {
        const char* fall;
        const char* pfad;
        int puffer;
        qint64 groesse;
        QString hash;
        int nummer;
        QString text;
    } faelle[] = {
        {"no Content-Length", "ohne-laenge/paket", 1024, -1, QString(), int(0x80049E38),
         QStringLiteral("Die Dategröße von '%1' kann nicht ermittelt werden")},
        {"status 404", "status404/paket", 1024, -1, QString(), int(0x80049E38),
         QStringLiteral("Die Dategröße von '%1' kann nicht ermittelt werden")},
        {"fewer bytes", "weniger/paket", 1024, -1, QString(), int(0x80049E3A),
         QStringLiteral("Die Datei '%1' konnte nicht vollständig heruntergeladen werden")},
        {"more bytes", "mehr/paket", 1024, -1, QString(), int(0x80049E3A),
         QStringLiteral("Die Datei '%1' konnte nicht vollständig heruntergeladen werden")},
        {"buffer 0", "paket", 0, -1, QString(), vb::ErrInvalidCall, QString()},
        {"buffer 65537", "paket", 65537, -1, QString(), vb::ErrInvalidCall, QString()},
        {"another size than the definitions name", "paket", 1024, 5, QString(), clDownload::kBeschaedigt,
         QStringLiteral("Das Update ist beschädigt und wurde verworfen.")},
        {"wrong hash", "paket", 1024, -2, QString(64, QLatin1Char('0')), clDownload::kBeschaedigt,
         QStringLiteral("Das Update ist beschädigt und wurde verworfen.")},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const QString url = server.Adresse(QString::fromLatin1(f.pfad));
        // The request count before the case lets a case that must fail before connecting be
        // checked to add none.
        const int vorher = int(server.Anfragen().size());
        clDownload dl(TestCa());
        if (f.groesse != -1)
            dl.Erwarte(f.groesse == -2 ? daten.size() : f.groesse, f.hash);
        Beobachter b;
        b.Verbinden(dl);
        try {
            dl.DownloadFile_2(url, Ziel(), f.puffer, QStringLiteral("Download"));
            // Reached only when the call returned without throwing.
            ADD_FAILURE() << "no error raised";
        } catch (const vb::VbError& e) {
            EXPECT_EQ(e.number(), f.nummer);
            if (!f.text.isEmpty())
                EXPECT_EQ(e.description(), f.text.contains(QLatin1String("%1")) ? f.text.arg(url) : f.text);
        }
        EXPECT_FALSE(QFileInfo::exists(Ziel()));
        EXPECT_FALSE(QFileInfo::exists(Ziel() + QStringLiteral(".part")));
        EXPECT_EQ(b.zustaende.last(), 0);
        // On the "mehr/paket" path the download reports more than 100 % before it is refused.
        if (QByteArray(f.pfad) == "mehr/paket")
            EXPECT_GT(b.fortschritte.last(), 100.0);
        // Bad arguments fail before any connection.
        if (f.nummer == vb::ErrInvalidCall)
            EXPECT_EQ(server.Anfragen().size(), vorher);
    }
}

TEST_F(Download, CancelAtTheFirstProgressGivesFalseAndNoFile)
{
    clDownload dl(TestCa());
    Beobachter b;
    b.abbrechenBeimErsten = true;
    b.Verbinden(dl);
    // A cancel at the first report makes the call return false instead of throwing, and exactly
    // one progress value is recorded.
    EXPECT_FALSE(dl.DownloadFile_2(server.Adresse(QStringLiteral("langsam/paket")), Ziel(), 1024, QString()));
    EXPECT_EQ(b.fortschritte.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(Ziel()));
    EXPECT_FALSE(QFileInfo::exists(Ziel() + QStringLiteral(".part")));
    EXPECT_EQ(b.zustaende.last(), 0);
}

TEST_F(Download, PlainHttpIsRefusedAsAnUnknownSize)
{
    clDownload dl(TestCa());
    // Plain http goes to the same port, yet the server sees no request. The error given is the
    // same number as for a size that cannot be found.
    const QString url = QStringLiteral("http://127.0.0.1:%1/paket").arg(server.Port());
    try {
        dl.DownloadFile_2(url, Ziel(), 1024, QString());
        ADD_FAILURE() << "no error raised";
    } catch (const vb::VbError& e) {
        EXPECT_EQ(e.number(), int(0x80049E38));
    }
    EXPECT_TRUE(server.Anfragen().isEmpty());
}

TEST_F(Download, AServerWhoseCertificateIsNotTrustedIsNotAsked)
{
    // Without the test CA the local server's certificate is not accepted, so the call throws and
    // no target is written.
    clDownload dl;  // the system's authorities only
    EXPECT_THROW(dl.DownloadFile_2(server.Adresse(QStringLiteral("paket")), Ziel(), 1024, QString()), vb::VbError);
    EXPECT_FALSE(QFileInfo::exists(Ziel()));
}

}  // namespace
