// The signature and hash checks that stand between the network and the program folder.

#include "Pruefung.h"
#include "Testserver.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// Each case changes exactly one of text, signature or key, starting from a triple that verifies,
// so each false result comes from that single change.
TEST(Pruefung, SignatureHoldsOnlyForTheSignedBytesUnderTheRightKey)
{
    const QByteArray daten = "<Updates><Pellinor2015/></Updates>";
    const QByteArray signatur = updater::Signieren(daten, TestPrivat());
    // 64 bytes is the length of an Ed25519 signature, the scheme that the certificate case below
    // names.
    ASSERT_EQ(signatur.size(), 64);
    EXPECT_TRUE(updater::SignaturGueltig(daten, signatur, TestOeffentlich()));

    QByteArray geaendert = daten;
    // Changing one character of the signed text must be enough to break the signature.
    geaendert[1] = 'u';
    QByteArray falscheSignatur = signatur;
    // XOR with 1 flips only the lowest bit of the first signature byte.
    falscheSignatur[0] = char(falscheSignatur[0] ^ 1);
    // The program's own key did not sign the test's definitions.
    const struct {
        const char* fall;
        QByteArray daten, signatur, schluessel;
    } faelle[] = {
        {"changed text", geaendert, signatur, TestOeffentlich()},
        {"changed signature", daten, falscheSignatur, TestOeffentlich()},
        {"built-in key", daten, signatur, updater::EingebauterSchluessel()},
        {"empty signature", daten, QByteArray(), TestOeffentlich()},
        {"no key", daten, signatur, QByteArray()},
        {"a private key where the public one belongs", daten, signatur, TestPrivat()},
        {"a certificate's key (no Ed25519)", daten, signatur, LiesDatei(TestCa())},
    };
    for (const auto& f : faelle)
        EXPECT_FALSE(updater::SignaturGueltig(f.daten, f.signatur, f.schluessel)) << f.fall;
}

// DateiPasst must accept the right size with the right digest in either letter case, and reject a
// wrong size, a wrong or empty digest, or a missing file.
TEST(Pruefung, FileFitsOnlyWithItsSizeAndHash)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("paket"));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("abc");
    f.close();
    // The lowercase hex digest that the three bytes written above must give; Sha256Datei has to
    // return exactly this form.
    const QString hash = QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(updater::Sha256Datei(pfad), hash);
    EXPECT_TRUE(updater::DateiPasst(pfad, 3, hash));
    // The upper-case digest still fits, so the digest comparison ignores case.
    EXPECT_TRUE(updater::DateiPasst(pfad, 3, hash.toUpper()));
    EXPECT_FALSE(updater::DateiPasst(pfad, 4, hash));
    // 64 zeros have the digest's length but not its value.
    EXPECT_FALSE(updater::DateiPasst(pfad, 3, QString(64, QLatin1Char('0'))));
    EXPECT_FALSE(updater::DateiPasst(pfad, 3, QString()));
    EXPECT_FALSE(updater::DateiPasst(ordner.filePath(QStringLiteral("fehlt")), 3, hash));
}
